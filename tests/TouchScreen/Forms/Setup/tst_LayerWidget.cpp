// A bank's chain of six strip layers with recording receivers: the space
// test and its highlights, block drops spilling down the chain, the row
// kept between its spacers, and bank reports reaching their strip.

#include "ZEMQtGUIComponents/ChannelStrips/cStripFixture.h"

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/Control/cLayerWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"

#include <QHBoxLayout>
#include <QPointer>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace LayerWidgetTest
{
// Six linked layers of eight slots each are built under a host widget that is never shown, and
// drops, keys and reports are then pushed into them by direct calls. A call enters at one layer
// and can go on into the layer that one was constructed with, so index 0 is the top of the chain
// and index 5 its end. The receivers note what reaches them, and the tests compare those notes and
// the highlights with the expected slots. The host owns the widgets; the fixture's array only
// points at them.
constexpr int cLayers = 6;
constexpr int cStrips = 8;

class cRecordingReceiver : public cChannelStripDropReceiverBase
{
public:
    cRecordingReceiver(UBYTE layer, UBYTE strip, QWidget* parent)
        : cChannelStripDropReceiverBase(layer, strip, sChannelStripKey(), nullptr, 40, parent)
    {
    }
    // Does not call the base class, so a drop leaves nothing but the pointer behind; the tests
    // compare these pointers and never follow them.
    void DropAction(cDragSource* source) override { mDropped.push_back(source); }
    void RecreateStripWidget(sChannelStripKey key) override
    {
        mShown.push_back(key);
        cChannelStripDropReceiverBase::RecreateStripWidget(key);
    }
    // isHidden() tells whether the highlight itself was hidden; isVisible() would be false for all
    // of them as long as the host is not shown.
    bool Lit() const { return !GetHighlight()->isHidden(); }

    std::vector<cDragSource*> mDropped;
    std::vector<sChannelStripKey> mShown;
};

class LayerWidget : public cStripFixture
{
protected:
    void SetUp() override
    {
        cStripFixture::SetUp();
        mHost = std::make_unique<QWidget>();
        // Built from the last layer up, each spilling into the one below it.
        cLayerWidget* next = nullptr;
        for (int layer = cLayers - 1; layer >= 0; --layer)
        {
            mLayers[size_t(layer)] = new cLayerWidget(next, mHost.get());
            mLayers[size_t(layer)]->setObjectName(QStringLiteral("StripAssignLayerWidget%1").arg(layer));
            next = mLayers[size_t(layer)];
            for (int strip = 0; strip < cStrips; ++strip)
                next->AddStrip(UBYTE(strip), new cRecordingReceiver(UBYTE(layer), UBYTE(strip), next));
        }
    }
    // Deletes the host and, through Qt's parent ownership, the layers, their receivers and the
    // sources made by Sources(). The pointers in mLayers dangle from here on.
    void BeforeModelGoes() override { mHost.reset(); }

    cRecordingReceiver* At(int layer, int strip) const
    {
        // The cast is unchecked and holds only for slots filled with a cRecordingReceiver. The
        // bank report test puts another type in layer 1, so it keeps its own pointers.
        return static_cast<cRecordingReceiver*>(mLayers[size_t(layer)]->GetReceiver(UBYTE(strip)));
    }
    // Layer and strip of every lit receiver.
    std::vector<std::pair<int, int>> Lit() const
    {
        std::vector<std::pair<int, int>> lit;
        for (int layer = 0; layer < cLayers; ++layer)
            for (int strip = 0; strip < cStrips; ++strip)
                if (At(layer, strip)->Lit())
                    lit.emplace_back(layer, strip);
        return lit;
    }
    QList<cChannelStripDragSource*> Sources(int count)
    {
        QList<cChannelStripDragSource*> sources;
        for (int i = 0; i < count; ++i)
            sources.append(new cChannelStripDragSource(sChannelStripKey(eChannelStripInput, UBYTE(i)), Channels(), 40,
                                                       mHost.get()));
        return sources;
    }

    std::unique_ptr<QWidget> mHost;
    std::array<cLayerWidget*, cLayers> mLayers{};
};

TEST_F(LayerWidget, TheSpaceTestAnswersAndLightsTheSlotsABlockWouldFill)
{
    using tLit = std::vector<std::pair<int, int>>;
    // Six from slot 4 put four in layer 0 and two in layer 1, hence the wrapped answer. Three from
    // layer 5, slot 6 find two slots and no layer below, so the answer is the plain
    // LAYER_NO_SPACE; the slots that do exist are lit all the same.
    const struct
    {
        int mLayer;
        int mStrip;
        int mCount;
        eLayersHaveSpace mAnswer;
        tLit mLit;
    } cases[] = {
        {0, 4, 3, iChannelStripLayer::LAYER_HAS_SPACE, {{0, 4}, {0, 5}, {0, 6}}},
        {0, 4, 6, iChannelStripLayer::LAYERS_HAVE_SPACE_WRAPPED, {{0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 0}, {1, 1}}},
        // 6 + 8 slots are left from layer 4, strip 2.
        {4,
         2,
         16,
         iChannelStripLayer::LAYERS_NO_SPACE_WRAPPED,
         {{4, 2},
          {4, 3},
          {4, 4},
          {4, 5},
          {4, 6},
          {4, 7},
          {5, 0},
          {5, 1},
          {5, 2},
          {5, 3},
          {5, 4},
          {5, 5},
          {5, 6},
          {5, 7}}},
        {5, 6, 3, iChannelStripLayer::LAYER_NO_SPACE, {{5, 6}, {5, 7}}},
        {3, 7, 1, iChannelStripLayer::LAYER_HAS_SPACE, {{3, 7}}},
    };
    for (const auto& c : cases)
    {
        // A zero count clears only the layer it is called on, so each layer needs its own call, or
        // the lights of the previous case would show up in Lit().
        for (cLayerWidget* layer : mLayers)
            layer->DoLayersHaveSpace(0, 0);
        EXPECT_EQ(c.mAnswer, mLayers[size_t(c.mLayer)]->DoLayersHaveSpace(At(c.mLayer, c.mStrip), c.mCount))
            << c.mLayer << "/" << c.mStrip << " x" << c.mCount;
        EXPECT_EQ(c.mLit, Lit()) << c.mLayer << "/" << c.mStrip << " x" << c.mCount;
    }

    // A layer the test does not reach keeps its highlight; this layer's are
    // cleared even for an empty block, which lights nothing.
    for (cLayerWidget* layer : mLayers)
        layer->DoLayersHaveSpace(0, 0);
    // Lights 0/6, 0/7, 1/0 and 1/1. The next test fits in layer 0, so it turns off 0/6 and 0/7 but
    // leaves the two lights in layer 1.
    mLayers[0]->DoLayersHaveSpace(6, 4);
    EXPECT_EQ(iChannelStripLayer::LAYER_HAS_SPACE, mLayers[0]->DoLayersHaveSpace(1, 2));
    EXPECT_EQ((tLit{{0, 1}, {0, 2}, {1, 0}, {1, 1}}), Lit());
    EXPECT_EQ(iChannelStripLayer::LAYER_HAS_SPACE, mLayers[0]->DoLayersHaveSpace(1, 0));
    EXPECT_EQ((tLit{{1, 0}, {1, 1}}), Lit());

    // A receiver of another layer counts as the first slot.
    EXPECT_EQ(0, mLayers[2]->IndexOf(At(3, 5)));
    EXPECT_EQ(iChannelStripLayer::LAYER_HAS_SPACE, mLayers[2]->DoLayersHaveSpace(At(3, 5), 2));
    EXPECT_TRUE(At(2, 0)->Lit() && At(2, 1)->Lit() && !At(2, 2)->Lit());
}

TEST_F(LayerWidget, ADroppedBlockFillsSlotBySlotAndSpillsDownTheChain)
{
    const QList<cChannelStripDragSource*> six = Sources(6);
    // Slots 4 to 7 take members 0 to 3, and members 4 and 5 go on to slots 0 and 1 of layer 1. The
    // neighbours 0/3 and 1/2 must stay empty.
    mLayers[0]->AssignMultiple(At(0, 4), six);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::vector<cDragSource*>{six[i]}, At(0, 4 + i)->mDropped) << i;
    EXPECT_EQ(std::vector<cDragSource*>{six[4]}, At(1, 0)->mDropped);
    EXPECT_EQ(std::vector<cDragSource*>{six[5]}, At(1, 1)->mDropped);
    EXPECT_TRUE(At(0, 3)->mDropped.empty() && At(1, 2)->mDropped.empty());

    // Past the end of the last layer the rest is not assigned.
    const QList<cChannelStripDragSource*> three = Sources(3);
    // Layer 5 was built with a null next layer, so three[2] has nowhere to go after slots 6 and 7.
    mLayers[5]->AssignMultiple(6, three);
    EXPECT_EQ(std::vector<cDragSource*>{three[0]}, At(5, 6)->mDropped);
    EXPECT_EQ(std::vector<cDragSource*>{three[1]}, At(5, 7)->mDropped);

    // A block's members in the block's order, through the receivers' hook.
    cChannelBlockDragSource block(mHost.get());
    block.AddBlockMembers(Sources(2));
    // Slot 7 is the last of its layer, so even a block of two crosses into layer 4.
    mLayers[3]->AssignFromBlockSource(At(3, 7), &block);
    EXPECT_EQ(std::vector<cDragSource*>{block.GetMembers()[0]}, At(3, 7)->mDropped);
    EXPECT_EQ(std::vector<cDragSource*>{block.GetMembers()[1]}, At(4, 0)->mDropped);
}

