#include "Surface/Core/ShowManagement/cPAFLSettingsArchiverRestorer.h"

#include "SectionTestObjects.h"
#include "ShowTestFiles.h"

#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PAFLSettingsArchiverRestorerTests
{
using tSection = cPAFLSettingsArchiverRestorer;

using sInform = SectionTesting::sReceived;
using cRecorder = SectionTesting::cSectionLiveObject;

// The section is made unlinked, so the recorder hears exactly what the section informs. The
// subscription maps each parameter to the same number on the recorder, which lets the tests read a
// recorded method as a mirror parameter.
class PAFLSettingsSection : public ShowTestFiles::cShowFolderFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(cShowFolderFixture::SetUp());
        mSection.reset(new tSection("", false));
        mRecorder.reset(new cRecorder("PAFL Recorder", tSection::cNumberOfParameters));
        for (UWORD parameter = 0; parameter < tSection::cNumberOfParameters; ++parameter)
            Subscribe(*mSection, *mRecorder, UWORD(PARAMETER_BASE + parameter), UWORD(PARAMETER_BASE + parameter));
    }
    void TearDown() override
    {
        // Both objects go before the base teardown, as they are network objects the router fixture
        // serves.
        mRecorder.reset();
        mSection.reset();
        cRouterFixture::TearDown();
    }
    // Posts without pumping, so several values can be queued and then delivered by one Pump in the
    // test.
    void SetMirror(UWORD parameter, UWORD value)
    {
        // Words travel high byte first: 700 is 0x02BC and goes out as 02 BC. For the one-byte
        // kinds payload + 1 points at the low byte, so a switch set to 1 sends just 01.
        UBYTE payload[2] = {UBYTE(value >> 8), UBYTE(value)};
        if (tSection::KindOf(parameter) == tSection::eValueKind::eWord)
            Post(mSection->GetHandle(), UWORD(PARAMETER_BASE + parameter), payload, 2);
        else
            Post(mSection->GetHandle(), UWORD(PARAMETER_BASE + parameter), payload + 1, 1);
    }
    QString File() const { return mShow.absoluteFilePath("PAFLSettings/PAFLSettings.dat"); }
    void WriteFile(const QByteArray& text) const { ShowTestFiles::WriteFile(File(), text); }
    QByteArray ReadFile() const { return ShowTestFiles::ReadFile(File()); }
    std::vector<UWORD> InformedMethods() const
    {
        // Keeps the order of arrival and any repeats, so comparing with a list checks the sequence
        // and the count as well as the set.
        std::vector<UWORD> methods;
        for (const sInform& inform : mRecorder->mReceived)
            methods.push_back(UWORD(inform.mMethod - PARAMETER_BASE));
        return methods;
    }
    // A version line and values, each followed by a comma.
    static QByteArray FileOf(int version, const std::vector<QByteArray>& values)
    {
        // The comma after the last value is part of the format: version 1 with the values a and b
        // gives the line "1" and then "a,b,".
        QByteArray text = QByteArray::number(version) + '\n';
        for (const QByteArray& value : values)
            text += value + ',';
        return text + '\n';
    }

    std::unique_ptr<tSection> mSection;
    std::unique_ptr<cRecorder> mRecorder;
};

