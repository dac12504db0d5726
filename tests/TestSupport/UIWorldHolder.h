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
// forms and layer it was handed, the overlay and the real units), and then
// compared with the state it had when made: every network object on the
// router with its subscribers, the links waiting for a name, what is queued,
// the holder's fields and its managers. A case that leaves anything behind
// fails, naming what it left, and the next case gets a fresh holder. The
// holder and its router go at the end of the suite (or when a case that
// makes its own holder starts).

#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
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
            std::size_t& count = subscriptions[object->GetName()];
            if (object->GetSubscriberListBytes() > 0)
                for (UWORD parameter = 0; parameter < object->GetNumberOfParameters(); ++parameter)
                    count += object->GetNumberOfInformListItems(UWORD(PARAMETER_BASE + parameter));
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

struct sKeptHolder
{
    cUIManagerHolder* mHolder = nullptr;
    // The configurations the holder was made on.
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
    sHolderState mMade;
    cUserProfile mProfiles[cUIUserProfileManager::cNumberOfUsers];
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

// The world's holder and its router go (a case of its own is about to make
// them, or the suite is done).
inline void LetKeptHolderGo()
{
    sKeptHolder& kept = Kept();
    if (!kept.mHolder)
        return;
    DropHolder();
    gRegistryRouter->SyscallPoll();
    UninitialiseSyscall();
    kept = sKeptHolder();
}

// The world's holder, on its router: made, and its initial enquiry done,
// when the world has none or has one made on other configurations than the
// case's, and settled (tick: a router tick, delivered with what it starts).
// The case's scaling, fonts, graphics and configuration source are set
// before.
inline cUIManagerHolder* KeptHolder(const std::function<void()>& tick, const sMixerConfigurationSettings& mixer,
                                    const sInputConfigurationSettings& input)
{
    sKeptHolder& kept = Kept();
    const bool sameConfigurations =
        kept.mMixer == mixer && std::equal(std::begin(kept.mInput.mPairIsStereo), std::end(kept.mInput.mPairIsStereo),
                                           std::begin(input.mPairIsStereo));
    if (kept.mHolder && !sameConfigurations)
        LetKeptHolderGo();
    if (kept.mHolder)
        return kept.mHolder;
    kept.mMixer = mixer;
    kept.mInput = input;
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    kept.mHolder = MakeHolder();
    kept.mHolder->InitialEnquiryComplete("", "");
    // As started: the IP controller managers build their first selection
    // after their count of idle ticks, the last of the holder's own steps.
    Settle(tick);
    for (int ticks = 0; ticks <= cIPCtlrUIManager::cRebuildTicks; ++ticks)
        tick();
    Settle(tick);
    kept.mMade = HolderState(*kept.mHolder);
    if (cUIUserProfileManager* profiles = kept.mHolder->GetUIUserProfileManager())
        for (UWORD user = 0; user < cUIUserProfileManager::cNumberOfUsers; ++user)
            kept.mProfiles[user] = profiles->GetUserProfile(user);
    return kept.mHolder;
}

// As a case leaves the world's holder (its forms gone, what it made on the
// router taken down): the holder put back where it is the holder's own to
// set, settled, then compared with the holder as made. What differs is what the case
// left; the holder goes with it, so that the next case starts fresh.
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
    std::vector<std::string> left = HolderState(holder).Differences(kept.mMade);
    if (!left.empty())
        LetKeptHolderGo();
    return left;
}
} // namespace UIWorld