TEST_F(LayerWidget, TheRowKeepsItsSpacers_ATakenPositionReplacesItsReceiver_ShortKeyListsAreTraced)
{
    cLayerWidget* layer = mLayers[2];
    const auto layout = [layer] { return static_cast<QHBoxLayout*>(layer->layout()); };
    EXPECT_EQ(nullptr, layer->GetReceiver(cStrips));
    EXPECT_EQ(int(200 * cScreenScaling::GetScalingFactor()), layout()->contentsMargins().right());

    // QPointer turns null when its object is deleted. No event loop runs before the check, so
    // AddStrip() must delete the old receiver at once, not through deleteLater().
    QPointer<cChannelStripDropReceiverBase> old = layer->GetReceiver(3);
    auto* replacement = new cRecordingReceiver(2, 3, layer);
    layer->AddStrip(3, replacement);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(replacement, layer->GetReceiver(3));
    EXPECT_EQ(cStrips + 2, layout()->count());

    // Takes out the receivers but not the two spacers, so strips added later must go between them:
    // position 0 lands at layout item 1.
    layer->RemoveStrips();
    EXPECT_EQ(0, layer->GetStripCount());
    EXPECT_EQ(nullptr, layer->GetReceiver(0));
    EXPECT_EQ(2, layout()->count());
    auto* first = new cRecordingReceiver(2, 0, layer);
    auto* second = new cRecordingReceiver(2, 1, layer);
    layer->AddStrip(0, first);
    layer->AddStrip(1, second);
    ASSERT_EQ(4, layout()->count());
    EXPECT_NE(nullptr, layout()->itemAt(0)->spacerItem());
    EXPECT_EQ(first, layout()->itemAt(1)->widget());
    EXPECT_EQ(second, layout()->itemAt(2)->widget());
    EXPECT_NE(nullptr, layout()->itemAt(3)->spacerItem());

    cTraceCapture trace(false);
    const sChannelStripKey key(eChannelStripInput, 9);
    layer->AddStrip(2, new cRecordingReceiver(2, 2, layer));
    layer->UpdateStrips({key, key});
    EXPECT_TRUE(trace.Contains("given 2 channels for 3 strips"));
    EXPECT_EQ(std::vector<sChannelStripKey>{key}, first->mShown);
    EXPECT_EQ(std::vector<sChannelStripKey>{key}, second->mShown);
    EXPECT_TRUE(static_cast<cRecordingReceiver*>(layer->GetReceiver(2))->mShown.empty());
}

TEST_F(LayerWidget, ABankReportReachesTheBankStripItNames)
{
    cLayerWidget* layer = mLayers[1];
    layer->RemoveStrips();
    auto* bankStrip = new cChannelStripDropReceiver(eBankLeft, 1, 0, sChannelStripKey(), nullptr, 40, layer);
    auto* other = new cRecordingReceiver(1, 1, layer);
    layer->AddStrip(0, bankStrip);
    layer->AddStrip(1, other);
    cUIBankSwitcherManager::sUIStripAssignmentEvent event;
    event.mBank = eBankLeft;
    event.mLayer = 1;
    event.mKey = sChannelStripKey(eChannelStripInput, 4);
    // Strip 1 holds a receiver that is not a bank strip, strip 5 holds nothing, and strip 0 is the
    // bank strip. The first two reports must pass without an update of the recording receiver.
    for (UBYTE strip : {UBYTE(1), UBYTE(5), UBYTE(0)})
    {
        event.mStrip = strip;
        layer->BankConfigChanged(event);
    }
    EXPECT_EQ(event.mKey, bankStrip->GetKey());
    EXPECT_TRUE(other->mShown.empty());
}
} // namespace LayerWidgetTest
