#pragma once

// The menu handler of the FX screen: the FX form in a holder named
// "FXFormHolder", built on first demand, as wide as an FX unit's panel and
// as tall as the panel and the controls below it. GUI thread.

#include "TouchScreen/Core/Dialog/MenuHandlerKinds.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cFXMenuHandler : public cMenuHandlerBase, public iDialogMenuHandler
{
    Q_OBJECT

public:
    // An FX unit's panel in design units, and the controls below it.
    static constexpr int cFXDesignWidth = 790;
    static constexpr int cFXDesignHeight = 272;
    static constexpr int cControlsDesignHeight = 326;

    // forms: borrowed, may be null (no form is made).
    cFXMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cFXMenuHandler() override;

    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}
    bool BuildAheadStep() override;
    // Builds form and holder first when there are none; null when no form was made.
    cFormBase* GetFXForm();
    // Passed on to the FX form (built first when there is none).
    void FXUnitSelected(int unit, bool inMainSlot) override;

    // The panel's width and height, each scaled and rounded, plus the
    // controls' height scaled, the sum truncated.
    static QSize CalculateFormSize();

public slots:
    // Sizes the holder afresh for the present scaling; nothing before it is built.
    void Resize();

private:
    void Build();
    // A holder of the present size with the FX form made in it.
    cFormHolder* MakeHolderWithForm(bool adopt = true);

    const cTouchScreenForms* mForms;
    // Owned by the holder.
    cFormBase* mForm = nullptr;
    // Built ahead, owned by the handler until the last step makes it the
    // current holder.
    cFormHolder* mHolderAhead = nullptr;
};
