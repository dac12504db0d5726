// The GEQ tab over stand-ins for the selector lite and the metering
// repeater, on the holder's channel model, at both scales: its link table,
// the bands, bypass and type following the selector, the type restyling on
// the GUI thread, the permission and meter by channel, the rotary let go
// under the overlay, the analyser, and the layout.

#include "../TableChecks.h"
#include "../cProcessingPageFixture.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cStereoReadyMeterDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "TouchScreen/Forms/Processing/GEQ/cGraphicEQForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQFreqResponseGraph.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidget.h"
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidgetBase.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QFontMetricsF>

#include <algorithm>
#include <functional>
#include <thread>

namespace
{
using namespace ProcessingPageTest;
namespace CSP = ChannelSelectorProtocol;
namespace MRP = MeteringRepeaterProtocol;
constexpr UWORD cGEQOut = CSP::P_FIRST_GEQ_BAND + CSP::cNumberOfGEQBands;
constexpr UWORD cGEQType = cGEQOut + 1;

class GraphicEQForm : public cProcessingPageFixture
{
protected:
    void TearDown() override
    {
        delete mGEQ.data();
        mSelector.reset();
        mRepeater.reset();
        Pump();
        cProcessingPageFixture::TearDown();
    }
    cGraphicEQForm& Make()
    {
        mSelector = std::make_unique<cSelectorLite>(std::set<UWORD>{cGEQOut, cGEQType});
        mRepeater = std::make_unique<cSelectorLite>(MRP::cName, UWORD(MRP::P_SELECTED_LAST - PARAMETER_BASE + 1),
                                                    std::set<UWORD>{});
        mGEQ = new cGraphicEQForm(mServices, mForm);
        mGEQ->show();
        Settle();
        return *mGEQ;
    }
    cChannel* Mix(const std::function<bool(const cChannel&)>& wanted) const
    {
        for (cChannel* channel : mHolder->GetChannelManager()->GetAllMixOutputChannels())
            if (channel->HasGEQ() && wanted(*channel))
                return channel;
        return nullptr;
    }
    cChannel* Kind(eChannelStripType type) const
    {
        return Mix([type](const cChannel& channel) { return channel.GetChannelStripType() == type; });
    }
    void Select(cChannel* channel)
    {
        ASSERT_NE(channel, nullptr);
        mHolder->SetCurrentlySelectedChannel(channel);
        Settle();
    }

    std::unique_ptr<cSelectorLite> mSelector;
    std::unique_ptr<cSelectorLite> mRepeater;
    QPointer<cGraphicEQForm> mGEQ;
};

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
} // namespace

namespace
{
// The cases of GraphicEQForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class GraphicEQFormBehaviour : public GraphicEQForm
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scales, GraphicEQForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, GraphicEQFormBehaviour, ::testing::Values(1.0));

