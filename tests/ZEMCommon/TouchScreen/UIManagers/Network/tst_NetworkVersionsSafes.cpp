// A unit's network settings as an address table (what is sent and stored,
// where the surface is re-targeted to, what is announced), the version
// report's sixteen lines and version texts, and the scene-safe type counts.

#include "ZEMCommon/TouchScreen/UIManagers/Network/SafeTypeCounts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUIFirmwareVersions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUINetworkSettingsManager.h"

#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/eAppType.h"
#include "Common/Version/VantorVersion.h"
#include "TestSupport/cRemoteUnitsStandIn.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace NetworkVersionsSafesTest
{
using cUnits = cRemoteUnitsStandIn;

// Each test gets its own pair of discovery objects. The unique_ptrs own them, while mUnits only
// borrows their raw pointers and hands them to the managers under test as the remote units.
class NetworkSettings : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The router fixture is set up before the two objects are made and torn down after they
        // are gone, so both live wholly inside its span. Keep that nesting when adding members
        // that talk to the router.
        cRouterFixture::SetUp();
        mTarvex = std::make_unique<cSurfaceDiscoveryObject>("Settings Test Tarvex", "rack", nullptr, 1, false);
        mSurface = std::make_unique<cSurfaceDiscoveryObject>("Settings Test Surface", "desk", nullptr, 1, false);
        mUnits.mTarvex = mTarvex.get();
        mUnits.mSurface = mSurface.get();
        Pump();
    }
    void TearDown() override
    {
        // The objects go first, then Pump runs once more while the router fixture is still up.
        // From here on the pointers in mUnits lead nowhere, so no manager may outlive the test
        // body.
        mTarvex.reset();
        mSurface.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    cUnits mUnits;
    std::unique_ptr<cSurfaceDiscoveryObject> mTarvex;
    std::unique_ptr<cSurfaceDiscoveryObject> mSurface;
};

// The Tarvex's settings: what the unit stores (as sent), where the surface is
// re-targeted to and what is announced; addresses that are no dotted IPv4
// texts of at most 15 characters are refused whole.
TEST_F(NetworkSettings, TheTarvexsAddressesAsATable)
{
    // The second argument tells the manager which side it serves: true for the Tarvex, false for
    // the surface. One manager serves the whole table, so each row starts from what the rows
    // before it left behind.
    cUINetworkSettingsManager tarvex(mTarvex.get(), true, nullptr, &mUnits);
    // The name has to be set before the table runs, because the DHCP rows expect the surface to be
    // targeted at "Rack-1" instead of at an address.
    tarvex.SetUnitName(QStringLiteral("Rack-1"));
    EXPECT_EQ(tarvex.GetUnitName(), QStringLiteral("Rack-1"));
    struct sRow
    {
        bool mDHCP;
        const char* mIP;
        const char* mMask;
        bool mSent;
        // The host name that the surface is expected to point at afterwards. It is null in the
        // refused rows, which compare with the earlier target instead and don't read it.
        const char* mTarget;
    };
    const sRow rows[] = {
        {false, "192.168.1.80", "255.255.255.0", true, "192.168.1.80"},
        {false, "10.0.0.1", "255.0.0.0", true, "10.0.0.1"},
        {true, "", "", true, "Rack-1"},
        {true, "192.168.1.81", "255.255.255.0", true, "Rack-1"},
        {false, "", "255.255.255.0", false, nullptr},
        {false, "192.168.100.1234567", "255.255.255.0", false, nullptr},
        {false, "192.168.001.020", "255.255.255.0", true, "192.168.001.020"},
        {false, "1.2.3", "255.255.255.0", false, nullptr},
        {false, "256.1.1.1", "255.255.255.0", false, nullptr},
        {false, "1.2.3.4 ", "255.255.255.0", false, nullptr},
        {false, "rack.local", "255.255.255.0", false, nullptr},
        {false, "10.0.0.2", "255.255.255.0.0", false, nullptr},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mIP);
        cTraceCapture trace;
        const QString before = tarvex.GetIPAddress();
        const std::string target = mSurface->GetTargetDedodUriHostName();
        // A new spy for each row starts its count at zero, so a signal from an earlier row can't
        // satisfy this one.
        QSignalSpy changed(&tarvex, &cUINetworkSettingsManager::IPAddressChanged);
        tarvex.SetNetworkSettings(row.mDHCP, QString::fromLatin1(row.mIP), QString::fromLatin1(row.mMask),
                                  QStringLiteral("192.168.1.254"));
        if (row.mSent)
        {
            EXPECT_EQ(tarvex.GetIPAddress(), QString::fromLatin1(row.mIP));
            EXPECT_EQ(tarvex.GetSubnetMask(), QString::fromLatin1(row.mMask));
            EXPECT_EQ(tarvex.GetDHCP(), row.mDHCP);
            EXPECT_STREQ(mSurface->GetTargetDedodUriHostName(), row.mTarget);
            // This has to be an ASSERT, since the next line reads the first recorded signal and
            // there must be one.
            ASSERT_EQ(changed.count(), 1);
            // The signal carries the new target, not the stored address. The two differ in the
            // DHCP rows, where "Rack-1" is announced whatever address was sent.
            EXPECT_EQ(changed.at(0).at(0).toString(), QString::fromLatin1(row.mTarget));
        }
        else
        {
            EXPECT_EQ(tarvex.GetIPAddress(), before);
            EXPECT_EQ(mSurface->GetTargetDedodUriHostName(), target);
            EXPECT_EQ(changed.count(), 0);
            EXPECT_TRUE(trace.Contains("no dotted IPv4 address"));
        }
    }
}

