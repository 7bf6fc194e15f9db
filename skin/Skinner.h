#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// Interim frame for a top-level window: makes it borderless and paints a plain
// border. Replaced by the skinned frame; the members below are the ones the
// windows rely on.
class TSkinner : public QObject {
    Q_OBJECT
public:
    using TOnResizeEvent = std::function<void(QObject* Sender)>;

    explicit TSkinner(QWidget* owner);
    ~TSkinner() override;

    const QString& caption() const { return caption_; }
    void setCaption(const QString& text) { caption_ = text; }

    void RefreshSkin(bool Full);

    TOnResizeEvent OnResize;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* OwnerForm;
    QString caption_;
};
