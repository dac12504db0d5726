// The parameter binding against the engine's own "Mix Mixer" and "Input
// Mixer" in the default audio core: the first value synced, values both
// ways, a gesture, moving to another parameter, going away, refused
// addresses and values, and a QML item bound by family name; then one
// parameter of every other object kind, named by QML as well.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "DedodUri/Protocol/DigitalAttenuatorProtocol.h"
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "DedodUri/Protocol/FXSendMixerProtocol.h"
#include "DedodUri/Protocol/FXUnitProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MainPAFLGainsProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "DedodUri/Protocol/MonitorManagerProtocol.h"
#include "DedodUri/Protocol/MonitorMixerProtocol.h"
#include "DedodUri/Protocol/SignalGeneratorProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/ParamBindingKinds.h"
#include "QtGUIComponents/KVNetDrivers/cParamBinding.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// One engine parameter, how to read it in the engine, and two values to move it between.
struct sParameterCase
{
    const char* mObject;
    // An int, since each protocol has its own family enum and one table has to hold them all.
    int mFamily;
    int mBus;
    UWORD mMethod;
    // 1 or 2 bytes. SetInEngine encodes by it and the suite's test names are chosen by it.
    int mPayloadSize;
    // Reads the engine's own state rather than a KVNet reply, in the same encoding the binding's
    // value uses, so the two can be compared directly.
    std::function<int(cDefaultAudioCoreFixture&)> mEngineValue;
    // The two values must differ: the tests tell a delivered change from a missing one by moving
    // between them.
    int mFirst;
    int mSecond;
};

template<typename tObject>
tObject& Find(const char* name)
{
    // Goes from the registered name to the concrete class, which lets a test read the mixer
    // directly, past the messages it is checking.
    const UWORD handle = gRegistryRouter->LookupHandle(name);
    EXPECT_NE(handle, KVNet::cNoHandle) << name;
    return *dynamic_cast<tObject*>(gRegistryRouter->GetObject(handle));
}

std::vector<sParameterCase> Cases()
{
    using ParameterFamily::Method;
    // gtest evaluates this list before any fixture has been set up, when no engine objects exist
    // yet. That is why the lambdas look their mixer up when called instead of capturing it here.
    return {
        {MixMixerProtocol::cName, MixMixerProtocol::eFader, 0, Method(MixMixerProtocol::eFader, 0), 2,
         [](cDefaultAudioCoreFixture&) {
             return int(GainToUWORD(Find<cMixMixer>(MixMixerProtocol::cName).GetMixAttributes(0).mMainGain.mCurrent));
         },
         GainToUWORD(-10 * 256), GainToUWORD(-3 * 256)},
        {InputMixerProtocol::cName, InputMixerProtocol::eMute, 5, Method(InputMixerProtocol::eMute, 5), 1,
         [](cDefaultAudioCoreFixture&) { return Find<cInputMixer>(InputMixerProtocol::cName).GetInputMute(5) ? 1 : 0; },
         1, 0},
    };
}

// Runs each TEST_P against a real audio core, once per engine parameter in Cases(). The helpers
// split into those that act as another client, by posting to the engine, and those that wait for
// queued messages to arrive.
class ParamBinding : public cDefaultAudioCoreFixture, public ::testing::WithParamInterface<sParameterCase>
{
protected:
    void SetUp() override
    {
        cDefaultAudioCoreFixture::SetUp();
        static const bool registered = (RegisterKVNetDriversQmlTypes(), true);
        (void)registered;
    }
    void TearDown() override
    {
        // Removing a link is queued work too. It is run here while the core and its router still
        // exist, after the test body has already destroyed its bindings.
        Settle();
        cDefaultAudioCoreFixture::TearDown();
    }

