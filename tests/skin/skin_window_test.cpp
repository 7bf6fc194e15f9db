// The frame on a real X server: the window's shape, dragging by the strip
// with snapping, and the close box.
#include <QScreen>
#include <QWidget>
#include <QtTest>

#include "skin/skinned_frame.h"

class SkinWindowTest : public QObject {
    Q_OBJECT

    struct Framed {
        QWidget owner;
        SkinnedFrame* skinner;
        int resized = 0;
        Framed() {
            owner.resize(870, 546);
            QPalette pal = owner.palette();
            pal.setColor(QPalette::Window, Qt::white);
            owner.setPalette(pal);
            skinner = new SkinnedFrame(&owner);
            skinner->resizeOptions.enabled = false;
            skinner->onResize = [this](QObject*) { ++resized; };
            owner.move(300, 200);
            owner.show();
            owner.activateWindow();
        }
        bool Ready() { return QTest::qWaitForWindowExposed(&owner); }
    };

private slots:
    void theWindowIsCutToTheSkinShape() {
        Framed f;
        QVERIFY(f.Ready());
        QTRY_VERIFY(f.skinner->RegionApplied());
        const QRegion mask = f.owner.mask();
        QVERIFY(!mask.isEmpty());
        // The key pixels of the four corners lie outside; everything else inside.
        qint64 area = 0;
        for (const QRect& r : mask) area += qint64(r.width()) * r.height();
        QCOMPARE(area, qint64(870) * 546 - (12 + 12 + 1 + 1));
        for (QPoint outside : {QPoint(0, 0), QPoint(4, 0), QPoint(0, 4), QPoint(869, 0),
                               QPoint(865, 0), QPoint(0, 545), QPoint(869, 545)})
            QVERIFY2(!mask.contains(outside),
                     qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
        for (QPoint inside : {QPoint(5, 0), QPoint(1, 5), QPoint(435, 273), QPoint(868, 545)})
            QVERIFY(mask.contains(inside));
    }

    void draggingTheStripMovesAndSnapsToTheLeftEdge() {
        Framed f;
        QVERIFY(f.Ready());
        const QPoint press(100, 10);
        QTest::mousePress(&f.owner, Qt::LeftButton, {}, press);
        // Propose a left edge 5 pixels inside the screen: within the margin.
        QTest::mouseMove(&f.owner, press - QPoint(f.owner.x() - 5, 0));
        QTRY_COMPARE(f.owner.x(), 0);
        QCOMPARE(f.owner.y(), 200);
        QTest::mouseRelease(&f.owner, Qt::LeftButton, {}, f.owner.mapFromGlobal(QCursor::pos()));
        QCOMPARE(f.resized, 1);
        QVERIFY(f.owner.isVisible());
    }

    void aPressOnTheCloseBoxClosesTheWindow() {
        Framed f;
        QVERIFY(f.Ready());
        QTRY_VERIFY(f.skinner->RegionApplied());
        const ScreenRect box = f.skinner->CloseRect();
        const QPoint inBox((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        QTest::mouseClick(&f.owner, Qt::LeftButton, {}, inBox);
        QTRY_VERIFY(!f.owner.isVisible());
    }
};

QTEST_MAIN(SkinWindowTest)
#include "skin_window_test.moc"
