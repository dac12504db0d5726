#include "QtGUIComponents/KVNetDrivers/QmlControlsHarness.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "ZEMEditor/OnScreenSurface/cQmlGeneralUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotStringDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBank.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlStrip.h"
#include "ZEMEditor/OnScreenSurface/cTouchScreenImageCopy.h"
#include "ZEMEditor/OnScreenSurface/cUserInterfaceDialogWrapper.h"
#include "TestSupport/GalleryImages.h"
#include "Surface/Core/Panel/cOfflineSwitchLEDBoard.h"
#include "Surface/Core/Panel/cSwitchDriver.h"
#include "Surface/Protocol/ScreenSelectKeysProtocol.h"
#include "TouchScreen/Core/Keys/cTFTSwitchRotaryManager.h"
#include "TestSupport/WaitUntil.h"
#include "SceneFrames.h"
#include "SelectionChannelStandIn.h"
#include "TouchScreenHostStandIn.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QQmlContext>
#include <QQuickWidget>
#include <QWheelEvent>
#include <QQmlProperty>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The key panels of the "Main" tab on a view, their links recorded.
class SurfacePanels : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        static const bool registered =
            (cQmlAssignmentsUtility::RegisterQmlType(), cQmlGeneralUtility::RegisterQmlType(),
             cQtSignalSlotSwitchNonPollingDriver::RegisterQmlType(), cSurfaceQmlBackEnd::RegisterQmlType(), true);
        (void)registered;
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        mHarness.reset(new ControlsTest::cControlsHarness);
        mRecorder.reset(new cLinkCommandRecorder);
    }
    void TearDown() override
    {
        mRecorder.reset();
        mHarness.reset();
        cRouterFixture::TearDown();
    }
    QQuickItem* Panel(const char* type, const QByteArray& properties = QByteArray())
    {
        return mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n%1 { %2 }\n")
                                    .arg(QLatin1String(type), QString::fromUtf8(properties)));
    }
    // The surface objects linked, in order.
    std::vector<std::string> Linked() const
    {
        std::vector<std::string> sources;
        for (const std::string& line : mRecorder->Lines())
            sources.push_back(line.substr(0, line.find(" 0x")));
        return sources;
    }
    std::vector<std::string> Lines() const { return mRecorder->Lines(); }
    // The mode keys' column, laid out and past the first ticks, which only sample.
    QQuickItem* ModeKeys()
    {
        mHarness->Resize(200, 1200);
        QQuickItem* panel = Panel("TouchscreenModeSwitches", "targetWidth: 150; targetHeight: 1200");
        if (!panel)
            return nullptr;
        mHarness->Layout();
        for (int tick = 0; tick < 10; ++tick)
            Tick();
        return panel;
    }
    QPointF KeyCentre(QQuickItem* panel, int key)
    {
        QQuickItem* modeKey = ControlsTest::cControlsHarness::Find(panel, ("modeKey" + std::to_string(key)).c_str());
        EXPECT_NE(modeKey, nullptr) << key;
        return modeKey ? mHarness->Centre(modeKey) : QPointF();
    }

    std::unique_ptr<ControlsTest::cControlsHarness> mHarness;
    std::unique_ptr<cLinkCommandRecorder> mRecorder;
};

// The surface's ten screen-select keys and the touch screen's key manager
// that hears them.
struct cModeKeysWorld : iTFTSwitchWindow
{
    cModeKeysWorld()
    {
        for (int key = 0; key < ScreenSelectKeysProtocol::cNumberOfKeys; ++key)
            mSurfaceKeys.push_back(std::make_unique<cSwitchDriver>(ScreenSelectKeysProtocol::cSwitchNames[key], &mBoard,
                                                                   UBYTE(key), 1, iSwitchLEDBoard::cNoLED, 0, false,
                                                                   false, false, 0));
        cSyscallPollLocker lock;
        mManager = std::make_unique<cTFTSwitchRotaryManager>(this, APP_TYPE_VANTOR, "");
    }
    // The sub-screens the manager opened, in order.
    void SetScreenState(eScreenState state) override { mScreenStates.push_back(state); }
    ~cModeKeysWorld()
    {
        cSyscallPollLocker lock;
        mManager.reset();
    }
    cOfflineSwitchLEDBoard mBoard;
    std::vector<std::unique_ptr<cSwitchDriver>> mSurfaceKeys;
    std::unique_ptr<cTFTSwitchRotaryManager> mManager;
    std::vector<eScreenState> mScreenStates;
};

bool AnyLine(const std::vector<std::string>& lines, const std::string& part)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}
} // namespace

TEST_F(SurfacePanels, EachPanelLinksItsKeysOnCompletionInOrder)
{
    struct sCase
    {
        const char* mType;
        QByteArray mProperties;
        std::vector<std::string> mLinked;
    };
    const sCase cases[] = {
        {"CopyPasteResetPanel",
         "width: 78; height: 196",
         // Keys of the surface switch manager, one parameter each.
         {"Surface Switch Manager", "Surface Switch Manager", "Surface Switch Manager"}},
        {"ScenePanel",
         "width: 683; height: 389",
         {"Control Surface Store Switch", "Control Surface Insert New Switch", "Control Surface Update Switch",
          "Control Surface Auto LED", "Control Surface Previous Switch", "Control Surface Next Switch",
          "Control Surface Go Switch"}},
        {"PAFLPanel",
         "width: 100; height: 513",
         {"Control Surface Main Meter Left", "Control Surface Main Meter Right", "Control Surface Main Meter Mono",
          "Control Surface PAFL Clear Switch", "Control Surface PAFL LED"}},
        {"TouchscreenKeysPanel",
         "width: 90; netObjectNamePostFix: ' Left'",
         {"Control Surface Libraries Switch", "Control Surface Setup Switch", "Control Surface Listen Switch",
          "Control Surface Settings View Switch", "Control Surface Settings Help Switch"}},
    };
    for (const sCase& c : cases)
    {
        mRecorder->Clear();
        QQuickItem* panel = Panel(c.mType, c.mProperties);
        ASSERT_NE(panel, nullptr) << c.mType;
        EXPECT_EQ(Linked(), c.mLinked) << c.mType;
        mHarness->Destroy(panel);
    }
    // The side panel's keys carry the postfix and so never meet the Main tab's.
    mRecorder->Clear();
    Panel("TouchscreenKeysPanel", "width: 90; netObjectNamePostFix: ' Left'");
    EXPECT_TRUE(AnyLine(Lines(), "-> Editor QML Control Surface Libraries Switch Left 0x")) << Lines().front();
}

TEST_F(SurfacePanels, ModeKeysLinkSwitchThenLedAndNarrowToFitTheTarget)
{
    QQuickItem* keys = Panel("TouchscreenModeSwitches", "targetWidth: 150; targetHeight: 1000");
    ASSERT_NE(keys, nullptr);
    const std::vector<std::string> linked = Linked();
    ASSERT_EQ(linked.size(), 20u);
    EXPECT_EQ(linked.at(0), "Control Surface Meters Switch");
    EXPECT_EQ(linked.at(1), "Control Surface Meters LED");
    EXPECT_EQ(linked.at(19).rfind("Control Surface Processing", 0), 0u) << linked.at(19);
    // At 150 wide the column is 10 x 83.3 + 9 x 27.8 = 1083 high: too high for
    // 1000, so the keys narrow to (3 x 1000 / 39) x 90 / 50.
    EXPECT_NEAR(keys->property("keyWidth").toDouble(), 3000.0 / 39 * 90 / 50, 1e-6);
    keys->setProperty("targetHeight", 2000);
    EXPECT_DOUBLE_EQ(keys->property("keyWidth").toDouble(), 150.0);
}

// A touchpad tap presses and releases a mode key between two ticks: each key
// still chooses its section, through the surface's own momentary key, as the
// touch screen's key manager hears it.
TEST_F(SurfacePanels, AQuickTapOnEachModeKeyChoosesItsSection)
{
    cModeKeysWorld world;
    QQuickItem* panel = ModeKeys();
    ASSERT_NE(panel, nullptr);

    // The keys from the top, Meters to Processing.
    const eTFTSwitchStates sections[] = {TFT_STATE_METERS,
                                         TFT_STATE_FX,
                                         TFT_STATE_IO,
                                         TFT_STATE_SCENES,
                                         TFT_STATE_GANGING,
                                         TFT_STATE_SETUP_TARVEX,
                                         TFT_STATE_SETUP_SURFACE,
                                         TFT_STATE_SETUP_UTILITY,
                                         TFT_STATE_ROUTING,
                                         TFT_STATE_PROCESSING};
    for (int key = 0; key < 10; ++key)
    {
        mHarness->Tap(KeyCentre(panel, key));
        EXPECT_TRUE(WaitUntil([&] {
            Tick();
            QCoreApplication::processEvents();
            return world.mManager->GetTFTState() == sections[key];
        })) << "mode key "
            << key << " left the section at " << int(world.mManager->GetTFTState());
    }
    mHarness->Destroy(panel);
}

