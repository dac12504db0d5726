/*
 * Keeps a byte image in which the LED bytes come first and the key bytes start at cLEDBytes, and
 * builds from the model's tables the drivers that work on it. A cleared bit means lit or pressed.
 * The drivers hold a pointer to this board and reach the image through its key, LED and meter
 * calls, while SetKeyLevel brings key changes in and tells the watchers. Construction order
 * matters: the image is filled first, then the strips are counted, because the main meters are
 * numbered after them. Destruction has to release the keys while the watcher list still exists.
 */
#include "Surface/Core/Panel/cSwitchLEDUSBDriver.h"

#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Panel/SwitchLEDPanelTables.h"
#include "Surface/Core/Panel/cLayerSwitchDriver.h"
#include "Surface/Core/Panel/cRadioSwitchManager.h"
#include "Surface/Core/Panel/cSurfaceLEDDriver.h"
#include "Surface/Core/Panel/cSurfaceMeterDisplayDriver.h"
#include "Surface/Core/Panel/cSurfaceRGBLEDDriver.h"
#include "Surface/Core/Panel/cSwitchDriver.h"
#include "Surface/Core/Strips/cChannelGRMeterDisplay.h"
#include "Surface/Protocol/SoftKeysProtocol.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace SPP = SurfacePanelProtocol;

namespace SwitchLEDUSBDriverDetail
{
using namespace SwitchLEDPanelTables;

// A meter bar: which bits of the bytes from byte d on are which segment.
// Bars are read and written as one value, byte d + first at the top.
struct sMeterLayout
{
    // Counted from the bar's byte d, not from the start of the image.
    int mFirstByte;
    int mBytes;
    int mSegments;
    // Bits of the value that the bar writes; the others keep their values.
    ULONG mWritten;
    // Segment s (1..mSegments) is bit mSegmentBits[s]; bit 0 unused.
    std::array<ULONG, 22> mSegmentBits;
    // The bits of segments 1..level, for each level.
    std::array<ULONG, 22> mLevelBits;
};

constexpr sMeterLayout MakeLayout(bool compact)
{
    // Zeroed so that entry 0 stays empty: level 0 lights nothing, and the running OR below starts
    // from it.
    sMeterLayout layout{};
    if (compact)
    {
        // Bytes d and d + 1: segments 1..6 are bits 5..0 of d, 7..9 bits 7..5 of d + 1.
        layout.mFirstByte = 0;
        layout.mBytes = 2;
        layout.mSegments = 9;
        // In the 16-bit value segment s lands on bit 14 - s: segment 1 is bit 13, which is bit 5
        // of byte d, and segment 7 is bit 7, the top of byte d + 1.
        for (int s = 1; s <= 9; ++s)
            layout.mSegmentBits[s] = s <= 6 ? ULONG(1) << (8 + 6 - s) : ULONG(1) << (14 - s);
        layout.mWritten = 0;
    }
    else
    {
        // Bytes d + 1 to d + 3: segments 1..6 are bits 5..0 of d + 1, 7..14
        // bits 7..0 of d + 2, 15..21 bits 7..1 of d + 3; bit 6 of d + 1 and bit
        // 0 of d + 3 are written 0, bit 7 of d + 1 (a peak LED) is kept.
        layout.mFirstByte = 1;
        layout.mBytes = 3;
        layout.mSegments = 21;
        // In the 24-bit value segment s lands on bit 22 - s: segment 1 is bit 21, segment 7 is bit
        // 15 and segment 21 is bit 1.
        for (int s = 1; s <= 21; ++s)
            layout.mSegmentBits[s] = s <= 6    ? ULONG(1) << (16 + 6 - s)
                                     : s <= 14 ? ULONG(1) << (8 + 14 - s)
                                               : ULONG(1) << (22 - s);
        layout.mWritten = (ULONG(1) << 22) | 1;
    }
    for (int s = 1; s <= layout.mSegments; ++s)
    {
        // The written mask ends as 0x7FFFFF for the full bar and 0x3FE0 for the compact one; image
        // bits outside it survive a redraw.
        layout.mWritten |= layout.mSegmentBits[s];
        layout.mLevelBits[s] = layout.mLevelBits[s - 1] | layout.mSegmentBits[s];
    }
    return layout;
}

constexpr sMeterLayout cFullMeter = MakeLayout(false);
constexpr sMeterLayout cCompactMeter = MakeLayout(true);

// The gain-reduction bits for each level, bit 0 lighting first.
constexpr UBYTE cFullGRBits[7] = {0x3F, 0x3E, 0x3C, 0x38, 0x30, 0x20, 0x00};
// A cleared bit is lit, so level 2 is 0x0C with bits 0 and 1 lit.
constexpr UBYTE cCompactGRBits[5] = {0x0F, 0x0E, 0x0C, 0x08, 0x00};

// Fills a name pattern with one or two numbers. A pattern with a single placeholder ignores the
// second number, and text beyond 95 characters is cut off.
std::string Name(const char* format, int first, int second = 0)
{
    char text[96];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format, first, second);
#pragma GCC diagnostic pop
    return text;
}

