// The places of the custom metering editor: which drops a place accepts,
// the signals each drop gives, and a strip dragged out of the layout with
// the mouse (solid red while over nothing; the owner told with the place
// already empty).

#include "cStripFixture.h"

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"

#include <QMouseEvent>

#include <memory>
#include <string>
#include <vector>

using namespace StripTest;

class MeterStripDropReceiver : public cStripFixture
{
protected:
    void SetUp() override
    {
        cStripFixture::SetUp();
        mBase = std::make_unique<QWidget>();
        mBase->resize(600, 300);
        // gap 0, A 1, gap 2, B 3, gap 4 in row 0.
        for (int i = 0; i < 5; ++i)
        {
            cMeterStripDropReceiver* place =
                i % 2 ? new cMeterStripDropReceiver(sChannelStripKey(eChannelStripInput, UBYTE(i)), Channels(),
                                                    mBase.get())
                      : new cMeterStripDropReceiver(Channels(), mBase.get());
            place->SetIndexInRow(i);
            place->SetRowIndex(0);
            place->move(i * 60, 50);
            Record(place, std::to_string(i));
            mPlaces.push_back(place);
        }
    }
    void BeforeModelGoes() override { mBase.reset(); }
    void Record(cMeterStripDropReceiver* place, const std::string& name)
    {
        QObject::connect(place, &cMeterStripDropReceiver::EmptyFilled,
                         [this, name] { mLog.push_back(name + " filled"); });
        QObject::connect(place, &cMeterStripDropReceiver::StateChanged,
                         [this, name] { mLog.push_back(name + " changed"); });
        QObject::connect(place, &cMeterStripDropReceiver::StripRemoved, [this, name, place] {
            mLog.push_back(name + " removed");
            mKeyWhenRemoved = place->GetKey();
        });
    }
    // As the framework does it: the receiver's drop, then the source's end.
    void Drop(cMeterStripDropReceiver* from, cMeterStripDropReceiver* onto)
    {
        onto->DropAction(from);
        from->DropEvent(onto);
    }

    std::unique_ptr<QWidget> mBase;
    std::vector<cMeterStripDropReceiver*> mPlaces;
    std::vector<std::string> mLog;
    sChannelStripKey mKeyWhenRemoved{eChannelStripMIDI, 99};
};

using tLog = std::vector<std::string>;

TEST_F(MeterStripDropReceiver, SwapsMovesAndRefusals_TheirSignals)
{
    cMeterStripDropReceiver* a = mPlaces[1];
    cMeterStripDropReceiver* b = mPlaces[3];
    const sChannelStripKey keyA = a->GetKey();
    const sChannelStripKey keyB = b->GetKey();

    // Filled onto filled: a swap.
    Drop(a, b);
    EXPECT_EQ(a->GetKey(), keyB);
    EXPECT_EQ(b->GetKey(), keyA);
    EXPECT_EQ(mLog, (tLog{"1 changed", "3 changed"}));

    // Onto the gap right before or after it: refused, nothing at all.
    mLog.clear();
    EXPECT_FALSE(mPlaces[2]->AcceptsDrop(a));
    EXPECT_FALSE(mPlaces[0]->AcceptsDrop(a));
    Drop(a, mPlaces[2]);
    EXPECT_TRUE(mLog.empty());
    EXPECT_TRUE(mPlaces[2]->IsEmpty());

    // Into a gap two places away: the gap fills, the place empties.
    Drop(a, mPlaces[4]);
    EXPECT_EQ(mPlaces[4]->GetKey(), keyB);
    EXPECT_FALSE(mPlaces[4]->IsEmpty());
    EXPECT_EQ(mLog, (tLog{"1 removed", "4 filled", "4 changed"}));
    EXPECT_EQ(a->GetKey(), sChannelStripKey());
    EXPECT_EQ(mKeyWhenRemoved, sChannelStripKey());

    // The key a filled place shows already: no signal.
    mLog.clear();
    cChannelStripDragSource same(keyA, Channels(), At(27), nullptr);
    b->DropAction(&same);
    EXPECT_TRUE(mLog.empty());

    // From a plain source: a gap that allows no drops refuses, a filled
    // place accepts.
    cChannelStripDragSource source(sChannelStripKey(eChannelStripMonoAux, 0), Channels(), At(27), nullptr);
    mPlaces[0]->SetDropAllowed(false);
    EXPECT_FALSE(mPlaces[0]->AcceptsDrop(&source));
    mPlaces[0]->DropAction(&source);
    EXPECT_TRUE(mLog.empty());
    b->DropAction(&source);
    EXPECT_EQ(mLog, (tLog{"3 changed"}));
    EXPECT_EQ(b->GetKey(), sChannelStripKey(eChannelStripMonoAux, 0));
    // Another row's gap goes by its own permission.
    mPlaces[2]->SetRowIndex(1);
    EXPECT_TRUE(mPlaces[2]->AcceptsDrop(mPlaces[3]));
}

