// The meter source choice on the engine's own "Global Metering Sources" (a
// byte per choice, one echo per accepted update, a repeated input code
// ignored, the disabled list following), and the input, mix and FX meter
// tabs over the holder's channel model: rows, gaps, sizes, names, the
// source point text and the strips' relinks, FX strips following their
// units' short states.

#include "cMeteringWorldFixture.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "DedodUri/Protocol/MeteringSourcesProtocol.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Forms/Metering/cChannelMeteringForms.h"
#include "TouchScreen/Forms/Metering/cFXMeteringForm.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Forms/Metering/cMeteringSourceSelectMenu.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutRow.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace MeteringSourcesProtocol::Global;
// The object name that the tests in this file post to and listen on; both the input and the mix
// source point are methods of this one object.
constexpr const char* cGlobal = MeteringSourcesProtocol::cGlobalName;

// One menu at a time, built inside a bare panel. The panel owns the menu, so dropping or replacing
// the panel ends the menu too.
class MeteringSourceSelectMenuTest : public cMeteringWorldFixture
{
protected:
    // Calling it again replaces the panel, which destroys the previous menu before the new one is
    // built.
    cMeteringSourceSelectMenu* Make(cMeteringSourceSelectMenu::eChannelType type)
    {
        mPanel = std::make_unique<QWidget>();
        mPanel->resize(At(260), At(200));
        mMenu = new cMeteringSourceSelectMenu(mServices, type, mPanel.get());
        // The order matters: the builder makes the menu's links, Settle gives the GUI thread its
        // turn to take in what their sync brought, and Pump then carries away what the menu sent
        // in answer. A test that reads the lists or the probe before this would see a half-started
        // menu.
        EXPECT_TRUE(BuilderIdle());
        Settle();
        Pump();
        return mMenu;
    }
    void TearDown() override
    {
        // The menu was built on the fixture's services, so it goes before the fixture takes its
        // world down.
        mPanel.reset();
        cMeteringWorldFixture::TearDown();
    }
    // What reaches the engine's object, then the GUI thread's turn.
    void Receive(UWORD method, UBYTE code)
    {
        // The first Pump delivers the byte to the menu, Settle lets the GUI thread change the row,
        // and the second Pump carries any echo back to where a probe hears it. Without the last
        // one an echo would turn up in the next check instead.
        PostByte(cGlobal, method, code);
        Pump();
        Settle();
        Pump();
    }

    std::unique_ptr<QWidget> mPanel;
    // Borrowed from mPanel: it dangles once the panel is reset, until Make sets it again.
    cMeteringSourceSelectMenu* mMenu = nullptr;
};

