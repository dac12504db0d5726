// The texts of the patch points: every point's three texts against the table
// that make_audio_point_texts.py writes from the wording rules, the named
// cases, and when the texts are made again.

#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QByteArray>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// The configuration the tests edit in place. Points do not follow an edit by themselves: a test
// has to call Build(), or the point manager's NewInputConfiguration() or NewMixerConfiguration(),
// before it looks at the texts.
class cTextsConfiguration : public iProjectUIConfigurationSource
{
public:
    bool GetMixerConfiguration(sMixerConfigurationSettings& settings) const override
    {
        settings = mMixer;
        return true;
    }
    bool GetInputConfiguration(sInputConfigurationSettings& settings) const override
    {
        // The settings are filled in even when the result is false. A test can so leave a pair
        // marked stereo, report the configuration as unknown, and see that the points go by the
        // result and not by the flags.
        settings = mInput;
        return mInputKnown;
    }
    // Sets every byte of the pair flags, so all input pairs change together. A test that needs a
    // single stereo pair writes to mPairIsStereo itself.
    void SetAllInputs(bool stereo) { std::memset(mInput.mPairIsStereo, stereo ? 1 : 0, sizeof mInput.mPairIsStereo); }
    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInput;
    bool mInputKnown = true;
};

// A stand-in socket: owns points and lends them its name.
class cSocketStandIn : public cAudioSendPointParent, public cAudioReceivePointParent
{
public:
    // Both bases are told that the owner is a socket. The parent type decides whether a point
    // shows its owner's name, so this is what separates the class from cChannelStandIn, which also
    // returns a name.
    explicit cSocketStandIn(QString name)
        : cAudioSendPointParent(AUDIO_POINT_PARENT_SOCKET)
        , cAudioReceivePointParent(AUDIO_POINT_PARENT_SOCKET)
        , mName(std::move(name))
    {
    }
    void SendPointUpdated() override {}
    void ReceivePointUpdated() override {}
    QString GetPointParentName() const override { return mName; }

private:
    QString mName;
};

// Any other kind of owner, with a name of its own that its points never show.
class cChannelStandIn : public cAudioSendPointParent, public cAudioReceivePointParent
{
public:
    // Its name, "Channel", is there to be ignored: output 5 claimed by this owner still reads
    // "Tarvex Output, 6".
    cChannelStandIn()
        : cAudioSendPointParent(AUDIO_POINT_PARENT_CHANNEL)
        , cAudioReceivePointParent(AUDIO_POINT_PARENT_CHANNEL)
    {
    }
    void SendPointUpdated() override {}
    void ReceivePointUpdated() override {}
    QString GetPointParentName() const override { return QStringLiteral("Channel"); }
};

// The three texts of one point, held as std::string so that the tables can be written with plain
// literals and a failed comparison can be printed.
struct sTexts
{
    // The tables fill these by position, so the order has to stay: full description, short
    // description, parent-based name.
    std::string mDescription, mShort, mParent;
};
// EXPECT_EQ needs this and the stream operator below. They stand in the same namespace as sTexts
// so that gtest finds them through the argument's type.
bool operator==(const sTexts& a, const sTexts& b)
{
    return a.mDescription == b.mDescription && a.mShort == b.mShort && a.mParent == b.mParent;
}
// The quotes make spaces at the end visible in a failure. They matter here: a mono input has no
// side to name, and its description ends in a space, as in "Input Channel Source, Kick ".
std::ostream& operator<<(std::ostream& stream, const sTexts& texts)
{
    return stream << '"' << texts.mDescription << "\" \"" << texts.mShort << "\" \"" << texts.mParent << '"';
}

// One point's texts, asked with the input configuration the flag names.
struct sTextCase
{
    // 'R' asks for a receive point; any other letter is looked up as a send point.
    char mKind;
    // An eAudioTargetType for a receive point, an eAudioSourceType for a send point. The same
    // number therefore means different things in the two kinds: 8 is an input's source in one and
    // its insert A send in the other.
    int mType;
    // Counted from zero, while the texts count from one: {'R', 8, 2} reads "Ip 3".
    int mNumber;
    // Compared with the flag given to ExpectCases, which passes over rows that do not match. One
    // table can so hold both readings of the same point.
    bool mStereoInputs;
    sTexts mTexts;
};

// A template because it needs no more than the three getters, which receive and send points both
// have under the same names.
template<typename tPoint>
sTexts TextsOf(const tPoint* point)
{
    return {point->GetDescription().toStdString(), point->GetShortDescription().toStdString(),
            point->GetParentBasedName().toStdString()};
}

