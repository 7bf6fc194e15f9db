#pragma once

#include <QApplication>

// The application object; its notify() is the last net for errors thrown
// from event handlers that are not guarded themselves.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
