// The channel strip's frame, fill and veil colours as painted on black.

#include "cStripFixture.h"

#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include <gtest/gtest.h>

#include <memory>

using namespace StripTest;

// Paints one strip four times, changing only its selected and enabled state, and compares a single
// pixel each time with the colour worked out for a black background. The strip's colour constants
// are then compared with the same table, so both the constants and their use on screen are held to
// it.
class ChannelStripColours : public cStripFixture
{
protected:
    void SetUp() override { SetUpAt(1.0); }
    void BeforeModelGoes() override { mStrip.reset(); }

    std::unique_ptr<cChannelStripWidget> mStrip;
};

TEST_F(ChannelStripColours, EachUseIsPaintedInItsColour)
{
    mStrip = std::make_unique<cChannelStripWidget>(sChannelStripKey(), Channels(), true, true, true, true, Qt::Vertical,
                                                   At(27), nullptr, false);
    cChannelStripWidget* strip = mStrip.get();
    const QPoint inside(At(3), At(3));

    // Each use's colour, RGBA, and what it gives over black.
    struct sUse
    {
        const char* mUse;
        bool mSelected;
        bool mEnabled;
        QPoint mAt;
        QColor mColour;
        QColor mOnBlack;
    };
    // Over black a colour value comes to value times alpha over 255: 200 at alpha 200 gives 156.9,
    // so 157. The veil lies on the fill and not on black: 50 + 205 * 80 / 255 is 114.3, so 114.
    const sUse uses[] = {
        {"frame pen", false, true, QPoint(0, 0), QColor(0, 0, 0, 255), QColor(0, 0, 0)},
        {"frame fill, not selected", false, true, inside, QColor(255, 255, 255, 50), QColor(50, 50, 50)},
        {"frame fill, selected", true, true, inside, QColor(255, 200, 0, 200), QColor(200, 157, 0)},
        // The veil of 255, 255, 255 at alpha 80 over the unselected fill.
        {"disabled veil", false, false, inside, QColor(255, 255, 255, 80), QColor(114, 114, 114)},
    };
    for (const sUse& use : uses)
    {
        SCOPED_TRACE(use.mUse);
        strip->SetSelected(use.mSelected);
        strip->setEnabled(use.mEnabled);
        EXPECT_TRUE(PixelNear(Render(strip), use.mAt, use.mOnBlack));
    }
    EXPECT_EQ(cChannelStripWidget::cFramePen, uses[0].mColour);
    EXPECT_EQ(cChannelStripWidget::cFrameFill, uses[1].mColour);
    EXPECT_EQ(cChannelStripWidget::cFrameFillSelected, uses[2].mColour);
    EXPECT_EQ(cChannelStripWidget::cVeil, uses[3].mColour);
}
