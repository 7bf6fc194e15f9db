// Makes the manual's pictures from the real windows, drawn off screen: the
// main window, the mortgage page with its table, and the Balance Chart of a
// 30-year mortgage with its Schedule tab. Run by the build, so that the
// pictures always show the program as built:
//   make_manual_pictures <folder>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTabWidget>
#include <cstdio>

#include "app/application.h"
#include "app/main_window.h"
#include "app/mortgage_page.h"
#include "chart/balance_chart_view.h"
#include "chart/balance_chart_window.h"
#include "widgets/glyph_link.h"

namespace {

// Lets every pending paint and layout land.
void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// The window as drawn, transparent outside its shape: a skinned window's
// rounded corners hold the skin's key colour, which the screen never shows.
QImage Shaped(QWidget* window) {
    const QImage drawn =
        window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRegion shape = window->mask();
    if (shape.isEmpty()) return drawn;
    QImage cut(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    cut.fill(Qt::transparent);
    QPainter painter(&cut);
    painter.setClipRegion(shape);
    painter.drawImage(0, 0, drawn);
    return cut;
}

bool Save(QWidget* window, const QDir& folder, const char* name) {
    Settle();
    const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (Shaped(window).save(path)) return true;
    std::fprintf(stderr, "make_manual_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_manual_pictures <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) return 1;

    MainWindow window{core::RegionalSettings{}};
    window.desktop.currentDate = [] { return QDate(2026, 12, 1); };
    window.show();
    Settle();
    bool saved = Save(&window, folder, "main-window");

    window.MenuItemOf(core::Calculator::Mortgage)->trigger();
    auto* mortgage = window.Page<MortgagePage>();
    mortgage->amountField->setText(QStringLiteral("$200000"));
    mortgage->termField->setText(QStringLiteral("360 months"));
    mortgage->rateField->setText(QStringLiteral("6.5%"));
    mortgage->extraField->setText(QStringLiteral("$200"));
    mortgage->tableBox->click();
    saved = Save(&window, folder, "mortgage-table") && saved;

    // Two what-ifs pinned, without and with $200 more a month, and $500
    // more shown, read out at one month.
    mortgage->extraField->setText(QStringLiteral("$0"));
    mortgage->calculateButton->click();
    mortgage->totalsLink->click();
    BalanceChartWindow* chart = window.ChartWindow();
    if (!chart) return 1;
    Settle();
    for (const char* extra : {"$200", "$500"}) {
        if (!chart->PinThisRun()) std::fprintf(stderr, "make_manual_pictures: no pin\n");
        mortgage->extraField->setText(QString::fromLatin1(extra));
        mortgage->calculateButton->click();
    }
    Settle();
    chart->chartView->ReadOutAt(120);
    saved = Save(chart, folder, "balance-chart") && saved;
    chart->views->setCurrentWidget(chart->schedulePage);
    saved = Save(chart, folder, "schedule") && saved;
    return saved ? 0 : 1;
}
