// The Filter tab over a stand-in selector lite, at both scales: its link
// table, the controls following the selected channel, a drag on the graph,
// the rotary hand-over and the permission overlay.

#include "../TableChecks.h"
#include "../cProcessingPageFixture.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/DriverNamed.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Processing/Filters/cFiltersForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForms.h"
#include "TouchScreen/Forms/Processing/ProcessingPageParts.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "TouchScreen/Forms/Processing/cPageRotaryRelease.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Graphs/PEQCurveModel.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

#include <cmath>

namespace
{
using namespace ProcessingPageTest;
namespace CSP = ChannelSelectorProtocol;
// The slope parameter follows directly on the high-pass in switch: 0x1004 for the switch and
// 0x1005 for the slope in the link lines below.
constexpr UWORD cHPFType = CSP::P_HPF_IN + 1;

class FiltersForm : public cProcessingPageFixture
{
protected:
    void TearDown() override
    {
        // The page goes before the selector it is linked to, then Pump() runs before the base
        // fixture tears down. A case that never called Make() leaves the pointer null, and
        // deleting null does nothing.
        delete mFilters.data();
        mSelector.reset();
        Pump();
        cProcessingPageFixture::TearDown();
    }
    cFiltersForm& Make()
    {
        // The set names the three parameters the cases write with SetByte(); the two frequencies
        // are written as words.
        mSelector = std::make_unique<cSelectorLite>(std::set<UWORD>{CSP::P_HPF_IN, cHPFType, CSP::P_LPF_IN});
        // The frequencies are stored before the page exists, so the first synchronisation of its
        // links has values to deliver. 20000 is about 81 Hz and 50000 about 7.4 kHz.
        mSelector->SetWord(CSP::P_HPF_FREQUENCY, 20000);
        mSelector->SetWord(CSP::P_LPF_FREQUENCY, 50000);
        mFilters = new cFiltersForm(mServices, mForm);
        mFilters->show();
        Settle();
        return *mFilters;
    }
    void Drag(QPoint from, QPoint to)
    {
        cParametricWidget* graph = mFilters->GetGraph();
        QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, from);
        // The move is built by hand to say that the left button is held: a move has no button of
        // its own, hence NoButton, while the buttons state carries LeftButton and makes it a drag.
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &move);
        QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, to);
    }
    // The widget the rotary is attached to at the moment, or null when there is none.
    QObject* Attached() const { return Controllers()->GetAttachedWidget(); }

    std::unique_ptr<cSelectorLite> mSelector;
    // The page is a child of mForm, which could delete it too. QPointer turns null when that
    // happens, so TearDown() cannot delete it twice.
    QPointer<cFiltersForm> mFilters;
};
} // namespace

namespace
{
// The cases of FiltersForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class FiltersFormBehaviour : public FiltersForm
{
};
} // namespace

// The cases follow further down. GoogleTest pairs them with these scales when the program starts,
// so the order in the file does not matter.
INSTANTIATE_TEST_SUITE_P(Scales, FiltersForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, FiltersFormBehaviour, ::testing::Values(1.0));

TEST_P(FiltersFormBehaviour, TheFrequencyWordsReadAsHertz)
{
    // These are the ends of the ranges that the value boxes and the graph use, with their
    // frequencies worked out beforehand.
    const struct
    {
        UWORD mWord;
        double mHz;
    } cases[] = {{cFiltersForm::cLowestFrequency, 19.9987},
                 {cFiltersForm::cHighestHPFFrequency, 1999.90},
                 {cFiltersForm::cHighestLPFFrequency, 20000.67}};
    for (const auto& c : cases)
    {
        // An octave is 4608 steps, counted from 4 Hz: 10699 gives 4 * 2^(10699 / 4608) = 19.9987
        // Hz. This line checks the constants by the formula alone, and the next one checks the
        // conversion function against the same figures.
        EXPECT_NEAR(4.0 * std::pow(2.0, c.mWord / 4608.0), c.mHz, 0.005) << c.mWord;
        EXPECT_NEAR(UWORDToFreq(c.mWord), c.mHz, 0.005) << c.mWord;
    }
}

