// The display of a custom rotary's channel: its layout at two scales, the
// channel it follows at the name/colour manager, and changes told on the
// message pump reaching the widget on its own thread only.

#include "ZEMQtGUIComponents/ChannelStrips/cRotaryAssignWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <thread>

// Builds one rotary display against a live name and colour manager and compares what its text
// boxes and frame show with what the manager holds. Each test calls Make, changes names or colours
// through the manager or by calling the widget's listener methods directly, then reads the widget
// back. Changes told on the test's own thread are checked at once. Those told from a second thread
// need Settle first, because they wait in the event queue of the widget's thread.
class RotaryAssignWidget : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ProgramFonts::Start();
        mManager =
            std::make_unique<cUINameColourManager>(cUINameColourManager::cObjectName, sUnitAddress{}, sUnitAddress{});
        Pump();
    }
    void TearDown() override
    {
        // The widget was given a bare pointer to the manager, so it goes first.
        mWidget.reset();
        mManager.reset();
        Pump();
        ProgramFonts::Stop();
        // One test raises the scale to 1.5, and the value would otherwise carry over into later
        // tests.
        cScreenScaling::SetScalingFactor(1.0);
        cRouterFixture::TearDown();
    }
    void Make(QSize size = QSize(100, 60))
    {
        // On a second call the new widget is built before the old one is destroyed, so for a
        // moment both exist on the same manager.
        mWidget = std::make_unique<cRotaryAssignWidget>(size, mManager.get(), nullptr);
    }
    static void Settle()
    {
        // Handling one event may post another, hence several passes. No pass waits for new events.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    QString TypeOf(sChannelStripKey key) const
    {
        // Key numbers count from 0 and the shown ones from 1, so mNumber 2 ends in " 3".
        return cProjectUIUtility::GetChannelTypeFullName(key.mType, true) + " " + QString::number(key.mNumber + 1);
    }

    std::unique_ptr<cUINameColourManager> mManager;
    std::unique_ptr<cRotaryAssignWidget> mWidget;
};

TEST_F(RotaryAssignWidget, ANewWidgetShowsMonoAuxOneInItsBoxesAndFrame)
{
    Make();
    const sChannelStripKey aux(eChannelStripMonoAux, 0);
    EXPECT_EQ(mWidget->GetKey(), aux);
    EXPECT_EQ(mWidget->GetTypeText()->GetText(), TypeOf(aux));
    EXPECT_TRUE(mWidget->GetTypeText()->GetText().endsWith(" 1"));
    EXPECT_EQ(mWidget->GetNameText()->GetText(), mManager->GetName(aux));
    EXPECT_EQ(mWidget->GetTypeText()->geometry(), QRect(5, 5, 90, 30));
    // The type box covers y 5 to 35 and the name box starts at 30, hence the 5 shared pixels.
    EXPECT_EQ(mWidget->GetNameText()->geometry(), QRect(5, 30, 90, 25)) << "the boxes overlap by 5";
    EXPECT_EQ(mWidget->GetFrame()->geometry(), QRect(0, 0, 100, 60));
    EXPECT_EQ(mWidget->GetFrame()->GetBaseColour(), QColor(70, 70, 70));
    EXPECT_EQ(mWidget->GetFrame()->GetBorderLineWidth(), 3);
    QColor frame = mManager->GetQColor(aux);
    // 102 of 255 is 40 percent opacity.
    frame.setAlpha(102);
    EXPECT_EQ(mWidget->GetFrame()->GetBorderColour(), frame);

    cScreenScaling::SetScalingFactor(1.5);
    ProgramFonts::Rescale();
    Make();
    EXPECT_EQ(mWidget->GetFrame()->GetBorderLineWidth(), 5) << "ceil(4.5)";
    // The widget stays 100 wide while the box would grow to 90 * 1.5 = 135, so it is cut to 100
    // and starts at x 0. Its top is 5 * 1.5 = 7.5, cut to 7.
    EXPECT_EQ(mWidget->GetTypeText()->geometry(), QRect(0, 7, 100, 45)) << "a box never wider than the widget";
}

// The widget follows exactly the channel it shows; the previous one's
// changes no longer reach it.
TEST_F(RotaryAssignWidget, FollowsOnlyTheChannelItShows)
{
    Make();
    const sChannelStripKey first(eChannelStripMonoAux, 0);
    const sChannelStripKey fx(eChannelStripStereoFXSend, 2);
    mManager->SetName(fx, "Verb");
    mManager->SetColour(fx, eLCDBacklightColours(4));
    // The listener is called with a key that is not shown and a name the manager does not hold.
    // "Verb" appearing after SettingChanged proves that the name is read from the manager.
    mWidget->NameChanged(fx, "Other");
    mWidget->ColourChanged(fx, eLCDBacklightColours(1));
    EXPECT_EQ(mWidget->GetNameText()->GetText(), mManager->GetName(first));

    mWidget->SettingChanged(fx);
    EXPECT_EQ(mWidget->GetTypeText()->GetText(), TypeOf(fx));
    EXPECT_EQ(mWidget->GetNameText()->GetText(), "Verb");
    QColor blue = cProjectUIUtility::GetQColour(4);
    blue.setAlpha(102);
    EXPECT_EQ(mWidget->GetFrame()->GetBorderColour(), blue);

    mManager->SetName(first, "OldAux");
    EXPECT_EQ(mWidget->GetNameText()->GetText(), "Verb") << "the previous channel no longer reaches it";
    mManager->SetName(fx, "Hall");
    mManager->SetColour(fx, eLCDBacklightColours(2));
    EXPECT_EQ(mWidget->GetNameText()->GetText(), "Hall");
    QColor green = cProjectUIUtility::GetQColour(2);
    green.setAlpha(102);
    EXPECT_EQ(mWidget->GetFrame()->GetBorderColour(), green);
}

// A change told on another thread (the pump) is applied on the widget's
// thread, later, and not at all when the widget has moved to another channel
// or is gone by then.
TEST_F(RotaryAssignWidget, ChangesToldOnThePumpAreAppliedOnTheWidgetsThread)
{
    Make();
    const sChannelStripKey aux(eChannelStripMonoAux, 0);
    const QString before = mWidget->GetNameText()->GetText();
    std::thread([&] {
        mWidget->NameChanged(aux, "Pump");
        mWidget->ColourChanged(aux, eLCDBacklightColours(3));
    }).join();
    // The join has ended the other thread, and no event has been processed since, so the old name
    // must still be there.
    EXPECT_EQ(mWidget->GetNameText()->GetText(), before) << "not touched from the pump";
    Settle();
    EXPECT_EQ(mWidget->GetNameText()->GetText(), "Pump");
    QColor yellow = cProjectUIUtility::GetQColour(3);
    yellow.setAlpha(102);
    EXPECT_EQ(mWidget->GetFrame()->GetBorderColour(), yellow);

    std::thread([&] { mWidget->NameChanged(aux, "Stale"); }).join();
    // The key changes while "Stale" is still queued, so the key has to be compared when the change
    // is applied, not only when it is told.
    mWidget->SettingChanged(sChannelStripKey(eChannelStripMonoAux, 1));
    const QString shown = mWidget->GetNameText()->GetText();
    Settle();
    EXPECT_EQ(mWidget->GetNameText()->GetText(), shown) << "it shows another channel now";

    // This key is the one shown, so only the widget's destruction can stop the change. The test
    // passes if Settle runs without touching the deleted widget.
    std::thread([&] { mWidget->NameChanged(sChannelStripKey(eChannelStripMonoAux, 1), "Late"); }).join();
    mWidget.reset();
    Settle();
}
