#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUINetworkSettingsManager.h"

#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cEngineIPHolderFixture.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

namespace
{
using IPCtlrUINetworkSettingsTest = cEngineIPHolderFixture;

constexpr char cProbeHolderName[] = "Probe IP Ctlr Manager Holder";
}

TEST_F(IPCtlrUINetworkSettingsTest, SettingsTravelToTheSlotsManager_AndItsAnswerIsSignalled)
{
    cIPCtlrUINetworkSettingsManager network(cIPCtlrUINetworkSettingsManager::cDedodUriObjectName,
                                            IPControllerProtocol::cHolderName);
    cTraceCapture trace;
    network.SetSelectedDevice(eIPControllerFennix, 2);
    EXPECT_FALSE(network.SetNetworkSettings(false, QStringLiteral("192.0.2.10"), QStringLiteral("255.255.255.0"),
                                            QStringLiteral("192.0.2.1")));
    EXPECT_EQ(network.GetIPAddress(), 0u); // nothing stored either
    EXPECT_TRUE(trace.Contains("SetSelectedDevice before SeekObject Complete"));
    EXPECT_TRUE(trace.Contains("SetNetworkSettings before SeekObject Complete"));
    Pump();
    EXPECT_EQ(Manager(eIPControllerFennix, 2).GetIPAddress(), 0u);

    QSignalSpy update(&network, &cIPCtlrUINetworkSettingsManager::UpdateNetworkSettings);
    network.SetSelectedDevice(eIPControllerFennix, 2);
    network.SetNetworkSettings(false, QStringLiteral("192.0.2.10"), QStringLiteral("255.255.255.0"),
                               QStringLiteral("192.0.2.1"));
    Pump();
    const cIPCtlrManagerBase& manager = Manager(eIPControllerFennix, 2);
    EXPECT_FALSE(manager.GetDHCP());
    EXPECT_EQ(manager.GetIPAddress(), 0xC000020Au);
    EXPECT_EQ(manager.GetMask(), 0xFFFFFF00u);
    EXPECT_EQ(manager.GetGateway(), 0xC0000201u);

    // The selection's answer.
    network.SetSelectedDevice(eIPControllerFennix, 2);
    Pump();
    ASSERT_EQ(update.count(), 2);
    EXPECT_EQ(update[1], (QList<QVariant>{false, QStringLiteral("192.0.2.10"), QStringLiteral("255.255.255.0"),
                                          QStringLiteral("192.0.2.1")}));
}

TEST_F(IPCtlrUINetworkSettingsTest, RequestBytes_AndRefusals)
{
    cProbeObject holder(cProbeHolderName, IPControllerProtocol::cHolderParameters);
    cIPCtlrUINetworkSettingsManager network(cIPCtlrUINetworkSettingsManager::cSurfaceObjectName, cProbeHolderName);
    Pump();
    network.SetSelectedDevice(eIPControllerFennix, 2);
    network.SetNetworkSettings(false, QStringLiteral("192.0.2.10"), QStringLiteral("255.255.255.0"),
                               QStringLiteral("192.0.2.1"));
    Pump();
    const auto get = holder.ReceivedWith(IPControllerProtocol::M_GET_NETWORK_SETTINGS);
    ASSERT_EQ(get.size(), 1u);
    EXPECT_EQ(Payload(get[0]), (std::vector<UBYTE>{0x01, 0x02}));
    const auto set = holder.ReceivedWith(IPControllerProtocol::M_SET_NETWORK_SETTINGS);
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].mMethod, 258);
    EXPECT_EQ(Payload(set[0]), (std::vector<UBYTE>{0x01, 0x02, 0x00, 0xC0, 0x00, 0x02, 0x0A, 0xFF, 0xFF, 0xFF, 0x00,
                                                   0xC0, 0x00, 0x02, 0x01}));

    // An address text that is no IPv4 address refuses the setting (it sent 0.0.0.0).
    cTraceCapture trace;
    holder.ClearReceived();
    for (const char* text : {"192.0.2.300", "", "fe80::1", "gateway"})
    {
        network.SetNetworkSettings(true, QStringLiteral("192.0.2.20"), QStringLiteral("255.255.0.0"),
                                   QString::fromLatin1(text));
        Pump();
        EXPECT_TRUE(holder.ReceivedWith(IPControllerProtocol::M_SET_NETWORK_SETTINGS).empty()) << text;
    }
    EXPECT_TRUE(trace.Contains("are not all IPv4 addresses - refused"));
    EXPECT_EQ(network.GetIPAddress(), 0xC000020Au);

    // Answers: a fail, a short one, then a whole one.
    QSignalSpy update(&network, &cIPCtlrUINetworkSettingsManager::UpdateNetworkSettings);
    Post(network.GetHandle(), M_REPLY_FAIL, nullptr, 0, holder.GetHandle());
    const std::vector<UBYTE> shortAnswer{1, 10, 0, 0};
    Post(network.GetHandle(), M_REPLY_OK, shortAnswer.data(), int(shortAnswer.size()), holder.GetHandle());
    Pump();
    EXPECT_TRUE(trace.Contains("StoreNetworkSettings Failure"));
    EXPECT_TRUE(trace.Contains("IP controller network settings"));
    EXPECT_EQ(update.count(), 0);
    const std::vector<UBYTE> answer{1, 10, 0, 0, 5, 255, 0, 0, 0, 10, 0, 0, 1};
    Post(network.GetHandle(), M_REPLY_OK, answer.data(), int(answer.size()), holder.GetHandle());
    Pump();
    ASSERT_EQ(update.count(), 1);
    EXPECT_EQ(update[0], (QList<QVariant>{true, QStringLiteral("10.0.0.5"), QStringLiteral("255.0.0.0"),
                                          QStringLiteral("10.0.0.1")}));
}

