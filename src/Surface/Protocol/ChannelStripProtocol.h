#pragma once

// The surface's channel strips' wire contract: the names of the strip
// objects ("Surface Strip, Input Channel 05", "Surface Strip, Mix Channel
// Stereo Aux 02", ...) and the parameters every strip kind shares, which soft
// keys, copy/paste and the scene manager link by name and number. Parameter
// p is method PARAMETER_BASE + p; each kind adds its own after these, as the
// family tables below lay them out (one table for the shared parameters, one
// per kind for its own).

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Protocol/NameFormat.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <string>

namespace ChannelStripProtocol
{
// Strip n of a kind (n counts from 1). A mix strip (group, aux, main,
// matrix, wedge, IEM) is named by its channel type's name ("Mono Group").
constexpr char cInputNamePattern[] = "Surface Strip, Input Channel %02d";
constexpr char cMixNamePattern[] = "Surface Strip, Mix Channel %s %02d";
constexpr char cMonoFXSendNamePattern[] = "Surface Strip, FX Send Mono Channel %02d";
constexpr char cStereoFXSendNamePattern[] = "Surface Strip, FX Send Stereo Channel %02d";
constexpr char cFXReturnNamePattern[] = "Surface Strip, FX Return Channel %02d";
constexpr char cDCANamePattern[] = "Surface Strip, DCA Group %02d";
constexpr char cMIDINamePattern[] = "Surface Strip, MIDI %02d";
// A MIDI strip's name before its number.
constexpr char cMIDINameStem[] = "Surface Strip, MIDI ";
// The strip of a key that is no channel.
constexpr char cUnusedName[] = "Surface Strip, Unused Channel";

inline std::string InputName(int number)
{
    return KVNetName::Format(cInputNamePattern, number);
}
inline std::string MixName(const char* typeName, int number)
{
    return KVNetName::Format(cMixNamePattern, typeName, number);
}
inline std::string FXSendName(bool stereo, int number)
{
    return KVNetName::Format(stereo ? cStereoFXSendNamePattern : cMonoFXSendNamePattern, number);
}
inline std::string FXReturnName(int number)
{
    return KVNetName::Format(cFXReturnNamePattern, number);
}
inline std::string DCAName(int number)
{
    return KVNetName::Format(cDCANamePattern, number);
}
inline std::string MIDIName(int number)
{
    return KVNetName::Format(cMIDINamePattern, number);
}

// The parameters of every strip kind.
enum eParameter : UWORD
{
    P_MAIN_LEVEL = 0,
    P_MAIN_ASSIGN = 1,
    P_MAIN_MONO_ASSIGN = 2,
    P_MUTE = 3,
    P_IMAGE_CONTROL_1 = 4,
    P_IMAGE_CONTROL_2 = 5,
    P_LCR_MODE = 6,
    P_DIVERGENCE = 7,
    P_LFE_SEND = 8,
    P_NON_LFE_LEVEL = 9,
    P_METER_MONO_LEFT = 10,
    P_METER_RIGHT = 11,
    P_GATE_GR = 12,
    P_GATE_ENABLED = 13,
    P_COMP_GR = 14,
    P_COMP_ENABLED = 15,
    P_PEAK_MONO_LEFT = 16,
    P_PEAK_RIGHT = 17,
    P_PAFL = 18,
    P_DCA_MUTED = 19,
    P_MAIN_SCENE_SAFE = 20,
    P_FIRST_DCA_ASSIGN = 21, // 24 DCAs
    P_WEDGE_ASSIGN = 45,
    P_IEM_ASSIGN = 46,
    P_PREAMP_GAIN = 47,
    P_NAME = 48,
    P_COLOUR = 49,
    P_PREAMP_SCENE_SAFE = 50,
    P_KIND_OWN = 51,
    P_COMP_TYPE = 52,
    P_MIX_FLASH = 53, // one byte: the strip's mix LED flashes (a spilled DCA)
    cNumberOfBaseParameters = 54,
};

constexpr UWORD Method(eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}

using ParameterFamily::BusFirst;
using ParameterFamily::cBus;

// The shared parameters as families: one parameter each, but for the 24 DCA
// assignments (bus: DCA).
enum eFamily : int
{
    eMainLevel,
    eMainAssign,
    eMainMonoAssign,
    eMute,
    eImageControl1,
    eImageControl2,
    eLCRMode,
    eDivergence,
    eLFESend,
    eNonLFELevel,
    eMeterMonoLeft, // level and second level, two words
    eMeterRight,
    eGateGR,
    eGateEnabled,
    eCompGR,
    eCompEnabled,
    ePeakMonoLeft,
    ePeakRight,
    ePAFL,
    eDCAMuted,
    eMainSceneSafe,
    eDCAAssign,
    eWedgeAssign,
    eIEMAssign,
    ePreAmpGain,
    eName, // up to eight characters
    eColour,
    ePreAmpSceneSafe,
    eKindOwn, // the input and mix strips' compressor threshold
    eCompType,
    eMixFlash,
    cNumberOfFamilies
};

using sAddress = ParameterFamily::sAddress<eFamily>;

constexpr int cNumberOfDCAs = 24;

// clang-format off
constexpr ParameterFamily::sRow<eFamily> cFamilies[] = {
    {eMainLevel,       Method(P_MAIN_LEVEL),         1, 2, cBus},
    {eMainAssign,      Method(P_MAIN_ASSIGN),        1, 1, cBus},
    {eMainMonoAssign,  Method(P_MAIN_MONO_ASSIGN),   1, 1, cBus},
    {eMute,            Method(P_MUTE),               1, 1, cBus},
    {eImageControl1,   Method(P_IMAGE_CONTROL_1),    1, 2, cBus},
    {eImageControl2,   Method(P_IMAGE_CONTROL_2),    1, 2, cBus},
    {eLCRMode,         Method(P_LCR_MODE),           1, 1, cBus},
    {eDivergence,      Method(P_DIVERGENCE),         1, 2, cBus},
    {eLFESend,         Method(P_LFE_SEND),           1, 2, cBus},
    {eNonLFELevel,     Method(P_NON_LFE_LEVEL),      1, 2, cBus},
    {eMeterMonoLeft,   Method(P_METER_MONO_LEFT),    1, 4, cBus},
    {eMeterRight,      Method(P_METER_RIGHT),        1, 4, cBus},
    {eGateGR,          Method(P_GATE_GR),            1, 2, cBus},
    {eGateEnabled,     Method(P_GATE_ENABLED),       1, 1, cBus},
    {eCompGR,          Method(P_COMP_GR),            1, 2, cBus},
    {eCompEnabled,     Method(P_COMP_ENABLED),       1, 1, cBus},
    {ePeakMonoLeft,    Method(P_PEAK_MONO_LEFT),     1, 1, cBus},
    {ePeakRight,       Method(P_PEAK_RIGHT),         1, 1, cBus},
    {ePAFL,            Method(P_PAFL),               1, 1, cBus},
    {eDCAMuted,        Method(P_DCA_MUTED),          1, 1, cBus},
    {eMainSceneSafe,   Method(P_MAIN_SCENE_SAFE),    1, 1, cBus},
    {eDCAAssign,       Method(P_FIRST_DCA_ASSIGN),  24, 1, cBus},
    {eWedgeAssign,     Method(P_WEDGE_ASSIGN),       1, 1, cBus},
    {eIEMAssign,       Method(P_IEM_ASSIGN),         1, 1, cBus},
    {ePreAmpGain,      Method(P_PREAMP_GAIN),        1, 2, cBus},
    {eName,            Method(P_NAME),               1, 8, cBus},
    {eColour,          Method(P_COLOUR),             1, 1, cBus},
    {ePreAmpSceneSafe, Method(P_PREAMP_SCENE_SAFE),  1, 1, cBus},
    {eKindOwn,         Method(P_KIND_OWN),           1, 2, cBus},
    {eCompType,        Method(P_COMP_TYPE),          1, 1, cBus},
    {eMixFlash,        Method(P_MIX_FLASH),          1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
static_assert(cFamilies[eDCAAssign].mCount == cNumberOfDCAs && P_WEDGE_ASSIGN == P_FIRST_DCA_ASSIGN + cNumberOfDCAs,
              "the DCA assignments fill the gap before the wedge");
static_assert(ParameterFamily::End(cFamilies) == PARAMETER_BASE + cNumberOfBaseParameters,
              "the families hold every shared parameter");

constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}

// The parameter number (method - PARAMETER_BASE) of a family's first method.
template<typename tFamily>
constexpr UWORD FirstParameter(tFamily family)
{
    return UWORD(ParameterFamily::Base(family) - PARAMETER_BASE);
}

// The first method of a kind's own parameters.
constexpr UWORD cFirstKindMethod = UWORD(PARAMETER_BASE + cNumberOfBaseParameters);
constexpr int cNumberOfInputs = 128;
constexpr int cNumberOfMixes = 64;
constexpr int cNumberOfFXReturns = 32;

// An input strip's own parameters (bus: the mix bus of a routing or send).
namespace Input
{
enum eFamily : int
{
    eGroupAssign,
    eAuxOn,
    eAuxPre,
    eAuxLevel,
    eAuxPan,
    eDirectOut,
    eTrimOnSurface,
    eHPFFrequency,
    eMeterSource,
    cNumberOfFamilies
};
using sAddress = ParameterFamily::sAddress<eFamily>;
// clang-format off
constexpr ParameterFamily::sRow<eFamily> cFamilies[] = {
    {eGroupAssign,   cFirstKindMethod,                      cNumberOfMixes, 1, cBus},
    {eAuxOn,         cFirstKindMethod + 1 * cNumberOfMixes, cNumberOfMixes, 1, cBus},
    {eAuxPre,        cFirstKindMethod + 2 * cNumberOfMixes, cNumberOfMixes, 1, cBus},
    {eAuxLevel,      cFirstKindMethod + 3 * cNumberOfMixes, cNumberOfMixes, 2, cBus},
    {eAuxPan,        cFirstKindMethod + 4 * cNumberOfMixes, cNumberOfMixes, 2, cBus},
    {eDirectOut,     cFirstKindMethod + 5 * cNumberOfMixes,              1, 2, cBus},
    {eTrimOnSurface, cFirstKindMethod + 5 * cNumberOfMixes + 1,          1, 1, cBus},
    {eHPFFrequency,  cFirstKindMethod + 5 * cNumberOfMixes + 2,          1, 2, cBus},
    {eMeterSource,   cFirstKindMethod + 5 * cNumberOfMixes + 3,          1, 2, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}

// What every mix strip (group, aux, FX send, main, matrix) adds: its sends to
// the matrices (bus: the matrix's mix bus), talkback, output balance and meter
// point. On a matrix the sends carry the routing of every source mix into it.
namespace Mix
{
enum eFamily : int
{
    eMatrixOn,
    eMatrixPre,
    eMatrixLevel,
    eMatrixPan,
    eTalkbackAssign,
    eOutputBalance,
    eMeterPoint,
    cNumberOfFamilies
};
using sAddress = ParameterFamily::sAddress<eFamily>;
// clang-format off
constexpr ParameterFamily::sRow<eFamily> cFamilies[] = {
    {eMatrixOn,       cFirstKindMethod,                          cNumberOfMixes, 1, cBus},
    {eMatrixPre,      cFirstKindMethod + 1 * cNumberOfMixes,     cNumberOfMixes, 1, cBus},
    {eMatrixLevel,    cFirstKindMethod + 2 * cNumberOfMixes,     cNumberOfMixes, 2, cBus},
    {eMatrixPan,      cFirstKindMethod + 3 * cNumberOfMixes,     cNumberOfMixes, 2, cBus},
    {eTalkbackAssign, cFirstKindMethod + 4 * cNumberOfMixes,                  1, 1, cBus},
    {eOutputBalance,  cFirstKindMethod + 4 * cNumberOfMixes + 1,              1, 2, cBus},
    {eMeterPoint,     cFirstKindMethod + 4 * cNumberOfMixes + 2,              1, 1, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
// The first method after a mix strip's parameters, where a group's or an
// aux's own begin.
constexpr UWORD cEnd = UWORD(ParameterFamily::End(cFamilies));
}

// An aux or FX send strip's own parameters: the send (on, pre, level, pan) of
// every source to its bus (bus: the input, FX return or group).
namespace Aux
{
enum eFamily : int
{
    eInputOn,
    eInputPre,
    eInputLevel,
    eInputPan,
    eFXReturnOn,
    eFXReturnPre,
    eFXReturnLevel,
    eFXReturnPan,
    eGroupOn,
    eGroupPre,
    eGroupLevel,
    eGroupPan,
    cNumberOfFamilies
};
using sAddress = ParameterFamily::sAddress<eFamily>;
constexpr UWORD cFirstFXReturnMethod = UWORD(Mix::cEnd + 4 * cNumberOfInputs);
constexpr UWORD cFirstGroupMethod = UWORD(cFirstFXReturnMethod + 4 * cNumberOfFXReturns);
// clang-format off
constexpr ParameterFamily::sRow<eFamily> cFamilies[] = {
    {eInputOn,       Mix::cEnd,                                     cNumberOfInputs,    1, cBus},
    {eInputPre,      Mix::cEnd + 1 * cNumberOfInputs,               cNumberOfInputs,    1, cBus},
    {eInputLevel,    Mix::cEnd + 2 * cNumberOfInputs,               cNumberOfInputs,    2, cBus},
    {eInputPan,      Mix::cEnd + 3 * cNumberOfInputs,               cNumberOfInputs,    2, cBus},
    {eFXReturnOn,    cFirstFXReturnMethod,                          cNumberOfFXReturns, 1, cBus},
    {eFXReturnPre,   cFirstFXReturnMethod + 1 * cNumberOfFXReturns, cNumberOfFXReturns, 1, cBus},
    {eFXReturnLevel, cFirstFXReturnMethod + 2 * cNumberOfFXReturns, cNumberOfFXReturns, 2, cBus},
    {eFXReturnPan,   cFirstFXReturnMethod + 3 * cNumberOfFXReturns, cNumberOfFXReturns, 2, cBus},
    {eGroupOn,       cFirstGroupMethod,                             cNumberOfMixes,     1, cBus},
    {eGroupPre,      cFirstGroupMethod + 1 * cNumberOfMixes,        cNumberOfMixes,     1, cBus},
    {eGroupLevel,    cFirstGroupMethod + 2 * cNumberOfMixes,        cNumberOfMixes,     2, cBus},
    {eGroupPan,      cFirstGroupMethod + 3 * cNumberOfMixes,        cNumberOfMixes,     2, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}

// A group strip's own parameters: which inputs and FX returns are assigned to
// it (bus: the source), and its sends to every aux and FX send (bus: mix bus).
namespace Group
{
enum eFamily : int
{
    eInputAssign,
    eFXReturnAssign,
    eSendOn,
    eSendPre,
    eSendLevel,
    eSendPan,
    cNumberOfFamilies
};
using sAddress = ParameterFamily::sAddress<eFamily>;
constexpr UWORD cFirstSendMethod = UWORD(Mix::cEnd + cNumberOfInputs + cNumberOfFXReturns);
// clang-format off
constexpr ParameterFamily::sRow<eFamily> cFamilies[] = {
    {eInputAssign,    Mix::cEnd,                                 cNumberOfInputs,    1, cBus},
    {eFXReturnAssign, Mix::cEnd + cNumberOfInputs,               cNumberOfFXReturns, 1, cBus},
    {eSendOn,         cFirstSendMethod,                          cNumberOfMixes,     1, cBus},
    {eSendPre,        cFirstSendMethod + 1 * cNumberOfMixes,     cNumberOfMixes,     1, cBus},
    {eSendLevel,      cFirstSendMethod + 2 * cNumberOfMixes,     cNumberOfMixes,     2, cBus},
    {eSendPan,        cFirstSendMethod + 3 * cNumberOfMixes,     cNumberOfMixes,     2, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}

// An FX return strip's own parameters: its assignment to every group and its
// send to every aux and FX send (bus: the mix bus).
namespace FXReturn
{
enum eFamily : int
{
    eGroupOn,
    eSendOn,
    eSendPre,
    eSendLevel,
    eSendPan,
    cNumberOfFamilies
};
using sAddress = ParameterFamily::sAddress<eFamily>;
// clang-format off
constexpr ParameterFamily::sRow<eFamily> cFamilies[] = {
    {eGroupOn,   cFirstKindMethod,                      cNumberOfMixes, 1, cBus},
    {eSendOn,    cFirstKindMethod + 1 * cNumberOfMixes, cNumberOfMixes, 1, cBus},
    {eSendPre,   cFirstKindMethod + 2 * cNumberOfMixes, cNumberOfMixes, 1, cBus},
    {eSendLevel, cFirstKindMethod + 3 * cNumberOfMixes, cNumberOfMixes, 2, cBus},
    {eSendPan,   cFirstKindMethod + 4 * cNumberOfMixes, cNumberOfMixes, 2, cBus},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}

// A MIDI strip's own parameters: the MIDI it sends, its ten MIDI message
// settings (bus: record), the three keys' modes and MIDI values, the
// control values, and each key's state and press (bus: key, index 0 state,
// 1 press).
namespace MIDI
{
enum eFamily : int
{
    eMIDIOut, // up to 15 bytes of MIDI
    eSetting, // a length byte and up to 15 bytes
    eKeyMode,
    eMIDIValue,
    eFaderPosition,
    eGainValue,
    ePanValue,
    eCustomValue,
    eKeyState, // bus: key, index: 0 state, 1 press
    cNumberOfFamilies
};
using sAddress = ParameterFamily::sAddress<eFamily>;
constexpr int cNumberOfRecords = 10;
constexpr int cNumberOfKeys = 3;
constexpr int cNumberOfCustomValues = 4;
// clang-format off
constexpr ParameterFamily::sRow<eFamily> cFamilies[] = {
    {eMIDIOut,       cFirstKindMethod,                                1,                        15, cBus},
    {eSetting,       cFirstKindMethod + 1,                            cNumberOfRecords,         16, cBus},
    {eKeyMode,       cFirstKindMethod + 1 + cNumberOfRecords,         cNumberOfKeys,             1, cBus},
    {eMIDIValue,     cFirstKindMethod + 4 + cNumberOfRecords,         cNumberOfRecords,          1, cBus},
    {eFaderPosition, cFirstKindMethod + 4 + 2 * cNumberOfRecords,     1,                         2, cBus},
    {eGainValue,     cFirstKindMethod + 5 + 2 * cNumberOfRecords,     1,                         2, cBus},
    {ePanValue,      cFirstKindMethod + 6 + 2 * cNumberOfRecords,     1,                         2, cBus},
    {eCustomValue,   cFirstKindMethod + 7 + 2 * cNumberOfRecords,     cNumberOfCustomValues,     2, cBus},
    {eKeyState,      cFirstKindMethod + 11 + 2 * cNumberOfRecords,    2 * cNumberOfKeys,         1, BusFirst(2)},
};
// clang-format on
static_assert(ParameterFamily::WellFormed(cFamilies), "one row per family, in family order, apart");
constexpr const auto& FamiliesOf(eFamily)
{
    return cFamilies;
}
}
}
