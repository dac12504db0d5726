#pragma once

// The soft-key functions that exist only on a control surface (and on the IP
// controllers a surface manages): channel select, mix select, the PAFL
// combinations, scene go and scene control, and DCA spill. Each is a soft
// control built for one switch or LED position of a key and linked by name to
// the surface objects whose state it shows and changes; the selection and
// spill state it holds is only a cache of those objects' parameters.
//
// Channel and mix keys travel as three bytes: type, number, and the number the
// assignment helpers give for a channel (GetChannelNumber2) or a mix
// (GetMixChannelNumber) selection. None is type 0, number 0.

#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/ChannelStripProtocol.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftControls/cSoftControlFactory.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"

class cSceneGoSoftSetting;
class cSceneControlSoftSetting;

namespace SurfaceSoftControlNames
{
// The surface objects the keys are linked with, and their parameters.
constexpr const char* cBankSwitcherManager = BankSwitcherManagerProtocol::cName;
constexpr const char* cSceneSelect = SurfaceScenesProtocol::cSceneSelectName;
constexpr const char* cSceneManager = SurfaceScenesProtocol::cSceneManagerName;
constexpr UWORD cSelectedChannelMethod =
    BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_SELECTED_CHANNEL);
constexpr UWORD cSelectedMixMethod = BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_SELECTED_MIX);
constexpr UWORD cSpillActiveMethod = BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_SPILL_MODE);
constexpr UWORD cSpillChannelMethod = BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_SPILL_CHANNEL);
constexpr UWORD cDCAStripMixLEDMethod = ChannelStripProtocol::Method(ChannelStripProtocol::P_MIX_FLASH);
} // namespace SurfaceSoftControlNames

// Function 3: selects its channel; pressed again it deselects. Lit while its
// channel is the selected one.
class cSelSoftControl : public cChannelKeySoftControl
{
public:
    cSelSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD index, bool ledPosition,
                    cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cSelSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;
    void InputConfigurationChanged() override;

    sChannelStripKey GetSelectedKey() const { return mSelected; }

private:
    sChannelStripKey mSelected;
};

// Function 4: selects its channel as the mix; pressed on the selected mix it
// returns to the default mix. A DCA key in spill mode resends its DCA instead.
class cMixSoftControl : public cChannelKeySoftControl
{
public:
    cMixSoftControl(const char* name, const cChannelBasedSoftSetting& setting, UWORD index, bool ledPosition,
                    cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cMixSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;
    void InputConfigurationChanged() override;

    void SetSpillActive(bool active);
    bool InSpillMode() const;
    bool Selected() const;
    void SendMixMessage(sChannelStripKey key);

    sChannelStripKey GetSelectedMix() const { return mSelectedMix; }
    bool IsSpillActive() const { return mSpillActive; }

private:
    void CreateSpillAssignments();

    sChannelStripKey mSelectedMix;
    bool mSpillActive = false;
};

// Functions 6 and 18: toggles its channel's PAFL and, by its combination type,
// selects the channel, the mix, and recalls a scene when turned on. Lit while
// all that it drives still holds.
class cPAFLComboSoftControl : public cChannelKeySoftControl
{
public:
    // Scene numbers from here on mean no scene.
    static constexpr UWORD cFirstNoScene = 500;

    cPAFLComboSoftControl(const char* name, const cPAFLComboSoftSetting& setting, UWORD index, bool ledPosition,
                          cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cPAFLComboSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;
    void CreateAssignments(UBYTE remove) override;
    bool MixerConfigurationDependent() const override;
    bool InputConfigurationDependent() const override;

    bool DoesSel() const;
    bool DoesMix() const;
    bool DoesSceneRecall() const;
    bool InSpillMode() const;
    void SetSpillActive(bool active);
    void SetSpillChannel(const cKVNetMessage& message);
    void UpdateToggleState();
    void SendPAFLSelectMessage(bool on);
    void SendChannelSelectMessage(sChannelStripKey key);
    void SendMixSelectMessage(sChannelStripKey key);
    void SendSceneRecallMessage(UWORD scene);

    bool GetToggleState() const { return mToggleState; }

private:
    // The received parameter's value taken; false when it did not change.
    bool StoreSpillActive(bool active);
    bool StoreSpillChannel(const cKVNetMessage& message);

    ePAFLComboType mComboType;
    UWORD mSceneNumber;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
    bool mToggleState = false;
    bool mPAFLState = false;
    sChannelStripKey mSelectedChannel;
    sChannelStripKey mSelectedMix;
    sChannelStripKey mSpillChannel;
    UWORD mLastRecalledScene = 0;
    bool mSpillActive = false;
};

// Functions 16 (scene go) and 17 (scene control): presses and releases one
// parameter of the scene select object.
class cSceneControlSoftControl : public cSoftControl
{
public:
    cSceneControlSoftControl(const char* name, const cSceneGoSoftSetting& setting, UWORD index, bool ledPosition,
                             cSoftLEDCallback* callback);
    cSceneControlSoftControl(const char* name, const cSceneControlSoftSetting& setting, UWORD index, bool ledPosition,
                             cSoftLEDCallback* callback);
    ~cSceneControlSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

    // The scene select parameter a scene-control mode drives; 0 (traced) for
    // a mode that is none.
    static UWORD GetSceneControlParameter(int mode);
    UWORD GetSceneSelectMethod() const { return mSceneSelectMethod; }

private:
    void LinkToSceneSelect();

    UWORD mSceneSelectMethod;
};

// Function 23: toggles DCA spill; lit while spill is active.
class cSpillsSoftControl : public cSoftControl
{
public:
    cSpillsSoftControl(const char* name, const cSoftSetting& setting, UWORD index, bool ledPosition,
                       cSoftLEDCallback* callback);
    ~cSpillsSoftControl() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

    bool IsSpillActive() const { return mSpillActive; }

private:
    bool mSpillActive = false;
};

// Builds the surface kinds above and hands every other function to the
// common factory.
class cSurfaceSoftControlFactory : public cSoftControlFactoryBase
{
public:
    cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledPosition,
                                  cSoftLEDCallback* callback, const char* nameRoot,
                                  cSoftControlAssignmentHelpers* helpers) const override;
};

// An IP controller's keys: the surface kinds plus the layer (19) and LCD-view
// (20) keys, which act on the controller's own manager.
class cIPCtlrSurfaceSoftControlFactory : public cSurfaceSoftControlFactory
{
public:
    // model: 0 the six-strip model, any other value the eight-strip model;
    // number: the controller's number from 0.
    cIPCtlrSurfaceSoftControlFactory(UBYTE model, UBYTE number);

    cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledPosition,
                                  cSoftLEDCallback* callback, const char* nameRoot,
                                  cSoftControlAssignmentHelpers* helpers) const override;

    // "Surface Lumbra Manager %02d" or "Surface Fennix Manager %02d", number + 1.
    void GetManagerName(char* buffer, int size) const;

private:
    UBYTE mModel;
    UBYTE mNumber;
};
