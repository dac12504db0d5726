#pragma once

// The user interface's test world (UIWorld.h): the UI manager holder, made
// on the clients' servers a fixture set up before, and taken down before them.
//
// A fixture whose cases need no servers of their own may keep the world's
// holder instead (KeptHolder): one holder, on a registry router of the
// world's, made with its initial enquiry for the first case of a test suite
// and handed to the suite's later cases, at whatever scaling they run (no
// part of the holder is made at a scaling; the world's own test pins that).
// As a case leaves (LeaveKeptHolder) the holder is put back to a fresh
// holder's state where that is the holder's own to set (the selection, the
// forms and layer it was handed, the overlay and the real units, the users'
// profiles and the channels' names and colours a form edits), and then
// compared with the state it had when made: every network object on the
// router with its subscribers, the links waiting for a name, what is queued,
// the holder's fields and its managers. A case that leaves anything behind
// fails, naming what it left, and the next case gets a fresh holder. The
// holder and its router go at the end of the suite (or when a case that
// makes its own holder starts). A suite that may keep the holder too can
// take it over from the suite before (HandOnKeptHolder): the holder waits
// between the two, and goes as any other suite's first case starts, or at the
// program's end.
//
// A world whose holder's clients need objects of its own on the router to
// find (a show file manager, an engine's identification) hands KeptHolder
// those servers (sServers): they are made before the holder, kept with it,
// put back and compared with their state when made as a case leaves, and go
// just after it. What a case changed in them is the case's to change (a
// configuration it applied, a name it gave): the holder and the servers go
// with it, unnamed, and the next case gets them fresh, as a world built
// for each case would give it. A case handing other servers (or none) gets a
// holder of its own.

