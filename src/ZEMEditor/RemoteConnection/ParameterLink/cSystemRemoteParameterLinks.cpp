#include "cSystemRemoteParameterLinks.h"

#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/ChannelStripProtocol.h"
#include "Surface/Protocol/SoftKeysProtocol.h"
#include "Surface/Protocol/SoftRotariesProtocol.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"
#include "Surface/Protocol/UserFilesProtocol.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

namespace RemoteSystemLinks
{
constexpr int cLayers = 6;
constexpr int cLumbraControls = 19;
constexpr int cLumbraLayerWords = 12;
constexpr int cFennixControls = 23;
constexpr int cFennixLayerWords = 8;
constexpr int cMIDIStrips = 32;

struct sNameAndColourManager
{
    const char* mName;
    UWORD mChannels;
};
constexpr sNameAndColourManager cEngineNameAndColourManagers[] = {
    {NameColourProtocol::cInputManagerName, 128},       {NameColourProtocol::cMonoGroupManagerName, 64},
    {NameColourProtocol::cStereoGroupManagerName, 32},  {NameColourProtocol::cMonoAuxManagerName, 64},
    {NameColourProtocol::cStereoAuxManagerName, 32},    {NameColourProtocol::cMonoFXSendManagerName, 16},
    {NameColourProtocol::cStereoFXSendManagerName, 16}, {NameColourProtocol::cMainManagerName, 6},
    {NameColourProtocol::cMonoMatrixManagerName, 64},   {NameColourProtocol::cStereoMatrixManagerName, 32},
    {NameColourProtocol::cFXReturnManagerName, 16},     {NameColourProtocol::cDCAManagerName, 24},
    {NameColourProtocol::cMonitorManagerName, 2},
};
constexpr sNameAndColourManager cSurfaceNameAndColourManager = {SurfaceMIDIProtocol::cStripNameColourManagerName, 32};

// The screens whose event-log clients follow the units' servers; the home
// screen's before the event-log form's.
struct sEventLogScreen
{
    const char* mName;
    bool mFormLinks;
    bool mFormFeed;
};
constexpr sEventLogScreen cEventLogScreens[] = {{"Home Screen", false, false}, {"Event Log Form", true, true}};

struct sEventLogServer
{
    const char* mServer;
    const char* mUnitWord;
    bool mOnDedodUri;
};
constexpr sEventLogServer cEventLogServers[] = {
    {"Event Log Server", "Tarvex", true},
    {"Event Log Server", "Surface", false},
    {"Surface Processing Event Log Echo", "Processing TouchScreen", false},
    {"Surface Settings Event Log Echo", "Settings TouchScreen", false},
    {"Surface External App Event Log Echo", "External Screen", false},
};
}

// ---- Channel ganging ----

cChannelGangingRemoteParameterLink::cChannelGangingRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : mEnvironment(environment)
{
}

void cChannelGangingRemoteParameterLink::CreateAssignments(const std::string& dedodUriPrefix,
                                                           const std::string& surfacePrefix, bool localIsMaster)
{
    // The local gangs would fight the unit's while connected.
    if (mEnvironment.HasLocalChannelGanging() && !mEnvironment.GetPreventLocalGangLinking())
    {
        mEnvironment.UnlinkLocalGangs();
        mEnvironment.SetPreventLocalGangLinking(true);
    }
    cRemoteParameterLink::CreateAssignments(dedodUriPrefix, surfacePrefix, localIsMaster);
}

void cChannelGangingRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Channel Ganging", true, 0x1000, 0x100F);
}

void cChannelGangingRemoteParameterLink::ReLinkLocalChannelGangs()
{
    if (!mEnvironment.HasLocalChannelGanging() || !mEnvironment.GetPreventLocalGangLinking())
        return;
    mEnvironment.SetPreventLocalGangLinking(false);
    mEnvironment.LinkLocalGangs();
}

// ---- IP controllers ----

cIPCtlrManagerRemoteParameterLink::cIPCtlrManagerRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : mEnvironment(environment)
{
}

void cIPCtlrManagerRemoteParameterLink::CreateStaticAssignments()
{
    mEnvironment.SetEngineIPCtlrLocalDeviceLinking(false);
    if (HasSurface())
        mEnvironment.SetSurfaceIPCtlrLocalDeviceLinking(false);
    using namespace RemoteSystemLinks;
    LinkManagers(IPControllerProtocol::cLumbraManagerNamePattern, cLumbraControls, 0x1031, 0x10A3, 0x1133,
                 cLumbraLayerWords, true);
    LinkManagers(IPControllerProtocol::cFennixManagerNamePattern, cFennixControls, 0x1039, 0x10C3, 0x115D,
                 cFennixLayerWords, true);
    if (!HasSurface())
        return;
    LinkManagers(SurfaceIPControllerProtocol::cLumbraManagerNamePattern, cLumbraControls, 0x1031, 0x10A3, 0x1133,
                 cLumbraLayerWords, false);
    LinkManagers(SurfaceIPControllerProtocol::cFennixManagerNamePattern, cFennixControls, 0x1039, 0x10C3, 0x115D,
                 cFennixLayerWords, false);
}