// The strip pair's mask: the first of two strips sharing a byte takes the
// low one.
UBYTE PairMask(bool odd, UBYTE even, UBYTE oddMask)
{
    return odd ? oddMask : even;
}
} // namespace SwitchLEDUSBDriverDetail

// The drivers of one strip. The pointers stay null for a strip that no bank of the discovery
// covers.
struct cSwitchLEDUSBDriver::sStripObjects
{
    std::unique_ptr<cSwitchDriver> mSelect;
    std::unique_ptr<cSwitchDriver> mPAFL;
    std::unique_ptr<cSwitchDriver> mMute;
    std::unique_ptr<cSwitchDriver> mMix;
    std::unique_ptr<cSurfaceLEDDriver> mMixLED;
    std::unique_ptr<cSurfaceLEDDriver> mDCAMuteLED;
    std::unique_ptr<cSurfaceMeterDisplayDriver> mMeter;
    std::unique_ptr<cSurfaceRGBLEDDriver> mRotaryLED;
    std::unique_ptr<cSurfaceLEDDriver> mGateLED;
    std::unique_ptr<cChannelGRMeterDisplay> mGRMeter;
};

cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cSurfaceHardwareDiscoveryBase& discovery, cUSBManager* manager,
                                         bool compact)
    : cUSBDriverBase(manager)
    , mUnitType(discovery.GetUnitType())
    , mCompact(compact)
{
    // Set before USBStart, so that the first USBSetup call has a true answer to give.
    mKicked = true;
    // All ones means every LED dark and every key released. This has to come before the drivers
    // are built, since their constructors already draw into the image.
    std::memset(mImage, 0xFF, sizeof mImage);
    // Sets mStripCount, which CreateMainMeters needs for its meter numbers and GetMeterIndex needs
    // when those meters draw their blank bars.
    InitDriversForChannels(discovery);
    CreateMainMeters();
    InitDriversForSwitches();
    InitDriversForLEDs();
    InitDriversForSoftkeys();
    ResetGRMeters();
    // Joins the bus only when the image and all the drivers are complete.
    AddDriver(cBusPort, 1);
    USBStart();
}

cSwitchLEDUSBDriver::~cSwitchLEDUSBDriver()
{
    // Leaves the bus first, so that the drivers are taken apart with the board no longer
    // registered. Keys call DropKeyWatch on this board as they are destroyed, so they are released
    // in this body, while mKeyWatchers still exists, and not left to the order of the members.
    RemoveDriver();
    for (sStripObjects& strip : mStrips)
    {
        strip.mSelect.reset();
        strip.mPAFL.reset();
        strip.mMute.reset();
        strip.mMix.reset();
        strip.mMixLED.reset();
        strip.mDCAMuteLED.reset();
        strip.mMeter.reset();
        strip.mRotaryLED.reset();
        strip.mGateLED.reset();
        strip.mGRMeter.reset();
    }
    mStrips.clear();
    mMainMeters.clear();
    mNamedDrivers.clear();
    mManagers.clear();
    mSoftKeys.clear();
    mSoftKeyLEDs.clear();
}