#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMCommon/Surface/sLibraryKey.h"
#include "ZEMCommon/Surface/sShowKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace UIWorld
{
inline cUIManagerHolder* MakeHolder()
{
    return cUIManagerHolder::CreateInstance();
}

inline void DropHolder()
{
    cUIManagerHolder::DeleteInstance();
}

// What a case could leave in the holder and its router for the next case to
// see, as "what: value" lines.
struct sHolderState
{
    std::map<std::string, std::string> mEntries;

    // The lines of other that differ here, or are only on one side.
    std::vector<std::string> Differences(const sHolderState& other) const
    {
        std::vector<std::string> differences;
        for (const auto& entry : mEntries)
        {
            const auto there = other.mEntries.find(entry.first);
            if (there == other.mEntries.end())
                differences.push_back(entry.first + ": " + entry.second + ", none when made");
            else if (there->second != entry.second)
                differences.push_back(entry.first + ": " + entry.second + ", " + there->second + " when made");
        }
        for (const auto& entry : other.mEntries)
            if (!mEntries.count(entry.first))
                differences.push_back(entry.first + ": gone, " + entry.second + " when made");
        return differences;
    }
};

template<typename tValue>
std::string StateText(const tValue& value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

inline std::string StateText(const void* pointer)
{
    return pointer ? StateText(reinterpret_cast<std::uintptr_t>(pointer)) : std::string("null");
}

// The places the show and library clients keep a list for.
constexpr eShowLocation cShowLocations[] = {eShowLocationFactory, eShowLocationUser, eShowLocationUSB,
                                            eShowLocationInternal};
constexpr eLibraryLocation cLibraryLocations[] = {eLibraryLocationFactory, eLibraryLocationUser, eLibraryLocationUSB};

inline sHolderState HolderState(cUIManagerHolder& holder)
{
    sHolderState state;
    auto& entries = state.mEntries;
    // The network objects, by name (several may share one), with the
    // subscriptions to their parameters and the informers they are listed
    // with: what their lists hold, not the room the lists keep once a
    // subscriber has gone.
    std::map<std::string, int> objects;
    std::map<std::string, std::size_t> subscriptions;
    std::map<std::string, std::size_t> informers;
    for (int handle = 1; handle <= KVNet::cMaxHandles; ++handle)
        if (const cNetObject* object = gRegistryRouter->GetObject(UWORD(handle)))
        {
            ++objects[object->GetName()];
            subscriptions[object->GetName()] += object->GetNumberOfSubscriptions();
            informers[object->GetName()] += std::size_t(object->GetDeleteListSize());
        }
    for (const auto& object : objects)
        entries["object \"" + object.first + "\""] = StateText(object.second) + " held, subscriptions " +
                                                     StateText(subscriptions[object.first]) + ", informers " +
                                                     StateText(informers[object.first]);
    std::vector<std::string> parked = gSystemBuilder->GetParkedNames();
    std::sort(parked.begin(), parked.end());
    for (const std::string& name : parked)
        entries["links waiting for \"" + name + "\""] = "yes";
    entries["messages queued"] = StateText(gRegistryRouter->GetNumberOfMessagesInBuffer());
    entries["builder busy"] = StateText(gSystemBuilder->IsBusy());
    // The holder's own.
    entries["holder instance"] = StateText(cUIManagerHolder::Instance() == &holder);
    entries["selected channel"] = StateText(holder.GetCurrentlySelectedChannel());
    entries["mix channel"] = StateText(holder.GetCurrentMixChannel());
    entries["spill channel"] = StateText(holder.GetCurrentSpillChannel());
    entries["selected strip"] = StateText(int(holder.GetCurrentlySelectedStripNumber())) + " bank " +
                                StateText(int(holder.GetCurrentlySelectedBank())) + " layer " +
                                StateText(int(holder.GetCurrentlySelectedLayer()));
    entries["home screen"] = StateText(holder.GetHomeScreen());
    entries["north-west corner form"] = StateText(holder.GetNorthWestCornerForm());
    entries["frames-per-second overlay"] = StateText(holder.GetFPSWidget());
    entries["engine's connection counter"] = StateText(holder.GetTarvexNetworkConnectionCounter());
    entries["surface's connection counter"] = StateText(holder.GetSurfaceNetworkConnectionCounter());
    entries["engine's network settings"] = StateText(holder.GetTarvexNetworkSettingsManager());
    entries["surface's network settings"] = StateText(holder.GetSurfaceNetworkSettingsManager());
    entries["real units"] = StateText(cUIManagerHolder::GetRemoteUnits());
    entries["application type"] = StateText(int(cUIManagerHolder::GetApplicationType()));
    entries["image caches"] = StateText(holder.GetRotaryImages()) + " " + StateText(holder.GetCompImages()) + " " +
                              StateText(holder.GetPreampModelImages()) + " " + StateText(holder.GetFXImages()) + " " +
                              StateText(holder.GetDynamicsImages());
    // What hangs below the holder, by class.
    std::map<std::string, int> children;
    for (const QObject* child : holder.findChildren<QObject*>())
        ++children[child->metaObject()->className()];
    for (const auto& child : children)
        entries["holder's child " + child.first] = StateText(child.second);
    // The channels' names and colours.
    if (const cUINameColourManager* names = holder.GetUINameColourManager())
        for (int type = eChannelStripInput; type <= eChannelStripMIDI; ++type)
        {
            std::string text;
            for (const QString& name : names->GetNames(eChannelStripType(type)))
                text += name.toStdString() + ";";
            for (eLCDBacklightColours colour : names->GetColours(eChannelStripType(type)))
                text += StateText(int(colour)) + " ";
            if (!text.empty())
                entries["names and colours of strip type " + StateText(type)] = text;
        }
    // The shows and libraries the clients were told of, and what they have
    // still to send.
    if (cShowManagerClient* shows = holder.GetShowManagerClient())
    {
        for (eShowLocation location : cShowLocations)
        {
            QList<sShowKey> keys;
            shows->GetShows(keys, location);
            std::string names;
            for (const sShowKey& key : keys)
                names += key.mName.toStdString() + ";";
            entries["shows at " + StateText(int(location))] = names;
        }
        entries["last recalled show"] = shows->GetLastRecalledShowName().toStdString();
    }
    if (cLibraryManagerClient* libraries = holder.GetLibraryManagerClient())
    {
        for (eLibraryLocation location : cLibraryLocations)
        {
            QList<sLibraryKey> keys;
            libraries->GetLibraries(keys, location);
            std::string names;
            for (const sLibraryKey& key : keys)
                names += key.mName.toStdString() + "/" + StateText(int(key.mType)) + ";";
            entries["libraries at " + StateText(int(location))] = names;
        }
        entries["library client"] = StateText(int(libraries->GetState())) + ", " +
                                    StateText(libraries->GetNumberOfQueuedCommands()) + " queued, " +
                                    libraries->WorkUnderWay();
    }
    // The managers' values a setup form edits.
    if (cUIUserProfileManager* profiles = holder.GetUIUserProfileManager())
    {
        entries["current user"] = StateText(profiles->GetCurrentUserID());
        entries["login back-off"] = StateText(profiles->LoginBackOff().RemainingMs() > 0);
        for (UWORD user = 0; user < cUIUserProfileManager::cNumberOfUsers; ++user)
        {
            const cUserProfile profile = profiles->GetUserProfile(user);
            std::ostringstream text;
            text << profile.mName << " / " << profile.mPassword << " / " << profile.mActive << " / " << profile.mComment
                 << " / " << profile.mLoginScene << " / ";
            for (bool permitted : profile.mPermissions)
                text << (permitted ? '1' : '0');
            entries["user profile " + StateText(user)] = text.str();
        }
    }
    return state;
}

// What a world makes for the holder's clients to find, kept with the holder.
struct sServers
{
    // Which world's: a holder kept with other servers is let go.
    std::string mKind;
    // Made on the world's router before the holder.
    std::function<std::shared_ptr<void>()> mMake;
    // As a case leaves, before the comparison: what a case may change in them put back.
    std::function<void(void*)> mPutBack;
    // What a case could change in them (or, through them, in the holder), as
    // "what: value" lines.
    std::function<void(const void*, std::map<std::string, std::string>&)> mState;
    // Run on the holder just made, before its initial enquiry (a world whose
    // cases need what the holder's Init makes, or what its enquiry made
    // makes: the hook may run the enquiry itself, which is then done once).
    std::function<void(cUIManagerHolder&)> mHolderMade;
};

struct sKeptHolder
{
    cUIManagerHolder* mHolder = nullptr;
    sServers mServersMade;
    std::shared_ptr<void> mServers;
    sHolderState mServersState;
    // Between a suite that handed the holder on and the next.
    bool mHandedOn = false;
    // The configurations the holder was made on.
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
    sHolderState mMade;
    cUserProfile mProfiles[cUIUserProfileManager::cNumberOfUsers];
    // The channels' names and colours as made, by strip type.
    std::map<int, QList<QString>> mNames;
    std::map<int, QList<eLCDBacklightColours>> mColours;
};

inline sKeptHolder& Kept()
{
    static sKeptHolder kept;
    return kept;
}

inline bool HolderKept()
{
    return Kept().mHolder != nullptr;
}

// Ticks until the builder has made what it was asked and nothing is queued.
inline void Settle(const std::function<void()>& tick)
{
    WaitUntil([&tick] {
        tick();
        return !gSystemBuilder->IsBusy() && gRegistryRouter->GetNumberOfMessagesInBuffer() == 0;
    });
}

// The state of the servers kept with the holder.
inline sHolderState ServersState()
{
    sKeptHolder& kept = Kept();
    sHolderState state;
    if (kept.mServers && kept.mServersMade.mState)
        kept.mServersMade.mState(kept.mServers.get(), state.mEntries);
    return state;
}

// The servers kept with the holder, as the world that made them knows them.
template<typename tServers>
tServers* KeptServers()
{
    return static_cast<tServers*>(Kept().mServers.get());
}

// The world's holder and its router go (a case of its own is about to make
// them, or the suite is done).
inline void LetKeptHolderGo()
{
    sKeptHolder& kept = Kept();
    if (!kept.mHolder)
        return;
    DropHolder();
    gRegistryRouter->SyscallPoll();
    kept.mServers.reset();
    gRegistryRouter->SyscallPoll();
    UninitialiseSyscall();
    kept = sKeptHolder();
}

// As a suite that kept the holder ends: the holder waits for the next suite.
inline void HandOnKeptHolder()
{
    Kept().mHandedOn = Kept().mHolder != nullptr;
}

// As a suite whose cases may keep the holder starts: it takes over the
// holder handed on (its first case lets it go when it keeps none, or keeps
// it on other configurations or servers).
inline void TakeOverKeptHolder()
{
    Kept().mHandedOn = false;
}

// Lets a holder handed on go as the first case of a suite that did not take
// it over starts, before the case's fixture is made.
class cHandedOnHolderListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (Kept().mHandedOn)
            LetKeptHolderGo();
    }
};