void cIPCtlrManagerRemoteParameterLink::LinkManagers(const char* format, int controlsPerLayer, UWORD controlBase,
                                                     UWORD secondControlBase, UWORD wordBase, int wordsPerLayer,
                                                     bool onDedodUri)
{
    sParameterLinkingCommand command;
    command.mSync = 1;
    for (int index = 0; index < cManagersPerModel; ++index)
    {
        const std::string name = NumberedName(format, index);
        CreateSourceAndDestForLinkParam(name.c_str(), command, onDedodUri);
        QueueList(command, {0x1003, 0x1008, 0x100A, 0x1009});
        for (int c = 0; c < RemoteSystemLinks::cLayers; ++c)
        {
            for (int k = 0; k < controlsPerLayer; ++k)
            {
                Queue(command, static_cast<UWORD>(controlBase + controlsPerLayer * c + k));
                Queue(command, static_cast<UWORD>(secondControlBase + controlsPerLayer * c + k));
            }
            const UWORD first = static_cast<UWORD>(wordBase + wordsPerLayer * c);
            QueueRange(command, first, static_cast<UWORD>(first + wordsPerLayer - 1));
        }
        // What only the controller on the unit knows.
        MakeSlaveLinkCreateSourceAndDestForLinkParam(name.c_str(), command, onDedodUri);
        QueueList(command, {0x1004, 0x1005}, false);
        QueueList(command, {0x1006, 0x1007});
    }
}

void cIPCtlrManagerRemoteParameterLink::AllowLocalIPCtrlLinks()
{
    mEnvironment.SetEngineIPCtlrLocalDeviceLinking(true);
    mEnvironment.SetSurfaceIPCtlrLocalDeviceLinking(true);
}

// ---- Metering ----

cMeteringRemoteParameterLink::cMeteringRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : mEnvironment(environment)
{
}

void cMeteringRemoteParameterLink::CreateStaticAssignments()
{
    mEnvironment.CreateMeteringRepeaterAssignments(mDedodUriPrefix + "Metering Sources", false, true);
}

// ---- Event log ----

void cEventLogRemoteParameterLink::CreateStaticAssignments()
{
    for (const auto& screen : RemoteSystemLinks::cEventLogScreens)
    {
        for (const auto& server : RemoteSystemLinks::cEventLogServers)
        {
            if (!server.mOnDedodUri && !HasSurface())
                continue;
            LinkEventLogClient(Prefix(server.mOnDedodUri) + server.mServer,
                               std::string(screen.mName) + " " + server.mUnitWord + " Event Log Client",
                               screen.mFormLinks, screen.mFormFeed);
        }
    }
}

void cEventLogRemoteParameterLink::LinkEventLogClient(const std::string& server, const std::string& client,
                                                      bool formLinks, bool formFeed)
{
    // Fixed directions: the log is the unit's.
    sParameterLinkingCommand toClient;
    FillPaths(server, client, toClient);
    sParameterLinkingCommand toServer;
    FillPaths(client, server, toServer);

    toClient.mSync = 1;
    Queue(toClient, 0x1001);
    toClient.mSync = 0;
    Queue(toClient, 0x1000);
    Queue(toClient, 0x1003, false);
    Queue(toServer, 0x1005, false);
    if (formLinks)
    {
        toClient.mSync = 1;
        Queue(toClient, 0x1002);
        toClient.mSync = 0;
    }
    if (formFeed)
    {
        Queue(toClient, 0x1007, false);
        QueueList(toServer, {0x1006, 0x1008}, false);
    }
}

// ---- Banks ----

cBankSwitcherRemoteParameterLink::cBankSwitcherRemoteParameterLink(iRemoteParameterLinkEnvironment& environment)
    : mEnvironment(environment)
{
}

void cBankSwitcherRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    for (const std::string& name : mEnvironment.GetSurfaceBankSwitcherNames())
        LinkRange(name.c_str(), false, 0x1001, 0x1001);
    LinkRuns("Bank Switcher Manager", false, {{0x1001, 0x1003}, {0x100D, 0x1013}, {0x1018, 0x101D}});
}

// ---- One row each ----

void cNameAndColourRemoteParameterLink::CreateStaticAssignments()
{
    const auto link = [this](const RemoteSystemLinks::sNameAndColourManager& manager, bool onDedodUri) {
        // The names of the n channels, then their colours.
        LinkRange(manager.mName, onDedodUri, 0x1000, static_cast<UWORD>(0x1000 + 2 * manager.mChannels - 1));
    };
    for (const auto& manager : RemoteSystemLinks::cEngineNameAndColourManagers)
        link(manager, true);
    if (HasSurface())
        link(RemoteSystemLinks::cSurfaceNameAndColourManager, false);
}

