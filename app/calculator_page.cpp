/*
 * Builds the controls every calculator page shares and moves a run's data between those controls
 * and the core. A derived page's constructor calls AddFields, AddCalculateButton, AddTableBox and
 * the other builders to lay out its controls. AddFields records each row with its built field in
 * fields_, and ReadInput, ShowResult and ShownFields later walk that list in row order. The
 * Calculate button and the table box both emit runRequested, and the totals link emits
 * chartRequested. A result control must be set before ShowResult runs, and keyPressEvent clicks
 * calculateButton, so AddCalculateButton has to have run first.
 */
#include "app/calculator_page.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/form_builder.h"
#include "core/guarded.h"
#include "widgets/glyph_link.h"
#include "widgets/result_text.h"

// `name` is read as Latin-1 and becomes the prefix of every object name the builders set; for
// example, "card" gives "cardPage" and "cardCalculateButton".
CalculatorPage::CalculatorPage(core::Calculator calculator, const char* name,
                               const QString& tabCaption, const QString& menuCaption,
                               bool leaveClearsTableBox, QWidget* parent)
    : QWidget(parent),
      calculator_(calculator),
      name_(QString::fromLatin1(name)),
      tabCaption_(tabCaption),
      menuCaption_(menuCaption),
      leaveClearsTableBox_(leaveClearsTableBox) {
    setObjectName(name_ + QStringLiteral("Page"));
    form::FillBackground(this, Qt::white);
}

// Each row gets a coloured box drawn first, with the field placed on top of it. The returned
// fields are in row order, so a derived page can take fields[0] as its first row.
std::vector<EntryField*> CalculatorPage::AddFields(std::span<const FieldRow> rows,
                                                   QWidget* container) {
    if (!container) container = this;
    std::vector<EntryField*> built;
    for (const FieldRow& row : rows) {
        form::Shape(container, row.box, form::kFieldColor, Qt::black);
        auto* edit = new EntryField(row.kind, QString::fromLatin1(row.text), container);
        edit->setObjectName(QString::fromLatin1(row.objectName));
        edit->setGeometry(row.place);
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Base, form::kFieldColor);
        edit->setPalette(pal);
        edit->setToolTip(QString::fromLatin1(row.hint));
        // fields_ stores the row's own address, not a copy, which is why rows must outlive the
        // page.
        fields_.push_back({&row, edit});
        built.push_back(edit);
    }
    // The labels after all the fields, so that each lies under the boxes it
    // may touch, as the page has always been drawn.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row with no label gets neither a label nor an accessible name here, and the page must
        // name that field itself.
        if (!rows[i].label) continue;
        const QString caption = QString::fromLatin1(rows[i].label);
        // Labels go on the page, not on `container`, so labelAt is in page coordinates even when
        // the field sits on a panel.
        QLabel* label = form::Label(this, caption, rows[i].labelAt);
        // Only a caption with a mnemonic gets a buddy, so that Alt plus the letter focuses the
        // field; for example, "&Interest Rate (%):" gives Alt+I.
        if (caption.contains(QLatin1Char('&'))) label->setBuddy(built[i]);
        // Assistive technology names each field after its label, without the "&".
        built[i]->setAccessibleName(form::PlainCaption(caption));
    }
    return built;
}

void CalculatorPage::AddCalculateButton(const QRect& geometry, const QString& hint) {
    calculateButton = form::Button(this, QStringLiteral("&Calculate"), geometry);
    calculateButton->setObjectName(name_ + QStringLiteral("CalculateButton"));
    calculateButton->setToolTip(hint);
    // The signal is connected straight to the page's signal, so a click reaches listeners of
    // runRequested with no slot in between.
    connect(calculateButton, &QPushButton::clicked, this, &CalculatorPage::runRequested);
}

void CalculatorPage::AddTableBox(const QString& caption, const QRect& geometry,
                                 const QString& hint) {
    tableBox = form::CheckBox(this, caption, geometry);
    tableBox->setObjectName(name_ + QStringLiteral("TableBox"));
    tableBox->setToolTip(hint);
    // A click on the box asks for a run in both directions, checking and unchecking alike.
    connect(tableBox, &QCheckBox::clicked, this, &CalculatorPage::runRequested);
}

