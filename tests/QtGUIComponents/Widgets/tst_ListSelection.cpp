/*
 * Checks a selection bar that opens a popup list over its form and takes the chosen row back as
 * its index and text. The fixture builds a parent with a real layered layout, hands it to the bar
 * through Init, and fills the list as each test needs. Opening puts the popup inside a dimming
 * widget, which is the single entry in the layout; a tap on a row, a press outside, hiding the bar
 * or a call to CloseListBox takes it away. The dimming widget is deleted later, not at once, so
 * tests that look at the layout or go on after a close process events first.
 */
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "WidgetTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using WidgetTest::Render;
using WidgetTest::Settle;

// Stands in for a form: a 1024 x 768 area with a real layered layout.
class cStandInFormParent : public cListSelectionWidgetParent
{
public:
    cStandInFormParent()
        : mArea(std::make_unique<QWidget>())
    {
        mArea->resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mArea.get());
        mArea->show();
    }
    int ListSelectionWidgetParentWidth() const override { return 1024; }
    int ListSelectionWidgetParentHeight() const override { return 768; }
    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override
    {
        mLayout->AddToLayer({widget, geometry, layer, blocking});
    }
    void RemoveFromLocalLayer(QWidget* widget) override { mLayout->RemoveFromLayer(widget); }
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override
    {
        // Global and local layers share one layout here, so its count covers both.
        AddToLocalLayer(widget, geometry, layer, blocking);
    }
    void RemoveFromGlobalLayer(QWidget* widget) override { RemoveFromLocalLayer(widget); }
    int Registered() const { return mListSelectionWidgets.size(); }

    std::unique_ptr<QWidget> mArea;
    cLayeredWidgetLayout* mLayout;
};

class ListSelectionTest : public WidgetTest::cStandInGraphicsTest
{
protected:
    void SetUp() override
    {
        cStandInGraphicsTest::SetUp();
        mProject.SetFill(QStringLiteral("DISABLED"), QColor(255, 0, 0));
        mProject.SetFill(QString(), QColor(0, 0, 255));
        mBar = new cListSelectionWidget(mParent.mArea.get());
        const cFontManager* fonts = cFontManager::Instance();
        mBar->Init(&mParent, mParent.mArea.get(), fonts->mWhite12, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12,
                   fonts->mGrey12);
        mBar->setGeometry(10, 10, 200, 40);
        mBar->show();
    }
    void Fill(int rows)
    {
        for (int i = 0; i < rows; ++i)
            mBar->AddItem(QStringLiteral("Choice %1").arg(i), false);
    }
    cStandInFormParent mParent;
    // Made with the form's area as its parent, so the fixture does not delete it.
    cListSelectionWidget* mBar = nullptr;
};

TEST_F(ListSelectionTest, PopupGeometryIsCentredAndEven)
{
    const int h = mBar->GetUserControl()->GetItemHeight();
    struct sCase
    {
        int rows;
        int width;
    };
    const sCase cases[] = {{3, 250}, {30, 250}, {0, 250}, {3, 251}};
    for (const sCase& c : cases)
    {
        mBar->RemoveAndDeleteAllItems();
        Fill(c.rows);
        mBar->SetListItemWidth(c.width);
        mBar->OpenListBox();
        cListSelectionPopup* popup = mBar->GetPopup();
        // 5 pixels of margin on either side, and one more when the row width is odd, so the popup
        // can be centred on whole pixels: 250 gives 260 and 251 gives 262.
        const int w = c.width + 10 + (c.width % 2);
        // The 4 is added to the rows and the 10 is the margin. An empty list is as high as one
        // row, and 640 is the limit: at a row pitch of 38, 30 rows would need 1154.
        int expectedHeight = std::min(4 + 10 + std::max(c.rows, 1) * h, 640);
        expectedHeight += expectedHeight % 2;
        EXPECT_EQ(popup->GetMaxHeight(), 640);
        EXPECT_EQ(popup->GetPopupRect(), QRect((1024 - w) / 2, (768 - expectedHeight) / 2, w, expectedHeight))
            << c.rows << " rows, width " << c.width;
        EXPECT_EQ(popup->geometry(), popup->GetPopupRect());
        EXPECT_EQ(mBar->GetUserControl()->geometry(), QRect(5, 5, w - 10, expectedHeight - 10));
        mBar->CloseListBox();
    }
    // Width 250 + 10 = 260 and height 14 + 3 x 38 = 128, so the corner is at ((1024 - 260) / 2,
    // (768 - 128) / 2) = (382, 320). The pitch depends on the font, so other pitches skip this.
    if (h == 38) // the numbers at scale 1 with a row pitch of 38
    {
        mBar->RemoveAndDeleteAllItems();
        Fill(3);
        mBar->SetListItemWidth(250);
        EXPECT_EQ(mBar->GetPopup()->GetPopupRect(), QRect(382, 320, 260, 128));
    }
    // Direct children only, so that a panel deeper inside the list box cannot be taken for the
    // popup's own.
    const auto* panel = mBar->GetPopup()->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetStyle(), QStringLiteral("LIST_POPUP_PANEL"));
    EXPECT_EQ(panel->size(), mBar->GetPopup()->GetPopupRect().size());
}

