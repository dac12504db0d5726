/*
 * Checks what an interpreter tells its listeners and its controller manager, and when. Values,
 * exponents and formats are handed in from a worker or the GUI thread, wait for the event loop
 * that Settle() runs, and come out as signals that a record collects in order. Text is told again
 * only if it reads differently, if a listener has been linked since, or on a broadcast, while the
 * change signal follows each new value. Attaching to a manager takes another path: there the calls
 * act at once, and the manager answers through the control's own slots.
 */
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "WidgetTestSupport.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
using WidgetTest::Settle;

// Records the thread and text of every signal.
struct sInterpreterRecord
{
    // The slots capture this, so a record has to stay where it was built; its QObject member
    // already rules out copying.
    explicit sInterpreterRecord(cKVCCValueInterpreterQObject* interpreter)
    {
        QObject::connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, &mListening, [this](QString text) {
            mValues.push_back(text.toStdString());
            // Once false, this stays false, so one text delivered on another thread is enough to
            // fail the check at the end.
            mOnGuiThread = mOnGuiThread && QThread::currentThread() == qApp->thread();
        });
        QObject::connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, &mListening,
                         [this](QString text) { mUnits.push_back(text.toStdString()); });
        QObject::connect(interpreter, &cValueInterpreterQObject::ValueChanged, &mListening, [this] { ++mChanges; });
    }
    std::vector<std::string> mValues;
    std::vector<std::string> mUnits;
    int mChanges = 0;
    bool mOnGuiThread = true;
    QObject mListening; // goes first, with the connections to the interpreter
};