TEST_P(FiltersFormBehaviour, LinksTenSelectorParameters_AndEveryControlFollowsTheSelectedChannel)
{
    // The recorder must exist before Make(), because the links are requested while the page is
    // built.
    cLinkCommandRecorder recorder;
    cFiltersForm& form = Make();
    // Five selector parameters are each linked twice, to a control and to the graph. The graph's
    // frequency links run both ways because its points can be dragged; its in and slope links run
    // one way, as it just shows those. The comparison includes the order of the lines.
    EXPECT_EQ(recorder.Lines(),
              (std::vector<std::string>{
                  "Control Surface Channel Selector Lite 0x1004 -> Preamp HPF In Switch 0x1000 sync 1 remove 0 "
                  "bidirectional 1",
                  "Control Surface Channel Selector Lite 0x1003 -> Preamp Form Preamp HPF Freq Textfield 0x1000 "
                  "sync 1 remove 0 bidirectional 1",
                  "Control Surface Channel Selector Lite 0x1005 -> Preamp HPF Type Select 0x1000 sync 1 remove 0 "
                  "bidirectional 1",
                  "Control Surface Channel Selector Lite 0x1004 -> Filters Form Preamp HPF Graph 0x1001 sync 1 "
                  "remove 0 bidirectional 0",
                  "Control Surface Channel Selector Lite 0x1003 -> Filters Form Preamp HPF Graph 0x1002 sync 1 "
                  "remove 0 bidirectional 1",
                  "Control Surface Channel Selector Lite 0x1005 -> Filters Form Preamp HPF Graph 0x1003 sync 1 "
                  "remove 0 bidirectional 0",
                  "Control Surface Channel Selector Lite 0x1007 -> Preamp LPF In Switch 0x1000 sync 1 remove 0 "
                  "bidirectional 1",
                  "Control Surface Channel Selector Lite 0x1006 -> Preamp Form Preamp LPF Freq Textfield 0x1000 "
                  "sync 1 remove 0 bidirectional 1",
                  "Control Surface Channel Selector Lite 0x1007 -> Filters Form Preamp LPF Graph 0x1000 sync 1 "
                  "remove 0 bidirectional 0",
                  "Control Surface Channel Selector Lite 0x1006 -> Filters Form Preamp LPF Graph 0x1001 sync 1 "
                  "remove 0 bidirectional 1"}));
    // The synchronised values arrived.
    EXPECT_EQ(form.GetGraph()->GetHPFGraphFreq(), 20000);
    EXPECT_EQ(form.GetGraph()->GetLPFGraphFreq(), 50000);

    // Another channel selected: the selector reports its values.
    mSelector->SetByte(CSP::P_HPF_IN, 1);
    // The high-pass and the low-pass get opposite states and opposite ends of the range, so a
    // control linked to the wrong filter shows up.
    mSelector->SetWord(CSP::P_HPF_FREQUENCY, cFiltersForm::cHighestHPFFrequency);
    mSelector->SetByte(cHPFType, 3);
    mSelector->SetByte(CSP::P_LPF_IN, 0);
    mSelector->SetWord(CSP::P_LPF_FREQUENCY, cFiltersForm::cLowestFrequency);
    Settle();
    // The parameter is a bypass, the reverse of what its name suggests: 1 takes the filter out and
    // 0 puts it in.
    EXPECT_EQ(form.GetHPFInSwitch()->mCurrentState.load(), 1) << "bypassed: shows \"Out\"";
    EXPECT_EQ(form.GetLPFInSwitch()->mCurrentState.load(), 0) << "in: lit with \"In\"";
    EXPECT_EQ(form.GetHPFInSwitch()->GetLabelText(), QString("Out"));
    EXPECT_EQ(form.GetLPFInSwitch()->GetLabelText(), QString("In"));
    EXPECT_EQ(form.GetGraph()->GetHPFGraphFreq(), cFiltersForm::cHighestHPFFrequency);
    // Type 3 has to mean the same in the graph's own types and in the list, where row 3 is the
    // Bessel slope.
    EXPECT_EQ(form.GetGraph()->GetHPFType(), eHighPass18dBBessel);
    EXPECT_TRUE(form.GetGraph()->GetPreampHPFBand()->IsBypassed());
    EXPECT_EQ(form.GetGraph()->GetLPFGraphFreq(), cFiltersForm::cLowestFrequency);
    EXPECT_EQ(form.GetHPFTypeList()->CurrentIndex(), 3);
    EXPECT_EQ(form.GetHPFTypeList()->GetSelectedItemText(), QString("18dB Bessel"));
    // simplified() reduces the spacing between number and unit to one blank, so the check does not
    // depend on padding.
    EXPECT_EQ(form.GetHPFValue()->GetText().simplified(), QString("2.00 kHz"));
    EXPECT_EQ(form.GetLPFValue()->GetText().simplified(), QString("20.0 Hz"));
    // Nothing was sent back for what was only shown.
    Tick();
    // The ticks give a control that echoes its new value the time to send it; checked straight
    // away, the lists could be empty too early.
    Tick();
    EXPECT_TRUE(mSelector->Sent(CSP::P_HPF_IN).empty());
    EXPECT_TRUE(mSelector->Sent(cHPFType).empty());
}

