// Screenshots of the real windows on an X server, for review: the main window
// at start-up, with its table, the mortgage page, a hint balloon and the About
// box. Each picture is checked for the content it must show before it is saved.
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/compound_page.h"
#include "app/header_panel.h"
#include "app/mortgage_page.h"
#include "app/table_panel.h"
#include "settled_grab.h"
#include "widgets/balloon_hints.h"
#include "widgets/glyph_link.h"
#include "widgets/page_tabs.h"
#include "window_fixture.h"

class ScreenshotsTest : public QObject {
    Q_OBJECT

private:
    // Grabs the window's rectangle from the whole screen, through window id 0, rather than the
    // window's own pixels, so the picture holds whatever is drawn there. SettledGrab repeats the
    // grab until two in a row agree.
    static QImage Grab(QWidget* window) {
        return SettledGrab([window] {
            return window->screen()
                ->grabWindow(0, window->x(), window->y(), window->width(), window->height())
                .toImage();
        });
    }

    // Writes the picture as name.png under SCREENSHOT_DIR, creating the directory first. A failed
    // save fails the test instead of passing unnoticed.
    static void Save(const QImage& image, const char* name) {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        const QString path = QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name));
        QVERIFY(image.save(path));
        qInfo("saved %s", qPrintable(path));
    }

private slots:
    void mainWindowAtStartUp() {
        ShownWindow w;
        const QImage shot = Grab(w.form.get());
        // The grab must match the window's size exactly, or the tab bar coordinates mapped below
        // would point at the wrong pixels.
        QCOMPARE(shot.size(), w->size());
        // The selected tab's caption is drawn in red on the light grey strip.
        const QPoint tabBar = w->pageTabs->TabBar()->mapTo(w.form.get(), QPoint(0, 0));
        // Scans the tab bar's full height, from 10 to 120 pixels right of its left edge in window
        // coordinates, for at least one pixel that is exactly pure red.
        bool red = false;
        for (int y = tabBar.y(); y < tabBar.y() + w->pageTabs->TabBar()->height(); ++y)
            for (int x = tabBar.x() + 10; x < tabBar.x() + 120; ++x)
                if (shot.pixelColor(x, y) == QColor(255, 0, 0)) red = true;
        QVERIFY(red);
        Save(shot, "main-window");
    }

    void compoundTableShown() {
        ShownWindow w;
        // click() toggles the box without a mouse event. The panel must be visible before the
        // grab, or the picture would show the narrow window.
        w->Page<CompoundPage>()->tableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        Save(Grab(w.form.get()), "compound-table");
    }

    void mortgagePageWithTable() {
        ShownWindow w;
        // Index 1 is the mortgage page. One of its fields gets the focus, as a user's click would
        // give it, before the page's table box is ticked.
        w->pageTabs->setCurrentIndex(1);
        ShownWindow::Focus(w->Page<MortgagePage>()->amountField);
        w->Page<MortgagePage>()->tableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        Save(Grab(w.form.get()), "mortgage-table");
    }

    void hintBalloon() {
        ShownWindow w;
        // Hovering inside the principal field starts the hint pause. QTRY_VERIFY polls until a
        // balloon is visible or its timeout passes.
        QTest::mouseMove(w->Page<CompoundPage>()->principalField, QPoint(20, 5));
        QTRY_VERIFY(w->balloonHints->VisibleBalloon() != nullptr);
        QWidget* balloon = w->balloonHints->VisibleBalloon();
        // The window around the balloon, so that its pointer and shadow show.
        const QRect area =
            balloon->geometry()
                .united(w->Page<CompoundPage>()->principalField->rect().translated(
                    w->Page<CompoundPage>()->principalField->mapToGlobal(QPoint(0, 0))))
                .adjusted(-20, -20, 20, 20);
        // The area is in global screen coordinates, so one grab covers both the balloon and the
        // field it points at.
        const QImage shot = SettledGrab([&] {
            return w->screen()
                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .toImage();
        });
        // The balloon's centre, made relative to the grabbed area. The row through it is searched
        // 40 pixels either way for the exact colour (255, 255, 225).
        const QPoint inside = balloon->geometry().center() - area.topLeft();
        bool balloonColour = false;
        for (int dx = -40; dx <= 40 && !balloonColour; ++dx)
            balloonColour = shot.pixelColor(inside + QPoint(dx, 0)) == QColor(255, 255, 225);
        QVERIFY(balloonColour);
        Save(shot, "hint-balloon");
    }

    void aboutBox() {
        ShownWindow w;
        QImage shot;
        // The click below must run the box's own event loop, or this zero-delay timer would not
        // have fired by the check. Inside that loop it grabs the box once it is exposed, then
        // accepts it, which ends the loop.
        QTimer::singleShot(0, [&] {
            if (QTest::qWaitForWindowExposed(w.about.get())) shot = Grab(w.about.get());
            w.about->accept();
        });
        w->header->aboutLink->click();
        // A null image means the box was never exposed within the wait.
        QVERIFY(!shot.isNull());
        Save(shot, "about-box");
    }
};

FINTARO_WINDOW_TEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
