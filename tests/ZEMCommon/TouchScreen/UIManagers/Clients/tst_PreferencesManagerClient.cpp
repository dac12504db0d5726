// The preferences client against the surface's real "Preferences Manager":
// the twenty flags synced on linking, setters informing the manager (any
// byte but 0 as true), the manager's changes reaching the forms without an echo,
// and the manager's refused-control report showing "Control Disabled".

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include "Surface/Core/UserFiles/cPreferencesManager.h"
#include "Surface/Protocol/PreferencesManagerProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace PreferencesClientTest
{
namespace PMP = PreferencesManagerProtocol;

struct sPopup
{
    QString mText;
    int mMilliseconds;
    int mId;
};

// Keeps the popups it is asked for, in order, instead of showing them, so a test can check the
// text, duration and id of each one.
class cRecordingPopup : public iTimedNotificationPopup
{
public:
    void NewTimedPopup(const QString& text, int milliseconds, int popupId) override
    {
        mShown.push_back({text, milliseconds, popupId});
    }
    std::vector<sPopup> mShown;
};
}

using namespace PreferencesClientTest;

// Builds the real manager on the fixture's router but leaves the client to each test, so that a
// test can first change the manager's values or watch the client before it has linked.
class PreferencesManagerClient : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mManager = std::make_unique<cPreferencesManager>();
        // Handles whatever the manager queued while it was built, so that a test starts with a
        // settled manager.
        Pump();
    }
    void TearDown() override
    {
        // Takes down in the reverse order of building: the client, then the manager it talks to,
        // and last the router fixture under both.
        mClient.reset();
        mManager.reset();
        cRouterFixture::TearDown();
    }
    // Returns with the client already linked and synced. A test that needs to see the state before
    // linking must build the client itself.
    void MakeClient()
    {
        mClient = std::make_unique<cPreferencesManagerClient>("", &mPopup);
        Pump();
    }
    // The manager's own change, as its file or a show would make it.
    void ManagerSets(PMP::ePreference preference, UBYTE value)
    {
        // Goes through the manager's message handling rather than a direct call, so the client
        // learns of the change the same way it would from another sender.
        Post(mManager->GetHandle(), PMP::Method(preference), &value, 1);
        Pump();
    }

    cTemporaryDataRoot mRoot;
    // The client is handed this object's address, so it is declared before the client and outlives
    // it.
    cRecordingPopup mPopup;
    std::unique_ptr<cPreferencesManager> mManager;
    std::unique_ptr<cPreferencesManagerClient> mClient;
};

TEST_F(PreferencesManagerClient, TheTwentyFlagsSyncFromTheManagerOnLinking)
{
    // Every preference away from its default before the client exists.
    for (int p = 0; p < PMP::cNumberOfPreferences; ++p)
        ManagerSets(PMP::ePreference(p), PMP::cDefaults[p] ? 0 : 1);
    // MakeClient is not used here because it pumps, and the defaults held before linking could
    // then no longer be seen.
    mClient = std::make_unique<cPreferencesManagerClient>("", &mPopup);
    // The defaults until the synced values arrive.
    for (int p = 0; p < PMP::cNumberOfPreferences; ++p)
        ASSERT_EQ(mClient->GetPreference(PMP::ePreference(p)), PMP::cDefaults[p]) << p;
    Pump();
    for (int p = 0; p < PMP::cNumberOfPreferences; ++p)
    {
        // A default of true must now read false and the other way round, as the manager was
        // flipped before the client was built.
        EXPECT_EQ(mClient->GetPreference(PMP::ePreference(p)), !PMP::cDefaults[p]) << p;
        // The catalogue's defaults are the manager's.
        EXPECT_EQ(cPreferencesManager::DefaultOf(cPreferencesManager::ePreference(p)), PMP::cDefaults[p]) << p;
    }
}