TEST_P(FiltersForm, AnOffValueTheSwitchCannotShowIsHeld_NotSentBack_UntilATouch)
{
    cFiltersForm& form = Make();
    Tick();
    // The switch has just the states 0 and 1, so it shows 2 as 1. Sending that 1 back would
    // overwrite the channel's value merely because the page displayed it.
    mSelector->SetByte(CSP::P_HPF_IN, 2); // any non-zero value bypasses
    Settle();
    Tick();
    Tick();
    EXPECT_EQ(form.GetHPFInSwitch()->mCurrentState.load(), 1) << "shown as bypassed";
    EXPECT_TRUE(mSelector->Sent(CSP::P_HPF_IN).empty()) << "the display wrote back";
    QTest::mouseClick(form.GetHPFInSwitch(), Qt::LeftButton, Qt::NoModifier, form.GetHPFInSwitch()->rect().center());
    Tick();
    // The touch toggles from the shown state, 1 to 0, and that is the single value the selector
    // receives.
    EXPECT_EQ(mSelector->Sent(CSP::P_HPF_IN), std::vector<int>{0}) << "a touch puts the filter in";
}

TEST_P(FiltersForm, DraggingTheHighPassPointSetsTheInputsFilterAndItsBox)
{
    cFiltersForm& form = Make();
    Tick();
    // Whatever was sent while the page was being built is dropped, so the counts below belong to
    // the drag.
    mSelector->ClearReceived();
    const QString before = form.GetHPFValue()->GetText();
    const cHPFBand* band = form.GetGraph()->GetPreampHPFBand();
    // The press has to land on the band's point as it is drawn now, so the place is asked of the
    // band, not written down as a number.
    const QPoint point(band->PointX(), band->PointY());
    // The drag goes sideways, so the frequency rises and the height stays. The 60 design units are
    // scaled to cover the same part of the graph at both scales.
    Drag(point, point + QPoint(At(60), 0));
    Tick();
    Settle();
    const std::vector<int> sent = mSelector->Sent(CSP::P_HPF_FREQUENCY);
    // Press, move and release together lead to one value on the next tick. The assertion also
    // protects the reads of sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_GT(sent[0], 20000);
    EXPECT_LE(sent[0], cFiltersForm::cHighestHPFFrequency);
    // Value() counts parameters from PARAMETER_BASE, while Sent() takes the full parameter number.
    EXPECT_EQ(mSelector->Value(CSP::P_HPF_FREQUENCY - PARAMETER_BASE), sent[0]);
    // The graph and the box have no link between them. The graph writes the selector, and the
    // selector's other link brings the value to the box.
    EXPECT_NE(form.GetHPFValue()->GetText(), before) << "the box follows through the selector";
    EXPECT_TRUE(mSelector->Sent(CSP::P_LPF_FREQUENCY).empty());
}

