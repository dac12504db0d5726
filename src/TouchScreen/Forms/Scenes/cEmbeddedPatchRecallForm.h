#pragma once

// The embedded recall popup of the scenes list: the embedded recalls the
// store scene holds (unit, scene and delay), Remove for the selected one, and
// the add area: a unit (this engine, "My Qirvo", or a unit the unit finders
// found), a scene or patch number on it with its name, a delay, and Add.
// Before a recall is stored a loop search makes sure that it cannot lead back
// to the store scene; a refusal ends with one of four message popups and Add
// given back. The popup is centred on its parent form's local layer.
//
// GUI thread. Its two network objects live on the message pump; what they
// hand over arrives here queued. The loop search blocks the GUI thread while
// the pump delivers the units' answers (up to its wait for each unit that
// does not answer).

#include "KVNet/QT/sUnit.h"
#include "TouchScreen/Forms/Scenes/iEmbeddedPatchRecallOwner.h"

#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class cBuilderIdleWait;
class cDedodUriScene;
class cEmbeddedPatchRecallInt;
class cEmbeddedPatchRecallPatchNameInt;
class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMultiUnitFinder;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
class cZEMListboxWidget;

using tEmbeddedRecallScene = std::shared_ptr<cDedodUriScene>;
Q_DECLARE_METATYPE(tEmbeddedRecallScene)

// Where the popup finds this system's engine and the other units.
struct sEmbeddedRecallUnits
{
    // The engine's name prefix (empty in this process, "<host>/" online).
    std::string mEnginePrefix;
    // The engine's own unit name: the origin of every loop search.
    std::string mEngineUnitName;
    // The program's multi-unit finder (gMultiUnitFinder unless given).
    cMultiUnitFinder* mFinder = nullptr;
    // The address of the unit the program is connected to, as text; empty
    // when none.
    QString mRemoteConnectedAddress;
    // How long the loop search waits for each unit.
    int mSearchWaitMs = 5000;
};

class cEmbeddedPatchRecallForm : public QWidget, public iEmbeddedPatchRecallOwner
{
    Q_OBJECT

public:
    static constexpr int cWidth = 616;
    static constexpr int cHeight = 349;
    static constexpr int cLocalLayer = 2;
    static constexpr const char* cMyQirvo = "My Qirvo";
    static constexpr const char* cLocalUnit = "Local Unit";
    // Longest unit name that can prefix an object of the unit.
    static constexpr int cMaxUnitNameLength = 16;
    static constexpr qint64 cBuilderIdleLimitMs = 5000;

    // services outlive the form.
    cEmbeddedPatchRecallForm(const cTouchScreenServices& services, cFormBase* parent, sEmbeddedRecallUnits units = {});
    ~cEmbeddedPatchRecallForm() override;

    // 0-based; 500 and above: no scene selected.
    void SetStoreSceneNumber(int number);
    void Display();
    void DeleteNetObjects();

    // What the network objects read and hand over.
    UWORD GetStoreSceneNumber() const override;
    UWORD GetAddSceneNumber() const override;
    double GetDelayTime() const override;
    std::string GetUnitName() const override;
    void GotNewPatch(const cDedodUriScene& scene) override;
    void SetAddPatchName(const std::string& name) override;
    void AddRefused() override;

    // Whether a found unit's name can be offered: not empty, at most 16
    // characters, no "/".
    static bool IsOfferableUnitName(const QString& name);