    // Runs the router and the queued Qt calls until condition holds.
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        // Pumps before each check, so the condition is not judged before pending messages have had
        // a chance to arrive.
        return WaitUntil([&] {
            Pump();
            return condition();
        });
    }
    // Lets what is queued now run to its end.
    static void Settle()
    {
        // Router messages can queue Qt calls and Qt calls can post new messages, so one pass of
        // each is not enough; later rounds handle what earlier ones queued. Meant for checks that
        // something did not happen, where there is no condition to wait for.
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    static UWORD Handle(const char* name) { return gRegistryRouter->LookupHandle(name); }
    static int Subscribers(const char* object, UWORD method)
    {
        // Other parts of the core may subscribe to the same method, so tests compare this with a
        // count taken beforehand instead of expecting 0 or 1.
        return gRegistryRouter->GetObject(Handle(object))->GetNumberOfInformListItems(method);
    }
    // A value set in the engine by some other client.
    static void SetInEngine(const sParameterCase& c, int value)
    {
        // Two-byte values go high byte first: 600, or 0x0258, becomes 0x02, 0x58. For a one-byte
        // parameter the value sits in the first byte and the second is not sent.
        const UBYTE bytes[2] = {UBYTE(c.mPayloadSize == 1 ? value : value >> 8), UBYTE(value)};
        Post(Handle(c.mObject), c.mMethod, bytes, c.mPayloadSize);
        Pump();
    }
    static std::unique_ptr<cParamBinding> Bound(const sParameterCase& c)
    {
        // Held by pointer so that a test can destroy the binding midway and watch its link go.
        return std::unique_ptr<cParamBinding>(new cParamBinding(QString::fromLatin1(c.mObject), c.mFamily, c.mBus));
    }
};
} // namespace

TEST_P(ParamBinding, SyncsAtOnceThenFollowsTheEngineAndSetsIt)
{
    const sParameterCase& c = GetParam();
    SetInEngine(c, c.mFirst);
    // Confirms that the engine took the starting value, otherwise the sync below would prove
    // nothing.
    ASSERT_EQ(c.mEngineValue(*this), c.mFirst);
    const int before = Subscribers(c.mObject, c.mMethod);

    // The current value arrives with the link, no change needed.
    auto binding = Bound(c);
    ASSERT_TRUE(binding->IsLinked());
    EXPECT_TRUE(PumpUntil([&] { return binding->value() == c.mFirst; }));
    // Exactly one more subscriber: a binding that linked twice would still show the right value
    // but fail here.
    EXPECT_EQ(Subscribers(c.mObject, c.mMethod), before + 1);

    // The engine changed by another client reaches the value.
    SetInEngine(c, c.mSecond);
    EXPECT_TRUE(PumpUntil([&] { return binding->value() == c.mSecond; }));

    // The user's value reaches the engine and, through it, another control on the same parameter.
    auto other = Bound(c);
    // The second control has to finish its own first sync before the set. Otherwise the value it
    // shows at the end could be that sync and not the change passed on by the engine.
    ASSERT_TRUE(PumpUntil([&] { return other->value() == c.mSecond; }));
    binding->setValue(c.mFirst);
    // Checked without pumping: the control shows the user's value at once and does not wait for
    // the engine to answer.
    EXPECT_EQ(binding->value(), c.mFirst);
    EXPECT_TRUE(PumpUntil([&] { return c.mEngineValue(*this) == c.mFirst; }));
    EXPECT_TRUE(PumpUntil([&] { return other->value() == c.mFirst; }));
}

