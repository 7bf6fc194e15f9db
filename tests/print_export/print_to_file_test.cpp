// Printing to a PDF file and exporting when things go wrong: a full disk, a
// file size limit, a read-only file system, a process killed in the middle, a
// cancel. The target is either whole and new or exactly as it was, nothing
// cut short is left at its place, and a failure names its cause. Conditions
// that would harm the test itself run in a child process (output_child).
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/result_table.h"
#include "output/atomic_file.h"
#include "output/csv_file.h"
#include "output/table_output.h"

namespace {

const std::array<int, 3> kWidths{80, 139, 139};
const QString kHeading = QStringLiteral("Compound Interest Table: - fintarocalc.example");
const QByteArray kOld = "the old file, kept whole";

// Builds a three-column table of `rows` rows. The fill loop starts at row 1, so row 0 is left to
// the titles, and a table of one row or fewer gets no cells. Each cell names its place; for
// example, column 2 of row 7 holds "c2r7".
core::ResultTable Table(int rows) {
    core::ResultTable table;
    table.SetRowCount(rows);
    table.SetTitles("Period", "Account Balance", "Comments");
    for (int row = 1; row < rows; ++row)
        for (int column = 0; column < 3; ++column)
            table.SetCell(column, row, "c" + std::to_string(column) + "r" + std::to_string(row));
    return table;
}

// All prints here use A4 with 10 mm margins on every side. That keeps the page counts the tests
// check stable: 100 rows give 2 pages and 300 rows give 5.
void SetUpPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Returns an empty array when the file cannot be opened, so a missing target never compares equal
// to kOld.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Lists hidden entries too, so a leftover temporary file whose name starts with a dot still shows
// up. Sorting by name lets whole lists be compared with QCOMPARE.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// What `pdfinfo` says of a file; empty when it cannot read it.
QString PdfInfo(const QString& path) {
    // Waits up to 30 seconds. A timeout or a nonzero exit gives an empty text, which then fails
    // the callers' pattern checks.
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The target's name for a command of the child.
QString TargetName(const QString& command) {
    // "print" maps to table.pdf and "export" to table.csv. Any other command, such as "workbook",
    // maps to table.xlsx.
    return command == "print" ? "table.pdf" : command == "export" ? "table.csv" : "table.xlsx";
}

// Collects what one run of the child program showed. Only standard output is kept, and it is
// parsed into the last result line and the listed folder entries.
struct ChildRun {
    bool started = false;
    bool crashed = false;
    // Stays -1 when the process crashed, because an exit code means nothing after a crash exit.
    int exitCode = -1;
    QString result;       // the "result" line without its keyword
    QStringList entries;  // "name kind" for every entry of the folder
    QString output;
};

// Runs the child to its end; a `killAt` line ("page 5", "writing") kills it
// with SIGKILL once it has reported that line.
ChildRun RunChild(const QStringList& arguments, const QString& killAt = {}) {
    ChildRun run;
    QProcess process;
    // Keeps standard error apart, so only the child's standard-output lines are read and parsed
    // below.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // OUTPUT_CHILD is a macro that must expand to a string literal naming the child program.
    process.start(QStringLiteral(OUTPUT_CHILD), arguments);
    run.started = process.waitForStarted(30000);
    if (!run.started) return run;
    if (!killAt.isEmpty()) {
        // Waiting for the trailing newline makes sure the whole line has arrived, not just the
        // start of a longer line.
        const QString wanted = killAt + QLatin1Char('\n');
        // Reading stops when the line is seen, after 120 seconds, or when the child ends by
        // itself. The kill below is sent in every case, so callers check the output for the wanted
        // line themselves.
        QDeadlineTimer deadline(120000);
        while (!run.output.contains(wanted) && !deadline.hasExpired() &&
               process.state() == QProcess::Running) {
            process.waitForReadyRead(1000);
            run.output += QString::fromUtf8(process.readAllStandardOutput());
        }
        // On Unix, QProcess::kill sends SIGKILL. The child cannot catch it, so it gets no chance
        // to clean up.
        process.kill();
    }
    // A run without killAt must end on its own within 300 seconds.
    process.waitForFinished(300000);
    run.output += QString::fromUtf8(process.readAllStandardOutput());
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    // A CrashExit covers both SIGKILL and a child killed by SIGXFSZ.
    run.exitCode = run.crashed ? -1 : process.exitCode();
    for (const QString& line : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "result " is 7 characters long. If several result lines appear, the last one wins.
        if (line.startsWith(QLatin1String("result ")))
            run.result = line.mid(7);
        else if (line.startsWith(QLatin1String("entry "))) {
            // Keeps only the first and last words after the 6-character "entry " prefix. For
            // example, "entry table.pdf x old" becomes "table.pdf old".
            const QStringList parts = line.mid(6).split(QLatin1Char(' '));
            run.entries << parts.first() + QLatin1Char(' ') + parts.last();
        }
    }
    return run;
}

}  // namespace

// Each private slot is a QtTest test function, and each slot ending in _data supplies the rows for
// the slot of the same name.
class PrintToFileTest : public QObject {
    Q_OBJECT
private slots:
    void fullOrReadOnlyDiskKeepsTheTarget_data();
    void fullOrReadOnlyDiskKeepsTheTarget();
    void killedInTheMiddleLeavesTheFolderAsItWas_data();
    void killedInTheMiddleLeavesTheFolderAsItWas();
    void withoutNamelessFilesTheTemporaryFileIsNamed_data();
    void withoutNamelessFilesTheTemporaryFileIsNamed();
    void cancelLeavesTheTargetAsItWas_data();
    void cancelLeavesTheTargetAsItWas();
    void completePrintReplacesTheTargetWhole();
    void aFileFailingItsCheckIsNotSaved();
    void failureNamesTheCause_data();
    void failureNamesTheCause();
};

void PrintToFileTest::fullOrReadOnlyDiskKeepsTheTarget_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("old");
    QTest::addColumn<QString>("cause");
    // 4096 bytes is 4 KB, and 62464 is 61 × 1024, which is 61 KB.
    const QStringList limit4k{"--fsize", "4096"};
    const QStringList limit61k{"--fsize", "62464"};
    const QStringList tmpfs4k{"--tmpfs", "4096"};
    const QStringList tmpfs64k{"--tmpfs", "65536"};
    const QStringList readOnly{"--tmpfs", "65536", "--read-only"};
    const QString tooLarge = "File too large", noSpace = "No space left on device",
                  readOnlyFs = "Read-only file system";
    // A default compound interest table has 12 rows; its PDF takes some 20 KB.
    QTest::newRow("print, 4 KB file size limit") << "print" << 12 << limit4k << false << tooLarge;
    QTest::newRow("print over a file, 4 KB file size limit")
        << "print" << 12 << limit4k << true << tooLarge;
    QTest::newRow("print of 20,000 rows over a file, 61 KB file size limit")
        << "print" << 20000 << limit61k << true << tooLarge;
    QTest::newRow("print, 4 KB disk") << "print" << 12 << tmpfs4k << false << noSpace;
    QTest::newRow("print of 20,000 rows over a file, 64 KB disk")
        << "print" << 20000 << tmpfs64k << true << noSpace;
    QTest::newRow("print over a file, read-only disk")
        << "print" << 12 << readOnly << true << readOnlyFs;
    QTest::newRow("export of 20,000 rows over a file, 61 KB file size limit")
        << "export" << 20000 << limit61k << true << tooLarge;
    QTest::newRow("export of 20,000 rows, 4 KB disk")
        << "export" << 20000 << tmpfs4k << false << noSpace;
    QTest::newRow("export over a file, read-only disk")
        << "export" << 12 << readOnly << true << readOnlyFs;
}

