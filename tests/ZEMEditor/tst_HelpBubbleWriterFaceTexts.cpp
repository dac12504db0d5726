// The help writer reads the title and the labels painted into an effect
// face's picture as texts a bubble keeps off, each where the face draws its
// letters (a turned label along its strip), on the real panels the rack
// builds. The panel that
// lists an effect's parameters in value boxes paints none, whatever its
// effect is called.

#include "ZEMEditor/HelpBubbles/cHelpBubbleWriter.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <QRect>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class HelpBubbleWriterFaceTexts : public cFXPanelWorldFixture
{
protected:
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mPanel.reset();
        }
        cFXPanelWorldFixture::TearDown();
    }
    // The places of the words painted on the face of the program's panel,
    // shown at the top left of its form, at scale 1: design units are the
    // panel's pixels.
    std::vector<QRect> FaceTexts(eIFXDSPProgType program)
    {
        {
            cSyscallPollLocker lock;
            mPanel.reset();
            Unit(0)->UpdateProgramType(program);
            mPanel.reset(cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm.get(), Unit(0), Context()));
        }
        mPanel->move(0, 0);
        mPanel->show();
        mForm->resize(mPanel->size());
        mForm->show();
        Settle();
        return cHelpBubbleWriter::FaceTextPlaces(mForm.get(), mForm.get());
    }
    std::unique_ptr<cFXControlUnitBase> mPanel;
};
} // namespace

TEST_F(HelpBubbleWriterFaceTexts, AFacesLabelsAreTextsWhereItsPictureHasTheirLetters)
{
    const struct
    {
        const char* mCase;
        eIFXDSPProgType mProgram;
        // Where the face draws the words: their letters lie inside.
        QRect mPlace;
        bool mTurned;
    } cases[] = {
        // A knob's label in the line above it, centred on it.
        {"Mode Select", IFX_ECHO_PROG, QRect(283, 91, 90, 17), false},
        {"Repeat Rate", IFX_ECHO_PROG, QRect(410, 142, 90, 17), false},
        {"Intensity", IFX_ECHO_PROG, QRect(503, 142, 90, 17), false},
        {"Input Gain", IFX_ECHO_PROG, QRect(119, 142, 90, 17), false},
        // The gated reverb's switch names read upwards in the strip left of
        // each switch.
        {"Pattern", IFX_GATED_VERB_PROG, QRect(625, 25, 20, 54), true},
        {"Width", IFX_GATED_VERB_PROG, QRect(625, 96, 20, 54), true},
        // A face's title, which names its effect: across the top in the
        // middle, or in a corner where the face's controls stand there.
        {"the flanger's title", IFX_FLANGER_PROG, QRect(245, 2, 300, 25), false},
        {"the chorus's title", IFX_CHORUS_PROG, QRect(245, 2, 300, 25), false},
        {"the transient designer's title", IFX_TRANSIENT_DESIGNER_PROG, QRect(245, 2, 300, 25), false},
        {"the dynamic EQ's title", IFX_DYN_EQ4_PROG, QRect(2, 2, 132, 25), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mCase);
        const std::vector<QRect> texts = FaceTexts(c.mProgram);
        const auto inside = std::find_if(texts.begin(), texts.end(), [&c](const QRect& text) {
            return c.mPlace.adjusted(-1, -1, 1, 1).contains(text) && text.width() >= 8 && text.height() >= 8;
        });
        std::string all;
        for (const QRect& text : texts)
            all += " " + Text(text);
        ASSERT_NE(inside, texts.end()) << "no text in " << Text(c.mPlace) << ":" << all;
        // Its letters, not their whole place: a short word leaves the line's
        // ends free, a turned one runs up its strip.
        EXPECT_EQ(inside->height() > inside->width(), c.mTurned) << Text(*inside);
        if (!c.mTurned)
        {
            EXPECT_LT(inside->width(), c.mPlace.width()) << Text(*inside);
            EXPECT_LE(std::abs(inside->center().x() - c.mPlace.center().x()), 1) << Text(*inside);
        }
    }
    // A bubble over the echo's top row of captions, pointing at the input's
    // meter, is told it lies on Repeat Rate's and Intensity's names.
    const std::vector<QRect> echo = FaceTexts(IFX_ECHO_PROG);
    const QRect meter(104, 54, 126, 75);
    const std::vector<cHelpBubbleWriter::sCovered> covered =
        cHelpBubbleWriter::CoveredPlaces(QRect(400, 136, 200, 20), QPoint(230, 90), {meter}, {}, echo);
    EXPECT_EQ(covered.size(), 2u);
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](const auto& place) { return place.mText; }));
}

TEST_F(HelpBubbleWriterFaceTexts, ThePanelOfValueBoxesHasNoPaintedWords)
{
    // A face named as its effect's type is drawn for the distortion, whose
    // panel is the value boxes': nothing is painted there.
    EXPECT_TRUE(FaceTexts(IFX_DISTORTION_PROG).empty());
    EXPECT_FALSE(FaceTexts(IFX_GATED_VERB_PROG).empty());
}

