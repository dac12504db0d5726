#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/MethodConnections.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace TextDisplaySharedDetail
{
uint Mixed(uint hash, uint value)
{
    return hash * 31u + value;
}

uint HashOf(const QColor& colour)
{
    return ::qHash(static_cast<quint64>(colour.rgba64())) ^ static_cast<uint>(colour.spec());
}

uint HashOf(const QSize& size)
{
    return Mixed(static_cast<uint>(size.width()), static_cast<uint>(size.height()));
}

// Inputs as a key of the caches shared by all displays: equal inputs give
// equal hints and equal pictures, whichever display they come from.
template<typename tInputs>
struct sSharedKey
{
    tInputs mInputs;

    bool operator==(const sSharedKey& other) const { return mInputs == other.mInputs; }
};

template<typename tInputs>
uint qHash(const sSharedKey<tInputs>& key, uint seed = 0)
{
    return key.mInputs.Hash(seed);
}

struct sHints
{
    QSize mSizeHint;
    QSize mMinimumSizeHint;
};

// Texts measured and pictures drawn, by what they were made from; the
// pictures costed in KiB (8 MiB of texts).
template<typename tInputs>
QCache<sSharedKey<tInputs>, sHints>& SharedHints()
{
    static QCache<sSharedKey<tInputs>, sHints> sHintsCache(4096);
    return sHintsCache;
}

// A picture and the part of it that holds a pixel which is not fully
// transparent (see InkedArea, PackedArea).
struct sSharedPicture
{
    QPixmap mPicture;
    quint32 mInked;
};

// A part of a picture in four bytes: its left, top, width and height, each
// under 255; any other part stands for the whole picture.
constexpr quint32 cWholePicture = 0xFFFFFFFFu;

quint32 PackedArea(const QRect& area)
{
    if (area.isEmpty())
        return 0;
    const int sides[] = {area.left(), area.top(), area.width(), area.height()};
    quint32 packed = 0;
    for (int i = 0; i < 4; ++i)
    {
        if (sides[i] < 0 || sides[i] >= 255)
            return cWholePicture;
        packed |= static_cast<quint32>(sides[i]) << (8 * i);
    }
    return packed;
}

QRect UnpackedArea(quint32 packed, const QPixmap& picture)
{
    if (packed == cWholePicture)
        return picture.rect();
    return QRect(static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                 static_cast<int>((packed >> 16) & 0xFF), static_cast<int>(packed >> 24));
}

template<typename tInputs>
QCache<sSharedKey<tInputs>, sSharedPicture>& SharedPictures()
{
    static QCache<sSharedKey<tInputs>, sSharedPicture> sPictureCache(8 * 1024);
    return sPictureCache;
}

// The smallest rectangle of the picture outside which every pixel is zero
// (fully transparent), which blending over a target leaves as it was: a
// text's picture drawn over its control needs only that part of it. Of a
// picture of another kind than premultiplied 32-bit pixels, all of it.
QRect InkedArea(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return picture.rect();
    const int width = image.width();
    const int height = image.height();
    const auto line = [&image](int y) { return reinterpret_cast<const quint32*>(image.constScanLine(y)); };
    const auto blank = [&line, width](int y) {
        const quint32* pixels = line(y);
        return std::all_of(pixels, pixels + width, [](quint32 pixel) { return pixel == 0; });
    };
    int top = 0;
    while (top < height && blank(top))
        ++top;
    if (top == height)
        return QRect();
    int bottom = height - 1;
    while (blank(bottom))
        --bottom;
    // Each line between is read only outside the columns found inked so far.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y)
    {
        const quint32* pixels = line(y);
        for (int x = 0; x < left; ++x)
            if (pixels[x] != 0)
            {
                left = x;
                break;
            }
        for (int x = width - 1; x > right; --x)
            if (pixels[x] != 0)
            {
                right = x;
                break;
            }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool gForgetRegistered = false;

template<typename tMeasure, typename tPicture>
void ForgetShared()
{
    SharedHints<tMeasure>().clear();
    SharedPictures<tPicture>().clear();
    gForgetRegistered = false;
}

// Pixmaps go with the application that made them.
template<typename tMeasure, typename tPicture>
void ForgetSharedAtExit()
{
    if (gForgetRegistered || QCoreApplication::instance() == nullptr)
        return;
    gForgetRegistered = true;
    qAddPostRoutine(&ForgetShared<tMeasure, tPicture>);
}

// Pictures no display holds any more (screens left, texts changed) go
// once the screens left have given back theirs.
template<typename tPicture>
void GiveBackUnheldPictures()
{
    auto& pictures = SharedPictures<tPicture>();
    const auto keys = pictures.keys();
    for (const auto& key : keys)
        if (pictures.object(key)->mPicture.isDetached())
            pictures.remove(key);
}

template<typename tPicture>
void GiveBackPicturesWithTheScreens()
{
    static const bool added = [] {
        cHiddenGiveBack::AddSharedCache(&GiveBackUnheldPictures<tPicture>);
        return true;
    }();
    Q_UNUSED(added)
}

int PictureCost(const QPixmap& picture)
{
    return std::max(1, picture.width() * picture.height() * 4 / 1024);
}
} // namespace TextDisplaySharedDetail

struct cTextDisplay::sMeasureInputs
{
    QString mText;
    QFont mFont;
    int mAlign;
    short mIndent;
    int mMargin;
    QMargins mContentsMargins;
    QSize mMinimumSize;
    Qt::LayoutDirection mDirection;
    int mDpi;

    auto Tied() const
    {
        return std::tie(mText, mFont, mAlign, mIndent, mMargin, mContentsMargins, mMinimumSize, mDirection, mDpi);
    }
    bool operator==(const sMeasureInputs& other) const { return Tied() == other.Tied(); }
    uint Hash(uint seed) const
    {
        using namespace TextDisplaySharedDetail;
        uint h = ::qHash(mText, seed);
        h = Mixed(h, ::qHash(mFont, seed));
        h = Mixed(h, static_cast<uint>(mAlign));
        h = Mixed(h, static_cast<uint>(mIndent));
        h = Mixed(h, static_cast<uint>(mMargin));
        h = Mixed(h, static_cast<uint>(mContentsMargins.left() + 7 * mContentsMargins.top() +
                                       49 * mContentsMargins.right() + 343 * mContentsMargins.bottom()));
        h = Mixed(h, HashOf(mMinimumSize));
        h = Mixed(h, static_cast<uint>(mDirection));
        return Mixed(h, static_cast<uint>(mDpi));
    }
};

struct cTextDisplay::sPictureInputs
{
    QString mText;
    QFont mFont;
    QColor mTextColour;
    bool mActive;
    QColor mActiveColour;
    QColor mBackgroundColour;
    QColor mBorderColour;
    int mCornerRadius;
    int mBorderWidth;
    int mAlign;
    short mIndent;
    Qt::Orientation mTextOrientation;
    bool mOccupyMinimumHeight;
    int mMargin;
    int mTextWrapMode;
    Qt::TextElideMode mElideMode;
    QSize mSize;
    QRect mContentsRect;
    Qt::LayoutDirection mDirection;

    auto Tied() const
    {
        return std::tie(mText, mFont, mTextColour, mActive, mActiveColour, mBackgroundColour, mBorderColour,
                        mCornerRadius, mBorderWidth, mAlign, mIndent, mTextOrientation, mOccupyMinimumHeight, mMargin,
                        mTextWrapMode, mElideMode, mSize, mContentsRect, mDirection);
    }
    bool operator==(const sPictureInputs& other) const { return Tied() == other.Tied(); }
    uint Hash(uint seed) const
    {
        using namespace TextDisplaySharedDetail;
        uint h = ::qHash(mText, seed);
        h = Mixed(h, ::qHash(mFont, seed));
        h = Mixed(h, HashOf(mTextColour));
        h = Mixed(h, mActive ? HashOf(mActiveColour) : 1u);
        h = Mixed(h, HashOf(mBackgroundColour));
        h = Mixed(h, HashOf(mBorderColour));
        h = Mixed(h, static_cast<uint>(mCornerRadius));
        h = Mixed(h, static_cast<uint>(mBorderWidth));
        h = Mixed(h, static_cast<uint>(mAlign));
        h = Mixed(h, static_cast<uint>(mIndent));
        h = Mixed(h, static_cast<uint>(mTextOrientation) + (mOccupyMinimumHeight ? 8u : 0u));
        h = Mixed(h, static_cast<uint>(mMargin));
        h = Mixed(h, static_cast<uint>(mTextWrapMode) + (static_cast<uint>(mElideMode) << 16));
        h = Mixed(h, HashOf(mSize));
        h = Mixed(h, HashOf(QSize(mContentsRect.x(), mContentsRect.y())) ^ HashOf(mContentsRect.size()));
        return Mixed(h, static_cast<uint>(mDirection));
    }
};

cTextDisplay::cTextDisplay(QWidget* parent)
    : cSquishableWidget(parent, false, false)
{
    Construct(QString(), cFontManager::Instance()->mBlack10);
}

cTextDisplay::cTextDisplay(QString text, const sFontStyle& style, QWidget* parent)
    : cSquishableWidget(parent, false, false)
{
    Construct(text, style);
}

cTextDisplay::~cTextDisplay() = default;

void cTextDisplay::Construct(QString text, const sFontStyle& style)
{
    mText = text;
    mFont = style.mFont;
    mTextColour = style.mColour;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label);
    setSizePolicy(policy);
    // By method: a program holds thousands of displays.
    static const std::array<MethodConnections::sLink, 2> own{{
        {QMetaMethod::fromSignal(&cTextDisplay::UpdateVisuals),
         staticMetaObject.method(staticMetaObject.indexOfSlot("UpdatePixmap()"))},
        {QMetaMethod::fromSignal(&cTextDisplay::CallSetVisible),
         staticMetaObject.method(staticMetaObject.indexOfSlot("setVisible(bool)")), Qt::QueuedConnection},
    }};
    MethodConnections::Connect(this, own, this);
}

void cTextDisplay::InvalidateHints()
{
    mValidHints = false;
    updateGeometry();
}

void cTextDisplay::SetText(QString Text)
{
    // Hints measured before: the new text is measured at once, and a text
    // that measures as the last one did leaves every layout where it is, so
    // no relayout is asked for. The hints still count as invalid, to be
    // checked against the display's inputs when next asked for.
    const bool measured = mValidHints && mMeasuredFrom && sizePolicy() == mHintSizePolicy;
    const QSize sizeHint = mSizeHint;
    const QSize minimumSizeHint = mMinimumSizeHint;
    mText = Text;
    mValidHints = false;
    if (!measured || !MeasuresAs(sizeHint, minimumSizeHint))
        updateGeometry();
    emit UpdateVisuals();
}

bool cTextDisplay::MeasuresAs(QSize sizeHint, QSize minimumSizeHint) const
{
    cTextDisplay::minimumSizeHint();
    mValidHints = false;
    return mSizeHint == sizeHint && mMinimumSizeHint == minimumSizeHint;
}

void cTextDisplay::TextChanged(QString Text)
{
    SetText(Text);
}

void cTextDisplay::UpdateLabel()
{
    // The explicit rebuild: a derived display may draw from state of its own.
    mMeasuredFrom.reset();
    mPictureFrom.reset();
    InvalidateHints();
    emit UpdateVisuals();
}

void cTextDisplay::SetFontStyle(const sFontStyle& style)
{
    if (style.mFont == mFont)
    {
        if (style.mColour == mTextColour)
            return;
        mTextColour = style.mColour;
        emit UpdateVisuals();
        return;
    }
    mFont = style.mFont;
    mTextColour = style.mColour;
    InvalidateHints();
    emit UpdateVisuals();
}

void cTextDisplay::SetActiveColour(QColor colour)
{
    if (colour == mActiveColour)
        return;
    mActiveColour = colour;
    if (mActive)
        emit UpdateVisuals();
}

void cTextDisplay::SetActive(bool Active)
{
    if (Active == mActive)
        return;
    mActive = Active;
    emit UpdateVisuals();
}

void cTextDisplay::SetBackground(QColor colour)
{
    mBackgroundColour = colour;
    ApplyOpacityRule();
    emit UpdateVisuals();
}

void cTextDisplay::SetBorderColour(QColor colour)
{
    mBorderColour = colour;
    ApplyOpacityRule();
    emit UpdateVisuals();
}

void cTextDisplay::SetCornerRadius(int radius)
{
    mCornerRadius = radius;
    ApplyOpacityRule();
    emit UpdateVisuals();
}

void cTextDisplay::ApplyOpacityRule()
{
    // Only a square, opaque display with the blue border paints every pixel.
    if (mBackgroundColour.alpha() == 255 && mBorderColour == QColor(0, 0, 255) && mCornerRadius == 0)
    {
        setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
        setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
    else
    {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
}

void cTextDisplay::SetBorderWidth(int width)
{
    if (width == mBorderWidth)
        return;
    mBorderWidth = width;
    emit UpdateVisuals();
}

void cTextDisplay::SetAlignment(QFlags<Qt::AlignmentFlag> alignment)
{
    const int low = static_cast<int>(alignment) & 0x1FF;
    if (low == (mAlign & 0x1FF))
        return;
    mAlign = (mAlign & ~0x1FF) | low;
    InvalidateHints();
    emit UpdateVisuals();
}

void cTextDisplay::SetIndent(short indent)
{
    mIndent = indent;
    InvalidateHints();
    emit UpdateVisuals();
}

void cTextDisplay::SetTextOrientation(Qt::Orientation orientation)
{
    mTextOrientation = orientation;
    InvalidateHints();
    emit UpdateVisuals();
}

void cTextDisplay::SetMargin(int margin)
{
    if (margin == mMargin)
        return;
    mMargin = margin;
    InvalidateHints();
    emit UpdateVisuals();
}

void cTextDisplay::SetTextWrapMode(Qt::TextFlag mode)
{
    mTextWrapMode = mode;
}

void cTextDisplay::SetElideMode(Qt::TextElideMode mode)
{
    if (mode == mElideMode)
        return;
    mElideMode = mode;
    emit UpdateVisuals();
}

QString cTextDisplay::LineShown(const QFont& font, int width) const
{
    if (mElideMode == Qt::ElideNone || mTextWrapMode != Qt::TextSingleLine)
        return mText;
    const QFontMetrics metrics(font, const_cast<cTextDisplay*>(this));
    const auto measure = [&metrics, width](const QString& line) {
        return metrics.boundingRect(QRect(0, 0, width, 2000), Qt::TextSingleLine, line).width();
    };
    // A line's measure may pass its advance by the bearings of its end
    // letters: cut it shorter till it stands within the width.
    QString line = metrics.elidedText(mText, mElideMode, width);
    for (int room = width - 1; room > 0 && measure(line) > width; --room)
        line = metrics.elidedText(mText, mElideMode, room);
    return line;
}

void cTextDisplay::OccupyMinimumHeight(bool occupy)
{
    mOccupyMinimumHeight = occupy;
    emit UpdateVisuals();
}

void cTextDisplay::UpdatePixmap()
{
    // The picture last painted was made from exactly these inputs: the
    // display already shows what a rebuild would draw.
    if (!mPixmapDirty && !mPixmap.isNull() && mPictureFrom && mPictureFrom->mText == mText &&
        *mPictureFrom == CurrentPictureInputs())
        return;
    mPixmapDirty = true;
    if (width() != 0 && height() != 0)
        RequestRepaint();
}

void cTextDisplay::RequestRepaint()
{
    // A display that leaves pixels unpainted is drawn over its parent, so
    // the parent is repainted under it whichever of the two asks. Asking
    // through the parent lets Qt fold the request into the parent's own
    // when the parent is repainting anyway (a control showing a new value
    // with its new position), instead of listing one more dirty widget.
    QWidget* parent = parentWidget();
    if (parent == nullptr || testAttribute(Qt::WA_OpaquePaintEvent) || !cDrawingUtility::mAllowUpdates ||
        QThread::currentThread() != thread() || !isVisible() || !updatesEnabled())
    {
        cDrawingUtility::Update(this);
        return;
    }
    cDrawingUtility::UpdateRect(parent, geometry());
}

void cTextDisplay::ThreadSafeSetVisible(bool Visible)
{
    emit CallSetVisible(Visible);
}

int cTextDisplay::GetAscent()
{
    CalculateFontMetrics(*mFont);
    return mFont->mAscent;
}

QSize cTextDisplay::contentSize() const
{
    // The whole width: the rounded advance can be a fraction of a pixel
    // short of it, and a box that short wraps the text when it is drawn.
    const QFontMetricsF metrics(mFont->mFont, const_cast<cTextDisplay*>(this));
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(mText))),
                 QFontMetrics(mFont->mFont, const_cast<cTextDisplay*>(this)).height());
}

