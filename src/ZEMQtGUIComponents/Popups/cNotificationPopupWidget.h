#pragma once

// A notification panel that slides up from the touch screen's bottom edge
// into one of three slots, shows a centred text and optionally a pulsing
// indicator icon, and when pressable reports a release with its task code.
// Its owner puts it on a layered layout and drives its slides. GUI thread
// only.

#include <QColor>
#include <QMetaType>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QGraphicsOpacityEffect;
class QPropertyAnimation;
QT_END_NAMESPACE
class cImageWidget;
class cTextDisplay;

// The code a look carries and a release reports; the popup itself gives
// meaning to one value only: its text starts lower.
enum eNotificationTaskType : qint32
{
    NOTIFICATION_TASK_NONE = 0,
    NOTIFICATION_TASK_LOWERED_TEXT = 4
};
Q_DECLARE_METATYPE(eNotificationTaskType)

struct sNotificationLookAndFeel
{
    eNotificationTaskType mTaskType = NOTIFICATION_TASK_NONE;
    // The border.
    QColor mColour = QColor(0, 0, 0, 0);
    // Graphics-factory style of the indicator icon.
    QString mIconStyle;
    bool mAnimateIcon = false;
    bool mPressable = false;
};
Q_DECLARE_METATYPE(sNotificationLookAndFeel)

class cNotificationPopupWidget : public QWidget
{
    Q_OBJECT

public:
    enum eNotificationPosition : qint32
    {
        NOTIFICATION_POSITION_LEFT = 0,
        NOTIFICATION_POSITION_CENTRE = 1,
        NOTIFICATION_POSITION_RIGHT = 2
    };

    // Placed hidden below its slot; a slot above 2 is traced and placed at
    // the left edge of the screen.
    cNotificationPopupWidget(eNotificationPosition Position, int PopupId);
    ~cNotificationPopupWidget() override;

    void SetLookAndFeel(sNotificationLookAndFeel LookAndFeel);
    // Starts the pulse when asked to; never stops it.
    void SetIndicatorIcon(QPixmap& Icon, bool Animate);
    void StopIconAnimation();

    QPoint GetVisiblePos() const { return mVisiblePos; }
    QPoint GetHiddenPos() const { return mHiddenPos; }
    QColor GetFillColour() const { return mFillColour; }
    cTextDisplay* GetTextDisplay() const { return mTextDisplay; }
    cImageWidget* GetIconWidget() const { return mIcon; }
    QGraphicsOpacityEffect* GetIconOpacityEffect() const { return mIconOpacityEffect; }
    bool IsIconAnimating() const;

signals:
    void TransitionComplete();
    void TransitioningToHidden(int PopupId);
    void MouseReleased(eNotificationTaskType TaskType);

public slots:
    void SetText(QString Message);
    void StartTransitionToVisible();
    void StartTransitionToHidden();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void ChangeIconAnimationDirection();

private:
    void RedrawPixmap();
    void Repaint();
    void SlideTo(QPoint position);

    eNotificationPosition mPosition;
    int mPopupId;
    QPropertyAnimation* mSlideAnimation = nullptr;
    QPropertyAnimation* mIconAnimation = nullptr;
    QGraphicsOpacityEffect* mIconOpacityEffect = nullptr;
    cTextDisplay* mTextDisplay = nullptr;
    QPoint mVisiblePos;
    QPoint mHiddenPos;
    sNotificationLookAndFeel mLookAndFeel;
    cImageWidget* mIcon = nullptr;
    QColor mFillColour;
    QPixmap mPixmap;
    bool mPixmapDirty = true;
};
