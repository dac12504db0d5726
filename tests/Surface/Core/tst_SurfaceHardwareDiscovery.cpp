/*
 * Checks that unit type, identification character and strip count follow the stored console id,
 * and that USB setup stays pending until the board has answered. Each case writes or removes the
 * setting, syncs it, and only then constructs the discovery object whose getters are compared.
 */
#include "Common/Qt/SettingsKeys.h"
#include "Surface/Core/Root/cSurfaceHardwareDiscovery.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace
{
struct sConsoleIdCase
{
    QVariant mConsoleId; // invalid: no setting
    int mUnitType;
    char mCharacter;
    UBYTE mStrips;
    bool mTraced;
};

class SurfaceHardwareDiscovery : public ::testing::TestWithParam<sConsoleIdCase>
{
protected:
    void SetUp() override { cTemporaryDataRoot::UseSandboxedSettings(); }
    // QSettings outlives the object that wrote it, so a console id left behind would reach the
    // next test.
    void TearDown() override { QSettings().remove(QLatin1String(gSettingsKeyConsoleID)); }
};

TEST_P(SurfaceHardwareDiscovery, ModelFollowsTheConsoleIdSetting)
{
    const sConsoleIdCase& c = GetParam();
    QSettings settings;
    if (c.mConsoleId.isValid())
        settings.setValue(QLatin1String(gSettingsKeyConsoleID), c.mConsoleId);
    else
        settings.remove(QLatin1String(gSettingsKeyConsoleID));
    settings.sync();

    cTraceCapture traces;
    const cSurfaceHardwareDiscovery discovery(nullptr);
    EXPECT_EQ(discovery.GetUnitType(), c.mUnitType);
    EXPECT_EQ(discovery.GetIdentificationCharacter(), UBYTE(c.mCharacter));
    EXPECT_EQ(discovery.GetTotalNumberOfStrips(), c.mStrips);
    EXPECT_EQ(traces.Contains("Unknown console id"), c.mTraced);
}

// With no setting the result is unit 8 without a trace. Ids 14 and 3 give the same unit 8, '6' and
// 20 strips, but must also trace the unknown id.
INSTANTIATE_TEST_SUITE_P(ConsoleIds, SurfaceHardwareDiscovery,
                         ::testing::Values(sConsoleIdCase{QVariant(), 8, '6', 20, false},
                                           sConsoleIdCase{9, 9, '5', 28, false}, sConsoleIdCase{10, 10, '3', 36, false},
                                           sConsoleIdCase{11, 11, 'V', 12, false},
                                           sConsoleIdCase{12, 12, 'U', 20, false},
                                           sConsoleIdCase{13, 13, 'S', 24, false}, sConsoleIdCase{14, 8, '6', 20, true},
                                           sConsoleIdCase{3, 8, '6', 20, true}));

TEST(SurfaceHardwareDiscoveryExchange, SetsUpUntilTheBoardHasAnswered)
{
    cSurfaceHardwareDiscovery discovery(nullptr);
    // Setup is still wanted here; USBReturn stands in for the answer that ends it.
    EXPECT_TRUE(discovery.USBSetup());
    discovery.USBReturn();
    EXPECT_FALSE(discovery.USBSetup());
}
}
