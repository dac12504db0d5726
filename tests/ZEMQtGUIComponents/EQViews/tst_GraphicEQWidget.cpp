// The graphic EQ's fader bank: set-up refused outside 1 to 28 bands, the
// faders following the selector's band gains and a dragged fader sent on
// the next tick, a picture per fader style (an unknown style transparent
// with white lines), labels on and off, the bypass applied once, the base's
// traces, and the type styles with "UnhandledGEQType".

#include "EQViewsTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "DedodUri/Protocol/ChannelSelectorProtocol.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQTypeDriver.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidget.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace GEQBankTests
{
// Keeps one bank per test. A test calls Make for a bank of 28 bands in a given style, paints it
// through the helpers in EQViewsTest and then reads its pixmaps or child widgets back.
class GraphicEQWidget : public EQViewsTest::cEQViewsFixture
{
protected:
    void TearDown() override
    {
        // The bank has to go before the base fixture tears down. Left to the unique_ptr it would
        // be destroyed with the fixture object, which happens only after TearDown has returned.
        mBank.reset();
        EQViewsTest::cEQViewsFixture::TearDown();
    }
    void Make(QString style, bool labels, double scale = 1.0)
    {
        // The scale is set before the bank exists, so that its constructor and Init already run
        // with it. The size follows the same factor: 1.5 makes 700 by 240 into 1050 by 360.
        cScreenScaling::SetScalingFactor(scale);
        // The assignment builds the new bank before it deletes an old one. Tests that call Make
        // again therefore reset mBank first, or two banks of the same name would exist for a
        // moment.
        mBank = std::make_unique<cGraphicEQWidget>(nullptr, nullptr, nullptr);
        mBank->resize(int(700 * scale), int(240 * scale));
        mBank->Init("Processing GEQ Widget", 28, style, labels);
        mBank->show();
        Settle();
    }

    std::unique_ptr<cGraphicEQWidget> mBank;
};

TEST_F(GraphicEQWidget, SetUpTakesOneToTwentyEightBandsOnce)
{
    cTraceCapture trace;
    for (UBYTE bands : {UBYTE(0), UBYTE(29)})
    {
        cGraphicEQWidget bank(nullptr, nullptr, nullptr);
        bank.Init("Refused GEQ", bands, QStringLiteral("BACK_IN_BLACK_FADER"), true);
        EXPECT_FALSE(bank.IsSetUp()) << int(bands);
        EXPECT_EQ(bank.GetGEQDriver(), nullptr);
    }
    // A bank on which Init has never run. Each of the three calls leaves a trace, and the fader's
    // name comes back as null, so a caller has to expect null here.
    cGraphicEQWidget early(nullptr, nullptr, nullptr);
    early.SetStyle(QStringLiteral("BACK_IN_BLACK_FADER"));
    EXPECT_EQ(early.GetBandFaderNetObjectName(0), nullptr);
    early.SetBypassed(true);
    EXPECT_TRUE(trace.Contains("Don't SetStyle() before Setup()"));
    EXPECT_TRUE(trace.Contains("GetFaderDriver() called before Setup()"));
    EXPECT_TRUE(trace.Contains("SetBypassed() called before Setup() (don't link before to Setup())"));

    Make(QStringLiteral("BACK_IN_BLACK_FADER"), true);
    mBank->Init("Again", 28, QStringLiteral("BRUSHED_ALU_FADER"), true);
    EXPECT_TRUE(trace.Contains("Recalling Setup() of GEQ NYI"));
    EXPECT_EQ(mBank->Style(), QStringLiteral("BACK_IN_BLACK_FADER"));
    EXPECT_STREQ(mBank->GetGEQDriver()->GetName(), "Processing GEQ Widget");
    EXPECT_EQ(mBank->objectName(), QStringLiteral("Processing GEQ Widget"));
    // Bands are counted from 0 in calls but from 01, with two digits, in the names, so band 27 is
    // "Fader 28". Links address a fader by this name.
    EXPECT_STREQ(mBank->GetBandFaderNetObjectName(0), "Processing GEQ Widget Fader 01");
    EXPECT_STREQ(mBank->GetBandFaderNetObjectName(27), "Processing GEQ Widget Fader 28");
}

TEST_F(GraphicEQWidget, FadersFollowTheSelectorsBandGainsAndADragIsSentOnTheNextTick)
{
    namespace CSP = ChannelSelectorProtocol;
    cProbeObject selector("Control Surface Channel Selector Lite", CSP::P_GEQ_REDRAW - PARAMETER_BASE + 1);
    Make(QStringLiteral("BACK_IN_BLACK_FADER"), true);
    for (int band : {0, 3, 27})
        CreateAssignmentsUtility(selector.GetName(), UWORD(CSP::P_FIRST_GEQ_BAND + band),
                                 mBank->GetBandFaderNetObjectName(UBYTE(band)), PARAMETER_BASE, true, 0, 1);
    Pump();
    // The words hold the gain in 1/256 dB around 0x8000: 0x8C00 is 12 x 256 = 0x0C00 above it, so
    // +12 dB, and 0x7400 is as far below, so -12 dB. The fader maps this span to 0 to 1, which
    // puts 0x8000 at 0.5. SetOwnValue takes the parameter number less PARAMETER_BASE.
    selector.SetOwnValue(CSP::P_FIRST_GEQ_BAND - PARAMETER_BASE, 0x8C00);
    selector.SetOwnValue(CSP::P_FIRST_GEQ_BAND + 3 - PARAMETER_BASE, 0x8000);
    selector.SetOwnValue(CSP::P_FIRST_GEQ_BAND + 27 - PARAMETER_BASE, 0x7400);
    Pump();
    Settle();
    EXPECT_FLOAT_EQ(mBank->Fader(0)->GetPosition(), 1.0f) << "+12 dB at the top";
    EXPECT_FLOAT_EQ(mBank->Fader(3)->GetPosition(), 0.5f);
    EXPECT_FLOAT_EQ(mBank->Fader(27)->GetPosition(), 0.0f);

    // The controllers' first tick only samples.
    Tick();
    selector.ClearReceived();
    cFaderWidget* fader = mBank->Fader(3);
    const QPoint knob = fader->GetFaderBounds().center();
    QTest::mousePress(fader, Qt::LeftButton, Qt::NoModifier, knob);
    // Two moves within one tick. The y axis points down, so taking dy away drags the knob up.
    for (int dy : {10, 20})
    {
        // A move with the button held, as QTest's own does not say.
        const QPoint to = knob - QPoint(0, dy);
        QMouseEvent move(QEvent::MouseMove, to, fader->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fader, &move);
    }
    QTest::mouseRelease(fader, Qt::LeftButton, Qt::NoModifier, knob - QPoint(0, 20));
    // Messages already on their way are delivered here, so an empty list below means that nothing
    // was sent, not that something is still waiting.
    Pump();
    EXPECT_GT(fader->GetPosition(), 0.5f) << "dragged up";
    EXPECT_TRUE(selector.ReceivedWith(CSP::P_FIRST_GEQ_BAND + 3).empty()) << "not before the tick";
    Tick();
    const auto sent = selector.ReceivedWith(CSP::P_FIRST_GEQ_BAND + 3);
    // Both moves and the release add up to one message, as the tick sends the value the fader has
    // by then. The assert also guards the access to sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_GT(sent[0].GetDataBufferUWORD(0), 0x8000);
    EXPECT_LE(sent[0].GetDataBufferUWORD(0), 0x8C00);
    EXPECT_TRUE(selector.ReceivedWith(CSP::P_FIRST_GEQ_BAND).empty()) << "only the dragged band";
}

TEST_F(GraphicEQWidget, EachStyleDrawsItsBackgroundLogoAndMarks)
{
    struct sRow
    {
        const char* mStyle;
        const char* mTexture; // null: plain or nothing
        const char* mLogo;    // null: none
    };
    const sRow rows[] = {
        {"BACK_IN_BLACK_FADER", nullptr, ":/Logos/GEQConstQLogo.png"},
        {"BACK_IN_BLACK_EDITOR_FADER", nullptr, ":/Logos/GEQConstQLogo.png"},
        {"BRUSHED_ALU_FADER", ":/Textures/Brushed_Aluminium_800x410.png", ":/Logos/GEQNonConstQLogo.png"},
        {"BRUSHED_ALU_EDITOR_FADER", ":/Textures/Brushed_Aluminium_800x410.png", ":/Logos/GEQNonConstQLogo.png"},
        {"MINORITY_REPORT_FADER", ":/Textures/Green_Vinyl_800x400.png", ":/Logos/GEQDigiQLogo.png"},
        {"MINORITY_REPORT_OVERVIEW_FADER", ":/Textures/Green_Vinyl_800x400.png", ":/Logos/GEQDigiQLogo.png"},
        {"BAD_SCIENCE_FADER", ":/Textures/Blue_Brushed_Aluminium_800x410.png", ":/Logos/GEQHybridLogo.png"},
        {"PLASTIC_ALIEN_FADER", ":/Textures/Blue_Powder_Coat_760x235.png", nullptr},
        {"SIMPLE_OVERVIEW_FADER", nullptr, ":/Logos/GEQConstQLogo.png"},
        {"NO_SUCH_FADER", nullptr, nullptr},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mStyle);
        Make(QString::fromLatin1(row.mStyle), true);
        // Painting comes first: the bank's pixmaps are redrawn when it is painted, so the
        // background is read only afterwards.
        const QImage picture = EQViewsTest::Picture(*mBank);
        const QImage background = cPictureWork::Converted(mBank->BackgroundPixmap().toImage(), QImage::Format_ARGB32);
        // The background is sampled in the middle of row 3. With labels the faders begin at row
        // 32, and the logo is looked for near column 10, so this point shows the bare background.
        const int middle = mBank->width() / 2;
        if (row.mTexture)
            // The texture's colour within its grain.
            EXPECT_TRUE(
                EQViewsTest::PixelNear(background, middle, 3, ProjectStandIns::StandInColour(row.mTexture), 12));
        else if (QLatin1String(row.mStyle) == QLatin1String("NO_SUCH_FADER"))
            EXPECT_EQ(background.pixelColor(middle, 3).alpha(), 0) << "transparent";
        else
            EXPECT_TRUE(EQViewsTest::PixelNear(background, middle, 3, QColor(60, 60, 60)));
        if (row.mLogo)
            // The badge's plate beside its letters.
            EXPECT_TRUE(EQViewsTest::NearbyPixelNear(background, 10, 9, ProjectStandIns::StandInColour(row.mLogo), 3));
        EXPECT_TRUE(Gallery::HasContent(picture));
        EXPECT_TRUE(EQViewsTest::SaveToGallery(picture, QStringLiteral("GEQBank_%1").arg(row.mStyle)));
        mBank.reset();
    }
    // An unknown style draws white lines: the 0 dB line crosses the middle.
    Make(QStringLiteral("NO_SUCH_FADER"), false);
    EQViewsTest::Picture(*mBank);
    const QImage scale = cPictureWork::Converted(mBank->ScalePixmap().toImage(), QImage::Format_ARGB32);
    int white = 0;
    for (int y = 0; y < scale.height(); ++y)
    {
        // A one-pixel line on a whole row lands half on each of two rows.
        const QColor pixel = scale.pixelColor(mBank->width() / 2 + mBank->Fader(0)->width() / 2, y);
        // A white line that half covers a pixel keeps its colour and loses alpha, down to about
        // 128 of 255; the limit of 60 lets it count. Such a line counts twice, once for each row,
        // so five lines give between 5 and 10 and the check asks only for at least 5.
        if (pixel.alpha() > 60 && pixel.red() > 220 && pixel.green() > 220 && pixel.blue() > 220)
            ++white;
    }
    EXPECT_TRUE(EQViewsTest::SaveToGallery(scale, QStringLiteral("GEQBankUnknownScale")));
    EXPECT_GE(white, 5) << "five lines between the faders";
}

