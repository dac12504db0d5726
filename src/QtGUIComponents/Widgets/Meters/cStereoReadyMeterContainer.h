#pragma once

// The meter of a channel strip that may be mono or stereo: two bar meters,
// the first alone for a mono channel, both side by side as left and right
// halves for a stereo channel. The right meter is made the first time the
// container goes stereo, set up as the left one was, and kept from then on:
// a mono strip, most of a desk's, holds one meter. The stereo-ready driver
// wrapper links one display driver to each meter and reads the three
// fields directly.

#include "AES-Standards/ParameterConversions.h"

#include <QString>
#include <QWidget>

#include <optional>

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
    // The meters' object names: left (or mono) and right, with the index.
    void SetDynamicNames(const QString& first, const QString& second, UBYTE index);
    void SetLayout();
    void SignalDeletion();

    cMeterWidget* mFirstMeter;
    // Null until the container first goes stereo.
    cMeterWidget* mSecondMeter = nullptr;
    bool mStereo = false;

signals:
    void AboutToBeDeleted();
    // The right meter has just been made (the first time the container went stereo).
    void SecondMeterMade();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The right meter, made with the settings the first one was given.
    cMeterWidget* SecondMeter();

    struct sSettings
    {
        std::optional<std::pair<GAIN, GAIN>> mRange;
        std::optional<std::pair<UBYTE, const GAIN*>> mSteps;
        std::optional<bool> mOverlayDisabled;
        std::optional<bool> mScaleNumbersShown;
        std::optional<bool> mEnabled;
        QString mSecondName;
        std::optional<UBYTE> mNameIndex;
    };
    sSettings mSettings;
};
