// The delay list: the grid and its gap rules, scrolling to the selected
// channel, the overlay's permission by first type, the value box handed to
// the external control, flicks held while a value is dragged, and the unit
// and temperature kept across a rebuild.

#include "cDelayFixture.h"

#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidgetContainer.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QScrollBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

class ChannelDelayList : public cDelayFixture
{
protected:
    void SetUp() override
    {
        cDelayFixture::SetUp();
        mForm = std::make_unique<cFormBase>(nullptr);
        mForm->resize(1024, 768);
        mBeforeHolderGoes = [this] {
            mList.reset();
            mForm.reset();
        };
    }
    sChannelDelayListServices Services()
    {
        return {mHolder, mHolder, [this] { return mHolder->GetExternalControllerManager(); }};
    }
    cChannelDelayWidgetContainer* Make(QList<eChannelStripType> types, QSize listSize, UBYTE columns = 8)
    {
        mList.reset();
        mList.reset(new cChannelDelayWidgetContainer(QRect(QPoint(0, 0), listSize), types, QSize(85, 135), columns,
                                                     Services(), mForm.get()));
        return mList.get();
    }
    void ShowForm()
    {
        mForm->show();
        mForm->AboutToShowForm();
        Settle();
    }

    std::unique_ptr<cFormBase> mForm;
    std::unique_ptr<cChannelDelayWidgetContainer> mList;
};

TEST_F(ChannelDelayList, TilesFillRowsWithTheGapsOfTheRules)
{
    // One or two mains: a single row, shorter than the list, gap 8.
    cChannelDelayWidgetContainer* mains = Make({eChannelStripMain}, QSize(760, 400));
    ShowForm();
    ASSERT_FALSE(mains->GetDelayWidgets().isEmpty());
    EXPECT_EQ(mains->GetHorizontalSpacing(), 8);

    // The inputs: many rows, beyond the list's height: room for the scroll
    // bar, (760 - 20 - 680) / 8 = 7.
    cChannelDelayWidgetContainer* inputs = Make({eChannelStripInput}, QSize(760, 400));
    Settle();
    const QList<cChannelDelayWidget*>& tiles = inputs->GetDelayWidgets();
    ASSERT_GE(tiles.size(), 16);
    EXPECT_EQ(inputs->GetHorizontalSpacing(), 7);
    for (int k : {0, 1, 7, 8, 15})
        EXPECT_EQ(tiles[k]->geometry(), QRect((k % 8) * (85 + 7), (k / 8) * (135 + 5), 85, 135)) << k;
    EXPECT_EQ(tiles[15]->geometry().bottom() + 1, 275) << "two rows with the 5-pixel row gap";

    // Tiles wider than the list: no gap, not a byte wrapped to about 250.
    cChannelDelayWidgetContainer* narrow = Make({eChannelStripInput}, QSize(600, 400));
    EXPECT_EQ(narrow->GetHorizontalSpacing(), 0);

    cTraceCapture trace;
    cChannelDelayWidgetContainer* none = Make({eChannelStripInput}, QSize(760, 400), 0);
    EXPECT_TRUE(none->GetDelayWidgets().isEmpty());
    EXPECT_TRUE(trace.Contains("A delay list of 0 columns shows no tiles"));
}

TEST_F(ChannelDelayList, TheOverlayTakesThePermissionOfTheFirstType)
{
    const std::pair<QList<eChannelStripType>, int> table[] = {
        {{eChannelStripInput}, 14},        {{eChannelStripMonoGroup, eChannelStripStereoGroup}, 14},
        {{eChannelStripMonoAux}, 21},      {{eChannelStripStereoAux, eChannelStripInput}, 21},
        {{eChannelStripMain}, 21},         {{eChannelStripMonoMatrix}, 21},
        {{eChannelStripStereoMatrix}, 21}, {{eChannelStripMonoFXSend}, 44},
        {{eChannelStripFXReturn}, 44},     {{}, 44},
    };
    for (const auto& row : table)
    {
        cChannelDelayWidgetContainer* list = Make(row.first, QSize(760, 400));
        EXPECT_EQ(int(list->GetUserPermission()), row.second);
        ASSERT_NE(list->GetPermissionOverlay(), nullptr);
        EXPECT_EQ(int(list->GetPermissionOverlay()->GetPermission()), row.second);
    }
}

