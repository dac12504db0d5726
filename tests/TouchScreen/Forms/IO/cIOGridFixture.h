/*
 * Builds the patching user interface layer by layer for a test, then compiles a QML page from text
 * and hands back the grid inside it. SetUp makes names, points, channels, sockets and PAFL
 * objects, gathers borrowed pointers to them in one model, and builds the patching configuration
 * from that. A test may then call BuildMapper for the engine side and ShowPage or ShowGrid for the
 * screen, where the page reaches the configuration through QML context properties. The waiting
 * helpers turn the event loop until cells or fades are finished, so that checks and grabbed images
 * do not depend on timing. TearDown takes everything apart from the page back to the names.
 */
#pragma once

// The patching model of the user interface on a fresh router (channels,
// sockets, listen buses and the point manager), the engine's channel mapper
// linked to it, and the Inputs grid in a test page that keeps the ids the
// grid's QML items reach (zoomArea, zoomFactor, rowHeaderClip,
// columnHeaderClip, matrix, confirmPopup, ioRoot), shown offscreen.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/cChannelMapperUSBDriver.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TouchScreen/Forms/IO/IOForms.h"
#include "TouchScreen/Forms/IO/cCellQueue.h"
#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Forms/IO/cIOPatchingConfig.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"
#include "TouchScreen/Forms/IO/cQuickInputMatrix.h"
#include "TouchScreen/Forms/IO/cSubSurface.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cPAFLObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"
#include "TestSupport/QuickFrames.h"
#include "TestSupport/UIWorld.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The configurations both the user interface and the engine's mapper read.
class cIOTestConfiguration : public iProjectUIConfigurationSource, public iMixerConfigurationSource
{
public:
    // The two forms of each getter answer from the same two members, so the user interface and the
    // mapper cannot see different settings. Callers get copies: a later change to mMixer or mInput
    // reaches them only when they ask again.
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
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInput; }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

// The test page: header strips left of and above the grid, a recording
// confirmation popup.
inline const char* cIOTestPage = R"(
import QtQuick 2.12
import DURizad 1.0
Rectangle {
    id: ioRoot
    width: 1024
    height: 768
    color: "#202020"
    property real zoomFactor: 1.0
    Item {
        id: zoomArea
        property point offset: Qt.point(0, 0)
        property point origin: Qt.point(0, 0)
        function zoomToAt(zoom, point) {}
    }
    Item {
        id: columnHeaderClip
        x: 5 * _ioCellSize; width: parent.width - x; height: 2 * _ioCellSize
        Item { id: columnHeaders; objectName: "columnHeaders" }
    }
    Item {
        id: rowHeaderClip
        y: 2 * _ioCellSize; width: 5 * _ioCellSize; height: parent.height - y
        Item { id: rowHeaders; objectName: "rowHeaders" }
    }
    %1 {
        id: matrix
        x: 5 * _ioCellSize
        y: 2 * _ioCellSize
        cellSize: _ioCellSize
        columnHeaderSurface: columnHeaders
        rowHeaderSurface: rowHeaders
        Component.onCompleted: updateChildren()
    }
    Item {
        id: confirmPopup
        objectName: "confirmPopup"
        property var singles: []
        property string multipleText: ""
        property int hides: 0
        property var lastRow: null
        property var lastSocket: null
        %2
        function showMultipleConfirmationMessage(text) { multipleText = text }
        function hideConfirmation() { hides = hides + 1 }
        function showMessage(title, message, icon, blocking) {}
        function reassign() { matrix.assign(lastRow, lastSocket, true) }
    }
}
)";

// The confirmation of most grids: the row and the socket.
inline const char* cTwoArgumentConfirmation = R"(
        function showConfirmationMessage(channel, socket) {
            lastRow = channel; lastSocket = socket
            singles = singles.concat([channel.ShortName + "/" + socket.Name])
        })";

