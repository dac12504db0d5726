#pragma once

// A small pan knob: the graphics factory's skin with an arc of 60 degrees
// across its top, and a pointer from the arc's left end (position 0)
// through the top (0.5) to its right end (1). A drag anywhere moves it:
// right or up clockwise, 270 pixels for the whole range, eight times finer
// with Control held. A press that may not drag (mouse control suspended
// and not forced) toggles the attachment to the external controller
// instead. GUI thread only; positions from the network arrive through the
// driver wrapper.

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"

#include <QPixmap>
#include <QRegion>

#include <memory>

class QPainterPath;

class cPanWidget : public cUserControl
{
    Q_OBJECT

public:
    static constexpr float cDragPixels = 270.0f;
    static constexpr float cFineFactor = 0.125f;
    // 60 degrees in radians as the arc has always been computed.
    static constexpr double cArcAngle = 1.0471975513333334;

    explicit cPanWidget(QWidget* parent);
    ~cPanWidget() override;

    // The constructor's settings again.
    void PrimaryInit();
    // Links the pointer to the attachment, puts the position at 1 and
    // fetches the skins; call once the widget is placed.
    void Init();
    void UpdateSizes();

    QSize sizeHint() const override { return QSize(70, 60); }
    QSize minimumSizeHint() const override { return QSize(70, 35); }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return nullptr; }

    void SetReportMousePressTimes(bool report) { mReportMousePressTimes = report; }
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }
    float GetPosition() const { return mCurrentPos; }
    // The pointer as drawn now (null before Init); its first point lies on the arc.
    const QPainterPath* GetPointerPath() const { return mPointerPath.get(); }

    void GetBasePixmaps();

signals:
    void RequestSliderPixmapUpdate();
    void MousePressTime(qint64 TimeStamp);
    void Pressed();
    void Released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void UpdateSliderPath();
    void UpdateSliderClipPath();

private:
    void ApplySettings();

    QPixmap mInactiveBase;
    QPixmap mActiveBase;
    QPixmap mDisabledBase;
    std::unique_ptr<QPainterPath> mPointerPath;
    bool mReportMousePressTimes = false;
    bool mMouseMoveControlEnabled = true;
    QRegion mClipRegion;
    QPoint mSavedCursorPos;
    QPoint mLastGesturePoint;
};