TEST_P(MeteringSourceSelectMenuTest, InputVariant_ShowsTheEnginesPointsAndEchoesEachAcceptedUpdateOnce)
{
    // Listening starts before the menu exists, so that the echo caused by the first sync is in the
    // record.
    cProbeObject& probe = Listen(cGlobal, {P_INPUT_SOURCE, P_MIX_SOURCE});
    Make(cMeteringSourceSelectMenu::eInput);
    // The links' sync brings the engine's defaults: Post Delay, Post Fader.
    EXPECT_EQ(mMenu->GetInputList()->CurrentIndex(), 3);
    // Rows are not codes. Input row 3 stands for code 5, and mix row 5 for code 15.
    EXPECT_EQ(mMenu->GetMixList()->CurrentIndex(), 5);
    EXPECT_TRUE(mMenu->GetInputList()->isEnabled());
    EXPECT_FALSE(mMenu->GetMixList()->isEnabled());
    // The sync's accepted input point went back once; nothing before the links.
    EXPECT_EQ(Heard(probe, P_INPUT_SOURCE), (std::vector<int>{5}));
    EXPECT_TRUE(Heard(probe, P_MIX_SOURCE).empty());

    probe.ClearReceived();
    Receive(P_INPUT_SOURCE, 4);
    Receive(P_INPUT_SOURCE, 4);
    // Code 4 is row 2 of the input list, whose rows 0 to 3 carry the codes 2 to 5.
    EXPECT_EQ(mMenu->GetInputList()->CurrentIndex(), 2);
    // Two posts, one echo: the repeat is ignored.
    EXPECT_EQ(Heard(probe, P_INPUT_SOURCE), (std::vector<int>{4, 4, 4}));

    // A code no row carries: remembered, the row stays.
    Receive(P_INPUT_SOURCE, 1);
    EXPECT_EQ(mMenu->GetInputList()->CurrentIndex(), 2);

    // The disabled mix list follows, and sends nothing.
    probe.ClearReceived();
    // The mix codes are not in row order: 16 is row 1 and 12 is row 2, so a row worked out as code
    // minus 10 would be wrong for 16.
    Receive(P_MIX_SOURCE, 16);
    EXPECT_EQ(mMenu->GetMixList()->CurrentIndex(), 1);
    Receive(P_MIX_SOURCE, 12);
    EXPECT_EQ(mMenu->GetMixList()->CurrentIndex(), 2);
    // The probe hears the test's own posts as well, so these two values are the posts alone, with
    // no echo from the menu.
    EXPECT_EQ(Heard(probe, P_MIX_SOURCE), (std::vector<int>{16, 12}));
}

TEST_P(MeteringSourceSelectMenuTest, MixVariant_SendsTheCodeOfTheRowAndRepeatsMixUpdates)
{
    Make(cMeteringSourceSelectMenu::eMix);
    // Here listening starts after Make, which leaves the start-up traffic out and lets the next
    // check expect exactly one value.
    cProbeObject& probe = Listen(cGlobal, {P_INPUT_SOURCE, P_MIX_SOURCE});
    EXPECT_FALSE(mMenu->GetInputList()->isEnabled());

    // Row 1 is the insert return: 16, not 12.
    mMenu->GetMixList()->SetCurrentIndex(1);
    Pump();
    EXPECT_EQ(Heard(probe, P_MIX_SOURCE), (std::vector<int>{16}));

    // No memory of the mix point: the same code twice, two echoes.
    probe.ClearReceived();
    Receive(P_MIX_SOURCE, 13);
    Receive(P_MIX_SOURCE, 13);
    EXPECT_EQ(mMenu->GetMixList()->CurrentIndex(), 3);
    // Two posts and two echoes make four. The input list would give three for the same sequence,
    // because it drops the repeat.
    EXPECT_EQ(Heard(probe, P_MIX_SOURCE), (std::vector<int>{13, 13, 13, 13}));

    // The disabled input list follows without sending.
    probe.ClearReceived();
    Receive(P_INPUT_SOURCE, 2);
    EXPECT_EQ(mMenu->GetInputList()->CurrentIndex(), 0);
    EXPECT_EQ(Heard(probe, P_INPUT_SOURCE), (std::vector<int>{2}));
}

TEST_P(MeteringSourceSelectMenuTest, ARowReceivedOnThePumpIsShownOnTheGUIThreadsTurn)
{
    Make(cMeteringSourceSelectMenu::eInput);
    // Posted by hand and not through Receive, which would give the GUI thread its turn and hide
    // the moment between delivery and display.
    PostByte(cGlobal, P_INPUT_SOURCE, 2);
    Pump();
    // Delivered, not yet shown: the row change waits for the GUI thread.
    EXPECT_EQ(mMenu->GetInputList()->CurrentIndex(), 3);
    Settle();
    EXPECT_EQ(mMenu->GetInputList()->CurrentIndex(), 0);
}

