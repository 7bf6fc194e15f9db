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

#include "app/product_info.h"
#include "url_recorder.h"
#include "widgets/glyph_label.h"
#include "window_fixture.h"

class LinksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<UrlRecorder> recorder_;
    const QList<QUrl>& Opened() const { return recorder_->opened; }

    static QColor TextColor(QLabel* label) { return label->palette().color(QPalette::WindowText); }

private slots:
    void init() { recorder_ = std::make_unique<UrlRecorder>(); }

    void cleanup() { recorder_.reset(); }

    void hoveringAnyPieceHighlightsTheWholeLogo() {
        ShownWindow w;
        QTest::mouseMove(w->Label8, w->Label8->rect().center());
        QTRY_COMPARE(TextColor(w->Label7), QColor(0, 0, 128));
        for (QLabel* piece : {w->Label7, w->Label8, w->Label9}) {
            QCOMPARE(TextColor(piece), QColor(0, 0, 128));
            QVERIFY(piece->font().bold());
            QVERIFY(piece->font().underline());
        }
        QTest::mouseMove(w->compound_p, QPoint(5, 5));
        QTRY_COMPARE(TextColor(w->Label8), QColor(255, 128, 0));
        QCOMPARE(TextColor(w->Label7), QColor(0, 0, 0));
        QCOMPARE(TextColor(w->Label9), QColor(0, 0, 0));
        for (QLabel* piece : {w->Label7, w->Label8, w->Label9}) {
            QVERIFY(piece->font().bold());
            QVERIFY(!piece->font().underline());
        }
    }

    void everyWebLinkOpensTheSameAddress() {
        ShownWindow w;
        for (QLabel* piece : {w->Label7, w->Label8, w->Label9})
            QTest::mouseClick(piece, Qt::LeftButton);
        w.about->GlyphLabel1->click();
        QCOMPARE(Opened().size(), 4);
        for (const QUrl& url : Opened())
            QCOMPARE(url, QUrl(QString::fromLatin1(fintaro::kProductWebAddress)));
    }

    void helpOpensTheFileBesideTheExecutableOnly() {
        ShownWindow w;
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
        w->GlyphLabel5->click();
        QVERIFY(Opened().isEmpty());

        QFile help(helpPath);
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        w->GlyphLabel5->click();
        QFile::remove(helpPath);
        QDir::setCurrent(savedDir);
        QCOMPARE(Opened(), QList<QUrl>{QUrl::fromLocalFile(helpPath)});
    }

    // The window makes its about box on the first click, as the program does.
    void aboutShowsTheSameBoxCentredAndEnterClosesIt() {
        ShownWindow w;
        w->AboutBox = nullptr;
        QList<QRect> seen;
        QList<TAboutBox*> boxes;
        for (int run = 0; run < 2; ++run) {
            w->move(run * 60, run * 40);
            QTimer::singleShot(100, [&] {
                auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
                boxes.append(box);
                if (!box) return;
                seen.append(box->frameGeometry());
                QTest::keyClick(box, Qt::Key_Return);
            });
            w->GlyphLabel1->click();
            QVERIFY(w->AboutBox != nullptr);
            QCOMPARE(w->AboutBox->result(), 1);
        }
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0], w->AboutBox);
        QCOMPARE(boxes[1], w->AboutBox);
        QCOMPARE(w->AboutBox->parentWidget(), w.form.get());
        const QPoint centre = w->screen()->geometry().center();
        for (const QRect& r : seen) QVERIFY(qAbs(r.center().x() - centre.x()) <= 1);
        for (const QRect& r : seen) QVERIFY(qAbs(r.center().y() - centre.y()) <= 1);
    }

    void assistiveTechnologyNamesEveryFieldAndCanPressEveryLink() {
        ShownWindow w;
        QAccessible::setActive(true);
        for (QWidget* field : std::initializer_list<QWidget*>{
                 w->compound_p, w->compound_n, w->compound_r, w->compound_w, w->compound_minw,
                 w->compound_result, w->mortgage_p, w->mortgage_min, w->mortgage_r, w->mortgage_a,
                 w->mortgage_n, w->mortgage_result, w->creditcard_p, w->creditcard_m,
                 w->creditcard_r, w->creditcard_a, w->creditcard_result}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
            QVERIFY(a);
            const QString name = a->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('&')),
                     qPrintable(field->objectName() + ": " + name));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(w->compound_r)->text(QAccessible::Name),
                 QStringLiteral("Interest Rate (%):"));

        QStringList exportAsked;
        w->AskExportPath = [&](const QString& offered) {
            exportAsked.append(offered);
            return QString();
        };
        for (QWidget* link : std::initializer_list<QWidget*>{
                 w->GlyphLabel1, w->GlyphLabel2, w->GlyphLabel3, w->GlyphLabel4, w->GlyphLabel5,
                 w->GlyphLabel6, w->Label7, w->Label8, w->Label9}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(link);
            QVERIFY(a);
            const auto* glyphLink = qobject_cast<TGlyphLabel*>(link);
            const QString caption =
                glyphLink ? glyphLink->Caption() : qobject_cast<QLabel*>(link)->text();
            QVERIFY(!caption.isEmpty());
            QCOMPARE(a->text(QAccessible::Name), caption);
            QVERIFY(a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        QAccessible::queryAccessibleInterface(w->GlyphLabel4)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(exportAsked, QStringList{QStringLiteral("export.csv")});
        QAccessible::queryAccessibleInterface(w->Label8)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(Opened().size(), 1);
    }
};

FINTARO_WINDOW_TEST_MAIN(LinksTest)
#include "links_test.moc"