// The holder still kept when the program's cases are done goes before the
// rest of the world (environments are taken down last made first).
class cKeptHolderEnvironment : public ::testing::Environment
{
public:
    void TearDown() override { LetKeptHolderGo(); }
};

// Registered before main, once per program whatever includes this.
inline const bool gHandedOnHolderListener = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new cHandedOnHolderListener);
    ::testing::AddGlobalTestEnvironment(new cKeptHolderEnvironment);
    return true;
}();

// The world's holder, on its router: made, and its initial enquiry done,
// when the world has none or has one made on other configurations than the
// case's, and settled (tick: a router tick, delivered with what it starts).
// The case's scaling, fonts, graphics and configuration source are set
// before.
inline cUIManagerHolder* KeptHolder(const std::function<void()>& tick, const sMixerConfigurationSettings& mixer,
                                    const sInputConfigurationSettings& input, const sServers& servers = sServers())
{
    sKeptHolder& kept = Kept();
    const bool sameConfigurations =
        kept.mMixer == mixer && std::equal(std::begin(kept.mInput.mPairIsStereo), std::end(kept.mInput.mPairIsStereo),
                                           std::begin(input.mPairIsStereo));
    if (kept.mHolder && (!sameConfigurations || kept.mServersMade.mKind != servers.mKind))
        LetKeptHolderGo();
    if (kept.mHolder)
        return kept.mHolder;
    kept.mMixer = mixer;
    kept.mInput = input;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    kept.mServersMade = servers;
    if (servers.mMake)
    {
        kept.mServers = servers.mMake();
        Settle(tick);
    }
    kept.mHolder = MakeHolder();
    if (servers.mHolderMade)
        servers.mHolderMade(*kept.mHolder);
    kept.mHolder->InitialEnquiryComplete("", "");
    // As started: the IP controller managers build their first selection
    // after their count of idle ticks, the last of the holder's own steps.
    Settle(tick);
    for (int ticks = 0; ticks <= cIPCtlrUIManager::cRebuildTicks; ++ticks)
        tick();
    Settle(tick);
    kept.mMade = HolderState(*kept.mHolder);
    kept.mServersState = ServersState();
    if (cUIUserProfileManager* profiles = kept.mHolder->GetUIUserProfileManager())
        for (UWORD user = 0; user < cUIUserProfileManager::cNumberOfUsers; ++user)
            kept.mProfiles[user] = profiles->GetUserProfile(user);
    if (const cUINameColourManager* names = kept.mHolder->GetUINameColourManager())
        for (int type = eChannelStripInput; type <= eChannelStripMIDI; ++type)
        {
            kept.mNames[type] = names->GetNames(eChannelStripType(type));
            kept.mColours[type] = names->GetColours(eChannelStripType(type));
        }
    return kept.mHolder;
}