// Answers true once for each time mKicked is set, and clears it in doing so; further calls give
// false.
bool cSwitchLEDUSBDriver::USBSetup()
{
    if (!mKicked)
        return false;
    mKicked = false;
    return true;
}

// Unpacks nothing from a finished transfer, as key levels enter the image through SetKeyLevel.
void cSwitchLEDUSBDriver::USBReturn() {}

bool cSwitchLEDUSBDriver::GetSwitchValue(UBYTE switchByte, UBYTE switchMask) const
{
    // A byte out of range reads as a released key.
    if (switchByte >= cSwitchBytes)
        return false;
    return (mImage[cLEDBytes + switchByte] & switchMask) == 0;
}

void cSwitchLEDUSBDriver::SetKeyLevel(UBYTE switchByte, UBYTE switchMask, bool pressed)
{
    if (switchByte >= cSwitchBytes)
        return;
    UBYTE& image = mImage[cLEDBytes + switchByte];
    const UBYTE before = image;
    image = pressed ? UBYTE(image & ~switchMask) : UBYTE(image | switchMask);
    // The XOR leaves just the bits that changed: 0xFF becoming 0xFB reports 0x04, and repeating a
    // level reports 0. The image is updated first, so that a watcher reading the key on this call
    // finds the new level.
    mKeyWatchers.KeyChanged(switchByte, UBYTE(before ^ image));
}

void cSwitchLEDUSBDriver::SetLedValue(UWORD ledByte, UBYTE ledMask, bool lit)
{
    // Key bytes follow the LED bytes, so this bound also keeps an LED write from altering a key's
    // level.
    if (ledByte >= cLEDBytes)
        return;
    // Lighting mask 0x20 turns 0xFF into 0xDF; the other LEDs in the byte keep their state.
    mImage[ledByte] = lit ? UBYTE(mImage[ledByte] & ~ledMask) : UBYTE(mImage[ledByte] | ledMask);
}

void cSwitchLEDUSBDriver::WriteNibble(UWORD ledByte, bool upper, UBYTE bits)
{
    if (ledByte >= cLEDBytes)
        return;
    UBYTE& image = mImage[ledByte];
    // Writing 0x5 to the upper half of 0xFF gives 0x5F, and to the lower half 0xF5.
    image = upper ? UBYTE((image & 0x0F) | ((bits & 0x0F) << 4)) : UBYTE((image & 0xF0) | (bits & 0x0F));
}

void cSwitchLEDUSBDriver::SetRGBLEDValue(UWORD ledByte, bool upper, eRGBLEDColours colour)
{
    // The complement makes set colour bits lit: colour 0 is stored as 0xF, dark, and colour 5 as
    // 0xA.
    WriteNibble(ledByte, upper, UBYTE(~unsigned(colour) & 0x0F));
}

// Gives the byte d from which a meter's bar is laid out. Strip meters come first and the three
// main meters follow, so with 24 strips the numbers 24 to 26 are the main ones. Other numbers are
// traced and give -1, which callers must test before indexing the image.
SLONG cSwitchLEDUSBDriver::GetMeterIndex(UBYTE meter) const
{
    if (meter < mStripCount)
        return mStripTable[meter].mMeterByte;
    const int main = meter - mStripCount;
    if (main < 3)
        return (mCompact ? SwitchLEDPanelTables::cCompactMainMeterBytes
                         : SwitchLEDPanelTables::cFullMainMeterBytes)[main];
    KV_ERR("Unknown MeterID %d", meter);
    return -1;
}