TEST_P(ParamBinding, AGestureHoldsTheEngineBackUntilItEnds)
{
    const sParameterCase& c = GetParam();
    SetInEngine(c, c.mSecond);
    auto touched = Bound(c);
    // Has no gesture of its own, so it shows when an engine change has been delivered to the
    // bindings.
    auto watcher = Bound(c);
    ASSERT_TRUE(PumpUntil([&] { return touched->value() == c.mSecond && watcher->value() == c.mSecond; }));

    // The user's values go out during the gesture.
    touched->beginGesture();
    EXPECT_TRUE(touched->gesture());
    touched->setValue(c.mFirst);
    EXPECT_TRUE(PumpUntil([&] { return watcher->value() == c.mFirst && c.mEngineValue(*this) == c.mFirst; }));

    // Another client's change is held back from the touched control, not lost.
    SetInEngine(c, c.mSecond);
    ASSERT_TRUE(PumpUntil([&] { return watcher->value() == c.mSecond; }));
    // The watcher having the change does not show that everything meant for the touched control
    // has run too, so the queues are emptied before checking that its value stayed put.
    Settle();
    EXPECT_EQ(touched->value(), c.mFirst);

    touched->endGesture();
    EXPECT_FALSE(touched->gesture());
    // No pump in between: ending the gesture applies the held value itself, without another
    // message from the engine.
    EXPECT_EQ(touched->value(), c.mSecond);

    // A value the user sets after a held change supersedes it.
    touched->beginGesture();
    SetInEngine(c, c.mFirst);
    ASSERT_TRUE(PumpUntil([&] { return watcher->value() == c.mFirst; }));
    // This equals the value already shown, while the engine has meanwhile moved away. For the
    // fader: shown -3 dB, engine now at -10 dB, user sets -3 dB. Skipping the send because the
    // shown value does not change would leave the engine at -10 dB.
    touched->setValue(c.mSecond);
    touched->endGesture();
    Settle();
    EXPECT_EQ(touched->value(), c.mSecond);
    // The dropped change must be undone in the engine as well, not only hidden in the control.
    EXPECT_EQ(c.mEngineValue(*this), c.mSecond);
}

TEST_P(ParamBinding, GoingAwayOrMovingRemovesItsLink)
{
    const sParameterCase& c = GetParam();
    sParameterCase next = c; // the next bus of the same family
    // Buses of one family have consecutive methods, so bus and method are raised together. The
    // copied mEngineValue still reads the old bus and is not used through this copy.
    ++next.mBus;
    ++next.mMethod;
    const int before = Subscribers(c.mObject, c.mMethod);
    const int beforeNext = Subscribers(c.mObject, next.mMethod);

    auto binding = Bound(c);
    // Kept as a string of its own because the name is looked up again after the binding is gone.
    const std::string local = binding->GetLocalName();
    ASSERT_TRUE(PumpUntil([&] { return Subscribers(c.mObject, c.mMethod) == before + 1; }));

    // Another bus: the old link goes, the new one comes with its value.
    SetInEngine(c, c.mFirst);
    // The two buses hold different values before the move, so the value shown afterwards tells
    // which of them it came from.
    SetInEngine(next, c.mSecond);
    binding->setBus(next.mBus);
    // Both counts are awaited together: dropping the old link and adding the new one are separate
    // messages and may not take effect in the same pump.
    EXPECT_TRUE(PumpUntil([&] {
        return Subscribers(c.mObject, c.mMethod) == before && Subscribers(c.mObject, next.mMethod) == beforeNext + 1;
    }));
    EXPECT_TRUE(PumpUntil([&] { return binding->value() == c.mSecond; }));
    SetInEngine(c, c.mSecond); // the old bus no longer reaches it
    SetInEngine(next, c.mFirst);
    EXPECT_TRUE(PumpUntil([&] { return binding->value() == c.mFirst; }));

    binding.reset();
    EXPECT_TRUE(PumpUntil([&] { return Subscribers(c.mObject, next.mMethod) == beforeNext; }));
    // The binding's own network object leaves the registry with it, and its name no longer
    // resolves.
    EXPECT_EQ(Handle(local.c_str()), KVNet::cNoHandle);
}

// Tests are named by payload size, which works while each size occurs once. A further case of the
// same size would produce a duplicate name, which gtest rejects. The TEST_P that follows is
// instantiated as well, since its place in the source does not matter.
INSTANTIATE_TEST_SUITE_P(EngineObjects, ParamBinding, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<sParameterCase>& info) {
                             return info.param.mPayloadSize == 2 ? std::string("MixFader") : std::string("InputMute");
                         });

