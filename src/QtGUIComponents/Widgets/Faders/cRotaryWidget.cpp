/*
 * Draws a rotary knob, either from an image set or from plain colours, and turns mouse drags and
 * position updates into a stepped pointer angle. Drawing goes in stages: CreateRotary prepares the
 * geometry and the unturned knob picture, CalculateRotatedRotary turns that picture to the current
 * angle, and paintEvent puts the layers together. Knobs that look alike take their pictures from
 * process-wide caches, whose text or struct keys must name whatever the picture depends on. A
 * position update stores numbers, clears mRotatedPixmapValid and asks for a repaint; the pictures
 * follow in the next paint.
 */
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

#include <QCache>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <utility>

namespace RotaryWidgetDetail
{
QPen SolidPen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Two overloads, so that DrawTurned can take a QPixmap or a QImage without converting it first.
void DrawPicture(QPainter& painter, const QPixmap& picture)
{
    painter.drawPixmap(0, 0, picture);
}

void DrawPicture(QPainter& painter, const QImage& picture)
{
    painter.drawImage(QPointF(0, 0), picture);
}

// The picture turned by the angle about the centre of a transparent square
// of the diameter, into target; false when there is nothing to turn.
template<typename tPicture>
bool DrawTurned(QPixmap& target, const tPicture& picture, float radius, float diameter, double angle)
{
    const int side = static_cast<int>(diameter);
    target = side > 0 ? QPixmap(side, side) : QPixmap();
    // A new QPixmap has undefined contents, so it is cleared even when the picture turns out to be
    // null; the caller then holds a blank square.
    if (!target.isNull())
        target.fill(Qt::transparent);
    if (picture.isNull() || target.isNull())
        return false;
    QPainter painter(&target);
    cDrawingUtility::SetHighQuality(painter);
    // Moves the centre to the origin, turns, and moves it back, so the centre stays put: with a
    // radius of 20 the point (20, 20) maps to itself at whatever angle.
    painter.translate(radius, radius);
    painter.rotate(angle);
    painter.translate(-radius, -radius);
    DrawPicture(painter, picture);
    return true;
}

// Knobs that look alike share their pictures: the knob pictures by what they
// are drawn from, the turned pointers by knob picture, turn and size. Only
// the GUI thread paints, so only the GUI thread uses these.
struct sTurnedKey
{
    // The cacheKey of the unturned knob picture, which changes when its pixels do, so a rebuilt
    // knob does not find pointers turned from the old one.
    qint64 mSource;
    int mAngle;
    float mRadius;
    float mDiameter;