TEST_P(GraphicEQFormBehaviour, LinksTheSelectorTheSurfaceAndTheRepeater)
{
    cLinkCommandRecorder recorder;
    Make();
    const std::vector<std::string> lines = recorder.Lines();
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    const char* const expected[] = {
        "Control Surface Channel Selector Lite 0x105C -> Processing GEQ Widget Fader 01 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1077 -> Processing GEQ Widget Fader 28 0x1000 sync 1 remove 0 "
        "bidirectional 1",
        "Control Surface Channel Selector Lite 0x1078 -> Processing GEQ Widget 0x1000 sync 1 remove 0 bidirectional 0",
        "Control Surface Channel Selector Lite 0x1078 -> Processing GEQ Freq Response Graph 0x1000 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x107A -> Processing GEQ Freq Response Graph 0x1001 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x107B -> Processing GEQ Freq Response Graph 0x1002 sync 1 remove 0 "
        "bidirectional 0",
        "Control Surface Channel Selector Lite 0x1079 -> GEQ Type Select Combo 0x1000 sync 1 remove 0 bidirectional 1",
        "Control Surface Channel Selector Lite 0x1079 -> GEQ Form Type Driver 0x1000 sync 1 remove 0 bidirectional 1",
        "Control Surface Channel Selector Lite 0x1078 -> GEQ In Out Switch 0x1000 sync 1 remove 0 bidirectional 1",
        "Bank Switcher Manager 0x1008 -> Processing RTA Widget Driver 0x1002 sync 1 remove 0 bidirectional 0",
        "Metering Repeater 0x16E6 -> Processing RTA Widget Driver 0x1000 sync 0 remove 0 bidirectional 0",
        "Control Surface GEQ Fader Flip Switch 0x1000 -> GEQ Fader Flip Switch 0x1000 sync 1 remove 0 bidirectional 1",
    };
    for (const char* line : expected)
        EXPECT_TRUE(Contains(lines, line)) << line << "\nnot among:\n" << all;
    // Band i's gain is selector parameter 4188 + i, on fader i + 1.
    for (int band = 0; band < 28; ++band)
    {
        const QString parameter = QString::number(4188 + band, 16).toUpper();
        const std::string line = QStringLiteral("Control Surface Channel Selector Lite 0x%1 -> Processing GEQ Widget "
                                                "Fader %2 0x1000 sync 1 remove 0 bidirectional 1")
                                     .arg(parameter)
                                     .arg(band + 1, 2, 10, QLatin1Char('0'))
                                     .toStdString();
        EXPECT_TRUE(Contains(lines, line)) << line;
    }
    const auto meterLinks = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("Metering Repeater 0x1CCF ->", 0) == 0 || line.rfind("Metering Repeater 0x1CD0 ->", 0) == 0;
    });
    // The output meter's left bar: the channel here is mono, and the right
    // bar is linked when the channel shown is a pair.
    EXPECT_EQ(meterLinks, 1) << all;
    const auto faderLinks = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("-> Processing GEQ Widget Fader") != std::string::npos;
    });
    EXPECT_EQ(faderLinks, 28);
}

TEST_P(GraphicEQFormBehaviour, BandsBypassAndTypeFollowTheSelector_AnUnknownTypeIsNeverSentBack)
{
    cGraphicEQForm& form = Make();
    Tick();
    mSelector->SetWord(CSP::P_FIRST_GEQ_BAND, 29696);
    mSelector->SetWord(CSP::P_FIRST_GEQ_BAND + 27, 35840);
    mSelector->SetByte(cGEQOut, 1);
    mSelector->SetByte(cGEQType, 2);
    Settle();
    EXPECT_FLOAT_EQ(form.GetBank()->Fader(0)->GetPosition(), 0.0f) << "-12 dB";
    EXPECT_FLOAT_EQ(form.GetBank()->Fader(27)->GetPosition(), 1.0f) << "+12 dB";
    EXPECT_TRUE(form.GetPlot()->IsBypassed());
    EXPECT_GE(form.GetBank()->BypassApplications(), 1);
    EXPECT_EQ(form.GetInSwitch()->mCurrentState.load(), 1);
    EXPECT_EQ(form.GetTypeList()->CurrentIndex(), 2);
    EXPECT_EQ(form.GetBank()->Style(), QString("MINORITY_REPORT_FADER"));

    // Type 7: no such type. Shown as type 0's faders, the list on its last
    // row, and nothing goes back to the selector.
    mSelector->SetByte(cGEQType, 7);
    Settle();
    Tick();
    Tick();
    Settle();
    EXPECT_EQ(form.GetBank()->Style(), QString("BACK_IN_BLACK_FADER"));
    EXPECT_EQ(form.GetTypeList()->CurrentIndex(), 3);
    EXPECT_TRUE(mSelector->Sent(cGEQType).empty()) << "the display wrote back";
    EXPECT_TRUE(mSelector->Sent(cGEQOut).empty());
}

TEST_P(GraphicEQFormBehaviour, ATypeFromAnotherThreadRestylesOnTheGuiThread)
{
    cGraphicEQForm& form = Make();
    std::thread pump([&form] { form.NewGEQType(eGEQHybrid); });
    pump.join();
    EXPECT_EQ(form.GetBank()->Style(), QString("BACK_IN_BLACK_FADER")) << "not on the calling thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(form.GetBank()->Style(), QString("BAD_SCIENCE_FADER"));
}

