/*
 * Builds the fixed light palette and an event filter that drops activation events on views whose
 * palette does not change with activation. The palette gives Inactive the same colours as Active.
 * That is the equality the filter tests before swallowing WindowActivate and WindowDeactivate, so
 * the two work as a pair.
 */
#include "widgets/light_palette.h"

#include <QEvent>
#include <QWidget>

namespace {

// Swallows only the two activation events, and only while the watched widget's Active and Inactive
// groups are equal; every other event passes.
class ActivationRepaintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
            return false;
        const auto* widget = static_cast<const QWidget*>(watched);
        // Returning true stops the event, so the view never gets the repaint it would make for an
        // unchanged look.
        return widget->palette().isEqual(QPalette::Active, QPalette::Inactive);
    }
};

}  // namespace

QPalette LightPalette() {
    const QColor window(239, 239, 239);
    const QColor light = window.lighter(150);
    const QColor mid = window.darker(130);
    const QColor dark = window.darker(150);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    // Placeholder text is black at half opacity (alpha 128).
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    const struct {
        QPalette::ColorRole role;
        QColor active;
        QColor disabled;
    } roles[] = {
        {QPalette::WindowText, Qt::black, disabledText},
        {QPalette::Button, window, window},
        {QPalette::Light, light, light},
        {QPalette::Midlight, mid.lighter(110), mid.lighter(110)},
        {QPalette::Dark, dark, QColor(209, 209, 209).darker(110)},
        {QPalette::Mid, mid, mid},
        {QPalette::Text, Qt::black, disabledText},
        {QPalette::BrightText, Qt::white, Qt::white},
        {QPalette::ButtonText, Qt::black, disabledText},
        {QPalette::Base, Qt::white, window},
        {QPalette::Window, window, window},
        {QPalette::Shadow, shadow, shadow.lighter(150)},
        {QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145)},
        {QPalette::HighlightedText, Qt::white, Qt::white},
        {QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 0, 255)},
        {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247)},
        {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
        {QPalette::ToolTipText, Qt::black, Qt::black},
        {QPalette::PlaceholderText, placeholder, placeholder},
    };
    // Setting each role in each group marks it as set: none is resolved
    // against the application's palette.
    QPalette palette;
    // Inactive is filled with the active colours on purpose, so activation changes nothing visible
    // and the filter above can act.
    for (const auto& r : roles) {
        palette.setBrush(QPalette::Active, r.role, r.active);
        palette.setBrush(QPalette::Inactive, r.role, r.active);
        palette.setBrush(QPalette::Disabled, r.role, r.disabled);
    }
    return palette;
}

void SkipActivationRepaints(QWidget* view) {
    // The filter is parented to the view, so it is deleted with it.
    view->installEventFilter(new ActivationRepaintFilter(view));
}
