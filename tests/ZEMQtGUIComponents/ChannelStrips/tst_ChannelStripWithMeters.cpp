// Strips with meters and with an assignment switch: which meters a channel
// gets, the drivers' names, the links to the metering repeater and to the
// dynamics' switches (as queued with the system builder), following the
// metering screen's choice of point, the gain-reduction meter's place, and
// the gallery at both scales.

#include "cStripFixture.h"

#include "DedodUri/Protocol/CompressorProtocol.h"
#include "DedodUri/Protocol/GateProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cMeteringSourcesSlaveQObject.h"
#include "ZEMCommon/TouchScreen/cGUIMeteringUtility.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithAssignmentButton.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QBoxLayout>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace StripTest;

// Builds strips with meters, or with an assignment switch, and checks which meters exist, where
// they sit and which links their making queues. A link recorder or trace capture is started before
// the step it watches, and its lines are then searched for driver names and method numbers. Strips
// made with mSources also follow its choice of metering point, so a change there must relink the
// right strips and leave the others alone. The parameter is the interface scale; cases that do not
// depend on it use the derived fixture.
class ChannelStripWithMeters : public cStripFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        SetUpAt(GetParam());
        mSources = std::make_unique<cMeteringSourcesSlaveQObject>("Strip Test Metering Sources", nullptr, mStyles);
    }
    void BeforeModelGoes() override
    {
        // Strips that follow mSources go before it, so that none is left following an object that
        // has gone.
        mStrips.clear();
        mSources.reset();
        Pump();
    }
    // With null sources the strip links its main meter to the channel's own point; otherwise to
    // the point the sources name. The strip has no parent, so mStrips alone owns it. Deleting it
    // through the base class pointer works because a QWidget's destructor is virtual.
    cChannelStripWithMeters* Make(sChannelStripKey key, cMeteringSourcesSlaveQObject* sources, const char* name = "Ip")
    {
        auto* strip = new cChannelStripWithMeters(key, Channels(), QString::fromLatin1(name), true, sources, At(27),
                                                  At(11), nullptr);
        mStrips.emplace_back(strip);
        return strip;
    }
    // Finds the text anywhere in a line, so a caller may leave out the line's start or end and
    // search for a driver's name alone.
    static bool Has(const std::vector<std::string>& lines, const std::string& text)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // Upper-case hexadecimal without leading zeros, as methods are written in the recorder's
    // lines, such as 0x1007.
    static std::string Hex(UWORD method)
    {
        char text[16];
        std::snprintf(text, sizeof text, "0x%X", method);
        return text;
    }

    // Declared before mSources, which is made with it, so that it is destroyed later.
    const cProcessStyles mStyles{};
    std::unique_ptr<cMeteringSourcesSlaveQObject> mSources;
    std::vector<std::unique_ptr<cChannelStripWidget>> mStrips;
};

namespace
{
// The cases of ChannelStripWithMeters whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class ChannelStripWithMetersBehaviour : public ChannelStripWithMeters
{
};
} // namespace

