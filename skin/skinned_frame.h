#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "core/frame_rules.h"
#include "skin/bitmap_cache.h"
#include "skin/frame_bands.h"
#include "skin/magnetic_form.h"

class QWidget;
class QMouseEvent;
class QScreen;
class FrameCloseBox;
class QPaintEvent;
class OwnerWindowFilter;

// Skinned frame for any top-level widget. It makes its owner borderless, takes
// over its caption, composes a frame image from eight skin pieces at the
// owner's size, cuts the window's shape out of it (key-coloured pixels lie
// outside), paints the frame under the owner's own painting, and turns the top
// strip of the owner's own surface into a title bar with a close box. It works
// through an event filter on the owner and never uses the system's move drag,
// so that every step of a drag goes through the snapping rules.
//
// A window larger than the work area keeps its strip on the work area when
// dragged by it; every part of it can still be brought into view by a drag
// with Alt held anywhere in the window, or by the keyboard: Alt+F7, then the
// arrow keys (10 pixels a press, 1 with Ctrl); Enter or a click ends the
// move, Escape puts the window back where it was.
class SkinnedFrame : public QObject {
    Q_OBJECT
public:
    using ResizeHandler = ::ResizeHandler;
    using ErrorMessageHandler = std::function<void(const QString& title, const QString& text)>;

    static constexpr int MaxPieces = 26;
    // The largest window the frame allows (a 4K screen's size at scale 1):
    // its owner grows no larger. A piece larger than such a window could
    // ever show (a corner wider or taller than it, an edge thicker) is
    // refused like a damaged one, before its pixels are read.
    static constexpr QSize LargestWindow{3840, 2160};

    explicit SkinnedFrame(QWidget* owner);
    ~SkinnedFrame() override;

    // Text drawn in the title bar; shown at the next full refresh. It is
    // also the owner's window title, the name that window managers, task
    // lists and screen readers give the window.
    const QString& caption() const { return caption_; }
    void setCaption(const QString& text);

    const QFont& captionFont() const { return captionFont_; }
    void setCaptionFont(const QFont& font) { captionFont_ = font; }
    const QColor& captionColor() const { return captionColor_; }
    void setCaptionColor(const QColor& color) { captionColor_ = color; }

    // Directory whose <piece>.bmp files replace built-in pieces; empty for the
    // built-in skin. A directory is accepted only when it holds topleft.bmp;
    // otherwise ErrorMessage is shown and nothing changes. An accepted skin is
    // read at once, each piece once and only as far as the window shows it;
    // a piece that cannot be read (damaged, not a bitmap, too large) is
    // replaced by the built-in one and ErrorMessage names it, so the frame,
    // caption and close box always show. Never throws.
    const QString& SkinDir() const { return skinDir_; }
    void setSkinDir(const QString& dir);

    // Full: compose the frame, apply the shape when needed and paint.
    // Not full: interim feedback during a size change; drops the shape so that
    // the next full refresh rebuilds it. Does nothing while a refresh runs.
    void RefreshSkin(bool Full);

    // Every pixel of `image` that is not the colour of its top-left pixel.
    // `plain`, when given, is a rectangle of the image in one colour: it is
    // taken (or left out) whole, without reading each of its pixels.
    static QRegion BuildSkinRegion(const QImage& image, const QRect& plain = {});
    // The inside of the frame last composed: the owner's background alone.
    const QRect& Interior() const { return interior_; }

    BitmapCache* FindSkinPiece(const QString& name) const;
    // The cached working copy of a piece, loaded on first use (the built-in
    // piece when the skin's own cannot be read) and stretched when a size is
    // given. Of a skin's piece only the part the owner shows at its size is
    // read; it is read again once the owner has grown past that part. Valid
    // until the skin directory changes.
    const QImage& GetSkinPiece(const QString& name, int width, int height);

    // Options: plain values, assigned as a whole or field by field.
    SnapDistances margin;
    ResizeOptions resizeOptions;
    bool alwaysOnScreen = true;
    bool alwaysMoveable = true;

    // Raised at every step of a move drag instead of the snapping rules.
    MovingHandler onMoving;
    // Raised at the end of every move or size drag.
    ResizeHandler onResize;
    // Shows the skin-directory error; a message box unless replaced.
    ErrorMessageHandler errorMessage;