QRect cTextDisplay::DocumentRect() const
{
    QRect r = contentsRect().adjusted(mMargin, mMargin, -mMargin, -mMargin);
    if (mIndent > 0)
    {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlign & 0x1FF));
        if (align & Qt::AlignLeft)
            r.setLeft(r.left() + mIndent);
        if (align & Qt::AlignRight)
            r.setRight(r.right() - mIndent);
        if (align & Qt::AlignTop)
            r.setTop(r.top() + mIndent);
        if (align & Qt::AlignBottom)
            r.setBottom(r.bottom() - mIndent);
    }
    return r;
}

QSize cTextDisplay::SizeForWidth(int width) const
{
    return SizeForWidth(width, nullptr);
}

QSize cTextDisplay::SizeForWidth(int width, std::optional<QSize>* textSize) const
{
    int w = width;
    if (minimumWidth() > 0)
        w = std::max(w, minimumWidth());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlign & 0x1FF));
    int hextra = 2 * mMargin;
    int vextra = hextra;
    if (mIndent > 0)
    {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += mIndent;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += mIndent;
    }
    const QMargins margins = contentsMargins();
    QSize text;
    if (textSize != nullptr && textSize->has_value())
    {
        text = **textSize;
    }
    else
    {
        const QFontMetrics metrics(mFont->mFont, const_cast<cTextDisplay*>(this));
        const int measureWidth = (w < 0 ? 2000 : w) - margins.left() - margins.right() - hextra;
        const int flags = static_cast<int>(align & ~(Qt::AlignHCenter | Qt::AlignVCenter));
        text = metrics.boundingRect(QRect(0, 0, measureWidth, 2000), flags, mText).size();
        if (textSize != nullptr)
            *textSize = text;
    }
    const QSize size(text.width() + hextra + margins.left() + margins.right(),
                     text.height() + vextra + margins.top() + margins.bottom());
    return size.expandedTo(minimumSize());
}

