#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;
class AboutBox;
class MainWindow;

namespace bench {

// Resident memory of this process: now, and its peak since start or since the
// last ResetPeakResident(), in bytes (Linux /proc; 0 where unavailable).
std::int64_t ResidentBytes();
std::int64_t PeakResidentBytes();
// Starts a new peak at the current resident size; false where the system
// cannot, and the peak then counts from the start of the process.
bool ResetPeakResident();

// The middle value (the mean of the two middle ones of an even count); 0
// when there are none.
double Median(std::vector<double> values);

// Runs `action`, then the event loop until `widget` has painted and its frame
// has been handed to the window system (at most ten seconds).
void RunUntilPainted(QWidget* widget, const std::function<void()>& action);
// The same, timed: milliseconds from `action` until `widget` has painted.
double MsUntilPainted(QWidget* widget, const std::function<void()>& action);

// The main window as after start-up, with a fixed date and no dialogs.
class ShownMainWindow {
public:
    ShownMainWindow();
    ~ShownMainWindow();
    ::MainWindow* operator->() const { return form_.get(); }
    ::MainWindow& operator*() const { return *form_; }

private:
    std::unique_ptr<::MainWindow> form_;
    std::unique_ptr<AboutBox> about_;
};

// Runs this program again as probe `name` and returns the numbers it reports
// ("key value" lines on standard output). "wall_seconds" is added: the time
// from starting the process to its first report line.
std::map<QString, double> RunProbe(const QString& name);

}  // namespace bench
