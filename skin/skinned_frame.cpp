#include "skin/skinned_frame.h"

#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

#include "core/guarded.h"
#include "skin/frame_close_box.h"
#include "skin/rect_conversion.h"

namespace {

// A bottom corner drawn over the interior: its pure white stands for the
// owner's background.
QImage WithBackground(const QImage& piece, QColor background) {
    QImage out = piece.convertToFormat(QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb fill = background.rgb();
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (white & 0xFFFFFF)) line[x] = fill;
    }
    return out;
}

// The part of a piece a window of size `window` shows, as ComposeAt draws it:
// a corner against its two sides of the window, an edge against its side
// (along the window it is stretched from its whole length).
PieceCut ShownCut(const QString& name, QSize window) {
    const bool right = name.endsWith(QLatin1String("right"));      // right, topright, ...
    const bool bottom = name.startsWith(QLatin1String("bottom"));  // bottom, bottomleft, ...
    if (name == QLatin1String("left") || name == QLatin1String("right"))
        return {{window.width(), 0}, right, false};
    if (name == QLatin1String("top") || name == QLatin1String("bottom"))
        return {{0, window.height()}, false, bottom};
    return {window, right, bottom};
}

// The most of a piece that the largest window shows: a corner at its own
// size, an edge across its band (along the band it is stretched, so any
// length the loader takes).
QSize LargestShown(const QString& name) {
    const QSize shown = ShownCut(name, SkinnedFrame::LargestWindow).size;
    const int any = BitmapCache::MaxSide;
    return {shown.width() > 0 ? shown.width() : any, shown.height() > 0 ? shown.height() : any};
}

}  // namespace

SkinnedFrame::SkinnedFrame(QWidget* owner) : QObject(owner), owner_(owner) {
    Q_ASSERT(owner);
    // The title is drawn in the frame; the window keeps it as its name.
    caption_ = owner->windowTitle();
    owner->setWindowFlag(Qt::FramelessWindowHint, true);
    owner->setMaximumSize(owner->maximumSize().boundedTo(LargestWindow));
    owner->installEventFilter(this);
    // Hover over the sizing bands shows the sizing cursors.
    owner->setMouseTracking(true);

    captionFont_.setFamily(QStringLiteral("Arial"));
    captionFont_.setPixelSize(11);  // 8 points at 96 dpi
    captionFont_.setBold(true);
    captionFont_.setStyleStrategy(QFont::NoAntialias);

    resizeOptions.enabled = true;
    resizeOptions.ratio.setWidth(owner->width());
    resizeOptions.ratio.setHeight(owner->height());

    closeBox_ = new FrameCloseBox(owner);
    closeBox_->onPress = [this] { owner_->close(); };
    InstallWindowFilter();
}

void SkinnedFrame::setCaption(const QString& text) {
    caption_ = text;
    owner_->setWindowTitle(text);
}

SkinnedFrame::~SkinnedFrame() {
    // The owner keeps its shape; it only stops coming through here.
    if (owner_) owner_->removeEventFilter(this);
}

void SkinnedFrame::ClearPieces() {
    for (auto& piece : pieces_) piece.reset();
    pieceCount_ = 0;
}

// A piece of the current skin, the part of it the owner shows at its size,
// or the built-in piece of that name when the skin's own cannot be read; the
// reason is added to `failures`. Throws only for a name that has no built-in
// piece either.
std::unique_ptr<BitmapCache> SkinnedFrame::LoadPiece(const QString& name, QStringList* failures) {
    if (!skinDir_.isEmpty()) {
        ++pieceReads_;
        try {
            return std::make_unique<BitmapCache>(skinDir_, name, LargestShown(name),
                                                 ShownCut(name, owner_->size()));
        } catch (const std::exception& e) {
            if (failures) *failures << QString::fromStdString(e.what());
        }
    }
    ++pieceReads_;
    return std::make_unique<BitmapCache>(QString(), name);
}

// Reads every piece of the frame that the cache does not hold yet, in the
// order a full refresh asks for them.
void SkinnedFrame::LoadPieces(QStringList* failures) {
    static const char* const kNames[] = {"left",   "top",      "topleft",    "right",
                                         "bottom", "topright", "bottomleft", "bottomright"};
    for (const char* name : kNames) {
        const QString piece = QString::fromLatin1(name);
        if (FindSkinPiece(piece) || pieceCount_ >= MaxPieces) continue;
        pieces_[pieceCount_] = LoadPiece(piece, failures);
        ++pieceCount_;
    }
}

