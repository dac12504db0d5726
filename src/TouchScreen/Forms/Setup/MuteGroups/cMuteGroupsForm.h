#pragma once

// The "Mute Groups" tab of the Tarvex setup page: one form for all eight
// mute groups. It shows the group the page names (SetMuteGroupNumber), its
// Mute and PAFL switches on the engine's "DCA Levels and Mutes" (mute
// groups 1 to 8 are its groups 24 to 31), a jump to the surface's soft-key
// setup, and the group's assignment matrix. The PAFL switch follows the
// surface's PAFL number. The form keeps no mute-group state of its own.
//
// Threads: GUI thread; the surface's PAFL number is written on the pump
// thread and reaches the form queued.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cMuteGroupsQuickWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cTouchScreenServices;

class cMuteGroupsForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr char cSurfacePAFLDriverName[] = "Mute Group Surface PAFL Driver";
    // Mute group g is the engine's group g + this.
    static constexpr UBYTE cFirstEngineGroup = 24;

    cMuteGroupsForm(cTouchScreenServices& services, QWidget* parent);
    ~cMuteGroupsForm() override;

    void SetMuteGroupNumber(UBYTE group);
    void LinkMuteSwitch(UBYTE group, UBYTE remove);
    void LinkPAFLSwitch(UBYTE paflNumber, UBYTE group, UBYTE remove);

    UBYTE GetMuteGroupNumber() const { return mMuteGroup; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    cMuteGroupsQuickWidget* GetMatrix() const { return mMuteGroupsQuickWidget; }
    cTextDisplay* GetTitle() const { return mTitleLabel; }
    cSwitchWidget* GetMuteSwitch() const { return mMuteSwitch; }
    cSwitchWidget* GetPAFLSwitch() const { return mPAFLSwitch; }
    cSwitchWidget* GetJumpButton() const { return mJumpToSoftKeyButton; }
    cSwitchWidgetDriver* GetSurfacePAFLDriver() const { return mSurfacePAFLDriver; }

    // Builds the driver that follows the surface's PAFL number; a second
    // call is traced and keeps the first.
    void CreateSurfacePAFLDriver();

public Q_SLOTS:
    void PAFLChannelChanged(UBYTE PAFLNumber);
    void JumpToSoftKeysPressed();

private:
    void CreateUI();
    std::string EngineObject(const char* name) const;

    cTouchScreenServices& mServices;
    UBYTE mMuteGroup = 0;
    UBYTE mPAFLNumber = 0;
    bool mPAFLSwitchLinked = false;
    bool mMuteSwitchLinked = false;
    cStyledPanel* mMainPanel = nullptr;
    cMuteGroupsQuickWidget* mMuteGroupsQuickWidget = nullptr;
    cTextDisplay* mTitleLabel = nullptr;
    cSwitchWidget* mMuteSwitch = nullptr;
    cSwitchWidget* mPAFLSwitch = nullptr;
    cSwitchWidget* mJumpToSoftKeyButton = nullptr;
    cSwitchControlDriverWrapper* mMuteDriver = nullptr;
    cSwitchControlDriverWrapper* mPAFLDriver = nullptr;
    cSwitchWidgetDriver* mSurfacePAFLDriver = nullptr;
};