// While the GUI thread is held (a screen being made, a loaded machine), the
// presses made meanwhile all arrive in one pass, between two ticks: each
// still counts, in the order made. The key of the section shown goes back
// to processing, so a key tapped twice shows its section and then
// processing again.
TEST_F(SurfacePanels, TapsArrivingTogetherEachCount)
{
    cModeKeysWorld world;
    QQuickItem* panel = ModeKeys();
    ASSERT_NE(panel, nullptr);
    std::vector<eTFTSwitchStates> shown;
    QObject::connect(world.mManager.get(), &cTFTSwitchRotaryManager::TFTSwitchStateChanged,
                     [&](eTFTSwitchStates state) { shown.push_back(state); });
    struct sCase
    {
        const char* mName;
        // The keys tapped, in this order.
        std::vector<int> mKeys;
        std::vector<eTFTSwitchStates> mShown;
    };
    const sCase cases[] = {
        {"FX twice", {1, 1}, {TFT_STATE_FX, TFT_STATE_PROCESSING}},
        {"Scenes three times", {3, 3, 3}, {TFT_STATE_SCENES, TFT_STATE_PROCESSING, TFT_STATE_SCENES}},
        // Keys lower down first.
        {"Routing, then FX", {8, 1}, {TFT_STATE_ROUTING, TFT_STATE_FX}},
        {"Scenes, I/O, then Meters", {3, 2, 0}, {TFT_STATE_SCENES, TFT_STATE_IO, TFT_STATE_METERS}},
    };
    for (const sCase& c : cases)
    {
        shown.clear();
        for (int key : c.mKeys)
            mHarness->Tap(KeyCentre(panel, key));
        EXPECT_TRUE(WaitUntil([&] {
            Tick();
            QCoreApplication::processEvents();
            return shown.size() >= c.mShown.size();
        })) << c.mName
            << ": " << shown.size() << " sections shown";
        // Nothing more comes after.
        for (int tick = 0; tick < 10; ++tick)
        {
            Tick();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(shown, c.mShown) << c.mName;
    }
    mHarness->Destroy(panel);
}

// Holding the on-screen Setup Surface key for a second opens the surface
// setup's Dimmer, as holding the surface's own key does; a shorter press only
// chooses the section.
TEST_F(SurfacePanels, HoldingSetupSurfaceForASecondOpensTheDimmer)
{
    cModeKeysWorld world;
    QQuickItem* panel = ModeKeys();
    ASSERT_NE(panel, nullptr);
    const QPointF setupSurface = KeyCentre(panel, 6);
    const auto tick = [] {
        Tick();
        QCoreApplication::processEvents();
    };
    // Held for 20 ticks, less than half the hold, then let go.
    mHarness->Press(setupSurface);
    ASSERT_TRUE(WaitUntil([&] {
        tick();
        return world.mManager->GetTFTState() == TFT_STATE_SETUP_SURFACE;
    }));
    for (int held = 0; held < 20; ++held)
        tick();
    mHarness->Release(setupSurface);
    for (int after = 0; after < 80; ++after)
        tick();
    EXPECT_TRUE(world.mScreenStates.empty()) << world.mScreenStates.size();
    EXPECT_EQ(world.mManager->GetTFTState(), TFT_STATE_SETUP_SURFACE);

    // Held: the section stays, and the Dimmer opens once.
    mHarness->Press(setupSurface);
    EXPECT_TRUE(WaitUntil([&] {
        tick();
        return !world.mScreenStates.empty();
    })) << "the Dimmer never opened";
    mHarness->Release(setupSurface);
    for (int after = 0; after < 80; ++after)
        tick();
    EXPECT_EQ(world.mScreenStates, std::vector<eScreenState>{SCREEN_STATE_SURFACE_DIMMER});
    EXPECT_EQ(world.mManager->GetTFTState(), TFT_STATE_SETUP_SURFACE);
    mHarness->Destroy(panel);
}

// An on-screen key taken away while it is held (its panel closed under the
// finger) lets the surface's key go: the key does not stay held until its
// next tap, and the hold it had begun opens nothing.
TEST_F(SurfacePanels, AKeyTakenAwayWhileHeld_LetsTheSurfaceKeyGo)
{
    cModeKeysWorld world;
    QQuickItem* panel = ModeKeys();
    ASSERT_NE(panel, nullptr);
    const auto tick = [] {
        Tick();
        QCoreApplication::processEvents();
    };
    cSwitchDriver& setupSurface = *world.mSurfaceKeys.at(7);
    mHarness->Press(KeyCentre(panel, 6));
    ASSERT_TRUE(WaitUntil([&] {
        tick();
        return world.mManager->GetTFTState() == TFT_STATE_SETUP_SURFACE;
    }));
    for (int held = 0; held < 5; ++held)
        tick();
    ASSERT_EQ(setupSurface.GetValue(), 1);

    mHarness->Destroy(panel);
    for (int after = 0; after < 5; ++after)
        tick();
    EXPECT_EQ(setupSurface.GetValue(), 0) << "the key stays held";
    // Past the second a hold takes.
    for (int after = 0; after < 80; ++after)
        tick();
    EXPECT_TRUE(world.mScreenStates.empty()) << world.mScreenStates.size();
}

TEST_F(SurfacePanels, TheTalkKeyLatchesAsTheSettingSaysAndRelinksTheEngineSide)
{
    QQuickItem* talk = Panel("TalkPanel", "width: 78; height: 196");
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(Linked(),
              (std::vector<std::string>{"Control Surface Talk Assign-Level Switch", "Control Surface Talk Active LED",
                                        "Control Surface Talk Switch", "Talkback Settings"}));
    QQuickItem* key = ControlsTest::cControlsHarness::Find(talk, "talkKey");
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->property("latching").toBool());
    mRecorder->Clear();
    auto* latching = qvariant_cast<QObject*>(talk->property("latchingDriver"));
    ASSERT_NE(latching, nullptr);
    latching->setProperty("value", true);
    EXPECT_TRUE(key->property("latching").toBool());
    // The engine side moves to the latching parameter.
    const std::vector<std::string> relinked = Linked();
    EXPECT_EQ(relinked.size(), 2u);
    EXPECT_TRUE(AnyLine(Lines(), "-> Control Surface Talk Switch 0x1000")) << (Lines().empty() ? "" : Lines().front());
    for (const std::string& source : relinked)
        EXPECT_EQ(source, "Channel Mapper");
}

// The panels at design size on one page, saved to the gallery; the PAFL LED
// lights in its own colour when the surface lights it.
TEST_F(SurfacePanels, PanelsAreDrawnAndThePAFLLedLights)
{
    mHarness->Resize(1100, 560);
    mHarness->SetBackground(Qt::black);
    QQuickItem* page = mHarness->Create(
        QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
                       "Item { width: 1100; height: 560\n"
                       "  ScenePanel { x: 10; y: 10; width: 683; height: 389 }\n"
                       "  PAFLPanel { objectName: 'pafl'; x: 703; y: 10; width: 100; height: 513 }\n"
                       "  TalkPanel { x: 813; y: 10; width: 78; height: 196 }\n"
                       "  CopyPasteResetPanel { x: 813; y: 216; width: 78; height: 196 }\n"
                       "  TouchscreenModeSwitches { x: 901; y: 10; targetWidth: 90; targetHeight: 540 }\n"
                       "  TouchscreenKeysPanel { x: 1001; y: 10; width: 90 }\n"
                       "}\n"));
    ASSERT_NE(page, nullptr);
    QQuickItem* led = ControlsTest::cControlsHarness::Find(page, "paflLed");
    ASSERT_NE(led, nullptr);
    const QPointF ledCentre = led->mapToScene(QPointF(led->width() / 2, led->height() / 2));
    QImage picture = mHarness->Picture();
    EXPECT_COLOUR_AT(picture, ledCentre, QColor(70, 19, 16));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("OnScreenSurfaceGallery"), QStringLiteral("KeyPanels_s1")));

    // The LED's driver takes the surface's value as a network message would.
    const QString name = cQmlAssignmentsUtility::GetInstance()->qmlControlSurfacePAFLLedName();
    const UWORD handle = gRegistryRouter->LookupHandle(name.toLatin1().constData());
    ASSERT_NE(handle, KVNet::cNoHandle);
    const unsigned char on = 1;
    Post(handle, 4096, &on, 1);
    Pump();
    ASSERT_TRUE(WaitUntil([&] {
        picture = mHarness->Picture();
        return ::ColourProbe::Near(ControlsTest::PixelAt(picture, ledCentre), QColor(255, 87, 38), 3);
    }));
}

namespace
{
// The panels beside the back end of the 3 x 12 surface.
class SurfacePanelsWithBackEnd : public SurfacePanels
{
protected:
    void SetUp() override
    {
        SurfacePanels::SetUp();
        ASSERT_TRUE(mData.IsValid());
        {
            cSyscallPollLocker lock;
            cSurfaceDiscovery::Instance()->Connect("", nullptr);
            cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery()->SetUnitType(
                eUnitTypeZEM216Surface);
        }
        mBackEnd.reset(new cSurfaceQmlBackEnd(nullptr));
        mHarness->Engine()->rootContext()->setContextProperty(QStringLiteral("surfaceBackEnd"), mBackEnd.get());
    }
    void TearDown() override
    {
        mHarness->DestroyAll();
        mBackEnd.reset();
        cSurfaceDiscovery::DeleteInstance();
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        SurfacePanels::TearDown();
    }

    // The soft keys' panel with the properties given, alone on a 700 x 1100
    // page; its list and arrows (null where one is not there).
    struct sSoftKeys
    {
        QQuickItem* mPage = nullptr;
        QQuickItem* mPanel = nullptr;
        QQuickItem* mList = nullptr;
        QQuickItem* mUp = nullptr;
        QQuickItem* mDown = nullptr;
    };
    sSoftKeys SoftKeys(const char* properties)
    {
        mHarness->Resize(700, 1100);
        sSoftKeys keys;
        keys.mPage =
            mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
                                            "Item { width: 700; height: 1100\n"
                                            "  SoftkeysPanel { objectName: 'softkeys'; backEnd: surfaceBackEnd;"
                                            " %1 }\n"
                                            "}\n")
                                 .arg(QLatin1String(properties)));
        if (!keys.mPage)
            return keys;
        mHarness->Layout();
        keys.mPanel = ControlsTest::cControlsHarness::Find(keys.mPage, "softkeys");
        keys.mList = ControlsTest::cControlsHarness::Find(keys.mPage, "softkeyList");
        keys.mUp = ControlsTest::cControlsHarness::Find(keys.mPage, "softkeyUp");
        keys.mDown = ControlsTest::cControlsHarness::Find(keys.mPage, "softkeyDown");
        return keys;
    }

    cTemporaryDataRoot mData;
    std::unique_ptr<cSurfaceQmlBackEnd> mBackEnd;
};
} // namespace

TEST_F(SurfacePanelsWithBackEnd, SoftKeysLayerKeysAndTheDisplayShowTheModelsDrivers)
{
    mHarness->Resize(700, 1100);
    QQuickItem* page = mHarness->Create(QStringLiteral(
        "import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
        "Item { width: 700; height: 1100\n"
        "  SoftkeysPanel { objectName: 'softkeys'; x: 0; y: 0; width: 196; height: 1090; backEnd: surfaceBackEnd }\n"
        "  SurfaceLayerPanel { objectName: 'layers'; x: 220; y: 10; width: 152; height: 533; smallView: false }\n"
        "  SurfaceChannelDisplay { objectName: 'lcd'; x: 400; y: 10; width: 132; strip: null }\n"
        "  SurfaceChannelDisplay { objectName: 'lcdStrip'; x: 400; y: 160; width: 132 }\n"
        "}\n"));
    ASSERT_NE(page, nullptr);
    cSurfaceQmlBank& bank = *mBackEnd->GetBanks()->at(0);
    cSurfaceQmlStrip& strip = *bank.GetStrips()->at(0);
    QQuickItem* lcd = ControlsTest::cControlsHarness::Find(page, "lcdStrip");
    ASSERT_NE(lcd, nullptr);
    lcd->setProperty("strip", QVariant::fromValue<QObject*>(&strip));
    QQuickItem* layers = ControlsTest::cControlsHarness::Find(page, "layers");
    ASSERT_NE(layers, nullptr);
    layers->setProperty("bank", QVariant::fromValue<QObject*>(&bank));

    mHarness->Layout();
    // Every soft key of the model is in the list; key 3's LED colours and lights it.
    QQuickItem* key = ControlsTest::cControlsHarness::Find(page, "softkey2");
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->property("on").toBool());
    EXPECT_EQ(key->property("styleText").toString(), "BUTTON_EDITOR_RGB_RECT_BUTTON **0**");
    mBackEnd->GetSoftkeyLedDrivers()->at(2)->SetValue(5);
    EXPECT_EQ(key->property("styleText").toString(), "BUTTON_EDITOR_RGB_RECT_BUTTON **5**");
    EXPECT_TRUE(ControlsTest::cControlsHarness::Find(page, "softkey25") != nullptr);

    // The layer peak LED lights in its colour; the LCD shows six characters of the name.
    static_cast<QQmlObjectListModel<cQtSignalSlotSwitchDriver>*>(bank.peakLEDDrivers())->at(1)->setValue(true);
    qobject_cast<cQtSignalSlotStringDriver*>(strip.channelNameDriver())->SetValue(QStringLiteral("Kick Drum"));
    QQuickItem* peak = ControlsTest::cControlsHarness::Find(page, "layerPeakLed1");
    ASSERT_NE(peak, nullptr);
    const QPointF peakCentre = peak->mapToScene(QPointF(peak->width() / 2, peak->height() / 2));
    QQuickItem* name = ControlsTest::cControlsHarness::Find(lcd, "nameText");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "Kick D");
    QQuickItem* empty = ControlsTest::cControlsHarness::Find(page, "lcd");
    const QPointF emptyCentre = empty->mapToScene(QPointF(empty->width() / 2, 10));
    const QImage picture = mHarness->Picture();
    EXPECT_COLOUR_AT(picture, peakCentre, QColor(255, 87, 38));
    EXPECT_COLOUR_AT(picture, emptyCentre, QColor(Qt::black));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("OnScreenSurfaceGallery"), QStringLiteral("SoftkeysLayers_s1")));
}

