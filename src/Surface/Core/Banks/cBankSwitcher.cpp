/*
 * Runs one fader bank of a mixing surface: it decides which channel control each strip shows and
 * carries values between those controls and the surface. Messages enter through EntrypointMessage
 * and go to the strip's listener, the owner or the bank's modes; the Update methods send values
 * out to subscribers. ReloadStrips builds a table of controls by layer and strip from the stored
 * settings or a spill layout, and ShowLayer connects the strips to it. Strip messages are dropped
 * while that table is empty. A graphic EQ can borrow the faders, and layer changes are then stored
 * but not shown.
 */
#include "Surface/Core/Banks/cBankSwitcher.h"

#include "AES-Standards/cFaderLookup.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Banks/GEQFaderLaw.h"
#include "Surface/Core/Banks/cBankSwitcherSettings.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"
#include "Surface/Protocol/SurfaceSwitchManagerProtocol.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace SPP = SurfacePanelProtocol;

namespace BankSwitcherDetail
{
// Lies outside the fader's 0 to 255, so it marks a strip whose position is not yet known: the
// first real position differs from it and is sent, and a new subscriber is given 0 in its place.
constexpr UWORD cNoFaderPosition = 0xFFFF;
constexpr UWORD cResetSnapPosition = 196;
constexpr UBYTE cFreezeNotification = 1;
constexpr UBYTE cFreezeResetNotification = 0;
constexpr UBYTE cSceneSafeNotification = 2;
// The rotary type parameters are laid out for 12 strips. A strip beyond them keeps its type in
// mStripState but is not informed, as P_ROTARY_TYPE + 12 would fall outside the family.
constexpr int cMaxRotaryTypeStrips = 12;
constexpr UWORD cSORRangeLower = 0x5800;
constexpr UWORD cSORRangeUpper = 0x8A00;

// A rotary's range as the views take it: lower and upper big-endian, then
// whether the rotary shows a level.
std::vector<UBYTE> RangeBytes(UWORD lower, UWORD upper, bool levelType)
{
    // The shifts put the high byte first: 0x5800 to 0x8A00 with a level becomes 58 00 8A 00 01.
    return {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), UBYTE(levelType ? 1 : 0)};
}

// A strip's display text as the views take it: the characters, then a NUL.
std::vector<UBYTE> TextBytes(const char* text)
{
    const std::string value = text ? text : "";
    std::vector<UBYTE> bytes(value.begin(), value.end());
    bytes.push_back(0);
    return bytes;
}

// The table is built on the first call and then shared by the banks for the life of the program.
// GetIndex turns a level into a fader position and GetValue turns a position back into a level.
const cFaderLookup& FaderLaw()
{
    static const cFaderLookup law = FaderLookupTo10dB();
    return law;
}

std::string Format(const char* format, int a, int b = 0)
{
    // A longer result is cut to the buffer by snprintf, which still ends it with a NUL. Patterns
    // with a single number can be used with the default b, since printf-style functions ignore
    // surplus arguments.
    char text[sParameterLinkingCommand::cPathSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format, a, b);
#pragma GCC diagnostic pop
    return text;
}

bool IsInputOrGroupOrFXReturn(eChannelStripType type)
{
    return type == eChannelStripInput || type == eChannelStripMonoGroup || type == eChannelStripStereoGroup ||
           type == eChannelStripFXReturn;
}

bool IsMixBus(eChannelStripType type)
{
    switch (type)
    {
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return true;
    default:
        return false;
    }
}
} // namespace BankSwitcherDetail

// What the bank remembers of one strip between messages. The listener is owned here, while mShown
// points to a control that the channel lookup provides, so ClearChannels has to drop it when the
// channels go. mFaderPosition and mSelectLED hold the last state sent to or received from the
// surface; comparing with them avoids sending it again.
struct cBankSwitcher::sStrip
{
    std::unique_ptr<cChannelListener> mListener;
    cChannelStripControl* mShown = nullptr;
    UWORD mFaderPosition = BankSwitcherDetail::cNoFaderPosition;
    bool mSelectLED = false;
    eChannelRotaryType mRotaryType = ROTARY_TYPE_NONE;
};

// The strip count is cut to cMaxStrips because the parameter families reserve that many places, as
// in P_CUSTOM_ROTARY + cMaxStrips * id. A larger count would run into the next family.
cBankSwitcher::cBankSwitcher(const char* name, iBankSwitcherOwner* owner, iStripLEDDriver* leds, eBank bank,
                             iStripDisplayDriver* const* displays, int displayCount,
                             cNonVolatileStorageManager& storage, UBYTE strips, UBYTE stripOffset, UBYTE layers,
                             iBankChannelLookup* channels)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mOwner(owner)
    , mBank(bank)
    , mStrips(strips > cMaxStrips ? cMaxStrips : strips)
    , mStripOffset(stripOffset)
    , mLayers(layers)
    , mChannels(channels)
    , mLEDs(leds)
    , mSettings(std::make_unique<cBankSwitcherSettings>(storage, bank, mStrips, layers))
    , mStripState(mStrips)
{
    std::fill(std::begin(mGEQGains), std::end(mGEQGains), UWORD(0x8000));
    for (UBYTE strip = 0; strip < mStrips; ++strip)
    {
        // The hardware number counts strips across the surface from 0; its quotient picks the
        // display board and its remainder the place on it. With four strips to a board, hardware
        // strip 6 would be place 2 on board 1. A board beyond displayCount gets a null display.
        const int hardware = strip + mStripOffset;
        const int board = hardware / iStripDisplayDriver::cStripsPerBoard;
        iStripDisplayDriver* display = displays && board < displayCount ? displays[board] : nullptr;
        mStripState[strip].mListener = std::make_unique<cChannelListener>(
            this, strip, UBYTE(hardware), display, UBYTE(hardware % iStripDisplayDriver::cStripsPerBoard), leds);
    }
}

cBankSwitcher::~cBankSwitcher()
{
    Unregister();
    // Controls were given raw listener pointers by ShowStrip, so the listeners leave their
    // controls here, before mStripState destroys them.
    for (sStrip& strip : mStripState)
        strip.mListener->Disconnect();
}

// ---- layers and strips ------------------------------------------------------

cChannelStripControl* cBankSwitcher::GetShownControl(UBYTE strip) const
{
    return strip < mStrips ? mStripState[strip].mShown : nullptr;
}

cChannelListener* cBankSwitcher::GetListener(UBYTE strip) const
{
    return strip < mStrips ? mStripState[strip].mListener.get() : nullptr;
}

UBYTE cBankSwitcher::GetCurrentLayer() const
{
    // Normal use and spill have separate layer numbers, so that the layer in use before a spill
    // comes back when the spill ends.
    return mSpillConfigs.empty() ? mCurrentLayer : mSpillLayer;
}

UBYTE cBankSwitcher::ShownLayer(UBYTE strip) const
{
    // A frozen strip stays on the layer it was frozen in while the others follow the layer keys. A
    // spill layout overrides the freeze.
    if (mSpillConfigs.empty() && mSettings->IsFrozen(strip))
        return mSettings->GetFrozenLayer(strip);
    return GetCurrentLayer();
}

sStripConfig cBankSwitcher::StoredOrSpill(UBYTE layer, UBYTE strip) const
{
    if (mSpillConfigs.empty())
        return mSettings->Get(layer, strip);
    // The layout runs layer by layer: with 12 strips, layer 2 and strip 3 give entry 2 * 12 + 3 =
    // 27. An entry beyond the end gives a default configuration.
    const size_t entry = size_t(layer) * mStrips + strip;
    return entry < mSpillConfigs.size() ? mSpillConfigs[entry] : sStripConfig();
}

cChannelStripControl* cBankSwitcher::Lookup(sStripConfig config) const
{
    if (!mChannels)
        return nullptr;
    // The control for eChannelStripNone stands for an unused strip. Using it instead of null means
    // that ShowStrip still has a control to connect the listener to.
    cChannelStripControl* unused = mChannels->GetChannel(eChannelStripNone, 0);
    // The right-hand input of a stereo pair has no strip of its own.
    if (config.mStripType == eChannelStripInput && (config.mStripNumber & 1) && mOwner &&
        mOwner->IsStereoInputPair(UBYTE(config.mStripNumber - 1)))
        return unused;
    cChannelStripControl* control = mChannels->GetChannel(config.mStripType, config.mStripNumber);
    return control ? control : unused;
}

void cBankSwitcher::ReloadStrips()
{
    // Has to run after a change to the settings, the spill layout or the channels, because
    // ShowLayer takes its controls from this table and not from the settings. ShowLayer comes
    // last, when the table is complete.
    mControls.assign(size_t(mLayers) * mStrips, nullptr);
    for (UBYTE layer = 0; layer < mLayers; ++layer)
        for (UBYTE strip = 0; strip < mStrips; ++strip)
            mControls[size_t(layer) * mStrips + strip] = Lookup(StoredOrSpill(layer, strip));
    if (!mSelected && mChannels)
        mSelected = mChannels->GetChannel(eChannelStripNone, 0);
    ShowLayer();
}

void cBankSwitcher::ShowLayer()
{
    // The graphic EQ keeps the faders until it ends: the layer is only stored.
    if (mControls.empty() || IsGEQShown())
        return;
    for (UBYTE strip = 0; strip < mStrips; ++strip)
    {
        // The row is chosen strip by strip, as a frozen strip may stand in another layer than its
        // neighbours.
        ShowStrip(mControls[size_t(ShownLayer(strip)) * mStrips + strip], strip);
        if (mModes.IsFreeze() && mSpillConfigs.empty())
            InformByte(P_MIX + strip, mSettings->IsFrozen(strip) ? 1 : 0);
    }
}

void cBankSwitcher::UpdateSurfaceToNewLayer()
{
    ShowLayer();
}