// The rows of the marks of the first copy of the tick strip (the columns of
// the first fader), each run of marked rows as its middle row, and whether
// that mark is fully opaque.
struct sMark
{
    double mRow;
    bool mOpaque;
};
// Reads the bank's scale pixmap, so the bank must have been painted before, and needs at least two
// faders to know where the first strip ends. The marks come out from top to bottom, the highest
// gain first.
std::vector<sMark> MarksOfTheFirstStrip(const cGraphicEQWidget& bank)
{
    const QImage scale = cPictureWork::Converted(bank.ScalePixmap().toImage(), QImage::Format_ARGB32);
    const int left = bank.Fader(0)->x();
    const int right = bank.Fader(1)->x() - 1;
    std::vector<sMark> marks;
    int first = -1;
    bool opaque = false;
    // One pass more than there are rows: in the extra one the inner loop reads nothing and alpha
    // stays 0, which closes a run that touches the last row. Without it that mark would be lost.
    for (int y = 0; y <= scale.height(); ++y)
    {
        int alpha = 0;
        for (int x = left; y < scale.height() && x <= right; ++x)
            alpha = std::max(alpha, scale.pixelColor(x, y).alpha());
        if (alpha > 0 && first < 0)
            first = y;
        if (alpha == 255)
            opaque = true;
        if (alpha == 0 && first >= 0)
        {
            // With rows 10 and 11 marked, first is 10 and the run is closed at y = 12, which gives
            // (10 + 12 - 1) / 2 = 10.5. Dividing by 2.0 keeps the half.
            marks.push_back({(first + y - 1) / 2.0, opaque});
            first = -1;
            opaque = false;
        }
    }
    return marks;
}

