// The reverb panel: six fixed controls, eighteen more four at a time on five
// named pages in expert mode, all following the loaded reverb program; every
// change of the paged view lets the external controller go of the paged
// controls first.

#include "FXControlUnitTestSupport.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/TQR1FXControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QtTest/QTest>

#include <QImage>

#include <string>
#include <vector>

namespace TQR1FXControlUnitTest
{
using namespace FXControlUnitTest;

constexpr int cClassic = 2;
constexpr int cEMT = 4;
// 6 fixed and 18 paged make 24: indices 0 to 5 are the fixed controls, 6 to 23 the paged ones.
constexpr int cAllControls = cTQR1FXControlUnit::cNumberOfFixed + cTQR1FXControlUnit::cNumberOfPaged;

// The name expected for a page. Page 0 alone depends on the program: the EMT calls it "Decay
// Delay", the others "Reflections".
const char* PageName(int program, int page)
{
    static const char* const names[] = {"Reflections", "Echoes", "Decay Texture", "Decay Spectrum",
                                        "Reflection/Decay Level"};
    return page == 0 && program == cEMT ? "Decay Delay" : names[page];
}

// Whether the program leaves this control without a parameter. ExpectState takes its expected
// enabled states and label visibility from here, so the panel is held to the program table and not
// to a list kept in the test.
bool Empty(int program, int cc)
{
    return cFXProgramDefine::GetIFXParameter(eIFXDSPProgType(program), UWORD(cc)).IsEmpty();
}

// Where each of the box's texts stands and how much room it needs.
std::vector<QRect> Needs(cValueWidgetBase* box)
{
    std::vector<QRect> rects;
    for (const cTextDisplay* text : {box->GetTextDisplay(), box->GetUnitsTextDisplay()})
    {
        QString shown;
        QRect area, needed;
        text->ShownText(&shown, &area, &needed);
        // The needed rectangle is in the text's own coordinates; adding the text's position puts
        // both texts into those of their parent, so a text that moved shows up as well as one that
        // changed size.
        rects.push_back(needed.translated(text->pos()));
    }
    return rects;
}

QImage Picture(QWidget* box)
{
    // Pending events are handled first, so that a change just made to the box is in the picture.
    QCoreApplication::processEvents();
    QImage image(box->size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels. Without the fill, two pictures of the same box
    // could differ wherever the box paints nothing.
    image.fill(Qt::transparent);
    box->render(&image);
    return image;
}

// The box as it would look with no texts.
QImage Blank(cValueWidgetBase* box)
{
    cTextDisplay* const texts[] = {box->GetTextDisplay(), box->GetUnitsTextDisplay()};
    QString shown[2];
    for (int i = 0; i < 2; ++i)
    {
        // Both texts are kept and cleared before the picture is taken, and put back after it, so
        // the caller's box ends with the texts it had.
        shown[i] = texts[i]->GetText();
        texts[i]->SetText(QString());
    }
    const QImage image = Picture(box);
    for (int i = 0; i < 2; ++i)
        texts[i]->SetText(shown[i]);
    return image;
}

// Clicks the middle of the widget at its present size and then handles the events this queued, so
// a caller can check the result at once. A disabled widget gets the click too but does not act on
// it.
void Press(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(widget->width() / 2, widget->height() / 2));
    QCoreApplication::processEvents();
}
} // namespace TQR1FXControlUnitTest

using namespace TQR1FXControlUnitTest;

