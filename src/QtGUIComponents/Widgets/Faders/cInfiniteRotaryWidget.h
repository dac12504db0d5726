#pragma once

// An endless encoder on screen: a knob without end stops whose pointer turns
// by whole steps and wraps round. It carries no value; every turn, dragged
// or written in by its external-control driver, goes as a signed number of
// steps to the registered delta listeners.

#include <QMutex>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <atomic>
#include <memory>

struct sAffinePotImages;
struct sAffinePotPixmaps;
class cInfiniteRotaryWidget;

// Receives the turns of the endless rotaries it listens to, on the thread
// that applied them (the GUI thread or the message pump) and with the
// rotary's listener lock held: it must not register or unregister from
// inside DeltaChanged.
class cDeltaChangeListener
{
public:
    virtual ~cDeltaChangeListener() = default;
    virtual void DeltaChanged(cInfiniteRotaryWidget* rotary, short delta) = 0;
};

class cInfiniteRotaryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cInfiniteRotaryWidget(QWidget* parent);
    cInfiniteRotaryWidget(sAffinePotImages* images, bool fixSize, QWidget* parent);
    ~cInfiniteRotaryWidget() override;

    void Init(sAffinePotImages* images, bool fixSize);
    void PrimaryInit();
    void UpdateRadius();
    void MakeRigid(int width, int height);
    int GetAngle() const { return mAngle; }
    // The latest mouse delta; reading resets it to 0.
    short GetDeltaValue();
    // Any thread. Refused with an error trace before an image set is given.
    void ApplyDelta(short delta);
    // Any thread.
    void ListenToDeltaChanges(cDeltaChangeListener* listener);
    void StopListeningToDeltaChanges(cDeltaChangeListener* listener);

    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    void SetExternalControlSuspended(bool suspended);
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    bool IsControlConnected() const { return mControlConnected; }
    bool IsDragging() const { return mDragging; }
    float GetRadius() const { return mRadius; }
    // The pictures the rotary draws with, shared by every rotary of its
    // image set and size; null until it is first painted at its size.
    const sAffinePotPixmaps* GetBasePictures() const { return mKnobPixmaps.get(); }
    const QPixmap& GetPointerPicture() const { return mPointerPixmap; }

    QSize sizeHint() const override { return QSize(15, 15); }
    QSize minimumSizeHint() const override { return QSize(15, 15); }

signals:
    void RequestPixmapUpdate();
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();

private slots:
    void CreateRotary();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateRotaryFromImages();
    void DrawSharedPictures();
    void CalculateRotatedRotary();
    void PaintImagedRotary(QPainter& painter);

    std::unique_ptr<sAffinePotPixmaps> mKnobPixmaps;
    short mLastMouseDelta = 0;
    sAffinePotImages* mImages = nullptr;
    // Written by the GUI thread and the message pump.
    std::atomic<int> mAngle{0};
    QPixmap mPointerPixmap;
    std::atomic<bool> mRotatedPixmapValid{false};
    QPixmap mRotatedPixmap;
    QList<cDeltaChangeListener*> mListeners;
    QMutex mListenerMutex;
    bool mDragging = false;
    bool mControlConnected = false;
    bool mExternalControlSuspended = false;
    bool mMouseControlSuspended = false;
    bool mExternalControlOnTouch;
    QPoint mLastGesturePoint;
    QPoint mSavedCursorPos;
    float mRadius = 0.0f;
    float mDiameter = 0.0f;
    float mVerticalInset = 0.0f;
    float mHorizontalInset = 0.0f;
};