void cSwitchLEDUSBDriver::SetMeterLEDs(UBYTE meter, UBYTE level, UBYTE peak)
{
    using namespace SwitchLEDUSBDriverDetail;
    const SLONG d = GetMeterIndex(meter);
    if (d < 0)
        return;
    // Main meters have the full 21-segment layout even on a compact panel.
    const sMeterLayout& layout = mCompact && meter < mStripCount ? cCompactMeter : cFullMeter;
    const int first = int(d) + layout.mFirstByte;
    // Tables keep every bar inside the LED bytes; a bar that would not fit is
    // a table fault, not something to draw.
    if (first + layout.mBytes > cLEDBytes)
        return;
    // Gathers the bar's bytes with the first one at the top, the order the layout's masks assume.
    ULONG value = 0;
    for (int byte = 0; byte < layout.mBytes; ++byte)
        value = (value << 8) | mImage[first + byte];
    // Without the limit a compact bar at level 10 would go dark, as its level entries past 9 are
    // 0, and a level past 21 would read beyond the array.
    level = std::min<UBYTE>(level, UBYTE(layout.mSegments));
    ULONG lit = layout.mLevelBits[level];
    // A peak of 0, or one past the bar, draws no peak segment; one inside the lit part changes
    // nothing.
    if (peak >= 1 && peak <= layout.mSegments)
        lit |= layout.mSegmentBits[peak];
    // Dark segments are 1 bits; the written bits that are no segment are 0.
    value = (value & ~layout.mWritten) | (layout.mLevelBits[layout.mSegments] & ~lit);
    // For a full bar, level 2 with peak 5 gives lit bits 0x320000 and segment bits 0x0DFFFE. From
    // an all-ones image the three bytes become 0x8D, 0xFF and 0xFE, with bit 7 of the first kept.
    // The lowest byte is stored first, so the loop runs backwards.
    for (int byte = layout.mBytes - 1; byte >= 0; --byte)
    {
        mImage[first + byte] = UBYTE(value & 0xFF);
        value >>= 8;
    }
}

// Shared range check of the calls that take a strip. An unknown strip is traced with the caller's
// text, which must take one integer, and gives null, which the caller has to test. The table
// pointer is indexed only below mStripCount.
const SwitchLEDPanelTables::sStripRecord* cSwitchLEDUSBDriver::StripRecord(UBYTE strip, const char* unknownFormat) const
{
    if (strip < mStripCount)
        return &mStripTable[strip];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    KV_ERR(unknownFormat, strip);
#pragma GCC diagnostic pop
    return nullptr;
}

void cSwitchLEDUSBDriver::SetGRMeterLEDs(UBYTE strip, UBYTE level)
{
    using namespace SwitchLEDUSBDriverDetail;
    const sStripRecord* record = StripRecord(strip, "Unknown GR MeterID %d");
    if (!record)
        return;
    UBYTE& image = mImage[record->mGRByte];
    // A compact panel's bar owns the low four bits and keeps the rest. The full one keeps bit 7
    // and writes bit 6 as 0 along with its six segments. Levels past the top light the whole bar.
    if (mCompact)
        image = UBYTE((image & 0xF0) | cCompactGRBits[std::min<UBYTE>(level, 4)]);
    else
        image = UBYTE((image & 0x80) | cFullGRBits[std::min<UBYTE>(level, 6)]);
}

// Colour 0 is stored as 0x7 and colour 5 as 0x2, in the half of the byte named by the strip's
// record; the other half is kept.
void cSwitchLEDUSBDriver::SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour)
{
    const SwitchLEDPanelTables::sStripRecord* record = StripRecord(strip, "Unknown Strip ID %d");
    if (!record)
        return;
    // Three colour bits, complemented; the nibble's top bit is written 0.
    WriteNibble(record->mBacklightByte, record->mBacklightUpper, UBYTE(~unsigned(colour) & 0x07));
}

