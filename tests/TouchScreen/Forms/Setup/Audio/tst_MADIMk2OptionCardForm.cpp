#include "cAudioFormsWorld.h"
#include "cMADIMk2CardStandIn.h"

#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/QmlWarnings.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIMk2OptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/cPortBPlusMADIMk2UIStatus.h"

#include <QTest>

#include <memory>

namespace MADIMk2FormWorld
{
using tConfig = cMADIMk2CardStandIn::tConfig;
// Port index 1: the Tarvex's I/O port 2.
constexpr UBYTE cPort = 1;
constexpr char cCardName[] = "Port B MADI Mk2 Status - Port 2";
} // namespace MADIMk2FormWorld

using namespace MADIMk2FormWorld;

class MADIMk2OptionCardForm : public cAudioFormsWorld
{
protected:
    void SetUp() override
    {
        cAudioFormsWorld::SetUp();
        mCard = std::make_unique<cMADIMk2CardStandIn>(MADIMk2FormWorld::cCardName);
        // Made after the base class has set up the shared engine and before the view, so that
        // warnings raised while the view loads are caught too.
        mWarnings = std::make_unique<cQmlWarnings>(*cQQuickWidgetWithOwnContext::GetQmlEngine());
        mView = new cMADIMk2OptionCardForm(cPort, &mServices, &mWindowLayer.mWindow);
        mView->show();
        // Set before the assertion below because gtest calls TearDown even when SetUp fails, and
        // the view must then still go before the card.
        mBeforeWorldGoes = [this] {
            delete mView.data();
            Settle();
            mWarnings.reset();
            mCard.reset();
        };
        ASSERT_TRUE(BuilderIdle());
        Settle();
        // Drops whatever arrived while the view was linking, so that the counts of sent
        // configurations in the tests start from zero.
        mCard->ClearReceived();
    }

    QQuickItem* Item(const QString& name) const { return Find(mView, name); }
    // Clicks the view at the item's centre, so the item has to be on the tab now showing. A
    // missing item ends just this helper; the test itself runs on.
    void Press(const QString& name)
    {
        QQuickItem* item = Item(name);
        ASSERT_TRUE(item) << name.toStdString();
        QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier, Centre(item));
        Settle();
        Pump();
    }
    // Each grid numbers its radios from 0, so a name alone does not tell which grid a radio
    // belongs to. The match is taken among the children of the grid's first child, so the grid
    // must be loaded.
    bool Selected(const QString& grid, int item) const
    {
        QQuickItem* radio = Item(grid) ? Find(mView, QStringLiteral("radio%1").arg(item)) : nullptr;
        // Radios are named per grid item: look inside the grid.
        for (QQuickItem* child : Item(grid)->childItems().value(0)->childItems())
            if (child->objectName() == QStringLiteral("radio%1").arg(item))
                radio = child;
        return radio && radio->property("selected").toBool();
    }
    int Radios(const QString& grid) const
    {
        int count = 0;
        // Adds 1 for a child that is both named as a radio and visible; hidden radios and other
        // items add 0.
        for (QQuickItem* child : Item(grid)->childItems().value(0)->childItems())
            count += child->objectName().startsWith(QLatin1String("radio")) && child->isVisible();
        return count;
    }
    std::vector<MADIMk2FormWorld::tConfig> Sent() const { return mCard->SentConfigs(); }
    // Tab 0 holds the routing grids, 1 and 2 the links. Setting the property stands in for a press
    // on the tab bar.
    void ShowTab(int tab)
    {
        Item(QStringLiteral("mainTabBar"))->setProperty("currentTabId", tab);
        Settle();
    }

    std::unique_ptr<cMADIMk2CardStandIn> mCard;
    std::unique_ptr<cQmlWarnings> mWarnings;
    QPointer<cMADIMk2OptionCardForm> mView;
};

// What is drawn or placed, at both scales; the behaviour at one.
class MADIMk2OptionCardFormDrawn : public MADIMk2OptionCardForm
{
};

