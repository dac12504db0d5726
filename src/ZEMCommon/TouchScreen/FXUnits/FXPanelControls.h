#pragma once

// The plain part of an effect's front panel, built from a table: the
// receive-point name display and the library scroller with their fonts and
// rectangles, then pots, image switches and hidden state holders on CC
// indices, bound in an order of the panel's own. The panel adds what is its
// own and lays it out through the same design scale.
//
// GUI thread.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QRect>

class cFXControlUnitBase;
class cFXGUIFontManager;
class cFXImages;
class cFXLibraryScroller;
class cRotaryWidget;
class cSwitchImages;
class cTextDisplay;
class cUserControl;
class cUserControlDriverWrapper;
class cUserControlSwitch;
class QWidget;
struct sAffinePotImages;
struct sFontStyle;

class cFXPanelControls
{
public:
    enum eKind : int
    {
        ROTARY,
        SWITCH,
        // A state holder without pictures, hidden for good.
        HIDDEN_SWITCH,
    };
    enum eOffsets : int
    {
        NO_OFFSETS,
        // 5 design units each side, the scaled size of a 5 x 5 rectangle at
        // the top-left corner.
        OFFSETS_5_TOP_LEFT,
        // The same, right and bottom from one at the bottom-right corner.
        OFFSETS_5_CORNERS,
        // 8 units each side, from 8 x 8 rectangles at both corners.
        OFFSETS_8_CORNERS,
    };
    using tKnob = sAffinePotImages* (cFXImages::*)();
    using tSwitch = cSwitchImages* (cFXImages::*)();
    using tFont = sFontStyle cFXGUIFontManager::*;
    struct sControl
    {
        eKind mKind;
        UWORD mCC;
        tKnob mKnob;
        tSwitch mSwitch;
        UBYTE mStates; // hidden switches only
        QRect mRect;
        eOffsets mOffsets;
    };
    struct sDesign
    {
        tFont mNameFont;
        QRect mNameRect;
        tFont mLibraryFont;
        QRect mLibraryRect;
        const sControl* mControls;
        int mNumberOfControls;
        // CC indices in the order they are bound.
        const UWORD* mBindOrder;
        int mNumberOfBindings;
        // The smallest size the input and program names are written in.
        int mSmallestNamePixels = cFittedTextStyle::cSmallestPixels;
        // The colour both names are written in, in their own fonts, where
        // their styles' colour does not stand out from the face under them;
        // none: the styles' own.
        const QColor* mNamesColour = nullptr;
    };

    cFXPanelControls(cFXControlUnitBase* panel, const sDesign& design);

    // The name display, the scroller and the table's controls, in order.
    void CreateComponents();
    // Every control of the table and every added widget.
    void LayoutComponents();
    void CreateControls();
    // A widget of the panel's own, laid out with the others.
    void Add(QWidget* widget, const QRect& rect);

    cUserControl* Control(UWORD cc) const;
    cRotaryWidget* Rotary(UWORD cc) const;
    cUserControlSwitch* Switch(UWORD cc) const;
    cUserControlDriverWrapper* Wrapper(UWORD cc) const;

    static QRect Resized(const QRect& rect);
    // Offsets of design units as the kind says, for any switch kind.
    static void Offsets(eOffsets kind, const QRect& rect, int (&offsets)[4]);

    cTextDisplay* mReceivePointDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;

private:
    int IndexOf(UWORD cc) const;

    cFXControlUnitBase* mPanel;
    const sDesign& mDesign;
    QList<cUserControl*> mControls;
    QList<cUserControlDriverWrapper*> mWrappers;
    QList<QPair<QWidget*, QRect>> mLayout;
};