bool cBankSwitcher::IsHiddenFX(sStripConfig config) const
{
    // Mono and stereo sends share one array of flags, the stereo ones after the mono ones: with 4
    // mono sends, stereo send 1 uses flag 5. FXShortFlag does the reverse.
    const UBYTE monoSends = mOwner ? mOwner->GetNumberOfMonoFXSends() : 0;
    int index = -1;
    const bool* flags = nullptr;
    switch (config.mStripType)
    {
    case eChannelStripMonoFXSend:
        index = config.mStripNumber;
        flags = mFXSendShort;
        break;
    case eChannelStripStereoFXSend:
        index = config.mStripNumber + monoSends;
        flags = mFXSendShort;
        break;
    case eChannelStripFXReturn:
        index = config.mStripNumber;
        flags = mFXReturnShort;
        break;
    default:
        return false;
    }
    // An FX strip shows only while its short flag is set; there is none beyond the flags.
    return index >= cNumberOfFX || !flags[index];
}

void cBankSwitcher::ShowStrip(cChannelStripControl* control, UBYTE strip)
{
    sStrip& state = mStripState[strip];
    // The old connection ends before the new one starts, so the listener belongs to one control at
    // a time and the previous channel no longer writes to the strip.
    state.mListener->Disconnect();
    if (control && IsHiddenFX(control->GetStripConfig()))
    {
        cChannelStripControl* unused = mChannels ? mChannels->GetChannel(eChannelStripNone, 0) : nullptr;
        // A selected channel that is hidden gives up the selection to the unused control, since
        // that is what its strip is about to show.
        if (control == mSelected && mOwner)
            mOwner->SelectChannel(unused);
        control = unused;
    }
    state.mShown = control;
    if (control)
        control->Connect(state.mListener.get());
    UpdateSelectButton(strip);
    if (mModes.IsFreeze() && mSpillConfigs.empty())
        InformByte(P_MIX + strip, mSettings->IsFrozen(strip) ? 1 : 0);
}

void cBankSwitcher::UpdateSelectButton(UBYTE strip)
{
    // With the graphic EQ shown, the select keys stand for flat bands, apart from the strip kept
    // for the selected channel. In pre/post mode they are held dark. In both cases the selection
    // must not light them.
    if (IsGEQShown())
    {
        if (!IsGEQSelectedStrip(strip))
            return;
    }
    else if (mModes.IsPrePost())
        return;
    sStrip& state = mStripState[strip];
    // The unused control may be selected and shown on several strips at once, so its type is
    // tested as well; otherwise those keys would light up.
    const bool on =
        state.mShown && state.mShown == mSelected && state.mShown->GetStripConfig().mStripType != eChannelStripNone;
    if (on == state.mSelectLED)
        return;
    state.mSelectLED = on;
    InformByte(P_SELECT + strip, on ? 1 : 0);
}

void cBankSwitcher::OnSelectedChannel(cChannelStripControl* control)
{
    // mSelected is set before the keys are updated because UpdateSelectButton compares with it.
    // With the graphic EQ shown, the faders then move to the new channel from page 1, or go back
    // to the layer when it has no graphic EQ.
    mSelected = control;
    for (UBYTE strip = 0; strip < mStrips; ++strip)
        UpdateSelectButton(strip);
    if (IsGEQShown())
        GEQSelectedChannel();
}

void cBankSwitcher::SetCurrentLayer(UBYTE layer, bool spill)
{
    if (layer >= mLayers)
    {
        KV_ERR("Layer out of range %d", layer);
        return;
    }
    (spill ? mSpillLayer : mCurrentLayer) = layer;
    ShowLayer();
    // The layer reported is the visible one, which need not be the one just stored: with spill
    // false during a spill, mCurrentLayer changes for later and P_LAYER repeats the spill's layer.
    InformByte(P_LAYER, GetCurrentLayer());
}

void cBankSwitcher::SetCurrentLayer(UBYTE layer)
{
    SetCurrentLayer(layer, !mSpillConfigs.empty());
}

void cBankSwitcher::LayerMessage(cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Bank layer"))
        return;
    InformOtherObjects(message);
    const UBYTE layer = message.GetDataBufferUBYTE(0);
    if (layer >= mLayers)
    {
        KV_ERR("Layer out of range %d", layer);
        return;
    }
    // A repeat of the current layer ends here, so it redraws nothing and the owner is not told.
    // SetCurrentLayer, in contrast, redraws without a comparison, which CancelFaderGEQ relies on
    // to bring back the layer it already has.
    if (layer == GetCurrentLayer())
        return;
    (mSpillConfigs.empty() ? mCurrentLayer : mSpillLayer) = layer;
    ShowLayer();
    InformByte(P_LAYER, layer);
    // The owner hears of a layer change from here and not from SetCurrentLayer, so a layer set by
    // a direct call is not reported back.
    if (mOwner)
        mOwner->BankSwitcherLayerChanged(mBank, layer);
}

void cBankSwitcher::ViewChanged()
{
    // UpdateText renews the texts of the strips' channels, so the band texts of the graphic EQ
    // have to be written after it.
    for (sStrip& strip : mStripState)
        strip.mListener->UpdateText();
    if (IsGEQShown())
        UpdateGEQFaders();
}

// ---- configuration ----------------------------------------------------------

void cBankSwitcher::InitialEnquiryComplete()
{
    // Defaults are written before the strips are built from the settings, and the links are made
    // before P_SETTINGS goes out. CreateGEQAssignments reads the page table, so SetGEQUnitType has
    // to be called before this point for the band links to exist.
    mSettings->WriteDefaultsIfLost([this](UBYTE input) { return mOwner && mOwner->IsStereoInputPair(input); });
    CreateAssignments();
    CreateGEQAssignments();
    ReloadStrips();
    InformBytes(P_SETTINGS, mSettings->EncodeAll());
}

void cBankSwitcher::NewInputConfiguration()
{
    ReloadStrips();
    // Every strip was made anew: the graphic EQ ends on the new ones (the
    // selection is cleared with the new configuration anyway).
    CancelFaderGEQ();
}

void cBankSwitcher::NewMixerConfiguration()
{
    // Ended first, the graphic EQ no longer makes ShowLayer return early, so ReloadStrips shows
    // the new controls at once.
    CancelFaderGEQ();
    ReloadStrips();
}

void cBankSwitcher::ClearChannels()
{
    // Clears the bank's pointers to controls: those shown, those in the table and the selected
    // one. With mControls empty, ShowLayer does nothing and strip messages are dropped until
    // ReloadStrips fills the table again.
    for (sStrip& strip : mStripState)
    {
        strip.mListener->Disconnect();
        strip.mShown = nullptr;
    }
    mControls.clear();
    mSelected = nullptr;
}

void cBankSwitcher::SetPAFLLinks(bool toSelect, bool inputToMix, bool mixToMix)
{
    mPAFLToSelect = toSelect;
    mInputPAFLToMix = inputToMix;
    mMixPAFLToMix = mixToMix;
}

// ---- freeze ---------------------------------------------------------------

void cBankSwitcher::SetFreezeStrip(UBYTE strip, bool on)
{
    if (strip >= mStrips)
        return;
    if (on)
    {
        // Freezing needs no redraw, because a strip that was not frozen already shows the current
        // layer. Unfreezing does: the layer may have changed since, so the strip takes its control
        // from the current one.
        mSettings->SetFrozenLayer(strip, GetCurrentLayer());
    }
    else
    {
        mSettings->SetFrozenLayer(strip, cBankSwitcherSettings::cNotFrozen);
        if (!mControls.empty())
            ShowStrip(mControls[size_t(GetCurrentLayer()) * mStrips + strip], strip);
    }
    InformByte(P_MIX + strip, on ? 1 : 0);
    InformVisibleSettings();
    if (mOwner)
        mOwner->VisibleChannelStripSettingsUpdated();
}

void cBankSwitcher::ResetAllFreezes()
{
    mSettings->UnfreezeAll();
    for (UBYTE strip = 0; strip < mStrips; ++strip)
    {
        if (!mControls.empty())
            ShowStrip(mControls[size_t(GetCurrentLayer()) * mStrips + strip], strip);
        if (mModes.IsFreeze())
            InformByte(P_MIX + strip, 0);
    }
    InformVisibleSettings();
    if (mOwner)
        mOwner->VisibleChannelStripSettingsUpdated();
}

void cBankSwitcher::ResetFreezeInLayers()
{
    // Unlike ResetAllFreezes, this tells neither the owner nor the subscribers of the visible
    // settings.
    mSettings->UnfreezeAll();
    ReloadStrips();
}

void cBankSwitcher::InformMixKeysWithFreeze()
{
    for (UBYTE strip = 0; strip < mStrips; ++strip)
        InformByte(P_MIX + strip, mSpillConfigs.empty() && mSettings->IsFrozen(strip) ? 1 : 0);
}

void cBankSwitcher::InformVisibleSettings()
{
    InformBytes(P_VISIBLE_SETTINGS, VisibleSettingsBytes());
}

std::vector<UBYTE> cBankSwitcher::VisibleSettingsBytes() const
{
    return mSettings->EncodeVisible([this](const sStripConfig& config) { return IsHiddenFX(config); });
}

std::vector<UBYTE> cBankSwitcher::SpillLayoutBytes() const
{
    std::vector<UBYTE> layout;
    for (const sStripConfig& config : mSpillConfigs)
    {
        layout.push_back(UBYTE(config.mStripType));
        layout.push_back(config.mStripNumber);
    }
    return layout;
}

// ---- spill ------------------------------------------------------------------

std::vector<sStripConfig> cBankSwitcher::GetStripConfigs() const
{
    return mSettings->GetAll();
}

void cBankSwitcher::RemoveSpillConfig()
{
    UseSpillConfig({});
}