// Every row of both lists: its text, and the code that choosing it sends;
// each variant sends only from its own list.
TEST_P(MeteringSourceSelectMenuTest, EveryRowSendsItsOwnCodeUnderItsName)
{
    struct sRow
    {
        int mCode;
        const char* mName;
    };
    // The position in each table is the row in the list, so reordering a list in the menu means
    // reordering its table here.
    const std::vector<sRow> inputs = {
        {2, "Post Preamp"}, {3, "Post Gate/PEQ"}, {4, "Post Compressor"}, {5, "Post Delay"}};
    const std::vector<sRow> mixes = {{10, "Post Preamp"}, {16, "Post Insert Return"}, {12, "Post PEQ"},
                                     {13, "Post GEQ"},    {14, "Post Compressor"},    {15, "Post Fader"}};
    struct sVariant
    {
        cMeteringSourceSelectMenu::eChannelType mType;
        UWORD mMethod;
        // Points at one of the two tables above, which must outlive the variants.
        const std::vector<sRow>* mRows;
    };
    const sVariant variants[] = {{cMeteringSourceSelectMenu::eInput, P_INPUT_SOURCE, &inputs},
                                 {cMeteringSourceSelectMenu::eMix, P_MIX_SOURCE, &mixes}};
    // One probe serves both variants; it is cleared before each choice, so nothing carries over
    // from one row or menu to the next.
    cProbeObject& probe = Listen(cGlobal, {P_INPUT_SOURCE, P_MIX_SOURCE});
    for (const sVariant& variant : variants)
    {
        Make(variant.mType);
        cListSelectionWidget* list =
            variant.mType == cMeteringSourceSelectMenu::eInput ? mMenu->GetInputList() : mMenu->GetMixList();
        // An assertion that stops the test, since the row is used below as an index into the
        // expected table.
        ASSERT_EQ(list->Count(), int(variant.mRows->size()));
        for (int row = 0; row < list->Count(); ++row)
        {
            SCOPED_TRACE(testing::Message() << "variant " << variant.mType << " row " << row);
            // Away first when the row is already chosen, so that choosing it is a change.
            if (list->CurrentIndex() == row)
            {
                // The remainder wraps the last row round to the first: in a list of four, row 3
                // steps away to row 0.
                list->SetCurrentIndex((row + 1) % list->Count());
                // The code sent by stepping away is delivered now, so that the clearing below
                // removes it and the check hears just the row under test.
                Pump();
            }
            probe.ClearReceived();
            list->SetCurrentIndex(row);
            Pump();
            const sRow& expected = (*variant.mRows)[size_t(row)];
            EXPECT_EQ(list->GetSelectedItemText(), QString::fromUtf8(expected.mName));
            // Comparing the whole list checks the count too: a choice that sent its code twice
            // would fail here.
            EXPECT_EQ(Heard(probe, variant.mMethod), std::vector<int>{expected.mCode});
            EXPECT_TRUE(Heard(probe, variant.mMethod == P_INPUT_SOURCE ? P_MIX_SOURCE : P_INPUT_SOURCE).empty());
        }
        // The old menu goes first and the GUI thread gets a turn, so the next variant starts
        // without the previous one still listening. mMenu is dangling until the next Make.
        mPanel.reset();
        Settle();
    }
}

// The parameter is the display scale; these tests are about codes and rows, so they run at the
// design scale.
INSTANTIATE_TEST_SUITE_P(Scale1, MeteringSourceSelectMenuTest, ::testing::Values(1.0));

