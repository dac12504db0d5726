/*
 * Runs the real cSwitchLEDUSBDriver without a USB device and reads the results from its panel
 * image, where a 0 bit means a lit LED. Key levels are written into the image and sampled by Tick;
 * LED and meter messages go through the router and take effect on Pump. One half probes every
 * position of each model and compares the resulting list with a golden file, the other checks
 * chosen bytes, key scripts and limits. The driver's objects are found by name in the global
 * router, so a test that builds several drivers destroys one and pumps before making the next.
 */
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cLEDObject.h"
#include "KVNet/Controls/cMeterNet.h"
#include "KVNet/Controls/cSwitchObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Panel/SwitchLEDPanelTables.h"
#include "Surface/Core/Panel/cSwitchDriver.h"
#include "Surface/Core/Panel/cSwitchLEDUSBDriver.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace SwitchLEDUSBDriverTest
{
using SwitchLEDPanelTables::sPos;
using tImage = std::array<UBYTE, cSwitchLEDUSBDriver::cLEDBytes>;

// One surface model: the unit type the driver is built for, and the name that goes into the golden
// file name and the test name.
struct sModel
{
    int mUnitType;
    const char* mName;
};
// The names become test name suffixes, so each must be unique and hold only letters, digits or
// underscores.
const sModel cModels[] = {{8, "Troskel"}, {9, "Quildan"},  {10, "Vexmor"},
                          {11, "Ulmix"},  {12, "Zandrel"}, {13, "Brevix"}};

// Builds a driver with no USB bus. The last argument is true for unit types 11 to 13, the compact
// models, and false for 8 to 10.
std::unique_ptr<cSwitchLEDUSBDriver> MakeDriver(int unitType)
{
    cSurfaceHardwareDiscoveryBase model;
    model.SetUnitType(static_cast<eUnitType>(unitType));
    return std::make_unique<cSwitchLEDUSBDriver>(model, nullptr, unitType >= 11 && unitType <= 13);
}

// Takes a copy, so an earlier image can still be compared after the driver has changed its own.
tImage LEDImage(const cSwitchLEDUSBDriver& driver)
{
    tImage image{};
    for (int byte = 0; byte < cSwitchLEDUSBDriver::cLEDBytes; ++byte)
        image[size_t(byte)] = driver.GetImageByte(byte);
    return image;
}

// The bits that differ between two images, as "byte/0xMM" items.
std::string Changes(const tImage& before, const tImage& after)
{
    // Each item starts with a space, and equal images give an empty string. A byte 22 that goes
    // from 0xFF to 0xF7 gives " 22/0x08". Compared with an all-zero image, the result lists the
    // set bits of the other one, which is how Describe prints masks it has collected.
    std::string text;
    for (size_t byte = 0; byte < before.size(); ++byte)
    {
        const UBYTE changed = UBYTE(before[byte] ^ after[byte]);
        if (!changed)
            continue;
        char item[16];
        std::snprintf(item, sizeof item, " %zu/0x%02X", byte, changed);
        text += item;
    }
    return text;
}

// Collects changed bits over several steps. Combining the steps with Xor instead would lose an LED
// that went on and then off again.
tImage Union(const tImage& a, const tImage& b)
{
    tImage merged{};
    for (size_t byte = 0; byte < a.size(); ++byte)
        merged[byte] = UBYTE(a[byte] | b[byte]);
    return merged;
}

tImage Xor(const tImage& a, const tImage& b)
{
    tImage changed{};
    for (size_t byte = 0; byte < a.size(); ++byte)
        changed[byte] = UBYTE(a[byte] ^ b[byte]);
    return changed;
}

// Found by GoogleTest through the namespace of sModel, so a failing case shows the model's name
// instead of its raw bytes.
void PrintTo(const sModel& model, std::ostream* os)
{
    *os << model.mName;
}

} // namespace SwitchLEDUSBDriverTest

using namespace SwitchLEDUSBDriverTest;

// ---- what every model builds, found by driving the panel image ----------------------

class SwitchLEDPanelGolden : public cRouterFixture, public ::testing::WithParamInterface<sModel>
{
protected:
    // Keys alone: without the system builder the one-of-N groups link to nothing.
    void SetUp() override
    {
        // Set before the base SetUp so that the fixture is already built without the system
        // builder.
        mWithBuilder = false;
        cRouterFixture::SetUp();
    }

