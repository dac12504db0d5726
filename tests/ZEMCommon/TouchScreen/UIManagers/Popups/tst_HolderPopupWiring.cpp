/*
 * Drives the user interface's manager holder through its start-up and checks what it wires
 * together. Completing the initial enquiry is the step that makes the clients and models
 * available, so the tests create the holder, complete the enquiry and only then use them. Client
 * events are followed to the one notification proxy, where they arrive as timed popups with a
 * text, a duration and an id. The full-disk case needs a small file system, so its body is a test
 * of its own that another test starts as a child. The last tests follow the scene-safes models
 * from their first use through later configuration changes.
 */
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "TestSupport/SmallFileSystem.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelModelFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolderFixture.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using HolderWiringTest = cUIManagerHolderFixture;

// The holder's preferences client follows the surface's preferences manager,
// and a refused control shows as a timed popup through the holder's proxy,
// which also carries the user profiles' popups.
TEST_F(HolderWiringTest, ThePreferencesClientShowsItsPopupThroughTheHoldersProxy)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->Init();
    EXPECT_NE(holder->GetNotificationWidgetState(), nullptr);
    // Init alone makes the widget state but no preferences client; that client appears with
    // InitialEnquiryComplete.
    EXPECT_EQ(holder->GetPreferencesManagerClient(), nullptr);
    // The recorder has to exist before the enquiry completes, since the link it should catch is
    // made during that call.
    cLinkCommandRecorder recorder;
    holder->InitialEnquiryComplete("rack/", "desk/");
    cPreferencesManagerClient* preferences = holder->GetPreferencesManagerClient();
    ASSERT_NE(preferences, nullptr);
    ASSERT_NE(holder->GetNotificationPopupProxy(), nullptr);
    EXPECT_TRUE(preferences->IsRegistered());
    const std::vector<std::string> lines = recorder.Lines();
    // The names given to the enquiry become prefixes, so the link must start at the "desk/"
    // manager and not at the "rack/" one. Calling rfind with position 0 tests for a prefix; what
    // follows "0x" varies and is not compared.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("desk/Preferences Manager 0x", 0) == 0 &&
               line.find("-> Preferences Manager Client") != std::string::npos;
    }));

    QSignalSpy popups(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::NewTimedPopup);
    preferences->ControlBlocked();
    ASSERT_EQ(popups.count(), 1);
    EXPECT_EQ(popups.at(0).at(0).toString(), QStringLiteral("Control Disabled"));
    EXPECT_EQ(popups.at(0).at(1).toInt(), cPreferencesManagerClient::cControlBlockedMilliseconds);
    EXPECT_EQ(popups.at(0).at(2).toInt(), 0);
}

// A library change the surface cannot store (its disk full) is taken back,
// and the holder's library client that sent it shows why as a timed popup
// through the holder's proxy; a change that is stored shows none.
TEST_F(HolderWiringTest, OnASmallDisk_Child)
{
    // In an ordinary run there is no small folder, so the test skips itself; it does its work only
    // when started by the test named in the message.
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by HolderWiringTest.ALibraryChangeNotStored_IsShownAsAPopupWithItsText";
    cLibraryFileManager files;
    auto* kick = new cLibraryData(QStringLiteral("Kick"), eLibraryLocationUser, eLibraryTypeGate);
    kick->AddAllLibraryData({{1, 2}, {3}});
    ASSERT_TRUE(files.AddLibrary(kick));
    // The user file is written while there is still room, so the later failures come from the full
    // disk alone.
    ASSERT_TRUE(files.UpdateLibraryFile(eLibraryLocationUser));
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->Init();
    holder->InitialEnquiryComplete("", "");
    cLibraryManagerClient* client = holder->GetLibraryManagerClient();
    ASSERT_NE(client, nullptr);
    // This asks the holder's client what it lists, whereas files.GetLibraryData further down asks
    // the surface's side what it has.
    const auto holds = [client](const char* name) {
        return client->GetLibraryData({QString::fromLatin1(name), eLibraryLocationUser, eLibraryTypeGate}) != nullptr;
    };
    // The client's list doesn't fill at once, so Tick is called on each attempt until the name
    // turns up or the wait gives up.
    const auto held = [&](const char* name) {
        return WaitUntil([&] {
            Tick();
            return holds(name);
        });
    };
    ASSERT_TRUE(held("Kick"));
    QSignalSpy popups(holder->GetNotificationPopupProxy(), &cNotificationPopupProxy::NewTimedPopup);

    const sLibraryKey kickKey(QStringLiteral("Kick"), eLibraryLocationUser, eLibraryTypeGate);
    // The result only says that the client accepted the rename. Whether the surface took it over
    // is what the wait below finds out.
    ASSERT_EQ(client->ReNameLibrary(kickKey, QStringLiteral("Snare")), cLibraryManagerClient::eLibraryReNamed);
    ASSERT_TRUE(WaitUntil([&] {
        Tick();
        return files.GetLibraryData({QStringLiteral("Snare"), eLibraryLocationUser, eLibraryTypeGate}) != nullptr;
    }));
    EXPECT_EQ(popups.count(), 0) << "a stored change shows nothing";

    // The disk is filled only after the good rename, which needed room to be stored.
    ASSERT_TRUE(SmallFileSystem::FillLeaving(0));
    const sLibraryKey snare(QStringLiteral("Snare"), eLibraryLocationUser, eLibraryTypeGate);
    // Both changes can work on "Snare" because a refused change is taken back: after the failed
    // rename to "Tom" the delete still finds its library.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a rename", [&] { client->ReNameLibrary(snare, QStringLiteral("Tom")); }},
        {"a delete", [&] { client->DeleteLibrary(snare); }},
    };
    for (const auto& change : changes)
    {
        SCOPED_TRACE(change.first);
        const int before = popups.count();
        change.second();
        // The wait ends at the first new popup, and the exact count after it then catches a second
        // one shown for the same change.
        ASSERT_TRUE(WaitUntil([&] {
            Tick();
            return popups.count() > before;
        }));
        EXPECT_EQ(popups.count(), before + 1);
        EXPECT_EQ(popups.last().at(0).toString(),
                  QStringLiteral("Library change not stored:\nits file could not be written"));
        EXPECT_EQ(popups.last().at(1).toInt(), 4000);
        EXPECT_EQ(popups.last().at(2).toInt(), cLibraryManagerClient::cChangeNotStoredPopupId);
        EXPECT_TRUE(holds("Snare")) << "the list shows what is stored";
        EXPECT_FALSE(holds("Tom"));
    }
}