class ChannelMeteringFormsTest : public cMeteringWorldFixture
{
protected:
    // The items of a row in layout order, strips and spacers alike, so an index counts places and
    // not channels. A row number out of range gives an empty list instead of a crash.
    static QList<cChannelStripWidget*> RowItems(cStripLayoutManager* manager, int row)
    {
        QList<cChannelStripWidget*> items;
        cStripLayoutRow* layoutRow = manager->GetRows().value(row);
        for (int i = 0; layoutRow != nullptr && i < layoutRow->StripCount(); ++i)
            items << layoutRow->GetStripAtIndex(UBYTE(i));
        return items;
    }
    // The width is part of the test because it tells one kind of gap from another: 4 after the
    // 12th input, 27 between kinds of mix. A null item is no spacer.
    static bool IsSpacerOf(cChannelStripWidget* item, int width)
    {
        return item != nullptr && item->IsFixedWidthSpacer() && item->width() == width;
    }
    // The strips of channels on the form, spacers left out.
    static QList<cChannelStripWithMeters*> MeteredStrips(cStripLayoutManager* manager)
    {
        QList<cChannelStripWithMeters*> strips;
        // A form without a layout manager counts as having no strips. The cast below drops the
        // spacers, which are not strips with meters.
        for (int row = 0; manager != nullptr && row < manager->GetRows().size(); ++row)
            for (cChannelStripWidget* item : RowItems(manager, row))
                if (auto* strip = dynamic_cast<cChannelStripWithMeters*>(item))
                    strips << strip;
        return strips;
    }
    // A configuration change that reaches the form while the builder still
    // works through queued links: the form is back on the event loop at
    // once, its old strips kept but hidden; once the builder is idle it
    // shows a strip per channel the model then holds.
    template<typename tForm>
    void ChangeWhileTheBuilderIsBusy(tForm* form, bool input, const std::function<int()>& expected)
    {
        // One form at a time.
        delete mShownForm.data();
        // Deleting a null pointer does nothing, so this also works when no earlier form is there.
        delete mFormHolder.data();
        Show(form);
        ASSERT_TRUE(form->GetStripLayoutManager()->isVisible());
        const QList<cChannelStripWithMeters*> before = MeteredStrips(form->GetStripLayoutManager());
        // Guards the call to first() below, which needs at least one strip.
        ASSERT_FALSE(before.isEmpty());
        // Becomes null by itself when the strip is destroyed, which is how the test sees whether
        // the old strips are still there.
        QPointer<cChannelStripWithMeters> old(before.first());
        {
            // The braces release the lock as soon as the link is queued, before the form is told
            // of any change.
            cSyscallPollLocker lock;
            CreateAssignmentsUtility("Metering World Nowhere", PARAMETER_BASE, "Metering World Elsewhere",
                                     PARAMETER_BASE, false, 0, 0);
        }
        // The precondition of the whole check: with an idle builder the form could rebuild at
        // once, and nothing below would prove that it waits.
        ASSERT_TRUE(cBuilderIdleWait::SystemBuilderBusy());
        QElapsedTimer returned;
        returned.start();
        // The flag picks which change the holder announces. The FX form passes false, as its
        // channels come from the mixer configuration.
        if (input)
            mHolder->NewInputConfiguration();
        else
            mHolder->NewMixerConfiguration();
        // A blocking wait would use up to this limit, so returning sooner shows that the form left
        // the waiting to the event loop.
        EXPECT_LT(returned.elapsed(), qint64(MeteringFormParts::cBuilderIdleLimitMs))
            << "the change waited for the builder";
        EXPECT_TRUE(form->RebuildPending());
        EXPECT_TRUE(old) << "the old strips went while links may still name them";
        // Either outcome is accepted here: the layout manager is hidden, or it is gone.
        EXPECT_FALSE(form->GetStripLayoutManager() != nullptr && form->GetStripLayoutManager()->isVisible())
            << "the old configuration's strips are shown";

        // Pumping lets the builder finish and the form's waiting rebuild run; the old strips must
        // be destroyed by the time it is no longer pending.
        ASSERT_TRUE(PumpUntil([&] { return !form->RebuildPending(); }));
        EXPECT_FALSE(old);
        ASSERT_NE(form->GetStripLayoutManager(), nullptr);
        Settle();
        EXPECT_TRUE(form->GetStripLayoutManager()->isVisible());
        // The expected count is a function so that it is read now, from the model after the
        // change, and not when the form was made.
        EXPECT_EQ(MeteredStrips(form->GetStripLayoutManager()).size(), expected());
    }
};

