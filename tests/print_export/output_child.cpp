// A child process for the print and export tests: prints or exports a table
// to a target under conditions that would harm the test process itself (a
// file size limit, a full or read-only file system of its own, being killed),
// then reports what it saw on standard output:
//
//   page <n>                         after every printed page (--report-pages)
//   writing                          a file has reached --stop-at-size; the
//                                    process then stops itself in that write
//   result ok | cancelled | failed <reason>
//   entry <name> <size> <old|pdf|csv|xlsx|other>   for every entry of the folder
//
// Usage: output_child <print|export|workbook> <target> <rows> [options]
//   --old <text>        the target holds <text> before the run
//   --fsize <bytes>     the file size limit of the process
//   --sigxfsz-default   leave SIGXFSZ at its default (the process dies)
//   --tmpfs <bytes>     a new tmpfs of that size on the target's folder, in a
//                       mount namespace of the process's own
//   --read-only         that tmpfs is read-only (after --old is written)
//   --cancel-at <page>  the progress cancels after that page
//   --report-pages      writes a line after every page
//   --stop-at-size <bytes>  a write that makes any file larger reports
//                       "writing" and stops the process (SIGSTOP) inside it
//   --refuse-tmpfile    the system refuses files without a name (O_TMPFILE)
//                       with EOPNOTSUPP, as a file system without them does
// Exits 77 when a tmpfs or a refusal is asked for and the system does not
// allow one.
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/result_table.h"
#include "output/csv_file.h"
#include "output/table_output.h"
#include "output/workbook_file.h"

namespace {

struct Options {
    QString command;
    QString target;
    int rows = 0;
    QByteArray old;
    bool hasOld = false;
    long long fsize = -1;
    bool sigxfszDefault = false;
    long long tmpfs = -1;
    bool readOnly = false;
    int cancelAt = -1;
    bool reportPages = false;
    long long stopAtSize = -1;
    bool refuseTmpfile = false;
};

bool WriteText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

// A mount namespace of this process's own: as root, or as root of a new user
// namespace where the system allows one. Must run before any thread starts.
bool OwnMountNamespace() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        WriteText("/proc/self/setgroups", "deny");
        if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool MountTmpfs(const QString& folder, long long bytes, unsigned long flags) {
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags,
                   options.c_str()) == 0;
}

// Every later openat() that asks for a file without a name fails with
// EOPNOTSUPP, as on a file system that cannot make one.
bool RefuseTmpfile() {
#if defined(O_TMPFILE) && defined(__NR_openat)
    constexpr unsigned kTmpfileBit = O_TMPFILE & ~O_DIRECTORY;
    // The low half of the flags argument.
    constexpr unsigned kFlags =
        offsetof(seccomp_data, args[2]) + (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlags),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kTmpfileBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    errno = ENOSYS;
    return false;
#endif
}

// Reports the write that reached the file size limit and stops the process
// inside it, so that a kill lands in the middle of the write.
void StopInTheWrite(int) {
    static const char kLine[] = "writing\n";
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, kLine, sizeof kLine - 1);
    ::raise(SIGSTOP);
}

core::ResultTable Table(int rows) {
    core::ResultTable table;
    table.SetRowCount(rows);
    table.SetTitles("Period", "Account Balance", "Comments");
    for (int row = 1; row < rows; ++row)
        for (int column = 0; column < 3; ++column)
            table.SetCell(column, row,
                          "cell " + std::to_string(column) + "/" + std::to_string(row));
    return table;
}

const char* Kind(const QByteArray& bytes, const Options& o) {
    if (o.hasOld && bytes == o.old) return "old";
    if (bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF")) return "pdf";
    if (bytes.startsWith("Compound Interest Table,,,\r\n")) return "csv";
    if (bytes.startsWith("PK\x03\x04")) return "xlsx";
    return "other";
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (argc < 4) return 2;
    o.command = QString::fromLocal8Bit(argv[1]);
    o.target = QString::fromLocal8Bit(argv[2]);
    o.rows = std::atoi(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--old" && more) {
            o.old = argv[++i];
            o.hasOld = true;
        } else if (a == "--fsize" && more) {
            o.fsize = std::atoll(argv[++i]);
        } else if (a == "--sigxfsz-default") {
            o.sigxfszDefault = true;
        } else if (a == "--tmpfs" && more) {
            o.tmpfs = std::atoll(argv[++i]);
        } else if (a == "--read-only") {
            o.readOnly = true;
        } else if (a == "--cancel-at" && more) {
            o.cancelAt = std::atoi(argv[++i]);
        } else if (a == "--report-pages") {
            o.reportPages = true;
        } else if (a == "--stop-at-size" && more) {
            o.stopAtSize = std::atoll(argv[++i]);
        } else if (a == "--refuse-tmpfile") {
            o.refuseTmpfile = true;
        } else {
            return 2;
        }
    }
    const QString folder = QFileInfo(o.target).absolutePath();
    if (o.tmpfs > 0) {
        if (!OwnMountNamespace() || !MountTmpfs(folder, o.tmpfs, 0)) {
            std::printf("skip %s\n", std::strerror(errno));
            return 77;
        }
    }
    if (o.hasOld) {
        QFile file(o.target);
        if (!file.open(QIODevice::WriteOnly) || file.write(o.old) != o.old.size()) return 3;
    }
    if (o.readOnly && !MountTmpfs(folder, o.tmpfs, MS_REMOUNT | MS_RDONLY)) return 3;
    if (o.refuseTmpfile && !RefuseTmpfile()) {
        std::printf("skip %s\n", std::strerror(errno));
        return 77;
    }

    QApplication app(argc, argv);
    const core::ResultTable table = Table(o.rows);
    if (!o.sigxfszDefault) ::signal(SIGXFSZ, SIG_IGN);
    if (o.fsize >= 0) {
        rlimit limit{rlim_t(o.fsize), rlim_t(o.fsize)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    }
    if (o.stopAtSize >= 0) {
        ::signal(SIGXFSZ, StopInTheWrite);
        rlimit limit{rlim_t(o.stopAtSize), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    }

    bool cancelled = false;
    QString error;
    bool ok;
    if (o.command == QLatin1String("export")) {
        ok = output::ExportTableToFile(o.target, table, core::RegionalSettings{},
                                       core::Calculator::CompoundInterest, &error);
    } else if (o.command == QLatin1String("workbook")) {
        ok = output::ExportTableToWorkbook(o.target, table, core::RegionalSettings{},
                                           core::Calculator::CompoundInterest, &error);
    } else {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(o.target);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        ok = output::PrintTable(printer, QStringLiteral("Compound Interest Table: - test"), table,
                                core::RegionalSettings{}, {80, 139, 139}, &error,
                                [&](int done, int) {
                                    if (o.reportPages) {
                                        std::printf("page %d\n", done);
                                        std::fflush(stdout);
                                    }
                                    cancelled = done == o.cancelAt;
                                    return !cancelled;
                                });
    }
    if (ok)
        std::printf("result ok\n");
    else if (cancelled && error.isEmpty())
        std::printf("result cancelled\n");
    else
        std::printf("result failed %s\n", error.toUtf8().replace('\n', ' ').constData());

    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        QFile file(entry.absoluteFilePath());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        std::printf("entry %s %lld %s\n", entry.fileName().toUtf8().constData(),
                    static_cast<long long>(entry.size()), Kind(bytes, o));
    }
    return 0;
}
