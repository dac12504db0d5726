/*
 * Prepares the picture sets of two LED meters and picks the picture for the current level. The
 * image structs own their arrays and copy them in full, while the widgets keep just a pointer, so
 * a set must outlive the widget's use of it. Init() resets the level and the frame; after that the
 * base class calls SelectFrame() for each stored level and ShownPixmap() when painting. While
 * disconnected the first picture is shown, but the selection goes on, so a reconnect shows the
 * current one.
 */
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QPainter>

#include <algorithm>

// A count of 0 is raised to 1, so index 0 exists in both arrays; a count of 8 gives a last index
// of 7.
sMultiLEDImages::sMultiLEDImages(UBYTE count)
    : mImages(new QPixmap[std::max<int>(count, 1)])
    , mThresholds(new GAIN[std::max<int>(count, 1)]())
    , mLastIndex(static_cast<UBYTE>(std::max<int>(count, 1) - 1))
{
}

// Copies the arrays themselves, since sharing the pointers would make two destructors delete the
// same memory.
sMultiLEDImages::sMultiLEDImages(const sMultiLEDImages& other)
    : mImages(new QPixmap[other.mLastIndex + 1])
    , mThresholds(new GAIN[other.mLastIndex + 1])
    , mLastIndex(other.mLastIndex)
{
    std::copy(other.mImages, other.mImages + mLastIndex + 1, mImages);
    std::copy(other.mThresholds, other.mThresholds + mLastIndex + 1, mThresholds);
}

sMultiLEDImages::~sMultiLEDImages()
{
    delete[] mImages;
    delete[] mThresholds;
}

void sMultiLEDImages::AddTransition(QImage image, short threshold, UBYTE index)
{
    if (index > mLastIndex)
    {
        KV_ERR("Multi-LED transition %d beyond the last index %d", index, mLastIndex);
        return;
    }
    mImages[index] = QPixmap::fromImage(image);
    mThresholds[index] = threshold;
}

// Finds the last threshold reached, which requires ascending thresholds: with -60, -20, 0 a level
// of -10 gives index 1. The first threshold is never compared, so anything lower also gives index
// 0.
UBYTE sMultiLEDImages::GetLEDImageIndex(short level) const
{
    UBYTE index = 0;
    while (index < mLastIndex && mThresholds[index + 1] <= level)
        ++index;
    return index;
}

sPulsingLEDImages::sPulsingLEDImages(QImage off, QImage on, UWORD frames)
    : mFrameCount(frames)
{
    if (mFrameCount < 2)
    {
        KV_ERR("A pulsing LED needs 2 frames or more, not %d", frames);
        // Two is the least that holds both the off picture and the fully lit one.
        mFrameCount = 2;
    }
    mFrames = new QPixmap[mFrameCount];
    mFrames[0] = QPixmap::fromImage(off);
    for (int i = 1; i < mFrameCount; ++i)
    {
        QImage canvas = off;
        QImage layer = on;
        if (i < mFrameCount - 1)
        {
            const double fraction = static_cast<double>(i) / mFrameCount;
            // The square makes the brightness rise slowly at first: with 10 frames, frame 5 gets
            // 0.25 * 255, cut to 63, and frame 8 gets 163. The last frame skips this and is drawn
            // at full strength.
            const int alpha = std::clamp(static_cast<int>(fraction * fraction * 255.0), 0, 255);
            layer = cPictureWork::Converted(layer, QImage::Format_ARGB32);
            cDrawingUtility::ApplyAlpha(layer, static_cast<unsigned char>(alpha));
        }
        // A null off image cannot be painted on; its frames stay null, and the base class draws
        // nothing for them.
        if (!canvas.isNull())
        {
            QPainter painter(&canvas);
            cDrawingUtility::SetHighQuality(painter);
            painter.drawImage(0, 0, layer);
        }
        mFrames[i] = QPixmap::fromImage(canvas);
    }
}

sPulsingLEDImages::sPulsingLEDImages(const sPulsingLEDImages& other)
    : mFrames(new QPixmap[other.mFrameCount])
    , mFrameCount(other.mFrameCount)
{
    std::copy(other.mFrames, other.mFrames + mFrameCount, mFrames);
}

sPulsingLEDImages::~sPulsingLEDImages()
{
    delete[] mFrames;
}

cMultiLEDWidget::cMultiLEDWidget(QWidget* parent)
    : cFrameMeterWidgetBase(parent)
{
}

cMultiLEDWidget::~cMultiLEDWidget()
{
    SignalDeletion();
}

void cMultiLEDWidget::Init(sMultiLEDImages* images, bool fixSize)
{
    mImages = images;
    mSetupDone = true;
    mImageIndex = 0;
    mLevel = images != nullptr ? images->mThresholds[0] : GAIN(0);
    if (fixSize && images != nullptr)
        FixSize(images->mImages[0].size());
    cDrawingUtility::Update(this);
}

bool cMultiLEDWidget::SelectFrame()
{
    if (mImages == nullptr)
        return false;
    const UBYTE index = mImages->GetLEDImageIndex(mLevel);
    const bool changed = index != mImageIndex;
    mImageIndex = index;
    return changed;
}

const QPixmap* cMultiLEDWidget::ShownPixmap()
{
    return mImages != nullptr ? &mImages->mImages[mDisconnected ? 0 : mImageIndex.load()] : nullptr;
}

cPulsingLEDWidget::cPulsingLEDWidget(QWidget* parent)
    : cFrameMeterWidgetBase(parent)
{
}

cPulsingLEDWidget::~cPulsingLEDWidget()
{
    SignalDeletion();
}

void cPulsingLEDWidget::Init(short minimum, short maximum, sPulsingLEDImages* images, bool fixSize)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mImages = images;
    mLevel = minimum;
    mFrame = 0;
    mSetupDone = true;
    // A range of 0 to 100 with 10 frames gives 10 levels per frame, so a level of 55 selects frame
    // 5.
    mLevelPerFrame = images != nullptr ? static_cast<double>(maximum - minimum) / images->mFrameCount : 0.0;
    if (fixSize && images != nullptr)
        FixSize(images->mFrames[0].size());
    cDrawingUtility::Update(this);
}

// Limits the level to the range, then divides its distance from the minimum by the levels per
// frame. The minimum gives frame 0, the maximum the last frame, and an empty range frame 0 without
// a division.
bool cPulsingLEDWidget::SelectFrame()
{
    if (mImages == nullptr)
        return false;
    const UWORD last = static_cast<UWORD>(mImages->mFrameCount - 1);
    GAIN level = mLevel;
    UWORD frame;
    // The limited value is also written back, so the MeterLevel property reports the maximum and
    // not the higher level that was delivered.
    if (level > mMaximum)
        mLevel = level = mMaximum;
    if (level < mMinimum)
    {
        mLevel = mMinimum;
        frame = 0;
    }
    else if (level - mMinimum <= 0 || mLevelPerFrame <= 0.0)
        frame = 0;
    else if (level < mMaximum)
        frame = static_cast<UWORD>(std::min<double>((level - mMinimum) / mLevelPerFrame, last));
    else
        frame = last;
    const bool changed = frame != mFrame;
    mFrame = frame;
    return changed;
}

const QPixmap* cPulsingLEDWidget::ShownPixmap()
{
    return mImages != nullptr ? &mImages->mFrames[mDisconnected ? 0 : mFrame.load()] : nullptr;
}