// The channels' names and colours in the holder's manager set back to
// those it had when made, where they differ.
inline void PutNamesBack(cUIManagerHolder& holder)
{
    sKeptHolder& kept = Kept();
    cUINameColourManager* names = holder.GetUINameColourManager();
    if (!names)
        return;
    // The right input of a stereo pair has no entry a task reaches (its
    // tasks name the pair's left input): a difference there stays, named.
    sInputConfigurationSettings pairs;
    if (!cProjectUIUtility::GetConfigurationSource().GetInputConfiguration(pairs))
        pairs = sInputConfigurationSettings();
    const auto reached = [&pairs](int type, int index) {
        return type != eChannelStripInput || (index & 1) == 0 || !pairs.IsInputStereo(UBYTE(index - 1));
    };
    QList<sUINCMNameTask> nameTasks;
    QList<sUINCMColourTask> colourTasks;
    for (int type = eChannelStripInput; type <= eChannelStripMIDI; ++type)
    {
        const QList<QString> nowNames = names->GetNames(eChannelStripType(type));
        const QList<QString>& madeNames = kept.mNames[type];
        for (int index = 0; index < std::min(nowNames.size(), madeNames.size()); ++index)
            if (nowNames[index] != madeNames[index] && reached(type, index))
                nameTasks.append(
                    sUINCMNameTask{sChannelStripKey(eChannelStripType(type), UBYTE(index)), madeNames[index]});
        const QList<eLCDBacklightColours> nowColours = names->GetColours(eChannelStripType(type));
        const QList<eLCDBacklightColours>& madeColours = kept.mColours[type];
        for (int index = 0; index < std::min(nowColours.size(), madeColours.size()); ++index)
            if (nowColours[index] != madeColours[index] && reached(type, index))
                colourTasks.append(
                    sUINCMColourTask(sChannelStripKey(eChannelStripType(type), UBYTE(index)), madeColours[index]));
    }
    if (!nameTasks.isEmpty())
        names->PerformNameTasks(nameTasks);
    if (!colourTasks.isEmpty())
        names->PerformColourTasks(colourTasks);
}