TEST_P(FiltersForm, TheRotaryGoesToTheAskedFilter_OnlyWhileShownAndNotBlocked)
{
    cFiltersForm& form = Make();
    // Make() has shown the widget, but AboutToShowForm() has not been called yet, so the request
    // must lead to nothing.
    form.hide();
    form.TryToTFTConnectFilter(true);
    Settle();
    EXPECT_EQ(Attached(), nullptr) << "hidden and never shown";

    // The widget itself is still hidden from the call above. The hand-over works from here on, so
    // it depends on AboutToShowForm() and AboutToHideForm(), not on the widget's visibility. True
    // asks for the low-pass box and false for the high-pass one.
    form.AboutToShowForm();
    form.TryToTFTConnectFilter(true);
    Settle();
    EXPECT_EQ(Attached(), form.GetLPFValue());
    EXPECT_EQ(form.GetGraph()->SelectedBand(), -3) << "the graph marks the low-pass curve";
    form.TryToTFTConnectFilter(false);
    Settle();
    EXPECT_EQ(Attached(), form.GetHPFValue());
    EXPECT_EQ(form.GetGraph()->SelectedBand(), -1);

    // Hidden again: the mark goes with it, and the low-pass box is not handed the rotary.
    form.AboutToHideForm();
    form.TryToTFTConnectFilter(true);
    Settle();
    // The check rules out the low-pass box and leaves open what else may hold the rotary after
    // hiding.
    EXPECT_NE(Attached(), form.GetLPFValue()) << "hidden after it was shown";
    form.AboutToShowForm();

    // A touch on the low-pass point hands the rotary over the other way.
    form.show();
    const cLPFBand* band = form.GetGraph()->GetPreampLPFBand();
    // Here the graph starts the hand-over: selecting the low-pass point on it moves the rotary to
    // the matching box, with no call to TryToTFTConnectFilter().
    QTest::mouseClick(form.GetGraph(), Qt::LeftButton, Qt::NoModifier, QPoint(band->PointX(), band->PointY()));
    Settle();
    EXPECT_EQ(Attached(), form.GetLPFValue());

    // The "EQ" permission taken away: covered, the rotary let go, no new hand-over.
    mPermissions.Set(eUserPermissionInputEQ, false);
    // The rotary's release is read after Settle(). When the permission returns below, the overlay
    // is checked without one, as it must lift at once.
    Settle();
    EXPECT_TRUE(form.GetPermissionOverlay()->GetBlockingEnabled());
    EXPECT_EQ(Attached(), nullptr);
    // With the permission gone a request is refused, although the page still counts as shown.
    form.TryToTFTConnectFilter(false);
    Settle();
    EXPECT_EQ(Attached(), nullptr);
    mPermissions.Set(eUserPermissionInputEQ, true);
    EXPECT_FALSE(form.GetPermissionOverlay()->GetBlockingEnabled()) << "uncovered at once";
    form.TryToTFTConnectFilter(false);
    Settle();
    EXPECT_EQ(Attached(), form.GetHPFValue());

    // Another user without it logs in: let go as well.
    mPermissions.LogIn({eUserPermissionInputEQ}, 7);
    Settle();
    EXPECT_EQ(Attached(), nullptr);
}

