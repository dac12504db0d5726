#pragma once

// "Bank Switcher Manager": the hub of the surface's strip logic. It keeps the
// surface-wide strip settings in battery-backed storage, owns the channel
// registry, the three fader banks, the spill manager and (once the engine is
// known) the channel colours, rebuilds registry and banks when the engine's
// configuration changes, and selects the surface's channel and mix. Its
// parameters let the touch screen, soft keys and surface keys read and
// change the settings; its status is the show's bank-switcher section.
//
// Threads: message pump only (under the dispatch lock); no ticks.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Banks/cBankSwitcherInterfaces.h"
#include "Surface/Core/Strips/cSurfaceChannelColours.h"
#include "Surface/Core/Banks/iSurfaceBankParts.h"
#include "Surface/Core/Strips/iChannelStripParts.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"

#include <memory>
#include <string>
#include <utility>

class cBankSwitcher;
class cBankSwitcherManagerSettings;
class cChannelMapperDiscovery;
class cDravexStatusManager;
class cNonVolatileStorageManager;
class cSpillManager;
class cSurfaceChannels;
class cSurfaceSceneSafesOrRecallFilter;
class iSurfaceEngineView;
class iSurfaceUserPermissions;

class cBankSwitcherManager : public cNetObject,
                             public iSurfaceBankSwitcherPart,
                             public iChannelStripManager,
                             public iBankSwitcherOwner,
                             public iBankChannelLookup,
                             public cBankSwitcherManagerInterface,
                             public iChannelColoursOwner
{
public:
    static constexpr const char* cObjectName = BankSwitcherManagerProtocol::cName;
    static constexpr int cNumberOfBanks = 3;
    static constexpr UBYTE cNumberOfLayers = 6;
    static constexpr UBYTE cNumberOfPAFLBuses = 10;
    // Bank value of a selection that came from no bank.
    static constexpr int cNoBank = 3;

    enum eParameter : UWORD
    {
        P_RESERVED = BankSwitcherManagerProtocol::P_RESERVED,
        P_PAFL_TO_SELECT = BankSwitcherManagerProtocol::P_PAFL_TO_SELECT,
        P_INPUT_PAFL_TO_MIX = BankSwitcherManagerProtocol::P_INPUT_PAFL_TO_MIX,
        P_MIX_PAFL_TO_MIX = BankSwitcherManagerProtocol::P_MIX_PAFL_TO_MIX,
        P_GEQ_FLIP = BankSwitcherManagerProtocol::P_GEQ_FLIP,
        P_SELECTED_CHANNEL = BankSwitcherManagerProtocol::P_SELECTED_CHANNEL,
        P_SELECTED_MIX = BankSwitcherManagerProtocol::P_SELECTED_MIX,
        P_RESET_FREEZE = BankSwitcherManagerProtocol::P_RESET_FREEZE,
        P_SHOW_PEAK_BAND = BankSwitcherManagerProtocol::P_SHOW_PEAK_BAND,
        P_SURFACE_VIEW = BankSwitcherManagerProtocol::P_SURFACE_VIEW,
        P_SELECTOR_UNLOCK = BankSwitcherManagerProtocol::P_SELECTOR_UNLOCK,
        P_ROTARY_FUNCTION = BankSwitcherManagerProtocol::P_ROTARY_FUNCTION,
        P_CUSTOM_ROTARY = BankSwitcherManagerProtocol::P_CUSTOM_ROTARY,
        P_DISPLAY_VALUES = BankSwitcherManagerProtocol::P_DISPLAY_VALUES,
        P_LAYER_LINKS = BankSwitcherManagerProtocol::P_LAYER_LINKS,
        P_NO_SENDS = BankSwitcherManagerProtocol::P_NO_SENDS,
        P_LAST_STRIP = BankSwitcherManagerProtocol::P_LAST_STRIP,
        P_PAFL_BUS = BankSwitcherManagerProtocol::P_PAFL_BUS,
        P_HOME = BankSwitcherManagerProtocol::P_HOME,
        P_PAFL_BUS_OUT = BankSwitcherManagerProtocol::P_PAFL_BUS_OUT,
        P_SPILL_MODE = BankSwitcherManagerProtocol::P_SPILL_MODE,
        P_SPILL_ORDER = BankSwitcherManagerProtocol::P_SPILL_ORDER,
        P_SPILL_LAYOUT = BankSwitcherManagerProtocol::P_SPILL_LAYOUT,
        P_SPILL_BANK = BankSwitcherManagerProtocol::P_SPILL_BANK,
        P_SPILL_CHANNEL = BankSwitcherManagerProtocol::P_SPILL_CHANNEL,
        cNumberOfParameters = BankSwitcherManagerProtocol::cNumberOfParameters,
    };
    static constexpr UWORD Method(int parameter) { return UWORD(PARAMETER_BASE + parameter); }

    // One bank as the surface's hardware has it: object name, strips and
    // the first hardware strip.
    struct sBankLayout
    {
        std::string mName;
        UBYTE mStrips = 0;
        UBYTE mOffset = 0;
    };

    // None of the pointers is owned; engine, leds, the expanders and
    // permissions may be null (without permissions every right is granted
    // through the surface's login object).
    cBankSwitcherManager(const iSurfaceEngineView* engine, iStripLEDDriver* leds, iStripDisplayDriver* const* displays,
                         int displayCount, const sBankLayout (&banks)[cNumberOfBanks],
                         const cDravexStatusManager* expander1, const cDravexStatusManager* expander2,
                         cNonVolatileStorageManager& storage, iSurfaceUserPermissions* permissions = nullptr);
    ~cBankSwitcherManager() override;

    // From the surface root.
    void InitialEnquiryComplete(iSurfacePart* mapperDiscovery) override;
    void InitialEnquiryComplete(cChannelMapperDiscovery* mapper);
    void NewInputConfiguration() override;
    void NewMixerConfiguration(bool showRecall) override;
    void ShowRecalling() override;
    void CancelFlipFaderGEQ() override;
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter) override;

    // iBankSwitcherOwner
    void SelectChannel(cChannelStripControl* control) override;
    void ClearChannelSelect() override;
    cChannelStripControl* GetSelectedChannel() const override { return mSelected; }
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE engineChannel, eBank bank, UBYTE layer,
                          UBYTE strip) override;
    void SelectDefaultMixChannel() override;
    bool IsSelectedMix(const cChannelStripControl* control) const override;
    void BankSwitcherLayerChanged(eBank bank, UBYTE layer) override;
    void StripSelected(UBYTE strip, eBank bank, UBYTE layer) override;
    void VisibleChannelStripSettingsUpdated() override;
    void ChannelStripSettingsChanged(eBank bank) override {}
    void TalkbackAssignChanged(bool on) override;
    void FreezeAssignOff() override;
    void SceneSafeAssignChanged(bool on) override;
    void InhibitDCAMixFlash(bool inhibit) override;
    bool CheckUserPermission(eUserPermissions permission) override;
    bool HasUserPermission(eUserPermissions permission) const override;
    UBYTE GetNumberOfMonoFXSends() const override;
    bool IsStereoInputPair(UBYTE input) const override;
    bool GetPAFLLink(int link) const override;
    std::string GetEnginePrefix() const override;
    bool ShowsGEQGains() const override;
    bool ShowsGEQValues() const override;
    bool ShowsGEQPeakBand() const override;
    // The banks' graphic-EQ pages follow the surface model.
    void SetGEQUnitType(int unitType);

    // iBankChannelLookup: the registry's strip.
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) const override;
    // Every bank shows its current layer again.
    void RefreshSurface();

    // iChannelStripManager
    eCustomRotaryMode GetCustomRotaryMode(eCustomRotaryId id) const override;
    bool IsCustomRotarySelected(eCustomRotaryId id) const override;
    sChannelStripKey GetCustomRotaryChannelStripKey(eCustomRotaryId id) const override;
    eRGBLEDColours GetCustomRotaryColour(eCustomRotaryId id) const override;
    eRGBLEDColours GetChannelColour(eChannelStripType type, UBYTE number) const override;
    void InformDCAAssign(UBYTE dca) override;
    eChannelRotaryFunction GetEncoderRotaryFunction() const override;
    eSurfaceView GetSurfaceView() const override;
    bool GetDisplayParameterValues() const override;
    bool GetNoSendsOnFaders() const override;
    bool IsSceneSafeAssignModeOn() const override { return mSceneSafeAssign; }
    bool IsTalkbackAssignModeOn() const override { return mTalkbackAssign; }

    // cBankSwitcherManagerInterface
    eChannelStripType GetSelectedMixType() const override { return mSelectedMix.mStripType; }
    void SendSpillChannelMessage() override;

    // iChannelColoursOwner
    void UpdateChannelColours() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Whether bank follows the others: with spill, whether it shows the
    // current spill, else its stored layer link.
    bool LayerLinked(int bank, bool spill) const;
    void UpdateLinkedLayers();

    // The metering repeater's methods feeding the main meters (left, right)
    // for PAFL bus bus of paflCount, after mixesBefore mix buses.
    static std::pair<UWORD, UWORD> PAFLMeterMethods(UBYTE bus, UBYTE paflCount, int mixesBefore);

    // For the surface root and tests.
    const cBankSwitcherManagerSettings& GetSettings() const { return *mSettings; }
    cSurfaceChannels* GetRegistry() const { return mRegistry.get(); }
    cBankSwitcher* GetBank(int bank) const;
    cSpillManager* GetSpillManager() const { return mSpill.get(); }
    cSurfaceChannelColours* GetColours() const { return mColours.get(); }
    sStripConfig GetSelectedMix() const { return mSelectedMix; }
    UBYTE GetSelectedMixEngineChannel() const { return mSelectedMixEngineChannel; }
    sStripConfig GetDefaultMix() const { return mDefaultMix; }

