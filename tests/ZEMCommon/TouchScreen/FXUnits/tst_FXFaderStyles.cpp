// The pitch doubler's fader skins: the knob from the FX picture catalogue
// stretched to the fader's width, over the short or long scale of grey and
// white lines that leaves the knob's track clear.

#include "FXPanelWorld.h"

#include "TestSupport/cTraceCapture.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXFaderStyles.h"

#include <QSignalSpy>

#include <vector>

namespace FXFaderStylesTest
{
// A plain skin that tells when it goes.
class cPlainSkin : public cFaderImageData
{
public:
    // The flag is kept by reference and written from the destructor, so the caller's bool must
    // outlive the skin.
    explicit cPlainSkin(bool& deleted)
        : mDeleted(deleted)
    {
    }
    ~cPlainSkin() override { mDeleted = true; }
    bool& mDeleted;
};

// The rows of a scale picture that hold a line.
std::vector<int> LineRows(const QImage& scale)
{
    // Column 1 is the probe because both kinds of line cover it: the narrow ones start at x = 1,
    // the wide ones at x = 0. Probing column 0 would find just the wide lines.
    std::vector<int> rows;
    for (int y = 0; y < scale.height(); ++y)
        if (qAlpha(scale.pixel(1, y)) != 0)
            rows.push_back(y);
    return rows;
}
} // namespace FXFaderStylesTest

using namespace FXFaderStylesTest;

class FXFaderStyles : public cFXPanelWorldFixture
{
protected:
    cFaderWidget* Fader(int width, int height)
    {
        auto* fader = new cFaderWidget(mForm.get());
        fader->setFixedSize(width, height);
        return fader;
    }
    // The cast gives null when the fader holds another kind of skin, so a non-null result shows
    // that SetFaderStyle installed its own. The tests call this again instead of keeping the
    // pointer, since a skin can be replaced and deleted.
    static cFXFaderStyles* Skin(cFaderWidget* fader)
    {
        return dynamic_cast<cFXFaderStyles*>(fader->GetFaderImageData());
    }
};

TEST_F(FXFaderStyles, TheScalesHaveTheirLinesAndLeaveTheKnobsTrackClear)
{
    cFaderWidget* fader = Fader(58, 173);
    cFXFaderStyles::SetFaderStyle(fader, FX_FADER_STYLE_LONG, mHolder->GetFXImages());
    ASSERT_NE(Skin(fader), nullptr);
    Settle();
    const QImage longScale = Skin(fader)->mBackground.toImage();
    EXPECT_EQ(QSize(58, 173), longScale.size());
    // 17 lines of two rectangles each, a left and a right part, make 34.
    EXPECT_EQ(34, cFXFaderStyles::LongScale().mNumRects);
    EXPECT_EQ((std::vector<int>{12, 13, 14, 28, 42, 57, 71, 84, 85, 86, 100, 114, 129, 143, 156, 157, 158}),
              LineRows(longScale));
    const QRgb grey = qRgb(230, 230, 230);
    const QRgb white = qRgb(255, 255, 255);
    // A narrow left part starts at x = 1 and is 23 wide, so its last column is 23; the right one
    // runs from 33 to 33 + 24 - 1 = 56. Columns 0 and 57 stay transparent on these lines.
    EXPECT_EQ(grey, longScale.pixel(23, 12));
    EXPECT_EQ(grey, longScale.pixel(56, 158));
    EXPECT_EQ(0, qAlpha(longScale.pixel(0, 12)));
    EXPECT_EQ(0, qAlpha(longScale.pixel(57, 12)));
    // The wide white lines reach both edges.
    EXPECT_EQ(white, longScale.pixel(0, 13));
    EXPECT_EQ(white, longScale.pixel(57, 157));
    EXPECT_EQ(white, longScale.pixel(33, 100));
    // The left parts end at column 23 and the right ones begin at 33, which leaves these nine
    // columns for the knob's track.
    for (int y = 0; y < longScale.height(); ++y)
        for (int x = 24; x <= 32; ++x)
            ASSERT_EQ(0, qAlpha(longScale.pixel(x, y))) << x << "," << y;

    // The test does not resize the fader from its 173 pixels, and the short picture must still
    // come out at its scale's own height of 97.
    cFXFaderStyles::SetFaderStyle(fader, FX_FADER_STYLE_SHORT, mHolder->GetFXImages());
    Settle();
    const QImage shortScale = Skin(fader)->mBackground.toImage();
    EXPECT_EQ(QSize(58, 97), shortScale.size());
    EXPECT_EQ(20, cFXFaderStyles::ShortScale().mNumRects);
    EXPECT_EQ((std::vector<int>{12, 13, 14, 27, 41, 54, 68, 80, 81, 82}), LineRows(shortScale));
}