// The scale's marks, every one: nine ticks from -12 to +12 dB in steps of
// 3 dB for the full-size tick styles, the five of them at -12, -6, 0, +6
// and +12 for the overview styles and as lines; each list evenly spaced
// from the fader's bottom to its top, 0 dB in the middle in its own colour.
TEST_F(GraphicEQWidget, EveryMarkOfTheScaleSitsAtItsGain)
{
    const struct
    {
        const char* mStyle;
        int mMarks;
    } rows[] = {{"BACK_IN_BLACK_FADER", 9}, {"BACK_IN_BLACK_OVERVIEW_FADER", 5}, {"NO_SUCH_FADER", 5}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mStyle);
        Make(QString::fromLatin1(row.mStyle), true);
        EQViewsTest::Picture(*mBank);
        const std::vector<sMark> marks = MarksOfTheFirstStrip(*mBank);
        ASSERT_EQ(int(marks.size()), row.mMarks);
        // Nine marks have eight gaps, so the distance from the first to the last is divided by one
        // less than the count.
        const double step = (marks.back().mRow - marks.front().mRow) / (row.mMarks - 1);
        // Marks crowded together would pass the tolerance of 1.5 rows below whatever their
        // spacing; a step above 5 rows keeps that check meaningful.
        EXPECT_GT(step, 5.0);
        for (int mark = 0; mark < row.mMarks; ++mark)
            EXPECT_NEAR(marks[mark].mRow, marks.front().mRow + mark * step, 1.5) << "mark " << mark;
        // The middle index is 9 / 2 = 4 or 5 / 2 = 2, the 0 dB mark. The unknown style is left
        // out, as it draws plain white lines instead of ticks.
        if (QLatin1String(row.mStyle) != QLatin1String("NO_SUCH_FADER"))
            for (int mark = 0; mark < row.mMarks; ++mark)
                EXPECT_EQ(marks[mark].mOpaque, mark == row.mMarks / 2)
                    << "only 0 dB in the opaque white; mark " << mark;
        mBank.reset();
    }
}