    bool operator==(const sTurnedKey& other) const
    {
        return mSource == other.mSource && mAngle == other.mAngle && mRadius == other.mRadius &&
               mDiameter == other.mDiameter;
    }
};

uint qHash(const sTurnedKey& key, uint seed = 0)
{
    // The fields get different seeds, so that equal values in two of them do not cancel out in the
    // xor.
    return ::qHash(key.mSource, seed) ^ ::qHash(key.mAngle, seed * 31u + 7u) ^ ::qHash(key.mRadius, seed + 13u) ^
           ::qHash(key.mDiameter, seed + 29u);
}

QCache<QString, QPixmap>& SharedKnobs();
QCache<sTurnedKey, QPixmap>& SharedTurnedPointers();
QCache<QString, sAffinePotPixmaps>& SharedBases();

bool gForgetSharedPicturesRegistered = false;

// Pixmaps go with the application that made them.
void ForgetSharedPictures()
{
    SharedKnobs().clear();
    SharedTurnedPointers().clear();
    SharedBases().clear();
    // Cleared last: the accessors above call ForgetSharedPicturesAtExit, which would register this
    // routine again while it runs if the flag were already false. Once cleared, a later use of the
    // caches registers for the next application object.
    gForgetSharedPicturesRegistered = false;
}

void ForgetSharedPicturesAtExit()
{
    if (gForgetSharedPicturesRegistered)
        return;
    gForgetSharedPicturesRegistered = true;
    // The caches are function statics and outlive the application object, but pixmaps must not, so
    // Qt empties the caches as the application goes down.
    qAddPostRoutine(&ForgetSharedPictures);
}

QCache<QString, QPixmap>& SharedKnobs()
{
    // Entries go in at the default cost of 1, so the limit is 64 pictures; beyond it the least
    // recently used are dropped.
    static QCache<QString, QPixmap> sKnobs(64);
    ForgetSharedPicturesAtExit();
    return sKnobs;
}

// Costs in KiB: 16 MiB of turned pointers.
QCache<sTurnedKey, QPixmap>& SharedTurnedPointers()
{
    static QCache<sTurnedKey, QPixmap> sTurned(16 * 1024);
    ForgetSharedPicturesAtExit();
    return sTurned;
}

// An image knob set's base pictures at one size and place.
QCache<QString, sAffinePotPixmaps>& SharedBases()
{
    static QCache<QString, sAffinePotPixmaps> sBases(64);
    ForgetSharedPicturesAtExit();
    return sBases;
}

int PixmapCost(const QPixmap& pixmap)
{
    // Four bytes a pixel, in KiB: a 40 x 40 pointer costs 6400 / 1024 = 6, so about 2700 of them
    // fit. The minimum of 1 keeps tiny pictures from counting as free.
    return std::max(1, pixmap.width() * pixmap.height() * 4 / 1024);
}

// The first word of a plain knob's key; its diameter follows.
constexpr char cColourKnobKey[] = "colour";

// The knob picture made under key, made by make when not shared yet.
QPixmap SharedKnob(const QString& key, const std::function<QPixmap()>& make)
{
    // Returned as a copy, which shares the pixels, because the cache may delete its own object at
    // a later insert.
    if (const QPixmap* shared = SharedKnobs().object(key))
        return *shared;
    QPixmap knob = make();
    // A null picture is not kept, so the next request tries to make it again. The cache owns the
    // object it is given.
    if (!knob.isNull())
        SharedKnobs().insert(key, new QPixmap(knob));
    return knob;
}

// Whether the painter draws onto premultiplied or opaque 32-bit pixels,
// where a picture blended in two steps gives what blending it directly gives.
bool PremultipliedTarget(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine != nullptr ? engine->paintDevice() : nullptr;
    // Without a target the answer is no; a target that is not a QImage is accepted as it is, and
    // an image is judged by its format below.
    if (target == nullptr || target->devType() != QInternal::Image)
        return target != nullptr;
    const QImage::Format format = static_cast<const QImage*>(target)->format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

QString FloatKey(float value)
{
    // Nine significant digits tell any two different floats apart, so sizes that differ only
    // slightly do not share a key.
    return QString::number(static_cast<double>(value), 'g', 9);
}

// cDrawingUtility::Update, whose request from another thread waits on the
// widget's thread with the other requests made there.
void UpdateFromAnyThread(QWidget* widget)
{
    if (!cDrawingUtility::mAllowUpdates)
        return;
    if (QThread::currentThread() == widget->thread())
        cDrawingUtility::Update(widget);
    else
        cQueuedCallBatch::Post(widget, [widget] { cDrawingUtility::Update(widget); });
}
} // namespace RotaryWidgetDetail

const QPen cRotaryWidget::mRingPen(QBrush(QColor(255, 165, 0)), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);

sAffinePotImages::sAffinePotImages(QImage baseOff, QImage baseOn, QImage baseDisabled, QImage pointer, quint16 steps,
                                   quint16 startRotation, quint16 horizontalInset, quint16 verticalInset,
                                   quint16 degreesPerStep)
    : mBaseImageOff(std::move(baseOff))
    , mBaseImageOn(std::move(baseOn))
    , mBaseImageDisabled(std::move(baseDisabled))
    , mPointerImage(std::move(pointer))
    , mSteps(steps)
    , mStartRotation(startRotation)
    , mHorizontalInset(horizontalInset)
    , mVerticalInset(verticalInset)
    , mDegreesPerStep(degreesPerStep)
{
}

cRotaryWidget::cRotaryWidget(QWidget* parent)
    : cUserControl(parent)
{
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    cDrawingUtility::Update(this);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The radius and insets must be set before the first RequestPixmapUpdate, since CreateRotary
    // builds the knob from them.
    UpdateRadius();
    connect(this, &cRotaryWidget::RequestPixmapUpdate, this, &cRotaryWidget::CreateRotary);
    emit RequestPixmapUpdate();
}

cRotaryWidget::~cRotaryWidget()
{
    SignalDeletion();
}

// Switches the knob to drawing from an image set and takes its step grid from it. The pointer must
// not be null, and the set must stay alive while the knob uses it, because resizing and painting
// read it again.
void cRotaryWidget::SetAffinePotImages(sAffinePotImages* images, bool fixSize)
{
    mImages = images;
    // Only the low byte is kept, so step size and step count must each stay within 255.
    mDegreesPerStep = static_cast<quint8>(images->mDegreesPerStep & 0xFF);
    mStepCount = static_cast<quint8>(images->mSteps & 0xFF);
    mHorizontalInset = images->mHorizontalInset;
    mVerticalInset = images->mVerticalInset;
    mMinimumAngle = 0;
    // For example, 30 steps of 9 degrees give a maximum angle and a sweep of 270.
    mMaximumAngle = mDegreesPerStep * mStepCount;
    mSweep = mMaximumAngle - mMinimumAngle;
    if (fixSize)
    {
        // The insets surround the base picture on both sides: a 40 pixel wide picture with an
        // inset of 3 makes the knob 46 wide.
        setFixedSize(static_cast<int>(2 * mHorizontalInset + images->mBaseImageOff.width()),
                     static_cast<int>(2 * mVerticalInset + images->mBaseImageOff.height()));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    emit RequestPixmapUpdate();
    // The position stays as it was, but its angle has to be worked out again on the new step grid.
    UpdateToPos(mCurrentPos);
}

void cRotaryWidget::SetStandardSize(eStandardRotarySizes size)
{
    static const int kSizes[] = {80, 40, 35, 20};
    // The enumerator is used as the index into kSizes, so this check keeps the access in range,
    // and the table must stay in the enumerators' order.
    if (size < ROTARY_SIZE_80 || size > ROTARY_SIZE_20)
    {
        KV_ERR("SetStandardSize unhandled Size: %d", static_cast<int>(size));
        return;
    }
    MakeRigid(kSizes[size], kSizes[size]);
}

void cRotaryWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cRotaryWidget::SetIndicatorStyle(eRotaryStyle style)
{
    mIndicatorStyle = style;
    RotaryDialGeometry::SetArcStyle(mArc, style, mSweep);
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetColour(QColor colour)
{
    mIndicatorColour = colour;
    // The colour can be part of the knob picture itself, so the picture is rebuilt; a repaint
    // alone would show the old one.
    emit RequestPixmapUpdate();
}

void cRotaryWidget::SetZeroPointColour(QColor colour)
{
    mZeroPointColour = colour;
    // The tick is drawn afresh at each paint, so a repaint is enough here.
    cDrawingUtility::Update(this);
}

// Maps a position to the angle of the step it has reached, rounding down. With 30 steps of 9
// degrees from 0, position 0.5 gives step 15 and 135 degrees, 0.99 gives step 29 and 261 degrees,
// and the last step, 270 degrees, is reached only at 1.0.
int cRotaryWidget::QuantisedAngle(float position) const
{
    const int k = std::clamp(static_cast<int>(position * mStepCount), 0, static_cast<int>(mStepCount));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    return std::clamp(mMinimumAngle + mDegreesPerStep * k, mMinimumAngle, std::max(mMinimumAngle, mMaximumAngle));
}

void cRotaryWidget::SetZeroPoint(float zero)
{
    // The angle is taken from the step grid and drawing mode in force now and is not worked out
    // again when an image set arrives, so the set has to be given first.
    const int angle = QuantisedAngle(std::clamp(zero, 0.0f, 1.0f));
    // The offset also keeps a zero point apart from none: with an image set the result is at least
    // 135, while PaintZeroTick and UpdateRadius read 0 as no zero point. On 30 steps of 9 degrees,
    // zero 0.5 gives 135 + 135 = 270.
    mZeroAngle = angle + (mImages != nullptr ? 135 : 90);
    UpdateZeroLocation();
}

void cRotaryWidget::SetRadialInset(float inset)
{
    if (inset == mRadialInset)
        return;
    // Takes effect for image knobs; a coloured knob paints its arc with a fixed inset of 0.5.
    mRadialInset = inset;
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetBackground(QColor colour)
{
    mBackgroundColour = colour;
    mBackgroundSet = true;
    // WA_OpaquePaintEvent tells Qt that painting covers the whole widget. A translucent fill does
    // not, so the attribute is taken off to let what lies beneath be painted first.
    if (colour.alpha() == 255)
        SetOpaque();
    else
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetCurrentPos(float position)
{
    SetCurrentPosAndSignal(position);
}

void cRotaryWidget::UpdateToPos(float position)
{
    // Out-of-range input is held to the ends, so mCurrentPos stays within 0..1.
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    mCurrentPos = clamped;
    mPointerAngle = QuantisedAngle(clamped);
    // Marks the turned picture stale and leaves the turning to paintEvent, because this may run
    // off the GUI thread, where pixmaps must not be touched.
    mRotatedPixmapValid = false;
    RotaryWidgetDetail::UpdateFromAnyThread(this);
}

void cRotaryWidget::UpdateRadius()
{
    const int w = width();
    const int h = height();
    // The knob takes 40 percent of the shorter side as its radius, in whole pixels. A 35 x 35
    // widget gives radius 14 and diameter 28; the integer half of 35 is 17, so the insets are 3,
    // with 4 pixels left over at the right and bottom.
    mRadius = std::floor(std::min(w, h) * 0.4f);
    mDiameter = 2 * mRadius;
    mVerticalInset = h / 2 - mDiameter * 0.5f;
    mHorizontalInset = w / 2 - mDiameter * 0.5f;
    // The tick's place depends on the radius and the widget size, so it moves with them.
    if (mZeroAngle != 0)
        UpdateZeroLocation();
}

void cRotaryWidget::UpdateZeroLocation()
{
    mZeroTick = RotaryDialGeometry::ZeroTick(mZeroAngle, mRadius, QSizeF(width(), height()));
    cDrawingUtility::Update(this);
}

int cRotaryWidget::GetArcSpan() const
{
    return static_cast<int>(RotaryDialGeometry::ArcSpan(mArc, mMinimumAngle, mPointerAngle));
}

void cRotaryWidget::CreateRotary()
{
    if (mImages != nullptr)
        CreateRotaryFromImages();
    else
        CreateRotaryFromColour();
}

void cRotaryWidget::CreateRotaryFromImages()
{
    const int w = width();
    const int h = height();
    // The insets come from the image set and stay the same when the knob is resized; the rectangle
    // takes up the difference.
    mKnobRect = QRect(static_cast<int>(mHorizontalInset), static_cast<int>(mVerticalInset),
                      static_cast<int>(w - 2 * mHorizontalInset), static_cast<int>(h - 2 * mVerticalInset));
    // The base pictures are drawn when the knob is first painted at this size.
    mKnobPixmaps.reset();

    // The radius follows the pointer image, not the widget: an image 41 wide gives radius 20 and
    // diameter 40. PaintImagedRotary scales the result into mKnobRect.
    mRadius = std::floor(mImages->mPointerImage.width() * 0.5f);
    mDiameter = 2 * mRadius;
    // The start rotation is turned into the picture here, so CalculateRotatedRotary has only the
    // pointer angle to add.
    mKnobPixmap = SharedPointerImage(mImages->mPointerImage, mRadius, mDiameter, mImages->mStartRotation);
    mRotatedPixmapValid = false;
    cDrawingUtility::Update(this);
}

void cRotaryWidget::CreateRotaryFromColour()
{
    using RotaryWidgetDetail::SolidPen;
    const int w = width();
    const int h = height();
    const int diameter = static_cast<int>(mDiameter);
    mKnobRect = QRect(static_cast<int>(mHorizontalInset), static_cast<int>(mVerticalInset),
                      static_cast<int>(w - 2 * mHorizontalInset), static_cast<int>(h - 2 * mVerticalInset));
    // A tenth of the shorter side in whole pixels, so 4 for a 40 pixel knob. It has to be set
    // before the key below, which includes it.
    if (diameter > 0)
        mIndicatorLineWidth = static_cast<float>(std::min(w, h) / 10);
    // When the arc is shown it carries the indicator colour and the disc is a neutral dark grey;
    // otherwise the disc itself takes the colour.
    const QColor disc = mArc.mShown ? QColor(70, 70, 70, 190) : mIndicatorColour;
    using RotaryWidgetDetail::FloatKey;
    // Holds each value the drawing code below reads. A new input to the drawing must be added here
    // too, or knobs that differ in it would share one picture. The diameter comes straight after
    // the first word because SharedColourKnobs searches by that prefix.
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                            .arg(RotaryWidgetDetail::cColourKnobKey)
                            .arg(diameter)
                            .arg(FloatKey(mDiameter), FloatKey(mRadius), FloatKey(mIndicatorLineWidth))
                            .arg(mArc.mShown ? 1 : 0)
                            .arg(static_cast<qulonglong>(disc.rgba64()))
                            .arg(static_cast<int>(disc.spec()));
    mKnobPixmap = diameter <= 0 ? QPixmap() : RotaryWidgetDetail::SharedKnob(key, [&] {
        QPixmap knob(diameter, diameter);
        knob.fill(Qt::transparent);
        QPainter painter(&knob);
        cDrawingUtility::SetHighQuality(painter);
        painter.setPen(SolidPen(Qt::black, 0.5));
        painter.setBrush(disc);
        painter.drawEllipse(QRectF(0.5, 0.5, mDiameter - 1, mDiameter - 1));

        // The line runs from the centre straight down, so an angle of 0 points to the bottom and
        // larger angles turn clockwise. With the arc shown it stops at three quarters of the
        // diameter: for 32 it goes from 16 to 24.
        int end = diameter;
        if (mArc.mShown)
            end = static_cast<int>(end * 0.75);
        const int r = static_cast<int>(mRadius);
        const QLineF line(r, r, r, end);
        // The wide dark line goes first, and the white one at half its width leaves a dark edge on
        // both sides.
        painter.setPen(SolidPen(QColor(0, 0, 0, 128), mIndicatorLineWidth));
        painter.drawLine(line);
        painter.setPen(SolidPen(Qt::white, mIndicatorLineWidth / 2));
        painter.drawLine(line);
        return knob;
    });

    const int r = static_cast<int>(mRadius);
    mHighlightGradient =
        std::make_unique<QRadialGradient>(QPointF(static_cast<int>(r - 5), static_cast<int>(r - 5)), mRadius);
    // White fades out towards three quarters of the radius, then a dark shade takes over to darken
    // the rim.
    mHighlightGradient->setColorAt(0.0, QColor(255, 255, 255, 150));
    mHighlightGradient->setColorAt(0.1, QColor(255, 255, 255, 140));
    mHighlightGradient->setColorAt(0.5, QColor(255, 255, 255, 100));
    mHighlightGradient->setColorAt(0.75, QColor(255, 255, 255, 20));
    mHighlightGradient->setColorAt(0.95, QColor(32, 32, 32, 90));
    mHighlightGradient->setColorAt(1.0, QColor(32, 32, 32, 80));

    mHighlightPath = std::make_unique<QPainterPath>();
    mHighlightPath->addEllipse(QRectF(0, 0, mDiameter, mDiameter));
    mHighlightPath->translate(static_cast<int>(mHorizontalInset), static_cast<int>(mVerticalInset));

    // Must be the corner of the same aligned rectangle that MakeSharedHighlight draws into, or the
    // ready-made highlight would land beside the knob.
    mHighlightOrigin = mHighlightPath->boundingRect().toAlignedRect().topLeft();
    // Filled when the knob is first painted at this size.
    mHighlightPixmap = QPixmap();

    mRingPath = std::make_unique<QPainterPath>();
    // The ring pen is 4 wide and centred on the path, so an inset of 2 puts the ring's outer edge
    // on the knob's edge.
    mRingPath->addEllipse(QRectF(mHorizontalInset + 2, mVerticalInset + 2, mDiameter - 4, mDiameter - 4));

    mRotatedPixmapValid = false;
    cDrawingUtility::Update(this);
}

bool cRotaryWidget::RotatePointer(QPixmap& target, const QPixmap& pointer, float radius, float diameter, double angle)
{
    return RotaryWidgetDetail::DrawTurned(target, pointer, radius, diameter, angle);
}

QPixmap cRotaryWidget::TurnPointerImage(const QImage& pointer, float radius, float diameter, double angle)
{
    QPixmap target;
    RotaryWidgetDetail::DrawTurned(target, pointer, radius, diameter, angle);
    return target;
}

QPixmap cRotaryWidget::SharedPointerImage(const QImage& pointer, float radius, float diameter, int angle)
{
    using RotaryWidgetDetail::FloatKey;
    // The leading word keeps pointer images apart from the plain knobs and highlights held in the
    // same cache.
    const QString key = QStringLiteral("image %1 %2 %3 %4")
                            .arg(pointer.cacheKey())
                            .arg(FloatKey(radius), FloatKey(diameter))
                            .arg(angle);
    return RotaryWidgetDetail::SharedKnob(key, [&] { return TurnPointerImage(pointer, radius, diameter, angle); });
}

// Hands out the three base pictures for one size and placement, drawing them when they are not
// shared yet. The draw function cannot be part of the key, so placement must describe whatever it
// does beyond the images and the size.
std::unique_ptr<sAffinePotPixmaps> cRotaryWidget::SharedBasePixmaps(
    const sAffinePotImages& images, int width, int height, const QString& placement,
    const std::function<void(QPainter&, const QImage&)>& draw)
{
    const QString key = QStringLiteral("bases %1 %2 %3 %4 %5 %6")
                            .arg(images.mBaseImageOff.cacheKey())
                            .arg(images.mBaseImageOn.cacheKey())
                            .arg(images.mBaseImageDisabled.cacheKey())
                            .arg(width)
                            .arg(height)
                            .arg(placement);
    auto& bases = RotaryWidgetDetail::SharedBases();
    if (const sAffinePotPixmaps* shared = bases.object(key))
        return std::make_unique<sAffinePotPixmaps>(*shared);
    std::unique_ptr<sAffinePotPixmaps> pixmaps = DrawBasePixmaps(images, width, height, draw);
    // A null mOff means the size was empty and nothing was drawn, so there is nothing to keep.
    if (!pixmaps->mOff.isNull())
        bases.insert(key, new sAffinePotPixmaps(*pixmaps));
    return pixmaps;
}

QPixmap cRotaryWidget::SharedTurnedPointer(const QPixmap& pointer, float radius, float diameter, int angle)
{
    const RotaryWidgetDetail::sTurnedKey key{pointer.cacheKey(), angle, radius, diameter};
    auto& turned = RotaryWidgetDetail::SharedTurnedPointers();
    if (const QPixmap* shared = turned.object(key))
        return *shared;
    QPixmap target;
    // The cache receives a separate object and target is what gets returned, because QCache may
    // delete an entry at once when its cost exceeds the limit.
    if (RotatePointer(target, pointer, radius, diameter, angle))
        turned.insert(key, new QPixmap(target), RotaryWidgetDetail::PixmapCost(target));
    return target;
}

int cRotaryWidget::SharedColourKnobs(int diameter)
{
    // The space after the diameter ends the number, so a search for 3 does not count knobs of
    // diameter 32.
    const QString prefix =
        QStringLiteral("%1 %2 ").arg(QLatin1String(RotaryWidgetDetail::cColourKnobKey)).arg(diameter);
    int count = 0;
    for (const QString& key : RotaryWidgetDetail::SharedKnobs().keys())
        if (key.startsWith(prefix))
            ++count;
    return count;
}

std::unique_ptr<sAffinePotPixmaps> cRotaryWidget::DrawBasePixmaps(
    const sAffinePotImages& images, int width, int height, const std::function<void(QPainter&, const QImage&)>& draw)
{
    auto pixmaps = std::make_unique<sAffinePotPixmaps>();
    // An empty size gives a struct of null pixmaps rather than a null pointer, so callers can read
    // its members without a check.
    if (width <= 0 || height <= 0)
        return pixmaps;
    const std::pair<QPixmap*, const QImage*> layers[] = {{&pixmaps->mOff, &images.mBaseImageOff},
                                                         {&pixmaps->mOn, &images.mBaseImageOn},
                                                         {&pixmaps->mDisabled, &images.mBaseImageDisabled}};
    for (const auto& layer : layers)
    {
        *layer.first = QPixmap(width, height);
        // Cleared first, since the draw function need not cover the whole picture, such as the
        // border left by the insets.
        layer.first->fill(QColor(0, 0, 0, 0));
        QPainter painter(layer.first);
        cDrawingUtility::SetHighQuality(painter);
        draw(painter, *layer.second);
    }
    return pixmaps;
}

void cRotaryWidget::CalculateRotatedRotary()
{
    // Read once, so that the lookup, the picture and the recorded angle agree even if another
    // thread moves the knob meanwhile.
    const int angle = mPointerAngle;
    if (mKnobPixmap.isNull())
    {
        // With no knob picture this leaves a blank or null square. The valid flag stays false, so
        // the next paint tries again.
        RotatePointer(mRotatedPixmap, mKnobPixmap, mRadius, mDiameter, angle);
        mRotatedSourceKey = 0;
        return;
    }
    const qint64 source = mKnobPixmap.cacheKey();
    // Small moves often stay on one step: with 30 steps, positions 0.50 and 0.51 both give step
    // 15, so the picture at hand is still right. The width check catches a changed diameter.
    if (mRotatedSourceKey == source && mRotatedAngle == angle && !mRotatedPixmap.isNull() &&
        mRotatedPixmap.width() == static_cast<int>(mDiameter))
    {
        mRotatedPixmapValid = true;
        return;
    }
    mRotatedPixmap = SharedTurnedPointer(mKnobPixmap, mRadius, mDiameter, angle);
    if (mRotatedPixmap.isNull())
        return;
    mRotatedSourceKey = source;
    mRotatedAngle = angle;
    mRotatedPixmapValid = true;
}

void cRotaryWidget::paintEvent(QPaintEvent* event)
{
    // The background painter has its own block so that it ends before the main one begins; a
    // widget takes one active painter at a time.
    if (mBackgroundSet)
    {
        QPainter background(this);
        background.fillRect(rect(), mBackgroundColour);
    }
    // Done before the main painter opens, so the turned picture is ready when the layers are
    // drawn.
    if (!mRotatedPixmapValid)
        CalculateRotatedRotary();
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mImages != nullptr)
        PaintImagedRotary(painter);
    else
        PaintColouredRotary(painter);
    // Comes last, so that what a derived class adds lies on top of the knob.
    PaintOver(painter, event->rect());
}

// Empty for a plain knob; cRotaryValueWidget overrides it to draw its texts.
void cRotaryWidget::PaintOver(QPainter&, const QRect&) {}

void cRotaryWidget::PaintZeroTick(QPainter& painter)
{
    if (mZeroAngle == 0)
        return;
    RotaryDialGeometry::PaintZeroTick(painter, mZeroTick, mZeroPointColour, RotaryDialGeometry::cZeroTickPenWidth);
}

void cRotaryWidget::PaintArc(QPainter& painter, double inset)
{
    if (!mArc.mShown)
        return;
    // The arc starts at the style's own start angle and spans as far as the current pointer angle,
    // measured within the knob's square less the inset.
    RotaryDialGeometry::PaintArc(
        painter, RotaryDialGeometry::ArcRect(QRectF(mHorizontalInset, mVerticalInset, mDiameter, mDiameter), inset),
        mIndicatorColour, RotaryDialGeometry::cArcPenWidth, mArc.mStart, GetArcSpan());
}

void cRotaryWidget::PaintImagedRotary(QPainter& painter)
{
    // CreateRotaryFromImages drops the base pictures on each rebuild, so they are fetched here for
    // the present size.
    if (!mKnobPixmaps)
        DrawSharedBasePixmaps();
    // Drawn before the base pictures, so their opaque parts cover it, while the arc at the end
    // goes over them.
    PaintZeroTick(painter);
    const QRect whole(0, 0, width(), height());
    auto draw = [&painter](const QRect& target, const QPixmap& pixmap) {
        if (!pixmap.isNull())
            painter.drawPixmap(target, pixmap);
    };
    // A disabled knob shows the off picture with the disabled one over it, and no pointer.
    if (!isEnabled())
    {
        draw(whole, mKnobPixmaps->mOff);
        draw(whole, mKnobPixmaps->mDisabled);
    }
    else
    {
        draw(whole, mDisplayAsConnected ? mKnobPixmaps->mOn : mKnobPixmaps->mOff);
        draw(mKnobRect, mRotatedPixmap);
    }
    PaintArc(painter, mRadialInset);
}

void cRotaryWidget::PaintColouredRotary(QPainter& painter)
{
    PaintZeroTick(painter);
    if (!mRotatedPixmap.isNull())
        cDrawingUtility::DrawUnscaled(
            painter, QPoint(static_cast<int>(mHorizontalInset), static_cast<int>(mVerticalInset)), mRotatedPixmap);
    if (mDisplayAsConnected && mRingPath)
        painter.strokePath(*mRingPath, mRingPen);
    // Leaving out the highlight makes a disabled coloured knob look flat.
    if (isEnabled())
        PaintHighlight(painter);
    PaintArc(painter, 0.5);
}

void cRotaryWidget::PaintHighlight(QPainter& painter)
{
    if (!mHighlightPath || !mHighlightGradient)
        return;
    // The filled highlight is the same picture while it lands on whole
    // pixels of a plain target; otherwise fill it here.
    const QTransform device = painter.deviceTransform();
    // A ready-made picture matches a direct fill only when moved by whole pixels. An offset of
    // 10.5, a scaling or a rotation would resample it, so those cases take the fill at the end.
    const bool wholePixels = device.type() <= QTransform::TxTranslate && device.dx() == std::floor(device.dx()) &&
                             device.dy() == std::floor(device.dy());
    // Opacity and blending must be the defaults as well, because the stored picture was blended
    // without them.
    if (wholePixels && painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
        RotaryWidgetDetail::PremultipliedTarget(painter))
    {
        if (mHighlightPixmap.isNull())
            MakeSharedHighlight();
        if (!mHighlightPixmap.isNull())
        {
            cDrawingUtility::DrawUnscaled(painter, mHighlightOrigin, mHighlightPixmap);
            return;
        }
    }
    // Also reached when no highlight picture could be made, as for an empty area.
    painter.fillPath(*mHighlightPath, QBrush(*mHighlightGradient));
}

void cRotaryWidget::MakeSharedHighlight()
{
    const QRectF bounds = mHighlightPath->boundingRect();
    const QRect area = bounds.toAlignedRect();
    if (area.isEmpty())
        return;
    // The picture depends on the knob's size and place (the gradient's
    // centre does not move with the knob): every knob drawn alike shares one.
    using RotaryWidgetDetail::FloatKey;
    const QString key = QStringLiteral("highlight %1 %2 %3 %4")
                            .arg(FloatKey(mDiameter), FloatKey(mRadius))
                            .arg(FloatKey(static_cast<float>(bounds.x())), FloatKey(static_cast<float>(bounds.y())));
    mHighlightPixmap = RotaryWidgetDetail::SharedKnob(key, [&] {
        QPixmap highlight(area.size());
        highlight.fill(Qt::transparent);
        QPainter painter(&highlight);
        cDrawingUtility::SetHighQuality(painter);
        // Moves the area's corner to the picture's origin while path and gradient keep widget
        // coordinates: for an area starting at (4, 4), widget pixel (4, 4) lands on (0, 0).
        painter.translate(-area.topLeft());
        painter.fillPath(*mHighlightPath, QBrush(*mHighlightGradient));
        return highlight;
    });
}

void cRotaryWidget::DrawSharedBasePixmaps()
{
    // Copied into the lambda, which then needs nothing from the knob itself.
    const QRectF knob(mKnobRect);
    // Every knob of the set drawn at one size and place shares its pictures.
    const QString placement = QStringLiteral("at %1 %2").arg(mKnobRect.x()).arg(mKnobRect.y());
    // The corner is enough as placement: the set's insets are whole numbers, so corner and widget
    // size together fix the rectangle the images are scaled into.
    mKnobPixmaps =
        SharedBasePixmaps(*mImages, width(), height(), placement, [knob](QPainter& painter, const QImage& image) {
            painter.drawImage(knob, image, QRectF(image.rect()));
        });
}

void cRotaryWidget::resizeEvent(QResizeEvent*)
{
    // UpdateRadius is skipped for an image knob because it would overwrite the insets taken from
    // the set and the radius taken from the pointer image.
    if (mImages != nullptr)
    {
        CreateRotaryFromImages();
        return;
    }
    UpdateRadius();
    CreateRotaryFromColour();
}

void cRotaryWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cRotaryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

void cRotaryWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Move events report no single button, so the set of held buttons is tested instead.
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->localPos().toPoint());
}

void cRotaryWidget::BeginGesture(QPoint point)
{
    // Kept in global coordinates, so EndGesture can restore the cursor to where the drag began; it
    // stays hidden meanwhile.
    mSavedCursorPos = mapToGlobal(point);
    setCursor(Qt::BlankCursor);
    mLastGesturePoint = point;
    StartDragging();
}

void cRotaryWidget::UpdateGesture(QPoint point)
{
    // A zero sweep would make the division below fail to give a usable change.
    if (!mDragging || mSweep == 0)
        return;
    // Moving right or up raises the value, since y grows downwards: 3 to the right and 2 up gives
    // 3 + 2 = 5.
    const int d = (point.x() - mLastGesturePoint.x()) - (point.y() - mLastGesturePoint.y());
    // Moves on even when the position is held at an end, so dragging back responds at once instead
    // of first undoing the overshoot.
    mLastGesturePoint = point;
    // One pixel is one degree of sweep: 27 pixels on a sweep of 270 change the position by 0.1, or
    // by 0.0125 with Ctrl held.
    float change = static_cast<float>(d) / mSweep;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        change *= 0.125f;
    const float position = std::clamp(mCurrentPos + change, 0.0f, 1.0f);
    // Pushing on against an end stop changes nothing, so nothing is sent.
    if (position != mCurrentPos)
        SetCurrentPos(position);
}

void cRotaryWidget::EndGesture(QPoint point)
{
    // Done while the cursor is still blank, so that the jump back is not seen.
    cUIUtility::PutCursorBack(mSavedCursorPos, mapToGlobal(point));
    unsetCursor();
    StopDragging();
}