void CalculatorPage::AddTotalsLink(QPoint at) {
    totalsLink = form::MakeGlyphLink(this, QStringLiteral("Totals and Chart"),
                                     {form::Art(QStringLiteral(":/art/glyph_chart.png"))}, 0, at);
    totalsLink->setObjectName(name_ + QStringLiteral("TotalsLink"));
    totalsLink->setToolTip(
        QStringLiteral("Shows the total interest, the interest saved and the months to pay off, "
                       "with the balances charted"));
    // The tooltip is copied as the description, so hover text and screen reader description stay
    // the same.
    totalsLink->setAccessibleDescription(totalsLink->toolTip());
    connect(totalsLink, &GlyphLink::clicked, this, &CalculatorPage::chartRequested);
}

void CalculatorPage::AddPicture(int top) {
    picture = new QLabel(this);
    picture->setObjectName(name_ + QStringLiteral("Picture"));
    // Only the top varies from page to page; the left edge and the 74 by 45 size are fixed.
    picture->setGeometry(26, top, 74, 45);
    // A picture is named for what it shows, so that assistive technology
    // does not list a nameless image.
    picture->setAccessibleName(QStringLiteral("Coins stacked beside a rising bar chart"));
}

// `heading` is dereferenced, so it must not be null. The label starts with a prompt until the
// first result replaces it.
QLabel* CalculatorPage::AddResultText(const QRect& geometry, const QLabel* heading) {
    QLabel* label =
        form::WrappedLabel(this, QStringLiteral("Please press the calculate button"), geometry);
    label->setObjectName(name_ + QStringLiteral("ResultText"));
    label->setFont(form::Arial(13));
    form::SetTextColor(label, form::kRed);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleDescription(form::PlainCaption(heading->text()));
    // Registering the label here makes ShowResult write to it, unless SetResultControl later
    // replaces it.
    resultControl_ = label;
    return label;
}

// AddPicture must have run first, since `picture` starts out null.
void CalculatorPage::SetPicture(const QPixmap& pixmap) { picture->setPixmap(pixmap); }

// Links each widget to the next one; for example, {a, b, c} sets a→b, then b→c. A list of one or
// no widgets sets nothing.
void CalculatorPage::ChainTabOrder(std::initializer_list<QWidget*> chain) {
    QWidget* before = nullptr;
    for (QWidget* next : chain) {
        if (before) QWidget::setTabOrder(before, next);
        before = next;
    }
}

core::CalculatorInput CalculatorPage::ReadInput() const {
    core::CalculatorInput input;
    input.calculator = calculator_;
    // Every placed field is read, including any the calculator may ignore, and its text is
    // converted with toStdString, which gives UTF-8.
    for (const PlacedField& placed : fields_)
        input.fields.Set(placed.row->field, placed.edit->text().toStdString());
    return input;
}

void CalculatorPage::ShowResult(const core::CalculatorResult& result) {
    // Each rewrite goes to the first placed field with the same core field, and a rewrite for a
    // field that is not on this page is dropped.
    for (const core::FieldRewrite& rewrite : result.rewrites) {
        const auto written = std::find_if(
            fields_.begin(), fields_.end(),
            [&](const PlacedField& placed) { return placed.row->field == rewrite.field; });
        if (written != fields_.end())
            written->edit->SetProgramText(QString::fromStdString(rewrite.text));
    }
    ShowResultText(resultControl_, QString::fromStdString(result.resultText));
}

std::vector<core::ChartField> CalculatorPage::ShownFields(
    const core::CalculatorInput& input) const {
    std::vector<core::ChartField> shown;
    for (const PlacedField& placed : fields_) {
        // Fields the input does not read are left out, so the chart lists only the entries that
        // affected the run.
        if (!core::ReadsField(input, placed.row->field)) continue;
        const EntryField* edit = placed.edit;
        // A field still being edited is shown in the form it takes once left, not as the raw text
        // being typed.
        const QString text = edit->IsEditing() ? edit->DisplayForm() : edit->text();
        shown.push_back({edit->accessibleName().toStdString(), text.toStdString()});
    }
    return shown;
}

void CalculatorPage::keyPressEvent(QKeyEvent* event) {
    // Return or Enter anywhere on the page, a field included, presses Calculate;
    // the focus stays where it is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        core::Guarded([this] { calculateButton->click(); });
        // Returning without calling the base class keeps the key from passing on to the parent
        // widget.
        return;
    }
    QWidget::keyPressEvent(event);
}