QSize cTextDisplay::sizeHint() const
{
    if (!mValidHints)
        minimumSizeHint();
    return mSizeHint;
}

QSize cTextDisplay::minimumSizeHint() const
{
    if (mValidHints && sizePolicy() == mHintSizePolicy)
        return mMinimumSizeHint;
    ensurePolished();
    mValidHints = true;
    mHintSizePolicy = sizePolicy();
    sMeasureInputs inputs = CurrentMeasureInputs();
    if (mMeasuredFrom && *mMeasuredFrom == inputs)
        return mMinimumSizeHint;
    using namespace TextDisplaySharedDetail;
    ForgetSharedAtExit<sMeasureInputs, sPictureInputs>();
    sSharedKey<sMeasureInputs> key{std::move(inputs)};
    auto& hintsCache = SharedHints<sMeasureInputs>();
    if (const sHints* hints = hintsCache.object(key))
    {
        // Another display measured the same text in the same font and frame.
        mSizeHint = hints->mSizeHint;
        mMinimumSizeHint = hints->mMinimumSizeHint;
    }
    else
    {
        // The measuring flags carry no wrap flag, so the text is laid out on
        // its own lines whatever the width and one measurement serves all
        // three widths; only a text with length variants (U+009C) picks a
        // variant by the width.
        std::optional<QSize> measured;
        std::optional<QSize>* shared = mText.contains(QChar(0x9C)) ? nullptr : &measured;
        mSizeHint = SizeForWidth(-1, shared);
        mMinimumSizeHint = QSize(SizeForWidth(0, shared).width(),
                                 std::min(SizeForWidth(16777215, shared).height(), mSizeHint.height()));
        hintsCache.insert(key, new sHints{mSizeHint, mMinimumSizeHint});
    }
    if (mMeasuredFrom)
        *mMeasuredFrom = std::move(key.mInputs);
    else
        mMeasuredFrom = std::make_unique<sMeasureInputs>(std::move(key.mInputs));
    return mMinimumSizeHint;
}

