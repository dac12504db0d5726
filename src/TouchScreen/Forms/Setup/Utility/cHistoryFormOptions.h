#pragma once

// The event log form's setup menu content: one button that switches the
// form between its history and its detailed event logs, naming the other
// view, and asks the menu to close.
//
// GUI thread.

#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QMetaType>

class cSwitchWidget;

// The event log form's two views.
enum eEventFormType : int
{
    EVENT_FORM_TYPE_HISTORY = 0,
    EVENT_FORM_TYPE_DETAILED = 1,
};
Q_DECLARE_METATYPE(eEventFormType)

class cHistoryFormOptions : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT

public:
    explicit cHistoryFormOptions(QWidget* parent);

    // The menu may always close when touched outside.
    bool CheckClose() override { return true; }

    eEventFormType GetFormType() const { return mFormType; }
    cSwitchWidget* GetViewSwitch() const { return mViewSwitch; }
    // For the event log form's own state (and tests): the view it shows.
    void SetFormType(eEventFormType type) { mFormType = type; }

signals:
    void RequestClose();
    void ChangeFormState(eEventFormType type);

public slots:
    void SwitchState();

private:
    cSwitchWidget* mViewSwitch = nullptr;
    eEventFormType mFormType = EVENT_FORM_TYPE_HISTORY;
};
