/*
 * Lets a test watch how the audio core builds, drives and tears down its parts. The core asks the
 * factory for a part, the matching Create method notes the call through Hook(), and Make() returns
 * a new part that holds a reference to the shared log. From then on the part writes its own
 * creation, calls and deletion there, so the order across different parts can be compared. Since
 * the parts write to the log even while being destroyed, the provider has to outlive everything
 * the core made with it.
 */
#pragma once

// A provider of every subsystem of the audio core in which every hook builds
// a stand-in that logs its construction and destruction (and the calls the
// core makes on it) in one shared log, with the storage cursor at the moment
// it was asked for. The input and mix channels are the real default
// channels, wrapped so that they are logged as well. One hook can be told to
// take a storage block, to show where it lands among the others.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class cAudioCorePartLog
{
public:
    // Part names in the order of construction and destruction. A name that is built twice appears
    // twice.
    std::vector<std::string> mCreated;
    std::vector<std::string> mDeleted;
    // Calls the core made on the parts: "<part>.<call>".
    std::vector<std::string> mCalls;
    // Hook name (first call of each), in the order the hooks were first called.
    std::vector<std::string> mHookOrder;
    // The storage cursor for each part name, read before the part takes anything. A later part of
    // the same name overwrites the entry.
    std::map<std::string, std::size_t> mCursorAt;
    // The arguments of each front end, by name. The struct holds its left and right texts as
    // pointers, so the two maps below keep copies that stay readable after the call, with an empty
    // string for null.
    std::map<std::string, sAudioCoreFrontEndArguments> mFrontEnds;
    std::map<std::string, std::string> mFrontEndLeft;
    std::map<std::string, std::string> mFrontEndRight;
    // The last recall-filter flag each part that keeps one was handed.
    std::map<std::string, bool> mRecallFlags;

    // Counts exact matches only, adding each comparison as 0 or 1: "input 1.Reset" does not count
    // "input 10.Reset".
    int CountCalls(const std::string& call) const
    {
        int count = 0;
        for (const std::string& c : mCalls)
            count += c == call;
        return count;
    }
};

// Logs the life of a stand-in of any role.
template<typename tRole>
class cAudioCoreLoggedPart : public tRole
{
public:
    cAudioCoreLoggedPart(cAudioCorePartLog& log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
        // Logs mName and not name, which was moved from in the initialiser list.
        mLog.mCreated.push_back(mName);
    }
    // Runs after the members of the derived class are gone, so a wrapped channel is logged as
    // deleted only once its real channel has been destroyed.
    ~cAudioCoreLoggedPart() override { mLog.mDeleted.push_back(mName); }

protected:
    // The text is copied into the log at once, so callers may pass the c_str() of a temporary
    // string.
    void Call(const char* what) { mLog.mCalls.push_back(mName + "." + what); }
    cAudioCorePartLog& mLog;
    std::string mName;
};

class cAudioCoreFakeFollower : public cAudioCoreLoggedPart<iAudioCoreConfigurationFollower>
{
public:
    using cAudioCoreLoggedPart::cAudioCoreLoggedPart;
    void NewMixerConfiguration() override { Call("NewMixerConfiguration"); }
    void NewInputStereoConfiguration() override { Call("NewInputStereoConfiguration"); }
};

// Keeps no safes of its own: the core then takes each scene's filter as it is.
class cAudioCoreFakeSceneSafes : public cAudioCoreLoggedPart<iAudioCoreSceneSafeManager>
{
public:
    using cAudioCoreLoggedPart::cAudioCoreLoggedPart;
    void NewMixerConfiguration() override { Call("NewMixerConfiguration"); }
    void NewInputStereoConfiguration() override { Call("NewInputStereoConfiguration"); }
};

