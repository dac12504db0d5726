// The link groups the surface root queues itself: what the panel's TFT
// rotaries, the channel selector, the metering LEDs and mono main meter, the
// preamp and PEQ sections, talkback, PAFL clear, the switch manager, the scene
// managers and the MIDI managers are joined to.

#include "Surface/Core/Root/cSurface.h"

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/ChannelSelectorLiteProtocol.h"
#include "Surface/Protocol/ScreenSelectKeysProtocol.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"

#include <cstdio>
#include <iterator>
#include <string>

namespace SurfaceRootLinks
{
constexpr UBYTE cSync = 1;
constexpr UBYTE cNoSync = 0;

// One link of a fixed table. An engine object's name is taken behind the
// engine's name prefix.
struct sLink
{
    const char* mSource;
    UWORD mSourceMethod;
    const char* mDestination;
    UWORD mDestinationMethod;
    bool mBidirectional;
    UBYTE mSync;
    bool mSourceOnEngine;
};

namespace CSL = ChannelSelectorLiteProtocol;
namespace CSP = ChannelSelectorProtocol;
namespace BSM = BankSwitcherManagerProtocol;
namespace MRP = MeteringRepeaterProtocol;
constexpr const char* cChannelSelector = CSL::cName;
constexpr const char* cBankSwitcher = BSM::cName;
constexpr const char* cMeteringRepeater = MRP::cName;
constexpr const char* cChannelMapper = ChannelMapperProtocol::cName;

constexpr sLink cTFTLinks[] = {
    {ScreenSelectKeysProtocol::cProcessingTFTRotaryName, 4101, "Control Surface Processing TFT LED", 4096, false,
     cNoSync, false},
    {ScreenSelectKeysProtocol::cSettingsTFTRotaryName, 4101, "Control Surface Settings TFT LED", 4096, false, cNoSync,
     false},
};

constexpr sLink cBankSwitcherLinks[] = {
    {cChannelSelector, CSL::P_CHANNEL_SELECT, cBankSwitcher, BSM::Method(BSM::P_SELECTED_CHANNEL), true, cSync, false},
    {cChannelSelector, CSL::P_UNLOCK, cBankSwitcher, BSM::Method(BSM::P_SELECTOR_UNLOCK), false, cNoSync, false},
};

constexpr sLink cSelectedChannelMeterLink = {
    cBankSwitcher, BSM::Method(BSM::P_PAFL_BUS), cMeteringRepeater, MRP::P_PAFL_NUMBER, false, cSync, false};
constexpr sLink cPeakLEDLinks[] = {
    {cMeteringRepeater, MRP::P_SELECTED_STATUS_FLAG + 0, "Control Surface Preamp Peak LED", 4096, false, cNoSync,
     false},
    {cMeteringRepeater, MRP::P_SELECTED_STATUS_FLAG + 1, "Control Surface PEQ Peak LED", 4096, false, cNoSync, false},
    {cMeteringRepeater, MRP::P_SELECTED_STATUS_FLAG + 3, "Control Surface PAFL Left Peak LED", 4096, false, cNoSync,
     false},
    {cMeteringRepeater, MRP::P_SELECTED_STATUS_FLAG + 4, "Control Surface PAFL Right Peak LED", 4096, false, cNoSync,
     false},
    {cBankSwitcher, BSM::Method(BSM::P_SELECTED_CHANNEL), cMeteringRepeater, MRP::P_CHANNEL_SELECT_SWITCH, false, cSync,
     false},
};

constexpr sLink cTalkbackLinks[] = {
    {"Control Surface PAFL Clear Switch", 4096, cChannelSelector, CSP::P_PAFL_CLEAR, false, cNoSync, false},
    {cChannelMapper, ChannelMapperProtocol::P_TALK_SWITCH_1, "Control Surface Talk Switch", 4096, true, cSync, true},
    {cChannelMapper, ChannelMapperProtocol::P_TALKBACK_ACTIVE, "Control Surface Talk Active LED", 4096, true, cSync,
     true},
};
constexpr sLink cManagerLinks[] = {
    {"Surface Switch Manager", 4097, cChannelSelector, CSP::P_IGNORED, false, cNoSync, false},
    {SceneManagerProtocol::cName, SceneManagerProtocol::P_RECALL, SurfaceScenesProtocol::cSceneManagerName,
     SceneManagerProtocol::P_RECALL, true, cNoSync, true},
    {SceneManagerProtocol::cName, SceneManagerProtocol::P_RECALL_WITHOUT_CURRENT,
     SurfaceScenesProtocol::cSceneManagerName, SceneManagerProtocol::P_RECALL_WITHOUT_CURRENT, false, cNoSync, true},
    {MIDIManagerProtocol::cName, MIDIManagerProtocol::P_OFF_NODE, SurfaceMIDIProtocol::cManagerName,
     MIDIManagerProtocol::P_OFF_NODE, true, cNoSync, true},
    {MIDIManagerProtocol::cName, MIDIManagerProtocol::P_SECOND_OFF_NODE, SurfaceMIDIProtocol::cManagerName,
     MIDIManagerProtocol::P_SECOND_OFF_NODE, true, cNoSync, true},
};

constexpr sLink cPreAmpLinks[] = {
    {cChannelSelector, CSP::P_PHANTOM, "Control Surface 48V Switch", 4096, true, cSync, false},
    {cChannelSelector, CSP::P_PAD, "Control Surface Pad Switch", 4096, true, cSync, false},
    {cChannelSelector, CSP::P_PREAMP_GAIN, "Control Surface Preamp Gain Rotary", 4096, true, cSync, false},
    {cChannelSelector, CSP::P_TRIM, "Control Surface Preamp Trim Rotary", 4096, true, cSync, false},
    {cChannelSelector, CSP::P_HPF_FREQUENCY, "Control Surface HPF Rotary", 4096, true, cSync, false},
    {cChannelSelector, CSP::P_LPF_FREQUENCY, "Control Surface LPF Rotary", 4096, true, cSync, false},
    {cChannelSelector, CSP::P_HPF_IN, "Control Surface HPF In Switch", 4096, true, cSync, false},
    {cChannelSelector, CSP::P_LPF_IN, "Control Surface LPF In Switch", 4096, true, cSync, false},
    {cChannelSelector, CSP::P_POLARITY, "Control Surface Polarity Switch", 4096, true, cSync, false},
};

struct sPEQBand
{
    const char* mDualRotary;
    const char* mGainRotary;
};
constexpr sPEQBand cPEQBands[] = {
    {"Control Surface PEQ LF Freq Width Rotary", "Control Surface PEQ LF Gain Rotary"},
    {"Control Surface PEQ LM Freq Width Rotary", "Control Surface PEQ LM Gain Rotary"},
    {"Control Surface PEQ HM Freq Width Rotary", "Control Surface PEQ HM Gain Rotary"},
    {"Control Surface PEQ HF Freq Width Rotary", "Control Surface PEQ HF Gain Rotary"},
};
constexpr sLink cPEQInLink = {
    cChannelSelector, CSP::P_PEQ_IN, "Control Surface PEQ In Switch", 4096, true, cSync, false};
// The selector's methods of band 0; each band's are further on by a band's values.
constexpr UWORD cPEQBandStride = CSP::cValuesPerBand;
constexpr UWORD cPEQChild2Method = CSP::P_BAND1_Q;
constexpr UWORD cPEQChild1SecondMethod = CSP::P_BAND1_FREQUENCY_RANGE;
constexpr UWORD cPEQChild1Method = CSP::P_BAND1_FREQUENCY;
constexpr UWORD cPEQGainMethod = CSP::P_BAND1_GAIN;

// The mono main meter: the destinations, and the repeater's points for main
// mix modes 0 and 1 and the bases that modes 2 to 5 add the mix number of
// main channel 2 to.
constexpr char cMonoMeter[] = "Control Surface Main Meter Mono";
constexpr UWORD cMonoMeterMethod = 4097;
constexpr char cMonoPeakLED[] = "Control Surface PAFL Mono Peak LED";
constexpr UWORD cMonoPeakLEDMethod = 4096;
constexpr UWORD cStereoMainMeterPoint = MRP::P_SILENCE_METER;
constexpr UWORD cStereoMainPeakPoint = MRP::P_SILENCE_INDICATOR;
constexpr UWORD cMixMeterBase = ParameterFamily::Base(MRP::eMixPostFader);
constexpr UWORD cMixPeakBase = ParameterFamily::Base(MRP::eMixPeakIndicator);
constexpr UBYTE cMonoMainChannel = 2;

void QueueLink(const sLink& link, const std::string& enginePrefix)
{
    const std::string source = link.mSourceOnEngine ? enginePrefix + link.mSource : std::string(link.mSource);
    CreateAssignmentsUtility(source.c_str(), link.mSourceMethod, link.mDestination, link.mDestinationMethod,
                             link.mBidirectional, 0, link.mSync);
}

template<std::size_t N>
void QueueLinks(const sLink (&links)[N], const std::string& enginePrefix)
{
    for (const sLink& link : links)
        QueueLink(link, enginePrefix);
}

// Modes 2 to 5: base plus the mix number of main channel 2; 0 otherwise.
UWORD MonoMainPoint(const sMixerConfigurationSettings& configuration, UWORD base)
{
    switch (configuration.mMainMixMode)
    {
    case eMainMixLRMsum:
    case eMainMixLRM:
    case eMainMixLCR:
    case eMainMix51Surround:
        return static_cast<UWORD>(base + configuration.GetNumberOfMixChannel(eChannelStripMain, cMonoMainChannel));
    default:
        return 0;
    }
}
} // namespace SurfaceRootLinks

