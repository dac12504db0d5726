// The inserted unit's strip on the FX panels' world with the program's FX
// rack: the four links of a unit and their removal on a change of unit, the
// same unit again, the layout of a single and a dual-mono insert with the
// channel's side, the bypass text, the meters of each feed, and signals
// before the first unit.

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TouchScreen/Forms/cFXInsertControlForm.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Each test builds one strip with Make, hands it a unit, and compares either the strip's widgets
// or the link commands a recorder collected, written as text lines.
class FXInsertControlForm : public cFXPanelWorldFixture
{
protected:
    void TearDown() override
    {
        // The strip is a child widget of mForm but owned by mStrip. It has to go while its parent
        // still exists: a parent destroyed first would delete it, and mStrip would then delete it
        // a second time.
        mStrip.reset();
        cFXPanelWorldFixture::TearDown();
    }
    // What the strip is made with: the world's holder.
    cTouchScreenServices mFormServices;
    // The name ends up in every control path of the strip, so "Insert A" gives destinations that
    // begin with "FX Insert Control Insert A". A second call within a test would replace the strip
    // of the first.
    cFXInsertControlForm* Make(bool channelView, const char* name)
    {
        // The holder goes into the services before the strip is constructed with them.
        mFormServices.SetUIManagerHolder(mHolder);
        mStrip = std::make_unique<cFXInsertControlForm>(mFormServices, mForm.get(), channelView);
        mStrip->setGeometry(0, 0, 640, 162);
        mStrip->CreateComponents(name);
        return mStrip.get();
    }
    // The links to or from the unit's manager and its return's EQ.
    static std::vector<std::string> UnitLinks(const cLinkCommandRecorder& recorder)
    {
        std::vector<std::string> lines;
        for (const sParameterLinkingCommand& c : recorder.Commands())
        {
            // Only the source path decides. rfind with position 0 can match nowhere but at the
            // start, so it is a prefix test; links from "Metering Repeater" fall out here and have
            // their own test.
            const std::string source = c.mSourcePath;
            if (source.rfind("FX Manager", 0) == 0 || source.rfind("Parametric EQ", 0) == 0)
                lines.push_back(cLinkCommandRecorder::Line(c));
        }
        return lines;
    }
    // The unit counts from zero while the paths count from one with two digits: unit 3 gives "FX
    // Manager 04" and "Parametric EQ, FX Return 04 - Intermediate". The tests pass remove as 0 for
    // a link being made and 255 for one being taken away. The results are compared as whole
    // vectors, so the order of the four lines counts too, with 0x1064 ahead of 0x1063.
    static std::vector<std::string> Expected(int unit, const char* name, int remove)
    {
        char manager[32];
        char peq[64];
        std::snprintf(manager, sizeof manager, "FX Manager %02d", unit + 1);
        std::snprintf(peq, sizeof peq, "Parametric EQ, FX Return %02d - Intermediate", unit + 1);
        const std::string tail = " 0x1000 sync 1 remove " + std::to_string(remove) + " bidirectional 1";
        const std::string control = std::string("FX Insert Control ") + name;
        return {std::string(manager) + " 0x1062 -> " + control + " Wet Dry" + tail,
                std::string(manager) + " 0x1064 -> " + control + " Dry" + tail,
                std::string(manager) + " 0x1063 -> " + control + " Wet" + tail,
                std::string(peq) + " 0x1003 -> " + control + " PEQ Switch" + tail};
    }
    QPoint Scaled(QPoint design) const { return design; }

    // Declared after mFormServices, so even without TearDown it would be destroyed before the
    // services it was made with.
    std::unique_ptr<cFXInsertControlForm> mStrip;
};
} // namespace