void cBankSwitcher::UseSpillConfig(const std::vector<sStripConfig>& configs)
{
    const auto same = [](const sStripConfig& a, const sStripConfig& b) {
        return a.mStripType == b.mStripType && a.mStripNumber == b.mStripNumber;
    };
    // A repeated layout changes nothing and is not sent again. This also ends a RemoveSpillConfig
    // without a spill, where both are empty.
    if (configs.size() == mSpillConfigs.size() &&
        std::equal(configs.begin(), configs.end(), mSpillConfigs.begin(), same))
        return;
    // An empty layout ends the spill; otherwise one entry is needed for each strip in each layer,
    // 72 for 6 layers of 12 strips, so that the table can be filled completely.
    if (!configs.empty() && configs.size() != size_t(mLayers) * mStrips)
    {
        KV_ERR("Spill layout size is wrong %d %d", int(configs.size()), mLayers * mStrips);
        return;
    }
    // With mCurrentLayer at 3, a spill starts on layer 0 and P_LAYER reports 0; when it ends,
    // GetCurrentLayer is 3 again and that is reported. Replacing one spill by another keeps
    // mSpillLayer. The comparison has to follow the assignment of mSpillConfigs, as that decides
    // which number counts.
    const UBYTE before = GetCurrentLayer();
    if (mSpillConfigs.empty())
        mSpillLayer = 0;
    mSpillConfigs = configs;
    if (GetCurrentLayer() != before)
    {
        ShowLayer();
        InformByte(P_LAYER, GetCurrentLayer());
    }
    ReloadStrips();
    InformByte(P_SPILL_SHOWN, mSpillConfigs.empty() ? 0 : 1);
    InformBytes(P_SPILL_LAYOUT, SpillLayoutBytes());
}

// ---- what the strips' views report ------------------------------------------

void cBankSwitcher::InformByte(int parameter, UBYTE value)
{
    InformSubscribersUBYTE(Method(parameter), value);
}

void cBankSwitcher::InformWord(int parameter, UWORD value)
{
    InformSubscribersUWORD(Method(parameter), value);
}

void cBankSwitcher::InformBytes(int parameter, const std::vector<UBYTE>& bytes)
{
    InformSubscribersBytes(Method(parameter), bytes);
}

void cBankSwitcher::UpdateMainFader(UBYTE index, UWORD value)
{
    UpdateMainFaderRaw(index, BankSwitcherDetail::FaderLaw().GetIndex(value));
}

void cBankSwitcher::UpdateMainFaderRaw(UBYTE index, UWORD value)
{
    // A position the strip already has is not sent again. FaderMoved stores the surface's position
    // before it calls the listener, so the same value coming back from the channel does not drive
    // the fader under the user's hand.
    if (index >= mStrips || mStripState[index].mFaderPosition == value)
        return;
    mStripState[index].mFaderPosition = value;
    InformWord(P_FADER + index, value);
}

UWORD cBankSwitcher::GetCurrentFaderValue(UBYTE index) const
{
    if (index >= mStrips || mStripState[index].mFaderPosition == BankSwitcherDetail::cNoFaderPosition)
        return 0;
    return BankSwitcherDetail::FaderLaw().GetValue(UBYTE(mStripState[index].mFaderPosition % 256));
}

UWORD cBankSwitcher::GetFaderPosition(UBYTE strip) const
{
    return strip < mStrips ? mStripState[strip].mFaderPosition : BankSwitcherDetail::cNoFaderPosition;
}

void cBankSwitcher::UpdateMixSwitch(UBYTE index, bool on)
{
    InformByte(P_MIX + index, on ? 1 : 0);
}

void cBankSwitcher::UpdateMixLED(UBYTE index, bool on)
{
    InformByte(P_MIX_LED + index, on ? 1 : 0);
}

void cBankSwitcher::UpdateMainMute(UBYTE index, bool on)
{
    InformByte(P_MUTE + index, on ? 1 : 0);
}

void cBankSwitcher::UpdatePAFL(UBYTE index, bool on)
{
    InformByte(P_PAFL + index, on ? 1 : 0);
}

void cBankSwitcher::UpdateMeter(UBYTE index, SWORD level, SWORD second)
{
    // Four bytes, both signed levels with the high byte first: -2 and 1 are sent as FF FE 00 01.
    // GEQRTAMessage uses the same layout.
    InformBytes(P_METER + index, {UBYTE(UWORD(level) >> 8), UBYTE(level), UBYTE(UWORD(second) >> 8), UBYTE(second)});
}

void cBankSwitcher::UpdateStripText(UBYTE index, const char* text)
{
    InformBytes(P_TEXT + index, BankSwitcherDetail::TextBytes(text));
}

void cBankSwitcher::UpdateGainRotaryRange(UBYTE index, UWORD lower, UWORD upper)
{
    InformBytes(P_GAIN_RANGE + index, BankSwitcherDetail::RangeBytes(lower, upper, false));
}

void cBankSwitcher::UpdateGainRotary(UBYTE index, UWORD value)
{
    InformWord(P_GAIN_ROTARY + index, value);
}

void cBankSwitcher::UpdatePanRotaryRange(UBYTE index, UWORD lower, UWORD upper)
{
    InformBytes(P_PAN_RANGE + index, BankSwitcherDetail::RangeBytes(lower, upper, false));
}

void cBankSwitcher::UpdatePanRotary(UBYTE index, UWORD value)
{
    InformWord(P_PAN_ROTARY + index, value);
}

void cBankSwitcher::UpdateCustomRotaryValue(UBYTE index, eCustomRotaryId id, UWORD value)
{
    // An id outside the four would address a parameter of another family, so it is traced and
    // dropped.
    if (id < eCustomRotary0 || id > eCustomRotary3)
    {
        KV_ERR("Unknown Custom Rotary ID: %d", int(id));
        return;
    }
    // The families are spaced by cMaxStrips and not by the bank's own strip count, so the
    // parameter numbers do not depend on the size of the bank.
    InformWord(P_CUSTOM_ROTARY + cMaxStrips * id + index, value);
}

void cBankSwitcher::UpdateCustomRotaryRange(UBYTE index, eCustomRotaryId id, UWORD lower, UWORD upper, bool levelType)
{
    if (id < eCustomRotary0 || id > eCustomRotary3)
    {
        KV_ERR("Unknown Custom Rotary ID: %d", int(id));
        return;
    }
    InformBytes(P_CUSTOM_RANGE + cMaxStrips * id + index, BankSwitcherDetail::RangeBytes(lower, upper, levelType));
}

void cBankSwitcher::UpdateSORRotary(UBYTE index, UWORD value)
{
    InformWord(P_SOR_ROTARY + index, value);
}

void cBankSwitcher::UpdateMixAssignIcon(UBYTE index, bool on)
{
    InformByte(P_ASSIGN_ICON + index, on ? 1 : 0);
}

void cBankSwitcher::UpdateMixAssignMode(UBYTE index, eChannelStripShiftMode mode)
{
    InformByte(P_ASSIGN_MODE + index, UBYTE(mode));
}

void cBankSwitcher::UpatePreIcon(UBYTE index, bool on)
{
    InformByte(P_PRE_ICON + index, on ? 1 : 0);
}

void cBankSwitcher::UpdatePrePostMode(UBYTE index, eChannelStripShiftMode mode)
{
    InformByte(P_PRE_POST_MODE + index, UBYTE(mode));
}

void cBankSwitcher::UpdateLowerDisplayType(UBYTE index, eLowerDisplayType type)
{
    InformByte(P_LOWER_DISPLAY + index, UBYTE(type));
}

void cBankSwitcher::UpdateChannelType(UBYTE index, eChannelStripType type)
{
    InformByte(P_CHANNEL_TYPE + index, UBYTE(type));
}

void cBankSwitcher::UpdateDCAInGroup(UBYTE index, bool on)
{
    InformByte(P_IN_DCA + index, on ? 1 : 0);
}

void cBankSwitcher::UpdateDCAMute(UBYTE index, bool on)
{
    InformByte(P_DCA_MUTE + index, on ? 1 : 0);
}

void cBankSwitcher::UpdateSafe(UBYTE index, bool on)
{
    InformByte(P_SAFE + index, on ? 1 : 0);
}

void cBankSwitcher::UpdateColour(UBYTE index, eLCDBacklightColours colour)
{
    InformByte(P_COLOUR + index, UBYTE(colour));
}

void cBankSwitcher::UpdateRotaryColour(UBYTE index, eRGBLEDColours colour)
{
    InformByte(P_ROTARY_COLOUR + index, UBYTE(colour));
}

void cBankSwitcher::UpdateRotaryType(UBYTE index, eChannelRotaryType type)
{
    if (index < mStrips)
        mStripState[index].mRotaryType = type;
    if (index < BankSwitcherDetail::cMaxRotaryTypeStrips)
        InformByte(P_ROTARY_TYPE + index, UBYTE(type));
}

void cBankSwitcher::UpdateGateActiveLED(UBYTE index, bool on)
{
    InformByte(P_GATE_ACTIVE + index, on ? 1 : 0);
}

void cBankSwitcher::UpdateGRMeter(UBYTE index, SWORD value)
{
    InformBytes(P_GR_METER + index, {UBYTE(UWORD(value) >> 8), UBYTE(value), 0, 0});
}

void cBankSwitcher::UpdateStripPeaking(UBYTE index, bool on)
{
    InformByte(P_STRIP_PEAK + index, on ? 1 : 0);
}

// ---- strip events -------------------------------------------------------------

void cBankSwitcher::FaderMoved(UBYTE strip, UWORD position)
{
    // On the graphic EQ the fader sets a band gain and must not reach the channel. The kept strip
    // still works as a channel strip.
    if (IsGEQShown() && !IsGEQSelectedStrip(strip))
    {
        GEQFaderMoved(strip, position);
        return;
    }
    sStrip& state = mStripState[strip];
    // The old position is read before it is overwritten, as it gives the direction of the move.
    // With reset held, 100 to 110 becomes 196 and 100 to 90 becomes 0; a first move, with no old
    // position, becomes 0 as well.
    const UWORD previous = state.mFaderPosition;
    state.mFaderPosition = position;
    if (mModes.IsResetHeld())
    {
        // Reset held: up snaps to 0 dB, down to off.
        const UWORD snapped = previous != BankSwitcherDetail::cNoFaderPosition && position > previous
                                  ? BankSwitcherDetail::cResetSnapPosition
                                  : 0;
        if (snapped != position)
        {
            state.mFaderPosition = snapped;
            InformWord(P_FADER + strip, snapped);
        }
    }
    const UWORD shown = state.mFaderPosition;
    state.mListener->SurfaceFader(BankSwitcherDetail::FaderLaw().GetValue(UBYTE(shown % 256)));
    state.mListener->SurfaceFaderRaw(shown);
}

