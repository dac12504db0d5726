/*
 * Checks, by recording the link commands that come out, how requests to tie surface controls to
 * QML-side objects become parameter links. A request names a control, the utility builds both
 * object names, and the link is either queued or sent at once depending on shared static state: a
 * reset starts queuing, and processing the batch sends what waits and lets later requests straight
 * through. Because that state outlives a test, the fixture drains it before and after. The first
 * tests cover queuing, naming and refusals; the later ones run tables of requests against expected
 * command lines built from a shape code.
 */
#include "ZEMEditor/OnScreenSurface/cQmlAssignmentsUtility.h"

#include "ZEMEditor/OnScreenSurface/cQmlGeneralUtility.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"

#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using tLines = std::vector<std::string>;

// Shared base for the tests below. The recorder lives between SetUp and TearDown only, so commands
// sent by the draining at either end don't appear in a test's lines. The utility itself is a
// singleton with static queue state, so a test that depends on queuing or on immediate sending
// sets that mode itself.
class QmlAssignmentsUtility : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Whatever an earlier test left queued goes to the builder before
        // this test records.
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        // Created after the drain, so Lines() starts empty for the test body.
        mRecorder.reset(new cLinkCommandRecorder);
    }
    void TearDown() override
    {
        // Recording ends first, because the steps that follow may send commands that belong to no
        // expectation.
        mRecorder.reset();
        // Drops the surface connection and with it the host prefix. Otherwise a test that
        // connected to "stage-left" would leave its prefix in the names the next test expects.
        cSurfaceDiscovery::DeleteInstance();
        // Sends what the test left queued while the router is still up; the tests that end in
        // queuing mode rely on this to leave the utility sending at once.
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        cRouterFixture::TearDown();
    }
    static void ConnectSurface(const char* hostPrefix)
    {
        // Connecting is done under the poll lock, which is released again when the helper returns.
        // The prefix decides the surface-side names: "" leaves them bare, while "stage-left" turns
        // them into "stage-left/Control Surface ...".
        cSyscallPollLocker lock;
        cSurfaceDiscovery::Instance()->Connect(hostPrefix, nullptr);
    }
    // Returns a copy, so a list taken before mRecorder->Clear() would keep its lines. It needs a
    // live recorder, meaning it can be called from a test body but not after TearDown has reset
    // it.
    tLines Lines() const { return mRecorder->Lines(); }
    // Hands out the singleton as const: the link requests are const methods, although they add to
    // the static queue or send commands.
    static const cQmlAssignmentsUtility& Utility() { return *cQmlAssignmentsUtility::GetInstance(); }

    std::unique_ptr<cLinkCommandRecorder> mRecorder;
};
} // namespace

// Follows one request from queue to command. Three requests give four links, nothing goes out
// before the batch is processed, and the batch keeps the request order and each link's own
// direction and sync flag. No surface is connected here, so the surface names carry no prefix.
TEST_F(QmlAssignmentsUtility, RequestsWaitForTheBatch_ThenGoInOrderWithTheirOwnDirection_LaterOnesAtOnce)
{
    // Switches to queuing. SetUp has just processed the batch, which leaves the utility sending at
    // once, so without this line the three requests would be recorded immediately.
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceChannelMuteSwitchLink(3);
    Utility().createControlSurfaceChannelMotorFaderLink(3);
    Utility().createControlSurfaceMainLeftMeterLink();
    EXPECT_TRUE(Lines().empty());
    // One for the mute switch, two for the motor fader and one for the meter. A continuous control
    // takes two links: its range at 0x1002, one-way, and its value at 0x1000, two-way.
    EXPECT_EQ(cQmlAssignmentsUtility::GetNumberOfDelayedAssignments(), 4);

    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    // Strip numbers differ between the two sides: the surface name pads to two digits, "03", and
    // the QML name uses the plain "3". The fader's range precedes its value, and the meter goes
    // out with sync 0 on parameter 0x1001 at both ends.
    EXPECT_EQ(Lines(),
              (tLines{
                  "Control Surface Channel 03 Mute Switch 0x1000 -> Editor Qml Control Surface Channel 3 Mute "
                  "Switch 0x1000 sync 1 remove 0 bidirectional 1",
                  "Control Surface Motor Fader 03 0x1002 -> Editor Qml Control Surface Motor Fader 3 0x1002 "
                  "sync 1 remove 0 bidirectional 0",
                  "Control Surface Motor Fader 03 0x1000 -> Editor Qml Control Surface Motor Fader 3 0x1000 "
                  "sync 1 remove 0 bidirectional 1",
                  "Control Surface Main Meter Left 0x1001 -> Editor Qml Control Surface Main Left Meter 0x1001 "
                  "sync 0 remove 0 bidirectional 0",
              }));
    EXPECT_EQ(cQmlAssignmentsUtility::GetNumberOfDelayedAssignments(), 0);

    mRecorder->Clear();
    // No reset has happened since the batch, so this request is sent directly and shows up as one
    // line without further processing.
    Utility().createControlSurfacePAFLLedLink();
    EXPECT_EQ(Lines().size(), 1u);
    // A second batch finds nothing to send.
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    // Still the one line from before: processing again neither repeats the earlier batch nor
    // resends a link that went out directly.
    EXPECT_EQ(Lines().size(), 1u);

    // After a reset requests queue again; what was queued before it is still sent.
    mRecorder->Clear();
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceHomeSwitchLink();
    // A second reset with a request already waiting. It must not empty the queue, or the Home
    // switch link would be lost.
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceGoSwitchLink();
    EXPECT_TRUE(Lines().empty());
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    // ASSERT rather than EXPECT, because the two indexed reads below would run past the end of a
    // shorter list.
    ASSERT_EQ(Lines().size(), 2u);
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text. The rest of the line is left unchecked here, as the link's form is covered
    // elsewhere.
    EXPECT_EQ(Lines()[0].rfind("Control Surface Home Switch 0x1000", 0), 0u);
    EXPECT_EQ(Lines()[1].rfind("Control Surface Go Switch 0x1000", 0), 0u);
}

