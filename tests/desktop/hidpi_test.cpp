// The main window at a scale factor above 1 (QT_SCALE_FACTOR, set by the
// build for this executable), on a real X server: every field box keeps its
// four outline edges, the pictures are the 2x drawings, and the frame is
// drawn at the device pixel ratio rather than enlarged from 1x.
#include <QDir>
#include <QLabel>
#include <QtTest>

#include "app/compound_page.h"
#include "app/form_builder.h"
#include "app/header_panel.h"
#include "skin/skinned_frame.h"
#include "tests/desktop/totals_link_place.h"
#include "tests/window/settled_grab.h"
#include "tests/window/window_fixture.h"
#include "widgets/glyph_link.h"
#include "widgets/outline_box.h"
#include "widgets/page_tabs.h"

namespace {

bool Near(QRgb c, const QColor& pen) {
    return qAbs(qRed(c) - pen.red()) + qAbs(qGreen(c) - pen.green()) + qAbs(qBlue(c) - pen.blue()) <
           60;
}

// Share of pixels in the pen's colour along a line of the shot, from `from`
// in steps of `step`.
double PenShare(const QImage& shot, const QColor& pen, QPoint from, QPoint step, int count) {
    int drawn = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + step * i;
        if (shot.rect().contains(p) && Near(shot.pixel(p), pen)) ++drawn;
    }
    return double(drawn) / count;
}

// Whether `shown` is the drawing `drawn`, pixel for pixel. A pixmap holds its
// pixels premultiplied by their alpha, as the screen composes them, so both
// are compared in that form; the conversion into it rounds, and how it rounds
// depends on the machine's Qt (its vector code), so a channel may differ by
// one unit. Any other picture differs by far more, or in size.
bool SamePicture(const QImage& shown, const QImage& drawn) {
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size()) {
        qWarning("sizes differ: %dx%d against %dx%d", a.width(), a.height(), b.width(), b.height());
        return false;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Read as stored, premultiplied.
            const QRgb p = reinterpret_cast<const QRgb*>(a.constScanLine(y))[x];
            const QRgb q = reinterpret_cast<const QRgb*>(b.constScanLine(y))[x];
            if (qAbs(qRed(p) - qRed(q)) > 1 || qAbs(qGreen(p) - qGreen(q)) > 1 ||
                qAbs(qBlue(p) - qBlue(q)) > 1 || qAlpha(p) != qAlpha(q)) {
                qWarning("pixel %d,%d: %08x against %08x", x, y, p, q);
                return false;
            }
        }
    return true;
}

}  // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

    qreal dpr_ = 1;

