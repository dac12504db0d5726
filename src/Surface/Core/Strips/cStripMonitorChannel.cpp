/*
 * Links a monitor strip's level, mute, name, colour, meters and peak flags to the engine, using
 * one of two constant tables of method numbers. The constructor picks mono or stereo from the
 * strip type, looks up the socket text and creates the links. The PAFL and scene-safe handlers
 * only answer the listener that called.
 */
#include "Surface/Core/Strips/cStripMonitorChannel.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cStripSocketText.h"

#include <string>

namespace StripMonitorChannelDetail
{
// The wedge's and the in-ear monitor's sources.
struct sMonitorSources
{
    // Level and mute are methods of the monitor mixer.
    UWORD mLevel;
    UWORD mMute;
    // Colour and name are methods of the monitor name and colour manager.
    UWORD mColour;
    UWORD mName;
    // Meter and peak are methods of the metering repeater. For a stereo strip they cover the left
    // leg only.
    UWORD mMeter;
    UWORD mPeak;
};
namespace MMP = MonitorMixerProtocol;
using NameColourProtocol::ColourMethod;
using NameColourProtocol::NameMethod;
using ParameterFamily::Base;
using ParameterFamily::Method;
namespace MRP = MeteringRepeaterProtocol;
// The wedge is the monitor name and colour manager's channel 0, the IEM its
// 1. The wedge meters the first monitor DSP's word 2, the IEM its words 0
// and 1 (PAFL bus 0's) with the PAFL peak flags.
constexpr sMonitorSources cWedge = {Base(MMP::eWedgeLevel),
                                    Base(MMP::eWedgeMute),
                                    ColourMethod(NameColourProtocol::eMonitor, 0),
                                    NameMethod(0),
                                    Method(MRP::eMonitorPoint, 0, 2),
                                    Method(MRP::eStatusFlag, MRP::cMonitorWord2PeakFlag)};
constexpr sMonitorSources cIEM = {
    Base(MMP::eIEMLevel), Base(MMP::eIEMMute), ColourMethod(NameColourProtocol::eMonitor, 1),
    NameMethod(1),        MRP::PAFLMeter(0),   Method(MRP::eStatusFlag, MRP::cPAFLLeftPeakFlag)};
// The right leg's meter is the word after the left one. It stays outside the table because the
// wedge has no counterpart.
constexpr UWORD cIEMRightMeter = MRP::PAFLMeter(0) + 1;
constexpr UWORD cIEMRightPeak = Method(MRP::eStatusFlag, MRP::cPAFLRightPeakFlag);
} // namespace StripMonitorChannelDetail

cStripMonitorChannel::cStripMonitorChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                                           const iSurfaceEngineView* engine, const cChannelMapperDiscovery* mapper)
    : cLevelStripControl(name, cNumberOfBaseParameters, false, config, manager, engine)
    , mMapper(mapper)
{
    // A monitor output is not a channel of the mixer, so both numbers take the reserved value 255.
    SetEngineChannelNumber(cNoMixerChannel);
    SetProcessingChannelNumber(cNoMixerChannel);
    // Must come before SetSocketIDString, which passes IsStereo() to the socket search; a stereo
    // strip is looked up under twice its number.
    SetStereo(config.mStripType == eChannelStripStereoIEM);
    SetSocketIDString();
    CreateAssignments();
}

void cStripMonitorChannel::CreateAssignments()
{
    using namespace StripMonitorChannelDetail;
    const std::string prefix = GetEnginePrefix();
    const std::string mixer = prefix + MonitorMixerProtocol::cName;
    const std::string names = prefix + NameColourProtocol::cMonitorManagerName;
    const char* self = GetName();
    const eChannelStripType type = GetStripConfig().mStripType;
    // The type is checked before a table is chosen, as the choice below treats whatever is not a
    // wedge as the IEM. A strip of another type is logged and gets no links at all.
    if (type != eChannelStripMonoWedge && type != eChannelStripStereoIEM)
    {
        KV_ERR("Invalid mChannelStripType");
        return;
    }
    const sMonitorSources& sources = type == eChannelStripMonoWedge ? cWedge : cIEM;
    CreateAssignmentsUtility(mixer.c_str(), sources.mLevel, self, Method(P_MAIN_LEVEL), true, 0, 1);
    CreateAssignmentsUtility(mixer.c_str(), sources.mMute, self, Method(P_MUTE), true, 0, 1);
    CreateAssignmentsUtility(names.c_str(), sources.mColour, self, Method(P_COLOUR), false, 0, 1);
    CreateAssignmentsUtility(names.c_str(), sources.mName, self, Method(P_NAME), false, 0, 1);
    // The metering repeater is addressed by its plain name, without the engine prefix the mixer
    // and the name manager take.
    CreateAssignmentsUtility(MeteringRepeaterProtocol::cName, sources.mMeter, self, Method(P_METER_MONO_LEFT), false, 0,
                             0);
    CreateAssignmentsUtility(MeteringRepeaterProtocol::cName, sources.mPeak, self, Method(P_PEAK_MONO_LEFT), false, 0,
                             0);
    // The wedge is mono and ends here; only the IEM goes on to link a right meter and peak.
    if (type != eChannelStripStereoIEM)
        return;
    CreateAssignmentsUtility(MeteringRepeaterProtocol::cName, cIEMRightMeter, self, Method(P_METER_RIGHT), false, 0, 0);
    CreateAssignmentsUtility(MeteringRepeaterProtocol::cName, cIEMRightPeak, self, Method(P_PEAK_RIGHT), false, 0, 0);
}

void cStripMonitorChannel::SetSocketIDString()
{
    const sStripConfig config = GetStripConfig();
    // Runs at construction and again from NewOutputPatch, so the text follows the patch. A null
    // mapper is allowed and gives the blank text.
    SetSocketText(StripSocketText::Find(mMapper, config.mStripType, config.mStripNumber, IsStereo()).c_str());
}

void cStripMonitorChannel::SurfacePAFL(bool /*on*/, cChannelListener* listener)
{
    // The request is dropped and the key that sent it is set back to off, so it does not stay lit.
    // Other listeners are not touched.
    if (listener)
        listener->SetPAFL(false);
}

void cStripMonitorChannel::SurfaceSceneSafe(bool /*on*/, cChannelListener* listener)
{
    // Answers the scene-safe key in the same way; SetMix is the listener call that carries its
    // state.
    if (listener)
        listener->SetMix(false);
}
