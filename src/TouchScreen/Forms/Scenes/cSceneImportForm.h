#pragma once

// The scenes screen's "Import" tab: the 500 scenes of the current show on
// the left, the scenes of another stored show (opened with "Select Show")
// on the right. A scene dragged from the right onto a row on the left is
// copied there by the surface's scene import service, after the checks for
// a locked destination and, when the preference asks for it, the overwrite
// confirmation. One import at a time: drops wait until the last answer, and
// an answer that never comes is given up after a bounded time.
//
// GUI thread: the clients' answers arrive queued.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Lists/cDragAndDropListboxWidget.h"
#include "Surface/Protocol/SceneImportProtocol.h"
#include "ZEMCommon/Surface/sShowKey.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>

#include <array>
#include <memory>

class cFormContextMenu;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPopupMessage;
class cPreferencesManagerClient;
class cSceneImportManagerClient;
class cSceneListWidgetPainter;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cTouchScreenServices;
class QTimer;

// The show chooser the form opens: it reports the chosen show to the form's
// ShowSelected.
class iSceneImportShowChooser
{
public:
    virtual ~iSceneImportShowChooser() = default;
    virtual void Display() = 0;
};

class cSceneImportForm : public cFormBase, public cDragAndDropListboxWidgetListener
{
    Q_OBJECT

public:
    static constexpr UWORD cNoScene = 0xFFFF;
    static constexpr int cSceneCount = 500;
    // How long an open or an import may take before the form gives up on
    // its answer.
    static constexpr int cAnswerTimeoutMs = 15000;

    // The import client is borrowed; the chooser, when given, is owned.
    // services outlive the form.
    cSceneImportForm(const cTouchScreenServices& services, cSceneImportManagerClient* Client, QWidget* Parent,
                     std::unique_ptr<iSceneImportShowChooser> chooser = nullptr);
    ~cSceneImportForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    void ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event) override;

    void SetAnswerTimeoutMs(int milliseconds);
    bool IsImportPending() const { return mPendingSource != cNoScene; }
    UWORD GetPendingSource() const { return mPendingSource; }
    UWORD GetPendingDestination() const { return mPendingDestination; }
    cDragAndDropListboxWidget* GetLocalList() const { return mLocalList; }
    cDragAndDropListboxWidget* GetShowList() const { return mShowList; }
    cSwitchWidget* GetLoadShowButton() const { return mLoadShowButton; }
    cSwitchWidget* GetConfirmationSwitch() const { return mConfirmationSwitch; }
    cTextDisplay* GetShowScenesLabel() const { return mShowScenesLabel; }
    cTextDisplay* GetLoadShowLabel() const { return mLoadShowLabel; }
    cFormContextMenu* GetOptionsMenu() const { return mOptions; }
    cPermissionBlockingWidget* GetLoadShowBlocker() const { return mLoadShowBlocker; }
    // The popup on show, or null.
    cPopupMessage* GetShownPopup() const;

public slots:
    void LoadShowButtonPressed();
    void ShowSelected(sShowKey ShowKey);
    void LoadShowResponse(eLoadShowResult Result);
    void ImportSceneResponse(eImportSceneResult Result);
    void SceneImportConfirmationChange(bool State);

private:
    const cTouchScreenServices& mServices;
    void CreateUI();
    void CreatePopups();
    void CreateSetupMenuPopup();
    void CreateDrivers();
    void CreateAllScenesList();
    void ConnectSignalSlots();
    void CreatePermissionBlockingWidgets();
    void DisplayOverwriteConfirmationPopup();
    void DisplaySceneLockedPopup();
    void ResetShowSceneList();
    void LoadHeaderList();
    void ImportScene();
    void ClearPendingImport();
    void ShowPopup(cPopupMessage* popup);
    cPopupMessage* MakePopup(const char* name, const QString& title, const QString& message, bool yesNo);
    void ReplacePopup(QPointer<cPopupMessage>& popup, cPopupMessage* replacement);
    // The show side back to "No Show Selected".
    void NoShow();
    void AnswerTimedOut();
    QString DestinationName() const;
    cPreferencesManagerClient* Preferences() const;

    QPointer<cSceneImportManagerClient> mClient;
    std::unique_ptr<iSceneImportShowChooser> mChooser;
    std::array<cSceneListWidgetPainter*, cSceneCount> mLocalRows{};
    cStyledPanel* mMainPanel = nullptr;
    cTextDisplay* mLocalScenesLabel = nullptr;
    cDragAndDropListboxWidget* mLocalList = nullptr;
    cSwitchWidget* mLoadShowButton = nullptr;
    cTextDisplay* mShowScenesLabel = nullptr;
    cDragAndDropListboxWidget* mShowList = nullptr;
    cTextDisplay* mLoadShowLabel = nullptr;
    cSwitchWidget* mConfirmationSwitch = nullptr;
    cFormContextMenu* mOptions = nullptr;
    cPermissionBlockingWidget* mLoadShowBlocker = nullptr;
    cListboxControlDriverWrapper* mLocalDriver = nullptr;
    cListboxControlDriverWrapper* mShowDriver = nullptr;
    QPointer<cPopupMessage> mPermissionBlockedPopup;
    QPointer<cPopupMessage> mLoadShowDiskErrorPopup;
    QPointer<cPopupMessage> mLoadShowInvalidVersionPopup;
    QPointer<cPopupMessage> mImportSceneDiskErrorPopup;
    QPointer<cPopupMessage> mSceneLockedPopup;
    QPointer<cPopupMessage> mOverwriteConfirmationPopup;
    UWORD mPendingSource = cNoScene;
    UWORD mPendingDestination = cNoScene;
    bool mOpeningShow = false;
    QTimer* mAnswerTimer = nullptr;
};
