/*
 * Tests AboutBox, a fixed-size dialog with a white panel holding the program icon, web link,
 * product name, version and comments, plus an OK button below it. The look and layout checks
 * inspect a box that is never shown, through its public child pointers or by object name. The
 * remaining tests open the box with ShowCentredModal and act from a zero-delay timer that fires
 * inside the modal loop; runModal rejects the box afterwards if the checks left it open, so a
 * failed check cannot hang the run. The web link test reads the addresses captured by UrlRecorder.
 */
#include "app/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/product_info.h"
#include "url_recorder.h"
#include "widgets/glyph_link.h"

namespace {

// Uses the frame size, decorations included; for example a 338×230 frame on a 1920×1080 screen
// gives (791, 425), with integer division rounding down.
QPoint centredOnPrimaryScreen(const QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = window.frameGeometry().size();
    return screen.topLeft() +
           QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

// Runs the box modally; `whileOpen` runs inside the modal loop and must close it.
int runModal(AboutBox& box, const std::function<void()>& whileOpen) {
    // The zero-delay timer only fires once ShowCentredModal's event loop is running, so whileOpen
    // sees the box already shown; using box as context drops the timer if box is destroyed first.
    QTimer::singleShot(0, &box, [&] {
        whileOpen();
        if (box.isVisible()) box.reject();  // a failed check must not hang the test
    });
    // The tests expect 1 when OK, Return or Enter closes the box.
    return box.ShowCentredModal();
}

}  // namespace

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    void windowLook();
    void elements_data();
    void elements();
    void shownTwiceCentredEachTime();
    void closing_data();
    void closing();
    void webLinkOpensTheAddressAndStaysOpen();
};

void TestAboutBox::windowLook() {
    AboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About Fintaro Calculator"));
    QCOMPARE(box.size(), QSize(338, 204));
    // Minimum and maximum both equal the size, so the box cannot be resized.
    QCOMPARE(box.minimumSize(), QSize(338, 204));
    QCOMPARE(box.maximumSize(), QSize(338, 204));
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The window background takes the button colour; only the panel is white.
    QCOMPARE(box.palette().color(QPalette::Window), box.palette().color(QPalette::Button));
    QCOMPARE(box.font().family(), QStringLiteral("Verdana"));
    QCOMPARE(box.font().pixelSize(), 12);

    QCOMPARE(box.panel->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!box.programIcon->pixmap().isNull());
    QVERIFY(box.programIcon->hasScaledContents());
    QVERIFY(box.okButton->isDefault());
    QVERIFY(box.webLink->ImageList().isEmpty());
    QCOMPARE(box.webLink->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(box.comments->wordWrap());
    QVERIFY(box.comments->font().bold());
}

void TestAboutBox::elements_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");  // empty size: only the position is fixed
    QTest::addColumn<QString>("text");

    QTest::newRow("panel") << "panel"
                           << "aboutBox" << QRect(8, 8, 321, 153) << QString();
    QTest::newRow("programIcon") << "programIcon"
                                 << "panel" << QRect(8, 10, 147, 89) << QString();
    // Rows with a zero size fix only the position; these widgets size themselves to their text.
    QTest::newRow("webLink") << "webLink"
                             << "panel" << QRect(168, 32, 0, 0) << "fintarocalc.example";
    QTest::newRow("productName") << "productName"
                                 << "panel" << QRect(168, 48, 0, 0) << "Calculator";
    QTest::newRow("version") << "version"
                             << "panel" << QRect(168, 85, 0, 0) << "Version 1.00";
    // The comments label is empty, so the fit checks at the end of elements are skipped for it.
    QTest::newRow("comments") << "comments"
                              << "panel" << QRect(16, 120, 289, 14) << "";
    QTest::newRow("okButton") << "okButton"
                              << "aboutBox" << QRect(135, 172, 75, 25) << "OK";
}

void TestAboutBox::elements() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    AboutBox box;
    // Found by object name; the parent is checked by its object name as well.
    auto* widget = box.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    if (geometry.size().isEmpty()) {
        QCOMPARE(widget->pos(), geometry.topLeft());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    // Whatever holds text shows it whole inside the panel.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
    } else if (auto* link = qobject_cast<GlyphLink*>(widget)) {
        QCOMPARE(link->Caption(), text);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
    }
    if (!text.isEmpty()) {
        // The widget is at least as wide as its text and lies wholly inside its parent's
        // rectangle.
        QVERIFY(widget->width() >= widget->fontMetrics().horizontalAdvance(text));
        QVERIFY(widget->parentWidget()->rect().contains(widget->geometry()));
    }
}

void TestAboutBox::shownTwiceCentredEachTime() {
    QWidget mainWindow;
    mainWindow.setGeometry(10, 10, 300, 200);
    mainWindow.show();
    AboutBox box(&mainWindow);

    for (int round = 0; round < 2; ++round) {
        // Wherever it was left, it comes back in the middle of the screen.
        box.move(3 + round * 50, 7);
        QPoint shownAt;
        bool modal = false;
        const int result = runModal(box, [&] {
            shownAt = box.frameGeometry().topLeft();
            // Checked inside the loop: the box is visible and is the application's active modal
            // widget.
            modal = box.isVisible() && QApplication::activeModalWidget() == &box;
            box.okButton->click();
        });
        QVERIFY(modal);
        QCOMPARE(shownAt, centredOnPrimaryScreen(box));
        QCOMPARE(result, 1);
        QVERIFY(!box.isVisible());
    }
    // Still the same box afterwards.
    QCOMPARE(mainWindow.findChildren<AboutBox*>().size(), 1);
}

void TestAboutBox::closing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestAboutBox::closing() {
    QFETCH(int, key);
    AboutBox box;
    bool okHadFocus = false;
    const int result = runModal(box, [&] {
        // If the box never becomes active the key is not sent; runModal then rejects it, so
        // okHadFocus stays false and the checks fail.
        if (!QTest::qWaitForWindowActive(&box)) return;
        okHadFocus = box.okButton->hasFocus();
        // The key goes to the focused widget, expected to be the OK button, or to the box if
        // nothing has focus.
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&box),
            Qt::Key(key));
    });
    QVERIFY(okHadFocus);
    QCOMPARE(result, 1);
}

void TestAboutBox::webLinkOpensTheAddressAndStaysOpen() {
    const UrlRecorder recorder;
    AboutBox box;
    bool stillOpen = false;
    // The link is clicked inside the modal loop; the box must still be visible afterwards, and
    // accept ends the loop.
    runModal(box, [&] {
        QTest::mouseClick(box.webLink, Qt::LeftButton);
        stillOpen = box.isVisible();
        box.accept();
    });
    // Exactly one address is opened: the product's web address.
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://fintarocalc.example/"))});
    QCOMPARE(QString::fromLatin1(fintaro::kProductWebAddress),
             QStringLiteral("https://fintarocalc.example/"));
    QVERIFY(stillOpen);
}

QTEST_MAIN(TestAboutBox)
#include "about_box_test.moc"
