#pragma once

// The on-screen knob: the position (0 to 1) shown as a pointer turned
// through a fixed arc in whole steps, drawn from an image set or from
// colours, with an optional arc indicator, zero tick and background. A drag
// anywhere on it changes the position by the distance moved.

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Faders/RotaryDialGeometry.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPixmap>

#include <atomic>
#include <functional>
#include <memory>

class QPainter;
class QPainterPath;
class QPen;
class QRadialGradient;

// One knob's images and geometry; owned by the image caches that build it.
struct sAffinePotImages
{
    sAffinePotImages(QImage baseOff, QImage baseOn, QImage baseDisabled, QImage pointer, quint16 steps,
                     quint16 startRotation, quint16 horizontalInset, quint16 verticalInset, quint16 degreesPerStep);

    const QImage mBaseImageOff;
    const QImage mBaseImageOn;
    const QImage mBaseImageDisabled;
    const QImage mPointerImage;
    const quint16 mSteps;
    const quint16 mStartRotation;
    const quint16 mHorizontalInset;
    const quint16 mVerticalInset;
    const quint16 mDegreesPerStep;
};

// A knob's base pictures drawn at the size of the widget showing them.
struct sAffinePotPixmaps
{
    QPixmap mOff;
    QPixmap mOn;
    QPixmap mDisabled;
};

class cRotaryWidget : public cUserControl
{
    Q_OBJECT

public:
    enum eRotaryStyle
    {
        POINTER_ONLY = RotaryDialGeometry::POINTER_ONLY,
        ARC_FROM_START = RotaryDialGeometry::ARC_FROM_START,
        ARC_FROM_TOP = RotaryDialGeometry::ARC_FROM_TOP
    };

    enum eStandardRotarySizes
    {
        ROTARY_SIZE_80 = 0,
        ROTARY_SIZE_40 = 1,
        ROTARY_SIZE_35 = 2,
        ROTARY_SIZE_20 = 3,
        ROTARY_SIZE_FIFTH = 4
    };

    explicit cRotaryWidget(QWidget* parent);
    ~cRotaryWidget() override;

    void SetAffinePotImages(sAffinePotImages* images, bool fixSize);
    void SetStandardSize(eStandardRotarySizes size);
    void MakeRigid(int width, int height);
    void SetIndicatorStyle(eRotaryStyle style);
    void SetColour(QColor colour);
    void SetZeroPointColour(QColor colour);
    void SetZeroPoint(float zero);
    void SetRadialInset(float inset);
    void SetBackground(QColor colour);

    void SetCurrentPos(float position) override;
    // Any thread: stores position and angle and asks for a repaint.
    void UpdateToPos(float position) override;
    void UpdateRadius();
    void UpdateZeroLocation();

    QSize sizeHint() const override { return QSize(15, 15); }
    QSize minimumSizeHint() const override { return QSize(15, 15); }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    float GetPosition() const { return mCurrentPos; }
    int GetPointerAngle() const { return mPointerAngle; }
    int GetZeroAngle() const { return mZeroAngle; }
    QLineF GetZeroTick() const { return mZeroTick; }
    bool IsArcShown() const { return mArc.mShown; }
    int GetArcStart() const { return mArc.mStart; }
    // Qt degrees (anticlockwise positive) of the arc at the current angle.
    int GetArcSpan() const;
    int GetSweep() const { return mSweep; }
    int GetMinimumAngle() const { return mMinimumAngle; }
    int GetMaximumAngle() const { return mMaximumAngle; }
    float GetRadius() const { return mRadius; }
    // The pictures the knob draws with; null (none) until it is first painted
    // at its size.
    const QPixmap& GetHighlightPicture() const { return mHighlightPixmap; }
    const sAffinePotPixmaps* GetBasePictures() const { return mKnobPixmaps.get(); }

