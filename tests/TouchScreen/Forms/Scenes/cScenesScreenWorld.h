/*
 * A test saves scenes to the storages, builds the managers and the client, shows a form, then
 * drives it by clicks or by messages posted to the client. What the form asks for goes from the
 * client over the router to the probe, where it is read back as text lines; the probe answers
 * nothing by way of the scene controller's logic, so a test plays the controller's parameters
 * itself. Results in the engine are read from its real manager and its stored scenes. The
 * services, the client view and the client are joined by plain pointers, so they are made from the
 * bottom up and taken down from the top.
 */
#pragma once

// The scenes screen's world: the engine's and the surface's real scene
// managers on scene files, a probe in place of the surface's scene
// controller (it records the client's commands), the real scene client with
// its two scene data objects, a preferences client, and the services a page
// reaches (permissions, the touch-screen window, the rotary's release, and
// the real client as the scene rows read it).
// Pages are shown in a form holder of 790 x 600.

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Scenes/cEmbeddedPatchRecall.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "Surface/Core/Scenes/cZEMSurfaceSceneManager.h"
#include "Surface/Protocol/SceneManagerIntermediateProtocol.h"
#include "TestSupport/SceneControllerStandIn.h"
#include "cSceneManagersOnFiles.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTouchScreenStatesStandIn.h"
#include "TouchScreen/Core/cSceneClientView.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafesFormSeams.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneManagerIntermediateClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/cPreferencesManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ScenesScreenWorld
{
namespace SMI = SceneManagerIntermediateProtocol;
using tBytes = std::vector<UBYTE>;

// High byte first, as the messages carry it: 258 gives {1, 2}.
inline tBytes Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

// A popup's texts: its title and message lines.
inline QStringList Lines(const cPopupMessage* popup)
{
    QStringList lines;
    // The search goes through nested widgets too, so texts inside a popup's inner panels are
    // listed as well.
    for (const cTextDisplay* text : popup->findChildren<cTextDisplay*>())
        lines << text->GetText();
    return lines;
}

// Copies the bytes out, so the result stays good after the message is gone.
inline tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// The rotary: which object it holds, and how often it was let go.
class cRotary : public iFormControllerRelease
{
public:
    void DisconnectCurrentWidget() override
    {
        // Counted even when nothing is held, so a test can tell a needless release from none.
        ++mReleases;
        mHeld = nullptr;
    }
    QObject* CurrentObject() const override { return mHeld; }
    // Set by the test and not owned; a release only forgets it.
    QObject* mHeld = nullptr;
    int mReleases = 0;
};

class cPopups : public iTimedNotificationPopup
{
public:
    void NewTimedPopup(const QString& text, int milliseconds, int) override
    {
        // Text and duration in one string, so one comparison checks both: "Saved" for 2000 ms is
        // kept as "Saved 2000". The last argument is not recorded.
        mShown.push_back(text.toStdString() + " " + std::to_string(milliseconds));
    }
    std::vector<std::string> mShown;
};

// The update scope popup as the page drives it.
class cScopeStandIn : public cFormBase, public iUpdateScopePopup
{
public:
    explicit cScopeStandIn(QWidget* parent)
        : cFormBase(parent)
    {
    }
    const cDedodUriSceneSafesOrRecallFilter* GetDedodUriSceneSafesOrRecallFilter() const override
    {
        // Counts reads of the engine's filter only, which shows whether the page consulted the
        // scope; the surface's getter leaves the count alone. The getter is const, hence the
        // mutable counter.
        ++mReads;
        return &mEngine;
    }
    const cSurfaceSceneSafesOrRecallFilter* GetSurfaceSceneSafesOrRecallFilter() const override { return &mSurface; }
    mutable int mReads = 0;
    cDedodUriSceneSafesOrRecallFilter mEngine;
    cSurfaceSceneSafesOrRecallFilter mSurface;
};
// A screen's form makers with the update scope stand-in, so that an update
// page made with them has its scope popup.
inline void AddScopeStandIn(cTouchScreenForms& forms)
{
    // The popup is made as a child of the requested parent, which then deletes it.
    forms.Add(
        QString::fromLatin1(SceneSafesForms::cUpdateScopePopup),
        [](const cTouchScreenForms::sRequest& request) -> cFormBase* { return new cScopeStandIn(request.mParent); });
}

} // namespace ScenesScreenWorld

