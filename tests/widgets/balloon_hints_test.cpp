/*
 * Tests BalloonHints, which watches the pointer over widgets that carry a tooltip, waits a pause
 * and then shows the tooltip text in a HintBalloon in place of Qt's own tooltip. init builds a
 * window with a long-hint button, a short-hint button and a hintless label, parks the pointer on
 * empty window space, and only then creates an active controller with a 150 ms pause. Each test
 * drives real pointer moves and reads the controller's state (Pausing, PauseLeft, VisibleBalloon,
 * HintWidget) or the balloon's geometry, mask and painted pixels. cleanup tears everything down so
 * no balloon or tooltip carries over into the next test.
 */
#include "widgets/balloon_hints.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

namespace {

// Long enough to wrap onto more than three lines at the 200 pixel hint width, which
// balloonAfterThePause relies on.
const QString kLongHint = QStringLiteral(
    "This is the amount you start with, before any interest has been added to it or any "
    "withdrawal taken from it");

// Format_RGB32 keeps every pixel opaque, so the colour counts below can compare exact colours.
QImage grabBalloon(HintBalloon* balloon) {
    QImage image(balloon->size(), QImage::Format_RGB32);
    image.fill(Qt::blue);  // outside the shape stays blue
    balloon->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Only exact matches count; antialiased edge pixels of nearby shades are left out, so thresholds
// on the result are lower bounds.
int countPixels(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

}  // namespace

class TestBalloonHint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaults();
    void balloonAfterThePause();
    void shortHintNarrowerBalloonAndNoTooltipOfQt();
    void childShowsItsParentsHint();
    void goesAway_data();
    void goesAway();
    void nothingForWidgetsWithoutHint();
    void inactiveLeavesQtTooltips();

private:
    QWidget* window_ = nullptr;
    QPushButton* button_ = nullptr;  // with the long hint
    QPushButton* other_ = nullptr;   // with a short hint
    QLabel* plain_ = nullptr;        // no hint on it or its parents
    BalloonHints* hint_ = nullptr;
};

void TestBalloonHint::init() {
    window_ = new QWidget;
    window_->setGeometry(100, 200, 400, 200);
    button_ = new QPushButton(QStringLiteral("Principal"), window_);
    button_->setGeometry(10, 100, 120, 30);
    button_->setToolTip(kLongHint);
    other_ = new QPushButton(QStringLiteral("Rate"), window_);
    other_->setGeometry(200, 100, 120, 30);
    other_->setToolTip(QStringLiteral("Rate"));
    plain_ = new QLabel(QStringLiteral("no hint"), window_);
    plain_->setGeometry(10, 10, 100, 20);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    // (300, 20) is clear of both buttons (y 100 to 130) and of the label (x 10 to 110), so no
    // hinted widget is under the pointer when the controller starts.
    QTest::mouseMove(window_, QPoint(300, 20));
    hint_ = new BalloonHints;
    hint_->setActive(true);
    // 150 ms instead of the 600 ms default keeps each wait short; the timing checks below are
    // stated against this value.
    hint_->setHintPause(150);
}

void TestBalloonHint::cleanup() {
    // The controller goes first, then the window with all its children, then any Qt tooltip that
    // inactiveLeavesQtTooltips left showing.
    delete hint_;
    delete window_;
    QToolTip::hideText();
}

// Uses its own controller, so the setActive and setHintPause calls made in init do not affect
// these defaults.
void TestBalloonHint::defaults() {
    BalloonHints fresh;
    QVERIFY(!fresh.Active());
    QCOMPARE(fresh.HintPause(), 600);
    QCOMPARE(fresh.HideTimeout(), 5000);
    QCOMPARE(fresh.HintColor(), QColor(255, 255, 225));
    QCOMPARE(fresh.HintShadowColor(), QColor(192, 192, 192));
    QCOMPARE(fresh.HintRadius(), 18);
    QCOMPARE(fresh.HintWidth(), 200);
    QCOMPARE(fresh.HintFont().family(), QStringLiteral("Arial"));
    QCOMPARE(fresh.HintFont().pixelSize(), 11);
    QVERIFY(fresh.HintFont().bold());
    QCOMPARE(fresh.HintTextColor(), QColor(Qt::black));
}

void TestBalloonHint::balloonAfterThePause() {
    QElapsedTimer clock;
    clock.start();
    const QPoint pointer(40, 15);
    QTest::mouseMove(button_, pointer);
    QCOMPARE(hint_->VisibleBalloon(), nullptr);
    QVERIFY(hint_->Pausing());
    // Moving on within the same control does not restart the pause. (On a
    // machine slow enough to sleep past the pause, the balloon is up before
    // the second move and points where the pointer was then.)
    QTRY_VERIFY(!hint_->Pausing() || hint_->PauseLeft() < hint_->HintPause() / 2);
    const bool pausing = hint_->Pausing();
    const int left = hint_->PauseLeft();
    QTest::mouseMove(button_, pointer + QPoint(5, 0));
    // A restarted pause would jump back to 150 ms; PauseLeft must not grow across the second move.
    if (pausing) QVERIFY2(hint_->PauseLeft() <= left, qPrintable(QString::number(left)));
    QTRY_VERIFY(hint_->VisibleBalloon());
    // The pause is a precise timer: never shorter than asked.
    QVERIFY2(clock.elapsed() >= 150, qPrintable(QString::number(clock.elapsed())));

    HintBalloon* balloon = hint_->VisibleBalloon();
    QCOMPARE(balloon->text(), kLongHint);
    // Word-wrapped within the width: several lines of bold 11 pixel text.
    QCOMPARE(balloon->bodyRect().width(), 200);
    // The full balloon may exceed the 200 pixel body only by the shadow offset plus one pixel.
    QVERIFY(balloon->width() <= 200 + HintBalloon::kShadowOffset + 1);
    // More than three text lines of the hint font, so the long hint really was wrapped.
    QVERIFY(balloon->bodyRect().height() > 3 * QFontMetrics(hint_->HintFont()).height());

    // The tail points at the pointer, from above it.
    const QPoint globalPointer = button_->mapToGlobal(pausing ? pointer + QPoint(5, 0) : pointer);
    QVERIFY(balloon->tailBelowBody());
    // The tip may be off by at most 4 pixels in x and y combined.
    QVERIFY((balloon->tipPosition() - globalPointer).manhattanLength() <= 4);
    QVERIFY(balloon->mapToGlobal(balloon->bodyRect().bottomLeft()).y() < globalPointer.y());

    // Balloon colour and shadow are painted; the corners are cut away round.
    const QImage image = grabBalloon(balloon);
    // At least 4500 body-coloured pixels and 200 shadow pixels must be painted; the thresholds are
    // loose to allow for font differences.
    QVERIFY(countPixels(image, QColor(255, 255, 225)) > 150 * 30);
    QVERIFY(countPixels(image, QColor(192, 192, 192)) > 200);
    const QRegion shape = balloon->mask();
    // (1, 1) sits in the top-left corner that the 18 pixel radius cuts off.
    QVERIFY(!shape.contains(QPoint(1, 1)));
    QVERIFY(shape.contains(balloon->bodyRect().center()));
    QVERIFY(!shape.contains(balloon->bodyRect().topRight() + QPoint(-1, 1)));
    // The tail sticks out below the body; the shadow lies to the lower right.
    const QPoint tip = balloon->mapFromGlobal(balloon->tipPosition());
    // The tip lies more than 8 pixels below the body's last row.
    QVERIFY(tip.y() > balloon->bodyRect().bottom() + 8);
    // A 17 pixel wide, one pixel high strip 5 rows above the tip must touch the shape, so the tail
    // really is in the mask near its point.
    QVERIFY(!shape.intersected(QRect(tip.x() - 8, tip.y() - 5, 17, 1)).isEmpty());
    // 2 pixels right of the body's right edge is shadow, which is part of the shape.
    QVERIFY(shape.contains(balloon->bodyRect().bottomRight() + QPoint(2, -20)));
}

void TestBalloonHint::shortHintNarrowerBalloonAndNoTooltipOfQt() {
    QTest::mouseMove(other_, QPoint(10, 10));
    QTRY_VERIFY(hint_->VisibleBalloon());
    HintBalloon* balloon = hint_->VisibleBalloon();
    QCOMPARE(balloon->text(), QStringLiteral("Rate"));
    QVERIFY(balloon->bodyRect().width() < 200);
    // A one-word hint stays narrower than the 200 pixel width and under two text lines plus 20
    // pixels high.
    QVERIFY(balloon->bodyRect().height() < 2 * QFontMetrics(hint_->HintFont()).height() + 20);
    // Qt's own tooltip event for the same control is swallowed.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), other_->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(other_, &help);
    QVERIFY(!QToolTip::isVisible());
    QCOMPARE(hint_->VisibleBalloon(), balloon);
}

void TestBalloonHint::childShowsItsParentsHint() {
    // The child has no tooltip of its own, so the hint is taken from button_, and HintWidget
    // reports button_ rather than the child.
    auto* child = new QLabel(QStringLiteral("x"), button_);
    child->setGeometry(2, 2, 20, 20);
    child->show();
    QTest::mouseMove(child, QPoint(5, 5));
    QTRY_VERIFY(hint_->VisibleBalloon());
    QCOMPARE(hint_->VisibleBalloon()->text(), kLongHint);
    QCOMPARE(hint_->HintWidget(), button_);
}

void TestBalloonHint::goesAway_data() {
    QTest::addColumn<QString>("how");
    // Whether resting on button_ right after the balloon goes away brings it back without leaving
    // the control first.
    QTest::addColumn<bool>("comesBackOnTheSameControl");
    QTest::newRow("display time over") << "timeout" << false;
    QTest::newRow("mouse press") << "press" << false;
    QTest::newRow("key press") << "key" << false;
    QTest::newRow("pointer leaves") << "leave" << true;
    QTest::newRow("onto another control") << "other" << true;
}

void TestBalloonHint::goesAway() {
    QFETCH(QString, how);
    QFETCH(bool, comesBackOnTheSameControl);
    // Only the timeout row uses a short 300 ms display time; the others use 60 s so the timer
    // cannot dismiss the balloon during the row.
    hint_->setHideTimeout(how == "timeout" ? 300 : 60000);
    QTest::mouseMove(button_, QPoint(40, 15));
    QTRY_VERIFY(hint_->VisibleBalloon());

    if (how == "press") {
        QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(40, 15));
        QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(40, 15));
    } else if (how == "key") {
        // Shift on its own is enough to count as a key press.
        QTest::keyClick(window_, Qt::Key_Shift);
    } else if (how == "leave") {
        // (380, 180) is inside window_ but clear of both buttons and the label.
        QTest::mouseMove(window_, QPoint(380, 180));
    } else if (how == "other") {
        QTest::mouseMove(other_, QPoint(10, 10));
    }
    if (how == "other") {
        // The next hint follows quickly, in place of the first.
        QTRY_VERIFY(hint_->VisibleBalloon() && hint_->VisibleBalloon()->text() == "Rate");
    } else {
        QTRY_COMPARE(hint_->VisibleBalloon(), nullptr);
    }

    // Resting on (or coming back to) the first control again.
    QTest::mouseMove(button_, QPoint(45, 15));
    QTRY_VERIFY(!hint_->Pausing());
    // After a timeout, mouse press or key press the balloon stays away on the same control; after
    // leaving it or moving onto another one, it returns.
    QCOMPARE(hint_->VisibleBalloon() != nullptr, comesBackOnTheSameControl);
    if (!comesBackOnTheSameControl) {
        // Only after leaving it and coming back.
        QTest::mouseMove(window_, QPoint(380, 180));
        QTest::mouseMove(button_, QPoint(40, 15));
        QTRY_VERIFY(hint_->VisibleBalloon());
    }
}

void TestBalloonHint::nothingForWidgetsWithoutHint() {
    QTest::mouseMove(plain_, QPoint(5, 5));
    // The pause must never start over a widget that has no hint anywhere up its parent chain.
    QTRY_VERIFY(!hint_->Pausing());
    QCOMPARE(hint_->VisibleBalloon(), nullptr);
    QCOMPARE(hint_->HintWidget(), nullptr);
}

void TestBalloonHint::inactiveLeavesQtTooltips() {
    // With the controller inactive no pause starts, and Qt shows its own tooltip with the
    // control's text.
    hint_->setActive(false);
    QTest::mouseMove(other_, QPoint(10, 10));
    QTRY_VERIFY(!hint_->Pausing());
    QCOMPARE(hint_->VisibleBalloon(), nullptr);
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), other_->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(other_, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Rate"));
}

QTEST_MAIN(TestBalloonHint)
#include "balloon_hints_test.moc"
