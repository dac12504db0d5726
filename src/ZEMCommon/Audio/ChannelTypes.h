#pragma once

// One row per channel strip type: what every subsystem otherwise asks a
// switch over eChannelStripType. Its name (as mix types and name and colour
// managers are named), short name, kind, width in audio channels, the engine
// objects that hold its strips' controls, and how many strips of the type
// there can be and where their numbers come from.

#include "Common/Names/NameColourManagerNames.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <cstddef>

namespace ChannelTypes
{
// Where a strip's number leads among the engine's buses and channels.
enum eBuses : int
{
    eNoBuses,          // no audio (DCAs, MIDI strips)
    eInputChannels,    // the input channel of the same number
    eMixBuses,         // the mixer configuration's bus of the type's n-th mix
    eFXReturnChannels, // the FX return mixer's channels 2n and 2n + 1
    eDCAGroups,        // DCA n
    eMonitorMixes,     // the monitor mixer's mix (wedge 0, IEM 1)
};

// The engine object that holds a strip's fader, mute and sends; each
// object's name stands in its protocol header.
enum eMixer : int
{
    eNoMixer,
    eInputMixer,        // InputMixerProtocol
    eMixMixer,          // MixMixerProtocol
    eFXReturnMixer,     // "FX Return Mixer"
    eDCALevelsAndMutes, // "DCA Levels and Mutes"
    eMonitorMixer,      // "Monitor Mixer"
};

// What a type is regardless of its width: mono and stereo groups are both
// groups, the mono wedge and the stereo IEM both monitors.
enum eKind : int
{
    eInputKind,
    eGroupKind,
    eAuxKind,
    eFXSendKind,
    eMainKind,
    eMatrixKind,
    eFXReturnKind,
    eDCAKind,
    eMonitorKind,
    eMIDIKind,
    cNumberOfKinds
};

struct sChannelType
{
    eChannelStripType mType;
    const char* mName;      // "Mono Aux"
    const char* mShortName; // "Aux"
    eKind mKind;
    // The type's word in the names of its engine objects ("Compressor, Mono
    // FX Channel 03 ..."); nullptr for a type whose objects are named otherwise.
    const char* mObjectTypeName;
    // Audio channels of one strip: 1 mono, 2 stereo, 0 none. Mains are
    // mono; the mixer configuration may pair L and R (and Ls and Rs) into
    // one stereo strip (sMixerConfigurationSettings::IsMixChannelStereo).
    int mWidth;
    // The most strips of the type, and where their numbers lead.
    int mCount;
    eBuses mBuses;
    eMixer mMixer;
    // The name and colour manager of the type and, for a manager shared by
    // types, the strip's first channel within it.
    const char* mNameColourManager;
    int mFirstNameColourChannel;
};

namespace Names = NameColourManagerNames;

// clang-format off
constexpr sChannelType cTypes[] = {
    {eChannelStripInput,        "Input",          "Ip",    eInputKind,     nullptr,         1, 128, eInputChannels,    eInputMixer,        Names::cInputManagerName,        0},
    {eChannelStripMonoGroup,    "Mono Group",     "Grp",   eGroupKind,     "Mono Group",    1, 64,  eMixBuses,         eMixMixer,          Names::cMonoGroupManagerName,    0},
    {eChannelStripStereoGroup,  "Stereo Group",   "Grp",   eGroupKind,     "Stereo Group",  2, 32,  eMixBuses,         eMixMixer,          Names::cStereoGroupManagerName,  0},
    {eChannelStripMonoAux,      "Mono Aux",       "Aux",   eAuxKind,       "Mono Aux",      1, 64,  eMixBuses,         eMixMixer,          Names::cMonoAuxManagerName,      0},
    {eChannelStripStereoAux,    "Stereo Aux",     "Aux",   eAuxKind,       "Stereo Aux",    2, 32,  eMixBuses,         eMixMixer,          Names::cStereoAuxManagerName,    0},
    {eChannelStripMonoFXSend,   "Mono FX Send",   "FX",    eFXSendKind,    "Mono FX",       1, 16,  eMixBuses,         eMixMixer,          Names::cMonoFXSendManagerName,   0},
    {eChannelStripStereoFXSend, "Stereo FX Send", "FX",    eFXSendKind,    "Stereo FX",     2, 16,  eMixBuses,         eMixMixer,          Names::cStereoFXSendManagerName, 0},
    {eChannelStripMain,         "Main",           "Main",  eMainKind,      "Main",          1, 6,   eMixBuses,         eMixMixer,          Names::cMainManagerName,         0},
    {eChannelStripMonoMatrix,   "Mono Matrix",    "Mtx",   eMatrixKind,    "Mono Matrix",   1, 64,  eMixBuses,         eMixMixer,          Names::cMonoMatrixManagerName,   0},
    {eChannelStripStereoMatrix, "Stereo Matrix",  "Mtx",   eMatrixKind,    "Stereo Matrix", 2, 32,  eMixBuses,         eMixMixer,          Names::cStereoMatrixManagerName, 0},
    {eChannelStripFXReturn,     "FX Return",      "FXRet", eFXReturnKind,  nullptr,         2, 16,  eFXReturnChannels, eFXReturnMixer,     Names::cFXReturnManagerName,     0},
    {eChannelStripDCA,          "DCA",            "DCA",   eDCAKind,       nullptr,         0, 24,  eDCAGroups,        eDCALevelsAndMutes, Names::cDCAManagerName,          0},
    {eChannelStripMonoWedge,    "Mono Wedge",     "PAFL",  eMonitorKind,   "Mono Wedge",    1, 1,   eMonitorMixes,     eMonitorMixer,      Names::cMonitorManagerName,      0},
    {eChannelStripStereoIEM,    "Stereo IEM",     "PAFL",  eMonitorKind,   "Stereo IEM",    2, 1,   eMonitorMixes,     eMonitorMixer,      Names::cMonitorManagerName,      1},
    {eChannelStripMIDI,         "MIDI",           "MIDI",  eMIDIKind,      nullptr,         0, 32,  eNoBuses,          eNoMixer,           Names::cMIDIStripManagerName,    0},
};
// clang-format on

// The row of a type; nullptr for eChannelStripNone and numbers that are no type.
constexpr const sChannelType* Find(eChannelStripType type)
{
    for (const sChannelType& row : cTypes)
        if (row.mType == type)
            return &row;
    return nullptr;
}

// Every strip type, from the input to the MIDI strip, has one row; 9 is no type.
constexpr bool HasOneRowPerType()
{
    for (int type = eChannelStripInput; type <= eChannelStripMIDI; ++type)
        if ((Find(eChannelStripType(type)) != nullptr) != (type != 9))
            return false;
    return sizeof cTypes / sizeof cTypes[0] == eChannelStripMIDI - 1;
}
static_assert(HasOneRowPerType(), "one row for each strip type");

constexpr bool IsStereo(eChannelStripType type)
{
    const sChannelType* row = Find(type);
    return row && row->mWidth == 2;
}

// Whether the type's strips are mix buses of the mixer configuration.
constexpr bool IsMixBus(eChannelStripType type)
{
    const sChannelType* row = Find(type);
    return row && row->mBuses == eMixBuses;
}

// The kind of a type; cNumberOfKinds for eChannelStripNone and numbers that
// are no type.
constexpr eKind KindOf(eChannelStripType type)
{
    const sChannelType* row = Find(type);
    return row ? row->mKind : cNumberOfKinds;
}

// Whether channels send to the type's buses by level: auxes and FX sends.
constexpr bool IsAuxOrFXSend(eChannelStripType type)
{
    const eKind kind = KindOf(type);
    return kind == eAuxKind || kind == eFXSendKind;
}

// Groups, auxes, the main and matrices: the mix buses that have processing
// of their own, all but the FX sends.
constexpr bool IsMixStrip(eChannelStripType type)
{
    return IsMixBus(type) && KindOf(type) != eFXSendKind;
}

// Keeps ByKind's fallback out of the deduction: nullptr or a literal
// converts to the entries' type.
template<typename tValue>
struct sSame
{
    using tType = tValue;
};

// A type's entry in a table of one entry per kind (in the order of eKind),
// or otherwise for eChannelStripNone and numbers that are no type.
template<typename tValue>
constexpr tValue ByKind(eChannelStripType type, const tValue (&table)[cNumberOfKinds],
                        typename sSame<tValue>::tType otherwise)
{
    const eKind kind = KindOf(type);
    return kind < cNumberOfKinds ? table[kind] : otherwise;
}
}