// As a case leaves the world's holder (its forms gone, what it made on the
// router taken down): the holder put back where it is the holder's own to
// set, settled, then compared with the holder as made. What differs is what the case
// left; the holder goes with it, so that the next case starts fresh. The
// holder and its servers go unnamed when what differs is in the servers only.
inline std::vector<std::string> LeaveKeptHolder(const std::function<void()>& tick)
{
    sKeptHolder& kept = Kept();
    if (!kept.mHolder)
        return {};
    cUIManagerHolder& holder = *kept.mHolder;
    gRegistryRouter->SyscallPoll();
    holder.SetCurrentlySelectedChannel(nullptr);
    holder.SetCurrentMixChannel(nullptr);
    holder.SetCurrentSpillChannel(nullptr);
    holder.SetCurrentlySelectedStrip(0, eBank(3), 0);
    holder.SetHomeScreen(nullptr);
    holder.SetNorthWestCornerForm(nullptr);
    holder.SetGlobalLayer(nullptr);
    holder.RemoveFPS();
    cUIManagerHolder::SetRemoteUnits(nullptr);
    // The users' profiles as made (a form edits them in the manager); the
    // manager sends a changed one on its next tick, to no one here.
    if (cUIUserProfileManager* profiles = holder.GetUIUserProfileManager())
        for (UWORD user = 0; user < cUIUserProfileManager::cNumberOfUsers; ++user)
            profiles->SetUserProfile(user, kept.mProfiles[user]);
    // What the case's objects asked of the builder as they went is done.
    Settle(tick);
    // The shows and libraries a server told the clients of, as a fresh
    // holder that no server has told of any.
    if (cShowManagerClient* shows = holder.GetShowManagerClient())
        for (eShowLocation location : cShowLocations)
            shows->RemoveShowsByLocation(location);
    if (cLibraryManagerClient* libraries = holder.GetLibraryManagerClient())
        for (eLibraryLocation location : cLibraryLocations)
            libraries->RemoveLibrariesByLocation(location);
    if (kept.mServers && kept.mServersMade.mPutBack)
        kept.mServersMade.mPutBack(kept.mServers.get());
    // The channels' names and colours as made (a form renames and colours
    // them in the manager), once the servers are. The manager sends what
    // changed on its next tick.
    PutNamesBack(holder);
    Settle(tick);
    if (!ServersState().Differences(kept.mServersState).empty())
    {
        LetKeptHolderGo();
        return {};
    }
    std::vector<std::string> left = HolderState(holder).Differences(kept.mMade);
    if (!left.empty())
        LetKeptHolderGo();
    return left;
}
} // namespace UIWorld
