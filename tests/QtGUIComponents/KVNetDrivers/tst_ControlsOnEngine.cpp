// The shared controls on the engine's own objects in the default audio
// core: a key on an input's mute through a parameter binding, both ways; a
// list selector on the global input metering source through a list back
// end, both ways; a lamp named on the network.

#include "QmlControlsHarness.h"

#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Services/cMeteringSourcesGlobal.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"

#include <functional>

namespace
{
using ControlsTest::cControlsHarness;

// Runs the shared QML controls against objects of the default audio core, looked up by their
// registered names. Each test builds its control from QML text. In the mute and list tests a tap
// must arrive at the engine object's getter, and a value posted by SetInEngine must show in the
// control's property; the lamp test only receives. The tests pump the messages themselves, so an
// effect that needs delivery is awaited through PumpUntil, or through WaitUntil with a Tick where
// the change goes out on a tick.
class ControlsOnEngine : public ControlsTest::cControlsFixture<cDefaultAudioCoreFixture>
{
protected:
    void TearDown() override
    {
        // The controls go while the core still exists, because their bindings refer to its
        // objects. The rounds below then let messages and Qt events left by the deletion run out
        // before the base class takes the core down; the two alternate because handling one kind
        // can queue the other.
        mUI.reset();
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
        cControlsFixture::TearDown();
    }
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        // Pumps before each look at the condition, so a condition that waits for a posted message
        // can come true.
        return WaitUntil([&] {
            Pump();
            return condition();
        });
    }
    template<typename tObject>
    static tObject* Find(const char* name)
    {
        // An unknown name is recorded as a failure but does not end the test, and an object of
        // another type gives null from the cast. Callers therefore assert the returned pointer
        // before using it.
        const UWORD handle = gRegistryRouter->LookupHandle(name);
        EXPECT_NE(handle, KVNet::cNoHandle) << name;
        return dynamic_cast<tObject*>(gRegistryRouter->GetObject(handle));
    }
    // A value set in the engine by another client.
    static void SetInEngine(const char* object, UWORD method, UBYTE value)
    {
        Post(gRegistryRouter->LookupHandle(object), method, &value, 1);
        Pump();
    }
};

TEST_F(ControlsOnEngine, AKeyOnAnInputMuteBothWays)
{
    using namespace InputMixerProtocol;
    constexpr int cBus = 5;
    cInputMixer* mixer = Find<cInputMixer>(cName);
    ASSERT_TRUE(mixer);
    // The test has to start unmuted, or the key's first change to on would prove nothing.
    ASSERT_FALSE(mixer->GetInputMute(cBus));
    // The binding gets the object name, the family number and the bus separately;
    // ParameterFamily::Method(eMute, cBus) below addresses the same parameter from the engine's
    // side.
    QQuickItem* key = mUI->Create(QStringLiteral("import QtQuick 2.12\n"
                                                 "import KVDrivers 1.0\n"
                                                 "import \"qrc:/qml/controls\"\n"
                                                 "FactoryButton2 {\n"
                                                 "    x: 10; y: 10; width: 80; height: 40\n"
                                                 "    styleText: \"BUTTON_LATCHING_GREY_GREEN\"\n"
                                                 "    driver: ParamBinding { object: \"%1\"; family: %2; bus: %3 }\n"
                                                 "}\n")
                                      .arg(QLatin1String(cName))
                                      .arg(int(eMute))
                                      .arg(cBus));
    ASSERT_TRUE(key);
    const QPointF middle = mUI->Centre(key);

    // The engine mutes: the key shows it.
    SetInEngine(cName, ParameterFamily::Method(eMute, cBus), 1);
    EXPECT_TRUE(PumpUntil([&] { return key->property("on").toBool(); }));
    // A tap unmutes the engine, another mutes it again.
    mUI->Tap(middle);
    EXPECT_TRUE(PumpUntil([&] { return !mixer->GetInputMute(cBus); }));
    EXPECT_FALSE(key->property("on").toBool());
    mUI->Tap(middle);
    EXPECT_TRUE(PumpUntil([&] { return mixer->GetInputMute(cBus); }));
    EXPECT_TRUE(key->property("on").toBool());
    // Slid off: the engine keeps its mute.
    mUI->Press(middle);
    // The key covers x 10 to 90 and y 10 to 50, so 300, 300 is well outside it and the release
    // there must not count as a tap.
    mUI->Move(QPointF(300, 300));
    mUI->Release(QPointF(300, 300));
    // Gives a toggle sent by mistake the chance to reach the mixer before the mute is checked.
    Pump();
    EXPECT_TRUE(mixer->GetInputMute(cBus));
}