// One or two examples of each kind of link, with the whole command written out by hand. The tables
// further down build their expected lines with a helper; these literal strings check the same
// format independently of it.
TEST_F(QmlAssignmentsUtility, EachShapeLinksItsParametersDirectionAndSync)
{
    ConnectSurface("");
    // Ends any queuing, so each request below reaches the recorder before the call returns.
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    const cQmlAssignmentsUtility& u = Utility();
    // A request and the full list of lines it should produce. The list form is needed because
    // rotaries give two lines where switches, LEDs and meters give one.
    struct sCase
    {
        // Each lambda captures the utility reference by reference. That holds because the
        // reference and the table both live in this test body and the calls are made before it
        // ends.
        std::function<void()> mLink;
        tLines mLines;
    };
    // For the bank switchers the parameter is a base plus the channel index, counted from 0.
    // Pre/post LED on bank 2, channel 3 gives 4941 + 3 = 4944, printed as 0x1350; the name on bank
    // 3, channel 5 gives 5330 + 5 = 5335, or 0x14D7. Bank 1 is the left switcher, 2 the middle and
    // 3 the right. Pre/post and On switches run from the QML object to the switcher with sync 0,
    // the reverse of the other links here.
    const std::vector<sCase> cases = {
        {[&] { u.createControlSurfaceChannelMuteSwitchLink(7); },
         {"Control Surface Channel 07 Mute Switch 0x1000 -> Editor Qml Control Surface Channel 7 Mute Switch 0x1000 "
          "sync 1 remove 0 bidirectional 1"}},
        {[&] { u.createControlSurfaceChannelDCAMuteLEDLink(12); },
         {"Control Surface Channel 12 DCA Mute LED 0x1000 -> Editor Qml Control Surface Channel 12 DCA Mute LED "
          "0x1000 sync 1 remove 0 bidirectional 0"}},
        {[&] { u.createControlSurfaceChannelPrePostSwitchLink(2, 0); },
         {"Editor Qml Control Surface Bank 2 Channel 0 PrePost Switch 0x1000 -> Channel Middle Bank Switcher 0x1329 "
          "sync 0 remove 0 bidirectional 1"}},
        {[&] { u.createControlSurfaceChannelPrePostLEDLink(2, 3); },
         {"Channel Middle Bank Switcher 0x1350 -> Editor Qml Control Surface Bank 2 Channel 3 PrePost LED 0x1000 "
          "sync 1 remove 0 bidirectional 0"}},
        // Any other bank number is the left bank's switcher.
        {[&] { u.createControlSurfaceChannelOnModeLink(9, 1); },
         {"Channel Left Bank Switcher 0x13DE -> Editor Qml Control Surface Bank 9 Channel 1 On Mode 0x1000 sync 1 "
          "remove 0 bidirectional 0"}},
        {[&] { u.createControlSurfaceChannelNameLink(3, 5); },
         {"Channel Right Bank Switcher 0x14D7 -> Editor Qml Control Surface Bank 3 Channel 5 Channel Name 0x1000 "
          "sync 1 remove 0 bidirectional 0"}},
        {[&] { u.createControlSurfaceCopySwitchLink(); },
         {"Surface Switch Manager 0x1002 -> Editor Qml Control Surface Copy Switch 0x1000 sync 1 remove 0 "
          "bidirectional 1"}},
        {[&] { u.createControlSurfaceSpillActiveSwitchLink(); },
         {"Bank Switcher Manager 0x1018 -> Editor Qml Control Surface Spill Active Switch 0x1000 sync 1 remove 0 "
          "bidirectional 1"}},
        {[&] { u.createControlSurfacePEQLFWidthRotaryLink(); },
         {"Control Surface PEQ LF Freq Width Rotary - Child 02 0x1002 -> Editor Qml Control Surface PEQ LF Width "
          "Rotary 0x1002 sync 1 remove 0 bidirectional 0",
          "Control Surface PEQ LF Freq Width Rotary - Child 02 0x1000 -> Editor Qml Control Surface PEQ LF Width "
          "Rotary 0x1000 sync 1 remove 0 bidirectional 1"}},
        {[&] { u.createControlSurfaceChannelRotaryLink(7, 5); },
         {"Control Surface Channel Rotary 05 - Child 07 0x1002 -> Editor Qml Control Surface Channel Rotary 5 Child "
          "7 0x1002 sync 1 remove 0 bidirectional 0",
          "Control Surface Channel Rotary 05 - Child 07 0x1000 -> Editor Qml Control Surface Channel Rotary 5 Child "
          "7 0x1000 sync 1 remove 0 bidirectional 1"}},
        {[&] { u.createControlSurfaceFaderBankLayerPeakLEDLink(2, 6); },
         {"Control Surface Fader Bank 02 Layer 06 Peak LED 0x1000 -> Editor Qml Control Surface Fader Bank 2 Layer 6 "
          "Peak LED 0x1000 sync 1 remove 0 bidirectional 0"}},
        // The soft-key LED is two-way, unlike every other LED.
        {[&] { u.createControlSurfaceSoftKeyLedLink(26); },
         {"Control Surface User 26 LED 0x1000 -> Editor Qml Control Surface Soft Key 26 Led 0x1000 sync 1 remove 0 "
          "bidirectional 1"}},
        {[&] { u.createControlSurfaceSettingsSoftLower3RotaryLEDLink(); },
         {"Control Surface Settings Soft Lower 3 Rotary LED 0x1000 -> Editor Qml Control Surface Settings Soft Lower "
          "3 Rotary LED 0x1000 sync 1 remove 0 bidirectional 0"}},
        {[&] { u.createControlSurfaceSetupTarvexSwitchLink(QStringLiteral(" Right")); },
         {"Control Surface Setup Tarvex Switch 0x1000 -> Editor Qml Control Surface Setup Tarvex Switch Right 0x1000 "
          "sync 1 remove 0 bidirectional 1"}},
        {[&] { u.createControlSurfaceTalkAssignLevelSwitchLink(); },
         {"Control Surface Talk Assign-Level Switch 0x1000 -> Editor Qml Control Surface Talk Assign Level Switch "
          "0x1000 sync 1 remove 0 bidirectional 1"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        // Without clearing, the lines of earlier cases would still be in the list and each
        // comparison after the first would fail.
        mRecorder->Clear();
        cases[i].mLink();
        // Compares the complete list, so an extra or repeated link fails as well as a wrong one.
        // The index identifies the case, since the lambdas have no name to print.
        EXPECT_EQ(Lines(), cases[i].mLines) << "case " << i;
    }
}

// The name functions only build strings: calling them must not queue or send a link. The exact
// text matters because links address objects by name, so a changed letter or letter case on one
// side would point to a different object.
TEST_F(QmlAssignmentsUtility, NamesArePlainAndUnprefixed_AndCreateNothing)
{
    // A connected unit with a prefix makes the contrast visible: none of the names below may begin
    // with "stage-left/".
    ConnectSurface("stage-left");
    const cQmlAssignmentsUtility& u = Utility();
    EXPECT_EQ(u.qmlControlSurfaceChannelMuteSwitchName(3), "Editor Qml Control Surface Channel 3 Mute Switch");
    EXPECT_EQ(u.qmlControlSurfaceMetersSwitchName(), "Editor Qml Control Surface Meters Switch");
    // The postfix is appended exactly as given, so the caller supplies the separating space.
    // Passing "Right" without it would give "SwitchRight".
    EXPECT_EQ(u.qmlControlSurfaceMetersSwitchName(QStringLiteral(" Right")),
              "Editor Qml Control Surface Meters Switch Right");
    EXPECT_EQ(u.qmlControlSurfaceChannePeakLEDName(1, 11), "Editor Qml Control Surface Bank 1 Channel 11 Channel Peak");
    EXPECT_EQ(u.qmlControlSurfaceProcessingSoftUpperRotaryLEDName(2),
              "Editor Qml Control Surface Proc Soft Upper 2 Rotary LED");
    // The spelling in this string is part of the object's name and the same text is expected again
    // in the table of numbered keys; both sides have to change together.
    EXPECT_EQ(u.qmlControlSurfaceEncoderFunctionSwitchName(4), "Editor Qml Control Surface Endcoder Function 4 Switch");
    EXPECT_EQ(u.qmlControlSurfaceChannelPadSwitchName(17), "Editor Qml Channel 17 Pad Switch");
    // The first argument is the child and the second the strip, though the text shows them the
    // other way round: (2, 30) becomes "Rotary 30 Child 2".
    EXPECT_EQ(u.qmlControlSurfaceChannelRotaryName(2, 30), "Editor Qml Control Surface Channel Rotary 30 Child 2");
    EXPECT_EQ(cQmlAssignmentsUtility::GetNumberOfDelayedAssignments(), 0);
    // Does two jobs: it shows that no name call left anything behind, and it makes sure the link
    // requests that follow are sent at once.
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    EXPECT_TRUE(Lines().empty());

    // Connected, the surface side carries the unit's prefix; the QML side never.
    u.createControlSurfaceChannelMuteSwitchLink(3);
    // The prefix and a slash go before the surface object only. The QML object belongs to this
    // program, so its name is the same whichever unit is connected.
    EXPECT_EQ(Lines(), (tLines{"stage-left/Control Surface Channel 03 Mute Switch 0x1000 -> Editor Qml Control "
                               "Surface Channel 3 Mute Switch 0x1000 sync 1 remove 0 bidirectional 1"}));
    mRecorder->Clear();
    u.createControlSurfaceChannelColorLink(1, 0);
    // Bank switchers are on the surface side too and get the same prefix. Channel 0 adds nothing
    // to the base, so the colour parameter is 5366 itself, 0x14F6.
    EXPECT_EQ(Lines(), (tLines{"stage-left/Channel Left Bank Switcher 0x14F6 -> Editor Qml Control Surface Bank 1 "
                               "Channel 0 Channel Color 0x1000 sync 1 remove 0 bidirectional 0"}));
}

// Covers numbers outside the known ranges. The request is dropped with a trace, and neither the
// recorder nor the queue may see a partial link, such as a range without its value.
TEST_F(QmlAssignmentsUtility, UnknownRotaryTypesAndBanksLinkNothing)
{
    ConnectSurface("");
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    cTraceCapture trace;
    // Child 0 and child 8 lie just outside what is accepted; children 3 and 7 are linked
    // successfully by other tests here. Strip 5 is the same in both calls, so only the child
    // number can cause the refusal.
    Utility().createControlSurfaceChannelRotaryLink(0, 5);
    Utility().createControlSurfaceChannelRotaryLink(8, 5);
    EXPECT_EQ(trace.CountPrinted("Unknown rotary type"), 2);
    // The strip displays go through the surface model's names: a bank it does
    // not have is traced and nothing waits for it, queued or not.
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    // These two differ from the On and Pre/Post requests, where an unknown bank falls back to the
    // left switcher. Here banks 0 and 4 are refused, because the name lookup has an entry for
    // banks 1 to 3 only.
    Utility().createControlSurfaceChannelPeakLEDLink(0, 1);
    Utility().createControlSurfaceChannelTypeLink(4, 1);
    // Queuing mode is on, so a request that was merely postponed would be counted here.
    EXPECT_EQ(cQmlAssignmentsUtility::GetNumberOfDelayedAssignments(), 0);
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    // The recorder has not been cleared in this test, so this covers the two rotary requests at
    // the top as well as the two bank requests.
    EXPECT_TRUE(Lines().empty());
    // The traced bank number is the argument less one: bank 0 is reported as -1 and bank 4 as 3.
    EXPECT_TRUE(trace.Contains("Unknown Bank -1"));
    EXPECT_TRUE(trace.Contains("Unknown Bank 3"));
}

// Moves the talk switch between two parameters of the channel mapper. Both ends of this link are
// named without "Editor Qml": no QML object takes part, and the commands bypass the queue that
// other requests go through.
TEST_F(QmlAssignmentsUtility, TalkRelinkGoesAtOnceEvenWhileQueuing)
{
    // Queuing is switched on purely to prove that the relink ignores it.
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().relinkSurfaceTalkbackSwitch(true);
    Utility().relinkSurfaceTalkbackSwitch(false);
    // Each call removes one link before adding the other, so the switch is never tied to both
    // parameters. With true, 0x10E4 is removed and 0x10E3 added; with false it is the reverse. The
    // order of the lines is checked, not just their presence.
    EXPECT_EQ(Lines(),
              (tLines{
                  "Channel Mapper 0x10E4 -> Control Surface Talk Switch 0x1000 sync 1 remove 1 bidirectional 1",
                  "Channel Mapper 0x10E3 -> Control Surface Talk Switch 0x1000 sync 1 remove 0 bidirectional 1",
                  "Channel Mapper 0x10E3 -> Control Surface Talk Switch 0x1000 sync 1 remove 1 bidirectional 1",
                  "Channel Mapper 0x10E4 -> Control Surface Talk Switch 0x1000 sync 1 remove 0 bidirectional 1",
              }));
    // Nothing was queued alongside the direct commands, so a later batch can't replay an outdated
    // talk link.
    EXPECT_EQ(cQmlAssignmentsUtility::GetNumberOfDelayedAssignments(), 0);
}

// Separates two limits: a name over 63 characters is traced but still linked, while one too long
// for its path field stops the whole link.
TEST_F(QmlAssignmentsUtility, LongNamesAreTraced_NamesThatDoNotFitArePassedOver)
{
    // The longest host prefix.
    ConnectSurface("abcdefghijklmnop");
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    cTraceCapture trace;
    // Values on both sides of the first limit: 62 and 63 pass silently, 64 is the first to be
    // reported.
    for (int length : {62, 63, 64})
        Utility().CheckNameLength(std::string(std::size_t(length), 'n').c_str());
    EXPECT_EQ(trace.CountPrinted("too long"), 1);
    EXPECT_TRUE(trace.Contains("too long (64)"));

    // 64 characters with the prefix still fit their field, traced and linked.
    const QString postFix(64 - int(std::strlen("Editor Qml Control Surface FX Switch")), QLatin1Char('x'));
    // "Editor Qml Control Surface FX Switch" has 36 characters, so the postfix is 28 and the QML
    // name comes to exactly 64. The surface name doesn't take the postfix and stays well below the
    // limit: 17 for the prefix plus 25 is 42.
    Utility().createControlSurfaceFXSwitchLink(postFix);
    ASSERT_EQ(Lines().size(), 1u);
    // The count runs on from the check above: one trace for the bare 64-character string and one
    // for this link's QML name.
    EXPECT_EQ(trace.CountPrinted("too long"), 2);

    // A name that would not fit a path field is refused whole, never cut.
    mRecorder->Clear();
    // The QML name now has 36 + 120 = 156 characters. Cutting it to fit would address some other
    // object, so no command may be sent at all.
    Utility().createControlSurfaceFXSwitchLink(QString(120, QLatin1Char('y')));
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(trace.Contains("does not fit"));
}

// Runs the same utility from QML, where it is used as a singleton by name, without an instance.
// The general utility and the switch driver are instead created as ordinary QML objects, which
// shows that their registrations work under the imported modules.
TEST_F(QmlAssignmentsUtility, QmlCallsTheSingletonAndCreatesTheSurfaceTypes)
{
    // The types must be registered before the component is given its source, since its imports and
    // type names are resolved from these registrations.
    cQmlAssignmentsUtility::RegisterQmlType();
    cQmlGeneralUtility::RegisterQmlType();
    cQtSignalSlotSwitchNonPollingDriver::RegisterQmlType();
    // Makes the request in Component.onCompleted go straight to the recorder instead of waiting in
    // the queue.
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Calling the name function with and without its argument shows that the default value works
    // from QML too. The link request passes ' Right' with a leading space, which ends up in the
    // QML object's name only.
    component.setData("import QtQml 2.0\n"
                      "import KVQml 1.0\n"
                      "import KVDrivers 1.0\n"
                      "QtObject {\n"
                      "  property string plain: QmlAssignmentsUtility.qmlControlSurfaceMetersSwitchName()\n"
                      "  property string right: QmlAssignmentsUtility.qmlControlSurfaceMetersSwitchName(' Right')\n"
                      "  property QtObject general: QmlGeneralUtility {}\n"
                      "  property bool madeGeneral: general !== null\n"
                      "  property QtObject key: QtSignalSlotSwitchNonPollingDriver {\n"
                      "    netObjectName: 'Editor Qml Test Key'\n"
                      "  }\n"
                      "  property string keyName: key.netObjectName\n"
                      "  Component.onCompleted: QmlAssignmentsUtility.createControlSurfaceMetersSwitchLink(' Right')\n"
                      "}\n",
                      QUrl());
    // create() runs the bindings and Component.onCompleted before it returns, so the properties
    // and the recorded link can be checked right away. The caller owns the returned object, hence
    // the unique_ptr.
    std::unique_ptr<QObject> root(component.create());
    // A QML error gives a null root; the component's error text is printed because the failure
    // would otherwise say nothing about the cause.
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("plain").toString(), "Editor Qml Control Surface Meters Switch");
    EXPECT_EQ(root->property("right").toString(), "Editor Qml Control Surface Meters Switch Right");
    EXPECT_TRUE(root->property("madeGeneral").toBool());
    EXPECT_EQ(root->property("keyName").toString(), "Editor Qml Test Key");
    EXPECT_EQ(Lines(), (tLines{"Control Surface Meters Switch 0x1000 -> Editor Qml Control Surface Meters Switch "
                               "Right 0x1000 sync 1 remove 0 bidirectional 1"}));
    // Destroys the QML objects, the switch driver among them, while the engine and the router are
    // still alive.
    root.reset();
}

namespace
{
// One row of the surface control link table: the link request, the QML-side
// object, the surface object, the surface parameter and the link's shape.
struct sLinkRow
{
    // Takes the utility as a parameter, so the rows can use lambdas without captures and be
    // written before any utility is at hand.
    std::function<void(const cQmlAssignmentsUtility&)> mLink;
    std::string mQml;
    std::string mSurface;
    // In decimal, as the rows write it; the helper below turns it into the hex form of the
    // recorded lines. Shape "3" doesn't read it, because such a control has two fixed parameters.
    int mParameter;
    // Text rather than a number, since "6a" and "6b" run in opposite directions.
    std::string mShape;
};

std::string Hex(int parameter)
{
    // Room for "0x", four digits and the terminator, with one character to spare. Parameters are
    // padded to four upper-case digits: 4096 gives "0x1000" and 4905 + 4 = 4909 gives "0x132D".
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", parameter);
    return text;
}

// The links each shape requests: 1 two-way key, 2 LED, 3 continuous
// controller (range then value), 4 meter, 5 surface switch manager key,
// 6a bank switcher key, 6b and 7 bank switcher displays.
tLines ShapeLines(const sLinkRow& row)
{
    // Short names for the pieces, so each return below reads in the order of the command: source,
    // arrow, target, flags.
    const std::string s = row.mSurface;
    const std::string q = row.mQml;
    const std::string p = Hex(row.mParameter);
    // Shapes 1 and 5 give the same form. They differ in the parameter: the switch manager rows use
    // 4098 to 4100 on one shared object, while most plain keys are an object of their own at 4096.
    if (row.mShape == "1" || row.mShape == "5")
        return {s + " " + p + " -> " + q + " 0x1000 sync 1 remove 0 bidirectional 1"};
    if (row.mShape == "2")
        return {s + " " + p + " -> " + q + " 0x1000 sync 1 remove 0 bidirectional 0"};
    // Range first and one-way, since limits come from the surface; then the value, which either
    // side may change. Swapping the two would fail the comparison.
    if (row.mShape == "3")
        return {s + " 0x1002 -> " + q + " 0x1002 sync 1 remove 0 bidirectional 0",
                s + " 0x1000 -> " + q + " 0x1000 sync 1 remove 0 bidirectional 1"};
    // The one shape that uses the row's parameter on both ends. A level meter row with 4097
    // expects 0x1001 -> 0x1001, and the gain reduction meter with 4096 expects 0x1000 -> 0x1000.
    if (row.mShape == "4")
        return {s + " " + p + " -> " + q + " " + p + " sync 0 remove 0 bidirectional 0"};
    // Source and target are exchanged: the QML object comes first and the bank switcher second.
    // Sync is 0 although the link is two-way.
    if (row.mShape == "6a")
        return {q + " 0x1000 -> " + s + " " + p + " sync 0 remove 0 bidirectional 1"};
    // Shapes 6b and 7 come here and give the same form as shape 2. So does a string that matches
    // none of the tests above, so a new shape needs its own branch before this line.
    return {s + " " + p + " -> " + q + " 0x1000 sync 1 remove 0 bidirectional 0"};
}

// Runs rows of link requests against lines computed from their shape. It adds only an unprefixed
// surface connection and immediate sending to the base fixture, which is why the rows can name
// surface objects without a host prefix.
class SurfaceControlLinkTable : public QmlAssignmentsUtility
{
protected:
    void SetUp() override
    {
        // The base comes first: it brings up the router that the connection needs and creates the
        // recorder.
        QmlAssignmentsUtility::SetUp();
        ConnectSurface("");
        // Connecting comes before this, so anything it may have queued is sent here, and the rows
        // that follow find an empty queue and immediate sending. What is recorded meanwhile is
        // cleared before the first row.
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
    }
    void ExpectRows(const std::vector<sLinkRow>& rows)
    {
        for (const sLinkRow& row : rows)
        {
            // Each row is judged on its own lines, independent of the rows before it and of what
            // was recorded during SetUp.
            mRecorder->Clear();
            row.mLink(Utility());
            // The QML name is printed on a mismatch to tell which row failed; the loop then goes
            // on, so one run reports all the wrong rows.
            EXPECT_EQ(Lines(), ShapeLines(row)) << row.mQml;
        }
    }
};

using U = cQmlAssignmentsUtility;
} // namespace

// Controls addressed by a strip number alone. Strip 9 has a single digit on purpose: it shows the
// padded "09" on the surface side next to the plain "9" on the QML side, which a two-digit strip
// would hide.
TEST_F(SurfaceControlLinkTable, StripControlsByStripNumber)
{
    // Some names don't follow from the request. Select and display select are two QML objects tied
    // to the same surface switch, "Channel 09 Select Switch", and the Mix LED's surface object is
    // called "Mix Switch LED". The rotary request takes the child first, so (3, 9) is strip 9,
    // child 3.
    ExpectRows({
        {[](const U& u) { u.createControlSurfaceChannelMuteSwitchLink(9); },
         "Editor Qml Control Surface Channel 9 Mute Switch", "Control Surface Channel 09 Mute Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceChannelDCAMuteLEDLink(9); },
         "Editor Qml Control Surface Channel 9 DCA Mute LED", "Control Surface Channel 09 DCA Mute LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceChannelSelectSwitchLink(9); },
         "Editor Qml Control Surface Channel 9 Select Switch", "Control Surface Channel 09 Select Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceChannelDisplaySelectSwitchLink(9); },
         "Editor Qml Control Surface Channel Display 9 Select Switch", "Control Surface Channel 09 Select Switch", 4096,
         "1"},
        {[](const U& u) { u.createControlSurfaceChannelMixSwitchLink(9); },
         "Editor Qml Control Surface Channel 9 Mix Switch", "Control Surface Channel 09 Mix Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceChannelMixLEDLink(9); }, "Editor Qml Control Surface Channel 9 Mix LED",
         "Control Surface Channel 09 Mix Switch LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceChannelPAFLSwitchLink(9); },
         "Editor Qml Control Surface Channel 9 PAFL Switch", "Control Surface Channel 09 PAFL Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceChannelMotorFaderLink(9); }, "Editor Qml Control Surface Motor Fader 9",
         "Control Surface Motor Fader 09", 4096, "3"},
        {[](const U& u) { u.createControlSurfaceChannelRotaryLEDLink(9); }, "Editor Qml Control Surface 9 Rotary LED",
         "Control Surface Channel 09 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceChannelMeterLink(9); }, "Editor Qml Control Surface Channel Meter 9",
         "Control Surface Channel Meter 09", 4097, "4"},
        {[](const U& u) { u.createControlSurfaceChannelGRMeterLink(9); },
         "Editor Qml Control Surface Channel GR Meter 9", "Control Surface GR Meter 09", 4096, "4"},
        {[](const U& u) { u.createControlSurfaceChannelGateActiveLEDLink(9); },
         "Editor Qml Control Surface Channel Gate Active LED 9", "Control Surface Channel 09 Gate Active", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceChannelRotaryLink(3, 9); },
         "Editor Qml Control Surface Channel Rotary 9 Child 3", "Control Surface Channel Rotary 09 - Child 03", 4096,
         "3"},
    });
}

