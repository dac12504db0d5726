// The analyser: its driver's parameters, the peak-band mark's rules as a
// table, the panel's layout and pictures at two scales, the panel fed by
// the program's "Metering Repeater", and the meters' pictures changed on
// the GUI thread only.

#include "GraphTestSupport.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscallThread.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cPeakBandMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TestSupport/MeterPages.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Graphs/RTAWidget.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace RTAWidgetTests
{
// A widget that records what its driver asks of it.
class cRecordingRTA : public cRTAWidgetBase
{
public:
    // CreateDriver builds the driver from the name and the band count; a level message for a band
    // at or beyond that count never reaches NewMeterValue.
    cRecordingRTA(const char* name, UBYTE bands) { CreateDriver(QString::fromLatin1(name), bands); }
    void NewMeterValue(UBYTE band, GAIN value) override
    {
        // Each call becomes one string in one list, so a single comparison checks the arguments,
        // the order and the absence of extra calls.
        mCalls.push_back("value " + std::to_string(band) + " " + std::to_string(value));
    }
    void ShowPeakBand(UBYTE band) override { mCalls.push_back("show " + std::to_string(band)); }
    void HidePeakBand(UBYTE band) override { mCalls.push_back("hide " + std::to_string(band)); }
    // The exchange empties the list, so each check sees just the calls made since the one before;
    // leaving out a Take() would carry old calls into the next comparison.
    std::vector<std::string> Take() { return std::exchange(mCalls, {}); }

    std::vector<std::string> mCalls;
};

// A widget that provides none of the three.
class cBareRTA : public cRTAWidgetBase
{
public:
    // With none of the operations overridden, the calls land in the base class, whose traces are
    // what the test looks for.
    cBareRTA() { CreateDriver(QStringLiteral("Bare"), 31); }
};

using tCalls = std::vector<std::string>;

// SetUp builds no panel, so the tests of the driver alone run without repeater, storage or bank
// switcher; those that need them call MakePanel first.
class RTAWidget : public GraphTest::cGraphFixture
{
protected:
    void SetUp() override
    {
        // The graphics go in after the base fixture and come out before it in TearDown, so the two
        // are nested.
        GraphTest::cGraphFixture::SetUp();
        UIWorld::InstallGraphics();
    }
    void TearDown() override
    {
        // Users go before what they use: the panel first, and the repeater before the storage
        // whose raw pointer it was given. A reset of an empty pointer does nothing, so tests
        // without a panel pass here too.
        mPanel.reset();
        mBankSwitcher.reset();
        mRepeater.reset();
        mStorage.reset();
        // What the destructors posted is handled while the graphics are still installed.
        Pump();
        UIWorld::UninstallGraphics();
        GraphTest::cGraphFixture::TearDown();
    }
    // Posts and pumps in one go, so the effect on the driver can be checked on return. The payload
    // is a by-value parameter and therefore outlives the pump. Not for use while another thread
    // runs the pump.
    static void Send(UWORD handle, UWORD method, std::vector<UBYTE> payload)
    {
        Post(handle, method, payload.data(), int(payload.size()));
        Pump();
    }
    static std::vector<UBYTE> Frame(UBYTE peakBand)
    {
        std::vector<UBYTE> frame = MeterPages::FloorPage(cRTAWidgetDriver::cFrameLength);
        // Band n stands at byte 2n with its own level, such as -700 for band 7 at byte 14, so a
        // shifted or swapped band shows in the comparison. The 31 words fill bytes 0 to 61.
        for (int n = 0; n < RTABands::cCount; ++n)
            MeterPages::SetValue(frame, 2 * n, SWORD(-100 * n));
        // Written last, in the byte right after the levels.
        frame[cRTAWidgetDriver::cFramePeakBandOffset] = peakBand;
        return frame;
    }
    static void Settle()
    {
        // Several passes, because a queued call handled in one pass can post layout or paint
        // events that need another.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // The program's repeater, the surface's setting holder and the panel;
    // with the program's fonts, the labels' font as the program scales it.
    void MakePanel(double scale, bool programFonts = false)
    {
        // The scale has to be set before the panel is built, as its sizes are taken from it during
        // construction and layout.
        cScreenScaling::SetScalingFactor(scale);
        if (programFonts)
            ProgramScaleFonts(ProgramFonts::Scale());
        // The storage comes first because the repeater's constructor takes a pointer to it; its
        // file lies in the fixture's temporary directory and goes with it.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Surface.sram"), 0x1000, false, true);
        mRepeater = std::make_unique<cEditorMeteringRepeater>(MeteringRepeaterProtocol::cName, mStorage.get(), mStyles);
        // A probe under the bank switcher's name holds the setting, so a test can change it
        // without the real manager.
        mBankSwitcher = std::make_unique<cProbeObject>(BankSwitcherManagerProtocol::cName, 20);
        Pump();
        mPanel = std::make_unique<cRTAWidget>(nullptr);
        mPanel->Init(QStringLiteral("MeteringScreen"), RTABands::cCount);
        mPanel->adjustSize();
        mPanel->show();
        // Messages first, then Qt's events: handling a message may queue work for the GUI thread,
        // which Settle then runs.
        Pump();
        Settle();
    }
    // The font styles again at a font scale (the fixture's are at 1).
    static void ProgramScaleFonts(float fontScale)
    {
        // The old styles are dropped before the new ones are made. A caller that changes the scale
        // has to put 1 back for what runs afterwards.
        cProjectFontManager::Cleanup();
        cProjectFontManager::Init(fontScale);
    }
    void ShowPeakBandSetting(bool on)
    {
        // On is a one in the high byte of the word, 0x0100, and not 1.
        mBankSwitcher->SetOwnValue(BankSwitcherManagerProtocol::P_SHOW_PEAK_BAND, on ? 0x0100 : 0);
        Pump();
        Settle();
    }
    // An engine DSP page with left and right levels of some bands, sent
    // often enough for the repeater's ballistics to reach them.
    void SendPages(const std::vector<std::pair<int, SWORD>>& left, const std::vector<std::pair<int, SWORD>>& right,
                   int pages = 4)
    {
        // Every call starts from a floor page, so a band not named falls silent again instead of
        // keeping the level of the call before.
        std::vector<UBYTE> page = MeterPages::FloorPage(cMeteringRepeaterBase::cPageLength[3]);
        // The left levels start at byte 64 and the right ones 31 words later at 126: band 5 is at
        // byte 74 on the left and 136 on the right.
        for (const auto& band : left)
            MeterPages::SetValue(page, 64 + 2 * band.first, band.second);
        for (const auto& band : right)
            MeterPages::SetValue(page, 126 + 2 * band.first, band.second);
        for (int i = 0; i < pages; ++i)
            Send(mRepeater->GetHandle(), cMeteringRepeaterBase::P_PAGE_DSP, page);
        Settle();
    }
    std::vector<int> LitBands() const
    {
        // A band is marked on both meters or on neither, whichever side is louder; a mismatch
        // fails here. The list is in ascending order, so tests can compare it with a literal.
        std::vector<int> lit;
        for (int n = 0; n < mPanel->Bands(); ++n)
        {
            EXPECT_EQ(mPanel->LeftMeter(n)->IsPeakBand(), mPanel->RightMeter(n)->IsPeakBand()) << "band " << n;
            if (mPanel->LeftMeter(n)->IsPeakBand())
                lit.push_back(n);
        }
        return lit;
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    const cProcessStyles mStyles{};
    std::unique_ptr<cEditorMeteringRepeater> mRepeater;
    std::unique_ptr<cProbeObject> mBankSwitcher;
    std::unique_ptr<cRTAWidget> mPanel;
};

TEST_F(RTAWidget, TheDriverHandsFramesBandsAndTheSwitchToItsWidget)
{
    // One band fewer than a frame carries, so the last level of the frame must be dropped.
    cRecordingRTA widget("Thirty", 30);
    const UWORD driver = widget.GetRTADriver()->GetHandle();
    EXPECT_STREQ(widget.GetRTADriver()->GetName(), "Thirty RTA Widget Driver");

    // Marking is switched on before any peak band is known, so there is nothing to show or hide.
    Send(driver, cRTAWidgetDriver::cShowPeakBandMethod, {1});
    EXPECT_EQ(widget.Take(), tCalls{}) << "no band yet to mark";
    Send(driver, cRTAWidgetDriver::cFrameMethod, Frame(7));
    tCalls expected;
    for (int n = 0; n < 30; ++n)
        expected.push_back("value " + std::to_string(n) + " " + std::to_string(-100 * n));
    // The old mark is taken off before the new one is set, even when there was none: the override
    // is then called with 255 and has to accept it.
    expected.push_back("hide 255");
    expected.push_back("show 7");
    EXPECT_EQ(widget.Take(), expected) << "30 values, the peak band from byte 62";

    // The words are big-endian: 0xF600 is -2560, the level, and 0xFF00 is -256, the peak hold,
    // which is not passed on.
    Send(driver, cRTAWidgetDriver::cFirstBandMethod + 5, {0xF6, 0x00, 0xFF, 0x00});
    EXPECT_EQ(widget.Take(), tCalls{"value 5 -2560"}) << "the level, not the peak hold";
    {
        cTraceCapture trace;
        // The bands run from 0 to 29, so 30 is the first one outside.
        Send(driver, cRTAWidgetDriver::cFirstBandMethod + 30, {0xF6, 0x00, 0xFF, 0x00});
        EXPECT_EQ(widget.Take(), tCalls{}) << "beyond the bands: the framework's";
    }
    {
        cTraceCapture trace;
        Send(driver, cRTAWidgetDriver::cShowPeakBandMethod, {0});
        // The value 2 is traced as a bad boolean but still counts as on. It follows the
        // switch-off, and the single Take() below covers both messages: just the hide of 7.
        Send(driver, cRTAWidgetDriver::cShowPeakBandMethod, {2});
        EXPECT_TRUE(trace.Contains("Bad conversion to boolean for UBYTE with value 0x2"));
        EXPECT_EQ(widget.Take(), tCalls{"hide 7"}) << "2 switches marking on, nothing to mark yet";
        EXPECT_TRUE(widget.IsPeakBandVisible());
    }
}

TEST_F(RTAWidget, ShortPayloadsAndPeakBandsBeyondTheWidgetAreRefusedWithATrace)
{
    cRecordingRTA widget("Short", 30);
    const UWORD driver = widget.GetRTADriver()->GetHandle();
    // Marking is on from the start, so a peak band wrongly accepted below would show up as a call.
    Send(driver, cRTAWidgetDriver::cShowPeakBandMethod, {1});
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    };
    std::vector<UBYTE> frame = Frame(3);
    // One missing byte refuses the whole frame: no level is passed on, although the bytes of all
    // 30 are there.
    frame.pop_back();
    // Each payload is too short for its method: a frame less one byte, half a level, and no byte
    // at all for the two that need one.
    const sCase cases[] = {
        {cRTAWidgetDriver::cFrameMethod, frame},
        {cRTAWidgetDriver::cFirstBandMethod + 2, {0xF6}},
        {cRTAWidgetDriver::cPeakBandMethod, {}},
        {cRTAWidgetDriver::cShowPeakBandMethod, {}},
    };
    for (const sCase& c : cases)
    {
        // A new capture for each case, so an error traced by one case cannot satisfy the next.
        cTraceCapture trace;
        Send(driver, c.mMethod, c.mPayload);
        EXPECT_EQ(widget.Take(), tCalls{}) << "method " << c.mMethod;
        EXPECT_TRUE(trace.Contains("ERROR")) << "method " << c.mMethod;
    }
    cTraceCapture trace;
    // Band 30 is refused twice, once alone and once inside a frame, yet the trace below has a
    // single line for it.
    Send(driver, cRTAWidgetDriver::cPeakBandMethod, {30});
    Send(driver, cRTAWidgetDriver::cFrameMethod, Frame(30));
    EXPECT_EQ(trace.CountPrinted("peak band 30 ignored"), 1) << "once per driver";
    // A frame with a bad peak band is not refused as a whole: its levels still arrive, the last
    // being band 29 at -2900, with no hide or show after it.
    EXPECT_EQ(widget.Take().back(), "value 29 -2900") << "no mark for band 30 of 30";
    EXPECT_EQ(widget.CurrentPeakBand(), RTABands::cNone);
}

TEST_F(RTAWidget, ThePeakBandMarkFollowsTheSettingAndTheBandsAsTabled)
{
    // The steps run in order on one widget, and each starts from the state the one before left.
    // The last two fields are the calls expected from the step and the current band after it.
    struct sStep
    {
        const char* mWhat;
        UWORD mMethod;
        UBYTE mValue;
        tCalls mCalls;
        UBYTE mCurrent;
    };
    const UWORD peak = cRTAWidgetDriver::cPeakBandMethod;
    const UWORD show = cRTAWidgetDriver::cShowPeakBandMethod;
    // Bands that come while marking is off are not remembered, and switching off forgets the
    // marked one, so switching on never marks by itself. Band 0 is a band like the others; only
    // 255 means none.
    const sStep steps[] = {
        {"off: 3 not remembered", peak, 3, {}, 255},
        {"off: 7", peak, 7, {}, 255},
        {"off: 9", peak, 9, {}, 255},
        {"on: nothing until the next band", show, 1, {}, 255},
        {"12 marked", peak, 12, {"hide 255", "show 12"}, 12},
        {"12 again marks nothing", peak, 12, {}, 12},
        {"13 moves the mark", peak, 13, {"hide 12", "show 13"}, 13},
        {"on again changes nothing", show, 1, {}, 13},
        {"off darkens 13", show, 0, {"hide 13"}, 255},
        {"on marks nothing", show, 1, {}, 255},
        {"0 marked", peak, 0, {"hide 255", "show 0"}, 0},
    };
    cRecordingRTA widget("Table", 31);
    for (const sStep& step : steps)
    {
        Send(widget.GetRTADriver()->GetHandle(), step.mMethod, {step.mValue});
        EXPECT_EQ(widget.Take(), step.mCalls) << step.mWhat;
        EXPECT_EQ(widget.CurrentPeakBand(), step.mCurrent) << step.mWhat;
    }
}

TEST_F(RTAWidget, AWidgetWithoutTheOperationsTracesEachOfThem)
{
    cBareRTA widget;
    cTraceCapture trace;
    // Marking has to be on, or the peak band below would call neither operation.
    Send(widget.GetRTADriver()->GetHandle(), cRTAWidgetDriver::cShowPeakBandMethod, {1});
    Send(widget.GetRTADriver()->GetHandle(), cRTAWidgetDriver::cFirstBandMethod, {0, 0});
    // One peak band leads to two of the traces: the hide of the mark before, then the show of band
    // 4.
    Send(widget.GetRTADriver()->GetHandle(), cRTAWidgetDriver::cPeakBandMethod, {4});
    EXPECT_TRUE(trace.Contains("cRTAWidgetBase::NewMeterValue() not implemented! Override in subclass"));
    EXPECT_TRUE(trace.Contains("cRTAWidgetBase::HidePeakBand() not implemented! Override in subclass"));
    EXPECT_TRUE(trace.Contains("cRTAWidgetBase::ShowPeakBand() not implemented! Override in subclass"));
}

TEST_F(RTAWidget, ThePanelStandsInGroupsOfTenTenAndElevenWithItsLabelsAndLogo)
{
    for (double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        MakePanel(scale);
        // Design sizes are multiplied and truncated, not rounded: 701 x 1.5 = 1051.5 gives 1051.
        const auto at = [scale](int design) { return int(design * scale); };
        EXPECT_EQ(mPanel->Panel()->size(), QSize(at(701), at(235)));
        EXPECT_EQ(mPanel->Bands(), 31);
        for (int n = 0; n < 31; ++n)
        {
            EXPECT_EQ(mPanel->LeftMeter(n)->size(), QSize(at(11), at(80)));
            EXPECT_LT(mPanel->LeftMeter(n)->y() + mPanel->LeftMeter(n)->height(), mPanel->RightMeter(n)->y());
            EXPECT_EQ(mPanel->LeftMeter(n)->x(), mPanel->RightMeter(n)->x());
        }
        // 31 label-wide columns and two group spacings fill the panel
        // (squeezed by a pixel here and there); a group adds its spacing.
        const int step = mPanel->LeftMeter(2)->x() - mPanel->LeftMeter(1)->x();
        EXPECT_NEAR(step, at(20), 1);
        for (int n = 1; n < 31; ++n)
        {
            const int gap = mPanel->LeftMeter(n)->x() - mPanel->LeftMeter(n - 1)->x();
            // Bands 10 and 20 open the second and third group: at scale 1 their gap is 20 + 20 =
            // 40 pixels, the others 20.
            EXPECT_NEAR(gap, (n == 10 || n == 20) ? step + at(20) : step, 1) << "before band " << n;
        }
        QStringList labels;
        for (cTextDisplay* label : mPanel->Panel()->findChildren<cTextDisplay*>())
            labels << label->GetText();
        EXPECT_EQ(labels.size(), 62);
        // The count compares whole strings, so "20k" is not taken for "20".
        EXPECT_EQ(labels.count(QStringLiteral("20")), 2);
        EXPECT_EQ(labels.count(QStringLiteral("3k15")), 2);
        EXPECT_EQ(labels.count(QStringLiteral("20k")), 2);
        // Each row of labels, left to right, names the 31 bands in order.
        const QStringList bands = {"20",   "25",  "31.5", "40",  "50",  "63",  "80",   "100",  "125", "160", "200",
                                   "250",  "315", "400",  "500", "630", "800", "1k",   "1k25", "1k6", "2k",  "2k5",
                                   "3k15", "4k",  "5k",   "6k3", "8k",  "10k", "12k5", "16k",  "20k"};
        QList<cTextDisplay*> placed = mPanel->Panel()->findChildren<cTextDisplay*>();
        // Mapped to the panel, because a label's own position is relative to its direct parent.
        const auto where = [this](const cTextDisplay* label) { return label->mapTo(mPanel->Panel(), QPoint(0, 0)); };
        // The order of findChildren says nothing about places, so the labels are sorted by row and
        // then from left to right.
        std::sort(placed.begin(), placed.end(), [&where](const cTextDisplay* a, const cTextDisplay* b) {
            const QPoint pa = where(a), pb = where(b);
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList rows;
        for (const cTextDisplay* label : placed)
            rows << label->GetText();
        EXPECT_EQ(rows, bands + bands);

        EXPECT_EQ(mPanel->Logo()->pos(), mPanel->Panel()->pos());
        const QImage picture = GraphTest::Picture(*mPanel);
        // The point is the middle of the 32 x 235 logo.
        EXPECT_TRUE(GraphTest::PixelNear(picture, at(16), at(117),
                                         ProjectStandIns::StandInColour(":/Logos/RTALogo_32x235.png")))
            << "the logo over the side title bar";
        EXPECT_TRUE(GraphTest::SaveToGallery(picture, QStringLiteral("RTAPanel_%1").arg(scale)));
        // Cleared before the next scale: MakePanel constructs each new object before its pointer
        // lets go of the old one, so two repeaters of one name would otherwise exist for a moment.
        mPanel.reset();
        mBankSwitcher.reset();
        mRepeater.reset();
        mStorage.reset();
        Pump();
    }
}

// With the program's fonts: at the sizes a laptop's touch screen takes
// (0.66 on a 1366 x 768 screen) the labels' text, never under 8 pixels, is
// wider than a band: "1k25", "3k15" and "12k5" were cut at both ends and
// ran into the labels beside them ("1k251k6"). Each label is read whole,
// centred under its meter, clear of the next one by the least gap two
// texts on a line leave (a pixel was not enough: they read as one word)
// and inside the panel.
TEST_F(RTAWidget, EveryBandsLabelIsReadWholeUnderItsMeterAtEverySize)
{
    for (double scale : {0.66, 0.74, 0.94, 1.0, 1.26})
    {
        SCOPED_TRACE(scale);
        MakePanel(scale, true);
        for (int side = 0; side < 2; ++side)
        {
            QList<cTextDisplay*> row;
            for (cTextDisplay* label : mPanel->Panel()->findChildren<cTextDisplay*>())
            {
                const cPeakBandMeterWidget* meter = side == 0 ? mPanel->LeftMeter(0) : mPanel->RightMeter(0);
                // Picks the labels of one side: those whose top lies within half a meter's height
                // of the lower edge of that side's meters.
                if (std::abs(label->mapTo(mPanel->Panel(), QPoint(0, 0)).y() -
                             meter->mapTo(mPanel->Panel(), QPoint(0, meter->height())).y()) < meter->height() / 2)
                    row << label;
            }
            // An assertion, since the loop below indexes the row up to 30.
            ASSERT_EQ(row.size(), 31) << "side " << side;
            const auto left = [this](const QWidget* w) { return w->mapTo(mPanel->Panel(), QPoint(0, 0)).x(); };
            std::sort(row.begin(), row.end(),
                      [&left](const cTextDisplay* a, const cTextDisplay* b) { return left(a) < left(b); });
            // Starting at the panel's left edge makes the first label keep the least gap from that
            // edge as well.
            double previousEnd = 0.0;
            for (int n = 0; n < 31; ++n)
            {
                const cTextDisplay* label = row[n];
                const cPeakBandMeterWidget* meter = side == 0 ? mPanel->LeftMeter(n) : mPanel->RightMeter(n);
                // Measured with the label's own font, so the width needed follows the font scale
                // in use.
                const QFontMetricsF metrics(label->FontStyle().mFont->mFont);
                const double text = metrics.horizontalAdvance(label->GetText());
                EXPECT_EQ(label->GetText(), QString::fromLatin1(RTABands::Label(n)));
                // Rounded up, since a label's width is in whole pixels: a text 21.3 wide needs 22.
                EXPECT_GE(label->width(), int(std::ceil(text))) << label->GetText().toStdString() << " cut short";
                const double centre = left(label) + label->width() / 2.0;
                EXPECT_NEAR(centre, left(meter) + meter->width() / 2.0, 1.0) << label->GetText().toStdString();
                // The text's extent is worked out around the label's centre, so labels may overlap
                // as widgets as long as their texts stay apart.
                const double start = centre - text / 2.0;
                EXPECT_GE(start, previousEnd + TextLegibility::cLeastGap)
                    << label->GetText().toStdString() << " runs into the label before";
                previousEnd = centre + text / 2.0;
            }
            EXPECT_LE(previousEnd, mPanel->Panel()->width()) << "side " << side;
        }
        mPanel.reset();
        mBankSwitcher.reset();
        mRepeater.reset();
        mStorage.reset();
        Pump();
        // The fixture's font scale is put back once the panel that used the other one is gone.
        ProgramScaleFonts(1.0f);
    }
}

TEST_F(RTAWidget, TheRepeatersBandsAndPeakBandReachThePanel)
{
    MakePanel(1.0);
    ShowPeakBandSetting(true);
    // With everything at the floor the repeater still names a peak band, 0. The panel keeps it as
    // current but lights no meter.
    SendPages({}, {});
    EXPECT_EQ(LitBands(), std::vector<int>{}) << "all silent: band 0 named, nothing lit";
    EXPECT_EQ(mPanel->CurrentPeakBand(), 0);

    // Band 5 on the left is the loudest of both sides, so the meters of band 5 are marked left and
    // right.
    SendPages({{5, -2560}}, {{5, -5120}, {13, -7680}});
    EXPECT_EQ(mPanel->LeftMeter(5)->GetMeterLevelProperty(), -2560);
    EXPECT_EQ(mPanel->RightMeter(5)->GetMeterLevelProperty(), -5120);
    EXPECT_EQ(mPanel->RightMeter(13)->GetMeterLevelProperty(), -7680);
    EXPECT_EQ(LitBands(), std::vector<int>{5});
    const QImage lit = GraphTest::Picture(*mPanel);
    EXPECT_TRUE(GraphTest::SaveToGallery(lit, QStringLiteral("RTAPanelPeak_1")));

    // The right meter of band 13 is at the floor here and is marked all the same, because the mark
    // belongs to the band and not to a side.
    SendPages({{13, -1000}}, {{5, -5120}});
    EXPECT_EQ(LitBands(), std::vector<int>{13}) << "13 louder: the mark moves, left and right";
    ShowPeakBandSetting(false);
    EXPECT_EQ(LitBands(), std::vector<int>{});
    ShowPeakBandSetting(true);
    EXPECT_EQ(LitBands(), std::vector<int>{}) << "nothing until the next peak band";
    // The counterpart of the silent case above: the same band 0, now with a level, is lit.
    SendPages({{0, -500}}, {});
    EXPECT_EQ(LitBands(), std::vector<int>{0}) << "band 0 with a level";
}

TEST_F(RTAWidget, TheMetersPicturesChangeOnTheGuiThreadInTheOrderAsked)
{
    MakePanel(1.0);
    SendPages({{4, -2560}}, {});
    // As the driver does on the message pump: another thread.
    std::thread pump([&] {
        mPanel->ShowPeakBand(3);
        mPanel->ShowPeakBand(4);
    });
    // After the join both calls have been made, but no GUI event has run since, so the check below
    // sees the state before the queued changes.
    pump.join();
    EXPECT_FALSE(mPanel->LeftMeter(3)->IsPeakBand()) << "not changed from the pump thread";
    Settle();
    EXPECT_TRUE(mPanel->LeftMeter(3)->IsPeakBand());
    EXPECT_TRUE(mPanel->RightMeter(4)->IsPeakBand());
    // ShowPeakBand was called directly, with no hide to match, so both marks are taken off by hand
    // before the next part.
    for (int band : {3, 4})
    {
        mPanel->LeftMeter(band)->SetIsPeakBand(false);
        mPanel->RightMeter(band)->SetIsPeakBand(false);
    }

    // The pump delivering pages and peak bands while the GUI paints.
    ShowPeakBandSetting(true);
    // From here to QuitSyscallAndWait this thread handles the messages. The loop therefore uses
    // Post and not Send, which would pump here as well, and the setting was switched on
    // beforehand.
    cSyscallThread thread;
    thread.StartSyscall();
    std::vector<UBYTE> page = MeterPages::FloorPage(cMeteringRepeaterBase::cPageLength[3]);
    // The loud band moves on by one each round and the one before returns to the floor: in round
    // 31 band 0 is loud and band 30 silent. Sixty rounds go almost twice through the bands.
    for (int round = 0; round < 60; ++round)
    {
        MeterPages::SetValue(page, 64 + 2 * (round % 31), -1000);
        MeterPages::SetValue(page, 64 + 2 * ((round + 30) % 31), -32767);
        Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_PAGE_DSP, page.data(), int(page.size()));
        GraphTest::Picture(*mPanel);
        QCoreApplication::processEvents();
    }
    // Band 28 is still at -1000 from the last round, so 17 needs a higher level to become the
    // peak; the page goes out four times for the repeater's ballistics.
    MeterPages::SetValue(page, 64 + 2 * 17, 0);
    for (int i = 0; i < 4; ++i)
        Post(mRepeater->GetHandle(), cMeteringRepeaterBase::P_PAGE_DSP, page.data(), int(page.size()));
    EXPECT_TRUE(WaitUntil([&] {
        // The wait has to run the events itself, as the meters change only in calls queued to this
        // thread.
        QCoreApplication::processEvents();
        return mPanel->CurrentPeakBand() == 17 && mPanel->LeftMeter(17)->IsPeakBand();
    }));
    // The pump ends first, so that no further peak band can come in between the last events and
    // the check that 17 alone is lit.
    thread.QuitSyscallAndWait();
    Settle();
    EXPECT_EQ(LitBands(), std::vector<int>{17});
}
} // namespace RTAWidgetTests