TEST_F(FXInsertControlForm, ItLinksItsUnitOnceAndMovesTheLinksToAnotherUnit)
{
    cFXInsertControlForm* strip = Make(false, "FX Unit 1");
    // Created after Make, so commands sent while the components are built stay out of the
    // comparison.
    cLinkCommandRecorder recorder;
    strip->SetFXUnit(Unit(0), nullptr);
    EXPECT_EQ(UnitLinks(recorder), Expected(0, "FX Unit 1", 0));
    EXPECT_EQ(strip->GetFXUnitTitle()->GetText(), QString("FX Unit: 1"));
    EXPECT_EQ(strip->GetPEQHighlight()->GetChannel(), sChannelStripKey(eChannelStripFXReturn, 0));

    // The same unit: the layout and the meters only.
    recorder.Clear();
    strip->SetFXUnit(Unit(0), nullptr);
    EXPECT_TRUE(UnitLinks(recorder).empty());

    // Another unit: the old four go first, then the new four.
    recorder.Clear();
    strip->SetFXUnit(Unit(3), nullptr);
    // Eight lines in one vector pin the order as well as the content: four from "FX Manager 01"
    // and its EQ with remove 255, then four from "FX Manager 04" and its EQ with remove 0.
    std::vector<std::string> expected = Expected(0, "FX Unit 1", 255);
    for (const std::string& line : Expected(3, "FX Unit 1", 0))
        expected.push_back(line);
    EXPECT_EQ(UnitLinks(recorder), expected);
    EXPECT_EQ(strip->GetFXUnitTitle()->GetText(), QString("FX Unit: 4"));
    // The old unit's names reach the form no more; the new one's do.
    emit Unit(0)->FirstReceivePointNameChanged(QStringLiteral("Old"));
    EXPECT_NE(strip->GetFirstSourceName()->GetText(), QString("Old"));
    emit Unit(3)->FirstReceivePointNameChanged(QStringLiteral("New"));
    EXPECT_EQ(strip->GetFirstSourceName()->GetText(), QString("New"));

    // The insert's bypass reaches the first in switch.
    const sParameterLinkingCommand insert =
        strip->CreateInsertLinkingCommand("Insert 1, Input Channel 03 - Intermediate");
    EXPECT_EQ(cLinkCommandRecorder::Line(insert), "Insert 1, Input Channel 03 - Intermediate 0x1001 -> FX Insert "
                                                  "Control FX Unit 1 In 0x1000 sync 1 remove 0 bidirectional 1");
    // Only the destination matters here, so any source path will do; it differs from the first
    // switch's by "Second In" in place of "In".
    EXPECT_EQ(std::string(strip->CreateInsertSecondLinkingCommand("X").mDestinationPath),
              "FX Insert Control FX Unit 1 Second In");
}

TEST_F(FXInsertControlForm, SignalsBeforeTheFirstUnitAreIgnored)
{
    cFXInsertControlForm* strip = Make(false, "Insert A");
    cLinkCommandRecorder recorder;
    // The slots are called directly while the strip has no unit, so they must cope with a null one
    // and send no unit links.
    strip->DualMonoInsertChanged();
    strip->InputConfigurationChanged();
    EXPECT_EQ(strip->GetFXUnit(), nullptr);
    EXPECT_TRUE(UnitLinks(recorder).empty());
}

TEST_F(FXInsertControlForm, ASingleAndADualMonoInsertLayOutTheirSwitchesMetersAndSide)
{
    cFXInsertControlForm* strip = Make(true, "Insert A");
    cChannel* left = Channel(eChannelStripMonoGroup, 2);
    cChannel* right = Channel(eChannelStripMonoGroup, 3);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    cFXUnit* unit = Unit(2);

    // A single insert.
    Points()->PerformTasks(unit->CreateStandardChannelInsertTasks(left, cChannel::INSERT_POINT_A));
    Pump();
    Settle();
    // A precondition for the layout checks: were the insert still dual mono, they would be judging
    // the wrong arrangement.
    ASSERT_FALSE(unit->IsFXDualMonoInsert());
    strip->SetFXUnit(unit, left);
    EXPECT_EQ(strip->GetInSwitch()->pos(), gSingleInSwitchPosition);
    // isHidden tells a child's own state even when its parent is not on screen. Make does not show
    // the strip, and isVisible would be false for each child of an unshown parent.
    EXPECT_TRUE(strip->GetSecondInSwitch()->isHidden());
    EXPECT_TRUE(strip->GetSecondSendMeter()->isHidden());
    EXPECT_TRUE(strip->GetSecondReturnMeter()->isHidden());
    EXPECT_FALSE(strip->GetInsertStatus()->isHidden());
    EXPECT_TRUE(strip->GetDualMonoSide()->isHidden());
    strip->InsertStateChanged(1);
    EXPECT_EQ(strip->GetInsertStatus()->GetText(), QString("Insert Bypassed"));
    strip->InsertStateChanged(0);
    // With no bypass the text is a single space, not an empty string.
    EXPECT_EQ(strip->GetInsertStatus()->GetText(), QString(" "));

    // Dual mono: the side follows the channel shown; no channel hides it.
    Points()->PerformTasks(unit->CreateDualMonoChannelInsertTasks(left, right, cChannel::INSERT_POINT_A));
    Pump();
    Settle();
    ASSERT_TRUE(unit->IsFXDualMonoInsert());
    struct sCase
    {
        cChannel* mChannel;
        const char* mSide; // null: hidden
    };
    for (const sCase& c : {sCase{left, "Dual Mono Left"}, sCase{right, "Dual Mono Right"},
                           sCase{Channel(eChannelStripMonoGroup, 0), "Dual Mono ??"}, sCase{nullptr, nullptr}})
    {
        SCOPED_TRACE(c.mSide ? c.mSide : "none");
        strip->Reset(unit, c.mChannel);
        EXPECT_EQ(strip->GetInSwitch()->pos(), gDualMonoInSwitchPosition);
        EXPECT_FALSE(strip->GetSecondInSwitch()->isHidden());
        EXPECT_FALSE(strip->GetSecondSendMeter()->isHidden());
        EXPECT_TRUE(strip->GetInsertStatus()->isHidden());
        EXPECT_EQ(strip->GetDualMonoSide()->isHidden(), c.mSide == nullptr);
        if (c.mSide)
            EXPECT_EQ(strip->GetDualMonoSide()->GetText(), QString(c.mSide));
    }
    // Both views render.
    strip->show();
    Settle();
    // The picture has the state of the last pass: the dual-mono layout with the side label hidden.
    const QImage picture = strip->grab().toImage();
    EXPECT_TRUE(Gallery::HasContent(picture));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("FX"), QStringLiteral("FXInsertControlForm_DualMono_s1")));
}

