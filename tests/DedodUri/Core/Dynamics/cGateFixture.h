#pragma once

// Input gates on a real input processor whose ring the tests read back, with
// battery-backed storage in a temporary folder and two probes: the sender of
// the tests' messages and another subscriber.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Dynamics/cGate.h"
#include "DedodUri/Core/Dynamics/cGateDriver.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "TestSupport/Rings/cFPGARingFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <QTemporaryDir>

#include <map>
#include <memory>
#include <vector>

class cGateFixture : public cRouterFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds (or rebuilds, on the same storage file) the gate of input 1.
    void Build();
    void Destroy();
    QString StoragePath() const { return mRoot.filePath("AudioCore.sram"); }

    // The words written since the last call, by slot of the given input's gate
    // (last write of each slot), and how many writes there were.
    std::map<int, ULONG> TakeWords(UBYTE input = 0);
    int mWrites = 0;

    // Sends to the gate, from the sender probe unless another source is given.
    void Send(UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0);
    void SendWord(UWORD method, UWORD value) { Send(method, {UBYTE(value >> 8), UBYTE(value)}); }
    void SendByte(UWORD method, UBYTE value) { Send(method, {value}); }
    // The status record the gate answers with.
    std::vector<UBYTE> Status();
    void SubscribeAll(cProbeObject& probe, bool sync = false);

    // What the processor holds after a write: the low 4 bits are cleared.
    static ULONG Written(ULONG word) { return word & ~0xFu; }
    // Coefficient and hold length of a time word, worked out here from the
    // time scale and the detector's single-precision sample period.
    static ULONG ExpectedCoefficient(UWORD word);
    static ULONG ExpectedHoldSamples(UWORD word);
    static ULONG GainWord(int gain);
    static UWORD Word(const std::vector<UBYTE>& bytes, int offset)
    {
        return UWORD(bytes[offset] << 8 | bytes[offset + 1]);
    }

    cGate& Gate() { return *mDriver->GetGate(); }

    QTemporaryDir mRoot;
    std::unique_ptr<cFPGARingRecorder> mRings;
    std::unique_ptr<cFPGAInputProc> mInput;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cGateDriver> mDriver;
    std::unique_ptr<cProbeObject> mSender;
    std::unique_ptr<cProbeObject> mOther;
};