// Covers deletion from inside a valueChanged handler while one engine change is being handed to
// several bindings. The delivery must not touch a binding that an earlier handler in the same
// round has destroyed.
TEST_P(ParamBinding, ABindingDeletedByAnotherOneDeliveredInTheSameCallIsSkipped)
{
    const sParameterCase& c = GetParam();
    SetInEngine(c, c.mFirst);
    std::unique_ptr<cParamBinding> bindings[2] = {Bound(c), Bound(c)};
    ASSERT_TRUE(PumpUntil([&] { return bindings[0]->value() == c.mFirst && bindings[1]->value() == c.mFirst; }));

    // Both get the change in one delivery; the first shown takes the other away.
    QObject listening;
    // Each handler deletes the other binding, so the test does not depend on which one is served
    // first. They are connected only after the first sync, which would otherwise set them off too
    // early.
    for (int i = 0; i < 2; ++i)
        QObject::connect(bindings[i].get(), &cParamBinding::valueChanged, &listening,
                         [&bindings, i] { bindings[1 - i].reset(); });
    SetInEngine(c, c.mSecond);
    EXPECT_TRUE(PumpUntil([&] { return !bindings[0] || !bindings[1]; }));
    Settle();
    // Exactly one should be left, and it must hold the new value although its handler ran in the
    // middle of the delivery.
    const cParamBinding* left = bindings[0] ? bindings[0].get() : bindings[1].get();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->value(), c.mSecond);
}

using ParamBindingRefusals = ParamBinding;

// The alias gives these tests a suite name of their own while sharing the fixture. They run once
// instead of once per engine case, so GetParam() must not be called in them.
TEST_F(ParamBindingRefusals, AddressesNoKindHasLinkNothing)
{
    struct sRefused
    {
        const char* mObject;
        int mFamily;
        int mBus;
        int mIndex;
        const char* mTrace;
    };
    // Covers each step of the lookup. First an unknown object name; then a family, bus or index
    // outside the kind's range, such as a bus equal to the number of mixes or below 0. "Channel 3"
    // matches no name pattern, while "Channel 03" does but has no bus 1. The last two are existing
    // families whose values are 4-byte records, which the binding does not take.
    const sRefused refused[] = {
        {"Mix Mixr", MixMixerProtocol::eFader, 0, 0, "no object kind \"Mix Mixr\""},
        {"Mix Mixer", MixMixerProtocol::cNumberOfFamilies, 0, 0, "has no parameter family"},
        {"Mix Mixer", MixMixerProtocol::eFader, MixMixerProtocol::cNumberOfMixes, 0, "has no parameter family"},
        {"Mix Mixer", MixMixerProtocol::eAuxGain, 0, 64, "has no parameter family"},
        {"Input Mixer", InputMixerProtocol::eMute, -1, 0, "has no parameter family"},
        {"Gate, Input Channel 3", GateProtocol::eEnable, 0, 0, "no object kind"},
        {"Gate, Input Channel 03", GateProtocol::eEnable, 1, 0, "has no parameter family"},
        {"Monitor Manager", MonitorManagerProtocol::eSource, 0, 0, "record of 4 bytes"},
        {"Metering Repeater", MeteringRepeaterProtocol::eInputPostPreamp, 0, 0, "record of 4 bytes"},
    };
    for (const sRefused& r : refused)
    {
        // Made anew for each row, so a trace or command from one refusal cannot satisfy the check
        // for the next.
        cLinkCommandRecorder recorder;
        cTraceCapture trace;
        cParamBinding binding(QString::fromLatin1(r.mObject), r.mFamily, r.mBus, r.mIndex);
        EXPECT_FALSE(binding.IsLinked()) << r.mObject << " " << r.mFamily << " " << r.mBus;
        EXPECT_TRUE(recorder.Lines().empty()) << r.mObject;
        EXPECT_TRUE(trace.Contains(r.mTrace)) << r.mTrace;
    }

    // Values beyond the parameter's width are refused and change nothing.
    cParamBinding mute(QStringLiteral("Input Mixer"), InputMixerProtocol::eMute, 5);
    ASSERT_TRUE(PumpUntil([&] { return mute.value() == 0; }));
    // Cut to one byte, 256 would become 0, which is the value already shown. The trace text is
    // what tells a refusal from such a silent cut; -1 would become 255.
    for (int value : {256, -1})
    {
        cTraceCapture trace;
        mute.setValue(value);
        EXPECT_EQ(mute.value(), 0);
        EXPECT_TRUE(trace.Contains("refused")) << value;
    }
    // Gives a value sent by mistake time to reach the engine before checking that the mute is
    // still off.
    Settle();
    EXPECT_FALSE(Find<cInputMixer>(InputMixerProtocol::cName).GetInputMute(5));
}