TEST_P(GraphicEQFormBehaviour, PermissionAndMeterFollowTheSelectedMix_InputsAreIgnored)
{
    cGraphicEQForm& form = Make();
    cPermissionBlockingWidget* overlay = form.GetPermissionOverlay();
    // Only the "EQ" permission (12): groups editable, auxes, mains and matrices not.
    mPermissions.Set(eUserPermissionMixGEQ, false);
    Settle();
    EXPECT_FALSE(overlay->GetBlockingEnabled()) << "no mix selected yet";

    const struct
    {
        eChannelStripType mType;
        eUserPermissions mPermission;
        bool mBlocked;
    } rows[] = {
        {eChannelStripMonoGroup, eUserPermissionInputEQ, false}, {eChannelStripMonoAux, eUserPermissionMixGEQ, true},
        {eChannelStripStereoAux, eUserPermissionMixGEQ, true},   {eChannelStripMain, eUserPermissionMixGEQ, true},
        {eChannelStripMonoMatrix, eUserPermissionMixGEQ, true},
    };
    for (const auto& row : rows)
    {
        cChannel* channel = Kind(row.mType);
        if (channel == nullptr)
            continue; // not in this configuration
        SCOPED_TRACE(int(row.mType));
        Select(channel);
        EXPECT_EQ(form.GetChannel(), channel);
        EXPECT_EQ(overlay->GetPermission(), row.mPermission);
        EXPECT_EQ(overlay->GetBlockingEnabled(), row.mBlocked);
        EXPECT_EQ(form.GetOutputMeterDriver()->IsStereo(), channel->IsStereo());
    }
    ASSERT_NE(Kind(eChannelStripMonoAux), nullptr);

    // A stereo mix then an input: the form stays on the mix.
    cChannel* stereo = Mix([](const cChannel& channel) { return channel.IsStereo(); });
    ASSERT_NE(stereo, nullptr);
    Select(stereo);
    EXPECT_TRUE(form.GetOutputMeterDriver()->IsStereo());
    Select(mHolder->GetChannelManager()->GetAllInputChannels().value(0));
    EXPECT_EQ(form.GetChannel(), stereo);
    EXPECT_TRUE(form.GetOutputMeterDriver()->IsStereo());
}

TEST_P(GraphicEQFormBehaviour, TheRotaryIsLetGoWhenTheNextMixIsGuardedAgainstTheUser)
{
    cGraphicEQForm& form = Make();
    cChannel* group = Kind(eChannelStripMonoGroup);
    cChannel* aux = Kind(eChannelStripMonoAux);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(aux, nullptr);
    mPermissions.Set(eUserPermissionMixGEQ, false);
    Select(group);
    form.GetBank()->Fader(3)->PublicRequestConnection();
    Settle();
    EXPECT_EQ(Controllers()->GetAttachedWidget(), form.GetBank()->Fader(3));
    Select(aux);
    EXPECT_EQ(Controllers()->GetAttachedWidget(), nullptr);
}

TEST_P(GraphicEQFormBehaviour, TheAnalyserTakesTheRepeatersFrame_FlipKeyBothWays)
{
    cGraphicEQForm& form = Make();
    std::vector<UBYTE> frame;
    for (int band = 0; band < 31; ++band)
    {
        const SWORD level = SWORD(band == 10 ? -1536 : -12288);
        frame.push_back(UBYTE(UWORD(level) >> 8));
        frame.push_back(UBYTE(UWORD(level) & 0xFF));
    }
    frame.push_back(255);
    mRepeater->Inform(MRP::P_RTA_SUMMARY, frame);
    Settle();
    EXPECT_EQ(form.GetPlot()->AnalyserLevel(10 - cGraphicEQFreqResponseGraph::cAnalyserBandOffset), -1536);

    // The on-screen flip key and the surface's one, both ways.
    cSelectorLite surfaceFlip("Control Surface GEQ Fader Flip Switch", 1, {PARAMETER_BASE});
    Settle();
    Tick();
    surfaceFlip.SetByte(PARAMETER_BASE, 1);
    Settle();
    EXPECT_EQ(form.GetFaderFlipSwitch()->mCurrentState.load(), 1);
    surfaceFlip.SetByte(PARAMETER_BASE, 0);
    Settle();
    surfaceFlip.ClearReceived();
    form.GetFaderFlipSwitch()->SetState(1);
    Tick();
    EXPECT_EQ(surfaceFlip.Sent(PARAMETER_BASE), std::vector<int>{1});
}