// Of the four values written by the worker, only two differ from the one before, so two requests
// and two texts are expected. One decibel is 256 steps around 32768: 30182 lies 2586 steps below,
// which gives -10.1, and 256 steps above gives 1.0.
TEST(ValueInterpreter, ValuesFromAWorkerAreFormattedOnTheGuiThread)
{
    const cKVCCFormat gain(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    cKVCCValueInterpreterQObject interpreter(32768, &gain, nullptr);
    sInterpreterRecord record(&interpreter);
    QSignalSpy requests(&interpreter, &cKVCCValueInterpreterQObject::RequestInterpretedValue);

    std::thread worker([&interpreter] {
        interpreter.EmitInterpretedValue(32768); // the constructor's value: nothing
        interpreter.EmitInterpretedValue(30182);
        interpreter.EmitInterpretedValue(30182); // repeat dropped
        interpreter.EmitInterpretedValue(32768 + 256);
    });
    worker.join();
    // The worker has finished, but the GUI thread has not run its event loop, so nothing may have
    // been told yet.
    EXPECT_TRUE(record.mValues.empty());
    Settle();
    EXPECT_EQ(requests.count(), 2);
    EXPECT_EQ(record.mValues, (std::vector<std::string>{"-10.1", "1.0"}));
    // The units read as before at the second value: told once.
    EXPECT_EQ(record.mUnits, (std::vector<std::string>{" dB"}));
    EXPECT_EQ(record.mChanges, 2);
    EXPECT_TRUE(record.mOnGuiThread);
    EXPECT_EQ(interpreter.GetValue(), 32768 + 256);
}

// A new value tells only the texts that read otherwise than the ones told
// last; a listener linked since, and an explicit broadcast, are told both.
TEST(ValueInterpreter, ATextReadingAsTheOneToldLastIsNotToldAgain)
{
    const cKVCCFormat frequency(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES, false);
    cKVCCValueInterpreterQObject interpreter(0, &frequency, nullptr);
    sInterpreterRecord record(&interpreter);
    using tTexts = std::vector<std::string>;
    struct sStep
    {
        UWORD mValue;
        tTexts mValues;
        tTexts mUnits;
    };
    // 32099 is 500.05 Hz, 32100 500.13 Hz, 41314 1999.90 Hz and 41315 2000.20 Hz.
    const sStep steps[] = {
        {32099, {"500"}, {" Hz"}},
        {32100, {"500"}, {" Hz"}},
        {41314, {"500", "2.00"}, {" Hz", " kHz"}},
        {41315, {"500", "2.00"}, {" Hz", " kHz"}},
        {32100, {"500", "2.00", "500"}, {" Hz", " kHz", " Hz"}},
    };
    int changes = 0;
    for (const sStep& step : steps)
    {
        SCOPED_TRACE(step.mValue);
        interpreter.EmitInterpretedValue(step.mValue);
        Settle();
        EXPECT_EQ(record.mValues, step.mValues);
        EXPECT_EQ(record.mUnits, step.mUnits);
        // The change signal counts every new value, even a step such as 32099 to 32100 whose texts
        // both stay the same.
        EXPECT_EQ(record.mChanges, ++changes);
    }

    // Linked after the texts were told, without a broadcast of its own.
    sInterpreterRecord late(&interpreter);
    // This value reads "500" like the one before it, so without the new listener no text would be
    // told.
    interpreter.EmitInterpretedValue(32099);
    Settle();
    EXPECT_EQ(late.mValues, (tTexts{"500"}));
    EXPECT_EQ(late.mUnits, (tTexts{" Hz"}));

    interpreter.Broadcast();
    // Checked without Settle(): a broadcast tells its texts before it returns.
    EXPECT_EQ(late.mValues, (tTexts{"500", "500"}));
    EXPECT_EQ(late.mUnits, (tTexts{" Hz", " Hz"}));
    // The first record hears the repeats too. Three units come from the steps, the fourth was told
    // because the late listener had been linked, and the fifth comes from the broadcast.
    EXPECT_EQ(record.mUnits, (tTexts{" Hz", " kHz", " Hz", " Hz", " Hz"}));
}

TEST(ValueInterpreter, ExponentAndFormatChanges)
{
    const cKVCCFormat padded(cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    const cKVCCFormat equal(cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    const cKVCCFormat hidden(cKVCCFormat::DONT_INTERPRET, cKVCCFormat::NO_DECIMAL_PLACES, false);
    cKVCCValueInterpreterQObject interpreter(32768, &padded, nullptr);
    sInterpreterRecord record(&interpreter);

    interpreter.SetExponent(1.0); // unchanged: nothing
    interpreter.SetFormat(&padded);
    Settle();
    EXPECT_EQ(record.mChanges, 0);

    // At 32768 the gain is zero, so the exponent alone sets the text: -5120 / 256 = -20.0.
    interpreter.SetExponent(-5120.0);
    Settle();
    EXPECT_EQ(record.mValues, (std::vector<std::string>{"-20.0"}));
    interpreter.SetFormat(&equal); // another object: broadcast
    Settle();
    // Both formats give the same text, yet it is told again: it is the object's identity that
    // counts as a change, not its settings.
    EXPECT_EQ(record.mValues.size(), 2u);

    interpreter.SetFormat(&hidden);
    interpreter.EmitInterpretedValue(1);
    Settle();
    EXPECT_EQ(record.mValues.size(), 2u);
    // Four changes: the exponent, the equal format, the hidden format and the value 1. The last
    // two are signalled although that format tells no text.
    EXPECT_EQ(record.mChanges, 4);
}

class cInterpretedControl : public cUserControl
{
public:
    cInterpretedControl()
        : cUserControl(nullptr)
    {
    }
    // Empty overrides suffice, because the test uses only the connection state and signals of the
    // base class.
    void SetCurrentPos(float) override {}
    void UpdateToPos(float) override {}
    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}
};

// Attaches by answering through the control's slots, as the manager does.
class cRecordingManager : public cExternalControllerManagerInterface
{
public:
    void WidgetDriverDeleted(QWidget* widget) override { mDriverDeleted.push_back(widget); }
    void ConnectWidget(QObject* object, const char* name, UWORD value, UWORD range, eControlType type) override
    {
        // The call is written down as one string, with the type as its number, so a whole sequence
        // can be compared at once.
        mCalls.push_back(std::string("connect ") + name + " " + std::to_string(value) + " " + std::to_string(range) +
                         " " + std::to_string(type));
        // Answers before returning, so the control already counts as connected when the
        // interpreter's next request comes. The cast holds only for objects that really are a
        // cUserControl, as the one registered here is.
        static_cast<cUserControl*>(object)->ConnectedToExternalControl();
    }
    void DisconnectWidget(QObject* object) override
    {
        mCalls.push_back("disconnect");
        static_cast<cUserControl*>(object)->DisconnectedFromExternalControl();
    }
    std::vector<std::string> mCalls;
    std::vector<QWidget*> mDriverDeleted;
};

TEST(ValueInterpreter, ForwardsAttachAndReleaseRequests)
{
    const cKVCCFormat plain;
    cInterpretedControl control;
    cRecordingManager manager;
    // Control, manager and spy are declared outside the block so that they outlive the
    // interpreters; the interpreter's destructor still calls the manager.
    QSignalSpy changed(&control, &cUserControl::ConnectionChanged);
    {
        cKVCCValueInterpreterQObject withoutManager(0, &plain, nullptr);
        // With no manager set, both requests must simply do nothing.
        withoutManager.ToggleConnection();
        withoutManager.ConnectionRequested();

        cKVCCValueInterpreterQObject interpreter(0, &plain, nullptr);
        interpreter.SetExternalControllerParams(&control, "Gain", &manager, 0x1000, 0x1002,
                                                cExternalControllerManagerInterface::ABSOLUTE_CONTROL);
        interpreter.ToggleConnection();
        interpreter.ConnectionRequested(); // already attached: nothing
        interpreter.ToggleConnection();
        interpreter.DisconnectionRequested(); // already released: nothing
        interpreter.ConnectionRequested();
        // Five requests lead to three calls, as the two that match the present state are dropped.
        // The numbers are 0x1000 and 0x1002 in decimal.
        EXPECT_EQ(manager.mCalls,
                  (std::vector<std::string>{"connect Gain 4096 4098 0", "disconnect", "connect Gain 4096 4098 0"}));
        EXPECT_EQ(changed.count(), 3);
    }
    // The interpreter's end tells the manager, without signalling the control.
    ASSERT_EQ(manager.mDriverDeleted.size(), 1u);
    EXPECT_EQ(manager.mDriverDeleted[0], &control);
    // The control still counts as connected, since the manager here only notes the deletion and
    // doesn't call the control's slot.
    EXPECT_TRUE(control.IsControlConnected());
}
} // namespace
