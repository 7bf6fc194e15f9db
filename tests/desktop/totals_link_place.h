#pragma once

#include <QStringList>
#include <QWidget>

#include "app/calculator_page.h"
#include "widgets/glyph_link.h"
#include "widgets/outline_box.h"

// Where the page's "Totals and Chart" link lies wrong: outside every box of
// the page, or over any other control of it. Empty when it lies clear.
inline QStringList TotalsLinkMisplaced(const CalculatorPage* page) {
    QStringList wrong;
    const QWidget* link = page->totalsLink;
    const QRect place = link->geometry();
    bool inBox = false;
    for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == link || child->isHidden() || !child->geometry().intersects(place)) continue;
        // The section box around it, drawn as an outline only.
        const auto* box = qobject_cast<const OutlineBox*>(child);
        if (box && child->geometry().contains(place) && !box->BrushColor().isValid()) {
            inBox = true;
            continue;
        }
        wrong << QStringLiteral("%1 overlaps %2 %3")
                     .arg(link->objectName(), QLatin1String(child->metaObject()->className()),
                          child->objectName());
    }
    if (!inBox) wrong << QStringLiteral("%1 lies outside the page's boxes").arg(link->objectName());
    return wrong;
}