void SkinnedFrame::ShowSkinError(const QString& text) {
    const QString title = QStringLiteral("Error Loading Skin");
    if (errorMessage)
        errorMessage(title, text);
    else
        QMessageBox::critical(owner_, title, text, QMessageBox::Ok);
}

void SkinnedFrame::setSkinDir(const QString& dir) {
    if (dir == skinDir_) return;
    QString v = dir;
    if (v.endsWith(QLatin1Char('/')) || v.endsWith(QLatin1Char('\\'))) v.chop(1);
    const bool valid = !v.isEmpty() && QFileInfo(v + QStringLiteral("/topleft.bmp")).isFile();
    if (!valid) {
        ShowSkinError(QStringLiteral("This is not a valid skin directory"));
        return;
    }
    // Errors end here: whatever goes wrong, the caller gets a window with a
    // frame, and pieces missing from the cache are read at the next paint.
    try {
        skinDir_ = v;
        ClearPieces();
        composed_.valid = false;
        QStringList failures;
        LoadPieces(&failures);
        repaintFrame_ = true;
        sizing_ = false;
        regionApplied_ = false;
        RefreshSkin(true);
        if (!failures.isEmpty()) {
            ShowSkinError(QStringLiteral("Some pieces of this skin could not be loaded; the "
                                         "built-in pieces are shown in their place.\n") +
                          failures.join(QLatin1Char('\n')));
        }
    } catch (const std::exception& e) {
        ShowSkinError(QStringLiteral("The skin could not be loaded: %1")
                          .arg(QString::fromStdString(e.what())));
    } catch (...) {
        ShowSkinError(QStringLiteral("The skin could not be loaded."));
    }
}

BitmapCache* SkinnedFrame::FindSkinPiece(const QString& name) const {
    for (int i = 0; i < pieceCount_; ++i)
        if (pieces_[i] && pieces_[i]->pieceName == name) return pieces_[i].get();
    return nullptr;
}

const QImage& SkinnedFrame::GetSkinPiece(const QString& name, int width, int height) {
    BitmapCache* entry = FindSkinPiece(name);
    if (!entry) {
        if (pieceCount_ >= MaxPieces) throw SkinError("skin piece cache is full");
        pieces_[pieceCount_] = LoadPiece(name, nullptr);
        entry = pieces_[pieceCount_].get();
        ++pieceCount_;
    } else if (!entry->Holds(ShownCut(name, owner_->size()))) {
        // The window has grown past the part read for its smaller size.
        *entry = std::move(*LoadPiece(name, nullptr));
    }
    if (width > 0 || height > 0) entry->StretchTo(width, height);
    return entry->bitmap;
}

QRegion SkinnedFrame::BuildSkinRegion(const QImage& image, const QRect& plain) {
    QRegion region;
    if (image.isNull()) return region;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const QRgb key = rgb.pixel(0, 0) & 0xFFFFFF;
    // A run that reaches the plain rectangle goes on past it at once (one
    // of the key's colour ends the run where it starts).
    const QRect skipped = plain.intersected(rgb.rect());
    const bool skip = !skipped.isEmpty();
    // Adds the runs that are not of the key colour, row by row from the top:
    // appending below the region built so far is QRegion's cheap case.
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        const int skipFrom =
            skip && y >= skipped.top() && y <= skipped.bottom() ? skipped.left() : w;
        int x = 0;
        while (x < w) {
            while (x < w && (line[x] & 0xFFFFFF) == key) ++x;
            const int x0 = x;
            while (x < w && (line[x] & 0xFFFFFF) != key)
                x = x == skipFrom ? skipped.right() + 1 : x + 1;
            if (x > x0) region += QRect(x0, y, x - x0, 1);
        }
    }
    return region;
}

