/*
 * Turns a design table into widgets in steps that share the table's row index. CreateComponents
 * makes a widget for each row and notes the design rectangles of the visible ones,
 * LayoutComponents scales the noted rectangles, and CreateControls binds widgets to their CC and
 * stores the wrappers. CreateComponents has to run first, since the other two work on the lists it
 * fills. The lookups by CC find the row in the table and use its index in those lists.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelControls.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitParts.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

namespace FXPanelControls
{
constexpr int cOffset = 5;
constexpr int cWideOffset = 8;
} // namespace FXPanelControls

// The design is kept by reference, so it must outlive this object.
cFXPanelControls::cFXPanelControls(cFXControlUnitBase* panel, const sDesign& design)
    : mPanel(panel)
    , mDesign(design)
{
}

QRect cFXPanelControls::Resized(const QRect& rect)
{
    return cFXGUIIdentity::GetResizedRect(rect.x(), rect.y(), rect.width(), rect.height());
}

// Fills the offsets in the order top, right, bottom, left. Each corner's inset square is scaled at
// its own position, so the sides can differ by rounding.
void cFXPanelControls::Offsets(eOffsets kind, const QRect& rect, int (&offsets)[4])
{
    const int inset = kind == OFFSETS_8_CORNERS ? FXPanelControls::cWideOffset : FXPanelControls::cOffset;
    const QRect topLeft = cFXGUIIdentity::GetResizedRect(rect.x(), rect.y(), inset, inset);
    // QRect::right() is x + width - 1, hence the + 1. For x 10, width 40 and inset 5 the square
    // starts at 49 + 1 - 5 = 45 and ends flush with the rectangle.
    const QRect bottomRight =
        kind == OFFSETS_5_TOP_LEFT
            ? topLeft
            : cFXGUIIdentity::GetResizedRect(rect.right() + 1 - inset, rect.bottom() + 1 - inset, inset, inset);
    offsets[0] = topLeft.height();
    offsets[1] = bottomRight.width();
    offsets[2] = bottomRight.height();
    offsets[3] = topLeft.width();
}

void cFXPanelControls::CreateComponents()
{
    cFXGUIFontManager* fonts = mPanel->Context().Styles().FXFonts();
    cFXImages* images = mPanel->Context().mImages;
    const auto coloured = [this](const sFontStyle& style) {
        return mDesign.mNamesColour != nullptr ? sFontStyle(style.mFont, mDesign.mNamesColour) : style;
    };
    const sFontStyle nameFont = coloured(fonts->*mDesign.mNameFont);
    const sFontStyle libraryFont = coloured(fonts->*mDesign.mLibraryFont);
    mReceivePointDisplay = FXControlUnitParts::MakeReceivePointDisplay(mPanel, nameFont);
    Add(mReceivePointDisplay, mDesign.mNameRect);
    mLibraryScroller = FXControlUnitParts::MakeLibraryScroller(mPanel, libraryFont, &mLibraryDriver);
    Add(mLibraryScroller, mDesign.mLibraryRect);
    FXControlUnitParts::KeepNamesWhole(mReceivePointDisplay, nameFont, mLibraryScroller, libraryFont, {},
                                       mDesign.mSmallestNamePixels);
    for (int i = 0; i < mDesign.mNumberOfControls; ++i)
    {
        const sControl& row = mDesign.mControls[i];
        cUserControl* control = nullptr;
        switch (row.mKind)
        {
        case ROTARY:
        {
            auto* rotary = new cRotaryWidget(mPanel);
            if (images != nullptr)
                rotary->SetAffinePotImages((images->*row.mKnob)(), false);
            control = rotary;
            break;
        }
        case SWITCH:
        {
            auto* button = new cUserControlSwitch(images != nullptr ? (images->*row.mSwitch)() : nullptr, mPanel);
            if (row.mOffsets != NO_OFFSETS)
            {
                int offsets[4];
                Offsets(row.mOffsets, row.mRect, offsets);
                button->SetOffsets(offsets[0], offsets[1], offsets[2], offsets[3]);
            }
            control = button;
            break;
        }
        case HIDDEN_SWITCH:
        {
            auto* holder = new cUserControlSwitch(row.mStates, mPanel);
            holder->hide();
            control = holder;
            break;
        }
        }
        // Hidden rows are appended too, so entry i of both lists belongs to row i of the table, as
        // IndexOf's callers expect. The wrapper stays null until CreateControls binds the CC.
        mControls.append(control);
        mWrappers.append(nullptr);
        if (row.mKind != HIDDEN_SWITCH)
            Add(control, row.mRect);
    }
}

void cFXPanelControls::Add(QWidget* widget, const QRect& rect)
{
    mLayout.append({widget, rect});
}

void cFXPanelControls::LayoutComponents()
{
    // The list keeps design units, so a repeated call scales from the design again and rounding
    // does not add up.
    for (const auto& placed : mLayout)
        placed.first->setGeometry(Resized(placed.second));
}

void cFXPanelControls::CreateControls()
{
    for (int i = 0; i < mDesign.mNumberOfBindings; ++i)
    {
        const UWORD cc = mDesign.mBindOrder[i];
        const int index = IndexOf(cc);
        // A CC in the bind order that has no row in the table is skipped.
        if (index < 0)
            continue;
        // Rows that are not rotaries, hidden ones included, were made as cUserControlSwitch, which
        // is what makes the cast valid.
        mWrappers[index] =
            mDesign.mControls[index].mKind == ROTARY
                ? FXControlUnitParts::BindRotary(mPanel, cc, mControls[index])
                : FXControlUnitParts::BindSwitch(mPanel, cc, static_cast<cUserControlSwitch*>(mControls[index]));
    }
}

// The first row with the CC wins. A second row with the same CC would still get a widget, but no
// binding or lookup would reach it.
int cFXPanelControls::IndexOf(UWORD cc) const
{
    for (int i = 0; i < mDesign.mNumberOfControls; ++i)
        if (mDesign.mControls[i].mCC == cc)
            return i;
    return -1;
}

cUserControl* cFXPanelControls::Control(UWORD cc) const
{
    const int index = IndexOf(cc);
    return index >= 0 ? mControls[index] : nullptr;
}

// The row's kind is checked before the cast, so a switch's CC gives null here, as an unknown one
// does.
cRotaryWidget* cFXPanelControls::Rotary(UWORD cc) const
{
    const int index = IndexOf(cc);
    return index >= 0 && mDesign.mControls[index].mKind == ROTARY ? static_cast<cRotaryWidget*>(mControls[index])
                                                                  : nullptr;
}

cUserControlSwitch* cFXPanelControls::Switch(UWORD cc) const
{
    const int index = IndexOf(cc);
    return index >= 0 && mDesign.mControls[index].mKind != ROTARY ? static_cast<cUserControlSwitch*>(mControls[index])
                                                                  : nullptr;
}

// Null means either that the CC has no row or that its control has not been bound, for instance
// because the bind order leaves it out.
cUserControlDriverWrapper* cFXPanelControls::Wrapper(UWORD cc) const
{
    const int index = IndexOf(cc);
    return index >= 0 ? mWrappers[index] : nullptr;
}
