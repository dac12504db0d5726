#pragma once

// The preamp tab's setup menu content: two buttons that switch the
// preamp-on-surface option of every input at once, each behind a Yes/No
// confirmation. A confirmed request goes to the engine through the form's
// own "Global PreAmp Option" object on its next tick; the form shows no
// answer (each input's option arrives on that input's own parameters).
//
// GUI thread; the network object is made and deleted under the dispatch lock.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QPointer>

class cGlobablPreAmpNetObject;
class cPopupMessage;
class cSwitchWidget;

class cGlobalPreAmpOptions : public cFormBase
{
    Q_OBJECT

public:
    // The engine prefix comes from the touch screen's services found through
    // parent (empty without them).
    explicit cGlobalPreAmpOptions(QWidget* parent);
    ~cGlobalPreAmpOptions() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cPopupMessage* GetEnablePopup() const { return mEnablePopup.data(); }
    cPopupMessage* GetDisablePopup() const { return mDisablePopup.data(); }
    cSwitchWidget* GetEnableSwitch() const { return mEnableSwitch; }
    cSwitchWidget* GetDisableSwitch() const { return mDisableSwitch; }
    cGlobablPreAmpNetObject* GetNetObject() const { return mNetObject; }

private slots:
    void AskEnable();
    void AskDisable();

private:
    cPopupMessage* MakePopup(const char* title, const char* text);
    void Ask(cPopupMessage* popup);

    // Children of this form; guarded as the form's layer may delete them first.
    QPointer<cPopupMessage> mEnablePopup;
    QPointer<cPopupMessage> mDisablePopup;
    cSwitchWidget* mEnableSwitch = nullptr;
    cSwitchWidget* mDisableSwitch = nullptr;
    cGlobablPreAmpNetObject* mNetObject = nullptr;
};
