// The connection screen's facade over the program's remote connection
// manager: the unit list (custom entry first, then the units by name), one
// selection at most, the typed-address check, the progress bar, and what it
// hands the manager when the user connects, cancels or answers.

#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "cApplicationTestSupport.h"
#include "cConnectionTabView.h"

#include "Common/Qt/SettingsKeys.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "ZEMCommon/Services/cUserProfile.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/RemoteConnection/cRemoteUserLoginManager.h"
#include "ZEMEditor/RemoteConnectionQmlTypes.h"
#include "ZEMEditor/cApplicationSynchronisingProgram.h"
#include "ZEMEditor/cQmlUnit.h"
#include "ZEMEditor/cRemoteConnectionManagerInterface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QLockFile>
#include <QSettings>
#include <QStateMachine>
#include <QAbstractState>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace RemoteConnectionFacadeTest
{
sUnit Unit(const char* name, const char* address, const char* findString = cQmlUnit::cTarvexFindString)
{
    sUnit unit;
    unit.mUnitName = QLatin1String(name);
    unit.mAddress = QHostAddress(QLatin1String(address));
    unit.mFindString = QLatin1String(findString);
    return unit;
}

// SetUp makes the manager but no facade: a test first fills the finder or the settings and then
// calls MakeFacade, since the facade takes both in while it is constructed.
class RemoteConnectionFacade : public cProgramFixture
{
protected:
    void SetUp() override
    {
        cProgramFixture::SetUp();
        mManager = std::make_unique<cRemoteConnectionManager>();
    }
    // The facade was handed plain pointers to the manager and the finder, so it goes first. The
    // manager follows while the base fixture's program environment still stands. The finder is a
    // member and outlives both.
    void TearDown() override
    {
        mFacade.reset();
        // Entries handed to deleteLater go now, while their facade is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mManager.reset();
        cProgramFixture::TearDown();
    }

    // The new facade is constructed before the assignment drops an older one, so a test that wants
    // the old one gone first resets mFacade itself. The returned reference is good until mFacade
    // is reset or replaced.
    cRemoteConnectionManagerInterface& MakeFacade()
    {
        mFacade = std::make_unique<cRemoteConnectionManagerInterface>(mManager.get(), &mFinder);
        return *mFacade;
    }
    // Gives the names in list order, so one comparison checks the order, the duplicates and the
    // left-out units together. Needs a facade: mFacade is dereferenced unchecked.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < mFacade->GetNumberOfUnits(); ++i)
            names.push_back(mFacade->GetUnit(i)->name().toStdString());
        return names;
    }
    // Walks the whole list instead of stopping at the first hit. Comparing the result with a
    // single name therefore also proves that no second entry is selected, and an empty result
    // means none is.
    std::vector<std::string> Selected() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < mFacade->GetNumberOfUnits(); ++i)
        {
            if (mFacade->GetUnit(i)->selected())
                names.push_back(mFacade->GetUnit(i)->name().toStdString());
        }
        return names;
    }
    // To be called before MakeFacade, so that the facade finds the name there. The test's
    // QSettings object is a temporary; the value is seen by QSettings objects made later in the
    // same process.
    static void SetLastConnectedUnit(const char* name)
    {
        QSettings().setValue(QLatin1String(gSettingsKeyLastConnectedUnit), QLatin1String(name));
    }
    // The unit connected last is stored off the GUI thread.
    static bool LastConnectedUnitStored(const char* name)
    {
        // Polls because the write may not have happened yet when connectToUnit returns. A fresh
        // QSettings on every try reads the value as it stands at that moment; the result is false
        // if the name has not turned up when the wait gives up.
        return WaitUntil([name]() {
            return QSettings().value(QLatin1String(gSettingsKeyLastConnectedUnit)).toString() == QLatin1String(name);
        });
    }

    // Declared before the manager and the facade, so it is destroyed after them.
    cMultiUnitFinder mFinder;
    std::unique_ptr<cRemoteConnectionManager> mManager;
    // Null until MakeFacade is called.
    std::unique_ptr<cRemoteConnectionManagerInterface> mFacade;
};

using tNames = std::vector<std::string>;

TEST_F(RemoteConnectionFacade, NothingFound_NoSetting_OnlyTheCustomEntry_Selected)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    EXPECT_EQ(Names(), tNames{"Custom"});
    EXPECT_EQ(Selected(), tNames{"Custom"});
    EXPECT_TRUE(facade.anySelected());
    EXPECT_TRUE(facade.GetUnit(0)->ipAddress().isEmpty());
    EXPECT_TRUE(facade.GetUnit(0)->findString().isEmpty());
    EXPECT_EQ(facade.connectionState(), cRemoteConnectionManagerInterface::Disconnected);
    EXPECT_EQ(facade.progressBarLevel(), 0.0f);
    // The list model that the QML reads has to agree with the count of the C++ accessor.
    EXPECT_EQ(facade.unitNames()->count(), 1);
}

