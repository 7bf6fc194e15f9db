#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// What the program's links share. A left press and a left release both on the
// link, or Space, Return or Enter while it has the focus, press it (an
// auto-repeated key does not); the press, the release and the key go no
// further. Assistive technology sees the link as a link named by its
// accessible name, else by `name`, with a press action that Space triggers.
// The behaviour is a child of the link and lives as long as it does.
class LinkBehaviour : public QObject {
    Q_OBJECT
public:
    LinkBehaviour(QWidget* link, std::function<QString()> name, std::function<void()> press);

    QString Name() const { return name_(); }
    void Press() const { press_(); }

    // The behaviour that makes `object` a link; nullptr for any other object.
    static const LinkBehaviour* Of(const QObject* object);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* link_;
    std::function<QString()> name_;
    std::function<void()> press_;
    bool pressed_ = false;
};