    // State, read-only from outside.
    QWidget* OwnerForm() const { return owner_; }
    const QImage& FrameImage() const { return frameImage_; }
    int CaptionHeight() const { return captionHeight_; }
    const ScreenRect& CloseRect() const { return closeRect_; }
    const ScreenRect& LastOutline() const { return lastOutline_; }
    int PieceCount() const { return pieceCount_; }
    // How many times a piece was read from a file or the built-in skin since
    // creation: once per piece and skin change, and again when the owner has
    // grown past the part of a piece read; never by a repaint.
    int PieceReads() const { return pieceReads_; }
    // How many times the frame was composed since creation: once per change
    // of size, skin, caption, palette or pixel ratio and per full refresh,
    // never by a repaint that finds the frame as it was.
    int Compositions() const { return compositions_; }
    bool Busy() const { return busy_; }
    bool Sizing() const { return sizing_; }
    bool RegionApplied() const { return regionApplied_; }
    bool RepaintFrame() const { return repaintFrame_; }

    // The answer of the hit test for a point on the owner's own surface.
    core::HitCode HitTest(QPoint local) const;
    // One step of a move drag: OnMoving or the snapping rules change r. The
    // rules measure from the screen that holds the pointer.
    void MoveStep(ScreenRect& r);
    // Whether the window is being moved by the keyboard (after Alt+F7).
    bool KeyboardMoving() const { return keyboardMove_; }

    // The close box as assistive technology sees it.
    FrameCloseBox* CloseBox() const { return closeBox_; }
    // The frame as painted: FrameImage at the owner's device pixel ratio.
    const QImage& PaintedFrame() const { return dpr_ == 1.0 ? frameImage_ : paintedFrame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Move: by the strip; Reach: with Alt held, anywhere in the window.
    enum class Drag { None, Move, Size, Reach };
    friend class OwnerWindowFilter;
    enum class Feedback { None, Outline, FrameCopy };

    bool PaintFrame(QPaintEvent* event);
    bool MousePress(QMouseEvent* event);
    bool MouseMove(QMouseEvent* event);
    bool MouseRelease(QMouseEvent* event);
    void SizeStep(const QRect& proposed);
    // A step of a move by Alt or the keyboard: OnMoving or the rules that
    // reach every part of the window, measured from `screen`.
    void ReachStep(ScreenRect& r, QScreen* screen);
    // Mouse events of the owner's window before any of its widgets sees them
    // (nor takes the focus from a press), and key events of its widgets
    // before they see them: drags with Alt and moves by the keyboard.
    bool FilterWindowEvent(QEvent* event);
    void EndKeyboardMove(bool keep);
    void InstallWindowFilter();
    void EndDrag();
    void ComposeFrame();
    // Whether the frame composed last still fits the owner as it is now.
    bool FrameIsCurrent() const;
    QImage ComposeAt(qreal dpr, ScreenRect& closeRect, int& captionHeight, QRect& interior);
    QScreen* ScreenForPointer() const;
    void ApplyShape(bool applied);
    void ClearPieces();
    std::unique_ptr<BitmapCache> LoadPiece(const QString& name, QStringList* failures);
    void LoadPieces(QStringList* failures);
    void ShowSkinError(const QString& text);

    QWidget* owner_;
    bool busy_ = false;
    bool regionApplied_ = false;
    bool sizing_ = false;
    bool repaintFrame_ = true;
    bool inPaint_ = false;
    QString skinDir_;
    QString caption_;
    QFont captionFont_;
    QColor captionColor_{Qt::white};
    QImage frameImage_;
    QImage paintedFrame_;  // frameImage_ composed at dpr_ when that is not 1
    qreal dpr_ = 1.0;
    FrameCloseBox* closeBox_ = nullptr;
    ScreenRect lastOutline_;
    QRegion skinRegion_;
    int captionHeight_ = 20;
    ScreenRect closeRect_;
    FrameBands bands_;  // the frame's parts that differ from the owner's background
    QRect interior_;    // the frame's inside, the owner's background alone
    int pieceCount_ = 0;
    int pieceReads_ = 0;
    int compositions_ = 0;
    // What the frame was composed for; a skin change clears it.
    struct Composed {
        QSize size;
        qreal dpr = 0;
        QRgb background = 0;
        QString caption;
        QFont font;
        QColor color;
        bool valid = false;
    } composed_;
    std::array<std::unique_ptr<BitmapCache>, MaxPieces> pieces_;
    Feedback feedback_ = Feedback::None;

    Drag drag_ = Drag::None;
    core::HitCode dragEdge_ = core::HitCode::Client;
    QPoint pressGlobal_;
    QPoint pointerGlobal_;
    QRect dragStartGeometry_;
    bool keyboardMove_ = false;
    QPoint keyboardMoveStart_;
};