TEST_P(MADIMk2OptionCardForm, RadioPressesAt48kMoveBothBlocksOfTheHalfAndBothLinksOfThePair)
{
    ASSERT_EQ(Radios(QStringLiteral("inputGrid1")), 2);
    Press(QStringLiteral("inputGrid1"));
    // A press on the grid's centre lands on the lower row's key.
    QQuickItem* grid = Item(QStringLiteral("inputGrid1"));
    // At 48k the grid has two radios, one above the other, so three quarters of the height is the
    // middle of the lower one, item 1.
    QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier,
                      grid->mapToScene(QPointF(grid->width() / 2, grid->height() * 0.75)).toPoint());
    Settle();
    Pump();
    std::vector<MADIMk2FormWorld::tConfig> sent = Sent();
    ASSERT_FALSE(sent.empty());
    // Item 1 arrives as the value 2 in bytes 6 and 7, the two blocks of inputGrid1, while byte 4
    // of inputGrid0 stays 0. The last configuration is read because the first press may have sent
    // one as well.
    EXPECT_EQ(sent.back()[6], 2);
    EXPECT_EQ(sent.back()[7], 2);
    EXPECT_EQ(sent.back()[4], 0);
    EXPECT_TRUE(Selected(QStringLiteral("inputGrid1"), 1));
    EXPECT_FALSE(Selected(QStringLiteral("inputGrid0"), 1));
    EXPECT_TRUE(Selected(QStringLiteral("inputGrid0"), 0));

    mCard->ClearReceived();
    grid = Item(QStringLiteral("outputGrid3"));
    QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier,
                      grid->mapToScene(QPointF(grid->width() / 2, grid->height() * 0.75)).toPoint());
    Settle();
    Pump();
    sent = Sent();
    // With the record cleared, one press must give one configuration that changes both blocks, not
    // one for each.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][14], 2);
    EXPECT_EQ(sent[0][15], 2);
    EXPECT_TRUE(Selected(QStringLiteral("outputGrid3"), 1));
    EXPECT_FALSE(Selected(QStringLiteral("outputGrid3"), 0));
    EXPECT_TRUE(mWarnings->mWarnings.isEmpty()) << mWarnings->mWarnings.join('\n').toStdString();
}

TEST_P(MADIMk2OptionCardForm, GridsTakeTheirShapeFromRateAndRedundancyAndAreRefilled)
{
    QQuickItem* redundancy = Item(QStringLiteral("redundancy0"));
    ASSERT_TRUE(redundancy);
    EXPECT_FALSE(redundancy->isEnabled());
    mView->sampleRateListBoxesBackend()->at(0)->setValue(cPortBPlusMADIMk2UIStatus::eRate96kHiS);
    Settle();
    Pump();
    EXPECT_TRUE(redundancy->isEnabled());
    ASSERT_EQ(Radios(QStringLiteral("inputGrid0")), 4);
    for (int block = 0; block < 4; ++block)
        EXPECT_TRUE(Selected(QStringLiteral("inputGrid0"), block)) << block;
    ASSERT_FALSE(Sent().empty());
    // Bytes 20 and 25 are the rates of links 0 and 1, at 20 + 5 * link. One list box serves the
    // pair, so both must change.
    EXPECT_EQ(Sent().back()[20], 1);
    EXPECT_EQ(Sent().back()[25], 1);

    mView->redundancyListBoxesBackend()->at(0)->setValue(0);
    Settle();
    Pump();
    ASSERT_EQ(Radios(QStringLiteral("inputGrid0")), 8);
    // Without redundancy the radios double to eight, and 0, 2, 4 and 6 are selected: the refilled
    // grid marks one of each two.
    for (int item = 0; item < 8; ++item)
        EXPECT_EQ(Selected(QStringLiteral("inputGrid0"), item), item % 2 == 0) << item;
    EXPECT_EQ(Sent().back()[0], 0);

    // Back to 48k: redundancy is forced on and the grid folds to one column.
    mView->sampleRateListBoxesBackend()->at(0)->setValue(cPortBPlusMADIMk2UIStatus::eRate48k);
    Settle();
    Pump();
    // The test had set redundancy to 0, so a 1 here can come just from the change of rate.
    EXPECT_EQ(mView->redundancyListBoxesBackend()->at(0)->value(), 1);
    EXPECT_FALSE(redundancy->isEnabled());
    EXPECT_EQ(Radios(QStringLiteral("inputGrid0")), 2);
    EXPECT_TRUE(Selected(QStringLiteral("inputGrid0"), 0));
    EXPECT_TRUE(Selected(QStringLiteral("outputGrid0"), 0));
}

TEST_P(MADIMk2OptionCardForm, AnIgnoreKeySendsOneConfigurationEachPress)
{
    ShowTab(1);
    const QString key = QStringLiteral("ignore_ignoreValid_1");
    ASSERT_TRUE(Item(key));
    ASSERT_TRUE(Shown(Item(key)));
    Press(key);
    ASSERT_EQ(Sent().size(), 1u);
    // Link 1's valid setting is byte 17 + 5 * 1 = 22. The second press takes it back to 0.
    EXPECT_EQ(Sent()[0][17 + 5 * 1], 1);
    EXPECT_TRUE(mView->GetStatus()->GetIgnoreValid(1));
    Press(key);
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[1][17 + 5 * 1], 0);

    // The Opto tab shows links 5 to 8.
    ShowTab(2);
    Press(QStringLiteral("ignore_ignoreParity_3"));
    ASSERT_EQ(Sent().size(), 3u);
    // The tab counts its own four links from 0, so key 3 is link index 7 and its parity setting is
    // byte 16 + 5 * 7 = 51.
    EXPECT_EQ(Sent()[2][16 + 5 * 7], 1);
}