TEST_P(ChannelStripWithMeters, EachKindGetsItsMeters_DriversNamedAfterTheStrip)
{
    struct sCase
    {
        sChannelStripKey mKey;
        bool mStereo;
        bool mComp;
        bool mGate;
    };
    const sCase cases[] = {
        {sChannelStripKey(eChannelStripInput, 0), false, true, true},
        {sChannelStripKey(eChannelStripInput, 4), true, true, true},
        {sChannelStripKey(eChannelStripMonoAux, 0), false, true, false},
        {sChannelStripKey(eChannelStripFXReturn, 0), true, false, false},
    };
    for (const sCase& c : cases)
    {
        cChannelStripWithMeters* strip = Make(c.mKey, nullptr);
        ASSERT_NE(strip->GetMainMeter(), nullptr) << c.mKey.mType;
        EXPECT_EQ(strip->GetMainMeter()->mStereo, c.mStereo) << c.mKey.mType;
        EXPECT_EQ(strip->GetCompGRMeter() != nullptr, c.mComp) << c.mKey.mType;
        EXPECT_EQ(strip->GetGateGRMeter() != nullptr, c.mGate) << c.mKey.mType;
        EXPECT_EQ(strip->GetMainMeter()->width(), At(11));
    }
    cChannelStripWithMeters* input = Make(sChannelStripKey(eChannelStripInput, 11), nullptr, "Fx");
    EXPECT_EQ(input->GetGateGRMeter()->size(), QSize(qRound(6 * GetParam()), qRound(6 * GetParam())));
    // The name is the prefix, the key text and the meter's kind, with a closing space. Index 11
    // counts from one in the key text, so it reads 1 12.
    EXPECT_EQ(std::string(input->GetCompGRMeterDriver()->GetObjectName()), "Fx 1 12 Comp GR Meter ");
    EXPECT_EQ(std::string(input->GetGateGRMeterDriver()->GetObjectName()), "Fx 1 12 Gate GR Meter ");
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test that leaves the rest of the name open.
    EXPECT_EQ(std::string(input->GetMainMeterDriver()->GetLeftAudioObjectName()).rfind("Fx 1 12 Main Meter ", 0), 0u);
    EXPECT_EQ(input->sizeHint(), QSize(At(27), At(200)));

    input->SetDynamicName(QStringLiteral("Meters"), 3);
    EXPECT_EQ(input->GetMainMeter()->mFirstMeter->objectName(), QStringLiteral("MetersLeftMeter3"));
    // A mono strip holds its one meter only.
    EXPECT_EQ(input->GetMainMeter()->mSecondMeter, nullptr);
    EXPECT_EQ(input->GetCompGRMeter()->objectName(), QStringLiteral("MetersCompGRMeter3"));
    EXPECT_EQ(input->GetGateGRMeter()->objectName(), QStringLiteral("MetersGateGRMeter3"));
    EXPECT_EQ(input->objectName(), QStringLiteral("Meters3"));
    cChannelStripWithMeters* pair = Make(sChannelStripKey(eChannelStripInput, 4), nullptr, "Pair");
    pair->SetDynamicName(QStringLiteral("Meters"), 5);
    ASSERT_NE(pair->GetMainMeter()->mSecondMeter, nullptr);
    EXPECT_FALSE(pair->GetMainMeter()->mSecondMeter->isHidden());
    EXPECT_EQ(pair->GetMainMeter()->mFirstMeter->objectName(), QStringLiteral("MetersLeftMeter5"));
    EXPECT_EQ(pair->GetMainMeter()->mSecondMeter->objectName(), QStringLiteral("MetersRightMeter5"));

    cChannelStripWithMeters* empty = Make(sChannelStripKey(), nullptr);
    EXPECT_EQ(empty->GetMainMeter(), nullptr);
    cChannelStripWithMeters* invalid = Make(sChannelStripKey(eChannelStripInput, 200), nullptr);
    EXPECT_EQ(invalid->GetMainMeter(), nullptr) << "no channel: only the spacers";

    cTraceCapture capture;
    // The prefix has 51 characters. With a space, the key text 1 1 and the 12 characters of the
    // Main Meter ending it comes to 67, over the limit of 63. The driver is then left null while
    // the strip itself is still made.
    cChannelStripWithMeters* longName =
        Make(sChannelStripKey(eChannelStripInput, 0), nullptr, "A prefix far too long for any network object's name");
    EXPECT_EQ(longName->GetMainMeterDriver(), nullptr);
    EXPECT_TRUE(capture.Contains("is longer than 63 characters"));
}