// A knob's painted label names it: the bubble of a control lying over the
// knob speaks for that label alone, not for its neighbours' (nor for any,
// where the control is a lamp the face paints no label for).
TEST_F(HelpBubbleWriterFaceTexts, AFacesLabelNamesTheControlItIsPaintedBeside)
{
    const std::vector<QRect> echo = FaceTexts(IFX_ECHO_PROG);
    const auto labelIn = [&echo](const QRect& place) {
        std::vector<QRect> in;
        for (const QRect& text : echo)
            if (place.adjusted(-1, -1, 1, 1).contains(text))
                in.push_back(text);
        return in;
    };
    const struct
    {
        const char* mCase;
        QRect mControl;
        QRect mLabel;
    } cases[] = {
        {"Repeat Rate", QRect(430, 159, 50, 50), QRect(410, 142, 90, 17)},
        {"Mode Select", QRect(298, 108, 60, 60), QRect(283, 91, 90, 17)},
        {"the level LED", QRect(236, 80, 15, 17), QRect()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mCase);
        EXPECT_EQ(cHelpBubbleWriter::FaceLabelsNaming(mForm.get(), mForm.get(), {c.mControl}), labelIn(c.mLabel));
    }
    // Both knobs' controls given: both labels, and no other.
    const std::vector<QRect> both =
        cHelpBubbleWriter::FaceLabelsNaming(mForm.get(), mForm.get(), {cases[0].mControl, cases[1].mControl});
    EXPECT_EQ(both.size(), 2u);
}

// A caption an effect's panel shows beside a control that its bubble names
// ("Decay Time" under the value box whose bubble reads "Decay Time: how long
// ...") is the control's own; one far off, one inside it, one hidden, one
// whose words only begin the name, or one outside the panel, is not.
TEST_F(HelpBubbleWriterFaceTexts, AnEffectPanelsCaptionBesideAControlThatItsBubbleNamesIsItsOwn)
{
    FaceTexts(IFX_ECHO_PROG);
    const QRect control(400, 200, 60, 40);
    const char* const bubble = "Decay Time: how long<br />it lasts.";
    const struct
    {
        const char* mCase;
        const char* mCaption;
        QRect mPlace;
        bool mOnPanel;
        bool mShown;
        bool mNamed;
    } cases[] = {
        {"its name under it", "Decay Time", QRect(390, 245, 80, 16), true, true, true},
        {"its name above it", "Decay Time", QRect(390, 180, 80, 16), true, true, true},
        {"its name far off", "Decay Time", QRect(40, 20, 80, 16), true, true, false},
        {"its name hidden", "Decay Time", QRect(390, 245, 80, 16), true, false, false},
        {"its name inside it", "Decay Time", QRect(405, 210, 50, 16), true, true, false},
        {"another's name", "HF Decay", QRect(390, 245, 80, 16), true, true, false},
        {"a name it begins", "Decay", QRect(390, 245, 80, 16), true, true, false},
        {"its name off the panel", "Decay Time", QRect(390, 245, 80, 16), false, true, false},
    };
    for (const auto& c : cases)
    {
        auto caption = std::make_unique<cTextDisplay>(c.mOnPanel ? static_cast<QWidget*>(mPanel.get()) : mForm.get());
        caption->SetText(QString::fromLatin1(c.mCaption));
        caption->setGeometry(c.mPlace);
        caption->setVisible(c.mShown);
        caption->raise();
        const std::vector<QRect> named =
            cHelpBubbleWriter::CaptionsNaming(mForm.get(), mForm.get(), {control}, QString::fromLatin1(bubble));
        EXPECT_EQ(named, c.mNamed ? std::vector<QRect>{c.mPlace} : std::vector<QRect>()) << c.mCase;
    }
}

// The graph a face draws (the dynamic equaliser's curve, the gated reverb's
// envelope) is found where its panel shows it, on the real panels; a face
// that draws none has none.
TEST_F(HelpBubbleWriterFaceTexts, AFacesGraphIsFoundWhereItIsDrawn)
{
    const struct
    {
        const char* mCase;
        eIFXDSPProgType mProgram;
        std::vector<QRect> mGraphs;
    } cases[] = {
        {"the dynamic EQ's curve", IFX_DYN_EQ4_PROG, {QRect(137, 5, 515, 140)}},
        {"the gated reverb's envelope", IFX_GATED_VERB_PROG, {QRect(259, 47, 355, 95)}},
        {"the echo", IFX_ECHO_PROG, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mCase);
        FaceTexts(c.mProgram);
        EXPECT_EQ(cHelpBubbleWriter::FaceGraphPlaces(mForm.get(), mForm.get()), c.mGraphs);
        mPanel->hide();
        EXPECT_TRUE(cHelpBubbleWriter::FaceGraphPlaces(mForm.get(), mForm.get()).empty());
    }
}