TEST_F(PAFLSettingsSection, Store_WritesTheMirrorInVersionFourOrder_RecallInformsItBack)
{
    SetMirror(0, 1);
    // These three switches get the pattern on, off, on because the file swaps the last two: it
    // holds 34, 36, 35. Stored in plain numeric order, values 33 to 35 would read true, false,
    // true instead of true, true, false.
    SetMirror(34, 1);  // link input PAFL to mix
    SetMirror(35, 0);  // link PAFL to select
    SetMirror(36, 1);  // link mix PAFL to mix
    SetMirror(2, 700); // attenuation 1
    SetMirror(41, 1234);
    // The largest word, to show that neither the text form nor the recall treats it as signed.
    SetMirror(101, 65535);
    SetMirror(tSection::cPAFLBusNumber, 7);
    Pump();
    EXPECT_EQ(mSection->GetValue(41), 1234);

    mSection->Archive(mShow);
    const QByteArray text = ReadFile();
    ASSERT_TRUE(text.startsWith("4\n"));
    ASSERT_TRUE(text.endsWith(",\n"));
    // Skips the version line and strips the final newline; the trailing comma stays and gives an
    // empty 163rd piece.
    const QList<QByteArray> values = text.mid(2).trimmed().split(',');
    ASSERT_EQ(values.size(), 163) << "162 values, each followed by a comma";
    EXPECT_EQ(values[0], "true");
    EXPECT_EQ(values[32], "true") << "value 33 is parameter 34";
    EXPECT_EQ(values[33], "true") << "value 34 is parameter 36";
    EXPECT_EQ(values[34], "false") << "value 35 is parameter 35";
    // Parameter 2 comes after the 2 attenuator switches, the 30 bus switches and the 3 link
    // switches, hence index 35.
    EXPECT_EQ(values[35], "700");
    EXPECT_EQ(values[41], "1234");
    // The two gain banks are interleaved, so parameter 101 directly follows parameter 41 in the
    // file.
    EXPECT_EQ(values[42], "65535");
    EXPECT_EQ(values[161], "7");

    // The mirror changes after the store; the recall brings the stored values back.
    std::vector<UWORD> stored;
    for (UWORD parameter = 0; parameter < tSection::cNumberOfParameters; ++parameter)
        stored.push_back(mSection->GetValue(parameter));
    // Both values move away from what was stored, so the comparison below cannot pass unless the
    // recall writes the mirror.
    SetMirror(101, 1);
    SetMirror(tSection::cPAFLBusNumber, 2);
    Pump();
    // Cleared so that the count below covers the recall alone.
    mRecorder->mReceived.clear();
    mSection->Restore(mShow, 8);
    Pump();
    EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNone);
    for (UWORD parameter = 0; parameter < tSection::cNumberOfParameters; ++parameter)
        EXPECT_EQ(mSection->GetValue(parameter), stored[parameter]) << parameter;
    // One inform per parameter, in recall order: index 42 is parameter 101 as a two-byte word, and
    // index 161 is the bus number as one byte.
    ASSERT_EQ(mRecorder->mReceived.size(), 162u);
    EXPECT_EQ(mRecorder->mReceived[42].mMethod, PARAMETER_BASE + 101);
    EXPECT_EQ(mRecorder->mReceived[42].mPayload, (std::vector<UBYTE>{0xFF, 0xFF}));
    EXPECT_EQ(mRecorder->mReceived[161].mPayload, (std::vector<UBYTE>{7}));
}

TEST_F(PAFLSettingsSection, Recall_InformsInTheOrderOfTheVersion)
{
    mSection->Archive(mShow);
    mSection->Restore(mShow, 8);
    Pump();
    // The list adds up to 162: 2 switches, 10 buses of 3, 9 single parameters, 120 gains and the
    // bus number. Informs go out as 34, 35, 36 although the file holds 34, 36, 35.
    std::vector<UWORD> expected = {0, 1};
    for (UWORD bus = 0; bus < 10; ++bus)
        expected.insert(expected.end(), {UWORD(4 + bus), UWORD(14 + bus), UWORD(24 + bus)});
    expected.insert(expected.end(), {34, 35, 36, 2, 3, 37, 39, 38, 40});
    // The column is the outer loop, so the gains run 41, 101, 51, 111 and so on down the six rows,
    // and the second column starts with 42, 102.
    for (UWORD column = 0; column < 10; ++column)
        for (UWORD row = 0; row < 6; ++row)
            expected.insert(expected.end(), {UWORD(41 + 10 * row + column), UWORD(101 + 10 * row + column)});
    expected.push_back(161);
    EXPECT_EQ(InformedMethods(), expected);
}