void cSurface::CreateAssignments()
{
    SurfaceRootLinks::QueueLinks(SurfaceRootLinks::cTFTLinks, mEnginePrefix);
}

void cSurface::CreateBankSwitcherAssignments()
{
    SurfaceRootLinks::QueueLinks(SurfaceRootLinks::cBankSwitcherLinks, mEnginePrefix);
}

void cSurface::CreateMeteringAssignments()
{
    SurfaceRootLinks::QueueLink(SurfaceRootLinks::cSelectedChannelMeterLink, mEnginePrefix);
    LinkMonoMeter(0);
    SurfaceRootLinks::QueueLinks(SurfaceRootLinks::cPeakLEDLinks, mEnginePrefix);
}

void cSurface::LinkMonoMeter(UBYTE remove)
{
    using namespace SurfaceRootLinks;
    UWORD meter = 0;
    UWORD peak = 0;
    switch (mMixerConfiguration.mMainMixMode)
    {
    case eMainMixNone:
    case eMainMixLR:
        meter = cStereoMainMeterPoint;
        peak = cStereoMainPeakPoint;
        break;
    default:
        meter = GetMonoMeterParamPoint();
        peak = GetMonoMeterPeakParamPoint();
        break;
    }
    CreateAssignmentsUtility(cMeteringRepeater, meter, cMonoMeter, cMonoMeterMethod, false, remove, cNoSync);
    CreateAssignmentsUtility(cMeteringRepeater, peak, cMonoPeakLED, cMonoPeakLEDMethod, false, remove, cNoSync);
}