void cSoftkeyRemoteParameterLink::CreateStaticAssignments()
{
    if (HasSurface())
        LinkRange(SoftKeysProtocol::cManagerName, false, SoftKeysProtocol::P_SWITCH_SETTING,
                  UWORD(SoftKeysProtocol::P_LED_SETTING + SoftKeysProtocol::cNumberOfSoftKeys - 1));
}

void cSoftRotariesControlManagerRemoteParameterLink::CreateStaticAssignments()
{
    if (HasSurface())
    {
        using ParameterFamily::Method;
        using SoftRotariesProtocol::eProcessingPage;
        using SoftRotariesProtocol::eSettingsPage;
        // Each page of the processing screen, then the same of the settings screen.
        LinkList(SoftRotariesProtocol::cName, false,
                 {Method(eProcessingPage, 0), Method(eSettingsPage, 0), Method(eProcessingPage, 1),
                  Method(eSettingsPage, 1), Method(eProcessingPage, 2), Method(eSettingsPage, 2)});
    }
}

void cMIDIStripRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    for (int strip = 0; strip < RemoteSystemLinks::cMIDIStrips; ++strip)
    {
        using namespace ChannelStripProtocol::MIDI;
        using ParameterFamily::Method;
        // The settings and key modes, the control values and every key's
        // state (synced) and press (not synced).
        LinkRuns(ChannelStripProtocol::MIDIName(strip + 1), false,
                 {{Method(eSetting, 0), Method(eKeyMode, cNumberOfKeys - 1)},
                  {Method(eFaderPosition, 0), Method(eKeyState, 0, 0)},
                  {Method(eKeyState, 0, 1), Method(eKeyState, 0, 1), false},
                  {Method(eKeyState, 1, 0), Method(eKeyState, 1, 0)},
                  {Method(eKeyState, 1, 1), Method(eKeyState, 1, 1), false},
                  {Method(eKeyState, 2, 0), Method(eKeyState, 2, 0)},
                  {Method(eKeyState, 2, 1), Method(eKeyState, 2, 1), false}});
    }
}

void cMIDISettingsRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange(MIDIManagerProtocol::cName, true, MIDIManagerProtocol::P_CHANNEL, MIDIManagerProtocol::P_CHANNEL);
    LinkRuns("MIDI MMC Mediator", true, {{0x1000, 0x1005, false}});
}

void cSceneManagerRemoteParameterLink::CreateStaticAssignments()
{
    LinkList(SceneManagerProtocol::cName, true, {0x100B, 0x1009});
    if (HasSurface())
        LinkRange("Surface Scene Manager", false, 0x100B, 0x100B);
}

void cSceneSafeManagerRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Scene safe manager", true, 0x1001, 0x1007);
    if (HasSurface())
        LinkRange("Surface Scene Safe Manager", false, 0x1048, 0x1048);
}

void cLibraryManagerRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Library File Manager", command, false);
    QueueRuns(command, {{0x1000, 0x1003, false}});
    command.mSync = 1;
    Queue(command, 0x1004, false);
}

void cLastShowRecalledManagerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Last Show Recalled Manager", command, true);
    Queue(command, 0x1000);
    command.mSync = 1;
    Queue(command, 0x1001, false);
}

void cUserProfileRemoteParameterLink::CreateStaticAssignments()
{
    // The unit's profiles are the source, even when pushing, and the links
    // run one way: the program's own (user 0's blank one among them) never
    // overwrite the unit's.
    mLocalIsMaster = false;
    sParameterLinkingCommand command;
    command.mSync = 1;
    CreateSourceAndDestForLinkParam("User Profile Manager", command, true);
    QueueRange(command, 0x1000, 0x1009, false);
}

void cDateTimeManagerRemoteParameterLink::CreateStaticAssignments()
{
    // The unit's clock drives the local one.
    mLocalIsMaster = false;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Date Time Manager", command, true);
    Queue(command, 0x1000, false);
}

void cCustomMeteringManagerRemoteParameterLink::CreateStaticAssignments()
{
    if (HasSurface())
        LinkRange(CustomMeteringProtocol::cObjectName, false, PARAMETER_BASE,
                  UWORD(PARAMETER_BASE + CustomMeteringProtocol::cNumberOfParameters - 1));
}

void cSouthConfigManagerRemoteParameterLink::CreateStaticAssignments()
{
    if (!HasSurface())
        return;
    LinkRange("South Processing Config Manager", false, 0x1000, 0x1000);
    LinkRange("South Settings Config Manager", false, 0x1000, 0x1000);
}

void cDimmerRemoteParameterLink::CreateStaticAssignments()
{
    if (HasSurface())
        LinkRange("LED Brightness", false, 0x1000, 0x1005);
}