TEST_F(PreferencesManagerClient, SettersInformTheManagerOnce_AnyOtherByteAsTrue)
{
    MakeClient();
    // The spies are made after linking, so signals raised by the first sync are not in their
    // counts.
    QSignalSpy goOnTouch(mClient.get(), &cPreferencesManagerClient::SceneGoOnTouchChange);
    QSignalSpy usb(mClient.get(), &cPreferencesManagerClient::USBAudioTrackPrefChange);

    mClient->SetSceneGoOnTouch(1);
    // The client's own value and signal do not depend on this Pump, but the manager only gets the
    // new value through it.
    Pump();
    EXPECT_TRUE(mClient->GetPreference(PMP::ePreference::SceneGoOnTouch));
    EXPECT_TRUE(mManager->GetPreference(cPreferencesManager::SceneGoOnTouch));
    ASSERT_EQ(goOnTouch.count(), 1);
    EXPECT_EQ(goOnTouch.at(0).at(0).toBool(), true);
    // Unchanged: nothing emitted, nothing sent.
    mClient->SetSceneGoOnTouch(1);
    EXPECT_EQ(goOnTouch.count(), 1);

    // A byte other than 0 or 1 counts as true, traced, and the manager, which
    // takes only 0 and 1, is told true: the two agree.
    mClient->SetSceneGoOnTouch(0);
    Pump();
    ASSERT_FALSE(mManager->GetPreference(cPreferencesManager::SceneGoOnTouch));
    {
        cTraceCapture capture;
        // The conversion is traced inside the setter, which is why the capture is checked before
        // the Pump.
        mClient->SetSceneGoOnTouch(2);
        EXPECT_TRUE(capture.Contains("Bad conversion to boolean for UBYTE with value 0x2"));
        Pump();
    }
    EXPECT_TRUE(mClient->GetPreference(PMP::ePreference::SceneGoOnTouch));
    EXPECT_TRUE(mManager->GetPreference(cPreferencesManager::SceneGoOnTouch));
    // Three changes in all: to 1, back to 0, and to 2 taken as true. The repeated 1 added none.
    EXPECT_EQ(goOnTouch.count(), 3);

    mClient->SetDisplayRecordUSBAudioTracks(true);
    Pump();
    EXPECT_TRUE(mManager->GetPreference(cPreferencesManager::DisplayRecordUSBAudioTracks));
    // Counted after the Pump, so the manager's handling of the new value has not led to a second
    // signal.
    EXPECT_EQ(usb.count(), 1);
}

TEST_F(PreferencesManagerClient, TheManagersChangesReachTheForms)
{
    MakeClient();
    QSignalSpy usb(mClient.get(), &cPreferencesManagerClient::USBAudioTrackPrefChange);
    QSignalSpy radio(mClient.get(), &cPreferencesManagerClient::IORadioModeChanged);
    // The default is true, so setting 0 below is a real change and has to raise the signal.
    ASSERT_TRUE(mClient->GetPreference(PMP::ePreference::DisplayAllUSBAudioTracks));
    ManagerSets(PMP::ePreference::DisplayAllUSBAudioTracks, 0);
    EXPECT_FALSE(mClient->GetPreference(PMP::ePreference::DisplayAllUSBAudioTracks));
    EXPECT_EQ(usb.count(), 1);
    ManagerSets(PMP::ePreference::IORadioMode, 0);
    ASSERT_EQ(radio.count(), 1);
    EXPECT_EQ(radio.at(0).at(0).toBool(), false);
    // The manager's value stands: the client sent nothing back.
    EXPECT_FALSE(mManager->GetPreference(cPreferencesManager::DisplayAllUSBAudioTracks));

    // A value without its byte is refused.
    cTraceCapture capture;
    // Sent straight to the client with no data. IORadioMode is parameter 0x1013, and 0x1013 -
    // 0x1000 = 19 is the number in the trace.
    Post(mClient->GetHandle(), PMP::Method(PMP::ePreference::IORadioMode));
    Pump();
    EXPECT_TRUE(capture.Contains("Preference 19 without its value: refused"));
    // Still the one signal from the valid change above; the refused message added none.
    EXPECT_EQ(radio.count(), 1);
}

TEST_F(PreferencesManagerClient, ARefusedSurfaceControl_ShowsControlDisabledFor2000ms)
{
    MakeClient();
    mManager->ControlBlocked();
    Pump();
    // Exactly one entry also shows that linking by itself asked for no popup.
    ASSERT_EQ(mPopup.mShown.size(), 1u);
    EXPECT_EQ(mPopup.mShown[0].mText, QStringLiteral("Control Disabled"));
    EXPECT_EQ(mPopup.mShown[0].mMilliseconds, 2000);
    EXPECT_EQ(mPopup.mShown[0].mId, 0);
}

