#pragma once

// One PEQ band of the selected channel on a small dark graph: the band's
// curve filled in its colour with a white outline, the 0 dB line, and the
// frequency and gain labels floating beside the band's point, faded in when
// a value changes and out two seconds later. A display only: touches do
// nothing. Its driver (one band of the parametric EQ driver's layout)
// applies what arrives and sends, on each tick, what changed here.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"

#include <QTimer>

#include <atomic>

class cChannel;
class cFadingValueLabel;
class cSinglePEQWidgetDriver;
class cExternalControllerManagerBase;
class iUIChannels;

class cSinglePEQWidget : public cParametricWidgetBase
{
    Q_OBJECT

public:
    // Only the numbers matter: 10 to 12 pick bands 2 to 4, anything else
    // band 1 (the panels use 9).
    enum ePEQModes
    {
        eLowBand = 9,
        eLowMidBand = 10,
        eHighMidBand = 11,
        eHighBand = 12,
    };
    // 20 Hz to 20 kHz as frequency words.
    static constexpr UWORD cFullRangeMinimum = 10699;
    static constexpr UWORD cFullRangeMaximum = 56622;

    // channels: the channel changes followed (null: none); controllers: the
    // surface's controls the value labels are lent to (null: none).
    cSinglePEQWidget(iUIChannels* channels, cExternalControllerManagerBase* controllers, QWidget* parent);
    ~cSinglePEQWidget() override;

    void Init(const char* name, ePEQModes mode, bool fullRange);
    // The labels follow a band's frequency and gain.
    void Link(const ParameterLink::sAddress& frequency, const ParameterLink::sAddress& gain);

    // Message-pump thread (the driver).
    void SetGain(GAIN gain);
    void SetFreq(UWORD frequency);
    void SetQ(UWORD width);
    void SetEQType(UBYTE type);
    void SetBandBypass(UBYTE bypass);
    void SetBypass(bool bypass);
    GAIN GetGraphGain() const;
    UWORD GetGraphFreq() const;
    UWORD GetGraphQ() const;
    UBYTE GetEQType() const;
    UBYTE GetBandBypass() const;
    UWORD GetFreqRangeMin() const;
    UWORD GetFreqRangeMax() const;

    void InitPEQBand();
    void InitBasedOnSize();

    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}

    bool IsSetUp() const { return mSetUp; }
    int BandIndex() const { return mBandIndex; }
    cPEQBand* Band() const { return mBand; }
    bool IsBypassed() const { return mEQBypass; }
    cSinglePEQWidgetDriver* GetDriver() const { return mDriver; }
    cFadingValueLabel* FrequencyLabel() const { return mFrequencyLabel; }
    cFadingValueLabel* GainLabel() const { return mGainLabel; }
    int GainSide() const { return mGainSide; }
    bool ChannelChangeTimerRunning() const { return mChannelChangeTimer.isActive(); }

    // Set by the owning panel.
    bool mShowValuesOnChannelChange = false;

signals:
    void FrequencyChanged(UWORD);
    void GainChanged(GAIN);
    void EQTypeChanged();
    void BypassSignal();

public slots:
    void SetFreqRange(UWORD FreqMin, UWORD FreqMax);
    void BypassEvent();
    void ChangeChannel(cChannel* channel);
    void UpdateFrequencyPosition(UWORD Freq);
    void UpdateGainPosition(GAIN Gain);
    void UpdateEQType();
    void UpdateFrequencyPosition();
    void UpdateGainPosition();
    void ShowFrequencyValue();
    void ShowGainValue();
    void HideFrequencyValue();
    void HideGainValue();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateLabels(const char* name);
    QColor BandFill() const;

    iUIChannels* mChannels;
    cExternalControllerManagerBase* mControllers;
    bool mSetUp = false;
    cPEQBand* mBand = nullptr;
    int mMode = 0;
    UBYTE mBandIndex = 0;
    cSinglePEQWidgetDriver* mDriver = nullptr;
    cFadingValueLabel* mFrequencyLabel = nullptr;
    cFadingValueLabel* mGainLabel = nullptr;
    UWORD mLastFrequency = 0;
    SWORD mLastGain = 0;
    int mGainSide = -1;
    std::atomic<bool> mEQBypass{false};
    QTimer mChannelChangeTimer;
};

class cSinglePEQWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = 14;
    static constexpr UWORD cBypassMethod = PARAMETER_BASE + 3;
    static constexpr UWORD cGainMethod = PARAMETER_BASE + 6;
    static constexpr UWORD cFrequencyMethod = PARAMETER_BASE + 7;
    static constexpr UWORD cWidthMethod = PARAMETER_BASE + 8;
    static constexpr UWORD cTypeMethod = PARAMETER_BASE + 9;
    static constexpr UWORD cConstantQMethod = PARAMETER_BASE + 10;
    static constexpr UWORD cBandBypassMethod = PARAMETER_BASE + 11;
    static constexpr UWORD cFrequencyRangeMethod = PARAMETER_BASE + 12;
    static constexpr UWORD cQRangesMethod = PARAMETER_BASE + 13;

    cSinglePEQWidgetDriver(const char* name, cSinglePEQWidget* widget);
    ~cSinglePEQWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    // Gain, frequency, width and frequency range from the cache.
    void ReSend();

private:
    void SendFreqRange();

    cSinglePEQWidget* mWidget;
    GAIN mGain;
    UWORD mFrequency;
    UWORD mWidth;
    UBYTE mType;
    UBYTE mBandBypass;
    UWORD mRangeMinimum;
    UWORD mRangeMaximum;
};