// Builds the reverb panel on a shown form, loaded with the Classic program, and counts the release
// requests of the paged controls. Program() changes the program as a test goes on, and
// ExpectState() compares the whole panel with one combination of program, expert mode and page.
class TQR1FXControlUnitTests : public cFXControlUnitFixture
{
protected:
    void SetUp() override
    {
        cFXControlUnitFixture::SetUp();
        // A global flag: TearDown sets it back to false, or it would stay set for whatever test
        // runs next in this process.
        gExternalControlSuspendMouseControl = true;
        // isVisible() is true only when the parents are shown too, so without this the visibility
        // checks would fail for widgets the panel does show.
        mForm->show();
        // The cast is unchecked: it relies on BuildPanel making a reverb panel for this program
        // type.
        mTQR = static_cast<cTQR1FXControlUnit*>(BuildPanel(cUnit, eIFXDSPProgType(cClassic)));
        mTQR->show();
        // Connected after the panel is built and shown, so requests made during that are not
        // counted. The lambda has no context object: the connection lasts as long as the control
        // does, and uses the fixture by pointer.
        for (int i = 0; i < cTQR1FXControlUnit::cNumberOfPaged; ++i)
            QObject::connect(mTQR->GetValueWidget(cTQR1FXControlUnit::cNumberOfFixed + i),
                             &cUserControl::DisconnectionRequested, [this] { ++mReleases; });
    }
    void TearDown() override
    {
        cFXControlUnitFixture::TearDown();
        gExternalControlSuspendMouseControl = false;
    }
    void Program(int program)
    {
        // The unit must have the new program before the reset, which is what makes the panel
        // follow it. The lock covers the reset and ends with the function.
        Unit(cUnit)->UpdateProgramType(eIFXDSPProgType(program));
        cSyscallPollLocker lock;
        mTQR->ResetControlUnit();
    }
    // What the panel shows against the state it is said to be in.
    void ExpectState(int program, bool expert, int page)
    {
        SCOPED_TRACE(::testing::Message() << "program " << program << " expert " << expert << " page " << page);
        // A failed ASSERT leaves this helper only; the calling test goes on with its next step.
        ASSERT_EQ(expert, mTQR->IsExpert());
        ASSERT_EQ(page, mTQR->GetPage());
        EXPECT_EQ(QString::fromLatin1(PageName(program, page)), mTQR->GetPageNameDisplay()->GetText());
        EXPECT_EQ(expert, mTQR->GetPageNameDisplay()->isVisible());
        EXPECT_EQ(expert, mTQR->GetPageNameSpacer()->isVisible());
        EXPECT_TRUE(mTQR->GetPageSwitch()->isVisible());
        EXPECT_EQ(expert, mTQR->GetPageSwitch()->isEnabled());
        // The placeholders fill the four slots out of expert mode and give way to the paged
        // controls in it.
        for (int slot = 0; slot < cTQR1FXControlUnit::cNumberOfSlots; ++slot)
            EXPECT_EQ(!expert, mTQR->GetPlaceholder(slot)->isVisible()) << slot;
        for (int cc = 0; cc < cAllControls; ++cc)
        {
            const bool fixed = cc < cTQR1FXControlUnit::cNumberOfFixed;
            // Control 13, for example, is on page (13 - 6) / 4 = 1. The last page holds just two
            // controls, 22 and 23.
            const bool shown = fixed || (expert && (cc - cTQR1FXControlUnit::cNumberOfFixed) / 4 == page);
            EXPECT_EQ(shown, mTQR->GetValueWidget(cc)->isVisible()) << cc;
            // Enabling follows the program alone, so it is checked for controls on hidden pages
            // too. An empty control on the current page stays visible but disabled, and loses its
            // label.
            EXPECT_EQ(!Empty(program, cc), mTQR->GetValueWidget(cc)->isEnabled()) << cc;
            EXPECT_EQ(shown && !Empty(program, cc), mTQR->GetLabel(cc)->isVisible()) << cc;
            // The text is compared for hidden labels as well: a page turned to later must already
            // carry the current program's names.
            EXPECT_EQ(cFXGUIIdentity::GetParameterNameAsQString(
                          cFXProgramDefine::GetIFXParameter(eIFXDSPProgType(program), UWORD(cc))),
                      mTQR->GetLabel(cc)->GetText())
                << cc;
        }
    }

    cTQR1FXControlUnit* mTQR = nullptr;
    int mReleases = 0;
};