// The units go into the finder before a facade exists, so the constructor has to collect them from
// there; no signal announces them to it afterwards.
TEST_F(RemoteConnectionFacade, AtConstruction_UnitsFoundSoFarSortedByName_OtherKindsLeftOut_LastConnectedSelected)
{
    // Fed out of order on purpose: arrival is Zeta, Mid, Alpha, alpha, so the expected list cannot
    // come from arrival order.
    mFinder.SingleUnitFound(Unit("Zeta", "10.0.0.3"));
    mFinder.SingleUnitFound(Unit("Mid", "::ffff:10.0.0.5", cQmlUnit::cSurfaceFindString));
    mFinder.SingleUnitFound(Unit("Alpha", "10.0.0.1"));
    // This find string is neither of the two kinds the list takes, so four of the five units
    // appear.
    mFinder.SingleUnitFound(Unit("Beta IP", "10.0.0.9", "IP Ctlr Find"));
    // UTF-16 order: upper case sorts before lower case.
    mFinder.SingleUnitFound(Unit("alpha", "10.0.0.2", cQmlUnit::cSurfaceFindString));
    SetLastConnectedUnit("Mid");

    cRemoteConnectionManagerInterface& facade = MakeFacade();
    EXPECT_EQ(Names(), (tNames{"Custom", "Alpha", "Mid", "Zeta", "alpha"}));
    EXPECT_EQ(Selected(), tNames{"Mid"});
    EXPECT_TRUE(facade.anySelected());
    // Index 2 follows from the sorted list: Custom 0, Alpha 1, Mid 2.
    const cQmlUnit* mid = facade.GetUnit(2);
    // An IPv4 address mapped into IPv6 shows as plain IPv4.
    EXPECT_EQ(mid->ipAddress(), QStringLiteral("10.0.0.5"));
    EXPECT_FALSE(mid->tarvex());
    EXPECT_TRUE(facade.GetUnit(1)->tarvex());
}

