#pragma once

// Turns a control's 16-bit value into its value and units texts, on the
// interpreter's own (GUI) thread whatever thread asks, and forwards the
// control's attach and release requests to the external controller
// manager. The controls' network drivers derive from it.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Bases/cExternalControllerManagerInterface.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class cKVCCFormat;
class cUserControl;

// Calls asked for from any thread, run on the receiver's thread in the
// order asked for and dropped should the receiver go first, as a queued
// connection runs them. Calls for objects of the application's thread that
// wait together are taken in one turn of its event loop: one posted event
// (one wake-up) for all of them instead of one each.
class cQueuedCallBatch
{
public:
    // Any thread.
    static void Post(QObject* receiver, std::function<void()> call);
};

class cValueInterpreterQObject : public QObject
{
    Q_OBJECT

public:
    explicit cValueInterpreterQObject(QObject* parent)
        : QObject(parent)
    {
    }
    virtual void Broadcast() = 0;

signals:
    void ValueTextChanged(QString ValueText);
    void UnitsTextChanged(QString UnitsText);
    void ValueChanged();
};

class cKVCCValueInterpreterQObject : public cValueInterpreterQObject
{
    Q_OBJECT

public:
    cKVCCValueInterpreterQObject(UWORD value, const cKVCCFormat* format, QObject* parent);
    ~cKVCCValueInterpreterQObject() override;

    void Broadcast() override;
    virtual UWORD GetValue() const { return mValue; }
    // Any thread (one caller thread: the message pump); a repeat of the
    // last requested value is dropped here.
    virtual void EmitInterpretedValue(UWORD value);
    // Any thread.
    void SetExponent(double exponent);
    void SetFormat(const cKVCCFormat* format);

    void SetExternalControllerParams(cUserControl* control, const char* netObjectName,
                                     cExternalControllerManagerInterface* manager, UWORD valueParameter,
                                     UWORD rangeParameter,
                                     cExternalControllerManagerInterface::eControlType controlType);

signals:
    void RequestInterpretedValue(UWORD NewValue);
    void RequestExponentChange(double NewExponent);
    void RequestFormatChange(const cKVCCFormat* Format);

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    // The texts of the value; with onlyChanged, a text that reads as the
    // one told last is not told again.
    void TellTexts(bool onlyChanged);

    // Interpreter's thread.
    QString mValueTextTold;
    QString mUnitsTextTold;

private slots:
    void InterpretedValueRequested(UWORD NewValue);
    void ExponentChangeRequested(double NewExponent);
    void FormatChangeRequested(const cKVCCFormat* Format);

protected:
    // A listener linked to the texts is told them both at the next value.
    void connectNotify(const QMetaMethod& signal) override;

    // Written on the interpreter's thread, read by painters and by the
    // message pump (a delta driver's step starts from it).
    std::atomic<UWORD> mValue;
    std::atomic<UWORD> mRequestedValue;
    // Whether every listener was told mValueTextTold and mUnitsTextTold; a
    // listener linked since (on any thread) clears it.
    std::atomic<bool> mTextsTold{false};
    const cKVCCFormat* mFormat;
    double mExponent = 1.0;
    cUserControl* mControl = nullptr;
    const char* mNetObjectName = nullptr;
    cExternalControllerManagerInterface* mExternalControllerManager = nullptr;
    UWORD mValueParameter = 0;
    UWORD mRangeParameter = 0;
    cExternalControllerManagerInterface::eControlType mControlType =
        cExternalControllerManagerInterface::ABSOLUTE_CONTROL;
};
