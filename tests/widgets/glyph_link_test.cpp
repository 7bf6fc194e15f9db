/*
 * Tests GlyphLink, a clickable label that draws an optional pixmap picked from an image list by
 * index, followed by a caption, and sizes itself to fit them. Most checks render the label onto
 * white and find its parts by colour: pure red for the solidGlyph pixmaps, the palette's green
 * highlight for hovered text, and dark pixels for plain text. setUpLook fixes the palette and a
 * bold 11 pixel font so these searches are repeatable. The remaining tests cover which mouse and
 * key inputs emit clicked, reaching the label with Tab, and its accessible role, name and press
 * action.
 */
#include "widgets/glyph_link.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Each feature is found by exact colour equality; black text antialiased on white only gives
// greys, which never equal either colour.
const QColor kHighlight(0, 200, 0);
const QColor kGlyphColour(255, 0, 0);

QPixmap solidGlyph(int w, int h) {
    QPixmap pixmap(w, h);
    pixmap.fill(kGlyphColour);
    return pixmap;
}

// Bounding box of the pixels that satisfy pred.
template <typename Pred>
QRect inkBox(const QImage& image, Pred pred) {
    // Starts as a null rectangle; OR-ing in 1×1 rectangles grows it to the bounding box, and it
    // stays null when nothing matches, which the tests read as "not drawn".
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pred(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

bool isGlyph(const QColor& c) { return c == kGlyphColour; }
bool isHighlight(const QColor& c) { return c == kHighlight; }
// All three channels must be under 128: white, the red glyph (red 255) and the green highlight
// (green 200) all fail.
bool isDarkInk(const QColor& c) { return c.red() < 128 && c.green() < 128 && c.blue() < 128; }

// Size of the caption's ink when drawn with room all round: what an unclipped caption shows.
QSize freeInkSize(const QString& caption, const QFont& font) {
    // A 400×100 canvas with the baseline at (20, 50) leaves room on every side, so no stroke is
    // clipped; matching this size shows the label does not cut its caption.
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPoint(20, 50), caption);
    p.end();
    return inkBox(image, isDarkInk).size();
}

// Empty render flags skip the window background, so wherever the label paints nothing the white
// fill shows through.
QImage render(GlyphLink& label) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

void setUpLook(GlyphLink& label) {
    QPalette pal = label.palette();
    pal.setColor(QPalette::Highlight, kHighlight);
    pal.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(pal);
    // The same font reaches freeInkSize through label.font(), so both sides of the size comparison
    // use whatever font Qt resolves this family to.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    label.setFont(font);
}

// Delivers the enter event directly at the label's centre instead of moving a real pointer, so no
// window has to be shown.
void hoverOver(GlyphLink& label) {
    const QPointF inside(label.width() / 2.0, label.height() / 2.0);
    QEnterEvent enter(inside, label.mapToGlobal(inside), label.mapToGlobal(inside));
    QCoreApplication::sendEvent(&label, &enter);
}

}  // namespace

class TestGlyphLabel : public QObject {
    Q_OBJECT
private slots:
    void layoutOfGlyphAndCaption_data();
    void layoutOfGlyphAndCaption();
    void resizesOnCaptionAndFontChange();
    void hoverLook();
    void pressing_data();
    void pressing();
    void tabReachesTheLink();
    void accessibleLinkWithPressAction();

private:
    // Indexes 0 and 1 are 16×16 and index 2 is 10×24, so index 3 or -1 selects no glyph.
    QList<QPixmap> glyphs_{solidGlyph(16, 16), solidGlyph(16, 16), solidGlyph(10, 24)};
};

void TestGlyphLabel::layoutOfGlyphAndCaption_data() {
    QTest::addColumn<bool>("withList");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("glyphSize");  // empty: no glyph drawn

    QTest::newRow("glyph and caption") << true << 1 << "View" << QSize(16, 16);
    QTest::newRow("tall glyph sets the height") << true << 2 << "Help" << QSize(10, 24);
    // Without an image list, index 0 selects no glyph and the caption starts at the left edge.
    QTest::newRow("no image list") << false << 0 << "fintarocalc.example" << QSize();
    QTest::newRow("index past the list") << true << 3 << "About" << QSize();
    QTest::newRow("negative index") << true << -1 << "About" << QSize();
    QTest::newRow("glyph alone") << true << 0 << "" << QSize(16, 16);
}

