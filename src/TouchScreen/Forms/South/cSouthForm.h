#pragma once

// The South area below the main form: one live view per configured view
// (meter banks, separate or unified EQ graphs, EQ values only) in a stack,
// one shown at a time. The surface's view-mode key steps through them and
// its home key returns to the first. In setup mode a purple overlay covers
// the area; a touch on it opens the South area setup, whose edits come back
// as a change list applied to the stack. A list received from another
// screen of the same type replaces the stack.
//
// GUI thread only. Rebuilds wait, without blocking, until the system
// builder has worked off its queued links. A list that replaces the stack
// makes the shown view at once and the others one a turn of the event loop,
// so that the list's arrival at start holds no pass of the loop for them
// all; anything that reaches the stack's other views (the keys, an applied
// change list) makes those still waiting first.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QRect>

#include <deque>
#include <memory>
#include <string>

class cBuilderIdleWait;
class cColouredWidget;
class cImageWidget;
class cQtSignalSlotSwitchDriver;
class cSouthConfigDataBase;
class cSouthSetupFormHolder;
class cTextDisplay;
class cTouchScreenServices;
class QStackedWidget;

class cSouthForm : public cFormBaseTouchScreenTypeAware
{
    Q_OBJECT

public:
    static constexpr qint64 cBuilderWaitLimitMs = 10000;

    // The holder and the surface's and the engine's name prefixes ("" in
    // this process) come from services, which outlive the form.
    cSouthForm(const cTouchScreenServices& services, eTouchScreenType type, QWidget* parent);
    ~cSouthForm() override;

    int GetNextFreeUID();
    QWidget* CreateValuesOnlyView(const cSouthConfigDataBase* config);
    QWidget* CreateSeparateGraphsView(const cSouthConfigDataBase* config);
    QWidget* CreateUnifiedGraphView(const cSouthConfigDataBase* config);
    QWidget* CreateMeterBankView(const cSouthConfigDataBase* config);
    // The view for config's type; null for another type.
    QWidget* CreateView(const cSouthConfigDataBase* config);

    QStackedWidget* GetViewStack() const { return mViewStack; }
    cSouthSetupFormHolder* GetSetupHolder() const { return mSetupHolder; }
    cColouredWidget* GetSetupOverlay() const { return mSetupOverlay; }
    cTextDisplay* GetSetupLabel() const { return mSetupLabel; }
    cImageWidget* GetSetupIcon() const { return mSetupIcon; }
    int GetCurrentViewIndex() const { return mCurrentViewIndex; }
    // Whether an apply waits for the system builder.
    bool IsApplyPending() const;
    // Views of the list last received that are still to be made.
    int WaitingViewCount() const { return int(mViewsToMake.size()); }

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void SetupSwitchState(bool Active);
    void SetupRequested();
    void SwitchToNextViewMode(bool Pressed);
    void ApplyConfigChanges(bool InformOthers);
    void PopulateStack();
    void HomeSwitchPressed(bool Pressed);
    void UpdateHelpTags(int Index);

private:
    // The area's help tag while it shows something.
    void UpdateHelpKey();
    void ApplyChanges(bool informOthers);
    void RebuildStackFromRows();
    // The next waiting view added to the stack.
    void MakeNextWaitingView();
    // Every waiting view, now.
    void MakeWaitingViews();
    void RemoveView(QWidget* view);

    const cTouchScreenServices& mServices;
    std::string mSurfacePrefix;
    std::string mEnginePrefix;
    QRect mFormRect;
    QStackedWidget* mViewStack = nullptr;
    cQtSignalSlotSwitchDriver* mViewModeDriver = nullptr;
    cQtSignalSlotSwitchDriver* mHomeDriver = nullptr;
    cColouredWidget* mSetupOverlay = nullptr;
    cTextDisplay* mSetupLabel = nullptr;
    cImageWidget* mSetupIcon = nullptr;
    cSouthSetupFormHolder* mSetupHolder = nullptr;
    cBuilderIdleWait* mIdleWait = nullptr;
    int mCurrentViewIndex = 0;
    int mNextUniqueId = 0;
    // Copies of the records of the views still to be made, in stack order
    // after the views made: the setup screen's rows may be edited meanwhile.
    std::deque<std::unique_ptr<cSouthConfigDataBase>> mViewsToMake;
    // While a view a pass of the event loop is being made.
    bool mViewsBeingMade = false;
};