    // The parts, for the scenes list and for tests.
    cListSelectionWidget* GetUnitChooser() const { return mUnitChooser; }
    cValueWidget* GetNumberControl() const { return mNumber; }
    cUserControlDriverWrapper* GetNumberDriver() const { return mNumberDriver; }
    cUserControlDataRepresenter* GetDelayDriver() const { return mDelayDriver; }
    cTextDisplay* GetPatchNameDisplay() const { return mPatchName; }
    cTextDisplay* GetListHeading() const { return mListHeading; }
    cZEMListboxWidget* GetRecallList() const { return mRecallList; }
    cSwitchWidget* GetAddButton() const { return mAddButton; }
    cSwitchWidget* GetRemoveButton() const { return mRemoveButton; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }
    cPopupMessage* GetNotAllUnitsReachedPopup() const { return mNotAllUnitsReachedPopup; }
    cPopupMessage* GetSearchErrorPopup() const { return mSearchErrorPopup; }
    cPopupMessage* GetLoopDetectedPopup() const { return mLoopDetectedPopup; }
    cPopupMessage* GetUnitNameConflictPopup() const { return mUnitNameConflictPopup; }
    cEmbeddedPatchRecallInt* GetRecallIntermediate() const { return mRecallInt; }
    cEmbeddedPatchRecallPatchNameInt* GetNameIntermediate() const { return mNameInt; }
    const QString& GetChosenUnitName() const { return mChosenUnitName; }
    QRect GetPopupRect() const { return mPopupRect; }
    bool IsAddEnabledFlag() const { return mAddEnabled; }

signals:
    void GotNewPatchSignal(tEmbeddedRecallScene Patch);
    void SetAddPatchNameSignal(QString PatchName);
    void EnableAddButtonSignal(bool Enable);
    void DisplayingState(bool Showing);

public slots:
    void ExternalCloseRequest(QPoint Point);
    void UnitChanged(int Index);
    void AddButtonPressed();
    void DeleteButtonPressed();
    void PopulateUnitsCombo();
    void SetAddPatchNameSlot(QString PatchName);
    void Close();
    void EnableAddButtonSlot(bool Enable);

private slots:
    void GotNewPatchSlot(tEmbeddedRecallScene Patch);
    void UnitPopupDisplayStateChanged();
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    const cTouchScreenServices& mServices;
    void SetupUI();
    void ConnectSignals();
    void CreateMessages();
    void CreateIntermediates();
    void UpdateSceneNumberRange();
    void UpdateForLock();
    bool StoreSceneLocked() const;
    bool HasStoreScene() const;
    // Under the dispatch lock: the name object for the chosen unit.
    void ReplaceNameIntermediate(const std::string& unit);
    bool IsThisUnit(const sUnit& unit) const;
    bool IsRemoteConnectedUnit(const sUnit& unit) const;
    QList<sUnit> FoundUnits() const;
    void ShowMessage(cPopupMessage* popup);
    // The chooser's text at an index.
    QString UnitText(int index) const;

    QPointer<cFormBase> mParent;
    sEmbeddedRecallUnits mUnits;
    QRect mPopupRect;

    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cStyledPanel* mAddPanel = nullptr;
    cTextDisplay* mAddHeading = nullptr;
    cLabeledComponent* mUnitComponent = nullptr;
    cListSelectionWidget* mUnitChooser = nullptr;
    cLabeledComponent* mNumberComponent = nullptr;
    cValueWidget* mNumber = nullptr;
    cLabeledComponent* mDelayComponent = nullptr;
    cValueWidget* mDelay = nullptr;
    cTextDisplay* mPatchName = nullptr;
    cSwitchWidget* mAddButton = nullptr;
    cStyledPanel* mListPanel = nullptr;
    cTextDisplay* mListHeading = nullptr;
    cZEMListboxWidget* mRecallList = nullptr;
    cSwitchWidget* mRemoveButton = nullptr;

    // Each goes with its list: the unit chooser's lies in the parent's popup,
    // which the parent may take down before this form.
    QPointer<cListboxControlDriverWrapper> mUnitListDriver;
    QPointer<cListboxControlDriverWrapper> mRecallListDriver;
    cUserControlDriverWrapper* mNumberDriver = nullptr;
    cUserControlDataRepresenter* mDelayDriver = nullptr;

    cEmbeddedPatchRecallInt* mRecallInt = nullptr;
    cEmbeddedPatchRecallPatchNameInt* mNameInt = nullptr;
    cBuilderIdleWait* mIdleWait = nullptr;

    cPopupMessage* mNotAllUnitsReachedPopup = nullptr;
    cPopupMessage* mSearchErrorPopup = nullptr;
    cPopupMessage* mLoopDetectedPopup = nullptr;
    cPopupMessage* mUnitNameConflictPopup = nullptr;

    QList<sUnit> mFoundUnits;
    QString mChosenUnitName;
    bool mUnitChangeDeferred = false;
    // The chooser is being refilled: its index changes are not the user's.
    bool mPopulating = false;
    // Each listed row's place among all the scene's recall records.
    std::vector<UWORD> mRowOrdinals;
    std::atomic<int> mStoreSceneNumber{0};
    // The chosen target, 0-based, read on the message pump too.
    std::atomic<int> mAddSceneNumber{0};
    bool mAddEnabled = false;
};