// Writes the image directly with no driver object in between, so the bit itself is the only state
// kept here.
void cSwitchLEDUSBDriver::SetChannelPeakLED(UBYTE strip, bool on)
{
    const SwitchLEDPanelTables::sStripRecord* record = StripRecord(strip, "Unknown Strip ID %d");
    if (record)
        SetLedValue(record->mPeakByte, record->mPeakMask, on);
}

void cSwitchLEDUSBDriver::EnablePreAmpControls(bool enable)
{
    // The pointers are picked up by name while the keys are built, and are tested because a key
    // may not have been found. A disabled key goes dark but keeps its value.
    for (cSwitchDriver* key : {m48V, mPad})
        if (key)
            key->SetEnabled(enable);
}

// Covers a key and an LED. While disabled, the LED still takes in new values and shows the latest
// one when it is enabled again.
void cSwitchLEDUSBDriver::EnablePreAmpTrimControls(bool enable)
{
    if (mPolarity)
        mPolarity->SetEnabled(enable);
    if (mPreampPeak)
        mPreampPeak->SetEnabled(enable);
}

void cSwitchLEDUSBDriver::EnableHPFControls(bool enable)
{
    if (mHPFIn)
        mHPFIn->SetEnabled(enable);
}

void cSwitchLEDUSBDriver::EnableLPFControls(bool enable)
{
    if (mLPFIn)
        mLPFIn->SetEnabled(enable);
}

void cSwitchLEDUSBDriver::EnablePEQControls(bool enable)
{
    for (cSwitchDriver* key : {mPEQIn, mWidthShift})
        if (key)
            key->SetEnabled(enable);
}

void cSwitchLEDUSBDriver::InitDriversForChannels(const cSurfaceHardwareDiscoveryBase& discovery)
{
    UBYTE tableStrips = 0;
    mStripTable = SwitchLEDPanelTables::StripTable(mUnitType, &tableStrips);
    // Leaves before any strip is made; the constructor still goes on to the main meters, keys and
    // LEDs.
    if (!mStripTable)
    {
        KV_ERR("Unknown Surface Type");
        return;
    }
    // The discovery and the table describe the same model; never reach past
    // the table.
    mStripCount = std::min(discovery.GetTotalNumberOfStrips(), tableStrips);
    // Sized before the banks are walked, because CreateStripObjects indexes the vector by
    // panel-wide strip number.
    mStrips.resize(mStripCount);
    for (eBank bank : discovery.GetBankList())
    {
        // Turns a bank's own strips into panel-wide numbers: an offset of 12 with 12 strips covers
        // 12 to 23.
        const int first = discovery.GetStripOffsetForBank(bank);
        const int last = first + discovery.GetNumberOfStripsForBank(bank);
        for (int strip = first; strip < last; ++strip)
        {
            if (strip >= mStripCount)
            {
                KV_ERR("Unknown Strip ID %d", strip);
                continue;
            }
            CreateStripObjects(UBYTE(strip));
        }
    }
}

