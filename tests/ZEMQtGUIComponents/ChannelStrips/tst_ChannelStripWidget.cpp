// The channel strip: its size hints and what it paints for each set of
// options at both scales (probes and gallery pictures), and its texts and the
// channel it follows at the default scale.

#include "cStripFixture.h"

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUINameColourManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include <memory>

using namespace StripTest;

// Builds channel strips over the fixture's channels and checks them from three sides: size hints
// computed from the scale, texts read back from the labels, and pixels or whole pictures from
// Render. The test parameter is the interface scale, handed to SetUpAt before a strip is made.
// Strips come from Make, stay owned by mStrips and are destroyed in BeforeModelGoes. The cases
// whose outcome does not depend on the scale use a derived fixture, run at 1.0 only.
class ChannelStripWidget : public cStripFixture, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override { SetUpAt(GetParam()); }
    void BeforeModelGoes() override { mStrips.clear(); }
    QString Suffix() const { return GetParam() == 1.0 ? QStringLiteral("_s1") : QStringLiteral("_s1.5"); }

    // The vector keeps ownership and the caller gets a borrowed pointer. It stays valid while more
    // strips are made, since a growing vector moves the unique_ptrs and not the widgets, but it is
    // dead once mStrips is cleared.
    cChannelStripWidget* Make(sChannelStripKey key, bool frame, bool twoLine, Qt::Orientation orientation,
                              int minimumWidth, bool unassigned = false)
    {
        mStrips.push_back(std::make_unique<cChannelStripWidget>(key, Channels(), frame, true, true, twoLine,
                                                                orientation, minimumWidth, nullptr, unassigned));
        return mStrips.back().get();
    }
    // The strips of drag sources and receivers.
    cChannelStripWidget* Dragged(sChannelStripKey key) { return Make(key, true, true, Qt::Vertical, At(27)); }

    std::vector<std::unique_ptr<cChannelStripWidget>> mStrips;
};

// The cases of ChannelStripWidget whose outcome no scale changes (what is
// shown as text, a state, a link): at the default scale only; sizes, places
// and pictures stay at each scale.
class ChannelStripWidgetBehaviour : public ChannelStripWidget
{
};

TEST_P(ChannelStripWidget, SizeHints_TwoLineVertical_OneLineHorizontal_Spacer)
{
    const double s = GetParam();
    struct sCase
    {
        bool mTwoLine;
        Qt::Orientation mOrientation;
        int mMinimumWidth;
        int mExpected;
    };
    // The casts cut where they stand, so their places matter. At 1.5 the first case gives 40 (40.5
    // cut), 40 (6 + 34.5 cut) and 38 (6 + 28.5 + 4 cut), so 40. The second gives 60 and 91, so 91;
    // its minimum of 10 is too small to count. In the third the minimum of 120 beats both.
    const sCase cases[] = {
        {true, Qt::Vertical, int(27 * s),
         std::max({int(27 * s), int(int(4 * s) + s * 23), int(int(4 * s) + s * 19 + 4)})},
        {false, Qt::Horizontal, 10, std::max(int(int(4 * s) + s * 36), int(int(4 * s) + s * 54 + 4))},
        {false, Qt::Horizontal, 120, 120},
    };
    for (const sCase& c : cases)
    {
        cChannelStripWidget* strip =
            Make(sChannelStripKey(eChannelStripInput, 0), false, c.mTwoLine, c.mOrientation, c.mMinimumWidth);
        EXPECT_EQ(strip->sizeHint(), QSize(c.mExpected, int(98 * s))) << c.mMinimumWidth;
        EXPECT_EQ(strip->minimumSizeHint(), strip->sizeHint());
    }
    // Plain numbers check the formulas themselves at scale 1: 4 + 23 and 4 + 19 + 4 both equal the
    // minimum of 27, and 4 + 54 + 4 is 62.
    if (s == 1.0)
    {
        EXPECT_EQ(cases[0].mExpected, 27);
        EXPECT_EQ(cases[1].mExpected, 62);
    }
    cChannelStripWidget* spacer = Make(sChannelStripKey(), false, false, Qt::Horizontal, At(27));
    // Fixing the width sets the widget's real width to 4 but leaves the hint at the minimum width
    // it was made with, so the two are checked apart.
    spacer->SetIsFixedWidthSpacer(UWORD(At(4)));
    EXPECT_EQ(spacer->sizeHint(), QSize(At(27), At(98))) << "a spacer reports its minimum width";
    EXPECT_EQ(spacer->width(), At(4));
    EXPECT_TRUE(spacer->IsOccupied());
}

