// The FX return's EQ popup on the forms' world: the link table to the
// return's intermediate (range before value, the graph's copies, the meters),
// relinking on a change of unit, the unbound panel, the two modes kept over
// Hide and Show, and refused units.

#include "../cFormsWorldFixture.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cStereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WidgetPlaces.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/cFXPEQObject.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace
{
class FXPEQObject : public cFormsWorldFixture
{
protected:
    void TearDown() override
    {
        delete mPanel;
        cFormsWorldFixture::TearDown();
    }
    // One line per link to or from the intermediate: the intermediate's
    // parameter, the other end, and which way a one-way link goes.
    static std::vector<std::string> Table(const cLinkCommandRecorder& recorder, const std::string& intermediate,
                                          int remove)
    {
        std::vector<std::string> lines;
        for (const sParameterLinkingCommand& c : recorder.Commands())
        {
            if (c.mRemove != remove || c.mSync != 1)
                continue;
            const bool fromIntermediate = intermediate == c.mSourcePath;
            if (!fromIntermediate && intermediate != c.mDestinationPath)
                continue;
            const UWORD own = fromIntermediate ? c.mSourceMethod : c.mDestinationMethod;
            const UWORD other = fromIntermediate ? c.mDestinationMethod : c.mSourceMethod;
            const std::string way = c.mBidirectional ? " <->" : fromIntermediate ? " ->" : " <-";
            lines.push_back(std::to_string(own) + way + " " + (fromIntermediate ? c.mDestinationPath : c.mSourcePath) +
                            " " + std::to_string(other));
        }
        return lines;
    }
    // The table the panel of prefix "FX <n>" must ask for, from the
    // intermediate's numbering: per band b gain 4102 + b, frequency 4106 + b,
    // width 4110 + b, type 4114 + b, range 4126 + b; in/out 4099.
    static std::vector<std::string> Expected(const std::string& prefix)
    {
        const char* bands[4] = {"LF", "LM", "HM", "HF"};
        std::vector<std::string> lines;
        auto add = [&](int parameter, const char* way, const std::string& other, int method) {
            lines.push_back(std::to_string(parameter) + way + " " + other + " " + std::to_string(method));
        };
        add(4099, " <->", prefix + " PEQ In Out Switch", 4096);
        for (int b = 0; b < 4; ++b)
        {
            const std::string band = prefix + " PEQ " + bands[b];
            add(4126 + b, " ->", band + " Freq TFT Edit Box", 4098);
            add(4106 + b, " <->", band + " Freq TFT Edit Box", 4096);
            add(4110 + b, " <->", band + " Width TFT Edit Box", 4096);
            add(4102 + b, " <->", band + " Gain TFT Edit Box", 4096);
            if (b == 0 || b == 3)
            {
                const char* shelf = b == 0 ? " PEQ Low Shelf" : " PEQ High Shelf";
                add(4114 + b, " <->", prefix + shelf + " Switch", 4096);
                add(4114 + b, " ->", prefix + shelf + " Visibility Manager", 4096);
            }
        }
        const std::string graph = prefix + " PEQ Graph Widget";
        for (int b = 0; b < 4; ++b)
        {
            add(4126 + b, " ->", graph, 4126 + b);
            add(4106 + b, " <->", graph, 4106 + b);
            add(4110 + b, " <->", graph, 4110 + b);
            add(4102 + b, " <->", graph, 4102 + b);
            if (b == 0)
                add(4114, " ->", graph, 4114);
        }
        add(4117, " ->", graph, 4117);
        add(4099, " <->", graph, 4099);
        return lines;
    }
    static int MeterLinks(const cLinkCommandRecorder& recorder, int remove)
    {
        int count = 0;
        for (const sParameterLinkingCommand& c : recorder.Commands())
            if (c.mRemove == remove && (std::string(c.mSourcePath).find("PEQ In Meter") != std::string::npos ||
                                        std::string(c.mDestinationPath).find("PEQ In Meter") != std::string::npos ||
                                        std::string(c.mSourcePath).find("PEQ Out Meter") != std::string::npos ||
                                        std::string(c.mDestinationPath).find("PEQ Out Meter") != std::string::npos))
                ++count;
        return count;
    }
    bool BandsShown() const
    {
        for (int band = 0; band < 4; ++band)
            if (mPanel->GetBandPanel(band)->isHidden())
                return false;
        return !mPanel->GetTypePanel(0)->isHidden() && !mPanel->GetTypePanel(1)->isHidden();
    }
    bool BandsHidden() const
    {
        for (int band = 0; band < 4; ++band)
            if (!mPanel->GetBandPanel(band)->isHidden())
                return false;
        return mPanel->GetTypePanel(0)->isHidden() && mPanel->GetTypePanel(1)->isHidden();
    }

    cFXPEQObject* mPanel = nullptr;
};
} // namespace

