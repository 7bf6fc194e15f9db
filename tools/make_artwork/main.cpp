// Draws the program's small pictures with QPainter and writes them to the folder given on
// the command line, each at 1x and, for screens with a device pixel ratio of 2, at 2x
// ("name@2x.png"), and the program's icon at the sizes desktops ask for and as SVG.
// Everything is drawn from shapes in the 1x picture's coordinates; the only text is the
// help glyph's "?".

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <cstdio>
#include <functional>

namespace {

const QColor kOrange(255, 128, 0);
const QColor kNavy(0, 0, 128);
const QColor kInk(40, 40, 48);

// The scale at which the pictures are drawn: 1 or 2.
int gScale = 1;

// The image is gScale times the requested size, so w and h are always given in 1x units. It is
// premultiplied ARGB and filled transparent by default, so anything not painted stays see-through.
QImage canvas(int w, int h, const QColor& fill = Qt::transparent) {
    QImage image(w * gScale, h * gScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// The painter is scaled by gScale, so callers draw in 1x coordinates that land on the larger
// canvas from canvas(). This has to run before anything is painted.
void begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(gScale, gScale);
}

// A small rounded button with a bar at the bottom: minimise.
QImage minimise() {
    // Each picture starts with canvas() and then begin(), in that order. Coordinates stay in 1x
    // units: at gScale 2 this 15x15 button fills a 30x30 image and is drawn with the same numbers.
    QImage image = canvas(15, 15);
    QPainter p(&image);
    begin(p);
    QLinearGradient face(0, 0, 0, 15);
    face.setColorAt(0, QColor(250, 250, 250));
    face.setColorAt(1, QColor(210, 214, 222));
    p.setPen(QPen(QColor(110, 116, 128), 1));
    p.setBrush(face);
    // The outline is drawn at half-pixel offsets, so the 1px pen covers whole pixels; this
    // rectangle's edges run from 0 to 15.
    p.drawRoundedRect(QRectF(0.5, 0.5, 14, 14), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRect(QRectF(4, 9, 7, 2));
    return image;
}

// The pen is set again before each outline because the 0.4-inset fill in between is drawn with no
// pen. The gold gradient varies only along x, so the same fill shades the band and both ellipses
// alike.
void coin(QPainter& p, double cx, double cy, double rx, double ry) {
    QLinearGradient gold(cx - rx, 0, cx + rx, 0);
    gold.setColorAt(0, QColor(230, 170, 30));
    gold.setColorAt(0.5, QColor(255, 220, 90));
    gold.setColorAt(1, QColor(200, 140, 20));
    p.setPen(QPen(QColor(150, 100, 10), 0.8));
    p.setBrush(gold);
    // The coin's edge, then its face.
    p.drawRect(QRectF(cx - rx, cy, 2 * rx, 3));
    // This is the bottom rim, centred 3 below the face. Drawing it after the band leaves its upper
    // arc on top of the band; the next fill covers that arc again, and only the lower curve shows.
    p.drawEllipse(QRectF(cx - rx, cy + 3 - ry, 2 * rx, 2 * ry));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(cx - rx + 0.4, cy, 2 * rx - 0.8, 3));
    p.setPen(QPen(QColor(150, 100, 10), 0.8));
    // The face is drawn last so that it covers the top of the band.
    p.drawEllipse(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry));
}

// Coins stacked beside a rising bar chart with an arrow: the picture on each page.
QImage pagePicture() {
    QImage image = canvas(74, 45);
    QPainter p(&image);
    begin(p);
    // Bars.
    const QColor barColours[] = {QColor(120, 170, 230), QColor(80, 140, 220), QColor(40, 110, 200),
                                 QColor(20, 80, 170)};
    // Bars stand on y = 43, so a bar of height h starts at 43 - h; tops fall at 33, 27, 20 and 12.
    // Each bar starts 9.5 further right, so the fourth spans 62.5 to 69.5, inside the 74-wide
    // picture.
    const int heights[] = {10, 16, 23, 31};
    for (int i = 0; i < 4; ++i) {
        const double x = 34 + i * 9.5;
        QLinearGradient g(x, 0, x + 7, 0);
        g.setColorAt(0, barColours[i].lighter(120));
        g.setColorAt(1, barColours[i]);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRect(QRectF(x, 43 - heights[i], 7, heights[i]));
    }
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(31, 43.5), QPointF(73, 43.5));
    // Arrow over the bars.
    QPen arrow(kOrange, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(arrow);
    p.setBrush(Qt::NoBrush);
    QPainterPath trend;
    trend.moveTo(33, 28);
    trend.lineTo(45, 21);
    trend.lineTo(53, 23);
    trend.lineTo(68, 6);
    p.drawPath(trend);
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    QPolygonF head;
    // The tip of the triangle sits at (72, 2), past the path's last point (68, 6), so the
    // round-capped line ends inside the head.
    head << QPointF(72, 2) << QPointF(71, 11) << QPointF(63, 5);
    p.drawPolygon(head);
    // Coin stack, bottom coin first.
    for (int i = 0; i < 6; ++i) coin(p, 15, 38 - i * 4.5, 11, 4);
    // A dollar sign on the top coin's face.
    p.setPen(QPen(QColor(150, 100, 10), 1.1, Qt::SolidLine, Qt::RoundCap));
    // This matches the last coin in the stack loop, i = 5: 38 - 22.5 = 15.5. The dollar sign is
    // drawn after the stack so that it sits on that coin's face.
    const double top = 38 - 5 * 4.5;
    p.drawLine(QPointF(15, top - 3.2), QPointF(15, top + 3.2));
    QPainterPath s;
    s.moveTo(17.5, top - 1.8);
    s.cubicTo(16, top - 3, 12, top - 2.5, 13, top - 0.5);
    s.cubicTo(14, top + 0.8, 18, top + 0.3, 17, top + 2.2);
    s.cubicTo(16, top + 3.2, 13, top + 2.8, 12.5, top + 1.8);
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
    return image;
}

QImage helpGlyph() {
    QImage image = canvas(16, 16);
    QPainter p(&image);
    begin(p);
    // The gradient's centre (6, 5) is up and left of the disc's centre (8, 8), which lights the
    // upper-left of the ball.
    QRadialGradient g(6, 5, 10);
    g.setColorAt(0, QColor(110, 170, 250));
    g.setColorAt(1, QColor(20, 90, 200));
    p.setPen(QPen(QColor(15, 60, 150), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    // The text box is shifted 0.5 down from the disc's box.
    p.drawText(QRectF(0, 0.5, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage viewGlyph() {
    QImage image = canvas(16, 16);
    QPainter p(&image);
    begin(p);
    QPainterPath eye;
    eye.moveTo(0.5, 8);
    // A quadratic curve reaches a quarter of the way from its ends to the control point. With ends
    // at y 8 and control points at -1.5 and 17.5, the upper lid peaks at 3.25 and the lower at
    // 12.75.
    eye.quadTo(8, -1.5, 15.5, 8);
    eye.quadTo(8, 17.5, 0.5, 8);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    QRadialGradient iris(7, 7, 4);
    iris.setColorAt(0, QColor(90, 160, 240));
    iris.setColorAt(1, QColor(20, 80, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    // Iris, pupil and highlight are drawn in that order, each over the last. The iris gradient's
    // centre (7, 7) sits off the disc's centre, as in the help glyph.
    p.drawEllipse(QPointF(8, 8), 3.6, 3.6);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8, 8), 1.6, 1.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(6.9, 6.9), 0.8, 0.8);
    return image;
}

QImage printGlyph() {
    QImage image = canvas(16, 16);
    QPainter p(&image);
    begin(p);
    p.setPen(QPen(kInk, 1));
    // Paper going in at the back.
    p.setBrush(Qt::white);
    // The paper is drawn before the body. Its bottom edge at 5.5 is the body's top edge, so the
    // body's outline covers the join.
    p.drawRect(QRectF(4.5, 0.5, 7, 5));
    // Body.
    QLinearGradient body(0, 5, 0, 12);
    body.setColorAt(0, QColor(200, 204, 212));
    body.setColorAt(1, QColor(130, 136, 148));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(0.5, 5.5, 15, 7), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 80));
    p.drawRect(QRectF(12, 7, 2, 1.5));
    // Printed sheet coming out at the front, with lines of text.
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    // The sheet is drawn after the body, so it overlaps the body's lower front.
    p.drawRect(QRectF(3.5, 9.5, 9, 6));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(5, 12), QPointF(11, 12));
    p.drawLine(QPointF(5, 14), QPointF(9.5, 14));
    return image;
}

QImage exportGlyph() {
    QImage image = canvas(16, 16);
    QPainter p(&image);
    begin(p);
    // An open box.
    QLinearGradient box(0, 7, 0, 16);
    box.setColorAt(0, QColor(225, 180, 120));
    box.setColorAt(1, QColor(180, 130, 70));
    p.setPen(QPen(QColor(110, 70, 30), 1));
    p.setBrush(box);
    p.drawRect(QRectF(1.5, 8.5, 10, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 110, 55));
    p.drawRect(QRectF(2, 9, 9, 1.5));
    // An arrow rising out of it to the top right.
    p.setPen(QPen(QColor(20, 140, 50), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft ends at (12.5, 3.5), inside the triangle drawn next. The box is painted first, so
    // the arrow lies over its top.
    p.drawLine(QPointF(6.5, 10.5), QPointF(12.5, 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 140, 50));
    QPolygonF head;
    head << QPointF(15.5, 0.5) << QPointF(15, 7.5) << QPointF(8.5, 1.5);
    p.drawPolygon(head);
    return image;
}

// A sheet with a small chart: two balances falling to zero by month, blue and
// orange as the chart window draws them.
QImage chartGlyph() {
    QImage image = canvas(16, 16);
    QPainter p(&image);
    begin(p);
    p.setPen(QPen(QColor(110, 116, 128), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 1.5, 1.5);
    // Axes.
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(3.5, 2.5), QPointF(3.5, 13.5));
    p.drawLine(QPointF(3.5, 13.5), QPointF(14, 13.5));
    // The balance with the monthly payments, then with the extra payments.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 90, 200), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath monthly;
    monthly.moveTo(4.5, 3.5);
    // Both curves start at the same point on the vertical axis. This one meets the baseline at x
    // 13.5, the orange one at x 9, so the orange balance reaches the bottom sooner.
    monthly.quadTo(11, 4, 13.5, 12.5);
    p.drawPath(monthly);
    p.setPen(QPen(QColor(230, 110, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath extra;
    extra.moveTo(4.5, 3.5);
    extra.quadTo(7, 6, 9, 12.5);
    p.drawPath(extra);
    return image;
}

// A pocket calculator: display on top, a grid of keys, one orange key.
void calculator(QPainter& p, const QRectF& r) {
    // The unit u comes from the width alone, so heights follow the width too. For the 16-wide
    // glyph u is 1, and the keys end at 7u + 2·2.6u + 1.8u = 14 of 16. For the mascot's 22x26
    // rectangle u is 1.375, and the keys end at 19.25 of 26.
    const double u = r.width() / 16.0;
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, QColor(90, 96, 110));
    body.setColorAt(1, QColor(45, 48, 58));
    p.setPen(QPen(QColor(25, 25, 30), u));
    p.setBrush(body);
    // The body is inset by 2u at the sides and u/2 at top and bottom. The u-wide pen then stays
    // inside r: with u = 1 the body spans x 2 to 14 and y 0.5 to 15.5.
    p.drawRoundedRect(r.adjusted(u * 1.5 + u / 2, u / 2, -u * 1.5 - u / 2, -u / 2), 2 * u, 2 * u);
    const double left = r.left() + 3.5 * u;
    // The display and keys take the middle of the body, 3.5u in from each side; with u = 1 that is
    // x 3.5 to 12.5.
    const double width = r.width() - 7 * u;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 230, 190));
    p.drawRect(QRectF(left, r.top() + 2 * u, width, 3.5 * u));
    const double key = width / 3.0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const bool accent = row == 2 && col == 2;
            p.setBrush(accent ? kOrange : QColor(235, 235, 240));
            // Each key is 0.7 of a column wide and centred in it. With a 3-wide column the first
            // key runs from 3.95 to 6.05.
            p.drawRect(QRectF(left + col * key + 0.15 * key, r.top() + 7 * u + row * 2.6 * u,
                              key * 0.7, 1.8 * u));
        }
    }
}

QImage aboutGlyph() {
    QImage image = canvas(16, 16);
    QPainter p(&image);
    begin(p);
    calculator(p, QRectF(0, 0, 16, 16));
    return image;
}

void drawIcon(QPainter& p, int size) {
    // Every length here is a fraction of 64, so each requested size draws the same icon. At size
    // 16, u is 0.25, and the disc spans 0.5 to 15.5.
    const double u = size / 64.0;
    // A soft orange disc behind the calculator.
    QRadialGradient glow(size * 0.5, size * 0.45, size * 0.55);
    glow.setColorAt(0, QColor(255, 190, 110));
    glow.setColorAt(1, QColor(255, 128, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QRectF(2 * u, 2 * u, 60 * u, 60 * u));
    calculator(p, QRectF(14 * u, 10 * u, 36 * u, 44 * u));
}

// The icon does not read gScale or call begin(): it is drawn straight at the requested pixel size,
// so the value gScale was left with does not change it.
QImage icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawIcon(p, size);
    return image;
}

bool saveSvgIcon(const QDir& dir, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QSvgGenerator svg;
    svg.setFileName(path);
    // Size, view box and drawIcon(p, 64) all use 64, so one SVG unit equals one pixel of the 64 px
    // icon.
    svg.setSize(QSize(64, 64));
    svg.setViewBox(QRect(0, 0, 64, 64));
    svg.setTitle(QStringLiteral("Fintaro Calculator"));
    QPainter p;
    // If the generator cannot be opened, the function reports the path and returns false without
    // drawing.
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    drawIcon(p, 64);
    p.end();
    std::printf("%s scalable\n", qPrintable(path));
    return true;
}

// The About box mascot: a cheerful coin with a calculator, waving, on a pale sky.
QImage mascot() {
    // RGB32 has no alpha, and the image is not filled first. The sky fill below must cover the
    // whole 147x89 picture before anything else is drawn.
    QImage image(147 * gScale, 89 * gScale, QImage::Format_RGB32);
    QPainter p(&image);
    begin(p);
    QLinearGradient sky(0, 0, 0, 89);
    sky.setColorAt(0, QColor(205, 228, 255));
    sky.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(QRectF(0, 0, 147, 89), sky);
    // Ground.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 210, 120));
    // The ellipse runs past both edges (from -20 to 167), so only its upper curve shows as a hill.
    p.drawEllipse(QRectF(-20, 74, 187, 40));
    // Small rising chart in the background.
    const int heights[] = {14, 22, 31, 42};
    for (int i = 0; i < 4; ++i) {
        // Each bar is darker and bluer than the last; the fourth is (60, 115, 200).
        p.setBrush(QColor(120 - i * 20, 160 - i * 15, 230 - i * 10));
        p.drawRect(QRectF(96 + i * 11, 78 - heights[i], 8, heights[i]));
    }
    // Shadow under the mascot.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(30, 76, 50, 8));
    // Legs.
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(47, 66), QPointF(44, 79));
    p.drawLine(QPointF(63, 66), QPointF(66, 79));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QRectF(37, 77, 9, 4));
    p.drawEllipse(QRectF(64, 77, 9, 4));
    // Arms: one waving, one holding the calculator.
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath wave;
    wave.moveTo(32, 44);
    wave.lineTo(22, 34);
    wave.lineTo(20, 22);
    p.drawPath(wave);
    QPainterPath hold;
    hold.moveTo(78, 46);
    hold.lineTo(86, 52);
    p.drawPath(hold);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.setPen(QPen(kInk, 1));
    // This white circle is the waving hand, at the end of the wave path, (20, 22).
    p.drawEllipse(QPointF(20, 20), 4, 4);
    // Body: a gold coin.
    QRadialGradient gold(48, 30, 34);
    gold.setColorAt(0, QColor(255, 230, 120));
    gold.setColorAt(0.7, QColor(245, 185, 40));
    gold.setColorAt(1, QColor(205, 140, 20));
    p.setPen(QPen(QColor(150, 100, 10), 2));
    p.setBrush(gold);
    // The body is drawn after the legs and arms, so it covers their inner ends.
    p.drawEllipse(QPointF(55, 44), 25, 25);
    p.setPen(QPen(QColor(200, 140, 20), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(55, 44), 20, 20);
    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(48, 38), 4.5, 5.5);
    p.drawEllipse(QPointF(62, 38), 4.5, 5.5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(49, 39), 2.2, 2.8);
    p.drawEllipse(QPointF(63, 39), 2.2, 2.8);
    p.setBrush(QColor(255, 150, 120, 160));
    p.drawEllipse(QPointF(42, 48), 3.5, 2.2);
    p.drawEllipse(QPointF(68, 48), 3.5, 2.2);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(47, 50);
    smile.quadTo(55, 58, 63, 50);
    p.drawPath(smile);
    // The calculator in its hand.
    calculator(p, QRectF(80, 40, 22, 26));
    return image;
}

bool save(const QImage& image, const QDir& dir, const char* name, const char* format,
          int quality = -1) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    // A quality of -1 leaves the format's default; main passes 92 for JPEG only. On failure the
    // function reports the path and returns false; on success it prints the path with the image's
    // pixel size.
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The application object is created before the argument check, and before any drawing or font
    // use.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // Passing "." makes the output folder itself, with any missing parents.
    if (!dir.mkpath(QStringLiteral("."))) return 1;
    bool ok = true;
    const struct {
        std::function<QImage()> draw;
        const char* name;
        const char* format;
    } pictures[] = {
        {minimise, "minimise", "PNG"},      {pagePicture, "page_picture", "PNG"},
        {helpGlyph, "glyph_help", "PNG"},   {viewGlyph, "glyph_view", "PNG"},
        {printGlyph, "glyph_print", "PNG"}, {exportGlyph, "glyph_export", "PNG"},
        {aboutGlyph, "glyph_about", "PNG"}, {chartGlyph, "glyph_chart", "PNG"},
        {mascot, "mascot", "JPEG"},
    };
    for (int scale : {1, 2}) {
        gScale = scale;
        for (const auto& picture : pictures) {
            const QString suffix = QString::fromLatin1(picture.format) == QLatin1String("JPEG")
                                       ? QStringLiteral(".jpg")
                                       : QStringLiteral(".png");
            const QString name = QString::fromLatin1(picture.name) +
                                 (scale == 2 ? QStringLiteral("@2x") : QString()) + suffix;
            // ok collects failures with &=, so one unwritten file does not stop the rest being
            // written; it only turns the exit code into 1.
            ok &= save(picture.draw(), dir, name.toLatin1().constData(), picture.format,
                       suffix == QLatin1String(".jpg") ? 92 : -1);
        }
    }
    // The program's icon: the 64 px one in the resources, every size in the
    // desktop's icon theme, and the scalable drawing.
    ok &= save(icon(64), dir, "fintaro-calculator.png", "PNG");
    // The icon theme folder sits beside the output folder, at ../icons/hicolor.
    QDir icons(dir.filePath(QStringLiteral("../icons/hicolor")));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // %1 appears twice and takes the same argument, so size 16 gives "16x16/apps".
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        // A folder that cannot be made ends the run at once with 1, unlike a failed save, which
        // lets the run continue.
        if (!icons.mkpath(folder)) return 1;
        ok &= save(icon(size), QDir(icons.filePath(folder)), "fintaro-calculator.png", "PNG");
    }
    if (!icons.mkpath(QStringLiteral("scalable/apps"))) return 1;
    ok &= saveSvgIcon(QDir(icons.filePath(QStringLiteral("scalable/apps"))),
                      "fintaro-calculator.svg");
    // Exit codes are 2 for wrong usage, 1 if any folder or file could not be made, and 0 when
    // everything was written.
    return ok ? 0 : 1;
}
