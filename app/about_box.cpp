/*
 * Builds the About dialog and keeps it centred on its screen. The constructor gives it a fixed
 * size, a complete palette and font of its own, and a bevelled white panel holding the mascot, two
 * link widgets, the name and version labels and an initially empty comments label, with the OK
 * button below. The web link opens the product's web address itself, while the manual link only
 * re-emits its click as manualRequested. Centring happens in three places: before exec in
 * ShowCentredModal, again in showEvent, and in moveEvent whenever the frame size differs from the
 * one CentreOnScreen recorded in centredFrame_.
 */
#include "app/about_box.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "app/form_builder.h"
#include "app/product_info.h"
#include "widgets/glyph_link.h"
#include "widgets/light_palette.h"
#include "widgets/shell_open.h"

namespace {

// A white panel with a lowered outer and a raised inner bevel, one pixel each.
class BevelPanel : public QFrame {
public:
    explicit BevelPanel(QWidget* parent) : QFrame(parent) { form::FillBackground(this, Qt::white); }

protected:
    // rect() ends at width-1 and height-1, so every line lies inside the widget. For the 321x153
    // panel the outer ring spans 0..320 by 0..152 and the inner ring 1..319 by 1..151.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        auto bevel = [&p](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
            p.setPen(topLeft);
            p.drawLine(box.topLeft(), box.topRight());
            p.drawLine(box.topLeft(), box.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(box.bottomLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomRight());
        };
        // A dark top-left and light bottom-right edge reads as lowered; the inner ring swaps the
        // colours and reads as raised.
        bevel(r, shadow, light);
        bevel(r.adjusted(1, 1, -1, -1), light, shadow);
    }
};

}  // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral("About %1").arg(QLatin1String(fintaro::kProductName)));
    setModal(true);
    // The fixed size covers everything placed below: the panel ends at 8+321=329 by 8+153=161, and
    // the OK button ends at 172+25=197, inside 338x204.
    setFixedSize(kClientSize);
    setSizeGripEnabled(false);

    // A palette of its own, complete, so that no desktop theme changes the box.
    QPalette pal = LightPalette();
    // The window takes the button colour, so the area around the white panel has the colour of the
    // button face.
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);

    QFont boxFont(QStringLiteral("Verdana"));
    // The size is in pixels, not points, so the text matches the fixed pixel geometry of every
    // widget here.
    boxFont.setPixelSize(12);
    setFont(boxFont);

    panel = new BevelPanel(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(8, 8, 321, 153);

    programIcon = new QLabel(panel);
    programIcon->setObjectName(QStringLiteral("programIcon"));
    programIcon->setScaledContents(true);
    programIcon->setPixmap(form::Art(QStringLiteral(":/art/mascot.jpg")));
    programIcon->setGeometry(8, 10, 147, 89);
    programIcon->setAccessibleName(QStringLiteral("The %1 mascot, a waving coin with a calculator")
                                       .arg(QLatin1String(fintaro::kProductName)));

    webLink = new GlyphLink(panel);
    webLink->setObjectName(QStringLiteral("webLink"));
    webLink->setCaption(QLatin1String(fintaro::kProductDomain));
    webLink->move(168, 32);
    // The box opens the web page itself, through OpenWebSite.
    connect(webLink, &GlyphLink::clicked, this, &AboutBox::OpenWebSite);

    manualLink = new GlyphLink(panel);
    manualLink->setObjectName(QStringLiteral("manualLink"));
    manualLink->setCaption(QStringLiteral("User Manual"));
    manualLink->move(168, 66);
    // This connects a signal to a signal: the click is passed on as manualRequested, and the box
    // opens nothing itself.
    connect(manualLink, &GlyphLink::clicked, this, &AboutBox::manualRequested);

    // adjustSize sizes each label to its text, so only its top-left corner is fixed.
    auto addLabel = [this](const char* name, const QString& text, const QPoint& at) {
        auto* label = new QLabel(text, panel);
        label->setObjectName(QLatin1String(name));
        label->move(at);
        label->adjustSize();
        return label;
    };
    productName = addLabel("productName", QStringLiteral("Calculator"), {168, 48});
    version = addLabel("version", QLatin1String(fintaro::kProductVersionText), {168, 85});

    comments = new QLabel(panel);
    comments->setObjectName(QStringLiteral("comments"));
    comments->setWordWrap(true);
    comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // font() is the box's Verdana 12px set above; only the comments label is bold.
    QFont bold = font();
    bold.setBold(true);
    comments->setFont(bold);
    comments->setGeometry(16, 120, 289, 14);

    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(135, 172, 75, 25);
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &AboutBox::OKButtonClick);

    setTabOrder(webLink, manualLink);
    setTabOrder(manualLink, okButton);
}

// If there is no screen at all, the box does not move and centredFrame_ is left unchanged.
void AboutBox::CentreOnScreen() {
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // The whole window, frame included, as far as the window system has told us its frame.
    const QSize box = frameGeometry().size();
    // The size is stored before move(), so the moveEvent that move() causes sees a matching size
    // and does not centre again.
    centredFrame_ = box;
    // Integer halves: on a 1920x1080 screen at 0,0, a 346x230 frame goes to (787, 425).
    const QPoint topLeft(area.x() + (area.width() - box.width()) / 2,
                         area.y() + (area.height() - box.height()) / 2);
    move(topLeft);
}

int AboutBox::ShowCentredModal() {
    CentreOnScreen();
    // The focus goes to OK before exec, so Enter or Space closes the box at once.
    okButton->setFocus(Qt::OtherFocusReason);
    return exec();
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The frame's size is known only now on some window systems: centre again with it.
    CentreOnScreen();
    okButton->setFocus(Qt::OtherFocusReason);
}

void AboutBox::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // The window manager has framed the box since it was centred: centre it
    // again with the frame it now has. A move by the user keeps the frame's size.
    if (isVisible() && frameGeometry().size() != centredFrame_) CentreOnScreen();
}

// done ends the exec started in ShowCentredModal, which then returns Accepted.
void AboutBox::OKButtonClick() { done(QDialog::Accepted); }

void AboutBox::OpenWebSite() { ShellOpen(QUrl(QLatin1String(fintaro::kProductWebAddress))); }