void cSwitchLEDUSBDriver::CreateStripObjects(UBYTE strip)
{
    using SwitchLEDUSBDriverDetail::Name;
    using SwitchLEDUSBDriverDetail::PairMask;
    const SwitchLEDPanelTables::sStripRecord& r = mStripTable[strip];
    // Strips share their bytes in pairs within a block, which starts at an
    // even strip.
    const bool odd = (strip % 2) != 0;
    // Object names count strips from 1, while the tables and the image count from 0.
    const int n = strip + 1;
    sStripObjects& o = mStrips[strip];
    const UBYTE sw = r.mSwitchByte;
    const UWORD led = r.mStripLEDByte;
    // In a shared byte the odd strip's masks are the even strip's shifted up by four bits. Select
    // is key bit 0x04 and LED bit 0x02 for strip 0, and 0x40 and 0x20 for strip 1. The same holds
    // for the other keys here, all of which toggle on a press without a hold.
    o.mSelect = std::make_unique<cSwitchDriver>(Name(SPP::cChannelSelectSwitchPattern, n).c_str(), this, sw,
                                                PairMask(odd, 0x04, 0x40), led, PairMask(odd, 0x02, 0x20), true, false,
                                                false, 0);
    o.mPAFL = std::make_unique<cSwitchDriver>(Name(SPP::cChannelPAFLSwitchPattern, n).c_str(), this, sw,
                                              PairMask(odd, 0x01, 0x10), led, PairMask(odd, 0x08, 0x80), true, false,
                                              false, 0);
    o.mMute = std::make_unique<cSwitchDriver>(Name(SPP::cChannelMuteSwitchPattern, n).c_str(), this, sw,
                                              PairMask(odd, 0x08, 0x80), led, PairMask(odd, 0x01, 0x10), true, false,
                                              false, 0);
    // The key gets no LED of its own because the Mix LED is a separate object below, which can
    // show something other than the key's value.
    o.mMix =
        std::make_unique<cSwitchDriver>(Name(SPP::cChannelMixSwitchPattern, n).c_str(), this, sw,
                                        PairMask(odd, 0x02, 0x20), iSwitchLEDBoard::cNoLED, 0, true, false, false, 0);
    o.mMixLED = std::make_unique<cSurfaceLEDDriver>(Name(SPP::cChannelMixSwitchLEDPattern, n).c_str(), this, led,
                                                    PairMask(odd, 0x04, 0x40));
    // The strip number doubles as the meter number that GetMeterIndex looks up.
    o.mMeter =
        std::make_unique<cSurfaceMeterDisplayDriver>(Name(SPP::cChannelMeterPattern, n).c_str(), this, strip, mCompact);
    o.mGRMeter = std::make_unique<cChannelGRMeterDisplay>(Name(SPP::cGRMeterPattern, n).c_str(), this, strip, mCompact);
    o.mDCAMuteLED = std::make_unique<cSurfaceLEDDriver>(Name(SPP::cChannelDCAMuteLEDPattern, n).c_str(), this,
                                                        r.mDCAMuteByte, r.mDCAMuteMask);
    o.mRotaryLED = std::make_unique<cSurfaceRGBLEDDriver>(Name(SPP::cChannelRotaryLEDPattern, n).c_str(), this,
                                                          r.mRotaryByte, r.mRotaryUpper);
    o.mGateLED = std::make_unique<cSurfaceLEDDriver>(Name(SPP::cChannelGateActivePattern, n).c_str(), this, r.mGateByte,
                                                     r.mGateMask);
}

void cSwitchLEDUSBDriver::CreateMainMeters()
{
    for (int meter = 0; meter < 3; ++meter)
        mMainMeters.push_back(std::make_unique<cSurfaceMeterDisplayDriver>(SPP::cMainMeters[meter], this,
                                                                           UBYTE(mStripCount + meter), false));
}

// Takes ownership into mNamedDrivers and returns a plain pointer, which stays valid as the vector
// grows because only the owning pointers move.
cSwitchDriver* cSwitchLEDUSBDriver::AddKey(std::unique_ptr<cSwitchDriver> key)
{
    cSwitchDriver* added = key.get();
    mNamedDrivers.push_back(std::move(key));
    return added;
}