class cAudioCoreFakeDynamicsManager : public cAudioCoreLoggedPart<iAudioCoreDynamicsManager>
{
public:
    using cAudioCoreLoggedPart::cAudioCoreLoggedPart;
    void NewMixerConfiguration() override { Call("NewMixerConfiguration"); }
    void NewInputStereoConfiguration() override { Call("NewInputStereoConfiguration"); }
    // Only the fact of the call is logged, not the contents of the filter.
    void SetRecallFilter(const sDynamicsProcessorsSceneSafeRecallFilter&) override { Call("SetRecallFilter"); }
};

class cAudioCoreFakeMixer : public cAudioCoreLoggedPart<iAudioCoreMixerDriver>
{
public:
    using cAudioCoreLoggedPart::cAudioCoreLoggedPart;
    void NewMixerConfiguration() override { Call("NewMixerConfiguration"); }
    void NewInputStereoConfiguration() override { Call("NewInputStereoConfiguration"); }
};

// Works as a small store instead of a log: what the core sets can be read back by the core, or by
// a test through the public maps.
class cAudioCoreFakeNameColour : public cAudioCoreLoggedPart<iAudioCoreNameColourManager>
{
public:
    using cAudioCoreLoggedPart::cAudioCoreLoggedPart;
    void SetChannelName(UBYTE channel, const char* name) override { mNames[channel] = name; }
    // Gives null for a channel that was never named. Otherwise the pointer leads into the stored
    // string and is good only until that channel is named again.
    const char* GetChannelName(UBYTE channel) override
    {
        auto found = mNames.find(channel);
        return found == mNames.end() ? nullptr : found->second.c_str();
    }
    void SetChannelColour(UBYTE channel, UBYTE colour) override { mColours[channel] = colour; }
    // Asks count() first, because operator[] alone would add an entry for a channel that was
    // merely read. A channel without a colour gives 0, not the colour its manager was created
    // with.
    UBYTE GetChannelColour(UBYTE channel) override { return mColours.count(channel) ? mColours[channel] : 0; }
    std::map<UBYTE, std::string> mNames;
    std::map<UBYTE, UBYTE> mColours;
};

// Keeps the recall-filter flag it is handed in the log.
template<typename tRole>
class cAudioCoreFakeFiltered : public cAudioCoreLoggedPart<tRole>
{
public:
    using cAudioCoreLoggedPart<tRole>::cAudioCoreLoggedPart;
    // Goes to mRecallFlags and not to mCalls, so CountCalls() can't see it and a second flag
    // replaces the first. The this-> is needed because the base class depends on tRole.
    void SetRecallFilter(bool safe) override { this->mLog.mRecallFlags[this->mName] = safe; }
};

class cAudioCoreFakeSelect : public cAudioCoreFakeFiltered<iAudioCoreSendSourceSelect>
{
public:
    using cAudioCoreFakeFiltered::cAudioCoreFakeFiltered;
    void Reset() override { Call("Reset"); }
};

class cAudioCoreFakePreampOptions : public cAudioCoreLoggedPart<iAudioCorePreampOptions>
{
public:
    using cAudioCoreLoggedPart::cAudioCoreLoggedPart;
    // The channel number becomes part of the logged text: a call with 4 is found as "preamp
    // options.ResetStereoPair 4".
    void ResetStereoPair(UBYTE first) override { Call(("ResetStereoPair " + std::to_string(first)).c_str()); }
};

