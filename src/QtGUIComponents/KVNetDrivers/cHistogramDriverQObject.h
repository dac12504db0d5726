#pragma once

// Keeps the last N values of a gain-reduction meter for histogram widgets,
// with no ballistics, and turns the histogram on and off from a remote
// on/off state. Values arrive on the message-pump thread and are moved to
// this object's own thread, so the history changes only there, where the
// widgets read it: one queued call takes the values every driver of that
// thread has received, in order, each as NetworkValueRecieved, and those
// that come while it takes them; a call for each value kept the GUI thread
// busy for a millisecond of every meter tick with the program's hundreds of
// histories filling.

#include "AES-Standards/ParameterConversions.h"
#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/circular_buffer.h"

#include <QObject>

#include <atomic>
#include <memory>

class cHistogramDriverQObject;
class cMeterWidgetDisplayDriver;
namespace HistogramDriverDetail
{
void TakeValue(cHistogramDriverQObject& driver, const GAIN& value);
}

class cHistogramDriverQObject : public QObject, public cMeterDriverBase
{
    Q_OBJECT

public:
    cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength);
    ~cHistogramDriverQObject() override;

    void SetName(const char* name) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void NewMeterValueLog(GAIN value, GAIN peak) override;
    void SetDisplayStateToggle(bool on) override;

    void LinkMeteringParameter(const char* name, UWORD method, UBYTE remove);
    // With sync: the remote on/off state arrives at once.
    void LinkBypassParameter(const char* name, UWORD method, UBYTE remove);
    // The whole history reads minus infinity; no signal.
    void Reset();

    const circular_buffer<GAIN>* GetHistory() const { return mHistory.get(); }
    UWORD GetHistoryLength() const { return mHistoryLength; }
    bool IsEnabled() const { return mEnabled; }
    cMeterWidgetDisplayDriver* GetDisplayDriver() const { return mDisplayDriver; }

signals:
    void CacheUpdated(GAIN MeterValue);
    void EnabledChanged(bool Enabled);
    // Each value as it arrives, on the message-pump thread.
    void NewNetworkValue(GAIN MeterValue);

private slots:
    void NetworkValueRecieved(GAIN MeterValue);

private:
    friend void HistogramDriverDetail::TakeValue(cHistogramDriverQObject& driver, const GAIN& value);

    cMeterWidgetDisplayDriver* mDisplayDriver = nullptr;
    std::unique_ptr<circular_buffer<GAIN>> mHistory;
    UWORD mHistoryLength;
    std::atomic<bool> mEnabled{false};
};