TEST_F(TQR1FXControlUnitTests, ItStartsWithExpertOffOnTheFirstPage_NamedAfterTheProgram)
{
    EXPECT_EQ(QStringLiteral("FXTQR1"), mTQR->mHelpKey);
    EXPECT_EQ(QStringLiteral("Classic :"), mTQR->GetProgramNameDisplay()->GetText());
    EXPECT_EQ(QStringLiteral("LF Cut"), mTQR->GetLabel(0)->GetText());
    EXPECT_EQ(QStringLiteral("HF Slope"), mTQR->GetLabel(5)->GetText());
    for (int slot = 0; slot < cTQR1FXControlUnit::cNumberOfSlots; ++slot)
    {
        EXPECT_EQ(QStringLiteral("DisabledWidget%1").arg(slot), mTQR->GetPlaceholder(slot)->objectName());
        EXPECT_FALSE(mTQR->GetPlaceholder(slot)->isEnabled());
    }
    for (int cc = 0; cc < cAllControls; ++cc)
    {
        // Registry names count from 1, so control 0 is looked up as "ParamControl 1" and the last
        // as "ParamControl 24".
        const std::string name = "FXForm TQR 4 ParamControl " + std::to_string(cc + 1);
        EXPECT_NE(KVNet::cNoHandle, gRegistryRouter->LookupHandle(name.c_str())) << cc;
    }
    ExpectState(cClassic, false, 0);
}

// The reverb's layout: its switches, page name and spacer, the fixed controls
// and their labels, and each paged slot with every paged control of it.
TEST_F(TQR1FXControlUnitTests, EveryWidgetAndSlotStandsOnItsRectangle)
{
    // Expected rectangles are written in design coordinates and go through the panel's resizing
    // function, so the numbers below are not screen pixels.
    const auto design = [](int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); };
    EXPECT_EQ(design(334, 116, 86, 45), mTQR->GetExpertSwitch()->geometry());
    EXPECT_EQ(design(425, 116, 220, 45), mTQR->GetPageNameDisplay()->geometry());
    EXPECT_EQ(design(646, 131, 33, 15), mTQR->GetPageNameSpacer()->geometry());
    EXPECT_EQ(design(679, 116, 86, 45), mTQR->GetPageSwitch()->geometry());
    EXPECT_EQ(design(33, 177, 92, 62), mTQR->GetValueWidget(0)->geometry());
    EXPECT_EQ(design(30, 238, 98, 17), mTQR->GetLabel(0)->geometry());
    EXPECT_EQ(design(186, 177, 92, 62), mTQR->GetValueWidget(1)->geometry());
    EXPECT_EQ(design(183, 238, 98, 17), mTQR->GetLabel(1)->geometry());
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(design(331 + 115 * k, 16, 92, 62), mTQR->GetValueWidget(2 + k)->geometry()) << k;
        // A label starts 3 to the left of its box and is 6 wider, so it is centred under it: for k
        // = 3 the box is at x 676 and the label at 673.
        EXPECT_EQ(design(328 + 115 * k, 77, 98, 17), mTQR->GetLabel(2 + k)->geometry()) << k;
    }
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(design(331 + 115 * s, 178, 92, 62), mTQR->GetPlaceholder(s)->geometry()) << s;
    for (int i = 0; i < cTQR1FXControlUnit::cNumberOfPaged; ++i)
    {
        // Paged controls share four places: i = 17, the last, is control 23 on slot 1. Geometry is
        // checked whether or not the control's page is showing.
        const int s = i % 4, cc = cTQR1FXControlUnit::cNumberOfFixed + i;
        EXPECT_EQ(design(331 + 115 * s, 178, 92, 62), mTQR->GetValueWidget(cc)->geometry()) << cc;
        EXPECT_EQ(design(328 + 115 * s, 239, 98, 17), mTQR->GetLabel(cc)->geometry()) << cc;
    }
}