// What the forms do whatever the scale (which meters a source change
// moves): at the design scale only.
class ChannelMeteringFormsTestAtDesignScale : public ChannelMeteringFormsTest
{
};
INSTANTIATE_TEST_SUITE_P(DesignScale, ChannelMeteringFormsTestAtDesignScale, ::testing::Values(1.0));

TEST_P(ChannelMeteringFormsTest, InputForm_RowsOf24WithTheNarrowGapAfterThe12th_SizeAndNames)
{
    auto* form = Show(new cInputMeteringForm(mServices, nullptr));
    EXPECT_EQ(form->objectName(), QStringLiteral("InputMeteringForm"));
    EXPECT_EQ(form->mHelpKey, QStringLiteral("InputMeters"));
    // Inputs 5 and 6 are a pair in this world: 127 visible inputs.
    const int inputs = mHolder->GetChannelManager()->GetVisibleInputChannels().size();
    ASSERT_EQ(inputs, 127);
    cStripLayoutManager* manager = form->GetStripLayoutManager();
    // 127 strips at 24 to a row fill five rows (120) and leave 7 for a sixth.
    ASSERT_EQ(manager->GetRows().size(), 6);
    const QList<cChannelStripWidget*> first = RowItems(manager, 0);
    // 24 strips and one gap. The gap takes a place in the row but no number in the names, so place
    // 13 holds ChannelStrip12.
    ASSERT_EQ(first.size(), 25);
    EXPECT_TRUE(IsSpacerOf(first[12], Rounded(4)));
    EXPECT_EQ(first[0]->objectName(), QStringLiteral("ChannelStrip0"));
    EXPECT_EQ(first[13]->objectName(), QStringLiteral("ChannelStrip12"));
    // The last row: inputs 121 to 127, no gap (fewer than 12).
    const QList<cChannelStripWidget*> last = RowItems(manager, 5);
    EXPECT_EQ(last.size(), 7);
    // Each row is 255 high by design: six make 1530 at scale 1 and 2295 at scale 1.5. The product
    // is rounded once, not row by row.
    EXPECT_EQ(manager->height(), Rounded(255 * 6));
    EXPECT_EQ(manager->width(), Rounded(747));
    EXPECT_EQ(form->GetSourcePointText()->GetText(), QStringLiteral("Post Delay"));
}

TEST_P(ChannelMeteringFormsTest, MixForm_SpacersBetweenKinds_NoFXSends_TypeLabels)
{
    auto* form = Show(new cMixMeteringForm(mServices, nullptr));
    EXPECT_EQ(form->objectName(), QStringLiteral("MixMeteringForm"));
    QList<cChannel*> mixes = mHolder->GetChannelManager()->GetVisibleMixOutputChannels();
    int kinds = 0;
    // No kind yet, so the first mix shown opens the first run.
    eChannelStripType previous = eChannelStripNone;
    int shown = 0;
    for (cChannel* mix : mixes)
    {
        const eChannelStripType type = mix->GetChannelStripKey().mType;
        // Skipped before the previous type is updated, so FX sends neither count as a kind nor
        // split a run of one kind in two.
        if (type == eChannelStripMonoFXSend || type == eChannelStripStereoFXSend)
            continue;
        ++shown;
        if (type != previous)
            ++kinds;
        previous = type;
    }
    // With more than two kinds, at least two spacers are expected, so a form that placed a single
    // gap could not pass.
    ASSERT_GT(kinds, 2);
    int strips = 0;
    int spacers = 0;
    cStripLayoutManager* manager = form->GetStripLayoutManager();
    for (int row = 0; row < manager->GetRows().size(); ++row)
        for (cChannelStripWidget* item : RowItems(manager, row))
        {
            // Spacers are recognised by their exact scaled width; a gap of another width is not
            // counted and makes the totals below fail.
            if (IsSpacerOf(item, Rounded(27)))
                ++spacers;
            else if (auto* strip = dynamic_cast<cChannelStripWithMeters*>(item))
            {
                ++strips;
                EXPECT_NE(strip->GetKey().mType, eChannelStripMonoFXSend);
                EXPECT_NE(strip->GetKey().mType, eChannelStripStereoFXSend);
            }
        }
    EXPECT_EQ(strips, shown);
    // Gaps stand between runs, with none before the first or after the last: three kinds give two.
    EXPECT_EQ(spacers, kinds - 1);
    // A spacer uses one of a row's 24 places just as a strip does. Adding 23 rounds up, so 24
    // places give one row and 25 give two.
    const int rows = (shown + spacers + 23) / 24;
    // One row would be 255 high and is raised to 400; from two rows on (510) the rows decide.
    EXPECT_EQ(manager->height(), Rounded(std::max(400, 255 * rows)));
    EXPECT_EQ(form->GetSourcePointText()->GetText(), QStringLiteral("Post Fader"));
    EXPECT_EQ(form->GetSourceSelectMenu()->objectName(), QStringLiteral("MixMeteringSourceSelectMenu"));
}