void cBankSwitcher::SelectKey(UBYTE strip, bool on)
{
    if (IsGEQShown() && !IsGEQSelectedStrip(strip))
    {
        GEQSelectKey(strip, on);
        return;
    }
    sStrip& state = mStripState[strip];
    // The key has already changed its own state by the time the message arrives, so a refusal
    // sends the opposite value to put it back.
    if (!mOwner || !mOwner->CheckUserPermission(eUserPermissionSelKeys))
    {
        InformByte(P_SELECT + strip, on ? 0 : 1);
        return;
    }
    state.mSelectLED = on;
    cChannelStripControl* control = state.mShown;
    const sStripConfig config = control ? control->GetStripConfig() : sStripConfig();
    const bool channel = config.mStripType != eChannelStripNone;
    // While copy, paste or reset is held, the key names a channel for that operation instead of
    // selecting it. The lamp then returns to showing the selection.
    if (mModes.IsCopyPasteResetHeld())
    {
        if (channel)
            InformBytes(P_CONTROL_PRESSED, {UBYTE(config.mStripType), config.mStripNumber});
        state.mSelectLED = channel && control == mSelected;
        InformByte(P_SELECT + strip, state.mSelectLED ? 1 : 0);
        return;
    }
    if (!channel)
    {
        state.mSelectLED = false;
        InformByte(P_SELECT + strip, 0);
        return;
    }
    // In pre/post mode the key works as a push button: the press toggles and the release does
    // nothing, and the lamp is put out both times.
    if (mModes.IsPrePost())
    {
        if (on)
            state.mListener->TogglePre();
        state.mSelectLED = false;
        InformByte(P_SELECT + strip, 0);
        return;
    }
    if (on)
    {
        mOwner->SelectChannel(control);
        mOwner->StripSelected(strip, mBank, GetCurrentLayer());
    }
    else
    {
        mOwner->ClearChannelSelect();
    }
}

void cBankSwitcher::SelectAsMix(cChannelStripControl* control, UBYTE strip, bool on)
{
    if (!mOwner || !control)
        return;
    // The mix is named by type, number and engine channel, along with the bank, layer and strip
    // from which it was chosen. Turning the key off goes back to the default mix instead of
    // leaving none.
    const sStripConfig config = control->GetStripConfig();
    if (on)
        mOwner->SelectMixChannel(config.mStripType, config.mStripNumber, control->GetEngineChannelNumber(), mBank,
                                 GetCurrentLayer(), strip);
    else
        mOwner->SelectDefaultMixChannel();
}

void cBankSwitcher::MixKey(UBYTE strip, bool on)
{
    sStrip& state = mStripState[strip];
    if (!mOwner || !mOwner->CheckUserPermission(eUserPermissionMixKeys))
    {
        InformByte(P_MIX + strip, on ? 0 : 1);
        return;
    }
    cChannelStripControl* control = state.mShown;
    const eChannelStripType type = control ? control->GetStripConfig().mStripType : eChannelStripNone;
    // Freeze acts on the place in the bank, so it also works on an unused strip; the other uses of
    // the key need a channel.
    if (!mModes.IsFreeze() && type == eChannelStripNone)
    {
        InformByte(P_MIX + strip, 0);
        return;
    }
    // The modes are tested in a fixed order, so when several are on the first one wins: assign,
    // copy/paste/reset, talkback, freeze, scene safe. With none of them on, the key chooses the
    // mix, except on a MIDI strip, where it goes to the listener.
    if (mModes.IsMixAssign())
    {
        state.mListener->ToggleOn();
        // The toggle changes the assignment and not the key, so the key is set back to its state
        // before the press.
        InformByte(P_MIX + strip, on ? 0 : 1);
    }
    else if (mModes.IsCopyPasteResetHeld())
    {
        const sStripConfig stored = mSettings->Get(ShownLayer(strip), strip);
        InformBytes(P_MIX_PRESSED_CONFIG, {UBYTE(stored.mStripType), stored.mStripNumber});
        InformByte(P_MIX + strip, on ? 0 : 1);
    }
    else if (mModes.IsTalkback())
    {
        state.mListener->SurfaceTalkback(on);
    }
    else if (mModes.IsFreeze())
    {
        if (mSpillConfigs.empty())
            SetFreezeStrip(strip, on);
    }
    else if (mModes.IsSceneSafe())
    {
        state.mListener->SurfaceSceneSafe(on);
    }
    else if (type == eChannelStripMIDI)
    {
        state.mListener->SurfaceMix(on);
    }
    else
    {
        SelectAsMix(control, strip, on);
    }
}

void cBankSwitcher::PAFLKey(UBYTE strip, bool on)
{
    sStrip& state = mStripState[strip];
    // The listener gets the key before the links are handled, so the PAFL is passed on even
    // without an owner or with the links off.
    state.mListener->SurfacePAFL(on);
    cChannelStripControl* control = state.mShown;
    if (!mOwner || !control)
        return;
    const eChannelStripType type = control->GetStripConfig().mStripType;
    const bool pressedOn = on && type != eChannelStripNone;
    // Releasing PAFL clears the selection just when this strip's channel is still the selected
    // one, so a channel selected since then is left alone. The mix link below treats its release
    // in the same way.
    if (mPAFLToSelect && type != eChannelStripMIDI && mOwner->HasUserPermission(eUserPermissionSelKeys))
    {
        if (pressedOn)
            mOwner->SelectChannel(control);
        else if (control == mSelected && mChannels)
            mOwner->SelectChannel(mChannels->GetChannel(eChannelStripNone, 0));
    }
    const bool followsMix = (mInputPAFLToMix && BankSwitcherDetail::IsInputOrGroupOrFXReturn(type)) ||
                            (mMixPAFLToMix && BankSwitcherDetail::IsMixBus(type));
    if (followsMix && mOwner->HasUserPermission(eUserPermissionMixKeys))
    {
        if (pressedOn)
            SelectAsMix(control, strip, true);
        else if (mOwner->IsSelectedMix(control))
            mOwner->SelectDefaultMixChannel();
    }
}

// ---- assign modes -------------------------------------------------------------

void cBankSwitcher::PrePostKey(bool left, bool on)
{
    if (!mModes.SetPrePost(left, on))
        return;
    const bool now = mModes.IsPrePost();
    // On entering, the lamps are put out directly, because UpdateSelectButton returns early in
    // this mode. mSelectLED is cleared with them, so that on leaving UpdateSelectButton finds a
    // difference for the selected strip and lights it.
    for (UBYTE strip = 0; strip < mStrips; ++strip)
    {
        if (now)
        {
            mStripState[strip].mSelectLED = false;
            InformByte(P_SELECT + strip, 0);
        }
        else
        {
            UpdateSelectButton(strip);
        }
    }
}

void cBankSwitcher::TalkbackKey(bool on)
{
    if (!mModes.SetTalkback(on))
        return;
    // CreateAssignments links the same key to each bank, so the left one acts for them and the
    // owner is told once.
    if (mBank != eBankLeft)
        return;
    if (on && mModes.IsResetHeld())
        InformBytes(P_TALKBACK_RESET, {});
    if (mOwner)
        mOwner->TalkbackAssignChanged(on);
}

void cBankSwitcher::FreezeKey(bool on)
{
    if (!mModes.SetFreeze(on))
        return;
    if (mOwner)
        mOwner->InhibitDCAMixFlash(on);
    if (mModes.IsFreeze())
    {
        // Reset and freeze together unfreeze the bank's strips. Each bank does this for itself,
        // while the notification is sent by the left bank alone.
        if (mModes.IsResetHeld() && mSpillConfigs.empty())
            ResetAllFreezes();
        if (mBank == eBankLeft)
            InformWord(P_NOTIFY, mModes.IsResetHeld() ? BankSwitcherDetail::cFreezeResetNotification
                                                      : BankSwitcherDetail::cFreezeNotification);
        InformMixKeysWithFreeze();
    }
    else if (mBank == eBankLeft)
    {
        InformBytes(P_HIDE_NOTIFY, {});
        if (mOwner)
            mOwner->FreezeAssignOff();
    }
}

void cBankSwitcher::SceneSafeKey(bool on)
{
    if (!mModes.SetSceneSafe(on))
        return;
    if (mOwner)
        mOwner->InhibitDCAMixFlash(on);
    if (mBank != eBankLeft)
        return;
    if (mOwner)
        mOwner->SceneSafeAssignChanged(on);
    if (on)
        InformWord(P_NOTIFY, BankSwitcherDetail::cSceneSafeNotification);
    else
        InformBytes(P_HIDE_NOTIFY, {});
}

void cBankSwitcher::FXShortFlag(bool send, UBYTE index, bool shortFlag)
{
    (send ? mFXSendShort : mFXReturnShort)[index] = shortFlag;
    // The flag is kept although the faders show the graphic EQ; the strips take it into account
    // when CancelFaderGEQ shows the layer again.
    if (IsGEQShown())
        return;
    const UBYTE monoSends = mOwner ? mOwner->GetNumberOfMonoFXSends() : 0;
    sStripConfig fx;
    fx.mStripType = !send               ? eChannelStripFXReturn
                    : index < monoSends ? eChannelStripMonoFXSend
                                        : eChannelStripStereoFXSend;
    // The flag index is split at the number of mono sends: with 4 of them, send flag 5 belongs to
    // stereo send 1.
    fx.mStripNumber = send && index >= monoSends ? UBYTE(index - monoSends) : index;
    if (!mControls.empty())
        for (UBYTE strip = 0; strip < mStrips; ++strip)
        {
            // The comparison uses the configured channel and not mShown, because a hidden strip
            // shows the unused control and would not be found when its flag is set again.
            const sStripConfig shown = StoredOrSpill(ShownLayer(strip), strip);
            if (shown.mStripType == fx.mStripType && shown.mStripNumber == fx.mStripNumber)
                ShowStrip(mControls[size_t(ShownLayer(strip)) * mStrips + strip], strip);
        }
    InformVisibleSettings();
    if (mOwner)
        mOwner->VisibleChannelStripSettingsUpdated();
}