QImage SkinnedFrame::ComposeAt(qreal dpr, ScreenRect& closeRect, int& captionHeight,
                               QRect& interior) {
    const int w = owner_->width();
    const int h = owner_->height();
    const QColor background = owner_->palette().color(owner_->backgroundRole());
    // Drawn in the owner's coordinates; at a device pixel ratio above 1 the
    // pieces are enlarged pixel for pixel (so the key colour stays exact) and
    // the caption is drawn at the device's own resolution.
    QImage frame(qRound(w * dpr), qRound(h * dpr), QImage::Format_RGB32);
    frame.setDevicePixelRatio(dpr);
    frame.fill(background);
    QPainter p(&frame);
    p.setCompositionMode(QPainter::CompositionMode_Source);

    const QImage& left = GetSkinPiece(QStringLiteral("left"), 0, h);
    p.drawImage(0, 0, left);
    const QImage& top = GetSkinPiece(QStringLiteral("top"), w, 0);
    p.drawImage(0, 0, top);
    captionHeight = top.height();
    const QImage& topLeft = GetSkinPiece(QStringLiteral("topleft"), 0, 0);
    p.drawImage(0, 0, topLeft);
    const QImage& right = GetSkinPiece(QStringLiteral("right"), 0, h);
    p.drawImage(w - right.width(), 0, right);
    const QImage& bottom = GetSkinPiece(QStringLiteral("bottom"), w, 0);
    p.drawImage(0, h - bottom.height(), bottom);
    const QImage& topRight = GetSkinPiece(QStringLiteral("topright"), 0, 0);
    p.drawImage(w - topRight.width(), 0, topRight);
    // The close box is the whole piece, also where only its part inside the
    // window was read: its focus mark runs along its edges.
    const QSize closeSize = FindSkinPiece(QStringLiteral("topright"))->fullSize;
    closeRect = ScreenRect{w - closeSize.width(), 0, w, closeSize.height()};
    const QImage bottomLeft =
        WithBackground(GetSkinPiece(QStringLiteral("bottomleft"), 0, 0), background);
    p.drawImage(0, h - bottomLeft.height(), bottomLeft);
    const QImage bottomRight =
        WithBackground(GetSkinPiece(QStringLiteral("bottomright"), 0, 0), background);
    p.drawImage(w - bottomRight.width(), h - bottomRight.height(), bottomRight);

    // Inside the pieces and below the caption the frame is the background alone.
    int inside = std::max({captionHeight, topLeft.height(), topRight.height()});
    if (!caption_.isEmpty()) inside = std::max(inside, 5 + QFontMetrics(captionFont_).height() + 2);
    const int insideEnd =
        h - std::max({bottom.height(), bottomLeft.height(), bottomRight.height()});
    interior = QRect(left.width(), inside, w - right.width() - left.width(), insideEnd - inside);

    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(captionFont_);
    p.setPen(captionColor_);
    p.drawText(QRect(15, 5, qMax(0, w - 15), qMax(0, h - 5)),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
    p.end();
    return frame;
}

void SkinnedFrame::ComposeFrame() {
    // Composed aside and kept only when every piece loaded, so that a failed
    // refresh never shows a half-drawn frame. The shape is cut from the frame
    // at the owner's own size; the screen gets it at its device pixel ratio.
    ScreenRect closeRect;
    int captionHeight = 0;
    QRect interior;
    QImage frame = ComposeAt(1.0, closeRect, captionHeight, interior);
    const qreal dpr = owner_->devicePixelRatio();
    QImage painted;
    if (dpr != 1.0) painted = ComposeAt(dpr, closeRect, captionHeight, interior);

    frameImage_ = std::move(frame);
    paintedFrame_ = std::move(painted);
    dpr_ = dpr;
    captionHeight_ = captionHeight;
    closeRect_ = closeRect;
    bands_.Build(PaintedFrame(), interior);
    interior_ = interior;
    closeBox_->setArea(ToQRect(closeRect_));
    ++compositions_;
    composed_ = {owner_->size(),
                 dpr,
                 owner_->palette().color(owner_->backgroundRole()).rgb(),
                 caption_,
                 captionFont_,
                 captionColor_,
                 true};
}

bool SkinnedFrame::FrameIsCurrent() const {
    return composed_.valid && composed_.size == owner_->size() &&
           composed_.dpr == owner_->devicePixelRatio() &&
           composed_.background == owner_->palette().color(owner_->backgroundRole()).rgb() &&
           composed_.caption == caption_ && composed_.font == captionFont_ &&
           composed_.color == captionColor_;
}

void SkinnedFrame::ApplyShape(bool applied) {
    if (applied) {
        skinRegion_ = BuildSkinRegion(frameImage_, interior_);
        owner_->setMask(skinRegion_);
    } else {
        owner_->clearMask();
    }
    regionApplied_ = applied;
}

void SkinnedFrame::RefreshSkin(bool Full) {
    if (busy_) return;
    // Set for the refresh, and reset also when it is left by an exception, so
    // that a refresh that failed on a piece does not block the next.
    const QScopedValueRollback<bool> busy(busy_, true);

    if (Full) {
        ComposeFrame();
    } else {
        // Interim feedback while the size changes: an outline of the window
        // when the pointer is well inside it, else the last frame as it was.
        const QPoint pointer = QCursor::pos();
        const QPoint origin = owner_->pos();
        feedback_ = (pointer.x() > origin.x() + 10 && pointer.y() > origin.y() + 10)
                        ? Feedback::Outline
                        : Feedback::FrameCopy;
        lastOutline_ = ToScreenRect(owner_->rect());
    }

    if (Full && !sizing_) {
        if (!regionApplied_) ApplyShape(true);
        repaintFrame_ = false;
        feedback_ = Feedback::None;
        // Inside a paint event the paint handler draws the frame itself.
        if (!inPaint_) owner_->update();
    } else {
        if (regionApplied_) ApplyShape(false);
        if (!Full) owner_->update();
    }
}

bool SkinnedFrame::PaintFrame(QPaintEvent*) {
    // The frame is composed again only when it no longer fits the owner (its
    // size, skin, caption, palette or pixel ratio changed), when the shape was
    // dropped, or during and after a size drag; any other paint draws the
    // frame composed before. The shape is rebuilt only when it was dropped.
    const bool current = regionApplied_ && !sizing_ && !repaintFrame_ && FrameIsCurrent();
    if (!current) {
        const QScopedValueRollback<bool> painting(inPaint_, true);
        RefreshSkin(true);
    }
    if (frameImage_.isNull()) return false;
    QPainter p(owner_);
    // Qt has filled the owner with its background colour, which is what the
    // frame holds inside its pieces: only the pieces and the caption are drawn.
    const bool backgroundFilled =
        !owner_->testAttribute(Qt::WA_NoSystemBackground) &&
        !owner_->testAttribute(Qt::WA_OpaquePaintEvent) &&
        owner_->palette().brush(owner_->backgroundRole()).style() == Qt::SolidPattern;
    if (backgroundFilled && !sizing_ && !bands_.IsEmpty())
        bands_.Draw(p, PaintedFrame());
    else
        p.drawImage(0, 0, PaintedFrame());
    if (closeBox_->hasFocus()) {
        // The keyboard focus on the close box: a dotted mark in the caption's
        // colour around its picture, clear of the minimise picture beside it.
        p.setPen(QPen(captionColor_, 0, Qt::DotLine));
        p.drawRect(ToQRect(closeRect_).adjusted(6, 5, -6, -7));
    }
    if (sizing_ && feedback_ == Feedback::Outline) {
        QPen pen(Qt::white, 1, Qt::DotLine);
        p.setPen(pen);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.drawRect(owner_->rect().adjusted(0, 0, -1, -1));
    }
    return false;  // the owner paints its own contents over the frame
}

bool SkinnedFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched != owner_) return QObject::eventFilter(watched, event);
    // Errors end here, at the handler's boundary, and end any drag.
    bool consumed = false;
    const bool ran = core::Guarded([&] {
        switch (event->type()) {
            case QEvent::Paint:
                consumed = PaintFrame(static_cast<QPaintEvent*>(event));
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                consumed = MousePress(static_cast<QMouseEvent*>(event));
                break;
            case QEvent::MouseMove:
                consumed = MouseMove(static_cast<QMouseEvent*>(event));
                break;
            case QEvent::MouseButtonRelease:
                consumed = MouseRelease(static_cast<QMouseEvent*>(event));
                break;
            default:
                break;
        }
    });
    if (!ran) {
        drag_ = Drag::None;
        return false;
    }
    if (consumed) return true;
    return QObject::eventFilter(watched, event);
}
