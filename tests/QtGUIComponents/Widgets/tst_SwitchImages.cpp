/*
 * Checks the cache of switch image sets and the drawing of a single set. A counting project
 * factory stands behind the shared cSwitchImageFactory, which asks it for a set when a size and
 * style have none yet, so its counters show what was built and what was deleted. The sets point
 * back at the counting factory, so the shared instance has to be deleted while that factory still
 * exists. The later tests use cSwitchImages directly and read the trace for refused indexes,
 * display states and widgets.
 */
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QPaintEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{
using WidgetTest::Render;

// Counts the sets it builds and how many of them are deleted.
class cCountingSwitchFactory : public cSwitchImageFactoryInterface
{
public:
    unsigned char GetDefaultNumberOfSwitchStates(QString style) const override { return style == "THREE" ? 3 : 2; }
    cSwitchImages* GetSwitchImages(QSize, QString style) override
    {
        // Counted before the null answer, so a request for a "NULL" style shows in mRequests
        // although it adds nothing to mAlive.
        ++mRequests;
        if (style.contains("NULL"))
            return nullptr;
        return new cCountedSet(this);
    }
    struct cCountedSet : cSwitchImages
    {
        explicit cCountedSet(cCountingSwitchFactory* owner)
            : cSwitchImages(2)
            , mOwner(owner)
        {
            ++mOwner->mAlive;
        }
        // Runs through the owner pointer, so a set must not outlive the factory that made it.
        ~cCountedSet() override { --mOwner->mAlive; }
        cCountingSwitchFactory* mOwner;
    };
    int mRequests = 0;
    int mAlive = 0;
};

class SwitchImageFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The instance is shared by the whole process. Deleting it here starts the test with an
        // empty cache.
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = &mProject;
    }
    void TearDown() override
    {
        // Deletes the cached sets while mProject is still there for their destructors to count
        // down. The fixture's members go only after TearDown().
        cSwitchImageFactory::DeleteInstance();
        // mProject is about to be destroyed, so the global pointer must not keep its address.
        gProjectSwitchImageFactory = nullptr;
    }
    cCountingSwitchFactory mProject;
};

TEST_F(SwitchImageFactoryTest, OneSetPerSizeAndStyle)
{
    cSwitchImageFactory* factory = cSwitchImageFactory::Instance();
    EXPECT_EQ(factory, cSwitchImageFactory::Instance());
    cSwitchImages* a = factory->GetSwitchImages(QSize(40, 20), "MOMENTARY_GREEN");
    cSwitchImages* b = factory->GetSwitchImages(QSize(40, 20), "MOMENTARY_GREEN");
    cSwitchImages* c = factory->GetSwitchImages(QSize(60, 20), "MOMENTARY_GREEN");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Three calls but two keys: 40 x 20 is built once and shared, 60 x 20 is built separately.
    EXPECT_EQ(mProject.mRequests, 2);
    EXPECT_EQ(factory->GetDefaultNumberOfSwitchStates("THREE"), 3);

    // Null answers are asked for again.
    EXPECT_EQ(factory->GetSwitchImages(QSize(40, 20), "NULL"), nullptr);
    EXPECT_EQ(factory->GetSwitchImages(QSize(40, 20), "NULL"), nullptr);
    // A null answer is not cached, so both calls reach the project factory: 2 + 2 = 4.
    EXPECT_EQ(mProject.mRequests, 4);
}

TEST_F(SwitchImageFactoryTest, ForgottenSetsStayUntilTheFactoryGoes)
{
    cSwitchImageFactory* factory = cSwitchImageFactory::Instance();
    cSwitchImages* old = factory->GetSwitchImages(QSize(40, 20), "KEY");
    // Gives the old set a picture, so that the check after ClearCache() has something to find.
    old->SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, QPixmap(4, 4));
    factory->ClearCache();
    cSwitchImages* fresh = factory->GetSwitchImages(QSize(40, 20), "KEY");
    EXPECT_NE(fresh, old);
    // ClearCache() drops the key but deletes no set: the old and the fresh one are both alive.
    EXPECT_EQ(mProject.mAlive, 2);
    // An older widget still paints from the forgotten set.
    EXPECT_FALSE(old->GetUpPixmap(0).isNull());

    // Replacing a key's set keeps the replaced one as well.
    factory->SetSwitchImagesByKey(QSize(40, 20), "KEY", new cCountingSwitchFactory::cCountedSet(&mProject));
    // The shared factory now owns the set passed in as well, which is why the count of three falls
    // to zero when the instance is deleted.
    EXPECT_EQ(mProject.mAlive, 3);
    cSwitchImageFactory::DeleteInstance();
    EXPECT_EQ(mProject.mAlive, 0);
}

TEST_F(SwitchImageFactoryTest, WithoutProjectFactoryTwoStatesAndNoImages)
{
    // SetUp() has installed mProject, so it is taken out again for this test.
    gProjectSwitchImageFactory = nullptr;
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates("ANY"), 2);
    EXPECT_EQ(cSwitchImageFactory::Instance()->GetSwitchImages(QSize(10, 10), "ANY"), nullptr);
}

