#pragma once

// The back panel every FX unit uses: the base's behaviour with the rear
// pictures and text styles of the unit's current effect, taken again when
// the unit changes to another effect type. GUI thread.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBackPanelBase.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"

struct sFontStyle;

class cFXUniversalBackPanel : public cFXControlUnitBackPanelBase
{
public:
    cFXUniversalBackPanel(cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cFXUniversalBackPanel() override;

    void SetFxUnitBackPaneStyle() override;
    void AssignFxUnitBackPanelImages();
    const sFontStyle& GetBackPaneReceivePointNameStyle() const;
    const sFontStyle& GetBackPanelTextLabelStyle() const;

private:
    // The channel-number captions in the label style, smaller where that
    // style's caption is wider than its box.
    cFittedTextStyle mCaptionStyle;
};