// The surface's own settings announce nothing; without a surface the
// Tarvex's still go out and are announced; names are cut to 16 bytes; the
// defaults are each unit's own.
TEST_F(NetworkSettings, SurfaceSettingsNoSurfaceNamesAndDefaults)
{
    cUINetworkSettingsManager surface(mSurface.get(), false, nullptr, &mUnits);
    QSignalSpy surfaceChanged(&surface, &cUINetworkSettingsManager::IPAddressChanged);
    surface.SetNetworkSettings(false, QStringLiteral("192.168.1.99"), QStringLiteral("255.255.255.0"),
                               QStringLiteral("192.168.1.254"));
    EXPECT_EQ(surface.GetIPAddress(), QStringLiteral("192.168.1.99"));
    EXPECT_EQ(surfaceChanged.count(), 0);
    // The surface stores its own new address, but its target host name stays empty: only the
    // Tarvex's settings move the target.
    EXPECT_STREQ(mSurface->GetTargetDedodUriHostName(), "");

    // This only hides the surface from the lookup through mUnits. The object itself lives on in
    // mSurface, and the surface manager built above is still asked for its defaults at the end of
    // the test.
    mUnits.mSurface = nullptr;
    cUINetworkSettingsManager tarvex(mTarvex.get(), true, nullptr, &mUnits);
    QSignalSpy changed(&tarvex, &cUINetworkSettingsManager::IPAddressChanged);
    tarvex.SetNetworkSettings(false, QStringLiteral("192.168.1.90"), QStringLiteral("255.255.255.0"),
                              QStringLiteral("192.168.1.254"));
    EXPECT_EQ(tarvex.GetIPAddress(), QStringLiteral("192.168.1.90"));
    ASSERT_EQ(changed.count(), 1);

    // Twenty letters go in and the first sixteen, A to P, come back.
    tarvex.SetUnitName(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(tarvex.GetUnitName(), QStringLiteral("ABCDEFGHIJKLMNOP"));

    EXPECT_FALSE(tarvex.GetDefaultDHCP());
    EXPECT_EQ(tarvex.GetDefaultIPAddress(), QStringLiteral("192.168.1.70"));
    EXPECT_EQ(surface.GetDefaultIPAddress(), QStringLiteral("192.168.1.71"));
    EXPECT_EQ(surface.GetDefaultSubnetMask(), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(surface.GetDefaultGateway(), QStringLiteral("192.168.1.254"));
}

// Each unit's default settings, read from each unit's manager.
TEST_F(NetworkSettings, EachUnitsDefaultsAndNoRemoteConnection)
{
    const cUINetworkSettingsManager tarvex(mTarvex.get(), true, nullptr, &mUnits);
    const cUINetworkSettingsManager surface(mSurface.get(), false, nullptr, &mUnits);
    struct sDefaults
    {
        const cUINetworkSettingsManager* mManager;
        const char* mIP;
        const char* mMask;
        const char* mGateway;
    };
    const sDefaults rows[] = {
        {&tarvex, "192.168.1.70", "255.255.255.0", "192.168.1.254"},
        {&surface, "192.168.1.71", "255.255.255.0", "192.168.1.254"},
    };
    for (const sDefaults& row : rows)
    {
        SCOPED_TRACE(row.mIP);
        EXPECT_FALSE(row.mManager->GetDefaultDHCP());
        EXPECT_EQ(row.mManager->GetDefaultIPAddress(), QString::fromLatin1(row.mIP));
        EXPECT_EQ(row.mManager->GetDefaultSubnetMask(), QString::fromLatin1(row.mMask));
        EXPECT_EQ(row.mManager->GetDefaultGateway(), QString::fromLatin1(row.mGateway));
    }
    // Without the remote connection the Tarvex's settings still go out and
    // are announced, after the error trace.
    cUINetworkSettingsManager alone(mTarvex.get(), true, nullptr, nullptr);
    QSignalSpy changed(&alone, &cUINetworkSettingsManager::IPAddressChanged);
    // The capture starts after the manager is built with no units, so the error expected below has
    // to come from the SetNetworkSettings call itself.
    cTraceCapture trace;
    alone.SetNetworkSettings(false, QStringLiteral("192.168.1.80"), QStringLiteral("255.255.255.0"),
                             QStringLiteral("192.168.1.254"));
    EXPECT_TRUE(trace.Contains("Unable to obtain remote connection manager"));
    EXPECT_EQ(alone.GetIPAddress(), QStringLiteral("192.168.1.80"));
    EXPECT_EQ(changed.count(), 1);
}

// The application type is static state in cUIManagerHolder and outlives a test. TearDown puts it
// back to APP_TYPE_VANTOR, so a test that switches it, or fails halfway, doesn't change the first
// report label for the tests that follow.
class FirmwareVersions : public ::testing::Test
{
protected:
    void TearDown() override { cUIManagerHolder::SetApplicationType(APP_TYPE_VANTOR); }
    cTemporaryDataRoot mRoot;
};

// Sixteen lines, each ended by "\r\n", in the report's order; with no unit
// at all the models are unknown and the factory texts read from their files.
TEST_F(FirmwareVersions, TheReportHasSixteenLines)
{
    const QString shows = cFileLocations::FactoryShowsVersionFile();
    // QFile::open creates a missing file but not a missing folder, so the folder has to be made
    // first.
    QDir().mkpath(QFileInfo(shows).absolutePath());
    QFile file(shows);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text is untidy on purpose: the report should show "Factory Shows 7", with the leading
    // blanks dropped, each run of blanks and tabs reduced to one blank, and the second line left
    // out.
    file.write("  Factory   Shows\t 7\nsecond line\n");
    // Closing flushes the text to disk before the report reads the file by its path.
    file.close();

    cUIManagerHolder::SetApplicationType(APP_TYPE_VANTOR);
    const cProcessStyles styles{};
    cUIFirmwareVersions versions(styles);
    const QString report = versions.GetAllVersionInfo();
    EXPECT_TRUE(report.endsWith(QStringLiteral("\r\n")));
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    // Sixteen lines that each end in "\r\n" split into seventeen pieces, the last one empty. The
    // ASSERT also protects the fixed indexes used below.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QStringLiteral("Vantor Firmware: ") + QString::fromLatin1(VantorVersion::cText));
    EXPECT_EQ(lines[1], QStringLiteral("Surface: Type Unknown"));
    EXPECT_EQ(lines[9], QStringLiteral("Factory Shows: Factory Shows 7"));
    // The test writes a shows file but no libraries file, so this label stands with nothing after
    // it.
    EXPECT_EQ(lines[10], QStringLiteral("Factory Libraries: "));
    EXPECT_EQ(lines[12], QStringLiteral("Bootloader: Bootloader version unavailable"));
    EXPECT_EQ(lines[13], QStringLiteral("Tarvex: Type Unknown"));
    EXPECT_EQ(lines[15], QStringLiteral("Tarvex DSP Board: "));
    EXPECT_EQ(versions.GetProgramVersion(), QString::fromLatin1(VantorVersion::cText));

    // The versions object was built under the other application type, so the new first label
    // proves that the type is read when the report is made, not when the object is constructed.
    cUIManagerHolder::SetApplicationType(APP_TYPE_UNIFIED);
    EXPECT_TRUE(versions.GetAllVersionInfo().startsWith(QStringLiteral("TouchScreen Firmware: ")));
}

// Without a ready text, VersionText builds one from its parts: 1, 5, 0 and 'b' give "V1.5b", while
// 1, 5, 2 and a blank give "V1.52", the 2 following the 5 with no dot. A ready text comes back
// unchanged, with no parts added.
TEST_F(FirmwareVersions, VersionTextsAndModels)
{
    EXPECT_EQ(cUIFirmwareVersions::VersionText(nullptr, 1, 5, 0, true, 'b'), QStringLiteral("V1.5b"));
    EXPECT_EQ(cUIFirmwareVersions::VersionText(nullptr, 1, 5, 2, false, ' '), QStringLiteral("V1.52"));
    EXPECT_EQ(cUIFirmwareVersions::VersionText("V1.5b - Rev. 9", 1, 5, 0, true, 'b'), QStringLiteral("V1.5b - Rev. 9"));

    EXPECT_EQ(cUIFirmwareVersions::SurfaceModel(3), QStringLiteral("Type Tarvex!?"));
    EXPECT_EQ(cUIFirmwareVersions::SurfaceModel(9), QStringLiteral("Qirvo Quildan"));
    EXPECT_EQ(cUIFirmwareVersions::TarvexModel(8), QStringLiteral("Surface Qirvo Troskel !?"));
    EXPECT_EQ(cUIFirmwareVersions::TarvexModel(7), QStringLiteral("Tarvex Type Unknown !?"));
    // The capture opens after the four known types, and each of the three calls below must trace
    // exactly once, which makes 3.
    cTraceCapture trace;
    EXPECT_TRUE(cUIFirmwareVersions::TarvexModel(12).isEmpty());
    EXPECT_TRUE(cUIFirmwareVersions::SurfaceModel(4).isEmpty());
    EXPECT_TRUE(cUIFirmwareVersions::SurfaceModel(15).isEmpty());
    EXPECT_EQ(trace.CountPrinted("Unhandled eUnitType"), 3);
}

// The model texts of every unit type, on the surface's and the Tarvex's
// side; an empty text is an unknown type (traced).
TEST_F(FirmwareVersions, TheModelTextsOfEveryUnitType)
{
    struct sRow
    {
        // A plain int, so that numbers such as 200 can be passed as well.
        int unitType;
        const char* surface;
        const char* tarvex;
    };
    // The same number reads differently on each side, and a unit found on the wrong side is marked
    // "!?". Type 8 is "Qirvo Troskel" as a surface but "Surface Qirvo Troskel !?" as a Tarvex.
    // Types 0 and 14 have texts of their own and so are not among the traced ones.
    const sRow rows[] = {
        {0, "Type Unknown", "Type Unknown"},
        {1, "Type Tarvex!?", "Qirvo Gristo"},
        {2, "Type Tarvex!?", "Qirvo Fenvel"},
        {3, "Type Tarvex!?", "Qirvo Korrab"},
        {4, "", "Qirvo Zolbin"},
        {5, "", "Qirvo Yvrak"},
        {6, "", "Qirvo Wexlor"},
        {7, "", "Tarvex Type Unknown !?"},
        {8, "Qirvo Troskel", "Surface Qirvo Troskel !?"},
        {9, "Qirvo Quildan", "Surface Qirvo Quildan !?"},
        {10, "Qirvo Vexmor", "Surface Qirvo Vexmor !?"},
        {11, "Qirvo Ulmix", ""},
        {12, "Qirvo Zandrel", ""},
        {13, "Qirvo Brevix", ""},
        {14, "Surface Type Unknown", "Surface Type Unknown !?"},
        {15, "", ""},
        {200, "", ""},
    };
    cTraceCapture trace;
    for (const sRow& row : rows)
    {
        EXPECT_EQ(cUIFirmwareVersions::SurfaceModel(row.unitType), QString::fromLatin1(row.surface)) << row.unitType;
        EXPECT_EQ(cUIFirmwareVersions::TarvexModel(row.unitType), QString::fromLatin1(row.tarvex)) << row.unitType;
    }
    // One trace for each empty text in the table: six on the surface's side (4, 5, 6, 7, 15, 200)
    // and five on the Tarvex's (11, 12, 13, 15, 200). A new row with an empty text raises this
    // number.
    EXPECT_EQ(trace.CountPrinted("Unhandled eUnitType"), 11);
}

// The report's sixteen labels, in order.
TEST_F(FirmwareVersions, TheReportsLabelsInOrder)
{
    const char* const labels[] = {
        "Vantor Firmware: ",
        "Surface: ",
        "Surface Firmware: ",
        "Surface Processing Board: ",
        "Surface Digital Audio Board: ",
        "Surface Motor Fader Left: ",
        "Surface Motor Fader Mid: ",
        "Surface Motor Fader Right: ",
        "Help: ",
        "Factory Shows: ",
        "Factory Libraries: ",
        "Operating System: ",
        "Bootloader: ",
        "Tarvex: ",
        "Tarvex Firmware: ",
        "Tarvex DSP Board: ",
    };
    // The first label depends on the application type, so it is set before the report is made.
    cUIManagerHolder::SetApplicationType(APP_TYPE_VANTOR);
    const cProcessStyles styles{};
    cUIFirmwareVersions versions(styles);
    const QStringList lines = versions.GetAllVersionInfo().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 17);
    // Only the start of each line is compared, because the text after the label depends on units
    // and files. The seventeenth piece is the empty one after the last "\r\n" and is left out.
    for (int line = 0; line < 16; ++line)
        EXPECT_TRUE(lines[line].startsWith(QString::fromLatin1(labels[line])))
            << line << " " << lines[line].toStdString();
}

// This enum and the next have no enumerators: they serve only as distinct types on which
// cSafeTypes can be specialised.
enum class eTestMixColumn
{
};
enum class eTestOtherRow
{
};
}