UWORD cSurface::GetMonoMeterParamPoint() const
{
    return SurfaceRootLinks::MonoMainPoint(mMixerConfiguration, SurfaceRootLinks::cMixMeterBase);
}

UWORD cSurface::GetMonoMeterPeakParamPoint() const
{
    return SurfaceRootLinks::MonoMainPoint(mMixerConfiguration, SurfaceRootLinks::cMixPeakBase);
}

void cSurface::CreateDedodUriAssignments()
{
    SurfaceRootLinks::QueueLinks(SurfaceRootLinks::cTalkbackLinks, mEnginePrefix);
    if (!IsKeltSurface())
        CreatePreAmpAssignments();
    CreatePEQAssignments();
    SurfaceRootLinks::QueueLinks(SurfaceRootLinks::cManagerLinks, mEnginePrefix);
}

void cSurface::CreatePreAmpAssignments()
{
    SurfaceRootLinks::QueueLinks(SurfaceRootLinks::cPreAmpLinks, mEnginePrefix);
}

void cSurface::CreatePEQAssignments()
{
    using namespace SurfaceRootLinks;
    for (UBYTE band = 0; band < std::size(cPEQBands); ++band)
    {
        char child1[sParameterLinkingCommand::cPathSize];
        char child2[sParameterLinkingCommand::cPathSize];
        std::snprintf(child1, sizeof(child1), "%s - Child %02d", cPEQBands[band].mDualRotary, 1);
        std::snprintf(child2, sizeof(child2), "%s - Child %02d", cPEQBands[band].mDualRotary, 2);
        CreateParametricEQBandAssignemnts(child1, child2, cPEQBands[band].mGainRotary, band);
    }
    SurfaceRootLinks::QueueLink(cPEQInLink, mEnginePrefix);
}

void cSurface::CreateParametricEQBandAssignemnts(const char* child1, const char* child2, const char* gainRotary,
                                                 UBYTE band)
{
    using namespace SurfaceRootLinks;
    const UWORD offset = static_cast<UWORD>(cPEQBandStride * band);
    CreateAssignmentsUtility(cChannelSelector, UWORD(cPEQChild2Method + offset), child2, 4096, true, 0, cSync);
    CreateAssignmentsUtility(cChannelSelector, UWORD(cPEQChild1SecondMethod + offset), child1, 4098, false, 0, cSync);
    CreateAssignmentsUtility(cChannelSelector, UWORD(cPEQChild1Method + offset), child1, 4096, true, 0, cSync);
    CreateAssignmentsUtility(cChannelSelector, UWORD(cPEQGainMethod + offset), gainRotary, 4096, true, 0, cSync);
}
