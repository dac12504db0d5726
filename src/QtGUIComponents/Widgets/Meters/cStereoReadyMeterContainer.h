#pragma once

// The meter of a channel strip that may be mono or stereo: two bar meters,
// the first alone for a mono channel, both side by side as left and right
// halves for a stereo channel. The stereo-ready driver wrapper links one
// display driver to each meter and reads the three fields directly.

#include "AES-Standards/ParameterConversions.h"

#include <QWidget>

class cMeterWidget;

class cStereoReadyMeterContainer : public QWidget
{
    Q_OBJECT

public:
    explicit cStereoReadyMeterContainer(QWidget* parent);
    ~cStereoReadyMeterContainer() override;

    void Init(GAIN minimum, GAIN maximum);
    void SetStereo(bool stereo);
    void SetStepped(UBYTE stepCount, const GAIN* thresholds);
    void DisableOverlay(bool disable);
    void ShowScaleNumbers(bool show);
    void SetEnabled(bool enabled);
    void SetLayout();
    void SignalDeletion();

    cMeterWidget* mFirstMeter;
    cMeterWidget* mSecondMeter;
    bool mStereo = false;

signals:
    void AboutToBeDeleted();

protected:
    void resizeEvent(QResizeEvent* event) override;
};