cTextDisplay::sMeasureInputs cTextDisplay::CurrentMeasureInputs() const
{
    return sMeasureInputs{mText,         mFont->mFont,      mAlign & 0x1FF, mIndent, mMargin, contentsMargins(),
                          minimumSize(), layoutDirection(), logicalDpiY()};
}

cTextDisplay::sPictureInputs cTextDisplay::CurrentPictureInputs() const
{
    // The picture reads the font and colour only to draw a text.
    return sPictureInputs{mText,
                          mFont != nullptr ? mFont->mFont : QFont(),
                          mTextColour != nullptr ? *mTextColour : QColor(),
                          mActive,
                          mActiveColour,
                          mBackgroundColour,
                          mBorderColour,
                          mCornerRadius,
                          mBorderWidth,
                          mAlign,
                          mIndent,
                          mTextOrientation,
                          mOccupyMinimumHeight,
                          mMargin,
                          mTextWrapMode,
                          mElideMode,
                          size(),
                          contentsRect(),
                          layoutDirection()};
}

int cTextDisplay::heightForWidth(int w) const
{
    return SizeForWidth(w).height();
}

bool cTextDisplay::event(QEvent* event)
{
    mGiveBackWatch.Event(this, event, this);
    return cSquishableWidget::event(event);
}