TEST_P(ChannelStripWithMetersBehaviour, LinksToTheRepeaterAndTheDynamicsSwitches_FollowingOnlyItsLocation)
{
    cChannel* channel = Channel(eChannelStripInput, 2);
    const std::string repeater = cGUIMeteringUtility::cMeteringRepeaterName;
    {
        // The recorder must exist before the strip, whose links are queued while it is
        // constructed. The block ends this recorder before the next one starts.
        cLinkCommandRecorder recorder;
        cChannelStripWithMeters* standard = Make(sChannelStripKey(eChannelStripInput, 2), nullptr);
        const std::vector<std::string> lines = recorder.Lines();
        EXPECT_TRUE(Has(lines, repeater + " " + Hex(cMeteringUtility::GetParamPoint(channel->GetMainMeterPoint())) +
                                   " -> " + standard->GetMainMeterDriver()->GetLeftAudioObjectName()))
            << "without sources: the channel's own main point";
        const std::string comp = standard->GetCompGRMeterDriver()->GetObjectName();
        const std::string gate = standard->GetGateGRMeterDriver()->GetObjectName();
        EXPECT_TRUE(Has(lines, repeater + " " + Hex(cMeteringUtility::GetParamPoint(channel->GetCompGRMeterPoint())) +
                                   " -> " + comp));
        EXPECT_TRUE(Has(lines, repeater + " " + Hex(cMeteringUtility::GetParamPoint(channel->GetGateGRMeterPoint())) +
                                   " -> " + gate));
        EXPECT_TRUE(Has(lines, std::string(channel->GetCompIntermediateName()) + " 0x1007 -> " + comp +
                                   " 0x1006 sync 1 remove 0 bidirectional 0"));
        EXPECT_TRUE(Has(lines, std::string(channel->GetGateIntermediateName()) + " 0x1006 -> " + gate +
                                   " 0x1006 sync 1 remove 0 bidirectional 0"));
        // The lines above spell these methods as text, so a changed value would show only as a
        // missing link; this stops the build instead.
        static_assert(CompressorProtocol::P_ENABLED == 0x1007 && M_METER_DISPLAY_STATE_TOGGLE == 0x1006, "");
    }

    // With the metering screen's sources: the point chosen for inputs;
    // a change for mixes leaves the input strip alone.
    cLinkCommandRecorder recorder;
    const eMeterType chosen = mSources->GetMeteringSourceType(cMeteringSourcesSlaveQObject::eInputMeters);
    cChannelStripWithMeters* input = Make(sChannelStripKey(eChannelStripInput, 2), mSources.get(), "In");
    cChannelStripWithMeters* mix = Make(sChannelStripKey(eChannelStripMonoAux, 0), mSources.get(), "Mx");
    const std::string inputDriver = input->GetMainMeterDriver()->GetLeftAudioObjectName();
    // An empty name would be found in every line and make the searches below meaningless.
    ASSERT_FALSE(inputDriver.empty());
    EXPECT_TRUE(
        Has(recorder.Lines(), repeater + " " + Hex(cMeteringUtility::GetParamPoint(chosen, 2)) + " -> " + inputDriver));
    // Cleared before each change, so that a search sees only the links queued by that change.
    recorder.Clear();
    const eMeterType postPEQ = channel->GetPostPEQMeterPoint().mType;
    // If the new point were the one already chosen, setting it for the inputs would be no change
    // and the relink below would not be tested.
    ASSERT_NE(postPEQ, chosen);
    mSources->SetMeteringSourceType(postPEQ, cMeteringSourcesSlaveQObject::eMixMeters);
    EXPECT_FALSE(Has(recorder.Lines(), inputDriver)) << "a mix location change";
    EXPECT_TRUE(Has(recorder.Lines(), mix->GetMainMeterDriver()->GetLeftAudioObjectName()));
    recorder.Clear();
    mSources->SetMeteringSourceType(postPEQ, cMeteringSourcesSlaveQObject::eInputMeters);
    // The new link carries the new point for channel index 2 and goes to the driver name read at
    // the start: the strip keeps that name and only the source of the link moves.
    EXPECT_TRUE(Has(recorder.Lines(), repeater + " " + Hex(cMeteringUtility::GetParamPoint(postPEQ, 2)) + " -> " +
                                          inputDriver + " " + Hex(PARAMETER_BASE + 1) + " sync 0 remove 0"));
    EXPECT_FALSE(Has(recorder.Lines(), mix->GetMainMeterDriver()->GetLeftAudioObjectName()));
}

// The compressor meter starts at 0 dB of a -30..+18 dB scale over the
// meter area and spans 20 dB: at s = 1 and 498 high, 145 and 168.
TEST_P(ChannelStripWithMeters, TheGainReductionMeterSitsAtZeroDecibels_Gallery)
{
    cChannelStripWithMeters* strip = Make(sChannelStripKey(eChannelStripInput, 0), nullptr);
    const int height = At(498);
    strip->resize(strip->width(), height);
    strip->show();
    // The heights below follow from the resize, so the layout must have run before they are read.
    Settle();
    const double s = GetParam();
    const int span = int(height - 98 * s);
    // The scale's 48 dB are 12288 units, 256 to the decibel. So 7680 lies 30 dB above the bottom,
    // at 0 dB, and 2560 lies 10 dB above it, at -20 dB; the distance between them is the meter's
    // 20 dB.
    const float q = float(span) / 12288.0f;
    // Keep this in float. At scale 1 the span is 400 and the exact product 250, but q is rounded
    // down, so the product falls just short and floor gives 249. Hence the spacer's 400 - 249 - 6
    // = 145 and the meter's 249 - 83 + 2 = 168; in double it would be 250 and both would be off by
    // one. At 1.5 the span is 600, q is exact, and the two values are 375 and 125.
    const int zero = int(std::floor(7680 * q));
    const int reduced = int(std::floor(2560 * q));
    EXPECT_EQ(strip->GetGRSpacer()->sizeHint().height(), int(span - zero - 6 * s));
    EXPECT_EQ(strip->GetCompGRMeter()->maximumHeight(), int(zero - reduced + 2 * s));
    if (s == 1.0)
    {
        EXPECT_EQ(strip->GetGRSpacer()->sizeHint().height(), 145);
        EXPECT_EQ(strip->GetCompGRMeter()->maximumHeight(), 168);
    }
    const QString suffix = s == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5");
    EXPECT_TRUE(SaveToGallery(Render(strip), "MeteredInput" + suffix));
    cChannelStripWithMeters* pair = Make(sChannelStripKey(eChannelStripInput, 4), nullptr);
    pair->resize(pair->width(), height);
    pair->show();
    Settle();
    EXPECT_TRUE(SaveToGallery(Render(pair), "MeteredStereoInput" + suffix));

    auto* switched =
        new cChannelStripWithAssignmentSwitch(sChannelStripKey(eChannelStripInput, 0), Channels(), true, nullptr);
    mStrips.emplace_back(switched);
    switched->show();
    Settle();
    EXPECT_TRUE(SaveToGallery(Render(switched), "AssignmentSwitch" + suffix));
}

