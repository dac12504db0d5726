#pragma once

// The motor-fader and touch-screen calibration form: a guided run through the
// five fader positions, each recorded by the surface on "Next" and confirmed
// before the next is named; the touch-screen side reports that this platform
// offers no calibration.

#include "Surface/Protocol/FaderCalibrationProtocol.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QElapsedTimer>

class cFaderCalibrationClient;
class cStyledPanel;
class cSwitchWidget;
class cSystemBuilder;
class cTextDisplay;
class iUIStyles;

class cCalibrateForm : public cFormBase
{
    Q_OBJECT

public:
    // How long a recorded point may go unconfirmed before "Next" asks again.
    static constexpr int cPendingRepressMs = 2000;

    // The styles it is drawn with must outlive it; builder: where its fader
    // calibration client's links are queued.
    cCalibrateForm(const iUIStyles& styles, cSystemBuilder* builder, QWidget* parent);
    ~cCalibrateForm() override;

    void AboutToHideForm() override;

    // 0 while no fader calibration runs; 1 to 5 while waiting for point 0 to 4.
    int GetFaderCalibrationState() const { return mFaderCalibrationState; }
    cFaderCalibrationClient* GetFaderCalibrationClient() const { return mFaderCalibrationClient; }
    // For tests: the time after which an unconfirmed point may be sent again.
    void SetPendingRepressMs(int ms) { mPendingRepressMs = ms; }

private slots:
    void TouchscreenCalibrationPressed();
    void FaderCalibrationPressed();
    void CalibrateFaderPosition();
    void NextFaderPosition(eFaderCalibrationPoint FaderCalibrationPoint);
    void TouchscreenCalibrationFinished(int ExitCode);

private:
    void CreateUI();
    void ExitCalibration();
    void SetPrompt(int state);

    cStyledPanel* mFaderPanel = nullptr;
    cStyledPanel* mTouchscreenPanel = nullptr;
    cTextDisplay* mFaderLabel = nullptr;
    cTextDisplay* mTouchscreenLabel = nullptr;
    cSwitchWidget* mFaderNextButton = nullptr;
    cSwitchWidget* mFaderStartButton = nullptr;
    cSwitchWidget* mTouchscreenStartButton = nullptr;
    cFaderCalibrationClient* mFaderCalibrationClient = nullptr;
    int mFaderCalibrationState = 0;
    // The point sent and not yet confirmed, -1 for none, and since when.
    int mPendingPoint = -1;
    QElapsedTimer mPendingSince;
    int mPendingRepressMs = cPendingRepressMs;
};