void cTextDisplay::timerEvent(QTimerEvent* event)
{
    const bool givenBack = mGiveBackWatch.TimerEvent(this, event, [this] {
        mPixmap = QPixmap();
        mInkedArea = 0;
        mPixmapDirty = true;
    });
    if (!givenBack)
        cSquishableWidget::timerEvent(event);
}

void cTextDisplay::resizeEvent(QResizeEvent*)
{
    mPixmapDirty = true;
    if (width() != 0 && height() != 0)
        RequestRepaint();
}

void cTextDisplay::RefreshPicture()
{
    if (mPixmapDirty)
    {
        mPixmapDirty = false;
        sPictureInputs inputs = CurrentPictureInputs();
        if (mPixmap.isNull() || !mPictureFrom || !(*mPictureFrom == inputs))
        {
            // Only this class's pictures are shared: a derived display may
            // draw from state of its own.
            using namespace TextDisplaySharedDetail;
            const bool shareable = typeid(*this) == typeid(cTextDisplay);
            if (shareable)
                ForgetSharedAtExit<sMeasureInputs, sPictureInputs>();
            sSharedKey<sPictureInputs> key{std::move(inputs)};
            auto& pictureCache = SharedPictures<sPictureInputs>();
            const sSharedPicture* drawn = shareable ? pictureCache.object(key) : nullptr;
            if (drawn != nullptr)
            {
                mPixmap = drawn->mPicture;
                mInkedArea = drawn->mInked;
            }
            else
            {
                // The old picture's memory serves the new one when the size
                // stays and no other display shows it.
                mPixmap.swap(mRecycledPicture);
                mPixmap = CreatePixmap();
                mRecycledPicture = QPixmap();
                mInkedArea = shareable ? PackedArea(InkedArea(mPixmap)) : cWholePicture;
                if (shareable && !mPixmap.isNull())
                {
                    GiveBackPicturesWithTheScreens<sPictureInputs>();
                    pictureCache.insert(key, new sSharedPicture{mPixmap, mInkedArea}, PictureCost(mPixmap));
                }
            }
            if (mPictureFrom)
                *mPictureFrom = std::move(key.mInputs);
            else
                mPictureFrom = std::make_unique<sPictureInputs>(std::move(key.mInputs));
        }
    }
}