// Sets up what the points take their words from and leaves the points to each test. SetUp installs
// the mixer configuration and makes the name manager; a test then gives names, sets the input
// configuration and calls Build(), which makes the points. The name manager outlives a Build(), so
// names given before it hold for the new points too.
class AudioPointTextsTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The mixer configuration of make_audio_point_texts.py.
        sMixerConfigurationSettings& mixer = mConfiguration.mMixer;
        // Small counts on purpose: numbers past them give points whose strip does not exist. With
        // 2 mono and 2 stereo FX sends, FX send output 16 has no bus and reads "Bus Unavailable".
        mixer.mNumberOfMonoGroups = 8;
        mixer.mNumberOfStereoGroups = 4;
        mixer.mNumberOfMonoFXSends = 2;
        mixer.mNumberOfStereoFXSends = 2;
        mixer.mNumberOfMonoAuxes = 8;
        mixer.mNumberOfStereoAuxes = 2;
        mixer.mMainMixMode = eMainMix51Surround;
        mixer.mMainLRStereo = true;
        mixer.mNumberOfMonoMatrices = 2;
        mixer.mNumberOfStereoMatrices = 1;
        mixer.mNumberOfPAFLs = 1;
        // Stops here if the counts do not make a usable mixer, before the texts of the tests could
        // fail for that reason.
        ASSERT_TRUE(mixer.IsUsable());
        // The tests change mConfiguration after this and expect the new values to be seen, so it
        // has to stay installed until TearDown takes it out again.
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cProjectUIUtility::Init();
        cProjectUIUtility::MixerConfigurationChanged();
        mNames =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
    }
    void TearDown() override
    {
        // Users go before what they use: the sockets hold claims on points, and the points were
        // built with the name manager. The queue is pumped once all three are gone, while the
        // router is still up.
        mParents.clear();
        mPoints.reset();
        mNames.reset();
        Pump();
        // Leave the main texts as a fresh start has them.
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cProjectUIUtility::Init();
        cProjectUIUtility::CleanUp();
        cRouterFixture::TearDown();
    }
    // Makes every point anew from the present configuration and names. This is also the way to
    // refresh the short descriptions, which neither a rename nor a new input configuration changes
    // on an existing point. Sockets made earlier are dropped, so GiveSockets has to be called
    // after this.
    void Build()
    {
        mParents.clear();
        // Reset first, since the assignment below would construct the new manager before
        // destroying the old one, and two of them would exist at once under the same object name.
        mPoints.reset();
        mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::cObjectName,
                                                                  mNames.get(), nullptr, sUnitAddress{});
    }
    // The monitor's names come from the engine alone: they arrive as its
    // messages do; the others are the user's edits.
    void SetName(eChannelStripType type, int number, const QString& name)
    {
        // The number counts from zero: a name given to input 2 shows at the point reading "Ip 3".
        const sChannelStripKey key(type, UBYTE(number));
        if (type != eChannelStripMonoWedge && type != eChannelStripStereoIEM)
        {
            mNames->SetName(key, name);
            return;
        }
        // The message carries the name as UTF-8 with its terminating zero. The zero is appended
        // explicitly so that size() counts it and it is sent along.
        QByteArray payload = name.toUtf8();
        payload.append('\0');
        Post(mNames->GetHandle(), cUINameColourManager::GetMethods(key).mOwnName,
             reinterpret_cast<const unsigned char*>(payload.constData()), payload.size(), 0xFFFF, 0);
        // Delivers the posted message before returning, so that the name is in place for the
        // caller's next step, as it is after SetName on the manager.
        Pump();
    }
    // Valid only after Build(), because there is no point manager before it. The pointer ends with
    // the next Build(), so tests fetch their points again after one.
    cAudioReceivePoint* Receive(int type, int number) const
    {
        return mPoints->GetReceivePoint(eAudioTargetType(type), UWORD(number));
    }
    cAudioSendPoint* Send(int type, int number) const
    {
        return mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number));
    }
    // A stand-in socket owning every point of the kinds listed.
    void GiveSockets(std::initializer_list<int> receiveTypes, std::initializer_list<int> sendTypes)
    {
        // Each kind gets one socket, named after its letter and type, such as "Socket R2" for
        // receive type 2. Send kinds use S, so a point that took its name from the wrong side
        // would show in the comparison.
        for (int type : receiveTypes)
        {
            auto socket = std::make_unique<cSocketStandIn>(QStringLiteral("Socket R%1").arg(type));
            for (int n = 0; n < cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType(type)); ++n)
                socket->ClaimChildTarget(eAudioTargetType(type), UWORD(n), mPoints.get(), false);
            // Keeps the socket alive as the owner of its points; mParents lets go of it at the
            // next Build() or in TearDown.
            mParents.push_back(std::move(socket));
        }
        for (int type : sendTypes)
        {
            auto socket = std::make_unique<cSocketStandIn>(QStringLiteral("Socket S%1").arg(type));
            for (int n = 0; n < cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType(type)); ++n)
                socket->ClaimChildSource(eAudioSourceType(type), UWORD(n), mPoints.get(), false);
            mParents.push_back(std::move(socket));
        }
    }
    // The cases asked with the configuration stereo names, against their
    // points' texts.
    void ExpectCases(const std::vector<sTextCase>& cases, bool stereo) const
    {
        // Rows for the other configuration are skipped in silence, so a table with rows of both
        // sorts needs one call with each flag to be checked in full.
        for (const sTextCase& row : cases)
        {
            if (row.mStereoInputs != stereo)
                continue;
            const sTexts actual =
                row.mKind == 'R' ? TextsOf(Receive(row.mType, row.mNumber)) : TextsOf(Send(row.mType, row.mNumber));
            // Adds kind, type and number to the failure, because the texts alone do not always
            // tell which row they belong to: several rows expect "Unassigned" or the same strip
            // name.
            EXPECT_EQ(actual, row.mTexts) << row.mKind << ' ' << row.mType << ' ' << row.mNumber;
        }
    }
    // Every point's texts as the table writes them.
    QStringList Dump() const
    {
        // Writes a point as the table does: kind, type, number and the three texts in quotes, such
        // as R 0 0 "Unassigned" "Unassigned" "Unassigned". All six values go into one arg() call,
        // which replaces the places in a single pass, so a percent sign inside a text is not taken
        // for another place.
        auto line = [](char kind, int type, int n, const QString& a, const QString& b, const QString& c) {
            return QStringLiteral("%1 %2 %3 \"%4\" \"%5\" \"%6\"")
                .arg(QChar::fromLatin1(kind), QString::number(type), QString::number(n), a, b, c);
        };
        QStringList lines;
        // The order is part of the result, since the lines are compared with the table by index:
        // receive points first, by type and then number, and the send points after them in the
        // same way.
        for (int type = 0; type < cAudioSendReceivePointManager::cNumberOfTargetTypes; ++type)
            for (int n = 0; n < cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType(type)); ++n)
            {
                const cAudioReceivePoint* point = Receive(type, n);
                lines << line('R', type, n, point->GetDescription(), point->GetShortDescription(),
                              point->GetParentBasedName());
            }
        for (int type = 0; type < cAudioSendReceivePointManager::cNumberOfSourceTypes; ++type)
            for (int n = 0; n < cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType(type)); ++n)
            {
                const cAudioSendPoint* point = Send(type, n);
                lines << line('S', type, n, point->GetDescription(), point->GetShortDescription(),
                              point->GetParentBasedName());
            }
        return lines;
    }

    // Declared in the order of use. Members are destroyed from the last to the first, so even
    // without TearDown the sockets go before the points, the points before the names, and the
    // configuration last.
    cTextsConfiguration mConfiguration;
    std::unique_ptr<cUINameColourManager> mNames;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::vector<std::unique_ptr<cSocketStandIn>> mParents;
};

