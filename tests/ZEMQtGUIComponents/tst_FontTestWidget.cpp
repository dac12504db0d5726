// The font test page: its network objects, the choices of size, colour,
// weight and family applied to every text, and what it leaves of the style it
// was given.

#include "FormTestSupport.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"
#include "ZEMQtGUIComponents/Styles/cFontTestWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The pages hang on one form and hold addresses of the fixture's font and colour. A test that
// finds those two changed has caught a page writing through its pointers.
class FontTestWidget : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The router comes up before a page is built, because building a page registers its value
        // widgets by name.
        cRouterFixture::SetUp();
        cFontManager::Init(1.0f);
        mGivenFont.mFont = QFont(QStringLiteral("Arial"), 11, QFont::DemiBold);
        mForm.reset(new cFormBase(nullptr));
        mForm->resize(300, 520);
    }
    void TearDown() override
    {
        // Teardown runs in reverse: the form takes its pages with it while the router they
        // registered with is still there.
        mForm.reset();
        FormTest::Settle();
        cRouterFixture::TearDown();
    }
    // The caller gets a plain pointer and must not delete it, since the form destroys its pages.
    // The index ends up in the names of the page's network objects, so two pages alive at once
    // need different indices.
    cFontTestWidget* NewPage(int index)
    {
        auto* page = new cFontTestWidget(index, mForm.get(), mForm.get(), sFontStyle(&mGivenFont, &mGivenColour));
        page->resize(250, 500);
        return page;
    }

    sFont mGivenFont;
    QColor mGivenColour{10, 20, 30};
    // Declared after the font and colour the pages point to, so it would also be destroyed before
    // them.
    std::unique_ptr<cFormBase> mForm;
};
} // namespace

TEST_F(FontTestWidget, TwoPagesMakeFourNetworkObjects)
{
    NewPage(0);
    NewPage(1);
    for (const char* name : {"AttackValueWidget0", "ReleaseValueWidget0", "AttackValueWidget1", "ReleaseValueWidget1"})
        EXPECT_NE(gRegistryRouter->LookupHandle(name), KVNet::cNoHandle) << name;
    // Destroying the form must also unregister the names, otherwise a later page 0 would meet its
    // own old entries.
    mForm.reset();
    EXPECT_EQ(gRegistryRouter->LookupHandle("AttackValueWidget0"), KVNet::cNoHandle);
}

TEST_F(FontTestWidget, SizeChoicesSetThePointSizeAndALargerChoiceShowsLarger)
{
    cFontTestWidget* page = NewPage(0);
    EXPECT_EQ(page->GetSizeSelection()->Count(), 8);
    EXPECT_EQ(page->GetSizeSelection()->GetSelectedItemText(), QStringLiteral("9"));
    // The first selections changed nothing: the page still shows the given font.
    EXPECT_EQ(page->GetFontStyle().mFont, &mGivenFont);

    page->GetSizeSelection()->SetCurrentIndex(0);
    // Both ends of the list of eight are tried: index 0 gives 7 points and index 7 gives 14.
    EXPECT_EQ(page->GetWorkingFont().pointSize(), 7);
    const int smallSample = page->GetFontStyle().mFont->mFont.pointSize();
    page->GetSizeSelection()->SetCurrentIndex(7);
    EXPECT_EQ(page->GetWorkingFont().pointSize(), 14);
    // For the font on show only the order is required, not a particular size.
    EXPECT_GT(page->GetFontStyle().mFont->mFont.pointSize(), smallSample);
    // After a choice the page shows a font at another address, no longer the one it was handed.
    EXPECT_NE(page->GetFontStyle().mFont, &mGivenFont);
}

TEST_F(FontTestWidget, ColoursChangeOnlyTheTextsAndNeverTheGivenStyle)
{
    cFontTestWidget* page = NewPage(0);
    EXPECT_EQ(*page->GetFontStyle().mColour, QColor(255, 255, 255));

    struct sCase
    {
        int mIndex;
        QColor mColour;
    };
    // White comes last because the page starts out white: tried first, it would pass even if the
    // selection did nothing.
    const sCase cases[] = {
        {1, QColor(209, 211, 212)}, {2, QColor(237, 28, 36)}, {3, QColor(255, 255, 0)}, {0, QColor(255, 255, 255)}};
    for (const sCase& c : cases)
    {
        page->GetColourSelection()->SetCurrentIndex(c.mIndex);
        EXPECT_EQ(*page->GetFontStyle().mColour, c.mColour) << c.mIndex;
        for (cSwitchWidget* button : {page->GetBoldSwitch(), page->GetItalicSwitch()})
        {
            // The switches keep their own text colours, white when off and dark when on, whatever
            // colour is picked for the texts.
            EXPECT_EQ(*button->GetOffStyle().mColour, QColor(255, 255, 255));
            EXPECT_EQ(*button->GetOnStyle().mColour, PROJECT_COLOUR_DARK);
        }
    }
    // An index outside the list leaves the colour.
    page->GetColourSelection()->SetCurrentIndex(1);
    // Index 1 was chosen just before, so a fallback to the white of index 0 would be noticed here.
    page->SetFontColour(9);
    EXPECT_EQ(*page->GetFontStyle().mColour, QColor(209, 211, 212));

    EXPECT_EQ(mGivenColour, QColor(10, 20, 30));
    EXPECT_EQ(mGivenFont.mFont.pointSize(), 11);
    EXPECT_EQ(mGivenFont.mFont.weight(), QFont::DemiBold);
}