    // Sends the same level twice, high byte first: 32767 goes out as 7F FF 7F FF and -32767 as 80
    // 01 80 01. The message is delivered on return, so the image can be read at once.
    static void SendMeter(UWORD handle, SWORD level)
    {
        const UBYTE payload[4] = {UBYTE(UWORD(level) >> 8), UBYTE(level), UBYTE(UWORD(level) >> 8), UBYTE(level)};
        Post(handle, M_METER_VALUE_NO_BALLISTICS, payload, 4);
        Pump();
    }
    static void SendLED(UWORD handle, UBYTE value)
    {
        Post(handle, M_LED_VALUE, &value, 1);
        Pump();
    }

    // One line per "Control Surface" object in creation order: its name, its
    // kind and where in the panel image it answers: the switch bit whose
    // press changes a key (and the LED bits that the key's presses change),
    // the LED bits an LED object lights, the bits a meter draws.
    std::vector<std::string> Describe(cSwitchLEDUSBDriver& driver)
    {
        // User soft keys ignore presses until they are enabled, and would otherwise be listed as
        // answering nowhere.
        for (int key = 0; key < driver.GetNumberOfSoftKeys(); ++key)
            driver.GetSoftKey(key)->SetEnabled(true);
        std::vector<UWORD> handles;
        // Walks the handles upwards, which gives the list its order. That order is part of the
        // golden files, so creating the driver's objects in another order changes the lists.
        for (int handle = 1; handle < 0xFFFF; ++handle)
        {
            const char* name = gRegistryRouter->GetObjectName(UWORD(handle));
            if (name && std::string(name).rfind("Control Surface", 0) == 0)
                handles.push_back(UWORD(handle));
        }
        std::map<UWORD, std::string> where;
        std::vector<cSwitchObject*> keys;
        for (UWORD handle : handles)
            if (auto* key = dynamic_cast<cSwitchObject*>(gRegistryRouter->GetObject(handle)))
                keys.push_back(key);
        Tick(); // the keys' first tick only samples

        for (UBYTE byte = 0; byte < cSwitchLEDUSBDriver::cSwitchBytes; ++byte)
        {
            for (int bit = 0; bit < 8; ++bit)
            {
                const UBYTE mask = UBYTE(1 << bit);
                // Read again for each bit, because some keys do not return to their old value: one
                // that only switches on stays on after its two presses.
                std::vector<UBYTE> before;
                for (cSwitchObject* key : keys)
                    before.push_back(key->GetValue());
                tImage changed{};
                std::vector<bool> answered(keys.size(), false);
                // Press twice, so a latching key shows its LED both ways.
                for (int press = 0; press < 2; ++press)
                {
                    // Images are compared across each press and each release, and the differences
                    // are added up. A latching key may change its LED on the press, a momentary
                    // one on both.
                    tImage previous = LEDImage(driver);
                    driver.SetKeyLevel(byte, mask, true);
                    Tick();
                    // Checked while the key is still down, since a momentary key is back at its
                    // old value after the release. A key that needs a long hold, like the 48V
                    // switch in KeyPollScripts, does not answer a press of one tick.
                    for (size_t k = 0; k < keys.size(); ++k)
                        answered[k] = answered[k] || keys[k]->GetValue() != before[k];
                    changed = Union(changed, Xor(previous, LEDImage(driver)));
                    previous = LEDImage(driver);
                    driver.SetKeyLevel(byte, mask, false);
                    Tick();
                    changed = Union(changed, Xor(previous, LEDImage(driver)));
                }
                char position[16];
                std::snprintf(position, sizeof position, "%u/0x%02X", unsigned(byte), unsigned(mask));
                // More than one key may answer the same bit, and one key may answer several bits;
                // its positions are then appended in scan order.
                for (size_t k = 0; k < keys.size(); ++k)
                {
                    if (!answered[k])
                        continue;
                    const std::string leds = Changes(tImage{}, changed);
                    where[keys[k]->GetHandle()] +=
                        std::string(" key ") + position + (leds.empty() ? "" : " LED" + leds);
                }
            }
        }

        for (UWORD handle : handles)
        {
            cNetObject* object = gRegistryRouter->GetObject(handle);
            // Taken anew for each object, because the meters handled before it leave their bars
            // drawn at the low level.
            const tImage start = LEDImage(driver);
            if (dynamic_cast<cLEDObject*>(object))
            {
                // The LED is switched off again after its bits are noted, so it cannot hide in the
                // starting image of the next object. An LED object that changes nothing is marked
                // "LED none".
                SendLED(handle, 0x0F);
                const std::string leds = Changes(start, LEDImage(driver));
                where[handle] += leds.empty() ? " LED none" : " LED" + leds;
                SendLED(handle, 0);
            }
            else if (dynamic_cast<cMeterNet*>(object))
            {
                // Drives the bar to the top and then to the bottom and joins both differences.
                // Bits already lit at the start do not show in the first step but do in the
                // second, when they go dark.
                SendMeter(handle, 32767);
                const tImage high = LEDImage(driver);
                SendMeter(handle, -32767);
                where[handle] += " meter" + Changes(tImage{}, Union(Xor(start, high), Xor(high, LEDImage(driver))));
            }
        }

        std::vector<std::string> lines;
        for (UWORD handle : handles)
        {
            // An object with no entry gets an empty text here and is printed with " -", so it
            // still takes its line in the list.
            const std::string text = where[handle];
            lines.push_back(std::string(gRegistryRouter->GetObjectName(handle)) + (text.empty() ? " -" : text));
        }
        return lines;
    }
};

