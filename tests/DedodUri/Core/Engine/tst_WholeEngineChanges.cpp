// Configuration changes, stereo pairing, scene filters, the offline switch
// and expander status changes carried through the whole engine as the root
// builds it with its default parts: the changes arrive as a controller sends
// them, and what they do is read back from the real objects.

#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Channels/cDigitalAttenuator.h"
#include "DedodUri/Core/Channels/cPreAmpOptionManager.h"
#include "DedodUri/Core/Channels/cProcessingOrderingSelect.h"
#include "DedodUri/Core/Channels/cSendSourceSelect.h"
#include "DedodUri/Core/Channels/cSendSourceSelectDriver.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Engine/cYKBox.h"
#include "DedodUri/Core/Engine/cYKBoxPartFactory.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "ZEMCommon/cAnalogueInput.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexAnalogueInputDriver.h"
#include "DedodUri/Core/Hardware/DravexIOParts.h"
#include "DedodUri/Core/Patching/cChannelGangingBase.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "ZEMCommon/cNameColourManager.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/cDravexStatusManager.h"
#include "cYKBoxForwardingApplication.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace WholeEngineChangesTest
{
using tBytes = std::vector<UBYTE>;

// Whether a link command is one of a channel selector's, and whether it names an object.
bool IsSelectorCommand(const sParameterLinkingCommand& command)
{
    return std::string(command.mSourcePath).rfind("Control Surface Channel Selector", 0) == 0 ||
           std::string(command.mDestinationPath).rfind("Control Surface Channel Selector", 0) == 0;
}
bool Names(const sParameterLinkingCommand& command, const std::string& name)
{
    return name == command.mSourcePath || name == command.mDestinationPath;
}

// What happened, in order, while an expander status change went through.
using tEvents = std::vector<std::string>;

// The real expander analogue input driver, noting when the audio core hands
// it an expander status change (and what the channel mapper looked like then).
class cNotingAnalogueInputDriver : public cDedodUriDravexAnalogueInputDriver
{
public:
    cNotingAnalogueInputDriver(iDravexIODriver* link, cNonVolatileStorageManager& storage, iPreampGainMapper* mapper,
                               tEvents& events, std::string (*snapshot)())
        : cDedodUriDravexAnalogueInputDriver(link, storage, mapper)
        , mEvents(events)
        , mSnapshot(snapshot)
    {
    }
    void DravexDeviceStatusChanged() override
    {
        mEvents.push_back("analogue input driver " + mSnapshot());
        cDedodUriDravexAnalogueInputDriver::DravexDeviceStatusChanged();
    }

private:
    tEvents& mEvents;
    std::string (*mSnapshot)();
};

// The default hardware parts with the noting analogue input driver.
class cNotingHardwareParts : public iAudioCoreHardwareParts
{
public:
    iAudioCoreAnalogueInputDriver* CreateExpanderAnalogueInputDriver(iAudioCoreExpanderDriver* driver,
                                                                     cNonVolatileStorageManager& storage,
                                                                     iAudioCoreChannelMapper* mapper) override
    {
        return new cNotingAnalogueInputDriver(DravexIODriverOf(driver), storage, PreampGainMapperOf(mapper), mEvents,
                                              mSnapshot);
    }
    tEvents mEvents;
    std::string (*mSnapshot)() = nullptr;
};

// Notes the first link command of a channel selector that makes a link.
class cSelectorLinkNoter : public cLinkCommandRecorder
{
public:
    cSelectorLinkNoter(tEvents& events, std::string (*snapshot)())
        : mEvents(events)
        , mSnapshot(snapshot)
    {
    }
    void LinkCommandQueued(const sParameterLinkingCommand& command) override
    {
        if (IsSelectorCommand(command) && command.mRemove == 0 && !mNoted)
        {
            mNoted = true;
            mEvents.push_back("selector links " + mSnapshot());
        }
        cLinkCommandRecorder::LinkCommandQueued(command);
    }
    bool mNoted = false;

private:
    tEvents& mEvents;
    std::string (*mSnapshot)();
};

} // namespace WholeEngineChangesTest

