/*
 * Builds the header frame at a fixed place: three logo pieces laid end to end, the tagline and
 * three glyph links. The panel filters its own logo pieces' Enter and Leave events, turning the
 * whole logo navy, bold and underlined while the pointer is over any piece, and back to black,
 * orange and black afterwards. A click on any piece is passed on as logoClicked for the window to
 * act on.
 */
#include "app/header_panel.h"

#include <QEvent>
#include <QLabel>

#include "app/form_builder.h"
#include "app/product_info.h"
#include "core/guarded.h"
#include "widgets/glyph_link.h"
#include "widgets/text_link.h"

namespace {
const QColor kNavy(0, 0, 128);
const QColor kOrange(255, 128, 0);
// Places of the window's link glyphs.
constexpr int kHelpGlyph = 0;
constexpr int kViewGlyph = 1;
constexpr int kAboutGlyph = 4;
}  // namespace

HeaderPanel::HeaderPanel(const QList<QPixmap>& glyphs, QWidget* parent) : QFrame(parent) {
    setGeometry(8, 27, 393, 56);
    form::FillBackground(this, Qt::white);

    // The logo: the web domain in three pieces, each starting where the one
    // before it ends, so that they read as one word.
    const QFont logoFont = form::Verdana(27);
    const std::pair<const char*, QColor> pieces[] = {{fintaro::kLogoPiece1, Qt::black},
                                                     {fintaro::kLogoPiece2, kOrange},
                                                     {fintaro::kLogoPiece3, Qt::black}};
    TextLink* logo[3];
    // Each piece starts where the one before it ends: left grows by each width, so pieces 60, 40
    // and 50 pixels wide sit at 8, 68 and 108.
    int left = 8;
    for (int i = 0; i < 3; ++i) {
        logo[i] = new TextLink(QString::fromLatin1(pieces[i].first), this);
        logo[i]->setFont(logoFont);
        form::SetTextColor(logo[i], pieces[i].second);
        logo[i]->move(left, 2);
        // Sized after the font is set, so the width added to left is measured in the logo font.
        logo[i]->adjustSize();
        left += logo[i]->width();
        logo[i]->installEventFilter(this);
        // Each piece is named by its caption; all three open the same site.
        logo[i]->setAccessibleDescription(QString::fromLatin1(fintaro::kProductDomain));
        connect(logo[i], &TextLink::clicked, this, &HeaderPanel::logoClicked);
    }
    logoStart = logo[0];
    logoMiddle = logo[1];
    logoEnd = logo[2];
    tagline = form::Label(this, QStringLiteral("Free personal finance calculators"), {10, 36});
    tagline->setFont(form::Arial(11));

    viewLink = form::MakeGlyphLink(this, QStringLiteral("View"), glyphs, kViewGlyph, {337, 4});
    helpLink = form::MakeGlyphLink(this, QStringLiteral("Help"), glyphs, kHelpGlyph, {337, 21});
    aboutLink = form::MakeGlyphLink(this, QStringLiteral("About"), glyphs, kAboutGlyph, {337, 39});
}

bool HeaderPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == logoStart || watched == logoMiddle || watched == logoEnd) {
        if (event->type() == QEvent::Enter) core::Guarded([this] { HighlightLogo(); });
        if (event->type() == QEvent::Leave) core::Guarded([this] { UnhighlightLogo(); });
    }
    // Returning the base class's answer lets the pieces still receive these events.
    return QFrame::eventFilter(watched, event);
}

void HeaderPanel::HighlightLogo() {
    QFont font = logoStart->font();
    font.setBold(true);
    font.setUnderline(true);
    logoStart->setFont(font);
    form::SetTextColor(logoStart, kNavy);
    for (QLabel* piece : {logoMiddle, logoEnd}) {
        // The middle and end pieces copy the start's new font, so all three show the same bold,
        // underlined face.
        piece->setFont(logoStart->font());
        form::SetTextColor(piece, kNavy);
    }
}

void HeaderPanel::UnhighlightLogo() {
    form::SetTextColor(logoStart, Qt::black);
    form::SetTextColor(logoEnd, Qt::black);
    form::SetTextColor(logoMiddle, kOrange);
    QFont font = logoStart->font();
    // Bold stays on, as the logo font was made bold; only the underline and colours go back.
    font.setBold(true);
    font.setUnderline(false);
    for (QLabel* piece : {logoStart, logoMiddle, logoEnd}) piece->setFont(font);
}
