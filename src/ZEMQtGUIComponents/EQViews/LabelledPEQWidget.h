#pragma once

// The south screen's combined PEQ view: every PEQ band of the selected
// channel filled in its colour with the combined response over them, and at
// each band's point two small labels, its frequency and gain, in a darker
// shade of the band's colour, faded in when the value changes and out two
// seconds later. No pass filters, no band points; the labels take no input.

#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMQtGUIComponents/Graphs/ParametricWidget.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

class cChannel;
class cFadingValueLabel;
class cLabelledPEQWidget;
class cExternalControllerManagerBase;
class iUIChannels;

// The parameters one band's value labels show: its frequency and its gain.
struct sPEQBandAddresses
{
    ParameterLink::sAddress mFrequency;
    ParameterLink::sAddress mGain;
};

// One band's two labels and their places.
class cGainFreqValueWidgetPair : public QObject
{
    Q_OBJECT

public:
    cGainFreqValueWidgetPair(int band, cLabelledPEQWidget* graph);
    ~cGainFreqValueWidgetPair() override;

    void CreateLabels(const char* name);
    void Link(const sPEQBandAddresses& addresses);
    // While inhibited, value changes move the labels without showing them.
    void SetInhibited(bool inhibited);

    int Band() const { return mBand; }
    QColor LabelColour() const { return mColour; }
    cFadingValueLabel* FrequencyLabel() const { return mFrequencyLabel; }
    cFadingValueLabel* GainLabel() const { return mGainLabel; }
    bool IsInhibited() const { return mInhibited; }

public slots:
    void ShowFrequencyValue();
    void ShowGainValue();
    void UpdateFrequencyPosition();
    void UpdateGainPosition();

private slots:
    void UpdateFrequencyPosition(UBYTE Band, UWORD Freq);
    void UpdateGainPosition(UBYTE Band, GAIN Gain);
    void UpdateEQType(UBYTE Band);
    void HideFrequencyValue();
    void HideGainValue();

private:
    cFadingValueLabel* mFrequencyLabel = nullptr;
    cFadingValueLabel* mGainLabel = nullptr;
    UWORD mLastFrequency = 0;
    SWORD mLastGain = 0;
    int mGainSide = -1;
    QColor mColour;
    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    cLabelledPEQWidget* mGraph;
    bool mInhibited = false;
    int mBand;
};

class cLabelledPEQWidget : public cParametricWidget
{
    Q_OBJECT

public:
    static constexpr int cInhibitMs = 200;

    // channels: the channel changes followed (null: none); controllers: the
    // surface's controls the value labels are lent to (null: none).
    cLabelledPEQWidget(iUIChannels* channels, cExternalControllerManagerBase* controllers, QWidget* parent);
    ~cLabelledPEQWidget() override;

    // Once; only modes without pass filters (the view uses four bands).
    void InitLabelled(const char* name, UBYTE unused, ePEQModes mode);
    // Each band's labels to its entry, in band order; bands past the last
    // entry stay as they are.
    void Link(const std::vector<sPEQBandAddresses>& bands);
    // Each of its bands' frequency and gain on the channel selector lite named.
    std::vector<sPEQBandAddresses> SelectorBands(const std::string& selector) const;

    const QList<cGainFreqValueWidgetPair*>& Pairs() const { return mPairs; }
    cExternalControllerManagerBase* GetControllers() const { return mControllers; }
    bool IsInhibitTimerRunning() const { return mInhibitTimer.isActive(); }

    // Set by the owning view.
    bool mShowValuesOnChannelChange = false;

public slots:
    void ChangeChannel(cChannel* channel);
    void InhibitTimeout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateLabels(const char* name);

    iUIChannels* mChannels;
    cExternalControllerManagerBase* mControllers;
    QList<cGainFreqValueWidgetPair*> mPairs;
    QTimer mInhibitTimer;
};
