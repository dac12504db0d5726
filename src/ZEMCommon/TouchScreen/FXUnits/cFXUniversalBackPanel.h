#pragma once

// The back panel every FX unit uses: the base's behaviour with the rear
// pictures and text styles of the unit's current effect, taken again when
// the unit changes to another effect type. GUI thread.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBackPanelBase.h"

class cTextDisplay;

class cFXUniversalBackPanel : public cFXControlUnitBackPanelBase
{
public:
    cFXUniversalBackPanel(cFormBase* parent, cFXUnit* fxUnit);
    ~cFXUniversalBackPanel() override;

    void SetFxUnitBackPaneStyle() override;
    void AssignFxUnitBackPanelImages();
    const sFontStyle& GetBackPaneReceivePointNameStyle() const;
    const sFontStyle& GetBackPanelTextLabelStyle() const;

private:
    // The channel-number captions in the label style, made smaller where
    // that style's caption is wider than its box, so that it stays one
    // whole line.
    void FitCaptions(const sFontStyle& label);
    bool Fits(const cTextDisplay* caption) const;

    sFont mCaptionFont;
    sFontStyle mCaptionStyle;
};
