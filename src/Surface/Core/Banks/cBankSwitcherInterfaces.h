#pragma once

// What the spill manager sees of the bank switcher manager and of each fader
// bank.

#include "KVNet/Core/KVTypes.h"
#include "Surface/Core/Strips/iChannelStripParts.h"

#include <string>
#include <vector>

class cBankSwitcherManagerInterface
{
public:
    virtual ~cBankSwitcherManagerInterface() = default;

    virtual void SelectDefaultMixChannel() = 0;
    virtual eChannelStripType GetSelectedMixType() const = 0;
    // Publishes the spill source's type and number.
    virtual void SendSpillChannelMessage() = 0;
};

class cBankSwitcherSpillInterface
{
public:
    virtual ~cBankSwitcherSpillInterface() = default;

    // 0 for a bank the surface lacks.
    virtual UBYTE GetNumberOfStrips() const = 0;
    // The normal assignments, 6 × S in entry order (layer × S + strip).
    virtual std::vector<sStripConfig> GetStripConfigs() const = 0;
    virtual void RemoveSpillConfig() = 0;
    virtual void UseSpillConfig(const std::vector<sStripConfig>& configs) = 0;
    virtual void SetCurrentLayer(UBYTE layer) = 0;
};

class cChannelStripControl;
enum eBank : int;
enum eUserPermissions : int;

// The channel registry as a fader bank looks its strips up; type none gives
// the registry's unused strip.
class iBankChannelLookup
{
public:
    virtual ~iBankChannelLookup() = default;

    virtual cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) const = 0;
};

// What a fader bank needs of the bank switcher manager.
class iBankSwitcherOwner
{
public:
    virtual ~iBankSwitcherOwner() = default;

    virtual void SelectChannel(cChannelStripControl* control) = 0;
    virtual void ClearChannelSelect() = 0;
    virtual cChannelStripControl* GetSelectedChannel() const = 0;
    virtual void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE engineChannel, eBank bank, UBYTE layer,
                                  UBYTE strip) = 0;
    virtual void SelectDefaultMixChannel() = 0;
    virtual bool IsSelectedMix(const cChannelStripControl* control) const = 0;
    virtual void BankSwitcherLayerChanged(eBank bank, UBYTE layer) = 0;
    virtual void StripSelected(UBYTE strip, eBank bank, UBYTE layer) = 0;
    // A bank's shown or stored assignments changed.
    virtual void VisibleChannelStripSettingsUpdated() = 0;
    virtual void ChannelStripSettingsChanged(eBank bank) = 0;
    virtual void TalkbackAssignChanged(bool on) = 0;
    virtual void FreezeAssignOff() = 0;
    virtual void SceneSafeAssignChanged(bool on) = 0;
    // The spill manager's nested flash suppression.
    virtual void InhibitDCAMixFlash(bool inhibit) = 0;
    // True when granted; a refusal is reported (PermissionBlocked).
    virtual bool CheckUserPermission(eUserPermissions permission) = 0;
    virtual bool HasUserPermission(eUserPermissions permission) const = 0;
    virtual UBYTE GetNumberOfMonoFXSends() const = 0;
    // Whether inputs n and n + 1 form a stereo pair.
    virtual bool IsStereoInputPair(UBYTE input) const = 0;
    virtual bool GetPAFLLink(int link) const = 0;
    // The engine's object names' prefix.
    virtual std::string GetEnginePrefix() const = 0;
    // GEQ on faders: whether the strips show the bands' gains (else their
    // labels), show a moved band's gain for a while, and light the peak band
    // of the real-time analyser.
    virtual bool ShowsGEQGains() const { return false; }
    virtual bool ShowsGEQValues() const { return false; }
    virtual bool ShowsGEQPeakBand() const { return false; }
};
