#pragma once

// The overview's panel of one insert point: its title, whether the insert is
// assigned and bypassed (from the surface's channel selector lite through
// the panel's own object), and a small Skarn logo while a Skarn unit is the
// insert's return. A touch on it is its overview form's.
//
// GUI thread; the driver object receives on the message pump and reaches
// the panel through queued signals.

#include "KVNet/Core/cNetObject.h"
#include "TouchScreen/Forms/Processing/Overview/cOverviewBlockPanels.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

class cAudioSendPointParent;
class cImageWidget;
class cInsertOverviewForm;
class cTextDisplay;

class cInsertOverviewFormDriver : public cNetObject
{
public:
    static constexpr UWORD P_ASSIGNED = PARAMETER_BASE;
    static constexpr UWORD P_BYPASSED = PARAMETER_BASE + 1;

    cInsertOverviewFormDriver(const char* name, cInsertOverviewForm* form);
    ~cInsertOverviewFormDriver() override;

    // A short payload is refused with a trace.
    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cInsertOverviewForm* mForm;
};

class cInsertOverviewForm : public cOverviewBlockPanel
{
    Q_OBJECT

public:
    // halfHeight: 120 x 131 (input insert B), else 120 x 267.
    cInsertOverviewForm(const cTouchScreenServices& services, bool halfHeight, QWidget* parent);
    ~cInsertOverviewForm() override;

    void Init(QString namePrefix, int insertPoint, QString title);
    void CreateStaticAssignments();
    void SetDynamicsIcon();
    // The dynamics unit that feeds this insert's return, or null.
    const cAudioSendPointParent* GetCurrentDynamicsUnit() const;

    int GetInsertPoint() const { return mInsertPoint; }
    cChannel* GetChannel() const { return mChannel; }
    cTextDisplay* GetAssignedLabel() const { return mAssignedLabel; }
    cTextDisplay* GetBypassedLabel() const { return mBypassedLabel; }
    cImageWidget* GetDynamicsIcon() const { return mDynamicsIcon; }
    cInsertOverviewFormDriver* GetDriver() const { return mDriver; }
    bool IsAssignedShown() const { return mAssignedShown; }

signals:
    void SignalInsertAssigned(bool Assigned);
    void SignalInsertBypassed(bool Bypassed);

private slots:
    void InsertSignaledAssigned(bool assigned);
    void InsertSignaledBypassed(bool bypassed);
    void ChangeChannel(cChannel* channel);
    void SendPointUpdated(cChannel* channel);
    void ReceivePointUpdated(cChannel* channel);

private:
    void CreateUI(const QString& prefix, const QString& title);

    bool mHalfHeight;
    cTextDisplay* mAssignedLabel = nullptr;
    cTextDisplay* mBypassedLabel = nullptr;
    cChannel* mChannel = nullptr;
    cImageWidget* mDynamicsIcon = nullptr;
    cInsertOverviewFormDriver* mDriver = nullptr;
    int mInsertPoint = cChannel::INSERT_POINT_A;
    bool mAssignedShown = false;
};