// The soft keys keep the key at their top, whole, as the panel is resized:
// the main window laid out at its first size and then at the size it was
// left at still starts at key 1, and a list scrolled down keeps its keys.
TEST_F(SurfacePanelsWithBackEnd, TheSoftKeysKeepTheirTopKeyAsThePanelIsResized)
{
    const sSoftKeys keys = SoftKeys("width: 41; height: 330; maxButtonSizeMM: 15; pixelsPerMM: 3.94");
    ASSERT_TRUE(keys.mPanel && keys.mList && keys.mUp && keys.mDown);
    QQuickItem *page = keys.mPage, *panel = keys.mPanel, *list = keys.mList, *up = keys.mUp, *down = keys.mDown;
    // The arrows are the factory's pictures, "ENABLED" while there is more
    // to see that way.
    const auto arrows = [&]() {
        return std::make_pair(up->property("source").toString().toStdString(),
                              down->property("source").toString().toStdString());
    };
    // The key whose top edge stands at the list's top; -1 when a key is cut there.
    const auto topKey = [&]() {
        for (int key = 0; key < 26; ++key)
        {
            QQuickItem* item = ControlsTest::cControlsHarness::Find(page, ("softkey" + std::to_string(key)).c_str());
            if (item && std::abs(item->mapToItem(list, QPointF(0, 0)).y()) < 0.5)
                return key;
        }
        return -1;
    };
    // Laid out, with the calls the layout queued run, until the key at the
    // top is the one expected.
    const auto settlesAt = [&](int key) {
        return WaitUntil([&] {
            mHarness->Layout();
            QCoreApplication::processEvents();
            mHarness->Layout();
            return topKey() == key;
        });
    };
    const auto resize = [&](qreal width, qreal height) {
        panel->setWidth(width);
        panel->setHeight(height);
        mHarness->Layout();
    };
    // The sizes the main window gives the panel while it takes back its
    // stored size.
    resize(123, 742);
    resize(123, 330);
    resize(123, 742);
    EXPECT_TRUE(settlesAt(0)) << "key " << topKey() << " at the top";
    EXPECT_TRUE(list->property("atYBeginning").toBool());
    EXPECT_EQ(arrows(), std::make_pair(std::string("image://graphicsfactory/EDITOR_ARROW_UP "),
                                       std::string("image://graphicsfactory/EDITOR_ARROW_DOWN ENABLED")));

    // One list height down, to the key there.
    mHarness->Tap(down->mapToScene(QPointF(down->width() / 2, down->height() / 2)));
    EXPECT_TRUE(settlesAt(10)) << "key " << topKey() << " at the top";
    EXPECT_EQ(arrows(), std::make_pair(std::string("image://graphicsfactory/EDITOR_ARROW_UP ENABLED"),
                                       std::string("image://graphicsfactory/EDITOR_ARROW_DOWN ENABLED")));
    for (const QSizeF size : {QSizeF(196, 1090), QSizeF(98, 545), QSizeF(123, 742)})
    {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        resize(size.width(), size.height());
        EXPECT_TRUE(settlesAt(10)) << "key " << topKey() << " at the top";
    }
}

// The arrows step the soft keys down to the end and back up to the start
// without passing a key cut at the list's edge: every key between two
// places is shown whole at one of them, and each key at some place. At the
// design size (one list height up from the end lies halfway between two
// keys' tops) and at panel sizes whose list ends in the upper part of a key
// (at 123 x 722 it shows 37 of key 10's 42 pixels, and at its end as many
// of key 26's).
TEST_F(SurfacePanelsWithBackEnd, TheSoftKeyArrowsPassNoKeyCutAtTheEdge)
{
    const sSoftKeys keys = SoftKeys("width: 196; height: 1090");
    ASSERT_TRUE(keys.mPanel && keys.mList && keys.mUp && keys.mDown);
    QQuickItem *page = keys.mPage, *panel = keys.mPanel, *list = keys.mList, *up = keys.mUp, *down = keys.mDown;
    constexpr int cKeys = 26;
    // The keys shown whole in the list, first to last.
    const auto whole = [&]() {
        std::vector<int> keys;
        for (int key = 0; key < cKeys; ++key)
        {
            QQuickItem* item = ControlsTest::cControlsHarness::Find(page, ("softkey" + std::to_string(key)).c_str());
            const qreal top = item ? item->mapToItem(list, QPointF(0, 0)).y() : -1;
            if (item && top > -0.5 && top + item->height() < list->height() + 0.5)
                keys.push_back(key);
        }
        return keys;
    };
    const auto lit = [](QQuickItem* arrow) { return arrow->property("source").toString().endsWith("ENABLED"); };
    const QSizeF sizes[] = {{196, 1090}, {123, 742}, {123, 722}, {160, 700}, {140, 800}};
    for (const QSizeF size : sizes)
    {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        panel->setWidth(size.width());
        panel->setHeight(size.height());
        // At the start, with the calls the new size queued run.
        ASSERT_TRUE(WaitUntil([&] {
            mHarness->Layout();
            QCoreApplication::processEvents();
            mHarness->Layout();
            return !whole().empty() && whole().front() == 0;
        }));
        std::vector<int> seen = whole();
        for (QQuickItem* arrow : {down, up})
        {
            const bool downwards = arrow == down;
            for (int step = 0; step < cKeys && lit(arrow); ++step)
            {
                const std::vector<int> before = whole();
                mHarness->Tap(arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)));
                mHarness->Layout();
                const std::vector<int> after = whole();
                ASSERT_FALSE(after.empty());
                // The keys between the two places are shown whole at one of them.
                if (downwards)
                    EXPECT_LE(after.front(), before.back() + 1) << "down from key " << before.front() + 1;
                else
                    EXPECT_GE(after.back(), before.front() - 1) << "up from key " << before.front() + 1;
                ASSERT_NE(after, before) << "the arrow is lit but does not move the keys";
                seen.insert(seen.end(), after.begin(), after.end());
            }
            EXPECT_FALSE(lit(arrow)) << (downwards ? "the end" : "the start") << " is not reached";
        }
        EXPECT_EQ(whole().front(), 0);
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(seen.size(), size_t(cKeys));
    }
}

// The overview row on the 3 x 12 model: a swipe over a strip steps the layer
// and nothing else, a tap toggles Sel and reports the bank, a right click
// toggles Mix.
TEST_F(SurfacePanelsWithBackEnd, OverviewRowGestures)
{
    mHarness->Resize(2686, 483);
    QQuickItem* row =
        mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
                                        "SurfaceStrips { width: 2686; height: 483; backEnd: surfaceBackEnd\n"
                                        "  property int pressed: -1\n"
                                        "  onBankPressed: pressed = bankIndex }\n"));
    ASSERT_NE(row, nullptr);
    mHarness->Layout();
    cSurfaceQmlBank& bank = *mBackEnd->GetBanks()->at(1);
    auto* layers = bank.GetLayerSwitchDrivers();
    layers->at(0)->setValue(true);
    cSurfaceQmlStrip& strip = *bank.GetStrips()->at(3);
    QQuickItem* touch =
        ControlsTest::cControlsHarness::Find(ControlsTest::cControlsHarness::Find(row, "bank1"), "stripTouch3");
    ASSERT_NE(touch, nullptr);
    const QPointF top = touch->mapToScene(QPointF(touch->width() / 2, 10));
    const QPointF low = touch->mapToScene(QPointF(touch->width() / 2, touch->height() - 10));

    // Swipe down: the layer before A, F, lights; Sel stays off.
    mHarness->Press(top);
    for (int step = 1; step <= 10; ++step)
        mHarness->Move(top + (low - top) * step / 10.0);
    mHarness->Release(low);
    EXPECT_TRUE(layers->at(5)->GetValue());
    EXPECT_FALSE(strip.GetSelectSwitchDriver()->GetValue());
    EXPECT_EQ(row->property("pressed").toInt(), -1);

    // A tap selects the strip and reports its bank.
    mHarness->Tap(top);
    EXPECT_TRUE(strip.GetSelectSwitchDriver()->GetValue());
    EXPECT_EQ(row->property("pressed").toInt(), 1);

    // A right click toggles the mix key.
    auto* mix = qobject_cast<cQtSignalSlotSwitchDriver*>(strip.mixSwitchDriver());
    ASSERT_NE(mix, nullptr);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    {
        QMouseEvent event(type, top, top, top, Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(touch->window(), &event);
    }
    EXPECT_TRUE(mix->GetValue());

    const QImage picture = mHarness->Picture();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("OnScreenSurfaceGallery"), QStringLiteral("OverviewRow_s1")));
}

