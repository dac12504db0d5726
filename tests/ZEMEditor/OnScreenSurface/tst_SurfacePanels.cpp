#include "QtGUIComponents/KVNetDrivers/QmlControlsHarness.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"
#include "ZEMEditor/OnScreenSurface/cQmlGeneralUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotStringDriver.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBackEnd.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlBank.h"
#include "ZEMEditor/OnScreenSurface/cSurfaceQmlStrip.h"

#include <QQmlContext>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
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

    std::unique_ptr<ControlsTest::cControlsHarness> mHarness;
    std::unique_ptr<cLinkCommandRecorder> mRecorder;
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
        {"TouchscreenSpecificPanel",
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
    Panel("TouchscreenSpecificPanel", "width: 90; netObjectNamePostFix: ' Left'");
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
                       "  TouchscreenSpecificPanel { x: 1001; y: 10; width: 90 }\n"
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
        mBackEnd.reset(new cSurfaceQmlBackEnd);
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