TEST_F(ParamBindingRefusals, AnObjectOnAnotherUnitIsLinkedByItsKind)
{
    // With no such unit to answer, the recorded command is the evidence. The kind is found from
    // the part after the slash, while the command keeps the whole path so that it can be routed to
    // the unit.
    cLinkCommandRecorder recorder;
    cTraceCapture trace; // the unit is not there to link to
    cParamBinding binding(QStringLiteral("Tarvex/Mix Mixer"), MixMixerProtocol::eMute, 2);
    // Being linked means that a link was asked for, not that the other side has answered.
    EXPECT_TRUE(binding.IsLinked());
    ASSERT_EQ(recorder.Lines().size(), 1u);
    EXPECT_EQ(recorder.Commands()[0].mSourceMethod, ParameterFamily::Method(MixMixerProtocol::eMute, 2));
    EXPECT_STREQ(recorder.Commands()[0].mSourcePath, "Tarvex/Mix Mixer");
}

// An address binds as its parts do; one by method alone names no family
// and unbinds what was bound.
TEST_F(ParamBindingRefusals, AnAddressBindsItsParameterAndOneWithoutAFamilyUnbinds)
{
    cLinkCommandRecorder recorder;
    cTraceCapture trace; // the unit is not there to link to
    cParamBinding binding(ParameterLink::At("Tarvex/Mix Mixer", MixMixerProtocol::eAuxGain, 2, 5));
    EXPECT_TRUE(binding.IsLinked());
    // The address fills in the binding's properties too, so it reads as if family, bus and index
    // had been set one by one.
    EXPECT_EQ(binding.family(), MixMixerProtocol::eAuxGain);
    ASSERT_EQ(recorder.Lines().size(), 1u);
    EXPECT_EQ(recorder.Commands()[0].mSourceMethod, ParameterFamily::Method(MixMixerProtocol::eAuxGain, 2, 5));
    EXPECT_STREQ(recorder.Commands()[0].mSourcePath, "Tarvex/Mix Mixer");

    // Names a real mute method, but as a bare number. The binding does not search the families for
    // it, and so it has nothing to bind to.
    binding.Bind(ParameterLink::AtMethod("Tarvex/Mix Mixer", ParameterFamily::Method(MixMixerProtocol::eMute, 2)));
    EXPECT_FALSE(binding.IsLinked());
    EXPECT_TRUE(trace.Contains("is no family's parameter"));
    ASSERT_EQ(recorder.Lines().size(), 2u);
    // The second command takes away the first link; 255 in the remove field marks it as a removal.
    EXPECT_EQ(recorder.Commands()[1].mRemove, 255);
}

// A binding has no network object of its own until it first names a
// parameter; unbound again it keeps the one it has, linked to nothing.
TEST_F(ParamBindingRefusals, AnObjectOnlyFromTheFirstLink)
{
    cLinkCommandRecorder recorder;
    cParamBinding binding;
    // A family without an object is not yet an address, so nothing is created or sent.
    binding.setFamily(MixMixerProtocol::eMute);
    EXPECT_STREQ(binding.GetLocalName(), "");
    binding.setValue(1); // shown, sent nowhere
    EXPECT_EQ(binding.value(), 1);
    EXPECT_TRUE(recorder.Lines().empty());

    // The object name completes the address. The family set earlier is still in place, and now the
    // network object is made and the link sent.
    binding.setObject(QStringLiteral("Mix Mixer"));
    const std::string local = binding.GetLocalName();
    ASSERT_FALSE(local.empty());
    EXPECT_NE(Handle(local.c_str()), KVNet::cNoHandle);
    binding.setObject(QString());
    EXPECT_FALSE(binding.IsLinked());
    // Keeping the object means that its name and handle stay the same if the binding is given a
    // parameter again.
    EXPECT_EQ(binding.GetLocalName(), local);
    // The link and its removal; the earlier setValue and setFamily added none.
    ASSERT_EQ(recorder.Lines().size(), 2u);
    EXPECT_EQ(recorder.Commands()[1].mRemove, 255);
}