// Here the units arrive one by one after construction, and the facade has to find the place for
// each. The last connected name, "Delta", comes last, so the custom entry holds the selection
// until then.
TEST_F(RemoteConnectionFacade, UnitsFoundLater_InsertedByName_NotTwice_OtherKindsIgnored_LastConnectedSelected)
{
    SetLastConnectedUnit("Delta");
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    int anySelectedChanges = 0;
    QObject::connect(&facade, &cRemoteConnectionManagerInterface::anySelectedChanged,
                     [&anySelectedChanges]() { ++anySelectedChanges; });

    struct sStep
    {
        sUnit mUnit;
        tNames mNames;
    };
    // The steps build on one another: each expected list is the state left by all steps before it,
    // so a step cannot be moved or dropped without changing those that follow.
    const sStep steps[] = {
        // Into a list holding only the custom entry: appended.
        {Unit("Mike", "10.0.0.1"), {"Custom", "Mike"}},
        {Unit("Bravo", "10.0.0.2", cQmlUnit::cSurfaceFindString), {"Custom", "Bravo", "Mike"}},
        {Unit("Zulu", "10.0.0.3"), {"Custom", "Bravo", "Mike", "Zulu"}},
        // The same unit again: listed once.
        {Unit("Mike", "10.0.0.1"), {"Custom", "Bravo", "Mike", "Zulu"}},
        // The same name elsewhere: listed again, after the first.
        {Unit("Mike", "10.0.0.7"), {"Custom", "Bravo", "Mike", "Mike", "Zulu"}},
        // Other kinds of unit never appear.
        {Unit("Able", "10.0.0.8", "IP Ctlr Find"), {"Custom", "Bravo", "Mike", "Mike", "Zulu"}},
        {Unit("Able", "10.0.0.8", "zem find"), {"Custom", "Bravo", "Mike", "Mike", "Zulu"}},
        {Unit("Delta", "10.0.0.4"), {"Custom", "Bravo", "Delta", "Mike", "Mike", "Zulu"}},
    };
    for (const sStep& step : steps)
    {
        Q_EMIT mFinder.UnitFound(step.mUnit);
        EXPECT_EQ(Names(), step.mNames) << step.mUnit.mUnitName.toStdString();
    }
    // After Delta went in, the list is Custom 0, Bravo 1, Delta 2, Mike 3, Mike 4, Zulu 5. The two
    // addresses show that the later Mike stands behind the earlier one.
    EXPECT_EQ(facade.GetUnit(3)->ipAddress(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(facade.GetUnit(4)->ipAddress(), QStringLiteral("10.0.0.7"));
    // The last connected unit took the selection from the custom entry.
    EXPECT_EQ(Selected(), tNames{"Delta"});
    EXPECT_TRUE(facade.anySelected());
    // The selection moved from Custom to Delta, but something was selected before and after, so
    // the move must not be reported as a change of anySelected.
    EXPECT_EQ(anySelectedChanges, 0);
}

TEST_F(RemoteConnectionFacade, Selection_OneAtMost_LosingTheSelectedEntryLeavesNoneSelected)
{
    mFinder.SingleUnitFound(Unit("Alpha", "10.0.0.1"));
    mFinder.SingleUnitFound(Unit("Bravo", "10.0.0.2"));
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    int anySelectedChanges = 0;
    QObject::connect(&facade, &cRemoteConnectionManagerInterface::anySelectedChanged,
                     [&anySelectedChanges]() { ++anySelectedChanges; });

    // Selects through the property, the way QML does; the next selection uses the setter. Both
    // ways have to take the selection from the entry that held it.
    facade.GetUnit(1)->setProperty("selected", true);
    EXPECT_EQ(Selected(), tNames{"Alpha"});
    facade.GetUnit(2)->SetSelected(true);
    EXPECT_EQ(Selected(), tNames{"Bravo"});
    EXPECT_TRUE(facade.anySelected());
    EXPECT_EQ(anySelectedChanges, 0);

    // A unit that goes away leaves the list at once and is deleted later.
    Q_EMIT mFinder.UnitLost(Unit("Bravo", "10.0.0.2"));
    EXPECT_EQ(Names(), (tNames{"Custom", "Alpha"}));
    // Runs the pending deletion now instead of waiting for an event loop. The checks on the lost
    // selection come after it, since the entry still exists until then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(facade.anySelected());
    // Bravo held the selection and no other entry takes it over, so the flag went from true to
    // false once.
    EXPECT_EQ(anySelectedChanges, 1);

    // Deselecting by hand: none selected.
    facade.GetUnit(1)->SetSelected(true);
    facade.GetUnit(1)->SetSelected(false);
    EXPECT_FALSE(facade.anySelected());
    // One change from the lost unit, one from selecting Alpha again (none to some) and one from
    // deselecting it (some to none) make three.
    EXPECT_EQ(anySelectedChanges, 3);
}

// Covers the gap between a unit leaving the list and its deferred deletion. If the facade is
// destroyed in that gap, the entry must be destroyed too, not left behind with a facade that no
// longer exists.
TEST_F(RemoteConnectionFacade, FacadeGoesBeforeALostSelectedEntryIsDeleted_TheEntryGoesWithIt)
{
    mFinder.SingleUnitFound(Unit("Alpha", "10.0.0.1"));
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    // A QPointer becomes null when its object is destroyed, so it can still be asked after the
    // entry is gone, where a plain pointer could not.
    QPointer<cQmlUnit> alpha = facade.GetUnit(1);
    alpha->SetSelected(true);
    Q_EMIT mFinder.UnitLost(Unit("Alpha", "10.0.0.1"));
    // The entry has to outlive the signal: its deletion is deferred, and no events have been run
    // yet.
    ASSERT_FALSE(alpha.isNull());
    mFacade.reset();
    EXPECT_TRUE(alpha.isNull());
    // Qt discards the posted events of a destroyed object, so running the deferred deletions now
    // must not touch the entry a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// SelectedUnitChanged works out which entry changed from the sender of the signal. Connecting an
// ordinary QObject to it gives a sender that is no entry, which must leave the selection as it
// was.
TEST_F(RemoteConnectionFacade, ASenderThatIsNoUnit_IsTracedAndIgnored)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    cTraceCapture trace;
    QObject stranger;
    QObject::connect(&stranger, &QObject::objectNameChanged, &facade,
                     &cRemoteConnectionManagerInterface::SelectedUnitChanged);
    // objectNameChanged is emitted because the name differs from the empty one the object starts
    // with; the slot runs inside this call.
    stranger.setObjectName(QStringLiteral("x"));
    EXPECT_TRUE(trace.Contains("Unexpected sender"));
    EXPECT_EQ(Selected(), tNames{"Custom"});
}

// Two checks of different strictness are compared over the same texts: isIPAddressValid looks at
// the form, while CanonicalIPv4Address also wants every number within 0 to 255 and returns the
// cleaned text, or an empty one for a refusal.
TEST_F(RemoteConnectionFacade, TypedAddresses_TheFormForTheQmlFourNumbersUpTo255ToConnect)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    struct sCase
    {
        const char* mText;
        const char* mCanonical; // empty: refused
        bool mForm;             // four groups of 1 to 3 digits
    };
    const sCase cases[] = {
        {"192.168.1.10", "192.168.1.10", true},
        {"0.0.0.0", "0.0.0.0", true},
        {"255.255.255.255", "255.255.255.255", true},
        {"010.001.1.1", "10.1.1.1", true},
        // The QML's check is of the form; connecting needs the numbers of an address.
        {"999.1.1.1", "", true},
        {"256.1.1.1", "", true},
        {"1.2.3", "", false},
        {"1.2.3.4.5", "", false},
        {"1.2.3.", "", false},
        {"1.2.3.4 ", "", false},
        {" 1.2.3.4", "", false},
        {"1.2 .3.4", "", false},
        {"1.2.3.4/Show File Manager", "", false},
        {"1.2.3.4:51321", "", false},
        {"1234.1.1.1", "", false},
        {"0x7f.0.0.1", "", false},
        {"::1", "", false},
        {"unit.local", "", false},
        {"", "", false},
    };
    for (const sCase& c : cases)
    {
        const QString text = QString::fromUtf8(c.mText);
        EXPECT_EQ(facade.isIPAddressValid(text), c.mForm) << c.mText;
        EXPECT_EQ(cRemoteConnectionManagerInterface::CanonicalIPv4Address(text), QLatin1String(c.mCanonical))
            << c.mText;
    }
    // Digits of other scripts are not address digits.
    EXPECT_FALSE(facade.isIPAddressValid(QString::fromUtf8("\xD9\xA1.1.1.1")));

    // Two digits are the least, not the most: 5 gains a zero, 42 stays and 123 is not cut.
    EXPECT_EQ(facade.padTo2(5), QStringLiteral("05"));
    EXPECT_EQ(facade.padTo2(0), QStringLiteral("00"));
    EXPECT_EQ(facade.padTo2(42), QStringLiteral("42"));
    EXPECT_EQ(facade.padTo2(123), QStringLiteral("123"));
}

// Scenes count down and fill 0.3 x (1 - remaining / 1000): 500 remaining gives 0.15. Links count
// up and give 0.3 + 0.7 x made / requested: 13937 of 27874 is one half, so 0.3 + 0.35 = 0.65.
TEST_F(RemoteConnectionFacade, Progress_ScenesFillTheFirst30Percent_LinksTheRest)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    // The two numbers change meaning with mLinks: for links they are made and requested; for
    // scenes the first is the number remaining and the second is not used.
    struct sCase
    {
        bool mLinks;
        int mFirst;
        int mSecond;
        float mLevel;
    };
    const sCase cases[] = {
        {false, 1000, 0, 0.0f},
        // A Tarvex alone counts 500 scenes.
        {false, 500, 0, 0.15f},
        {false, 0, 0, 0.3f},
        {true, 0, 27874, 0.3f},
        {true, 13937, 27874, 0.65f},
        {true, 27874, 27874, 1.0f},
        // More made than requested never passes the end.
        {true, 30000, 27874, 1.0f},
        // Nothing requested is nothing left to make.
        {true, 0, 0, 1.0f},
    };
    for (const sCase& c : cases)
    {
        if (c.mLinks)
            Q_EMIT mManager->ParameterLinksMade(c.mFirst, c.mSecond);
        else
            Q_EMIT mManager->NumberOfScenesRemaingToSyncSignal(c.mFirst);
        // The level is read right after the signal, so the getter has to be current even where
        // telling the bar about it is put off. The tolerance allows for float rounding.
        EXPECT_NEAR(facade.progressBarLevel(), c.mLevel, 1e-6f) << c.mFirst << "/" << c.mSecond;
        // Dividing 0 made by 0 requested would give NaN, which the last case guards against.
        EXPECT_FALSE(std::isnan(facade.progressBarLevel()));
    }
}