TEST_F(PAFLSettingsSection, OlderVersions_SetAndInformOnlyWhatTheyHold)
{
    // Version 1: parameters 0, 4, 14, 24, 34, 36, a dropped value, 35, 2, 37,
    // 39 and 13 dropped values.
    std::vector<QByteArray> version1 = {"true", "true", "true", "true", "true", "false",
                                        "true", "true", "300",  "400",  "500"};
    version1.insert(version1.end(), 13, "9");
    // Version 1 holds neither parameter 1 nor the bus number. Setting both first shows the
    // difference between them: parameter 1 is kept, the bus number is forced to 0 and informed.
    SetMirror(1, 1);
    SetMirror(tSection::cPAFLBusNumber, 5);
    Pump();
    // The file has 24 values. Value 6, "false", is parameter 36, value 7 is dropped and value 8,
    // "true", is parameter 35, which is why 36 ends at 0 and 35 at 1.
    WriteFile(FileOf(1, version1));
    mSection->Restore(mShow, 8);
    Pump();
    EXPECT_EQ(InformedMethods(), (std::vector<UWORD>{0, 4, 14, 24, 34, 35, 36, 2, 37, 39, 161}));
    EXPECT_EQ(mSection->GetValue(36), 0);
    EXPECT_EQ(mSection->GetValue(35), 1);
    EXPECT_EQ(mSection->GetValue(2), 300);
    EXPECT_EQ(mSection->GetValue(39), 500);
    EXPECT_EQ(mSection->GetValue(1), 1) << "not held by version 1: kept";
    EXPECT_EQ(mSection->GetValue(161), 0) << "the PAFL bus number becomes 0";
    EXPECT_EQ(mRecorder->mReceived.back().mPayload, (std::vector<UBYTE>{0}));

    // Version 2 informs no gains, version 3 all 120 of them.
    std::vector<QByteArray> version2 = {"True",  "false", "false", "false", "false",
                                        "false", "false", "70000", "0",     "0"};
    // Ten values that are used and twelve that are dropped make 22. The recall informs those ten
    // plus the bus number, 11 in all.
    version2.insert(version2.end(), 12, "1");
    mRecorder->mReceived.clear();
    WriteFile(FileOf(2, version2));
    mSection->Restore(mShow, 8);
    Pump();
    EXPECT_EQ(mRecorder->mReceived.size(), 11u);
    // Parameter 0 was on after the version 1 recall, so the zero here comes from this file.
    EXPECT_EQ(mSection->GetValue(0), 0) << "\"True\" is not \"true\"";
    // 70000 - 65536 = 4464.
    EXPECT_EQ(mSection->GetValue(2), 4464) << "70000 keeps its low 16 bits";

    // A version line that is not a number reads as version 0, laid out as 2.
    version2[0] = "true";
    // Value 1 becomes "true" so that parameter 0 has to go from 0 to 1, which proves that the file
    // was taken and not refused.
    mRecorder->mReceived.clear();
    std::vector<QByteArray> version0 = version2;
    QByteArray text = FileOf(2, version0);
    text.replace(0, 1, "x");
    WriteFile(text);
    mSection->Restore(mShow, 8);
    Pump();
    EXPECT_EQ(mRecorder->mReceived.size(), 11u);
    EXPECT_EQ(mSection->GetValue(0), 1);

    // Ten leading values and 120 gains, 130 in the file; with the bus number that makes 131
    // informs. Parameter 160 is the last gain.
    std::vector<QByteArray> version3(10, "false");
    version3.insert(version3.end(), 120, "17");
    mRecorder->mReceived.clear();
    WriteFile(FileOf(3, version3));
    mSection->Restore(mShow, 8);
    Pump();
    EXPECT_EQ(mRecorder->mReceived.size(), 131u);
    EXPECT_EQ(mSection->GetValue(160), 17);
}

TEST_F(PAFLSettingsSection, BadFiles_ChangeAndInformNothing)
{
    // Parameter 2 is a witness: a bad file that was partly applied would replace its 55. The
    // recorder is not cleared in this test, so the check at the end also shows that a value posted
    // to the mirror is not informed onwards.
    SetMirror(2, 55);
    Pump();
    std::vector<QByteArray> shortVersion4(161, "1");
    std::vector<QByteArray> shortVersion2(21, "1");
    struct sCase
    {
        QByteArray mText;
        const char* mTrace;
    };
    // The first file has the right number of values for version 4 but an unknown version. The next
    // two are one value short, 161 of 162 and 21 of 22, and the last has a version line and no
    // values.
    for (const sCase& c : {sCase{FileOf(5, std::vector<QByteArray>(162, "1")), "Invalid Version"},
                           sCase{FileOf(4, shortVersion4), "holds 161 values where version 4 needs 162"},
                           sCase{FileOf(2, shortVersion2), "holds 21 values"}, sCase{"4\n", "holds 0 values"}})
    {
        WriteFile(c.mText);
        cTraceCapture trace;
        mSection->Restore(mShow, 8);
        Pump();
        EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
        EXPECT_EQ(mSection->GetRestoreFailure(), eSectionFailure::eNotRead);
    }
    // A missing folder is traced as an error, and the mirror stays as it was.
    ASSERT_TRUE(QDir(mShow.absoluteFilePath("PAFLSettings")).removeRecursively());
    cTraceCapture trace;
    mSection->Restore(mShow, 8);
    EXPECT_TRUE(trace.Contains("Error in reading file"));
    Pump();
    EXPECT_TRUE(mRecorder->mReceived.empty());
    EXPECT_EQ(mSection->GetValue(2), 55);
}