TEST_F(ParamBindingRefusals, AQmlItemBindsByFamilyNameAndLinksOnce)
{
    // The aliases bring the two bindings' values up to the root item, where the test can read and
    // write them as ordinary properties.
    static const char cForm[] = R"(
import QtQuick 2.15
import KVDrivers 1.0
Item {
    property alias fader: faderBinding.value
    property alias mute: muteBinding.value
    ParamBinding { id: faderBinding; object: "Mix Mixer"; family: MixMixer.Fader; bus: 3 }
    ParamBinding { id: muteBinding; object: "Input Mixer"; family: InputMixer.Mute; bus: 7 }
}
)";
    const UWORD faderMethod = ParameterFamily::Method(MixMixerProtocol::eFader, 3);
    const UWORD muteMethod = ParameterFamily::Method(InputMixerProtocol::eMute, 7);
    Post(Handle("Mix Mixer"), faderMethod, std::vector<UBYTE>{0x70, 0x00}.data(), 2);
    Pump();
    // Read back from the engine rather than assumed to be 0x7000, so the check holds even if the
    // mixer stores the gain in another form.
    const int engineFader = GainToUWORD(Find<cMixMixer>("Mix Mixer").GetMixAttributes(3).mMainGain.mCurrent);
    const int muteSubscribers = Subscribers("Input Mixer", muteMethod);

    // Started after the setup above, so it holds only the commands that creating the form causes.
    cLinkCommandRecorder recorder;
    // The engine is declared before the component and the form, which puts its destruction after
    // theirs.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(cForm, QUrl(QStringLiteral("qrc:/test/ParamBindingForm.qml")));
    std::unique_ptr<QObject> form(component.create());
    ASSERT_TRUE(form) << component.errorString().toStdString();

    // One link each, made when the item is complete, not one per property set.
    std::vector<std::pair<std::string, int>> links;
    for (const sParameterLinkingCommand& command : recorder.Commands())
        links.emplace_back(command.mSourcePath, command.mSourceMethod);
    // Sorted because the order in which the two items complete is not part of what is tested.
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links,
              (std::vector<std::pair<std::string, int>>{{"Input Mixer", muteMethod}, {"Mix Mixer", faderMethod}}));
    EXPECT_TRUE(PumpUntil([&] { return form->property("fader").toInt() == engineFader; }));

    EXPECT_TRUE(PumpUntil([&] { return Subscribers("Input Mixer", muteMethod) == muteSubscribers + 1; }));

    // From QML to the engine.
    QQmlProperty(form.get(), QStringLiteral("mute")).write(1);
    EXPECT_TRUE(PumpUntil([&] { return Find<cInputMixer>("Input Mixer").GetInputMute(7); }));

    // Destroying the root item destroys its child bindings, which must unsubscribe just as ones
    // deleted from C++ do.
    form.reset();
    EXPECT_TRUE(PumpUntil([&] { return Subscribers("Input Mixer", muteMethod) == muteSubscribers; }));
}

using ParamBindingEveryKind = ParamBinding;

