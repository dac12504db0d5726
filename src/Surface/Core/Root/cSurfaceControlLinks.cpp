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
#include "Surface/Protocol/SurfaceMIDIProtocol.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"

#include <cstddef>
#include <string>

namespace SPP = SurfacePanelProtocol;

namespace SurfaceRootLinks
{
// Values for the last argument of CreateAssignmentsUtility. In this file, links that run both ways
// mostly pass cSync; the recall and off-node links in cManagerLinks run both ways without it.
constexpr UBYTE cSync = 1;
constexpr UBYTE cNoSync = 0;

// One link of a fixed table. An engine object's name is taken behind the
// engine's name prefix.
struct sLink
{
    // Stored without the engine prefix, even for an engine object; QueueLink puts the prefix in
    // front when mSourceOnEngine is set.
    const char* mSource;
    UWORD mSourceMethod;
    // Used exactly as written, since only the source can receive the prefix. A link between an
    // engine object and a surface object therefore has to name the engine object as its source and
    // set mBidirectional if values must also travel back.
    const char* mDestination;
    UWORD mDestinationMethod;
    bool mBidirectional;
    UBYTE mSync;
    // True makes QueueLink look for the source under the engine's prefix; false leaves the name as
    // a surface object's own.
    bool mSourceOnEngine;
};

namespace CSL = ChannelSelectorLiteProtocol;
namespace CSP = ChannelSelectorProtocol;
namespace BSM = BankSwitcherManagerProtocol;
namespace MRP = MeteringRepeaterProtocol;
constexpr const char* cChannelSelector = CSL::cName;
constexpr const char* cBankSwitcher = BSM::cName;
constexpr const char* cMeteringRepeater = MRP::cName;
// The bare name of an engine object: each link that uses it sets mSourceOnEngine, or it would be
// queued without the prefix.
constexpr const char* cChannelMapper = ChannelMapperProtocol::cName;

// One way, from rotary to LED: each LED follows the watched value of its own rotary and sends
// nothing back.
constexpr sLink cTFTLinks[] = {
    {SPP::cProcessingTFTRotary, SPP::P_TFT_ROTARY_WATCHED, SPP::cProcessingTFTLED, SPP::P_LED_VALUE, false, cNoSync,
     false},
    {SPP::cSettingsTFTRotary, SPP::P_TFT_ROTARY_WATCHED, SPP::cSettingsTFTLED, SPP::P_LED_VALUE, false, cNoSync, false},
};

// The selected channel is shared in both directions, so a change on either side reaches the other.
// The unlock goes only from the selector to the bank switcher.
constexpr sLink cBankSwitcherLinks[] = {
    {cChannelSelector, CSL::P_CHANNEL_SELECT, cBankSwitcher, BSM::Method(BSM::P_SELECTED_CHANNEL), true, cSync, false},
    {cChannelSelector, CSL::P_UNLOCK, cBankSwitcher, BSM::Method(BSM::P_SELECTOR_UNLOCK), false, cNoSync, false},
};

// Tells the metering repeater which PAFL bus the bank switcher is using. It stands apart from the
// tables because CreateMeteringAssignments queues it ahead of the mono meter links.
constexpr sLink cSelectedChannelMeterLink = {
    cBankSwitcher, BSM::Method(BSM::P_PAFL_BUS), cMeteringRepeater, MRP::P_PAFL_NUMBER, false, cSync, false};
// The LEDs take consecutive status points of the repeater, counted from P_SELECTED_STATUS_FLAG: 0
// preamp, 1 PEQ, 3 and 4 PAFL left and right. Offset 2 has no link here, so the numbering must
// keep its gap. The last entry runs towards the repeater and gives it the bank switcher's selected
// channel.
constexpr sLink cPeakLEDLinks[] = {
    {cMeteringRepeater, MRP::P_SELECTED_STATUS_FLAG + 0, SPP::cPreampPeakLED, SPP::P_LED_VALUE, false, cNoSync, false},
    {cMeteringRepeater, MRP::P_SELECTED_STATUS_FLAG + 1, SPP::cPEQPeakLED, SPP::P_LED_VALUE, false, cNoSync, false},
    {cMeteringRepeater, MRP::P_SELECTED_STATUS_FLAG + 3, SPP::cPAFLLeftPeakLED, SPP::P_LED_VALUE, false, cNoSync,
     false},
    {cMeteringRepeater, MRP::P_SELECTED_STATUS_FLAG + 4, SPP::cPAFLRightPeakLED, SPP::P_LED_VALUE, false, cNoSync,
     false},
    {cBankSwitcher, BSM::Method(BSM::P_SELECTED_CHANNEL), cMeteringRepeater, MRP::P_CHANNEL_SELECT_SWITCH, false, cSync,
     false},
};

// The clear switch only sends to the channel selector. The two talkback entries start at the
// engine's channel mapper and run both ways, so the panel switch can also act on the engine.
constexpr sLink cTalkbackLinks[] = {
    {SPP::cPAFLClearSwitch, SPP::P_SWITCH_VALUE, cChannelSelector, CSP::P_PAFL_CLEAR, false, cNoSync, false},
    {cChannelMapper, ChannelMapperProtocol::P_TALK_SWITCH_1, SPP::cTalkSwitch, SPP::P_SWITCH_VALUE, true, cSync, true},
    {cChannelMapper, ChannelMapperProtocol::P_TALKBACK_ACTIVE, SPP::cTalkActiveLED, SPP::P_LED_VALUE, true, cSync,
     true},
};
// The engine's scene and MIDI managers are paired with the surface's managers on the same method
// numbers at both ends. Recall and the two off-node links run both ways, whereas recall without
// current goes only from engine to surface.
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

// Both ways with sync, so the panel controls can change the selected channel's values and also
// follow them when they change elsewhere. CreateDedodUriAssignments leaves this table out on a
// Kelt surface.
constexpr sLink cPreAmpLinks[] = {
    {cChannelSelector, CSP::P_PHANTOM, SPP::c48VSwitch, SPP::P_SWITCH_VALUE, true, cSync, false},
    {cChannelSelector, CSP::P_PAD, SPP::cPadSwitch, SPP::P_SWITCH_VALUE, true, cSync, false},
    {cChannelSelector, CSP::P_PREAMP_GAIN, SPP::cPreampGainRotary, SPP::P_CONTROLLER_VALUE, true, cSync, false},
    {cChannelSelector, CSP::P_TRIM, SPP::cPreampTrimRotary, SPP::P_CONTROLLER_VALUE, true, cSync, false},
    {cChannelSelector, CSP::P_HPF_FREQUENCY, SPP::cHPFRotary, SPP::P_CONTROLLER_VALUE, true, cSync, false},
    {cChannelSelector, CSP::P_LPF_FREQUENCY, SPP::cLPFRotary, SPP::P_CONTROLLER_VALUE, true, cSync, false},
    {cChannelSelector, CSP::P_HPF_IN, SPP::cHPFInSwitch, SPP::P_SWITCH_VALUE, true, cSync, false},
    {cChannelSelector, CSP::P_LPF_IN, SPP::cLPFInSwitch, SPP::P_SWITCH_VALUE, true, cSync, false},
    {cChannelSelector, CSP::P_POLARITY, SPP::cPolaritySwitch, SPP::P_SWITCH_VALUE, true, cSync, false},
};

// One switch for the whole equaliser, so it is kept out of the per-band links and queued once.
constexpr sLink cPEQInLink = {
    cChannelSelector, CSP::P_PEQ_IN, SPP::cPEQInSwitch, SPP::P_SWITCH_VALUE, true, cSync, false};
// The selector's methods of band 0; each band's are further on by a band's values.
constexpr UWORD cPEQBandStride = CSP::cValuesPerBand;
// Child 2 of a band's rotary carries the Q; child 1 carries the frequency and also receives its
// range.
constexpr UWORD cPEQChild2Method = CSP::P_BAND1_Q;
constexpr UWORD cPEQChild1SecondMethod = CSP::P_BAND1_FREQUENCY_RANGE;
constexpr UWORD cPEQChild1Method = CSP::P_BAND1_FREQUENCY;
constexpr UWORD cPEQGainMethod = CSP::P_BAND1_GAIN;

// The mono main meter: the destinations, and the repeater's points for main
// mix modes 0 and 1 and the bases that modes 2 to 5 add the mix number of
// main channel 2 to.
constexpr const char* cMonoMeter = SPP::cMainMeterMono;
constexpr UWORD cMonoMeterMethod = SPP::P_METER_LEVEL;
constexpr const char* cMonoPeakLED = SPP::cPAFLMonoPeakLED;
constexpr UWORD cMonoPeakLEDMethod = SPP::P_LED_VALUE;
// Used in the modes without a main channel 2 to show, so that the mono meter and its peak LED
// still have a source there.
constexpr UWORD cStereoMainMeterPoint = MRP::P_SILENCE_METER;
constexpr UWORD cStereoMainPeakPoint = MRP::P_SILENCE_INDICATOR;
// A mix number is added directly to these bases: mix number 5 gives cMixMeterBase + 5 for the
// level and cMixPeakBase + 5 for the peak LED.
constexpr UWORD cMixMeterBase = ParameterFamily::Base(MRP::eMixPostFader);
constexpr UWORD cMixPeakBase = ParameterFamily::Base(MRP::eMixPeakIndicator);
constexpr UBYTE cMonoMainChannel = 2;

// Queues one table entry. The remove argument is fixed at 0, so links from the tables are only
// added through here. The joined source name is a local string, and its pointer is good only until
// this function returns.
void QueueLink(const sLink& link, const std::string& enginePrefix)
{
    const std::string source = link.mSourceOnEngine ? enginePrefix + link.mSource : std::string(link.mSource);
    CreateAssignmentsUtility(source.c_str(), link.mSourceMethod, link.mDestination, link.mDestinationMethod,
                             link.mBidirectional, 0, link.mSync);
}

// Queues a table from first entry to last. The length comes from the array type, so a new entry
// needs no count to be updated.
template<std::size_t N>
void QueueLinks(const sLink (&links)[N], const std::string& enginePrefix)
{
    for (const sLink& link : links)
        QueueLink(link, enginePrefix);
}

// Modes 2 to 5: base plus the mix number of main channel 2; 0 otherwise.
UWORD MonoMainPoint(const sMixerConfigurationSettings& configuration, UWORD base)
{
    // The result depends on the configuration passed in, so a point worked out before a
    // configuration change may differ from one worked out after it.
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

// LinkMonoMeter reads the cached mixer configuration, which must therefore be filled before this
// runs.
void cSurface::CreateMeteringAssignments()
{
    SurfaceRootLinks::QueueLink(SurfaceRootLinks::cSelectedChannelMeterLink, mEnginePrefix);
    LinkMonoMeter(0);
    SurfaceRootLinks::QueueLinks(SurfaceRootLinks::cPeakLEDLinks, mEnginePrefix);
}

// Both points are worked out afresh from the cached configuration, and nothing remembers which
// ones were linked. To remove existing links, call this with 255 while the cache still holds the
// configuration they were added under; after a change of mode or mix number it would name
// different points.
void cSurface::LinkMonoMeter(UBYTE remove)
{
    using namespace SurfaceRootLinks;
    UWORD meter = 0;
    UWORD peak = 0;
    switch (mMixerConfiguration.mMainMixMode)
    {
    // These modes are handled here because the two getters return 0 for them.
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
    // The meter and its peak LED are added or removed as a pair, with the same remove value, so
    // they stay on the same mix.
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

// The talkback and manager tables contain engine sources, so mEnginePrefix must be set before this
// is called. The preamp links depend on the surface type; the PEQ links are queued on every type.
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
    // A band's frequency and width are the children 01 and 02 of its rotary.
    for (UBYTE band = 0; band < SPP::cNumberOfPEQBands; ++band)
        CreateParametricEQBandAssignemnts(SPP::cPEQFreqRotaries[band], SPP::cPEQWidthRotaries[band],
                                          SPP::cPEQGainRotaries[band], band);
    SurfaceRootLinks::QueueLink(cPEQInLink, mEnginePrefix);
}

void cSurface::CreateParametricEQBandAssignemnts(const char* child1, const char* child2, const char* gainRotary,
                                                 UBYTE band)
{
    using namespace SurfaceRootLinks;
    // Each band's methods lie one stride after the previous band's. Band 0 adds nothing and uses
    // the P_BAND1 methods themselves; band 2 adds twice cPEQBandStride, which gives its gain at
    // P_BAND1_GAIN + 2 * cValuesPerBand.
    const UWORD offset = static_cast<UWORD>(cPEQBandStride * band);
    CreateAssignmentsUtility(cChannelSelector, UWORD(cPEQChild2Method + offset), child2, SPP::P_CONTROLLER_VALUE, true,
                             0, cSync);
    // The range goes one way, since the control only receives it, and is queued ahead of the
    // frequency value for the same control.
    CreateAssignmentsUtility(cChannelSelector, UWORD(cPEQChild1SecondMethod + offset), child1, SPP::P_CONTROLLER_RANGE,
                             false, 0, cSync);
    CreateAssignmentsUtility(cChannelSelector, UWORD(cPEQChild1Method + offset), child1, SPP::P_CONTROLLER_VALUE, true,
                             0, cSync);
    CreateAssignmentsUtility(cChannelSelector, UWORD(cPEQGainMethod + offset), gainRotary, SPP::P_CONTROLLER_VALUE,
                             true, 0, cSync);
}
