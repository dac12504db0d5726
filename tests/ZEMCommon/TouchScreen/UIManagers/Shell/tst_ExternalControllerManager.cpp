// The external controller manager: which encoder each application type
// lends, what attaching and releasing controls links, and an external
// screen that never attaches anything.

#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ExternalControllerManagerTest
{
// A control that notes when the manager tells it it is attached or released.
class cNotedControl : public QObject
{
    Q_OBJECT
public:
    cNotedControl(const char* name, std::vector<std::string>& log)
        : mName(name)
        , mLog(log)
    {
    }

public slots:
    void ConnectedToExternalControl() { mLog.push_back(mName + " connected"); }
    void DisconnectedFromExternalControl() { mLog.push_back(mName + " disconnected"); }

private:
    std::string mName;
    std::vector<std::string>& mLog;
};

class ExternalControllerManager : public cRouterFixture
{
};

TEST_F(ExternalControllerManager, TheEncoderFollowsTheApplicationType_UnknownTypesAndBadPrefixesGiveNoName)
{
    struct sCase
    {
        int mAppType;
        const char* mPrefix;
        const char* mName;
        const char* mTrace;
    };
    const std::vector<sCase> cases = {
        {APP_TYPE_PROCESSING, "", "Control Surface Processing TFT Rotary", nullptr},
        {APP_TYPE_SETTINGS, "Desk-2/", "Desk-2/Control Surface Settings TFT Rotary", nullptr},
        {APP_TYPE_UNIFIED, "", "Control Surface Settings TFT Rotary", nullptr},
        {APP_TYPE_VANTOR, "", "Control Surface Settings TFT Rotary", nullptr},
        {APP_TYPE_EXTERNAL, "", "", nullptr},
        {7, "", "", "Unknown touch screen app type"},
        // A host name beyond 16 characters: refused, not linked.
        {APP_TYPE_VANTOR, "AHostNameFarTooLong/", "", "prefix"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mAppType) + " " + c.mPrefix);
        cTraceCapture traces;
        cExternalControllerManager manager(static_cast<eAppType>(c.mAppType), c.mPrefix);
        EXPECT_STREQ(manager.GetExternalControlNetObjectName(), c.mName);
        if (c.mTrace)
            EXPECT_TRUE(traces.Contains(c.mTrace)) << traces.Printed();
        else
            EXPECT_EQ(traces.Printed(), "");
    }
    // Without a surface discovery object the prefix is this program's own.
    const cProcessStyles styles{};
    cExternalControllerManager current(APP_TYPE_VANTOR, styles);
    EXPECT_STREQ(current.GetExternalControlNetObjectName(), "Control Surface Settings TFT Rotary");
}

TEST_F(ExternalControllerManager, ASecondControlReleasesTheFirst_ADeltaControlLinksOnlyItsValueToTheDelta)
{
    std::vector<std::string> log;
    cNotedControl gain("gain", log);
    cNotedControl delay("delay", log);
    cExternalControllerManager manager(APP_TYPE_VANTOR, "");

    cLinkCommandRecorder links;
    manager.ConnectWidget(&gain, "Gain Knob", 4096, 4098, cExternalControllerManagerInterface::ABSOLUTE_CONTROL);
    manager.ConnectWidget(&delay, "Delay Knob", 4097, 0, cExternalControllerManagerInterface::INCREMENTAL_CONTROL);
    EXPECT_EQ(links.Lines(),
              (std::vector<std::string>{
                  "Gain Knob 0x1002 -> Control Surface Settings TFT Rotary 0x1002 sync 255 remove 0 bidirectional 0",
                  "Gain Knob 0x1000 -> Control Surface Settings TFT Rotary 0x1000 sync 255 remove 0 bidirectional 1",
                  // The first control's links go before the second's are made.
                  "Gain Knob 0x1002 -> Control Surface Settings TFT Rotary 0x1002 sync 0 remove 255 bidirectional 0",
                  "Gain Knob 0x1000 -> Control Surface Settings TFT Rotary 0x1000 sync 0 remove 255 bidirectional 1",
                  "Delay Knob 0x1001 -> Control Surface Settings TFT Rotary 0x1004 sync 0 remove 0 bidirectional 1",
              }));
    EXPECT_EQ(log, (std::vector<std::string>{"gain connected", "gain disconnected", "delay connected"}));
    EXPECT_EQ(manager.GetAttachedWidget(), &delay);

    links.Clear();
    manager.DisconnectCurrentWidget();
    EXPECT_EQ(links.Lines(), (std::vector<std::string>{"Delay Knob 0x1001 -> Control Surface Settings TFT Rotary "
                                                       "0x1004 sync 0 remove 255 bidirectional 1"}));
    EXPECT_EQ(log.back(), "delay disconnected");
    EXPECT_EQ(manager.GetAttachedWidget(), nullptr);
}

TEST_F(ExternalControllerManager, AnExternalScreenNeverAttaches_NorTracesAReleaseOfNothing)
{
    std::vector<std::string> log;
    cNotedControl gain("gain", log);
    cExternalControllerManager manager(APP_TYPE_EXTERNAL, "");
    cLinkCommandRecorder links;
    cTraceCapture traces;
    manager.ConnectWidget(&gain, "Gain Knob", 4096, 4098, cExternalControllerManagerInterface::ABSOLUTE_CONTROL);
    manager.DisconnectWidget(&gain);
    manager.DisconnectThisWidget(&gain);
    manager.DisconnectCurrentWidget();
    EXPECT_TRUE(links.Lines().empty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager.GetAttachedWidget(), nullptr);
    EXPECT_EQ(traces.Printed(), "");
}

TEST_F(ExternalControllerManager, TheHolderMakesItOnInit_ForTheDesktopApplication)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    EXPECT_EQ(holder->GetExternalControllerManager(), nullptr);
    holder->Init();
    ASSERT_NE(holder->GetExternalControllerManager(), nullptr);
    EXPECT_EQ(holder->GetExternalControllerManager()->GetAppType(), APP_TYPE_VANTOR);
    EXPECT_STREQ(holder->GetExternalControllerManager()->GetExternalControlNetObjectName(),
                 "Control Surface Settings TFT Rotary");
    cUIManagerHolder::DeleteInstance();
}
} // namespace ExternalControllerManagerTest

#include "tst_ExternalControllerManager.moc"