// The run fails with the system's cause; the folder holds the old file as it
// was, or nothing, and no temporary file.
void PrintToFileTest::fullOrReadOnlyDiskKeepsTheTarget() {
    QFETCH(QString, command);
    QFETCH(int, rows);
    QFETCH(QStringList, options);
    QFETCH(bool, old);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("target"));
    // The data rows here only use "print" and "export", so no workbook name is needed.
    const QString name = command == "print" ? "table.pdf" : "table.csv";
    const QString target = dir.filePath("target/" + name);
    QStringList arguments{command, target, QString::number(rows)};
    // Makes the child write kOld as the target before it runs, so there is an old file to keep.
    if (old) arguments << "--old" << QString::fromLatin1(kOld);
    arguments << options;

    const ChildRun run = RunChild(arguments);
    QVERIFY(run.started);
    // Exit code 77 is how the child reports that it could not set up its own file system; the test
    // is then skipped, not failed.
    if (run.exitCode == 77)
        QSKIP(
            qPrintable("a file system of its own cannot be mounted here: " + run.output.trimmed()));
    // Even when the output fails, the child itself exits with 0; the failure shows only in its
    // result line.
    QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(run.result.startsWith("failed ") && run.result.contains(cause),
             qPrintable(run.output));
    // "old" is the kind the child reports for an entry. An empty list means neither a cut-short
    // target nor a temporary file was left behind.
    QCOMPARE(run.entries, old ? QStringList{name + " old"} : QStringList{});
}