// ---- status -------------------------------------------------------------------

void cBankSwitcher::ReplyStatus(const cKVNetMessage& request, bool tracked)
{
    // A tracked request gets M_REPLY_FAIL when tracking is on and nothing has changed since it was
    // set, so the settings are sent just when there is something new.
    if (tracked && mTracking && !mChangedSinceTracking)
    {
        SendEmptyMessage(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    SendBytes(request.mConnectionId, request.mSource, M_REPLY_OK, mSettings->EncodeStatus());
}

void cBankSwitcher::SetStatus(const cKVNetMessage& message)
{
    const cBankSwitcherSettings::eStatusResult result = mSettings->ApplyStatus(message.Data(), message.mLength);
    if (result == cBankSwitcherSettings::eStatusRefused)
        return;
    if (result == cBankSwitcherSettings::eStatusChanged)
    {
        ReloadStrips();
        InformBytes(P_SETTINGS, mSettings->EncodeAll());
        InformVisibleSettings();
        if (mOwner)
            mOwner->ChannelStripSettingsChanged(mBank);
    }
    for (UBYTE strip = 0; strip < mStrips; ++strip)
        InformByte(P_FREEZE_STRIP + strip, 0);
    mChangedSinceTracking = true;
}

void cBankSwitcher::SettingsMessage(cKVNetMessage& message)
{
    if (!mSettings->DecodeAll(message.Data(), message.mLength))
        return;
    mChangedSinceTracking = true;
    ReloadStrips();
    InformVisibleSettings();
    if (mOwner)
        mOwner->ChannelStripSettingsChanged(mBank);
    InformOtherObjects(message);
}

// ---- messages -----------------------------------------------------------------

bool cBankSwitcher::StripParameter(UWORD method, int first, UBYTE& strip) const
{
    // Works on a family of parameters with one place for each strip: with first at P_MUTE, P_MUTE
    // + 3 gives strip 3. The upper bound is the bank's own strip count, so places beyond it do not
    // match, and strip is written just on success. EntrypointMessage and UpdateNewObject use it to
    // keep their indexes into mStripState in range.
    const int parameter = method - PARAMETER_BASE;
    if (parameter < first || parameter >= first + mStrips)
        return false;
    strip = UBYTE(parameter - first);
    return true;
}

void cBankSwitcher::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Store requests are handled first, then methods outside the bank's parameters go to the base
    // class. The rest is split into bank-wide parameters in the second switch and the families of
    // parameters below it.
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFiltered)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message, false);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        ReplyStatus(message, true);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (RequirePayload(message, 1, "Bank switcher tracking"))
        {
            mTracking = message.GetDataBufferUBYTE(0) != 0;
            mChangedSinceTracking = false;
        }
        return;
    default:
        break;
    }
    if (method < PARAMETER_BASE || method >= Method(cNumberOfParameters))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const int parameter = method - PARAMETER_BASE;
    // The lengths are worked out once and tested before a strip's value is used, so a message that
    // is too short is dropped. Without a byte, on is false and must not be taken as a release.
    const bool hasByte = message.mLength >= 1;
    const bool on = hasByte && message.GetDataBufferUBYTE(0) != 0;
    const bool hasWord = message.mLength >= 2;
    UBYTE strip = 0;
    switch (parameter)
    {
    case P_SETTINGS:
        SettingsMessage(message);
        return;
    case P_LAYER:
        LayerMessage(message);
        return;
    case P_PRESS_RELAY:
        InformOtherObjects(message);
        return;
    case P_LEFT_ASSIGN:
    case P_MIDDLE_ASSIGN:
        if (RequirePayload(message, 1, "Assign key"))
            mModes.SetMixAssign(parameter == P_LEFT_ASSIGN, on);
        return;
    case P_LEFT_PRE_POST:
    case P_MIDDLE_PRE_POST:
        if (RequirePayload(message, 1, "Pre/post key"))
            PrePostKey(parameter == P_LEFT_PRE_POST, on);
        return;
    case P_TALKBACK_ASSIGN:
        if (RequirePayload(message, 1, "Talkback assign key"))
            TalkbackKey(on);
        return;
    case P_COPY:
    case P_PASTE:
    case P_RESET:
        if (RequirePayload(message, 1, "Copy/paste/reset key"))
            mModes.SetCopyPasteReset(parameter == P_COPY    ? cBankSwitcherAssignModes::eCopyKey
                                     : parameter == P_PASTE ? cBankSwitcherAssignModes::ePasteKey
                                                            : cBankSwitcherAssignModes::eResetKey,
                                     on);
        return;
    case P_FREEZE:
        if (RequirePayload(message, 1, "Freeze key"))
            FreezeKey(on);
        return;
    case P_SCENE_SAFE:
        if (RequirePayload(message, 1, "Scene safe key"))
            SceneSafeKey(on);
        return;
    case P_VISIBLE_SETTINGS:
        KV_ERR("Channel Strip Settings with Freeze is read only");
        return;
    case P_SPILL_SHOWN:
    case P_SPILL_LAYOUT:
        KV_ERR("This should not be set externally");
        return;
    default:
        break;
    }
    if (parameter >= P_LAYER_PEAK && parameter < P_LAYER_PEAK + mLayers)
        return;
    if (parameter >= P_FX_RETURN_SHORT && parameter < P_FX_RETURN_SHORT + cNumberOfFX)
    {
        if (hasByte)
            FXShortFlag(false, UBYTE(parameter - P_FX_RETURN_SHORT), on);
        return;
    }
    if (parameter >= P_FX_SEND_SHORT && parameter < P_FX_SEND_SHORT + cNumberOfFX)
    {
        if (hasByte)
            FXShortFlag(true, UBYTE(parameter - P_FX_SEND_SHORT), on);
        return;
    }
    // Custom rotaries need two indexes, the rotary in steps of cMaxStrips and the strip within a
    // step. They carry their own test for an empty table, since they are handled before the
    // general one below.
    for (int id = 0; id < cNumberOfCustomRotaries; ++id)
        if (StripParameter(method, P_CUSTOM_ROTARY + cMaxStrips * id, strip))
        {
            if (hasWord && !mControls.empty())
                mStripState[strip].mListener->SurfaceCustomRotaryValue(static_cast<eCustomRotaryId>(id),
                                                                       message.GetDataBufferUWORD(0));
            return;
        }
    if (parameter >= P_GEQ_BAND && parameter < P_GEQ_BAND + int(std::size(mGEQGains)))
    {
        GEQBandGainMessage(parameter - P_GEQ_BAND, message);
        return;
    }
    if (parameter == P_RTA)
    {
        GEQRTAMessage(message);
        return;
    }
    if (mControls.empty() && parameter >= P_FADER)
        return; // nothing is shown before the initial enquiry
    if (StripParameter(method, P_FADER, strip) && hasWord)
        FaderMoved(strip, message.GetDataBufferUWORD(0));
    else if (StripParameter(method, P_MUTE, strip) && hasByte)
        mStripState[strip].mListener->SurfaceMute(on);
    else if (StripParameter(method, P_GAIN_ROTARY, strip) && hasWord)
        mStripState[strip].mListener->SurfaceGainRotary(message.GetDataBufferUWORD(0));
    else if (StripParameter(method, P_PAN_ROTARY, strip) && hasWord)
    {
        mStripState[strip].mListener->SurfacePanRotary(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
    }
    else if (StripParameter(method, P_SOR_ROTARY, strip) && hasWord)
        mStripState[strip].mListener->SurfaceSORRotary(message.GetDataBufferUWORD(0));
    else if (StripParameter(method, P_PAFL, strip) && hasByte)
        PAFLKey(strip, on);
    else if (StripParameter(method, P_SELECT, strip) && hasByte)
        SelectKey(strip, on);
    else if (StripParameter(method, P_MIX, strip) && hasByte)
        MixKey(strip, on);
    else if (StripParameter(method, P_PRE_KEY, strip) && hasByte)
    {
        if (on && mOwner && mOwner->CheckUserPermission(eUserPermissionChannelRouting))
            mStripState[strip].mListener->TogglePre();
    }
    else if (StripParameter(method, P_ASSIGN_KEY, strip) && hasByte)
    {
        if (on && mOwner && mOwner->CheckUserPermission(eUserPermissionChannelRouting))
            mStripState[strip].mListener->ToggleOn();
    }
    else if (StripParameter(method, P_SAFE, strip) && hasByte)
        mStripState[strip].mListener->SurfaceSceneSafe(on);
    else if (StripParameter(method, P_FREEZE_STRIP, strip) && hasByte)
        SetFreezeStrip(strip, on);
}

void cBankSwitcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    // Answers a new subscriber with the present value in the layout used for later updates. The
    // branches cover what the bank itself holds or can ask of the shown control; what the listener
    // keeps is left to SendStripViewValue, and a parameter that neither knows is traced.
    const int parameter = sourceMethod - PARAMETER_BASE;
    UBYTE strip = 0;
    const auto shown = [this](UBYTE s) { return mStripState[s].mShown; };
    // Lost settings are not sent; the subscriber gets them from InitialEnquiryComplete, which
    // writes the defaults and then informs P_SETTINGS.
    if (parameter == P_SETTINGS && mSettings->IsLost())
    {
        KV_ERR("Cannot get channel strip settings yet!");
    }
    else if (parameter == P_SETTINGS)
    {
        SendBytes(connectionId, handle, destinationMethod, mSettings->EncodeAll());
    }
    else if (parameter == P_LAYER)
        SendUBYTE(connectionId, handle, destinationMethod, GetCurrentLayer());
    else if (parameter == P_GEQ_ON)
        SendUBYTE(connectionId, handle, destinationMethod, IsGEQShown() ? 1 : 0);
    else if (parameter == P_VISIBLE_SETTINGS)
        SendBytes(connectionId, handle, destinationMethod, VisibleSettingsBytes());
    else if (parameter == P_SPILL_LAYOUT)
        SendBytes(connectionId, handle, destinationMethod, SpillLayoutBytes());
    else if (parameter == P_SPILL_SHOWN)
        SendUBYTE(connectionId, handle, destinationMethod, mSpillConfigs.empty() ? 0 : 1);
    else if (StripParameter(sourceMethod, P_FADER, strip))
        SendUWORD(connectionId, handle, destinationMethod,
                  mStripState[strip].mFaderPosition == BankSwitcherDetail::cNoFaderPosition
                      ? 0
                      : mStripState[strip].mFaderPosition);
    else if (StripParameter(sourceMethod, P_MUTE, strip))
        SendUBYTE(connectionId, handle, destinationMethod, shown(strip) && shown(strip)->GetMute() ? 1 : 0);
    else if (StripParameter(sourceMethod, P_PAFL, strip))
        SendUBYTE(connectionId, handle, destinationMethod, shown(strip) && shown(strip)->GetPAFL() ? 1 : 0);
    else if (StripParameter(sourceMethod, P_DCA_MUTE, strip))
        SendUBYTE(connectionId, handle, destinationMethod, shown(strip) && shown(strip)->GetMutedByDCA() ? 1 : 0);
    else if (StripParameter(sourceMethod, P_SELECT, strip))
        SendUBYTE(connectionId, handle, destinationMethod, mStripState[strip].mSelectLED ? 1 : 0);
    else if (StripParameter(sourceMethod, P_MIX, strip))
        SendUBYTE(connectionId, handle, destinationMethod,
                  shown(strip) && mOwner && mOwner->IsSelectedMix(shown(strip)) ? 1 : 0);
    else if (StripParameter(sourceMethod, P_FREEZE_STRIP, strip))
        SendUBYTE(connectionId, handle, destinationMethod, mSettings->IsFrozen(strip) ? 1 : 0);
    else if (StripParameter(sourceMethod, P_SOR_RANGE, strip))
    {
        using namespace BankSwitcherDetail;
        SendBytes(connectionId, handle, destinationMethod, RangeBytes(cSORRangeLower, cSORRangeUpper, true));
    }
    else if (parameter >= P_ROTARY_TYPE && parameter < P_ROTARY_TYPE + BankSwitcherDetail::cMaxRotaryTypeStrips)
    {
        if (mStrips > BankSwitcherDetail::cMaxRotaryTypeStrips)
            KV_ERR("Assumption violated");
        const UBYTE s = UBYTE(parameter - P_ROTARY_TYPE);
        SendUBYTE(connectionId, handle, destinationMethod, s < mStrips ? UBYTE(mStripState[s].mRotaryType) : 0);
    }
    else if (!SendStripViewValue(connectionId, handle, destinationMethod, sourceMethod))
        KV_ERR("Method undefined at this level - SourceMethod = 0x%X", sourceMethod);
}

// What a strip's view keeps (its rotaries' values and ranges, icons, modes,
// text, colours and types) goes to a new subscriber in the layout it is
// informed in; false for a parameter that is none of these.
bool cBankSwitcher::SendStripViewValue(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    using BankSwitcherDetail::RangeBytes;
    const int parameter = sourceMethod - PARAMETER_BASE;
    // Each custom rotary id has a family of values and one of ranges.
    const int customFamilies = eCustomRotary3 + 1;
    int family = -1;
    auto rotary = eCustomRotary0;
    UBYTE strip = 0;
    if (parameter >= P_CUSTOM_ROTARY && parameter < P_CUSTOM_ROTARY + cMaxStrips * customFamilies)
        family = P_CUSTOM_ROTARY;
    else if (parameter >= P_CUSTOM_RANGE && parameter < P_CUSTOM_RANGE + cMaxStrips * customFamilies)
        family = P_CUSTOM_RANGE;
    if (family >= 0)
    {
        // Undoes the numbering of UpdateCustomRotaryValue: an offset of 2 * cMaxStrips + 5 gives
        // rotary 2 and strip 5. A place beyond the bank's strips makes the call return false.
        rotary = eCustomRotaryId((parameter - family) / cMaxStrips);
        if ((parameter - family) % cMaxStrips >= mStrips)
            return false;
        strip = UBYTE((parameter - family) % cMaxStrips);
    }
    else
    {
        for (int first : {P_GAIN_ROTARY, P_GAIN_RANGE, P_PAN_ROTARY, P_PAN_RANGE, P_SOR_ROTARY, P_PRE_ICON,
                          P_PRE_POST_MODE, P_ASSIGN_ICON, P_ASSIGN_MODE, P_IN_DCA, P_SAFE, P_TEXT, P_COLOUR,
                          P_ROTARY_COLOUR, P_CHANNEL_TYPE, P_STRIP_PEAK, P_LOWER_DISPLAY})
            if (StripParameter(sourceMethod, first, strip))
                family = first;
        if (family < 0)
            return false;
    }
    const cChannelListener& view = *mStripState[strip].mListener;
    const auto byte = [&](UBYTE value) { SendUBYTE(connectionId, handle, destinationMethod, value); };
    const auto word = [&](UWORD value) { SendUWORD(connectionId, handle, destinationMethod, value); };
    const auto bytes = [&](const std::vector<UBYTE>& value) {
        SendBytes(connectionId, handle, destinationMethod, value);
    };
    switch (family)
    {
    case P_GAIN_ROTARY:
        word(view.GetGainRotaryValue());
        break;
    case P_GAIN_RANGE:
        bytes(RangeBytes(view.GetGainRotaryLower(), view.GetGainRotaryUpper(), false));
        break;
    case P_PAN_ROTARY:
        word(view.GetPanRotaryValue());
        break;
    case P_PAN_RANGE:
        bytes(RangeBytes(view.GetPanRotaryLower(), view.GetPanRotaryUpper(), false));
        break;
    case P_CUSTOM_ROTARY:
        word(view.GetCustomRotaryValue(rotary));
        break;
    case P_CUSTOM_RANGE:
        bytes(RangeBytes(view.GetCustomRotaryRangeLower(rotary), view.GetCustomRotaryRangeUpper(rotary),
                         view.GetCustomRotaryRangeLevelType(rotary)));
        break;
    case P_SOR_ROTARY:
        word(view.GetSORRotaryValue());
        break;
    case P_PRE_ICON:
        byte(view.GetPreIconShowing() ? 1 : 0);
        break;
    case P_PRE_POST_MODE:
        byte(UBYTE(view.GetPrePostMode()));
        break;
    case P_ASSIGN_ICON:
        byte(view.GetMixAssignIconShowing() ? 1 : 0);
        break;
    case P_ASSIGN_MODE:
        byte(UBYTE(view.GetMixAssignMode()));
        break;
    case P_IN_DCA:
        byte(view.GetInDCAGroup() ? 1 : 0);
        break;
    case P_SAFE:
        byte(view.GetSafe() ? 1 : 0);
        break;
    case P_TEXT:
        bytes(BankSwitcherDetail::TextBytes(view.GetDisplayText()));
        break;
    case P_COLOUR:
        byte(UBYTE(view.GetColour()));
        break;
    case P_ROTARY_COLOUR:
        byte(UBYTE(view.GetRotaryColour()));
        break;
    case P_CHANNEL_TYPE:
        byte(UBYTE(view.GetChannelStripType()));
        break;
    case P_STRIP_PEAK:
        byte(view.GetPeaking() ? 1 : 0);
        break;
    // The search above admits no other family, so the default needs no error case; a family added
    // to that list needs its own case here.
    default: // P_LOWER_DISPLAY
        byte(UBYTE(view.GetLowerDisplayType()));
        break;
    }
    return true;
}

void cBankSwitcher::ActionTick()
{
    for (UBYTE layer = 0; layer < mLayers; ++layer)
    {
        bool peaking = false;
        // The hidden layers are examined as well as the visible one, so a layer key can show a
        // peak on a layer that is not on the faders. Hidden FX strips do not count. With an empty
        // table the loop is skipped and 0 is sent.
        for (UBYTE strip = 0; strip < mStrips && !mControls.empty(); ++strip)
        {
            const cChannelStripControl* control = mControls[size_t(layer) * mStrips + strip];
            peaking = peaking || (control && control->GetPeaking() && !IsHiddenFX(control->GetStripConfig()));
        }
        InformByte(P_LAYER_PEAK + layer, peaking ? 1 : 0);
    }
    for (sStrip& strip : mStripState)
        strip.mListener->ActionTick();
}

// ---- links --------------------------------------------------------------------