TEST_F(ControlsOnEngine, AListOnTheGlobalInputMeteringSourceBothWays)
{
    const char* const object = "Global Metering Sources";
    cMeteringSourcesGlobal* sources = Find<cMeteringSourcesGlobal>(object);
    ASSERT_TRUE(sources);
    ASSERT_EQ(sources->GetInputSource(), cMeteringSourcesGlobal::cDefaultInputSource);
    // Texts and values pair up by position: row 1 is "Post Gate/PEQ" and stands for
    // eMeterInputPostGatePEQ. A change to one list needs the same change in the other.
    cQMLListBoxBackend backend("Controls Test Input Meter Source",
                               {"Post Preamp", "Post Gate/PEQ", "Post Compressor", "Post Delay"},
                               {UBYTE(eMeterInputPostPreamp), UBYTE(eMeterInputPostGatePEQ),
                                UBYTE(eMeterInputPostCompressor), UBYTE(eMeterInputPostDelay)},
                               nullptr);
    backend.Link(ParameterLink::AtMethod(object, cMeteringSourcesGlobal::P_INPUT_SOURCE), 0, 1);
    // Must be set before the page is created, since its driver property looks up meterSource then.
    // The QML context does not take ownership of the back end, which lives on this test's stack.
    mUI->Engine()->rootContext()->setContextProperty(QStringLiteral("meterSource"), &backend);
    QQuickItem* page = mUI->Create(QStringLiteral("import QtQuick 2.12\n"
                                                  "import \"qrc:/qml/controls\"\n"
                                                  "Item {\n"
                                                  "    width: 640; height: 480\n"
                                                  "    ListSelectionWidget { x: 10; y: 10; driver: meterSource }\n"
                                                  "}\n"));
    ASSERT_TRUE(page);
    // The selector is the only child declared in the page. value(0) gives null for an empty list
    // instead of failing inside Qt, so the assertion below can report it.
    QQuickItem* selector = page->childItems().value(0);
    ASSERT_TRUE(selector);

    // Synchronised at once: the engine's default.
    EXPECT_TRUE(PumpUntil([&] { return selector->property("currentText").toString() == QLatin1String("Post Delay"); }));

    // The program ticks all the time; the first tick only samples the list's value.
    Tick();
    // A choice reaches the engine on the next tick.
    mUI->Tap(mUI->Centre(selector));
    QQuickItem* list = mUI->FindInView("listSelectionPopup");
    ASSERT_TRUE(list);
    QQuickItem* row = cControlsHarness::ListRow(list, 1);
    ASSERT_TRUE(row);
    mUI->Tap(mUI->Centre(row));
    EXPECT_TRUE(WaitUntil([&] {
        Tick();
        return sources->GetInputSource() == eMeterInputPostGatePEQ;
    }));
    EXPECT_EQ(selector->property("currentText").toString(), QStringLiteral("Post Gate/PEQ"));

    // Another client's change is shown.
    SetInEngine(object, cMeteringSourcesGlobal::P_INPUT_SOURCE, UBYTE(eMeterInputPostCompressor));
    EXPECT_TRUE(
        PumpUntil([&] { return selector->property("currentText").toString() == QLatin1String("Post Compressor"); }));
    // The order matters: the page that uses the back end goes first, then the context's pointer to
    // it, then the link is changed. The last pump handles what that posted while the back end, a
    // local object, still exists.
    mUI->Destroy(page);
    mUI->Engine()->rootContext()->setContextProperty(QStringLiteral("meterSource"), nullptr);
    backend.Link(ParameterLink::AtMethod(object, cMeteringSourcesGlobal::P_INPUT_SOURCE), 255, 0);
    Pump();
}

TEST_F(ControlsOnEngine, ALampNamedOnTheNetworkLightsInItsKeyColour)
{
    QQuickItem* lamp = mUI->Create(QStringLiteral("import QtQuick 2.12\n"
                                                  "import \"qrc:/qml/controls\"\n"
                                                  "Led { x: 10; y: 10; width: 20; height: 20;"
                                                  " netObjectName: \"Controls Test Lamp\" }\n"));
    ASSERT_TRUE(lamp);
    const UWORD handle = gRegistryRouter->LookupHandle("Controls Test Lamp");
    ASSERT_NE(handle, KVNet::cNoHandle);
    EXPECT_FALSE(lamp->property("on").toBool());
    const QPointF middle = mUI->Centre(lamp);
    // Sampled before any value is posted, to compare with the lit picture.
    const QColor unlit = ControlsTest::PixelAt(mUI->Picture(), middle);

    const UBYTE yellow = 3;
    Post(handle, PARAMETER_BASE, &yellow, 1);
    EXPECT_TRUE(PumpUntil([&] { return lamp->property("on").toBool(); }));
    const QImage lit = mUI->Picture();
    EXPECT_COLOUR_AT(lit, middle, QColor(245, 215, 110));
    // The HSV value runs from 0 to 255, so below 20 is nearly black. This shows that the posted
    // value brought the colour, and that it was not there from the start.
    EXPECT_LT(unlit.value(), 20);
}
} // namespace
