// The main window on a desktop of several screens side by side, and on a
// small one: it starts on its own screen, re-centres there, may be dragged
// onto the next screen, and keeps its drag strip reachable on a screen that
// is smaller than the window, where Alt+drag and moves by the keyboard still
// reach every part of it. The Balance Chart opens beside it on its screen.
// The screens are virtual ones of Qt's offscreen platform, laid out by a
// configuration file that this test writes.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "app/compound_page.h"
#include "app/table_panel.h"
#include "chart/balance_chart_window.h"
#include "skin/skinned_frame.h"
#include "tests/window/window_fixture.h"
#include "widgets/glyph_link.h"

namespace {

const QRect kLeft(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1280, 1024);
const QRect kSmall(3200, 0, 640, 480);

QScreen* ScreenWith(const QRect& geometry) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry() == geometry) return screen;
    return nullptr;
}

// A main window first shown where `at` puts it, before its first placement.
struct WindowOn {
    std::unique_ptr<MainWindow> form = std::make_unique<MainWindow>();
    explicit WindowOn(QPoint at) {
        form->desktop.currentDate = [] { return QDate(2026, 12, 11); };
        form->move(at);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    MainWindow* operator->() const { return form.get(); }
};

// A pointer move during a drag, at a global position: the frame follows the
// global position alone.
void DragTo(QWidget* window, QPoint global) {
    QMouseEvent move(QEvent::MouseMove, window->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
}

void Release(QWidget* window, QPoint global) {
    QMouseEvent release(QEvent::MouseButtonRelease, window->mapFromGlobal(global), global,
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
}

// A press with Alt held at a point of the window (a global position), the
// moves of the drag it starts and its release, as the window system delivers
// them: to the window, before any of its widgets.
void AltPress(QWidget* window, QPoint global) {
    QWindow* handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::AltModifier, handle->mapFromGlobal(global));
}

void AltDragTo(QWidget* window, QPoint global) {
    QWindow* handle = window->windowHandle();
    QTest::mouseMove(handle, handle->mapFromGlobal(global));
}

void AltRelease(QWidget* window, QPoint global) {
    QWindow* handle = window->windowHandle();
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::AltModifier, handle->mapFromGlobal(global));
}

void Press(QWidget* window, QPoint local) {
    QMouseEvent press(QEvent::MouseButtonPress, local, window->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
}

QPoint CentreOf(const QRect& area, const QSize& size) {
    return area.topLeft() +
           QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

// Where the chart opens with respect to the main window.
enum class Side { Right, Left, Below, Over };

// The chart opened by the table's link: made at the first click, raised after.
BalanceChartWindow* OpenChart(WindowOn& w) {
    w->tablePanel->chartLink->click();
    BalanceChartWindow* chart = w->ChartWindow();
    if (chart && !QTest::qWaitForWindowExposed(chart)) return nullptr;
    return chart;
}

}  // namespace

Q_DECLARE_METATYPE(Side)

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 3);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kLeft);
    }

    void startsInTheMiddleOfItsOwnScreen_data() {
        QTest::addColumn<QPoint>("createdAt");
        QTest::addColumn<QRect>("screen");
        QTest::newRow("first screen") << QPoint(0, 0) << kLeft;
        QTest::newRow("second screen") << QPoint(2000, 100) << kRight;
    }

    void startsInTheMiddleOfItsOwnScreen() {
        QFETCH(QPoint, createdAt);
        QFETCH(QRect, screen);
        WindowOn w(createdAt);
        QCOMPARE(w->screen(), ScreenWith(screen));
        QCOMPARE(w->pos(), CentreOf(screen, w->size()));
        QVERIFY(screen.contains(w->geometry()));
    }

    void showingTheTableRecentresOnTheWindowsScreen() {
        WindowOn w(QPoint(2000, 100));
        w->Page<CompoundPage>()->tableBox->click();
        QVERIFY(!w->tablePanel->isHidden());
        QCOMPARE(w->screen(), ScreenWith(kRight));
        QCOMPARE(w->pos(), CentreOf(kRight, w->size()));
        w->Page<CompoundPage>()->tableBox->click();
        QCOMPARE(w->pos(), CentreOf(kRight, w->size()));
    }

    // Dragged by its strip, the window follows the pointer onto the next
    // screen; the rules then hold it on that screen.
    void aDragCrossesOntoTheNextScreen() {
        WindowOn w(QPoint(0, 0));
        const QPoint grip(200, 10);
        Press(w.form.get(), grip);
        // The pointer to x 2400 on the right-hand screen, in steps.
        const QPoint from = w->mapToGlobal(grip);
        const QPoint target(2400, 300);
        for (int step = 1; step <= 8; ++step)
            DragTo(w.form.get(), from + (target - from) * step / 8);
        Release(w.form.get(), target);
        QCOMPARE(w->pos(), target - grip);
        QCOMPARE(w->screen(), ScreenWith(kRight));

        // Pushed past that screen's right edge, with the pointer still on it,
        // the window is held there.
        const QPoint grip2(20, 10);
        Press(w.form.get(), grip2);
        DragTo(w.form.get(), QPoint(3150, 300));
        Release(w.form.get(), QPoint(3150, 300));
        QCOMPARE(w->x() + w->width(), kRight.right() + 1);
    }

    // On a 640 x 480 screen the window with its table is larger than the
    // screen: its strip's top-left stays on the screen, so that it can still
    // be dragged; the rest hangs off the bottom and right.
    void aSmallScreenKeepsTheStripOnIt() {
        WindowOn w(QPoint(3300, 50));
        QCOMPARE(w->screen(), ScreenWith(kSmall));
        w->Page<CompoundPage>()->tableBox->click();
        QVERIFY(w->width() > kSmall.width() && w->height() > kSmall.height());
        QCOMPARE(w->pos(), kSmall.topLeft());

        // A drag up and left: the rules keep the strip on the screen.
        const QPoint grip(100, 10);
        Press(w.form.get(), grip);
        DragTo(w.form.get(), w->mapToGlobal(grip) + QPoint(-40, -5));
        Release(w.form.get(), w->mapToGlobal(grip));
        QCOMPARE(w->pos(), kSmall.topLeft());
        QVERIFY(kSmall.contains(w->mapToGlobal(QPoint(0, 0))));
        QVERIFY(kSmall.contains(
            w->mapToGlobal(QPoint(kSmall.width() - 1, w->skinnedFrame->CaptionHeight() - 1))));
    }

    // Every part of the window larger than the 640 x 480 screen can be
    // brought into view: by a drag with Alt held anywhere in it, or by Alt+F7
    // and the arrow keys, until its bottom-right corner meets the screen's,
    // no further. A drag by the strip brings the strip back on the screen.
    void everyPartOfALargeWindowCanBeReached() {
        WindowOn w(QPoint(3300, 50));
        w->Page<CompoundPage>()->tableBox->click();
        QCOMPARE(w->pos(), kSmall.topLeft());
        const QRect work = w->screen()->availableGeometry();
        const QPoint farthest(work.right() + 1 - w->width(), work.bottom() + 1 - w->height());
        QVERIFY(farthest.x() < work.left() && farthest.y() < work.top());

        // Alt and a drag over an entry field: the field takes no part in it,
        // not even the focus (the page would hide the table on losing it).
        QLineEdit* field = w->Page<CompoundPage>()->principalField;
        QWidget* focused = w->Page<CompoundPage>()->tableBox;
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        const QString text = field->text();
        const QPoint from = field->mapToGlobal(field->rect().center());
        AltPress(w.form.get(), from);
        AltDragTo(w.form.get(), from + QPoint(-20, -30));
        QCOMPARE(w->pos(), kSmall.topLeft() + QPoint(-20, -30));
        AltDragTo(w.form.get(), from + QPoint(-1000, -1000));
        QCOMPARE(w->pos(), farthest);
        AltRelease(w.form.get(), from + QPoint(-1000, -1000));
        QCOMPARE(w->pos(), farthest);
        QCOMPARE(field->text(), text);
        QVERIFY(focused->hasFocus());
        QVERIFY(w->tablePanel->isVisible());
        // The window's bottom-right corner is on the screen now.
        QVERIFY(work.contains(w->mapToGlobal(QPoint(w->width() - 1, w->height() - 1))));

        // A drag by the strip puts the strip back on the screen.
        const QPoint grip(100, 10);
        Press(w.form.get(), grip);
        DragTo(w.form.get(), w->mapToGlobal(grip) + QPoint(5, 5));
        Release(w.form.get(), w->mapToGlobal(grip));
        QCOMPARE(w->pos(), kSmall.topLeft());

        // Alt+F7, then the arrow keys, 10 pixels a press, 1 with Ctrl; every
        // key is the move's while it lasts; Escape puts the window back.
        field->setFocus();
        const QString editing = field->text();  // its edit form while focused
        QTest::keyClick(field, Qt::Key_F7, Qt::AltModifier);
        QVERIFY(w->skinnedFrame->KeyboardMoving());
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w->pos(), kSmall.topLeft() + QPoint(-1, -10));
        QTest::keyClick(field, Qt::Key_5);
        QCOMPARE(field->text(), editing);
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(field, Qt::Key_Up);
            QTest::keyClick(field, Qt::Key_Left);
        }
        QCOMPARE(w->pos(), farthest);
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!w->skinnedFrame->KeyboardMoving());
        QCOMPARE(w->pos(), kSmall.topLeft());
        // Enter keeps the place reached; a key after it is the field's again.
        QTest::keyClick(field, Qt::Key_F7, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!w->skinnedFrame->KeyboardMoving());
        QCOMPARE(w->pos(), kSmall.topLeft() + QPoint(0, -20));
        QCOMPARE(field->text(), editing);
    }

    // The first time, the chart opens beside the main window on the main
    // window's screen, on its side with room, at its start size where that
    // fits; over it in the middle of the screen where no side has room.
    void theChartOpensBesideTheWindow_data() {
        QTest::addColumn<QRect>("screen");
        // Where the main window is moved to, from the work area's top-left
        // corner; a negative x counts from its right edge.
        QTest::addColumn<QPoint>("windowAt");
        QTest::addColumn<Side>("side");
        QTest::newRow("right") << kLeft << QPoint(30, 40) << Side::Right;
        QTest::newRow("left") << kLeft << QPoint(-30, 40) << Side::Left;
        // The second screen is too narrow for either side.
        QTest::newRow("below") << kRight << QPoint(100, 0) << Side::Below;
        QTest::newRow("over") << kRight << QPoint(100, 300) << Side::Over;
        QTest::newRow("over a small screen") << kSmall << QPoint(0, 0) << Side::Over;
    }

    void theChartOpensBesideTheWindow() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, windowAt);
        QFETCH(Side, side);
        WindowOn w(screen.topLeft() + QPoint(100, 100));
        w->Page<CompoundPage>()->tableBox->click();
        const QRect work = ScreenWith(screen)->availableGeometry();
        const int x = windowAt.x() >= 0 ? work.left() + windowAt.x()
                                        : work.right() + 1 + windowAt.x() - w->width();
        w->move(x, work.top() + windowAt.y());
        QCOMPARE(w->screen(), ScreenWith(screen));
        const QRect owner = w->frameGeometry();

        BalanceChartWindow* chart = OpenChart(w);
        QVERIFY(chart);
        const QRect placed = chart->frameGeometry();
        QCOMPARE(chart->screen(), w->screen());
        if (side == Side::Over) {
            // In the middle of the work area at its start size, its top-left
            // corner on the work area.
            const QPoint centre = CentreOf(work, BalanceChartWindow::kStartSize);
            QCOMPARE(placed, QRect(QPoint(std::max(centre.x(), work.left()),
                                          std::max(centre.y(), work.top())),
                                   BalanceChartWindow::kStartSize));
            return;
        }
        QCOMPARE(work.intersected(placed), placed);
        QVERIFY(!placed.intersects(owner));
        QVERIFY(chart->width() >= chart->minimumWidth());
        QVERIFY(chart->height() >= chart->minimumHeight());
        QVERIFY(chart->width() <= BalanceChartWindow::kStartSize.width());
        QVERIFY(chart->height() <= BalanceChartWindow::kStartSize.height());
        switch (side) {
            case Side::Right:
                QVERIFY(placed.left() > owner.right());
                QCOMPARE(placed.top(), owner.top());
                break;
            case Side::Left:
                QVERIFY(placed.right() < owner.left());
                QCOMPARE(placed.top(), owner.top());
                break;
            case Side::Below:
                QVERIFY(placed.top() > owner.bottom());
                QCOMPARE(placed.left(), owner.left());
                break;
            case Side::Over:
                break;
        }
    }

    // Dragged, resized, closed and opened again, the chart keeps the place
    // and size the user gave it, wherever the main window has gone since.
    void theChartKeepsWhereItWasMoved() {
        WindowOn w(QPoint(100, 100));
        w->Page<CompoundPage>()->tableBox->click();
        w->move(30, 40);
        BalanceChartWindow* chart = OpenChart(w);
        QVERIFY(chart);
        QVERIFY(!chart->frameGeometry().intersects(w->frameGeometry()));

        // Dragged by its strip to the middle of the next screen.
        const QPoint grip(300, 10);
        Press(chart, grip);
        const QPoint from = chart->mapToGlobal(grip);
        const QPoint target(2300, 250);
        for (int step = 1; step <= 4; ++step) DragTo(chart, from + (target - from) * step / 4);
        Release(chart, target);
        const QPoint moved = target - grip;
        QCOMPARE(chart->pos(), moved);
        chart->resize(700, 500);

        chart->close();
        QVERIFY(!chart->isVisible());
        w->move(400, 300);
        QCOMPARE(OpenChart(w), chart);
        QCOMPARE(chart->pos(), moved);
        QCOMPARE(chart->size(), QSize(700, 500));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    auto screen = [](const char* name, const QRect& r) {
        return QStringLiteral(
                   "{\"name\": \"%1\", \"x\": %2, \"y\": %3, \"width\": %4, \"height\": %5, "
                   "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}")
            .arg(QLatin1String(name))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    file.write(QStringLiteral("{\"screens\": [%1, %2, %3]}")
                   .arg(screen("Left", kLeft), screen("Right", kRight), screen("Small", kSmall))
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    Application app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screens_test.moc"