TEST_P(ChannelMeteringFormsTestAtDesignScale, ASourceChangeMovesTheTextAndTheMetersOfItsKindOnly)
{
    // Both forms are alive at once, so a single posted change reaches each of them. This one is
    // not handed to Show, so the test deletes it itself at the end.
    auto* inputs = new cInputMeteringForm(mServices, nullptr);
    auto* mixes = Show(new cMixMeteringForm(mServices, nullptr));
    // The menus' first echoes settle before the change.
    ASSERT_TRUE(BuilderIdle());
    Settle();
    Pump();
    // Settling can queue new links, so the builder is waited for again; the recorder below then
    // starts on a quiet system and holds just what the change causes.
    ASSERT_TRUE(BuilderIdle());
    cLinkCommandRecorder recorder;
    PostByte(cGlobal, P_INPUT_SOURCE, 3);
    ASSERT_TRUE(PumpUntil([&] { return inputs->GetSourcePointText()->GetText() == QStringLiteral("Post Gate/PEQ"); }));
    // The text changes on its own path, so its arrival does not mean that the meters' links are
    // done. The lines are read after the builder has finished.
    ASSERT_TRUE(BuilderIdle());
    EXPECT_EQ(mixes->GetSourcePointText()->GetText(), QStringLiteral("Post Fader"));
    // Input 1's meter now reads the post-gate point; no mix meter moved.
    const std::string gateMeter =
        "0x" + QString::number(ParameterFamily::Method(MeteringRepeaterProtocol::eInputPostGatePEQ, 0, 0), 16)
                   .toUpper()
                   .toStdString();
    bool inputMoved = false;
    for (const std::string& line : recorder.Lines())
    {
        // True when the line starts with the repeater's name; searching from position 0 alone
        // keeps out lines that mention it further on.
        if (line.rfind("Metering Repeater ", 0) != 0)
            continue;
        if (line.find("-> Input") != std::string::npos && line.find(gateMeter) != std::string::npos)
            inputMoved = true;
        // Checked for each repeater line, so a single mix meter linked again fails the test and
        // shows its line.
        EXPECT_EQ(line.find("-> Mix"), std::string::npos) << line;
    }
    EXPECT_TRUE(inputMoved);
    delete inputs;
}

