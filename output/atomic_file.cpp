#include "output/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace output {

namespace {

// Bytes gathered before they go to the system: writers hand over many small
// pieces (a PDF engine writes a few bytes at a time).
constexpr qsizetype kBufferSize = 64 * 1024;
// Written bytes handed to the disk's writeback at a time.
constexpr qint64 kWritebackStep = 8 * 1024 * 1024;

#ifdef Q_OS_WIN
int CreateNew(const QString& path) {
    int fd = -1;
    const errno_t e =
        _wsopen_s(&fd, reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                  _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _SH_DENYWR,
                  _S_IREAD | _S_IWRITE);
    if (e != 0) errno = e;
    return e == 0 ? fd : -1;
}
qint64 WriteSome(int fd, const char* data, qint64 size) {
    return _write(fd, data, unsigned(qMin<qint64>(size, 1 << 30)));
}
int SyncHandle(int fd) { return _commit(fd); }
void StartWriteback(int, qint64, qint64) {}
int CloseFd(int fd) { return _close(fd); }
bool ReplaceTarget(const QString& from, const QString& to) {
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return false;
}
void SyncFolder(const QString&) {}
int CreateAnonymous(const QString&) {
    errno = EOPNOTSUPP;
    return -1;
}
bool LinkAnonymous(const QString&, const QString&) {
    errno = EOPNOTSUPP;
    return false;
}
int WriteRefusal(const QFileInfo& file) { return file.isWritable() ? 0 : EACCES; }
void CopyPermissions(int, const QString&) {}
#else
int CreateNew(const QString& path) {
    int fd;
    do {
        // 0666 less the user's umask, as any new file of the user's.
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}
// A file without a name in `folder`, gone with its last handle unless it is
// linked into the folder: a process killed while writing leaves nothing.
// -1 with errno set; EOPNOTSUPP, EISDIR or EINVAL where the file system or
// the system cannot make one.
int CreateAnonymous(const QString& folder) {
#ifdef O_TMPFILE
    int fd;
    do {
        fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
#else
    Q_UNUSED(folder);
    errno = EOPNOTSUPP;
    return -1;
#endif
}
// Gives the file behind `handlePath` (/proc/self/fd/N) the name `to`; fails
// with EEXIST when `to` exists.
bool LinkAnonymous(const QString& handlePath, const QString& to) {
    return ::linkat(AT_FDCWD, QFile::encodeName(handlePath).constData(), AT_FDCWD,
                    QFile::encodeName(to).constData(), AT_SYMLINK_FOLLOW) == 0;
}
qint64 WriteSome(int fd, const char* data, qint64 size) {
    qint64 written;
    do {
        written = ::write(fd, data, size_t(size));
    } while (written < 0 && errno == EINTR);
    return written;
}
// Asks the system to start writing a range to the disk now, without waiting,
// so that the sync at the end finds most of the file already written.
void StartWriteback(int fd, qint64 offset, qint64 size) {
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(fd, offset, size, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd);
    Q_UNUSED(offset);
    Q_UNUSED(size);
#endif
}
int SyncHandle(int fd) {
    const int result = ::fsync(fd);
    // A file system that cannot sync (EINVAL) is no failure of the file.
    return result != 0 && errno == EINVAL ? 0 : result;
}
int CloseFd(int fd) { return ::close(fd); }
bool ReplaceTarget(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
// Makes the rename itself last through a power cut.
void SyncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
// Why the existing file may not be written (a read-only file or file
// system), 0 when it may.
int WriteRefusal(const QFileInfo& file) {
    return ::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) == 0 ? 0 : errno;
}
// A replaced file keeps its permission bits.
void CopyPermissions(int fd, const QString& existing) {
    struct stat st;
    if (::stat(QFile::encodeName(existing).constData(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
}
#endif

QString RandomSuffix() {
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kDigits[QRandomGenerator::global()->bounded(36)]);
    return suffix;
}

// A new hidden name beside `target`: ".<name>.<random>.part". The name's
// start only, so that a name near the system's length limit still leaves
// room for the additions.
QString HiddenName(const QFileInfo& target) {
    return target.absolutePath() + QStringLiteral("/.") + target.fileName().left(200) +
           QLatin1Char('.') + RandomSuffix() + QStringLiteral(".part");
}

// The system cannot make a file without a name there: write a named one.
bool RefusesAnonymous(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

}  // namespace

AtomicFile::AtomicFile(const QString& target) : target_(target) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail(int systemError) { return Fail(qt_error_string(systemError)); }

bool AtomicFile::Fail(const QString& reason) {
    failed_ = true;
    reason_ = reason;
    setErrorString(reason);
    return false;
}

bool AtomicFile::Open() {
    if (isOpen() || handle_ >= 0) return Fail(QStringLiteral("The file is already open"));
    failed_ = false;
    reason_.clear();
    QFileInfo info(target_);
    if (info.isSymLink()) info = QFileInfo(info.symLinkTarget());
    if (info.isDir()) return Fail(EISDIR);
    // Renaming over a read-only file would succeed; respect it instead.
    if (info.exists()) {
        const int refusal = WriteRefusal(info);
        if (refusal != 0) return Fail(refusal);
    }
    target_ = info.absoluteFilePath();

    anonymous_ = false;
    handle_ = CreateAnonymous(info.absolutePath());
    if (handle_ >= 0) {
        // Writers that open the file by its path, the check and the link
        // reach it through the handle's name, which needs /proc.
        temporary_ = QStringLiteral("/proc/self/fd/%1").arg(handle_);
        anonymous_ = QFileInfo::exists(temporary_);
        if (!anonymous_) {
            CloseHandle();
            temporary_.clear();
        }
    } else if (!RefusesAnonymous(errno)) {
        return Fail(errno);
    }
    for (int attempt = 0; !anonymous_ && attempt < 100; ++attempt) {
        const QString candidate = HiddenName(info);
        handle_ = CreateNew(candidate);
        if (handle_ >= 0) {
            temporary_ = candidate;
            break;
        }
        if (errno != EEXIST) return Fail(errno);
    }
    if (handle_ < 0) return Fail(EEXIST);
    if (info.exists()) CopyPermissions(handle_, target_);
    buffer_.clear();
    written_ = writebackFrom_ = 0;
    buffer_.reserve(kBufferSize);
    return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 AtomicFile::readData(char*, qint64) { return -1; }

qint64 AtomicFile::writeData(const char* data, qint64 size) {
    if (failed_ || handle_ < 0) return -1;
    // A piece as large as the buffer goes out as it is, without a copy.
    if (buffer_.isEmpty() && size >= kBufferSize) return WriteAll(data, size) ? size : -1;
    buffer_.append(data, size);
    if (buffer_.size() >= kBufferSize && !WriteBuffer()) return -1;
    return size;
}

bool AtomicFile::WriteBuffer() {
    if (!WriteAll(buffer_.constData(), buffer_.size())) return false;
    buffer_.clear();
    return true;
}

bool AtomicFile::WriteAll(const char* data, qint64 size) {
    qint64 left = size;
    while (left > 0) {
        const qint64 written = WriteSome(handle_, data, left);
        if (written < 0) return Fail(errno);
        if (written == 0) return Fail(ENOSPC);
        data += written;
        left -= written;
    }
    written_ += size;
    if (written_ - writebackFrom_ >= kWritebackStep) {
        StartWriteback(handle_, writebackFrom_, written_ - writebackFrom_);
        writebackFrom_ = written_;
    }
    return true;
}

void AtomicFile::CloseHandle() {
    if (handle_ >= 0) CloseFd(handle_);
    handle_ = -1;
}

bool AtomicFile::Commit(const Check& check) {
    if (handle_ < 0) {
        if (!failed_) Fail(QStringLiteral("The file is not open"));
        return false;
    }
    bool ok = !failed_ && WriteBuffer();
    if (ok && SyncHandle(handle_) != 0) ok = Fail(errno);
    // A file without a name lives only as long as its handle: it is closed
    // once linked in place. Its sync has reported any failed write by then.
    if (ok && !anonymous_) {
        const int closed = CloseFd(handle_);
        handle_ = -1;
        if (closed != 0) ok = Fail(errno);
    }
    if (ok && check) {
        const QString problem = check(temporary_);
        if (!problem.isEmpty()) ok = Fail(problem);
    }
    if (ok) ok = anonymous_ ? LinkInPlace() : ReplaceTarget(temporary_, target_) || Fail(errno);
    if (!ok) {
        Discard();
        return false;
    }
    CloseHandle();
    temporary_.clear();
    anonymous_ = false;
    SyncFolder(QFileInfo(target_).absolutePath());
    if (isOpen()) QIODevice::close();
    return true;
}

bool AtomicFile::LinkInPlace() {
    // A new name appears whole in one step; an existing file is replaced by
    // a rename from a second name, as a link cannot replace a file.
    if (LinkAnonymous(temporary_, target_)) return true;
    if (errno != EEXIST) return Fail(errno);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = HiddenName(QFileInfo(target_));
        if (!LinkAnonymous(temporary_, name)) {
            if (errno == EEXIST) continue;
            return Fail(errno);
        }
        if (ReplaceTarget(name, target_)) return true;
        const int error = errno;
        QFile::remove(name);
        return Fail(error);
    }
    return Fail(EEXIST);
}

void AtomicFile::Discard() {
    CloseHandle();
    if (!temporary_.isEmpty() && !anonymous_) QFile::remove(temporary_);
    temporary_.clear();
    anonymous_ = false;
    buffer_.clear();
    if (isOpen()) QIODevice::close();
}

}  // namespace output