TEST_F(ChannelDelayList, TheSelectedChannelIsScrolledToAndTakesTheUnitField)
{
    cChannelDelayWidgetContainer* list = Make({eChannelStripInput}, QSize(760, 400));
    ShowForm();
    QScrollBar* bar = list->GetScrollArea()->verticalScrollBar();
    const QList<cChannelDelayWidget*>& tiles = list->GetDelayWidgets();
    ASSERT_GE(tiles.size(), 48);

    // Below the 545-pixel window: its top goes to the top.
    mHolder->SetCurrentlySelectedChannel(tiles[40]->GetChannel());
    Settle();
    EXPECT_EQ(bar->value(), tiles[40]->y());
    EXPECT_EQ(list->GetSelectedChannel(), tiles[40]->GetChannel());
    // Already inside the window: no scroll.
    mHolder->SetCurrentlySelectedChannel(tiles[49 < tiles.size() ? 49 : 41]->GetChannel());
    Settle();
    EXPECT_EQ(bar->value(), tiles[40]->y());
    // Above: its top to the top.
    mHolder->SetCurrentlySelectedChannel(tiles[1]->GetChannel());
    Settle();
    EXPECT_EQ(bar->value(), 0);

    cUIUserProfileManager* profiles = mHolder->GetUIUserProfileManager();
    ASSERT_NE(profiles, nullptr);
    if (!profiles->GetCurrentUserPermission(eUserPermissionInputDelay))
        GTEST_SKIP() << "the default profile lacks the input delay permission";
    EXPECT_TRUE(tiles[1]->GetValueWidget()->IsControlConnected());
    EXPECT_FALSE(tiles[40]->GetValueWidget()->IsControlConnected());

    // A permission change lets every box go and takes the selected one again.
    tiles[5]->GetValueWidget()->ConnectedToExternalControl();
    list->PermissionChanged();
    EXPECT_FALSE(tiles[5]->GetValueWidget()->IsControlConnected());
    EXPECT_TRUE(tiles[1]->GetValueWidget()->IsControlConnected());

    // A hidden tab leaves the external control alone.
    list->CurrentlyShowing(false);
    mHolder->SetCurrentlySelectedChannel(tiles[2]->GetChannel());
    Settle();
    EXPECT_TRUE(tiles[1]->GetValueWidget()->IsControlConnected());
    EXPECT_FALSE(tiles[2]->GetValueWidget()->IsControlConnected());
    // A channel outside the list changes nothing.
    list->ChangeChannel(nullptr);
    EXPECT_EQ(list->GetSelectedChannel(), tiles[2]->GetChannel());
}

TEST_F(ChannelDelayList, AValueDragHoldsTheFlickAndARebuildKeepsUnitAndTemperature)
{
    cChannelDelayWidgetContainer* list = Make({eChannelStripInput}, QSize(760, 400));
    ShowForm();
    // The finger goes to the area's overlay, which hands the press to the
    // box under it; the box's drag then holds the flick however far it goes.
    cFlickableScrollArea* area = list->GetScrollArea();
    QScrollBar* bar = area->verticalScrollBar();
    cValueWidget* box = list->GetDelayWidgets()[8]->GetValueWidget();
    const QPoint start = box->mapTo(area, box->rect().center());
    QWidget* overlay = area->childAt(start);
    ASSERT_NE(overlay, nullptr);
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint local = overlay->mapFrom(area, at);
        QMouseEvent event(type, local, overlay->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay, &event);
    };
    // (The overlay posts what it hands on: each step is delivered before the next.)
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    Settle();
    for (int step = 1; step <= 10; ++step)
    {
        send(QEvent::MouseMove, start + QPoint(0, -20 * step), Qt::NoButton, Qt::LeftButton);
        Settle();
    }
    EXPECT_TRUE(box->IsDragging());
    send(QEvent::MouseButtonRelease, start + QPoint(0, -200), Qt::LeftButton, Qt::NoButton);
    Settle();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(area->IsScrolling());

    list->DelayUnitsChanged(1);
    list->SetTemperature(20.0f);
    list->ConfigurationChanged();
    Settle();
    ASSERT_FALSE(list->GetDelayWidgets().isEmpty());
    EXPECT_EQ(list->GetDelayUnits(), 1);
    EXPECT_FLOAT_EQ(list->GetTemperature(), 20.0f);
    EXPECT_TRUE(list->GetDelayWidgets()[0]->GetValueWidget()->GetText().simplified().endsWith(QStringLiteral(" m")))
        << list->GetDelayWidgets()[0]->GetValueWidget()->GetText().toStdString();

    const QImage picture = Render(list);
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("ChannelStripsGallery"), QStringLiteral("DelayList_1")));
}