TEST_P(GraphicEQForm, GeometryAndRender)
{
    cGraphicEQForm& form = Make();
    Select(Kind(eChannelStripMonoAux));
    EXPECT_EQ(form.size(), QSize(At(790), At(560)));
    EXPECT_EQ(form.GetMainPanel()->geometry(), QRect(At(10), At(10), At(770), At(411)));
    EXPECT_EQ(form.GetInOutComponentPanel()->geometry(), QRect(At(10), At(427), At(770), At(122)));
    EXPECT_GE(form.GetPlot()->height(), At(95));
    EXPECT_EQ(form.GetInSwitch()->height(), At(30));
    EXPECT_EQ(form.GetTypeList()->height(), cZEMScreenScaling::ScaleRounded(35));
    const QWidget* highlight = form.findChild<QWidget*>("CPRHighlightWidget");
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->size(), QSize(At(724), At(286)));
    EXPECT_TRUE(highlight->isHidden()) << "until the copy/paste/reset manager shows it";

    // The lower panel's three labelled controls, in design units.
    ExpectPlacedAsDesigned(
        {
            {form.GetInSwitch()->parentWidget(), {"IN", 60, 35, 71, 60, nullptr, "IN"}},
            {form.GetTypeList()->parentWidget(), {"GEQ Type", 270, 30, 201, 60, nullptr, "GEQ Type"}},
            {form.GetFaderFlipSwitch()->parentWidget(),
             {"GEQ Fader Flip", 595, 35, 111, 60, nullptr, "GEQ Fader Flip"}},
            {form.GetMainPanel(), {"main panel", 10, 10, 770, 411, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
            {form.GetInOutComponentPanel(),
             {"in/out panel", 10, 427, 770, 122, "GREY_BLUE_BACKGROUND_SILVER_BORDER", nullptr}},
        },
        Scale());
    for (const QWidget* control : {static_cast<QWidget*>(form.GetInSwitch()), static_cast<QWidget*>(form.GetTypeList()),
                                   static_cast<QWidget*>(form.GetFaderFlipSwitch())})
        EXPECT_EQ(control->parentWidget()->parentWidget(), form.GetInOutComponentPanel());
    const QSize switchSize(cZEMScreenScaling::ScaleRounded(55), At(30));
    EXPECT_EQ(form.GetInSwitch()->size(), switchSize);
    EXPECT_EQ(form.GetFaderFlipSwitch()->size(), switchSize);
    EXPECT_TRUE(HasSwitchLook(form.GetInSwitch(), QStringLiteral("LATCHING_GREY_GREEN")));
    EXPECT_TRUE(HasSwitchLook(form.GetFaderFlipSwitch(), QStringLiteral("MOMENTARY_DEFAULT")));

    // The GEQ types, in list order.
    ExpectListEntries(form.GetTypeList(), {"Constant-Q", "Proportional-Q", "Digi-GEQ", "Hybrid"});
    Settle();

    const QImage picture = cPictureWork::Converted(form.grab().toImage(), QImage::Format_ARGB32);
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("GEQTab") + Suffix()));
    // The gap between the two panels shows the form, not a panel.
    EXPECT_FALSE(ColourProbe::Near(picture.pixelColor(At(400), At(424)), picture.pixelColor(At(400), At(470)), 2));

    mPermissions.Set(eUserPermissionMixGEQ, false);
    EXPECT_TRUE(form.GetPermissionOverlay()->GetBlockingEnabled());
    EXPECT_EQ(form.childAt(form.GetBank()->mapTo(&form, form.GetBank()->rect().center())), form.GetPermissionOverlay());
}

// Both rows of band labels, the graph's and the bank's: each label's letters
// inside its own box, and no box reaching into its neighbour's ("12k5" and
// "16k" ran together in both), also at 0.94, the scale the program takes on
// a 1920 x 1080 screen.
class GraphicEQFormLabels : public GraphicEQForm
{
};
INSTANTIATE_TEST_SUITE_P(Scales, GraphicEQFormLabels, ::testing::Values(0.94, 1.0, 1.5));