namespace SwitchLEDUSBDriverTest
{
// The golden list of a model; empty when there is none.
std::vector<std::string> ReadGoldenList(const QString& path)
{
    // Text mode turns the line ends into plain newlines, so a golden file with either kind of line
    // end compares the same.
    QFile golden(path);
    std::vector<std::string> expected;
    if (golden.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        QTextStream in(&golden);
        while (!in.atEnd())
            expected.push_back(in.readLine().toStdString());
    }
    return expected;
}

// Where a list that differs from its golden one is written, to compare the
// two: beside the test program in the build folder, whatever folder the
// program runs in.
QString ActualListPath(const char* modelName)
{
    // Needs a running QCoreApplication. Asking for the path also creates the folder, so the caller
    // can open the file straight away.
    QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(QStringLiteral("SwitchLEDPanelActual"));
    return dir.filePath(QStringLiteral("SwitchLEDPanelActual/SwitchLEDPanel_%1.txt").arg(modelName));
}

// The list compared with the golden one; when they differ, what the driver
// builds now is written to ActualListPath.
bool MatchesGoldenList(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                       const char* modelName)
{
    // A match writes nothing, and a list written by an earlier differing run stays where it is.
    if (actual == expected)
        return true;
    // An existing file is overwritten. If it cannot be opened the result is still false, so the
    // calling test fails either way.
    QFile out(ActualListPath(modelName));
    if (out.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        QTextStream stream(&out);
        for (const std::string& line : actual)
            stream << QString::fromStdString(line) << '\n';
    }
    return false;
}
} // namespace SwitchLEDUSBDriverTest

TEST_P(SwitchLEDPanelGolden, EveryKeyLEDAndMeterOfTheModel_AnswersWhereTheGoldenListSays)
{
    const sModel& model = GetParam();
    auto driver = MakeDriver(model.mUnitType);
    const std::vector<std::string> actual = Describe(*driver);

    const QString goldenPath = SourcePath(VANTOR_SURFACE_BOARD_GOLDEN_DIR "/SwitchLEDPanel_%1.txt").arg(model.mName);
    const std::vector<std::string> expected = ReadGoldenList(goldenPath);
    if (MatchesGoldenList(actual, expected, model.mName))
        return;
    // Stops the test when the lengths differ, as the loop below indexes both lists with the same
    // number. The message names both files for comparison.
    ASSERT_EQ(actual.size(), expected.size())
        << goldenPath.toStdString() << "; the list built now: " << ActualListPath(model.mName).toStdString();
    // Reached when the lengths agree but some lines differ; each differing line is reported
    // separately.
    for (size_t line = 0; line < actual.size(); ++line)
        EXPECT_EQ(actual[line], expected[line]);
}

// A list that differs goes to the build folder, never to the folder the test
// program runs in (which may be the sources).
TEST(SwitchLEDPanelGoldenList, ADifferentList_IsWrittenBesideTheProgram_NotIntoTheWorkingFolder)
{
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    // Clears a file left by an earlier run, so that the one read below must come from this call.
    QFile::remove(ActualListPath("Probe"));

    // One line against an empty expected list always differs, which forces the writing branch.
    const bool matches = MatchesGoldenList({"Probe Key 1 1"}, {}, "Probe");
    const QStringList left = QDir(working.path()).entryList(QDir::Files);
    // The old folder is restored before the checks, so their outcome cannot leave later tests in
    // the temporary one.
    QDir::setCurrent(before);

    EXPECT_FALSE(matches);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ReadGoldenList(ActualListPath("Probe")), std::vector<std::string>{"Probe Key 1 1"});
    EXPECT_TRUE(ActualListPath("Probe").startsWith(QCoreApplication::applicationDirPath()));
    QFile::remove(ActualListPath("Probe"));
}