void PrintToFileTest::killedInTheMiddleLeavesTheFolderAsItWas_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("killAt");
    QTest::addColumn<bool>("old");
    // --report-pages makes the child print "page N" lines, which RunChild waits for. 1048576 bytes
    // is 1 MB.
    const QStringList pages{"--report-pages"};
    const QStringList inAWrite{"--stop-at-size", "1048576"};
    // With SIGXFSZ at its default action, the file size limit itself kills the child. That is why
    // these rows have no killAt yet still expect a crash.
    const QStringList fileSignal{"--fsize", "62464", "--sigxfsz-default"};
    QTest::newRow("SIGKILL after 5 pages") << "print" << 200000 << pages << "page 5" << false;
    QTest::newRow("SIGKILL after 5 pages over a file")
        << "print" << 200000 << pages << "page 5" << true;
    QTest::newRow("SIGKILL of an export in a write at 1 MB")
        << "export" << 200000 << inAWrite << "writing" << false;
    QTest::newRow("SIGKILL of an export in a write at 1 MB over a file")
        << "export" << 200000 << inAWrite << "writing" << true;
    QTest::newRow("SIGKILL of a workbook export in a write at 1 MB over a file")
        << "workbook" << 200000 << inAWrite << "writing" << true;
    QTest::newRow("SIGXFSZ at the file size limit, print over a file")
        << "print" << 20000 << fileSignal << QString() << true;
    QTest::newRow("SIGXFSZ at the file size limit, export over a file")
        << "export" << 20000 << fileSignal << QString() << true;
}

// A process killed while it writes cannot clean up after itself: its
// temporary file has no name, so the folder holds exactly what it held
// before, the old file whole or no file at all.
void PrintToFileTest::killedInTheMiddleLeavesTheFolderAsItWas() {
    QFETCH(QString, command);
    QFETCH(int, rows);
    QFETCH(QStringList, options);
    QFETCH(QString, killAt);
    QFETCH(bool, old);
    QTemporaryDir dir;
    const QString target = dir.filePath(TargetName(command));
    if (old) WriteAll(target, kOld);
    // The snapshot is taken before the child runs and includes the old file when there is one.
    const QStringList before = Entries(dir.path());
    const ChildRun run =
        RunChild(QStringList{command, target, QString::number(rows)} + options, killAt);
    QVERIFY(run.started);
    QVERIFY2(run.crashed, qPrintable(run.output));
    // An empty result shows the child died before it could report a result.
    QVERIFY2(run.result.isEmpty(), qPrintable(run.output));
    // killAt is empty only in the SIGXFSZ rows, where the signal does the killing.
    QVERIFY2(killAt.isEmpty() || run.output.contains(killAt), qPrintable(run.output));
    QCOMPARE(Entries(dir.path()), before);
    if (old) QCOMPARE(ReadAll(target), kOld);
}

void PrintToFileTest::withoutNamelessFilesTheTemporaryFileIsNamed_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("killAt");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("kind");
    const QStringList refuse{"--refuse-tmpfile"};
    const QStringList inAWrite{"--refuse-tmpfile", "--stop-at-size", "1048576"};
    QTest::newRow("print") << "print" << refuse << QString() << "ok"
                           << "pdf";
    QTest::newRow("export") << "export" << refuse << QString() << "ok"
                            << "csv";
    QTest::newRow("workbook export") << "workbook" << refuse << QString() << "ok"
                                     << "xlsx";
    QTest::newRow("export, 4 KB disk") << "export" << (refuse + QStringList{"--tmpfs", "4096"})
                                       << QString() << "failed No space left on device"
                                       << "old";
    QTest::newRow("SIGKILL of an export in a write at 1 MB")
        << "export" << inAWrite << "writing" << QString() << "old";
}

