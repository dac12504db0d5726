// The parameter binding against the engine's own "Mix Mixer" and "Input
// Mixer" in the default audio core: the first value synced, values both
// ways, a gesture, moving to another parameter, going away, refused
// addresses and values, and a QML item bound by family name.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "DedodUri/Protocol/InputMixerProtocol.h"
#include "DedodUri/Protocol/MixMixerProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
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
    int mFamily;
    int mBus;
    UWORD mMethod;
    int mPayloadSize;
    std::function<int(cDefaultAudioCoreFixture&)> mEngineValue;
    int mFirst;
    int mSecond;
};

template<typename tObject>
tObject& Find(const char* name)
{
    const UWORD handle = gRegistryRouter->LookupHandle(name);
    EXPECT_NE(handle, KVNet::cNoHandle) << name;
    return *dynamic_cast<tObject*>(gRegistryRouter->GetObject(handle));
}

std::vector<sParameterCase> Cases()
{
    using ParameterFamily::Method;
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
        Settle();
        cDefaultAudioCoreFixture::TearDown();
    }

    // Runs the router and the queued Qt calls until condition holds.
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        return WaitUntil([&] {
            Pump();
            return condition();
        });
    }
    // Lets what is queued now run to its end.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            Pump();
            QCoreApplication::processEvents();
        }
    }
    static UWORD Handle(const char* name) { return gRegistryRouter->LookupHandle(name); }
    static int Subscribers(const char* object, UWORD method)
    {
        return gRegistryRouter->GetObject(Handle(object))->GetNumberOfInformListItems(method);
    }
    // A value set in the engine by some other client.
    static void SetInEngine(const sParameterCase& c, int value)
    {
        const UBYTE bytes[2] = {UBYTE(c.mPayloadSize == 1 ? value : value >> 8), UBYTE(value)};
        Post(Handle(c.mObject), c.mMethod, bytes, c.mPayloadSize);
        Pump();
    }
    static std::unique_ptr<cParamBinding> Bound(const sParameterCase& c)
    {
        return std::unique_ptr<cParamBinding>(new cParamBinding(QString::fromLatin1(c.mObject), c.mFamily, c.mBus));
    }
};
} // namespace

TEST_P(ParamBinding, SyncsAtOnceThenFollowsTheEngineAndSetsIt)
{
    const sParameterCase& c = GetParam();
    SetInEngine(c, c.mFirst);
    ASSERT_EQ(c.mEngineValue(*this), c.mFirst);
    const int before = Subscribers(c.mObject, c.mMethod);

    // The current value arrives with the link, no change needed.
    auto binding = Bound(c);
    ASSERT_TRUE(binding->IsLinked());
    EXPECT_TRUE(PumpUntil([&] { return binding->value() == c.mFirst; }));
    EXPECT_EQ(Subscribers(c.mObject, c.mMethod), before + 1);

    // The engine changed by another client reaches the value.
    SetInEngine(c, c.mSecond);
    EXPECT_TRUE(PumpUntil([&] { return binding->value() == c.mSecond; }));

    // The user's value reaches the engine and, through it, another control on the same parameter.
    auto other = Bound(c);
    ASSERT_TRUE(PumpUntil([&] { return other->value() == c.mSecond; }));
    binding->setValue(c.mFirst);
    EXPECT_EQ(binding->value(), c.mFirst);
    EXPECT_TRUE(PumpUntil([&] { return c.mEngineValue(*this) == c.mFirst; }));
    EXPECT_TRUE(PumpUntil([&] { return other->value() == c.mFirst; }));
}

TEST_P(ParamBinding, AGestureHoldsTheEngineBackUntilItEnds)
{
    const sParameterCase& c = GetParam();
    SetInEngine(c, c.mSecond);
    auto touched = Bound(c);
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
    Settle();
    EXPECT_EQ(touched->value(), c.mFirst);

    touched->endGesture();
    EXPECT_FALSE(touched->gesture());
    EXPECT_EQ(touched->value(), c.mSecond);

    // A value the user sets after a held change supersedes it.
    touched->beginGesture();
    SetInEngine(c, c.mFirst);
    ASSERT_TRUE(PumpUntil([&] { return watcher->value() == c.mFirst; }));
    touched->setValue(c.mSecond);
    touched->endGesture();
    Settle();
    EXPECT_EQ(touched->value(), c.mSecond);
    EXPECT_EQ(c.mEngineValue(*this), c.mSecond);
}

TEST_P(ParamBinding, GoingAwayOrMovingRemovesItsLink)
{
    const sParameterCase& c = GetParam();
    sParameterCase next = c; // the next bus of the same family
    ++next.mBus;
    ++next.mMethod;
    const int before = Subscribers(c.mObject, c.mMethod);
    const int beforeNext = Subscribers(c.mObject, next.mMethod);

    auto binding = Bound(c);
    const std::string local = binding->GetLocalName();
    ASSERT_TRUE(PumpUntil([&] { return Subscribers(c.mObject, c.mMethod) == before + 1; }));

    // Another bus: the old link goes, the new one comes with its value.
    SetInEngine(c, c.mFirst);
    SetInEngine(next, c.mSecond);
    binding->setBus(next.mBus);
    EXPECT_TRUE(PumpUntil([&] {
        return Subscribers(c.mObject, c.mMethod) == before && Subscribers(c.mObject, next.mMethod) == beforeNext + 1;
    }));
    EXPECT_TRUE(PumpUntil([&] { return binding->value() == c.mSecond; }));
    SetInEngine(c, c.mSecond); // the old bus no longer reaches it
    SetInEngine(next, c.mFirst);
    EXPECT_TRUE(PumpUntil([&] { return binding->value() == c.mFirst; }));

    binding.reset();
    EXPECT_TRUE(PumpUntil([&] { return Subscribers(c.mObject, next.mMethod) == beforeNext; }));
    EXPECT_EQ(Handle(local.c_str()), KVNet::cNoHandle);
}