void TestGlyphLabel::layoutOfGlyphAndCaption() {
    QFETCH(bool, withList);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QSize, glyphSize);

    GlyphLink label;
    setUpLook(label);
    label.setImageList(withList ? glyphs_ : QList<QPixmap>());
    label.setImgIndex(index);
    label.setCaption(caption);
    QCOMPARE(label.Caption(), caption);

    const QImage image = render(label);
    const QRect glyph = inkBox(image, isGlyph);
    if (glyphSize.isEmpty()) {
        QVERIFY(glyph.isNull());
    } else {
        // At the left edge, whole, vertically centred.
        QCOMPARE(glyph.size(), glyphSize);
        QCOMPARE(glyph.left(), 0);
        // With the 10×24 glyph and an 11 pixel font, the glyph is likely the tallest part; if the
        // label is 24 high, (24 - 24) / 2 puts its top at 0.
        QCOMPARE(glyph.top(), (label.height() - glyphSize.height()) / 2);
        QVERIFY(label.height() >= glyphSize.height());
    }

    const QRect text = inkBox(image, isDarkInk);
    if (caption.isEmpty()) {
        QVERIFY(text.isNull());
        // With no caption the label shrinks to exactly the glyph, 16×16.
        QCOMPARE(label.size(), glyphSize);
        return;
    }
    QVERIFY(!text.isNull());
    // The caption follows the glyph, is not cut off, and the label ends where it ends.
    QVERIFY2(text.left() > glyph.right(), "caption overlaps the glyph");
    // Same ink size as the freely drawn caption, so no letter is cut off.
    QCOMPARE(text.size(), freeInkSize(caption, label.font()));
    // At most 3 pixels may be left over to the right of the last ink column.
    QVERIFY2(
        label.width() - 1 - text.right() <= 3,
        qPrintable(
            QStringLiteral("%1 px to spare on the right").arg(label.width() - 1 - text.right())));
    // The caption starts at most 6 pixels after the glyph, or after the left edge when there is
    // none.
    QVERIFY(text.left() - (glyph.isNull() ? 0 : glyph.right() + 1) <= 6);
    // The label's size is its own size hint, so it sized itself to its content.
    QCOMPARE(label.sizeHint(), label.size());
}

void TestGlyphLabel::resizesOnCaptionAndFontChange() {
    GlyphLink label;
    setUpLook(label);
    label.setImageList(glyphs_);
    label.setImgIndex(0);
    label.setCaption(QStringLiteral("Help"));
    // setCaption and setFont resize the label on their own; no layout is involved.
    const QSize small = label.size();

    label.setCaption(QStringLiteral("Export This Table"));
    const QSize longer = label.size();
    QVERIFY(longer.width() > small.width() + 40);
    // The glyph and font are unchanged, so a longer caption makes the label wider but no taller.
    QCOMPARE(longer.height(), small.height());

    QFont bigger = label.font();
    bigger.setPixelSize(30);
    label.setFont(bigger);
    QVERIFY(label.width() > longer.width());
    QVERIFY(label.height() > 30);

    label.setImgIndex(-1);
    // Without a glyph the width is at most the caption's advance plus 2 pixels.
    QVERIFY(label.width() <= QFontMetrics(bigger).horizontalAdvance(label.Caption()) + 2);
}