TEST_P(MADIMk2OptionCardFormDrawn, StatusAndConfigurationFromTheCardReachTheView)
{
    // One leading byte and twelve for each of eight links make 97. Link index 5 starts at byte 61
    // with its channel count, and byte 63 is its signal state.
    std::vector<UBYTE> report(97, 0);
    report[1 + 12 * 5] = 56;
    report[1 + 12 * 5 + 2] = 1;
    mCard->Publish(QuorlProtocol::P_CARD_STATUS, report);
    MADIMk2FormWorld::tConfig config = cMADIMk2CardStandIn::InitialConfig();
    // Turns redundancy off for pair 3 and sets the rate of its links, 6 and 7, to 2 in bytes 50
    // and 55. Byte 49 is link 6's symbol error setting.
    config[3] = 0;
    config[20 + 5 * 6] = config[20 + 5 * 7] = 2;
    config[19 + 5 * 6] = 1;
    mCard->PublishConfig(config);
    ASSERT_TRUE(PumpUntil([&] { return mView->linkInfo()->at(5)->channelCount() == 56; }));
    ASSERT_TRUE(PumpUntil([&] { return mView->sampleRateListBoxesBackend()->at(3)->value() == 2; }));
    EXPECT_TRUE(mView->linkInfo()->at(5)->signalOK());
    EXPECT_FALSE(mView->linkInfo()->at(4)->signalOK());
    EXPECT_TRUE(mView->linkInfo()->at(6)->ignoreSymbolErrors());
    EXPECT_EQ(mView->redundancyListBoxesBackend()->at(3)->value(), 0);
    EXPECT_EQ(Radios(QStringLiteral("outputGrid3")), 8);
    // Taking over the card's configuration must not send one back, although it moves the same list
    // boxes that a user would.
    EXPECT_TRUE(Sent().empty());

    ShowTab(2);
    // Searched for inside the Opto item, where link index 5 is the second of four and therefore
    // number 1.
    QQuickItem* led = Find(Item(QStringLiteral("optoStatusItem")), QStringLiteral("led_signalOK_1"));
    ASSERT_TRUE(led);
    EXPECT_TRUE(led->property("on").toBool());
    const QImage picture = mView->grabFramebuffer();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("SetupAudioGallery"),
                              QStringLiteral("MADIMk2OptoStatus%1").arg(Suffix())));
    ShowTab(0);
    EXPECT_TRUE(Gallery::Save(mView->grabFramebuffer(), QStringLiteral("SetupAudioGallery"),
                              QStringLiteral("MADIMk2Routing%1").arg(Suffix())));
}

// The routing grid, links, rates, redundancy and both four-block halves,
// stands inside the tab's pane with its margins: the last output row
// (97-128) whole above the pane's lower edge.
TEST_P(MADIMk2OptionCardFormDrawn, TheRoutingGridFitsInsideItsPane)
{
    QQuickItem* grid = Item(QStringLiteral("routingGrid"));
    QQuickItem* routing = Item(QStringLiteral("routingItem"));
    ASSERT_TRUE(grid && routing);
    // Grid and pane each have their own coordinates, so both are brought to the scene's before
    // they are compared.
    const QRectF area = routing->mapRectToScene(QRectF(0, 0, routing->width(), routing->height()));
    const QRectF drawn = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
    // Half a unit is allowed on each side for rounding: with the pane's top at 10, a grid from 9.6
    // passes and one from 9.4 fails.
    EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn))
        << "grid " << drawn.top() << " to " << drawn.bottom() << " in " << area.top() << " to " << area.bottom();
}

TEST_P(MADIMk2OptionCardForm, TheSyncSourceIsTheCardsOwnParameter)
{
    EXPECT_EQ(mView->syncSourceListSlection()->descriptions().first(), QStringLiteral("1"));
    mView->syncSourceListSlection()->setCurrentIndex(4);
    ASSERT_TRUE(PumpUntil([&] {
        const auto received = mCard->ReceivedWith(QuorlProtocol::P_SYNC_SOURCE_LINK);
        // The list's first entry reads "1" but is sent as its index, counted from 0, so index 4
        // arrives as 4. It goes to a parameter of its own, and no configuration may be sent with
        // it.
        return !received.empty() && received.back().GetDataBufferUBYTE(0) == 4;
    }));
    EXPECT_TRUE(Sent().empty());
    mCard->Publish(QuorlProtocol::P_SYNC_SOURCE_LINK, {6});
    ASSERT_TRUE(PumpUntil([&] { return mView->syncSourceListSlection()->value() == 6; }));
    EXPECT_EQ(mView->GetCardObjectName(), MADIMk2FormWorld::cCardName);
}

INSTANTIATE_TEST_SUITE_P(Scale, MADIMk2OptionCardForm, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(Scales, MADIMk2OptionCardFormDrawn, ::testing::Values(1.0, 1.5));