// Here the strips share one surface object per bank, and the parameter, not the name, picks the
// channel. Channel 4 is used so that a forgotten offset would show; channel 0 would match the bare
// base.
TEST_F(SurfaceControlLinkTable, StripControlsThroughTheBankSwitchers)
{
    const std::string middle = "Channel Middle Bank Switcher";
    // The sums keep base and channel apart: 4905 + 4 is 0x132D. The first six bases, 4905 to 5085,
    // lie 36 apart, so channel index 36 of one would already be channel 0 of the next. Only the On
    // and Pre/Post switches use shape 6a and send towards the switcher; their LEDs and modes, and
    // the displays, are read from it. The last two rows use channel 0, as they are there to check
    // the switcher's name for banks 1 and 3.
    ExpectRows({
        {[](const U& u) { u.createControlSurfaceChannelPrePostSwitchLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 PrePost Switch", middle, 4905 + 4, "6a"},
        {[](const U& u) { u.createControlSurfaceChannelPrePostLEDLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 PrePost LED", middle, 4941 + 4, "6b"},
        {[](const U& u) { u.createControlSurfaceChannelPrePostModeLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 PrePost Mode", middle, 4977 + 4, "6b"},
        {[](const U& u) { u.createControlSurfaceChannelOnSwitchLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 On Switch", middle, 5013 + 4, "6a"},
        {[](const U& u) { u.createControlSurfaceChannelOnLEDLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 On LED", middle, 5049 + 4, "6b"},
        {[](const U& u) { u.createControlSurfaceChannelOnModeLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 On Mode", middle, 5085 + 4, "6b"},
        {[](const U& u) { u.createControlSurfaceChannelRotaryTypeLink(2, 4); },
         "Editor Qml Control Surface Channel Rotary Type Bank 2 Strip 4", middle, 5555 + 4, "6b"},
        {[](const U& u) { u.createControlSurfaceChannelPeakLEDLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 Channel Peak", middle, 5480 + 4, "7"},
        {[](const U& u) { u.createControlSurfaceChannelNameLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 Channel Name", middle, 5330 + 4, "7"},
        {[](const U& u) { u.createControlSurfaceChannelTypeLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 Type Name", middle, 5438 + 4, "7"},
        {[](const U& u) { u.createControlSurfaceChannelColorLink(2, 4); },
         "Editor Qml Control Surface Bank 2 Channel 4 Channel Color", middle, 5366 + 4, "7"},
        // The three banks' switchers.
        {[](const U& u) { u.createControlSurfaceChannelOnLEDLink(1, 0); },
         "Editor Qml Control Surface Bank 1 Channel 0 On LED", "Channel Left Bank Switcher", 5049, "6b"},
        {[](const U& u) { u.createControlSurfaceChannelOnLEDLink(3, 0); },
         "Editor Qml Control Surface Bank 3 Channel 0 On LED", "Channel Right Bank Switcher", 5049, "6b"},
    });
}

// Keys numbered by bank and layer, or by a single number. Different values for bank and layer, 3
// and 5, make swapped arguments visible in both names.
TEST_F(SurfaceControlLinkTable, FaderBankLayersAndNumberedKeys)
{
    // The control surface and processing layer keys are separate QML objects on one surface
    // switch, "Fader Bank 03 Layer 05 Switch". Soft keys are called "User" on the surface, and
    // their LED uses shape 1 because it is two-way. The page keys have "Editor QML" in capitals,
    // unlike their neighbours, and the comparison is case-sensitive, so the rows must keep the
    // difference.
    ExpectRows({
        {[](const U& u) { u.createControlSurfaceFaderBankLayerSwitchLink(3, 5); },
         "Editor Qml Control Surface Fader Bank 3 Layer 5 Switch", "Control Surface Fader Bank 03 Layer 05 Switch",
         4096, "1"},
        {[](const U& u) { u.createControlSurfaceFaderBankLayerPeakLEDLink(3, 5); },
         "Editor Qml Control Surface Fader Bank 3 Layer 5 Peak LED", "Control Surface Fader Bank 03 Layer 05 Peak LED",
         4096, "2"},
        {[](const U& u) { u.createProcessingFaderBankLayerSwitchLink(3, 5); },
         "Editor Qml Processing Fader Bank 3 Layer 5 Switch", "Control Surface Fader Bank 03 Layer 05 Switch", 4096,
         "1"},
        {[](const U& u) { u.createControlSurfaceViewSwitchLink(4); }, "Editor Qml Control Surface View 4 Switch",
         "Control Surface View 04 Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceEncoderFunctionSwitchLink(7); },
         "Editor Qml Control Surface Endcoder Function 7 Switch", "Control Surface Encoder Function 07 Switch", 4096,
         "1"},
        {[](const U& u) { u.createControlSurfaceSoftKeySwitchLink(19); },
         "Editor Qml Control Surface Soft Key 19 Switch", "Control Surface User 19 Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceSoftKeyLedLink(19); }, "Editor Qml Control Surface Soft Key 19 Led",
         "Control Surface User 19 LED", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceProcessingPageSwitchLink(3); },
         "Editor QML Control Surface Processing Page 3 Switch", "Control Surface Processing East Page 03 Switch", 4096,
         "1"},
        {[](const U& u) { u.createControlSurfaceSettingsPageSwitchLink(3); },
         "Editor QML Control Surface Settings Page 3 Switch", "Control Surface Settings East Page 03 Switch", 4096,
         "1"},
    });
}

// Each request is made without its argument here, so these rows check that a missing postfix
// leaves both names unchanged. Names with a postfix are checked in the tests for link shapes, long
// names and QML.
TEST_F(SurfaceControlLinkTable, TouchScreenKeysWithAPostfix)
{
    // Switches use shape 1 and LEDs shape 2: a press or a change can come from either side, while
    // a lamp's state only travels towards the QML object. The Processing LED's QML name contains
    // "Setup Processing" although its switch and its surface object don't, so it can't be derived
    // from the switch's name.
    ExpectRows({
        {[](const U& u) { u.createControlSurfaceMetersSwitchLink(); }, "Editor Qml Control Surface Meters Switch",
         "Control Surface Meters Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceFXSwitchLink(); }, "Editor Qml Control Surface FX Switch",
         "Control Surface FX Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceIOSwitchLink(); }, "Editor Qml Control Surface IO Switch",
         "Control Surface IO Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceScenesSwitchLink(); }, "Editor Qml Control Surface Scenes Switch",
         "Control Surface Scenes Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceGangingSwitchLink(); }, "Editor Qml Control Surface Ganging Switch",
         "Control Surface Ganging Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceSetupTarvexSwitchLink(); },
         "Editor Qml Control Surface Setup Tarvex Switch", "Control Surface Setup Tarvex Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceSetupSurfaceSwitchLink(); },
         "Editor Qml Control Surface Setup Surface Switch", "Control Surface Setup Surface Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceSetupUtilitySwitchLink(); },
         "Editor Qml Control Surface Setup Utility Switch", "Control Surface Setup Utility Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceRoutingSwitchLink(); }, "Editor Qml Control Surface Routing Switch",
         "Control Surface Routing Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceProcessingSwitchLink(); },
         "Editor Qml Control Surface Processing Switch", "Control Surface Processing Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceMetersLEDLink(); }, "Editor Qml Control Surface Meters LED",
         "Control Surface Meters LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceFXLEDLink(); }, "Editor Qml Control Surface FX LED",
         "Control Surface FX LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceIOLEDLink(); }, "Editor Qml Control Surface IO LED",
         "Control Surface IO LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceScenesLEDLink(); }, "Editor Qml Control Surface Scenes LED",
         "Control Surface Scenes LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceGangingLEDLink(); }, "Editor Qml Control Surface Ganging LED",
         "Control Surface Ganging LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceSetupTarvexLEDLink(); }, "Editor Qml Control Surface Setup Tarvex LED",
         "Control Surface Setup Tarvex LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceSetupSurfaceLEDLink(); },
         "Editor Qml Control Surface Setup Surface LED", "Control Surface Setup Surface LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceSetupUtilityLEDLink(); },
         "Editor Qml Control Surface Setup Utility LED", "Control Surface Setup Utility LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceRoutingLEDLink(); }, "Editor Qml Control Surface Routing LED",
         "Control Surface Routing LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingLEDLink(); },
         "Editor Qml Control Surface Setup Processing LED", "Control Surface Processing LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceLibrariesSwitchLink(); }, "Editor QML Control Surface Libraries Switch",
         "Control Surface Libraries Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceSetupSwitchLink(); }, "Editor QML Control Surface Setup Switch",
         "Control Surface Setup Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceListenSwitchLink(); }, "Editor QML Control Surface Listen Switch",
         "Control Surface Listen Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceSettingsViewSwitchLink(); },
         "Editor Qml Control Surface Settings View Switch", "Control Surface Settings View Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceSettingsHelpSwitchLink(); },
         "Editor Qml Control Surface Settings Help Switch", "Control Surface Settings Help Switch", 4096, "1"},
    });
}

// Controls that exist once per surface and so take no number. Several are parameters of a manager
// object instead of objects of their own, and the parameter column is then what tells them apart.
TEST_F(SurfaceControlLinkTable, SurfaceWideKeysLEDsAndMeters)
{
    // Copy, Paste and Reset are parameters 4098, 4099 and 4100 of the one "Surface Switch
    // Manager"; a wrong number would still be a well-formed link, but to another key. Spill Active
    // is 4120, or 0x1018, of the bank switcher manager. The main meters use 4097 at both ends, and
    // "New" is called "Insert New Switch" on the surface.
    ExpectRows({
        {[](const U& u) { u.createControlSurfaceSpillActiveSwitchLink(); },
         "Editor Qml Control Surface Spill Active Switch", "Bank Switcher Manager", 4120, "1"},
        {[](const U& u) { u.createControlSurfaceRotaryFunctionIndexSwitchLink(); },
         "Editor Qml Control Surface Rotary Function Index Switch", "Control Surface Encoder Function Switch Manager",
         4096, "1"},
        {[](const U& u) { u.createControlSurfaceCopySwitchLink(); }, "Editor Qml Control Surface Copy Switch",
         "Surface Switch Manager", 4098, "5"},
        {[](const U& u) { u.createControlSurfacePasteSwitchLink(); }, "Editor Qml Control Surface Paste Switch",
         "Surface Switch Manager", 4099, "5"},
        {[](const U& u) { u.createControlSurfaceResetSwitchLink(); }, "Editor Qml Control Surface Reset Switch",
         "Surface Switch Manager", 4100, "5"},
        {[](const U& u) { u.createControlSurfacePAFLLedLink(); }, "Editor Qml Control Surface PAFL LED",
         "Control Surface PAFL LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePAFLClearSwitchLink(); },
         "Editor Qml Control Surface PAFL Clear Switch", "Control Surface PAFL Clear Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceMainLeftMeterLink(); }, "Editor Qml Control Surface Main Left Meter",
         "Control Surface Main Meter Left", 4097, "4"},
        {[](const U& u) { u.createControlSurfaceMainRightMeterLink(); }, "Editor Qml Control Surface Main Right Meter",
         "Control Surface Main Meter Right", 4097, "4"},
        {[](const U& u) { u.createControlSurfaceMainMonoMeterLink(); }, "Editor Qml Control Surface Main Mono Meter",
         "Control Surface Main Meter Mono", 4097, "4"},
        {[](const U& u) { u.createControlSurfaceTalkAssignLevelSwitchLink(); },
         "Editor Qml Control Surface Talk Assign Level Switch", "Control Surface Talk Assign-Level Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceTalkActiveLedLink(); }, "Editor Qml Control Surface Talk Active LED",
         "Control Surface Talk Active LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceTalkSwitchLink(); }, "Editor Qml Control Surface Talk Switch",
         "Control Surface Talk Switch", 4096, "1"},
        {[](const U& u) { u.createTalkbackSettingsLatchingLink(); }, "Editor Qml Talkback Settings Latching Switch",
         "Talkback Settings", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceHomeSwitchLink(); }, "Editor Qml Control Surface Home Switch",
         "Control Surface Home Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceStoreSwitchLink(); }, "Editor Qml Control Surface Store Switch",
         "Control Surface Store Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceNewSwitchLink(); }, "Editor Qml Control Surface New Switch",
         "Control Surface Insert New Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceUpdateSwitchLink(); }, "Editor Qml Control Surface Update Switch",
         "Control Surface Update Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfacePreviousSwitchLink(); }, "Editor Qml Control Surface Previous Switch",
         "Control Surface Previous Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceNextSwitchLink(); }, "Editor Qml Control Surface Next Switch",
         "Control Surface Next Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceGoSwitchLink(); }, "Editor Qml Control Surface Go Switch",
         "Control Surface Go Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceAutoLedLink(); }, "Editor Qml Control Surface Auto LED",
         "Control Surface Auto LED", 4096, "2"},
    });
}

// The keys, LEDs and rotaries for the channel being processed, again without numbers. Rotaries
// expect two lines per row and the rest one.
TEST_F(SurfaceControlLinkTable, ChannelProcessingKeysLEDsAndRotaries)
{
    // A rotary and its LED don't always share a stem on the surface: the HPF rotary is "HPF
    // Rotary" but its LED is "HPF Freq Rotary LED", and LPF does the same. The gain and trim LEDs
    // have "Preamp" in the surface name only. Names are therefore given in full on each row and
    // not put together from parts.
    ExpectRows({
        {[](const U& u) { u.createControlSurfaceLeftPrePostSwitchLink(); },
         "Editor Qml Control Surface Left Pre Post Switch", "Control Surface Left Pre Post Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceMiddlePrePostSwitchLink(); },
         "Editor Qml Control Surface Middle Pre Post Switch", "Control Surface Middle Pre Post Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceLeftAssignSwitchLink(); },
         "Editor Qml Control Surface Left Assign Switch", "Control Surface Left Assign Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceMiddleAssignSwitchLink(); },
         "Editor Qml Control Surface Middle Assign Switch", "Control Surface Middle Assign Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceSafesSwitchLink(); }, "Editor Qml Control Surface Safes Switch",
         "Control Surface Safes Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceFreezeInLayersSwitchLink(); },
         "Editor Qml Control Surface Freeze In Layers Switch", "Control Surface Freeze In Layers Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceGEQFaderFlipSwitchLink(); },
         "Editor Qml Control Surface GEQ Fader Flip Switch", "Control Surface GEQ Fader Flip Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurface48VSwitchLink(); }, "Editor QML Control Surface 48V Switch",
         "Control Surface 48V Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfacePadSwitchLink(); }, "Editor QML Control Surface Pad Switch",
         "Control Surface Pad Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfacePolaritySwitchLink(); }, "Editor QML Control Surface Polarity Switch",
         "Control Surface Polarity Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceHPFInSwitchLink(); }, "Editor QML Control Surface HPF In Switch",
         "Control Surface HPF In Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceLPFInSwitchLink(); }, "Editor QML Control Surface LPF In Switch",
         "Control Surface LPF In Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceInsertInSwitchLink(); }, "Editor QML Control Surface Insert In Switch",
         "Control Surface Insert In Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfacePreampPeakLEDLink(); }, "Editor Qml Control Surface Preamp Peak LED",
         "Control Surface Preamp Peak LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceInsertAssignedLEDLink(); },
         "Editor Qml Control Surface Insert Assigned LED", "Control Surface Insert Assigned LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceGainRotaryLEDLink(); }, "Editor Qml Control Surface Gain Rotary LED",
         "Control Surface Preamp Gain Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceTrimRotaryLEDLink(); }, "Editor Qml Control Surface Trim Rotary LED",
         "Control Surface Preamp Trim Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceHPFRotaryLEDLink(); }, "Editor Qml Control Surface HPF Rotary LED",
         "Control Surface HPF Freq Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceLPFRotaryLEDLink(); }, "Editor Qml Control Surface LPF Rotary LED",
         "Control Surface LPF Freq Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePreampGainRotaryLink(); },
         "Editor Qml Control Surface Preamp Gain Rotary", "Control Surface Preamp Gain Rotary", 4096, "3"},
        {[](const U& u) { u.createControlSurfacePreampTrimRotaryLink(); },
         "Editor Qml Control Surface Preamp Trim Rotary", "Control Surface Preamp Trim Rotary", 4096, "3"},
        {[](const U& u) { u.createControlSurfaceHPFRotaryLink(); }, "Editor Qml Control Surface HPF Rotary",
         "Control Surface HPF Rotary", 4096, "3"},
        {[](const U& u) { u.createControlSurfaceLPFRotaryLink(); }, "Editor Qml Control Surface LPF Rotary",
         "Control Surface LPF Rotary", 4096, "3"},
        {[](const U& u) { u.createControlSurfacePEQInSwitchLink(); }, "Editor Qml Control Surface PEQ In Switch",
         "Control Surface PEQ In Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfacePEQPeakLEDLink(); }, "Editor Qml Control Surface PEQ Peak LED",
         "Control Surface PEQ Peak LED", 4096, "2"},
    });
}

// The same six requests for each of the bands LF, LM, HM and HF: frequency, width and gain, first
// as rotaries and then as their LEDs. Writing out all four bands catches a request that was copied
// from one band and still names another.
TEST_F(SurfaceControlLinkTable, ParametricEQBandRotariesAndLEDs)
{
    // Frequency and width are two children of one surface rotary, "Freq Width Rotary": child 01 is
    // frequency and child 02 width. Gain has a rotary of its own, without children. The LEDs don't
    // follow this pairing: frequency and width each have their own, and their surface names leave
    // out "PEQ", as in "LF Freq Rotary LED", while the QML names keep it.
    ExpectRows({
        {[](const U& u) { u.createControlSurfacePEQLFFreqRotaryLink(); },
         "Editor Qml Control Surface PEQ LF Freq Rotary", "Control Surface PEQ LF Freq Width Rotary - Child 01", 4096,
         "3"},
        {[](const U& u) { u.createControlSurfacePEQLFWidthRotaryLink(); },
         "Editor Qml Control Surface PEQ LF Width Rotary", "Control Surface PEQ LF Freq Width Rotary - Child 02", 4096,
         "3"},
        {[](const U& u) { u.createControlSurfacePEQLFGainRotaryLink(); },
         "Editor Qml Control Surface PEQ LF Gain Rotary", "Control Surface PEQ LF Gain Rotary", 4096, "3"},
        {[](const U& u) { u.createControlSurfacePEQLFFreqRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ LF Freq Rotary LED", "Control Surface LF Freq Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQLFWidthRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ LF Width Rotary LED", "Control Surface LF Width Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQLFGainRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ LF Gain Rotary LED", "Control Surface LF Gain Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQLMFreqRotaryLink(); },
         "Editor Qml Control Surface PEQ LM Freq Rotary", "Control Surface PEQ LM Freq Width Rotary - Child 01", 4096,
         "3"},
        {[](const U& u) { u.createControlSurfacePEQLMWidthRotaryLink(); },
         "Editor Qml Control Surface PEQ LM Width Rotary", "Control Surface PEQ LM Freq Width Rotary - Child 02", 4096,
         "3"},
        {[](const U& u) { u.createControlSurfacePEQLMGainRotaryLink(); },
         "Editor Qml Control Surface PEQ LM Gain Rotary", "Control Surface PEQ LM Gain Rotary", 4096, "3"},
        {[](const U& u) { u.createControlSurfacePEQLMFreqRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ LM Freq Rotary LED", "Control Surface LM Freq Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQLMWidthRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ LM Width Rotary LED", "Control Surface LM Width Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQLMGainRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ LM Gain Rotary LED", "Control Surface LM Gain Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQHMFreqRotaryLink(); },
         "Editor Qml Control Surface PEQ HM Freq Rotary", "Control Surface PEQ HM Freq Width Rotary - Child 01", 4096,
         "3"},
        {[](const U& u) { u.createControlSurfacePEQHMWidthRotaryLink(); },
         "Editor Qml Control Surface PEQ HM Width Rotary", "Control Surface PEQ HM Freq Width Rotary - Child 02", 4096,
         "3"},
        {[](const U& u) { u.createControlSurfacePEQHMGainRotaryLink(); },
         "Editor Qml Control Surface PEQ HM Gain Rotary", "Control Surface PEQ HM Gain Rotary", 4096, "3"},
        {[](const U& u) { u.createControlSurfacePEQHMFreqRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ HM Freq Rotary LED", "Control Surface HM Freq Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQHMWidthRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ HM Width Rotary LED", "Control Surface HM Width Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQHMGainRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ HM Gain Rotary LED", "Control Surface HM Gain Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQHFFreqRotaryLink(); },
         "Editor Qml Control Surface PEQ HF Freq Rotary", "Control Surface PEQ HF Freq Width Rotary - Child 01", 4096,
         "3"},
        {[](const U& u) { u.createControlSurfacePEQHFWidthRotaryLink(); },
         "Editor Qml Control Surface PEQ HF Width Rotary", "Control Surface PEQ HF Freq Width Rotary - Child 02", 4096,
         "3"},
        {[](const U& u) { u.createControlSurfacePEQHFGainRotaryLink(); },
         "Editor Qml Control Surface PEQ HF Gain Rotary", "Control Surface PEQ HF Gain Rotary", 4096, "3"},
        {[](const U& u) { u.createControlSurfacePEQHFFreqRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ HF Freq Rotary LED", "Control Surface HF Freq Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQHFWidthRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ HF Width Rotary LED", "Control Surface HF Width Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfacePEQHFGainRotaryLEDLink(); },
         "Editor Qml Control Surface PEQ HF Gain Rotary LED", "Control Surface HF Gain Rotary LED", 4096, "2"},
    });
}

// Two sections with the same layout, processing and settings: three upper and three lower rotaries
// with their LEDs, and for each half a peak LED, an In switch and an In LED. The requests differ
// by one word or digit, so each is listed to catch one that links its neighbour's control.
TEST_F(SurfaceControlLinkTable, SoftRotarySectionsOfProcessingAndSettings)
{
    // The QML names of the processing rotary LEDs shorten the section to "Proc", while the
    // rotaries, the peak and In controls and the surface side write "Processing" in full. The
    // settings names are not shortened anywhere. The In switch is two-way, shape 1, and its LED
    // one-way, shape 2, so a pair that differs only in its last word still expects different
    // flags.
    ExpectRows({
        {[](const U& u) { u.createControlSurfaceProcessingSoftUpper1RotaryLink(); },
         "Editor Qml Control Surface Processing Soft Upper 1 Rotary", "Control Surface Processing Soft Upper 1 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftUpper2RotaryLink(); },
         "Editor Qml Control Surface Processing Soft Upper 2 Rotary", "Control Surface Processing Soft Upper 2 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftUpper3RotaryLink(); },
         "Editor Qml Control Surface Processing Soft Upper 3 Rotary", "Control Surface Processing Soft Upper 3 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftLower1RotaryLink(); },
         "Editor Qml Control Surface Processing Soft Lower 1 Rotary", "Control Surface Processing Soft Lower 1 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftLower2RotaryLink(); },
         "Editor Qml Control Surface Processing Soft Lower 2 Rotary", "Control Surface Processing Soft Lower 2 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftLower3RotaryLink(); },
         "Editor Qml Control Surface Processing Soft Lower 3 Rotary", "Control Surface Processing Soft Lower 3 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftUpper1RotaryLEDLink(); },
         "Editor Qml Control Surface Proc Soft Upper 1 Rotary LED",
         "Control Surface Processing Soft Upper 1 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftUpper2RotaryLEDLink(); },
         "Editor Qml Control Surface Proc Soft Upper 2 Rotary LED",
         "Control Surface Processing Soft Upper 2 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftUpper3RotaryLEDLink(); },
         "Editor Qml Control Surface Proc Soft Upper 3 Rotary LED",
         "Control Surface Processing Soft Upper 3 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftLower1RotaryLEDLink(); },
         "Editor Qml Control Surface Proc Soft Lower 1 Rotary LED",
         "Control Surface Processing Soft Lower 1 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftLower2RotaryLEDLink(); },
         "Editor Qml Control Surface Proc Soft Lower 2 Rotary LED",
         "Control Surface Processing Soft Lower 2 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftLower3RotaryLEDLink(); },
         "Editor Qml Control Surface Proc Soft Lower 3 Rotary LED",
         "Control Surface Processing Soft Lower 3 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftUpperPeakLEDLink(); },
         "Editor Qml Control Surface Processing Soft Upper Peak LED", "Control Surface Processing Soft Upper Peak LED",
         4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftLowerPeakLEDLink(); },
         "Editor Qml Control Surface Processing Soft Lower Peak LED", "Control Surface Processing Soft Lower Peak LED",
         4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftUpperInSwitchLink(); },
         "Editor Qml Control Surface Processing Soft Upper In Switch",
         "Control Surface Processing Soft Upper In Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftLowerInSwitchLink(); },
         "Editor Qml Control Surface Processing Soft Lower In Switch",
         "Control Surface Processing Soft Lower In Switch", 4096, "1"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftUpperInLEDLink(); },
         "Editor Qml Control Surface Processing Soft Upper In LED", "Control Surface Processing Soft Upper In LED",
         4096, "2"},
        {[](const U& u) { u.createControlSurfaceProcessingSoftLowerInLEDLink(); },
         "Editor Qml Control Surface Processing Soft Lower In LED", "Control Surface Processing Soft Lower In LED",
         4096, "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftUpper1RotaryLink(); },
         "Editor Qml Control Surface Settings Soft Upper 1 Rotary", "Control Surface Settings Soft Upper 1 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftUpper2RotaryLink(); },
         "Editor Qml Control Surface Settings Soft Upper 2 Rotary", "Control Surface Settings Soft Upper 2 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftUpper3RotaryLink(); },
         "Editor Qml Control Surface Settings Soft Upper 3 Rotary", "Control Surface Settings Soft Upper 3 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftLower1RotaryLink(); },
         "Editor Qml Control Surface Settings Soft Lower 1 Rotary", "Control Surface Settings Soft Lower 1 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftLower2RotaryLink(); },
         "Editor Qml Control Surface Settings Soft Lower 2 Rotary", "Control Surface Settings Soft Lower 2 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftLower3RotaryLink(); },
         "Editor Qml Control Surface Settings Soft Lower 3 Rotary", "Control Surface Settings Soft Lower 3 Rotary",
         4096, "3"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftUpper1RotaryLEDLink(); },
         "Editor Qml Control Surface Settings Soft Upper 1 Rotary LED",
         "Control Surface Settings Soft Upper 1 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftUpper2RotaryLEDLink(); },
         "Editor Qml Control Surface Settings Soft Upper 2 Rotary LED",
         "Control Surface Settings Soft Upper 2 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftUpper3RotaryLEDLink(); },
         "Editor Qml Control Surface Settings Soft Upper 3 Rotary LED",
         "Control Surface Settings Soft Upper 3 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftLower1RotaryLEDLink(); },
         "Editor Qml Control Surface Settings Soft Lower 1 Rotary LED",
         "Control Surface Settings Soft Lower 1 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftLower2RotaryLEDLink(); },
         "Editor Qml Control Surface Settings Soft Lower 2 Rotary LED",
         "Control Surface Settings Soft Lower 2 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftLower3RotaryLEDLink(); },
         "Editor Qml Control Surface Settings Soft Lower 3 Rotary LED",
         "Control Surface Settings Soft Lower 3 Rotary LED", 4096, "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftUpperPeakLEDLink(); },
         "Editor Qml Control Surface Settings Soft Upper Peak LED", "Control Surface Settings Soft Upper Peak LED",
         4096, "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftLowerPeakLEDLink(); },
         "Editor Qml Control Surface Settings Soft Lower Peak LED", "Control Surface Settings Soft Lower Peak LED",
         4096, "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftUpperInSwitchLink(); },
         "Editor Qml Control Surface Settings Soft Upper In Switch", "Control Surface Settings Soft Upper In Switch",
         4096, "1"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftLowerInSwitchLink(); },
         "Editor Qml Control Surface Settings Soft Lower In Switch", "Control Surface Settings Soft Lower In Switch",
         4096, "1"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftUpperInLEDLink(); },
         "Editor Qml Control Surface Settings Soft Upper In LED", "Control Surface Settings Soft Upper In LED", 4096,
         "2"},
        {[](const U& u) { u.createControlSurfaceSettingsSoftLowerInLEDLink(); },
         "Editor Qml Control Surface Settings Soft Lower In LED", "Control Surface Settings Soft Lower In LED", 4096,
         "2"},
    });
}
