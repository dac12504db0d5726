/*
 * Draws a fader's skin from two pictures that are rebuilt separately: a knob taken from the image
 * catalogue and a background of scale lines. SetFaderStyle is the way in; it restyles a skin of
 * this class that the fader already has, or attaches a new one. SetStyle records the style, loads
 * the knob pictures and asks the fader for an update, while CreateFader and CreateBackground turn
 * that state into mKnob and mBackground. The two scales are constant tables built on first use and
 * shared by every fader, so painting only reads them.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXFaderStyles.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

#include <QPainter>

#include <vector>

namespace FXFaderStyles
{
constexpr char cTraceFile[] = "ZEMCommon/TouchScreen/FXUnits/FXFaderStyles";
// The width in pixels of both scales: the wide lines fill columns 0 to 23 and 33 to 57, which
// makes 58 with the track between them.
constexpr UWORD cScaleWidth = 58;

// Grey and plain white lines differ only in colour; the wide white one also reaches one pixel
// further out on both sides.
enum eLine
{
    eGrey,
    eWhite,
    eWideWhite,
};

// One scale line before it is split around the track; mY is its pixel row, counted from the top of
// the background.
struct sLine
{
    UWORD mY;
    eLine mKind;
};

// Each line one pixel high, a left and a right part around the knob's
// track (columns 24 to 32 stay clear).
std::vector<cFXFaderStyles::sColouredRect> Lines(std::initializer_list<sLine> lines)
{
    // Literal colours: the scale owns them.
    const QColor grey(230, 230, 230);
    const QColor white(255, 255, 255);
    std::vector<cFXFaderStyles::sColouredRect> rects;
    // Every line gives two rectangles, so the ten lines of the short scale become twenty. A plain
    // line at row 27 becomes columns 1 to 23 and 33 to 56 of that row.
    for (const sLine& line : lines)
    {
        const QColor& colour = line.mKind == eGrey ? grey : white;
        if (line.mKind == eWideWhite)
        {
            rects.push_back({0, line.mY, 24, 1, colour});
            rects.push_back({33, line.mY, 25, 1, colour});
        }
        else
        {
            rects.push_back({1, line.mY, 23, 1, colour});
            rects.push_back({33, line.mY, 24, 1, colour});
        }
    }
    return rects;
}
} // namespace FXFaderStyles

void cFXFaderStyles::sColouredRect::Paint(QPainter* painter) const
{
    painter->fillRect(QRect(mX, mY, mWidth, mHeight), mColour);
}

const cFXFaderStyles::sFXStyle& cFXFaderStyles::ShortScale()
{
    using namespace FXFaderStyles;
    // The style below keeps a bare pointer into this vector, so the vector is static too and must
    // not change once the style is built. The three wide white lines, at 13 and 81 here, each sit
    // between two grey ones; the plain ones divide the space between in steps of 13 or 14 pixels.
    static const std::vector<sColouredRect> rects = Lines({{12, eGrey},
                                                           {13, eWideWhite},
                                                           {14, eGrey},
                                                           {27, eWhite},
                                                           {41, eWhite},
                                                           {54, eWhite},
                                                           {68, eWhite},
                                                           {80, eGrey},
                                                           {81, eWideWhite},
                                                           {82, eGrey}});
    static const sFXStyle style{cScaleWidth, 97, UWORD(rects.size()), rects.data()};
    return style;
}

const cFXFaderStyles::sFXStyle& cFXFaderStyles::LongScale()
{
    using namespace FXFaderStyles;
    // Ten steps of 14.4 pixels from row 13 to row 157, each rounded up to a whole row: 13 + 14.4 =
    // 27.4 gives 28, and the fifth step lands exactly on the middle wide line at 85.
    static const std::vector<sColouredRect> rects = Lines({{12, eGrey},
                                                           {13, eWideWhite},
                                                           {14, eGrey},
                                                           {28, eWhite},
                                                           {42, eWhite},
                                                           {57, eWhite},
                                                           {71, eWhite},
                                                           {84, eGrey},
                                                           {85, eWideWhite},
                                                           {86, eGrey},
                                                           {100, eWhite},
                                                           {114, eWhite},
                                                           {129, eWhite},
                                                           {143, eWhite},
                                                           {156, eGrey},
                                                           {157, eWideWhite},
                                                           {158, eGrey}});
    static const sFXStyle style{cScaleWidth, 173, UWORD(rects.size()), rects.data()};
    return style;
}

void cFXFaderStyles::SetFaderStyle(cFaderWidget* fader, eFXFaderStyle style, cFXImages* images)
{
    // The cast also gives null for a fader with no skin or with one of another class, and both
    // then get a new skin. A skin found here keeps the catalogue it was built with; the images
    // argument is not used for it.
    if (auto* existing = dynamic_cast<cFXFaderStyles*>(fader->GetFaderImageData()))
    {
        if (existing->mStyle != style)
            existing->SetStyle(style);
        return;
    }
    new cFXFaderStyles(fader, style, images);
}

cFXFaderStyles::cFXFaderStyles(cFaderWidget* fader, eFXFaderStyle style, cFXImages* images)
    : mStyle(style)
    , mImages(images)
{
    // Attaching comes first because SetStyle works through mFader, which nothing in this
    // constructor sets before this call.
    fader->SetFaderImageData(this);
    // SetStyle rather than ChangeStyle: mStyle already holds this style, so ChangeStyle would see
    // no difference and load no pictures.
    SetStyle(style);
}

cFXFaderStyles::~cFXFaderStyles() = default;

void cFXFaderStyles::SetStyle(eFXFaderStyle style)
{
    mStyle = style;
    // An unknown style is still recorded in mStyle, but the pictures loaded before stay and no
    // update is requested.
    if (style != FX_FADER_STYLE_SHORT && style != FX_FADER_STYLE_LONG)
    {
        DebugErrTrace(FXFaderStyles::cTraceFile, __LINE__, "void cFXFaderStyles::SetStyle(eFXFaderStyle)",
                      "Unhandled skin");
        return;
    }
    mFader->SetShowFaderWhenDisabled(true);
    mClipBackgroundUnderKnob = false;
    if (mImages != nullptr)
    {
        // Both styles use the same two knob pictures; the style itself only decides which scale
        // CreateBackground draws.
        mFaderPixmap = QPixmap::fromImage(mImages->GetPitchDoublerFaderImage());
        mExternalControlFaderPixmap = QPixmap::fromImage(mImages->GetPitchDoublerFaderTFTImage());
    }
    mFader->RequestUpdate();
}

void cFXFaderStyles::ChangeStyle(eFXFaderStyle style)
{
    if (style != mStyle)
        SetStyle(style);
}

void cFXFaderStyles::CreateFader()
{
    // A fader without a size yet has nothing to stretch the knob to, so the previous knob stays.
    if (mFader->width() == 0 || mFader->height() == 0)
        return;
    const QPixmap& picture = mFader->IsDisplayedAsConnected() ? mExternalControlFaderPixmap : mFaderPixmap;
    // Only the width follows the fader: a picture 40 wide and 60 high on a fader 58 wide gives a
    // knob of 58 x 60.
    QPixmap knob(mFader->width(), picture.height());
    // A new pixmap has undefined contents, so it is cleared to transparent before the picture goes
    // over it.
    knob.fill(QColor(0, 0, 0, 0));
    // Without a picture the knob has no height, and a painter cannot begin on such a pixmap.
    if (!picture.isNull())
    {
        QPainter painter(&knob);
        painter.drawPixmap(QRect(0, 0, mFader->width(), picture.height()), picture, picture.rect());
    }
    mKnob = knob;
}

void cFXFaderStyles::CreateBackground()
{
    if (mStyle == FX_FADER_STYLE_LONG)
        CreateScaleLines(&LongScale());
    else if (mStyle == FX_FADER_STYLE_SHORT)
        CreateScaleLines(&ShortScale());
    else
        DebugErrTrace(FXFaderStyles::cTraceFile, __LINE__, "virtual void cFXFaderStyles::CreateBackground()",
                      "Unhandled skin");
}

void cFXFaderStyles::CreateScaleLines(const sFXStyle* style)
{
    // The background has the scale's own size, whatever the size of the fader.
    QPixmap background(style->mWidth, style->mHeight);
    background.fill(QColor(0, 0, 0, 0));
    QPainter painter(&background);
    for (UWORD i = 0; i < style->mNumRects; ++i)
        style->mRects[i].Paint(&painter);
    // Ended before the assignment, so that no painter is active on the pixmap when it is shared
    // with mBackground.
    painter.end();
    mBackground = background;
}