void cTextDisplay::paintEvent(QPaintEvent* event)
{
    RefreshPicture();
    if (TakePaintedByControl(*event) || mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}

bool cTextDisplay::PaintableByControl(const QRect& exposed) const
{
    // Only this class's paint is known here; the control draws nothing
    // Qt would draw for the display by itself (a background, an effect).
    return typeid(*this) == typeid(cTextDisplay) && updatesEnabled() && !testAttribute(Qt::WA_OpaquePaintEvent) &&
           !testAttribute(Qt::WA_PaintOnScreen) && !testAttribute(Qt::WA_StyledBackground) && !autoFillBackground() &&
           graphicsEffect() == nullptr && mask().isEmpty() && sharedPainter() == nullptr &&
           exposed.intersects(geometry());
}

void cTextDisplay::PaintOnControl(QPainter& painter, const QRect& exposed, QWidget* control,
                                  std::initializer_list<cTextDisplay*> displays)
{
    for (cTextDisplay* display : displays)
        if (display != nullptr)
            display->mPaintedOnDevice = nullptr;
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->paintDevice() == nullptr || control->testAttribute(Qt::WA_PaintOnScreen))
        return;
    // The state a display's own painter starts in, as far as a picture
    // drawn unscaled at whole pixels can tell.
    painter.resetTransform();
    painter.setOpacity(1.0);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipping(false);
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate)
        return;
    // Qt paints the control's widgets after the control, in the order they
    // lie one over another: a display over a widget painted later would
    // have that widget over its text.
    QRect paintedLater;
    std::size_t left = displays.size();
    for (QObject* child : control->children())
    {
        if (left == 0)
            break;
        if (!child->isWidgetType())
            continue;
        QWidget* widget = static_cast<QWidget*>(child);
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const auto listed = std::find(displays.begin(), displays.end(), widget);
        if (listed != displays.end())
            --left;
        cTextDisplay* display = listed != displays.end() ? *listed : nullptr;
        if (display == nullptr || !display->PaintableByControl(exposed) || paintedLater.intersects(widget->geometry()))
        {
            paintedLater |= widget->geometry();
            continue;
        }
        display->RefreshPicture();
        if (display->mPixmap.devicePixelRatio() != 1.0)
        {
            paintedLater |= widget->geometry();
            continue;
        }
        // Only the picture's inked part changes a pixel of the control's.
        const QRect inked = TextDisplaySharedDetail::UnpackedArea(display->mInkedArea, display->mPixmap) &
                            display->mPixmap.rect() & display->rect();
        if (!display->mPixmap.isNull() && !inked.isEmpty())
            cDrawingUtility::DrawUnscaled(painter, display->pos() + inked.topLeft(), display->mPixmap, inked);
        display->mPaintedOnDevice = engine->paintDevice();
        display->mPaintedOnOrigin = toDevice.map(display->pos());
        display->mPaintedArea = (exposed & display->geometry()).translated(-display->pos());
    }
}

bool cTextDisplay::TakePaintedByControl(const QPaintEvent& event)
{
    const QPaintDevice* device = std::exchange(mPaintedOnDevice, nullptr);
    if (device == nullptr)
        return false;
    QPoint offset;
    const QPaintDevice* target = redirected(&offset);
    return target == device && -offset == mPaintedOnOrigin && mPaintedArea.contains(event.rect());
}

QRect cTextDisplay::OrientedTextRect(QPainter& painter, QFont& font) const
{
    QRect r = DocumentRect();
    if (mTextOrientation == Qt::Vertical)
    {
        painter.translate(width(), 0);
        painter.rotate(90);
        r = QRect(0, 0, r.height(), r.width());
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    }
    return r;
}

QPixmap cTextDisplay::TransparentPicture() const
{
    if (width() == 0 || height() == 0)
        return QPixmap();
    QPixmap pixmap;
    if (mRecycledPicture.size() == size() && mRecycledPicture.isDetached())
        pixmap.swap(mRecycledPicture);
    else
        pixmap = QPixmap(width(), height());
    pixmap.fill(QColor(0, 0, 0, 0));
    return pixmap;
}