TEST_P(ChannelMeteringFormsTest, FXForm_SendsThenReturns_MeterWidths_FollowingTheShortState)
{
    auto* form = Show(new cFXMeteringForm(mServices, nullptr));
    EXPECT_EQ(form->objectName(), QStringLiteral("FXMeteringForm"));
    cStripLayoutManager* manager = form->GetStripLayoutManager();
    const QList<cChannel*> sends = mHolder->GetChannelManager()->GetVisibleFXSendChannels();
    const QList<cChannel*> returns = mHolder->GetChannelManager()->GetVisibleFXReturnChannels();
    ASSERT_FALSE(sends.isEmpty());
    // Sends and returns start separate rows, so two rows here also mean that neither group has
    // more than the 16 that fit in one.
    ASSERT_EQ(manager->GetRows().size(), 2);
    const QList<cChannelStripWidget*> sendRow = RowItems(manager, 0);
    const QList<cChannelStripWidget*> returnRow = RowItems(manager, 1);
    ASSERT_EQ(sendRow.size(), sends.size());
    ASSERT_EQ(returnRow.size(), returns.size());
    for (int i = 0; i < sendRow.size(); ++i)
    {
        // The prefix follows the channel's kind but the number is the place in the row, so mono
        // and stereo sends share one count.
        const bool stereo = sends[i]->IsStereo();
        EXPECT_EQ(sendRow[i]->objectName(),
                  (stereo ? QStringLiteral("StereoFXChannelStrip%1") : QStringLiteral("FXChannelStrip%1")).arg(i));
        auto* strip = dynamic_cast<cChannelStripWithMeters*>(sendRow[i]);
        ASSERT_TRUE(strip);
    }
    // The returns are numbered from 0 again in their own row.
    EXPECT_EQ(returnRow[0]->objectName(), QStringLiteral("FXReturnChannelStrip0"));
    // Rounded up for each group by itself, since a return does not fill up a row of sends: 17
    // sends and 16 returns take 2 + 1 rows, where 33 together would also take 3, but 8 and 8 take
    // two rows and not one.
    const int rows = (sends.size() + 15) / 16 + (returns.size() + 15) / 16;
    EXPECT_EQ(manager->height(), Rounded(std::max(400, 257 * rows)));

    // Unit 0's reports move its send strip, not its return strip.
    auto* rack = dynamic_cast<const cFXRack*>(mHolder->GetFXRack());
    ASSERT_TRUE(rack);
    cFXUnit* unit = rack->GetFXUnit(0);
    // Remembered and compared later, so the test holds whether the return strip starts out shown
    // or hidden.
    const bool returnShown = returnRow[0]->isVisibleTo(form);
    // The unit's signal is emitted directly in place of a report from the engine: true shows the
    // send strip and false hides it.
    emit unit->FXSendIsShort(true);
    Settle();
    // Visibility is asked relative to the form, so it does not depend on whether the form itself
    // is on the screen.
    EXPECT_TRUE(sendRow[0]->isVisibleTo(form));
    emit unit->FXSendIsShort(false);
    Settle();
    EXPECT_FALSE(sendRow[0]->isVisibleTo(form));
    EXPECT_EQ(returnRow[0]->isVisibleTo(form), returnShown);
    // Shown once more after being hidden, which proves that the strip follows the state both ways.
    emit unit->FXSendIsShort(true);
    Settle();
    EXPECT_TRUE(sendRow[0]->isVisibleTo(form));
}

TEST_P(ChannelMeteringFormsTest, FXForm_WidgetTable)
{
    auto* form = new cFXMeteringForm(mServices, nullptr);
    // This form is never passed to Show, so the pointer here owns it and frees it when the test
    // ends, even after a failed assertion.
    std::unique_ptr<cFXMeteringForm> owner(form);
    EXPECT_EQ(form->objectName().toStdString(), "FXMeteringForm");
    EXPECT_EQ(form->mHelpKey.toStdString(), "FXMeters");
    // Design sizes, exact unscaled; scaled, rounded or cut, within one pixel.
    const auto scaled = [](int design) { return design * GetParam(); };
    const auto expectScaled = [&](int actual, int design, const char* what) {
        // At scale 1.5 a margin of 3 becomes 4.5, so 4 and 5 both pass; at scale 1 there is no
        // tolerance.
        EXPECT_NEAR(actual, scaled(design), GetParam() == 1.0 ? 0.0 : 1.0) << what;
    };
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    expectScaled(form->width(), 790, "form width");
    expectScaled(form->height(), 557, "form height");
    ASSERT_NE(form->layout(), nullptr);
    const QMargins outer = form->layout()->contentsMargins();
    for (int side : {outer.left(), outer.top(), outer.right(), outer.bottom()})
        expectScaled(side, 10, "form margin");
    // Limited to direct children, so a styled panel nested deeper in the form cannot be taken for
    // the outer one.
    auto* panel = form->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetStyle().toStdString(), "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    ASSERT_NE(panel->layout(), nullptr);
    const QMargins inner = panel->layout()->contentsMargins();
    expectScaled(inner.left(), 3, "panel left");
    // Zero stays zero at any scale, so it is compared exactly.
    EXPECT_EQ(inner.top(), 0);
    expectScaled(inner.right(), 3, "panel right");
    EXPECT_EQ(inner.bottom(), 0);
    // The index is -1 for a widget that the layout does not hold, so this proves that the strips
    // sit inside the panel.
    EXPECT_GE(panel->layout()->indexOf(form->GetStripLayoutManager()), 0);
}