// Walks one parameter of each remaining object kind through the same path: set it in the engine,
// bind to it, wait for the value. Separately it checks that the family name used in QML gives the
// same number as the C++ enum.
TEST_F(ParamBindingEveryKind, OneParameterOfEachSyncsFromTheRealObjectAndQmlNamesItsFamily)
{
    using ParameterFamily::Method;
    struct sKindCase
    {
        // A std::string, as several of the names are built by functions for a given channel or
        // unit number.
        std::string mObject;
        const char* mQmlFamily;
        int mFamily;
        int mBus;
        int mIndex;
        UWORD mMethod;
        int mPayloadSize;
        int mValue; // set in the engine first
    };
    // The MainPAFLGains row is the one with a nonzero index, so it checks that bus and index both
    // go into the method. Each method is computed apart from the binding, and SetInEngine posts to
    // it directly.
    const sKindCase cases[] = {
        {FXReturnMixerProtocol::cName, "FXReturnMixer.Mute", FXReturnMixerProtocol::eMute, 3, 0,
         Method(FXReturnMixerProtocol::eMute, 3), 1, 1},
        {FXSendMixerProtocol::cName, "FXSendMixer.Gain", FXSendMixerProtocol::eGain, 2, 0,
         Method(FXSendMixerProtocol::eGain, 2), 2, GainToUWORD(-10 * 256)},
        {DCALevelsAndMutesProtocol::cName, "DCALevelsAndMutes.Mute", DCALevelsAndMutesProtocol::eMute, 4, 0,
         Method(DCALevelsAndMutesProtocol::eMute, 4), 1, 1},
        {MainPAFLGainsProtocol::cName, "MainPAFLGains.Left", MainPAFLGainsProtocol::eLeft, 1, 2,
         Method(MainPAFLGainsProtocol::eLeft, 1, 2), 2, GainToUWORD(-6 * 256)},
        {MonitorMixerProtocol::cName, "MonitorMixer.WedgeMute", MonitorMixerProtocol::eWedgeMute, 0, 0,
         Method(MonitorMixerProtocol::eWedgeMute, 0), 1, 1},
        {SignalGeneratorProtocol::cName, "SignalGenerator.SignalType", SignalGeneratorProtocol::eSignalType, 0, 0,
         Method(SignalGeneratorProtocol::eSignalType, 0), 1, 2},
        {ChannelMapperProtocol::cName, "ChannelMapper.TalkbackAssign", ChannelMapperProtocol::eTalkbackAssign, 5, 0,
         Method(ChannelMapperProtocol::eTalkbackAssign, 5), 1, 1},
        {GateProtocol::InputChannelName(3), "Gate.Enable", GateProtocol::eEnable, 0, 0,
         Method(GateProtocol::eEnable, 0), 1, 1},
        {CompressorProtocol::InputChannelName(6), "Compressor.Model", CompressorProtocol::eModel, 0, 0,
         Method(CompressorProtocol::eModel, 0), 1, 2},
        {DelayProtocol::InputChannelName(2), "Delay.Bypass", DelayProtocol::eBypass, 0, 0,
         Method(DelayProtocol::eBypass, 0), 1, 1},
        {DigitalAttenuatorProtocol::InputChannelName(4), "DigitalAttenuator.Polarity",
         DigitalAttenuatorProtocol::ePolarity, 0, 0, Method(DigitalAttenuatorProtocol::ePolarity, 0), 1, 1},
        {FXUnitProtocol::ManagerName(2), "FXUnit.WetDry", FXUnitProtocol::eWetDry, 0, 0,
         Method(FXUnitProtocol::eWetDry, 0), 2, 10},
        {FXGlobalTapTempoProtocol::cName, "FXGlobalTapTempo.GlobalMs", FXGlobalTapTempoProtocol::eGlobalMs, 0, 0,
         Method(FXGlobalTapTempoProtocol::eGlobalMs, 0), 2, 600},
        {DynamicsUnitProtocol::UnitName(5), "DynamicsUnit.Type", DynamicsUnitProtocol::eType, 0, 0,
         Method(DynamicsUnitProtocol::eType, 0), 1, 1},
    };

    // QML knows every family by the name the case gives.
    std::string list;
    // The names become the elements of a QML array literal, starting "[FXReturnMixer.Mute,
    // FXSendMixer.Gain", so the QML engine itself resolves each one.
    for (const sKindCase& c : cases)
        list += std::string(list.empty() ? "" : ", ") + c.mQmlFamily;
    const std::string form =
        "import QtQuick 2.15\nimport KVDrivers 1.0\nQtObject { property var families: [" + list + "] }\n";
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(form.c_str(), QUrl(QStringLiteral("qrc:/test/ParamBindingFamilies.qml")));
    std::unique_ptr<QObject> families(component.create());
    ASSERT_TRUE(families) << component.errorString().toStdString();
    const QVariantList qmlFamilies = families->property("families").toList();
    // Results are matched to cases by position, so the two lists must have the same length before
    // the loop indexes into them.
    ASSERT_EQ(qmlFamilies.size(), int(sizeof cases / sizeof cases[0]));

    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
    {
        const sKindCase& c = cases[i];
        // Adds the object's name to failures reported in this round, which otherwise would all
        // point to the same lines.
        SCOPED_TRACE(c.mObject);
        EXPECT_EQ(qmlFamilies[int(i)].toInt(), c.mFamily) << c.mQmlFamily;
        ASSERT_NE(Handle(c.mObject.c_str()), KVNet::cNoHandle);
        // SetInEngine reads the object, method and payload size; the other fields are fillers, and
        // the null mEngineValue is not called.
        SetInEngine({c.mObject.c_str(), c.mFamily, c.mBus, c.mMethod, c.mPayloadSize, nullptr, 0, 0}, c.mValue);
        const int before = Subscribers(c.mObject.c_str(), c.mMethod);

        // Lives for one round of the loop, so its link is gone before the next object is tried.
        cParamBinding binding(QString::fromStdString(c.mObject), c.mFamily, c.mBus, c.mIndex);
        ASSERT_TRUE(binding.IsLinked());
        EXPECT_TRUE(PumpUntil([&] { return Subscribers(c.mObject.c_str(), c.mMethod) == before + 1; }));
        // The value was posted to the engine and not to the binding, so seeing it here shows that
        // the object accepted it and passed it on at the link.
        EXPECT_TRUE(PumpUntil([&] { return binding.value() == c.mValue; })) << binding.value();
    }
}

