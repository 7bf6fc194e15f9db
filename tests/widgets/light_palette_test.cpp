// An item view on the light palette is not repainted when its window is
// activated or deactivated; one whose palette differs between the two
// states still is.
#include "widgets/light_palette.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

class LightPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void activationRepaints_data() {
        QTest::addColumn<bool>("inactiveDiffers");
        QTest::addColumn<bool>("repainted");
        QTest::newRow("same in both states") << false << false;
        QTest::newRow("inactive selection of its own") << true << true;
    }

    void activationRepaints() {
        QFETCH(bool, inactiveDiffers);
        QFETCH(bool, repainted);
        QStandardItemModel model(3, 2);
        QTableView view;
        QPalette palette = LightPalette();
        if (inactiveDiffers) palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::gray);
        view.setPalette(palette);
        view.setModel(&model);
        SkipActivationRepaints(&view);
        PaintCounter counter;
        view.viewport()->installEventFilter(&counter);
        view.horizontalHeader()->viewport()->installEventFilter(&counter);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_VERIFY(counter.paints > 0);  // shown as it comes up
        QCoreApplication::processEvents();

        counter.paints = 0;
        for (const QEvent::Type type : {QEvent::WindowActivate, QEvent::WindowDeactivate}) {
            QEvent event(type);
            QCoreApplication::sendEvent(&view, &event);
        }
        // A repaint asked for is a posted event: handled by the next pass.
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints > 0, repainted);
    }
};

QTEST_MAIN(LightPaletteTest)
#include "light_palette_test.moc"
