#pragma once

// The "FX" tab of the metering screen: a metered strip per visible FX send
// in the first row and per visible FX return in the row below, each shown
// only while its FX unit uses that send or return in the short way. The
// strips meter at each channel's own meter point. Rebuilt on a mixer
// configuration change, once the system builder is idle.
//
// GUI thread only.

#include "TouchScreen/Forms/Metering/MeteringFormParts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

class cStripLayoutManager;
class cStyledPanel;

class cTouchScreenServices;

class cFXMeteringForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int cSlotsPerRow = 16;

    // services outlive the form.
    cFXMeteringForm(const cTouchScreenServices& services, QWidget* parent);
    ~cFXMeteringForm() override;

    cStripLayoutManager* GetStripLayoutManager() const { return mStripLayoutManager; }
    // A rebuild waits for the system builder.
    bool RebuildPending() const { return mRebuild.Pending(); }

public slots:
    void MixerConfigurationChanged();

private:
    const cTouchScreenServices& mServices;
    void CreateStrips();

    cStyledPanel* mPanel = nullptr;
    cStripLayoutManager* mStripLayoutManager = nullptr;
    MeteringFormParts::cStripRebuild mRebuild;
};
