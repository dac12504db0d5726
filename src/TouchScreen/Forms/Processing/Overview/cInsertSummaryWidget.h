#pragma once

// A summary of one insert point (A or B) of the selected channel: whether it
// is patched, where its send and return are patched (socket pictures with
// the I/O port number and the unit they sit on), or which FX unit or Skarn
// unit is inserted, with the insert's in switch. The in switch and the
// insert-assigned flag are bound to the surface's channel selector lite; the
// widget follows the holder's selection and the channel's patching signals.
//
// The FX and Skarn logos come from the holder's FX and dynamics picture
// caches; a Skarn unit's number is that of the output it returns from.
//
// GUI thread.

#include "TouchScreen/Forms/Processing/Overview/InsertSummary.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

#include <QPixmap>
#include <QWidget>

class cFXUnit;
class cImageWidget;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;

class cInsertSummaryWidget : public QWidget
{
    Q_OBJECT

public:
    // services are borrowed and outlive the widget.
    cInsertSummaryWidget(const cTouchScreenServices& services, QWidget* parent);
    ~cInsertSummaryWidget() override;

    void Init(cChannel::eInsertPoint point);

    bool GetAssigned() const;
    // Assigned and the bypass value is 0.
    bool GetIn() const;
    void UpdateLogo();
    bool CheckFullAssignment() const;
    QString GetShortLocationDescription(int location) const
    {
        return InsertSummary::ShortLocationDescription(location);
    }
    QPixmap GetPixmapForLocation(int location, bool send) const
    {
        return InsertSummary::PixmapForLocation(location, send);
    }
    QString GetIOPortNumber(int location) const { return InsertSummary::IOPortNumber(location); }
    void DisconnectFXUnit();

    cChannel::eInsertPoint GetInsertPoint() const { return mInsertPoint; }
    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* GetPanel() const { return mPanel; }
    QString GetTitle() const { return mTitle; }
    cImageWidget* GetLogo() const { return mLogo; }
    cImageWidget* GetSendLogo() const { return mSendLogo; }
    cTextDisplay* GetDescription() const { return mDescription; }
    cTextDisplay* GetIOPortNumberDisplay() const { return mIOPortNumber; }
    cTextDisplay* GetSendIOPortNumberDisplay() const { return mSendIOPortNumber; }
    cSwitchWidget* GetInSwitch() const { return mInSwitch; }
    cQtSignalSlotSwitchDriver* GetAssignedDriver() const { return mAssignedDriver; }
    // What the last UpdateLogo showed.
    InsertSummary::eView GetView() const { return mView; }

signals:
    void InButtonReleased();
    void InSwitchStateChanged();
    void AssignedChanged();

public slots:
    void ChannelChanged(cChannel* channel);
    void FXUnitTypeChanged(cFXUnit* unit);
    void InsertPointsUpdated(cChannel* channel);

private:
    void CreateUI();
    void CreateAssignments();
    void SetTitle(const QString& title);

    const cTouchScreenServices& mServices;
    void HideAll();
    InsertSummary::sPatching ReadPatching() const;

    cChannel::eInsertPoint mInsertPoint = cChannel::INSERT_POINT_A;
    cChannel* mChannel = nullptr;
    cFXUnit* mFXUnit = nullptr;
    cSwitchControlDriverWrapper* mInSwitchDriverWrapper = nullptr;
    cQtSignalSlotSwitchDriver* mAssignedDriver = nullptr;
    cStyledPanel* mPanel = nullptr;
    QString mTitle;
    cImageWidget* mSendLogo = nullptr;
    cTextDisplay* mSendIOPortNumber = nullptr;
    cImageWidget* mLogo = nullptr;
    cTextDisplay* mIOPortNumber = nullptr;
    cTextDisplay* mDescription = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
    InsertSummary::eView mView = InsertSummary::eHidden;
};
