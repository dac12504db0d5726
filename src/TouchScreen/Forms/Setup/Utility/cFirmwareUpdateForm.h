#pragma once

// The software and firmware versions of the system's parts, as they were
// when the form was built, and the "Update" button: after a confirmation it
// leaves the firmware-update request file and asks for a restart.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <memory>
#include <vector>

class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUIFirmwareVersions;

class cFirmwareUpdateForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cRows = 14;

    // fullScreenWarning centres the connected warning on the whole screen;
    // disconnected asks only for the restart.
    cFirmwareUpdateForm(bool fullScreenWarning, bool disconnected, QWidget* parent);
    ~cFirmwareUpdateForm() override;

    void AboutToShowForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // A version text as shown: every "Build. " taken out.
    static QString WithoutBuild(QString text);
    // The motor-fader boards' versions joined by " / ", empty ones after the first left out.
    static QString MotorFaderText(const QString& left, const QString& mid, const QString& right);

    cTextDisplay* GetLabel(int row) const { return mLabels[size_t(row)]; }
    cTextDisplay* GetValue(int row) const { return mValues[size_t(row)]; }

public slots:
    void UpdateButtonClicked();

private:
    void CreateUI(bool fullScreenWarning);
    void LayoutUI();
    void SetValues();
    // Writes the empty request file; false when it cannot be written.
    bool WriteRequestFile() const;

    std::unique_ptr<cUIFirmwareVersions> mVersions;
    cSwitchWidget* mUpdateButton = nullptr;
    cStyledPanel* mPanel = nullptr;
    std::vector<cTextDisplay*> mLabels;
    std::vector<cTextDisplay*> mValues;
    cPopupMessage* mConnectedWarning = nullptr;
    cPopupMessage* mDisconnectedRestart = nullptr;
    cPopupMessage* mRequestedPopup = nullptr;
    cPopupMessage* mRequestFailedPopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlocking = nullptr;
    bool mDisconnected;
};
