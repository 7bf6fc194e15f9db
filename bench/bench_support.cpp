/*
 * Gives the benchmarks their shared tools: memory figures read from Linux's /proc files, the
 * median of timings, waits until a widget's frame has painted, a main window shown as after
 * start-up, and runs of this program as a child probe whose "key value" report lines are read
 * back. PaintWatcher and RunUntilPainted work together: the watcher sees the first paint and
 * queues a quit of the loop that RunUntilPainted runs.
 */
#include "bench/bench_support.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <string>

#include "app/about_box.h"
#include "app/main_window.h"

namespace bench {
namespace {

// A "Vm...:" line of /proc/self/status in bytes.
std::int64_t StatusValue(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The line must start with the key; stoll skips the spaces and stops at " kB", so "VmRSS:
        // 1234 kB" gives 1234 * 1024 = 1263616 bytes.
        if (line.rfind(key, 0) == 0) return std::stoll(line.substr(key.size())) * 1024;
    }
    return 0;
}

// Quits `loop` once `watched` has painted; the quit is queued so that the
// frame is flushed to the window system first.
class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget* watched, QEventLoop& loop) : watched_(watched), loop_(loop) {
        watched_->installEventFilter(this);
    }
    ~PaintWatcher() override { watched_->removeEventFilter(this); }
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == watched_ && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        }
        // Returning false lets the widget still paint itself.
        return false;
    }

private:
    QWidget* watched_;
    QEventLoop& loop_;
    bool painted_ = false;
};

}  // namespace

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // An even count takes the mean of the two middle values: {4, 1, 3, 2} sorts to 1, 2, 3, 4,
    // giving (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::int64_t ResidentBytes() { return StatusValue("VmRSS:"); }
std::int64_t PeakResidentBytes() { return StatusValue("VmHWM:"); }

bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    // Writing "5" to clear_refs makes Linux reset the peak resident size; a failed open or write
    // leaves the stream false.
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

void RunUntilPainted(QWidget* widget, const std::function<void()>& action) {
    QEventLoop loop;
    PaintWatcher watcher(widget, loop);
    action();
    // A paint made during `action` has already queued the quit, so one pass of events is enough
    // and no loop is run.
    if (watcher.Painted()) {
        QCoreApplication::processEvents();
        return;
    }
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Whichever comes first, the paint's quit or this timeout, ends the loop; callers cannot tell
    // which one did.
    timeout.start(10000);
    loop.exec();
}

double MsUntilPainted(QWidget* widget, const std::function<void()>& action) {
    QElapsedTimer timer;
    timer.start();
    RunUntilPainted(widget, action);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

ShownMainWindow::ShownMainWindow() : form_(std::make_unique<::MainWindow>()) {
    about_ = std::make_unique<AboutBox>(form_.get());
    form_->aboutBox = about_.get();
    form_->desktop.currentDate = [] { return QDate(2026, 12, 11); };
    form_->desktop.showError = [](const QString&, const QString&) {};
    RunUntilPainted(form_.get(), [this] { form_->show(); });
    // The pages take the table panel when they get the keyboard focus, which
    // needs an active window.
    form_->activateWindow();
    QElapsedTimer waited;
    waited.start();
    // Polls in slices of 10 ms, for at most five seconds, until the window system reports the
    // window active.
    while (!form_->isActiveWindow() && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
}

ShownMainWindow::~ShownMainWindow() = default;

std::map<QString, double> RunProbe(const QString& name) {
    std::map<QString, double> values;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe"), name});
    bool first = true;
    // Reading goes on while lines keep arriving within a minute or buffered lines remain; a line
    // that is not exactly two space-separated parts is skipped, and a repeated key keeps its last
    // value.
    while (probe.waitForReadyRead(60000) || probe.canReadLine()) {
        while (probe.canReadLine()) {
            if (first) {
                values[QStringLiteral("wall_seconds")] = clock.nsecsElapsed() / 1e9;
                first = false;
            }
            const QList<QByteArray> parts = probe.readLine().trimmed().split(' ');
            if (parts.size() == 2) values[QString::fromUtf8(parts[0])] = parts[1].toDouble();
        }
    }
    probe.waitForFinished(60000);
    return values;
}

}  // namespace bench
