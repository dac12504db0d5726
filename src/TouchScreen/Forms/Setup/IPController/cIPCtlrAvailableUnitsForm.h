#pragma once

// The popup in which the user chooses the unit an IP-controller slot of one
// kind is assigned to: the units of that kind discovery finds, listed by
// name, or an IPv4 address typed on the IP keyboard. Apply assigns the
// chosen name to the slot through the side's status manager; a unit that
// some slot of either side already has is moved only after the user agrees,
// its old slot being freed first.
//
// An assignment the status manager refuses (its holder not yet found) keeps
// the popup open with its choice, with a trace.
//
// GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/sUnit.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "ZEMQtGUIComponents/Popups/sButtonDetail.h"

#include <QList>
#include <QRect>
#include <QString>

class cIPCtlrStatusManager;
class cIPKeyboardForm;
class cLayeredParent;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTouchScreenServices;
class cZEMListboxWidget;
class QHostAddress;
enum eIPControllerManagerType : int;

class cIPCtlrAvailableUnitsForm : public cSquishableWidget
{
    Q_OBJECT
public:
    static constexpr int cWidth = 303;
    static constexpr int cHeight = 350;

    // The status manager and layered parent are not owned and outlive the
    // form; listDriverName names the units list's delta driver.
    // services outlive the form.
    cIPCtlrAvailableUnitsForm(const cTouchScreenServices& services, const char* listDriverName,
                              eIPControllerManagerType kind, cIPCtlrStatusManager* statusManager,
                              cLayeredParent* layeredParent, QWidget* parent);
    ~cIPCtlrAvailableUnitsForm() override;

    // Replaces the rows (in the order given); the choice is cleared.
    void UpdateItems(const QList<sUnit>& units);
    void SetNameEditText(const QString& text);
    // Clears the choice and shows the popup for that slot.
    void SetTargetSlotAndDisplay(UBYTE slot);
    void Display();
    void Close();
    void SetHostAddress(const QHostAddress& address);
    // Whether the chosen name is some slot's of either side (the target slot
    // included); shows the question when it is.
    bool IsUnitAlreadyAssigned();
    void CreateAndDisplayAlreadyAssignedMessage(bool onTarvexSide, UBYTE slot, eIPControllerManagerType kind);

    eIPControllerManagerType Kind() const { return mTargetIPControllerManagerType; }
    UBYTE TargetSlot() const { return mTargetSlot; }
    QRect FormRect() const { return mFormRect; }
    static QRect KeyboardRect();
    cSwitchWidget* TargetNameEdit() const { return mTargetNameEdit; }
    cZEMListboxWidget* UnitsList() const { return mUnitsListbox; }
    cSwitchWidget* ApplyButton() const { return mApplySwitch; }
    cSwitchWidget* CancelButton() const { return mCloseSwitch; }
    cIPKeyboardForm* Keyboard() const { return mIPKeyboard; }
    cPopupMessage* AlreadyAssignedPopup() const { return mAlreadyAssignedPopup; }
    cListboxControlDriverWrapper* ListDriver() const { return mListDriverWrapper; }

public Q_SLOTS:
    void SelectedItemChanged();
    void ApplySwitchPressed();
    void CloseSwitchPressed();
    void ShowIPAddressKeyboard();
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void ExternalCloseRequest(QPoint Pos);

private:
    const cTouchScreenServices& mServices;

    void CreateUI();
    // Assigns through manager; false, traced, when it refused.
    bool Assign(cIPCtlrStatusManager* manager, eIPControllerManagerType kind, UBYTE slot, const QString& name);

    eIPControllerManagerType mTargetIPControllerManagerType;
    cIPCtlrStatusManager* mStatusManager;
    cLayeredParent* mLayeredParent;
    cListboxControlDriverWrapper* mListDriverWrapper = nullptr;
    QRect mFormRect;
    cIPKeyboardForm* mIPKeyboard = nullptr;
    cPopupMessage* mAlreadyAssignedPopup = nullptr;
    UBYTE mTargetSlot = 0;
    QString mChosenName;
    bool mFoundOnTarvexSide = false;
    UBYTE mFoundSlot = 0;
    eIPControllerManagerType mFoundKind;

    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mTargetNameEdit = nullptr;
    cZEMListboxWidget* mUnitsListbox = nullptr;
    cSwitchWidget* mApplySwitch = nullptr;
    cSwitchWidget* mCloseSwitch = nullptr;
};
