/*
 * Queues the links of the system-wide areas, from ganging, IP controllers, metering and event logs
 * to scenes, MIDI, profiles and clock. The base class stores prefixes and direction and then calls
 * CreateStaticAssignments, where each family names its objects and parameter ranges. Links to
 * surface objects are made only when a surface prefix is present. Most families let mLocalIsMaster
 * choose the source; the event log, the user profiles, the date and time and part of the
 * IP-controller state fix the unit as the source. Ganging and IP controllers also change local
 * linking through the environment, and each has a method that restores it after the connection.
 */
#include "cSystemRemoteParameterLinks.h"

#include "DedodUri/Protocol/IPControllerProtocol.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "DedodUri/Protocol/NameColourProtocol.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/ChannelStripProtocol.h"
#include "Surface/Protocol/SoftKeysProtocol.h"
#include "Surface/Protocol/SoftRotariesProtocol.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "Surface/Protocol/SurfaceMIDIProtocol.h"
#include "Surface/Protocol/UserFilesProtocol.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

namespace RemoteSystemLinks
{
// A constant expression, so a null result from Find would stop the build rather than fail at run
// time.
constexpr int cMIDIStrips = ChannelTypes::Find(eChannelStripMIDI)->mCount;

// The screens whose event-log clients follow the units' servers; the home
// screen's before the event-log form's.
struct sEventLogScreen
{
    const char* mName;
    // Adds the synced two-way link of 0x1002.
    bool mFormLinks;
    // Adds the one-way links: 0x1007 to the client, 0x1006 and 0x1008 back to the server.
    bool mFormFeed;
};
constexpr sEventLogScreen cEventLogScreens[] = {{"Home Screen", false, false}, {"Event Log Form", true, true}};

struct sEventLogServer
{
    const char* mServer;
    // Middle part of the client's name, which tells apart the clients of one screen.
    const char* mUnitWord;
    // Selects the prefix of the server's path; rows with false are skipped when there is no
    // surface.
    bool mOnDedodUri;
};
// The first two rows name the same server object on two units, so only the prefix and the unit
// word distinguish them.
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
        // The gangs are unlinked while the flag is still clear, and the flag then records that
        // this was done. A second connection without a relink in between finds it set and does not
        // unlink again.
        mEnvironment.UnlinkLocalGangs();
        mEnvironment.SetPreventLocalGangLinking(true);
    }
    // Comes last, because the base class queues the unit's gang links straight away.
    cRemoteParameterLink::CreateAssignments(dedodUriPrefix, surfacePrefix, localIsMaster);
}

void cChannelGangingRemoteParameterLink::CreateStaticAssignments()
{
    LinkRange("Channel Ganging", true, 0x1000, 0x100F);
}

void cChannelGangingRemoteParameterLink::ReLinkLocalChannelGangs()
{
    // Without local ganging, or when nothing was suppressed, there is nothing to restore; this
    // keeps gangs that are already linked from being linked twice.
    if (!mEnvironment.HasLocalChannelGanging() || !mEnvironment.GetPreventLocalGangLinking())
        return;
    // Cleared before linking, so that LinkLocalGangs runs with the flag in the same state as
    // UnlinkLocalGangs did.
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
    // Local device linking goes off before any manager is linked to the unit's. The surface's
    // switch is touched only if there is a surface to take over.
    mEnvironment.SetEngineIPCtlrLocalDeviceLinking(false);
    if (HasSurface())
        mEnvironment.SetSurfaceIPCtlrLocalDeviceLinking(false);
    LinkManagers(IPControllerProtocol::cLumbraManagerNamePattern, IPControllerProtocol::cLumbra, true);
    LinkManagers(IPControllerProtocol::cFennixManagerNamePattern, IPControllerProtocol::cFennix, true);
    if (!HasSurface())
        return;
    LinkManagers(SurfaceIPControllerProtocol::cLumbraManagerNamePattern, IPControllerProtocol::cLumbra, false);
    LinkManagers(SurfaceIPControllerProtocol::cFennixManagerNamePattern, IPControllerProtocol::cFennix, false);
}