TEST_F(FontTestWidget, BoldOnAndOffRestoresNormalWeightAndItalicFollows)
{
    cFontTestWidget* page = NewPage(0);
    page->GetBoldSwitch()->SetState(1);
    FormTest::Settle();
    EXPECT_EQ(page->GetWorkingFont().weight(), 75);
    page->GetBoldSwitch()->SetState(0);
    FormTest::Settle();
    // On this scale 50 is normal and 75 bold. The given font is DemiBold, which is 63, so
    // switching bold off does not bring back the weight the page was given.
    EXPECT_EQ(page->GetWorkingFont().weight(), 50) << "not the given font's weight";

    page->ItalicButtonPressed(1);
    EXPECT_TRUE(page->GetWorkingFont().italic());
    EXPECT_TRUE(page->GetFontStyle().mFont->mFont.italic());
    page->ItalicButtonPressed(0);
    EXPECT_FALSE(page->GetWorkingFont().italic());
}

TEST_F(FontTestWidget, FamiliesComeFromItsOwnListOnly)
{
    cFontTestWidget* page = NewPage(0);
    EXPECT_EQ(page->GetFamilySelection()->Count(), 7);
    page->GetFamilySelection()->SetCurrentIndex(3);
    EXPECT_EQ(page->GetWorkingFont().family(), QStringLiteral("Arial"));
    // With seven families the valid indices are 0 to 6. 7 is one past the end and -1 lies before
    // the start, and both must leave the family alone.
    page->SetFont(7);
    page->SetFont(-1);
    EXPECT_EQ(page->GetWorkingFont().family(), QStringLiteral("Arial"));
}

// Every widget of the page's layout table at its rectangle: the sample
// text and the switches themselves, the value boxes and list selections by
// the labelled components that hold them.
TEST_F(FontTestWidget, EveryWidgetOfTheLayoutTableAtItsRectangle)
{
    cFontTestWidget* page = NewPage(0);
    mForm->show();
    FormTest::Settle();
    // The child of the page that holds the widget.
    const auto onPage = [page](QWidget* widget) {
        // Climbs until the parent is the page. A direct child comes back as itself, a nested one
        // as its outermost container, and a widget outside the page as null.
        while (widget && widget->parentWidget() != page)
            widget = widget->parentWidget();
        return widget;
    };
    const struct
    {
        const char* mName;
        QWidget* mWidget;
        QRect mRectangle;
    } rows[] = {
        {"sample text", page->GetSampleText(), {25, 40, 200, 30}},
        {"Attack", onPage(page->GetAttackBox()), {10, 100, 100, 80}},
        {"Release", onPage(page->GetReleaseBox()), {150, 100, 100, 80}},
        {"bold switch", page->GetBoldSwitch(), {70, 200, 55, 30}},
        {"italic switch", page->GetItalicSwitch(), {140, 200, 55, 30}},
        {"Font", onPage(page->GetFamilySelection()), {5, 260, 240, 55}},
        {"pt size", onPage(page->GetSizeSelection()), {70, 340, 100, 55}},
        {"Colour", onPage(page->GetColourSelection()), {35, 440, 180, 55}},
    };
    for (const auto& row : rows)
    {
        // An assertion that stops the test, because the next lines use the pointer.
        ASSERT_NE(row.mWidget, nullptr) << row.mName;
        // A widget's geometry is relative to its parent, so the rectangle means page coordinates
        // only if the page is the parent.
        EXPECT_EQ(row.mWidget->parentWidget(), page) << row.mName;
        EXPECT_EQ(row.mWidget->geometry(), row.mRectangle) << row.mName;
    }
}

TEST_F(FontTestWidget, ThePageIsLaidOutAndFramed)
{
    cFontTestWidget* page = NewPage(0);
    mForm->show();
    FormTest::Settle();
    EXPECT_EQ(page->GetSampleText()->geometry(), QRect(25, 40, 200, 30));
    EXPECT_EQ(page->GetBoldSwitch()->geometry(), QRect(70, 200, 55, 30));
    // This is the bare value box, 80 by 40. The labelled component around it takes up 100 by 80 in
    // the layout table.
    EXPECT_EQ(page->GetAttackBox()->size(), QSize(80, 40));

    const QImage image = FormTest::Render(page);
    EXPECT_TRUE(FormTest::SaveToGallery(image, QStringLiteral("FontTestWidget")));
    // Columns 0 and 1 are frame and column 3 is already background, so the frame is two or three
    // pixels wide. The page is 250 by 500, which makes (249, 499) its last pixel at the bottom
    // right.
    EXPECT_EQ(image.pixelColor(0, 250), PROJECT_COLOUR_SLATE);
    EXPECT_EQ(image.pixelColor(1, 250), PROJECT_COLOUR_SLATE);
    EXPECT_EQ(image.pixelColor(3, 250), PROJECT_COLOUR_DARK);
    EXPECT_EQ(image.pixelColor(249, 499), PROJECT_COLOUR_SLATE);
}