void cSwitchLEDUSBDriver::InitDriversForSwitches()
{
    using namespace SwitchLEDUSBDriverDetail;
    const sTables& tables = Tables();
    for (int index = 0; index < tables.mKeyCount; ++index)
    {
        const sKeyRow& row = tables.mKeys[index];
        sPos key = mCompact ? row.mCompactSwitch : row.mFullSwitch;
        sPos led = mCompact ? row.mCompactLED : row.mFullLED;
        // A model's override replaces the key and LED positions together; the name, options and
        // hold count still come from the row.
        if (const sKeyOverride* model = FindKeyOverride(mUnitType, row.mName))
        {
            key = model->mSwitch;
            led = model->mLED;
        }
        cSwitchDriver* created = AddKey(std::make_unique<cSwitchDriver>(
            row.mName, this, UBYTE(key.mByte), key.mMask, led.mByte, led.mMask, (row.mOptions & eLatching) != 0,
            (row.mOptions & ePressOnlySwitchesOn) != 0, (row.mOptions & eLEDInverted) != 0, row.mHoldCount));
        // Keys that the Enable calls must reach later. The comparison below is by text, as equal
        // names need not share an address.
        const std::pair<const char*, cSwitchDriver**> reached[] = {
            {SPP::c48VSwitch, &m48V},
            {SPP::cPadSwitch, &mPad},
            {SPP::cPolaritySwitch, &mPolarity},
            {SPP::cHPFInSwitch, &mHPFIn},
            {SPP::cLPFInSwitch, &mLPFIn},
            {SPP::cPEQInSwitch, &mPEQIn},
            {SPP::cWidthShiftSwitch, &mWidthShift},
        };
        for (const auto& [name, member] : reached)
            if (std::strcmp(name, row.mName) == 0)
                *member = created;
        // The manager is created straight after the key its group is tied to, so the table's row
        // order also fixes the order in which keys and managers come to exist.
        if (const sRadioGroup* group = FindRadioGroupAfter(row.mName))
        {
            if (group->mRotaryFunction)
                mManagers.push_back(
                    std::make_unique<cRotaryFnRadioSwitchMgr>(group->mName, group->mMemberFormat, group->mCount));
            else
                mManagers.push_back(
                    std::make_unique<cRadioSwitchManager>(group->mName, group->mMemberFormat, group->mCount));
        }
    }
    InitDriversForLayerSwitches();
}

void cSwitchLEDUSBDriver::InitDriversForLayerSwitches()
{
    using namespace SwitchLEDUSBDriverDetail;
    for (int bank = 0; bank < 3; ++bank)
    {
        sLayerBank layout;
        // A bank without layer keys is skipped, but names use the bank's own number, so the
        // remaining banks are not renumbered.
        if (!LayerBank(mUnitType, mCompact, bank, &layout))
            continue;
        for (int layer = 0; layer < 6; ++layer)
        {
            const std::string name = Name(SPP::cLayerSwitchPattern, bank + 1, layer + 1);
            // An absent bank still gets its six key objects and its manager; only the LED mask is
            // exchanged for the absent one.
            const UBYTE ledMask = layout.mAbsent ? cAbsentLED.mMask : LayerMask(layer);
            AddKey(std::make_unique<cLayerSwitchDriver>(name.c_str(), this, UBYTE(layout.mSwitches[layer].mByte),
                                                        layout.mSwitches[layer].mMask, layout.mLEDByte, ledMask));
        }
        mManagers.push_back(std::make_unique<cRadioSwitchManager>(
            Name(SPP::cLayerSwitchManagerPattern, bank + 1).c_str(), SPP::cLayerSwitchMemberPatterns[bank], 6));
    }
}

void cSwitchLEDUSBDriver::InitDriversForLEDs()
{
    using namespace SwitchLEDUSBDriverDetail;
    const sTables& tables = Tables();
    for (int index = 0; index < tables.mLEDCount; ++index)
    {
        // Places the layer peak LEDs at a set point among the rows. The table's index must be
        // below mLEDCount, or they would not be created.
        if (index == tables.mLayerPeakLEDsBefore)
            InitDriversForLayerPeakLEDs();
        const sLEDRow& row = tables.mLEDs[index];
        sPos led = mCompact ? row.mCompact : row.mFull;
        if (const sLEDOverride* model = FindLEDOverride(mUnitType, row.mName))
            led = model->mLED;
        // For a colour LED the mask serves only as a half selector: any value but 0 means the
        // upper nibble.
        if (row.mColour)
        {
            mNamedDrivers.push_back(std::make_unique<cSurfaceRGBLEDDriver>(row.mName, this, led.mByte, led.mMask != 0));
            continue;
        }
        auto plain = std::make_unique<cSurfaceLEDDriver>(row.mName, this, led.mByte, led.mMask);
        // The pointer is taken before the move below, which leaves plain empty.
        if (std::strcmp(row.mName, SPP::cPreampPeakLED) == 0)
            mPreampPeak = plain.get();
        mNamedDrivers.push_back(std::move(plain));
    }
}

