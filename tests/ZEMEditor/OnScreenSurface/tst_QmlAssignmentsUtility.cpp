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

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using tLines = std::vector<std::string>;

class QmlAssignmentsUtility : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // Whatever an earlier test left queued goes to the builder before
        // this test records.
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        mRecorder.reset(new cLinkCommandRecorder);
    }
    void TearDown() override
    {
        mRecorder.reset();
        cSurfaceDiscovery::DeleteInstance();
        cQmlAssignmentsUtility::ProcessDelayedAssignments();
        cRouterFixture::TearDown();
    }
    static void ConnectSurface(const char* hostPrefix)
    {
        cSyscallPollLocker lock;
        cSurfaceDiscovery::Instance()->Connect(hostPrefix, nullptr);
    }
    tLines Lines() const { return mRecorder->Lines(); }
    static const cQmlAssignmentsUtility& Utility() { return *cQmlAssignmentsUtility::GetInstance(); }

    std::unique_ptr<cLinkCommandRecorder> mRecorder;
};
} // namespace

TEST_F(QmlAssignmentsUtility, RequestsWaitForTheBatch_ThenGoInOrderWithTheirOwnDirection_LaterOnesAtOnce)
{
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceChannelMuteSwitchLink(3);
    Utility().createControlSurfaceChannelMotorFaderLink(3);
    Utility().createControlSurfaceMainLeftMeterLink();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(cQmlAssignmentsUtility::GetNumberOfDelayedAssignments(), 4);

    cQmlAssignmentsUtility::ProcessDelayedAssignments();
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
    Utility().createControlSurfacePAFLLedLink();
    EXPECT_EQ(Lines().size(), 1u);
    // A second batch finds nothing to send.
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    EXPECT_EQ(Lines().size(), 1u);

    // After a reset requests queue again; what was queued before it is still sent.
    mRecorder->Clear();
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceHomeSwitchLink();
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceGoSwitchLink();
    EXPECT_TRUE(Lines().empty());
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].rfind("Control Surface Home Switch 0x1000", 0), 0u);
    EXPECT_EQ(Lines()[1].rfind("Control Surface Go Switch 0x1000", 0), 0u);
}

TEST_F(QmlAssignmentsUtility, EachShapeLinksItsParametersDirectionAndSync)
{
    ConnectSurface("");
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    const cQmlAssignmentsUtility& u = Utility();
    struct sCase
    {
        std::function<void()> mLink;
        tLines mLines;
    };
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
        mRecorder->Clear();
        cases[i].mLink();
        EXPECT_EQ(Lines(), cases[i].mLines) << "case " << i;
    }
}

TEST_F(QmlAssignmentsUtility, NamesArePlainAndUnprefixed_AndCreateNothing)
{
    ConnectSurface("stage-left");
    const cQmlAssignmentsUtility& u = Utility();
    EXPECT_EQ(u.qmlControlSurfaceChannelMuteSwitchName(3), "Editor Qml Control Surface Channel 3 Mute Switch");
    EXPECT_EQ(u.qmlControlSurfaceMetersSwitchName(), "Editor Qml Control Surface Meters Switch");
    EXPECT_EQ(u.qmlControlSurfaceMetersSwitchName(QStringLiteral(" Right")),
              "Editor Qml Control Surface Meters Switch Right");
    EXPECT_EQ(u.qmlControlSurfaceChannePeakLEDName(1, 11), "Editor Qml Control Surface Bank 1 Channel 11 Channel Peak");
    EXPECT_EQ(u.qmlControlSurfaceProcessingSoftUpperRotaryLEDName(2),
              "Editor Qml Control Surface Proc Soft Upper 2 Rotary LED");
    EXPECT_EQ(u.qmlControlSurfaceEncoderFunctionSwitchName(4), "Editor Qml Control Surface Endcoder Function 4 Switch");
    EXPECT_EQ(u.qmlControlSurfaceChannelPadSwitchName(17), "Editor Qml Channel 17 Pad Switch");
    EXPECT_EQ(u.qmlControlSurfaceChannelRotaryName(2, 30), "Editor Qml Control Surface Channel Rotary 30 Child 2");
    EXPECT_EQ(cQmlAssignmentsUtility::GetNumberOfDelayedAssignments(), 0);
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    EXPECT_TRUE(Lines().empty());

    // Connected, the surface side carries the unit's prefix; the QML side never.
    u.createControlSurfaceChannelMuteSwitchLink(3);
    EXPECT_EQ(Lines(), (tLines{"stage-left/Control Surface Channel 03 Mute Switch 0x1000 -> Editor Qml Control "
                               "Surface Channel 3 Mute Switch 0x1000 sync 1 remove 0 bidirectional 1"}));
    mRecorder->Clear();
    u.createControlSurfaceChannelColorLink(1, 0);
    EXPECT_EQ(Lines(), (tLines{"stage-left/Channel Left Bank Switcher 0x14F6 -> Editor Qml Control Surface Bank 1 "
                               "Channel 0 Channel Color 0x1000 sync 1 remove 0 bidirectional 0"}));
}