// A strip made for the right half of a stereo pair shows the left half:
// number, name, key text and object name.
TEST_P(ChannelStripWidgetBehaviour, TheRightHalfOfAPairShowsItsLeftHalf_TypePrefixAndNumbers)
{
    Channel(eChannelStripInput, 4)->SetName(QStringLiteral("Keys"));
    cChannelStripWidget* right = Dragged(sChannelStripKey(eChannelStripInput, 5));
    EXPECT_EQ(right->GetKey(), sChannelStripKey(eChannelStripInput, 5));
    EXPECT_EQ(right->GetShownKey(), sChannelStripKey(eChannelStripInput, 4));
    // The key text counts from one: the shown left half has number 4, so the text ends in 5, as
    // does the object name. The right half's own number would end it in 6.
    EXPECT_EQ(right->GetKeyText(), QStringLiteral("1 5"));
    EXPECT_EQ(right->objectName(),
              cProjectUIUtility::GetChannelTypeFullName(eChannelStripInput, true) + QStringLiteral(" Channel Strip5"));
    EXPECT_EQ(right->GetNameText()->GetText(), QStringLiteral("Keys"));
    const QString stereoType = cProjectUIUtility::GetChannelTypeShortStereoPrefix() +
                               cProjectUIUtility::GetChannelTypeShortName(eChannelStripInput, true);
    const QString number = Channel(eChannelStripInput, 4)->GetChannelNumberString();
    // The type and number may stand in one label with a line break or in two labels; joining two
    // with a newline lets one comparison cover both.
    const QString shown = right->GetNumberLabel()->GetText() +
                          (right->GetSecondNumberLabel() ? "\n" + right->GetSecondNumberLabel()->GetText() : QString());
    EXPECT_EQ(shown, stereoType + "\n" + number);

    cChannelStripWidget* oneLine = Make(sChannelStripKey(eChannelStripInput, 4), false, false, Qt::Horizontal, At(200));
    EXPECT_EQ(oneLine->GetNumberLabel()->GetText(), stereoType + " " + number) << "one space without two lines";

    // Two three-digit numbers break after the "/"; a mono input does not.
    cChannelStripWidget* high = Make(sChannelStripKey(eChannelStripInput, 100), false, false, Qt::Horizontal, At(200));
    const QString highNumber = Channel(eChannelStripInput, 100)->GetChannelNumberString();
    // Makes sure the number is longer than a pair such as 11/12, which has five characters. The
    // replace below works on a copy because it changes the string in place.
    ASSERT_GT(highNumber.size(), 5);
    EXPECT_EQ(high->GetNumberLabel()->GetText(), stereoType + " " + QString(highNumber).replace("/", "/\n"));
    cChannelStripWidget* mono = Make(sChannelStripKey(eChannelStripInput, 11), false, false, Qt::Horizontal, At(200));
    EXPECT_EQ(mono->GetNumberLabel()->GetText(),
              cProjectUIUtility::GetChannelTypeShortName(eChannelStripInput, true) + " 12");
    EXPECT_EQ(mono->GetKeyText(), QStringLiteral("1 12"));
}

// Names are cut to 6 characters at construction and on every change;
// "INVALID" never; a strip without a channel, or an FX send whose mix the
// configuration lacks, is the invalid strip.
TEST_P(ChannelStripWidgetBehaviour, NamesCutToSix_InvalidStripsNeverCut)
{
    cChannel* input = Channel(eChannelStripInput, 2);
    input->SetName(QStringLiteral("Vocals1"));
    cChannelStripWidget* strip = Dragged(sChannelStripKey(eChannelStripInput, 2));
    EXPECT_EQ(strip->GetNameText()->GetText(), QStringLiteral("Vocals"));
    // Renaming the channel after the strip is made tests the change path; the name set before it
    // tested construction. Both names have seven letters, so one letter goes each time.
    input->SetName(QStringLiteral("Trumpet"));
    EXPECT_EQ(strip->GetNameText()->GetText(), QStringLiteral("Trumpe"));

    sMixerConfigurationSettings mixer;
    ASSERT_TRUE(mConfiguration.GetMixerConfiguration(mixer));
    sChannelStripKey missingSend(eChannelStripMonoFXSend, 0);
    // Looks for the first send number without a mix. Each pass tests the number set by the pass
    // before, so if the loop runs to its end the last one, 63, is still untested; the assertion
    // below covers it and stops the case when no number is free.
    for (UBYTE n = 0; n < 64 && mixer.DoesMixChannelExist(missingSend); ++n)
        missingSend.mNumber = n;
    ASSERT_FALSE(mixer.DoesMixChannelExist(missingSend));
    // The capture starts before the strips are made because the message about type 20 comes from
    // construction.
    cTraceCapture capture;
    for (sChannelStripKey key :
         {missingSend, sChannelStripKey(eChannelStripInput, 200), sChannelStripKey(eChannelStripType(20), 0)})
    {
        cChannelStripWidget* invalid = Dragged(key);
        EXPECT_FALSE(invalid->HasChannel()) << key.mType;
        ASSERT_NE(invalid->GetNameText(), nullptr);
        // INVALID has seven letters, so the cut to six would leave INVALI here.
        EXPECT_EQ(invalid->GetNameText()->GetText(), QStringLiteral("INVALID"));
        EXPECT_EQ(invalid->GetColour(), QColor(255, 255, 255, 200));
    }
    EXPECT_TRUE(capture.Contains("Creating channel strip with invalid type 20"));
}

