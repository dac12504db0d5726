#pragma once

// The reverb panel of the four reverb programs, which place their 24
// parameters in the same slots: six value controls always shown, and the
// other eighteen in expert mode, four at a time on five named pages. Labels,
// formats, suspension and enabled states follow the unit's program on every
// reset. Every new panel starts with expert mode off on the first page.

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"

class cFXLibraryScroller;
class cImageWidget;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cTQR1FXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT

public:
    static constexpr int cNumberOfFixed = 6;
    static constexpr int cNumberOfPaged = 18;
    static constexpr int cNumberOfSlots = 4;
    static constexpr int cNumberOfPages = 5;

    cTQR1FXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cTQR1FXControlUnit() override;

    void ResetControlUnit() override;
    void SetPageName();
    void SetExpertControls();

    bool IsExpert() const { return mExpert; }
    UBYTE GetPage() const { return mPage; }
    // CC 0 to 23.
    cValueWidget* GetValueWidget(int cc) const;
    cTextDisplay* GetLabel(int cc) const;
    cValueWidget* GetPlaceholder(int slot) const { return mPlaceholders[slot]; }
    cSwitchWidget* GetExpertSwitch() const { return mExpertSwitch; }
    cSwitchWidget* GetPageSwitch() const { return mPageSwitch; }
    cTextDisplay* GetPageNameDisplay() const { return mPageName; }
    cImageWidget* GetPageNameSpacer() const { return mPageNameSpacer; }
    cTextDisplay* GetProgramNameDisplay() const { return mProgramName; }
    cFXLibraryScroller* GetLibraryScroller() const { return mLibraryScroller; }

private slots:
    void LayoutComponents();
    void ExpertStateChanged(UBYTE NewState);
    void PagePressed();

private:
    void CreateComponents();
    void CreateControls();
    cUserControlDriverWrapper* GetWrapper(int cc) const;

    cTextDisplay* mProgramName = nullptr;
    cTextDisplay* mReceivePointDisplay = nullptr;
    cFXLibraryScroller* mLibraryScroller = nullptr;
    cUserControlDriverWrapper* mLibraryDriver = nullptr;
    cValueWidget* mFixed[cNumberOfFixed] = {};
    cUserControlDriverWrapper* mFixedWrappers[cNumberOfFixed] = {};
    cTextDisplay* mFixedLabels[cNumberOfFixed] = {};
    cValueWidget* mPlaceholders[cNumberOfSlots] = {};
    cValueWidget* mPaged[cNumberOfPaged] = {};
    cUserControlDriverWrapper* mPagedWrappers[cNumberOfPaged] = {};
    cTextDisplay* mPagedLabels[cNumberOfPaged] = {};
    // Each label's name on one line, smaller where it is wider than its box.
    cFittedTextStyle mLabelFits[cNumberOfFixed + cNumberOfPaged];
    cSwitchWidget* mExpertSwitch = nullptr;
    cTextDisplay* mPageName = nullptr;
    cImageWidget* mPageNameSpacer = nullptr;
    cSwitchWidget* mPageSwitch = nullptr;
    bool mExpert = false;
    UBYTE mPage = 0;
};