    // The pointer picture turned by the angle about its centre, into a
    // transparent square of the diameter; false (and a transparent or null
    // target) when there is no pointer to turn.
    static bool RotatePointer(QPixmap& target, const QPixmap& pointer, float radius, float diameter, double angle);
    // The same of a pointer image, turned to where it starts; a null pixmap
    // for no diameter.
    static QPixmap TurnPointerImage(const QImage& pointer, float radius, float diameter, double angle);
    // The base images (off, on, disabled) of the set, each on a transparent
    // pixmap of width by height, drawn there by draw; null pixmaps for an
    // empty size.
    static std::unique_ptr<sAffinePotPixmaps> DrawBasePixmaps(
        const sAffinePotImages& images, int width, int height,
        const std::function<void(QPainter&, const QImage&)>& draw);
    // Pictures shared by every knob drawn alike (the GUI thread's): the
    // pointer image turned to where it starts; a set's base pictures at
    // width by height, drawn by draw (as DrawBasePixmaps draws them) where
    // no knob of the set was drawn at that size and placement yet; the
    // pointer picture turned by the angle (as RotatePointer turns it).
    static QPixmap SharedPointerImage(const QImage& pointer, float radius, float diameter, int angle);
    static std::unique_ptr<sAffinePotPixmaps> SharedBasePixmaps(
        const sAffinePotImages& images, int width, int height, const QString& placement,
        const std::function<void(QPainter&, const QImage&)>& draw);
    static QPixmap SharedTurnedPointer(const QPixmap& pointer, float radius, float diameter, int angle);
    // How many plain (not imaged) knob pictures of this diameter are shared now.
    static int SharedColourKnobs(int diameter);

signals:
    void RequestPixmapUpdate();

private slots:
    void CreateRotary();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // After the knob, with its painter: what a derived knob lays over it
    // where exposed.
    virtual void PaintOver(QPainter& painter, const QRect& exposed);

private:
    void CreateRotaryFromImages();
    void CreateRotaryFromColour();
    void CalculateRotatedRotary();
    void PaintImagedRotary(QPainter& painter);
    void PaintColouredRotary(QPainter& painter);
    void PaintZeroTick(QPainter& painter);
    void PaintArc(QPainter& painter, double inset);
    void PaintHighlight(QPainter& painter);
    // The pictures drawn alike for every knob of one look and size, made
    // when first painted and shared.
    void MakeSharedHighlight();
    void DrawSharedBasePixmaps();
    int QuantisedAngle(float position) const;

    QPoint mLastGesturePoint;
    std::unique_ptr<sAffinePotPixmaps> mKnobPixmaps;
    sAffinePotImages* mImages = nullptr;
    quint8 mDegreesPerStep = 2;
    quint8 mStepCount = 135;
    std::atomic<int> mPointerAngle{45};
    int mZeroAngle = 0;
    QLineF mZeroTick;
    float mIndicatorLineWidth = 3.0f;
    QPixmap mKnobPixmap;
    std::unique_ptr<QRadialGradient> mHighlightGradient;
    std::unique_ptr<QPainterPath> mHighlightPath;
    // The highlight filled once, placed at mHighlightOrigin.
    QPixmap mHighlightPixmap;
    QPoint mHighlightOrigin;
    std::unique_ptr<QPainterPath> mRingPath;
    std::atomic<bool> mRotatedPixmapValid{false};
    QPixmap mRotatedPixmap;
    // What mRotatedPixmap was last turned from.
    qint64 mRotatedSourceKey = 0;
    int mRotatedAngle = 0;
    float mRadius = 0.0f;
    float mDiameter = 0.0f;
    QColor mIndicatorColour = RotaryDialGeometry::DefaultIndicatorColour();
    QColor mZeroPointColour = RotaryDialGeometry::DefaultZeroPointColour();
    float mVerticalInset = 0.0f;
    float mHorizontalInset = 0.0f;
    QRect mKnobRect;
    eRotaryStyle mIndicatorStyle = POINTER_ONLY;
    RotaryDialGeometry::sArc mArc;
    float mRadialInset = RotaryDialGeometry::cImageRadialInset;
    QPoint mSavedCursorPos;
    int mSweep = 270;
    int mMinimumAngle = 45;
    int mMaximumAngle = 315;
    QColor mBackgroundColour;
    bool mBackgroundSet = false;

    static const QPen mRingPen;
};
