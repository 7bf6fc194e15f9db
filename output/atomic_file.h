#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace output {

// A file written beside its target and put in its place only when whole: the
// bytes go to a new temporary file in the target's folder, and Commit() syncs
// it to the disk and puts it over the target in one step. An existing target
// keeps its content until then (and its permissions after); a failure, a
// cancel or a destruction before Commit() removes the temporary file. A
// symbolic link is followed: the file it points to is replaced.
//
// On Linux the temporary file has no name (O_TMPFILE) until Commit() links
// it in place, so a process killed while writing leaves nothing behind. Where
// the file system cannot make such a file, it is a hidden
// ".<name>.<random>.part" beside the target, renamed over it.
//
// Every failure leaves the system's own reason in Reason() ("No space left on
// device", "Permission denied", "File too large"...), which closing the device
// does not clear. After a failed write the device takes no more bytes.
//
// Not QSaveFile, which does the same in outline: QSaveFile ignores a failed
// sync to the disk, reporting success for a file that may not be there after
// a crash, and gives no way to read the whole written file back before the
// rename, where a printed PDF is checked (Commit() takes that check).
class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(const QString& target);
    ~AtomicFile() override;

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file and opens the device for writing; false
    // when the target cannot be written (a folder, a folder that does not
    // exist, a read-only file or file system...).
    bool Open();

    // Checks the finished temporary file (by its path) before it replaces
    // the target; the reason it is unfit, empty when it is fit.
    using Check = std::function<QString(const QString& temporaryPath)>;

    // Writes what is buffered, syncs the file, runs `check`, and renames the
    // file over the target; false, with the temporary file removed and the
    // target untouched, when any step fails.
    bool Commit(const Check& check = {});

    // Drops what was written; the target stays as it was.
    void Discard();

    // A step has failed; Reason() says why.
    bool Failed() const { return failed_; }
    const QString& Reason() const { return reason_; }
    const QString& Target() const { return target_; }
    // The temporary file while open, for a writer that writes it by its
    // path (a library that opens the file itself) before Commit(). For a file
    // without a name it is the name of the device's handle
    // (/proc/self/fd/N): opening it opens the same file, and it is valid
    // only while the device is open.
    const QString& TemporaryPath() const { return temporary_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool WriteBuffer();
    bool WriteAll(const char* data, qint64 size);
    bool Fail(int systemError);
    bool Fail(const QString& reason);
    void CloseHandle();
    bool LinkInPlace();

    QString target_;
    QString temporary_;
    QString reason_;
    QByteArray buffer_;
    int handle_ = -1;
    qint64 written_ = 0;        // bytes handed to the system
    qint64 writebackFrom_ = 0;  // the first of them not yet sent to the disk
    bool failed_ = false;
    bool anonymous_ = false;  // the temporary file has no name
};

}  // namespace output
