#pragma once

class QColor;
class QPainter;
class QRect;

// The keyboard focus mark of the links: a dotted one-pixel rectangle in the
// link's text colour along the inside of `rect`, the classic look the skin
// imitates. Links draw it only while they have the focus, so an unfocused link
// looks as it always did.
void DrawFocusMark(QPainter& painter, const QRect& rect, const QColor& color);