private slots:
    void initTestCase() {
        dpr_ = qApp->devicePixelRatio();
        QCOMPARE(dpr_, qreal(FINTARO_TEST_SCALE));
    }

    // Field boxes and the frames around the page sections.
    void everyFieldBoxHasFourEdges_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("compound interest") << 0;
        QTest::newRow("mortgage") << 1;
        QTest::newRow("credit card") << 2;
    }

    void everyFieldBoxHasFourEdges() {
        QFETCH(int, page);
        ShownWindow w;
        w->pageTabs->setCurrentIndex(page);
        w->move(0, 0);
        const QImage shot = SettledGrab(w.form.get());
        QCOMPARE(shot.width(), qRound(w->width() * dpr_));
        // Kept for review beside the other screenshots.
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        shot.save(QStringLiteral(SCREENSHOT_DIR "/scale-%1-page-%2.png").arg(dpr_).arg(page));
        int boxes = 0;
        for (OutlineBox* shape : w->pageTabs->currentWidget()->findChildren<OutlineBox*>()) {
            if (!shape->PenColor().isValid() || !shape->isVisible()) continue;
            ++boxes;
            const QRect logical(shape->mapTo(w.form.get(), QPoint(0, 0)), shape->size());
            const int x0 = qRound(logical.left() * dpr_), y0 = qRound(logical.top() * dpr_);
            const int x1 = qRound((logical.right() + 1) * dpr_) - 1;
            const int y1 = qRound((logical.bottom() + 1) * dpr_) - 1;
            const int h = y1 - y0 - 4, wide = x1 - x0 - 4;
            const QString where = QStringLiteral("box at %1,%2 %3x%4 (device %5,%6-%7,%8)")
                                      .arg(logical.x())
                                      .arg(logical.y())
                                      .arg(logical.width())
                                      .arg(logical.height())
                                      .arg(x0)
                                      .arg(y0)
                                      .arg(x1)
                                      .arg(y1);
            auto EdgeDrawn = [&](const QImage& image, QPoint start, QPoint along, QPoint across,
                                 int count) {
                // Some line within one device pixel of the edge, nearly all along.
                for (int offset = -1; offset <= 1; ++offset)
                    if (PenShare(image, shape->PenColor(), start + across * offset, along, count) >
                        0.9)
                        return true;
                return false;
            };
            QVERIFY2(EdgeDrawn(shot, {x0, y0 + 2}, {0, 1}, {1, 0}, h),
                     qPrintable("left of " + where));
            QVERIFY2(EdgeDrawn(shot, {x1, y0 + 2}, {0, 1}, {1, 0}, h),
                     qPrintable("right of " + where));
            // A section's heading sits on the left of its frame's top edge.
            QVERIFY2(EdgeDrawn(shot, {x1 - 2 - wide / 4, y0}, {1, 0}, {0, 1}, wide / 4),
                     qPrintable("top of " + where));
            QVERIFY2(EdgeDrawn(shot, {x0 + 2, y1}, {1, 0}, {0, 1}, wide),
                     qPrintable("bottom of " + where));
            // Inside a field box, one device pixel in, the field's colour: the
            // outline is thin.
            if (shape->BrushColor() == form::kFieldColor)
                QCOMPARE(QColor(shot.pixel(x0 + 2, (y0 + y1) / 2)), form::kFieldColor);
        }
        QVERIFY(boxes >= 7);
    }

    // The totals link, sized in its font at this scale, lies clear of every
    // other control of its page, inside the results box.
    void totalsLinkClearOfEveryControl() {
        ShownWindow w;
        QStringList wrong;
        for (const CalculatorPage* page : w->Pages()) wrong << TotalsLinkMisplaced(page);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void picturesAreTheTwoTimesDrawings() {
        ShownWindow w;
        struct Picture {
            QPixmap pixmap;
            const char* file;
        };
        const Picture pictures[] = {
            {w->minimiseButton->pixmap(), ":/art/minimise@2x.png"},
            {w->Page<CompoundPage>()->picture->pixmap(), ":/art/page_picture@2x.png"},
            {w->header->helpLink->ImageList().at(0), ":/art/glyph_help@2x.png"},
            {w->header->aboutLink->ImageList().at(4), ":/art/glyph_about@2x.png"}};
        for (const Picture& picture : pictures) {
            QCOMPARE(picture.pixmap.devicePixelRatio(), dpr_);
            const QImage twoTimes(QString::fromLatin1(picture.file));
            QVERIFY(!twoTimes.isNull());
            // At the same logical size as the 1x drawing.
            const QSizeF logical = picture.pixmap.deviceIndependentSize();
            QVERIFY(qAbs(logical.width() - twoTimes.width() / 2.0) < 0.5);
            QVERIFY(qAbs(logical.height() - twoTimes.height() / 2.0) < 0.5);
            if (dpr_ == 2)
                QVERIFY2(SamePicture(picture.pixmap.toImage(), twoTimes),
                         qPrintable(QString::fromLatin1(picture.file)));
        }
    }

    // The caption is drawn at the device's resolution: an enlarged 1x frame
    // would repeat every pixel in blocks.
    void frameDrawnAtTheDevicePixelRatio() {
        ShownWindow w;
        QTRY_VERIFY(w->skinnedFrame->RegionApplied());
        const QImage shot = SettledGrab(w.form.get()).convertToFormat(QImage::Format_RGB32);
        const QImage& frame = w->skinnedFrame->PaintedFrame();
        QCOMPARE(frame.devicePixelRatio(), dpr_);
        QCOMPARE(frame.size(), (QSizeF(w->size()) * dpr_).toSize());
        const int block = qCeil(dpr_);
        const QImage caption = frame.copy(QRect(15 * dpr_, 5 * dpr_, 100 * dpr_, 14 * dpr_))
                                   .convertToFormat(QImage::Format_RGB32);
        bool finerThanOnePixel = false;
        for (int y = 0; y + block <= caption.height() && !finerThanOnePixel; y += block)
            for (int x = 0; x + block <= caption.width() && !finerThanOnePixel; x += block)
                for (int dy = 0; dy < block; ++dy)
                    for (int dx = 0; dx < block; ++dx)
                        if (caption.pixel(x + dx, y + dy) != caption.pixel(x, y))
                            finerThanOnePixel = true;
        QVERIFY(finerThanOnePixel);
        // And on screen as composed.
        QCOMPARE(shot.copy(QRect(15 * dpr_, 5 * dpr_, 100 * dpr_, 14 * dpr_)), caption);
    }

    // A paint draws only the frame's pieces and caption over the window's own
    // background: on screen the whole frame shows, pixel for pixel, at this
    // scale too.
    void theWholeFrameShowsOnScreen() {
        QWidget owner;
        owner.resize(301, 203);  // odd sizes: the frame's bands end between device pixels
        QPalette pal = owner.palette();
        pal.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
        owner.setPalette(pal);
        auto* skinner = new SkinnedFrame(&owner);
        skinner->setCaption(QStringLiteral("Fintaro Calculator"));
        owner.move(40, 40);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QTRY_VERIFY(skinner->RegionApplied());
        const QImage shot = SettledGrab(&owner).convertToFormat(QImage::Format_RGB32);
        const QImage frame = skinner->PaintedFrame().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), frame.size());
        const QRgb key = frame.pixel(0, 0);
        int differing = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixel(x, y) != key && shot.pixel(x, y) != frame.pixel(x, y)) ++differing;
        QCOMPARE(differing, 0);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(FINTARO_TEST_SCALE));
    Application app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
