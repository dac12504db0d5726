/*
 * Links one DCA's engine parameters to the strip's own methods and runs the flash of the strip's
 * mix key. The constructor makes the standing links once; CreatePAFLAssignments makes or removes
 * the link for one PAFL bus each time it is called. SetMixFlashing and ActionTick share a flag and
 * a counter: the first sets them and wakes the ticks, the second counts and puts the strip back to
 * rest once the flag is off.
 */
#include "Surface/Core/Strips/cStripDCAChannel.h"

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <string>

cStripDCAChannel::cStripDCAChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                                   const iSurfaceEngineView* engine)
    : cLevelStripControl(name, cNumberOfBaseParameters, true, config, manager, engine)
{
    SetStereo(false);
    SetEngineChannelNumber(config.mStripNumber);
    SetProcessingChannelNumber(config.mStripNumber);
    SetDSPChannelString();
    CreateAssignments();
}

void cStripDCAChannel::CreateAssignments()
{
    const std::string prefix = GetEnginePrefix();
    namespace DLM = DCALevelsAndMutesProtocol;
    namespace Safes = SceneManagerProtocol::Safes;
    const std::string dcas = prefix + DLM::cName;
    const std::string safes = prefix + SceneManagerProtocol::cSafesManagerName;
    const std::string names = prefix + NameColourProtocol::cDCAManagerName;
    const UBYTE n = GetStripConfig().mStripNumber;
    CreateAssignmentsUtility(dcas.c_str(), ParameterFamily::Method(DLM::eGain, n), GetName(), Method(P_MAIN_LEVEL),
                             true, 0, 1);
    CreateAssignmentsUtility(dcas.c_str(), ParameterFamily::Method(DLM::eMute, n), GetName(), Method(P_MUTE), true, 0,
                             1);
    CreateAssignmentsUtility(safes.c_str(), Safes::Method(Safes::P_DCA_ALL_SAFE, n), GetName(),
                             Method(P_MAIN_SCENE_SAFE), true, 0, 1);
    CreateAssignmentsUtility(names.c_str(), NameColourProtocol::NameMethod(n), GetName(), Method(P_NAME), false, 0, 1);
    CreateAssignmentsUtility(names.c_str(), NameColourProtocol::ColourMethod(NameColourProtocol::eDCA, n), GetName(),
                             Method(P_COLOUR), false, 0, 1);
}

void cStripDCAChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    namespace DLM = DCALevelsAndMutesProtocol;
    const std::string dcas = GetEnginePrefix() + DLM::cName;
    CreateAssignmentsUtility(dcas.c_str(),
                             ParameterFamily::Method(DLM::ePAFL, GetStripConfig().mStripNumber, paflNumber), GetName(),
                             Method(P_PAFL), true, remove, 1);
}

void cStripDCAChannel::ActionTick()
{
    TakeWake();
    // Only a flash counts: the strip rests until flashing starts again.
    if (!mMixFlashing)
    {
        RestFromTicks();
        return;
    }
    ++mFlashCounter;
    // The key is lit for counts 0 to 24 and dark for 25 to 50, so 25 ticks on and 26 off; a count
    // of 51 is turned into 0 at once.
    if (mFlashCounter >= cFlashCycle)
    {
        mFlashCounter = 0;
        UpdateListenersOfMixFlash(true);
    }
    if (mFlashCounter == cFlashOffCount)
        UpdateListenersOfMixFlash(false);
}

void cStripDCAChannel::SetMixFlashing(bool on)
{
    mMixFlashing = on;
    // Starts at 50, so the first tick makes 51, wraps to 0 and opens a full lit phase. When
    // stopping, the value has no effect: ActionTick rests before it counts.
    mFlashCounter = cFlashCycle - 1;
    if (on)
        WakeTicks();
    UpdateListenersOfMixFlash(on);
}
