// The name and colour popup on a real global layer over the holder's channel
// model, and the name popup on its form's local layer.

#include "TouchScreen/Core/NamePopups/cChannelColourSelectWidget.h"
#include "TouchScreen/Core/NamePopups/cNameAndColourPopup.h"
#include "TouchScreen/Core/NamePopups/cNameEditWidget.h"
#include "TouchScreen/Core/NamePopups/cNamePopup.h"
#include "TouchScreen/Core/NamePopups/cPlainNameKeyboard.h"
#include "TouchScreen/Core/cShellPopupFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/GalleryImages.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QLayout>
#include <QLineEdit>
#include <QSizePolicy>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// Holds the popups a test makes and the helpers that reach into them. Each test builds popups with
// Make(), feeds them channels through ChangeChannel() and drives them by key clicks, mouse clicks
// or a press on the dimming. TearDown() closes whatever is still displayed and deletes it while
// the fixture's form and layers still exist.
class NameAndColourPopup : public cShellPopupFixture
{
protected:
    // The vector owns the popup, so a test uses the returned pointer without deleting it. It stays
    // valid until TearDown(), even when a test closes the popup and displays it again. With
    // navigation false the popup starts without its "<<" and ">>" row and is 40 design units
    // lower.
    cNameAndColourPopup* Make(bool navigation)
    {
        auto* popup = new cNameAndColourPopup(mForm, mServices.GetNameEditorServices(), navigation);
        popup->SetFormBase(mForm);
        mPopups.emplace_back(popup);
        return popup;
    }
    static QLineEdit* Edit(cNameAndColourPopup* popup)
    {
        // The cast is unchecked. It holds only while the name editor services given in Make()
        // produce a cPlainNameKeyboard; with another keyboard class this would be undefined
        // behaviour rather than a failed test.
        return static_cast<cPlainNameKeyboard*>(popup->GetNameEditWidget()->GetKeyboard())->GetEdit();
    }
    // A press on the dimming behind the displayed popup, in screen units.
    static void PressDimming(cNameAndColourPopup* popup, QPoint point)
    {
        // A displayed popup is a child of the coloured widget that dims the screen, so this works
        // only after Display(). On a null cast the ASSERT leaves this helper alone, and the
        // calling test runs on.
        auto* blocker = qobject_cast<cColouredWidget*>(popup->parentWidget());
        ASSERT_NE(blocker, nullptr);
        emit blocker->Pressed(point);
    }
    void TearDown() override
    {
        // Every popup is closed before any is destroyed, so none is deleted while a layer still
        // shows it. Close() on a popup that is not displayed does nothing, which lets tests leave
        // their popups in either state.
        for (auto& popup : mPopups)
            if (popup)
                popup->Close();
        mPopups.clear();
        // The base comes last because the popups were made on its form and services and must be
        // gone before those are taken down.
        cShellPopupFixture::TearDown();
    }
    std::vector<std::unique_ptr<cNameAndColourPopup>> mPopups;
};

namespace
{
// The cases of NameAndColourPopup whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class NameAndColourPopupBehaviour : public NameAndColourPopup
{
};
} // namespace