namespace
{
// The "Main" tab on the 3 x 12 surface at the design size, with the program
// standing in for the touch-screen's windows.
class MainTab : public SurfacePanelsWithBackEnd
{
protected:
    void SetUp() override
    {
        SurfacePanelsWithBackEnd::SetUp();
        static const bool registered =
            (cTouchScreenImageCopy::RegisterQmlType(), cUserInterfaceDialogWrapper::RegisterQmlType(), true);
        (void)registered;
        mMainWindow.reset(new QWidget);
        mWindow.reset(new QWidget);
        mHost.mMainWindow = mMainWindow.get();
        mHost.mWindow = mWindow.get();
        iTouchScreenHost::Install(&mHost);
        mHarness->Resize(2732, 1959);
    }
    void TearDown() override
    {
        mHarness->DestroyAll();
        iTouchScreenHost::Install(nullptr);
        mWindow.reset();
        mMainWindow.reset();
        SurfacePanelsWithBackEnd::TearDown();
    }
    QQuickItem* Tab(double screenScale)
    {
        return mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
                                               "OverviewTab { width: 2732; height: 1959; backEnd: surfaceBackEnd;"
                                               " screenScalingFactor: %1; maxButtonSizeMM: 15; pixelsPerMM: 4 }\n")
                                    .arg(screenScale));
    }
    static QRectF Rect(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
    static QQuickItem* Find(QQuickItem* root, const char* name)
    {
        return ControlsTest::cControlsHarness::Find(root, name);
    }

    cTouchScreenHostStandIn mHost;
    std::unique_ptr<QWidget> mMainWindow;
    std::unique_ptr<QWidget> mWindow;
};
} // namespace

// The enlarged bank's frame, a rounded outline with the touch screen's
// cut-out at its top right, is a line: drawn by no picture of its whole
// area (a canvas or a painted item holds one, and its texture another).
TEST_F(MainTab, TheBanksCutOutFrameIsDrawnAsALine_WithoutAPictureOfItsArea)
{
    QQuickItem* tab = Tab(1.0);
    ASSERT_NE(tab, nullptr);
    mHarness->Layout();
    QQuickItem* container = Find(tab, "bankContainer");
    ASSERT_NE(container, nullptr);
    std::vector<QQuickItem*> items{container};
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const QList<QQuickItem*> children = items[i]->childItems();
        items.insert(items.end(), children.begin(), children.end());
        EXPECT_FALSE(items[i]->inherits("QQuickCanvasItem") || items[i]->inherits("QQuickPaintedItem"))
            << items[i]->metaObject()->className() << " " << items[i]->objectName().toStdString();
    }

    // At the design size the frame is (10, 543, 2018, 1406), its line one
    // pixel wide, the cut-out 180 wide and 800 high.
    const QImage picture = mHarness->Picture();
    const struct
    {
        const char* mWhere;
        QPointF mAt;
        bool mLine;
    } probes[] = {
        {"top", {410, 543}, true},
        {"left side", {10, 1200}, true},
        {"bottom", {1000, 1948}, true},
        {"right side below the cut-out", {2027, 1700}, true},
        {"cut-out's left side", {1847, 800}, true},
        {"cut-out's bottom", {1938, 1343}, true},
        {"inside, left of the cut-out", {1840, 800}, false},
        {"in the cut-out, right of its side", {1852, 800}, false},
        {"in the cut-out, above its bottom", {1938, 1338}, false},
        {"inside, below the cut-out's bottom", {1938, 1348}, false},
    };
    for (const auto& probe : probes)
    {
        SCOPED_TRACE(probe.mWhere);
        if (probe.mLine)
            EXPECT_COLOUR_AT(picture, probe.mAt, QColor(Qt::white), 40);
        else
            EXPECT_LT(picture.pixelColor(probe.mAt.toPoint()).lightness(), 128);
    }
    EXPECT_TRUE(Gallery::Save(picture.copy(1700, 500, 360, 900), QStringLiteral("OnScreenSurfaceGallery"),
                              QStringLiteral("MainTab_CutOutFrame")));
}

TEST_F(MainTab, TheSurfaceIsLaidOutAtTheDesignSize_AndAPressedBankIsEnlarged)
{
    for (const double s : {1.0, 1.5})
    {
        SCOPED_TRACE(s);
        QQuickItem* tab = Tab(s);
        ASSERT_NE(tab, nullptr);
        mHarness->Layout();
        QQuickItem* row = Find(tab, "overviewRow");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->position(), QPointF(45, 21));
        QQuickItem* bank0 = Find(row, "bank0");
        ASSERT_NE(bank0, nullptr);
        EXPECT_DOUBLE_EQ(bank0->width(), 890); // 12 strips
        const QRectF container = Rect(Find(tab, "bankContainer"));
        EXPECT_EQ(container, QRectF(10, 1959 - 10 - 1406, 2018, 1406));
        const QRectF softkeys = Rect(Find(tab, "softkeysPanel"));
        const QRectF pafl = Rect(Find(tab, "paflPanel"));
        const QRectF area = Rect(Find(tab, "touchScreenArea"));
        EXPECT_EQ(softkeys.right(), 2732);
        EXPECT_EQ(pafl, QRectF(2732 - 175 - 20 - 145, container.top(), 145, 900));
        EXPECT_EQ(area.left(), container.right() - 180 + 20);
        EXPECT_EQ(area.right(), pafl.left() - 20);

        // The thumbnail fits the area, centred, at the touch screen's aspect.
        QQuickItem* thumbnail = Find(tab, "thumbnail");
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_EQ(thumbnail->state(), QStringLiteral("small"));
        const QRectF small = Rect(thumbnail);
        EXPECT_NEAR(small.width() / small.height(), 1024.0 / 768.0, 1e-6);
        EXPECT_NEAR(small.center().x(), area.center().x(), 0.5);
        EXPECT_TRUE(small.width() <= area.width() - 20 + 1e-6 && small.height() <= area.height() - 40 + 1e-6);
        EXPECT_FALSE(Find(tab, "touchscreenModeSwitches")->isVisible());

        const QImage picture = mHarness->Picture();
        EXPECT_COLOUR_AT(picture, QPointF(20, 10), QColor(8, 9, 10)); // band behind the row
        EXPECT_COLOUR_AT(picture, QPointF(container.left() + 400, container.top()), QColor(Qt::white), 40);
        EXPECT_COLOUR_AT(picture, QPointF(area.left() + 100, area.top()), QColor(40, 170, 225), 40);
        EXPECT_TRUE(
            Gallery::Save(picture, QStringLiteral("OnScreenSurfaceGallery"), QStringLiteral("MainTab_s%1").arg(s)));
        mHarness->DestroyAll();
    }

    // Pressing a bank in the overview row enlarges it; pressed again while
    // hidden it shows again.
    QQuickItem* tab = Tab(1.0);
    ASSERT_NE(tab, nullptr);
    QQuickItem* enlarged = Find(tab, "enlargedBank");
    EXPECT_FALSE(enlarged->isVisible());
    mHarness->Tap(mHarness->Centre(Find(Find(Find(tab, "overviewRow"), "bank1"), "stripTouch0")));
    EXPECT_EQ(mBackEnd->GetSelectedBank(), mBackEnd->GetBanks()->at(1));
    EXPECT_TRUE(mBackEnd->selectedBankVisible());
    EXPECT_TRUE(enlarged->isVisible());
    mBackEnd->setSelectedBankVisible(false);
    mHarness->Tap(mHarness->Centre(Find(Find(Find(tab, "overviewRow"), "bank1"), "stripTouch1")));
    EXPECT_TRUE(mBackEnd->selectedBankVisible());
    EXPECT_EQ(mBackEnd->GetSelectedBank(), mBackEnd->GetBanks()->at(1));
    const QImage picture = mHarness->Picture();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("OnScreenSurfaceGallery"), QStringLiteral("MainTab_Enlarged")));
}

TEST_F(MainTab, ATapEnlargesTheTouchScreen_TheShadeShrinksIt_AWindowedOneComesForward)
{
    QQuickItem* tab = Tab(1.0);
    ASSERT_NE(tab, nullptr);
    QQuickItem* thumbnail = Find(tab, "thumbnail");
    QQuickItem* wrapper = Find(tab, "dialogWrapper");
    QQuickItem* modeKeys = Find(tab, "touchscreenModeSwitches");
    QQuickItem* touchKeys = Find(tab, "touchscreenKeysPanel");
    ASSERT_TRUE(thumbnail && wrapper && modeKeys && touchKeys);

    mHarness->Tap(mHarness->Centre(Find(tab, "touchScreenArea")));
    EXPECT_EQ(thumbnail->state(), QStringLiteral("large"));
    ASSERT_TRUE(WaitUntil([&] { return wrapper->isVisible(); }));
    EXPECT_FALSE(thumbnail->isVisible()); // the dialog stands in its place
    EXPECT_EQ(wrapper->size(), QSizeF(1024, 768));
    EXPECT_EQ(wrapper->y(), 1959 - 768 - 22);
    // From the left: the touch-screen keys, 10, the placeholder, 10, the mode keys.
    EXPECT_TRUE(modeKeys->isVisible() && touchKeys->isVisible());
    EXPECT_DOUBLE_EQ(touchKeys->x() + touchKeys->width() + 10, wrapper->x());
    EXPECT_DOUBLE_EQ(wrapper->x() + wrapper->width() + 10, modeKeys->x());
    EXPECT_DOUBLE_EQ(modeKeys->width(), std::min(150.0, 1.75 * 15 * 4));
    QImage picture = mHarness->Picture();
    EXPECT_COLOUR_AT(picture, QPointF(30, 600), QColor(19, 22, 28), 6); // the shade over the enlarged bank
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("OnScreenSurfaceGallery"), QStringLiteral("MainTab_TouchScreenLarge")));

    // A tap on the shade shrinks it again.
    mHarness->Tap(QPointF(30, 600));
    EXPECT_EQ(thumbnail->state(), QStringLiteral("small"));
    EXPECT_TRUE(thumbnail->isVisible());
    EXPECT_FALSE(wrapper->isVisible());

    // Windowed: a tap brings the touch-screen window forward and enlarges nothing.
    mHost.mWindowed = true;
    emit mHost.windowedTouchScreenChanged();
    mHarness->Tap(mHarness->Centre(Find(tab, "touchScreenArea")));
    EXPECT_EQ(thumbnail->state(), QStringLiteral("small"));
    EXPECT_TRUE(mWindow->isVisible());

    // Going windowed while large returns the thumbnail to small.
    mHost.mWindowed = false;
    emit mHost.windowedTouchScreenChanged();
    thumbnail->setState(QStringLiteral("large"));
    mHost.mWindowed = true;
    emit mHost.windowedTouchScreenChanged();
    EXPECT_EQ(thumbnail->state(), QStringLiteral("small"));
}

TEST_F(MainTab, AnIdleTabDrawsNoFrame_WithTheThumbnailOrTheDialogShown)
{
    QQuickItem* tab = Tab(1.0);
    ASSERT_NE(tab, nullptr);
    mHarness->Picture();
    EXPECT_EQ(FramesWhileIdle(mHarness->Window()), 0);

    // The dialog over the tab is drawn when it changes, not on a pace.
    Find(tab, "thumbnail")->setState(QStringLiteral("large"));
    ASSERT_TRUE(WaitUntil([&] { return Find(tab, "dialogWrapper")->isVisible(); }, 20000));
    EXPECT_EQ(FramesWhileIdle(mHarness->Window()), 0);
    Find(tab, "thumbnail")->setState(QStringLiteral("small"));
    EXPECT_EQ(FramesWhileIdle(mHarness->Window()), 0);
}

