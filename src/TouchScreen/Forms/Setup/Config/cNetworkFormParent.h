#pragma once

// The Network tab's form: one unit's network form, or two (surface above,
// Tarvex below) on the screens shown while no unit is connected, or the
// placeholder while the settings cannot be reached. The whole form is
// behind the "Configuration" permission.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cNetworkConnectionCounter;
class cNetworkForm;
class cTextDisplay;
class cUINetworkSettingsManager;
class cUnavailableNetworkForm;
class iUIStyles;

class cNetworkFormParent : public cFormBase
{
    Q_OBJECT

public:
    // The styles its forms are drawn with must outlive it.
    cNetworkFormParent(const iUIStyles& styles, cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                       bool showReset, QWidget* parent);
    cNetworkFormParent(const iUIStyles& styles, cNetworkConnectionCounter* counter1,
                       cUINetworkSettingsManager* manager1, cNetworkConnectionCounter* counter2,
                       cUINetworkSettingsManager* manager2, QString title, bool showReset, QWidget* parent);

    // A fresh network form on the pair, or the placeholder when either is
    // missing; edits not applied are dropped.
    void SetNetworkObjects(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager, bool showReset);
    // The single unit's form as a connected unit shows it, with no unit
    // behind it (nothing typed there is sent): how the page's help is laid
    // out offline. SetNetworkObjects puts back what the unit gives.
    void ShowConnectedLayout();
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    cNetworkForm* GetFirstNetworkForm() const { return mFirstNetworkForm; }
    cNetworkForm* GetSecondNetworkForm() const { return mSecondNetworkForm; }
    cUnavailableNetworkForm* GetUnavailableForm() const { return mUnavailableForm; }

private:
    void ShowNetworkForm(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager, bool showReset);

    const iUIStyles& mStyles;
    cNetworkForm* mFirstNetworkForm = nullptr;
    cNetworkForm* mSecondNetworkForm = nullptr;
    cUnavailableNetworkForm* mUnavailableForm = nullptr;
};