bool cTextDisplay::ShownText(QString* text, QRect* area, QRect* needed) const
{
    *text = mText;
    *area = QRect();
    *needed = QRect();
    if (mText.isEmpty() || mFont == nullptr)
        return true;
    QFont font = mFont->mFont;
    int flags = 0;
    bool own = true;
    if (mOccupyMinimumHeight)
    {
        *area = QRect(0, -height(), width(), 3 * height());
        own = false;
        flags = mTextWrapMode | Qt::AlignHCenter;
    }
    else
    {
        *area = DocumentRect();
        if (mTextOrientation == Qt::Vertical)
        {
            *area = QRect(0, 0, area->height(), area->width());
            font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
            own = false;
        }
        flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlign))) |
                (mAlign & ~0x1FF) | mTextWrapMode;
        if (own)
            *text = LineShown(font, area->width());
    }
    *needed = QFontMetrics(font, const_cast<cTextDisplay*>(this)).boundingRect(*area, flags, *text);
    return own;
}

int cTextDisplay::ShownLineHeight() const
{
    return mFont == nullptr ? 0 : QFontMetrics(mFont->mFont, const_cast<cTextDisplay*>(this)).height();
}

QFont cTextDisplay::ShownFont() const
{
    return mFont == nullptr ? font() : mFont->mFont;
}

QColor cTextDisplay::ShownColour() const
{
    return mActive || mTextColour == nullptr ? mActiveColour : *mTextColour;
}

QPixmap cTextDisplay::CreatePixmap()
{
    QPixmap pixmap = TransparentPicture();
    if (pixmap.isNull())
        return pixmap;
    const int w = pixmap.width();
    const int h = pixmap.height();
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    // Fills of alpha 0 over the transparent picture would leave it as it is.
    painter.setPen(Qt::NoPen);
    if (mBorderColour.alpha() != 0)
    {
        painter.setBrush(mBorderColour);
        painter.drawRoundedRect(QRectF(0, 0, w, h), mCornerRadius, mCornerRadius);
    }
    const int b = mBorderWidth;
    if (mBackgroundColour.alpha() != 0)
    {
        painter.setBrush(mBackgroundColour);
        painter.drawRoundedRect(QRectF(b, b, w - 2 * b, h - 2 * b), mCornerRadius - b, mCornerRadius - b);
    }

    if (mText.isEmpty())
        return pixmap;
    QFont font = mFont->mFont;
    painter.setPen(mActive ? mActiveColour : *mTextColour);
    if (mOccupyMinimumHeight)
    {
        const int d = cFontUtility::ArialQStringVerticalDisplacement(
            mText, static_cast<unsigned char>(std::clamp(font.pointSize(), 0, 255)));
        painter.setFont(font);
        painter.drawText(QRect(QPoint(0, -d - 3), QPoint(w - 1, h - 1)), mTextWrapMode | Qt::AlignHCenter, mText);
        return pixmap;
    }
    const QRect r = OrientedTextRect(painter, font);
    painter.setFont(font);
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), Qt::Alignment(mAlign))) |
                      (mAlign & ~0x1FF) | mTextWrapMode;
    painter.drawText(r, flags, mTextOrientation == Qt::Horizontal ? LineShown(font, r.width()) : mText);
    return pixmap;
}

void sTwinTextPlacement::Place(QRect area, cTextDisplay* value, cTextDisplay* units, int alignment)
{
    if (value == nullptr || units == nullptr)
    {
        mPlaced = false;
        cUIUtility::LayoutTwinTextDisplays(area, value, units, static_cast<cUIUtility::eAlignment>(alignment));
        return;
    }
    units->SetReadOnFromTheTextBefore(true);
    const QSize valueHint = value->sizeHint();
    const QSize unitsHint = units->sizeHint();
    const int valueAscent = value->GetAscent();
    const int unitsAscent = units->GetAscent();
    if (mPlaced && area == mArea && alignment == mAlignment && valueHint == mValueHint && unitsHint == mUnitsHint &&
        valueAscent == mValueAscent && unitsAscent == mUnitsAscent && value->geometry() == mValueGeometry &&
        units->geometry() == mUnitsGeometry)
        return;
    const cUIUtility::sTwinTextGeometry places = cUIUtility::TwinTextGeometry(
        area, valueHint, unitsHint, valueAscent, unitsAscent, static_cast<cUIUtility::eAlignment>(alignment));
    FoldedSetGeometry(value, units, places.mValue, places.mUnits);
    *this = sTwinTextPlacement{true,        area,        alignment,         valueHint,        unitsHint,
                               valueAscent, unitsAscent, value->geometry(), units->geometry()};
}