namespace
{
// A touch screen whose clock goes on: each second it paints its seconds
// anew, over fine stripes that would show any shift or blur of its picture.
class cTickingTouchScreen : public QWidget
{
public:
    explicit cTickingTouchScreen(QWidget* parent)
        : QWidget(parent)
    {
        resize(1024, 768);
        QObject::connect(&mClock, &QTimer::timeout, this, [this] {
            ++mSeconds;
            update();
        });
        mClock.start(1000);
    }
    int Seconds() const { return mSeconds; }
    void Stop() { mClock.stop(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int x = 0; x < width(); x += 6)
            painter.fillRect(x, 0, 3, height(), QColor(40 + x % 200, 90, 160));
        painter.fillRect(700, 600, 200, 100, mSeconds % 2 ? Qt::darkMagenta : Qt::darkYellow);
    }

private:
    QTimer mClock;
    int mSeconds = 0;
};

// The places where two pictures of the same size differ, outside of left out.
int PixelsDiffering(const QImage& a, const QImage& b, const QRect& leftOut = QRect())
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage first = cPictureWork::Converted(a, QImage::Format_RGB32);
    const QImage second = cPictureWork::Converted(b, QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!leftOut.contains(x, y) && first.pixel(x, y) != second.pixel(x, y))
                ++differing;
    return differing;
}
} // namespace

// At rest the Main tab's thumbnail follows the touch screen's clock without
// a frame of the view: each new picture shows over the view in its place,
// exactly as the scene draws it, and clicks still reach the view. While a
// popup lies over it, the tab is hidden or the touch screen is enlarged,
// the scene draws the latest picture itself; each frame finds the pane in
// the thumbnail's place or gone, never behind.
TEST_F(MainTab, TheIdleThumbnailFollowsTheClockWithoutAFrame_TheSceneDrawsItWhileSomethingLiesOver)
{
    auto* touchScreen = new cTickingTouchScreen(mMainWindow.get());
    mHost.mDialog = touchScreen;
    mMainWindow->show();
    QQuickItem* tab = Tab(1.0);
    ASSERT_NE(tab, nullptr);
    auto* thumbnail = qobject_cast<cTouchScreenImageCopy*>(Find(tab, "thumbnail"));
    ASSERT_NE(thumbnail, nullptr);
    // Where the scene draws its picture: at whole pixels, as wide and high
    // as its whole pixels.
    const auto place = [&] {
        const QRectF rect = Rect(thumbnail);
        return QRect(qRound(rect.x()), qRound(rect.y()), int(rect.width()), int(rect.height()));
    };
    const auto onScreen = [&] { return mHarness->View()->grab().toImage().copy(place()); };
    const auto showsLatest = [&] { return PixelsDiffering(onScreen(), thumbnail->Picture()) == 0; };
    int behind = 0;
    QObject::connect(
        mHarness->Window(), &QQuickWindow::afterRendering, thumbnail,
        [&] {
            if (thumbnail->Pane() && thumbnail->Pane()->geometry() != place())
                ++behind;
        },
        Qt::DirectConnection);
    ASSERT_TRUE(WaitUntil([&] { return thumbnail->Pane() && !thumbnail->Picture().isNull(); }, 20000));

    const int seconds = touchScreen->Seconds();
    EXPECT_EQ(FramesWhileIdle(mHarness->Window(), 3000), 0);
    EXPECT_GE(touchScreen->Seconds() - seconds, 3) << "the clock did not go on";
    ASSERT_TRUE(thumbnail->Pane());
    EXPECT_EQ(thumbnail->Pane()->geometry(), place());
    EXPECT_EQ(mHarness->View()->childAt(place().center()), nullptr) << "the pane takes the view's clicks";

    // What the pane shows is what the scene draws, to the pixel.
    touchScreen->Stop();
    ASSERT_TRUE(WaitUntil(showsLatest, 20000));
    const QImage overTheView = onScreen();
    QQuickItem* popupPlaceholder = Find(tab, "popupPlaceholder");
    QQuickItem* popup = mHarness->Create(QStringLiteral("import QtQuick 2.12\nRectangle { width: 80; height: 60;"
                                                        " color: \"white\" }\n"));
    ASSERT_TRUE(popupPlaceholder && popup);
    popup->setParentItem(popupPlaceholder);
    QMetaObject::invokeMethod(popupPlaceholder, "setPos", Q_ARG(QVariant, place().right() - 40),
                              Q_ARG(QVariant, place().bottom() - 30));
    popupPlaceholder->setVisible(true);
    EXPECT_TRUE(WaitUntil([&] { return !thumbnail->Pane(); }, 20000));
    const QRect underPopup(place().width() - 41, place().height() - 31, 80, 60);
    EXPECT_EQ(PixelsDiffering(mHarness->Picture().copy(place()), overTheView, underPopup), 0);
    EXPECT_TRUE(Gallery::Save(mHarness->Picture().copy(place().adjusted(-20, -20, 60, 50)),
                              QStringLiteral("OnScreenSurfaceGallery"), QStringLiteral("Thumbnail_UnderAPopup")));
    popupPlaceholder->setVisible(false);
    EXPECT_TRUE(WaitUntil([&] { return thumbnail->Pane() != nullptr; }, 20000));

    // The tab hidden and shown again.
    touchScreen->update();
    tab->setVisible(false);
    EXPECT_FALSE(thumbnail->Pane());
    tab->setVisible(true);
    EXPECT_TRUE(WaitUntil([&] { return thumbnail->Pane() != nullptr && showsLatest(); }, 20000));

    // Enlarged: the dialog stands in its place; shrunk, the thumbnail shows
    // what the dialog showed meanwhile.
    mHarness->Tap(mHarness->Centre(Find(tab, "touchScreenArea")));
    ASSERT_TRUE(WaitUntil([&] { return Find(tab, "dialogWrapper")->isVisible(); }, 20000));
    EXPECT_FALSE(thumbnail->Pane());
    EXPECT_TRUE(Gallery::Save(mHarness->Picture(), QStringLiteral("OnScreenSurfaceGallery"),
                              QStringLiteral("MainTab_TouchScreenLargeWithoutThePane")));
    touchScreen->update();
    mHarness->Tap(QPointF(30, 600));
    EXPECT_TRUE(WaitUntil([&] { return thumbnail->Pane() != nullptr && showsLatest(); }, 20000));

    // The tab resized: the thumbnail moves and shrinks, and what is on
    // screen in its new place is its picture.
    tab->setSize(QSizeF(2000, 1500));
    EXPECT_TRUE(WaitUntil(
        [&] {
            return thumbnail->Picture().size() == place().size() && showsLatest() &&
                   (!thumbnail->Pane() || thumbnail->Pane()->geometry() == place());
        },
        20000));
    EXPECT_EQ(behind, 0) << "a frame found the pane away from the thumbnail";
}

// The square lights of the strips, the layer panels and the PAFL panel show
// exactly as plain rectangles of their colour would; on the software scene
// graph they are drawn as blended, with a radius under a pixel that it draws
// as square corners, so that it leaves them out of what it works out each
// frame as covered.
TEST_F(MainTab, TheSquareLightsShowAsPlainRectangles_DrawnBlendedOnTheSoftwareSceneGraph)
{
    QQuickItem* tab = Tab(1.0);
    ASSERT_NE(tab, nullptr);
    mHarness->Layout();
    std::vector<QQuickItem*> lights;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        const QString name = item->objectName();
        if (item->isVisible() && (name == QLatin1String("dcaMuteLed") || name == QLatin1String("peakLed") ||
                                  name == QLatin1String("gateLed") || name == QLatin1String("paflLed") ||
                                  name.startsWith(QLatin1String("layerPeakLed"))))
            lights.push_back(item);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(tab);
    // Three on each of the 20 strips, the two layer panels' and the PAFL one.
    ASSERT_GT(lights.size(), 3u * 20 + 2 + 1);

    const QSGRendererInterface* renderer = mHarness->Window()->rendererInterface();
    ASSERT_NE(renderer, nullptr);
    const bool software = renderer->graphicsApi() == QSGRendererInterface::Software;
    for (QQuickItem* light : lights)
    {
        const double radius = light->property("radius").toDouble();
        if (software)
            EXPECT_TRUE(radius > 0 && radius < 1) << light->objectName().toStdString() << " radius " << radius;
        else
            EXPECT_EQ(radius, 0) << light->objectName().toStdString();
        EXPECT_FALSE(light->antialiasing()) << light->objectName().toStdString();
    }

    const QImage shown = mHarness->Picture();
    for (QQuickItem* light : lights)
        light->setProperty("radius", 0);
    const QImage plain = mHarness->Picture();
    ASSERT_EQ(shown.size(), plain.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != plain.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "pixels differ from the lights drawn as plain rectangles";
}

TEST_F(MainTab, APopupKeepsItsPlaceInDesignUnitsWhenTheTabIsResized)
{
    QQuickItem* tab = Tab(1.0);
    ASSERT_NE(tab, nullptr);
    QQuickItem* popup = Find(tab, "popupPlaceholder");
    ASSERT_NE(popup, nullptr);
    QMetaObject::invokeMethod(popup, "setPos", Q_ARG(QVariant, 500), Q_ARG(QVariant, 300));
    tab->setSize(QSizeF(1366, 979.5));
    EXPECT_DOUBLE_EQ(popup->x(), 250);
    EXPECT_DOUBLE_EQ(popup->y(), 150);
}

// The Sel and Mix boxes: the full text, then the name alone, then the name
// cut with "..."; the main mix by its type alone; black text on light colours.
TEST_F(SurfacePanels, SelectionBoxesFitTheirText)
{
    struct sCase
    {
        const char* mType;
        const char* mName;
        bool mMix;
        double mContrast;
        const char* mExpected;
        bool mBlack;
    };
    const sCase cases[] = {
        {"Ip", "Kick", false, 10, "<b>Ip</b> Kick", false},
        {"FXRet", "Reverb", false, 10, "Reverb", false}, // 140 pixels of room
        {"Ip", "Overheads Left Microphone", false, 10, "...", false},
        {"Main", "LR Main", true, 10, "<b>Main</b>", false},
        {"Aux", "W1", true, 2.5, "<b>Aux</b> W1", true},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cSelectionChannelStandIn channel(QLatin1String(c.mType), QLatin1String(c.mName), c.mContrast);
        QQuickItem* box =
            mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
                                            "SelectionBox { label: 'Sel: '; fontSize: 28; boxWidth: 160; boxHeight: 60;"
                                            " leaveNameOutForMain: %1; spilling: %1 }\n")
                                 .arg(c.mMix ? "true" : "false"));
        ASSERT_NE(box, nullptr);
        box->setProperty("channel", QVariant::fromValue<QObject*>(&channel));
        QQuickItem* text = ControlsTest::cControlsHarness::Find(box, "boxText");
        QQuickItem* frame = ControlsTest::cControlsHarness::Find(box, "box");
        ASSERT_TRUE(text && frame);
        const QString shown = text->property("text").toString();
        if (QLatin1String(c.mExpected) == QLatin1String("..."))
        {
            EXPECT_TRUE(shown.endsWith("...")) << shown.toStdString();
            EXPECT_TRUE(QString::fromLatin1(c.mName).startsWith(shown.chopped(3))) << shown.toStdString();
            EXPECT_GT(shown.size(), 4);
        }
        else
        {
            EXPECT_EQ(shown, QLatin1String(c.mExpected));
        }
        EXPECT_LE(text->property("contentWidth").toReal(), frame->width());
        EXPECT_EQ(text->property("color").value<QColor>(), c.mBlack ? QColor(Qt::black) : QColor(Qt::white));
        EXPECT_EQ(ControlsTest::cControlsHarness::Find(box, "spillFrame")->isVisible(), c.mMix);
        mHarness->DestroyAll();
    }
}