// SetUp leaves the managers, the probe and the client unmade, so a test can save scenes first.
// Whatever posts to the client, lists its commands or asks the engine's mode or scope uses those
// pointers and must come after Build().
class cScenesScreenWorld : public cRouterFixture
{
protected:
    using tBytes = ScenesScreenWorld::tBytes;

    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        ASSERT_TRUE(mEngineScenes.isValid());
        ASSERT_TRUE(mSurfaceScenes.isValid());
        cRouterFixture::SetUp();
        // Scale() is virtual and is called here rather than in a constructor, so a derived
        // fixture's override takes effect.
        UIWorld::Enter(Scale());
        // The shared lists the value boxes pick from (the scene numbers).
        cProjectUIUtility::Init();
        mEngineStorage = std::make_unique<cZEMSceneStorageManager>(mEngineScenes.path());
        mSurfaceStorage = std::make_unique<cZEMSceneStorageManager>(mSurfaceScenes.path());
        // The engine's embedded recall, which every scenes form's recall
        // popup seeks as it is made.
        mEmbeddedRecall = std::make_unique<cEmbeddedPatchRecall>();
        cTouchScreenStates::Set(&mWindow);
        mServices.SetUserPermissions(&mPermissions);
        mServices.SetControllerRelease(&mRotary);
        // A bare widget carrying the services, for forms and popups made without a holder.
        mParent = std::make_unique<QWidget>();
        cUIServices::Attach(mParent.get(), &mServices);
    }
    void TearDown() override
    {
        // The widgets go first, while the services and the client they may still reach exist.
        mHolder.reset();
        mParent.reset();
        cTouchScreenStates::Set(nullptr);
        // The services drop their pointer before the view is deleted; the view in turn goes before
        // the client it reads, and the client before its preferences.
        mServices.SetSceneClient(nullptr);
        mSceneView.reset();
        mClient.reset();
        mPreferences.reset();
        mController.reset();
        mSurfaceManager.reset();
        mEmbeddedRecall.reset();
        mEngineManager.reset();
        // Run while the router is still up and the storages still exist, after the last object
        // using them has gone.
        Pump();
        mSurfaceStorage.reset();
        mEngineStorage.reset();
        cProjectUIUtility::CleanUp();
        // The factor is shared by the whole process, so a scaled test must not leave it to the
        // next one.
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    virtual double Scale() const { return 1.0; }

    // An engine scene (with data unless told otherwise), named, locked.
    void PutScene(UWORD scene, const char* name, bool locked = false, bool data = true)
    {
        SaveEngineScene(scene, EngineScene(name, locked, data));
    }
    cDedodUriScene EngineScene(const char* name, bool locked = false, bool data = true) const
    {
        cDedodUriScene value;
        if (data)
        {
            const UBYTE status[] = {1};
            // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
            // returns a scene. Without data no record is added, so the header's flag and the
            // contents agree.
            EXPECT_TRUE(value.mData.AddRecord("Nobody", status, 1));
        }
        value.mHeader.mHasData = data;
        value.mHeader.mLocked = locked;
        value.mHeader.SetName(name);
        // The same configuration the engine's manager is given, so the scene and the running mixer
        // match.
        value.mRecallFilter.mMixerConfiguration = mConfiguration.GetMixerConfiguration();
        return value;
    }
    void SaveEngineScene(UWORD scene, cDedodUriScene value) { ASSERT_TRUE(mEngineStorage->SaveScene(scene, value)); }
    // The managers, the controller's probe, the preferences and the client.
    void Build()
    {
        mEngineManager = std::make_unique<cZEMDedodUriSceneManager>(SceneManagerProtocol::cName, nullptr,
                                                                    *mEngineStorage, &mConfiguration);
        mSurfaceManager = std::make_unique<cZEMSurfaceSceneManager>(nullptr, mSurfaceStorage.get());
        mController = SceneControllerStandIn::Make();
        mPreferences = std::make_unique<cPreferencesManagerClient>("", nullptr);
        // Lets the objects made so far finish their start before the client appears among them.
        Settle();
        sSceneClientServices services;
        services.mPreferences = mPreferences.get();
        mClient = std::make_unique<cSceneManagerIntermediateClient>(services);
        mSceneView = std::make_unique<cSceneClientView>(mClient.get());
        mServices.SetSceneClient(mSceneView.get());
        Settle();
        // Drops what the client sent while starting, so that Commands() begins with the test's own
        // actions.
        mController->ClearReceived();
    }
    void Settle()
    {
        // Messages can raise Qt events and events can send messages, so the two are run in turn;
        // six rounds let a short chain of answers play out.
        for (int i = 0; i < 6; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    // A parameter of the scene controller as the client hears it.
    void ToClient(UWORD method, const tBytes& payload = {})
    {
        Post(mClient->GetHandle(), method, payload.data(), int(payload.size()));
        Settle();
    }
    void SendCueList(const std::vector<UWORD>& entries)
    {
        tBytes bytes;
        // The list always goes out at its full 500 entries, 1000 bytes, and entries past that are
        // left out. {3, 258} is sent as 0 3 1 2 followed by 996 bytes of 0xFF.
        for (int i = 0; i < 500; ++i)
        {
            const UWORD entry = i < int(entries.size()) ? entries[size_t(i)] : 0xFFFF;
            bytes.push_back(UBYTE(entry >> 8));
            bytes.push_back(UBYTE(entry));
        }
        ToClient(ScenesScreenWorld::SMI::Method(ScenesScreenWorld::SMI::sNumbers::CUE_LIST_PARAMETER), bytes);
    }
    void SendIndexes(UWORD current, UWORD currentNumber, UWORD go, UWORD goNumber)
    {
        tBytes bytes;
        // Eight bytes in this order: (1, 10, 2, 20) is sent as 0 1 0 10 0 2 0 20.
        for (UWORD value : {current, currentNumber, go, goNumber})
            for (UBYTE byte : ScenesScreenWorld::Word(value))
                bytes.push_back(byte);
        ToClient(ScenesScreenWorld::SMI::Method(ScenesScreenWorld::SMI::sNumbers::POSITIONS_PARAMETER), bytes);
    }
    // The client's commands to the scene controller, as "method payload".
    std::vector<std::string> Commands() const
    {
        // Keeps only the client's own messages within the command range, leaving out parameter
        // traffic. Only the first eight payload bytes are written, so longer payloads that differ
        // later read alike. A method 300 with the payload {1, 2} would read "300 1 2". Reading
        // does not clear the probe.
        std::vector<std::string> sent;
        for (const cKVNetMessage& message : mController->Received())
            if (message.mSource == mClient->GetHandle() &&
                message.mMethod >= ScenesScreenWorld::SMI::sNumbers::UNDO_RECALL_COMMAND &&
                message.mMethod < PARAMETER_BASE)
            {
                std::string line = std::to_string(message.mMethod);
                for (int i = 0; i < int(message.mLength) && i < 8; ++i)
                    line += " " + std::to_string(int(message.Data()[i]));
                sent.push_back(line);
            }
        return sent;
    }
    // A form in a holder of the scenes screen's size, shown.
    void Show(cFormBase* form)
    {
        // An earlier holder is deleted once the new one is built. At a scale of 1.5 the size is
        // 1185 x 900.
        mHolder = std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_SETTINGS, form,
                                                QSize(int(790 * Scale()), int(600 * Scale())));
        // Attached before the form is shown, so the services can be found from the first showing
        // on.
        cUIServices::Attach(mHolder.get(), &mServices);
        mHolder->show();
        mHolder->AboutToShowForm();
        Settle();
    }
    static void Click(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        // A disabled widget would take the click without effect, so the test fails here with its
        // name instead.
        ASSERT_TRUE(widget->isEnabled()) << widget->objectName().toStdString();
        const QPoint centre = widget->rect().center();
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, centre);
        // Nothing is settled here; a caller that expects messages from the click calls Settle()
        // next.
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, centre);
    }
    cSceneManager::eSceneUpdateMode EngineMode() const { return mEngineManager->UpdateMode(); }
    cSceneManager::eSceneUpdateScope EngineScope() const { return mEngineManager->UpdateScope(); }
    cDedodUriScene Stored(UWORD scene)
    {
        // Read from the storage, not from the manager or client, so it shows what was really
        // saved. Where loading writes nothing, the caller gets a default scene.
        cDedodUriScene value;
        mEngineStorage->LoadScene(scene, value);
        return value;
    }

    cTemporaryDataRoot mRoot;
    // The folders are declared before the storages, so they are removed only after these are gone.
    QTemporaryDir mEngineScenes;
    QTemporaryDir mSurfaceScenes;
    ScenesScreenWorld::cConfiguration mConfiguration;
    UIWorld::cStandInPermissions mPermissions;
    // The touch-screen window: the screen states asked for and whether screen
    // changes are held.
    cTouchScreenStatesStandIn mWindow;
    ScenesScreenWorld::cRotary mRotary;
    // SetUp does not hand this to the services; a test passes it on where it is needed.
    ScenesScreenWorld::cPopups mPopups;
    cTouchScreenServices mServices;
    std::unique_ptr<QWidget> mParent;
    std::unique_ptr<cZEMSceneStorageManager> mEngineStorage;
    std::unique_ptr<cZEMSceneStorageManager> mSurfaceStorage;
    std::unique_ptr<cZEMDedodUriSceneManager> mEngineManager;
    std::unique_ptr<cEmbeddedPatchRecall> mEmbeddedRecall;
    std::unique_ptr<cZEMSurfaceSceneManager> mSurfaceManager;
    std::unique_ptr<cRecordServerStandIn> mController;
    std::unique_ptr<cPreferencesManagerClient> mPreferences;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cSceneClientView> mSceneView;
    std::unique_ptr<cFormHolder> mHolder;
};
