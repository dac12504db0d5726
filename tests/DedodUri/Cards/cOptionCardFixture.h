#pragma once

// A router, a temporary data root (so the option-card settings are the
// test's own), a trace capture, battery-backed storage and a bus manager that
// can carry a recording device.

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QSettings>
#include <QStringList>

#include <memory>
#include <vector>

class cOptionCardFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        mStorage.reset(new cNonVolatileStorageManager(mRoot.FilePath("Cards.sram"), 0x1000, false, true));
        mBus.reset(new cUSBManager("No Device", "1.0"));
        mProbe.reset(new cProbeObject("option card probe", 8));
    }
    void TearDown() override
    {
        mProbe.reset();
        mBus.reset();
        mStorage.reset();
        cRouterFixture::TearDown();
    }
    static void SetCards(const char* key, const QStringList& ids) { QSettings().setValue(QLatin1String(key), ids); }
    // Attaches a recording device to the bus manager; drivers built afterwards write to it.
    cRecordingUSBDevice& AttachDevice()
    {
        mDevice.reset(new cRecordingUSBDevice);
        mBus->AttachDevice(mDevice.get());
        return *mDevice;
    }
    void Send(const cNetObject& object, UWORD method, std::vector<UBYTE> payload, UWORD connection = 0)
    {
        Post(object.GetHandle(), method, payload.data(), int(payload.size()), mProbe->GetHandle(), connection);
        Pump();
    }
    static std::vector<UBYTE> Bytes(const cKVNetMessage& message)
    {
        return std::vector<UBYTE>(message.Data(), message.Data() + message.mLength);
    }
    // The one reply to a request, as method and payload.
    std::pair<UWORD, std::vector<UBYTE>> Ask(const cNetObject& object, UWORD method, std::vector<UBYTE> payload = {})
    {
        mProbe->ClearReceived();
        Send(object, method, payload);
        if (mProbe->Received().size() != 1)
            return {0, {}};
        return {mProbe->Received()[0].mMethod, Bytes(mProbe->Received()[0])};
    }

    cTemporaryDataRoot mRoot;
    cTraceCapture mTrace;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cRecordingUSBDevice> mDevice;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cProbeObject> mProbe;
};