TEST_F(QmlAssignmentsUtility, UnknownRotaryTypesAndBanksLinkNothing)
{
    ConnectSurface("");
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    cTraceCapture trace;
    Utility().createControlSurfaceChannelRotaryLink(0, 5);
    Utility().createControlSurfaceChannelRotaryLink(8, 5);
    EXPECT_EQ(trace.CountPrinted("Unknown rotary type"), 2);
    // The strip displays go through the surface model's names: a bank it does
    // not have is traced and nothing waits for it, queued or not.
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().createControlSurfaceChannelPeakLEDLink(0, 1);
    Utility().createControlSurfaceChannelTypeLink(4, 1);
    EXPECT_EQ(cQmlAssignmentsUtility::GetNumberOfDelayedAssignments(), 0);
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(trace.Contains("Unknown Bank -1"));
    EXPECT_TRUE(trace.Contains("Unknown Bank 3"));
}

TEST_F(QmlAssignmentsUtility, TalkRelinkGoesAtOnceEvenWhileQueuing)
{
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    Utility().relinkSurfaceTalkbackSwitch(true);
    Utility().relinkSurfaceTalkbackSwitch(false);
    EXPECT_EQ(Lines(),
              (tLines{
                  "Channel Mapper 0x10E4 -> Control Surface Talk Switch 0x1000 sync 1 remove 1 bidirectional 1",
                  "Channel Mapper 0x10E3 -> Control Surface Talk Switch 0x1000 sync 1 remove 0 bidirectional 1",
                  "Channel Mapper 0x10E3 -> Control Surface Talk Switch 0x1000 sync 1 remove 1 bidirectional 1",
                  "Channel Mapper 0x10E4 -> Control Surface Talk Switch 0x1000 sync 1 remove 0 bidirectional 1",
              }));
    EXPECT_EQ(cQmlAssignmentsUtility::GetNumberOfDelayedAssignments(), 0);
}

TEST_F(QmlAssignmentsUtility, LongNamesAreTraced_NamesThatDoNotFitArePassedOver)
{
    // The longest host prefix.
    ConnectSurface("abcdefghijklmnop");
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    cTraceCapture trace;
    for (int length : {62, 63, 64})
        Utility().CheckNameLength(std::string(std::size_t(length), 'n').c_str());
    EXPECT_EQ(trace.CountPrinted("too long"), 1);
    EXPECT_TRUE(trace.Contains("too long (64)"));

    // 64 characters with the prefix still fit their field, traced and linked.
    const QString postFix(64 - int(std::strlen("Editor Qml Control Surface FX Switch")), QLatin1Char('x'));
    Utility().createControlSurfaceFXSwitchLink(postFix);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(trace.CountPrinted("too long"), 2);

    // A name that would not fit a path field is refused whole, never cut.
    mRecorder->Clear();
    Utility().createControlSurfaceFXSwitchLink(QString(120, QLatin1Char('y')));
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(trace.Contains("does not fit"));
}

TEST_F(QmlAssignmentsUtility, QmlCallsTheSingletonAndCreatesTheSurfaceTypes)
{
    cQmlAssignmentsUtility::RegisterQmlType();
    cQmlGeneralUtility::RegisterQmlType();
    cQtSignalSlotSwitchNonPollingDriver::RegisterQmlType();
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
    QQmlEngine engine;
    QQmlComponent component(&engine);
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
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("plain").toString(), "Editor Qml Control Surface Meters Switch");
    EXPECT_EQ(root->property("right").toString(), "Editor Qml Control Surface Meters Switch Right");
    EXPECT_TRUE(root->property("madeGeneral").toBool());
    EXPECT_EQ(root->property("keyName").toString(), "Editor Qml Test Key");
    EXPECT_EQ(Lines(), (tLines{"Control Surface Meters Switch 0x1000 -> Editor Qml Control Surface Meters Switch "
                               "Right 0x1000 sync 1 remove 0 bidirectional 1"}));
    root.reset();
}