// The windowed touch screen's side panels carry their keys under names apart
// from the "Main" tab's, linked to the same surface objects.
TEST_F(SurfacePanels, TheSidePanelsNameTheirKeysWithTheirPostfix)
{
    QQuickItem* left = mHarness->Create(QStringLiteral(
        "import QtQuick 2.12\nimport \"qrc:/qml\"\nWindowedTouchScreenLeftPanel { width: 100; height: 768 }\n"));
    QQuickItem* right = mHarness->Create(
        QStringLiteral(
            "import QtQuick 2.12\nimport \"qrc:/qml\"\nWindowedTouchScreenRightPanel { width: 100; height: 768 }\n"),
        QPointF(120, 0));
    ASSERT_TRUE(left && right);
    const cQmlAssignmentsUtility& names = *cQmlAssignmentsUtility::GetInstance();
    EXPECT_TRUE(ControlsTest::cControlsHarness::NameRegistered(
        names.qmlControlSurfaceLibrariesSwitchName(QStringLiteral(" Left")).toLatin1().constData()));
    EXPECT_TRUE(ControlsTest::cControlsHarness::NameRegistered(
        names.qmlControlSurfaceMetersSwitchName(QStringLiteral(" Right")).toLatin1().constData()));
    EXPECT_FALSE(ControlsTest::cControlsHarness::NameRegistered(
        names.qmlControlSurfaceMetersSwitchName().toLatin1().constData()));
    EXPECT_TRUE(AnyLine(Lines(), "Control Surface Libraries Switch"));
    EXPECT_TRUE(AnyLine(Lines(), "Control Surface Meters Switch"));
    QQuickItem* keys = ControlsTest::cControlsHarness::Find(right, "touchscreenModeSwitches");
    ASSERT_NE(keys, nullptr);
    EXPECT_DOUBLE_EQ(keys->width(), 80);
    EXPECT_DOUBLE_EQ(keys->x(), 10);
    const QImage picture = mHarness->Picture();
    EXPECT_COLOUR_AT(picture, QPointF(3, 3), QColor(8, 9, 10));
    EXPECT_TRUE(Gallery::Save(picture.copy(0, 0, 220, 768), QStringLiteral("OnScreenSurfaceGallery"),
                              QStringLiteral("WindowedSidePanels")));
}

// Every key of both side panels shows its legend whole at each width the
// windowed touch screen gives them, from its smallest size to its largest on
// a 1080-line screen: "Processing" among them, whose legend fills 79 of its
// key's 80 units, at widths where its font size is a fraction of a pixel.
TEST_F(SurfacePanels, TheSidePanelKeysShowTheirLegendsWholeAtEveryWindowedSize)
{
    for (int width = 50; width <= 130; ++width)
    {
        const int height = width * 768 / 100;
        for (const char* type : {"WindowedTouchScreenLeftPanel", "WindowedTouchScreenRightPanel"})
        {
            QQuickItem* panel = mHarness->Create(
                QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml\"\n%1 { width: %2; height: %3 }\n")
                    .arg(QLatin1String(type))
                    .arg(width)
                    .arg(height));
            ASSERT_NE(panel, nullptr) << type;
            for (const sTextMisfit& misfit :
                 cTextFitCheck::CheckItem(panel, QRectF(0, 0, width, height), QLatin1String(type)))
                ADD_FAILURE() << "width " << width << ": " << misfit.Describe().toStdString();
            mHarness->Destroy(panel);
        }
    }
}

// The enlarged strip's rotary: held, it shows its function and value; a right
// click opens the chooser, which refuses without the permission and
// otherwise sets the function of the row tapped.
TEST_F(MainTab, TheRotaryShowsItsValueWhileHeld_AndChoosesItsFunctionWithThePermission)
{
    QQuickItem* tab = Tab(1.0);
    ASSERT_NE(tab, nullptr);
    mBackEnd->setSelectedBank(mBackEnd->GetBanks()->at(0));
    mBackEnd->setSelectedBankVisible(true);
    cSurfaceQmlStrip& strip = *mBackEnd->GetBanks()->at(0)->GetStrips()->at(0);
    QQuickItem* rotary = Find(Find(Find(tab, "enlargedBank"), "strip0"), "rotary");
    QQuickItem* popup = Find(tab, "popupPlaceholder");
    ASSERT_TRUE(rotary && popup);
    const QPointF centre = mHarness->Centre(rotary);
    const auto shown = [&](const char* name) {
        QQuickItem* loader = Find(popup, "popupLoader");
        auto* item = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
        return popup->isVisible() && item && item->objectName() == QLatin1String(name);
    };

    // No rotary function: holding it shows nothing.
    mHarness->Press(centre);
    EXPECT_FALSE(popup->isVisible());
    mHarness->Release(centre);
    strip.GetRotaryTypeDriver()->WriteSwitch(4); // pan
    mHarness->Press(centre);
    EXPECT_TRUE(shown("rotaryInformation"));
    const QRectF rotaryRect = Rect(rotary);
    EXPECT_EQ(popup->position(), rotaryRect.bottomRight()); // at the rotary's corner
    mHarness->Release(centre);
    EXPECT_FALSE(popup->isVisible());

    const auto rightClick = [&](QPointF at) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        {
            QMouseEvent event(type, at, at, at, Qt::RightButton,
                              type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(rotary->window(), &event);
        }
    };
    rightClick(centre);
    ASSERT_TRUE(shown("rotaryFunctionChooser"));
    QQuickItem* refusal = Find(popup, "rotaryRefusal");
    ASSERT_NE(refusal, nullptr);
    EXPECT_TRUE(refusal->isVisible());
    QImage picture = mHarness->Picture();
    EXPECT_TRUE(Gallery::Save(picture.copy(Rect(popup).toAlignedRect()), QStringLiteral("OnScreenSurfaceGallery"),
                              QStringLiteral("RotaryChooserRefused")));
    mHarness->Tap(mHarness->Centre(refusal));
    EXPECT_FALSE(popup->isVisible());

    strip.PermissionChanged(true, 6);
    rightClick(centre);
    ASSERT_TRUE(shown("rotaryFunctionChooser"));
    EXPECT_FALSE(Find(popup, "rotaryRefusal")->isVisible());
    QQuickItem* tick = Find(popup, "tick0");
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->isVisible());
    picture = mHarness->Picture();
    EXPECT_TRUE(Gallery::Save(picture.copy(Rect(popup).toAlignedRect()), QStringLiteral("OnScreenSurfaceGallery"),
                              QStringLiteral("RotaryChooser")));
    mHarness->Tap(mHarness->Centre(Find(popup, "rotaryFunctionRow3")));
    EXPECT_EQ(strip.currentRotaryFunctionIndex(), 3);
    EXPECT_FALSE(popup->isVisible());
}

// The wheel over a small bank steps its layer: every event with a mouse
// wheel; once per trackpad gesture with pixel-delta priming, the gesture's
// momentum passed over.
TEST_F(SurfacePanelsWithBackEnd, TheWheelStepsTheLayer_OnceATrackpadGestureWithPriming)
{
    mHarness->Resize(900, 483);
    QQuickItem* bankItem = mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
                                                           "SurfaceStripBank { width: 890; height: 483 }\n"));
    ASSERT_NE(bankItem, nullptr);
    cSurfaceQmlBank& bank = *mBackEnd->GetBanks()->at(0);
    bankItem->setProperty("bank", QVariant::fromValue<QObject*>(&bank));
    auto* layers = bank.GetLayerSwitchDrivers();
    layers->at(0)->setValue(true);
    // The lit layer; as the surface does, a newly lit key puts out the old one.
    int current = 0;
    const auto layer = [&] {
        for (int i = 0; i < layers->size(); ++i)
            if (i != current && layers->at(i)->GetValue())
            {
                layers->at(current)->setValue(false);
                current = i;
                break;
            }
        return current;
    };
    const QPointF at = mHarness->Centre(bankItem);
    const auto wheel = [&](int pixelY, int angleY) {
        // A trackpad ends each gesture and its momentum with a zero delta.
        QWheelEvent event(at, at, QPoint(0, pixelY), QPoint(0, angleY), Qt::NoButton, Qt::NoModifier,
                          pixelY == 0 && angleY == 0 ? Qt::ScrollEnd : Qt::ScrollUpdate, false);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<QQuickWidget*>(widget))
                QCoreApplication::sendEvent(view, &event);
    };

    // A mouse wheel: each notch steps.
    bankItem->setProperty("pixelDeltaPriming", false);
    wheel(0, 120);
    const int afterUp = layer();
    EXPECT_NE(afterUp, 0);
    wheel(0, -120);
    EXPECT_EQ(layer(), 0);

    // A trackpad: moves prime, the zero that ends them steps once, the next
    // three zeros and the moves among them do nothing.
    bankItem->setProperty("pixelDeltaPriming", true);
    struct sStep
    {
        int mPixelY;
        int mLayer;
    };
    const sStep steps[] = {{4, 0},       {9, 0},       {0, afterUp}, {0, afterUp},  {6, afterUp},
                           {0, afterUp}, {0, afterUp}, {0, afterUp}, {-5, afterUp}, {0, 0}};
    int n = 0;
    for (const sStep& step : steps)
    {
        wheel(step.mPixelY, step.mPixelY * 2);
        EXPECT_EQ(layer(), step.mLayer) << "event " << n;
        ++n;
    }
}