TEST_F(IPCtlrUINetworkSettingsTest, UnitNamesAreCutTo16_AndTheSlotsManagerAnswers)
{
    // The bytes, as a probe in the holder's place receives them.
    {
        cProbeObject holder(cProbeHolderName, IPControllerProtocol::cHolderParameters);
        cIPCtlrUnitNameNetObject name(cIPCtlrUnitNameNetObject::cSurfaceObjectName, cProbeHolderName);
        Pump();
        name.SetSelectedDevice(eIPControllerFennix, 7);
        EXPECT_TRUE(name.SetUnitName(QStringLiteral("Monitor World 20ch")));
        Pump();
        const auto get = holder.ReceivedWith(IPControllerProtocol::M_GET_UNIT_NAME);
        ASSERT_EQ(get.size(), 1u);
        EXPECT_EQ(Payload(get[0]), (std::vector<UBYTE>{0x01, 0x07}));
        const auto set = holder.ReceivedWith(IPControllerProtocol::M_SET_UNIT_NAME);
        ASSERT_EQ(set.size(), 1u);
        const std::string expected = std::string("\x01\x07") + "Monitor World 20" + std::string(1, '\0');
        EXPECT_EQ(Payload(set[0]), std::vector<UBYTE>(expected.begin(), expected.end()));
        EXPECT_EQ(name.GetUnitName(), QByteArray("Monitor World 20"));
    }

    // The engine's holder answers for the slot's manager (no controller
    // connected: an empty name).
    cIPCtlrUnitNameNetObject name(cIPCtlrUnitNameNetObject::cDedodUriObjectName, IPControllerProtocol::cHolderName);
    Pump();
    QSignalSpy changed(&name, &cIPCtlrUnitNameNetObject::UnitNameChanged);
    name.SetSelectedDevice(eIPControllerLumbra, 1);
    Pump();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), QString::fromLatin1(Manager(eIPControllerLumbra, 1).GetUnitName()));

    // A reply to a slot without a manager, an unterminated name; a long one is cut.
    cTraceCapture trace;
    Post(name.GetHandle(), M_REPLY_FAIL, nullptr, 0, mHolder->GetHandle());
    const std::vector<UBYTE> unterminated{'a', 'b'};
    Post(name.GetHandle(), M_REPLY_OK, unterminated.data(), int(unterminated.size()), mHolder->GetHandle());
    Pump();
    EXPECT_TRUE(trace.Contains("StoreUnitName Failure"));
    EXPECT_TRUE(trace.Contains("IP controller unit name"));
    EXPECT_EQ(changed.count(), 1);
    const std::string longName("Twenty characters!!");
    Post(name.GetHandle(), M_REPLY_OK, reinterpret_cast<const UBYTE*>(longName.c_str()), int(longName.size() + 1),
         mHolder->GetHandle());
    Pump();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][0].toString(), QStringLiteral("Twenty character"));
}

TEST_F(IPCtlrUINetworkSettingsTest, WithoutTheHolderEveryRequestIsRefused)
{
    cIPCtlrUnitNameNetObject name(cIPCtlrUnitNameNetObject::cSurfaceObjectName, "No Such Holder");
    cIPCtlrUINetworkSettingsManager network(cIPCtlrUINetworkSettingsManager::cSurfaceObjectName, "No Such Holder");
    Pump();
    cTraceCapture trace;
    name.SetSelectedDevice(eIPControllerLumbra, 0);
    EXPECT_FALSE(name.SetUnitName(QStringLiteral("x")));
    EXPECT_TRUE(name.GetUnitName().isEmpty());
    network.SetNetworkSettings(true, QStringLiteral("10.0.0.2"), QStringLiteral("255.0.0.0"),
                               QStringLiteral("10.0.0.1"));
    EXPECT_FALSE(name.IsServerFound());
    EXPECT_FALSE(network.IsServerFound());
    EXPECT_EQ(trace.CountPrinted("SetSelectedDevice before SeekObject Complete"), 1);
    EXPECT_EQ(trace.CountPrinted("SetUnitName before SeekObject Complete"), 1);
    EXPECT_EQ(trace.CountPrinted("SetNetworkSettings before SeekObject Complete"), 1);
}
