// The windows on a real X server under a window manager (openbox, started by
// this test), driven by real X input: the window's name as older window
// managers read it, clicks on the minimise picture, and the About box's
// first opening with the frame the window manager gives it, its hints and
// the actions the window manager offers, and a real click into an entry
// field.
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "app/compound_page.h"
#include "app/header_panel.h"
#include "tests/window/window_fixture.h"
#include "widgets/glyph_link.h"

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) return QStringLiteral("<no answer>");
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void XInput(const QStringList& arguments) { Run(QStringLiteral("xdotool"), arguments); }

// Counts the mouse releases the widgets it watches receive, and the moves
// the program makes of them (a move of its own is sent straight away; one
// the window manager makes comes in from the window system).
class EventCounter : public QObject {
public:
    int releases = 0;
    int ownMoves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) ++releases;
        if (event->type() == QEvent::Move && !event->spontaneous()) ++ownMoves;
        return false;
    }
};

// The window's frame extents once the window manager has framed it: set by
// the window manager when it takes the window on, before it maps it.
bool Framed(const QWidget& window) {
    return Run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                         QStringLiteral("_NET_FRAME_EXTENTS")})
        .contains(QLatin1Char('='));
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    QProcess windowManager_;
    // Openbox unless the run names another (IceWM).
    const QString windowManagerName_ =
        qEnvironmentVariable("FINTARO_TEST_WINDOW_MANAGER", QStringLiteral("openbox"));

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(windowManagerName_).isEmpty(),
                 qPrintable(windowManagerName_ +
                            QStringLiteral(" is not installed (scripts/setup-debian.sh "
                                           "installs it)")));
        windowManager_.start(windowManagerName_, {});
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
        QTRY_VERIFY_WITH_TIMEOUT(Framed(*w.form), 10000);
        QWidget* picture = w->minimiseButton;
        EventCounter counter;
        picture->installEventFilter(&counter);
        w->installEventFilter(&counter);
        // The pointer placed by the X server relative to the window itself,
        // wherever the window manager put it; in place once Qt has seen it
        // enter the picture.
        const QPoint inPicture = picture->mapTo(w.form.get(), picture->rect().center());
        // From outside the window first: a pointer already resting where the
        // picture comes up (left there by the row before) makes no move into it.
        XInput({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), QPoint(0, 0), 10000);
        XInput({QStringLiteral("mousemove"), QStringLiteral("--window"),
                QString::number(w->winId()), QString::number(inPicture.x()),
                QString::number(inPicture.y())});
        QTRY_VERIFY_WITH_TIMEOUT(picture->underMouse(), 10000);
        XInput(input);
        // The picture acts on the release, which it receives in every case.
        QTRY_VERIFY_WITH_TIMEOUT(counter.releases > 0, 10000);
        QCOMPARE(bool(w->windowState() & Qt::WindowMinimized), minimised);
        // Not closed: the program goes on.
        QVERIFY(w->isVisible());
        // Not dragged by the picture either. (Qt's own idea of the window's
        // position may lag behind the window manager's, so the moves the
        // program makes are counted instead.)
        QCOMPARE(counter.ownMoves, 0);
    }

    // A click into a field not yet focused selects its whole edit form, so
    // that typing replaces it; a click into the focused field places the caret.
    void aClickIntoAFieldSelectsItsEditForm() {
        ShownWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        QTRY_VERIFY_WITH_TIMEOUT(Framed(*w.form), 10000);
        QLineEdit* field = w->Page<CompoundPage>()->periodsField;
        QVERIFY(!field->hasFocus());
        const QPoint inField = field->mapTo(w.form.get(), QPoint(field->width() - 8, 8));
        const auto click = [&] {
            XInput({QStringLiteral("mousemove"), QStringLiteral("--window"),
                    QString::number(w->winId()), QString::number(inField.x()),
                    QString::number(inField.y())});
            QTRY_VERIFY_WITH_TIMEOUT(field->underMouse(), 10000);
            XInput({QStringLiteral("click"), QStringLiteral("1")});
        };
        click();
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(field->selectedText(), QStringLiteral("10"), 10000);
        XInput({QStringLiteral("type"), QStringLiteral("36")});
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("36"), 10000);
        click();
        QTRY_VERIFY_WITH_TIMEOUT(!field->hasSelectedText(), 10000);
        QCOMPARE(field->text(), QStringLiteral("36"));
    }

    // A fixed dialog with a close button only. The box asks for it in the
    // hints X window managers read: a dialog, its least and largest size its
    // own size, and Motif functions and decorations without minimise or
    // maximise. Openbox then offers to close and move it, never to maximise
    // or resize it. (Openbox 3.6 keeps minimising for every dialog: it drops
    // that only for menus, toolbars, splash screens, desktops and docks, and
    // reads no more of the Motif functions than move and resize.) IceWM,
    // which reads them all, offers no minimising either.
    void aboutBoxIsAFixedDialogWithACloseButton() {
        ShownWindow w;
        QString actions;
        QString hints;
        bool offered = false;
        QTimer::singleShot(0, w.about.get(), [&] {
            const QString id = QString::number(w.about->winId());
            // Set by the window manager once it has taken the box on.
            offered = QTest::qWaitFor(
                [&] {
                    actions =
                        Run(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
                    return actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE"));
                },
                10000);
            hints = Run(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE"),
                         QStringLiteral("WM_NORMAL_HINTS"), QStringLiteral("_MOTIF_WM_HINTS")});
            w.about->accept();
        });
        w->header->aboutLink->click();
        QVERIFY2(offered, qPrintable(actions));

        QVERIFY2(hints.contains(QLatin1String("= _NET_WM_WINDOW_TYPE_DIALOG")), qPrintable(hints));
        const QString size =
            QStringLiteral("%1 by %2").arg(w.about->width()).arg(w.about->height());
        QVERIFY2(hints.contains(QLatin1String("minimum size: ") + size) &&
                     hints.contains(QLatin1String("maximum size: ") + size),
                 qPrintable(hints));
        // flags, functions, decorations: functions and decorations given,
        // neither with minimise (0x8, 0x20) or maximise (0x10, 0x40).
        const QRegularExpressionMatch motif =
            QRegularExpression(QStringLiteral("_MOTIF_WM_HINTS\\S* = (\\w+), (\\w+), (\\w+)"))
                .match(hints);
        QVERIFY2(motif.hasMatch(), qPrintable(hints));
        const auto field = [&motif](int i) { return motif.captured(i).toUInt(nullptr, 16); };
        QCOMPARE(field(1) & 0x3u, 0x3u);
        QCOMPARE(field(2) & 0x18u, 0u);
        QVERIFY(field(2) & 0x20u);  // close
        QCOMPARE(field(3) & 0x60u, 0u);

        QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE")), qPrintable(actions));
        QStringList refused{QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"),
                            QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")};
        // IceWM lists resizing for any window, and lets its size hints hold it.
        if (windowManagerName_ == QLatin1String("icewm"))
            refused << QStringLiteral("_NET_WM_ACTION_MINIMIZE");
        else
            refused << QStringLiteral("_NET_WM_ACTION_RESIZE");
        for (const QString& action : refused)
            QVERIFY2(!actions.contains(action), qPrintable(actions));
    }

    // Centred on the screen, frame included, to the pixel, the first time too.
    void aboutBoxOpensCentred() {
        ShownWindow w;
        const QRect screen = w->screen()->geometry();
        QRect frame;
        bool placed = false;
        QTimer::singleShot(0, w.about.get(), [&] {
            // Placed once the window manager has made it active: it sends the
            // placement before the activation. Its frame is known once Qt has
            // read the extents the window manager set.
            placed = QTest::qWaitForWindowActive(w.about.get(), 10000) &&
                     QTest::qWaitFor(
                         [&] { return w.about->frameGeometry().size() != w.about->size(); }, 10000);
            frame = w.about->frameGeometry();
            w.about->accept();
        });
        w->header->aboutLink->click();
        QVERIFY(placed);
        QVERIFY(frame.height() > w.about->height());  // the window manager's title bar
        QCOMPARE(frame.topLeft(),
                 screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                           (screen.height() - frame.height()) / 2));
    }
};

FINTARO_WINDOW_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
