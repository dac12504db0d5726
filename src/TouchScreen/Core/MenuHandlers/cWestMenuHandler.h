#pragma once

// The menu handler of the west area beside the main area, built on first
// demand in a 112 x 541 holder named "WestFormHolder": the scene list on a
// settings or external screen, the west processing form on a processing or
// unified screen. GUI thread.

#include "ZEMQtGUIComponents/Forms/FormHolder.h"

class cTouchScreenForms;

class cWestMenuHandler : public cMenuHandlerBase
{
public:
    static constexpr char cSceneListStyle[] = "WEST_MAIN";
    static constexpr char cSceneListName[] = "West Settings Form Scenes List";

    // forms: borrowed, may be null (no form is made).
    cWestMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type, const cTouchScreenForms* forms);
    ~cWestMenuHandler() override;

    // Null, traced each time, for an unknown touch-screen type.
    cFormHolder* GetCurrentForm() override;
    void ResetStateToDefault() override {}

private:
    const cTouchScreenForms* mForms;
};