// Needs no audio core, since the lookup works on the name alone.
TEST(ParamBindingKinds, NamesOfManyInstancesFindTheirKindByTheirPatterns)
{
    // Each name and the kind it finds, or "none".
    const std::pair<const char*, const char*> cases[] = {
        {"Gate, Input Channel 03", "Gate"},
        {"Gate, Input Channel 128 - Intermediate", "Gate"},
        {"Tarvex/Gate, Input Channel 07", "Gate"},
        {"Mix Delay, Stereo Aux Channel 02 Left", "Delay"},
        {"PFL 01 Delay Right", "Delay"},
        {"Digital Attenuator, Mono Group Channel 08 ", "DigitalAttenuator"},
        {"Talkback Digital Attenuator", "DigitalAttenuator"},
        {"Unit 2/FX Manager 16", "FXUnit"},
        {"Dynamics Unit 64", "DynamicsUnit"},
        {"Compressor, Stereo Group Channel 03 Right", "Compressor"},
        {"Compressor, Mix Channel 12 - Intermediate", "Compressor"},
        {"Tarvex/Port B Plus AES Option Card, 02", "AESXLRCard"},
        {"Surface/Surface Digital Input, Number 01", "DigitalInput"},
        {"Surface Dravex Digital Input, Number 16", "DigitalInput"},
        {"DedodUri Dravex Digital Input, Number 32", "DigitalInput"},
        {"DedodUri Dravex Digital Output, Number 05", "DigitalOutput"},
        {"Surface Dravex Digital Output, Number 01", "DigitalOutput"},
        {"Port B Plus AES Option Card, 2", "none"},
        {"Gate, Input Channel 3", "none"},
        {"Gate, Input Channel 03 - Intermediat", "none"},
        {"Gate, Input Channel ", "none"},
        {"Delay, Input Channel 02 Left", "none"},
        {"SCF Gate, Input Channel 03", "none"},
        {"Dynamics Unit", "none"},
        {"", "none"},
    };
    for (const auto& c : cases)
    {
        const ParamBindingKinds::sKind* kind = ParamBindingKinds::Find(c.first);
        // Find returns null for an unknown name, shown here as "none" so that one comparison
        // covers both outcomes.
        EXPECT_STREQ(kind ? kind->mQmlName : "none", c.second) << c.first;
    }
}
