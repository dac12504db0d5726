#pragma once

// One of several options whose index is a single switch value: a group of
// two-state switches of which exactly one is on, itself a switch sink whose
// state is the selected index; and a combo box that reports when its list
// opens and closes, so its driver can bind it to the external controller
// meanwhile.

#include "QtGUIComponents/Widgets/Buttons/cSwitchControl.h"

#include <QComboBox>
#include <QList>

class QSignalMapper;
class cSwitchWidget;

// Lets a form refuse a change of selection for the time being (and perform
// it later with PerformBlockedButtonChange).
class cRadioButtonChangeListener
{
public:
    virtual bool CanChangeRadioButton() = 0;

protected:
    ~cRadioButtonChangeListener() = default;
};

class cRadioButtonContainer : public cSwitchControlObject
{
    Q_OBJECT

public:
    explicit cRadioButtonContainer(QObject* parent);
    ~cRadioButtonContainer() override;

    // Only two-state buttons join; a button joins once.
    void AddButton(cSwitchWidget* button);
    void RemoveButton(cSwitchWidget* button);
    void SetSelectedButton(cSwitchWidget* button);
    // Null when no button stands at the selected index.
    cSwitchWidget* GetSelectedButton() const;
    UBYTE GetSelectedIndex() const { return mCurrentState; }
    void SetRadioButtonChangeListener(cRadioButtonChangeListener* listener) { mListener = listener; }
    void PerformBlockedButtonChange();
    int GetBlockedIndex() const { return mBlockedIndex; }
    // The switch-sink entry for drivers; any thread.
    void SetState(UBYTE state) override;

signals:
    void SelectedButtonChanged(UBYTE Index);
    void SelectedButtonChanged(cSwitchWidget* Button);
    void UserButtonSelection(UBYTE Index);
    void UserButtonSelection(cSwitchWidget* Button);

public slots:
    bool SetSelectedButtonIndex(UBYTE Index);
    void RadioButtonInteraction(QWidget* Button);

private:
    QList<cSwitchWidget*> mButtons;
    QSignalMapper* mSignalMapper;
    int mBlockedIndex = -1;
    cRadioButtonChangeListener* mListener = nullptr;
};

class cComboBoxWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit cComboBoxWidget(QWidget* parent);

    void showPopup() override;
    void hidePopup() override;
    bool IsBoundToExternalControl() const { return mBoundToExternalControl; }

signals:
    void UserControl(bool Active);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();

private:
    bool mBoundToExternalControl = false;
};