TEST_P(NameAndColourPopup, SitsCentredAtItsHeightForNavigationAndForListenBuses)
{
    const double s = Scale();
    cNameAndColourPopup* withNavigation = Make(true);
    cNameAndColourPopup* without = Make(false);
    withNavigation->ChangeChannel(Channel(eChannelStripInput, 2));
    without->ChangeChannel(Channel(eChannelStripInput, 2));
    // The two parts are scaled separately and then added, as the layout does it: 722 is the
    // editor's minimum width and 10 matches the main panel's two side margins of 5. Scaling 732 in
    // one go could round differently.
    const int w = At(722) + At(10);
    EXPECT_EQ(withNavigation->size(), QSize(w, At(552)));
    EXPECT_EQ(without->size(), QSize(w, At(512)));
    // The expected place on a 1024 by 768 screen. The halves w / 2 and h / 2 are integer
    // divisions, which matters for odd sizes: at scale 1.5 a height of 207 gives 576 - 103 = 473,
    // where a true half would truncate to 472.
    const auto centred = [&](int h) {
        const int x = int(1024 * s * 0.5 - w / 2);
        const int y = int(768 * s * 0.5 - h / 2);
        return QRect(x, y, w, h);
    };
    EXPECT_EQ(withNavigation->GetLayerRect(), centred(At(552)));
    EXPECT_EQ(without->GetLayerRect(), centred(At(512)));
    // Plain numbers check the formula itself at scale 1: 512 - 366 = 146 across, and 384 - 276 =
    // 108 or 384 - 256 = 128 down.
    if (Scale() == 1.0)
    {
        EXPECT_EQ(withNavigation->GetLayerRect(), QRect(146, 108, 732, 552));
        EXPECT_EQ(without->GetLayerRect().topLeft(), QPoint(146, 128));
    }
    // Eight buttons of 50, seven gaps of 5 and two margins of 10 make 455; one button and two
    // margins make 70.
    EXPECT_EQ(withNavigation->GetColourSelectWidget()->size(), QSize(At(455), At(70)));

    // A listen bus keeps only the title and colour row.
    cChannel* wedge = Channel(eChannelStripMonoWedge, 1);
    ASSERT_NE(wedge, nullptr);
    without->ChangeChannel(wedge);
    EXPECT_TRUE(without->GetNameEditWidget()->isHidden());
    EXPECT_EQ(without->height(), At(138));
    EXPECT_EQ(without->GetLayerRect(), centred(At(138)));
    if (Scale() == 1.0)
        EXPECT_EQ(without->GetLayerRect().y(), 315);
    // Going back to an input must bring the editor and the full height back, so hiding it for a
    // listen bus is not a one-way change.
    without->ChangeChannel(Channel(eChannelStripInput, 0));
    EXPECT_FALSE(without->GetNameEditWidget()->isHidden());
    EXPECT_EQ(without->height(), At(512));

    withNavigation->Display();
    Settle();
    // The layer rectangle is worked out before the popup is shown; once displayed, the widget must
    // really sit there.
    EXPECT_EQ(withNavigation->geometry(), withNavigation->GetLayerRect());
    EXPECT_TRUE(Gallery::Save(ShellPopups::Render(&mWindowLayer.mWindow), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("NameAndColourPopup") + Suffix()));
    // The first popup has to go before the second is rendered, or the listen bus picture would
    // show both of them.
    withNavigation->Close();
    without->ChangeChannel(wedge);
    without->Display();
    Settle();
    EXPECT_TRUE(Gallery::Save(ShellPopups::Render(&mWindowLayer.mWindow), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("NameAndColourPopupListenBus") + Suffix()));
}

