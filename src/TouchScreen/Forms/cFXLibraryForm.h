#pragma once

// The library panel of one FX unit: a small button panel (the latching
// "Library" switch and "Store New") and the popup the switch opens, in two
// views: the factory FX presets grouped into the FX classes (class list,
// then the class's presets), or one list of the user's and the USB drive's
// FX libraries. Recall puts a library into the unit's "FX Manager %02d",
// Store New makes a user library of the unit's state (named on the
// keyboard), Overwrite replaces a user or USB library after a question.
//
// Without a unit every action button is disabled. A question acts, on
// "Yes", on the library and the target of the moment it was asked; a change
// of unit closes it unanswered. The popup carries its own "Libraries"
// permission overlay, so the surface's key cannot open it past the
// permission either.
//
// GUI thread only.

#include "ZEMCommon/Surface/sLibraryKey.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QRect>
#include <QString>

class cAbstractListItem;
class cExternalControllerManagerBase;
class cFXClassTypeListWidgetPainter;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cPolygonPanel;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class iUIFXRackSource;
class cZEMListboxWidget;
class iUIStyles;

class cFXLibraryForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cNumberOfClasses = cNumFXClassTypes;

    // services are borrowed while the form is made.
    cFXLibraryForm(const cTouchScreenServices& services, const char* name, int width, int height, QWidget* parent);
    ~cFXLibraryForm() override;

    // unit: 0..15; anything beyond the rack is refused with a trace.
    void SetFXUnit(UBYTE unit);
    void SetPopupState(bool open);
    void DisableLibrarySwitchAction(bool disable);
    void AboutToShowForm() override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // What the form shows, for its owner's layout and the tests.
    UBYTE GetFXUnit() const { return mFXUnit; }
    const QString& GetTargetObjectName() const { return mTargetObjectName; }
    bool IsFactoryShown() const { return mFactoryShown; }
    bool IsPopupOpen() const { return mPopupOpen; }
    QRect GetPopupRect() const { return mPopupRect; }
    cStyledPanel* GetButtonPanel() const { return mBackgroundPanel; }
    cPolygonPanel* GetPopupPanel() const { return mPopupPanel; }
    cSwitchWidget* GetLibrarySwitch() const { return mLibrarySwitch; }
    cSwitchWidget* GetStoreNewButton() const { return mStoreNewButton; }
    cSwitchWidget* GetRecallButton() const { return mRecallButton; }
    cSwitchWidget* GetOverwriteButton() const { return mOverwriteButton; }
    cSwitchWidget* GetFactoryButton() const { return mFactoryButton; }
    cSwitchWidget* GetUserUSBButton() const { return mUserUSBButton; }
    cZEMListboxWidget* GetClassList() const { return mClassTypeListbox; }
    cZEMListboxWidget* GetFactoryList(int index) const;
    cZEMListboxWidget* GetUserUSBList() const { return mUserUSBListbox; }
    QList<sLibraryKey> GetFactoryKeys(int index) const;
    // The user/USB rows' keys in list order.
    QList<sLibraryKey> GetUserUSBRowKeys() const;
    // The active list's selected key; the invalid key when none.
    sLibraryKey GetSelectedKey() const;
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cPopupMessage* GetRecallErrorPopup() const { return mRecallErrorPopup; }
    cPopupMessage* GetOverwriteErrorPopup() const { return mOverwriteErrorPopup; }
    cPopupMessage* GetEmptyNamePopup() const { return mEmptyNamePopup; }
    cPopupMessage* GetMemoryErrorPopup() const { return mMemoryErrorPopup; }
    cPopupMessage* GetConfirmOverwritePopup() const { return mConfirmOverwritePopup; }
    cPermissionBlockingWidget* GetPopupBlocker() const { return mPopupBlocker; }

signals:
    void LibraryPopupAreaResized();
    void PopupClosedHasChanged(bool IsClosed);
    void LibrarySwitchDisabled(bool Disabled, bool Shown);