// A real default channel, logged.
class cAudioCoreLoggedInputChannel : public cAudioCoreLoggedPart<iAudioCoreInputChannel>
{
public:
    // Takes ownership of the channel it is given and deletes it along with itself.
    cAudioCoreLoggedInputChannel(cAudioCorePartLog& log, std::string name, iAudioCoreInputChannel* channel)
        : cAudioCoreLoggedPart(log, std::move(name))
        , mChannel(channel)
    {
    }
    // Logs which way the switch went, then passes it on to the real channel. Reset() and
    // RecallFilterChanged() are passed on in the same way.
    void SetAudioObjectsAllowInformOtherObjects(bool allow) override
    {
        Call(allow ? "Allow" : "Silence");
        mChannel->SetAudioObjectsAllowInformOtherObjects(allow);
    }
    void Reset() override
    {
        Call("Reset");
        mChannel->Reset();
    }
    // Logged but not passed on, as are NewMixerConfiguration() and SetOffline() here. The real
    // channel never learns of these calls, so a test can check them only through the log.
    void UpdateSidecChainSources(bool changed) override { Call(changed ? "SideChains changed" : "SideChains"); }
    void NewMixerConfiguration() override { Call("NewMixerConfiguration"); }
    void RecallFilterChanged(const sInputSceneSafeRecallFilter& filter) override
    {
        Call("RecallFilterChanged");
        mChannel->RecallFilterChanged(filter);
    }
    void SetOffline(bool offline) override { Call(offline ? "Offline" : "Online"); }
    std::unique_ptr<iAudioCoreInputChannel> mChannel;
};

class cAudioCoreLoggedMixChannel : public cAudioCoreLoggedPart<iAudioCoreMixChannel>
{
public:
    // Owns the channel like the input wrapper does, and keeps a copy of the arguments so that a
    // test can see what the core asked for.
    cAudioCoreLoggedMixChannel(cAudioCorePartLog& log, std::string name, iAudioCoreMixChannel* channel,
                               const sAudioCoreMixChannelArguments& arguments)
        : cAudioCoreLoggedPart(log, std::move(name))
        , mChannel(channel)
        , mArguments(arguments)
    {
    }
    // Stops at the log, with the level in the text: a level of 0 on mix 2 reads "mix 2.Mute 0".
    void MuteExternalInput(SWORD level) override { Call(("Mute " + std::to_string(level)).c_str()); }
    void RecallFilterChanged(const sMixSceneSafeRecallFilter& filter) override
    {
        Call("RecallFilterChanged");
        mChannel->RecallFilterChanged(filter);
    }
    std::unique_ptr<iAudioCoreMixChannel> mChannel;
    // Has to stay above the two strings below: members are initialised in the order they are
    // declared, and both strings read this copy.
    sAudioCoreMixChannelArguments mArguments;
    // Copies of the two texts, with null turned into an empty string, so that a test can compare
    // them without a null check.
    std::string mTypeName{mArguments.mTypeName ? mArguments.mTypeName : ""};
    std::string mSide{mArguments.mSide ? mArguments.mSide : ""};
};

