// Switch values from the network arrive on a real message-pump thread while
// the GUI thread renders the QML bound to them and presses its keys, with the
// tick thread sending what was pressed. Built also into the opt-in
// ThreadSanitizer program, where a race between the threads fails it.

#include "KVNet/Core/cActionTickDriver.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "QtGUIComponents/KVNetDrivers/QmlControlsHarness.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMEditor/OnScreenSurface/cQtSignalSlotSwitchNonPollingDriver.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QQuickItem>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
// Router first, harness second, and the reverse on the way down, so the QML drivers live entirely
// within the router's lifetime.
class PumpThreadValues : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // The function-local static registers the QML type once per process, however many tests
        // use the fixture. The comma operator supplies the true that initialises it.
        static const bool registered = (cQtSignalSlotSwitchNonPollingDriver::RegisterQmlType(), true);
        (void)registered;
        mHarness.reset(new ControlsTest::cControlsHarness);
    }
    void TearDown() override
    {
        mHarness.reset();
        cRouterFixture::TearDown();
    }
    // Sends a switch value to the named object as the network would.
    static void SendSwitchValue(UWORD handle, UBYTE value)
    {
        cKVNetMessage message(1);
        message.mConnectionId = KVNet::cLocalConnection;
        message.mDestination = handle;
        message.mSource = KVNet::cNoHandle;
        message.mMethod = 4096;
        message.SetDataBufferUBYTE(0, value);
        SyscallSendMessage(message);
    }

    std::unique_ptr<ControlsTest::cControlsHarness> mHarness;
};
} // namespace

TEST_F(PumpThreadValues, ValuesFromThePumpReachTheBoundQmlWhileItRendersAndPresses)
{
    mHarness->Resize(200, 100);
    // Red needs both values set, so a value lost on either driver leaves the scene black.
    QQuickItem* scene = mHarness->Create(QStringLiteral("import QtQuick 2.12\nimport KVDrivers 1.0\n"
                                                        "Rectangle {\n"
                                                        "  width: 200; height: 100\n"
                                                        "  property QtObject key: QtSignalSlotSwitchNonPollingDriver {"
                                                        " netObjectName: \"Pump Thread Key\" }\n"
                                                        "  property QtObject led: QtSignalSlotSwitchDriver {"
                                                        " netObjectName: \"Pump Thread LED\" }\n"
                                                        "  color: key.value && led.value ? \"red\" : \"black\"\n"
                                                        "}\n"));
    ASSERT_NE(scene, nullptr);
    auto* key = qvariant_cast<QObject*>(scene->property("key"));
    ASSERT_NE(key, nullptr);
    UWORD keyHandle = KVNet::cNoHandle;
    UWORD ledHandle = KVNet::cNoHandle;
    std::unique_ptr<cActionTickDriver> ticks;
    {
        // Lookup and tick driver creation happen under the poll lock. Its scope closes here,
        // before the pump thread starts.
        cSyscallPollLocker lock;
        keyHandle = gRegistryRouter->LookupHandle("Pump Thread Key");
        ledHandle = gRegistryRouter->LookupHandle("Pump Thread LED");
        ticks.reset(new cActionTickDriver(nullptr));
    }
    // Without valid handles the messages would have no addressee and the failure would show only
    // as a timeout below.
    ASSERT_NE(keyHandle, KVNet::cNoHandle);
    ASSERT_NE(ledHandle, KVNet::cNoHandle);

    cSyscallThread pump;
    pump.StartSyscall();
    SyscallSetStartTicks(true);
    ticks->StartTimer();
    std::atomic<bool> sending{true};
    // The lambda holds locals by reference, and destroying a joinable std::thread terminates the
    // program. That is why the code up to the join uses EXPECT, which doesn't return early, and
    // not ASSERT.
    std::thread network([&] {
        // The value alternates 0, 1, 0, 1, so the bound colour keeps being re-evaluated.
        for (UBYTE value = 0; sending; value = UBYTE(1 - value))
        {
            SendSwitchValue(keyHandle, value);
            SendSwitchValue(ledHandle, value);
            QThread::msleep(2);
        }
    });
    // Frames and presses on the GUI thread meanwhile.
    for (int frame = 0; frame < 40; ++frame)
    {
        // Even frames press and odd frames release, against whatever the network is sending at
        // that moment.
        key->setProperty("value", frame % 2 == 0);
        EXPECT_FALSE(mHarness->Picture().isNull());
        QCoreApplication::processEvents();
    }
    sending = false;
    // After the join no alternating value can follow the two final ones.
    network.join();

    // Once the network is quiet its last word shows.
    SendSwitchValue(keyHandle, 1);
    SendSwitchValue(ledHandle, 1);
    // Events are processed inside the wait because the values arrive on another thread while the
    // binding is evaluated on this one.
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return scene->property("color").value<QColor>() == QColor(Qt::red);
    }));
    EXPECT_COLOUR_AT(mHarness->Picture(), QPointF(100, 50), QColor(Qt::red));

    // Shutdown order matters: ticks stop, the pump thread ends, then the QML objects it delivered
    // to are destroyed. The tick driver goes last, under the same lock it was created with.
    SyscallSetStartTicks(false);
    pump.QuitSyscallAndWait();
    mHarness->DestroyAll();
    cSyscallPollLocker lock;
    ticks.reset();
}
