// Strips dragged through the drag-and-drop framework with the mouse: the
// strip source's threshold and click, blocks of strips and their picture,
// surface bank places reporting to a real bank switcher manager, and
// IP-controller strips reporting to a recording manager. The layer widget
// is a stand-in holding two layers of four places.

#include "cStripFixture.h"

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>
#include <vector>

using namespace StripTest;

namespace StripDragTest
{
using tEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;

// Places are kept in one flat list, layer after layer, so a place's index is layer * 4 + strip.
// The last place, layer 1 strip 3, has index 7.
constexpr int cPlacesPerLayer = 4;
constexpr int cLayers = 2;

// Two layers of four receivers, one row each; the space test and block
// drops as the layer widget does them.
class cStandInLayer : public QWidget, public iChannelStripLayer
{
public:
    explicit cStandInLayer(QWidget* parent)
        : QWidget(parent)
    {
    }
    // Lights the places a block of count strips would fill from this receiver on, then answers
    // whether they fit. The highlighting is a side effect that the tests rely on, even though the
    // method is const.
    eLayersHaveSpace DoLayersHaveSpace(cChannelStripDropReceiverBase* receiver, int count) const override
    {
        // The run lit by the previous call may lie elsewhere, so all places are darkened first.
        for (cChannelStripDropReceiverBase* place : mPlaces)
            place->HoverLeave();
        const int first = mPlaces.indexOf(receiver);
        // A receiver that is not in the list gives first = -1 and lights nothing. A run reaching
        // past the last place stops there.
        for (int i = first; i >= 0 && i < mPlaces.size() && i < first + count; ++i)
            mPlaces.at(i)->HoverEnterSecondary(nullptr);
        ++mSpaceTests;
        // The forced answer comes after the lighting, so only the result is replaced.
        if (mForced >= 0)
            return eLayersHaveSpace(mForced);
        const int position = receiver->GetStripIndex();
        // Four strips at position 0 give 0 + 4 = 4 and just fit.
        if (position + count <= cPlacesPerLayer)
            return LAYER_HAS_SPACE;
        // The last layer has no next one to wrap into, so four strips at its position 2 get
        // LAYER_NO_SPACE.
        if (receiver->GetLayer() + 1 >= cLayers)
            return LAYER_NO_SPACE;
        // What is left over must fit into one further layer. Four strips at position 2 leave 2 and
        // wrap; seven would leave 5, more than the 4 places there.
        return position + count - cPlacesPerLayer <= cPlacesPerLayer ? LAYERS_HAVE_SPACE_WRAPPED
                                                                     : LAYERS_NO_SPACE_WRAPPED;
    }
    // Hands the members one by one to consecutive places through the same DropAction a single
    // strip uses. Wrapping needs no code of its own because the list runs on into the next layer:
    // from index 2, four members reach 2, 3, 4 and 5, which are layer 0 strips 2 and 3 and layer 1
    // strips 0 and 1. Members left after the last place are not assigned.
    void AssignFromBlockSource(cChannelStripDropReceiverBase* receiver, cChannelBlockDragSource* block) override
    {
        int at = mPlaces.indexOf(receiver);
        for (cChannelStripDragSource* member : block->GetMembers())
            if (at >= 0 && at < mPlaces.size())
                mPlaces.at(at++)->DropAction(member);
    }
    // The order must stay layer by layer, since both the space test and the block drop count along
    // it.
    QList<cChannelStripDropReceiverBase*> mPlaces;
    // Below zero the answer is calculated; from zero on the number itself is returned as the
    // answer.
    int mForced = -1;
    mutable int mSpaceTests = 0;
};

class cRecordingBankListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QList<tEvent> changes) override
    {
        // Batches are joined into one list. Tests can check the order of the events but not which
        // call brought them.
        for (const tEvent& event : changes)
            mEvents.push_back(event);
    }
    std::vector<tEvent> mEvents;
};

