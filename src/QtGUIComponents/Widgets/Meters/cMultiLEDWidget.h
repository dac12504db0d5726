#pragma once

// Meter sinks that show a level as a lamp of prepared images: a multi-LED
// shows the image of the highest threshold the level has reached; a pulsing
// LED fades through frames from the dark to the lit image as the level rises.
// The clients that build the image sets own them.

#include "QtGUIComponents/Widgets/Meters/cFrameMeterWidgetBase.h"

#include <QImage>
#include <QPixmap>

class sMultiLEDImages
{
public:
    explicit sMultiLEDImages(UBYTE count);
    sMultiLEDImages(const sMultiLEDImages& other);
    sMultiLEDImages& operator=(const sMultiLEDImages&) = delete;
    virtual ~sMultiLEDImages();

    // An index beyond the set is refused with a trace.
    void AddTransition(QImage image, short threshold, UBYTE index);
    UBYTE GetLEDImageIndex(short level) const;

    QPixmap* mImages;
    GAIN* mThresholds;
    UBYTE mLastIndex;
};

class sPulsingLEDImages
{
public:
    // Fewer than 2 frames are taken as 2: the off and the on frame.
    sPulsingLEDImages(QImage off, QImage on, UWORD frames);
    sPulsingLEDImages(const sPulsingLEDImages& other);
    sPulsingLEDImages& operator=(const sPulsingLEDImages&) = delete;
    virtual ~sPulsingLEDImages();

    QPixmap* mFrames;
    UWORD mFrameCount;
};

class cMultiLEDWidget : public cFrameMeterWidgetBase
{
    Q_OBJECT

public:
    explicit cMultiLEDWidget(QWidget* parent);
    ~cMultiLEDWidget() override;

    virtual void Init(sMultiLEDImages* images, bool fixSize);
    UBYTE GetImageIndex() const { return mImageIndex; }

protected:
    bool SelectFrame() override;
    const QPixmap* ShownPixmap() override;

private:
    sMultiLEDImages* mImages = nullptr;
    std::atomic<UBYTE> mImageIndex{0};
};

class cPulsingLEDWidget : public cFrameMeterWidgetBase
{
    Q_OBJECT

public:
    explicit cPulsingLEDWidget(QWidget* parent);
    ~cPulsingLEDWidget() override;

    virtual void Init(short minimum, short maximum, sPulsingLEDImages* images, bool fixSize);
    UWORD GetFrame() const { return mFrame; }

protected:
    bool SelectFrame() override;
    const QPixmap* ShownPixmap() override;

private:
    sPulsingLEDImages* mImages = nullptr;
    std::atomic<UWORD> mFrame{0};
    GAIN mMaximum = 0;
    GAIN mMinimum = 0;
    double mLevelPerFrame = 0.0;
};