TEST_P(FiltersForm, GeometryAndRender)
{
    cFiltersForm& form = Make();
    mSelector->SetByte(CSP::P_HPF_IN, 0);
    // 26000 is about 200 Hz. With the filter in, its slope is inside the picture that is saved
    // below.
    mSelector->SetWord(CSP::P_HPF_FREQUENCY, 26000);
    Settle();
    EXPECT_EQ(form.size(), QSize(At(790), At(560)));
    EXPECT_EQ(form.GetGraph()->geometry(), QRect(At(10), At(10), At(770), At(334)));
    // The two panels and the graph share their outer edges: 398 + 382 = 780 = 10 + 770. Between
    // the panels 6 design units stay free, as they do between the graph's end at 344 and the
    // panels' top at 350.
    EXPECT_EQ(form.GetHPFPanel()->geometry(), QRect(At(10), At(350), At(382), At(200)));
    EXPECT_EQ(form.GetLPFPanel()->geometry(), QRect(At(398), At(350), At(382), At(200)));
    // 55 * 1.5 = 82.5 falls on a half, so the width is compared with the scaling class's own
    // rounding.
    EXPECT_EQ(form.GetHPFInSwitch()->size(), QSize(cZEMScreenScaling::ScaleRounded(55), At(30)));
    EXPECT_EQ(form.GetHPFValue()->size(), QSize(At(80), At(40)));
    // The highlights are found by object name, so renaming them in the page breaks this lookup.
    EXPECT_EQ(form.findChild<QWidget*>("HPFHighlightCPR")->size(), form.GetHPFPanel()->size());
    EXPECT_EQ(form.findChild<QWidget*>("LPFHighlightCPR")->size(), form.GetLPFPanel()->size());
    // The highlights wait for their managers to show them.
    for (const QWidget* highlight : form.findChildren<cHighlightWidget*>())
        EXPECT_TRUE(highlight->isHidden()) << highlight->objectName().toStdString();

    // A fixed pixel format keeps the saved picture and the colours read from it independent of the
    // format grab() happens to return.
    const QImage picture = cPictureWork::Converted(form.grab().toImage(), QImage::Format_ARGB32);
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("FilterTab") + Suffix()));
    // The two panels differ from the graph between them.
    EXPECT_FALSE(ColourProbe::Near(picture.pixelColor(At(200), At(347)), picture.pixelColor(At(200), At(450)), 2));

    // Inside the panels, in design units; each value box sits in its "Freq"
    // caption at its own place.
    ExpectPlacedAsDesigned(
        {
            {form.GetHPFValue()->parentWidget(), {"HPF Freq", 90, 45, 80, 64, nullptr, "Freq"}},
            {form.GetLPFValue()->parentWidget(), {"LPF Freq", 90, 45, 80, 64, nullptr, "Freq"}},
            {form.GetHPFTypeList()->parentWidget(), {"Slope", 40, 125, 180, 55, nullptr, "Slope"}},
            {form.GetHPFInSwitch(), {"HPF In", 265, 72, 55, 30, "LATCHING_GREY_GREEN", nullptr}},
            {form.GetLPFInSwitch(), {"LPF In", 265, 72, 55, 30, "LATCHING_GREY_GREEN", nullptr}},
            {form.GetHPFPanel(),
             {"HPF", 10, 350, 382, 200, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "HPF"}},
            {form.GetLPFPanel(),
             {"LPF", 398, 350, 382, 200, "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER", "LPF"}},
        },
        Scale());
    // The box sits in its caption component, and that sits in the panel, hence two parents up. The
    // switches sit in the panel directly.
    EXPECT_EQ(form.GetHPFValue()->parentWidget()->parentWidget(), form.GetHPFPanel());
    EXPECT_EQ(form.GetLPFValue()->parentWidget()->parentWidget(), form.GetLPFPanel());
    EXPECT_EQ(form.GetHPFInSwitch()->parentWidget(), form.GetHPFPanel());
    EXPECT_EQ(form.GetLPFInSwitch()->parentWidget(), form.GetLPFPanel());

    // The frequency boxes' ranges: 20 Hz to 2 kHz and 20 Hz to 20 kHz.
    ExpectDriverRange(&form, "Preamp Form Preamp HPF Freq Textfield", 10699, 41314);
    // Both boxes start at the same word. 56622 gives 4 * 2^(56622 / 4608), about 20000.67 Hz, and
    // the high-pass box ends at 41314, about 1999.90 Hz.
    ExpectDriverRange(&form, "Preamp Form Preamp LPF Freq Textfield", 10699, 56622);

    // The slopes, in list order.
    ExpectListEntries(form.GetHPFTypeList(),
                      {"12dB Butterworth", "18dB Butterworth", "24dB Butterworth", "18dB Bessel"});

    // Covered without the permission: presses go to the overlay.
    mPermissions.Set(eUserPermissionInputEQ, false);
    EXPECT_TRUE(form.GetPermissionOverlay()->GetBlockingEnabled());
    EXPECT_EQ(form.GetPermissionOverlay()->geometry(), form.rect());
    // childAt() returns the topmost visible child at a point, so this proves that the overlay lies
    // above the panel and takes its presses.
    EXPECT_EQ(form.childAt(form.GetHPFPanel()->geometry().center()), form.GetPermissionOverlay());
}