TEST_F(TQR1FXControlUnitTests, TheLibrarysNameStandsRightOfTheProgramsName_ClearOfIt)
{
    const QRect program = mTQR->GetProgramNameDisplay()->geometry();
    cTextDisplay* library = mTQR->GetLibraryScroller()->GetTextDisplay();
    // The library's name sits inside the scroller, so its rectangle has to be mapped to the panel
    // before it can be compared with the program name's.
    const QRect libraryOnPanel(library->mapTo(mTQR, QPoint(0, 0)), library->size());
    EXPECT_FALSE(program.intersects(libraryOnPanel))
        << "program " << program.x() << ".." << program.right() << ", library " << libraryOnPanel.x();
    // Both still on the scroller's rectangle, the library's name to its end.
    EXPECT_EQ(libraryOnPanel.right(), mTQR->GetLibraryScroller()->geometry().right());
    // Keeps the checks above from being met by a name squeezed to almost nothing.
    EXPECT_GT(libraryOnPanel.width(), 100);
}

TEST_F(TQR1FXControlUnitTests, EveryProgramPageAndExpertStateShowsWhatTheProgramPlacesThere)
{
    for (int program : {2, 3, 4, 5})
    {
        Program(program);
        EXPECT_EQ(cFXGUIIdentity::GetNameAsQString(eIFXDSPProgType(program)) + QStringLiteral(" :"),
                  mTQR->GetProgramNameDisplay()->GetText());
        // The page is taken from the panel itself here, so this checks that the rest agrees with
        // it; the loop below pins each page by number.
        ExpectState(program, false, mTQR->GetPage());
        Press(mTQR->GetExpertSwitch());
        for (int page = 0; page < cTQR1FXControlUnit::cNumberOfPages; ++page)
        {
            ExpectState(program, true, page);
            Press(mTQR->GetPageSwitch());
        }
        // Five presses: back on the first page.
        ExpectState(program, true, 0);
        // Expert mode survives a change of program, so it is switched off here for the next round,
        // which expects to start without it.
        Press(mTQR->GetExpertSwitch());
        ExpectState(program, false, 0);
    }
}

// The Page key switched off out of expert mode looks it: its legend far
// dimmer on its face than while it works, and still read on it, by the
// program's own text check.
TEST_F(TQR1FXControlUnitTests, ThePageKeySwitchedOffLooksSwitchedOff_ItsLegendDimmedButReadable)
{
    PaintedTexts::SwitchOn();
    const auto legendContrast = [this]() {
        cSwitchWidget* key = mTQR->GetPageSwitch();
        const QImage picture = key->grab().toImage();
        const cTextDisplay* legend = key->GetLabel();
        const QColor colour = legend->ShownColour();
        // Two pixels are taken off each side, so the ground is sampled from within the legend's
        // own area.
        const QRect letters = legend->geometry().adjusted(2, 2, -2, -2);
        for (const sTextMisfit& misfit : cTextFitCheck::Check({key}, {}, eTextCheck::FitAndLegibility))
            ADD_FAILURE() << misfit.Describe().toStdString();
        return TextLegibility::ContrastRatio(colour, TextLegibility::GroundOf(picture, letters, colour));
    };
    mTQR->show();
    Pump();
    // Both states are asserted before measuring; otherwise the two contrasts could come from the
    // same state.
    ASSERT_FALSE(mTQR->GetPageSwitch()->isEnabled());
    const double off = legendContrast();
    Press(mTQR->GetExpertSwitch());
    ASSERT_TRUE(mTQR->GetPageSwitch()->isEnabled());
    const double on = legendContrast();
    // Together the two checks give a band: with a working contrast of 10 : 1, the switched off
    // legend must be below 6 : 1 yet not under the least readable contrast.
    EXPECT_LT(off, on * 0.6) << "off " << off << " : 1, on " << on << " : 1";
    EXPECT_GE(off, TextLegibility::cLeastContrast);
}