TEST_F(ListSelectionTest, OpensOnReleaseAndClosesOnARow)
{
    Fill(3);
    QSignalSpy index(mBar, &cListSelectionWidget::CurrentIndexChanged);
    QTest::mousePress(mBar, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // The press marks the popup as shown, but it is displayed on the release.
    EXPECT_TRUE(mBar->IsPopupShown());
    EXPECT_FALSE(mBar->GetPopup()->IsDisplayed());
    QTest::mouseRelease(mBar, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    cListSelectionPopup* popup = mBar->GetPopup();
    ASSERT_TRUE(popup->IsDisplayed());
    // While displayed, the popup is a child of the dimming widget, and the two make one entry in
    // the layout.
    auto* dimmer = qobject_cast<cColouredWidget*>(popup->parentWidget());
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(mParent.mLayout->count(), 1);

    // Picture: the dimmed area, the popup's panel and the list box.
    const QImage image = Render(mParent.mArea.get());
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("ListSelectionPopup")));

    // A tap on row 1 selects it and closes the popup.
    cListboxWidget* list = mBar->GetUserControl();
    // The middle of row 1: the list's 4-pixel frame, one whole row and half of the next.
    const QPoint row1(40, 4 + list->GetItemHeight() + list->GetItemHeight() / 2);
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, row1);
    EXPECT_FALSE(popup->IsDisplayed());
    EXPECT_FALSE(mBar->IsPopupShown());
    EXPECT_EQ(mBar->CurrentIndex(), 1);
    EXPECT_EQ(mBar->GetTextDisplay()->GetText(), QStringLiteral("Choice 1"));
    ASSERT_GE(index.count(), 1);
    EXPECT_EQ(index.last().at(0).toInt(), 1);
    // The dimming widget leaves through a deferred delete, so the layout becomes empty only once
    // that event is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mParent.mLayout->count(), 0);

    // The selected row again: closed, same text, same index reported.
    mBar->OpenListBox();
    const int before = index.count();
    // The list box survives closing, so the pointer taken before still works. Choosing the same
    // row reports the index again.
    QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, row1);
    EXPECT_FALSE(popup->IsDisplayed());
    EXPECT_EQ(index.count(), before + 1);
    EXPECT_EQ(index.last().at(0).toInt(), 1);
}

TEST_F(ListSelectionTest, ClosesOutsideButNotOnItsMarginOnHideAndOnRequest)
{
    Fill(3);
    mBar->SetCurrentIndex(2);
    mBar->OpenListBox();
    cListSelectionPopup* popup = mBar->GetPopup();
    auto* dimmer = qobject_cast<cColouredWidget*>(popup->parentWidget());
    ASSERT_NE(dimmer, nullptr);
    const QRect r = popup->GetPopupRect();

    // The popup's margin belongs to the popup.
    popup->ExternalCloseRequest(r.topLeft() + QPoint(1, 1));
    EXPECT_TRUE(popup->IsDisplayed());
    // 5 pixels left of the popup is on the dimming widget: the popup closes and row 2 stays
    // selected.
    QTest::mouseClick(dimmer, Qt::LeftButton, Qt::NoModifier, QPoint(r.left() - 5, r.top()));
    EXPECT_FALSE(popup->IsDisplayed());
    EXPECT_EQ(mBar->CurrentIndex(), 2);
    Settle(); // the dimming widget goes after its own press

    // Created after the first close, so it counts from zero: open and hide make 2, the next open
    // and close make 4, and closing a closed popup adds nothing.
    QSignalSpy shown(popup, &cListSelectionPopup::DisplayStateChanged);
    mBar->OpenListBox();
    mBar->hide();
    EXPECT_FALSE(popup->IsDisplayed());
    ASSERT_EQ(shown.count(), 2);
    EXPECT_FALSE(shown.last().at(0).toBool());

    mBar->show();
    mBar->OpenListBox();
    mBar->CloseListBox();
    EXPECT_FALSE(popup->IsDisplayed());
    mBar->CloseListBox(); // closed already: nothing
    EXPECT_EQ(shown.count(), 4);
}

