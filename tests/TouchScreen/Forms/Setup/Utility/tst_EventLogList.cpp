// The event list's rows and its sorted list box: what a row shows of an
// event, both time orders, and dropping the selection.

#include "../../cFormsWorldFixture.h"

#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/sTraceEvent.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/GalleryImages.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogListItem.h"
#include "TouchScreen/Forms/Setup/Utility/cSortedListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace EventLogListTesting
{
const QDateTime cNoon(QDate(2021, 12, 15), QTime(12, 0, 0), Qt::UTC);

sTraceEvent Event(int level, const char* text, const QDateTime& time = cNoon)
{
    sTraceEvent event;
    event.mLevel = level;
    event.mTime = time;
    event.SetText(text);
    return event;
}

class EventLogList : public cFormsWorldFixture
{
protected:
    bool KeepsHolder() const override { return true; }
    QSize FormDesignSize() const override { return QSize(780, 527); }
    void TearDown() override
    {
        mItems.clear();
        cFormsWorldFixture::TearDown();
    }
    cEventLogListItem* Make(int level, const char* text, const QDateTime& time = cNoon)
    {
        mItems.emplace_back(new cEventLogListItem(Event(level, text, time), QStringLiteral("Vantor"), false));
        return mItems.back().get();
    }
    std::vector<std::unique_ptr<cEventLogListItem>> mItems;
};

// The cases of EventLogList whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class EventLogListBehaviour : public EventLogList
{
};

TEST_P(EventLogListBehaviour, ARowShowsThePrefixTheTextAndTheIconOfItsLevel)
{
    const struct
    {
        int mLevel;
        bool mIcon;
    } levels[] = {{EventLogger::eHistory, false},
                  {EventLogger::eNotification, true},
                  {EventLogger::eError, true},
                  {3, false},
                  {EventLogger::eExplicitError, true}};
    for (const auto& level : levels)
        EXPECT_EQ(Make(level.mLevel, "Scene 4 recalled")->HasIcon(), level.mIcon) << level.mLevel;
    EXPECT_EQ(mItems.front()->GetDescription(), QStringLiteral("Vantor - Scene 4 recalled"));
    EXPECT_EQ(Make(EventLogger::eHistory, "")->GetDescription(), QStringLiteral("Vantor - "));
}

// Which icon a row draws, by its event's level: the information icon for a
// notification, the cross for an error and an explicit error, none for the
// others; each at its place, 28 units square, right of the time column.
TEST_P(EventLogList, EachLevelDrawsItsOwnIcon)
{
    const double s = GetParam();
    const int margin = int(2 * s);
    const int side = int(std::lround(28 * s));
    const QRect place(margin + int(70 * s) + int(80 * s) - 2, margin, side, side);
    const auto drawn = [&](cEventLogListItem* item) {
        QImage row(place.right() + 40, side + 2 * margin, QImage::Format_ARGB32);
        row.fill(Qt::black);
        QPainter painter(&row);
        QRect rect = row.rect();
        item->CustomPaint(painter, rect);
        painter.end();
        return row.copy(place);
    };
    const auto icon = [&](const char* name) {
        QImage picture(side, side, QImage::Format_ARGB32);
        picture.fill(Qt::black);
        if (name)
        {
            QPainter painter(&picture);
            painter.drawPixmap(QRect(0, 0, side, side),
                               cGraphicsFactory::Instance()->GetIcon(QSize(side, side), QLatin1String(name)));
        }
        return picture;
    };
    const struct
    {
        int mLevel;
        const char* mIcon;
    } levels[] = {{EventLogger::eHistory, nullptr},
                  {EventLogger::eNotification, "INFORMATION"},
                  {EventLogger::eError, "CROSS"},
                  {3, nullptr},
                  {EventLogger::eExplicitError, "CROSS"}};
    ASSERT_NE(icon("INFORMATION"), icon("CROSS"));
    for (const auto& level : levels)
        EXPECT_EQ(drawn(Make(level.mLevel, "")), icon(level.mIcon)) << level.mLevel;
}

// The text starts after the margin, the weekday and time columns, the icon
// and a second margin, less the three pixels the columns share, all at the
// scaling the screen has now: also after the screen was built at another.
TEST_P(EventLogList, TheTextStartsAfterTheColumnsAtTheScreensScaling)
{
    const double s = GetParam();
    const int margin = int(2 * s);
    const int expected = margin + int(70 * s) + int(80 * s) + int(std::lround(28 * s)) + margin - 3;
    EXPECT_EQ(cEventLogListItem::DescriptionLeft(0), expected);
}

TEST_P(EventLogListBehaviour, SortingIsNewestFirstStableAndPutsInvalidTimesLast)
{
    cSortedListboxWidget list(nullptr);
    cEventLogListItem* invalid = Make(EventLogger::eError, "no time", QDateTime());
    cEventLogListItem* older = Make(EventLogger::eHistory, "older", cNoon.addSecs(-60));
    cEventLogListItem* first = Make(EventLogger::eHistory, "first at noon");
    cEventLogListItem* second = Make(EventLogger::eHistory, "second at noon");
    cEventLogListItem* newest = Make(EventLogger::eHistory, "newest", cNoon.addSecs(60));
    for (cEventLogListItem* item : {invalid, older, first, second, newest})
        list.AddItemLater(item);
    list.SortList();
    EXPECT_EQ(list.GetItems(), (QList<cAbstractListItem*>{newest, first, second, older, invalid}));

    EXPECT_TRUE(CompareLessThan(invalid, older));
    EXPECT_FALSE(CompareLessThan(older, invalid));
    EXPECT_FALSE(CompareLessThan(invalid, invalid));
    EXPECT_FALSE(CompareMoreThan(invalid, invalid));
    EXPECT_TRUE(CompareLessThan(older, first));

    // Both orders, cell by cell: a invalid; b invalid with a valid; both
    // valid, b earlier and b later.
    const struct
    {
        cEventLogListItem* mA;
        cEventLogListItem* mB;
        bool mMoreThan, mLessThan;
    } orders[] = {{invalid, older, false, true},
                  {invalid, invalid, false, false},
                  {older, invalid, true, false},
                  {newest, older, true, false},
                  {older, newest, false, true}};
    for (const auto& order : orders)
    {
        EXPECT_EQ(order.mMoreThan, CompareMoreThan(order.mA, order.mB)) << order.mA->GetDescription().toStdString();
        EXPECT_EQ(order.mLessThan, CompareLessThan(order.mA, order.mB)) << order.mA->GetDescription().toStdString();
    }
    list.RemoveAllItems();
}

TEST_P(EventLogList, DeSelectDropsTheSelectionSilently)
{
    auto* list = new cSortedListboxWidget(mForm);
    list->setGeometry(At(7), At(7), At(757), At(450));
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    list->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_EVENT_LIST_SELECTED),
                        fonts->Style(cTouchScreenFontManager::STYLE_EVENT_LIST_NORMAL),
                        fonts->Style(cTouchScreenFontManager::STYLE_EVENT_LIST_TOUCHED), sFontStyle());
    list->SetInverted(true);
    list->show();
    list->DeSelect();
    EXPECT_EQ(list->GetSelectedIndex(), -1);

    Make(EventLogger::eNotification, "USB drive connected", cNoon.addSecs(-30));
    Make(EventLogger::eError, "Internal Error", cNoon.addSecs(-20));
    Make(3, "Channel 1 renamed", cNoon.addSecs(-10));
    Make(EventLogger::eExplicitError, "Tarvex not found");
    for (const auto& item : mItems)
        list->AddItemLater(item.get());
    list->SortList();
    list->UpdateList();
    list->SetSelectedItem(mItems[1].get());
    Settle();
    EXPECT_TRUE(Gallery::Save(list->grab().toImage(), QStringLiteral("UtilityGallery"),
                              QStringLiteral("EventLogList%1").arg(Suffix())));
    ASSERT_NE(list->GetSelectedIndex(), -1);
    QSignalSpy changed(list, &cListboxWidget::SelectedItemChanged);
    list->DeSelect();
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(changed.count(), 0);
    list->RemoveAllItems();
    delete list;
}

INSTANTIATE_TEST_SUITE_P(Scales, EventLogList, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, EventLogListBehaviour, ::testing::Values(1.0));
} // namespace EventLogListTesting