TEST_P(GraphicEQFormLabels, EveryBandLabelFitsItsOwnBox)
{
    cGraphicEQForm& form = Make();
    Select(Kind(eChannelStripMonoAux));
    const cGraphicEQFreqResponseGraph* plot = form.GetPlot();
    ASSERT_EQ(plot->Bands(), 28);
    const QFont graphFont = plot->FontStyle().mFont->mFont;
    QRectF previous;
    for (int band = 0; band < 28; ++band)
    {
        const QRectF box = plot->BandLabelRect(band);
        // The graph's own font where the room allows, as at scales 1 and
        // 1.5; smaller only on the narrower graph.
        const QFont font = plot->BandLabelFont(band);
        if (Scale() >= 1.0)
            EXPECT_EQ(font, graphFont) << band;
        const QFontMetricsF metrics(font);
        const QString text = form.GetBank()->Label(band)->GetText();
        // A line's letters leave 15 % of its height above and below
        // them; a pixel either way is rounding.
        const QRectF line = metrics.boundingRect(box, Qt::AlignCenter, text);
        const double room = 0.15 * line.height();
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(line.adjusted(0, room, 0, -room)))
            << text.toStdString() << " needs " << line.width() << " x " << line.height() - 2 * room << " in "
            << box.width() << " x " << box.height();
        EXPECT_TRUE(box.bottom() <= plot->height() && box.top() >= 0) << text.toStdString();
        if (band > 0)
            EXPECT_LE(previous.right(), box.left()) << text.toStdString() << " overlaps the label before it";
        previous = box;
    }

    // The bank's labels, each as wide as its fader, in the type's 9-point
    // white where they fit: the whole advance of the text within the box,
    // since the label cuts what passes it.
    cGraphicEQWidget* bank = form.GetBank();
    const QFont styleFont = cFontManager::Instance()->mWhite9.mFont->mFont;
    QRect before;
    for (int band = 0; band < 28; ++band)
    {
        const cTextDisplay* label = bank->Label(band);
        const QRect box = label->geometry().translated(label->parentWidget()->mapTo(bank, QPoint(0, 0)));
        const QFont font = label->FontStyle().mFont->mFont;
        if (Scale() >= 1.0)
            EXPECT_EQ(font, styleFont) << band;
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(label->GetText()), box.width())
            << label->GetText().toStdString();
        if (band > 0)
            EXPECT_FALSE(before.intersects(box)) << label->GetText().toStdString();
        before = box;
    }
    QStringList misfits;
    for (const sTextMisfit& misfit : cTextFitCheck::Check({bank}, {}))
        misfits << misfit.Describe();
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
}

// The graph's band labels, painted into its scale picture, stand apart as
// two words do (the third-octave labels "1k25" and "1k6", "10k", "12k5" and
// "16k" are the closest), also on a laptop's screen.
class GraphicEQFormLabelGaps : public GraphicEQForm
{
};
INSTANTIATE_TEST_SUITE_P(Scales, GraphicEQFormLabelGaps, ::testing::Values(0.66, 0.94, 1.0));

TEST_P(GraphicEQFormLabelGaps, TheGraphsBandLabelsStandApartInItsPicture)
{
    PaintedTexts::SwitchOn();
    const int before = int(PaintedTexts::UnreadableInPictures().size());
    cGraphicEQForm& form = Make();
    Select(Kind(eChannelStripMonoAux));
    cGraphicEQFreqResponseGraph* plot = form.GetPlot();
    plot->UpdateScale();
    plot->grab();
    QStringList labels;
    for (int band = 0; band < GEQBands::cCount; ++band)
        labels << QString::fromLatin1(GEQBands::Label(band));
    QStringList touching;
    for (const sPaintedText& text : PaintedTexts::UnreadableInPictures().mid(before))
        if (labels.contains(text.mText) && labels.contains(text.mRunsInto))
            touching << QStringLiteral("%1+%2 %3 px").arg(text.mRunsInto, text.mText).arg(text.mGap, 0, 'f', 1);
    EXPECT_TRUE(touching.isEmpty()) << touching.join(QLatin1String(", ")).toStdString();
}
