#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QtTest>
#include <functional>

// The pixels on screen once every paint has landed: grabbed again and again,
// pending events handled in between, until two grabs in a row agree (or ten
// seconds have gone by, when the last grab is returned for the checks to
// judge). A grab is a round trip to the display server, so it sees every
// paint flushed before it.
inline QImage SettledGrab(const std::function<QImage()>& grab) {
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents();
    QImage last = grab();
    for (;;) {
        QTest::qWait(20);
        QImage shot = grab();
        if (shot == last || clock.elapsed() > 10000) return shot;
        last = std::move(shot);
    }
}

// The same for one window's own pixels.
inline QImage SettledGrab(QWidget* window) {
    return SettledGrab(
        [window] { return window->screen()->grabWindow(window->winId()).toImage(); });
}