// Made at its first display, after a channel, a rename and a colour change
// it was told of meanwhile, the popup is what one made whole at once shows,
// pixel for pixel, for an input and for a listen bus.
TEST_P(NameAndColourPopup, MadeAtItsFirstDisplay_ShowsWhatOneMadeAtOnceShows)
{
    cNameAndColourPopup* late = Make(true);
    cNameAndColourPopup* early = Make(true);
    // Asking for the editor is what makes this popup's insides at once. The other one is left
    // untouched until its Display(), and that is the only difference between the two.
    ASSERT_NE(early->GetNameEditWidget(), nullptr);
    const QList<QWidget*> earlyInsides = early->findChildren<QWidget*>();
    // The late popup gets its insides during the first pass. The second pass therefore checks that
    // a popup made late also follows a later change of channel, from an input to a listen bus.
    for (cChannel* channel : {Channel(eChannelStripInput, 2), Channel(eChannelStripMonoWedge, 1)})
    {
        ASSERT_NE(channel, nullptr);
        SCOPED_TRACE(channel->GetName().toStdString());
        for (cNameAndColourPopup* popup : {late, early})
            popup->ChangeChannel(channel);
        // A listen bus keeps its name here; an input takes the new one.
        mHolder->GetUINameColourManager()->SetName(channel->GetChannelStripKey(), QStringLiteral("Kick"));
        if (channel->GetChannelStripType() == eChannelStripInput)
            ASSERT_EQ(channel->GetName(), QStringLiteral("Kick"));
        channel->SetColour(eLCDBacklightColours(3));
        Settle();
        for (cNameAndColourPopup* popup : {late, early})
        {
            // Both popups are told by hand with the channel's current values, so they receive the
            // same calls in the same order. The late one has to keep or reread them without any
            // widget to put them in.
            popup->ChannelNameChanged(channel->GetName(), channel);
            popup->ChannelColourChanged(channel->GetColour(), channel->GetQColour(), channel);
        }
        // The size can be compared here only while the late popup is still empty, which is so in
        // the first pass. The rectangle below is compared in both passes.
        if (late->findChildren<QWidget*>().isEmpty())
            EXPECT_EQ(late->size(), early->size()) << "its size, before its insides";
        EXPECT_EQ(late->GetLayerRect(), early->GetLayerRect());
        QImage shown[2];
        for (int i = 0; i < 2; ++i)
        {
            cNameAndColourPopup* popup = i == 0 ? late : early;
            popup->Display();
            Settle();
            shown[i] = ShellPopups::Render(&mWindowLayer.mWindow);
            EXPECT_EQ(popup->geometry(), popup->GetLayerRect());
            // Each popup is closed again before the other is displayed, so the two pictures differ
            // only if the popups do.
            popup->Close();
            Settle();
        }
        // An equal count shows that the late popup made the whole set of widgets, and that the
        // second pass made none of them twice.
        EXPECT_EQ(late->findChildren<QWidget*>().size(), earlyInsides.size());
        EXPECT_EQ(late->GetNameDisplay()->GetText(), early->GetNameDisplay()->GetText());
        EXPECT_TRUE(late->GetNameDisplay()->GetText().startsWith(channel->GetName() + QStringLiteral("\n")))
            << late->GetNameDisplay()->GetText().toStdString();
        EXPECT_EQ(late->GetNameEditWidget()->GetText(), early->GetNameEditWidget()->GetText());
        EXPECT_TRUE(late->GetColourSelectWidget()->IsGlowing(3));
        EXPECT_EQ(shown[0], shown[1]) << "the popup made late is drawn otherwise";
    }
}

// Made before anything reaches it: nothing inside but what SetFormBase
// gives its frame, whatever channel it is told of.
TEST_P(NameAndColourPopup, UntilItsFirstUseItHoldsNoInsides)
{
    cNameAndColourPopup* popup = Make(false);
    popup->ChangeChannel(Channel(eChannelStripInput, 0));
    popup->ChangeChannel(Channel(eChannelStripMonoWedge, 1));
    // Searching for QObject rather than QWidget also rules out layouts and other helpers that are
    // not widgets.
    EXPECT_TRUE(popup->findChildren<QObject*>().isEmpty());
    EXPECT_EQ(popup->height(), At(138)) << "a listen bus's height all the same";
    EXPECT_EQ(popup->objectName(), QStringLiteral("NameAndColourPopup"));
}

TEST_P(NameAndColourPopupBehaviour, TitlesNameTheChannelTypeAndNumber)
{
    cNameAndColourPopup* popup = Make(false);
    // Before any channel is set the title is empty, so TitleString() has to cope with having no
    // channel.
    EXPECT_EQ(popup->TitleString(), QString());
    cChannel* input = Channel(eChannelStripInput, 2);
    popup->ChangeChannel(input);
    EXPECT_TRUE(popup->TitleString().startsWith(input->GetName() + "\n"));
    // Channel indexes count from 0 and titles from 1, so index 2 reads "Ip 3". A stereo channel
    // names both of its numbers: index 4 reads "5/6".
    EXPECT_TRUE(popup->TitleString().endsWith(QStringLiteral("Ip 3"))) << popup->TitleString().toStdString();
    EXPECT_EQ(popup->GetNameDisplay()->GetText(), popup->TitleString());
    cChannel* pair = Channel(eChannelStripInput, 4);
    ASSERT_TRUE(pair->IsStereo());
    popup->ChangeChannel(pair);
    EXPECT_TRUE(popup->TitleString().endsWith(QStringLiteral("5/6"))) << popup->TitleString().toStdString();
    // A name is drawn as it is written.
    popup->Apply(QStringLiteral("<b>A&B"));
    EXPECT_EQ(pair->GetName(), QStringLiteral("<b>A&B"));
    EXPECT_TRUE(popup->GetNameDisplay()->GetText().startsWith(QStringLiteral("<b>A&B\n")));
}