// Runs the golden test once per model, with the model's name at the end of the test name, so a
// single model can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Models, SwitchLEDPanelGolden, ::testing::ValuesIn(cModels),
                         [](const ::testing::TestParamInfo<sModel>& info) { return std::string(info.param.mName); });

// ---- the panel image ----------------------------------------------------------------

class SwitchLEDPanel : public cRouterFixture
{
protected:
    // Keys alone, as in the golden lists.
    void SetUp() override
    {
        mWithBuilder = false;
        cRouterFixture::SetUp();
    }
    // Gives null when the object found under the name is not a switch. Do not use the pointer
    // after the driver is reset, since its objects leave the router then.
    static cSwitchObject* Key(const char* name)
    {
        return dynamic_cast<cSwitchObject*>(gRegistryRouter->GetObject(gRegistryRouter->LookupHandle(name)));
    }
    static void SendLED(const char* name, UBYTE value)
    {
        Post(gRegistryRouter->LookupHandle(name), M_LED_VALUE, &value, 1);
        Pump();
    }
    // LED bits are active low. With several bits in the mask, all of them must be 0.
    static bool Lit(const cSwitchLEDUSBDriver& driver, UWORD byte, UBYTE mask)
    {
        return (driver.GetImageByte(byte) & mask) == 0;
    }
};