// Fixture for tests of the patching grids. The members that SetUp builds take raw pointers to one
// another, so the order of creation there and the order of release in TearDown belong together: a
// new member must be added to both, in matching places.
class cIOGridFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cScreenScaling::SetScalingFactor(mScale);
        // The cast drops the fraction: a scale of 1.5 gives cells of 75, while 1.25 gives 62.5 and
        // so 62. The page places its header strips and grid in multiples of this whole number,
        // which keeps them aligned at odd scales.
        cIOScreenCellSize::mIOScreenCellSize = int(50 * mScale);
        UIWorld::UseFonts();
        UIWorld::UseGraphics();
        RegisterIOQmlTypes();
        // This hands out the address of a member of the fixture, so TearDown must put null back
        // before the fixture is destroyed.
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
        mChannels = std::make_unique<cChannelManager>(mPoints.get(), mConfiguration.mMixer, mConfiguration.mInput);
        mSockets = std::make_unique<cSocketModel>(mPoints.get(), "", "", nullptr, nullptr);
        mPAFL = std::make_unique<cPAFLManager>(mPoints.get(), mConfiguration.mMixer);
        // The model only borrows these pointers; the unique_ptr members own the objects. All four
        // are filled in before the patching configuration is constructed from the model below.
        mModel.mPoints = mPoints.get();
        mModel.mChannels = mChannels.get();
        mModel.mSockets = mSockets->GetSocketManager();
        mModel.mPAFL = mPAFL.get();
        mModeDriver = std::make_unique<cQtSignalSlotSwitchDriver>();
        mConfig = std::make_unique<cIOPatchingConfig>(mModel, nullptr, mModeDriver.get());
    }
    void TearDown() override
    {
        // The window goes first because it owns the page, whose items use both the engine and the
        // configuration. The engine follows, as its root context still holds the raw pointer to
        // mConfig, and only then can mConfig be released.
        mView.reset();
        mEngine.reset();
        mConfig.reset();
        mModeDriver.reset();
        Pump();
        // The mapper was given a reference to the storage, so it is released before it. The
        // managers then go in the reverse of their creation: each was handed a pointer to one that
        // is released later.
        mMapper.reset();
        mStorage.reset();
        mPAFL.reset();
        mSockets.reset();
        mChannels.reset();
        mPoints.reset();
        mNames.reset();
        Pump();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        // These values are static and outlive the test, so they are put back to 50 and 1.0;
        // otherwise a test run at another scale would pass its cell size on to the next one.
        cIOScreenCellSize::mIOScreenCellSize = 50;
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    // The engine's channel mapper, linked to the point manager.
    void BuildMapper()
    {
        // A failed assertion leaves only this function, not the calling test, which would carry on
        // with mMapper still null.
        ASSERT_TRUE(mRoot.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("mapper.ram"), 0x100000, true, true);
        mMapper = std::make_unique<cChannelMapperUSBDriver>(nullptr, *mStorage, nullptr, nullptr, mSceneFilter,
                                                            &mConfiguration);
        // The mapper has to exist before the assignments are created, and the pump runs before
        // returning so that the test does not start with that work still queued.
        mPoints->CreateAssignments();
        Pump();
    }
    // Shows the test page and answers its grid (null when it failed to load).
    cQuickInputMatrix* ShowPage() { return ShowGrid<cQuickInputMatrix>("InputMatrix"); }
    // The test page with a grid of the QML type given.
    template<class tGrid>
    tGrid* ShowGrid(const char* qmlType, const char* confirmation = cTwoArgumentConfirmation)
    {
        // A second call replaces the first page. The old window, and the items it owns, is
        // destroyed while the old engine is still alive; the next line then replaces that engine.
        mView.reset();
        mEngine = std::make_unique<QQmlEngine>();
        mView = std::make_unique<QQuickWindow>();
        QQmlContext* context = mEngine->rootContext();
        // The context properties must be set before the component is created, because the page's
        // bindings and its onCompleted handler run during creation and read them.
        context->setContextProperty(QStringLiteral("_config"), mConfig.get());
        context->setContextProperty(QStringLiteral("_ioCellSize"), cIOScreenCellSize::mIOScreenCellSize);
        context->setContextProperty(QStringLiteral("_screenScalingFactor"), mScale);
        QQmlComponent component(mEngine.get());
        // Both placeholders are filled by one arg call, so a percent sign and digit inside the
        // confirmation script would not be taken for a placeholder. With cells of 50 the grid
        // lands at x 250 and y 100, leaving a column strip 774 wide and a row strip 668 high in
        // the 1024 by 768 page.
        component.setData(
            QString::fromUtf8(cIOTestPage).arg(QLatin1String(qmlType), QLatin1String(confirmation)).toUtf8(),
            QUrl(QStringLiteral("qrc:/IOTest/Page.qml")));
        if (component.isError())
        {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        auto* root = qobject_cast<QQuickItem*>(component.create(context));
        // Creation that fails, or a root that is not an item, gives null without recording a
        // failure, so callers should check the result.
        if (!root)
            return nullptr;
        // The two parents do different jobs: the QObject parent makes the window delete the page,
        // while the parent item puts it into the scene to be drawn.
        root->setParent(mView.get());
        root->setParentItem(mView->contentItem());
        mRootItem = root;
        mView->resize(1024, 768);
        mView->show();
        if (!QTest::qWaitForWindowExposed(mView.get(), cWaitBoundMs))
            ADD_FAILURE() << "the page was not shown";
        if (mWaitForCells)
            WaitForCells();
        // Null as well when the page holds no object of type tGrid, so the template argument has
        // to match the QML type name.
        return root->findChild<tGrid*>();
    }
    // Until the page's grids have made their crosspoint cells and the header
    // cells in view, and the margin's queued header cells are made.
    void WaitForCells() const
    {
        // Events are processed on every poll so that queued work can advance between checks. A
        // queue that was never made counts as empty, and with no page there is nothing further to
        // wait for.
        const auto made = [this] {
            QCoreApplication::processEvents();
            if (cCellQueue::IfMade() && !cCellQueue::IfMade()->IsEmpty())
                return false;
            if (!mRootItem)
                return true;
            for (const cQuickMatrix* grid : mRootItem->findChildren<cQuickMatrix*>())
                if (!grid->CellsMade())
                    return false;
            for (const cPatchingMatrixHeaderRegion* header : mRootItem->findChildren<cPatchingMatrixHeaderRegion*>())
                if (header->MissingInView() > 0)
                    return false;
            return true;
        };
        // Running out of time is recorded as a failure but does not stop the test.
        if (!WaitUntil(made))
            ADD_FAILURE() << "cells still to be made";
    }
    // The page as drawn, once its blocks have faded in.
    QImage Grab() const
    {
        // Needs a page that loaded. Hidden blocks are skipped, since their opacity need not ever
        // reach 1. The result of the wait is not checked, so after a timeout the image is taken as
        // it stands.
        WaitUntil([this] {
            QCoreApplication::processEvents();
            for (const cSubSurface* block : mRootItem->findChildren<cSubSurface*>())
                if (block->isVisible() && block->opacity() < 1.0)
                    return false;
            return true;
        });
        return GrabItem(mRootItem);
    }
    // Tests read what the grid asked for here: singles gains one "channel/socket" text per single
    // confirmation, multipleText holds the latest combined message and hides counts the
    // dismissals. Calling reassign on it repeats the last row and socket with true as the third
    // argument; a custom confirmation script must set lastRow and lastSocket for that to work.
    QQuickItem* Popup() const { return mRootItem->findChild<QQuickItem*>(QStringLiteral("confirmPopup")); }
    cChannel* Input(int number) const { return mChannels->GetChannel(eChannelStripInput, UBYTE(number)); }
    // The index counts from zero, and one outside the list gives null instead of failing.
    cSocket* Local(int index) const { return mModel.mSockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL).value(index); }
    void SetStereoPair(int pair, bool stereo)
    {
        // The setting is changed first because the call that follows carries no values; it only
        // announces that the configuration is new.
        mConfiguration.mInput.mPairIsStereo[pair] = stereo ? 1 : 0;
        mChannels->NewInputConfiguration();
    }

    // SetUp reads this, so a derived fixture must set it beforehand, for instance in its
    // constructor. Changed later, it would reach the page's _screenScalingFactor but not the cell
    // size.
    double mScale = 1.0;
    // Whether ShowGrid returns once the grid's header cells are made.
    bool mWaitForCells = true;
    cIOTestConfiguration mConfiguration;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::unique_ptr<cChannelManager> mChannels;
    std::unique_ptr<cSocketModel> mSockets;
    std::unique_ptr<cPAFLManager> mPAFL;
    sIOPatchModel mModel;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mModeDriver;
    std::unique_ptr<cIOPatchingConfig> mConfig;
    std::unique_ptr<QQmlEngine> mEngine;
    std::unique_ptr<QQuickWindow> mView;
    QQuickItem* mRootItem = nullptr;
    // The directory is removed with the fixture, after TearDown has already released the storage
    // that keeps its file there.
    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cDedodUriSceneSafesOrRecallFilter mSceneFilter;
    std::unique_ptr<cChannelMapperUSBDriver> mMapper;
};
