#pragma once

// The utility page's "Library Manager" tab: the desk's user libraries on the
// left, the USB drive's on the right, the two copy buttons between them.
// Delete, rename and copy go to the library client, which acts on its lists
// at once and announces the change; the form then rebuilds both lists,
// sorted by name (rows of equal names keep the client's order) and keeps a
// copied library and its source selected across rebuilds. A confirmed
// delete removes the library pressed, whatever the list shows by then.
//
// GUI thread only.

#include "ZEMCommon/Surface/sLibraryKey.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QList>
#include <QPointer>

class cImageWidget;
class cKeyboardForm;
class cLibraryListWidgetPainter;
class cLibraryManagerClient;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cUSBHotPlugFileManager;
class cZEMListboxWidget;

class cLibraryManagerForm : public cFormBase
{
    Q_OBJECT

public:
    // The clients come from the services (the holder's library client and
    // the USB watcher); each may be missing.
    cLibraryManagerForm(cTouchScreenServices& services, QWidget* parent);
    ~cLibraryManagerForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cZEMListboxWidget* GetList(bool usb) const { return usb ? mUSBLibrariesList : mSBCLibrariesList; }
    cStyledPanel* GetPanel(bool usb) const { return usb ? mUSBLibrariesPanel : mSBCLibrariesPanel; }
    cSwitchWidget* GetDeleteButton(bool usb) const { return mDeleteButton[usb]; }
    cSwitchWidget* GetRenameButton(bool usb) const { return mRenameButton[usb]; }
    cImageWidget* GetDeleteIcon(bool usb) const { return mDeleteIcon[usb]; }
    cSwitchWidget* GetCopyToDeskButton() const { return mCopyToSBCButton; }
    cSwitchWidget* GetCopyToUSBButton() const { return mCopyToUSBButton; }
    cKeyboardForm* GetRenameKeyboard(bool usb) const { return mRenameKeyboard[usb]; }
    cPopupMessage* GetDeletePopup(bool usb) const { return mDeletePopup[usb]; }
    cPopupMessage* GetNameExistsPopup() const { return mNameExistsPopup; }
    cPopupMessage* GetEmptyNamePopup() const { return mEmptyNamePopup; }
    cPopupMessage* GetCopyingPopup() const { return mCopyingPopup; }

public Q_SLOTS:
    void DeleteButtonClicked();
    void ReNameButtonClicked();
    void CopyButtonClicked();
    void LibraryListSelectedItemChanged();
    void LibraryChangedSlot(eLibraryLocation Location);
    void USBHotplugChanged(bool USBPresent);
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void ReNameLibraryApplyButtonPressed(QString Name);
    void ReNameLibraryCancelButtonPressed(cKeyboardForm* Keyboard);

private:
    void CreateUI(const cTouchScreenServices& services);
    void ConnectSignals();
    void CreatePopupMessages();
    void RefreshLibraryLists();
    void EnableTransferButtons(bool enable);
    void EnableSBCButtons(bool enable);
    void EnableUSBButtons(bool enable);
    void EnableSide(int side, bool enable);
    bool USBPresent() const;
    // The selected row's key of the side's list; null without one.
    const sLibraryKey* SelectedKey(int side) const;
    // The side of a sender among the two buttons; -1 for any other.
    static int SideOf(const QObject* sender, cSwitchWidget* const (&buttons)[2]);

    cLibraryManagerClient* mClient = nullptr;
    QPointer<cUSBHotPlugFileManager> mUSB;

    QList<cLibraryListWidgetPainter*> mRows[2];
    cPopupMessage* mDeletePopup[2] = {};
    cPopupMessage* mNameExistsPopup = nullptr;
    cPopupMessage* mCopyingPopup = nullptr;
    cPopupMessage* mEmptyNamePopup = nullptr;
    cKeyboardForm* mRenameKeyboard[2] = {};
    cListboxControlDriverWrapper* mDriver[2] = {};
    // The rows selected again after each rebuild.
    sLibraryKey mSelectionKey[2];
    // The library each side's delete question was asked for.
    sLibraryKey mDeleteKey[2];

    cStyledPanel* mSBCLibrariesPanel = nullptr;
    cStyledPanel* mUSBLibrariesPanel = nullptr;
    cZEMListboxWidget* mSBCLibrariesList = nullptr;
    cZEMListboxWidget* mUSBLibrariesList = nullptr;
    cSwitchWidget* mDeleteButton[2] = {};
    cSwitchWidget* mRenameButton[2] = {};
    cImageWidget* mDeleteIcon[2] = {};
    cImageWidget* mRenameIcon[2] = {};
    cStyledPanel* mLibraryManipulationPanel = nullptr;
    cSwitchWidget* mCopyToSBCButton = nullptr;
    cSwitchWidget* mCopyToUSBButton = nullptr;
};
