// The frame's boxes as a user meets them: the minimise picture over the drag
// strip, clicked with real window-system mouse events (through the window,
// as the platform delivers them), and both boxes through the accessibility
// interfaces that screen readers use.
#include <QAccessible>
#include <QLabel>
#include <QtTest>

#include "skin/frame_close_box.h"
#include "skin/skinned_frame.h"
#include "tests/window/window_fixture.h"

namespace {

// Counts the close requests the window gets, and lets none through, so that a
// wrong close is seen without losing the window.
struct CloseCounter : QObject {
    int closes = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        ++closes;
        event->ignore();
        return true;
    }
};

QAccessibleInterface* FindByName(QAccessibleInterface* root, const QString& name) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (!child) continue;
        if (child->text(QAccessible::Name) == name) return child;
        if (QAccessibleInterface* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

class FrameBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void minimisePictureTakesItsOwnClicks_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseOffset");  // from the press point
        QTest::addColumn<bool>("minimised");
        // x W-22 lies both on the picture and in the close box below it.
        QTest::newRow("left click") << Qt::LeftButton << QPoint(0, 0) << true;
        QTest::newRow("right click") << Qt::RightButton << QPoint(0, 0) << false;
        QTest::newRow("middle click") << Qt::MiddleButton << QPoint(0, 0) << false;
        QTest::newRow("left, released off the picture")
            << Qt::LeftButton << QPoint(-100, 0) << false;
        QTest::newRow("left, dragged 100 px down") << Qt::LeftButton << QPoint(0, 100) << false;
    }

    void minimisePictureTakesItsOwnClicks() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseOffset);
        QFETCH(bool, minimised);
        ShownWindow w;
        CloseCounter closes;
        w->installEventFilter(&closes);
        QWindow* window = w->windowHandle();
        const QPoint start = w->pos();
        const QPoint press(w->width() - 22, 11);
        QCOMPARE(w->childAt(press), static_cast<QWidget*>(w->minimiseButton));

        QTest::mousePress(window, button, {}, press);
        QTest::mouseMove(window, press + releaseOffset / 2);
        QTest::mouseMove(window, press + releaseOffset);
        QTest::mouseRelease(window, button, {}, press + releaseOffset);
        QCoreApplication::processEvents();

        QCOMPARE(bool(w->windowState() & Qt::WindowMinimized), minimised);
        QCOMPARE(closes.closes, 0);
        QVERIFY(w->isVisible());
        QCOMPARE(w->pos(), start);
    }

    // The strip itself still drags, and the close box beside the picture closes.
    void stripAndCloseBoxStillWork() {
        ShownWindow w;
        CloseCounter closes;
        w->installEventFilter(&closes);
        QWindow* window = w->windowHandle();
        const QPoint start = w->pos();
        QTest::mousePress(window, Qt::LeftButton, {}, QPoint(200, 10));
        QTest::mouseMove(window, QPoint(230, 50));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(230, 50));
        QTRY_VERIFY(w->x() > start.x() && w->y() > start.y());
        QCOMPARE(closes.closes, 0);

        const QPoint closeBox(w->width() - 8, 12);
        QTest::mouseClick(window, Qt::LeftButton, {}, closeBox);
        QCOMPARE(closes.closes, 1);
        QVERIFY(!(w->windowState() & Qt::WindowMinimized));
    }

    void windowAndFrameBoxesForScreenReaders() {
        ShownWindow w;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form.get());
        QVERIFY(window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Fintaro Calculator"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Fintaro Calculator"));

        for (const char* name : {"Minimise", "Close"}) {
            QAccessibleInterface* box = FindByName(window, QString::fromLatin1(name));
            QVERIFY2(box, name);
            QCOMPARE(box->role(), QAccessible::Button);
            QVERIFY(!box->state().invisible);
            QAccessibleActionInterface* actions = box->actionInterface();
            QVERIFY2(actions, name);
            QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // The close box is where the frame's close picture is.
        const ScreenRect r = w->skinnedFrame->CloseRect();
        QCOMPARE(FindByName(window, QStringLiteral("Close"))->rect(),
                 QRect(w->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width(), r.height())));
    }

    // Keyboard users reach both boxes with Tab after the pages' controls; the
    // focused box shows a mark, and Space or Enter presses it.
    void frameBoxesFromTheKeyboard() {
        ShownWindow w;
        CloseCounter closes;
        w->installEventFilter(&closes);
        QWidget* closeBox = w->skinnedFrame->CloseBox();
        const ScreenRect r = w->skinnedFrame->CloseRect();
        const QRect closeArea(r.left, r.top, r.width(), r.height());
        const QRect pictureArea = w->minimiseButton->geometry().translated(w->minimisePanel->pos());
        // The picture overlaps the close box's left edge; right of it only
        // the close box's own mark may change.
        const QRect closeBeside =
            closeArea.adjusted(pictureArea.right() + 1 - closeArea.left(), 0, 0, 0);
        const QImage before = w->grab().toImage();

        int presses = 0;
        while (QApplication::focusWidget() != w->minimiseButton && presses++ < 80)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->minimiseButton));
        const QImage pictureFocused = w->grab().toImage();
        QVERIFY(pictureFocused.copy(pictureArea) != before.copy(pictureArea));
        QCOMPARE(pictureFocused.copy(closeBeside), before.copy(closeBeside));

        QTest::keyClick(w->minimiseButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), closeBox);
        const QImage closeFocused = w->grab().toImage();
        QVERIFY(closeFocused.copy(closeArea) != before.copy(closeArea));
        QCOMPARE(closeFocused.copy(pictureArea), before.copy(pictureArea));
        QTest::keyClick(closeBox, Qt::Key_Return);
        QCOMPARE(closes.closes, 1);

        QTest::keyClick(closeBox, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->minimiseButton));
        QTest::keyClick(w->minimiseButton, Qt::Key_Space);
        QVERIFY(w->windowState() & Qt::WindowMinimized);
        QCOMPARE(closes.closes, 1);
    }

    void pressActionsMinimiseAndClose() {
        ShownWindow w;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.form.get());
        FindByName(window, QStringLiteral("Minimise"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(w->windowState() & Qt::WindowMinimized);
        QVERIFY(w->isVisible());

        FindByName(window, QStringLiteral("Close"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!w->isVisible());
    }
};

FINTARO_WINDOW_TEST_MAIN(FrameBoxesTest)
#include "frame_boxes_test.moc"