// Each scale's rectangles in drawing order: per line its left part, then its
// right part, by the line's kind.
TEST_F(FXFaderStyles, EveryScaleLine_IsItsKind)
{
    enum eKind
    {
        G, // grey line
        W, // white line
        WW // wide white line
    };
    // A wrong count leaves the lambda at once, before mRects could be read past the counted
    // rectangles, but the calling test then goes on with the next scale.
    const auto expect = [](const cFXFaderStyles::sFXStyle& scale, std::vector<std::pair<int, eKind>> lines) {
        ASSERT_EQ(int(2 * lines.size()), int(scale.mNumRects));
        for (size_t i = 0; i < lines.size(); ++i)
        {
            const int y = lines[i].first;
            const eKind kind = lines[i].second;
            const QColor colour = kind == G ? QColor(230, 230, 230) : QColor(255, 255, 255);
            const QRect left = kind == WW ? QRect(0, y, 24, 1) : QRect(1, y, 23, 1);
            const QRect right = kind == WW ? QRect(33, y, 25, 1) : QRect(33, y, 24, 1);
            for (int part = 0; part < 2; ++part)
            {
                // Line i owns rectangles 2i and 2i + 1, so entry 3 of the short scale, y = 27, is
                // checked at 6 and 7.
                const auto& rect = scale.mRects[2 * i + size_t(part)];
                EXPECT_EQ(part == 0 ? left : right, QRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight)) << y;
                EXPECT_EQ(colour, rect.mColour) << y;
            }
        }
    };
    EXPECT_EQ(58, cFXFaderStyles::ShortScale().mWidth);
    EXPECT_EQ(97, cFXFaderStyles::ShortScale().mHeight);
    expect(cFXFaderStyles::ShortScale(),
           {{12, G}, {13, WW}, {14, G}, {27, W}, {41, W}, {54, W}, {68, W}, {80, G}, {81, WW}, {82, G}});
    EXPECT_EQ(58, cFXFaderStyles::LongScale().mWidth);
    EXPECT_EQ(173, cFXFaderStyles::LongScale().mHeight);
    expect(cFXFaderStyles::LongScale(), {{12, G},
                                         {13, WW},
                                         {14, G},
                                         {28, W},
                                         {42, W},
                                         {57, W},
                                         {71, W},
                                         {84, G},
                                         {85, WW},
                                         {86, G},
                                         {100, W},
                                         {114, W},
                                         {129, W},
                                         {143, W},
                                         {156, G},
                                         {157, WW},
                                         {158, G}});
}

TEST_F(FXFaderStyles, TheKnobIsStretchedToTheFader_AndShowsTheSelectedPictureWhileAttached)
{
    // 70 differs from the scales' width of 58, so a knob sized by the scale instead of the fader
    // would fail.
    cFaderWidget* fader = Fader(70, 173);
    cFXFaderStyles::SetFaderStyle(fader, FX_FADER_STYLE_LONG, mHolder->GetFXImages());
    Settle();
    cFXImages* images = mHolder->GetFXImages();
    const QImage plain = images->GetPitchDoublerFaderImage();
    const QImage selected = images->GetPitchDoublerFaderTFTImage();
    // The two centres must differ first; otherwise the checks below would hold even if the picture
    // never changed.
    ASSERT_NE(plain.pixel(plain.width() / 2, plain.height() / 2),
              selected.pixel(selected.width() / 2, selected.height() / 2));
    const auto knobCentre = [&] {
        const QImage knob = Skin(fader)->mKnob.toImage();
        EXPECT_EQ(QSize(70, plain.height()), knob.size());
        return knob.pixel(knob.width() / 2, knob.height() / 2);
    };
    EXPECT_EQ(plain.pixel(plain.width() / 2, plain.height() / 2), knobCentre());
    fader->ConnectedToExternalControl();
    Settle();
    EXPECT_EQ(selected.pixel(selected.width() / 2, selected.height() / 2), knobCentre());
    fader->DisconnectedFromExternalControl();
    Settle();
    EXPECT_EQ(plain.pixel(plain.width() / 2, plain.height() / 2), knobCentre());

    // A fader of no width keeps its knob.
    const qint64 knob = Skin(fader)->mKnob.cacheKey();
    fader->setFixedSize(0, 173);
    // Replacing a pixmap's contents gives it a new cache key, so the equal key shows that a zero
    // width left the old knob in place.
    Skin(fader)->CreateFader();
    EXPECT_EQ(knob, Skin(fader)->mKnob.cacheKey());
}

TEST_F(FXFaderStyles, TheSameStyleChangesNothing_APlainSkinIsReplaced_AnUnknownOneIsTraced)
{
    bool plainDeleted = false;
    cFaderWidget* fader = Fader(58, 97);
    // The fader takes the new skin over; the flag turning true shows that installing a different
    // skin deletes it.
    fader->SetFaderImageData(new cPlainSkin(plainDeleted));
    cFXFaderStyles::SetFaderStyle(fader, FX_FADER_STYLE_SHORT, mHolder->GetFXImages());
    EXPECT_TRUE(plainDeleted);
    ASSERT_NE(Skin(fader), nullptr);
    Settle();
    // The spy starts after the first style has settled, so it does not count the requests of that
    // first change.
    QSignalSpy updates(fader, &cFaderWidget::RequestPixmapUpdate);
    cFXFaderStyles::SetFaderStyle(fader, FX_FADER_STYLE_SHORT, mHolder->GetFXImages());
    Skin(fader)->ChangeStyle(FX_FADER_STYLE_SHORT);
    EXPECT_EQ(0, updates.count());

    cTraceCapture trace;
    const qint64 background = Skin(fader)->mBackground.cacheKey();
    // Value 2 is neither of the two styles used here. It is stored and traced once, but asks for
    // no redraw.
    cFXFaderStyles::SetFaderStyle(fader, eFXFaderStyle(2), mHolder->GetFXImages());
    EXPECT_EQ(1, trace.CountPrinted("Unhandled skin"));
    EXPECT_EQ(0, updates.count());
    EXPECT_EQ(eFXFaderStyle(2), Skin(fader)->GetStyle());
    // Drawing meets the unknown style again, which makes the second trace, and leaves the last
    // background untouched.
    fader->RequestUpdate();
    Settle();
    EXPECT_EQ(2, trace.CountPrinted("Unhandled skin"));
    EXPECT_EQ(background, Skin(fader)->mBackground.cacheKey());
}
