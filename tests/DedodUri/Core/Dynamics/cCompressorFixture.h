#pragma once

// One input-channel compressor on a real input processor whose ring the tests
// read back, with battery-backed storage in a temporary folder and a probe
// subscribed to every compressor parameter.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Dynamics/cCompressor.h"
#include "DedodUri/Core/Dynamics/cCompressorDriver.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Protocol/CompressorProtocol.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

class cCompressorFixture : public cRouterFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds (or rebuilds, on the same storage file) the compressor.
    void Build(bool forceDefaults = false);
    void Destroy();

    // Last word written to each compressor entry since the previous call,
    // and the side-chain biquads written, oldest first.
    std::map<int, ULONG> TakeWords();
    std::vector<sFDSPCommand> TakeBiquads() const { return mBiquads; }

    // Sends a parameter from the front-end probe.
    void Send(UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0);
    void SendWord(UWORD method, UWORD value) { Send(method, {UBYTE(value >> 8), UBYTE(value)}); }
    void SendByte(UWORD method, UBYTE value) { Send(method, {value}); }
    // The status record the compressor answers.
    std::vector<UBYTE> Status();
    // The 96-byte status record of the current state, without messages.
    std::vector<UBYTE> StatusRecord() const;

    // Subscribes probe to every parameter of the compressor.
    void SubscribeAll(cProbeObject& probe, bool sync = false);
    static UWORD Word(const std::vector<UBYTE>& bytes, int offset)
    {
        return UWORD(bytes[offset] << 8 | bytes[offset + 1]);
    }

    cCompressor& Comp() { return *mDriver->GetCompressor(); }

    QTemporaryDir mRoot;
    std::unique_ptr<cFPGARingRecorder> mRings;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cCompressorDriver> mDriver;
    std::unique_ptr<cProbeObject> mFrontEnd;
    std::unique_ptr<cProbeObject> mOther;
    std::vector<sFDSPCommand> mBiquads;
};