TEST_F(PAFLSettingsSection, ShortParameterMessages_AreIgnored)
{
    // Parameter 37 is a word, so one byte is too short for it, and parameter 4 is a one-byte
    // switch, so an empty message is. Reading them anyway would run past the payload.
    SetMirror(37, 900);
    Pump();
    const UBYTE one = 1;
    cTraceCapture trace;
    Post(mSection->GetHandle(), PARAMETER_BASE + 37, &one, 1);
    Post(mSection->GetHandle(), PARAMETER_BASE + 4, nullptr, 0);
    Pump();
    EXPECT_EQ(mSection->GetValue(37), 900);
    EXPECT_EQ(mSection->GetValue(4), 0);
}

// The links reach the live objects, both ways.
TEST_F(PAFLSettingsSection, Links_CarryLiveValuesInAndRecalledValuesOut)
{
    // One section object by that name at a time.
    mRecorder.reset();
    mSection.reset();
    // The parameter counts are just large enough for the links in use: 6 reaches parameter 5, and
    // 22 reaches the bus number's parameter 21.
    cRecorder monitor("Monitor Mixer", 6);
    cRecorder banks("Bank Switcher Manager", 22);
    tSection linked("", true);
    // The links are given a few ticks to come up before a value is sent through them.
    for (int tick = 0; tick < 5; ++tick)
        Tick();

    // A live change reaches the mirror.
    UBYTE trim[2] = {0x01, 0x02};
    // The message carries the monitor's handle as its sender, so it arrives as a change from the
    // live object. The bytes 01 02 make 0x0102, or 258.
    Post(linked.GetHandle(), PARAMETER_BASE + 37, trim, 2, monitor.GetHandle());
    Pump();
    EXPECT_EQ(linked.GetValue(37), 0x0102);

    // Each value is "3", so a word arrives as 00 03 and the bus number as the single byte 03.
    WriteFile(FileOf(4, std::vector<QByteArray>(162, "3")));
    linked.Restore(mShow, 8);
    Pump();
    bool trimReached = false;
    for (const sInform& inform : monitor.mReceived)
        trimReached |= inform.mMethod == PARAMETER_BASE + 4 && inform.mPayload == std::vector<UBYTE>{0, 3};
    EXPECT_TRUE(trimReached) << "PFL trim 1 reaches the monitor mixer's parameter 4";
    bool busReached = false;
    for (const sInform& inform : banks.mReceived)
        busReached |= inform.mMethod == PARAMETER_BASE + 21 && inform.mPayload == std::vector<UBYTE>{3};
    EXPECT_TRUE(busReached) << "the PAFL bus number reaches the bank switcher manager's parameter 21";
}
// Where each mirror parameter is linked: every row of the link table, the
// last gain and the PAFL bus number among them. The engine's objects carry
// the engine prefix, the bank switcher manager none.
TEST_F(PAFLSettingsSection, EveryParameter_ReachesItsOwnLiveParameter)
{
    mRecorder.reset();
    mSection.reset();
    struct sLive
    {
        const char* mName;
        UWORD mParameters;
    };
    // The order of this table must match the enum below, whose values index it. The counts cover
    // the highest parameter linked to each object: the DCA object needs 434 because its last link
    // is 424 + 9.
    const sLive lives[] = {
        {"Rack External Talk To PAFL Digital Attenuator 01", 3},
        {"Rack External Talk To PAFL Digital Attenuator 02", 3},
        {"Rack DCA Levels and Mutes", 434},
        {"Bank Switcher Manager", 22},
        {"Rack Monitor Mixer", 6},
        {"Rack PFL 01 Delay Left", 1},
        {"Rack PFL 02 Delay Left", 1},
        {"Rack Main PAFL Gains", 120},
    };
    enum
    {
        eAttenuator1,
        eAttenuator2,
        eDCA,
        eBanks,
        eMonitor,
        ePFL1,
        ePFL2,
        eGains,
    };
    struct sLink
    {
        int mLive;
        UWORD mParameter;
    };
    // links[n] says where mirror parameter n must arrive. It is written out here and not taken
    // from the section, so a wrong row in the section's own table shows as a mismatch.
    std::vector<sLink> links(162);
    links[0] = {eAttenuator1, 2};
    links[1] = {eAttenuator2, 2};
    links[2] = {eAttenuator1, 0};
    links[3] = {eAttenuator2, 0};
    for (UWORD bus = 0; bus < 10; ++bus)
    {
        links[4 + bus] = {eDCA, UWORD(384 + bus)};
        links[14 + bus] = {eDCA, UWORD(414 + bus)};
        links[24 + bus] = {eDCA, UWORD(424 + bus)};
    }
    // The three bank switcher links are not in numeric order: 34, 35, 36 go to 2, 1, 3.
    links[34] = {eBanks, 2};
    links[35] = {eBanks, 1};
    links[36] = {eBanks, 3};
    links[37] = {eMonitor, 4};
    links[38] = {eMonitor, 5};
    links[39] = {ePFL1, 0};
    links[40] = {ePFL2, 0};
    for (UWORD row = 0; row < 6; ++row)
        for (UWORD column = 0; column < 10; ++column)
        {
            // Parameters 41 to 100 go to gains 0 to 59 and 101 to 160 to gains 60 to 119. For row
            // 5, column 9 that is 100 to 59 and 160 to 119.
            links[41 + 10 * row + column] = {eGains, UWORD(10 * row + column)};
            links[101 + 10 * row + column] = {eGains, UWORD(60 + 10 * row + column)};
        }
    links[161] = {eBanks, 21};
    // True for 35 parameters: 0, 1 and 4 to 36. Parameter 161 is also one byte long but holds a
    // number, so the code below treats it apart.
    auto isSwitch = [](UWORD parameter) { return parameter <= 1 || (parameter >= 4 && parameter <= 36); };

    std::vector<std::unique_ptr<cRecorder>> live;
    for (const sLive& l : lives)
        live.push_back(std::make_unique<cRecorder>(l.mName, l.mParameters));
    tSection section("Rack ", true);
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    auto setMirror = [&](UWORD parameter, UWORD value) {
        UBYTE payload[2] = {UBYTE(value >> 8), UBYTE(value)};
        if (isSwitch(parameter) || parameter == 161)
            Post(section.GetHandle(), UWORD(PARAMETER_BASE + parameter), payload + 1, 1);
        else
            Post(section.GetHandle(), UWORD(PARAMETER_BASE + parameter), payload, 2);
    };
    // What the live parameter of a link last heard after a store and a recall.
    auto recall = [&]() {
        // Pump first delivers the posted values, so the store sees them. The recorders are cleared
        // between store and recall, which leaves only the recall's informs in them.
        Pump();
        section.Archive(mShow);
        for (auto& l : live)
            l->mReceived.clear();
        section.Restore(mShow, 8);
        Pump();
    };
    // Returns each payload heard, so comparing with a list of one also proves that the parameter
    // was informed exactly once.
    auto heard = [&](const sLink& link) {
        std::vector<std::vector<UBYTE>> payloads;
        for (const sInform& inform : live[link.mLive]->mReceived)
            if (inform.mMethod == PARAMETER_BASE + link.mParameter)
                payloads.push_back(inform.mPayload);
        return payloads;
    };

    // Each word a value of its own; the switches all off.
    for (UWORD parameter = 0; parameter < 162; ++parameter)
        setMirror(parameter, isSwitch(parameter) ? 0 : UWORD(parameter == 161 ? 9 : 1000 + parameter));
    recall();
    for (UWORD parameter = 0; parameter < 162; ++parameter)
    {
        std::vector<UBYTE> expected = {0};
        if (parameter == 161)
            expected = {9};
        else if (!isSwitch(parameter))
            expected = {UBYTE((1000 + parameter) >> 8), UBYTE(1000 + parameter)};
        EXPECT_EQ(heard(links[parameter]), std::vector<std::vector<UBYTE>>{expected})
            << "parameter " << parameter << " to " << lives[links[parameter].mLive].mName << " "
            << links[parameter].mParameter;
    }

    // Each switch on alone reaches its own live parameter and no other.
    for (UWORD on = 0; on < 162; ++on)
    {
        if (!isSwitch(on))
            continue;
        for (UWORD parameter = 0; parameter < 162; ++parameter)
            if (isSwitch(parameter))
                setMirror(parameter, parameter == on ? 1 : 0);
        recall();
        for (UWORD parameter = 0; parameter < 162; ++parameter)
        {
            if (isSwitch(parameter))
            {
                EXPECT_EQ(heard(links[parameter]), std::vector<std::vector<UBYTE>>{{UBYTE(parameter == on)}})
                    << "switch " << on << " on; parameter " << parameter;
            }
        }
    }
}
} // namespace PAFLSettingsArchiverRestorerTests