// End to end on the 3 x 12 surface: the on-screen Mute key of strip 3 is the
// surface's own key, both ways.
TEST_F(SurfacePanelsWithBackEnd, AnOnScreenMutePressIsTheSurfaceKey_AndTheSurfaceLightsIt)
{
    cQtSignalSlotSwitchDriver surfaceMute("Control Surface Channel 03 Mute Switch");
    mHarness->Resize(1001, 672);
    QQuickItem* bank =
        mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
                                        "SurfaceStripBank { width: 1001; height: 672; smallView: false }\n"));
    ASSERT_NE(bank, nullptr);
    bank->setProperty("bank", QVariant::fromValue<QObject*>(mBackEnd->GetBanks()->at(0)));
    for (int tick = 0; tick < 10; ++tick)
        Tick();
    QQuickItem* mute =
        ControlsTest::cControlsHarness::Find(ControlsTest::cControlsHarness::Find(bank, "strip2"), "muteKey");
    ASSERT_NE(mute, nullptr);
    EXPECT_FALSE(mute->property("on").toBool());

    mHarness->Tap(mHarness->Centre(mute));
    ASSERT_TRUE(WaitUntil([&] {
        Tick();
        return surfaceMute.GetIntegerValue() == 1;
    }));

    surfaceMute.SetValue(0);
    ASSERT_TRUE(WaitUntil([&] {
        Tick();
        return !mute->property("on").toBool();
    }));
    surfaceMute.SetValue(1);
    ASSERT_TRUE(WaitUntil([&] {
        Tick();
        return mute->property("on").toBool();
    }));
}

// The main window's Home key is the surface's Home key: every tap is a press
// and a release, which its driver sends to the surface, and the touch screen
// goes Home on each press. A key that latched would send every other tap as
// a release alone.
TEST_F(SurfacePanels, EveryTapOnTheHomeKeyPressesAndReleasesTheSurfacesHomeKey)
{
    mHarness->Resize(1001, 672);
    QQuickItem* indicators = mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport \"qrc:/qml/surface\"\n"
                                                             "MainTabIndicators { widthFactor: 0.4 }\n"));
    ASSERT_NE(indicators, nullptr);
    QQuickItem* home = ControlsTest::cControlsHarness::Find(indicators, "homeKey");
    ASSERT_NE(home, nullptr);
    auto* driver = qobject_cast<cQtSignalSlotSwitchDriver*>(home->property("driver").value<QObject*>());
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->netObjectName(), cQmlAssignmentsUtility::GetInstance()->qmlControlSurfaceHomeSwitchName());
    int presses = 0;
    int releases = 0;
    QObject::connect(driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged,
                     [&] { ++(driver->GetValue() ? presses : releases); });
    for (int tap = 1; tap <= 3; ++tap)
    {
        mHarness->Tap(mHarness->Centre(home));
        ASSERT_TRUE(WaitUntil([&] { return presses == tap && releases == tap; }))
            << "tap " << tap << ": " << presses << " presses, " << releases << " releases";
        EXPECT_FALSE(home->property("on").toBool()) << "tap " << tap;
    }
}

TEST_F(SurfacePanels, EachFileHasItsDesignSize)
{
    struct sCase
    {
        const char* mType;
        const char* mProperties;
        double mWidth;
        double mHeight;
        const char* mFolder = "qrc:/qml/surface";
    };
    const sCase cases[] = {
        {"WindowedTouchScreenLeftPanel", "", 100, 768, "qrc:/qml"},
        {"WindowedTouchScreenRightPanel", "", 100, 768, "qrc:/qml"},
        {"SurfaceStripBank", "smallView: true", 884, 483},
        {"SurfaceStripBank", "smallView: false", 2002, 1343},
        {"SurfaceStrip", "smallView: true", 68, 483},
        {"SurfaceStrip", "smallView: false", 147, 1337},
        {"SurfaceLayerPanel", "smallView: true", 50, 166},
        {"SurfaceLayerPanel", "smallView: false", 152, 533},
        {"SoftkeysPanel", "", 196, 1090},
        {"ScenePanel", "", 683, 389},
        {"PAFLPanel", "", 100, 513},
        {"TalkPanel", "", 78, 196},
        {"CopyPasteResetPanel", "", 78, 196},
    };
    for (const sCase& c : cases)
    {
        QQuickItem* item =
            mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport \"%1\"\n%2 { width: %4; height: %5; %3 }\n")
                                 .arg(QLatin1String(c.mFolder), QLatin1String(c.mType), QLatin1String(c.mProperties))
                                 .arg(c.mWidth)
                                 .arg(c.mHeight));
        ASSERT_NE(item, nullptr) << c.mType;
        EXPECT_EQ(QSizeF(item->implicitWidth(), item->implicitHeight()), QSizeF(c.mWidth, c.mHeight))
            << c.mType << " " << c.mProperties;
        mHarness->Destroy(item);
    }
    // The overview row and the strip display give their width only.
    QQuickItem* strips = Panel("SurfaceStrips", "width: 2686; height: 483");
    ASSERT_NE(strips, nullptr);
    EXPECT_EQ(strips->implicitWidth(), 2686);
    QQuickItem* display = Panel("SurfaceChannelDisplay", "width: 66");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->implicitWidth(), 66);
    // The mode-key column's design size is its target: the keys narrow to fit it.
    QQuickItem* modeKeys = Panel("TouchscreenModeSwitches", "width: 150; height: 1000");
    ASSERT_NE(modeKeys, nullptr);
    EXPECT_EQ(modeKeys->property("targetWidth").toReal(), 150);
    EXPECT_EQ(modeKeys->property("targetHeight").toReal(), 1000);
}

TEST_F(SurfacePanels, TheSceneKeysTable)
{
    QQuickItem* panel = Panel("ScenePanel", "width: 683; height: 389");
    ASSERT_NE(panel, nullptr);
    struct sKey
    {
        const char* mName;
        const char* mText;
        const char* mDriver;
        const char* mStyle;
        bool mLatching;
    };
    const sKey keys[] = {
        {"storeKey", "Store", "Editor Qml Control Surface Store Switch", "BUTTON_EDITOR_ORANGE_OVAL_BUTTON", false},
        {"newKey", "New", "Editor Qml Control Surface New Switch", "BUTTON_EDITOR_GREEN_OVAL_BUTTON", false},
        {"updateKey", "Update", "Editor Qml Control Surface Update Switch", "BUTTON_EDITOR_ORANGE_OVAL_BUTTON", true},
        {"prevKey", "Prev", "Editor Qml Control Surface Previous Switch", "BUTTON_EDITOR_GREEN_OVAL_BUTTON", false},
        {"nextKey", "Next", "Editor Qml Control Surface Next Switch", "BUTTON_EDITOR_GREEN_OVAL_BUTTON", false},
        {"goKey", "Go", "Editor Qml Control Surface Go Switch", "BUTTON_EDITOR_GREEN_OVAL_BUTTON", false},
    };
    for (const sKey& key : keys)
    {
        QQuickItem* item = ControlsTest::cControlsHarness::Find(panel, key.mName);
        ASSERT_NE(item, nullptr) << key.mName;
        EXPECT_EQ(item->property("text").toString().toStdString(), key.mText);
        EXPECT_EQ(item->property("styleText").toString().toStdString(), key.mStyle) << key.mName;
        EXPECT_EQ(item->property("latching").toBool(), key.mLatching) << key.mName;
        QObject* driver = item->property("driver").value<QObject*>();
        ASSERT_NE(driver, nullptr) << key.mName;
        EXPECT_EQ(driver->property("netObjectName").toString().toStdString(), key.mDriver);
    }
    auto key = [&](const char* name) { return ControlsTest::cControlsHarness::Find(panel, name); };
    const auto centreX = [](QQuickItem* item) { return item->x() + item->width() / 2; };
    EXPECT_DOUBLE_EQ(key("storeKey")->x(), 35);
    EXPECT_DOUBLE_EQ(key("goKey")->x() + key("goKey")->width(), 683 - 35);
    EXPECT_DOUBLE_EQ(key("goKey")->y(), key("storeKey")->y());
    EXPECT_DOUBLE_EQ(centreX(key("newKey")), 0.33 * 683);
    EXPECT_DOUBLE_EQ(key("newKey")->y(), 55);
    EXPECT_DOUBLE_EQ(centreX(key("updateKey")), 0.33 * 683);
    EXPECT_DOUBLE_EQ(key("updateKey")->y(), 238);
    EXPECT_DOUBLE_EQ(centreX(key("prevKey")), 0.66 * 683);
    EXPECT_DOUBLE_EQ(key("prevKey")->y(), 55);
    EXPECT_DOUBLE_EQ(centreX(key("nextKey")), 0.66 * 683);
    EXPECT_DOUBLE_EQ(key("nextKey")->y(), 238);
    // "Reset for Undo", at 0.8 of the keys' font wider than Go, stands whole
    // and centred below it, within a box of its own width.
    QQuickItem* reset = key("resetForUndo");
    ASSERT_NE(reset, nullptr);
    EXPECT_GT(reset->property("contentWidth").toReal(), key("goKey")->width());
    EXPECT_NEAR(centreX(reset), centreX(key("goKey")), 1);
    EXPECT_DOUBLE_EQ(reset->y(), key("goKey")->y() + key("goKey")->height());
    for (const sTextMisfit& misfit :
         cTextFitCheck::CheckItem(panel, QRectF(0, 0, 683, 389), QStringLiteral("ScenePanel")))
        ADD_FAILURE() << misfit.Describe().toStdString();
}

