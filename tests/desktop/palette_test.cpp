// The skin is a fixed design: a dark palette given to the whole application
// (as a dark desktop theme does) changes nothing in the main window, the View
// menu, the About box or the balloon hints. The desktop's own dialogs (print,
// save) are not ours and keep the theme.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/mortgage_page.h"
#include "tests/window/window_fixture.h"
#include "widgets/balloon_hints.h"
#include "widgets/page_tabs.h"

namespace {

// The "darker" scheme of a desktop theme tool, in the roles that matter.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(53, 53, 53), base(42, 42, 42), text(230, 230, 230);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::BrightText, Qt::red);
        dark.setColor(group, QPalette::Light, QColor(90, 90, 90));
        dark.setColor(group, QPalette::Midlight, QColor(70, 70, 70));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(20, 20, 20));
        dark.setColor(group, QPalette::Shadow, Qt::black);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
        dark.setColor(group, QPalette::Link, QColor(42, 130, 218));
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, QColor(130, 130, 130));
    }
    return dark;
}

QImage Grab(QWidget* widget) {
    QCoreApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ, apart from those inside `allowed` (a text caret).
QString Differences(const QImage& a, const QImage& b, const QRect& allowed = {}) {
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    int count = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !allowed.contains(x, y)) {
                if (count++ == 0)
                    first = QStringLiteral("first at %1,%2: %3 instead of %4")
                                .arg(x)
                                .arg(y)
                                .arg(QColor(b.pixel(x, y)).name(), QColor(a.pixel(x, y)).name());
            }
    return count ? QStringLiteral("%1 pixels differ, %2").arg(count).arg(first) : QString();
}

// The focused field's caret may blink between two pictures.
QRect CaretArea(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window) return {};
    return QRect(focus->mapTo(window, QPoint(0, 0)), focus->size());
}

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QPalette()); }

    void mainWindowIgnoresTheDesktopPalette_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("table");
        QTest::newRow("compound interest") << 0 << false;
        QTest::newRow("compound interest with table") << 0 << true;
        QTest::newRow("mortgage") << 1 << false;
        QTest::newRow("credit card with table") << 2 << true;
    }

    void mainWindowIgnoresTheDesktopPalette() {
        QFETCH(int, page);
        QFETCH(bool, table);
        auto prepare = [&](ShownWindow& w) {
            w->pageTabs->setCurrentIndex(page);
            if (page == 1) ShownWindow::Focus(w->Page<MortgagePage>()->amountField);
            if (page == 2) ShownWindow::Focus(w->Page<CreditCardPage>()->balanceField);
            QCheckBox* box = page == 0   ? w->Page<CompoundPage>()->tableBox
                             : page == 1 ? w->Page<MortgagePage>()->tableBox
                                         : w->Page<CreditCardPage>()->tableBox;
            box->setChecked(table);
        };
        ShownWindow light;
        prepare(light);
        const QImage before = Grab(light.form.get());

        // A theme changed while the program runs, and one in force at its start.
        QApplication::setPalette(DarkPalette());
        const QImage switched = Grab(light.form.get());
        QString wrong = Differences(before, switched, CaretArea(light.form.get()));

        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

        ShownWindow dark;
        prepare(dark);
        const QImage started = Grab(dark.form.get());
        wrong = Differences(before, started, CaretArea(dark.form.get()));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void viewMenuAboutBoxAndHintsIgnoreIt() {
        ShownWindow w;
        HintBalloon balloon(*w->balloonHints);
        QWidget* ours[] = {w->viewMenu, w.about.get(), &balloon};
        QList<QImage> before;
        for (QWidget* widget : ours) before.append(Grab(widget));
        QApplication::setPalette(DarkPalette());
        for (int i = 0; i < 3; ++i) {
            const QString wrong = Differences(before[i], Grab(ours[i]));
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(ours[i]->metaObject()->className() + (": " + wrong)));
            // Nothing they draw with comes from the application's palette.
            for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                              QPalette::Text, QPalette::Button, QPalette::ButtonText,
                              QPalette::Highlight, QPalette::HighlightedText})
                QVERIFY(ours[i]->palette().color(role) != DarkPalette().color(role));
        }
    }

    // The desktop's save and print dialogs are windows of their own: they take
    // the application's palette, not ours.
    void desktopDialogsKeepTheTheme() {
        ShownWindow w;
        QApplication::setPalette(DarkPalette());
        QWidget dialog(w.form.get(), Qt::Dialog);
        QCOMPARE(dialog.palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
    }
};

FINTARO_WINDOW_TEST_MAIN(PaletteTest)
#include "palette_test.moc"
