/*
 * Runs the effects rack on real patching and channel models beside the engine's audio core, and
 * checks what a unit knows about its program, name and connections. Program changes start as
 * status records posted to an engine manager, cross the message pump and reach the unit it is
 * linked to, which signals listeners and repatches its FX return. Patching goes the other way, as
 * task lists performed by the point manager, after which the unit's flags are read. A unit hears
 * its manager only after CreateAssignments, and messages take effect only once pumped. The last
 * rack test drives both paths at once from two threads.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRackListenView.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"

#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Surface/sLibraryKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelSocketView.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace FXRackTest
{
// Hands the UI utility copies of the settings held here, so a test decides the configuration and
// later changes to a caller's copy don't come back.
class cRackConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        settings = mInput;
        return true;
    }
    // Holds the defaults only until SetUp replaces them with the running core's own configuration.
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

// The rack on the patching model and the channels, beside the engine's own
// audio core and its "FX Manager 01" to "FX Manager 16".
class FXRackTest : public cDefaultAudioCoreFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the core it starts supplies the mixer configuration
        // read on the next line.
        cDefaultAudioCoreFixture::SetUp();
        mConfiguration.mMixer = mCore->GetMixerConfiguration();
        // The source is installed before the managers are built, so it is already in place for
        // anything they ask of it. Only a pointer is handed over, so mConfiguration has to outlive
        // its use.
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        // From here each object is given a raw pointer to an earlier one: points use the names,
        // and both channels and rack use the points. The order can't be changed.
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mConfiguration.mMixer, mConfiguration.mInput);
        mRack = std::make_unique<cFXRack>(mPoints.get());
        // Lets the work begun by the constructors finish, so tests start with the FX returns
        // already patched.
        Pump();
    }
    void TearDown() override
    {
        // Taken down in the reverse of SetUp, so nothing outlives an object it points to. The
        // probe goes first, as it is subscribed to a unit owned by the rack.
        mProbe.reset();
        mRack.reset();
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        // Messages still waiting are delivered while the configuration source and the core are
        // there. Only then is the source cleared, so no global pointer is left to a destroyed
        // fixture.
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cDefaultAudioCoreFixture::TearDown();
    }
    static UWORD Handle(const std::string& name) { return gRegistryRouter->LookupHandle(name.c_str()); }
    // Recalls a status record with that program and name into the engine's
    // FX manager of unit (0 on).
    void RecallEngine(int unit, eIFXDSPProgType program, const char* name)
    {
        // The record starts as zeros, so fields not set below read 0 and a short name is already
        // terminated.
        std::vector<UBYTE> record(cFXManagerNetObject::cStatusLength, 0);
        record[0] = cFXManagerNetObject::cLatestStatusVersion;
        // The program takes two bytes, high byte first.
        record[cFXManagerNetObject::cStatusProgramOffset] = UBYTE(program >> 8);
        record[cFXManagerNetObject::cStatusProgramOffset + 1] = UBYTE(program);
        // At most 18 characters are copied, and the loop also stops at the name's own end.
        for (size_t i = 0; name[i] && i < 18; ++i)
            record[cFXManagerNetObject::cStatusNameOffset + i] = UBYTE(name[i]);
        record[cFXManagerNetObject::cStatusPositionOffset + 1] = UBYTE(cFXManagerNetObject::cDefaultWetDryPosition);
        // The record goes to the manager and not to the unit, so a test using this covers the link
        // between them as well. A unit without assignments stays as it was.
        Post(Handle(ManagerName(unit)), M_ALL_SET_CURRENT_STORE, record.data(), int(record.size()));
        Pump();
    }
    static std::string ManagerName(int unit)
    {
        // Units count from 0 in the tests and from 1 in names, so unit 2 is "FX Manager 03".
        char name[32];
        std::snprintf(name, sizeof name, "FX Manager %02d", unit + 1);
        return name;
    }
    cFXUnit* Unit(int index) const { return mRack->GetFXUnit(UBYTE(index)); }
    cChannel* Input(int number) const { return mChannels->GetAllInputChannels()[number]; }
    void Patch(cAudioReceivePoint* target, cAudioSendPoint* source)
    {
        // Patches through the same task path as the user interface, so the unit can react with
        // further changes of its own before Pump returns.
        mPoints->PerformTasks({{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, source}});
        Pump();
    }
    // A probe subscribed to the unit's three flags.
    cProbeObject& FlagProbe(const cFXUnit& unit)
    {
        // A new probe replaces the one before, so the returned reference is good only until the
        // next call or TearDown.
        mProbe = std::make_unique<cProbeObject>("FX Flag Probe", 8);
        for (UWORD method : {cFXUnit::cReturnShortMethod, cFXUnit::cSendShortMethod, cFXUnit::cInsertedMethod})
            Subscribe(unit, *mProbe, method, method);
        // Anything received while subscribing is dropped, so a test can count the messages its own
        // action caused.
        mProbe->ClearReceived();
        return *mProbe;
    }

    cRackConfiguration mConfiguration;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cFXRack> mRack;
    std::unique_ptr<cProbeObject> mProbe;
};

using tTask = std::tuple<int, std::string, std::string>;

// Writes a point as type and number, such as "33/0", and a null pointer as "-", so a failed
// comparison prints something readable instead of addresses.
std::string Describe(const cAudioReceivePoint* point)
{
    return point
               ? std::to_string(point->GetTarget().mTargetType) + "/" + std::to_string(point->GetTarget().mTargetNumber)
               : "-";
}

std::string Describe(const cAudioSendPoint* point)
{
    return point
               ? std::to_string(point->GetSource().mSourceType) + "/" + std::to_string(point->GetSource().mSourceNumber)
               : "-";
}

// A task list as (kind, target, source) tuples.
std::vector<tTask> Tuples(const QList<sASRPMTask>& tasks)
{
    // Turns the tasks into plain values that compare with == and keep their order, which the order
    // test relies on.
    std::vector<tTask> tuples;
    for (const sASRPMTask& task : tasks)
        tuples.emplace_back(int(task.mKind), Describe(task.mReceivePoint), Describe(task.mSendPoint));
    return tuples;
}

TEST_F(FXRackTest, UnlinkedUnits_HaveNoProgramAndFeedTheirFXReturns)
{
    for (int i = 0; i < cFXRack::cNumberOfUnits; ++i)
    {
        cFXUnit* unit = Unit(i);
        // The number is padded to two digits, so the first unit is "FX Unit 01".
        EXPECT_EQ(QString("FX Unit %1").arg(i + 1, 2, 10, QChar('0')).toStdString(), unit->GetName());
        EXPECT_EQ(IFX_EMPTY_RACK_PROG, unit->GetIFXDSPProgType());
        EXPECT_EQ(QString("NoProgLoaded"), unit->GetProgramName());
        EXPECT_EQ(FX_UNIT_EMPTY_RACK, unit->GetSFXUnitType().mUnitType);
        // The validation at construction patched the unit's FX return.
        EXPECT_EQ(unit->GetAudioSendPoint(0),
                  mPoints->GetReceivePoint(eAudioTargetFXReturnSource, UWORD(2 * i))->GetSendPoint());
        EXPECT_EQ(unit->GetAudioSendPoint(1),
                  mPoints->GetReceivePoint(eAudioTargetFXReturnSource, UWORD(2 * i + 1))->GetSendPoint());
        EXPECT_TRUE(unit->IsFXReturnShort());
        EXPECT_FALSE(unit->IsFXSendShort());
        EXPECT_FALSE(unit->IsFXInserted());
        EXPECT_FALSE(unit->IsFXDualMonoInsert());
    }
    // The sockets find a unit behind its points' owner.
    cFXUnit* third = Unit(2);
    EXPECT_EQ(third, mRack->FXUnitOf(third->GetAudioReceivePoint(1)->GetParent()));
    EXPECT_EQ(third, mRack->FXUnitOf(third->GetAudioSendPoint(0)->GetParent()));
    // An insert send belongs to a channel, so the lookup must give null and not some unit.
    EXPECT_EQ(nullptr, mRack->FXUnitOf(Input(0)->GetInsertSendPoint(cChannel::INSERT_POINT_A)->GetParent()));
    // The socket view finds no unit until it is given the rack, even for a point that does belong
    // to one.
    cChannelSocketView sockets;
    EXPECT_EQ(nullptr, sockets.FXUnitOf(third->GetAudioSendPoint(1)->GetParent()));
    sockets.SetFXRack(mRack.get());
    EXPECT_EQ(third, sockets.FXUnitOf(third->GetAudioSendPoint(1)->GetParent()));
    EXPECT_EQ(third, sockets.FXUnitOf(third->GetAudioReceivePoint(0)->GetParent()));
    cTraceCapture trace;
    // Indexes run from 0, so 16 is the first past the last unit, and 2 is the first past a unit's
    // two inputs or outputs. All three calls return null, and the two on points also leave a
    // trace.
    EXPECT_EQ(nullptr, mRack->GetFXUnit(16));
    EXPECT_EQ(nullptr, Unit(0)->GetAudioReceivePoint(2));
    EXPECT_TRUE(trace.Contains("GetAudioReceivePoint(FXInputNumber:2) out of range"));
    EXPECT_EQ(nullptr, Unit(0)->GetAudioSendPoint(2));
    EXPECT_TRUE(trace.Contains("GecAudioSendPoint(FXOutputNumber:2) out of range"));
}

TEST_F(FXRackTest, LinkedUnits_FollowTheirManagersProgramAndName)
{
    // An empty prefix links every unit to the manager of its own number.
    mRack->CreateAssignments("");
    Pump();
    std::vector<std::string> told;
    cFXUnit* unit = Unit(2);
    // Serves as the connections' context and is declared after the list its lambdas write to. It
    // is destroyed first, so no signal can reach a list that is gone.
    QObject listening;
    QObject::connect(unit, &cFXUnit::ExpandedIOTypeChanged, &listening, [&](cFXUnit*) { told.push_back("expanded"); });
    QObject::connect(unit, &cFXUnit::EFXUnitTypeChanged, &listening, [&](cFXUnit*) { told.push_back("unit type"); });
    QObject::connect(unit, &cFXUnit::IFXDSPProgTypeChanged, &listening, [&](cFXUnit*) { told.push_back("program"); });
    QObject::connect(unit, &cFXUnit::ProgramNameChanged, &listening,
                     [&](QString name) { told.push_back("name " + name.toStdString()); });

    cFXRackListenView listen(*mRack);
    std::vector<int> effects;
    QObject listeningToRack;
    QObject::connect(&listen, &iListenFXRack::EffectChanged, &listeningToRack,
                     [&](UBYTE changed) { effects.push_back(changed); });
    // The spaces around the name are there on purpose: the unit must report "Big Hall" without
    // them.
    RecallEngine(2, IFX_CLASSIC_REVERB_PROG, "  Big Hall ");
    // The rack passes on a single change carrying the unit's index, although the unit itself sends
    // three signals.
    EXPECT_EQ(std::vector<int>{2}, effects);
    EXPECT_EQ(QString("TQR"), listen.EffectName(2));
    EXPECT_EQ(QString("TQR"), mRack->ListenView()->EffectName(2));
    // An index past the last unit gives an empty name.
    EXPECT_EQ(QString(), listen.EffectName(16));
    EXPECT_EQ(IFX_CLASSIC_REVERB_PROG, unit->GetIFXDSPProgType());
    EXPECT_EQ(QString("Big Hall"), unit->GetProgramName());
    // The order matters as much as the content: unit type, program, then name. "expanded" is
    // absent because the empty rack and this reverb both have standard I/O.
    EXPECT_EQ((std::vector<std::string>{"unit type", "program", "name Big Hall"}), told);
    // The neighbouring unit is linked too, so its empty program shows that the record reached only
    // the manager it was posted to.
    EXPECT_EQ(IFX_EMPTY_RACK_PROG, Unit(3)->GetIFXDSPProgType());

    // Another reverb: the same unit type; the same name is not told again.
    told.clear();
    RecallEngine(2, IFX_HALL_REVERB_PROG, "Big Hall");
    EXPECT_EQ((std::vector<std::string>{"program"}), told);

    // The speaker matrix has expanded I/O: the FX return is freed, and the
    // short flags read 0, each posted once.
    cProbeObject& probe = FlagProbe(*unit);
    told.clear();
    RecallEngine(2, IFX_SPKR_MATRIX_PROG, "Matrix");
    EXPECT_EQ((std::vector<std::string>{"expanded", "unit type", "program", "name Matrix"}), told);
    EXPECT_EQ(1, unit->GetExpandedIOType());
    // Returns 4 and 5 are those of unit 2. Both must be let go, not just the first.
    EXPECT_NE(unit->GetAudioSendPoint(0), mPoints->GetReceivePoint(eAudioTargetFXReturnSource, 4)->GetSendPoint());
    EXPECT_NE(unit->GetAudioSendPoint(1), mPoints->GetReceivePoint(eAudioTargetFXReturnSource, 5)->GetSendPoint());
    ASSERT_EQ(1u, probe.ReceivedWith(cFXUnit::cReturnShortMethod).size());
    EXPECT_EQ(0, probe.ReceivedWith(cFXUnit::cReturnShortMethod)[0].GetDataBufferUBYTE(0));
    ASSERT_EQ(1u, probe.ReceivedWith(cFXUnit::cSendShortMethod).size());
    EXPECT_EQ(0, probe.ReceivedWith(cFXUnit::cSendShortMethod)[0].GetDataBufferUBYTE(0));

    // Expanded to expanded: no change of the flag.
    told.clear();
    RecallEngine(2, IFX_FX_V3_RACK_PROG, "Matrix");
    EXPECT_EQ((std::vector<std::string>{"unit type", "program"}), told);

    // Back to a standard unit: the FX return follows the unit again.
    RecallEngine(2, IFX_ECHO_PROG, "Echo");
    EXPECT_EQ(0, unit->GetExpandedIOType());
    EXPECT_EQ(unit->GetAudioSendPoint(0), mPoints->GetReceivePoint(eAudioTargetFXReturnSource, 4)->GetSendPoint());
    EXPECT_TRUE(unit->IsFXReturnShort());
}

// The unit's five parameters by their numbers: 4096 the program type and 4097
// its name from the manager, and the three flags a new subscriber is sent at
// once: 4098 return short, 4099 send short, 4100 inserted.
TEST_F(FXRackTest, UnitParameters_AreNumbered4096To4100)
{
    cFXUnit* unit = Unit(1);
    // Makes a new probe at every call, so each flag comes from the value sent on subscribing and
    // not from an earlier change. A result of -1 would mean that nothing was sent.
    const auto flags = [&] {
        cProbeObject probe("FX Numbered Probe", 8);
        std::vector<int> values;
        for (UWORD method : {4098, 4099, 4100})
        {
            Subscribe(*unit, probe, method, method, true);
            Pump();
            const std::vector<cKVNetMessage> received = probe.ReceivedWith(method);
            values.push_back(received.empty() ? -1 : received.back().GetDataBufferUBYTE(0));
        }
        return values;
    };
    // Unpatched, the unit returns to its own FX return only.
    EXPECT_EQ((std::vector<int>{1, 0, 0}), flags());
    // Inserting the unit on two channels takes its outputs away from its FX return, so return
    // short drops to 0 and inserted rises to 1.
    mPoints->PerformTasks(unit->CreateDualMonoChannelInsertTasks(Input(3), Input(7), cChannel::INSERT_POINT_A));
    Pump();
    EXPECT_EQ((std::vector<int>{0, 0, 1}), flags());

    // Posted straight to the unit in the manager's place, so no assignments are needed. The type
    // is two bytes, high byte first.
    const UBYTE program[] = {0, UBYTE(IFX_ECHO_PROG)};
    Post(unit->GetHandle(), 4096, program, 2);
    const char name[] = "Slap";
    // The size includes the closing zero, so "Slap" is sent as five bytes.
    Post(unit->GetHandle(), 4097, reinterpret_cast<const UBYTE*>(name), int(sizeof name));
    Pump();
    EXPECT_EQ(IFX_ECHO_PROG, unit->GetIFXDSPProgType());
    EXPECT_EQ(QString("Slap"), unit->GetProgramName());
}

TEST_F(FXRackTest, SentName_IsCutToNineteenBytesForTheManager)
{
    mRack->CreateAssignments("");
    Pump();
    // Listens to the manager, so the test sees what was sent on and not just what the unit kept
    // for itself.
    cProbeObject watcher("FX Name Watcher", 4);
    Subscribe(*gRegistryRouter->GetObject(Handle(ManagerName(0))), watcher, PARAMETER_BASE + 1,
              cFXUnit::cProgramNameMethod);
    watcher.ClearReceived();
    Unit(0)->SendProgramName("ABCDEFGHIJKLMNOPQRSTUVWXY");
    Pump();
    const std::vector<cKVNetMessage> heard = watcher.ReceivedWith(PARAMETER_BASE + 1);
    ASSERT_FALSE(heard.empty());
    // Only the first 18 bytes, A to R, are compared at the manager. The unit's own name is checked
    // to its full 19, A to S.
    EXPECT_EQ(std::string("ABCDEFGHIJKLMNOPQRS").substr(0, 18),
              std::string(reinterpret_cast<const char*>(heard.back().Data()), 18));
    EXPECT_EQ(QString("ABCDEFGHIJKLMNOPQRS"), Unit(0)->GetProgramName());

    // Characters beyond one byte are never split.
    Unit(1)->SendProgramName(QString(25, QChar(0x00E9)));
    // In UTF-8 this character takes two bytes, so nine of them fill 18 and a tenth would be cut in
    // half at 19. The limit is in bytes, which is why the length is taken from the encoded name.
    EXPECT_LE(Unit(1)->GetProgramName().toLocal8Bit().size(), cFXUnit::cProgramNameLength);
    // U+FFFD is what decoding puts in place of a broken character, so its absence shows that the
    // cut fell between characters.
    EXPECT_FALSE(Unit(1)->GetProgramName().contains(QChar(0xFFFD)));
}

// Received program types and names must not take the unit off its tables.
TEST_F(FXRackTest, BadProgramMessages_AreRefusedAndNamesNeverOverrun)
{
    cFXUnit* unit = Unit(4);
    // Starts from a valid program, so a refusal can be seen as the type staying the same.
    unit->UpdateProgramType(IFX_ECHO_PROG);
    // One payload is a byte too short for a program type, the other is complete but holds 41,
    // which is no valid program. Only the second is expected to name its number in the trace.
    const UBYTE shortPayload[1] = {0};
    const UBYTE beyond[2] = {0, 41};
    {
        cTraceCapture trace;
        Post(unit->GetHandle(), cFXUnit::cProgramTypeMethod, shortPayload, 1);
        Post(unit->GetHandle(), cFXUnit::cProgramTypeMethod, beyond, 2);
        Pump();
        EXPECT_EQ(IFX_ECHO_PROG, unit->GetIFXDSPProgType());
        EXPECT_TRUE(trace.Contains("program type 41 is not valid"));
    }
    // The fixed seed gives the same payloads on every run, so a failing round can be repeated from
    // its printed number.
    std::mt19937 random(84);
    for (int round = 0; round < 300; ++round)
    {
        // Lengths run from 0 to 40, which covers empty payloads and ones about twice as long as a
        // name may be.
        std::vector<UBYTE> payload(size_t(random() % 41));
        // The bytes run from 1 to 255. Without a zero in the payload, only the length can end the
        // name.
        for (UBYTE& byte : payload)
            byte = UBYTE(1 + random() % 255);
        cTraceCapture quiet;
        Post(unit->GetHandle(), cFXUnit::cProgramNameMethod, payload.data(), int(payload.size()));
        // The same bytes are sent as a program type. With two or more of them the high byte is at
        // least 1, so the value is 257 or higher and must not become the unit's type.
        Post(unit->GetHandle(), cFXUnit::cProgramTypeMethod, payload.data(), int(payload.size()));
        Pump();
        // At most 19 bytes are read, each at most one character.
        ASSERT_LE(unit->GetProgramName().size(), cFXUnit::cProgramNameLength) << round;
        ASSERT_LT(int(unit->GetIFXDSPProgType()), int(IFX_NUM_PROG_TYPES)) << round;
    }
}

TEST_F(FXRackTest, ControlLinks_OfflineAndBehindAPrefix)
{
    char name[cFXUnit::cLinkNameSize];
    mRack->CreateAssignments("");
    // Without a prefix a control links directly to the manager. For CC index 5 the value parameter
    // is 4103 and the range parameter 4151, 48 higher.
    Unit(0)->GetFXCCNameToLinkTo(name, 5);
    EXPECT_STREQ("FX Manager 01", name);
    EXPECT_EQ(4151, Unit(0)->GetFXCCRangeParamToLinkTo(5));
    EXPECT_EQ(4103, Unit(0)->GetFXCCValueParamToLinkTo(5));
    {
        cTraceCapture trace;
        // Index 48 is the first that is refused. The buffer is emptied, so the caller doesn't go
        // on with the name from the call before.
        Unit(0)->GetFXCCNameToLinkTo(name, 48);
        EXPECT_STREQ("", name);
        EXPECT_TRUE(trace.Contains("CC index 48 is not a parameter slot"));
    }

    // With a prefix the control links to an object of its own, named after the unit and the CC
    // counted from one, and the range and value parameters become 4098 and 4096 there.
    Unit(0)->CreateAssignments("Tarvex7/");
    Pump();
    Unit(0)->GetFXCCNameToLinkTo(name, 5);
    EXPECT_STREQ("FX 01 Continuous Control Intermediate 06", name);
    EXPECT_EQ(4098, Unit(0)->GetFXCCRangeParamToLinkTo(5));
    EXPECT_EQ(4096, Unit(0)->GetFXCCValueParamToLinkTo(5));
    // Asking for the name must also have registered the object, and asking again must find the
    // same one: the handle and the pointer don't change.
    const UWORD handle = Handle(name);
    EXPECT_NE(KVNet::cNoHandle, handle);
    Unit(0)->GetFXCCNameToLinkTo(name, 5);
    EXPECT_EQ(handle, Handle(name));
    EXPECT_EQ(Unit(0)->GetCCIntermediate(5), Unit(0)->GetCCIntermediate(5));
    // The manager's name carries the prefix, although the name of the control object above does
    // not.
    Unit(0)->SetFXCCName(name);
    EXPECT_STREQ("Tarvex7/FX Manager 01", name);

    // An empty prefix keeps the one given; a prefix that is no unit's is refused.
    Unit(0)->CreateAssignments("");
    Unit(0)->SetFXCCName(name);
    EXPECT_STREQ("Tarvex7/FX Manager 01", name);
    cTraceCapture trace;
    // One prefix has a slash too many and the other has none. Each is refused with its own trace,
    // hence the count of two, and the earlier prefix stays in force.
    Unit(0)->CreateAssignments("a/b/");
    Unit(0)->CreateAssignments("NoSlash");
    Unit(0)->SetFXCCName(name);
    EXPECT_STREQ("Tarvex7/FX Manager 01", name);
    EXPECT_EQ(2, trace.CountPrinted("is not a unit's prefix"));
}

TEST_F(FXRackTest, LibraryEntries_FileByTheirProgramsClass)
{
    // The name matters only because the two error traces quote it. Location and type are those of
    // a default key.
    const sLibraryKey key(QStringLiteral("Plate"), sLibraryKey().mLocation, sLibraryKey().mType);
    // Missing data, data of two bytes and the unknown program 200 all end in unit type 0 and class
    // index 24. In the other rows the last byte of the first block picks the program, and the
    // second block of the fifth row changes nothing.
    const struct
    {
        QList<QList<UBYTE>> mData;
        int mUnitType;
        int mClassIndex;
        const char* mTrace;
    } rows[] = {
        {{}, 0, 24, "LibraryData missing: Plate"},
        {{{1, 2}}, 0, 24, "LibraryData invalid: Plate"},
        {{{0, 0, 35}}, 33, 2, nullptr},
        {{{0, 0, 39}}, 35, 21, nullptr},
        {{{0, 0, 6}, {1}}, 2, 1, nullptr},
        {{{0, 0, 25}}, 19, 14, nullptr},
        {{{0, 0, 200}}, 0, 24, nullptr},
    };
    for (const auto& row : rows)
    {
        cTraceCapture trace;
        EXPECT_EQ(row.mUnitType, int(cFXUnit::GetFXUnitTypeFromLibrary(key, row.mData).mUnitType));
        EXPECT_EQ(row.mClassIndex, int(cFXUnit::GetFXClassTypeIndex(key, row.mData)));
        // A null trace means that the row makes no claim about what is printed, not that nothing
        // may be.
        if (row.mTrace)
            EXPECT_TRUE(trace.Contains(row.mTrace)) << row.mTrace;
    }
}

TEST_F(FXRackTest, ShortReturn_FollowsWhereOutputOneGoes)
{
    cFXUnit* unit = Unit(0);
    // Feeding a console output leaves the return short, whereas feeding an input channel's source
    // ends it.
    Patch(mPoints->GetReceivePoint(eAudioTargetDedodUriOutput, 0), unit->GetAudioSendPoint(0));
    EXPECT_TRUE(unit->IsFXReturnShort());
    Patch(mPoints->GetReceivePoint(eAudioTargetInputChannelSource, 9), unit->GetAudioSendPoint(0));
    EXPECT_FALSE(unit->IsFXReturnShort());
    // The unit's FX return no longer hears it.
    EXPECT_NE(unit->GetAudioSendPoint(0), mPoints->GetReceivePoint(eAudioTargetFXReturnSource, 0)->GetSendPoint());
    // Only output 1 was patched to the channel, yet output 2 has left its FX return as well: the
    // pair is released together.
    EXPECT_NE(unit->GetAudioSendPoint(1), mPoints->GetReceivePoint(eAudioTargetFXReturnSource, 1)->GetSendPoint());
    EXPECT_TRUE(unit->CheckIfMultipleTargets());
}

TEST_F(FXRackTest, DualMonoInsert_NeedsTwoMonoChannelsOfOneKind)
{
    cFXUnit* unit = Unit(1);
    cAudioReceivePoint* in1 = unit->GetAudioReceivePoint(0);
    cAudioReceivePoint* in2 = unit->GetAudioReceivePoint(1);
    // The first channel goes to input 1 and the second to input 2, both at the same insert point.
    // The channel numbers count from 0.
    mPoints->PerformTasks(unit->CreateDualMonoChannelInsertTasks(Input(3), Input(7), cChannel::INSERT_POINT_A));
    Pump();
    EXPECT_EQ(Input(3)->GetInsertSendPoint(cChannel::INSERT_POINT_A), in1->GetSendPoint());
    EXPECT_EQ(Input(7)->GetInsertSendPoint(cChannel::INSERT_POINT_A), in2->GetSendPoint());
    EXPECT_TRUE(unit->IsFXDualMonoInsert());
    EXPECT_TRUE(unit->IsFXInserted());
    EXPECT_FALSE(unit->IsFXReturnShort());

    // Both from input 3: a standard insert, no dual mono.
    mPoints->PerformTasks(unit->CreateStandardChannelInsertTasks(Input(3), cChannel::INSERT_POINT_A));
    Pump();
    EXPECT_EQ(in1->GetSendPoint(), in2->GetSendPoint());
    EXPECT_FALSE(unit->IsFXDualMonoInsert());
    EXPECT_EQ(unit->GetAudioSendPoint(0), Input(3)->GetInsertReturnPoint(cChannel::INSERT_POINT_A)->GetSendPoint());
}

// A channel taking a unit into its insert frees the insert the unit returned
// to before, through the channel model's own insert path.
TEST_F(FXRackTest, AChannelTakingAnInsertedUnit_FreesTheInsertItReturnedTo)
{
    cFXUnit* unit = Unit(2);
    mPoints->PerformTasks(unit->CreateStandardChannelInsertTasks(Input(3), cChannel::INSERT_POINT_A));
    Pump();
    // The return point is kept before the change so the same point can be examined afterwards. The
    // assertion below makes sure that the unit really fed it.
    cAudioReceivePoint* oldReturn = Input(3)->GetInsertReturnPoint(cChannel::INSERT_POINT_A);
    ASSERT_EQ(oldReturn->GetSendPoint(), unit->GetAudioSendPoint(0));

    cTraceCapture capture(false);
    // The list gives two inputs to feed, then two sources to return. The muted source stands
    // second, so output 2 of the unit is not used.
    Input(5)->SetInserts({unit->GetAudioReceivePoint(0), unit->GetAudioReceivePoint(1), unit->GetAudioSendPoint(0),
                          mPoints->GetMutedSourcePoint()},
                         cChannel::INSERT_POINT_A);
    Pump();
    EXPECT_FALSE(capture.Contains("has no insert tasks"));
    EXPECT_EQ(Input(5)->GetInsertReturnPoint(cChannel::INSERT_POINT_A)->GetSendPoint(), unit->GetAudioSendPoint(0));
    // The unit's output may return to one insert only, so the new channel has it and the old one
    // has lost it.
    EXPECT_NE(oldReturn->GetSendPoint(), unit->GetAudioSendPoint(0));
}

TEST_F(FXRackTest, OneInputOnAnInsertSend_BecomesAStandardInsert)
{
    cFXUnit* unit = Unit(2);
    // Insert point B is used so that a unit falling back on A would fail here.
    cAudioSendPoint* sendB = Input(5)->GetInsertSendPoint(cChannel::INSERT_POINT_B);
    ASSERT_NE(nullptr, sendB);
    // Only input 2 is patched by hand. The unit then completes the insert: input 1 hears the same
    // send, and output 1 goes back to the matching return.
    Patch(unit->GetAudioReceivePoint(1), sendB);
    EXPECT_EQ(sendB, unit->GetAudioReceivePoint(0)->GetSendPoint());
    EXPECT_EQ(sendB, unit->GetAudioReceivePoint(1)->GetSendPoint());
    EXPECT_EQ(unit->GetAudioSendPoint(0), Input(5)->GetInsertReturnPoint(cChannel::INSERT_POINT_B)->GetSendPoint());
    EXPECT_TRUE(unit->IsFXInserted());
}

TEST_F(FXRackTest, TaskLists_AreInTheirOrder)
{
    cFXUnit* unit = Unit(0);
    // These are the points of unit 0 as Describe writes them: type 33 for its inputs and 28 for
    // its outputs, each numbered 0 and 1.
    const std::string in1 = "33/0", in2 = "33/1", out1 = "28/0", out2 = "28/1";
    const std::string sendA = Describe(Input(4)->GetInsertSendPoint(cChannel::INSERT_POINT_A));
    const std::string retA = Describe(Input(4)->GetInsertReturnPoint(cChannel::INSERT_POINT_A));
    // In each tuple kind 1 names only a target, kind 2 only a source, and kind 0 joins the two.
    // The old connections of the send and both inputs are cleared before the new ones are made,
    // and the return to the channel comes last.
    EXPECT_EQ((std::vector<tTask>{
                  {2, "-", sendA}, {1, in1, "-"}, {1, in2, "-"}, {0, in1, sendA}, {0, in2, sendA}, {0, retA, out1}}),
              Tuples(unit->CreateStandardChannelInsertTasks(Input(4), cChannel::INSERT_POINT_A)));
    // Both inputs are cleared before both outputs, and nothing is patched in their place.
    EXPECT_EQ((std::vector<tTask>{{1, in1, "-"}, {1, in2, "-"}, {2, "-", out1}, {2, "-", out2}}),
              Tuples(unit->CreateFullyUnassignTasks()));
    // A dual-mono request with the same channel twice is the standard insert.
    EXPECT_EQ(Tuples(unit->CreateStandardChannelInsertTasks(Input(4), cChannel::INSERT_POINT_A)),
              Tuples(unit->CreateDualMonoChannelInsertTasks(Input(4), Input(4), cChannel::INSERT_POINT_A)));
}

// The engine changes a unit's program on the message pump, holding the
// dispatch lock, while the user patches the unit from the GUI thread.
TEST_F(FXRackTest, ProgramChangesOnThePump_WhileTheGUIPatches)
{
    cFXUnit* unit = Unit(5);
    std::atomic<bool> stop{false};
    auto pump = std::async(std::launch::async, [&] {
        // The number of rounds is bounded, so the thread ends by itself. The flag is only for
        // stopping it early.
        for (int round = 0; !stop.load() && round < 400; ++round)
        {
            // The lock is taken anew in each round and released between them, which gives the GUI
            // thread its turns at the same unit.
            cSyscallPollLocker dispatch;
            // Odd rounds choose expanded I/O and even ones standard, so the unit keeps freeing and
            // retaking its FX return while it is being patched.
            unit->UpdateProgramType(round % 2 ? IFX_SPKR_MATRIX_PROG : IFX_ECHO_PROG);
        }
    });
    for (int round = 0; round < 100; ++round)
    {
        // Even rounds insert the unit on inputs 0, 2, 4 and 6 in turn, and odd rounds unassign it
        // again.
        mPoints->PerformTasks(round % 2
                                  ? unit->CreateFullyUnassignTasks()
                                  : unit->CreateStandardChannelInsertTasks(Input(round % 8), cChannel::INSERT_POINT_A));
        // Work queued for this thread by the other one runs here, in the middle of the patching.
        QCoreApplication::processEvents();
    }
    // The wait has a limit, so a thread stuck on a lock is noticed. The flag is set only
    // afterwards, because the full run is wanted, and before the assertion, because the future
    // waits for its thread when it is destroyed.
    const bool finished = pump.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    stop = true;
    ASSERT_TRUE(finished) << "the program changes did not finish";
    // The last of the 400 rounds leaves the speaker matrix loaded, so a standard program is needed
    // before the unit can feed its FX return again.
    unit->UpdateProgramType(IFX_ECHO_PROG);
    QCoreApplication::processEvents();
    Pump();
    // The unit ends consistent: unassigned, standard, feeding its FX return.
    mPoints->PerformTasks(unit->CreateFullyUnassignTasks());
    Pump();
    // Return 10 is the first of unit 5's pair.
    EXPECT_EQ(unit->GetAudioSendPoint(0), mPoints->GetReceivePoint(eAudioTargetFXReturnSource, 10)->GetSendPoint());
    EXPECT_TRUE(unit->IsFXReturnShort());
}

// These are static functions on plain values, so no rack or audio core is started.
TEST(FXUnitStereo, TargetsAndSources)
{
    EXPECT_TRUE(cFXUnit::TreatTargetAsStereo(sAudioTarget(eAudioTargetFXReturnSource, 0)));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo(sAudioTarget(eAudioTargetMonoGroupInsertReturn, 0)));
    EXPECT_FALSE(cFXUnit::TreatTargetAsStereo(sAudioTarget(eAudioTargetTalkback, 0)));
    EXPECT_TRUE(cFXUnit::TreatSourceAsStereo(sAudioSource(eAudioSourceFXUnitOutput, 0)));
    // No source at all counts as mono.
    EXPECT_FALSE(cFXUnit::TreatSourceAsStereo(sAudioSource(eAudioSourceNone, 0)));
    EXPECT_TRUE(cFXUnit::IsAudioSourceStereoMixSend(sAudioSource(eAudioSourceStereoAuxInsertSend, 0)));
    EXPECT_FALSE(cFXUnit::IsAudioSourceStereoMixSend(sAudioSource(eAudioSourceMonoAuxInsertSend, 0)));
    // The second insert send belongs to point B, and a main insert send is filed under point A.
    // Targets follow the same split by their return type.
    EXPECT_EQ(cChannel::INSERT_POINT_B, cFXUnit::GetInsertPointForAudioSourceType(eAudioSourceInsertSend2));
    EXPECT_EQ(cChannel::INSERT_POINT_A, cFXUnit::GetInsertPointForAudioSourceType(eAudioSourceMainInsertSend));
    EXPECT_EQ(cChannel::INSERT_POINT_B, cFXUnit::GetInsertPointForAudioTargetType(eAudioTargetInputInsertReturnB));
}
} // namespace FXRackTest