class WholeEngineChanges : public cRouterFixture
{
protected:
    using tBytes = WholeEngineChangesTest::tBytes;

    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.IsValid());
        mProbe.reset(new cProbeObject("whole engine changes probe", 2));
    }
    void TearDown() override
    {
        mApplication.mRoot = nullptr;
        mBox.reset();
        mProbe.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    void Build(cYKBoxPartFactory* parts = nullptr)
    {
        mBox.reset(new cYKBox(&mApplication, parts));
        mApplication.mRoot = mBox.get();
        Pump();
        Settle();
    }
    // Lets the builder work through its queue and the objects tick.
    static void Settle()
    {
        for (int tick = 0; tick < 60 && (tick < 8 || gSystemBuilder->IsBusy()); ++tick)
        {
            Tick();
            Pump();
        }
    }

    cAudioCoreQZ& Core() const { return *dynamic_cast<cAudioCoreQZ*>(mBox->GetAudioCore()); }
    cChannelMapper& Mapper() const
    {
        return *dynamic_cast<cChannelMapperUSBDriver&>(*Core().GetChannelMapper()).GetChannelMapper();
    }
    static UWORD Handle(const std::string& name) { return gRegistryRouter->LookupHandle(name.c_str()); }
    static bool IsRegistered(const std::string& name) { return Handle(name) != KVNet::cNoHandle; }
    template<typename tObject>
    static tObject& Object(const std::string& name)
    {
        auto* object = dynamic_cast<tObject*>(gRegistryRouter->GetObject(Handle(name)));
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    static void Send(const std::string& name, UWORD method, const tBytes& payload)
    {
        Post(Handle(name), method, payload.data(), int(payload.size()));
        Pump();
    }
    static void SetThreshold(const std::string& compressor, SWORD gain)
    {
        const UWORD word = UWORD(gain + 32768);
        Send(compressor, CompressorProtocol::P_THRESHOLD, {UBYTE(word >> 8), UBYTE(word)});
    }
    static SWORD Threshold(const std::string& compressor) { return Object<cCompressor>(compressor).GetThreshold(); }
    SLONG TapPoint(int slot) const
    {
        auto* driver = dynamic_cast<cSendSourceSelectDriver*>(Core().GetSendSourceSelect(UBYTE(slot)));
        EXPECT_NE(driver, nullptr) << slot;
        return driver ? driver->GetSelect()->GetTapPoint() : -1;
    }

    // As a controller sends them to the identification.
    void ChangeMixerConfiguration(const sMixerConfigurationSettings& configuration)
    {
        UBYTE record[sMixerConfigurationSettings::cWireLength] = {};
        cKVNetWriter writer(record, sMixerConfigurationSettings::cWireLength);
        configuration.Write(writer);
        Post(mBox->GetIdentification()->GetHandle(), cYKIdentification::M_SET_MIXER_CONFIGURATION, record,
             sMixerConfigurationSettings::cWireLength);
        Pump();
        Settle();
        ASSERT_EQ(Core().GetMixerConfiguration(), configuration);
    }
    void ChangeInputPairs(const sInputConfigurationSettings& configuration)
    {
        Post(mBox->GetIdentification()->GetHandle(), cYKIdentification::M_SET_INPUT_STEREO_CONFIGURATION,
             configuration.mPairIsStereo, cNumberOfInputPairs);
        Pump();
        Settle();
    }

    // One gang record as the ganging screens send it: type, 16 members, 13 attributes.
    static tBytes Gang(eChannelStripType type, std::vector<UBYTE> members, cChannelGangingBase::eAttribute attribute)
    {
        tBytes gang(cChannelGangingBase::cGangMessageLength, 0);
        gang[0] = UBYTE(type);
        for (int slot = 0; slot < sChannelGang::cNumberOfMembers; ++slot)
            gang[1 + slot] = slot < int(members.size()) ? members[slot] : 255;
        gang[1 + sChannelGang::cNumberOfMembers + attribute] = 1;
        return gang;
    }
    // A patch table for the mapper, 3 bytes a source.
    static tBytes Table(const sAudioSource* sources, int count)
    {
        tBytes table;
        for (int n = 0; n < count; ++n)
            table.insert(table.end(), {UBYTE(sources[n].mSourceType), UBYTE(sources[n].mSourceNumber >> 8),
                                       UBYTE(sources[n].mSourceNumber)});
        return table;
    }
    // What mix m's external input reads in the channel map: port and element.
    std::pair<int, int> External(int mix) const
    {
        const cChannelMapper::sChannelMap& entry =
            Mapper().mChannelMap[Mapper().GetChannelMapIndex(cChannelMapper::eMixProcessorPort) + 64 + mix];
        return {entry.mPortNumber, entry.mElement};
    }
    // The probe hears the object's method on one of its own.
    void Listen(const std::string& object, UWORD method, UWORD probeMethod)
    {
        CreateAssignmentsUtility(object.c_str(), method, "whole engine changes probe", probeMethod, false, 0, 0);
        Settle();
        mProbe->ClearReceived();
    }
    // Every link a selector asked to make since the recorder was cleared
    // finds both its ends.
    static void ExpectSelectorLinksResolve(const cLinkCommandRecorder& recorder)
    {
        int made = 0;
        for (const sParameterLinkingCommand& command : recorder.Commands())
            if (WholeEngineChangesTest::IsSelectorCommand(command) && command.mRemove == 0)
            {
                ++made;
                EXPECT_TRUE(IsRegistered(command.mSourcePath) && IsRegistered(command.mDestinationPath))
                    << cLinkCommandRecorder::Line(command);
            }
        EXPECT_GT(made, 0);
    }

    cTraceCapture mTrace;
    cTemporaryDataRoot mTemp;
    cYKBoxForwardingApplication mApplication;
    std::unique_ptr<cProbeObject> mProbe;
    std::unique_ptr<cYKBox> mBox;
};

// Mono groups come in twos: two more move every mix from 10 on, which keep
// nothing, while those before keep everything; a PAFL-only change starts
// every mix afresh. The mapper, the gangs and the selectors follow the new
// mix numbers.
TEST_F(WholeEngineChanges, MixerConfiguration_MonoGroupsAddedThenPAFLOnly)
{
    Build();
    cChannelMapper& mapper = Mapper();
    const std::string group5 = "Compressor, Mono Group Channel 05 ";
    const std::string aux3 = "Compressor, Mono Aux Channel 03 ";
    SetThreshold(group5, -1024);
    SetThreshold(aux3, -512);
    Send("Send Source Select, Mono Group 05 ", cSendSourceSelect::P_TAP_POINT, {UBYTE(eInputSourcePostGate)});
    Send("Send Source Select, Mono Aux 03 ", cSendSourceSelect::P_TAP_POINT, {UBYTE(eInputSourcePostGate)});
    ASSERT_EQ(TapPoint(4), eInputSourcePostGate);
    ASSERT_EQ(TapPoint(12), eInputSourcePostGate);
    // Mono auxes 1 and 2 ganged by their compressors.
    Send("Channel Ganging", PARAMETER_BASE + 1, Gang(eChannelStripMonoAux, {0, 1}, cChannelGangingBase::eCompressor));
    // Mono aux 1 (mix 10) hears local input 10 on its external input, unless
    // the signal generator is assigned to it; talkback to mono group 4.
    std::vector<sAudioSource> auxes(mapper.mMonoAuxExternalInputSources,
                                    mapper.mMonoAuxExternalInputSources + cChannelMapper::cNumberOfMixes);
    auxes[0] = sAudioSource(eAudioSourceDedodUriInput, 9);
    Send("Channel Mapper", cChannelMapper::eFirstMixExternalInputsMethod + 2, Table(auxes.data(), int(auxes.size())));
    Send("Channel Mapper", cChannelMapper::eFirstTalkbackAssignMethod + 3, {1});
    Send("Channel Mapper", cChannelMapper::eFirstSignalGeneratorAssignMethod + 10, {1});
    Settle();
    const std::pair<int, int> signalGenerator = {cChannelMapper::eMonitorDSPPort, 9};
    const std::pair<int, int> localInput10 = {cChannelMapper::eDedodUriIOPort, 9};
    ASSERT_EQ(External(10), signalGenerator);
    ASSERT_TRUE(mapper.mTalkbackAssign[3]);

    cLinkCommandRecorder recorder;
    sMixerConfigurationSettings changed = sMixerConfigurationSettings::Default();
    changed.mNumberOfMonoGroups = 12;
    ChangeMixerConfiguration(changed);

    // Mixes 0-9 and their send slots kept; from 10 on everything starts afresh.
    EXPECT_EQ(Threshold(group5), -1024);
    EXPECT_EQ(TapPoint(4), eInputSourcePostGate);
    EXPECT_EQ(Threshold(aux3), 0);
    EXPECT_EQ(Threshold("Compressor, Mono Group Channel 11 "), 0);
    for (int slot = 10; slot < AudioCore::cNumberOfSendSlots; ++slot)
        EXPECT_EQ(TapPoint(slot), cSendSourceSelect::cDefaultTapPoint) << slot;

    // The mapper patched again for the new numbers, its talkback and signal
    // generator assignments cleared: mono aux 1, now mix 12, hears its own patch.
    EXPECT_FALSE(mapper.mTalkbackAssign[3]);
    EXPECT_FALSE(mapper.mSignalGeneratorAssign[10]);
    EXPECT_EQ(External(12), localInput10);
    EXPECT_NE(External(10), signalGenerator);

    // Mono aux 1, now mix 12, does not take what mono aux 3 left there.
    EXPECT_EQ(Threshold("Compressor, Mono Aux Channel 01 "), 0);
    // The aux gang links the new aux compressors.
    SetThreshold("Compressor, Mono Aux Channel 01 ", -2048);
    Settle();
    EXPECT_EQ(Threshold("Compressor, Mono Aux Channel 02 "), -2048);
    EXPECT_EQ(Threshold("Compressor, Mono Aux Channel 03 "), 0);

    // The selectors link to the front ends of the new layout, and every link they ask for resolves.
    bool newGroup = false;
    for (const sParameterLinkingCommand& command : recorder.Commands())
        newGroup |= WholeEngineChangesTest::IsSelectorCommand(command) && command.mRemove == 0 &&
                    WholeEngineChangesTest::Names(command, "Compressor, Mix Channel 11 - Intermediate");
    EXPECT_TRUE(newGroup);
    ExpectSelectorLinksResolve(recorder);

    // A second PAFL bus only: every mix and every send slot starts afresh.
    SetThreshold(group5, -1024);
    Send("Send Source Select, Mono Group 05 ", cSendSourceSelect::P_TAP_POINT, {UBYTE(eInputSourcePostGate)});
    changed.mNumberOfPAFLs = 2;
    ChangeMixerConfiguration(changed);
    EXPECT_EQ(Threshold(group5), 0);
    EXPECT_EQ(Threshold("Compressor, Mono Aux Channel 02 "), 0);
    for (int slot = 0; slot < AudioCore::cNumberOfSendSlots; ++slot)
        EXPECT_EQ(TapPoint(slot), cSendSourceSelect::cDefaultTapPoint) << slot;
    EXPECT_FALSE(mTrace.Contains("overwritten"));
}

// Input pair 1 made stereo and mono again, as a controller asks the identification.
TEST_F(WholeEngineChanges, StereoPairing_PairOneStereoAndMonoAgain)
{
    Build();
    cChannelMapper& mapper = Mapper();
    const std::string compressor1 = "Compressor, Input Channel 01";
    const std::string compressor2 = "Compressor, Input Channel 02";
    const std::string compressor3 = "Compressor, Input Channel 03";
    const std::string compressor4 = "Compressor, Input Channel 04";
    // Inputs 1, 2 and 4 ganged by their compressors.
    Send("Channel Ganging", PARAMETER_BASE, Gang(eChannelStripInput, {0, 1, 3}, cChannelGangingBase::eCompressor));
    Settle();
    SetThreshold(compressor1, -1536);
    Settle();
    ASSERT_EQ(Threshold(compressor2), -1536);
    SetThreshold(compressor3, -768);
    Send("PreAmp Option Manager", cPreAmpOptionManager::P_FIRST_INPUT + 1, {1});
    Send("PreAmp Option Manager", cPreAmpOptionManager::P_FIRST_INPUT + 2, {1});
    // Inputs 1 and 2 patched to local inputs 2 and 3: an odd left side, no stereo pair.
    std::vector<sAudioSource> inputs(mapper.mInputChannelSources,
                                     mapper.mInputChannelSources + cChannelMapper::cNumberOfDedodUriInputs * 2);
    inputs[0] = sAudioSource(eAudioSourceDedodUriInput, 1);
    inputs[1] = sAudioSource(eAudioSourceDedodUriInput, 2);
    Send("Channel Mapper", cChannelMapper::eInputChannelsMethod, Table(inputs.data(), int(inputs.size())));
    Listen("Channel Mapper", cChannelMapper::eInputChannelsMethod, PARAMETER_BASE);
    Listen("Channel Ganging", PARAMETER_BASE, PARAMETER_BASE + 1);
    const auto& preamps = Object<cPreAmpOptionManager>("PreAmp Option Manager");
    const auto& gangs = Object<cChannelGangingBase>("Channel Ganging");

    cLinkCommandRecorder recorder;
    sInputConfigurationSettings stereo;
    stereo.mPairIsStereo[0] = 1;
    ChangeInputPairs(stereo);

    // The pair starts from its defaults, its preamp flags cleared; input 3 keeps its own.
    EXPECT_EQ(Threshold(compressor1), 0);
    EXPECT_EQ(Threshold(compressor2), 0);
    EXPECT_EQ(Threshold(compressor3), -768);
    EXPECT_FALSE(preamps.GetInputPreAmpTrimOnSurface(1));
    EXPECT_TRUE(preamps.GetInputPreAmpTrimOnSurface(2));
    // Channel 2 speaks no more.
    EXPECT_TRUE(Object<cCompressor>(compressor1).GetAllowInformOtherObjects());
    EXPECT_FALSE(Object<cCompressor>(compressor2).GetAllowInformOtherObjects());
    // The misaligned patch is undone, and said once.
    EXPECT_EQ(mapper.mInputChannelSources[0], sAudioSource());
    EXPECT_EQ(mapper.mInputChannelSources[1], sAudioSource());
    EXPECT_EQ(mProbe->ReceivedWith(PARAMETER_BASE).size(), 1u);
    // The gang loses its right-hand member and says so.
    ASSERT_NE(gangs.GetGang(0), nullptr);
    EXPECT_EQ(gangs.GetGang(0)->mMembers[0], 0);
    EXPECT_EQ(gangs.GetGang(0)->mMembers[1], 255);
    EXPECT_EQ(gangs.GetGang(0)->mMembers[2], 3);
    EXPECT_FALSE(mProbe->ReceivedWith(PARAMETER_BASE + 1).empty());
    // The stereo links of the pair are queued and carry the left side's trim and ordering.
    const auto queued = [&](const char* left, const char* right, UWORD method, UBYTE remove) {
        for (const sParameterLinkingCommand& command : recorder.Commands())
            if (std::string(command.mSourcePath) == left && std::string(command.mDestinationPath) == right &&
                command.mSourceMethod == method && command.mRemove == remove)
                return true;
        return false;
    };
    EXPECT_TRUE(queued("Digital Attenuator Input Channel 01", "Digital Attenuator Input Channel 02", 4096, 0));
    EXPECT_TRUE(queued("Digital Attenuator Input Channel 01", "Digital Attenuator Input Channel 02", 4097, 0));
    EXPECT_TRUE(queued("Processing Ordering Select, Input Channel 01", "Processing Ordering Select, Input Channel 02",
                       4096, 0));
    Send("Digital Attenuator Input Channel 01", cDigitalAttenuator::P_GAIN, {0x7A, 0x00});
    Send("Processing Ordering Select, Input Channel 01", cProcessingOrderingSelect::P_PEQ_BEFORE_COMPRESSOR, {0});
    EXPECT_EQ(Object<cDigitalAttenuator>("Digital Attenuator Input Channel 02").GetGain(), -1536);
    EXPECT_FALSE(
        Object<cProcessingOrderingSelect>("Processing Ordering Select, Input Channel 02").GetPEQBeforeCompressor());
    // The selectors take their trim links from channel 2 and work the pair
    // through channel 1's front ends, its stereo image among them.
    const auto selectorLinked = [&](const std::string& object, bool removed) {
        for (const sParameterLinkingCommand& command : recorder.Commands())
            if (WholeEngineChangesTest::IsSelectorCommand(command) && WholeEngineChangesTest::Names(command, object) &&
                (command.mRemove != 0) == removed)
                return true;
        return false;
    };
    EXPECT_TRUE(selectorLinked("Digital Attenuator Input Channel 02", true));
    EXPECT_FALSE(selectorLinked("Digital Attenuator Input Channel 02", false));
    EXPECT_FALSE(selectorLinked("Compressor, Input Channel 02 - Intermediate", false));
    EXPECT_TRUE(selectorLinked("Compressor, Input Channel 01 - Intermediate", false));
    EXPECT_TRUE(selectorLinked("Stereo Image Input Channel 01 - Intermediate", false));
    EXPECT_FALSE(IsRegistered("Compressor, Input Channel 02 - Intermediate"));
    ExpectSelectorLinksResolve(recorder);
    // The ganged input 4 follows the pair's left side.
    SetThreshold(compressor1, -256);
    Settle();
    EXPECT_EQ(Threshold(compressor4), -256);
    EXPECT_EQ(Threshold(compressor3), -768);

    // Mono again: both channels keep what they had, channel 2 speaks again.
    SetThreshold(compressor2, -512);
    recorder.Clear();
    ChangeInputPairs(sInputConfigurationSettings());
    EXPECT_EQ(Threshold(compressor1), -256);
    EXPECT_EQ(Threshold(compressor2), -512);
    EXPECT_TRUE(Object<cCompressor>(compressor2).GetAllowInformOtherObjects());
    EXPECT_TRUE(IsRegistered("Compressor, Input Channel 02 - Intermediate"));
    EXPECT_TRUE(selectorLinked("Compressor, Input Channel 02 - Intermediate", false));
    EXPECT_TRUE(selectorLinked("Digital Attenuator Input Channel 02", false));
    EXPECT_TRUE(queued("Digital Attenuator Input Channel 01", "Digital Attenuator Input Channel 02", 4096, 1));
    Send("Digital Attenuator Input Channel 01", cDigitalAttenuator::P_GAIN, {0x80, 0x00});
    EXPECT_EQ(Object<cDigitalAttenuator>("Digital Attenuator Input Channel 02").GetGain(), -1536);
    ExpectSelectorLinksResolve(recorder);
}

// The root's scene filters and its preview switch reach the objects that keep them.
TEST_F(WholeEngineChanges, Filters_StereoPairSafes_UpdateScopeAndOfflineSwitch)
{
    Build();
    sInputConfigurationSettings stereo;
    stereo.mPairIsStereo[0] = 1;
    ChangeInputPairs(stereo);

    // Protecting input 1 of the pair protects input 2; input 3 stays open.
    cDedodUriSceneSafesOrRecallFilter recall;
    recall.mInputs[0].mTrim = true;
    recall.mInputs[0].mComp = true;
    recall.mInputs[0].mNameColour = true;
    mBox->SetRecallFilters(recall);
    for (const char* name : {"Digital Attenuator Input Channel 01", "Digital Attenuator Input Channel 02"})
        EXPECT_TRUE(Object<cDigitalAttenuator>(name).GetRecallFilter()) << name;
    EXPECT_FALSE(Object<cDigitalAttenuator>("Digital Attenuator Input Channel 03").GetRecallFilter());
    for (const char* name : {"Compressor, Input Channel 01", "Compressor, Input Channel 02"})
        EXPECT_TRUE(Object<cCompressor>(name).GetRecallFilter()) << name;
    const auto& names = Object<cNameColourManager>("Input Channel Name Colour Manager");
    EXPECT_TRUE(names.GetChannelNameFilter(0, 0));
    EXPECT_TRUE(names.GetChannelNameFilter(0, 1));
    EXPECT_FALSE(names.GetChannelNameFilter(0, 2));

    // The update scope: kept by the core for the mixers and the mapper, and
    // handed to the name and colour managers (the pair's right side left out).
    cDedodUriSceneSafesOrRecallFilter update;
    update.mInputs[0].mNameColour = true;
    update.mInputs[2].mNameColour = true;
    update.mDCAs[3].mNameColour = true;
    mBox->SetUpdateFilters(update);
    EXPECT_TRUE(Core().GetUpdateFilter().mInputs[2].mNameColour);
    EXPECT_TRUE(&Mapper().mSceneSafesFilter == &Core().GetUpdateFilter());
    EXPECT_TRUE(names.GetChannelNameFilter(1, 0));
    EXPECT_FALSE(names.GetChannelNameFilter(1, 1));
    EXPECT_TRUE(names.GetChannelNameFilter(1, 2));
    EXPECT_FALSE(names.GetChannelNameFilter(1, 3));
    EXPECT_TRUE(Object<cNameColourManager>("DCA Channel Name Colour Manager").GetChannelNameFilter(1, 3));

    // Offline: the mapper takes no gains and the drivers keep off the hardware.
    cChannelMapper& mapper = Mapper();
    const int coefficient = cChannelMapper::cFirstDedodUriCoefficient + 2 * 5;
    mapper.SetDedodUriInputGain(5, -2560);
    const SLONG minus10 = mapper.mCoeffRAM[coefficient].mCoefficient;
    mBox->SetScenePreviewMode(true);
    mapper.SetDedodUriInputGain(5, 0);
    EXPECT_EQ(mapper.mCoeffRAM[coefficient].mCoefficient, minus10);
    // What a preview changes in the preamps and the input channels is undone when it ends.
    const struct
    {
        const char* mName;
        UWORD mMethod;
        bool (*mRead)(const std::string& name);
    } previews[] = {
        {"DedodUri Analogue Input, Number 06", cAnalogueInput::cPadMethod,
         [](const std::string& name) { return Object<cAnalogueInput>(name).GetPad(); }},
        {"DedodUri Dravex Analogue Input, Number 06", cAnalogueInput::cPadMethod,
         [](const std::string& name) { return Object<cAnalogueInput>(name).GetPad(); }},
        {"Processing Ordering Select, Input Channel 06", cProcessingOrderingSelect::P_PEQ_BEFORE_COMPRESSOR,
         [](const std::string& name) { return Object<cProcessingOrderingSelect>(name).GetPEQBeforeCompressor(); }},
    };
    std::vector<bool> before;
    for (const auto& preview : previews)
    {
        before.push_back(preview.mRead(preview.mName));
        Send(preview.mName, preview.mMethod, {UBYTE(before.back() ? 0 : 1)});
        Settle();
        EXPECT_NE(preview.mRead(preview.mName), before.back()) << preview.mName;
    }

    mBox->SetScenePreviewMode(false);
    Settle();
    mapper.SetDedodUriInputGain(5, 0);
    EXPECT_NE(mapper.mCoeffRAM[coefficient].mCoefficient, minus10);
    for (std::size_t n = 0; n < std::size(previews); ++n)
        EXPECT_EQ(previews[n].mRead(previews[n].mName), before[n]) << previews[n].mName;
}

namespace WholeEngineChangesTest
{
cChannelMapper* gNotedMapper = nullptr;
// Expander 1's card slots 0 (stays analogue) and 1 (turns digital) as the mapper holds them.
constexpr int cStaysAnalogue = cChannelMapper::cFirstDravexCoefficient;
constexpr int cTurnsDigital = cChannelMapper::cFirstDravexCoefficient + 2 * cChannelMapper::cInputsPerCard;
std::string MapperSnapshot()
{
    const bool digitalAtUnity = gNotedMapper->mCoeffRAM[cTurnsDigital].mCoefficient == cChannelMapper::cUnityGain;
    const bool analogueCleared = gNotedMapper->mCoeffRAM[cStaysAnalogue].mCoefficient == 0;
    return std::string(digitalAtUnity ? "after the mapper" : "before the mapper") +
           (analogueCleared ? ", gains not re-sent" : ", gains re-sent");
}
} // namespace WholeEngineChangesTest

// The expander status manager's change reaches the channel selectors, then
// the channel mapper, then the expander analogue input driver.
TEST_F(WholeEngineChanges, ExpanderStatusChange_ReachesSelectorsMapperAndAnalogueInputsInOrder)
{
    using namespace WholeEngineChangesTest;
    cNotingHardwareParts hardware;
    hardware.mSnapshot = MapperSnapshot;
    cYKBoxPartFactory parts;
    parts.AudioCoreParts().Install(&hardware);
    Build(&parts);
    cChannelMapper& mapper = Mapper();
    gNotedMapper = &mapper;
    const auto setCard = [](UBYTE slot, UBYTE card) {
        Send("Dedoduri Dravex Status Manager", UWORD(cDravexStatusManager::P_FIRST_CARD + slot), {card});
    };
    // Expander 1 present, slots 0 and 1 analogue; input channel 1 hears its input 9.
    Send("Dedoduri Dravex Status Manager", cDravexStatusManager::P_PRESENT, {1});
    setCard(0, 1);
    setCard(1, 1);
    std::vector<sAudioSource> inputs(mapper.mInputChannelSources, mapper.mInputChannelSources + 128);
    inputs[0] = sAudioSource(eAudioSourceDravex1Input, 8);
    Send("Channel Mapper", cChannelMapper::eInputChannelsMethod, Table(inputs.data(), int(inputs.size())));
    Settle();
    mapper.SetDravexInputGain(8, -2560);
    const SLONG minus10 = COEFF_LOOKUP.GetCoeffS4d27(-2560, 0, 0);
    ASSERT_EQ(mapper.mCoeffRAM[cTurnsDigital].mCoefficient, minus10);
    // Lost, to be re-sent by the analogue input driver.
    mapper.mCoeffRAM[cStaysAnalogue].mCoefficient = 0;
    hardware.mEvents.clear();

    {
        cSelectorLinkNoter noter(hardware.mEvents, MapperSnapshot);
        setCard(1, 3);
        bool removedFirst = false;
        for (const sParameterLinkingCommand& command : noter.Commands())
            if (IsSelectorCommand(command))
            {
                removedFirst = command.mRemove != 0;
                break;
            }
        EXPECT_TRUE(removedFirst);
    }

    EXPECT_EQ(hardware.mEvents, (tEvents{"selector links before the mapper, gains not re-sent",
                                         "analogue input driver after the mapper, gains not re-sent"}));
    // The digital card's inputs at 0 dB; the analogue card's gains back.
    EXPECT_EQ(mapper.mCoeffRAM[cTurnsDigital].mCoefficient, cChannelMapper::cUnityGain);
    auto* driver = dynamic_cast<cNotingAnalogueInputDriver*>(Core().GetExpanderAnalogueInput());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(mapper.mCoeffRAM[cStaysAnalogue].mCoefficient,
              COEFF_LOOKUP.GetCoeffS4d27(driver->GetDigitalGain(0), 0, 0));
    gNotedMapper = nullptr;
}