TEST_F(HolderWiringTest, ALibraryChangeNotStored_IsShownAsAPopupWithItsText)
{
    // An empty result means the child was run. Any other text is the reason it could not be, and
    // this test is then skipped with that reason.
    const std::string notRun = SmallFileSystem::RunChild("HolderWiringTest.OnASmallDisk_Child", 16 * 1024);
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}

// The scene-safes models come with the channel model, hold no header or
// cell until first used (a scenes screen built ahead holds none of them) and
// are rebuilt on the holder's configuration changes from then on.
TEST_F(HolderWiringTest, TheSafesModelsAreBuiltAndRebuiltWithTheChannelModel)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    EXPECT_EQ(holder->GetSafesModelManager(), nullptr);
    holder->InitialEnquiryComplete("", "");
    cSafesModelManager* safes = holder->GetSafesModelManager();
    ASSERT_NE(safes, nullptr);
    ASSERT_EQ(safes->GetModels()->count(), 13);
    // Asking for the models and counting them is not yet a use: no node exists at this point.
    EXPECT_TRUE(safes->findChildren<cSceneSafeNode*>().isEmpty());
    // The index holds every model's leaf cells.
    const int indexed = safes->GetSceneSafeManager()->GetNumberOfLeafCells();
    int leaves = 0;
    for (cSafesModel* model : safes->GetModels()->toList())
    {
        for (QObject* cell : model->cells())
            leaves += static_cast<cSceneSafeCell*>(cell)->GetChildren().isEmpty() ? 1 : 0;
    }
    // This lower bound keeps the comparison below from passing with nothing built, as 0 equal to
    // 0.
    EXPECT_GT(leaves, 10000);
    EXPECT_EQ(indexed, leaves);
    QSignalSpy rebuilt(safes->GetModels()->at(0), &cSafesModel::cellsChanged);
    holder->NewMixerConfiguration();
    holder->NewInputConfiguration();
    // One signal for each of the two changes. Nothing is pumped in between, so the rebuild must
    // happen inside the calls.
    EXPECT_EQ(rebuilt.count(), 2);
}

// The safes models are made when first asked for, on the configuration of
// that time, not the one the enquiry saw; a change before then is no work.
TEST_F(HolderWiringTest, TheSafesModelsAreMadeWhenFirstAskedForOnTheConfigurationOfThatTime)
{
    cTestConfigurationSource configuration;
    cProjectUIUtility::SetConfigurationSource(&configuration);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    holder->InitialEnquiryComplete("", "");
    // The change falls between the enquiry and the first request for the safes, so finding 4 below
    // shows that the models read the configuration when they are made.
    configuration.mMixer.mNumberOfMonoAuxes = 4;
    holder->NewMixerConfiguration();
    cSafesModelManager* safes = holder->GetSafesModelManager();
    ASSERT_NE(safes, nullptr);
    EXPECT_EQ(safes->GetSceneSafeManager()->GetMixerConfiguration().mNumberOfMonoAuxes, 4);
    EXPECT_FALSE(safes->findChildren<cSceneSafeCell*>().isEmpty());
    // A second request returns the same manager and doesn't build another.
    EXPECT_EQ(holder->GetSafesModelManager(), safes);
    // The holder goes first, then the source is unset, and both happen before the local
    // configuration leaves scope, so no pointer to it remains in the project utility.
    cUIManagerHolder::DeleteInstance();
    cProjectUIUtility::SetConfigurationSource(nullptr);
}
