#pragma once

// Coloured, semi-transparent panels with a border, a text and an indicator
// icon that a form lays over one of its controls to mark it as the target of
// an operation the user picks by touching it. cCPRHighlightWidget marks a
// copy/paste/reset target and cListenHighlightWidget a listen point; both
// follow their manager's reports and report a touch back to it.

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QPixmap>
#include <QSize>
#include <QString>

class cImageWidget;
class cTextDisplay;
struct sFontStyle;

class cHighlightWidget : public cColouredWidget
{
    Q_OBJECT
public:
    // 480 x 80 design units.
    static QSize DefaultIconSize();

    cHighlightWidget(QWidget* parent, QString text, QString iconStyle, QColor colour, bool borderVisible,
                     bool stateChangesOnMouseRelease);

    void SetFontStyle(const sFontStyle& style);
    void SetIndicatorIcon(QString iconStyle, QSize size);
    void SetIndicatorIconSize(QSize size);
    void SetText(QString text);
    void SetTextVisible(bool visible);
    void SetIconVisible(bool visible);
    void SetBorderColour(QColor colour);
    void SetBorderHighlightColour(QColor colour);
    void SetBorderLineWidth(int width);
    void SetBorderVisible(bool visible);
    void SetHighlightColour(QColor colour);
    virtual void Highlight(bool highlight);
    void StateChangesOnMouseRelease(bool onRelease);
    void SetIgnoreVisibilityChanges(bool ignore);
    // There is no way back to the selected channel.
    void SetChannelLocked(sChannelStripKey channel);
    void SetImageOffset(int offset);
    void SetMouseReportingEnabled(bool enabled);

    QColor GetBaseColour() const { return mBaseColour; }
    QColor GetHighlightColour() const { return mHighlightColour; }
    QColor GetBorderColour() const { return mBorderColour; }
    QColor GetBorderHighlightColour() const { return mBorderHighlightColour; }
    int GetBorderLineWidth() const { return mBorderLineWidth; }
    bool IsHighlighted() const { return mHighlighted; }
    bool IsChannelLocked() const { return mChannelLocked; }
    sChannelStripKey GetChannel() const { return mChannel; }
    QString GetIconStyle() const { return mIconStyle; }
    QSize GetIconSize() const { return mIconSize; }
    cTextDisplay* GetTextDisplay() const { return mTextDisplay; }
    cImageWidget* GetImageWidget() const { return mImageWidget; }

public slots:
    void UpdateColour(QColor Colour);
    void UpdateIcon(QString IconStyle);
    void UpdateText(QString Text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void BeginGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

    // The fixed channel when locked, else the selected one (may be null).
    iUIChannel* ChannelConcerned() const;
    // The fixed channel when locked, else the selected channel's key; false
    // when there is neither.
    bool KeyConcerned(sChannelStripKey& key) const;
    bool MouseReportingEnabled() const { return mMouseReportingEnabled; }
    bool IgnoresVisibilityChanges() const { return mIgnoreVisibilityChanges; }
    bool StateChangesOnRelease() const { return mStateChangesOnMouseRelease; }
    void PlaceImage();

    cTextDisplay* mTextDisplay = nullptr;
    bool mChannelLocked = false;
    sChannelStripKey mChannel;
    bool mStateChangesOnMouseRelease = false;
    QColor mHighlightColour;
    QColor mBaseColour;
    bool mHighlighted = false;
    bool mIgnoreVisibilityChanges = false;
    cImageWidget* mImageWidget = nullptr;
    QPixmap mIconPixmap;
    QColor mBorderColour;
    QColor mBorderHighlightColour;
    QString mIconStyle;
    int mBorderLineWidth = 0;
    bool mBorderVisible = true;
    QSize mIconSize;
    int mImageOffset = 0;

private:
    void PressFeedback(QPoint point);
    bool mMouseReportingEnabled = false;
    int mMajorRadius = 0;
    int mMinorRadius = 0;
};

class cCPRHighlightWidget : public cHighlightWidget
{
    Q_OBJECT
public:
    cCPRHighlightWidget(QWidget* parent, eCopyPasteResetTarget target, QString text, QString iconStyle, QColor colour);

    void SetTarget(eCopyPasteResetTarget target) { mTarget = target; }
    eCopyPasteResetTarget GetTarget() const { return mTarget; }
    // from: the object whose services (cUIServices) answer.
    static bool UserHasPermissionForTarget(const QObject* from, const iUIChannel* channel,
                                           eCopyPasteResetTarget target);
    static bool TargetValidOnChannel(const iUIChannel* channel, eCopyPasteResetTarget target);
    bool TargetValidOnChannel(const iUIChannel* channel) const { return TargetValidOnChannel(channel, mTarget); }

    // Set by forms for targets that can only be reset.
    bool mHideOnCopy = false;
    bool mHideOnPaste = false;

signals:
    void MousePressed(eCopyPasteResetTarget Target, sChannelStripKey Channel);

public slots:
    void SetVisible(bool Visible, eCopyPasteResetTask PendingTask);
    void SetVisibleIfMatchingTarget(eCopyPasteResetTarget Target);
    void HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget Target, sChannelStripKey Channel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void BeginGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

private:
    // Permitted and valid on the channel concerned.
    bool OfferedOnChannel() const;
    // Emits MousePressed for the channel concerned; false when there is none.
    bool ReportPress();

    eCopyPasteResetTarget mTarget;
};

class cListenHighlightWidget : public cHighlightWidget
{
    Q_OBJECT
public:
    // Red 255, green 180, blue 50, alpha 200.
    static QColor ListenColour();

    cListenHighlightWidget(QWidget* parent, eMonitorSourcePoint point, QString text);

    void SetMonitorSourcePoint(eMonitorSourcePoint point) { mMonitorSourcePoint = point; }
    eMonitorSourcePoint GetMonitorSourcePoint() const { return mMonitorSourcePoint; }
    void SetDynamicsUnit(UBYTE unit, bool stereo);
    // from: the object whose services (cUIServices) answer.
    static bool UserHasPermissionsForSourcePoint(const QObject* from, const iUIChannel* channel,
                                                 eMonitorSourcePoint point);
    static bool SourcePointValidOnChannel(const iUIChannel* channel, eMonitorSourcePoint point);
    bool SourcePointValidOnSelectedChannel(const iUIChannel* channel) const
    {
        return SourcePointValidOnChannel(channel, mMonitorSourcePoint);
    }
    void Highlight(bool highlight) override;

signals:
    void ChannelMonitorSourcePressed(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel);
    void DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnit, bool Stereo);
    void Visible();

public slots:
    void ListenSwitchStatusChanged(bool SwitchStatus);
    void HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel,
                                             UBYTE DynamicsUnit);
    void ChannelChanged(iUIChannel* Channel);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void BeginGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

private:
    // A channel point needs a fixed or selected channel; other points are
    // never pressed.
    bool PressAllowed() const;
    void ReportPress();

    eMonitorSourcePoint mMonitorSourcePoint;
    bool mListenSwitchStatus = false;
    sChannelStripKey mLastReportedChannel;
    eMonitorSourcePoint mLastReportedPoint = MONITOR_OFF;
    UBYTE mDynamicsUnit = 0;
    bool mStereo = false;
};