// A scene name of the longest kind, twenty wide letters, shrinks into its
// box under "Selected:" and under "Next:", at the design size and at the size
// the main window gives the panel on a 1920 x 1080 screen: the selected name
// no longer runs over the next one, nor the next one past the panel's edge.
// The lines join Store, the LED and Go, and New, the LED and Update, and none
// runs through the "Auto" and "Store" captions above and below the LED: at the
// design size, at the main window's size on a 1920 x 1080 screen and at its
// size on a 1366 x 768 one.
TEST_F(SurfacePanels, TheSceneLinesJoinTheKeysAndTheLed_ClearOfItsCaptions)
{
    const QSizeF sizes[] = {{683, 389}, {333, 256}, {237, 181}};
    for (const QSizeF& size : sizes)
    {
        SCOPED_TRACE(size.width());
        QQuickItem* panel =
            Panel("ScenePanel", QStringLiteral("width: %1; height: %2").arg(size.width()).arg(size.height()).toUtf8());
        ASSERT_NE(panel, nullptr);
        auto find = [&](const char* name) { return ControlsTest::cControlsHarness::Find(panel, name); };
        auto rect = [&](QQuickItem* item) {
            return item->mapRectToItem(panel, QRectF(0, 0, item->width(), item->height()));
        };
        QQuickItem* led = find("autoLed");
        QQuickItem* captions[] = {find("autoCaption"), find("storeCaption")};
        ASSERT_TRUE(led && captions[0] && captions[1]);
        EXPECT_EQ(captions[0]->property("text").toString(), QStringLiteral("Auto"));
        EXPECT_EQ(captions[1]->property("text").toString(), QStringLiteral("Store"));
        const QPointF ledCentre = rect(led).center();

        // Every thin white rectangle of the panel is a line.
        int lines = 0;
        QList<QQuickItem*> items = panel->childItems();
        while (!items.isEmpty())
        {
            QQuickItem* item = items.takeFirst();
            items += item->childItems();
            if (!item->isVisible() || !item->inherits("QQuickRectangle") ||
                item->property("color").value<QColor>() != QColor(Qt::white) ||
                std::min(item->width(), item->height()) > 1)
                continue;
            ++lines;
            for (QQuickItem* caption : captions)
                EXPECT_FALSE(rect(item).intersects(rect(caption)))
                    << caption->property("text").toString().toStdString() << " crossed by a line at " << rect(item).x()
                    << ", " << rect(item).y() << " " << rect(item).width() << " x " << rect(item).height();
        }
        EXPECT_EQ(lines, 3);

        // Store to Go through the LED.
        QQuickItem* storeGo = find("storeGoLine");
        ASSERT_NE(storeGo, nullptr);
        const QRectF across = rect(storeGo);
        EXPECT_DOUBLE_EQ(across.left(), rect(find("storeKey")).right());
        EXPECT_DOUBLE_EQ(across.right(), rect(find("goKey")).left());
        EXPECT_NEAR(across.top(), ledCentre.y(), 1);
        // New and Update, each from the middle of its edge facing the LED, to
        // one point of that line left of the LED.
        const struct
        {
            const char* mLine;
            const char* mKey;
            bool mFromBottom;
        } joins[] = {{"newLine", "newKey", true}, {"updateLine", "updateKey", false}};
        for (const auto& join : joins)
        {
            QQuickItem* line = find(join.mLine);
            ASSERT_NE(line, nullptr) << join.mLine;
            const QRectF key = rect(find(join.mKey));
            const QPointF from = line->mapToItem(panel, QPointF(0, 0));
            const QPointF to = line->mapToItem(panel, QPointF(line->width(), 0));
            EXPECT_NEAR(from.x(), key.center().x(), 0.5) << join.mLine;
            EXPECT_NEAR(from.y(), join.mFromBottom ? key.bottom() : key.top(), 0.5) << join.mLine;
            EXPECT_NEAR(to.y(), ledCentre.y(), 0.5) << join.mLine;
            EXPECT_GT(to.x(), across.left()) << join.mLine;
            EXPECT_LT(to.x(), rect(led).left()) << join.mLine;
        }
        mHarness->Destroy(panel);
    }
}

TEST_F(SurfacePanels, TheSelectedAndNextSceneNamesShrinkToFitTheirBoxes)
{
    const QByteArray names = "backEnd: QtObject { property string currentSceneName: 'WWWWWWWWWWWWWWWWWWWW'; "
                             "property string goSceneName: 'MMMMMMMMMMMMMMMMMMMM' }";
    const QSizeF sizes[] = {{683, 389}, {333, 256}};
    for (const QSizeF& size : sizes)
    {
        SCOPED_TRACE(size.width());
        QQuickItem* panel =
            Panel("ScenePanel",
                  QStringLiteral("width: %1; height: %2; ").arg(size.width()).arg(size.height()).toUtf8() + names);
        ASSERT_NE(panel, nullptr);
        for (const char* name : {"currentSceneName", "goSceneName"})
        {
            QQuickItem* text = ControlsTest::cControlsHarness::Find(panel, name);
            ASSERT_NE(text, nullptr) << name;
            EXPECT_EQ(text->property("text").toString().size(), 20) << name;
            EXPECT_LE(text->property("contentWidth").toReal(), text->width()) << name;
        }
        for (const sTextMisfit& misfit :
             cTextFitCheck::CheckItem(panel, QRectF(QPointF(0, 0), size), QStringLiteral("ScenePanel")))
            ADD_FAILURE() << misfit.Describe().toStdString();
        mHarness->Destroy(panel);
    }
}

TEST_F(SurfacePanels, TheModeKeysTable)
{
    QQuickItem* column = Panel("TouchscreenModeSwitches", "netObjectNamePostFix: ' Right'");
    ASSERT_NE(column, nullptr);
    const std::vector<std::vector<std::string>> keys = {
        {"Meters", "Editor Qml Control Surface Meters Switch Right", "Editor Qml Control Surface Meters LED Right"},
        {"FX", "Editor Qml Control Surface FX Switch Right", "Editor Qml Control Surface FX LED Right"},
        {"I/O", "Editor Qml Control Surface IO Switch Right", "Editor Qml Control Surface IO LED Right"},
        {"Scenes", "Editor Qml Control Surface Scenes Switch Right", "Editor Qml Control Surface Scenes LED Right"},
        {"Ganging", "Editor Qml Control Surface Ganging Switch Right", "Editor Qml Control Surface Ganging LED Right"},
        {"Tarvex", "Editor Qml Control Surface Setup Tarvex Switch Right",
         "Editor Qml Control Surface Setup Tarvex LED Right"},
        {"Surface", "Editor Qml Control Surface Setup Surface Switch Right",
         "Editor Qml Control Surface Setup Surface LED Right"},
        {"Utility", "Editor Qml Control Surface Setup Utility Switch Right",
         "Editor Qml Control Surface Setup Utility LED Right"},
        {"Routing", "Editor Qml Control Surface Routing Switch Right", "Editor Qml Control Surface Routing LED Right"},
        {"Processing", "Editor Qml Control Surface Processing Switch Right",
         "Editor Qml Control Surface Setup Processing LED Right"},
    };
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const std::string name = "modeKey" + std::to_string(i);
        QQuickItem* key = ControlsTest::cControlsHarness::Find(column, name.c_str());
        ASSERT_NE(key, nullptr) << name;
        EXPECT_EQ(key->property("text").toString().toStdString(), keys[i][0]);
        EXPECT_EQ(key->property("switchNetObjectName").toString().toStdString(), keys[i][1]);
        EXPECT_EQ(key->property("ledNetObjectName").toString().toStdString(), keys[i][2]);
        EXPECT_EQ(key->property("styleText").toString().toStdString(), "BUTTON_EDITOR_GREEN_RECT_BUTTON");
        EXPECT_FALSE(key->property("latching").toBool());
    }
}

// On the narrow strips of the main window's overview (1920 and 1366 wide
// screens) the legends keep their readable size and the keys stack under
// each other with a gap: Mute, the DCA legend (Sel below its letters), Sel,
// Mix and PAFL, each a pixel at least below the last, and all above the
// fader.
TEST_F(SurfacePanels, OnTheOverviewsNarrowStripsNoKeyOrLegendTouchesTheNext)
{
    for (const char* size : {"width: 48; height: 341", "width: 34; height: 241"})
    {
        QQuickItem* strip = Panel("SurfaceStrip", QByteArray("smallView: true; ") + size);
        ASSERT_NE(strip, nullptr) << size;
        const auto find = [&](const char* name) { return ControlsTest::cControlsHarness::Find(strip, name); };
        QQuickItem* mute = find("muteKey");
        QQuickItem* legend = find("dcaLegend");
        QQuickItem* sel = find("selKey");
        QQuickItem* mix = find("mixKey");
        QQuickItem* pafl = find("paflKey");
        QQuickItem* fader = find("faderArea");
        ASSERT_TRUE(mute && legend && sel && mix && pafl && fader) << size;
        const auto top = [&](QQuickItem* item) { return item->mapToItem(strip, QPointF(0, 0)).y(); };
        const auto bottom = [&](QQuickItem* item) { return top(item) + item->height(); };
        EXPECT_GE(top(legend) - bottom(mute), 1.0) << size << ": the DCA legend under Mute";
        EXPECT_GE(top(sel) - (top(legend) + legend->baselineOffset()), 1.0) << size << ": Sel under the DCA letters";
        EXPECT_GE(top(mix) - bottom(sel), 1.0) << size << ": Mix under Sel";
        EXPECT_GE(top(pafl) - bottom(mix), 1.0) << size << ": PAFL under Mix";
        EXPECT_LE(bottom(pafl), top(fader)) << size << ": PAFL above the fader";
        mHarness->Destroy(strip);
    }
}

TEST_F(SurfacePanels, TheStripKeysAndLEDsAtBothViewSizes)
{
    struct sKey
    {
        const char* mName;
        const char* mStyle;
        const char* mText;
        double mY;
        double mWidth;
        double mHeight;
    };
    struct sView
    {
        const char* mProperties;
        std::vector<sKey> mKeys;
    };
    const sView views[] = {
        {"smallView: true; width: 68; height: 483",
         {{"muteKey", "BUTTON_EDITOR_RED_RECT_BUTTON", "Mute", 114, 50, 26},
          {"selKey", "BUTTON_EDITOR_GREEN_OVAL_BUTTON", "Sel", 155, 50, 28},
          {"mixKey", "BUTTON_EDITOR_BLUE_RECT_BUTTON", "Mix", 191, 50, 26},
          {"paflKey", "BUTTON_EDITOR_ORANGE_ROUND_BUTTON", "PAFL", 228, 46, 46}}},
        {"smallView: false; width: 147; height: 1337",
         {{"muteKey", "BUTTON_EDITOR_RED_RECT_BUTTON", "Mute", 348, 105, 57},
          {"selKey", "BUTTON_EDITOR_GREEN_OVAL_BUTTON", "Sel", 459, 105, 62},
          {"mixKey", "BUTTON_EDITOR_BLUE_RECT_BUTTON", "Mix", 551, 105, 57},
          {"paflKey", "BUTTON_EDITOR_ORANGE_ROUND_BUTTON", "PAFL", 632, 85, 85}}},
    };
    for (const sView& view : views)
    {
        QQuickItem* strip = Panel("SurfaceStrip", view.mProperties);
        ASSERT_NE(strip, nullptr);
        for (const sKey& key : view.mKeys)
        {
            QQuickItem* item = ControlsTest::cControlsHarness::Find(strip, key.mName);
            ASSERT_NE(item, nullptr) << key.mName;
            EXPECT_EQ(item->property("styleText").toString().toStdString(), key.mStyle) << key.mName;
            EXPECT_EQ(item->property("text").toString().toStdString(), key.mText);
            EXPECT_EQ(QRectF(0, item->y(), item->width(), item->height()), QRectF(0, key.mY, key.mWidth, key.mHeight))
                << view.mProperties << " " << key.mName;
        }
        // Without a channel every LED shows its dark colour.
        const std::pair<const char*, QColor> leds[] = {
            {"dcaMuteLed", QColor(139, 139, 139)},
            {"peakLed", QColor(70, 19, 16)},
            {"gateLed", QColor(45, 28, 12)},
        };
        for (const auto& led : leds)
        {
            QQuickItem* item = ControlsTest::cControlsHarness::Find(strip, led.first);
            ASSERT_NE(item, nullptr) << led.first;
            EXPECT_EQ(item->property("color").value<QColor>().name(), led.second.name()) << led.first;
        }
        mHarness->Destroy(strip);
    }
}