TEST_F(ListSelectionTest, ParentClosesOnlyLivingWidgets)
{
    EXPECT_EQ(mParent.Registered(), 1);
    auto* second = new cListSelectionWidget(mParent.mArea.get());
    const cFontManager* fonts = cFontManager::Instance();
    second->Init(&mParent, mParent.mArea.get(), fonts->mWhite12, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12,
                 fonts->mGrey12);
    // Init has already registered the widget, as the count of 1 after the fixture's Init shows.
    // Adding it again makes no second entry, so the count is 2.
    mParent.AddListSelectionWidget(second);
    EXPECT_EQ(mParent.Registered(), 2);
    Fill(2);
    mBar->OpenListBox();
    delete second; // destroyed without being removed
    // The entry of the destroyed widget is still in the parent's list and has to be passed over.
    // It is also what remains in the count after mBar is removed.
    mParent.CloseListSelectionWidgets();
    EXPECT_FALSE(mBar->GetPopup()->IsDisplayed());
    mParent.RemoveListSelectionWidget(mBar);
    EXPECT_EQ(mParent.Registered(), 1);
}

TEST_F(ListSelectionTest, IndexTextAndSquishEntry)
{
    Fill(3);
    // With false a text that is already in the list is refused, so the count stays at 3; with true
    // the duplicate goes in.
    mBar->AddItem(QStringLiteral("Choice 1"), false);
    EXPECT_EQ(mBar->Count(), 3);
    mBar->AddItem(QStringLiteral("Choice 1"), true);
    EXPECT_EQ(mBar->Count(), 4);
    EXPECT_TRUE(mBar->GetSelectedItemText().isNull());
    // The change is deferred: the index is still -1 here and moves to 2 when events are processed.
    mBar->SetCurrentIndexSquish(2);
    EXPECT_EQ(mBar->CurrentIndex(), -1);
    Settle();
    EXPECT_EQ(mBar->CurrentIndex(), 2);
    EXPECT_EQ(mBar->GetSelectedItemText(), QStringLiteral("Choice 2"));
    EXPECT_EQ(mBar->GetTextDisplay()->GetText(), QStringLiteral("Choice 2"));
    mBar->SetMousePressRedirect(true);
    // The bar does not take up the redirect, even when asked to.
    EXPECT_FALSE(mBar->CanMousePressRedirect());
    mBar->setObjectName(QStringLiteral("mDelay"));
    // The list box is named after the bar without its first letter: mDelay gives DelayListBox.
    EXPECT_EQ(mBar->GetUserControl()->objectName(), QStringLiteral("mDelayListBox").mid(1));
}

TEST_F(ListSelectionTest, BarLayoutAndPictures)
{
    // The handle is a square of the bar's height at the right end, 200 - 40 = 160; the text starts
    // 10 in and fills the 150 between.
    EXPECT_EQ(mBar->GetTextRect(), QRect(10, 0, 150, 40));
    EXPECT_EQ(mBar->GetHandleRect(), QRect(160, 0, 40, 40));
    // A chosen item, so that the pictures show its text on the bar.
    Fill(3);
    mBar->SetCurrentIndexSquish(1);
    Settle();
    QImage image = Render(mBar);
    // Two pixels below the top edge, clear of the text, so the probe meets the plain fill.
    EXPECT_EQ(image.pixelColor(100, 2), QColor(0, 0, 255));
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("ListSelectionEnabled")));
    mBar->setEnabled(false);
    image = Render(mBar);
    EXPECT_EQ(image.pixelColor(100, 2), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(180, 20), QColor(255, 0, 0));
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("ListSelectionDisabled")));
}
} // namespace