TEST_F(FXInsertControlForm, TheLevelsAreBlockedWithoutTheFXParametersRight)
{
    cFXInsertControlForm* strip = Make(false, "Insert B");
    strip->SetFXUnit(Unit(1), nullptr);
    ASSERT_NE(strip->GetWetDryBlocker(), nullptr);
    EXPECT_EQ(strip->GetWetDryBlocker()->GetPermission(), eUserPermissionFXParameters);
    // The unblocked state is checked first, so the later change can only come from the permission.
    // Giving the right back must lift the block again.
    EXPECT_FALSE(strip->GetWetDryBlocker()->GetBlockingEnabled());
    mPermissions.Set(eUserPermissionFXParameters, false);
    Settle();
    EXPECT_TRUE(strip->GetWetDryBlocker()->GetBlockingEnabled());
    mPermissions.Set(eUserPermissionFXParameters, true);
    Settle();
    EXPECT_FALSE(strip->GetWetDryBlocker()->GetBlockingEnabled());
}

// The meters by the feed of the unit: a stereo source lights one stereo pair
// of each, a dual-mono insert both first and second meters, a single mono
// insert the mono input and the first output.
TEST_F(FXInsertControlForm, EachFeedLinksTheMetersOfItsRow)
{
    cFXInsertControlForm* strip = Make(true, "Insert A");
    cChannel* left = Channel(eChannelStripMonoGroup, 2);
    cChannel* right = Channel(eChannelStripMonoGroup, 3);
    // Inputs 7/8 are a linked pair.
    cChannel* stereo = Channel(eChannelStripInput, 6);
    ASSERT_TRUE(left && right && stereo);
    cFXUnit* unit = Unit(2);
    const std::string meter = "FX Insert Control Insert A ";
    // Builds the expected text of a meter link for unit index 2, the unit used throughout this
    // test. Unlike the unit's control links, meter links carry sync 0 and bidirectional 0.
    const auto line = [&](int type, const char* object) {
        char point[16];
        std::snprintf(point, sizeof point, "0x%X", unsigned(cMeteringUtility::GetParamPoint(eMeterType(type), 2)));
        return "Metering Repeater " + std::string(point) + " -> " + meter + object +
               " 0x1001 sync 0 remove 0 bidirectional 0";
    };
    // All three task lists are created here, before any is performed. Dual mono and stereo use the
    // same four meter types, 26, 27, 33 and 34; what tells them apart is the destination, where
    // type 27 goes to "Second Send MeterL-M Ch" for dual mono and to "Send MeterR Ch" for stereo.
    const struct
    {
        const char* mFeed;
        QList<sASRPMTask> mTasks;
        std::vector<std::string> mLinks;
    } rows[] = {
        {"single",
         unit->CreateStandardChannelInsertTasks(left, cChannel::INSERT_POINT_A),
         {line(28, "Send MeterL-M Ch"), line(33, "Return MeterL-M Ch")}},
        {"dual mono",
         unit->CreateDualMonoChannelInsertTasks(left, right, cChannel::INSERT_POINT_A),
         {line(26, "Send MeterL-M Ch"), line(27, "Second Send MeterL-M Ch"), line(33, "Return MeterL-M Ch"),
          line(34, "Second Return MeterL-M Ch")}},
        {"stereo",
         unit->CreateStandardChannelInsertTasks(stereo, cChannel::INSERT_POINT_A),
         {line(26, "Send MeterL-M Ch"), line(27, "Send MeterR Ch"), line(33, "Return MeterL-M Ch"),
          line(34, "Return MeterR Ch")}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mFeed);
        Points()->PerformTasks(row.mTasks);
        Pump();
        Settle();
        // A new recorder for each row, made once the routing has settled, so it holds what
        // SetFXUnit sends and not what the change of routing set off.
        cLinkCommandRecorder recorder;
        // From the second row on this is the unit the strip already has, so the test relies on the
        // meters being linked anew even when the unit stays the same.
        strip->SetFXUnit(unit, nullptr);
        std::vector<std::string> made;
        // Commands that remove the previous row's meter links are left out. The spaces around
        // "remove 0" make it match the whole value.
        for (const std::string& l : recorder.Lines())
            if (l.rfind("Metering Repeater", 0) == 0 && l.find(" remove 0 ") != std::string::npos)
                made.push_back(l);
        EXPECT_EQ(made, row.mLinks);
    }
}