TEST_F(TQR1FXControlUnitTests, AResetRenamesThePageAtOnce_AndExpertModeKeepsThePage)
{
    Press(mTQR->GetExpertSwitch());
    ExpectState(cClassic, true, 0);
    Program(cEMT);
    EXPECT_EQ(QStringLiteral("Decay Delay"), mTQR->GetPageNameDisplay()->GetText());
    // Only the decay delay on the EMT's first page.
    EXPECT_TRUE(mTQR->GetValueWidget(8)->isEnabled());
    EXPECT_TRUE(mTQR->GetLabel(8)->isVisible());
    // The other three controls of page 0 keep their boxes, disabled and without labels; no
    // placeholder takes their place.
    for (int cc : {6, 7, 9})
    {
        EXPECT_TRUE(mTQR->GetValueWidget(cc)->isVisible()) << cc;
        EXPECT_FALSE(mTQR->GetValueWidget(cc)->isEnabled()) << cc;
        EXPECT_FALSE(mTQR->GetLabel(cc)->isVisible()) << cc;
    }
    Program(cClassic);
    EXPECT_EQ(QStringLiteral("Reflections"), mTQR->GetPageNameDisplay()->GetText());

    // Two presses go from page 0 to page 2, a page that a return to the start could not be
    // mistaken for.
    Press(mTQR->GetPageSwitch());
    Press(mTQR->GetPageSwitch());
    Press(mTQR->GetExpertSwitch());
    ExpectState(cClassic, false, 2);
    // Disabled out of expert mode.
    Press(mTQR->GetPageSwitch());
    EXPECT_EQ(2, mTQR->GetPage());
    Press(mTQR->GetExpertSwitch());
    ExpectState(cClassic, true, 2);
}

TEST_F(TQR1FXControlUnitTests, EveryChangeOfThePagedViewLetsTheControllerGoOfAllEighteenFirst)
{
    // The totals are exact: each change adds one request from each of the 18 paged controls, not
    // just from the four on show, so a missed or doubled release fails the test.
    const int atStart = mReleases;
    Press(mTQR->GetExpertSwitch());
    EXPECT_EQ(atStart + 18, mReleases);
    Press(mTQR->GetPageSwitch());
    EXPECT_EQ(atStart + 36, mReleases);
    // A new program counts as a change of the view even though expert mode and page stay as they
    // were.
    Program(3);
    EXPECT_EQ(atStart + 54, mReleases);
    Press(mTQR->GetExpertSwitch());
    EXPECT_EQ(atStart + 72, mReleases);
}

// A box disabled (as an empty slot of a program is) draws no text, and keeps
// its texts in the font and size it fitted them to, so that they take the
// same room; enabled again, it shows them as before.
TEST_F(TQR1FXControlUnitTests, ADisabledBoxDrawsNoText_InTheFontAndSizeItHasEnabled)
{
    // The fixed controls are used because they are on show without expert mode, and Classic has a
    // parameter for each, as the assertion on isEnabled() demands.
    for (int cc = 0; cc < cTQR1FXControlUnit::cNumberOfFixed; ++cc)
    {
        SCOPED_TRACE(cc);
        cValueWidget* box = mTQR->GetValueWidget(cc);
        ASSERT_TRUE(box->isEnabled());
        ASSERT_FALSE(box->GetTextDisplay()->GetText().isEmpty());
        // Measured before Blank() clears and restores the texts, so these are the sizes the box
        // had fitted by itself.
        const std::vector<QRect> enabledNeeds = Needs(box);
        const QImage enabled = Picture(box);
        // Shows that the picture comparison can see the texts at all; without it, the equality on
        // the disabled box would prove nothing.
        EXPECT_NE(Blank(box), enabled) << "the enabled box shows its texts";
        box->setEnabled(false);
        EXPECT_EQ(enabledNeeds, Needs(box));
        // Both pictures are taken while the box is disabled, so any other change in its look
        // cancels out and a drawn text alone would make them differ.
        EXPECT_EQ(Blank(box), Picture(box)) << "a text drawn on the disabled box";
        box->setEnabled(true);
        EXPECT_EQ(enabledNeeds, Needs(box));
        // Compared pixel by pixel with the picture from before, so nothing of the disabled look
        // may remain.
        EXPECT_EQ(enabled, Picture(box));
    }
}
