#include "Surface/Core/Strips/cStripDCAChannel.h"

#include "DedodUri/Protocol/NameColourProtocol.h"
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
    const std::string dcas = prefix + "DCA Levels and Mutes";
    const std::string safes = prefix + "Scene safe manager";
    const std::string names = prefix + NameColourProtocol::cDCAManagerName;
    const UBYTE n = GetStripConfig().mStripNumber;
    CreateAssignmentsUtility(dcas.c_str(), UWORD(0x1000 + n), GetName(), Method(P_MAIN_LEVEL), true, 0, 1);
    CreateAssignmentsUtility(dcas.c_str(), UWORD(0x1020 + n), GetName(), Method(P_MUTE), true, 0, 1);
    CreateAssignmentsUtility(safes.c_str(), UWORD(0x10F8 + n), GetName(), Method(P_MAIN_SCENE_SAFE), true, 0, 1);
    CreateAssignmentsUtility(names.c_str(), UWORD(0x1000 + n), GetName(), Method(P_NAME), false, 0, 1);
    CreateAssignmentsUtility(names.c_str(), UWORD(0x1018 + n), GetName(), Method(P_COLOUR), false, 0, 1);
}

void cStripDCAChannel::CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber)
{
    const std::string dcas = GetEnginePrefix() + "DCA Levels and Mutes";
    CreateAssignmentsUtility(dcas.c_str(), UWORD(0x1040 + 10 * GetStripConfig().mStripNumber + paflNumber), GetName(),
                             Method(P_PAFL), true, remove, 1);
}

void cStripDCAChannel::ActionTick()
{
    if (!mMixFlashing)
        return;
    ++mFlashCounter;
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
    mFlashCounter = cFlashCycle - 1;
    UpdateListenersOfMixFlash(on);
}
