#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "app/about_box.h"
#include "app/application.h"
#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/header_panel.h"
#include "app/main_window.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "widgets/glyph_link.h"
#include "widgets/picture_button.h"
#include "widgets/text_link.h"

// Runs a QtTest class inside the program's own application object, with the
// style the program uses.
#define FINTARO_WINDOW_TEST_MAIN(TestClass)               \
    int main(int argc, char** argv) {                     \
        Application app(argc, argv);                      \
        QApplication::setStyle(QStringLiteral("Fusion")); \
        TestClass test;                                   \
        return QTest::qExec(&test, argc, argv);           \
    }

// A main window shown and active, as after start-up.
struct ShownWindow {
    std::unique_ptr<MainWindow> form = std::make_unique<MainWindow>();
    std::unique_ptr<AboutBox> about;

    ShownWindow() {
        about = std::make_unique<AboutBox>(form.get());
        form->aboutBox = about.get();
        form->desktop.currentDate = [] { return QDate(2026, 12, 11); };
        form->desktop.showError = [this](const QString& title, const QString& text) {
            errors.append(title + QStringLiteral(": ") + text);
        };
        form->show();
        form->activateWindow();
        // A window manager still starting up may let the first request pass
        // unanswered: it is asked once more.
        if (!QTest::qWaitForWindowActive(form.get(), 2000)) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        }
    }

    MainWindow* operator->() const { return form.get(); }

    // Puts the focus into `field` the way a click would.
    static void Focus(QLineEdit* field) {
        field->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    QStringList errors;
};

inline QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
inline QRect Desktop() { return QGuiApplication::primaryScreen()->virtualGeometry(); }