void cIPCtlrManagerRemoteParameterLink::LinkManagers(const char* format, const IPControllerProtocol::sModel& model,
                                                     bool onDedodUri)
{
    using namespace IPControllerProtocol;
    // One command serves all managers of the model; mSync stays 1 throughout, as nothing below
    // changes it.
    sParameterLinkingCommand command;
    command.mSync = 1;
    for (int index = 0; index < cManagersPerModel; ++index)
    {
        const std::string name = NumberedName(format, index);
        // The paths are composed afresh for each manager, also because the previous round left
        // them with the unit as the source.
        CreateSourceAndDestForLinkParam(name.c_str(), command, onDedodUri);
        QueueList(command, {Method(P_HOST_NAME), Method(P_NUMBER_OF_LAYERS), Method(P_CURRENT_LAYER),
                            Method(P_DEFAULT_MIX_CHANNEL)});
        for (int layer = 0; layer < cNumberOfLayers; ++layer)
        {
            for (int k = 0; k < model.mSwitches; ++k)
            {
                // Settings are numbered layer after layer: with 4 switches per layer, switch 2 of
                // layer 1 has index 4 * 1 + 2 = 6. Its LED uses the same index in its own family.
                Queue(command, Method(model, eSwitchSettings, model.mSwitches * layer + k));
                Queue(command, Method(model, eLEDSettings, model.mSwitches * layer + k));
            }
            // The knobs of a layer are consecutive and go as one range: with 3 knobs, layer 2
            // starts at index 6 and the range covers 6 to 8.
            const UWORD first = Method(model, eKnobSettings, model.mKnobs * layer);
            QueueRange(command, first, static_cast<UWORD>(first + model.mKnobs - 1));
        }
        // What only the controller on the unit knows.
        MakeSlaveLinkCreateSourceAndDestForLinkParam(name.c_str(), command, onDedodUri);
        // Connection and error state flow only from the unit. Unit name and network settings start
        // from the unit too, but are linked both ways, so later local edits reach it.
        QueueList(command, {Method(P_CONNECTION_STATE), Method(P_ERROR_STATE)}, false);
        QueueList(command, {Method(P_UNIT_NAME), Method(P_NETWORK_SETTINGS)});
    }
}

void cIPCtlrManagerRemoteParameterLink::AllowLocalIPCtrlLinks()
{
    // Both switches go on whether or not the connection had a surface.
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
    // No command is composed here: the environment makes the repeater's assignments from the full
    // path of the unit's metering source, and mLocalIsMaster plays no part.
    mEnvironment.CreateMeteringRepeaterAssignments(mDedodUriPrefix + MeteringSourcesProtocol::cName, false, true);
}

// ---- Event log ----