TEST_P(NameAndColourPopup, StoresAppliedNamesAndColoursAndClosesByKeyboardSwitchOrOutsidePress)
{
    cNameAndColourPopup* popup = Make(true);
    cChannel* input = Channel(eChannelStripInput, 0);
    popup->ChangeChannel(input);
    popup->Display();
    ASSERT_TRUE(popup->IsDisplayed());
    EXPECT_GE(mRelease.mReleases, 1);

    // Twelve characters go in and eight are stored: "Twelve c", counting the space. Return stores
    // the name but leaves this popup open, unlike cNamePopup, which closes on it.
    popup->GetNameEditWidget()->SetText(QStringLiteral("Twelve chars"));
    QTest::keyClick(Edit(popup), Qt::Key_Return);
    EXPECT_EQ(input->GetName(), QStringLiteral("Twelve c"));
    EXPECT_TRUE(popup->IsDisplayed());

    cSwitchWidget* red = popup->GetColourSelectWidget()->GetColourButton(1);
    // One click has to go all the way round: the colour is stored in the channel and the glow then
    // moves to the button pressed.
    QTest::mouseClick(red, Qt::LeftButton);
    EXPECT_EQ(int(input->GetColour()), 1);
    EXPECT_TRUE(popup->GetColourSelectWidget()->IsGlowing(1));

    // Inside its rectangle the dimming does not close it; outside it does.
    PressDimming(popup, popup->GetLayerRect().center());
    EXPECT_TRUE(popup->IsDisplayed());
    // The point lies outside at both scales, since the rectangle starts at (146, 108) at scale 1
    // and further in at 1.5.
    PressDimming(popup, QPoint(2, 2));
    EXPECT_FALSE(popup->IsDisplayed());

    // The popup is displayed again after each close, so this also checks that every way of closing
    // leaves it ready for the next display.
    popup->Display();
    QTest::keyClick(Edit(popup), Qt::Key_Escape);
    EXPECT_FALSE(popup->IsDisplayed());
    popup->Display();
    QTest::mouseClick(popup->GetBackSwitch(), Qt::LeftButton);
    EXPECT_FALSE(popup->IsDisplayed());
    // Closing what is closed leaves the layer alone.
    popup->Close();
    EXPECT_FALSE(popup->IsDisplayed());
}

TEST_P(NameAndColourPopup, StepsThroughChannelsOfTheTypeStoringOnlyANameTheUserChanged)
{
    cNameAndColourPopup* popup = Make(true);
    cChannel* first = Channel(eChannelStripInput, 0);
    cChannel* second = Channel(eChannelStripInput, 1);
    popup->ChangeChannel(first);

    // "<<" on the first channel stays there.
    QTest::mouseClick(popup->GetPrevButton(), Qt::LeftButton);
    EXPECT_EQ(popup->GetChannel(), first);

    // A rename made on the surface meanwhile is not overwritten by the name
    // the popup showed.
    const QString shown = first->GetName();
    // The name is changed behind the popup's back, so its editor still holds the old text when
    // ">>" is pressed. Storing that text without checking for a user's edit would undo "Kick".
    mHolder->GetUINameColourManager()->SetName(first->GetChannelStripKey(), QStringLiteral("Kick"));
    ASSERT_EQ(first->GetName(), QStringLiteral("Kick"));
    QTest::mouseClick(popup->GetNextButton(), Qt::LeftButton);
    EXPECT_EQ(popup->GetChannel(), second);
    EXPECT_EQ(first->GetName(), QStringLiteral("Kick")) << "was shown as " << shown.toStdString();

    // A name the user typed is stored before stepping, by Tab as by "<<".
    Edit(popup)->selectAll();
    QTest::keyClicks(Edit(popup), QStringLiteral("Snare"));
    QTest::keyClick(Edit(popup), Qt::Key_Tab);
    EXPECT_EQ(second->GetName(), QStringLiteral("Snare"));
    // Tab stores first and then steps, so "Snare" lands on the channel being left. That the step
    // went to index 2 is shown below, where "Tom" is found on that channel after Backtab has
    // returned to the second.
    EXPECT_NE(popup->GetChannel(), second);
    Edit(popup)->selectAll();
    QTest::keyClicks(Edit(popup), QStringLiteral("Tom"));
    QTest::keyClick(Edit(popup), Qt::Key_Backtab);
    EXPECT_EQ(popup->GetChannel(), second);
    EXPECT_EQ(Channel(eChannelStripInput, 2)->GetName(), QStringLiteral("Tom"));

    // Without navigation Tab goes to the window.
    popup->EnablePrevNext(false);
    EXPECT_EQ(popup->height(), At(512));
    QSignalSpy tab(popup, &cNameAndColourPopup::WindowTabPressed);
    QTest::keyClick(Edit(popup), Qt::Key_Tab);
    EXPECT_EQ(tab.count(), 1);
    EXPECT_EQ(popup->GetChannel(), second);
}

