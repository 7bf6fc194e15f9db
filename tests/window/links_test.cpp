// The header's links: the logo's hover look, the web page, Help, About, and
// what assistive technology sees of the fields and links.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/compound_page.h"
#include "app/credit_card_page.h"
#include "app/header_panel.h"
#include "app/mortgage_page.h"
#include "app/product_info.h"
#include "app/table_panel.h"
#include "url_recorder.h"
#include "widgets/glyph_link.h"
#include "window_fixture.h"

// Each test function gets a fresh UrlRecorder through init and cleanup, so Opened() holds only the
// URLs opened during that function.
class LinksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<UrlRecorder> recorder_;
    const QList<QUrl>& Opened() const { return recorder_->opened; }

    // The logo's hover look is read from the WindowText colour of its palette.
    static QColor TextColor(QLabel* label) { return label->palette().color(QPalette::WindowText); }

private slots:
    void init() { recorder_ = std::make_unique<UrlRecorder>(); }

    void cleanup() { recorder_.reset(); }

    // Hovering the middle piece must restyle all three pieces. QTRY waits because the change
    // arrives through hover events.
    void hoveringAnyPieceHighlightsTheWholeLogo() {
        ShownWindow w;
        QTest::mouseMove(w->header->logoMiddle, w->header->logoMiddle->rect().center());
        QTRY_COMPARE(TextColor(w->header->logoStart), QColor(0, 0, 128));
        for (QLabel* piece : {w->header->logoStart, w->header->logoMiddle, w->header->logoEnd}) {
            QCOMPARE(TextColor(piece), QColor(0, 0, 128));
            QVERIFY(piece->font().bold());
            QVERIFY(piece->font().underline());
        }
        // Moving onto a field ends the hover. The middle piece returns to orange and the ends to
        // black, while bold stays and only the underline goes.
        QTest::mouseMove(w->Page<CompoundPage>()->principalField, QPoint(5, 5));
        QTRY_COMPARE(TextColor(w->header->logoMiddle), QColor(255, 128, 0));
        QCOMPARE(TextColor(w->header->logoStart), QColor(0, 0, 0));
        QCOMPARE(TextColor(w->header->logoEnd), QColor(0, 0, 0));
        for (QLabel* piece : {w->header->logoStart, w->header->logoMiddle, w->header->logoEnd}) {
            QVERIFY(piece->font().bold());
            QVERIFY(!piece->font().underline());
        }
    }

    void everyWebLinkOpensTheSameAddress() {
        ShownWindow w;
        // Three logo pieces and the About box's web link make the 4 openings counted below, each
        // of the same address.
        for (QLabel* piece : {w->header->logoStart, w->header->logoMiddle, w->header->logoEnd})
            QTest::mouseClick(piece, Qt::LeftButton);
        w.about->webLink->click();
        QCOMPARE(Opened().size(), 4);
        for (const QUrl& url : Opened())
            QCOMPARE(url, QUrl(QString::fromLatin1(fintaro::kProductWebAddress)));
    }

    void helpOpensTheFileBesideTheExecutableOnly() {
        ShownWindow w;
        // Only the help file beside the executable counts. A decoy in the working directory must
        // be ignored, and any real file beside the executable is removed first.
        const QString helpPath =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help.chm"));
        const QString savedDir = QDir::currentPath();
        QTemporaryDir elsewhere;
        // A help file in the working directory is not looked at.
        QFile decoy(elsewhere.filePath(QStringLiteral("help.chm")));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.close();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        QFile::remove(helpPath);
        // Without the file beside it, the manual (none here, so a message).
        w->manualFolders = {QStringLiteral("/nonexistent")};
        w->header->helpLink->click();
        QVERIFY(Opened().isEmpty());
        QCOMPARE(w.errors.size(), 1);

        QFile help(helpPath);
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        w->header->helpLink->click();
        // The file is removed and the working directory restored before the comparison, so a
        // failed check cannot leave either behind.
        QFile::remove(helpPath);
        QDir::setCurrent(savedDir);
        QCOMPARE(Opened(), QList<QUrl>{QUrl::fromLocalFile(helpPath)});
    }

    // The window makes its about box on the first click, as the program does.
    void aboutShowsTheSameBoxCentredAndEnterClosesIt() {
        ShownWindow w;
        // With the pointer null, the window must create its About box on the first click and reuse
        // it on the second.
        w->aboutBox = nullptr;
        QList<QRect> seen;
        QList<AboutBox*> boxes;
        for (int run = 0; run < 2; ++run) {
            // The window moves from (0,0) to (60,40) between runs, so a box centred on the window
            // rather than the screen would land elsewhere.
            w->move(run * 60, run * 40);
            // The timer fires while the modal box runs its own event loop. It records the active
            // modal widget, appending null and stopping if there is none, and presses Enter.
            QTimer::singleShot(100, [&] {
                auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
                boxes.append(box);
                if (!box) return;
                seen.append(box->frameGeometry());
                QTest::keyClick(box, Qt::Key_Return);
            });
            w->header->aboutLink->click();
            QVERIFY(w->aboutBox != nullptr);
            // The click returns once Enter closed the box, and result 1 is QDialog::Accepted.
            QCOMPARE(w->aboutBox->result(), 1);
        }
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0], w->aboutBox);
        QCOMPARE(boxes[1], w->aboutBox);
        QCOMPARE(w->aboutBox->parentWidget(), w.form.get());
        const QPoint centre = w->screen()->geometry().center();
        // Each box's frame centre must be within one pixel of the screen's centre on both axes.
        for (const QRect& r : seen) QVERIFY(qAbs(r.center().x() - centre.x()) <= 1);
        for (const QRect& r : seen) QVERIFY(qAbs(r.center().y() - centre.y()) <= 1);
    }

    void assistiveTechnologyNamesEveryFieldAndCanPressEveryLink() {
        ShownWindow w;
        // Without this the interfaces below would report no accessibility state.
        QAccessible::setActive(true);
        for (QWidget* field : std::initializer_list<QWidget*>{
                 w->Page<CompoundPage>()->principalField, w->Page<CompoundPage>()->periodsField,
                 w->Page<CompoundPage>()->rateField, w->Page<CompoundPage>()->withdrawalField,
                 w->Page<CompoundPage>()->withdrawFromField, w->Page<CompoundPage>()->resultField,
                 w->Page<MortgagePage>()->amountField, w->Page<MortgagePage>()->paymentField,
                 w->Page<MortgagePage>()->rateField, w->Page<MortgagePage>()->extraField,
                 w->Page<MortgagePage>()->termField, w->Page<MortgagePage>()->resultText,
                 w->Page<CreditCardPage>()->balanceField, w->Page<CreditCardPage>()->paymentField,
                 w->Page<CreditCardPage>()->rateField, w->Page<CreditCardPage>()->extraField,
                 w->Page<CreditCardPage>()->resultText}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
            QVERIFY(a);
            const QString name = a->text(QAccessible::Name);
            // A name containing '&' would mean a mnemonic marker from a label leaked into what is
            // read aloud.
            QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('&')),
                     qPrintable(field->objectName() + ": " + name));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w->Page<CompoundPage>()->rateField)
                     ->text(QAccessible::Name),
                 QStringLiteral("Interest Rate (%):"));

        QStringList exportAsked;
        // The stub records the file name offered and returns an empty path, so no file is written.
        w->desktop.askExportPath = [&](const QString& offered) {
            exportAsked.append(offered);
            return QString();
        };
        for (QWidget* link : std::initializer_list<QWidget*>{
                 w->header->aboutLink, w->header->viewLink, w->tablePanel->printLink,
                 w->tablePanel->exportLink, w->header->helpLink, w->tablePanel->chartLink,
                 w->header->logoStart, w->header->logoMiddle, w->header->logoEnd}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(link);
            QVERIFY(a);
            const auto* glyphLink = qobject_cast<GlyphLink*>(link);
            // The accessible name must equal the visible caption: Caption() for a GlyphLink, or
            // the text otherwise.
            const QString caption =
                glyphLink ? glyphLink->Caption() : qobject_cast<QLabel*>(link)->text();
            QVERIFY(!caption.isEmpty());
            QCOMPARE(a->text(QAccessible::Name), caption);
            QVERIFY(a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        // Pressing through accessibility must reach the same export request as a click, offering
        // "export.csv".
        QAccessible::queryAccessibleInterface(w->tablePanel->exportLink)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(exportAsked, QStringList{QStringLiteral("export.csv")});
        // Pressing one logo piece through accessibility opens exactly one URL.
        QAccessible::queryAccessibleInterface(w->header->logoMiddle)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Opened().size(), 1);
    }
};

FINTARO_WINDOW_TEST_MAIN(LinksTest)
#include "links_test.moc"
