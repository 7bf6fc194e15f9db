/*
 * Writes a ScheduleTable as comma-separated lines into one reused buffer. The buffer goes to the
 * sink each time a finished line brings it to the chunk size, so memory stays near one chunk
 * however many rows there are.
 */
#include "core/schedule_export.h"

#include <string>

namespace core {

namespace {

// The text is handed on in pieces of about this size.
constexpr std::size_t kChunkSize = 256 * 1024;

}  // namespace

bool ExportSchedule(const ScheduleTable& schedule, const RegionalSettings& region,
                    const ExportSink& sink) {
    std::string buffer;
    buffer.reserve(kChunkSize + 4096);
    const auto endLine = [&] {
        buffer += "\r\n";
        // The sink only ever receives whole lines, and a false return from it stops the export at
        // once.
        if (buffer.size() < kChunkSize) return true;
        const bool more = sink(buffer);
        buffer.clear();
        return more;
    };
    const int columns = schedule.ColumnCount();
    if (!schedule.Title().empty()) {
        AppendExportField(buffer, schedule.Title(), region);
        buffer += ',';
        if (!endLine()) return false;
    }
    for (int column = 0; column < columns; ++column) {
        AppendExportField(buffer, schedule.ColumnTitle(column), region);
        buffer += ',';
    }
    if (!endLine()) return false;
    for (std::size_t row = 0; row < schedule.RowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            AppendExportField(buffer, schedule.Cell(row, column), region);
            buffer += ',';
        }
        if (!endLine()) return false;
    }
    // The last partial chunk is still sent; with nothing left over, the export succeeds without
    // calling the sink.
    return buffer.empty() || sink(buffer);
}

}  // namespace core