void cBankSwitcher::CreateAssignments()
{
    using BankSwitcherDetail::Format;
    const char* own = GetName();
    const int bankNumber = int(mBank) + 1;
    const auto link = [](const std::string& source, int sourceParameter, const std::string& destination,
                         int destinationParameter, bool both, bool sync) {
        CreateAssignmentsUtility(source.c_str(), Method(sourceParameter), destination.c_str(),
                                 Method(destinationParameter), both, 0, sync ? 1 : 0);
    };
    if (mStrips > 0)
    {
        const std::string radio = Format(SPP::cLayerSwitchManagerPattern, bankNumber);
        link(radio, 0, own, P_LAYER, true, true);
        link(radio, 2, own, P_GEQ_ON, true, true);
        link(radio, 3, own, P_PRESS_RELAY, true, false);
        for (int layer = 0; layer < mLayers; ++layer)
            link(own, P_LAYER_PEAK + layer, Format(SPP::cLayerPeakLEDPattern, bankNumber, layer + 1), 0, false, false);
    }
    link(SPP::cLeftAssignSwitch, 0, own, P_LEFT_ASSIGN, false, true);
    link(SPP::cLeftPrePostSwitch, 0, own, P_LEFT_PRE_POST, false, true);
    link(SPP::cMiddleAssignSwitch, 0, own, P_MIDDLE_ASSIGN, false, true);
    link(SPP::cMiddlePrePostSwitch, 0, own, P_MIDDLE_PRE_POST, false, true);
    namespace SSM = SurfaceSwitchManagerProtocol;
    link(SSM::cName, SSM::P_COPY, own, P_COPY, false, true);
    link(SSM::cName, SSM::P_PASTE, own, P_PASTE, false, true);
    link(SSM::cName, SSM::P_RESET, own, P_RESET, false, true);
    link(SPP::cTalkAssignLevelSwitch, 0, own, P_TALKBACK_ASSIGN, false, true);
    link(SSM::cName, SSM::P_FREEZE_IN_LAYERS, own, P_FREEZE, false, true);
    link(SSM::cName, SSM::P_SAFES, own, P_SCENE_SAFE, false, true);
    const std::string engine = mOwner ? mOwner->GetEnginePrefix() : std::string();
    // The engine objects' parameters, counted from PARAMETER_BASE as link takes them.
    namespace CMP = ChannelMapperProtocol;
    namespace MRP = MeteringRepeaterProtocol;
    const std::string mapper = engine + CMP::cName;
    link(own, P_TALKBACK_RESET, mapper, CMP::P_TALKBACK_RESET - PARAMETER_BASE, false, false);
    for (UBYTE strip = 0; strip < mStrips; ++strip)
    {
        // Object names count from 1 and the display drivers from 0: with an offset of 12, strip 0
        // is 13 here and 12 in the constructor.
        const int hardware = strip + mStripOffset + 1;
        // The rotaries of a strip are numbered children: 1 for gain, 2 for pan, 3 upwards for the
        // custom ones and 7 for SOR. The child's parameter 0 takes the value and parameter 2 the
        // range.
        const auto child = [hardware](int n) { return Format(SPP::cChannelRotaryChildPattern, hardware, n); };
        link(own, P_FADER + strip, Format(SPP::cMotorFaderPattern, hardware), 0, true, true);
        link(own, P_MUTE + strip, Format(SPP::cChannelMuteSwitchPattern, hardware), 0, true, true);
        link(own, P_DCA_MUTE + strip, Format(SPP::cChannelDCAMuteLEDPattern, hardware), 0, false, true);
        link(own, P_GAIN_RANGE + strip, child(1), 2, false, true);
        link(own, P_GAIN_ROTARY + strip, child(1), 0, true, true);
        link(own, P_PAN_RANGE + strip, child(2), 2, false, true);
        link(own, P_PAN_ROTARY + strip, child(2), 0, true, true);
        for (int id = 0; id < cNumberOfCustomRotaries; ++id)
        {
            link(own, P_CUSTOM_RANGE + cMaxStrips * id + strip, child(3 + id), 2, false, true);
            link(own, P_CUSTOM_ROTARY + cMaxStrips * id + strip, child(3 + id), 0, true, true);
        }
        link(own, P_SOR_RANGE + strip, child(7), 2, false, true);
        link(own, P_SOR_ROTARY + strip, child(7), 0, true, true);
        link(own, P_METER + strip, Format(SPP::cChannelMeterPattern, hardware), 1, false, false);
        link(own, P_GATE_ACTIVE + strip, Format(SPP::cChannelGateActivePattern, hardware), 0, false, false);
        link(own, P_GR_METER + strip, Format(SPP::cGRMeterPattern, hardware), 0, false, false);
        link(own, P_PAFL + strip, Format(SPP::cChannelPAFLSwitchPattern, hardware), 0, true, true);
        link(own, P_SELECT + strip, Format(SPP::cChannelSelectSwitchPattern, hardware), 0, true, true);
        link(own, P_MIX + strip, Format(SPP::cChannelMixSwitchPattern, hardware), 0, true, true);
        // The lamp has two sources: it follows P_MIX like the key, and P_MIX_LED can set it
        // without changing the key's own state.
        link(own, P_MIX + strip, Format(SPP::cChannelMixSwitchLEDPattern, hardware), 0, false, true);
        link(own, P_MIX_LED + strip, Format(SPP::cChannelMixSwitchLEDPattern, hardware), 0, false, false);
        link(own, P_ROTARY_COLOUR + strip, Format(SPP::cChannelRotaryLEDPattern, hardware), 0, false, true);
    }
    link(MRP::cName, MRP::P_RTA_SUMMARY - PARAMETER_BASE, own, P_RTA, false, false);
    for (int fx = 0; fx < cNumberOfFX; ++fx)
    {
        link(mapper, ParameterFamily::Method(CMP::eShortReturn, UBYTE(fx)) - PARAMETER_BASE, own,
             P_FX_RETURN_SHORT + fx, false, true);
        link(mapper, ParameterFamily::Method(CMP::eShortSend, UBYTE(fx)) - PARAMETER_BASE, own, P_FX_SEND_SHORT + fx,
             false, true);
    }
}

// ---- the graphic EQ on the faders -------------------------------------------
//
// The selected channel's 28 bands on the faders, in pages laid out by the
// surface model, with the bands' labels or gains on the strip displays, flat
// bands lit on the select keys and the real-time analyser on the strip meters.

namespace BankSwitcherGEQDetail
{
constexpr int cMaxPages = 4;
// Per bank, each page's first and last band; (0, 0) holds no band.
struct sGEQLayout
{
    int mPages;
    UBYTE mTable[3][cMaxPages][2];
    // The bank and strip that stay with the selected channel while the other strips show bands.
    int mSelectedBank;
    UBYTE mSelectedStrip;
};
// On page 1, bank 0 shows bands 0 to 11 and bank 2 shows 12 to 15; page 2 moves on by 12, to 12 to
// 23 and 24 to 27. The empty braces of bank 1 make zero pairs, so it takes no bands.
constexpr sGEQLayout cZEM120 = {2, {{{0, 11}, {12, 23}}, {}, {{12, 15}, {24, 27}}}, 2, 7};
constexpr sGEQLayout cZEM168 = {2, {{{0, 11}, {4, 15}}, {{12, 19}, {16, 23}}, {{20, 23}, {24, 27}}}, 2, 7};
constexpr sGEQLayout cZEM216 = {1, {{{0, 11}}, {{12, 23}}, {{24, 27}}}, 2, 7};
constexpr sGEQLayout cBrevix = {2, {{{0, 11}, {8, 19}}, {}, {{12, 19}, {20, 27}}}, 2, 11};
// Bank 0 alone carries the bands here, ten to a page, and neighbouring pages overlap by four: 6 to
// 9 are on pages 1 and 2.
constexpr sGEQLayout cUlmix = {4, {{{0, 9}, {6, 15}, {12, 21}, {18, 27}}, {}, {}}, 0, 11};

const sGEQLayout& LayoutOf(int unitType)
{
    switch (unitType)
    {
    case 8:
    case 12:
        return cZEM120;
    case 9:
        return cZEM168;
    case 10:
        return cZEM216;
    case 13:
        return cBrevix;
    default:
        return cUlmix;
    }
}

// The channels that have a graphic EQ: groups, auxes, main and matrices.
bool HasGEQ(const cChannelStripControl* control)
{
    switch (control ? control->GetStripConfig().mStripType : eChannelStripNone)
    {
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return true;
    default:
        return false;
    }
}

constexpr eLCDBacklightColours cBandColour = eLCDBacklightColours(1);
constexpr eLCDBacklightColours cNoBandColour = eLCDBacklightColours(0);
// GainToPosition(0x8000) is 3072 * 255 / 6144 = 127.5, rounded down to 127, so a band flattened by
// its key and a flat gain from outside put the fader in the same place.
constexpr UBYTE cFlatPosition = 127;
// The second meter value of an RTA band: nothing.
constexpr SWORD cNoSecondLevel = -32767;
constexpr int cSelectorBandMethod = ChannelSelectorProtocol::P_FIRST_GEQ_BAND;
} // namespace BankSwitcherGEQDetail

void cBankSwitcher::SetGEQUnitType(int unitType)
{
    using namespace BankSwitcherGEQDetail;
    const sGEQLayout& layout = LayoutOf(unitType);
    mGEQPageCount = layout.mPages;
    const int bank = std::clamp(int(mBank), 0, 2);
    std::copy(&layout.mTable[bank][0][0], &layout.mTable[bank][0][0] + cMaxPages * 2, &mGEQPages[0][0]);
    // The kept strip applies to one bank, and not when the bank has too few strips to reach it.
    mGEQKeepsSelected = layout.mSelectedBank == bank && layout.mSelectedStrip < mStrips;
    mGEQSelectedStrip = layout.mSelectedStrip;
}

int cBankSwitcher::GEQBandOfStrip(UBYTE strip) const
{
    if (!IsGEQShown() || strip >= mStrips || IsGEQSelectedStrip(strip))
        return -1;
    // mGEQPage counts from 1, with 0 for the graphic EQ being off, so the test above must come
    // before this index.
    const UBYTE* pair = mGEQPages[mGEQPage - 1];
    if (pair[0] == 0 && pair[1] == 0)
        return -1;
    // Page 2 of cUlmix holds bands 6 to 15, so strip 3 shows band 9, and strip 10 would be 16 and
    // gets -1.
    const int band = pair[0] + strip;
    return band <= pair[1] && band < GEQFaderLaw::cNumberOfBands ? band : -1;
}

UWORD cBankSwitcher::GetGEQBandGain(int band) const
{
    return band >= 0 && band < GEQFaderLaw::cNumberOfBands ? mGEQGains[band] : 0;
}

void cBankSwitcher::FlipFaderGEQ()
{
    // The freeze, scene safe and talkback modes use the strips' keys for themselves, so the
    // graphic EQ does not start or change page in them. A page count of 0 means that no layout has
    // been set.
    if (mGEQPageCount == 0 || mModes.IsFreeze() || mModes.IsSceneSafe() || mModes.IsTalkback() ||
        !BankSwitcherGEQDetail::HasGEQ(mSelected))
        return;
    const int before = mGEQPage;
    // With two pages, repeated calls lead from off to page 1, page 2 and off again.
    if (before + 1 > mGEQPageCount)
    {
        CancelFaderGEQ();
        return;
    }
    mGEQPage = before + 1;
    if (before == 0)
        StartGEQFaders();
    else
        UpdateGEQFaders();
}