// The preferences by parameter number: each one's default, the change signal
// that a change on the manager's parameter raises, and the setter that
// reaches that parameter.
TEST_F(PreferencesManagerClient, ThePreferencesTable_ParameterDefaultSignalAndSetter)
{
    using tClient = cPreferencesManagerClient;
    // One preference per row. The parameter numbers are written out instead of taken from the
    // protocol header, so a shifted number there makes the row fail.
    struct sRow
    {
        UWORD parameter;
        // A lambda without captures converts to this plain function pointer, which gives all the
        // setters one common type whatever their own parameter is.
        void (*set)(tClient&, bool);
        // Held as the text made by SIGNAL, because signals with different signatures could not
        // share one member pointer type.
        const char* signal;
        // False for the signal that has no argument; reading its first argument would go past the
        // end of an empty list.
        bool withValue;
        bool defaultValue;
    };
    // clang-format off
    const sRow rows[] = {
        {0x1000, [](tClient& c, bool v) { c.SetAutoPlayNextUSBAudioTrack(v); }, SIGNAL(USBAudioTrackPrefChange()), false, false},
        {0x1001, [](tClient& c, bool v) { c.SetAutoRepeatCurrentUSBAudioTrack(v); }, SIGNAL(USBAudioTrackPrefChange()), false, false},
        {0x1002, [](tClient& c, bool v) { c.SetDisplayAllUSBAudioTracks(v); }, SIGNAL(USBAudioTrackPrefChange()), false, true},
        {0x1003, [](tClient& c, bool v) { c.SetDisplayPlaybackUSBAudioTracks(v); }, SIGNAL(USBAudioTrackPrefChange()), false, false},
        {0x1004, [](tClient& c, bool v) { c.SetDisplayRecordUSBAudioTracks(v); }, SIGNAL(USBAudioTrackPrefChange()), false, false},
        {0x1005, [](tClient& c, bool v) { c.SetFillPEQGraphSeparateCurves(v); }, SIGNAL(FillPEQGraphSeparateCurvesPrefChange(bool)), true, true},
        {0x1006, [](tClient& c, bool v) { c.SetSyncStripAssignsLayersWithSurface(v); }, SIGNAL(SyncStripAssignsLayersWithSurfacePrefChange(bool)), true, true},
        {0x1007, [](tClient& c, bool v) { c.SetSceneStoreConifmration(v); }, SIGNAL(SceneStoreConifmrationChange(bool)), true, false},
        {0x1008, [](tClient& c, bool v) { c.SetSceneRecallConifmration(v); }, SIGNAL(SceneRecallConifmrationChange(bool)), true, false},
        {0x1009, [](tClient& c, bool v) { c.SetSceneDisplayLastRecalled(v); }, SIGNAL(SceneDisplayLastRecalledChange(bool)), true, false},
        {0x100A, [](tClient& c, bool v) { c.SetSceneAutoUpdate(v); }, SIGNAL(SceneAutoUpdateChange(bool)), true, false},
        {0x100B, [](tClient& c, bool v) { c.SetSceneAutoIncrement(v); }, SIGNAL(SceneAutoIncrementChange(bool)), true, true},
        {0x100C, [](tClient& c, bool v) { c.SetSceneMoveCurrentWithEmbedded(v); }, SIGNAL(SceneMoveCurrentWithEmbeddedChange(bool)), true, false},
        {0x100D, [](tClient& c, bool v) { c.SetSceneGoOnTouch(v); }, SIGNAL(SceneGoOnTouchChange(bool)), true, false},
        {0x100E, [](tClient& c, bool v) { c.SetSceneDisableSurfaceControls(v); }, SIGNAL(SceneDisableSurfaceControlsChange(bool)), true, false},
        {0x100F, [](tClient& c, bool v) { c.SetSceneImportConfirmation(v); }, SIGNAL(SceneImportConfirmationChange(bool)), true, true},
        {0x1010, [](tClient& c, bool v) { c.SetIOConfirmReassign(v); }, SIGNAL(IOConfirmReassignChanged(bool)), true, false},
        {0x1011, [](tClient& c, bool v) { c.SetIOAssignMode(v); }, SIGNAL(IOAssignModeChanged(bool)), true, false},
        {0x1012, [](tClient& c, bool v) { c.SetIOFullscreen(v); }, SIGNAL(IOFullscreenChanged(bool)), true, false},
        {0x1013, [](tClient& c, bool v) { c.SetIORadioMode(v); }, SIGNAL(IORadioModeChanged(bool)), true, true},
    };
    // clang-format on
    MakeClient();
    for (const sRow& row : rows)
    {
        // The offset from 0x1000 is the preference's index: 0x100D gives 13, the scene go on touch
        // flag.
        const auto index = PMP::ePreference(row.parameter - 0x1000);
        EXPECT_EQ(mClient->GetPreference(index), row.defaultValue) << std::hex << row.parameter;
        // A new spy for each row starts from zero. This matters for the first five rows, which
        // share one signal.
        QSignalSpy changed(mClient.get(), row.signal);
        // The manager's change on this parameter reaches this row's signal.
        const UBYTE other = row.defaultValue ? 0 : 1;
        Post(mManager->GetHandle(), row.parameter, &other, 1);
        Pump();
        ASSERT_EQ(changed.count(), 1) << std::hex << row.parameter;
        if (row.withValue)
            EXPECT_EQ(changed.at(0).at(0).toBool(), !row.defaultValue) << std::hex << row.parameter;
        // The setter puts the default back on the manager's parameter.
        row.set(*mClient, row.defaultValue);
        Pump();
        // The first signal came from the manager's change and the second from the setter.
        EXPECT_EQ(changed.count(), 2) << std::hex << row.parameter;
        EXPECT_EQ(mManager->GetPreference(cPreferencesManager::ePreference(row.parameter - 0x1000)), row.defaultValue)
            << std::hex << row.parameter;
    }
}