// Every level told to the bar draws the whole window again: the bar is told
// the first change at once, the changes that follow within a spell as one,
// its last level, after the spell; a repeat tells nothing, and the empty bar
// of a new attempt is told at once.
TEST_F(RemoteConnectionFacade, ProgressIsToldAtOnceThenAtMostOnceASpell_TheLastLevelAlways)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    // Records the level as read inside the notification, which is what a QML binding would see at
    // that moment.
    std::vector<float> told;
    QObject::connect(&facade, &cRemoteConnectionManagerInterface::progressBarLevelChanged,
                     [&]() { told.push_back(facade.progressBarLevel()); });
    // Runs the event loop while it waits, so that the delayed notification can be delivered. It is
    // satisfied by at least the given count; the exact list is compared afterwards.
    auto tellWhenTold = [&](std::size_t count) {
        return WaitUntil([&] {
            QCoreApplication::processEvents();
            return told.size() >= count;
        });
    };

    Q_EMIT mManager->NumberOfScenesRemaingToSyncSignal(500);
    // No events have run since the signal, so this first level was told synchronously.
    EXPECT_EQ(told, std::vector<float>{0.15f});
    // These three signals raise the level to 0.3, 0.65 and 1.0 within one spell. The first two are
    // never told; the last is, once the spell ends.
    Q_EMIT mManager->NumberOfScenesRemaingToSyncSignal(0);
    Q_EMIT mManager->ParameterLinksMade(13937, 27874);
    Q_EMIT mManager->ParameterLinksMade(27874, 27874);
    ASSERT_TRUE(tellWhenTold(2));
    EXPECT_EQ(told, (std::vector<float>{0.15f, 1.0f}));
    // A repeat of the level tells nothing, now or later.
    Q_EMIT mManager->ParameterLinksMade(27874, 27874);
    EXPECT_EQ(told.size(), 2u);

    // Connecting starts the bar again, at once.
    facade.GetUnit(0)->SetSelected(false);
    facade.connectToUnit(false, QString());
    EXPECT_EQ(told, (std::vector<float>{0.15f, 1.0f, 0.0f}));
}

// The level still waiting for its spell when the connection is made is told
// before "connected", so that it is drawn with the page that follows.
TEST_F(RemoteConnectionFacade, ProgressWaitingWhenConnectedIsToldFirst)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    std::vector<std::string> told;
    QObject::connect(&facade, &cRemoteConnectionManagerInterface::progressBarLevelChanged,
                     [&]() { told.push_back("level " + std::to_string(facade.progressBarLevel())); });
    QObject::connect(&facade, &cRemoteConnectionManagerInterface::connected, [&]() { told.push_back("connected"); });
    // 0 of 100 links is level 0.3 and is told at once; 100 of 100 is level 1.0 and waits for its
    // spell. No events are run here, so the waiting level can be told in time only if the
    // connected report itself brings it out.
    Q_EMIT mManager->ParameterLinksMade(0, 100);
    Q_EMIT mManager->ParameterLinksMade(100, 100);
    Q_EMIT mManager->ConnectedStateEnteredSignal();
    // std::to_string writes six decimals, hence the zeros in the expected texts.
    EXPECT_EQ(told, (std::vector<std::string>{"level 0.300000", "level 1.000000", "connected"}));
}

TEST_F(RemoteConnectionFacade, ConnectWithNothingSelected_OnlySetsTheDirectionAndResetsProgress)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    // Starts from a level other than zero, so that the reset can be seen.
    facade.SetProgressBarLevel(0.5f);
    facade.GetUnit(0)->SetSelected(false);
    int nameChanges = 0;
    QObject::connect(&facade, &cRemoteConnectionManagerInterface::currentUnitNameChanged,
                     [&nameChanges]() { ++nameChanges; });

    // The address given here has no effect: a typed address counts for the custom entry, and that
    // is not selected.
    facade.connectToUnit(true, QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(facade.connectingAsMaster());
    EXPECT_EQ(facade.progressBarLevel(), 0.0f);
    EXPECT_EQ(nameChanges, 0);
    EXPECT_TRUE(mManager->GetUnitName().empty());
    EXPECT_FALSE(QSettings().contains(QLatin1String(gSettingsKeyLastConnectedUnit)));
}