private:
    void CreateAssignments();
    void LinkPAFLLED(UBYTE remove);
    void LinkPAFLMeters(UBYTE remove);
    void LinkMeterMethods(std::pair<UWORD, UWORD> methods, UBYTE remove);
    void ReadMixerConfiguration();
    void ComputeDefaultMix();
    void BankLayerChanged(int bank);
    bool IsCurrentSpillBank(int bank) const;
    void HomeKeyPressed();
    void SetPAFLBus(UBYTE bus);
    void SetPAFLLinkFlag(int link, bool on);
    void CopyPAFLLinksToBanks();
    void InformBytes(int parameter, const std::vector<UBYTE>& bytes);
    void InformByte(int parameter, UBYTE value) { InformBytes(parameter, {value}); }
    std::vector<UBYTE> CurrentValue(int parameter) const;
    void ParameterMessage(cKVNetMessage& message);
    void SelectChannelMessage(const cKVNetMessage& message);
    void SelectMixMessage(const cKVNetMessage& message);
    void CustomRotaryMessage(const cKVNetMessage& message, eCustomRotaryId id);
    void SetStatus(const cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request);
    // Whether a mix selection from outside names a real strip.
    bool IsValidMixSelection(UBYTE type, UBYTE number, UBYTE engineChannel) const;

    const iSurfaceEngineView* mEngine;
    const cDravexStatusManager* mExpander1;
    const cDravexStatusManager* mExpander2;
    iSurfaceUserPermissions* mPermissions;
    std::unique_ptr<cBankSwitcherManagerSettings> mSettings;
    std::unique_ptr<cSurfaceChannels> mRegistry;
    std::unique_ptr<cBankSwitcher> mBanks[cNumberOfBanks];
    std::unique_ptr<cSpillManager> mSpill;
    std::unique_ptr<cSurfaceChannelColours> mColours;

    cChannelStripControl* mSelected = nullptr;
    sStripConfig mSelectedMix;
    UBYTE mSelectedMixEngineChannel = 0;
    sStripConfig mDefaultMix;
    UBYTE mLastSelectedLayer = 0;
    int mMixesBeforePAFL = 0;
    UBYTE mPAFLCount = 0;
    UBYTE mMonoFXSends = 0;
    bool mSceneSafeAssign = false;
    bool mTalkbackAssign = false;
};