public slots:
    void LibraryButtonClicked(UBYTE NewState);
    void RecallButtonClicked();
    void StoreNewButtonClicked();
    void OverwriteButtonClicked();
    void FactoryButtonClicked();
    void UserUSBButtonClicked();
    void LibrariesChanged();
    void SelectedLibraryChanged();
    void SelectedLibraryTypeChanged();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void UserChanged();
    void LibrarySwitchStatusChanged(bool LibrarySwitchPressed);

private:
    void Init(const iUIStyles& styles, const char* name, int width, int height);
    void CreateMessagePopups();
    void ConnectSignals(const cTouchScreenServices& services);
    void RefreshLibraryLists();
    void CreateConfirmOverwriteMessage(const sLibraryKey& key);
    void AskToOverwrite(const sLibraryKey& key);
    void CloseQuestion();
    void ResetEnabledStatus();
    void SelectLibraryByNameAndLocation(const QString& name, eLibraryLocation location);
    void PerformAdd(const QString& name);
    void ActionAdd(const QString& name);
    void PerformOverwrite();
    void PerformRecall();
    void SetPopupPolygon();
    void KeyboardApplyButtonPressed(const QString& name);
    void KeyboardCancelButtonPressed();
    void SendProgramName(const QString& name);
    int SelectedClass() const;
    cZEMListboxWidget* ActiveList() const;
    void ReleaseShownLists();

    eLibraryType mLibraryType = eLibraryTypeFX;
    UBYTE mFXUnit = 0;
    QString mTargetObjectName;
    cKeyboardForm* mKeyboard = nullptr;
    QList<cFXClassTypeListWidgetPainter*> mClassTypePainters;
    cZEMListboxWidget* mClassTypeListbox = nullptr;
    cListboxControlDriverWrapper* mClassTypeListboxDriver = nullptr;
    QList<cLibraryListWidgetPainter*> mFactoryPainters[cNumberOfClasses];
    cZEMListboxWidget* mFactoryListboxes[cNumberOfClasses] = {};
    cListboxControlDriverWrapper* mFactoryListboxDrivers[cNumberOfClasses] = {};
    QList<cLibraryListWidgetPainter*> mUserUSBPainters;
    cZEMListboxWidget* mUserUSBListbox = nullptr;
    cListboxControlDriverWrapper* mUserUSBListboxDriver = nullptr;
    QList<sLibraryKey> mFactoryKeys[cNumberOfClasses];
    QList<sLibraryKey> mUserUSBKeys;
    bool mFactoryShown = true;
    cStyledPanel* mBackgroundPanel = nullptr;
    cSwitchWidget* mLibrarySwitch = nullptr;
    cSwitchWidget* mStoreNewButton = nullptr;
    cSwitchWidget* mRecallButton = nullptr;
    cSwitchWidget* mOverwriteButton = nullptr;
    cSwitchWidget* mFactoryButton = nullptr;
    cSwitchWidget* mUserUSBButton = nullptr;
    bool mPopupOpen = false;
    bool mLibrarySwitchActionDisabled = true;
    QRect mPopupRect;
    cPolygonPanel* mPopupPanel = nullptr;
    cPermissionBlockingWidget* mPopupBlocker = nullptr;
    cPopupMessage* mRecallErrorPopup = nullptr;
    cPopupMessage* mOverwriteErrorPopup = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    cPopupMessage* mMemoryErrorPopup = nullptr;
    cPopupMessage* mConfirmOverwritePopup = nullptr;
    // What the open question asks about, captured when it was asked.
    sLibraryKey mOverwriteKey;
    QString mOverwriteTarget;
    UBYTE mOverwriteUnit = 0;

    iUIFXRackSource* mFXRackSource = nullptr;
    cLibraryManagerClient* mClient = nullptr;
    cExternalControllerManagerBase* mControllerManager = nullptr;
};