void cSwitchLEDUSBDriver::InitDriversForLayerPeakLEDs()
{
    using namespace SwitchLEDUSBDriverDetail;
    for (int bank = 0; bank < 3; ++bank)
    {
        sLayerBank layout;
        if (!LayerBank(mUnitType, mCompact, bank, &layout))
            continue;
        for (int layer = 0; layer < 6; ++layer)
        {
            // The peak LEDs use the same bit per layer as the layer keys' LEDs, but in the bank's
            // peak byte.
            const UBYTE mask = layout.mAbsent ? cAbsentLED.mMask : LayerMask(layer);
            mNamedDrivers.push_back(std::make_unique<cSurfaceLEDDriver>(
                Name(SPP::cLayerPeakLEDPattern, bank + 1, layer + 1).c_str(), this, layout.mPeakLEDByte, mask));
        }
    }
}

void cSwitchLEDUSBDriver::InitDriversForSoftkeys()
{
    using namespace SwitchLEDUSBDriverDetail;
    int groups = 0;
    const sSoftKeyGroup* group = SoftKeyGroups(mCompact, &groups);
    // Runs on across the groups and counts from 1, so key number 1 is index 0 for GetSoftKey.
    int number = 1;
    for (int g = 0; g < groups; ++g)
    {
        for (int k = 0; k < group[g].mCount; ++k, ++number)
        {
            // Each key of a group takes the next higher bit: a first mask of 0x01 continues with
            // 0x02 and 0x04. A group must fit in one byte, since bits shifted past bit 7 are lost.
            auto key = std::make_unique<cSwitchDriver>(SoftKeysProtocol::SwitchName(number).c_str(), this,
                                                       group[g].mSwitchByte, UBYTE(group[g].mFirstMask << k),
                                                       iSwitchLEDBoard::cNoLED, 0, true, false, false, 0);
            // The soft-key logic enables the keys it uses.
            key->SetEnabled(false);
            mSoftKeys.push_back(std::move(key));
            // LED bytes run downwards, two keys to a byte. With a first byte of 40, keys 0 and 1
            // use the lower and upper half of 40, and key 2 the lower half of 39.
            mSoftKeyLEDs.push_back(std::make_unique<cSurfaceRGBLEDDriver>(
                SoftKeysProtocol::LEDName(number).c_str(), this, UWORD(group[g].mFirstLEDByte - k / 2), (k % 2) != 0));
        }
    }
}

// Gives null for an index outside the keys built; the board keeps ownership.
cSwitchDriver* cSwitchLEDUSBDriver::GetSoftKey(int index) const
{
    return index >= 0 && index < int(mSoftKeys.size()) ? mSoftKeys[size_t(index)].get() : nullptr;
}

void cSwitchLEDUSBDriver::ResetGRMeters()
{
    for (UBYTE strip = 0; strip < mStripCount; ++strip)
    {
        UBYTE& image = mImage[mStripTable[strip].mGRByte];
        // Gives the same bits as SetGRMeterLEDs at level 0. On a full panel this also clears bit
        // 6, which the constructor's 0xFF fill sets.
        image = mCompact ? UBYTE(image | 0x0F) : UBYTE((image & 0x80) | 0x3F);
    }
}

bool cSwitchLEDUSBDriver::WatchKey(UBYTE switchByte, UBYTE switchMask, cNetObject* watcher)
{
    mKeyWatchers.Watch(switchByte, switchMask, watcher);
    // The watch is accepted for every key, because SetKeyLevel reports its changes to the list;
    // this answer lets the key's object rest.
    return true;
}

void cSwitchLEDUSBDriver::DropKeyWatch(cNetObject* watcher)
{
    mKeyWatchers.Drop(watcher);
}
