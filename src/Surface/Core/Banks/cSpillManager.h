#pragma once

// Spills: while spill mode is on, a DCA's mix key lays the members of that
// DCA out over six layers of some fader banks, the DCA itself kept at the
// strip whose key was pressed; the same key again, the home key or a new
// configuration restores the normal layers. The spilled DCA's mix key
// flashes while its spill is shown (unless freeze mode inhibits it).
//
// Threads: message pump only.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Strips/iChannelStripParts.h"

#include <list>
#include <vector>

class cBankSwitcherManagerInterface;
class cBankSwitcherSpillInterface;
class cChannelStripControl;
class cKVNetMessage;
class cSurfaceChannelsInterface;
enum eBank : int;

// The order of the members in a spill.
enum eSpillOrder : SLONG
{
    eSpillOrderNumerical = 0,
    eSpillOrderStrip = 1,
};

// Which banks show a spill.
enum eSpillLayout : SLONG
{
    eSpillLayoutAutomatic = 0,
    eSpillLayoutManual = 1,
};

class cSpillManager
{
public:
    static constexpr int cNumberOfBanks = 3;
    static constexpr UBYTE cNumberOfLayers = 6;
    // The manager's method of the first spill-bank flag (its parameter 27).
    static constexpr UWORD cFirstSpillBankMethod = 0x101B;

    // The settings are the bank switcher manager's stored ones (spillBanks:
    // three flags); none is owned. banks in bank order.
    cSpillManager(bool* spillModeActive, eSpillOrder* order, eSpillLayout* layout, bool* spillBanks,
                  cBankSwitcherManagerInterface* manager, std::vector<cBankSwitcherSpillInterface*> banks,
                  cSurfaceChannelsInterface* channels);
    virtual ~cSpillManager();

    void SetPreviousSpillEligibleMixSource(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number);
    void ToggleSpill(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number);
    void SetSpillModeActive(const cKVNetMessage& message);
    void SetSpillOrder(const cKVNetMessage& message);
    void SetSpillLayout(const cKVNetMessage& message);
    void SetSpillBank(const cKVNetMessage& message);
    void Unspill();
    void InformDCAAssign(UBYTE dca);
    void VisibleChannelStripSettingsUpdated();
    bool BankIsCurrentSpillBank(UBYTE bank) const;
    void InhibitDCAMixFlash(bool inhibit);

    bool CurrentlySpilling() const;
    cChannelStripControl* GetSpillSourceChannelStripControl() const;
    sStripConfig GetSpillSource() const;
    bool IsMixFlashing() const { return mMixFlashing; }

    void SetMixFlashing(bool on);
    void UpdateCurrentSpill(bool newSpill);
    void UpdateCurrentSpillBanks();
    std::list<sStripConfig> GetSpillStripsNumericalOrder() const;
    std::list<sStripConfig> GetSpillStripsStripOrder() const;
    void FillSpillStripConfigs(std::vector<sStripConfig>& bank0, std::vector<sStripConfig>& bank1,
                               std::vector<sStripConfig>& bank2, std::list<sStripConfig> members) const;

private:
    struct sSource
    {
        int mBank;
        UBYTE mLayer = 0;
        UBYTE mStrip = 0;
        eChannelStripType mType;
        UBYTE mNumber = 0;
    };

    static sSource Rest();
    bool ReadByte(const cKVNetMessage& message, UBYTE& value) const;
    UBYTE StripsOf(int bank) const;
    // The spilled DCA's strip, when it is one.
    void FlashSourceStrip(bool on) const;

    bool* mSpillModeActive;
    eSpillOrder* mOrder;
    eSpillLayout* mLayout;
    bool* mSpillBanks;
    cBankSwitcherManagerInterface* mManager;
    std::vector<cBankSwitcherSpillInterface*> mBanks;
    cSurfaceChannelsInterface* mChannels;
    sSource mSource;
    bool mShowing[cNumberOfBanks] = {};
    bool mMixFlashing = false;
    UBYTE mInhibitCount = 0;
    sSource mPreviousEligible;
};
