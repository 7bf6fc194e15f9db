/*
 * Checks whether a PDF file's bytes look complete, returning an empty string when they do and
 * otherwise a sentence naming the first problem found. It needs the header, the end-of-file marker
 * after trailing white space, and a "startxref" in the last 1024 bytes whose offset lies before
 * it. At that offset there must be either a stream object ("n g obj") or an "xref" table whose
 * in-use entries each point at their own object. Small readers skip white space and move a shared
 * position past what they read.
 */
#include "core/pdf_file_check.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace core {

namespace {

bool IsSpace(char c) {
    // NUL counts as white space here, so zero padding after the marker is trimmed too.
    return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\0';
}

// Reads an unsigned number at `at` (after any white space), moving past it.
bool ReadNumber(std::string_view text, std::size_t& at, std::uint64_t& value) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    // from_chars takes no sign; a number past 64 bits comes back as out of range and is refused.
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop == begin) return false;
    at += static_cast<std::size_t>(stop - begin);
    return true;
}

bool ReadKeyword(std::string_view text, std::size_t& at, std::string_view keyword) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    // substr clamps at the end, so a keyword cut short by the end of the text compares unequal.
    if (text.substr(at, keyword.size()) != keyword) return false;
    at += keyword.size();
    return true;
}

// "<number> <generation> obj" at `offset`.
bool ObjectStartsAt(std::string_view pdf, std::uint64_t offset, std::uint64_t number,
                    std::uint64_t generation) {
    if (offset >= pdf.size()) return false;
    std::size_t at = static_cast<std::size_t>(offset);
    std::uint64_t n = 0, g = 0;
    return ReadNumber(pdf, at, n) && n == number && ReadNumber(pdf, at, g) && g == generation &&
           ReadKeyword(pdf, at, "obj");
}

}  // namespace

std::string PdfIncompleteReason(std::string_view pdf) {
    if (pdf.substr(0, 5) != "%PDF-") return "the file does not start as a PDF file";
    std::string_view body = pdf;
    while (!body.empty() && IsSpace(body.back())) body.remove_suffix(1);
    constexpr std::string_view kEnd = "%%EOF";
    if (body.size() < kEnd.size() || body.substr(body.size() - kEnd.size()) != kEnd)
        return "the file does not end with the end-of-file marker";

    // The last "startxref" stands just before the marker.
    const std::size_t tailStart = body.size() > 1024 ? body.size() - 1024 : 0;
    // The last "startxref" is taken, and it must fall within the final 1024 bytes of the trimmed
    // body.
    const std::size_t mark = body.rfind("startxref");
    if (mark == std::string_view::npos || mark < tailStart)
        return "the file has no cross-reference position";
    // Nine is the length of "startxref".
    std::size_t at = mark + 9;
    std::uint64_t tableOffset = 0;
    if (!ReadNumber(body, at, tableOffset) || !ReadKeyword(body, at, kEnd))
        return "the cross-reference position cannot be read";
    // The table must begin before the "startxref" keyword that names it.
    if (tableOffset >= mark) return "the cross-reference position lies outside the file";

    at = static_cast<std::size_t>(tableOffset);
    if (!ReadKeyword(pdf, at, "xref")) {
        // A cross-reference stream: its object must stand where it is said to.
        std::uint64_t number = 0, generation = 0;
        // The number and generation read here are checked again by ObjectStartsAt from the offset
        // itself, together with the "obj" keyword.
        std::size_t probe = at;
        if (ReadNumber(pdf, probe, number) && ReadNumber(pdf, probe, generation) &&
            ObjectStartsAt(pdf, tableOffset, number, generation))
            return {};
        return "no cross-reference table where the file says";
    }
    // Subsections of "first count" and 20-byte entries, up to "trailer".
    for (;;) {
        std::size_t probe = at;
        // A separate probe leaves `at` in place when "trailer" is not next.
        if (ReadKeyword(pdf, probe, "trailer")) return {};
        std::uint64_t first = 0, count = 0;
        if (!ReadNumber(pdf, at, first) || !ReadNumber(pdf, at, count))
            return "the cross-reference table cannot be read";
        while (at < pdf.size() && IsSpace(pdf[at]) && pdf[at] != '\n') ++at;
        if (at < pdf.size() && pdf[at] == '\n') ++at;
        // Only as many 20-byte entries as fit before the mark are allowed: with `at` 100 and mark
        // 700, at most 30.
        if (count > (mark - std::min<std::size_t>(at, mark)) / 20)
            return "the cross-reference table runs past its end";
        for (std::uint64_t i = 0; i < count; ++i, at += 20) {
            const std::string_view entry = pdf.substr(at, 20);
            std::uint64_t offset = 0, generation = 0;
            std::size_t field = 0;
            // In "0000000017 00000 n\r\n" the reads stop at 16, so the kind letter sits at 17; the
            // size check keeps that index inside the entry.
            if (!ReadNumber(entry, field, offset) || !ReadNumber(entry, field, generation) ||
                field + 2 > entry.size())
                return "a cross-reference entry cannot be read";
            const char kind = entry[field + 1];
            if (kind == 'f') continue;
            if (kind != 'n') return "a cross-reference entry cannot be read";
            // An in-use entry must point before the table, at object first + i.
            if (offset >= tableOffset || !ObjectStartsAt(pdf, offset, first + i, generation))
                return "object " + std::to_string(first + i) + " is not where the table says";
        }
    }
}

}  // namespace core
