// The windows on a real X server under a window manager (openbox, started by
// this test), driven by real X input: the window's name as older window
// managers read it, clicks on the minimise picture, and the About box's
// first opening with the frame the window manager gives it.
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include "tests/window/window_fixture.h"
#include "widgets/glyph_label.h"

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) return QStringLiteral("<no answer>");
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void XInput(const QStringList& arguments) { Run(QStringLiteral("xdotool"), arguments); }

// The window's position once the window manager has stopped placing it.
QPoint SettledPosition(const QWidget& window) {
    QPoint last = window.pos();
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(100);
        if (window.pos() == last) return last;
        last = window.pos();
    }
    return last;
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    QProcess windowManager_;

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty(),
                 "openbox is not installed (scripts/setup-debian.sh installs it)");
        windowManager_.start(QStringLiteral("openbox"), {});
        QVERIFY(windowManager_.waitForStarted());
        // Running once it has announced itself on the root window.
        QTRY_VERIFY_WITH_TIMEOUT(
            Run(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QLatin1String("window id")),
            10000);
    }

    void cleanupTestCase() {
        windowManager_.terminate();
        windowManager_.waitForFinished(5000);
    }

    void everyWindowManagerReadsTheTitle() {
        ShownWindow w;
        const QString id = QString::number(w->winId());
        for (const char* property : {"WM_NAME", "_NET_WM_NAME"}) {
            const QString answer =
                Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QLatin1String(property)});
            QVERIFY2(answer.contains(QLatin1String("\"Fintaro Calculator\"")), qPrintable(answer));
        }
    }

    void minimisePictureWithRealClicks_data() {
        QTest::addColumn<QStringList>("input");  // xdotool, at the picture
        QTest::addColumn<bool>("minimised");
        QTest::newRow("left click") << QStringList{"click", "1"} << true;
        QTest::newRow("right click") << QStringList{"click", "3"} << false;
        QTest::newRow("left press dragged 100 px")
            << QStringList{"mousedown", "1", "mousemove_relative", "--", "0", "100", "mouseup", "1"}
            << false;
    }

    void minimisePictureWithRealClicks() {
        QFETCH(QStringList, input);
        QFETCH(bool, minimised);
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        // The frameless window's client area starts at its position.
        const QPoint start = SettledPosition(*w.form);
        const QPoint picture = start + QPoint(w->width() - 22, 11);
        XInput({QStringLiteral("mousemove"), QString::number(picture.x()),
                QString::number(picture.y())});
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), picture, 5000);
        XInput(input);
        if (minimised)
            QTRY_VERIFY_WITH_TIMEOUT(w->windowState() & Qt::WindowMinimized, 5000);
        else
            QTest::qWait(500);
        QCOMPARE(bool(w->windowState() & Qt::WindowMinimized), minimised);
        // Not closed: the program goes on.
        QVERIFY(w->isVisible());
        if (!minimised) QCOMPARE(w->pos(), start);
    }

    // Centred on the screen, frame included, to the pixel, the first time too.
    void aboutBoxOpensCentred() {
        ShownWindow w;
        const QRect screen = w->screen()->geometry();
        QRect frame;
        QTimer::singleShot(0, w.about.get(), [&] {
            QTest::qWait(1000);
            frame = w.about->frameGeometry();
            w.about->accept();
        });
        w->GlyphLabel1->click();
        QVERIFY(frame.height() > w.about->height());  // the window manager's title bar
        QCOMPARE(frame.topLeft(),
                 screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                           (screen.height() - frame.height()) / 2));
    }
};

FINTARO_WINDOW_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