TEST_F(MeterStripDropReceiver, GapsAreNarrowUnlessAtTheEnd_TheHighlightPlacedByPosition)
{
    cMeterStripDropReceiver* gap = mPlaces[2];
    gap->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
    EXPECT_EQ(gap->maximumWidth(), 20);
    EXPECT_EQ(gap->minimumWidth(), 10);
    EXPECT_EQ(gap->GetHighlight()->x(), (gap->width() - gap->GetHighlight()->width()) / 2);
    gap->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_LEFT);
    EXPECT_EQ(gap->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(gap->GetHighlight()->x(), 0);
    gap->resize(200, gap->height());
    gap->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_RIGHT);
    EXPECT_EQ(gap->GetHighlight()->geometry().right(), gap->width() - 1);
    EXPECT_EQ(mPlaces[1]->size(), mPlaces[1]->GetStripWidget()->size()) << "a filled place is its strip";
}

// Each overlay position by its value: where the highlight sits across a wide
// end gap, always centred down it.
TEST_F(MeterStripDropReceiver, EachOverlayPositionPlacesTheHighlightByItsRule)
{
    cMeterStripDropReceiver* gap = mPlaces[2];
    gap->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_CENTRE);
    gap->resize(201, gap->height());
    struct sPosition
    {
        int mValue;
        int mX; // from the receiver's width W and the highlight's width w
    };
    const int W = gap->width();
    const int w = gap->GetHighlight()->width();
    ASSERT_LT(w, W);
    const sPosition positions[] = {{0, 0}, {1, W - w}, {2, (W - w) / 2}};
    for (const sPosition& position : positions)
    {
        SCOPED_TRACE(position.mValue);
        gap->SetEndStrip(true, static_cast<cMeterStripDropReceiver::eOverlayPosition>(position.mValue));
        EXPECT_EQ(gap->GetHighlight()->x(), position.mX);
        EXPECT_EQ(gap->GetHighlight()->y(), (gap->height() - gap->GetHighlight()->height()) / 2);
    }
}

TEST_F(MeterStripDropReceiver, DraggedOutWithTheMouse_SolidRedOverNothing_Removed)
{
    cLayeredWidgetLayout* layers = new cLayeredWidgetLayout(QRect(0, 0, 600, 300), mBase.get());
    cDragAndDropFramework framework(nullptr);
    framework.SetLayeredWidgetLayout(layers);
    mBase->show();
    for (cMeterStripDropReceiver* place : mPlaces)
    {
        framework.RegisterSource(place);
        framework.RegisterReceiver(place);
    }
    cMeterStripDropReceiver* a = mPlaces[1];
    auto mouse = [&](QEvent::Type type, QPoint inBase) {
        QMouseEvent event(type, QPointF(a->mapFrom(mBase.get(), inBase)), QPointF(mBase->mapToGlobal(inBase)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(a, &event);
    };
    const QPoint from = a->geometry().center();
    mouse(QEvent::MouseButtonPress, from);
    mouse(QEvent::MouseMove, from + QPoint(At(5) + 1, 0));
    mouse(QEvent::MouseMove, QPoint(500, 280));
    EXPECT_FALSE(a->GetHighlight()->isHidden());
    EXPECT_EQ(a->GetHighlight()->GetColour(), QColor(255, 0, 0, 255));
    mouse(QEvent::MouseMove, mPlaces[3]->geometry().center());
    EXPECT_TRUE(a->GetHighlight()->isHidden()) << "over a receiver the source's own highlight goes";
    EXPECT_EQ(mPlaces[3]->GetHighlight()->GetColour(), QColor(255, 0, 0, 130));
    mouse(QEvent::MouseMove, QPoint(500, 280));
    mouse(QEvent::MouseButtonRelease, QPoint(500, 280));
    EXPECT_EQ(mLog, (tLog{"1 removed"}));
    EXPECT_EQ(mKeyWhenRemoved, sChannelStripKey()) << "the owner is told with the place already empty";
    EXPECT_EQ(a->GetKey(), sChannelStripKey());
}