// Construction leaves the switch without a driver and the first call makes it. A later call, even
// with another name, keeps that driver and traces a message; the capture starts between the calls,
// so the message can come only from the second.
TEST_P(ChannelStripWithMetersBehaviour, TheSwitchStripsDriverIsMadeOnce)
{
    auto* strip =
        new cChannelStripWithAssignmentSwitch(sChannelStripKey(eChannelStripInput, 0), Channels(), true, nullptr);
    mStrips.emplace_back(strip);
    ASSERT_NE(strip->GetSwitch(), nullptr);
    EXPECT_EQ(strip->GetSwitchDriver(), nullptr);
    strip->CreateSwitchWidgetDriver("Strip Test Assign Switch");
    auto* first = strip->GetSwitchDriver();
    ASSERT_NE(first, nullptr);
    cTraceCapture capture;
    strip->CreateSwitchWidgetDriver("Strip Test Assign Switch 2");
    EXPECT_TRUE(capture.Contains("SwitchWidgetDriver already exists!"));
    EXPECT_EQ(strip->GetSwitchDriver(), first);
}

// The meter row's and the gain-reduction column's spacing and margins, the
// compressor meter's minimum height and width, and the switch strip's body
// margins (not scaled).
TEST_P(ChannelStripWithMeters, TheMeterRowAndColumnAndTheSwitchStripsMargins)
{
    const double s = GetParam();
    // indexOf looks only at a layout's own items, so among nested layouts this gives the one that
    // holds the widget directly, or null if none does.
    const auto holding = [](QWidget* strip, QWidget* widget) -> QBoxLayout* {
        for (QBoxLayout* layout : strip->findChildren<QBoxLayout*>())
            if (layout->indexOf(widget) >= 0)
                return layout;
        return nullptr;
    };
    cChannelStripWithMeters* input = Make(sChannelStripKey(eChannelStripInput, 0), nullptr);
    ASSERT_NE(input->GetMainMeter(), nullptr);
    ASSERT_NE(input->GetCompGRMeter(), nullptr);
    QBoxLayout* row = holding(input, input->GetMainMeter());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->direction(), QBoxLayout::LeftToRight);
    // The casts cut rather than round: at 1.5 the row spacing stays 1, and the top margins of 4.5
    // and 7.5 become 4 and 7.
    EXPECT_EQ(row->spacing(), int(s));
    EXPECT_EQ(row->contentsMargins(), QMargins(0, int(3 * s), 0, 0));
    QBoxLayout* column = holding(input, input->GetCompGRMeter());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(column->spacing(), int(2 * s));
    EXPECT_EQ(column->contentsMargins(), QMargins(0, int(5 * s), 0, 0));
    // The gate meter is the column's fourth item and the stretch belongs to the item just above
    // it, so spare height goes in over the gate meter.
    EXPECT_EQ(column->indexOf(input->GetGateGRMeter()), 3);
    EXPECT_EQ(column->stretch(2), 1);
    EXPECT_EQ(input->GetCompGRMeter()->minimumHeight(), int(62 * s));
    EXPECT_EQ(input->GetCompGRMeter()->minimumWidth(), int(6 * s));
    EXPECT_EQ(input->GetCompGRMeter()->maximumWidth(), int(6 * s));

    auto* switched =
        new cChannelStripWithAssignmentSwitch(sChannelStripKey(eChannelStripInput, 0), Channels(), true, nullptr);
    mStrips.emplace_back(switched);
    QBoxLayout* body = holding(switched, switched->GetSwitch());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->indexOf(switched->GetSwitch()), 0);
    // The same four numbers hold at 1.5, so multiplying them by the scale would fail there.
    EXPECT_EQ(body->contentsMargins(), QMargins(4, 8, 4, 4));
}

INSTANTIATE_TEST_SUITE_P(Scales, ChannelStripWithMeters, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, ChannelStripWithMetersBehaviour, ::testing::Values(1.0));