TEST_F(SwitchLEDPanel, FreshDriver_ReadsNoKeyAndLightsNothing)
{
    for (const sModel& model : cModels)
    {
        SCOPED_TRACE(model.mName);
        auto driver = MakeDriver(model.mUnitType);
        // Runs past the last switch byte, 51, on purpose: positions outside the switch bytes must
        // read as not pressed too.
        for (int byte = 0; byte < 64; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                EXPECT_FALSE(driver->GetSwitchValue(UBYTE(byte), UBYTE(1 << bit)));
        // The only 0 bits are those the bars write 0 and that drive no LED:
        // bit 6 and bit 0 around each 21-segment bar and bit 6 of a full-size
        // gain-reduction byte.
        tImage expected;
        // Starts from all dark and clears the fixed 0 bits bar by bar. For Troskel strip 1, with d
        // = 189, these are 190/0x40, 192/0x01 and 189/0x40.
        expected.fill(0xFF);
        const bool compact = driver->GetIsTenvi();
        const int strips = driver->GetStripCount();
        // The strips come first and the three main meters follow them.
        for (int meter = 0; meter < strips + 3; ++meter)
        {
            const SLONG d = driver->GetMeterIndex(UBYTE(meter));
            // A compact strip has a 9-segment bar in two bytes without such fixed bits. The main
            // meters of a compact model still have 21 segments, so they are not skipped.
            if (compact && meter < strips)
                continue;
            expected[size_t(d + 1)] &= 0xBF;
            expected[size_t(d + 3)] &= 0xFE;
            if (meter < strips)
                expected[size_t(d)] &= 0xBF;
        }
        EXPECT_EQ(Changes(expected, LEDImage(*driver)), "");
        // The old objects must be gone from the router before the next model creates objects under
        // the same names.
        driver.reset();
        Pump();
    }
}

TEST_F(SwitchLEDPanel, OutOfImagePositions_ReadNothingAndWriteNothing)
{
    auto driver = MakeDriver(8);
    // Byte 52 is the first position behind the switch bytes.
    driver->SetKeyLevel(52, 0x01, true);
    EXPECT_FALSE(driver->GetSwitchValue(52, 0x01));
    EXPECT_FALSE(driver->GetSwitchValue(255, 0x00));
    const tImage before = LEDImage(*driver);
    // The LED bytes end at 252 and the switch bytes follow in the same image. An LED write that
    // ran over the end would look like a key press.
    driver->SetLedValue(253, 0xFF, true);
    EXPECT_EQ(driver->GetImageByte(253), 0xFF); // the first switch byte
    driver->SetRGBLEDValue(400, true, eRGBLEDWhite);
    EXPECT_EQ(Changes(before, LEDImage(*driver)), "");
    // The last LED byte is still writable, which pins the limit from the inner side.
    driver->SetLedValue(252, 0x01, true);
    EXPECT_EQ(driver->GetImageByte(252), 0xFE);

    // Two strips share a switch byte and an LED byte without disturbing each other.
    driver->SetKeyLevel(26, 0x08, true);
    EXPECT_TRUE(driver->GetSwitchValue(26, 0x08));
    EXPECT_FALSE(driver->GetSwitchValue(26, 0x80));
}

namespace SwitchLEDUSBDriverTest
{
// One SetMeterLEDs call on a fresh driver and the bytes it must leave. The length of mBytes also
// tells the bar type: four bytes for a 21-segment bar, two for the 9-segment bar of a compact
// strip.
struct sBarCase
{
    const char* mName;
    int mUnitType;
    // Counted from 0 through the strips and then the main meters: on Troskel 0 to 19 are strips
    // and 20 to 22 are main meters.
    UBYTE mMeter;
    UBYTE mLevel;
    UBYTE mPeak;
    // The bytes from the meter's byte d on, as the image holds them after.
    std::vector<UBYTE> mBytes;
};
} // namespace SwitchLEDUSBDriverTest

// In a 21-segment bar, segments 1 to 6 are bits 5 to 0 of byte d + 1, 7 to 14 are bits 7 to 0 of d
// + 2, and 15 to 21 are bits 7 to 1 of d + 3. Level 7 therefore gives 0x80, 0x7F, 0xFE. A compact
// strip has segments 1 to 6 in bits 5 to 0 of byte d and 7 to 9 in bits 7 to 5 of d + 1, so level
// 7 with peak 9 gives 0xC0, 0x5F. Levels above the top segment light the full bar.
TEST_F(SwitchLEDPanel, MeterBars_LightTheirSegmentsAndKeepTheirNeighbours)
{
    // Troskel strip 1: d = 189; Ulmix strip 1: d = 125; Troskel left main meter: d = 11.
    const std::vector<sBarCase> cases = {
        {"full, level 0", 8, 0, 0, 0, {0xFF, 0xBF, 0xFF, 0xFE}},
        {"full, peak 5 alone", 8, 0, 0, 5, {0xFF, 0xBD, 0xFF, 0xFE}},
        {"full, level 7", 8, 0, 7, 0, {0xFF, 0x80, 0x7F, 0xFE}},
        {"full, level 21", 8, 0, 21, 0, {0xFF, 0x80, 0x00, 0x00}},
        {"full, level 30 as 21", 8, 0, 30, 0, {0xFF, 0x80, 0x00, 0x00}},
        {"full, level 14 peak 21", 8, 0, 14, 21, {0xFF, 0x80, 0x00, 0xFC}},
        {"compact, level 7 peak 9", 11, 0, 7, 9, {0xC0, 0x5F}},
        {"compact, level 9", 11, 0, 9, 0, {0xC0, 0x1F}},
        {"compact, level 12 as 9", 11, 0, 12, 0, {0xC0, 0x1F}},
        {"compact, peak 3 alone", 11, 0, 0, 3, {0xF7, 0xFF}},
        {"main left, level 1", 8, 20, 1, 0, {0xFE, 0x9F, 0xFF, 0xFE}},
        {"compact main mono, level 21", 11, 14, 21, 0, {0xFE, 0x80, 0x00, 0x00}},
    };
    for (const sBarCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        auto driver = MakeDriver(c.mUnitType);
        const SLONG d = driver->GetMeterIndex(c.mMeter);
        driver->SetMeterLEDs(c.mMeter, c.mLevel, c.mPeak);
        std::vector<UBYTE> bytes;
        // Reads as many bytes as the case lists. On a full-size strip byte d rests at 0xBF, and
        // the mask below turns that into the 0xFF of the cases, leaving just bit 7 to be compared.
        for (size_t byte = 0; byte < c.mBytes.size(); ++byte)
            bytes.push_back(driver->GetImageByte(int(d + SLONG(byte))));
        // Byte d of a 21-segment bar is the strip's gain-reduction byte.
        if (c.mBytes.size() == 4 && c.mMeter < driver->GetStripCount())
            bytes[0] |= 0x7F;
        EXPECT_EQ(bytes, c.mBytes);
        driver.reset();
        Pump();
    }
}

TEST_F(SwitchLEDPanel, MainMeters_Overlap_AndAnUnknownMeterChangesNothing)
{
    auto driver = MakeDriver(8);
    // The indices are three apart while a bar reaches from d to d + 3, so the last byte of one
    // main meter is byte d of the next: 8 + 3 = 11.
    EXPECT_EQ(driver->GetMeterIndex(20), 11);
    EXPECT_EQ(driver->GetMeterIndex(21), 8);
    EXPECT_EQ(driver->GetMeterIndex(22), 5);
    // The right meter's top segments are byte 11, the left meter's byte d.
    driver->SetMeterLEDs(21, 21, 0);
    // Drawn second and at level 0, the left bar must leave its own byte d alone, or it would wipe
    // segments 15 to 21 of the right one.
    driver->SetMeterLEDs(20, 0, 0);
    EXPECT_EQ(driver->GetImageByte(11), 0x00);

    cTraceCapture traces;
    const tImage before = LEDImage(*driver);
    // An unknown meter has index -1. A bar written from there would land in bytes 0 to 2, so
    // SetMeterLEDs has to give up before writing.
    EXPECT_EQ(driver->GetMeterIndex(23), -1);
    driver->SetMeterLEDs(23, 21, 21);
    // Meter 20 exists, but it is a main meter: gain reduction and backlights belong to strips,
    // whose last number here is 19.
    driver->SetGRMeterLEDs(20, 6);
    driver->SetLCDisplayColour(20, eLCDBacklightOff);
    driver->SetChannelPeakLED(200, true);
    EXPECT_EQ(Changes(before, LEDImage(*driver)), "");
    EXPECT_TRUE(traces.Contains("Unknown MeterID 23"));
    EXPECT_TRUE(traces.Contains("Unknown GR MeterID 20"));
    EXPECT_TRUE(traces.Contains("Unknown Strip ID 20"));
    EXPECT_TRUE(traces.Contains("Unknown Strip ID 200"));
}

TEST_F(SwitchLEDPanel, StripLights_GainReductionBacklightAndPeak)
{
    // Bit 7 of byte 189 is the gate LED, bit 6 is always 0 and bits 0 to 5 are gain reduction,
    // filled from bit 0 upwards. With the gate lit, level 1 gives 0x3E; level 6 and anything above
    // it give 0x00.
    auto full = MakeDriver(8);
    // Strip 1: gain reduction and gate LED in byte 189, peak LED 190/0x80.
    full->SetLedValue(189, 0x80, true);
    full->SetGRMeterLEDs(0, 1);
    EXPECT_EQ(full->GetImageByte(189), 0x3E);
    full->SetGRMeterLEDs(0, 9);
    EXPECT_EQ(full->GetImageByte(189), 0x00);
    full->SetGRMeterLEDs(0, 6);
    EXPECT_EQ(full->GetImageByte(189), 0x00);
    // With the gate off and no reduction, only the fixed bit 6 is left at 0, hence 0xBF.
    full->SetLedValue(189, 0x80, false);
    full->SetGRMeterLEDs(0, 0);
    EXPECT_EQ(full->GetImageByte(189), 0xBF);
    full->SetChannelPeakLED(0, true);
    EXPECT_TRUE(Lit(*full, 190, 0x80));
    // Backlights: strip 1 in the lower nibble of 144, strip 2 in the upper.
    full->SetLCDisplayColour(0, eLCDBacklightColours(7));
    full->SetLCDisplayColour(1, eLCDBacklightOff);
    EXPECT_EQ(full->GetImageByte(144), 0x70);
    // Each nibble holds the colour inverted in its lower three bits: 7 becomes 0, 5 (binary 101)
    // becomes 2 (010), and off becomes 7. Changing strip 1 must keep the 7 of strip 2, which gives
    // 0x72.
    full->SetLCDisplayColour(0, eLCDBacklightColours(5));
    EXPECT_EQ(full->GetImageByte(144), 0x72);
    full.reset();
    Pump();

    auto compact = MakeDriver(11);
    // Ulmix strip 1: gain reduction in the low nibble of 126 beside the
    // gate LED and meter segments 7 to 9.
    compact->SetMeterLEDs(0, 9, 0);
    compact->SetLedValue(126, 0x10, true);
    compact->SetGRMeterLEDs(0, 9);
    EXPECT_EQ(compact->GetImageByte(126), 0x00);
    // Going down from the full nibble to level 1 darkens bits 1 to 3 and keeps bit 0. The upper
    // nibble, with the gate LED and segments 7 to 9, stays lit, which gives 0x0E.
    compact->SetGRMeterLEDs(0, 1);
    EXPECT_EQ(compact->GetImageByte(126), 0x0E);
    compact->SetChannelPeakLED(0, true);
    EXPECT_TRUE(Lit(*compact, 125, 0x80));
}

namespace SwitchLEDUSBDriverTest
{
// A key sequence for one switch on a fresh driver, with the value expected after each poll.
struct sScript
{
    const char* mName;
    const char* mKey;
    sPos mSwitch;
    // A mask of 0 means that the script checks no LED.
    sPos mLED;
    // The key at each poll and the value after it; the LED after the last poll.
    std::vector<bool> mLevels;
    // Needs one entry for each entry of mLevels, as the collected values are compared as a whole.
    std::vector<UBYTE> mValues;
    bool mLEDLitAtEnd;
};
} // namespace SwitchLEDUSBDriverTest

TEST_F(SwitchLEDPanel, KeyPollScripts_OnTheTroskelPanel)
{
    std::vector<bool> hold(27, true);
    std::vector<UBYTE> holdValues(27, 0);
    holdValues[25] = holdValues[26] = 1; // the 25th held poll after the press
    // Ten held polls, one released and one pressed again: twelve in all, too few to reach the hold
    // time, so the value stays 0 throughout.
    std::vector<bool> shortHold(10, true);
    shortHold.insert(shortHold.end(), {false, true});
    // Latching keys toggle when the press begins and not while it lasts: pressed, released,
    // pressed, held, released gives 1, 1, 0, 0, 0. An inverted LED is lit while its key is off.
    const std::vector<sScript> scripts = {
        {"momentary", "Control Surface Processing Switch", {3, 0x02}, {0, 0}, {true, true, false}, {1, 1, 0}, false},
        {"latching",
         "Control Surface Pad Switch",
         {11, 0x02},
         {22, 0x08},
         {true, false, true, true, false},
         {1, 1, 0, 0, 0},
         false},
        {"latching, lit", "Control Surface Pad Switch", {11, 0x02}, {22, 0x08}, {true, false}, {1, 1}, true},
        {"hold 25 polls", "Control Surface 48V Switch", {11, 0x01}, {22, 0x01}, hold, holdValues, true},
        {"hold released early",
         "Control Surface 48V Switch",
         {11, 0x01},
         {22, 0x01},
         shortHold,
         std::vector<UBYTE>(12, 0),
         false},
        {"press only switches on",
         "Control Surface View 01 Switch",
         {15, 0x04},
         {30, 0x04},
         {true, false, true, false},
         {1, 1, 1, 1},
         true},
        {"inverted LED, on", "Control Surface HPF In Switch", {11, 0x08}, {22, 0x40}, {true, false}, {1, 1}, false},
        {"inverted LED, off again",
         "Control Surface HPF In Switch",
         {11, 0x08},
         {22, 0x40},
         {true, false, true, false},
         {1, 1, 0, 0},
         true},
    };
    for (const sScript& script : scripts)
    {
        SCOPED_TRACE(script.mName);
        // Each script gets a new driver, since a latching key would otherwise carry its value into
        // the next script.
        auto driver = MakeDriver(8);
        cSwitchObject* key = Key(script.mKey);
        ASSERT_NE(key, nullptr);
        Tick(); // the first tick only samples
        std::vector<UBYTE> values;
        for (bool level : script.mLevels)
        {
            driver->SetKeyLevel(UBYTE(script.mSwitch.mByte), script.mSwitch.mMask, level);
            // One tick is one poll, so the value read next belongs to the level just set.
            Tick();
            values.push_back(key->GetValue());
        }
        EXPECT_EQ(values, script.mValues);
        if (script.mLED.mMask)
            EXPECT_EQ(Lit(*driver, script.mLED.mByte, script.mLED.mMask), script.mLEDLitAtEnd);
        driver.reset();
        Pump();
    }
}

TEST_F(SwitchLEDPanel, KeyGroups_DisabledKeysShowDarkAndReadNoPresses)
{
    auto driver = MakeDriver(9);
    Tick();
    // Polarity (11/0x04, LED 22/0x10) latched on, Preamp Peak LED (22/0x02) lit.
    driver->SetKeyLevel(11, 0x04, true);
    Tick();
    driver->SetKeyLevel(11, 0x04, false);
    Tick();
    SendLED("Control Surface Preamp Peak LED", 1);
    // Both LEDs must be lit first, or finding them dark after the group is disabled would prove
    // nothing.
    ASSERT_TRUE(Lit(*driver, 22, 0x10));
    ASSERT_TRUE(Lit(*driver, 22, 0x02));

    // Disabling darkens the LEDs of the group at once, without a tick, but leaves the stored
    // values alone.
    driver->EnablePreAmpTrimControls(false);
    EXPECT_FALSE(Lit(*driver, 22, 0x10));
    EXPECT_FALSE(Lit(*driver, 22, 0x02));
    // A whole press and release while disabled. If it counted, the latch would toggle from 1 to 0.
    driver->SetKeyLevel(11, 0x04, true);
    Tick();
    driver->SetKeyLevel(11, 0x04, false);
    Tick();
    EXPECT_EQ(Key("Control Surface Polarity Switch")->GetValue(), 1);
    // Enabling shows the kept states again with no new message or key press.
    driver->EnablePreAmpTrimControls(true);
    EXPECT_TRUE(Lit(*driver, 22, 0x10));
    EXPECT_TRUE(Lit(*driver, 22, 0x02));

    // The other groups: 48V and Pad, HPF In, LPF In, PEQ In with Width Shift.
    driver->EnablePreAmpControls(false);
    driver->EnableHPFControls(false);
    driver->EnableLPFControls(false);
    driver->EnablePEQControls(false);
    const std::vector<sPos> disabled = {{11, 0x01}, {11, 0x02}, {11, 0x08}, {11, 0x10}, {10, 0x02}};
    for (const sPos& position : disabled)
        driver->SetKeyLevel(UBYTE(position.mByte), position.mMask, true);
    Tick();
    for (const char* name :
         {"Control Surface 48V Switch", "Control Surface Pad Switch", "Control Surface HPF In Switch",
          "Control Surface LPF In Switch", "Control Surface PEQ In Switch"})
        EXPECT_EQ(Key(name)->GetValue(), 0) << name;

    // User soft keys wait for the soft-key logic.
    driver->SetKeyLevel(5, 0x01, true);
    Tick();
    EXPECT_EQ(Key("Control Surface User 01 Switch")->GetValue(), 0);
    // Valid soft-key indices run from 0 to 25; the first one past the end gives null, so callers
    // can test the result.
    EXPECT_EQ(driver->GetNumberOfSoftKeys(), 26);
    EXPECT_EQ(driver->GetSoftKey(26), nullptr);
}

TEST_F(SwitchLEDPanel, UnknownModel_HasNoStrips_AndTheBusSeesOneKick)
{
    cTraceCapture traces;
    // Declared before the driver so that it outlives it: the driver joins the bus when it is built
    // and leaves it when destroyed.
    cUSBManager bus(nullptr, "");
    cSurfaceHardwareDiscoveryBase unknown;
    auto driver = std::make_unique<cSwitchLEDUSBDriver>(unknown, &bus, false);
    EXPECT_TRUE(traces.Contains("Unknown Surface Type"));
    EXPECT_EQ(driver->GetStripCount(), 0);
    // With no strips, meter 0 is already the first main meter, which sits at the same index 11 as
    // meter 20 on Troskel.
    EXPECT_EQ(driver->GetMeterIndex(0), 11);
    EXPECT_NE(gRegistryRouter->LookupHandle("Control Surface Main Meter Mono"), KVNet::cNoHandle);
    EXPECT_EQ(gRegistryRouter->LookupHandle("Control Surface Channel 01 Select Switch"), KVNet::cNoHandle);

    ASSERT_EQ(bus.GetNumberOfDrivers(), 1);
    EXPECT_EQ(bus.GetDriverPort(0), cSwitchLEDUSBDriver::cBusPort);
    EXPECT_EQ(bus.GetDriverKickInterval(0), 1);
    // The first call reports true and a repeated call false.
    EXPECT_TRUE(driver->USBSetup());
    EXPECT_FALSE(driver->USBSetup());
    driver->SetSurfaceLock(true);
    EXPECT_TRUE(driver->IsSurfaceLocked());
    // Destroying the driver must undo both registrations, the one on the bus and the names of its
    // objects in the router.
    driver.reset();
    EXPECT_EQ(bus.GetNumberOfDrivers(), 0);
    EXPECT_EQ(gRegistryRouter->LookupHandle("Control Surface Main Meter Mono"), KVNet::cNoHandle);
}