// Stands in for the IP controller's manager. It only notes what the strips report and never
// changes a strip in return, so any change seen on a strip was made by the strip itself.
class cRecordingIPCtlrManager : public iIPCtlrStripAssignments
{
public:
    struct sCall
    {
        // Tells the two kinds of call apart. An assignment has its strip in mA and leaves mB at 0;
        // a swap fills mA and mB and leaves both keys at their default.
        bool mSwap;
        UBYTE mLayer;
        UWORD mA;
        UWORD mB;
        sChannelStripKey mChannel;
        sChannelStripKey mMix;
    };
    void ChannelStripAssigned(UBYTE layer, UWORD strip, sChannelStripKey channel, sChannelStripKey mix) override
    {
        mCalls.push_back({false, layer, strip, 0, channel, mix});
    }
    void ChannelStripsSwapped(UBYTE layer, UWORD a, UWORD b) override { mCalls.push_back({true, layer, a, b, {}, {}}); }
    sChannelStripKey GetMixChannelKey() const override { return mMix; }
    // Set by the tests to choose the mix that the strips are told is current.
    sChannelStripKey mMix;
    std::vector<sCall> mCalls;
};
} // namespace StripDragTest

using namespace StripDragTest;

class StripDragAndDrop : public cStripFixture
{
protected:
    void SetUp() override
    {
        cStripFixture::SetUp();
        mBase = std::make_unique<QWidget>();
        mBase->resize(900, 500);
        // The layout, the frame and the layer are children of mBase, which deletes them. That is
        // why the fixture keeps only bare pointers to them.
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 900, 500), mBase.get());
        mFramework = std::make_unique<cDragAndDropFramework>(nullptr);
        mFramework->SetLayeredWidgetLayout(mLayout);
        mFrame = new QWidget(mBase.get());
        // The frame for sources ends at y 150 and the layer begins at y 200, so a point such as
        // (800, 60) lies over no bank place.
        mFrame->setGeometry(0, 0, 900, 150);
        mLayer = new cStandInLayer(mBase.get());
        mLayer->setGeometry(0, 200, 900, 300);
        mBase->show();
        // The unit type is set before the bank manager is built on this hardware object.
        mHardware.SetUnitType(eUnitTypeZEM120Surface);
        mBanks = std::make_unique<cUIBankSwitcherManager>("Strip Test Bank Switcher Manager", &mHardware, "");
        Pump();
    }
    void BeforeModelGoes() override
    {
        // The manager holds a pointer to mListener, which is a plain member, so it is signed off
        // while both exist. The check covers a SetUp that stopped before the manager was made.
        if (mBanks)
            mBanks->StopListeningToBankConfigurationChanges(&mListener);
        // Deleting mBase deletes the bank places. They were given mBanks and registered at
        // mFramework, so both of these go after them.
        mBase.reset();
        mFramework.reset();
        mBanks.reset();
        Pump();
    }

    void Mouse(QWidget* target, QEvent::Type type, QPoint inBase)
    {
        // Every event goes to the widget that was pressed, as with Qt's mouse grab, even when the
        // point is over another widget. The local position may therefore lie outside the target;
        // the global one tells where the mouse really is.
        const QPoint local = target->mapFrom(mBase.get(), inBase);
        // Qt's rules for the two button arguments: a move names no button but has the left one
        // held, a release names the left one with none held any more, and a press has both.
        QMouseEvent event(type, QPointF(local), QPointF(mBase->mapToGlobal(inBase)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
    static QPoint CentreInBase(QWidget* widget, QWidget* base) { return widget->mapTo(base, widget->rect().center()); }
    QPoint Centre(QWidget* widget) const { return CentreInBase(widget, mBase.get()); }
    // Press on the source, move past its threshold, over the point, and
    // (unless told) release there.
    void Drag(QWidget* source, QPoint to, bool release = true)
    {
        const QPoint from = Centre(source);
        Mouse(source, QEvent::MouseButtonPress, from);
        // This first move only starts the drag, one pixel past the threshold. The next one carries
        // it to the point.
        Mouse(source, QEvent::MouseMove, from + QPoint(At(5) + 1, 0));
        Mouse(source, QEvent::MouseMove, to);
        // Without the release the drag stays in hand, so a test can look at the picture and must
        // send the release itself.
        if (release)
            Mouse(source, QEvent::MouseButtonRelease, to);
    }

    // Two layers of four bank places of the left bank with the keys given
    // (assigned at the manager too), and the recording listener.
    void MakeBankPlaces(const std::vector<sChannelStripKey>& keys)
    {
        QList<tEvent> initial;
        for (int i = 0; i < cLayers * cPlacesPerLayer; ++i)
        {
            const UBYTE layer = UBYTE(i / cPlacesPerLayer);
            const UBYTE strip = UBYTE(i % cPlacesPerLayer);
            // Places beyond the keys given stay empty, so an empty list gives eight empty places.
            const sChannelStripKey key = i < int(keys.size()) ? keys[std::size_t(i)] : sChannelStripKey();
            auto* place =
                new cChannelStripDropReceiver(eBankLeft, layer, strip, key, Channels(), At(34), mLayer, mBanks.get());
            place->move(strip * At(60), layer * At(130));
            mLayer->mPlaces.append(place);
            initial.append({eBankLeft, layer, strip, key});
        }
        mBanks->PerformStripAssignTasks(initial, nullptr);
        // The listener joins after the first assignment, so mEvents holds only what the test
        // itself causes.
        mBanks->ListenToBankConfigurationChanges(&mListener);
        for (cChannelStripDropReceiverBase* place : mLayer->mPlaces)
        {
            place->show();
            // A bank place is registered twice because it can be dragged and also dropped on.
            mFramework->RegisterSource(place);
            mFramework->RegisterReceiver(place);
        }
    }
    cChannelStripDropReceiverBase* Place(int layer, int strip) const
    {
        return mLayer->mPlaces.at(layer * cPlacesPerLayer + strip);
    }
    cChannelStripDragSource* MakeSource(sChannelStripKey key, QPoint at)
    {
        // The frame owns the source. It lies at the origin of mBase, so positions in the frame and
        // in the base are the same.
        auto* source = new cChannelStripDragSource(key, Channels(), At(34), mFrame);
        source->move(at);
        source->show();
        mFramework->RegisterSource(source);
        return source;
    }
    ::testing::AssertionResult Reported(std::vector<tEvent> expected) const
    {
        // Compared first, because the loop below indexes both lists with one counter. The events
        // must also come in the expected order.
        if (mListener.mEvents.size() != expected.size())
            return ::testing::AssertionFailure() << mListener.mEvents.size() << " events, expected " << expected.size();
        for (std::size_t i = 0; i < expected.size(); ++i)
        {
            const tEvent& got = mListener.mEvents[i];
            const tEvent& want = expected[i];
            if (got.mBank != want.mBank || got.mLayer != want.mLayer || got.mStrip != want.mStrip ||
                got.mKey != want.mKey)
                return ::testing::AssertionFailure()
                       << "event " << i << ": layer " << int(got.mLayer) << " strip " << int(got.mStrip) << " key ("
                       << got.mKey.mType << ", " << int(got.mKey.mNumber) << "), expected layer " << int(want.mLayer)
                       << " strip " << int(want.mStrip) << " key (" << want.mKey.mType << ", " << int(want.mKey.mNumber)
                       << ")";
        }
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<QWidget> mBase;
    cLayeredWidgetLayout* mLayout = nullptr;
    std::unique_ptr<cDragAndDropFramework> mFramework;
    QWidget* mFrame = nullptr;
    cStandInLayer* mLayer = nullptr;
    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cUIBankSwitcherManager> mBanks;
    cRecordingBankListener mListener;
};

// Key numbers count from 0, so cIn1 is number 0. cNone is a default key and stands for an empty
// place.
const sChannelStripKey cIn1(eChannelStripInput, 0);
const sChannelStripKey cIn2(eChannelStripInput, 1);
const sChannelStripKey cIn3(eChannelStripInput, 2);
const sChannelStripKey cNone;

TEST_F(StripDragAndDrop, AStripSourceDragsPastItsThresholdOnly_AShortPressIsAClick)
{
    cChannelStripDragSource* source = MakeSource(cIn1, QPoint(10, 10));
    EXPECT_EQ(source->DragThreshold(), At(5));
    QSignalSpy clicks(source, &cChannelStripDragSource::MouseClicked);
    const QPoint from = Centre(source);
    Mouse(source, QEvent::MouseButtonPress, from);
    // The threshold is compared with the sideways and downward distances added together: At(5) - 2
    // + 2 is exactly At(5), which is still a click. The second attempt below moves one pixel
    // further down, making At(5) + 1, and becomes a drag.
    Mouse(source, QEvent::MouseMove, from + QPoint(At(5) - 2, 2));
    EXPECT_EQ(mFramework->Draggable(), nullptr) << "exactly the threshold in sum is no drag";
    Mouse(source, QEvent::MouseButtonRelease, from + QPoint(At(5) - 2, 2));
    EXPECT_EQ(clicks.count(), 1);

    Mouse(source, QEvent::MouseButtonPress, from);
    Mouse(source, QEvent::MouseMove, from + QPoint(At(5) - 2, 3));
    auto* draggable = dynamic_cast<cChannelStripDraggable*>(mFramework->Draggable());
    // The draggable exists only while the drag lasts, so it has to be examined before the release.
    ASSERT_NE(draggable, nullptr);
    EXPECT_EQ(draggable->GetStripWidget()->GetKey(), cIn1);
    EXPECT_EQ(draggable->GetStripWidget()->pos(), QPoint(18, 18));
    Mouse(source, QEvent::MouseButtonRelease, from + QPoint(At(5) - 2, 3));
    EXPECT_EQ(clicks.count(), 1) << "a drag's release is no click";
    EXPECT_EQ(mFramework->Draggable(), nullptr);
}

TEST_F(StripDragAndDrop, BankPlaceOntoAnother_SwapsReportingAThenB)
{
    MakeBankPlaces({cIn1, cIn2});
    Drag(Place(0, 0), Centre(Place(0, 1)));
    // The place the drag started from is reported first, with the key it receives, then the place
    // dropped on.
    EXPECT_TRUE(Reported({{eBankLeft, 0, 0, cIn2}, {eBankLeft, 0, 1, cIn1}}));
    EXPECT_EQ(Place(0, 0)->GetKey(), cIn2);
    EXPECT_EQ(Place(0, 1)->GetKey(), cIn1);
    EXPECT_EQ(Place(0, 1)->GetStripWidget()->GetKey(), cIn1) << "the picture changes at once";
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(eBankLeft, 0, 0), cIn2);
    EXPECT_EQ(mBanks->GetAssignedChannelStripKey(eBankLeft, 0, 1), cIn1);
    EXPECT_TRUE(Place(0, 1)->GetHighlight()->isHidden()) << "every receiver left after the drop";

    // Back onto its own place: nothing.
    mListener.mEvents.clear();
    // The first move does pass the threshold, so a drag begins. It ends over the place it came
    // from, which must report nothing.
    Drag(Place(0, 0), Centre(Place(0, 0)) + QPoint(0, 1));
    EXPECT_TRUE(Reported({}));
}

TEST_F(StripDragAndDrop, BankPlaceOntoEmptyMoves_OutOfEveryReceiverClears_EmptyIsNotDragged)
{
    MakeBankPlaces({cIn1, cIn2, cIn3});
    Drag(Place(0, 0), Centre(Place(1, 3)));
    // A move is a swap with an empty place: the source takes the empty key and is reported first,
    // then the target takes cIn1.
    EXPECT_TRUE(Reported({{eBankLeft, 0, 0, cNone}, {eBankLeft, 1, 3, cIn1}}));

    mListener.mEvents.clear();
    // The point is above the layer, over no receiver, and the drag is kept in hand so the icon can
    // be followed from place to place.
    Drag(Place(0, 1), QPoint(800, 60), false);
    auto* draggable = dynamic_cast<cChannelStripDraggable*>(mFramework->Draggable());
    ASSERT_NE(draggable, nullptr);
    EXPECT_EQ(draggable->GetShownIcon(), QStringLiteral("DELETE_LIST"));
    Mouse(Place(0, 1), QEvent::MouseMove, Centre(Place(0, 2)));
    EXPECT_EQ(draggable->GetShownIcon(), QStringLiteral("SWAP"));
    EXPECT_FALSE(Place(0, 2)->GetHighlight()->isHidden());
    EXPECT_EQ(Place(0, 2)->GetHighlight()->GetColour(), QColor(255, 0, 0, 130));
    Mouse(Place(0, 1), QEvent::MouseMove, Centre(Place(0, 1)));
    EXPECT_EQ(draggable->GetShownIcon(), QString()) << "over its own place: no icon";
    // The drag leaves its own place again before the release, because only a release outside every
    // receiver clears the place.
    Mouse(Place(0, 1), QEvent::MouseMove, QPoint(800, 60));
    Mouse(Place(0, 1), QEvent::MouseButtonRelease, QPoint(800, 60));
    EXPECT_TRUE(Reported({{eBankLeft, 0, 1, cNone}}));
    EXPECT_EQ(Place(0, 1)->GetKey(), cNone);

    mListener.mEvents.clear();
    // This place was emptied by the first drag of this test.
    EXPECT_FALSE(Place(0, 0)->IsDraggable());
    Drag(Place(0, 0), Centre(Place(0, 2)));
    EXPECT_TRUE(Reported({}));
}

// A block of four dropped on the second-to-last place fills the last two
// places of the layer and the first two of the next, one event each.
TEST_F(StripDragAndDrop, ABlockOfFourWrapsIntoTheNextLayer_ItsPictureTellsSo)
{
    MakeBankPlaces({});
    QList<cChannelStripDragSource*> sources;
    // The sources stand in one row, At(44) apart, with the keys of inputs 0 to 3.
    for (UBYTE n = 0; n < 4; ++n)
        sources.append(MakeSource(sChannelStripKey(eChannelStripInput, n), QPoint(10 + n * At(44), 10)));
    auto* block = new cChannelBlockDragSource(mFrame);
    block->AddBlockMembers(sources);
    mFramework->RegisterSource(block);
    EXPECT_FALSE(block->isHidden());

    Drag(block, Centre(Place(0, 2)), false);
    auto* picture = dynamic_cast<cDraggableBlock*>(mFramework->Draggable());
    ASSERT_NE(picture, nullptr);
    // Position 2 plus four strips exceeds the layer by 2, and the next layer has room for them.
    EXPECT_EQ(picture->GetHoverState(), iChannelStripLayer::LAYERS_HAVE_SPACE_WRAPPED);
    EXPECT_EQ(picture->GetShownIcon(), QStringLiteral("INFORMATION"));
    EXPECT_EQ(picture->GetMessage()->GetText(), QStringLiteral("Will wrap to next layer!"));
    // QRect's right() is the last column inside the rectangle, so it is compared with width() - 1.
    EXPECT_GE(picture->width() - 1, picture->GetMessage()->geometry().right()) << "the message stays inside";
    // The block covers indices 2 to 5. Index 3 is the end of the first layer and index 5 the last
    // place reached in the second.
    EXPECT_FALSE(Place(0, 3)->GetHighlight()->isHidden()) << "the places the block would fill are lit";
    EXPECT_FALSE(Place(1, 1)->GetHighlight()->isHidden());
    // The release goes to the block, which is the source that was pressed, not to the place under
    // the mouse.
    Mouse(block, QEvent::MouseButtonRelease, Centre(Place(0, 2)));

    EXPECT_TRUE(Reported({{eBankLeft, 0, 2, sChannelStripKey(eChannelStripInput, 0)},
                          {eBankLeft, 0, 3, sChannelStripKey(eChannelStripInput, 1)},
                          {eBankLeft, 1, 0, sChannelStripKey(eChannelStripInput, 2)},
                          {eBankLeft, 1, 1, sChannelStripKey(eChannelStripInput, 3)}}));
    EXPECT_TRUE(block->isHidden()) << "a drop on a receiver clears the block";
    EXPECT_TRUE(block->GetMembers().isEmpty());
    // While they are members the strips cannot be dragged singly; clearing the block gives that
    // back.
    EXPECT_TRUE(sources.first()->IsDraggable());

    // Each answer of the space test, as the picture shows it.
    struct sLook
    {
        int mState;
        const char* mIcon;
        const char* mText;
    };
    const sLook looks[] = {
        {0, "TICK_LIST", ""},
        {1, "INFORMATION", "Will wrap to next layer!"},
        {2, "WARNING", "Will wrap to next layer! Not enough space for all strips."},
        {3, "WARNING", "Not enough space for all strips."},
    };
    // This picture has no parent and no drag behind it. HoverEnter is called directly, and the
    // layer's forced answer supplies the four states without needing a matching arrangement of
    // places.
    cDraggableBlock look(4, At(42), nullptr);
    for (const sLook& l : looks)
    {
        mLayer->mForced = l.mState;
        // The same picture is used for all rows, so each one must also replace the previous row's
        // icon and text. Row 0 follows no other, and its text is empty.
        look.HoverEnter(Place(0, 0));
        EXPECT_EQ(look.GetShownIcon(), QString::fromLatin1(l.mIcon)) << l.mState;
        EXPECT_EQ(look.GetMessage()->GetText(), QString::fromLatin1(l.mText)) << l.mState;
    }
    look.HoverLeave();
    EXPECT_TRUE(look.GetMessage()->isHidden());
}

// Order keys: the index within the kind, FX returns after 64. Keys that
// clash keep every member, in the order given.
TEST_F(StripDragAndDrop, BlockMembersOrderedByIndex_ClashingKeysAllKept)
{
    cChannelStripDragSource* in3 = MakeSource(sChannelStripKey(eChannelStripInput, 3), QPoint(10 + 3 * At(44), 10));
    cChannelStripDragSource* in1 = MakeSource(sChannelStripKey(eChannelStripInput, 1), QPoint(10 + 1 * At(44), 10));
    cChannelStripDragSource* in2 = MakeSource(sChannelStripKey(eChannelStripInput, 2), QPoint(10 + 2 * At(44), 10));
    auto* block = new cChannelBlockDragSource(mFrame);
    // Given out of order and with in1 twice, to show the sorting and the removal of the repeat.
    block->AddBlockMembers({in3, in1, in2, in1});
    EXPECT_EQ(block->GetMembers(), (QList<cChannelStripDragSource*>{in1, in2, in3})) << "a source is a member once";
    EXPECT_FALSE(block->IsMultiRow());
    // The block is as high as one strip plus a margin of At(4) above and below.
    EXPECT_EQ(block->geometry().height(), in1->height() + 2 * At(4));
    EXPECT_FALSE(in1->IsDraggable());
    // With this attribute Qt passes mouse events by the strip to the widget beneath, so a press on
    // a member can reach the block instead.
    EXPECT_TRUE(in1->testAttribute(Qt::WA_TransparentForMouseEvents));
    block->ClearBlockMembers();
    EXPECT_TRUE(in1->IsDraggable());
    EXPECT_FALSE(in1->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(block->GetBlockState(), 0);

    // Inputs sort by their own number and an FX return by 64 plus its channel number. Channel 2
    // therefore gets 66, the same as input 66.
    cChannelStripDragSource* in66 = MakeSource(sChannelStripKey(eChannelStripInput, 66), QPoint(10, 80));
    // The FX return channel of index 2 is strip 1's left half.
    cChannelStripDragSource* fxReturn2 = MakeSource(sChannelStripKey(eChannelStripFXReturn, 1), QPoint(100, 80));
    cChannelStripDragSource* in65 = MakeSource(sChannelStripKey(eChannelStripInput, 65), QPoint(200, 80));
    // The lines checking the channel confirm the number the clash depends on. If it were not 2,
    // the order expected below would prove nothing.
    ASSERT_NE(Channel(eChannelStripFXReturn, 1), nullptr);
    ASSERT_EQ(Channel(eChannelStripFXReturn, 1)->GetChannelNumber(), 2);
    block->AddBlockMembers({fxReturn2, in66, in65, in1});
    // The order keys are 1, 65, 66 and 66. The FX return stands before in66 because it was given
    // first.
    EXPECT_EQ(block->GetMembers(), (QList<cChannelStripDragSource*>{in1, in65, fxReturn2, in66}));
    // in1 stands at y 10 and the others at y 80.
    EXPECT_TRUE(block->IsMultiRow());

    block->ClearBlockMembers();
    // The model has no input of number 200, so the source is left out and the block stays as if
    // nothing had been added.
    block->AddBlockMembers({MakeSource(sChannelStripKey(eChannelStripInput, 200), QPoint(300, 80))});
    EXPECT_TRUE(block->GetMembers().isEmpty()) << "no channel, no member";
    EXPECT_TRUE(block->isHidden());
    EXPECT_TRUE(block->GetBlockGeometry().isNull());
}

TEST_F(StripDragAndDrop, IPStripsTakeTheTargetMixOfTheTable)
{
    cRecordingIPCtlrManager manager;
    cIPCtlrChannelStripDropReceiver strip(0, 0, cIn1, cNone, &manager, Channels(), At(34), nullptr);
    const sChannelStripKey matrix1(eChannelStripMonoMatrix, 0);
    const sChannelStripKey aux3(eChannelStripMonoAux, 2);
    const sChannelStripKey group(eChannelStripMonoGroup, 0);
    const sChannelStripKey fxReturn(eChannelStripFXReturn, 0);
    const sChannelStripKey main(eChannelStripMain, 0);
    const sChannelStripKey dca(eChannelStripDCA, 0);
    struct sRow
    {
        sChannelStripKey mMix;
        sChannelStripKey mDragged;
        sChannelStripKey mTarget;
    };
    // Each row gives the current mix, the strip dragged in and the mix it should be shown with;
    // cNone means none. With a matrix as the mix, the aux, main and group rows take it while the
    // input and FX return rows do not. With an aux as the mix, the input, FX return and group rows
    // take it, but the aux, DCA and FX send rows do not.
    const sRow rows[] = {
        {matrix1, cIn1, cNone},
        {matrix1, aux3, matrix1},
        {matrix1, main, matrix1},
        {matrix1, group, matrix1},
        {matrix1, fxReturn, cNone},
        {aux3, cIn1, aux3},
        {aux3, aux3, cNone},
        {aux3, fxReturn, aux3},
        {aux3, group, aux3},
        {aux3, dca, cNone},
        {aux3, sChannelStripKey(eChannelStripMonoFXSend, 0), cNone},
    };
    for (const sRow& row : rows)
    {
        // The strip asks the manager for the current mix on each calculation, so one strip can
        // serve all the rows.
        manager.mMix = row.mMix;
        EXPECT_EQ(strip.CalculateTargetMixKeyFromSourceKey(row.mDragged), row.mTarget)
            << "mix " << row.mMix.mType << " dragged " << row.mDragged.mType;
    }
    cTraceCapture capture;
    // Both type values get the empty key and print the message once each, which makes the two
    // counted below.
    EXPECT_EQ(strip.CalculateTargetMixKeyFromSourceKey(sChannelStripKey(eChannelStripType(9), 0)), cNone);
    EXPECT_EQ(strip.CalculateTargetMixKeyFromSourceKey(sChannelStripKey(eChannelStripType(17), 0)), cNone);
    EXPECT_EQ(capture.CountPrinted("Invalid channel type"), 2);

    // A strip dropped from a source is reported with the mix of the table.
    manager.mMix = aux3;
    cChannelStripDragSource source(cIn2, Channels(), At(34), nullptr);
    // DropAction is called directly, without mouse or framework. An input under aux3 takes aux3,
    // as in the table.
    strip.DropAction(&source);
    // An assertion rather than an expectation, because the next lines read the first entry.
    ASSERT_EQ(manager.mCalls.size(), 1u);
    EXPECT_FALSE(manager.mCalls[0].mSwap);
    EXPECT_EQ(manager.mCalls[0].mChannel, cIn2);
    EXPECT_EQ(manager.mCalls[0].mMix, aux3);
    EXPECT_EQ(strip.GetKey(), cIn2);
    EXPECT_EQ(strip.GetMixKey(), aux3);
}

// Within a layer the manager swaps the two strips; across layers each
// strip takes the other's channel and mix (the manager's swap works within
// one layer only).
TEST_F(StripDragAndDrop, IPStripsSwapWithinALayer_AcrossLayersEachTakesTheOthers)
{
    cRecordingIPCtlrManager manager;
    const sChannelStripKey aux1(eChannelStripMonoAux, 0);
    const sChannelStripKey aux2(eChannelStripMonoAux, 1);
    // The arguments are layer, strip, channel and mix, so a and b share layer 0 and c is in layer
    // 2.
    auto* a = new cIPCtlrChannelStripDropReceiver(0, 1, cIn1, aux1, &manager, Channels(), At(34), mLayer);
    auto* b = new cIPCtlrChannelStripDropReceiver(0, 3, cIn2, aux2, &manager, Channels(), At(34), mLayer);
    auto* c = new cIPCtlrChannelStripDropReceiver(2, 0, cIn3, aux2, &manager, Channels(), At(34), mLayer);
    b->DropAction(a);
    ASSERT_EQ(manager.mCalls.size(), 1u);
    EXPECT_TRUE(manager.mCalls[0].mSwap);
    EXPECT_EQ(manager.mCalls[0].mLayer, 0);
    // The strip dropped on is named first and the dragged one second.
    EXPECT_EQ(manager.mCalls[0].mA, 3);
    EXPECT_EQ(manager.mCalls[0].mB, 1);

    manager.mCalls.clear();
    // a still holds cIn1 and aux1 here. Within a layer the strips only report the swap and leave
    // the exchange to the manager, and this one moves nothing.
    c->DropAction(a);
    ASSERT_EQ(manager.mCalls.size(), 2u);
    for (const auto& call : manager.mCalls)
        EXPECT_FALSE(call.mSwap) << "no swap across layers";
    // The dragged strip is reported first, taking cIn3 and its mix aux2 from c. The entry after it
    // gives c what a held before, so those keys must be read before either strip changes.
    EXPECT_EQ(manager.mCalls[0].mLayer, 0);
    EXPECT_EQ(manager.mCalls[0].mA, 1);
    EXPECT_EQ(manager.mCalls[0].mChannel, cIn3);
    EXPECT_EQ(manager.mCalls[0].mMix, aux2);
    EXPECT_EQ(manager.mCalls[1].mLayer, 2);
    EXPECT_EQ(manager.mCalls[1].mA, 0);
    EXPECT_EQ(manager.mCalls[1].mChannel, cIn1);
    EXPECT_EQ(manager.mCalls[1].mMix, aux1);
    // Across layers the strips take over the keys themselves, unlike after the swap above.
    EXPECT_EQ(a->GetKey(), cIn3);
    EXPECT_EQ(c->GetKey(), cIn1);
    EXPECT_EQ(c->GetMixKey(), aux1);

    manager.mCalls.clear();
    // A null receiver means the drag ended outside every receiver. The strip reports one
    // assignment with both keys empty.
    a->DropEvent(nullptr);
    ASSERT_EQ(manager.mCalls.size(), 1u);
    EXPECT_EQ(manager.mCalls[0].mChannel, cNone) << "dragged out: emptied";
    EXPECT_EQ(manager.mCalls[0].mMix, cNone);
}

TEST_F(StripDragAndDrop, TheIPMixBarFollowsItsMixUntilAnotherMix)
{
    cRecordingIPCtlrManager manager;
    const sChannelStripKey aux1(eChannelStripMonoAux, 0);
    const sChannelStripKey aux2(eChannelStripMonoAux, 1);
    cIPCtlrChannelStripDropReceiver strip(0, 0, cIn1, aux1, &manager, Channels(), At(34), nullptr);
    // The bar lies 35 percent down the strip, 10 pixels in from each side and 4 high. The position
    // is cut to a whole pixel: a height of 130 gives 45.5 and so 45.
    EXPECT_EQ(strip.GetMixBar()->geometry(), QRect(10, int(0.35 * strip.height()), strip.width() - 20, 4));
    // In Qt, lighter(125) is 25 percent brighter, so the bar is not in the channel's plain colour.
    EXPECT_EQ(strip.GetMixBar()->GetColour(), Channel(eChannelStripMonoAux, 0)->GetQColour().lighter(125));
    // Nothing is called on the strip here; the channel's own change has to reach the bar.
    Channel(eChannelStripMonoAux, 0)->SetColour(eLCDBacklightColours(3));
    EXPECT_EQ(strip.GetMixBar()->GetColour(), cProjectUIUtility::GetQColour(3).lighter(125));

    strip.UpdateChannelKeys(cIn1, aux2);
    // UpdateChannelKeys changes only the display. The constructor must not have reported anything
    // either, as the list was never cleared.
    EXPECT_TRUE(manager.mCalls.empty()) << "shown, not reported";
    const QColor second = strip.GetMixBar()->GetColour();
    // If the strip still followed aux1, this change would recolour the bar although aux2 is shown.
    Channel(eChannelStripMonoAux, 0)->SetColour(eLCDBacklightColours(5));
    EXPECT_EQ(strip.GetMixBar()->GetColour(), second) << "the earlier mix no longer reaches it";

    strip.UpdateMixChannel(cNone);
    // Without a mix the bar becomes fully transparent.
    EXPECT_EQ(strip.GetMixBar()->GetColour().alpha(), 0);
    // The mix is given here and only the channel is missing, so the bar needs both keys to have a
    // visible colour.
    cIPCtlrChannelStripDropReceiver empty(0, 1, cNone, aux1, &manager, Channels(), At(34), nullptr);
    EXPECT_EQ(empty.GetMixBar()->GetColour().alpha(), 0) << "an empty strip shows no mix";
}