TEST_P(ChannelMeteringFormsTestAtDesignScale, ConfigurationChanges_WaitForTheBuilderOnTheEventLoop_ThenShowTheNewStrips)
{
    cChannelManager* channels = mHolder->GetChannelManager();
    {
        SCOPED_TRACE("inputs");
        // Nothing in the input configuration differs here: the announcement alone must make the
        // form drop its strips and build new ones.
        ChangeWhileTheBuilderIsBusy(new cInputMeteringForm(mServices, nullptr), true,
                                    [&] { return channels->GetVisibleInputChannels().size(); });
    }
    // The work of one pass must be over before the next, or the builder could already be busy when
    // the next form is built.
    ASSERT_TRUE(BuilderIdle());
    {
        SCOPED_TRACE("mixes");
        ChangeWhileTheBuilderIsBusy(new cMixMeteringForm(mServices, nullptr), false, [&] {
            int shown = 0;
            // The same rule as the form's own: FX sends are among the mix outputs of the model but
            // get no strip on this tab.
            for (cChannel* mix : channels->GetVisibleMixOutputChannels())
                if (mix->GetChannelStripKey().mType != eChannelStripMonoFXSend &&
                    mix->GetChannelStripKey().mType != eChannelStripStereoFXSend)
                    ++shown;
            return shown;
        });
    }
    ASSERT_TRUE(BuilderIdle());
    {
        SCOPED_TRACE("FX, two stereo sends more");
        // Taken before the mixer changes, as the base for the count expected afterwards.
        const int sendsBefore = channels->GetVisibleFXSendChannels().size();
        sMixerConfigurationSettings mixer = mCore->GetMixerConfiguration();
        mixer.mNumberOfStereoFXSends = UBYTE(mixer.mNumberOfStereoFXSends + 2);
        UseEngineMixer(mixer);
        // Read back from the engine, so the configuration holds what the engine now has. The
        // holder is told later, inside the helper, once the form is up with its first strips.
        mConfiguration.mMixer = mCore->GetMixerConfiguration();
        ChangeWhileTheBuilderIsBusy(new cFXMeteringForm(mServices, nullptr), false, [&] {
            // Checks that the model itself gained the two sends; otherwise a form that ignored the
            // change could still match the total.
            EXPECT_EQ(mHolder->GetChannelManager()->GetVisibleFXSendChannels().size(), sendsBefore + 2);
            return mHolder->GetChannelManager()->GetVisibleFXSendChannels().size() +
                   mHolder->GetChannelManager()->GetVisibleFXReturnChannels().size();
        });
    }
}

// At 1.5 some design sizes fall between pixels, such as 27 becoming 40.5, so the expected values
// above go through Rounded or allow a pixel.
INSTANTIATE_TEST_SUITE_P(Scales, ChannelMeteringFormsTest, ::testing::Values(1.0, 1.5));
} // namespace