// A laptop's touch screen (0.66): each type logo's name is drawn no smaller
// than the readable size, however small the scale draws the rest.
TEST_F(GraphicEQWidget, TheTypeLogosNameReadsAtALaptopsScale)
{
    PaintedTexts::SwitchOn();
    const char* const styles[] = {"BACK_IN_BLACK_FADER", "BRUSHED_ALU_FADER", "MINORITY_REPORT_FADER",
                                  "BAD_SCIENCE_FADER"};
    for (const char* style : styles)
    {
        SCOPED_TRACE(style);
        Make(QString::fromLatin1(style), true, 0.66);
        EQViewsTest::Picture(*mBank);
        mBank.reset();
    }
    cScreenScaling::SetScalingFactor(1.0);
    QStringList small;
    // The list holds whatever was drawn too small, other texts included; only the four logo names
    // decide here. An entry reads like "DIGI Q 7.5 px", so a failure names the logo and its size.
    for (const sPaintedText& text : PaintedTexts::UnreadableInPictures())
        if (QStringList{"CONST Q", "NON-CONST Q", "DIGI Q", "HYBRID"}.contains(text.mText))
            small << QStringLiteral("%1 %2 px").arg(text.mText).arg(text.mPixels, 0, 'f', 1);
    EXPECT_TRUE(small.isEmpty()) << small.join(QLatin1String(", ")).toStdString();
}