TEST_F(RemoteConnectionFacade, ConnectToAFoundUnit_NameAddressAndKindGoToTheManager_RememberedAsLastConnected)
{
    mFinder.SingleUnitFound(Unit("Desk", "::ffff:10.0.0.2", cQmlUnit::cSurfaceFindString));
    mFinder.SingleUnitFound(Unit("Rack", "10.0.0.1"));
    cRemoteConnectionManagerInterface& facade = MakeFacade();

    // The list is sorted, so Desk is at 1 and Rack at 2 behind the custom entry, although the
    // later steps use them the other way round.
    facade.GetUnit(2)->SetSelected(true);
    facade.connectToUnit(false, QStringLiteral("ignored"));
    EXPECT_EQ(facade.currentUnitName(), QStringLiteral("Rack"));
    EXPECT_EQ(facade.currentUnitIpAddress(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(mManager->GetUnitName(), "Rack");
    // The kind of unit decides where its address goes: a Tarvex fills the DedodUri host name, a
    // surface the surface host name. The connection type follows the same split.
    EXPECT_EQ(mManager->GetDedodUriHostName(), "10.0.0.1");
    EXPECT_EQ(mManager->GetConnectionType(), cRemoteConnectionManagerInterface::cTarvexOnly);
    EXPECT_FALSE(mManager->GetLocalIsMaster());
    // This wait also orders the test: the second facade below reads the setting in its
    // constructor, so the name has to be stored before it is made.
    EXPECT_TRUE(LastConnectedUnitStored("Rack"));

    // A second facade selects the unit connected last.
    mFacade.reset();
    cRemoteConnectionManagerInterface& again = MakeFacade();
    EXPECT_EQ(Selected(), tNames{"Rack"});
    again.GetUnit(1)->SetSelected(true);
    again.connectToUnit(true, QString());
    EXPECT_EQ(mManager->GetSurfaceHostName(), "10.0.0.2");
    EXPECT_EQ(mManager->GetConnectionType(), cRemoteConnectionManagerInterface::cSurfaceAndTarvex);
    EXPECT_TRUE(mManager->GetLocalIsMaster());
}

TEST_F(RemoteConnectionFacade, ConnectToATypedAddress_OnlyAPlainIPv4AddressReachesTheManager)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    int failures = 0;
    QObject::connect(&facade, &cRemoteConnectionManagerInterface::connectionAttemptFailed,
                     [&failures]() { ++failures; });

    // One text for each way to fail: right form but a number over 255, an address with an object
    // name behind it, a host name, and nothing at all. Each refusal reports one failure, which
    // makes the four counted below.
    for (const char* refused : {"999.1.1.1", "10.0.0.1/Channel Ganging", "unit.local", ""})
    {
        facade.connectToUnit(false, QString::fromUtf8(refused));
        EXPECT_TRUE(mManager->GetUnitName().empty()) << refused;
        EXPECT_TRUE(mManager->GetSurfaceHostName().empty()) << refused;
        EXPECT_EQ(facade.connectionFailureReason(),
                  QLatin1String(cRemoteConnectionManagerInterface::cTextInvalidAddress));
    }
    EXPECT_EQ(failures, 4);
    EXPECT_FALSE(QSettings().contains(QLatin1String(gSettingsKeyLastConnectedUnit)));

    facade.connectToUnit(false, QStringLiteral("127.000.0.1"));
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(facade.currentUnitName(), QStringLiteral("Custom"));
    EXPECT_EQ(facade.currentUnitIpAddress(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(mManager->GetUnitName(), "Custom");
    // Nothing has told the kind of a typed address, so it is passed on as the surface host with
    // the type cUnknownUnit.
    EXPECT_EQ(mManager->GetSurfaceHostName(), "127.0.0.1");
    EXPECT_EQ(mManager->GetConnectionType(), cRemoteConnectionManagerInterface::cUnknownUnit);
    // The manager's attempt cleared the old text.
    EXPECT_TRUE(facade.connectionFailureReason().isEmpty());
    EXPECT_TRUE(LastConnectedUnitStored("Custom"));
}

// Storing the settings writes their file and waits for the disk; a disk that
// is slow to answer (or a file another program holds) must not hold up the
// attempt: the settings file is held by another thread until the test lets it
// go, or for 20 s at most (a held lock file is taken as stale after 30 s).
TEST_F(RemoteConnectionFacade, ConnectWhileTheSettingsFileIsHeld_TheAttemptStartsAtOnce_TheUnitIsStoredOnceFree)
{
    mFinder.SingleUnitFound(Unit("Rack", "10.0.0.1"));
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    facade.GetUnit(1)->SetSelected(true);
    // The manager's state machine starts in the event loop.
    const auto* machine =
        mManager->findChild<QStateMachine*>(QLatin1String(cRemoteConnectionManager::cStateMachineName));
    ASSERT_TRUE(machine && WaitUntil([machine]() { return machine->isRunning(); }));

    // QSettings takes a QLockFile of this name while it writes its file, so holding the same lock
    // makes the write wait.
    const QString lockName = QSettings().fileName() + QStringLiteral(".lock");
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool letGo = false;
    // Atomic because the main thread reads it without the mutex; held and letGo are shared under
    // the mutex instead.
    std::atomic<bool> released{false};
    // The lock file object lives on this thread's stack, so the lock is given up when the function
    // returns. released is set before that, so as long as it reads false the file is still locked.
    std::thread holder([&]() {
        QLockFile lock(lockName);
        std::unique_lock<std::mutex> guard(mutex);
        held = lock.tryLock(0);
        changed.notify_all();
        // The wait gives up the mutex meanwhile, which lets the main thread set letGo. It ends on
        // letGo or after 20 s, whichever comes first.
        changed.wait_for(guard, std::chrono::seconds(20), [&letGo]() { return letGo; });
        released = true;
    });
    {
        std::unique_lock<std::mutex> guard(mutex);
        // The condition is tested before sleeping, so it does not matter whether the holder took
        // the lock before or after this point.
        changed.wait(guard, [&]() { return held; });
    }

    facade.connectToUnit(false, QString());
    // The attempt began while the file was still held; what it goes on to do
    // is not this test's.
    const QSet<QAbstractState*> states = machine->configuration();
    // The states were copied before released is read. If released is still false now, the copy was
    // taken while the file was held.
    const bool startedWhileHeld =
        !released && std::any_of(states.begin(), states.end(), [](const QAbstractState* state) {
            return state->objectName() == QLatin1String("Connecting");
        });
    EXPECT_EQ(mManager->GetUnitName(), "Rack");
    // Ends the attempt before the file is let go. As the name is still expected in the settings
    // below, storing it must not depend on the manager being alive.
    mManager.reset();
    {
        std::lock_guard<std::mutex> guard(mutex);
        letGo = true;
    }
    changed.notify_all();
    // The lock is free once the thread has ended, so the wait for the stored name starts with
    // nothing in its way.
    holder.join();
    EXPECT_TRUE(startedWhileHeld);
    EXPECT_TRUE(LastConnectedUnitStored("Rack"));
}

// Emits the manager's signals directly, without a connection, and records what the facade passes
// on. One list for all signals lets the final comparison check their order as well as their
// number.
TEST_F(RemoteConnectionFacade, ManagerReports_StateWarningsAndQuestionsReachTheQml)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    std::vector<std::string> seen;
    // Makes a slot that appends its label. The label is copied into the slot while the list is
    // held by reference, so the list has to outlive the emissions.
    auto record = [&seen](const char* what) { return [&seen, what]() { seen.emplace_back(what); }; };
    using F = cRemoteConnectionManagerInterface;
    QObject::connect(&facade, &F::connected, record("connected"));
    QObject::connect(&facade, &F::disconnected, record("disconnected"));
    QObject::connect(&facade, &F::reconfigureRequested, record("reconfigure"));
    QObject::connect(&facade, &F::userSelectionRequired, record("user"));
    QObject::connect(&facade, &F::passwordRequired, record("password"));
    QObject::connect(&facade, &F::dedodUriConnectionLost, record("tarvex lost"));
    QObject::connect(&facade, &F::surfaceConnectionLost, record("surface lost"));
    QObject::connect(&facade, &F::surfaceLowTTLWarning, record("surface ttl"));
    QObject::connect(&facade, &F::surfaceTTLLowChanged, record("surface ttl changed"));
    QObject::connect(&facade, &F::connectionStateChanged, record("state"));

    Q_EMIT mManager->RequestingPermissionToReconfigureSignal();
    Q_EMIT mManager->UserSelectionRequested();
    Q_EMIT mManager->PasswordRequested();
    Q_EMIT mManager->ConnectedStateEnteredSignal();
    EXPECT_EQ(facade.connectionState(), F::Connected);
    // The same warning twice: surfaceTTLLow changes the first time only, so its change signal
    // comes once, while the warning itself is passed on both times.
    Q_EMIT mManager->SurfaceLowTTLWarning(true);
    Q_EMIT mManager->SurfaceLowTTLWarning(true);
    EXPECT_TRUE(facade.surfaceTTLLow());
    Q_EMIT mManager->DedodUriLostCommsSignal();
    Q_EMIT mManager->SurfaceDisconnected();
    Q_EMIT mManager->UnconnectedStateEnteredSignal();
    EXPECT_EQ(facade.connectionState(), F::Disconnected);
    Q_EMIT mManager->UnitNameChanged(QStringLiteral("Rack"));
    EXPECT_EQ(facade.currentUnitName(), QStringLiteral("Rack"));
    Q_EMIT mManager->ConnectionFailureReasonChanged(QStringLiteral("Tarvex version mismatch"));
    EXPECT_EQ(facade.connectionFailureReason(), QStringLiteral("Tarvex version mismatch"));

    // The state change comes before "connected" and before "disconnected", so a handler of either
    // already reads the new connectionState.
    EXPECT_EQ(seen, (std::vector<std::string>{"reconfigure", "user", "password", "state", "connected",
                                              "surface ttl changed", "surface ttl", "surface ttl", "tarvex lost",
                                              "surface lost", "state", "disconnected"}));
}

TEST_F(RemoteConnectionFacade, Answers_CancelIsQueued_DisconnectAndPermissionAreDirect_LoginFailsClosed)
{
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    // Fills in a name and an address, so that cancelling can be seen to clear them.
    facade.SetCurrentUnitNameAndIpAddress(QStringLiteral("Rack"), QStringLiteral("10.0.0.1"));
    std::vector<std::string> seen;
    auto record = [&seen](const char* what) { return [&seen, what]() { seen.emplace_back(what); }; };
    using M = cRemoteConnectionManager;
    QObject::connect(mManager.get(), &M::UserCancelledConnectionAttemptSignal, record("cancel"));
    QObject::connect(mManager.get(), &M::UserDisconnectedSignal, record("disconnect"));
    QObject::connect(mManager.get(), &M::PermissionGranted, record("granted"));
    QObject::connect(mManager.get(), &M::PermissionRefused, record("refused"));

    facade.cancelConnection();
    EXPECT_TRUE(facade.currentUnitName().isEmpty());
    EXPECT_TRUE(facade.currentUnitIpAddress().isEmpty());
    // The facade has cleared its own texts by now, but the manager hears of the cancel when events
    // are next processed; disconnecting and the answers on permission reach it within the call.
    EXPECT_TRUE(seen.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, std::vector<std::string>{"cancel"});

    facade.disconnect();
    facade.permissionGranted();
    facade.permissionRefused();
    EXPECT_EQ(seen, (std::vector<std::string>{"cancel", "disconnect", "granted", "refused"}));

    // No unit's profiles: no active user to pick and no password passes.
    EXPECT_EQ(facade.activeUserList()->count(), 0);
    // With an empty list both 0 and -1 are out of range, so neither may reach the manager, and its
    // selected user stays 0.
    facade.selectActiveUser(0);
    facade.selectActiveUser(-1);
    EXPECT_EQ(mManager->GetSelectedUser(), 0);
    EXPECT_FALSE(facade.passwordEntered(QString()));
    EXPECT_FALSE(facade.passwordEntered(QStringLiteral("anything")));

    // Without a manager the facade still lists units and answers nothing.
    cRemoteConnectionManagerInterface alone(nullptr, nullptr);
    // The custom entry comes from the facade itself and needs no finder. The calls that follow
    // must simply return when there is no manager to pass them to.
    EXPECT_EQ(alone.GetNumberOfUnits(), 1);
    EXPECT_FALSE(alone.passwordEntered(QStringLiteral("anything")));
    alone.connectToUnit(false, QStringLiteral("10.0.0.1"));
    alone.cancelConnection();
    alone.disconnect();
}
// The unit's profiles have reached the manager: the administrator and a
// user who may push, and one who may not.
class RemoteConnectionFacadeUsers : public RemoteConnectionFacade
{
protected:
    void SetUp() override
    {
        RemoteConnectionFacade::SetUp();
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
        mManager->SetSynchronisingProgram(&mProgram);
        // Enters the state's handler by its name instead of driving the state machine there
        // through a real connection. The login manager is looked up among the manager's children
        // after this.
        QMetaObject::invokeMethod(mManager.get(), "Connecting_GettingUserProfilesStateEntered", Qt::DirectConnection);
        auto* login = mManager->findChild<cRemoteUserLoginManager*>();
        ASSERT_NE(login, nullptr);
        // Sends a profile for every user number, as a unit would. Those past the first three keep
        // the default profile with no name given, and the active list ends up with three entries.
        for (UWORD user = 0; user < cRemoteUserLoginManager::cNumberOfUsers; ++user)
        {
            cUserProfile profile;
            const char* names[] = {"Admin", "Pusher", "Viewer"};
            if (user < 3)
            {
                std::strncpy(profile.mName, names[user], cUserProfile::cNameLength);
                profile.mActive = true;
                // True for users 0 and 1, false for 2: "Viewer" is active but lacks the remote
                // setup permission.
                profile.SetPermission(user != 2, eUserPermissionRemoteSetup);
            }
            cKVNetMessage message;
            cUserProfile::PackKVNetMessage(profile, message);
            // The message's method number says whose profile it carries: PARAMETER_BASE is user 0,
            // PARAMETER_BASE + 2 is user 2.
            message.mMethod = static_cast<UWORD>(PARAMETER_BASE + user);
            login->EntrypointMessage(message);
        }
        // The manager relays the list queued.
        QCoreApplication::processEvents();
    }
    // The reverse of SetUp: the facade and the manager go while the syscall layer is still up.
    void TearDown() override
    {
        RemoteConnectionFacade::TearDown();
        UninitialiseSyscall();
    }
    // Sets the direction as the user's connect does, without a unit selected.
    static void SetPushing(cRemoteConnectionManagerInterface& facade, bool pushing)
    {
        // With nothing selected, connectToUnit sets the direction and resets the progress without
        // starting an attempt, so the manager's profiles stay in place for the next case.
        for (int i = 0; i < facade.GetNumberOfUnits(); ++i)
            facade.GetUnit(i)->SetSelected(false);
        facade.connectToUnit(pushing, QString());
        ASSERT_EQ(facade.connectingAsMaster(), pushing);
    }

    // The manager holds a pointer to this. As a member it lives until after TearDown has destroyed
    // the manager.
    cApplicationSynchronisingProgram mProgram;
};

TEST_F(RemoteConnectionFacadeUsers, SelectActiveUser_PushingNeedsPermission40_PullingAnyActiveUser)
{
    // The profiles arrived before this facade was made, so it has to take the user list from the
    // manager on construction.
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    ASSERT_EQ(facade.activeUserList()->count(), 3);
    int selections = 0;
    QObject::connect(mManager.get(), &cRemoteConnectionManager::UserSelectedSignal, [&selections]() { ++selections; });

    struct sCase
    {
        bool mPushing;
        int mIndex;
        bool mSelected;
        UWORD mUser;
    };
    // mUser is the user the manager should hold after the case. A refused choice leaves the
    // earlier one standing: the first row stays at 0, and the last, index 3 in a list of three,
    // keeps the 1 from the row before. The rows therefore depend on their order.
    const sCase cases[] = {
        {true, 2, false, 0},                                           // "Viewer": no permission 40
        {true, 1, true, 1},                                            // "Pusher"
        {true, 0, true, 0},                                            // "Admin"
        {false, 2, true, 2}, {false, 1, true, 1}, {true, 3, false, 1}, // past the list
    };
    for (const sCase& c : cases)
    {
        SetPushing(facade, c.mPushing);
        // The counter runs on through the cases, so the difference shows what this one call set
        // off.
        const int before = selections;
        facade.selectActiveUser(c.mIndex);
        EXPECT_EQ(selections - before, c.mSelected ? 1 : 0) << (c.mPushing ? "pushing " : "pulling ") << c.mIndex;
        EXPECT_EQ(mManager->GetSelectedUser(), c.mUser) << (c.mPushing ? "pushing " : "pulling ") << c.mIndex;
    }
}

TEST_F(RemoteConnectionFacade, Qml_CreatesTheRegisteredType_AndReadsItsListsAndAnswers)
{
    // The type has to be registered before the component is compiled, or the KVQml import and the
    // type name are not found.
    RegisterRemoteConnectionQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Each binding reads one part of the facade's interface by its QML name and stores it in a
    // typed property, so a renamed member shows up as a wrong value or a creation error.
    component.setData("import QtQml 2.2\n"
                      "import KVQml 1.0\n"
                      "QtObject {\n"
                      "    property RemoteConnectionManagerInterface facade: RemoteConnectionManagerInterface {}\n"
                      "    property int units: facade.unitNames.count\n"
                      "    property string first: facade.unitNames.get(0).name\n"
                      "    property bool firstSelected: facade.unitNames.get(0).selected\n"
                      "    property int users: facade.activeUserList.count\n"
                      "    property bool valid: facade.isIPAddressValid('10.0.0.1')\n"
                      "    property bool invalid: facade.isIPAddressValid('1.2.3')\n"
                      "    property bool disconnected: facade.connectionState ===\n"
                      "                                RemoteConnectionManagerInterface.Disconnected\n"
                      "    property string padded: facade.padTo2(7)\n"
                      "}\n",
                      QUrl());
    // The created object has no parent, so the test owns it. Declared after the engine, it is
    // destroyed before the engine.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("units").toInt(), 1);
    EXPECT_EQ(root->property("first").toString(), QStringLiteral("Custom"));
    EXPECT_TRUE(root->property("firstSelected").toBool());
    EXPECT_EQ(root->property("users").toInt(), 0);
    EXPECT_TRUE(root->property("valid").toBool());
    EXPECT_FALSE(root->property("invalid").toBool());
    EXPECT_TRUE(root->property("disconnected").toBool());
    EXPECT_EQ(root->property("padded").toString(), QStringLiteral("07"));
}
// The System page's connection tab on the real facade: the names it reads
// and calls exist, a found unit selected in the list connects through the
// manager, and the manager's reports take the tab through its states.
TEST_F(RemoteConnectionFacade, TheConnectionTabDrivesTheRealFacade)
{
    mFinder.SingleUnitFound(Unit("Rack", "10.0.0.1"));
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    cConnectionTabView view(&facade);
    {
        // The item belongs to the view, so its use is kept to this block, which ends before the
        // view is closed.
        QQuickItem* tab = view.Tab();
        ASSERT_TRUE(tab);
        // The typed-address row is selected at first: no address, no Connect.
        EXPECT_TRUE(facade.GetUnit(0)->selected());
        EXPECT_FALSE(tab->property("connectEnabled").toBool());

        facade.GetUnit(1)->SetSelected(true);
        // Selecting from C++ has to reach the tab's binding by the change signal alone; nothing
        // else tells the tab.
        EXPECT_TRUE(tab->property("connectEnabled").toBool());
        // Calls the tab's own function in place of a mouse click. The state and the manager's
        // values are checked with no events run in between.
        QMetaObject::invokeMethod(tab, "connectPressed");
        EXPECT_EQ(tab->property("machineState").toString(), QStringLiteral("Connecting"));
        EXPECT_EQ(mManager->GetUnitName(), "Rack");
        EXPECT_EQ(mManager->GetDedodUriHostName(), "10.0.0.1");
        EXPECT_EQ(tab->property("statusText").toString(), QStringLiteral("Connecting to Rack 10.0.0.1"));

        Q_EMIT mManager->PasswordRequested();
        EXPECT_EQ(tab->property("machineState").toString(), QStringLiteral("Password"));
        Q_EMIT mManager->ConnectedStateEnteredSignal();
        EXPECT_EQ(tab->property("machineState").toString(), QStringLiteral("Connected"));
        EXPECT_TRUE(tab->property("connectedStateFlag").toBool());
        Q_EMIT mManager->SurfaceLowTTLWarning(true);
        EXPECT_EQ(tab->property("machineState").toString(), QStringLiteral("Warning"));
        Q_EMIT mManager->DedodUriLostCommsSignal();
        EXPECT_EQ(tab->property("machineState").toString(), QStringLiteral("ConnectionFailure"));
    }
    view.CloseView();
    // Checked after the view is closed, so that warnings raised while the page is taken down count
    // too.
    EXPECT_TRUE(view.Warnings().isEmpty()) << view.Warnings().join('\n').toStdString();
}

// The unit list on the real tab says what the search has come to: while
// the list holds no unit, "Searching…" for the first finds, then "No units
// found"; nothing while a unit is listed.
TEST_F(RemoteConnectionFacade, TheTabSaysSearchingThenNoUnitsFound_NothingWhileAUnitIsListed)
{
    using F = cRemoteConnectionManagerInterface;
    cRemoteConnectionManagerInterface& facade = MakeFacade();
    cConnectionTabView view(&facade);
    ASSERT_TRUE(view.Tab());
    QQuickItem* text = view.Tab()->findChild<QQuickItem*>(QStringLiteral("unitSearchText"));
    ASSERT_NE(text, nullptr);
    // Gives an empty text for a hidden item, so one comparison covers both what is written and
    // whether it can be seen.
    const auto shown = [text] { return text->isVisible() ? text->property("text").toString() : QString(); };
    // No event has run since the facade was made: its window is still open.
    EXPECT_EQ(facade.unitSearch(), F::Searching);
    EXPECT_EQ(shown(), QStringLiteral("Searching\u2026"));

    const sUnit rack = Unit("Rack", "10.0.0.1");
    Q_EMIT mFinder.UnitFound(rack);
    EXPECT_EQ(facade.unitSearch(), F::UnitsListed);
    EXPECT_EQ(shown(), QString());

    Q_EMIT mFinder.UnitLost(rack);
    // The search window may still be open when the unit is lost, so the state is waited for and
    // not checked at once.
    ASSERT_TRUE(WaitUntil([&] { return facade.unitSearch() == F::NoUnitsFound; }));
    EXPECT_EQ(shown(), QStringLiteral("No units found"));
    // A unit found late is listed, and the text goes.
    Q_EMIT mFinder.UnitFound(rack);
    // The window is over by now, so this shows that finds are still taken up after the search has
    // reported nothing.
    EXPECT_EQ(shown(), QString());
    // The custom entry and Rack; the earlier finding and losing left no extra entry behind.
    EXPECT_EQ(facade.GetNumberOfUnits(), 2);

    EXPECT_TRUE(
        Gallery::Save(view.View().grabFramebuffer(), QStringLiteral("ConnectionTab"), QStringLiteral("UnitFoundLate")));
    // Takes the unit away again, so that the second picture shows the list with its "No units
    // found" text.
    Q_EMIT mFinder.UnitLost(rack);
    EXPECT_TRUE(
        Gallery::Save(view.View().grabFramebuffer(), QStringLiteral("ConnectionTab"), QStringLiteral("NoUnitsFound")));
    view.CloseView();
    EXPECT_TRUE(view.Warnings().isEmpty()) << view.Warnings().join('\n').toStdString();
}

} // namespace RemoteConnectionFacadeTest
