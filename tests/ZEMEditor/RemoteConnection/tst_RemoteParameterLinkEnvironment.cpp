// The link families read the configuration and the surface's banks from the
// program's current discovery objects.

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cRemoteSurfaceHardwareDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/iRemoteParameterLinkEnvironment.h"

namespace
{
// The application's half is not under test here.
class cDiscoveryOnlyEnvironment : public cDiscoveryRemoteParameterLinkEnvironment
{
public:
    // The fixed answers and empty bodies below satisfy the interface so the class can be
    // instantiated; the tests call just the three getters that read the discovery objects.
    UBYTE GetTouchScreenOptionCardType(UBYTE) const override { return 0; }
    bool HasLocalChannelGanging() const override { return false; }
    bool GetPreventLocalGangLinking() const override { return false; }
    void SetPreventLocalGangLinking(bool) override {}
    void UnlinkLocalGangs() override {}
    void LinkLocalGangs() override {}
    void SetEngineIPCtlrLocalDeviceLinking(bool) override {}
    void SetSurfaceIPCtlrLocalDeviceLinking(bool) override {}
    void CreateMeteringRepeaterAssignments(const std::string&, bool, bool) override {}
};

class RemoteParameterLinkEnvironment : public cRouterFixture
{
protected:
    void TearDown() override
    {
        // Both discovery objects are singletons that outlive a test, so they are deleted here;
        // otherwise a connection made in one test would still be found by the next.
        cDiscovery::DeleteInstance();
        cSurfaceDiscovery::DeleteInstance();
        cRouterFixture::TearDown();
    }
    cDiscoveryOnlyEnvironment mEnvironment;
};
}

TEST_F(RemoteParameterLinkEnvironment, WithoutDiscoveryObjects_AnEmptyConfigurationAndNoBanks)
{
    // The capture has to exist before the getter runs for the trace to be seen. A missing engine
    // gives a configuration with zero mixes and a trace, not a failure.
    cTraceCapture trace;
    EXPECT_EQ(mEnvironment.GetReportedMixerConfiguration().GetNumberOfMixes(), 0);
    EXPECT_TRUE(trace.Contains("No engine discovery object"));
    EXPECT_TRUE(mEnvironment.GetSurfaceBankSwitcherNames().empty());
}

TEST_F(RemoteParameterLinkEnvironment, ReadsTheEnginesConfiguration_AndTheSurfacesBanksWithoutItsHost)
{
    cDiscovery::Instance()->Connect("Tarvex-1/", nullptr, false);
    const cDedodUriDiscoveryObject* engine = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(mEnvironment.GetReportedMixerConfiguration() != engine->GetMixerConfiguration());
    EXPECT_FALSE(mEnvironment.GetReportedInputStereoConfiguration() !=
                 sIPStereoConfigurationData(engine->GetInputConfiguration()));

    cSurfaceDiscovery::Instance()->Connect("Desk-1/", nullptr);
    // The cast relies on the surface connected above having the remote kind of hardware discovery,
    // the type through which the unit type is set.
    auto* hardware = static_cast<cRemoteSurfaceHardwareDiscovery*>(
        cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceHardwareDiscovery());
    hardware->SetSurfaceUnitType(eUnitTypeZEM216Surface);
    std::vector<std::string> expected;
    for (eBank bank : hardware->GetBankList())
    {
        // The discovery object's own names carry the host; the links add it themselves.
        const std::string held = hardware->GetBankSwitcherName(bank);
        ASSERT_EQ(held.rfind("Desk-1", 0), 0u);
        // Keeps what follows the last slash: a held name "Desk-1/X" becomes "X".
        expected.emplace_back(held.substr(held.rfind('/') + 1));
    }
    // An empty list would equal an empty result, and the comparison below would pass without
    // testing anything. That comparison also depends on the order of the banks.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(mEnvironment.GetSurfaceBankSwitcherNames(), expected);
}