TEST_F(GraphicEQWidget, LabelsOnAndOffAndAtOneAndAHalf)
{
    Make(QStringLiteral("BACK_IN_BLACK_FADER"), true);
    EXPECT_EQ(mBank->Label(15)->GetText(), QStringLiteral("1k"));
    EXPECT_EQ(mBank->Label(20)->GetText(), QStringLiteral("3k15"));
    EXPECT_EQ(mBank->Fader(0)->y(), 32) << "top margin with labels";
    // 48 pixels are kept for the dB numbers, and the rest is cut to a whole number of pixels per
    // band: 652 / 28 is 23, so 644 are used.
    EXPECT_EQ(mBank->UsableWidth(), (700 - 48) / 28 * 28);
    mBank.reset();

    Make(QStringLiteral("BACK_IN_BLACK_OVERVIEW_FADER"), false);
    EXPECT_EQ(mBank->Label(0), nullptr);
    EXPECT_EQ(mBank->Fader(0)->y(), 15);
    EXPECT_EQ(mBank->UsableWidth(), 700 / 28 * 28) << "no width kept for dB numbers";
    const QImage background = cPictureWork::Converted(mBank->BackgroundPixmap().toImage(), QImage::Format_ARGB32);
    EXPECT_TRUE(EQViewsTest::PixelNear(background, 10, 9, QColor(40, 40, 40))) << "no logo without labels";
    mBank->FaderConnectedToExternalControlChanged(3);
    EXPECT_TRUE(EQViewsTest::SaveToGallery(EQViewsTest::Picture(*mBank), QStringLiteral("GEQBankOverview_1")));
    mBank.reset();

    Make(QStringLiteral("BRUSHED_ALU_EDITOR_FADER"), true, 1.5);
    EXPECT_EQ(mBank->Fader(0)->y(), 48);
    // The editor style keeps 34 pixels instead of 48, and the scale applies before the division:
    // 1050 - 51 = 999 and 999 / 28 = 35, so 980 are used.
    EXPECT_EQ(mBank->UsableWidth(), int(1050 - 1.5 * 34) / 28 * 28);
    EXPECT_TRUE(EQViewsTest::SaveToGallery(EQViewsTest::Picture(*mBank), QStringLiteral("GEQBankEditor_1.5")));
}

TEST_F(GraphicEQWidget, TheSameStyleAndTheSameBypassApplyOnce)
{
    Make(QStringLiteral("BACK_IN_BLACK_FADER"), true);
    EQViewsTest::Picture(*mBank);
    const int redraws = mBank->PixmapRedraws();
    mBank->SetStyle(QStringLiteral("BACK_IN_BLACK_FADER"));
    EQViewsTest::Picture(*mBank);
    EXPECT_EQ(mBank->PixmapRedraws(), redraws);
    mBank->SetStyle(QStringLiteral("BAD_SCIENCE_FADER"));
    EQViewsTest::Picture(*mBank);
    EXPECT_EQ(mBank->PixmapRedraws(), redraws + 1);

    const UWORD driver = mBank->GetGEQDriver()->GetHandle();
    // The first state counts even though it is "off", because nothing was applied before it. Of
    // the two 1s that follow only the first is a change, which makes 2 in all.
    Send(driver, cGraphicEQWidgetDriver::cBypassMethod, {0});
    EXPECT_EQ(mBank->BypassApplications(), 1) << "the first state always applies";
    Send(driver, cGraphicEQWidgetDriver::cBypassMethod, {1});
    Send(driver, cGraphicEQWidgetDriver::cBypassMethod, {1});
    EXPECT_EQ(mBank->BypassApplications(), 2);

    cTraceCapture trace;
    Send(driver, cGraphicEQWidgetDriver::cCoefficientsMethod, std::vector<UBYTE>(21, 0));
    EXPECT_TRUE(trace.Contains("cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass"));
}

