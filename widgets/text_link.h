#pragma once

#include <QLabel>

// A text label that works as a link (LinkBehaviour): hand cursor, a click (or
// Space/Enter when it has the focus) emits clicked(), a dotted mark shows the
// keyboard focus, and assistive technology sees a link with a press action.
class TextLink : public QLabel {
    Q_OBJECT
public:
    explicit TextLink(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
};