// "12dB Butterworth" in the slope's font wraps in the 180 wide list at scale
// 1 and its second line was cut: it stands on one line, a little smaller
// there, and at its own size where it fits.
TEST_P(FiltersForm, TheSlopeReadsWholeOnOneLine)
{
    cFiltersForm& form = Make();
    cListSelectionWidget* list = form.GetHPFTypeList();
    // Each entry is selected in turn because the font is chosen for the text being shown; a short
    // slope may keep its size where a long one cannot.
    for (int index = 0; index < list->Count(); ++index)
    {
        list->SetCurrentIndex(index);
        Settle();
        const cTextDisplay* text = list->GetTextDisplay();
        const QString slope = list->GetSelectedItemText();
        EXPECT_EQ(text->GetText(), slope);
        EXPECT_EQ(text->geometry(), list->GetTextRect());
        const QFont& font = text->FontStyle().mFont->mFont;
        // One line, whole in the rect less the bar's margin of 4.
        const QRect room = text->rect().adjusted(4, 4, -4, -4);
        QString shown;
        QRect area, needed;
        text->ShownText(&shown, &area, &needed);
        EXPECT_EQ(shown, slope);
        EXPECT_EQ(area, room);
        EXPECT_LE(needed.width(), room.width()) << slope.toStdString();
        // A text needing less than two line heights stands on one line, which the width alone
        // would not prove.
        EXPECT_LT(needed.height(), 2 * text->ShownLineHeight()) << slope.toStdString();
        // The slope's own font where the text fits in it (every slope at
        // 1.5), else the largest smaller one that does.
        const QFont& own = ProcessingPageParts::Font(1).mFont->mFont;
        // At 1.5 the slope's own font is demanded whatever width is measured here, so a needless
        // reduction at that scale fails. Comparing the scale exactly is sound, as 1.5 is exact in
        // binary and comes straight from the suite's values.
        if (QFontMetrics(own).horizontalAdvance(slope) <= room.width() || Scale() == 1.5)
        {
            // The font pointers are compared, so the text must use the very same font object and
            // not just one of equal size.
            EXPECT_EQ(text->FontStyle().mFont, ProcessingPageParts::Font(1).mFont) << slope.toStdString();
        }
        else
        {
            EXPECT_LT(QFontInfo(font).pixelSize(), QFontInfo(own).pixelSize());
            // The reduced font must be the largest that fits: made one pixel larger, the slope has
            // to be wider than the room. A font shrunk further than needed fails here.
            QFont larger = font;
            larger.setPixelSize(QFontInfo(font).pixelSize() + 1);
            EXPECT_GT(QFontMetrics(larger).horizontalAdvance(slope), room.width()) << slope.toStdString();
        }
        for (const sTextMisfit& misfit : cTextFitCheck::Check({&form}, {}))
            ADD_FAILURE() << misfit.Describe().toStdString();
    }
}

TEST_P(FiltersFormBehaviour, TheProcessingScreenBuildsThePageOnFirstShow_AndHandsItTheFilterKeys)
{
    // The selector is made directly and not by Make(), because the processing screen has to build
    // the page itself. mFilters stays null in this case.
    mSelector = std::make_unique<cSelectorLite>(std::set<UWORD>{CSP::P_HPF_IN, cHPFType, CSP::P_LPF_IN});
    cTouchScreenForms forms(mServices);
    RegisterProcessingForms(forms);
    QPointer<cProcessingForm> screen = qobject_cast<cProcessingForm*>(
        forms.Make(QString::fromLatin1(ShellForms::cProcessingForm), mForm,
                   {{QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_UNIFIED)}}));
    ASSERT_NE(screen, nullptr);
    screen->show();
    // value(0) gives null for an empty list, where indexing would be out of range.
    mHolder->SetCurrentlySelectedChannel(mHolder->GetChannelManager()->GetAllInputChannels().value(0));
    Settle();
    EXPECT_EQ(screen->GetPage(ProcessingPages::ePageFilters), nullptr) << "not before its tab shows";
    // Tab 10 is the filter tab, and changing to it is what makes the screen build the page.
    screen->ChangeProccessingTab(10);
    Settle();
    auto* page = qobject_cast<cFiltersForm*>(screen->GetPage(ProcessingPages::ePageFilters));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->parentWidget(), screen.data()) << "in the tab widget";
    EXPECT_FALSE(page->GetSelectorName().empty());
    page->AboutToShowForm();
    // The request goes to the screen, not to the page, so the low-pass box gets the rotary only if
    // the screen passes it on.
    screen->TryToTFTConnectFilter(true);
    Settle();
    EXPECT_EQ(Attached(), page->GetLPFValue());
    // The screen goes while the local form registry it was made from still exists; leaving it to
    // the fixture would delete it after the registry. The page makers are cleared once no screen
    // is left to use them.
    delete screen.data();
    for (ProcessingPages::ePage kind : {ProcessingPages::ePageFilters, ProcessingPages::ePageGEQ})
        ProcessingPages::SetMaker(forms, kind, nullptr);
}