// The designed children: names, styles, size policies, sizes (design sizes
// times the scale; the colour selector's fixed size comes from its button
// size of 50 and the Close switch's from its own fixed size), layouts and
// labels.
TEST_P(NameAndColourPopup, TheDesignedChildren)
{
    cNameAndColourPopup* popup = Make(true);
    cStyledPanel* title = popup->GetNameAndColourPanel();
    ASSERT_NE(title, nullptr);
    // The popup hands out only the title panel, so the outer panels are reached by climbing:
    // title, colour row, main panel, popup. Each step is asserted because the next one
    // dereferences it.
    auto* colourRow = qobject_cast<cStyledPanel*>(title->parentWidget());
    ASSERT_NE(colourRow, nullptr);
    auto* main = qobject_cast<cStyledPanel*>(colourRow->parentWidget());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->parentWidget(), popup);

    using P = QSizePolicy;
    const auto policy = [](QWidget* widget) {
        return std::make_pair(widget->sizePolicy().horizontalPolicy(), widget->sizePolicy().verticalPolicy());
    };
    EXPECT_EQ(main->GetBaseStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(policy(main), std::make_pair(P::Preferred, P::Maximum));
    EXPECT_EQ(colourRow->GetBaseStyle(), QStringLiteral("INSET"));
    EXPECT_EQ(title->GetBaseStyle(), QStringLiteral("DEFAULT"));
    EXPECT_EQ(policy(title), std::make_pair(P::Fixed, P::Preferred));
    EXPECT_EQ(title->minimumSize(), QSize(At(164), 0));
    EXPECT_EQ(title->maximumWidth(), At(174));

    cChannelColourSelectWidget* colours = popup->GetColourSelectWidget();
    EXPECT_EQ(colours->parentWidget(), colourRow);
    EXPECT_EQ(policy(colours), std::make_pair(P::Fixed, P::Fixed));
    EXPECT_EQ(colours->size(), QSize(At(455), At(70)));

    cSwitchWidget* close = popup->GetBackSwitch();
    EXPECT_EQ(close->parentWidget(), colourRow);
    EXPECT_EQ(close->GetLabelText(), QStringLiteral("Close"));
    EXPECT_EQ(close->size(), QSize(At(55), At(30)));

    cNameEditWidget* editor = popup->GetNameEditWidget();
    EXPECT_EQ(editor->parentWidget(), main);
    EXPECT_EQ(policy(editor), std::make_pair(P::MinimumExpanding, P::Fixed));
    EXPECT_EQ(editor->minimumSize(), QSize(At(722), At(410)));

    const std::pair<cSwitchWidget*, const char*> steps[] = {{popup->GetPrevButton(), "<<"},
                                                            {popup->GetNextButton(), ">>"}};
    for (const auto& [step, label] : steps)
    {
        SCOPED_TRACE(label);
        EXPECT_EQ(step->parentWidget(), main);
        EXPECT_EQ(step->GetLabelText(), QString::fromLatin1(label));
        EXPECT_EQ(policy(step), std::make_pair(P::Preferred, P::Fixed));
        EXPECT_EQ(step->minimumSize(), QSize(At(70), At(35)));
    }

    // The popup's own layout, the main panel's and the title's.
    const auto margins = [](QLayout* layout) { return layout->contentsMargins(); };
    ASSERT_NE(popup->layout(), nullptr);
    EXPECT_EQ(popup->layout()->spacing(), 0);
    EXPECT_EQ(margins(popup->layout()), QMargins(0, 0, 0, 0));
    ASSERT_NE(main->layout(), nullptr);
    EXPECT_EQ(main->layout()->spacing(), At(5));
    EXPECT_EQ(margins(main->layout()), QMargins(At(5), At(5), At(5), At(5)));
    ASSERT_NE(title->layout(), nullptr);
    EXPECT_EQ(title->layout()->spacing(), 0);
    EXPECT_EQ(margins(title->layout()), QMargins(At(5), At(5), At(5), At(5)));
    // The index is the position in the layout and would be -1 for a widget that is not in it, so 0
    // proves both membership and first place.
    EXPECT_EQ(title->layout()->indexOf(popup->GetNameDisplay()), 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, NameAndColourPopup, ::testing::Values(1.0, 1.5));
// An instantiation applies to a whole suite, so the cases that run at one scale need a class of
// their own.
INSTANTIATE_TEST_SUITE_P(DesignScale, NameAndColourPopupBehaviour, ::testing::Values(1.0));

// Needs no list of popups or clean-up of its own: the test keeps its popup on the stack, so it is
// destroyed before the fixture is taken down.
class NamePopup : public cShellPopupFixture
{
};

TEST_P(NamePopup, AsksForANameOnItsFormsLayerAndHandsItOn)
{
    cNamePopup popup(mServices.GetNameEditorServices(), mForm);
    popup.SetFormBase(mForm);
    // Until its owner scales it, the popup has its design size at both scales, while the form's
    // area of 790 by 637 is already scaled. At 1.5 that places it at (220, 252).
    EXPECT_EQ(popup.size(), QSize(744, 450));
    EXPECT_EQ(popup.GetLayerRect(),
              QRect(int((790 * Scale() - 744) * 0.5), int((637 * Scale() - 450) * 0.5), 744, 450));
    // Its owner scales it with its other children; shown, it takes its
    // place again for its size.
    cZEMScreenScaling::ScaleWidget(&popup);
    const QSize size(At(744), At(450));
    EXPECT_EQ(popup.size(), size);

    QSignalSpy applied(&popup, &cNamePopup::NameApplied);
    popup.SetText(QStringLiteral("Twelve chars"));
    // Display() has to work the rectangle out again, since ScaleWidget() changed the size after
    // SetFormBase() had placed the popup. At 1.5 the place moves from (220, 252) to (34, 140).
    popup.Display();
    ASSERT_EQ(mForm->GetLocalLayerWidgets().size(), 1);
    Settle();
    const QRect rect(QPoint(int((790 * Scale() - size.width()) * 0.5), int((637 * Scale() - size.height()) * 0.5)),
                     size);
    EXPECT_EQ(popup.GetLayerRect(), rect);
    if (Scale() == 1.0)
        EXPECT_EQ(popup.GetLayerRect().topLeft(), QPoint(23, 93));
    EXPECT_TRUE(Gallery::Save(ShellPopups::Render(&mWindowLayer.mWindow), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("NamePopup") + Suffix()));
    // A close request carries the point that was pressed, and one inside the popup's own rectangle
    // is ignored.
    popup.ExternalCloseRequest(rect.center());
    EXPECT_EQ(mForm->GetLocalLayerWidgets().size(), 1);
    auto* keyboard = static_cast<cPlainNameKeyboard*>(popup.GetNameEditWidget()->GetKeyboard());
    QTest::keyClick(keyboard->GetEdit(), Qt::Key_Return);
    // Return both hands the name on, cut to eight characters, and takes the popup off the form's
    // layer.
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toString(), QStringLiteral("Twelve c"));
    EXPECT_TRUE(mForm->GetLocalLayerWidgets().isEmpty());

    popup.Display();
    popup.ExternalCloseRequest(QPoint(1, 1));
    EXPECT_TRUE(mForm->GetLocalLayerWidgets().isEmpty());
    popup.Display();
    // The second button is the one that cancels. The keyboard pointer from before is still good,
    // because closing the popup keeps its widgets.
    QTest::mouseClick(keyboard->GetButtons().at(1), Qt::LeftButton);
    EXPECT_TRUE(mForm->GetLocalLayerWidgets().isEmpty());
    // Neither the press outside nor the cancel button may hand on a name, so the count stays at
    // the one from Return.
    EXPECT_EQ(applied.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, NamePopup, ::testing::Values(1.0, 1.5));