// Where the system refuses files without a name, the temporary file is a
// hidden one beside the target: a run puts it in place or removes it as
// before, and only a killed process leaves it, with the old file whole.
void PrintToFileTest::withoutNamelessFilesTheTemporaryFileIsNamed() {
    QFETCH(QString, command);
    QFETCH(QStringList, options);
    QFETCH(QString, killAt);
    QFETCH(QString, result);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("target"));
    const QString name = TargetName(command);
    const QString target = dir.filePath("target/" + name);
    // 200,000 rows keep the child writing long enough to reach 1 MB before it is killed; 20,000
    // rows are enough for the other rows.
    const int rows = killAt.isEmpty() ? 20000 : 200000;
    const ChildRun run = RunChild(
        QStringList{command, target, QString::number(rows), "--old", QString::fromLatin1(kOld)} +
            options,
        killAt);
    QVERIFY(run.started);
    if (run.exitCode == 77) QSKIP(qPrintable("no refusal can be set up: " + run.output.trimmed()));
    if (!killAt.isEmpty()) {
        QVERIFY2(run.crashed && run.output.contains(killAt), qPrintable(run.output));
        const QStringList entries = Entries(dir.filePath("target"));
        // Entries are sorted by name, and '.' sorts before letters. So the hidden temporary file
        // comes first and the untouched target comes second.
        QCOMPARE(entries.size(), 2);
        QVERIFY2(entries.first().startsWith("." + name + ".") && entries.first().endsWith(".part"),
                 qPrintable(entries.join(' ')));
        QCOMPARE(entries.last(), name);
        QCOMPARE(ReadAll(target), kOld);
        return;
    }
    QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(run.result.startsWith(result), qPrintable(run.output));
    // For the 4 KB disk row, the kind is "old": the failed export left the previous file in place,
    // for example "table.csv old".
    QCOMPARE(run.entries, QStringList{name + " " + kind});
}

void PrintToFileTest::cancelLeavesTheTargetAsItWas_data() {
    QTest::addColumn<bool>("old");
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("no file before, cancel after page 2") << false << 2;
    QTest::newRow("a file before, cancel after page 2") << true << 2;
    // The callback returns done < cancelAt. With 5, it returns false at done = 5, so the print is
    // cancelled after the last page has been drawn. With 2, it returns true after page 1 and false
    // after page 2.
    QTest::newRow("a file before, cancel on the last page") << true << 5;
}

// 300 rows make 5 pages. A cancel after the dialog's overwrite question keeps
// the file it was to replace.
void PrintToFileTest::cancelLeavesTheTargetAsItWas() {
    QFETCH(bool, old);
    QFETCH(int, cancelAt);
    QTemporaryDir dir;
    const QString target = dir.filePath("table.pdf");
    if (old) WriteAll(target, kOld);
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, target);
    // Starting with a non-empty text lets the check below prove that PrintTable cleared it, since
    // a cancel is not reported as an error.
    QString error = "unchanged";
    QVERIFY(!output::PrintTable(printer, kHeading, Table(300), core::RegionalSettings{}, kWidths,
                                &error, [cancelAt](int done, int) { return done < cancelAt; }));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(Entries(dir.path()), old ? QStringList{"table.pdf"} : QStringList{});
    if (old) QCOMPARE(ReadAll(target), kOld);
}

// A complete print replaces the old file with a whole PDF file that keeps
// the old file's permissions; a new file gets the user's usual ones, also
// under a name near the system's length limit.
void PrintToFileTest::completePrintReplacesTheTargetWhole() {
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) QSKIP("pdfinfo is not installed");
    // Sets the umask to 022 for this test and restores the saved one on exit. A new file then gets
    // 0666 & ~022, which is 0644.
    struct UserMask {
        mode_t saved = ::umask(022);
        ~UserMask() { ::umask(saved); }
    } mask;
    QTemporaryDir dir;
    const QString replaced = dir.filePath("replaced.pdf");
    const QString fresh = dir.filePath("fresh.pdf");
    // 250 'n' characters plus ".pdf" make 254 characters, one below the 255-byte name limit common
    // on Linux file systems.
    const QString longName = QString(250, 'n') + ".pdf";  // near the length limit of a name
    WriteAll(replaced, kOld);
    // Gives the old file unusual permissions so the check after the loop can tell whether they
    // were carried over to the replacement.
    QVERIFY(::chmod(QFile::encodeName(replaced).constData(), 0640) == 0);
    for (const QString& target : {replaced, fresh, dir.filePath(longName)}) {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, target);
        QString error;
        QVERIFY2(output::PrintTable(printer, kHeading, Table(100), core::RegionalSettings{},
                                    kWidths, &error),
                 qPrintable(error));
        const QString info = PdfInfo(target);
        // 100 rows must print on exactly 2 pages, and the PDF title must equal the heading.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        QVERIFY2(
            info.contains(QRegularExpression("Title:\\s+" + QRegularExpression::escape(kHeading))),
            qPrintable(info));
    }
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(replaced).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 0777), 0640);
    QVERIFY(::stat(QFile::encodeName(fresh).constData(), &st) == 0);
    QCOMPARE(int(st.st_mode & 0777), 0644);
    // Sorted by name, "fresh.pdf" comes before the long "nnn…" name, which comes before
    // "replaced.pdf". Any leftover temporary file would add an entry to this list.
    QCOMPARE(Entries(dir.path()), (QStringList{"fresh.pdf", longName, "replaced.pdf"}));
}