namespace
{
// The cases of FXPEQObject whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class FXPEQObjectBehaviour : public FXPEQObject
{
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Scale, FXPEQObject, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, FXPEQObjectBehaviour, ::testing::Values(1.0));

// The cases whose tables are in design units: at the design scale only.
class FXPEQObjectAtDesignScale : public FXPEQObject
{
};
INSTANTIATE_TEST_SUITE_P(DesignScale, FXPEQObjectAtDesignScale, ::testing::Values(1.0));

TEST_P(FXPEQObject, ItLinksEveryControlToTheReturnsIntermediateRangeFirstAndRelinksOnAChangeOfUnit)
{
    cLinkCommandRecorder recorder;
    mPanel = new cFXPEQObject(mServices, mForm, UBYTE(2));
    EXPECT_EQ(mPanel->size(), QSize(qRound(700 * Scale()), qRound(256 * Scale())));
    EXPECT_EQ(mPanel->GetNamePrefix(), "FX 3");
    ASSERT_NE(mPanel->GetChannel(), nullptr);
    const std::string third = "Parametric EQ, FX Return 03 - Intermediate";
    EXPECT_EQ(mPanel->GetIntermediateName(), third);
    EXPECT_EQ(Table(recorder, third, 0), Expected("FX 3"));
    // Both stereo meters, on the return's points before and after the EQ.
    EXPECT_GE(MeterLinks(recorder, 0), 2);
    for (int i = 0; i < cFXPEQObject::cNumberOfHighlights; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(mPanel->GetHighlight(i)->IsChannelLocked());
        EXPECT_EQ(mPanel->GetHighlight(i)->GetChannel(), sChannelStripKey(eChannelStripFXReturn, 2));
    }

    // Another unit, and the same one again: everything of the unit before
    // is removed first, then made for the new one.
    for (UBYTE unit : {UBYTE(5), UBYTE(5)})
    {
        SCOPED_TRACE(int(unit));
        const std::string before = mPanel->GetIntermediateName();
        recorder.Clear();
        mPanel->SetFXUnit(unit);
        const std::string after = "Parametric EQ, FX Return 06 - Intermediate";
        EXPECT_EQ(Table(recorder, before, 255), Expected("FX 3"));
        EXPECT_EQ(Table(recorder, after, 0), Expected("FX 3"));
        EXPECT_GE(MeterLinks(recorder, 0), 2);
        ASSERT_FALSE(recorder.Commands().empty());
        EXPECT_EQ(recorder.Commands().front().mRemove, 255);
        EXPECT_EQ(recorder.Commands().back().mRemove, 0);
    }
}

TEST_P(FXPEQObjectBehaviour, UnboundItLinksNothingAndAUnitBeyondTheRackIsRefused)
{
    cLinkCommandRecorder recorder;
    mPanel = new cFXPEQObject(mServices, mForm, "Insert A");
    EXPECT_EQ(mPanel->GetNamePrefix(), "Insert A FX");
    EXPECT_EQ(mPanel->GetFXUnit(), cFXPEQObject::cNoFXUnit);
    EXPECT_TRUE(mPanel->GetIntermediateName().empty());
    mPanel->Show();
    mPanel->Hide();
    for (const sParameterLinkingCommand& c : recorder.Commands())
        EXPECT_EQ(std::string(c.mSourcePath).find("Parametric EQ"), std::string::npos) << cLinkCommandRecorder::Line(c);
    {
        cTraceCapture trace;
        mPanel->SetFXUnit(16);
        EXPECT_TRUE(trace.Contains("no FX unit 16"));
    }
    EXPECT_EQ(mPanel->GetFXUnit(), cFXPEQObject::cNoFXUnit);
    // The insert form's panel, pointed at its unit later.
    recorder.Clear();
    mPanel->SetFXUnit(0);
    EXPECT_EQ(Table(recorder, "Parametric EQ, FX Return 01 - Intermediate", 0), Expected("Insert A FX"));
    EXPECT_EQ(Table(recorder, "Parametric EQ, FX Return 01 - Intermediate", 255), std::vector<std::string>{});
}

TEST_P(FXPEQObjectBehaviour, TheModeSwitchChoosesBoxesOrGraphAndTheModeLastsOverHideAndShow)
{
    mPanel = new cFXPEQObject(mServices, mForm, UBYTE(0));
    // Hidden at first, the mode switch apart.
    EXPECT_TRUE(mPanel->isHidden());
    EXPECT_TRUE(BandsHidden());
    EXPECT_TRUE(mPanel->GetGraph()->isHidden());
    EXPECT_FALSE(mPanel->GetGraphModeSwitch()->isHidden());
    mPanel->show();
    mPanel->Show();
    EXPECT_TRUE(BandsShown());
    EXPECT_TRUE(mPanel->GetGraph()->isHidden());
    EXPECT_FALSE(mPanel->GetInOutSwitch()->isHidden());
    EXPECT_FALSE(mPanel->GetInMeter()->isHidden());

    mPanel->GetGraphModeSwitch()->SetState(1);
    EXPECT_TRUE(BandsHidden());
    EXPECT_FALSE(mPanel->GetGraph()->isHidden());
    mPanel->Hide();
    EXPECT_TRUE(mPanel->GetGraph()->isHidden());
    EXPECT_TRUE(mPanel->GetInOutSwitch()->isHidden());
    mPanel->Show();
    EXPECT_FALSE(mPanel->GetGraph()->isHidden());
    EXPECT_TRUE(BandsHidden());

    mPanel->GetGraphModeSwitch()->SetState(0);
    EXPECT_TRUE(BandsShown());
    EXPECT_TRUE(mPanel->GetGraph()->isHidden());
    // The band gains' highlights are for a reset only.
    for (int band = 0; band < 4; ++band)
    {
        EXPECT_TRUE(mPanel->GetHighlight(2 + band)->mHideOnCopy);
        EXPECT_TRUE(mPanel->GetHighlight(2 + band)->mHideOnPaste);
    }
    EXPECT_FALSE(mPanel->GetHighlight(0)->mHideOnCopy);
}

TEST_P(FXPEQObject, BothModesRender)
{
    mPanel = new cFXPEQObject(mServices, mForm, UBYTE(1));
    mPanel->move(0, 0);
    mPanel->show();
    mPanel->Show();
    for (int mode = 0; mode < 2; ++mode)
    {
        mPanel->GetGraphModeSwitch()->SetState(UBYTE(mode));
        Settle();
        const QImage picture = mPanel->grab().toImage();
        ASSERT_EQ(picture.size(), mPanel->size());
        EXPECT_TRUE(Gallery::HasContent(picture));
        // The background panel begins 5 design pixels in; the corner is clear.
        EXPECT_EQ(qAlpha(picture.pixel(1, 1)), 0);
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("FX"),
                                  QStringLiteral("FXPEQObject_%1%2")
                                      .arg(mode ? QStringLiteral("Graph") : QStringLiteral("Param"), Suffix())));
    }
}