void cEventLogRemoteParameterLink::CreateStaticAssignments()
{
    // Two screens and five servers give ten clients with a surface; without one only the first
    // server row remains, which gives two.
    for (const auto& screen : RemoteSystemLinks::cEventLogScreens)
    {
        for (const auto& server : RemoteSystemLinks::cEventLogServers)
        {
            // The skip is needed because an empty prefix would turn the server's path into that of
            // a local object.
            if (!server.mOnDedodUri && !HasSurface())
                continue;
            // The first pairing links the unit's "Event Log Server" to "Home Screen Tarvex Event
            // Log Client". The words and spaces have to match the client object's name exactly.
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
    // FillPaths is used directly because it ignores mLocalIsMaster. The second command holds the
    // same two paths reversed, for what the client sends to the server.
    FillPaths(server, client, toClient);
    sParameterLinkingCommand toServer;
    FillPaths(client, server, toServer);

    // The flag stays on the command until it is changed, so the order of these lines matters:
    // 0x1001 is synced, 0x1000 and 0x1003 are not.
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
        // Cleared again so that 0x1007 below is queued without sync.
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
    // The bank switchers' names come from the environment, and each switcher has just the one
    // parameter linked.
    for (const std::string& name : mEnvironment.GetSurfaceBankSwitcherNames())
        LinkRange(name.c_str(), false, 0x1001, 0x1001);
    using namespace BankSwitcherManagerProtocol;
    // The PAFL choices, the rotary and display settings up to the sends, and
    // the spill settings before the spilled channel.
    LinkRuns(cName, false,
             {{Method(P_PAFL_TO_SELECT), Method(P_MIX_PAFL_TO_MIX)},
              {Method(P_CUSTOM_ROTARY), Method(P_NO_SENDS)},
              {Method(P_SPILL_MODE), UWORD(Method(P_SPILL_CHANNEL) - 1)}});
}

// ---- One row each ----

void cNameAndColourRemoteParameterLink::CreateStaticAssignments()
{
    // The names of the n channels, then their colours.
    for (const NameColourProtocol::sManager& manager : NameColourProtocol::cManagers)
        LinkRange(manager.mName, true, NameColourProtocol::NameMethod(0),
                  NameColourProtocol::LastMethod(manager.mManager));
    // The colours follow the names, so one range covers both: it starts at the name of strip 0 and
    // ends at the colour of the last strip, whose index is the count less one.
    if (HasSurface())
        LinkRange(SurfaceMIDIProtocol::cStripNameColourManagerName, false, NameColourProtocol::NameMethod(0),
                  NameColourProtocol::ColourMethod(RemoteSystemLinks::cMIDIStrips, RemoteSystemLinks::cMIDIStrips - 1));
}

void cSoftkeyRemoteParameterLink::CreateStaticAssignments()
{
    // Runs from the first switch setting to the last LED setting, including whatever lies between
    // the two blocks.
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
    // Strip objects are numbered from 1, hence strip + 1. The state and press runs are written out
    // for keys 0 to 2, while the key modes follow cNumberOfKeys; a different number of keys means
    // editing the runs too.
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
    // The false in the run overrides the default sync of LinkRuns, so these six parameters are
    // linked without it.
    LinkRuns("MIDI MMC Mediator", true, {{0x1000, 0x1005, false}});
}

void cSceneManagerRemoteParameterLink::CreateStaticAssignments()
{
    LinkList(SceneManagerProtocol::cName, true,
             {SceneManagerProtocol::P_PREVIEW_MODE, SceneManagerProtocol::P_UPDATE_STATUS});
    // The surface's scene manager shares only the preview mode; the update status is linked with
    // the engine's manager alone.
    if (HasSurface())
        LinkRange(SurfaceScenesProtocol::cSceneManagerName, false, SceneManagerProtocol::P_PREVIEW_MODE,
                  SceneManagerProtocol::P_PREVIEW_MODE);
}

void cSceneSafeManagerRemoteParameterLink::CreateStaticAssignments()
{
    // Takes the safes as one block, so the areas have to stay consecutive between the input area
    // and the other area.
    LinkRange(SceneManagerProtocol::cSafesManagerName, true, SceneManagerProtocol::Safes::P_INPUT_AREA,
              SceneManagerProtocol::Safes::P_OTHER_AREA);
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
    // QueueRuns has left the flag at 0 from its run, so it is set again for 0x1004, which goes one
    // way from whichever side is the source.
    command.mSync = 1;
    Queue(command, 0x1004, false);
}

void cLastShowRecalledManagerRemoteParameterLink::CreateStaticAssignments()
{
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Last Show Recalled Manager", command, true);
    Queue(command, 0x1000);
    // Set only now, so that it applies to 0x1001 and not to the two-way link queued before it.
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
    // The direction has to be forced before this call, which reads it to order the paths. The
    // member stays false until the next CreateAssignments stores the caller's value again.
    CreateSourceAndDestForLinkParam("User Profile Manager", command, true);
    QueueRange(command, 0x1000, 0x1009, false);
}

void cDateTimeManagerRemoteParameterLink::CreateStaticAssignments()
{
    // The unit's clock drives the local one.
    mLocalIsMaster = false;
    sParameterLinkingCommand command;
    CreateSourceAndDestForLinkParam("Date Time Manager", command, true);
    // Queued one way, so a change of the local date or time is not sent back to the unit.
    Queue(command, 0x1000, false);
}

void cCustomMeteringManagerRemoteParameterLink::CreateStaticAssignments()
{
    // The last parameter is the base plus the count less one: ten parameters would run from
    // PARAMETER_BASE to PARAMETER_BASE + 9.
    if (HasSurface())
        LinkRange(CustomMeteringProtocol::cObjectName, false, PARAMETER_BASE,
                  UWORD(PARAMETER_BASE + CustomMeteringProtocol::cNumberOfParameters - 1));
}

void cSouthConfigManagerRemoteParameterLink::CreateStaticAssignments()
{
    // Both configuration managers sit on the surface, and each has a single parameter to link.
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
