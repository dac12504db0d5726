#pragma once

// The SigGen tab of the Tarvex setup page: a titled "Signal" panel around
// the signal generator's settings group, named under "TarvexSigGen", behind
// two overlays: one while the user lacks the audio settings right, one
// while scene preview mode is on. GUI thread only.

#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cPermissionBlockingWidget;
class cScenePreviewBlockingWidget;
class cStyledPanel;
class cTouchScreenServices;

class cTarvexSigGenSettingsForm : public cFormBase
{
    Q_OBJECT

public:
    // services outlive the form.
    cTarvexSigGenSettingsForm(const cTouchScreenServices& services, QWidget* parent);
    ~cTarvexSigGenSettingsForm() override;

    cStyledPanel* GetSignalSettingsPanel() const { return mSignalSettingsPanel; }
    cStyledPanel* GetSubPanel() const { return mSubPanel; }
    QWidget* GetSigGenSettings() const { return mSigGenSettings; }
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionOverlay; }
    cScenePreviewBlockingWidget* GetScenePreviewOverlay() const { return mScenePreviewOverlay; }

    bool HelpKeysOnPath() const override;

private:
    void CreateUI(const cTouchScreenServices& services);

    cStyledPanel* mSignalSettingsPanel = nullptr;
    cStyledPanel* mSubPanel = nullptr;
    QWidget* mSigGenSettings = nullptr;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    cScenePreviewBlockingWidget* mScenePreviewOverlay = nullptr;
};