// The panel's designed table at unit scale: every widget's place, the
// switches' labels, and the highlights' targets and places.
TEST_P(FXPEQObjectAtDesignScale, ItsWidgetsLabelsAndHighlightsAreAsDesigned)
{
    mPanel = new cFXPEQObject(mServices, mForm, UBYTE(0));
    ExpectWidgetPlaces({
        {mPanel->GetBackground(), QRect(5, 5, 690, 246), "background"},
        {mPanel->GetGraph(), QRect(125, 10, 500, 226), "graph"},
        {mPanel->GetInMeter(), QRect(83, 17, 16, 212), "in meter"},
        {mPanel->GetOutMeter(), QRect(650, 17, 16, 212), "out meter"},
        {mPanel->GetBandPanel(0), QRect(180, 53, 90, 140), "band 1"},
        {mPanel->GetBandPanel(1), QRect(280, 53, 90, 140), "band 2"},
        {mPanel->GetBandPanel(2), QRect(380, 53, 90, 140), "band 3"},
        {mPanel->GetBandPanel(3), QRect(480, 53, 90, 140), "band 4"},
        {mPanel->GetTypePanel(0), QRect(113, 66, 56, 116), "LF type panel"},
        {mPanel->GetTypeSwitch(0), QRect(5, 5, 46, 106), "LF type switch"},
        {mPanel->GetTypePanel(1), QRect(580, 66, 56, 116), "HF type panel"},
        {mPanel->GetTypeSwitch(1), QRect(5, 5, 46, 106), "HF type switch"},
        {mPanel->GetGraphModeSwitch(), QRect(14, 14, 55, 30), "graph mode"},
        {mPanel->GetInOutSwitch(), QRect(14, 108, 55, 30), "in/out"},
    });
    for (int band = 0; band < 4; ++band)
    {
        SCOPED_TRACE(band);
        ExpectWidgetPlaces({
            {mPanel->GetBox(band, cFXPEQObject::eFrequency), QRect(5, 5, 80, 40), "frequency"},
            {mPanel->GetBox(band, cFXPEQObject::eWidth), QRect(5, 50, 80, 40), "width"},
            {mPanel->GetBox(band, cFXPEQObject::eGain), QRect(5, 95, 80, 40), "gain"},
        });
    }
    cSwitchWidget* mode = mPanel->GetGraphModeSwitch();
    mode->SetState(0);
    EXPECT_EQ(mode->GetLabelText().toStdString(), "Graph");
    mode->SetState(1);
    EXPECT_EQ(mode->GetLabelText().toStdString(), "Param");
    // In/out is inverted: state 1 shows the off text.
    cSwitchWidget* inOut = mPanel->GetInOutSwitch();
    inOut->SetState(1);
    EXPECT_EQ(inOut->GetLabelText().toStdString(), "Out");
    inOut->SetState(0);
    EXPECT_EQ(inOut->GetLabelText().toStdString(), "In");

    const struct
    {
        int mTarget;
        const char* mObjectName;
    } highlights[] = {
        {21, "CPRParametricHighlightWidget"},
        {21, "CPRGraphSwitchHighlightWidget"},
        {22, nullptr},
        {23, nullptr},
        {24, nullptr},
        {25, nullptr},
    };
    for (int i = 0; i < cFXPEQObject::cNumberOfHighlights; ++i)
    {
        const cCPRHighlightWidget* highlight = mPanel->GetHighlight(i);
        ASSERT_NE(highlight, nullptr) << i;
        EXPECT_EQ(int(highlight->GetTarget()), highlights[i].mTarget) << i;
        if (highlights[i].mObjectName != nullptr)
            EXPECT_EQ(highlight->objectName().toStdString(), highlights[i].mObjectName);
    }
    // The mode switch's highlight is its rectangle grown by 8 on every side.
    EXPECT_EQ(mPanel->GetHighlight(1)->geometry(), QRect(6, 6, 71, 46));
    EXPECT_EQ(mPanel->GetHighlight(2)->geometry(), QRect(0, 90, 90, 50));
}
