/*
 * Drives the engine-rack enquiry through cDiscovery on a local router and compares the callbacks
 * the application received, in order, with the expected list. Connect starts the enquiry and pumps
 * the questions and answers that need no time; Tick then moves the retry and time-out counters,
 * and SettleLinks lets the system builder finish the subscriptions. The rack is either the
 * engine's own cYKIdentification or a cScriptedIdentification, and it has to exist before Connect
 * unless the test is about a late or absent rack. Tests share the cDiscovery singleton, so it is
 * deleted after each one.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/cDispatchLockHolder.h"
#include "TestSupport/cIdentificationEngineStandIn.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "DiscoveryTestSupport.h"
#include "cScriptedIdentification.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class DedodUriDiscovery : public cDiscoveryFixture
{
protected:
    void TearDown() override
    {
        // The singleton would outlive the test, while the application it reports to is a member of
        // this fixture. It therefore goes before anything else is taken down.
        cDiscovery::DeleteInstance();
        mIdentification.reset();
        cDiscoveryFixture::TearDown();
    }

    // Starts the program's engine-rack discovery against the local system.
    cDedodUriDiscoveryObject* Connect(cApplicationDedoduriInterface* application, bool wantChannelSelector = false)
    {
        // After the pump the enquiry stands where it can get no further without ticks: at an
        // unanswered question, at a find to be repeated or at links still to be made. The pointer
        // returned is good only until the next Connect or DeleteInstance.
        cDiscovery::Instance()->Connect("", application, wantChannelSelector);
        Pump();
        return cDiscovery::Instance()->GetDedodUriDiscoveryObject();
    }
    // An engine rack's identification with its usual answers.
    void ScriptRack()
    {
        // The name is the one the discovery looks for. Call this once per test: reset builds the
        // new object before deleting the old one, so a second call would briefly have two objects
        // of the same name.
        mIdentification.reset(new cScriptedIdentification("YK Box Identification"));
        mIdentification->ScriptEngineRack();
    }
    // Builds the 12-byte parameter payload, settings first and the flag byte behind them. The flag
    // comes back as the first argument of NewMixerConfiguration, so a flag of 1 is recorded as
    // "NewMixerConfiguration(1,...".
    static QByteArray MixerConfiguration(const sMixerConfigurationSettings& settings, UBYTE flag)
    {
        cKVNetMessage message(12);
        const UWORD end = settings.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(end, flag);
        return QByteArray(reinterpret_cast<const char*>(message.Data()), 12);
    }

    std::unique_ptr<cScriptedIdentification> mIdentification;
    cRecordingDedoduriApplication mApplication;
};

// ---------------------------------------------------------------------------
// A full enquiry against the engine's own identification object

class DedodUriDiscoveryWithEngine : public DedodUriDiscovery
{
protected:
    void SetUp() override
    {
        DedodUriDiscovery::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // setPath affects only QSettings objects built afterwards, so both formats are redirected
        // to the temporary directory before the first one is made.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mRoot.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mRoot.path());
        QSettings().remove("Setup/TarvexID");
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x10000, false, true));
        mEngineIdentification.reset(new cYKIdentification(&mEngine, *mStorage));
        mEngineIdentification->SetDSPVersion("DSP 2.1");
        mEngineIdentification->SetACQZ(&mEngine);
        // The count has to reach the last signal-generator assign: the highest index used is 4327
        // - PARAMETER_BASE + 63, one below the count.
        mMapper.reset(new cProbeObject("Channel Mapper", 4327 - PARAMETER_BASE + 64));
        mMIDIManager.reset(new cProbeObject("MIDI Manager", 1));
        mSelectorManager.reset(new cProbeObject("Channel Selector Manager", 1));
        Pump();
    }
    void TearDown() override
    {
        // The discovery goes while the objects it is linked to still exist. The base TearDown
        // deletes the instance a second time, which does nothing more.
        cDiscovery::DeleteInstance();
        mMapper.reset();
        mMIDIManager.reset();
        mSelectorManager.reset();
        // Built on mEngine and *mStorage, so it is destroyed before the storage.
        mEngineIdentification.reset();
        mStorage.reset();
        DedodUriDiscovery::TearDown();
    }

    // Members are destroyed in reverse order, so the directory holding the storage file is removed
    // last.
    QTemporaryDir mRoot;
    cIdentificationEngineStandIn mEngine;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cYKIdentification> mEngineIdentification;
    std::unique_ptr<cProbeObject> mMapper;
    std::unique_ptr<cProbeObject> mMIDIManager;
    std::unique_ptr<cProbeObject> mSelectorManager;
};

TEST_F(DedodUriDiscoveryWithEngine, FullEnquiry_CompletesOnFirstMixerConfiguration_ThenFollowsChanges)
{
    // The instance number is the high byte, so 0x0200 is read back below as 2. In the same way
    // 0x0100 stands for an assign that is on.
    mSelectorManager->SetOwnValue(0, 0x0200);
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication, true);
    ASSERT_NE(discovery, nullptr);
    // The enquiry completes only when the first mixer configuration arrives over a link, so
    // without these ticks the list of calls would still be empty.
    SettleLinks();

    // The input configuration arrives first and is not reported on its own.
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriInitialEnquiryComplete"}));
    EXPECT_EQ(discovery->GetState(), cDedodUriDiscoveryObjectBase::eDone);
    EXPECT_EQ(discovery->GetUnitType(), eUnitTypeKorrabTarvex);
    EXPECT_EQ(discovery->GetVersionMajor(), 1);
    EXPECT_EQ(discovery->GetVersionMinor(), 5);
    EXPECT_EQ(discovery->GetVersionRevision(), 2);
    // This text is kept apart from the three numbers above: it shows an X where the revision
    // number is 2.
    EXPECT_STREQ(discovery->GetVersionString(), "V1.5X - Rev. 35214");
    EXPECT_STREQ(discovery->GetUnitName(), "ZEM Editor");
    EXPECT_STREQ(discovery->GetIPAddress(), "192.168.1.70");
    EXPECT_STREQ(discovery->GetSubnetMask(), "255.255.255.0");
    EXPECT_STREQ(discovery->GetGateway(), "192.168.1.254");
    EXPECT_STREQ(discovery->GetDSPVersion(), "DSP 2.1");
    EXPECT_EQ(discovery->GetBootStatus(), 0);
    EXPECT_EQ(discovery->GetIdentificationConnectionId(), 0);
    EXPECT_EQ(discovery->GetIdentificationHandle(), mEngineIdentification->GetHandle());
    EXPECT_FALSE(discovery->GetMixerConfiguration() != mEngineIdentification->GetMixerConfiguration());
    EXPECT_EQ(discovery->GetChannelSelectorInstanceNumber(), 2);
    EXPECT_EQ(discovery->GetNumberOfInputSockets(), 64);
    EXPECT_EQ(discovery->GetNumberOfOutputSockets(), 32);

    // A new mixer configuration set through the discovery comes back as a change.
    sMixerConfigurationSettings next = mEngineIdentification->GetMixerConfiguration();
    // One changed field is enough for the second digit of the report to become 1.
    next.mNumberOfMonoAuxes = 4;
    mApplication.mCalls.clear();
    discovery->SendMixerConfigurationSetMessage(next, false);
    Pump();
    EXPECT_EQ(mApplication.mCalls, tCalls({"NewMixerConfiguration(0,1)"}));
    EXPECT_FALSE(discovery->GetMixerConfiguration() != next);
    EXPECT_EQ(mEngine.mMixerChanges, 1);

    // The same configuration again is reported unchanged.
    mApplication.mCalls.clear();
    // The two digits are independent: the first repeats the flag that was sent, the second tells
    // whether the settings differ from those held. Equal settings sent with true therefore give
    // "1,0".
    discovery->SendMixerConfigurationSetMessage(next, true);
    Pump();
    EXPECT_EQ(mApplication.mCalls, tCalls({"NewMixerConfiguration(1,0)"}));

    // An input configuration after the enquiry is reported.
    sInputConfigurationSettings input;
    // A pair covers two inputs counted from 0, so pair 3 is inputs 6 and 7.
    input.mPairIsStereo[3] = 1;
    mApplication.mCalls.clear();
    discovery->SendInputConfigurationSetMessage(input);
    Pump();
    EXPECT_EQ(mApplication.mCalls, tCalls({"NewInputConfiguration"}));
    EXPECT_TRUE(discovery->GetInputConfiguration().IsInputStereo(6));

    // Talkback and signal-generator assignments follow the channel mapper both ways.
    mMapper->SetOwnValue(4258 - PARAMETER_BASE + 1, 0x0100);
    // SetOwnValue takes an index counted from PARAMETER_BASE. This one is method 4327 + 63 = 4390,
    // signal-generator assign 63; the one above is 4258 + 1 = 4259, talkback assign 1.
    mMapper->SetOwnValue(4327 - PARAMETER_BASE + 63, 0x0100);
    Pump();
    EXPECT_TRUE(discovery->GetTalkBackAssign(1));
    EXPECT_TRUE(discovery->GetSigGenAssign(63));
    // Forgets earlier traffic, so that what is found below can only come from SetTalkBackAssign.
    mMapper->ClearReceived();
    discovery->SetTalkBackAssign(5, true);
    Pump();
    const std::vector<cKVNetMessage> toMapper = mMapper->ReceivedWith(4258 + 5);
    // Has to be fatal, since an empty list would make the access to the first element below
    // invalid.
    ASSERT_EQ(toMapper.size(), 1u);
    EXPECT_EQ(toMapper[0].GetDataBufferUBYTE(0), 1);
}

// ---------------------------------------------------------------------------
// The unit check

struct sUnitCheckCase
{
    // The scripted answer to the type question; unit type and version are both read from this one
    // text.
    const char* mTypeString;
    const char* mReport; // "" when the enquiry goes on
    int mUnitType;
    int mInputSockets;
    int mOutputSockets;
};

// Adds the case parameter to the fixture, so each case runs with a router, a rack and a discovery
// object of its own.
class DedodUriDiscoveryUnitCheck : public DedodUriDiscovery, public ::testing::WithParamInterface<sUnitCheckCase>
{
};

TEST_P(DedodUriDiscoveryUnitCheck, TypeAndVersionDecideTheEnquiry)
{
    const sUnitCheckCase& c = GetParam();
    mIdentification.reset(new cScriptedIdentification("YK Box Identification"));
    mIdentification->ScriptEngineRack(c.mTypeString);
    cTraceCapture trace;
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication);
    SettleLinks();

    if (c.mReport[0] == '\0')
    {
        EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriInitialEnquiryComplete"}));
        EXPECT_TRUE(discovery->IsVersionAccepted());
    }
    else
    {
        EXPECT_EQ(mApplication.mCalls, tCalls({c.mReport}));
        EXPECT_EQ(discovery->GetState(), cDedodUriDiscoveryObjectBase::eDone);
        // Method 258 asks for the version string. A unit refused by the check is never asked it,
        // because the enquiry ends at the type answer.
        EXPECT_EQ(mIdentification->Asked(258), 0);
    }
    // Type and socket counts are checked for refused units too: "ZEMGristoDedoduri V1.53" is
    // turned away for its version but still gives type 1 with 32 inputs and 16 outputs.
    EXPECT_EQ(discovery->GetUnitType(), c.mUnitType);
    EXPECT_EQ(discovery->GetNumberOfInputSockets(), c.mInputSockets);
    EXPECT_EQ(discovery->GetNumberOfOutputSockets(), c.mOutputSockets);
    // Waits past the answer time-out: a counter still running after the report would add a
    // DedodUriConnectionTimeout here.
    Ticks(cDiscoveryObjectBase::cAnswerTimeoutTicks + 1);
    EXPECT_EQ(mApplication.mCalls.size(), 1u) << "one report per enquiry";
}

// In the version, 1.52 and 1.5X pass, while 1.53, 1.5Y and 2.52 do not. A wrong type is reported
// as such even when the version is good, as "ZEM120Surface V1.52" shows. "ZEMUnknownDedoduri" is a
// type of its own, 7, and goes through, whereas "Frobnicator" matches nothing and leaves type 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DedodUriDiscoveryUnitCheck,
    ::testing::Values(sUnitCheckCase{"ZEMDedoduri V1.5X - Rev. 35214", "", 3, 64, 32},
                      sUnitCheckCase{"ZEMFenvelDedoduri V1.52 - Rev. 35214", "", 2, 48, 24},
                      sUnitCheckCase{"ZEMKorrabDedoduri V1.52 - Rev. 35214", "", 3, 64, 32},
                      sUnitCheckCase{"ZEMZolbinDedoduri V1.52 - Rev. 35214", "", 4, 32, 16},
                      sUnitCheckCase{"ZEMYvrakDedoduri V1.52 - Rev. 35214", "", 5, 48, 24},
                      sUnitCheckCase{"ZEMWexlorDedoduri V1.52 - Rev. 35214", "", 6, 64, 32},
                      sUnitCheckCase{"ZEMUnknownDedoduri V1.52 - Rev. 35214", "", 7, 64, 32},
                      sUnitCheckCase{"ZEMGristoDedoduri V1.53 - Rev. 35214", "DedodUriVersionMissmatch", 1, 32, 16},
                      sUnitCheckCase{"ZEMGristoDedoduri V2.52 - Rev. 35214", "DedodUriVersionMissmatch", 1, 32, 16},
                      sUnitCheckCase{"ZEMGristoDedoduri V1.5Y - Rev. 35214", "DedodUriVersionMissmatch", 1, 32, 16},
                      // A version cut short, or none at all, is refused without reading past the text.
                      sUnitCheckCase{"ZEMGristoDedoduri V1.5", "DedodUriVersionMissmatch", 1, 32, 16},
                      sUnitCheckCase{"ZEMGristoDedoduri", "DedodUriVersionMissmatch", 1, 32, 16},
                      sUnitCheckCase{"ZEM120Surface V1.52 - Rev. 35214", "DedodUriUnitTypeInvalid", 8, 64, 32},
                      sUnitCheckCase{"Frobnicator V1.52 - Rev. 35214", "DedodUriUnitTypeInvalid", 0, 64, 32}));

// DedodUriUnitTypeInvalid has no argument, so the trace is where the type string that was met can
// be read.
TEST_F(DedodUriDiscovery, UnknownTypeString_IsTraced)
{
    mIdentification.reset(new cScriptedIdentification("YK Box Identification"));
    mIdentification->ScriptEngineRack("Frobnicator V1.52 - Rev. 35214");
    cTraceCapture trace;
    Connect(&mApplication);
    EXPECT_TRUE(trace.Contains("Connection to unknown unit type 'Frobnicator V1.52 - Rev. 35214' is not supported"));
}

// With a boot status other than 0 the enquiry is reported complete without waiting for a mixer
// configuration. Completion alone therefore does not mean that one was received; GetBootStatus
// tells the two cases apart.
TEST_F(DedodUriDiscovery, BootFailure_CompletesAfterBootStatus_WithoutLinks)
{
    mIdentification.reset(new cScriptedIdentification("YK Box Identification"));
    mIdentification->ScriptEngineRack("ZEMKorrabDedoduri V1.52 - Rev. 35214", 3);
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication);
    SettleLinks();
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriInitialEnquiryComplete"}));
    EXPECT_EQ(discovery->GetBootStatus(), 3);
    // An empty inform list shows that the discovery did not subscribe to this parameter.
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(PARAMETER_BASE + 4), 0);
}

TEST_F(DedodUriDiscovery, UnusableOrShortMixerConfiguration_IsNotStored)
{
    ScriptRack();
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication);
    SettleLinks();
    ASSERT_EQ(mApplication.mCalls, tCalls({"DedodUriInitialEnquiryComplete"}));
    // A copy, so that later comparisons are with the settings as they were before the bad ones
    // arrive.
    const sMixerConfigurationSettings held = discovery->GetMixerConfiguration();

    sMixerConfigurationSettings unusable = held;
    // Takes the settings out of the usable range while the payload keeps its proper length, so it
    // is the content that gets refused.
    unusable.mNumberOfMonoGroups = 60;
    mApplication.mCalls.clear();
    cTraceCapture trace;
    mIdentification->SetParameter(PARAMETER_BASE + 2, MixerConfiguration(unusable, 1));
    Pump();
    // The message is still reported with its flag of 1, but as unchanged, because the held
    // settings were not replaced.
    EXPECT_EQ(mApplication.mCalls, tCalls({"NewMixerConfiguration(1,0)"}));
    EXPECT_FALSE(discovery->GetMixerConfiguration() != held);

    mApplication.mCalls.clear();
    // Half the usual 12 bytes. Unlike the unusable settings, a short payload is not reported at
    // all.
    mIdentification->SetParameter(PARAMETER_BASE + 2, QByteArray(6, '\0'));
    Pump();
    EXPECT_TRUE(mApplication.mCalls.empty());
    EXPECT_FALSE(discovery->GetMixerConfiguration() != held);
}

// Reads the published configuration each time it is told of a change, as the
// program's forms do.
class cReadingDedoduriApplication : public cRecordingDedoduriApplication
{
public:
    void NewMixerConfiguration(bool flag, bool changed) override
    {
        cRecordingDedoduriApplication::NewMixerConfiguration(flag, changed);
        // Read inside the callback, so mMixerSeen holds what was published at the moment of
        // telling. If the report came before the publishing, the old settings would turn up here.
        mMixerRead = cDiscovery::Instance()->GetPublishedMixerConfiguration(mMixerSeen);
    }
    void NewInputConfiguration() override
    {
        cRecordingDedoduriApplication::NewInputConfiguration();
        mInputRead = cDiscovery::Instance()->GetPublishedInputConfiguration(mInputSeen);
    }

    // Set by the callbacks and never cleared, so each flag proves only that the latest read of its
    // kind succeeded.
    bool mMixerRead = false;
    bool mInputRead = false;
    sMixerConfigurationSettings mMixerSeen;
    sInputConfigurationSettings mInputSeen;
};

TEST_F(DedodUriDiscovery, PublishedConfiguration_IsReadWithoutTheDispatchLock_AndIsNewWhenAChangeIsTold)
{
    sMixerConfigurationSettings mixer;
    sInputConfigurationSettings input;
    // The reads fail as long as no discovery object has been made; the instance alone has nothing
    // to publish.
    EXPECT_FALSE(cDiscovery::Instance()->GetPublishedMixerConfiguration(mixer));
    EXPECT_FALSE(cDiscovery::Instance()->GetPublishedInputConfiguration(input));

    ScriptRack();
    cReadingDedoduriApplication application;
    cDedodUriDiscoveryObject* discovery = Connect(&application);
    SettleLinks();
    ASSERT_EQ(application.mCalls, tCalls({"DedodUriInitialEnquiryComplete"}));
    const sMixerConfigurationSettings first = discovery->GetMixerConfiguration();
    ASSERT_TRUE(first.IsUsable());

    // The message-pump thread holds the lock: the reads return at once.
    {
        cDispatchLockHolder pump;
        EXPECT_TRUE(cDiscovery::Instance()->GetPublishedMixerConfiguration(mixer));
        EXPECT_TRUE(cDiscovery::Instance()->GetPublishedInputConfiguration(input));
        // Comes after both reads, so that a false result means one of them was held up by the
        // lock.
        EXPECT_TRUE(pump.Release()) << "a read waited for the dispatch lock";
    }
    EXPECT_FALSE(mixer != first);
    // The scripted rack sends 64 zero bytes, which equals a default-constructed input
    // configuration.
    EXPECT_FALSE(input != sInputConfigurationSettings());

    // Whoever is told of a change reads the new configuration, and so does the next reader.
    sMixerConfigurationSettings next = first;
    next.mNumberOfMonoAuxes = 4;
    mIdentification->SetParameter(PARAMETER_BASE + 2, MixerConfiguration(next, 0));
    Pump();
    // Only the last call is looked at, since the completed enquiry is still first in the list.
    ASSERT_EQ(application.mCalls.back(), "NewMixerConfiguration(0,1)");
    EXPECT_TRUE(application.mMixerRead);
    EXPECT_FALSE(application.mMixerSeen != next);
    EXPECT_TRUE(cDiscovery::Instance()->GetPublishedMixerConfiguration(mixer));
    EXPECT_FALSE(mixer != next);

    sInputConfigurationSettings stereo;
    stereo.mPairIsStereo[3] = 1;
    // One byte per pair, 64 in all. Pair 3 makes inputs 6 and 7 stereo, and the two checks below
    // take one each.
    mIdentification->SetParameter(PARAMETER_BASE + 3,
                                  QByteArray(reinterpret_cast<const char*>(stereo.mPairIsStereo), 64));
    Pump();
    ASSERT_EQ(application.mCalls.back(), "NewInputConfiguration");
    EXPECT_TRUE(application.mInputRead);
    EXPECT_TRUE(application.mInputSeen.IsInputStereo(6));
    EXPECT_TRUE(cDiscovery::Instance()->GetPublishedInputConfiguration(input));
    EXPECT_TRUE(input.IsInputStereo(7));

    // An unusable configuration changes nothing published.
    sMixerConfigurationSettings unusable = next;
    unusable.mNumberOfMonoGroups = 60;
    {
        cTraceCapture trace;
        // The flag and length are right, so the refusal rests on the settings, and the published
        // copy stays at next.
        mIdentification->SetParameter(PARAMETER_BASE + 2, MixerConfiguration(unusable, 0));
        Pump();
    }
    EXPECT_TRUE(cDiscovery::Instance()->GetPublishedMixerConfiguration(mixer));
    EXPECT_FALSE(mixer != next);

    // A new enquiry's object publishes its own, still empty, configuration.
    mIdentification.reset();
    cRecordingDedoduriApplication later;
    // The rack is gone, so the new enquiry finds nothing and no configuration can arrive.
    Connect(&later);
    // The read succeeds this time because an object exists; what it returns are the default
    // settings, not those of the earlier rack. Callers cannot take true to mean that a rack has
    // answered.
    EXPECT_TRUE(cDiscovery::Instance()->GetPublishedMixerConfiguration(mixer));
    EXPECT_FALSE(mixer != sMixerConfigurationSettings());
    EXPECT_TRUE(cDiscovery::Instance()->GetPublishedInputConfiguration(input));
    EXPECT_FALSE(input.IsInputStereo(6));
}

// The unit's name prefix is published with the configuration: the current
// object's, read without the dispatch lock, and empty without an object.
TEST_F(DedodUriDiscovery, PublishedHostPrefix_IsTheCurrentObjects_ReadWithoutTheDispatchLock)
{
    EXPECT_EQ(cDiscovery::Instance()->GetPublishedHostPrefix(), "");
    // No pump follows: the prefix is published by Connect itself, before any message is delivered.
    cDiscovery::Instance()->Connect("Stage", &mApplication, false);
    std::string prefix;
    {
        cDispatchLockHolder pump;
        prefix = cDiscovery::Instance()->GetPublishedHostPrefix();
        EXPECT_TRUE(pump.Release()) << "the read waited for the dispatch lock";
    }
    // The slash is added to the host name. An empty host name gives an empty prefix without a
    // slash, as the last check shows.
    EXPECT_EQ(prefix, "Stage/");
    EXPECT_EQ(prefix, cDiscovery::Instance()->GetDedodUriDiscoveryObject()->GetHostPrefix());
    Connect(&mApplication);
    EXPECT_EQ(cDiscovery::Instance()->GetPublishedHostPrefix(), "");
}

// ---------------------------------------------------------------------------
// Enquiries that never hang

TEST_F(DedodUriDiscovery, AbsentRack_TimesOutOnTheTickAfterTheTwelfthFailedFind)
{
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication);
    // The first find is made during Connect, the others one per cRetryTicks. The twelfth therefore
    // falls after 11 retry periods.
    const int lastFindTick = (cDiscovery::cFindAttempts - 1) * cDedodUriDiscoveryObjectBase::cRetryTicks;
    Ticks(lastFindTick);
    EXPECT_TRUE(mApplication.mCalls.empty());
    EXPECT_EQ(discovery->GetAttempts(), cDiscovery::cFindAttempts);
    // The last find gets no full retry period of its own: the enquiry gives up on the very next
    // tick.
    Tick();
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriConnectionTimeout"}));
    Ticks(200);
    EXPECT_EQ(mApplication.mCalls.size(), 1u);
}

// A host name holding a "/" would split every name behind the prefix at the
// wrong place: it is refused with a trace naming it, nothing is sought, and
// the enquiry gives up on its first tick instead of asking twelve times.
TEST_F(DedodUriDiscovery, HostNameHoldingASlash_IsRefused_AndTimesOutOnTheFirstTick)
{
    cTraceCapture trace;
    cDiscovery::Instance()->Connect("Stage/Rack", &mApplication, false);
    Pump();
    EXPECT_TRUE(trace.Contains("host name \"Stage/Rack\" holds a \"/\": refused")) << trace.Printed();
    // The refusal is traced at once, but the application is told only from a tick and never from
    // inside Connect.
    EXPECT_TRUE(mApplication.mCalls.empty());
    Tick();
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriConnectionTimeout"}));
    Ticks(200);
    EXPECT_EQ(mApplication.mCalls.size(), 1u);
    EXPECT_EQ(cDiscovery::Instance()->GetDedodUriDiscoveryObject()->GetAttempts(), 1u);
}

TEST_F(DedodUriDiscovery, RackFoundLate_EnquiryGoesOn)
{
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication);
    // Finds fall at tick 0 and after one, two and three retry periods. Stopping one tick short
    // leaves three failed finds behind, so the rack appears just in time for the fourth.
    Ticks(3 * cDedodUriDiscoveryObjectBase::cRetryTicks - 1);
    ScriptRack();
    Tick();
    SettleLinks();
    EXPECT_EQ(discovery->GetAttempts(), 4u);
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriInitialEnquiryComplete"}));
}

TEST_F(DedodUriDiscovery, UnansweredQuestion_TimesOut)
{
    ScriptRack();
    // Method 261 asks for the network settings. The questions before it are answered during
    // Connect, so the wait for this one starts with no tick spent.
    mIdentification->Silence(261);
    cTraceCapture trace;
    Connect(&mApplication);
    // One tick short of the limit nothing may be reported; the next tick has to bring the
    // time-out.
    Ticks(cDiscoveryObjectBase::cAnswerTimeoutTicks - 1);
    EXPECT_TRUE(mApplication.mCalls.empty());
    Tick();
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriConnectionTimeout"}));
    EXPECT_TRUE(trace.Contains("no answer to method 261"));
}

TEST_F(DedodUriDiscovery, RefusedQuestion_IsAskedAgainOnlyUpToTheLimit)
{
    ScriptRack();
    mIdentification->Refuse(256);
    cTraceCapture trace;
    Connect(&mApplication);
    // The repeats need no ticks: each refusal brings the same question again within the pump, and
    // reaching the limit reports the time-out before Connect returns.
    EXPECT_EQ(mIdentification->Asked(256), cDiscoveryObjectBase::cMaxRefusedAnswers);
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriConnectionTimeout"}));
}

TEST_F(DedodUriDiscovery, RefusedVersionString_TimesOutInsteadOfWaitingForever)
{
    ScriptRack();
    mIdentification->Refuse(258);
    Connect(&mApplication);
    // A refused version string is handled unlike a refused type question: it is not asked again,
    // and the enquiry ends only when the answer time-out has run down.
    EXPECT_TRUE(mApplication.mCalls.empty());
    Ticks(cDiscoveryObjectBase::cAnswerTimeoutTicks);
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriConnectionTimeout"}));
    EXPECT_EQ(mIdentification->Asked(258), 1);
}

TEST_F(DedodUriDiscovery, Cancel_TimesOutOnTheNextTick)
{
    ScriptRack();
    mIdentification->Silence(259);
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication);
    // The cancel itself makes no callback, so the caller is not called back from inside its own
    // call; the report comes on the next tick.
    discovery->ConnectionCanceled();
    EXPECT_TRUE(mApplication.mCalls.empty());
    Tick();
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriConnectionTimeout"}));
}

// ---------------------------------------------------------------------------
// What comes from elsewhere

TEST_F(DedodUriDiscovery, AnswersAndConfigurationsFromOthers_AreIgnored)
{
    ScriptRack();
    // Method 259 asks for the unit name. Its silence holds the enquiry at a known step while
    // foreign messages are sent in.
    mIdentification->Silence(259);
    cProbeObject stranger("stranger");
    cTraceCapture trace;
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication);
    ASSERT_EQ(discovery->GetState(), cDedodUriDiscoveryObjectBase::eWaitingForUnitName);

    // An answer from another object does not move the sequence.
    const unsigned char name[16] = {'E', 'v', 'i', 'l'};
    // Right method, right length and right moment: the source handle is the one thing wrong with
    // this answer.
    Post(discovery->GetHandle(), M_REPLY_OK, name, 16, stranger.GetHandle());
    Pump();
    EXPECT_EQ(discovery->GetState(), cDedodUriDiscoveryObjectBase::eWaitingForUnitName);
    EXPECT_STREQ(discovery->GetUnitName(), "");

    // Configuration parameters from another connection are refused.
    const QByteArray mixer = MixerConfiguration(sMixerConfigurationSettings::Default(), 0);
    Post(discovery->GetHandle(), cDedodUriDiscoveryObjectBase::P_MIXER_CONFIGURATION,
         reinterpret_cast<const unsigned char*>(mixer.constData()), mixer.size(), 7, 5);
    const unsigned char one[1] = {1};
    Post(discovery->GetHandle(), cDedodUriDiscoveryObjectBase::P_FIRST_TALKBACK_ASSIGN, one, 1, 7, 5);
    Pump();
    // The mixer payload was a valid one, so it is the sender that kept it from being reported.
    EXPECT_TRUE(mApplication.mCalls.empty());
    EXPECT_FALSE(discovery->GetTalkBackAssign(0));
    EXPECT_TRUE(trace.Contains("is not from the rack"));
}

TEST_F(DedodUriDiscovery, MalformedAnswers_AreRefusedWithoutReadingPastThem)
{
    ScriptRack();
    // A type string without its terminator, and a short network-settings record.
    mIdentification->Answer(256, QByteArray("ZEMKorrabDedoduri V1.52"));
    cTraceCapture trace;
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication);
    // The bare QByteArray leaves out the terminating zero that AnswerText would include. An
    // unterminated text counts as a refused answer and is asked for again up to the same limit.
    EXPECT_EQ(mIdentification->Asked(256), cDiscoveryObjectBase::cMaxRefusedAnswers);
    EXPECT_EQ(mApplication.mCalls, tCalls({"DedodUriConnectionTimeout"}));
    EXPECT_EQ(discovery->GetUnitType(), eUnitTypeNone);

    // Starts the second half with a new discovery object, as the first enquiry has already ended
    // in a time-out.
    cDiscovery::DeleteInstance();
    mApplication.mCalls.clear();
    // The usual answers go in first, which also repairs the type string; the short record has to
    // follow or it would be overwritten.
    mIdentification->ScriptEngineRack();
    mIdentification->Answer(261, QByteArray(10, ' '));
    discovery = Connect(&mApplication);
    // A malformed record is not taken for an answer: the state stays where it was and the address
    // stays empty.
    EXPECT_EQ(discovery->GetState(), cDedodUriDiscoveryObjectBase::eWaitingForNetworkSettings);
    EXPECT_STREQ(discovery->GetIPAddress(), "");
    EXPECT_TRUE(trace.Contains("malformed answer of 10 bytes"));
}

TEST_F(DedodUriDiscovery, NameAndNetworkSettings_AreCutAndKeptPrintable)
{
    ScriptRack();
    cDedodUriDiscoveryObject* discovery = Connect(&mApplication);
    SettleLinks();

    // The control character is dropped before the name is cut to 16 characters. Cutting first
    // would have counted it and ended the name at "House ", without the R.
    discovery->SetUnitName("Front\x07 of House Rack 2");
    discovery->SetNetworkSettings(true, "10.0.0.12\n", "255.255.255.0000000", "10.0.0.1");
    Pump();
    const std::vector<cKVNetMessage> names = mIdentification->ReceivedWith(260);
    ASSERT_EQ(names.size(), 1u);
    // The 16 characters that are left and a terminating zero.
    ASSERT_EQ(names[0].mLength, 17);
    EXPECT_STREQ(names[0].GetDataBufferString(0), "Front of House R");
    // The rack has no script for method 260 and stays silent, so the discovery takes over the new
    // name without waiting for a reply.
    EXPECT_STREQ(discovery->GetUnitName(), "Front of House R");

    const std::vector<cKVNetMessage> settings = mIdentification->ReceivedWith(262);
    ASSERT_EQ(settings.size(), 1u);
    ASSERT_EQ(settings[0].mLength, 49);
    const QByteArray record(reinterpret_cast<const char*>(settings[0].Data()), 49);
    EXPECT_EQ(record, cScriptedIdentification::NetworkSettingsRecord(true, "10.0.0.12", "255.255.255.000", "10.0.0.1"));
    EXPECT_STREQ(discovery->GetSubnetMask(), "255.255.255.000");
}

// ---------------------------------------------------------------------------
// The singleton

TEST_F(DedodUriDiscovery, Replacement_DuringEnquiry_MakesNoLateCallback)
{
    EXPECT_EQ(cDiscovery::Instance()->GetDedodUriDiscoveryObject(), nullptr);
    ScriptRack();
    mIdentification->Silence(259);
    cDedodUriDiscoveryObject* first = Connect(&mApplication);
    ASSERT_EQ(first->GetState(), cDedodUriDiscoveryObjectBase::eWaitingForUnitName);
    const UWORD firstHandle = first->GetHandle();

    cRecordingDedoduriApplication second;
    // Scripts every answer afresh and so ends the silence on 259, letting the second enquiry run
    // through.
    mIdentification->ScriptEngineRack();
    cDedodUriDiscoveryObject* replacement = Connect(&second);
    // Messages are addressed by handle, so a new handle keeps answers meant for the first object
    // away from its replacement.
    EXPECT_NE(replacement->GetHandle(), firstHandle);
    EXPECT_EQ(gRegistryRouter->GetObject(firstHandle), nullptr);

    // The first object's late answer and its time-out never reach anyone.
    mIdentification->SendTo(firstHandle, M_REPLY_OK, QByteArray(16, 'x'));
    SettleLinks();
    // Long enough for the first enquiry's time-out to have come due, had it survived the
    // replacement.
    Ticks(cDiscoveryObjectBase::cAnswerTimeoutTicks + 1);
    EXPECT_TRUE(mApplication.mCalls.empty());
    EXPECT_EQ(second.mCalls, tCalls({"DedodUriInitialEnquiryComplete"}));
}

TEST_F(DedodUriDiscovery, DeleteInstance_TwiceIsHarmless)
{
    // There is no rack, so the object is deleted while it is still repeating its finds.
    Connect(&mApplication);
    cDiscovery::DeleteInstance();
    cDiscovery::DeleteInstance();
    EXPECT_EQ(gRegistryRouter->LookupHandle(cDiscovery::cObjectName), KVNet::cNoHandle);
    // Two retry periods, in which a find or report left over from the deleted object would show.
    Ticks(cDedodUriDiscoveryObjectBase::cRetryTicks * 2);
    EXPECT_TRUE(mApplication.mCalls.empty());
}

// Needs no router fixture, because Instance by itself makes no discovery object, as the null check
// near the end confirms.
TEST(DiscoverySingleton, InstanceFromManyThreads_CreatesOne)
{
    constexpr int cThreads = 8;
    std::atomic<int> ready{0};
    // One slot per thread, sized beforehand, so the threads write to separate elements and need no
    // lock.
    std::vector<cDiscovery*> seen(cThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < cThreads; ++i)
        threads.emplace_back([&, i] {
            // Each thread waits here until all eight have started, so that the calls to Instance
            // fall as close together as possible.
            ++ready;
            while (ready.load() < cThreads)
                std::this_thread::yield();
            seen[i] = cDiscovery::Instance();
        });
    // The slots may be read only after every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();
    for (cDiscovery* instance : seen)
        EXPECT_EQ(instance, seen.front());
    EXPECT_EQ(cDiscovery::Instance(), seen.front());
    EXPECT_EQ(seen.front()->GetDedodUriDiscoveryObject(), nullptr);
    // This test has no TearDown of its own, so the instance is deleted here rather than left to
    // the tests that follow.
    cDiscovery::DeleteInstance();
}