// What each option set paints, with probes where the colours are given.
TEST_P(ChannelStripWidget, Gallery_FrameSelectionVeilInvalidSpacerUnassigned)
{
    const QPoint corner(At(3), At(3));
    cChannelStripWidget* framed = Dragged(sChannelStripKey());
    QImage picture = Render(framed);
    EXPECT_TRUE(PixelNear(picture, corner, OverBlack(QColor(255, 255, 255, 50))));
    EXPECT_TRUE(PixelNear(picture, QPoint(0, 0), QColor(0, 0, 0))) << "the frame's pen";
    EXPECT_TRUE(SaveToGallery(picture, "Spacer" + Suffix()));

    framed->SetSelected(true);
    picture = Render(framed);
    EXPECT_TRUE(PixelNear(picture, corner, OverBlack(QColor(255, 200, 0, 200))));
    EXPECT_TRUE(SaveToGallery(picture, "SpacerSelected" + Suffix()));

    framed->SetSelected(false);
    framed->setEnabled(false);
    picture = Render(framed);
    const QColor fill = OverBlack(QColor(255, 255, 255, 50));
    const double veil = cChannelStripWidget::cVeil.alphaF();
    // The veil blends the fill towards white: 50 + 205 * 80 / 255 + 0.5 is 114.8, and the cast
    // gives 114. The added half turns the cast's cutting into rounding.
    const QColor veiled(int(fill.red() + (255 - fill.red()) * veil + 0.5),
                        int(fill.green() + (255 - fill.green()) * veil + 0.5),
                        int(fill.blue() + (255 - fill.blue()) * veil + 0.5));
    EXPECT_TRUE(PixelNear(picture, corner, veiled));
    // A veil reaching the left edge would lift this black pen pixel to about 80.
    EXPECT_TRUE(PixelNear(picture, QPoint(0, framed->height() / 2), QColor(0, 0, 0))) << "the veil is inset 1 pixel";
    EXPECT_EQ(framed->GetDisabledOverlay()->geometry(), QRect(1, 1, framed->width() - 2, framed->height() - 2));
    EXPECT_TRUE(framed->GetDisabledOverlay()->testAttribute(Qt::WA_NoMousePropagation));
    EXPECT_TRUE(SaveToGallery(picture, "SpacerDisabled" + Suffix()));
    framed->setEnabled(true);
    EXPECT_TRUE(framed->GetDisabledOverlay()->isHidden());

    // "Unassigned" without a frame; nothing at all without the option.
    cChannelStripWidget* unassigned = Make(sChannelStripKey(), false, false, Qt::Horizontal, At(50), true);
    EXPECT_TRUE(SaveToGallery(Render(unassigned), "Unassigned" + Suffix()));
    cChannelStripWidget* bare = Make(sChannelStripKey(), false, false, Qt::Horizontal, At(50), false);
    EXPECT_FALSE(Gallery::HasContent(Render(bare))) << "an empty strip without frame or option paints nothing";

    Channel(eChannelStripInput, 0)->SetName(QStringLiteral("Kick In"));
    struct sShot
    {
        sChannelStripKey mKey;
        const char* mName;
    };
    for (const sShot& shot : {sShot{sChannelStripKey(eChannelStripInput, 0), "Input1"},
                              sShot{sChannelStripKey(eChannelStripInput, 5), "StereoRightHalf"},
                              sShot{sChannelStripKey(eChannelStripInput, 200), "Invalid"},
                              sShot{sChannelStripKey(eChannelStripMain, 0), "Main"}})
    {
        cChannelStripWidget* strip = Dragged(shot.mKey);
        strip->show();
        EXPECT_TRUE(SaveToGallery(Render(strip), QString::fromLatin1(shot.mName) + Suffix()));
        strip->hide();
    }
    cChannelStripWidget* horizontal =
        Make(sChannelStripKey(eChannelStripInput, 0), false, false, Qt::Horizontal, At(50));
    horizontal->show();
    EXPECT_TRUE(SaveToGallery(Render(horizontal), "Input1Horizontal" + Suffix()));
}

// A parameterised suite runs only when instantiated under its own name, so the derived fixture
// needs its own line below. It inherits the helpers but not the cases, which therefore do not run
// twice at 1.0.
INSTANTIATE_TEST_SUITE_P(Scales, ChannelStripWidget, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, ChannelStripWidgetBehaviour, ::testing::Values(1.0));