INSTANTIATE_TEST_SUITE_P(EngineObjects, ParamBinding, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<sParameterCase>& info) {
                             return info.param.mPayloadSize == 2 ? std::string("MixFader") : std::string("InputMute");
                         });

TEST_P(ParamBinding, ABindingDeletedByAnotherOneDeliveredInTheSameCallIsSkipped)
{
    const sParameterCase& c = GetParam();
    SetInEngine(c, c.mFirst);
    std::unique_ptr<cParamBinding> bindings[2] = {Bound(c), Bound(c)};
    ASSERT_TRUE(PumpUntil([&] { return bindings[0]->value() == c.mFirst && bindings[1]->value() == c.mFirst; }));

    // Both get the change in one delivery; the first shown takes the other away.
    for (int i = 0; i < 2; ++i)
        QObject::connect(bindings[i].get(), &cParamBinding::valueChanged, [&bindings, i] { bindings[1 - i].reset(); });
    SetInEngine(c, c.mSecond);
    EXPECT_TRUE(PumpUntil([&] { return !bindings[0] || !bindings[1]; }));
    Settle();
    const cParamBinding* left = bindings[0] ? bindings[0].get() : bindings[1].get();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->value(), c.mSecond);
}

using ParamBindingRefusals = ParamBinding;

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
    const sRefused refused[] = {
        {"Mix Mixr", MixMixerProtocol::eFader, 0, 0, "no object kind \"Mix Mixr\""},
        {"Mix Mixer", MixMixerProtocol::cNumberOfFamilies, 0, 0, "has no parameter family"},
        {"Mix Mixer", MixMixerProtocol::eFader, MixMixerProtocol::cNumberOfMixes, 0, "has no parameter family"},
        {"Mix Mixer", MixMixerProtocol::eAuxGain, 0, 64, "has no parameter family"},
        {"Input Mixer", InputMixerProtocol::eMute, -1, 0, "has no parameter family"},
    };
    for (const sRefused& r : refused)
    {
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
    for (int value : {256, -1})
    {
        cTraceCapture trace;
        mute.setValue(value);
        EXPECT_EQ(mute.value(), 0);
        EXPECT_TRUE(trace.Contains("refused")) << value;
    }
    Settle();
    EXPECT_FALSE(Find<cInputMixer>(InputMixerProtocol::cName).GetInputMute(5));
}

TEST_F(ParamBindingRefusals, AnObjectOnAnotherUnitIsLinkedByItsKind)
{
    cLinkCommandRecorder recorder;
    cTraceCapture trace; // the unit is not there to link to
    cParamBinding binding(QStringLiteral("Tarvex/Mix Mixer"), MixMixerProtocol::eMute, 2);
    EXPECT_TRUE(binding.IsLinked());
    ASSERT_EQ(recorder.Lines().size(), 1u);
    EXPECT_EQ(recorder.Commands()[0].mSourceMethod, ParameterFamily::Method(MixMixerProtocol::eMute, 2));
    EXPECT_STREQ(recorder.Commands()[0].mSourcePath, "Tarvex/Mix Mixer");
}

TEST_F(ParamBindingRefusals, AQmlItemBindsByFamilyNameAndLinksOnce)
{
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
    const int engineFader = GainToUWORD(Find<cMixMixer>("Mix Mixer").GetMixAttributes(3).mMainGain.mCurrent);
    const int muteSubscribers = Subscribers("Input Mixer", muteMethod);

    cLinkCommandRecorder recorder;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(cForm, QUrl(QStringLiteral("qrc:/test/ParamBindingForm.qml")));
    std::unique_ptr<QObject> form(component.create());
    ASSERT_TRUE(form) << component.errorString().toStdString();

    // One link each, made when the item is complete, not one per property set.
    std::vector<std::pair<std::string, int>> links;
    for (const sParameterLinkingCommand& command : recorder.Commands())
        links.emplace_back(command.mSourcePath, command.mSourceMethod);
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links,
              (std::vector<std::pair<std::string, int>>{{"Input Mixer", muteMethod}, {"Mix Mixer", faderMethod}}));
    EXPECT_TRUE(PumpUntil([&] { return form->property("fader").toInt() == engineFader; }));

    EXPECT_TRUE(PumpUntil([&] { return Subscribers("Input Mixer", muteMethod) == muteSubscribers + 1; }));

    // From QML to the engine.
    QQmlProperty(form.get(), QStringLiteral("mute")).write(1);
    EXPECT_TRUE(PumpUntil([&] { return Find<cInputMixer>("Input Mixer").GetInputMute(7); }));

    form.reset();
    EXPECT_TRUE(PumpUntil([&] { return Subscribers("Input Mixer", muteMethod) == muteSubscribers; }));
}
