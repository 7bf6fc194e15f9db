#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own while the
// application object connects to the display: the first text the window lays
// out would otherwise wait for it. Make it before the application object and
// join it before the first widget is made, so that the two never load it at
// once.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp() { Join(); }
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    void Join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

// The application-wide style, names and icon every run of the program starts
// with; called once the application object exists.
void ConfigureApplication();
