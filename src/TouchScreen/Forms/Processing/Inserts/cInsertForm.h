#pragma once

// The "Ins A" and "Ins B" page: the patch of one insert of the selected
// channel. It shows the current assignment from the client patching model
// (send targets, return source), lets the user build a proposal with the
// type selectors and socket values (sockets of a location, a rack FX unit
// or a Skarn dynamics unit), and hands it to the channel on Apply (or, on a
// confirmed Unassign, unpatches both sides). The in switch and operating
// level act at once through the surface's channel selector. An FX or Skarn
// unit's own controls come from the forms behind iInsertUnitForms.
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/eSourceSelection.h"
#include "TouchScreen/Forms/Processing/FXUnit/cFXUnitForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>

#include <array>
#include <memory>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cTouchScreenServices;
class cPopupMessage;
class cSocket;
class cSocketManager;
class cSocketStatusWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cValueWidget;
struct sChannelInsertTargetAndSourcePoints;
struct sRepresentedData;

// What the page needs of the FX forms and the Skarn dynamics forms to carry
// an FX unit's or a Skarn unit's own controls: the FX control unit, library
// and unit type of iFXUnitPages, the inserted FX's control form with its PEQ
// switch, the FX return PEQ panel and the dynamics insert form. Every form is
// made with the page as its parent.
class iInsertUnitForms : public iFXUnitPages
{
    Q_OBJECT

public:
    using iFXUnitPages::iFXUnitPages;
    virtual cFormBase* CreateFXInsertControlForm(const cTouchScreenServices& services, const QString& name,
                                                 cFormBase* page) = 0;
    virtual void SetInsertControlUnit(cFormBase* form, int rackIndex, cChannel* channel) = 0;
    virtual void ResetInsertControl(cFormBase* form, int rackIndex, cChannel* channel) = 0;
    virtual bool GetPEQSwitchState(const cFormBase* form) const = 0;
    virtual void SetPEQSwitchState(cFormBase* form, bool on) = 0;
    virtual cFormBase* CreatePEQPanel(const cTouchScreenServices& services, const QString& name, cFormBase* page) = 0;
    virtual void SetPEQUnit(cFormBase* panel, int rackIndex) = 0;
    // services: the page's, borrowed by the form and outliving it.
    virtual cFormBase* CreateDynamicsInsertForm(const cTouchScreenServices& services, const QString& name,
                                                cFormBase* page, cChannel::eInsertPoint point, int unit,
                                                cChannel* channel) = 0;
    virtual void SetDynamicsUnit(cFormBase* form, int unit, cChannel* channel) = 0;
    virtual void SetInsertIn(cFormBase* form, bool in) = 0;
    // Whether the dynamics form's library panel may show (false: must hide).
    virtual void SetDynamicsLibraryPanelCanShow(cFormBase* form, bool canShow) = 0;

signals:
    // A rack unit's effect type changed.
    void EFXUnitTypeChanged(int RackIndex);
    // The PEQ switch of an inserted FX's control form was pressed.
    void FXUnitPEQPressed(cFormBase* InsertControlForm);
};

class cInsertForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cFXUnits = 16;
    static constexpr int cSkarnUnits = 64;

    // services and forms (the FX and dynamics forms; the processing
    // screen's maker hands the services' ones) outlive the page; null forms:
    // a page that carries no unit controls.
    cInsertForm(const cTouchScreenServices& services, QWidget* parent, cChannel::eInsertPoint point,
                iInsertUnitForms* forms);
    ~cInsertForm() override;

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    bool SuspendTestForDirtyStatus();
    void PerformTestForDirtyStatus(bool run);
    void DisconnectValueWidgets();
    sChannelInsertTargetAndSourcePoints CreateChannelInsertTargetAndSourcePoints() const;
    void TestForDirtyStatus();
    // How often the dirty test has run (it runs once per outermost handler).
    int DirtyTestRuns() const { return mDirtyTestRuns; }

    enum eMode : int
    {
        MODE_SOCKETS = 0,
        MODE_FX,
        MODE_SKARN
    };
    eMode GetMode() const { return mMode; }
    // By the current assignment: complete and whose the current return is
    // (an eAudioPointParent).
    void SwitchMode(bool complete, bool assigned, int returnParentKind);
    void SetActiveHelpTag();
    void ClosePEQPopup();

    // The unit controls: the unit whose controls the page carries (-1: none)
    // and its forms (null until first needed).
    int GetShownFXUnit() const { return mShownFXUnit; }
    int GetShownDynamicsUnit() const { return mShownDynamicsUnit; }
    cFormBase* GetFXControlUnit(int rackIndex) const
    {
        return rackIndex >= 0 && rackIndex < cFXUnits ? mFXControlUnits[size_t(rackIndex)] : nullptr;
    }
    cFormBase* GetFXLibraryForm() const { return mFXLibraryForm; }
    cFormBase* GetFXInsertControlForm() const { return mFXInsertControlForm; }
    cFormBase* GetFXPEQObject() const { return mFXPEQObject; }
    cFormBase* GetDynamicsInsertForm() const { return mDynamicsInsertForm; }

    // Socket locations of the selections 1..10 (13 for any other, traced) and back (0, traced).
    static int SocketLocationFromSelection(int selection);
    static int SelectionFromSocketLocation(int location);

    cChannel* GetChannel() const { return mChannel; }
    QString GetInsertLetter() const { return mInsertLetter; }

    // The widgets, by the names the layout gives them.
    cStyledPanel* mControlPanel = nullptr;
    cStyledPanel* mSendPanel = nullptr;
    cStyledPanel* mReturnPanel = nullptr;
    cTextDisplay* mInsertLabel = nullptr;
    cTextDisplay* mInsertBypassedLabel = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
    cSwitchWidget* mUnassignSwitch = nullptr;
    cTextDisplay* mOperatingLevelLabel = nullptr;
    cListSelectionWidget* mOperatingLevelModeSelect = nullptr;
    cImageWidget* mCancelCross = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cTextDisplay* mSendLabel = nullptr;
    cTextDisplay* mCurrentSendLeftLabel = nullptr;
    cTextDisplay* mCurrentSendLeftDescription = nullptr;
    cTextDisplay* mCurrentSendRightLabel = nullptr;
    cTextDisplay* mCurrentSendRightDescription = nullptr;
    cTextDisplay* mSendLeftSocketLabel = nullptr;
    cListSelectionWidget* mSendLeftTargetSelect = nullptr;
    cValueWidget* mSendLeftSocketValue = nullptr;
    cSocketStatusWidget* mSendLeftSocketStatus = nullptr;
    cTextDisplay* mSendRightSocketLabel = nullptr;
    cListSelectionWidget* mSendRightTargetSelect = nullptr;
    cValueWidget* mSendRightSocketValue = nullptr;
    cSocketStatusWidget* mSendRightSocketStatus = nullptr;
    cTextDisplay* mSendLeftSameAsRightLabel = nullptr;
    cTextDisplay* mSendLeftDescription = nullptr;
    cTextDisplay* mSendRightDescription = nullptr;
    cTextDisplay* mSendLeftSecondDescription = nullptr;
    cTextDisplay* mSendSkarnResetWarning = nullptr;
    cTextDisplay* mReturnLabel = nullptr;
    cTextDisplay* mCurrentReturnLabel = nullptr;
    cTextDisplay* mCurrentReturnDescription = nullptr;
    cTextDisplay* mReturnSocketLabel = nullptr;
    cListSelectionWidget* mReturnSourceSelect = nullptr;
    cValueWidget* mReturnSocketValue = nullptr;
    cSocketStatusWidget* mReturnSocketStatus = nullptr;
    cTextDisplay* mReturnDescription = nullptr;
    cTextDisplay* mReturnSecondDescription = nullptr;
    cTextDisplay* mReturnSkarnResetWarning = nullptr;
    cPopupMessage* mUnassignPopup = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;

    cUserControlDataRepresenter* SendLeftSocketDriver() const { return mSendLeftSocketDriver; }
    cUserControlDataRepresenter* SendRightSocketDriver() const { return mSendRightSocketDriver; }
    cUserControlDataRepresenter* ReturnSocketDriver() const { return mReturnSocketDriver; }
    const QList<cSocket*>& SendLeftSockets() const { return mSendLeftSockets; }
    const QList<cSocket*>& ReturnSockets() const { return mReturnSockets; }
    // The selection of a selector's current item; -1 without one.
    static int SelectionOf(const cListSelectionWidget* selector);
    // Selects the first item with the value; nothing without one.
    static void SetSelection(cListSelectionWidget* selector, int selection);

private slots:
    void ChangeChannel(cChannel* Channel);
    void SendPointUpdated(cChannel* Channel);
    void ReceivePointUpdated(cChannel* Channel);
    void SendLeftTargetSelectChanged(int TargetTypeIndex);
    void SendRightTargetSelectChanged(int TargetTypeIndex);
    void ReturnSourceSelectChanged(int SourceTypeIndex);
    void SendLeftSocketViewChanged(QString Text);
    void SendRightSocketViewChanged(QString Text);
    void ReturnSocketViewChanged(QString Text);
    void ApplyPressed();
    void CancelPressed();
    void UnassignPressed();
    void InsertInStateChanged(UBYTE State);
    void FXUnitChanged(int RackIndex);
    void FXUnitTypeChanged(int RackIndex);
    void PEQButtonPressedRequested(cFormBase* InsertControlForm);
    void DynamicsUnitChanged(int Unit);