TEST_F(GraphicEQWidget, TypesNameTheirStylesAndAnUnknownTypeIsTracedAsTypeZero)
{
    struct sRow
    {
        int mType;
        const char* mFull;
        const char* mEditor;
        const char* mOverview;
    };
    const sRow rows[] = {
        {0, "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
        {1, "BRUSHED_ALU_FADER", "BRUSHED_ALU_EDITOR_FADER", "BRUSHED_ALU_OVERVIEW_FADER"},
        {2, "MINORITY_REPORT_FADER", "MINORITY_REPORT_EDITOR_FADER", "MINORITY_REPORT_OVERVIEW_FADER"},
        {3, "BAD_SCIENCE_FADER", "BAD_SCIENCE_EDITOR_FADER", "BAD_SCIENCE_OVERVIEW_FADER"},
        {7, "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
    };
    for (const sRow& row : rows)
    {
        cTraceCapture trace;
        const eGEQType type = eGEQType(row.mType);
        EXPECT_EQ(cGraphicEQTypeDriver::GetFaderStyleFromGEQType(type), QLatin1String(row.mFull));
        EXPECT_EQ(cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(type), QLatin1String(row.mEditor));
        EXPECT_EQ(cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(type), QLatin1String(row.mOverview));
        // Each of the three lookups traces an unknown type once, which gives 3. The capture is new
        // for each row, so the counts of earlier rows do not add up.
        EXPECT_EQ(trace.CountPrinted("UnhandledGEQType"), row.mType > 3 ? 3 : 0) << row.mType;
    }
}
} // namespace GEQBankTests

namespace GEQBankTests
{
// The 28 bands, each centre frequency and the label the bank shows under it.
TEST_F(GraphicEQWidget, EveryBandHasItsCentreFrequencyAndLabel)
{
    struct sBand
    {
        double mHz;
        const char* mLabel;
    };
    // The centres go in thirds of an octave from 1000 Hz at index 15: fifteen steps down are five
    // octaves, 31.25 Hz, and twelve up are four, 16000 Hz. The labels are rounded names, so 1260
    // Hz reads "1k25"; they cannot be worked out from the frequency.
    const sBand bands[GEQBands::cCount] = {
        {31.25, "31"}, {39.37, "40"},    {49.6, "50"},     {62.5, "63"},   {78.75, "80"},   {99.2, "100"},
        {125, "125"},  {157.49, "160"},  {198.4, "200"},   {250, "250"},   {314.98, "315"}, {396.85, "400"},
        {500, "500"},  {629.963, "630"}, {793.702, "800"}, {1000, "1k"},   {1260, "1k25"},  {1587, "1k6"},
        {1999, "2k"},  {2519, "2k5"},    {3174, "3k15"},   {3999, "4k"},   {5038, "5k"},    {6347, "6k3"},
        {7997, "8k"},  {10080, "10k"},   {12699, "12k5"},  {16000, "16k"},
    };
    Make(QStringLiteral("BACK_IN_BLACK_FADER"), true);
    for (int band = 0; band < GEQBands::cCount; ++band)
    {
        EXPECT_DOUBLE_EQ(GEQBands::Frequency(band), bands[band].mHz) << band;
        EXPECT_STREQ(GEQBands::Label(band), bands[band].mLabel) << band;
        ASSERT_NE(mBank->Label(band), nullptr) << band;
        EXPECT_EQ(mBank->Label(band)->GetText(), QString::fromLatin1(bands[band].mLabel)) << band;
    }
}
} // namespace GEQBankTests

namespace GEQBankTests
{
// The widest label ("12k5") fitted to the room of its band: a font that
// holds it stays as it is; one that does not is made smaller, down to the
// least readable size and no further; narrower rooms than that size holds
// narrow its letters instead, to 60 % of their width at the most.
TEST(GraphicEQBandLabels, ALabelTooWideForItsRoomIsMadeSmallerDownToTheReadableSizeThenNarrowed)
{
    const int readable = TextLegibility::LeastReadablePoints();
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(readable + 3);
    const auto width = [](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(QStringLiteral("12k5")); };
    QFont atTheFloor = font;
    atTheFloor.setPointSize(readable);
    const double floorWidth = width(atTheFloor);

    // One pixel more than the text needs, so nothing has to give. QFont::AnyStretch means that no
    // stretch was set.
    const QFont roomy = GEQBands::FittingLabelFont(font, width(font) + 1, 26, 26);
    EXPECT_EQ(roomy.pointSize(), readable + 3);
    EXPECT_EQ(roomy.stretch(), QFont::AnyStretch);

    const QFont smaller = GEQBands::FittingLabelFont(font, floorWidth + 1, 26, 26);
    EXPECT_EQ(smaller.pointSize(), readable);
    EXPECT_EQ(smaller.stretch(), QFont::AnyStretch);

    // At 80 % of the width at the least readable size no permitted size fits, so the stretch has
    // to drop, yet not as far as its limit of 60.
    const double narrowRoom = floorWidth * 0.8;
    const QFont narrowed = GEQBands::FittingLabelFont(font, narrowRoom, 26, 26);
    EXPECT_EQ(narrowed.pointSize(), readable);
    EXPECT_LT(narrowed.stretch(), 100);
    // Also rules out a font left alone: its stretch would be AnyStretch, which is 0 and passes the
    // check for less than 100.
    EXPECT_GE(narrowed.stretch(), 60);
    EXPECT_LE(width(narrowed), narrowRoom);

    // Fitting into 30 % would need a stretch far below the limit. It stops at 60, so the label
    // stays wider than its room, and a caller cannot count on the text fitting.
    const QFont narrowest = GEQBands::FittingLabelFont(font, floorWidth * 0.3, 26, 26);
    EXPECT_EQ(narrowest.pointSize(), readable);
    EXPECT_EQ(narrowest.stretch(), 60);
}
} // namespace GEQBankTests
