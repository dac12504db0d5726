/*
 * Keeps a group of switches and its selected index in step. A user's press or release reaches
 * RadioButtonInteraction through the signal mapper, and a driver's value arrives through SetState;
 * both end in SetSelectedButtonIndex, which may be refused by the listener. Only the user's path
 * also emits UserButtonSelection. The combo box at the end reports its popup opening and closing.
 */
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"

#include <QSignalMapper>

cRadioButtonContainer::cRadioButtonContainer(QObject* parent)
    : cSwitchControlObject(parent)
    , mSignalMapper(new QSignalMapper(this))
{
    connect(mSignalMapper, &QSignalMapper::mappedWidget, this, &cRadioButtonContainer::RadioButtonInteraction);
}

cRadioButtonContainer::~cRadioButtonContainer()
{
    SignalDeletion();
}

void cRadioButtonContainer::AddButton(cSwitchWidget* button)
{
    if (button == nullptr || button->GetNumberOfStates() != 2 || mButtons.contains(button))
        return;
    button->SetRadioSwitch(true);
    button->SetMouseControlSuspended(true);
    mButtons.append(button);
    // The button joining at the current index is switched on here, because SetSelectedButtonIndex
    // returns early for an index that is already current.
    if (mButtons.size() - 1 == mCurrentState)
        button->SetState(1);
    if (button->IsPressActivated())
        connect(button, &cSwitchWidget::Pressed, mSignalMapper, qOverload<>(&QSignalMapper::map));
    else
        connect(button, &cSwitchWidget::Released, mSignalMapper, qOverload<>(&QSignalMapper::map));
    // The button is mapped to itself, so mappedWidget tells RadioButtonInteraction which one was
    // used.
    mSignalMapper->setMapping(button, button);
}

void cRadioButtonContainer::RemoveButton(cSwitchWidget* button)
{
    if (!mButtons.contains(button))
        return;
    // The same test as in AddButton picks the signal that was connected there.
    if (button->IsPressActivated())
        disconnect(button, &cSwitchWidget::Pressed, mSignalMapper, qOverload<>(&QSignalMapper::map));
    else
        disconnect(button, &cSwitchWidget::Released, mSignalMapper, qOverload<>(&QSignalMapper::map));
    mButtons.removeAll(button);
}

void cRadioButtonContainer::SetSelectedButton(cSwitchWidget* button)
{
    const int index = mButtons.indexOf(button);
    if (index < 0)
    {
        KV_ERR("Cannot set selected button to a button not in the radio container");
        return;
    }
    SetSelectedButtonIndex(static_cast<UBYTE>(index));
}

cSwitchWidget* cRadioButtonContainer::GetSelectedButton() const
{
    const int index = mCurrentState;
    return index < mButtons.size() ? mButtons.at(index) : nullptr;
}

// Returns true when the index is selected afterwards, including when it already was, and false
// when it is out of range or the listener refuses.
bool cRadioButtonContainer::SetSelectedButtonIndex(UBYTE Index)
{
    if (Index >= mButtons.size())
    {
        KV_ERR("Index %d out of range. Number of buttons is %d", Index, static_cast<int>(mButtons.size()));
        return false;
    }
    if (Index == mCurrentState)
        return true;
    if (mListener != nullptr && !mListener->CanChangeRadioButton())
    {
        // The old selection stays in place; the refused index waits for
        // PerformBlockedButtonChange.
        mBlockedIndex = Index;
        return false;
    }
    // All buttons go off before one goes on, and mCurrentState is written before the signals, so
    // receivers reading the container see the new selection.
    for (cSwitchWidget* button : mButtons)
        button->SetState(0);
    cSwitchWidget* selected = mButtons.at(Index);
    selected->SetState(1);
    mCurrentState = Index;
    emit SelectedButtonChanged(Index);
    emit SelectedButtonChanged(selected);
    return true;
}

void cRadioButtonContainer::RadioButtonInteraction(QWidget* Button)
{
    const int index = mButtons.indexOf(static_cast<cSwitchWidget*>(Button));
    if (index < 0)
    {
        KV_ERR("Unknown button linked to radio button container");
        return;
    }
    cSwitchWidget* button = mButtons.at(index);
    // Using the selected button again must not leave it off, and SetSelectedButtonIndex would not
    // touch it. It still returns true, so UserButtonSelection is emitted for this use as well.
    if (index == mCurrentState)
        button->SetState(1);
    if (SetSelectedButtonIndex(static_cast<UBYTE>(index)))
    {
        emit UserButtonSelection(mCurrentState.load());
        emit UserButtonSelection(button);
    }
}

void cRadioButtonContainer::PerformBlockedButtonChange()
{
    if (mBlockedIndex < 0)
    {
        KV_ERR("PerformBlockedButtonChange when button change was not blocked");
        return;
    }
    // The listener is asked again on this path, so the change happens only if it now agrees.
    SetSelectedButtonIndex(static_cast<UBYTE>(mBlockedIndex));
    mBlockedIndex = -1;
}

void cRadioButtonContainer::SetState(UBYTE state)
{
    SetSelectedButtonIndex(state);
}

// ---- combo box

cComboBoxWidget::cComboBoxWidget(QWidget* parent)
    : QComboBox(parent)
{
}

void cComboBoxWidget::showPopup()
{
    QComboBox::showPopup();
    emit UserControl(true);
}

void cComboBoxWidget::hidePopup()
{
    QComboBox::hidePopup();
    emit UserControl(false);
}

void cComboBoxWidget::ConnectedToExternalControl()
{
    mBoundToExternalControl = true;
    update();
}

void cComboBoxWidget::DisconnectedFromExternalControl()
{
    mBoundToExternalControl = false;
    update();
}