void TestGlyphLabel::hoverLook() {
    QWidget window;
    auto* label = new GlyphLink(&window);
    setUpLook(*label);
    label->setImageList(glyphs_);
    label->setImgIndex(0);
    label->setCaption(QStringLiteral("About"));
    // The pointing-hand cursor is set without any hover.
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

    QVERIFY(!label->IsHovered());
    QVERIFY(inkBox(render(*label), isHighlight).isNull());
    const QRect plainText = inkBox(render(*label), isDarkInk);

    hoverOver(*label);
    QVERIFY(label->IsHovered());
    const QImage hovered = render(*label);
    const QRect lit = inkBox(hovered, isHighlight);
    QVERIFY2(!lit.isNull(), "caption not drawn in the highlight colour");
    // No dark pixel is left anywhere, so hover recolours the whole caption, not just part of it.
    QVERIFY(inkBox(hovered, isDarkInk).isNull());
    QVERIFY(lit.left() >= 16);  // the glyph keeps its own colours
    // Underlined: one row of highlight across nearly the whole caption, below the letters.
    int longestRun = 0;
    // Scans every row below the plain caption's lowest ink for the longest unbroken run of
    // highlight pixels; an underline gives a run close to the caption's width.
    for (int y = plainText.bottom() + 1; y < hovered.height(); ++y) {
        int run = 0;
        for (int x = 0; x < hovered.width(); ++x) {
            run = isHighlight(hovered.pixelColor(x, y)) ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    QVERIFY2(longestRun >= plainText.width() - 2, qPrintable(QString::number(longestRun)));

    // Reset while the pointer is still over it: plain again.
    label->ResetHover();
    QVERIFY(!label->IsHovered());
    QVERIFY(inkBox(render(*label), isHighlight).isNull());

    // Moving over it lights it up again; leaving puts it out.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), label->mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &move);
    QVERIFY(label->IsHovered());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    QVERIFY(!label->IsHovered());
}

void TestGlyphLabel::pressing_data() {
    QTest::addColumn<QString>("how");
    // How many times clicked must be emitted for each input.
    QTest::addColumn<int>("clicks");
    QTest::newRow("left click") << "left" << 1;
    QTest::newRow("right click") << "right" << 0;
    // The release lands 5 pixels past the right edge, outside the label.
    QTest::newRow("press inside, release outside") << "drag-out" << 0;
    QTest::newRow("Space") << "space" << 1;
    QTest::newRow("Return") << "return" << 1;
    QTest::newRow("keypad Enter") << "enter" << 1;
    QTest::newRow("other key") << "letter" << 0;
    // Only a KeyPress with the auto-repeat flag set is sent; it must not count as a press.
    QTest::newRow("auto-repeated Space") << "repeat" << 0;
}

void TestGlyphLabel::pressing() {
    QFETCH(QString, how);
    QFETCH(int, clicks);
    GlyphLink label;
    label.setCaption(QStringLiteral("Print This Table"));
    QSignalSpy spy(&label, &GlyphLink::clicked);
    // Taken after setCaption, since the label resizes itself to the caption.
    const QPoint inside(label.width() / 2, label.height() / 2);
    if (how == "left") {
        QTest::mouseClick(&label, Qt::LeftButton, {}, inside);
    } else if (how == "right") {
        QTest::mouseClick(&label, Qt::RightButton, {}, inside);
    } else if (how == "drag-out") {
        QTest::mousePress(&label, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() + 5, 2));
    } else if (how == "repeat") {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QCoreApplication::sendEvent(&label, &key);
    } else {
        // Key_A stands in for any key that is not Space, Return or Enter.
        const Qt::Key key = how == "space"    ? Qt::Key_Space
                            : how == "return" ? Qt::Key_Return
                            : how == "enter"  ? Qt::Key_Enter
                                              : Qt::Key_A;
        QTest::keyClick(&label, key);
    }
    QCOMPARE(spy.count(), clicks);
}

void TestGlyphLabel::tabReachesTheLink() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* label = new GlyphLink(&window);
    label->setCaption(QStringLiteral("Help"));
    layout->addWidget(edit);
    layout->addWidget(label);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QSignalSpy spy(label, &GlyphLink::clicked);
    // Tab moves the focus from the line edit to the label, so the label accepts keyboard focus.
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(label->hasFocus());
    // Space goes to whichever widget holds the focus, which must be the label.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(spy.count(), 1);
    // A mouse click does not take the focus away from the field being edited.
    edit->setFocus();
    // The click still emits clicked, but the label does not take the focus from the edit.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    QCOMPARE(spy.count(), 2);
}

void TestGlyphLabel::accessibleLinkWithPressAction() {
    GlyphLink label;
    label.setCaption(QStringLiteral("Export This Table"));
    QSignalSpy spy(&label, &GlyphLink::clicked);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(iface);
    // Exposed as a link whose accessible name is the caption.
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Export This Table"));
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The accessible press action emits clicked exactly once.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(spy.count(), 1);

    label.setCaption(QStringLiteral("Print This Table"));
    // The same interface pointer reports the new caption, so the name follows setCaption.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Print This Table"));
}

QTEST_MAIN(TestGlyphLabel)
#include "glyph_link_test.moc"