private:
    void ShowFXUnitControls();
    void HideFXUnitControls();
    void ShowDynamicsUnitControls();
    void HideDynamicsUnitControls();
    cFormBase* CreateFXControlUnit(int rackIndex);
    // Adds a child form that is not one yet.
    void AddChildFormOnce(cFormBase* child);

    // Runs work with the dirty test held; tests once at the outermost level.
    template<typename tWork>
    void Suspended(tWork work);

    void CreateUI();
    void SetChannelAndInitState();
    void UpdateToSendPoint();
    void UpdateToReceivePoint();
    void CheckIfAssigned();
    void RecomputeUnits();
    bool IsStereo() const;
    QList<cSocket*> Sockets(int selection, bool outputs) const;
    // Rule R: the socket range of a value widget, never beyond its list;
    // returns the value it selects.
    UWORD SetSocketRange(cUserControlDataRepresenter* driver, const sRepresentedData*& current,
                         const sRepresentedData* set, int count, int step, cValueWidget* widget);
    void SetUnitSet(cUserControlDataRepresenter* driver, const sRepresentedData*& current, bool skarn);
    int FirstFreeSkarnUnit(bool mono) const;
    cAudioReceivePoint* FXInput(int rackIndex, int input) const;
    cAudioSendPoint* FXOutput(int rackIndex, int output) const;
    static int FXRackIndexOf(const cAudioReceivePoint* point);
    static int FXRackIndexOf(const cAudioSendPoint* point);
    cAudioSendPoint* CurrentReturnSource() const;
    bool IsOperatedByUser(cValueWidget* widget) const;
    void FollowTo(cUserControlDataRepresenter* other, UWORD value, cValueWidget* changed);
    void DescribeSend(cTextDisplay* text, cAudioSendPoint*& remembered, cAudioSendPoint* point);
    void DescribeReturn(cTextDisplay* text, cAudioReceivePoint*& remembered, cAudioReceivePoint* point);

    const cTouchScreenServices& mServices;
    QString mInsertLetter;
    cChannel* mChannel = nullptr;
    cAudioSendPoint* mRightSendPoint = nullptr;
    cAudioSendReceivePointManager* mPointManager = nullptr;
    cSocketManager* mSocketManager = nullptr;
    QList<cSocket*> mSendLeftSockets;
    QList<cSocket*> mSendRightSockets;
    QList<cSocket*> mReturnSockets;
    cSwitchControlDriverWrapper* mInSwitchDriver = nullptr;
    cListboxControlDriverWrapper* mLevelModeDriver = nullptr;
    cListboxControlDriverWrapper* mSendLeftTargetDriver = nullptr;
    cListboxControlDriverWrapper* mSendRightTargetDriver = nullptr;
    cListboxControlDriverWrapper* mReturnSourceDriver = nullptr;
    cUserControlDataRepresenter* mSendLeftSocketDriver = nullptr;
    cUserControlDataRepresenter* mSendRightSocketDriver = nullptr;
    cUserControlDataRepresenter* mReturnSocketDriver = nullptr;
    cAudioSendPoint* mSendLeftDescriptionPoint = nullptr;
    cAudioSendPoint* mSendRightDescriptionPoint = nullptr;
    cAudioSendPoint* mSendLeftSecondDescriptionPoint = nullptr;
    cAudioReceivePoint* mReturnDescriptionPoint = nullptr;
    cAudioReceivePoint* mReturnSecondDescriptionPoint = nullptr;
    const sRepresentedData* mSendLeftDataSet = nullptr;
    const sRepresentedData* mSendRightDataSet = nullptr;
    const sRepresentedData* mReturnDataSet = nullptr;
    bool mDirtyTestSuspended = true;
    bool mUpdatingFromPoints = false;
    int mDirtyTestRuns = 0;
    cChannel::eInsertPoint mInsertPoint;
    int mCurrentFXUnit = -1;
    int mCurrentDynamicsUnit = -1;
    iInsertUnitForms* mUnitForms = nullptr;
    int mShownFXUnit = -1;
    int mShownDynamicsUnit = -1;
    std::array<cFormBase*, cFXUnits> mFXControlUnits{};
    cFormBase* mFXLibraryForm = nullptr;
    bool mFXLibraryFormShown = false;
    cFormBase* mFXInsertControlForm = nullptr;
    cFormBase* mFXPEQObject = nullptr;
    cFormBase* mDynamicsInsertForm = nullptr;
    bool mDynamicsInsertFormShown = false;
    eMode mMode = MODE_SOCKETS;
};