void cBankSwitcher::StartGEQFaders()
{
    // mGEQPage has to be set before this is called, as the mapping of strips to bands depends on
    // it. The strips are cleared first and the bands written afterwards, because connecting the
    // unused control may write to the strip's display.
    InformByte(P_GEQ_ON, 1);
    ShowGEQStrips();
    UpdateGEQFaders();
}

void cBankSwitcher::ShowGEQStrips()
{
    cChannelStripControl* unused = mChannels ? mChannels->GetChannel(eChannelStripNone, 0) : nullptr;
    for (UBYTE strip = 0; strip < mStrips; ++strip)
    {
        if (GEQBandOfStrip(strip) < 0 && !IsGEQSelectedStrip(strip))
        {
            mStripState[strip].mFaderPosition = 0;
            InformWord(P_FADER + strip, 0);
        }
        // Connecting the unused control takes the layer's channels off the strips, so their
        // changes no longer move the faders that now stand for bands.
        ShowStrip(unused, strip);
    }
    if (mGEQKeepsSelected)
        ShowStrip(mSelected, mGEQSelectedStrip);
}

void cBankSwitcher::UpdateGEQFaders()
{
    for (UBYTE strip = 0; strip < mStrips; ++strip)
        UpdateGEQStrip(strip);
}

void cBankSwitcher::UpdateGEQStrip(UBYTE strip)
{
    using namespace BankSwitcherGEQDetail;
    if (IsGEQSelectedStrip(strip))
        return;
    cChannelListener& listener = *mStripState[strip].mListener;
    const UBYTE hardware = UBYTE(strip + mStripOffset);
    const int band = GEQBandOfStrip(strip);
    if (band < 0)
    {
        // On a change of page a strip can lose its band, so the lamp, colour and text of the last
        // one are cleared.
        SetGEQSelectLED(strip, false);
        if (mLEDs)
            mLEDs->SetLCDisplayColour(hardware, cNoBandColour);
        listener.WriteText("");
        return;
    }
    const UWORD gain = mGEQGains[band];
    SetGEQFader(strip, GEQFaderLaw::GainToPosition(gain));
    SetGEQSelectLED(strip, GEQFaderLaw::IsFlat(gain));
    if (mLEDs)
        mLEDs->SetLCDisplayColour(hardware, cBandColour);
    if (mOwner && mOwner->ShowsGEQGains())
        listener.WriteGainText(gain);
    else
        listener.WriteText(GEQFaderLaw::BandLabel(band));
}

void cBankSwitcher::SetGEQSelectLED(UBYTE strip, bool on)
{
    // Sent without a comparison, because a pressed select key may have changed its own lamp while
    // the band's state stayed the same.
    mStripState[strip].mSelectLED = on;
    InformByte(P_SELECT + strip, on ? 1 : 0);
}

void cBankSwitcher::SetGEQFader(UBYTE strip, UBYTE position)
{
    sStrip& state = mStripState[strip];
    if (state.mFaderPosition == position)
        return;
    state.mFaderPosition = position;
    InformWord(P_FADER + strip, position);
}

void cBankSwitcher::ShowGEQGainMoved(UBYTE strip, int band)
{
    // With gains shown all the time, the new gain simply replaces the text. With values shown, the
    // band label is handed over too, for when the time is up. With neither, the label stays.
    cChannelListener& listener = *mStripState[strip].mListener;
    if (mOwner && mOwner->ShowsGEQGains())
        listener.WriteGainText(mGEQGains[band]);
    else if (mOwner && mOwner->ShowsGEQValues())
        listener.WriteGainTextWithTimeout(mGEQGains[band], GEQFaderLaw::BandLabel(band));
}

void cBankSwitcher::GEQFaderMoved(UBYTE strip, UWORD position)
{
    // Stored even without a band, so that a later SetGEQFader compares with where the fader really
    // is.
    mStripState[strip].mFaderPosition = position;
    const int band = GEQBandOfStrip(strip);
    if (band < 0)
        return;
    // The position arrives as a word, and a plain cast would wrap 256 round to 0 and so to the
    // lowest gain; limited to 255 it gives the highest.
    const UWORD gain = GEQFaderLaw::PositionToGain(UBYTE(std::min<UWORD>(position, 255)));
    mGEQGains[band] = gain;
    // CreateGEQAssignments links this parameter with the band's parameter in the channel selector,
    // so this is how the gain leaves the bank.
    InformWord(P_GEQ_BAND + band, gain);
    SetGEQSelectLED(strip, GEQFaderLaw::IsFlat(gain));
    ShowGEQGainMoved(strip, band);
}

void cBankSwitcher::GEQSelectKey(UBYTE strip, bool on)
{
    const int band = GEQBandOfStrip(strip);
    if (band < 0)
    {
        SetGEQSelectLED(strip, false);
        return;
    }
    if (on)
    {
        mGEQGains[band] = GEQFaderLaw::cFlatGain;
        InformWord(P_GEQ_BAND + band, GEQFaderLaw::cFlatGain);
        SetGEQFader(strip, BankSwitcherGEQDetail::cFlatPosition);
    }
    // The key shows whether its band is flat, pressed or released.
    SetGEQSelectLED(strip, GEQFaderLaw::IsFlat(mGEQGains[band]));
    if (on)
        ShowGEQGainMoved(strip, band);
}

void cBankSwitcher::GEQBandGainMessage(int band, const cKVNetMessage& message)
{
    const bool anyBand = std::any_of(&mGEQPages[0][0], &mGEQPages[0][0] + 2 * BankSwitcherGEQDetail::cMaxPages,
                                     [](UBYTE value) { return value != 0; });
    if (!anyBand || !RequirePayload(message, 2, "GEQ band gain"))
        return;
    // The gain is stored even when the graphic EQ is not shown, so the faders start from the
    // present gains when it opens. The strips are then searched, as the band may lie on another
    // page.
    mGEQGains[band] = message.GetDataBufferUWORD(0);
    for (UBYTE strip = 0; strip < mStrips; ++strip)
        if (GEQBandOfStrip(strip) == band)
            UpdateGEQStrip(strip);
}

void cBankSwitcher::GEQRTAMessage(const cKVNetMessage& message)
{
    if (!IsGEQShown())
        return;
    GEQFaderLaw::sRTA rta;
    // Null data is given the length 0, which ReadRTA refuses before it reads a byte.
    if (!GEQFaderLaw::ReadRTA(message.Data(), message.Data() ? message.mLength : 0, rta))
        return;
    const UBYTE* pair = mGEQPages[mGEQPage - 1];
    if (pair[0] == 0 && pair[1] == 0)
        return;
    const bool showPeak = mOwner && mOwner->ShowsGEQPeakBand();
    for (int band = pair[0]; band <= pair[1] && band < GEQFaderLaw::cNumberOfBands; ++band)
    {
        // The reverse of GEQBandOfStrip: on a page of bands 12 to 21, band 14 belongs to strip 2.
        const int strip = band - pair[0];
        if (strip >= mStrips)
            break;
        const SWORD level = rta.mLevels[band];
        const SWORD none = BankSwitcherGEQDetail::cNoSecondLevel;
        InformBytes(P_METER + strip, {UBYTE(UWORD(level) >> 8), UBYTE(level), UBYTE(UWORD(none) >> 8), UBYTE(none)});
        if (mLEDs)
            mLEDs->SetChannelPeakLED(UBYTE(mStripOffset + strip), showPeak && rta.mPeakBand == band);
    }
}

void cBankSwitcher::GEQSelectedChannel()
{
    if (!BankSwitcherGEQDetail::HasGEQ(mSelected))
    {
        CancelFaderGEQ();
        return;
    }
    // A new channel starts on page 1 whatever page the last one was on. The band gains arrive
    // separately through GEQBandGainMessage, so the faders show the gains held until then.
    mGEQPage = 1;
    if (mGEQKeepsSelected)
        ShowStrip(mSelected, mGEQSelectedStrip);
    UpdateGEQFaders();
}

void cBankSwitcher::CancelFaderGEQ()
{
    if (!IsGEQShown())
        return;
    // The page is cleared before the layer is set, because ShowLayer returns early while the
    // graphic EQ is shown. Setting the layer to its present value is what reconnects the channels
    // to the strips.
    mGEQPage = 0;
    InformByte(P_GEQ_ON, 0);
    SetCurrentLayer(GetCurrentLayer(), !mSpillConfigs.empty());
    for (UBYTE strip = 0; strip < mStrips; ++strip)
    {
        // The lamps showed flat bands, so the selection is sent for each strip without comparing
        // with mSelectLED, which ShowStrip may already have changed.
        const cChannelStripControl* shown = mStripState[strip].mShown;
        const bool on = shown && shown == mSelected && shown->GetStripConfig().mStripType != eChannelStripNone;
        mStripState[strip].mSelectLED = on;
        InformByte(P_SELECT + strip, on ? 1 : 0);
    }
}

void cBankSwitcher::CreateGEQAssignments()
{
    for (int band = 0; band < GEQFaderLaw::cNumberOfBands; ++band)
    {
        // A band is linked when one of the bank's pages shows it on a strip the bank really has.
        // With 12 strips, the pairs 0 to 11 and 12 to 23 link bands 0 to 23, and bands 24 to 27
        // are left to another bank.
        bool shown = false;
        for (const auto& pair : mGEQPages)
            shown = shown ||
                    ((pair[0] != 0 || pair[1] != 0) && band >= pair[0] && band <= pair[1] && band - pair[0] < mStrips);
        if (shown)
            CreateAssignmentsUtility(ChannelSelectorLiteProtocol::cName,
                                     UWORD(BankSwitcherGEQDetail::cSelectorBandMethod + band), GetName(),
                                     Method(P_GEQ_BAND + band), true, 0, 0);
    }
}
