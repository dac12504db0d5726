#pragma once

// The fader skin of the FX panels (the pitch doubler's faders): the knob
// from the FX image catalogue, stretched to the fader's width, over a scale
// of thin grey and white lines in a short or a long style. A fader owns its
// skin; SetFaderStyle gives a fader one or restyles the one it has. The
// catalogue is the panel's (null: no knob is drawn) and outlives the skin.
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"

#include <QColor>
#include <QPixmap>

class QPainter;
class cFXImages;

enum eFXFaderStyle : int
{
    FX_FADER_STYLE_SHORT = 0,
    FX_FADER_STYLE_LONG = 1,
};

class cFXFaderStyles : public cFaderImageData
{
public:
    struct sColouredRect
    {
        UWORD mX;
        UWORD mY;
        UWORD mWidth;
        UWORD mHeight;
        QColor mColour;

        void Paint(QPainter* painter) const;
    };

    struct sFXStyle
    {
        UWORD mWidth;
        UWORD mHeight;
        UWORD mNumRects;
        const sColouredRect* mRects;
    };

    static void SetFaderStyle(cFaderWidget* fader, eFXFaderStyle style, cFXImages* images);
    // The two scales.
    static const sFXStyle& ShortScale();
    static const sFXStyle& LongScale();

    // Attaches itself to the fader, which owns it from here on.
    cFXFaderStyles(cFaderWidget* fader, eFXFaderStyle style, cFXImages* images);
    ~cFXFaderStyles() override;

    void SetStyle(eFXFaderStyle style);
    void ChangeStyle(eFXFaderStyle style);
    eFXFaderStyle GetStyle() const { return mStyle; }
    void CreateFader() override;
    void CreateBackground() override;
    void CreateScaleLines(const sFXStyle* style);

private:
    eFXFaderStyle mStyle;
    cFXImages* const mImages;
    QPixmap mFaderPixmap;
    QPixmap mExternalControlFaderPixmap;
};