// The finished file is checked before it replaces anything (a printed file
// must read as a whole PDF): one that fails leaves the old file and nothing
// beside it, with the check's reason.
void PrintToFileTest::aFileFailingItsCheckIsNotSaved() {
    QTemporaryDir dir;
    const QString target = dir.filePath("table.pdf");
    WriteAll(target, kOld);
    // The file is opened for writing, but the target keeps kOld until Commit succeeds.
    output::AtomicFile file(target);
    QVERIFY(file.Open());
    // "%PDF-1.4\n" is 9 bytes and "cut" is 3, giving 12.
    QCOMPARE(file.write("%PDF-1.4\ncut"), qint64(12));
    QByteArray checked;
    // Commit passes the path of the finished temporary file to the check. Because the check
    // returns a non-empty text, Commit returns false, and Reason() returns that text.
    QVERIFY(!file.Commit([&checked](const QString& path) {
        checked = ReadAll(path);
        return QStringLiteral("cut short");
    }));
    // Proves the check saw exactly the bytes written so far.
    QCOMPARE(checked, QByteArray("%PDF-1.4\ncut"));
    QCOMPARE(file.Reason(), QStringLiteral("cut short"));
    QCOMPARE(ReadAll(target), kOld);
    QCOMPARE(Entries(dir.path()), QStringList{"table.pdf"});
}

void PrintToFileTest::failureNamesTheCause_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("cause");
    // Each command gets three rows: a missing folder (ENOENT), a plain file used as a folder
    // (ENOTDIR) and a target that is a folder (EISDIR).
    for (const QString command : {"print", "export"}) {
        QTest::addRow("%s, folder missing", qPrintable(command)) << command << "missing/table.out"
                                                                 << "No such file or directory";
        QTest::addRow("%s, folder is a file", qPrintable(command)) << command << "a-file/table.out"
                                                                   << "Not a directory";
        QTest::addRow("%s, target is a folder", qPrintable(command)) << command << "a-folder"
                                                                     << "Is a directory";
    }
}

void PrintToFileTest::failureNamesTheCause() {
    QFETCH(QString, command);
    QFETCH(QString, target);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    // Sets up the two obstacles named by the data rows. The target "missing/table.out" relies on
    // there being no "missing" folder.
    WriteAll(dir.filePath("a-file"), kOld);
    QVERIFY(QDir(dir.path()).mkdir("a-folder"));
    QString error;
    // Set in both branches below before it is read.
    bool done;
    if (command == "print") {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPdf(printer, dir.filePath(target));
        done = output::PrintTable(printer, kHeading, Table(12), core::RegionalSettings{}, kWidths,
                                  &error);
    } else {
        // The export takes the calculator kind, which the print does not.
        done = output::ExportTableToFile(dir.filePath(target), Table(12), core::RegionalSettings{},
                                         core::Calculator::CompoundInterest, &error);
    }
    QVERIFY(!done);
    QVERIFY2(error.contains(cause), qPrintable(error));
    // Nothing may be created beside the two prepared entries, and the file used as a folder must
    // keep its content.
    QCOMPARE(Entries(dir.path()), (QStringList{"a-file", "a-folder"}));
    QCOMPARE(ReadAll(dir.filePath("a-file")), kOld);
}

// Expands to a main that runs every private slot in order.
QTEST_MAIN(PrintToFileTest)
#include "print_to_file_test.moc"