void sTwinTextPlacement::FoldedSetGeometry(cTextDisplay* value, cTextDisplay* units, const QRect& valueGeometry,
                                           const QRect& unitsGeometry)
{
    // Moving or resizing a shown display marks its old and new areas for
    // repainting, from the window down, as loose pieces of the window's
    // dirty region; on a form of many controls every later piece of
    // repaint bookkeeping grows with them. The parent is asked instead to
    // repaint the one rectangle that holds both displays' old and new
    // areas: the same widgets are drawn over the same pixels, and a control
    // repainting itself anyway takes the request into its own. The request
    // goes as the control's own repaints do (cDrawingUtility::UpdateRect),
    // so that on a form of many controls whose texts move in one turn it is
    // folded into the form's too, instead of listing each control dirty for
    // Qt to walk its siblings.
    QWidget* parent = value->parentWidget();
    const QRect valueOld = value->geometry();
    const QRect unitsOld = units->geometry();
    const bool changes = valueOld != valueGeometry || unitsOld != unitsGeometry;
    const auto quiet = [](QWidget* widget) {
        return widget->testAttribute(Qt::WA_WState_Created) && widget->testAttribute(Qt::WA_Moved) &&
               widget->testAttribute(Qt::WA_Resized) && !widget->testAttribute(Qt::WA_NativeWindow) &&
               widget->updatesEnabled() && widget->isVisible();
    };
    if (!changes || parent == nullptr || units->parentWidget() != parent || parent->isWindow() ||
        !cDrawingUtility::mAllowUpdates || QThread::currentThread() != parent->thread() || !quiet(value) ||
        !quiet(units) || !parent->updatesEnabled() || !parent->isVisible())
    {
        cUIUtility::SetGeometryIfChanged(value, valueGeometry);
        cUIUtility::SetGeometryIfChanged(units, unitsGeometry);
        return;
    }
    QWidget* const widgets[] = {parent, value, units};
    for (QWidget* widget : widgets)
        widget->setAttribute(Qt::WA_UpdatesDisabled, true);
    cUIUtility::SetGeometryIfChanged(value, valueGeometry);
    cUIUtility::SetGeometryIfChanged(units, unitsGeometry);
    for (QWidget* widget : widgets)
        widget->setAttribute(Qt::WA_UpdatesDisabled, false);
    cDrawingUtility::UpdateRect(parent, valueOld.united(unitsOld).united(value->geometry()).united(units->geometry()));
}

QPixmap cOutlinedTextDisplay::CreatePixmap()
{
    QPixmap pixmap = TransparentPicture();
    if (pixmap.isNull() || mText.isEmpty())
        return pixmap;

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QFont font = mFont->mFont;
    const QRect r = OrientedTextRect(painter, font);
    const QFontMetrics metrics(font);
    QPainterPath path;
    path.addText(QPointF(r.left(), r.bottom() - metrics.descent() - 6), font, mText);

    QRectF bounds = path.boundingRect().adjusted(-2, -2, 2, 2);
    if (mAlign & Qt::AlignLeft)
        bounds.translate(3, 0);
    else
        cDrawingUtility::CentreRectInRect(bounds, QRectF(r.left(), r.top(), r.width(), r.height()));
    path.translate(bounds.left() - r.left(), bounds.top() - r.top());

    painter.strokePath(path, QPen(QColor(0, 0, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.fillPath(path, *mTextColour);
    return pixmap;
}

cTextLEDWidget::cTextLEDWidget(QWidget* parent)
    : cLEDWidgetBase(parent)
{
}

cTextLEDWidget::~cTextLEDWidget()
{
    emit AboutToBeDeleted();
}

void cTextLEDWidget::SetFontStyle(const sFontStyle& style)
{
    cTextDisplay* display = mTextDisplay.load();
    if (!display)
    {
        display = new cTextDisplay(QString(), style, this);
        display->setFixedSize(size());
        mTextDisplay.store(display);
    }
    display->SetFontStyle(style);
}

cTextDisplay* cTextLEDWidget::StyledDisplay() const
{
    cTextDisplay* display = mTextDisplay.load();
    if (!display)
        KV_ERR("First set a style!");
    return display;
}

void cTextLEDWidget::SetText(QString text)
{
    if (cTextDisplay* display = StyledDisplay())
        display->SetText(text);
}

void cTextLEDWidget::SetBackground(QColor colour)
{
    if (cTextDisplay* display = StyledDisplay())
        display->SetBackground(colour);
}

void cTextLEDWidget::SetTextSize()
{
    if (cTextDisplay* display = mTextDisplay.load())
        display->setFixedSize(size());
}

void cTextLEDWidget::resizeEvent(QResizeEvent*)
{
    SetTextSize();
}

void cTextLEDWidget::SetBitMask(unsigned char mask)
{
    mBitMask = mask;
}

void cTextLEDWidget::SetLED(UBYTE NewState)
{
    const unsigned char mask = mBitMask;
    SetLED(mask != 0 ? (NewState & mask) == mask : UBYTEToBool(NewState));
}

void cTextLEDWidget::SetLED(bool NewState)
{
    cTextDisplay* display = mTextDisplay.load();
    if (!display)
        return;
    if (NewState != mState.load())
        emit StateChanged();
    mState = NewState;
    display->ThreadSafeSetVisible(NewState);
}