TEST(SwitchImages, SettersAndGettersCheckTheirIndexes)
{
    cSwitchImages images(2);
    QPixmap red(4, 4);
    red.fill(Qt::red);
    QPixmap blue(4, 4);
    blue.fill(Qt::blue);
    {
        // The inner block ends this capture before the one used for the refused calls begins.
        cTraceCapture trace;
        images.SetPixmap(1, cSwitchImages::DISPLAY_STATE_DOWN, red);
        EXPECT_FALSE(trace.Contains("already exists"));
        images.SetPixmap(1, cSwitchImages::DISPLAY_STATE_DOWN, blue);
        EXPECT_EQ(trace.CountPrinted("cSwitchImages::SetPixmap() where a Pixmap already exists!"), 1);
    }
    // Storing over an existing pixmap is reported, but the new one wins.
    EXPECT_EQ(images.GetDownPixmap(1).toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(images.GetUpPixmap(1).isNull());

    cTraceCapture trace;
    // With two states the valid indexes are 0 and 1, and 3 lies outside the display states.
    // Refused calls are traced and store nothing.
    images.SetPixmap(2, cSwitchImages::DISPLAY_STATE_UP, red);
    images.SetPixmap(0, static_cast<cSwitchImages::eDisplayState>(3), red);
    images.SetPixmapFromFile(200, cSwitchImages::DISPLAY_STATE_UP, ":/nothing.png");
    EXPECT_TRUE(images.GetUpPixmap(2).isNull());
    // A refused getter returns a null pixmap, even at 255, the largest index a byte can hold.
    EXPECT_TRUE(images.GetDisabledPixmap(255).isNull());
    EXPECT_EQ(trace.CountPrinted("cSwitchImages::SetPixmap: mNumberOfStates: 2,  StateIndex: 2,  DisplayState: 0"), 1);
    EXPECT_EQ(trace.CountPrinted("cSwitchImages::SetPixmap: mNumberOfStates: 2,  StateIndex: 0,  DisplayState: 3"), 1);
    EXPECT_TRUE(trace.Contains("cSwitchImages::GetUpPixmap: mNumberOfStates: 2,  StateIndex: 2"));
    EXPECT_TRUE(trace.Contains("cSwitchImages::GetDisabledPixmap: mNumberOfStates: 2,  StateIndex: 255"));
    // A file that does not load stores a null pixmap.
    images.SetPixmapFromFile(0, cSwitchImages::DISPLAY_STATE_UP, ":/nothing.png");
    EXPECT_TRUE(images.GetUpPixmap(0).isNull());
}

// Paints a set from its paint event with the given call.
class cSwitchPaintProbe : public QWidget
{
public:
    // Has to be set before the probe is rendered, since calling an empty std::function throws.
    std::function<void(QWidget*)> mPaint;

protected:
    // Qt lets a painter draw on a widget only during its paint event, so the call under test is
    // made from here.
    void paintEvent(QPaintEvent*) override { mPaint(this); }
};

TEST(SwitchImages, PaintsIntoTheMarginsAndRefusesBadCalls)
{
    cSwitchImages images(1);
    QPixmap green(10, 10);
    green.fill(Qt::green);
    images.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, green);
    cSwitchPaintProbe probe;
    probe.setObjectName("Probe");
    probe.resize(100, 50);

    // The margins run top, right, bottom, left: 100 - 8 - 4 = 88 wide and 50 - 2 - 6 = 42 high.
    // The 10 x 10 pixmap is stretched to that, covering x 8 to 95 and y 2 to 43.
    probe.mPaint = [&images](QWidget* w) { images.Paint(w, 0, cSwitchImages::DISPLAY_STATE_UP, 2, 4, 6, 8); };
    QImage image = Render(&probe);
    // Drawn into (8, 2) size 88 x 42.
    EXPECT_EQ(image.pixelColor(8, 2), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(95, 43), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(7, 2).alpha(), 0);
    EXPECT_EQ(image.pixelColor(96, 43).alpha(), 0);
    EXPECT_EQ(image.pixelColor(8, 44).alpha(), 0);
    EXPECT_EQ(image.pixelColor(8, 1).alpha(), 0);

    cTraceCapture trace;
    probe.mPaint = [&images](QWidget* w) { images.Paint(w, 1, cSwitchImages::DISPLAY_STATE_UP, 0, 0, 0, 0); };
    // The middle pixel stays transparent because a refused call draws nothing at all.
    EXPECT_EQ(Render(&probe).pixelColor(50, 25).alpha(), 0);
    probe.mPaint = [&images](QWidget* w) {
        images.Paint(w, 0, static_cast<cSwitchImages::eDisplayState>(3), 0, 0, 0, 0);
    };
    EXPECT_EQ(Render(&probe).pixelColor(50, 25).alpha(), 0);
    // A null widget is refused as well, and the trace prints NULL where the widget's object name
    // would stand.
    images.Paint(nullptr, 0, cSwitchImages::DISPLAY_STATE_UP, 0, 0, 0, 0);
    EXPECT_TRUE(trace.Contains("cSwitchImages::Paint: mNumberOfStates: 1,  StateIndex: 1,  DisplayState: 0,  Probe"));
    EXPECT_TRUE(trace.Contains("cSwitchImages::Paint: mNumberOfStates: 1,  StateIndex: 0,  DisplayState: 3,  Probe"));
    EXPECT_TRUE(trace.Contains("cSwitchImages::Paint: mNumberOfStates: 1,  StateIndex: 0,  DisplayState: 0,  NULL"));
}
} // namespace