// The sections of the table, by their heading.
std::map<QString, QStringList> ReadGoldenTexts()
{
    // Reads the table into one list of lines per heading. The heading keeps its brackets as the
    // key, such as "[inputs mono]". Lines starting with # are skipped, and lines before the first
    // heading belong to no section and are dropped. An empty line within a section is kept and
    // would count as a point. If the resource cannot be opened the map is empty, which the caller
    // tests by its size.
    std::map<QString, QStringList> sections;
    QFile file(QStringLiteral(":/AudioPointTexts/AudioPointTexts.golden"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sections;
    QTextStream stream(&file);
    // Qt 5 text streams decode by the locale unless told otherwise; the table has to read the same
    // on every machine.
    stream.setCodec("UTF-8");
    // Points into the map. Adding further headings does not move the elements of a std::map, so
    // the pointer stays valid between lines.
    QStringList* section = nullptr;
    while (!stream.atEnd())
    {
        const QString line = stream.readLine();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')))
            section = &sections[line];
        else if (section)
            section->append(line);
    }
    return sections;
}
} // namespace

// All 5,239 points, every input pair mono and then every pair stereo, against
// the table the wording rules give; strips named by type and number, socket
// kinds owned by stand-in sockets.
TEST_F(AudioPointTextsTest, EveryPointsTextsMatchTheTable_AllInputsMonoAndAllStereo)
{
    const std::map<QString, QStringList> golden = ReadGoldenTexts();
    // Has to stop the test here: golden.at() below throws for a heading that was not read.
    ASSERT_EQ(golden.size(), 2u) << "AudioPointTexts.golden is missing from the resources";
    // The tag and the number counted from one make the name, so the first input is "In1" and the
    // second stereo group "SGp2". No two strips share a name, and a text taken from the wrong
    // strip is seen.
    const std::vector<std::pair<eChannelStripType, const char*>> tags = {
        {eChannelStripInput, "In"},         {eChannelStripMonoGroup, "Gp"},  {eChannelStripStereoGroup, "SGp"},
        {eChannelStripMonoAux, "Ax"},       {eChannelStripStereoAux, "SAx"}, {eChannelStripMonoFXSend, "Fx"},
        {eChannelStripStereoFXSend, "SFx"}, {eChannelStripMain, "Mn"},       {eChannelStripMonoMatrix, "Mx"},
        {eChannelStripStereoMatrix, "SMx"}, {eChannelStripFXReturn, "Rt"},   {eChannelStripMonoWedge, "Wdg"},
        {eChannelStripStereoIEM, "Iem"},
    };
    // Named while every input is mono, so that each input keeps its own name.
    mConfiguration.SetAllInputs(false);
    for (const auto& tag : tags)
        for (int n = 0; n < cUINameColourManager::GetCount(tag.first); ++n)
            SetName(tag.first, n, QString::fromLatin1(tag.second) + QString::number(n + 1));

    // The names were given once and stay with the name manager; only the points and their sockets
    // are made again for the second pass.
    for (bool stereo : {false, true})
    {
        mConfiguration.SetAllInputs(stereo);
        Build();
        // The numbers are the point types whose points get a socket as owner, receive types first
        // and send types second. The table's parent-based names count on exactly this choice.
        GiveSockets({1, 2, 3, 4, 5, 6, 7, 36}, {0, 1, 2, 3, 4, 5, 6, 38});
        const QString heading = stereo ? QStringLiteral("[inputs stereo]") : QStringLiteral("[inputs mono]");
        const QStringList expected = golden.at(heading);
        const QStringList actual = Dump();
        // Both sizes are checked before the loop, which goes through the two lists with one index.
        ASSERT_EQ(actual.size(), 5239);
        ASSERT_EQ(expected.size(), actual.size()) << qPrintable(heading);
        // Reports at most 20 differences in each pass. A single changed wording can alter hundreds
        // of lines, and the first few are enough to recognise it.
        int differences = 0;
        for (int i = 0; i < actual.size() && differences < 20; ++i)
            if (actual[i] != expected[i])
            {
                ++differences;
                ADD_FAILURE() << qPrintable(heading) << "\n  table: " << qPrintable(expected[i])
                              << "\n  point: " << qPrintable(actual[i]);
            }
    }
}

// The named cases: channel names and stereo sides, the surface's boundaries,
// PAFL, AES, FX units, the muted source and invalid target, the kinds with no
// form of their own, and the strips the configuration lacks.
TEST_F(AudioPointTextsTest, NamedCasesAndEdges)
{
    // clang-format off
    const std::vector<sTextCase> cases = {
        // Receive points.
        {'R', 8, 2, true, {"Input Channel Source, Kick Left", "St Ip 3 L", "Kick - Ip"}},
        {'R', 8, 3, true, {"Input Channel Source, Kick Right", "St Ip 4 R", "Kick - Ip"}},
        {'R', 8, 2, false, {"Input Channel Source, Kick ", "Ip 3", "Kick - Ip"}},
        {'R', 9, 2, true, {"Input Channel Virtual Source, Kick Left", "St Ip Virtual 3 L", "Input Channel Virtual Source, Kick Left"}},
        {'R', 10, 2, true, {"Input Insert Return A, Kick Left", "Ip InsA 3", "Kick - Ip"}},
        {'R', 12, 5, false, {"FX Return, Verb Right", "FXRet 3R", "Verb - FXRet"}},
        {'R', 15, 0, false, {"St Group Insert Return, Drums Right", "St Grp Ins 1R", "Drums - StGrp"}},
        {'R', 14, 0, false, {"St Group Insert Return, Drums Left", "St Grp Ins 1L", "Drums - StGrp"}},
        {'R', 26, 4, false, {"Aux Ext In, Mon", "Aux 5", "Mon - Aux"}},
        {'R', 33, 5, false, {"FX Unit 3, Input 2", "FX 3 Ip 2", "FX - 3"}},
        {'R', 33, 0, false, {"FX Unit 1, Input 1", "FX 1 Ip 1", "FX - 1"}},
        {'R', 2, 7, false, {"Surface Output, 8", "Surface 8", "Surface Output, 8"}},
        {'R', 2, 8, false, {"AES Out 9", "AES Out 9/L", "AES Out 9"}},
        {'R', 2, 13, false, {"AES Out 14", "AES Out 14/R", "AES Out 14"}},
        {'R', 2, 14, false, {"Surface Headphone Output 1", "Headphone 1", "Surface Headphone Output 1"}},
        {'R', 2, 16, false, {"Surface Exo, Output 1", "Exo 5/6 1", "Surface Exo, Output 1"}},
        {'R', 2, 47, false, {"Surface Exo, Output 32", "Exo 5/6 32", "Surface Exo, Output 32"}},
        {'R', 2, 48, false, {"Surface I/O Port 4, Output 1", "I/O Port 1 1", "Surface I/O Port 4, Output 1"}},
        {'R', 2, 176, false, {"Surface I/O Port 5, Output 1", "I/O Port 2 1", "Surface I/O Port 5, Output 1"}},
        {'R', 2, 304, false, {"USB Record, Left", "USB Record, Left", "USB Record, Left"}},
        {'R', 2, 305, false, {"USB Record, Right", "USB Record, Right", "USB Record, Right"}},
        {'R', 2, 306, false, {"Output, Number: 3", "Output, Number: 3", "Output, Number: 3"}},
        {'R', 35, 0, false, {"PAFL, Left", "PAFL L", "PAFL, Left"}},
        {'R', 35, 1, false, {"PAFL, Right", "PAFL R", "PAFL, Right"}},
        {'R', 35, 2, false, {"PAFL, 2", "PAFL", "PAFL, 2"}},
        {'R', 34, 0, false, {"Talkback", "Talkback", "Talkback"}},
        {'R', 37, 0, false, {"Skarn 1", "Skarn 1", "Dyn - 1"}},
        {'R', 1, 4, false, {"Tarvex Output, 5", "Tarvex Output 5", "Tarvex Output, 5"}},
        {'R', 0, 0, false, {"Unassigned", "Unassigned", "Unassigned"}},
        // Send points.
        {'S', 13, 3, false, {"St Group Out, Band Right", "St Grp 2 R", "Band - StGrp"}},
        {'S', 13, 2, false, {"St Group Out, Band Left", "St Grp 2 L", "Band - StGrp"}},
        {'S', 14, 4, false, {"Aux Out, Mon", "Aux 5", "Mon - Aux"}},
        {'S', 12, 4, false, {"Group Out, Gp5", "Grp 5", "Gp5 - Grp"}},
        {'S', 7, 4, false, {"Ip Direct Output, Kick ", "Dir Out 5", "Direct Out - Kick"}},
        {'S', 7, 4, true, {"Ip Direct Output, Kick Left", "Dir Out 5", "Direct Out - Kick"}},
        {'S', 9, 1, true, {"Input Insert B Send, Keys Right", "Ip Ins B 2", "Keys - Ip B"}},
        {'S', 22, 3, false, {"St Group Insert Send, Band Right", "St Grp Ins 2 R", "Band - StGrp"}},
        {'S', 1, 7, false, {"Surface Input, 8", "Surface 8", "Surface Input, 8"}},
        {'S', 1, 8, false, {"AES In 9", "AES In 9", "AES In 9"}},
        {'S', 1, 11, false, {"AES In 12", "AES In 12", "AES In 12"}},
        {'S', 1, 12, false, {"Surface Exo 5/6, Input 1", "Exo 5/6 1", "Surface Exo 5/6, Input 1"}},
        {'S', 1, 43, false, {"Surface Exo 5/6, Input 32", "Exo 5/6 32", "Surface Exo 5/6, Input 32"}},
        {'S', 1, 44, false, {"Surface I/O Port 4, Input 1", "I/O Port 4 1", "Surface I/O Port 4, Input 1"}},
        {'S', 1, 172, false, {"Surface I/O Port 5, Input 1", "I/O Port 5 1", "Surface I/O Port 5, Input 1"}},
        {'S', 1, 300, false, {"USB Play, Left", "USB Play, Left", "USB Play, Left"}},
        {'S', 1, 301, false, {"USB Play, Right", "USB Play, Right", "USB Play, Right"}},
        {'S', 1, 302, false, {"Input, Number: 303", "Input, Number: 303", "Input, Number: 303"}},
        {'S', 28, 5, false, {"FX Unit 3, Output 2", "FX 3 Out 2", "FX - 3"}},
        {'S', 28, 0, false, {"FX Unit 1, Output 1", "FX 1 Out 1", "FX - 1"}},
        {'S', 19, 2, false, {"PAFL 2 - Left", "PAFL 2 - Left", "PAFL 2 - Left"}},
        {'S', 37, 9, false, {"SigGen", "SigGen", "SigGen"}},
        {'S', 37, 8, false, {"Unhandled Monitor DSP Send Point. SourceType: 37  Num: 8", "Unhandled Monitor DSP Send Point. SourceType: 37  Num: 8", "Unhandled Monitor DSP Send Point. SourceType: 37  Num: 8"}},
        {'S', 33, 1, false, {"IEM Right", "St IEM R", "Ears"}},
        {'S', 30, 0, false, {"Wedge", "Wedge", "Floor"}},
        {'S', 20, 0, false, {"Unassigned", "Unassigned", "Unassigned"}},
        {'S', 40, 0, false, {"Unhandled Send Point. SourceType: 40  Num: 0", "Unhandled Send Point. SourceType: 40  Num: 0", "Unhandled Send Point. SourceType: 40  Num: 0"}},
        {'S', 29, 15, false, {"FX Send 16", "FX 16", "Bus Unavailable"}},
        {'S', 39, 0, false, {"Skarn Output: 1", "Dyn Out: 1", "Skarn 1"}},
    };
    // clang-format on
    mConfiguration.SetAllInputs(false);
    SetName(eChannelStripInput, 0, QStringLiteral("Keys"));
    // Input 4 has no name of its own in these tests, yet with stereo inputs point 3 reads "Kick
    // Right": the right side of a pair takes the name of its left input. Index 4 is called "Kick"
    // as well, for the direct output rows.
    SetName(eChannelStripInput, 2, QStringLiteral("Kick"));
    SetName(eChannelStripInput, 4, QStringLiteral("Kick"));
    // Kinds with two points to a strip find it by halving the number: FX return point 5 is return
    // 2 (5 / 2) and the odd, right half, hence "FX Return, Verb Right" and "FXRet 3R".
    SetName(eChannelStripFXReturn, 2, QStringLiteral("Verb"));
    SetName(eChannelStripStereoGroup, 0, QStringLiteral("Drums"));
    // Stereo group outputs 2 and 3 are the two halves of this group, so both read "Band" and both
    // count as "St Grp 2".
    SetName(eChannelStripStereoGroup, 1, QStringLiteral("Band"));
    SetName(eChannelStripMonoAux, 4, QStringLiteral("Mon"));
    SetName(eChannelStripMonoGroup, 4, QStringLiteral("Gp5"));
    // This name and the next reach the manager as posted messages and not through its SetName; see
    // SetName above.
    SetName(eChannelStripMonoWedge, 0, QStringLiteral("Floor"));
    SetName(eChannelStripStereoIEM, 0, QStringLiteral("Ears"));
    for (bool stereo : {false, true})
    {
        mConfiguration.SetAllInputs(stereo);
        Build();
        // Checks just the rows marked for this pass. A point listed twice, such as {'R', 8, 2}, is
        // so seen as "Kick Left" in the stereo pass and as "Kick " in the mono one.
        ExpectCases(cases, stereo);
    }
}

// Only an input's own pair decides its side: inputs 3 and 4 run as a stereo
// pair between mono inputs 2 and 5. While no input configuration is known,
// every input reads as mono.
TEST_F(AudioPointTextsTest, AnInputsOwnPairDecidesItsSide)
{
    // clang-format off
    const std::vector<sTextCase> cases = {
        {'R', 8, 1, true, {"Input Channel Source, Snare ", "Ip 2", "Snare - Ip"}},
        {'R', 8, 2, true, {"Input Channel Source, Kick Left", "St Ip 3 L", "Kick - Ip"}},
        {'R', 8, 3, true, {"Input Channel Source, Kick Right", "St Ip 4 R", "Kick - Ip"}},
        {'R', 8, 4, true, {"Input Channel Source, Tom ", "Ip 5", "Tom - Ip"}},
        {'R', 9, 3, true, {"Input Channel Virtual Source, Kick Right", "St Ip Virtual 4 R", "Input Channel Virtual Source, Kick Right"}},
        {'R', 11, 3, true, {"Input Insert Return B, Kick Right", "Ip InsB 4", "Kick - Ip"}},
        {'S', 7, 3, true, {"Ip Direct Output, Kick Right", "Dir Out 4", "Direct Out - Kick"}},
        {'S', 7, 4, true, {"Ip Direct Output, Tom ", "Dir Out 5", "Direct Out - Tom"}},
        {'S', 8, 1, true, {"Input Insert A Send, Snare ", "Ip Ins A 2", "Snare - Ip A"}},
        {'R', 8, 2, false, {"Input Channel Source, Kick ", "Ip 3", "Kick - Ip"}},
        {'S', 9, 2, false, {"Input Insert B Send, Kick ", "Ip Ins B 3", "Kick - Ip B"}},
    };
    // clang-format on
    mConfiguration.SetAllInputs(false);
    SetName(eChannelStripInput, 1, QStringLiteral("Snare"));
    SetName(eChannelStripInput, 2, QStringLiteral("Kick"));
    SetName(eChannelStripInput, 4, QStringLiteral("Tom"));
    // Pair 1 holds the inputs with index 2 and 3, shown as 3 and 4. Indices 1 and 4 lie in pairs 0
    // and 2, which stay mono, so "Snare" and "Tom" get no side.
    mConfiguration.mInput.mPairIsStereo[1] = 1;
    for (bool known : {true, false})
    {
        // The flag of pair 1 stays set in the second pass. Input 3 must read as mono all the same,
        // because the source now reports that it has no input configuration.
        mConfiguration.mInputKnown = known;
        Build();
        // The rows' stereo flag stands for "configuration known" in this test: rows marked true
        // expect the single stereo pair, rows marked false expect mono.
        ExpectCases(cases, known);
    }
}

// A target type with no form of its own (a point made outside the manager's
// range) is named by type and number in all three texts.
TEST_F(AudioPointTextsTest, AReceiveTypeBeyondTheKindsIsUnhandledInAllThreeTexts)
{
    // Made directly, without a manager, since GetReceivePoint has no point of this type. The text
    // shows the number as passed, 7, where ordinary texts count from one.
    const cAudioReceivePoint point(40, 7, nullptr);
    const std::string unhandled = "Unhandled Receive Point. TargetType: 40  Num: 7";
    EXPECT_EQ(TextsOf(&point), (sTexts{unhandled, unhandled, unhandled}));
}

// A socket lends its name to the outputs and inputs it owns, as soon as it
// claims them; a rack QO output and a rack Exo input never show it; another
// kind of owner or losing the owner leaves the texts as they were.
TEST_F(AudioPointTextsTest, ASocketOwnerLendsItsNameToSocketKindsOnly)
{
    Build();
    cSocketStandIn socket(QStringLiteral("Stage Left"));
    cChannelStandIn channel;
    cAudioReceivePoint* output = Receive(eAudioTargetDedodUriOutput, 4);
    // Watches from before the claim, so the one signal expected below is the claim's own.
    QSignalSpy renamed(output, &cAudioReceivePoint::ParentBasedNameChanged);
    socket.ClaimChildTarget(eAudioTargetDedodUriOutput, 4, mPoints.get(), false);
    // Two of the four claims are of kinds that do not show an owner. They have the same socket as
    // the other two, so the kind of the point alone makes the difference.
    socket.ClaimChildTarget(eAudioTargetQOOutput, 0, mPoints.get(), false);
    socket.ClaimChildSource(eAudioSourceDedodUriInput, 0, mPoints.get(), false);
    socket.ClaimChildSource(eAudioSourceDravex1Input, 0, mPoints.get(), false);
    EXPECT_EQ(output->GetParentBasedName(), QStringLiteral("Stage Left"));
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(Receive(eAudioTargetQOOutput, 0)->GetParentBasedName(), QStringLiteral("Tarvex QO Output, 1"));
    EXPECT_EQ(Send(eAudioSourceDedodUriInput, 0)->GetParentBasedName(), QStringLiteral("Stage Left"));
    EXPECT_EQ(Send(eAudioSourceDravex1Input, 0)->GetParentBasedName(), QStringLiteral("Tarvex Exo 1/2 Input, 1"));

    // Releasing does not reword the point: output still reads "Stage Left" afterwards, although
    // the socket no longer owns it.
    socket.ReleaseAllReceivePoints();
    channel.ClaimChildTarget(eAudioTargetDedodUriOutput, 5, mPoints.get(), false);
    EXPECT_EQ(output->GetParentBasedName(), QStringLiteral("Stage Left"));
    EXPECT_EQ(Receive(eAudioTargetDedodUriOutput, 5)->GetParentBasedName(), QStringLiteral("Tarvex Output, 6"));
    // The short description has kept its number from the start; the socket's name goes into the
    // parent-based name alone.
    EXPECT_EQ(output->GetShortDescription(), QStringLiteral("Tarvex Output 5"));
}

// A rename reaches the full description and the parent-based name of the
// strip's points (announced once each) and leaves the short description.
TEST_F(AudioPointTextsTest, ARenameChangesDescriptionAndParentBasedNameButNotTheShortDescription)
{
    Build();
    // Output 3 is the right half of stereo group 1 (3 = 2 * 1 + 1). The insert return below has a
    // type for the right side alone, so there the number 1 is the group itself.
    cAudioSendPoint* out = Send(eAudioSourceStereoGroupOutput, 3);
    cAudioReceivePoint* insert = Receive(eAudioTargetStereoGroupInsertReturnR, 1);
    QSignalSpy described(out, &cAudioSendPoint::DescriptionChanged);
    QSignalSpy named(insert, &cAudioReceivePoint::ParentBasedNameChanged);
    SetName(eChannelStripStereoGroup, 1, QStringLiteral("Band"));
    EXPECT_EQ(TextsOf(out), (sTexts{"St Group Out, Band Right", "St Grp 2 R", "Band - StGrp"}));
    EXPECT_EQ(TextsOf(insert), (sTexts{"St Group Insert Return, Band Right", "St Grp Ins 2R", "Band - StGrp"}));
    // One SetName gives one signal at each point, though the rename changes two of its texts; each
    // spy listens for one of them.
    EXPECT_EQ(described.count(), 1);
    EXPECT_EQ(named.count(), 1);
    // The same name again announces nothing.
    out->UpdateAllDescriptions();
    // Still one: making the texts again announces a description only if it came out different.
    EXPECT_EQ(described.count(), 1);
    // A name is put in as it stands, never read as a format.
    SetName(eChannelStripStereoGroup, 1, QStringLiteral("%2 %1"));
    // With chained arg() calls the %1 inside this name would be filled by the next value, and the
    // side or type would land in the middle of the name.
    EXPECT_EQ(TextsOf(out), (sTexts{"St Group Out, %2 %1 Right", "St Grp 2 R", "%2 %1 - StGrp"}));
}

// A new input configuration gives the input's points their side (the short
// description stays as made); a new mixer configuration that brings an FX
// send into being names its output's owner.
TEST_F(AudioPointTextsTest, NewConfigurationsRewordTheirPoints)
{
    // Without FX sends the output starts with no bus behind it, which is the state the later steps
    // change.
    mConfiguration.mMixer.mNumberOfMonoFXSends = 0;
    mConfiguration.mMixer.mNumberOfStereoFXSends = 0;
    mConfiguration.SetAllInputs(false);
    SetName(eChannelStripInput, 4, QStringLiteral("Kick"));
    // Both strips are named before either exists in the configuration, so the later changes of
    // text come from the mixer configuration and not from a rename.
    SetName(eChannelStripMonoFXSend, 15, QStringLiteral("Verb"));
    SetName(eChannelStripStereoFXSend, 1, QStringLiteral("Verb"));
    Build();
    cAudioSendPoint* direct = Send(eAudioSourceDirectOutput, 4);
    cAudioReceivePoint* source = Receive(eAudioTargetInputChannelSource, 5);
    cAudioSendPoint* fx = Send(eAudioSourceFXSend, 15);
    EXPECT_EQ(TextsOf(direct), (sTexts{"Ip Direct Output, Kick ", "Dir Out 5", "Direct Out - Kick"}));
    EXPECT_EQ(TextsOf(fx), (sTexts{"FX Send 16", "FX 16", "Bus Unavailable"}));

    mConfiguration.SetAllInputs(true);
    // Indices 4 and 5 form pair 2, so they become left and right, and the right one takes the name
    // "Kick". The short description stays "Ip 6"; a point built with stereo inputs would have "St
    // Ip 6 R".
    mPoints->NewInputConfiguration();
    EXPECT_EQ(TextsOf(direct), (sTexts{"Ip Direct Output, Kick Left", "Dir Out 5", "Direct Out - Kick"}));
    EXPECT_EQ(TextsOf(source), (sTexts{"Input Channel Source, Kick Right", "Ip 6", "Kick - Ip"}));

    mConfiguration.mMixer.mNumberOfMonoFXSends = 16;
    // With 16 mono FX sends, output 15 belongs to mono send 15, the one named above.
    mPoints->NewMixerConfiguration();
    EXPECT_EQ(TextsOf(fx), (sTexts{"FX Send 16", "FX 16", "Verb - FX"}));
    mConfiguration.mMixer.mNumberOfMonoFXSends = 14;
    mConfiguration.mMixer.mNumberOfStereoFXSends = 2;
    // Now the mono sends end at index 13, and output 15 falls to stereo send 1 (15 - 14). The
    // suffix changes from FX to StFX while the name stays "Verb", since both strips carry it.
    mPoints->NewMixerConfiguration();
    EXPECT_EQ(fx->GetParentBasedName(), QStringLiteral("Verb - StFX"));
}

namespace
{
// Records which texts are looked up for translation: context, text, comment.
using tLookup = std::tuple<std::string, std::string, std::string>;
// Listens in on translation instead of translating. It is installed for as long as the object
// lives, so its scope decides which lookups are recorded.
class cPointTextsTranslator : public QTranslator
{
public:
    cPointTextsTranslator() { QCoreApplication::installTranslator(this); }
    ~cPointTextsTranslator() override { QCoreApplication::removeTranslator(this); }
    // A QTranslator with no file loaded counts as empty; this one answers lookups without a file
    // and has to say that it is not.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char* comment, int) const override
    {
        // Qt may pass null for a missing comment, and a std::string cannot be made from null.
        // Texts without a comment are therefore recorded, and expected below, with an empty one.
        mLookups.emplace(context ? context : "", text ? text : "", comment ? comment : "");
        // A null string means "no translation here", so Qt goes on to the source text and the
        // points read as usual.
        return QString();
    }
    // Mutable because translate() is const. As a set it keeps one entry for a text, however many
    // points look it up.
    mutable std::set<tLookup> mLookups;
};
} // namespace

// Every point's texts are translated in its kind's context (and "Unassigned"
// in the common one) with the comment each text carries for the translators;
// the texts kept as they stand are never looked up. Built for every point,
// inputs mono and stereo, with FX sends the configuration lacks.
TEST_F(AudioPointTextsTest, EveryTextIsTranslatedInItsContextWithItsComment)
{
    // The comments are part of the key, so a translator's comment changed in the point classes has
    // to be changed here letter for letter.
    const std::string r = "cAudioReceivePoint";
    const std::string s = "cAudioSendPoint";
    const std::string outputNumber = "%1:Output number";
    const std::string inputNumber = "%1:Input number";
    const std::string typeNumber = "%1:Channel type, %2:Channel number";
    const std::string typeName = "%1:Channel type, %2:Channel name";
    const std::string typeNameSide = "%1:Channel type, %2:Channel name, %3:Left/Right";
    const std::string stTypeNameSide = "%1:St %2:Channel type, %3:Channel name, %4:Left/Right";
    const std::string nameType = "%1:Channel name, %2:Channel type";
    // clang-format off
    const std::set<tLookup> expected = {
        {"cUICommonTr", "Unassigned", "Audio source/destination"},
        // Receive points.
        {r, "Tarvex Output, %1", outputNumber}, {r, "Surface Output, %1", outputNumber},
        {r, "AES Out %1", outputNumber}, {r, "Surface Headphone Output %1", outputNumber},
        {r, "Surface Exo, Output %1", outputNumber}, {r, "Surface I/O Port 4, Output %1", outputNumber},
        {r, "Surface I/O Port 5, Output %1", outputNumber}, {r, "Tarvex Output %1", outputNumber},
        {r, "Surface %1", outputNumber}, {r, "AES Out %1/%2", outputNumber}, {r, "Headphone %1", outputNumber},
        {r, "Exo 5/6 %1", outputNumber}, {r, "I/O Port 1 %1", outputNumber}, {r, "I/O Port 2 %1", outputNumber},
        {r, "%1 Channel Source, %2 %3", typeNameSide}, {r, "%1 Insert Return A, %2 %3", typeNameSide},
        {r, "%1 Insert Return B, %2 %3", typeNameSide},
        {r, "%1, %2 %3", "%1:St %2:Channel name, %3:Left/Right"},
        {r, "%1 Insert Return, %2", typeName}, {r, "%1 Ext In, %2", typeName},
        {r, "%1 %2 Insert Return, %3 %4", stTypeNameSide}, {r, "%1 %2 Ext In, %3 %4", stTypeNameSide},
        {r, "%1 %2 %3 %4", "%1:St %2:Channel type, %3:Channel number, %4:L/R"},
        {r, "%1 %2 Virtual %3 %4", "%1:St %2:Channel type, %3:Channel number, %4:L/R"},
        {r, "%1 %2 Ins %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R"},
        {r, "%1 %2 %3%4", "%1:St %2:Channel type, %3:Channel number, %4:L/R"},
        {r, "%1 %2", typeNumber}, {r, "%1 %2 Virtual", typeNumber}, {r, "%1 InsA %2", typeNumber},
        {r, "%1 InsB %2", typeNumber}, {r, "%1 Ins %2", typeNumber},
        {r, "%1 %2%3", "%1:Channel type, %2:Channel number, %3:L/R"},
        {r, "PAFL, %1", "%1:'Left'/'Right'"}, {r, "PAFL %1", "%1:'L'/'R'"},
        {r, "%1 - %2", nameType}, {r, "FX - %1", "%1:FX number"},
        {r, "USB Record, %1", ""}, {r, "%1 Channel Virtual Source, %2 %3", ""}, {r, "FX Unit %1, Input %2", ""},
        {r, "FX %1 Ip %2", ""}, {r, "Talkback", ""}, {r, "PAFL", ""}, {r, "Tarvex QO Output, %1", ""},
        {r, "Skarn %1", ""}, {r, "%1 Ins", ""}, {r, "Dyn - %1", ""},
        // Send points.
        {s, "Tarvex Input, %1", inputNumber}, {s, "Tarvex I/O Port 1 Input, %1", inputNumber},
        {s, "Tarvex I/O Port 2 Input, %1", inputNumber}, {s, "Tarvex I/O Port 3 Input, %1", inputNumber},
        {s, "Tarvex Exo 1/2 Input, %1", inputNumber}, {s, "Tarvex Exo 3/4 Input, %1", inputNumber},
        {s, "Surface Input, %1", inputNumber}, {s, "AES In %1", inputNumber},
        {s, "Surface Exo 5/6, Input %1", inputNumber}, {s, "Surface I/O Port 4, Input %1", inputNumber},
        {s, "Surface I/O Port 5, Input %1", inputNumber}, {s, "Tarvex %1", inputNumber},
        {s, "I/O Port 1 %1", inputNumber}, {s, "I/O Port 2 %1", inputNumber}, {s, "I/O Port 3 %1", inputNumber},
        {s, "I/O Port 4 %1", inputNumber}, {s, "I/O Port 5 %1", inputNumber}, {s, "Exo 1/2 %1", inputNumber},
        {s, "Exo 3/4 %1", inputNumber}, {s, "Exo 5/6 %1", inputNumber}, {s, "Surface %1", inputNumber},
        {s, "Mix Outs, %1", "%1:Mix number"}, {s, "Mix Outs %1", "%1:Mix number"},
        {s, "%1 Direct Output, %2 %3", typeNameSide}, {s, "%1 Insert A Send, %2 %3", typeNameSide},
        {s, "%1 Insert B Send, %2 %3", typeNameSide},
        {s, "%1 Out, %2", typeName}, {s, "%1 Insert Send, %2", typeName},
        {s, "%1 %2 Out, %3 %4", stTypeNameSide}, {s, "%1 %2 Insert Send, %3 %4", stTypeNameSide},
        {s, "%1 %2", typeNumber}, {s, "%1 Ins A %2", typeNumber}, {s, "%1 Ins B %2", typeNumber},
        {s, "%1 Ins %2", typeNumber},
        {s, "%1 %2", "%1:Channel type, %2:Left/Right"}, {s, "%1", "%1:Channel type"},
        {s, "%1 %2 %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'"},
        // A stereo bus's insert send is numbered as its outputs, bus and half.
        {s, "%1 %2 Ins %3 %4", "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'"},
        {s, "%1 %2 %3", "%1:'St', %2:Channel type, %3:'L'/'R'"},
        {s, "PAFL %1 - %2", "%1:Input number, %2:'L'/'R'"},
        {s, "Dir Out %1", "%1:Ip number"}, {s, "Direct Out - %1", "%1:Ip number"},
        {s, "%1 - %2", nameType}, {s, "%1 - %2 A", nameType}, {s, "%1 - %2 B", nameType},
        {s, "FX - %1", "%1:FX number"},
        {s, "USB Play, %1", ""}, {s, "FX Unit %1, Output %2", ""}, {s, "FX %1 Out %2", ""}, {s, "SigGen", ""},
        {s, "Rozodid AvoviRuved Input %1", ""}, {s, "%1 Ins", ""}, {s, "Bus Unavailable", ""},
    };
    // clang-format on
    std::set<tLookup> seen;
    // Both passes are needed, since some forms are used in one of them only: "%1 %2 Virtual"
    // belongs to a mono input and "%1 %2 Virtual %3 %4" to one half of a stereo pair.
    for (bool stereo : {false, true})
    {
        mConfiguration.SetAllInputs(stereo);
        // Has to stand before Build(), because the texts are looked up while the points are made.
        // It is removed again at the end of each pass.
        cPointTextsTranslator translator;
        Build();
        // Lookups from other classes are left out. "Unassigned" is kept whatever its context, so
        // that asking for it in a wrong one is reported too.
        for (const tLookup& lookup : translator.mLookups)
            if (std::get<0>(lookup) == r || std::get<0>(lookup) == s || std::get<1>(lookup) == "Unassigned")
                seen.insert(lookup);
    }
    // Two loops in place of one comparison of the sets: the first names each text that was looked
    // up but not expected, the second each that was expected but not looked up.
    for (const tLookup& lookup : seen)
        EXPECT_EQ(expected.count(lookup), 1u) << "looked up, not expected: " << std::get<0>(lookup) << " \""
                                              << std::get<1>(lookup) << "\" \"" << std::get<2>(lookup) << '"';
    for (const tLookup& lookup : expected)
        EXPECT_EQ(seen.count(lookup), 1u) << "never looked up: " << std::get<0>(lookup) << " \"" << std::get<1>(lookup)
                                          << "\" \"" << std::get<2>(lookup) << '"';
}
