#pragma once

// The plain processing blocks (processing order, send source, inserts,
// output polarity, signal generator) under test: battery-backed storage in a
// temporary folder, real FPGA input and mix processors whose rings the tests
// read back, and two probes: the sender of the tests' messages and another
// subscriber.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/cFPGAMixProc.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

class cPlainBlockFixture : public cRouterFixture, protected cFPGARingRecorder
{
protected:
    // A parameter message a probe heard, or a reply it got.
    struct sHeard
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        bool operator==(const sHeard& other) const { return mMethod == other.mMethod && mPayload == other.mPayload; }
    };
    using tWords = std::vector<std::pair<UWORD, ULONG>>;

    void SetUp() override;
    void TearDown() override;

    // Opens the storage file afresh (its contents stay unless removed).
    void OpenStorage();
    void CloseStorage();
    void RemoveStorage();

    // The single-word writes queued on a processor since the last call, oldest first.
    tWords TakeWords(eFPGAProcessors processor = eFPGAInputProcessor) { return Words(Drain(processor)); }

    // Sends to an object from the sender probe and delivers everything.
    void Send(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload);
    // Sends a request from the sender probe; the reply it got (method 0 for none).
    sHeard Ask(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload = {});
    // The parameter messages a probe heard since it was last cleared.
    static std::vector<sHeard> Heard(const cProbeObject& probe);
    void ClearProbes();
    // Subscribes the probe to parameters 0..count-1 of the object, method for method.
    void SubscribeAll(const cNetObject& object, cProbeObject& probe, UWORD count, bool sync = false);

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cFPGAInputProc> mInputProcessor;
    std::unique_ptr<cFPGAMixProc> mMixProcessor;
    std::unique_ptr<cProbeObject> mSender;
    std::unique_ptr<cProbeObject> mOther;
};