class cAudioCoreRecordingParts : public iAudioCoreServiceParts,
                                 public iAudioCoreMixerParts,
                                 public iAudioCoreChannelParts,
                                 public iAudioCorePatchingParts,
                                 public iAudioCoreFXParts,
                                 public iAudioCoreSceneParts,
                                 public iAudioCoreHardwareParts
{
public:
    // Installs this one object for all seven groups of parts, so every subsystem is asked for
    // here. The storage is held by reference and must outlive the provider.
    explicit cAudioCoreRecordingParts(cNonVolatileStorageManager& storage)
        : mStorage(storage)
    {
        mFactory.Install(this);
    }

    // The factory with these parts in place of every subsystem's defaults.
    cAudioCorePartFactory* Factory() { return &mFactory; }

    // Notes the hook before it builds the part, so the cursor and the hook order describe the
    // moment of the request. The caller gets a bare pointer, and the provider never deletes it.
    template<typename tPart>
    tPart* Make(const char* hook, const std::string& name)
    {
        Hook(hook, name);
        return new tPart(mLog, name);
    }
    // Notes one request: the hook the first time it is called, the cursor under the part's name,
    // and a storage block if this hook was chosen to take one.
    void Hook(const char* hook, const std::string& name)
    {
        bool seen = false;
        // Compares the text, since h is a std::string. A hook that is called for many parts, such
        // as FrontEnd, gets a single entry at its first call.
        for (const std::string& h : mLog.mHookOrder)
            seen = seen || h == hook;
        if (!seen)
            mLog.mHookOrder.push_back(hook);
        // Read before the block below is taken, so the chosen hook's own part shows the cursor
        // without the block, and parts asked for later show it moved on.
        mLog.mCursorAt[name] = mStorage.GetAllocationCursor();
        // Runs on every call of the chosen hook: a hook called three times takes three blocks, and
        // mStorageBlock points to the last one.
        if (hook == mStorageHook)
            mStorageBlock = static_cast<UBYTE*>(mStorage.AllocateBBSRAM(16));
    }

    iAudioCorePart* CreateMeterLevelLookup() override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("MeterLevelLookup", "meter lookup");
    }
    // Where the core supplies a name, the part is logged under it, so several parts from one hook
    // stay apart. Parts without a name from the core get a fixed one.
    iAudioCorePart* CreateZerodBInput(const char* name) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("ZerodBInput", name);
    }
    iAudioCoreLinkStatus* CreateLinkStatusDriver(cUSBManager*) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreLinkStatus>>("LinkStatus", "link status");
    }
    iAudioCoreOptionCards* CreateOptionCardManager(cUSBManager*, const UBYTE* arguments, int count,
                                                   const char* name) override
    {
        // Copies the bytes, as the pointer and count are known to be good only during the call.
        mOptionCardArguments.assign(arguments, arguments + count);
        return Make<cAudioCoreLoggedPart<iAudioCoreOptionCards>>("OptionCards", name);
    }
    iAudioCoreNameColourManager* CreateNameColourManager(const char* name, UBYTE channels, UBYTE colour, const char*,
                                                         cNonVolatileStorageManager&, UBYTE) override
    {
        // One line per manager, as name, channels and colour with spaces between: 48 channels and
        // colour 3 end in " 48 3". The UBYTE values are promoted to int by std::to_string and so
        // print as numbers, not characters.
        mNameColourTable.push_back(std::string(name) + " " + std::to_string(channels) + " " + std::to_string(colour));
        cAudioCoreFakeNameColour* manager = Make<cAudioCoreFakeNameColour>("NameColour", name);
        // Lets a test reach the manager by name to read its names and colours. The pointer does
        // not own it and is good only while the core keeps the manager.
        mNameColour[name] = manager;
        return manager;
    }
    iAudioCorePart* CreateMainPAFLGains(cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("MainPAFLGains", "main pafl gains");
    }
    iAudioCoreDCAs* CreateDCAs(cNonVolatileStorageManager&, tAudioCoreFilter, tAudioCoreFilter,
                               const sMixerConfigurationSettings&) override
    {
        // Remembered so that CreateInputMixer() can tell whether the core hands on this very
        // object.
        mDCAs = Make<cAudioCoreLoggedPart<iAudioCoreDCAs>>("DCAs", "dcas");
        return mDCAs;
    }
    iAudioCoreGanging* CreateGanging(cAudioCoreQZ*, cNonVolatileStorageManager&,
                                     const sMixerConfigurationSettings&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreGanging>>("Ganging", "ganging");
    }
    iAudioCoreMixerDriver* CreateInputMixer(cNonVolatileStorageManager&, iAudioCoreDCAs* dcas, iAudioCoreGanging*,
                                            tAudioCoreFilter, tAudioCoreFilter, cFPGAMixer* mixer,
                                            const sMixerConfigurationSettings&,
                                            const sInputConfigurationSettings&) override
    {
        // First: the mixer was given the DCAs made above, which needs CreateDCAs() to have run
        // before. The null check stops two null pointers from passing as a match. Second: an FPGA
        // mixer was given at all.
        mInputMixerGot = {dcas != nullptr && dcas == mDCAs, mixer != nullptr};
        return Make<cAudioCoreFakeMixer>("InputMixer", "input mixer");
    }
    iAudioCoreMixerDriver* CreateFXReturnMixer(cNonVolatileStorageManager&, iAudioCoreDCAs*, tAudioCoreFilter,
                                               tAudioCoreFilter, cFPGAMixer*,
                                               const sMixerConfigurationSettings&) override
    {
        return Make<cAudioCoreFakeMixer>("FXReturnMixer", "fx return mixer");
    }
    iAudioCoreMixerDriver* CreateFXSendMixer(cNonVolatileStorageManager&, iAudioCoreDCAs*, tAudioCoreFilter,
                                             tAudioCoreFilter, cDSPManager*,
                                             const sMixerConfigurationSettings&) override
    {
        return Make<cAudioCoreFakeMixer>("FXSendMixer", "fx send mixer");
    }
    iAudioCoreMixerDriver* CreateMixMixer(cNonVolatileStorageManager&, iAudioCoreDCAs*, iAudioCoreGanging*,
                                          tAudioCoreFilter, tAudioCoreFilter, cFPGAMixer*, cFPGAMixProc*,
                                          const sMixerConfigurationSettings&) override
    {
        return Make<cAudioCoreFakeMixer>("MixMixer", "mix mixer");
    }
    iAudioCorePart* CreateMonitorMixer(cDSPM5637x*, cDSPM5637x*, cNonVolatileStorageManager&, iAudioCoreDCAs*) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("MonitorMixer", "monitor mixer");
    }
    iAudioCorePart* CreateDigitalAttenuator(const char* name, cDSPM5637x*, ULONG, cNonVolatileStorageManager&,
                                            cFPGAAudioProc*, ULONG, bool) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("DigitalAttenuator", name);
    }
    iAudioCorePart* CreateSignalGenerator(cDSPM5637x*, cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("SignalGenerator", "signal generator");
    }
    iAudioCorePart* CreateFXGlobalTapTempo(cDSPM5637x*, const char* name, cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("TapTempo", name);
    }
    iAudioCorePart* CreateMonitorManager(iAudioCoreMixerDriver*, iAudioCoreMixerDriver*, iAudioCoreMixerDriver*,
                                         iAudioCoreMixerDriver*, cFPGAInputProc*, cFPGAMixProc*, cFPGADynProc*,
                                         cFPGAMixer*, cDSPManager*) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("MonitorManager", "monitor manager");
    }
    iAudioCoreRecallFiltered* CreateParametricEQDriver(const sAudioCorePEQDriverArguments& arguments,
                                                       cNonVolatileStorageManager&) override
    {
        // Keeps the arguments under the driver's name. The part made below logs its recall flag
        // under the same name, so the two can be matched.
        mPEQDrivers[arguments.mName] = arguments;
        return Make<cAudioCoreFakeFiltered<iAudioCoreRecallFiltered>>("PEQDriver", arguments.mName);
    }
    iAudioCorePart* CreateFrontEnd(eAudioCoreFrontEndKind kind, const sAudioCoreFrontEndArguments& arguments) override
    {
        mLog.mFrontEnds[arguments.mName] = arguments;
        mLog.mFrontEndLeft[arguments.mName] = arguments.mLeft ? arguments.mLeft : "";
        mLog.mFrontEndRight[arguments.mName] = arguments.mRight ? arguments.mRight : "";
        // The kind is kept in the provider, while the arguments and texts above go into the log.
        mFrontEndKinds[arguments.mName] = kind;
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("FrontEnd", arguments.mName);
    }
    iAudioCoreFXManager* CreateFXManager(cDSPM5637x*, UBYTE unit, iAudioCorePart*, cNonVolatileStorageManager&,
                                         iAudioCorePart*) override
    {
        // The unit number is used as it comes: unit 0 is "fx manager 0", with no shift to counting
        // from 1 as the inputs have.
        return Make<cAudioCoreLoggedPart<iAudioCoreFXManager>>("FXManager", "fx manager " + std::to_string(unit));
    }
    iAudioCoreChannelMapper* CreateChannelMapper(cUSBManager*, cNonVolatileStorageManager&, cAudioCoreQZ*,
                                                 iYKBoxExpanderStatus*, tAudioCoreFilter) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreChannelMapper>>("ChannelMapper", "channel mapper");
    }
    iAudioCoreDynamicsManager* CreateDynamicsManager(cFPGADynProc*, iAudioCoreChannelMapper*,
                                                     cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreFakeDynamicsManager>("DynamicsManager", "dynamics manager");
    }
    iAudioCoreAnalogueInputDriver* CreateMicPreDriver(cUSBManager*, cNonVolatileStorageManager&,
                                                      iAudioCoreChannelMapper*) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreAnalogueInputDriver>>("MicPre", "mic pre");
    }
    iAudioCoreExpanderDriver* CreateExpanderDriver(cUSBManager*, const char* name, cNonVolatileStorageManager&,
                                                   unsigned long long, UBYTE, bool, bool) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreExpanderDriver>>("ExpanderDriver", name);
    }
    iAudioCoreExpanderDeviceManager* CreateExpanderDeviceManager(iAudioCoreExpanderDriver*, cAudioCoreQZ*,
                                                                 const sMixerConfigurationSettings&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreExpanderDeviceManager>>("ExpanderDeviceManager",
                                                                           "expander device manager");
    }
    iAudioCoreAnalogueInputDriver* CreateExpanderAnalogueInputDriver(iAudioCoreExpanderDriver*,
                                                                     cNonVolatileStorageManager&,
                                                                     iAudioCoreChannelMapper*) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreAnalogueInputDriver>>("ExpanderAnalogue", "expander analogue");
    }
    iAudioCorePart* CreateExpanderDigitalInputDriver(iAudioCoreExpanderDriver*, cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("ExpanderDigitalIn", "expander digital in");
    }
    iAudioCorePart* CreateExpanderDigitalOutputDriver(iAudioCoreExpanderDriver*, cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("ExpanderDigitalOut", "expander digital out");
    }
    iAudioCorePart* CreateMeteringDriver(const char* name, cUSBManager*) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("MeteringDriver", name);
    }
    iAudioCorePart* CreateDelaySettings(cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("DelaySettings", "delay settings");
    }
    iAudioCorePart* CreatePFLDelay(const char* name, ULONG, UBYTE, cDSPM5637x*, cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("PFLDelay", name);
    }
    iAudioCorePart* CreatePEQAttributes(const char* name, cNonVolatileStorageManager&, bool) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("PEQAttributes", name);
    }
    iAudioCoreInputChannel* CreateInputChannel(UBYTE input, cNonVolatileStorageManager& storage,
                                               cFPGAInputProc* processor, cFPGADelayUnit* delay,
                                               iAudioCoreChannelMapper* mapper) override
    {
        // The core counts inputs from 0 and the log from 1: input 0 is logged as "input 1" but
        // found under key 0 in mInputChannels.
        const std::string name = "input " + std::to_string(input + 1);
        // Called by hand instead of through Make(), because the wrapper needs a third argument. It
        // must come before the real channel is built, which is given the storage, or the cursor
        // could already have moved.
        Hook("InputChannel", name);
        // The class name in front of the call selects the default version, which builds the real
        // channel. Without it the call would come back to this override and never end. The real
        // channel is finished before its wrapper logs its creation.
        auto* channel = new cAudioCoreLoggedInputChannel(
            mLog, name, iAudioCoreChannelParts::CreateInputChannel(input, storage, processor, delay, mapper));
        mInputChannels[input] = channel;
        return channel;
    }
    iAudioCoreMixChannel* CreateMixChannel(const sAudioCoreMixChannelArguments& arguments,
                                           cNonVolatileStorageManager& storage) override
    {
        // Uses the mix number as it comes, both in the name and as the key of mMixChannels.
        const std::string name = "mix " + std::to_string(arguments.mMixNumber);
        Hook("MixChannel", name);
        // Calls the default version by its class name, as for the inputs, and gives the arguments
        // to the wrapper as well.
        auto* channel = new cAudioCoreLoggedMixChannel(
            mLog, name, iAudioCoreChannelParts::CreateMixChannel(arguments, storage), arguments);
        mMixChannels[arguments.mMixNumber] = channel;
        return channel;
    }
    iAudioCoreSendSourceSelect* CreateSendSourceSelect(const char* name, UBYTE slot, cNonVolatileStorageManager&,
                                                       iAudioCoreMixerDriver*, bool spare) override
    {
        // The name given by the core, and whether the slot is a spare, are kept only here. The
        // part itself is logged by slot: slot 3 is "select 3".
        mSelects[slot] = std::string(name) + (spare ? " (spare)" : "");
        return Make<cAudioCoreFakeSelect>("SendSourceSelect", "select " + std::to_string(slot));
    }
    iAudioCoreRecallFiltered* CreateDirectOutputGlobal(cNonVolatileStorageManager&) override
    {
        // A filtered part, so the recall flag it is handed can be read from mRecallFlags under
        // "direct output global".
        return Make<cAudioCoreFakeFiltered<iAudioCoreRecallFiltered>>("DirectOutputGlobal", "direct output global");
    }
    iAudioCorePart* CreateMeteringSourcesGlobal(cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCorePart>>("MeteringSourcesGlobal", "metering sources global");
    }
    iAudioCorePreampOptions* CreatePreampOptionManager(cNonVolatileStorageManager&) override
    {
        return Make<cAudioCoreFakePreampOptions>("PreampOptions", "preamp options");
    }
    iAudioCoreSceneSafeManager* CreateSceneSafeManager(const char* name, cNonVolatileStorageManager&,
                                                       const iMixerConfigurationSource*) override
    {
        // Returns the manager without safes of its own, which logs configuration changes and
        // nothing else.
        return Make<cAudioCoreFakeSceneSafes>("SceneSafeManager", name);
    }
    iAudioCoreMeteringRepeater* CreateMeteringRepeater(const char* name, bool, UWORD) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreMeteringRepeater>>("MeteringRepeater", name);
    }
    iAudioCoreIPControllers* CreateIPControllerHolder(const char* name, cNonVolatileStorageManager&,
                                                      const iMixerConfigurationSource*) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreIPControllers>>("IPControllers", name);
    }
    iAudioCoreChannelSelectorManager* CreateChannelSelectorManager(iAudioCoreChannelMapper*, iAudioCorePreampOptions*,
                                                                   iYKBoxExpanderStatus*,
                                                                   iAudioCoreOptionCards*) override
    {
        return Make<cAudioCoreLoggedPart<iAudioCoreChannelSelectorManager>>("ChannelSelector", "channel selector");
    }

    cNonVolatileStorageManager& mStorage;
    cAudioCorePartFactory mFactory;
    // The one log that every part writes to. Parts hold references to it, so it must still exist
    // when the last of them is deleted.
    cAudioCorePartLog mLog;
    // The hook that takes a 16-byte storage block when called (none when empty).
    std::string mStorageHook;
    // Null until the chosen hook is called. The block comes from the storage manager and is not
    // freed here.
    UBYTE* mStorageBlock = nullptr;
    std::vector<UBYTE> mOptionCardArguments;
    std::vector<std::string> mNameColourTable;
    std::map<std::string, cAudioCoreFakeNameColour*> mNameColour;
    std::map<std::string, sAudioCorePEQDriverArguments> mPEQDrivers;
    std::map<std::string, eAudioCoreFrontEndKind> mFrontEndKinds;
    std::map<int, std::string> mSelects;
    // Keyed by the input number from 0, and the mix channels below by their mix number. These
    // pointers do not own the channels and dangle once the core has deleted them.
    std::map<int, cAudioCoreLoggedInputChannel*> mInputChannels;
    std::map<int, cAudioCoreLoggedMixChannel*> mMixChannels;
    iAudioCoreDCAs* mDCAs = nullptr;
    // Both flags start as false, so a core that never asks for an input mixer looks the same as
    // one that hands it nothing.
    std::pair<bool, bool> mInputMixerGot{};
};