// The specialisation stands outside the test namespace because the template it specialises is a
// global one, and it must come before the test that first uses it.
template<>
class cSafeTypes<NetworkVersionsSafesTest::eTestMixColumn>
    : public cCategorySafeTypes<SafeTypeCounts::eMixes, SafeTypeCounts::eColumns>
{
};
template<>
class cSafeTypes<NetworkVersionsSafesTest::eTestOtherRow>
    : public cCategorySafeTypes<SafeTypeCounts::eOther, SafeTypeCounts::eRows>
{
};

TEST(SafeTypeCounts, EveryCategorysColumnsAndRows)
{
    using namespace SafeTypeCounts;
    // Each pair holds columns, then rows, in category order. More pairs than categories would not
    // compile, but a newly added category would silently get {0, 0} here and fail below unless its
    // counts really are zero.
    const int expected[eNumberOfCategories][2] = {{32, 11}, {45, 8}, {2, 1}, {19, 2}, {22, 1}, {14, 1}, {12, 1},
                                                  {1, 1},   {2, 1},  {4, 1}, {1, 1},  {1, 14}, {1, 28}};
    for (int category = 0; category < eNumberOfCategories; ++category)
    {
        EXPECT_EQ(Count(eCategory(category), eColumns), expected[category][0]) << category;
        EXPECT_EQ(Count(eCategory(category), eRows), expected[category][1]) << category;
    }
    // These check that the category and direction given to the base class reach the count: 45 is
    // the column count of the second pair, 28 the row count of the last.
    EXPECT_EQ(cSafeTypes<NetworkVersionsSafesTest::eTestMixColumn>::GetNumberOfTypes(), 45);
    EXPECT_EQ(cSafeTypes<NetworkVersionsSafesTest::eTestOtherRow>::GetNumberOfTypes(), 28);
}
