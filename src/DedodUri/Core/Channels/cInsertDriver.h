#pragma once

// Hardware side of one insert point: owns the insert's network object and
// writes the insert's send, return and bypass coefficient words to the FPGA
// input or mix processor. Without a processor nothing is written.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAAudioProc;
class cInsertNetObject;
class cNonVolatileStorageManager;

class cInsertDriver : public cAudioDriver
{
public:
    // Words in the 2^28 format of the coefficient memory.
    static constexpr ULONG cUnity = 0x10000000;
    // Send: +12.04 dB at the digital and analogue levels, +0.26 dB at -10 dBV.
    static constexpr ULONG cSendDigital = 0x40000000;
    static constexpr ULONG cSendMinus10dBV = 0x107A213C;
    // Return: -12.04 dB digital, -16.26 dB analogue, -4.22 dB at -10 dBV.
    static constexpr ULONG cReturnDigital = 0x04000000;
    static constexpr ULONG cReturnAnalogue = 0x02763B35;
    static constexpr ULONG cReturnMinus10dBV = 0x09D8ECD5;

    cInsertDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor, ULONG sendAddress,
                  ULONG returnAddress, ULONG bypassAddress, bool forceDefaults);
    ~cInsertDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);
    void AssignInsert(bool assigned, bool fxInsert);

    // The coefficient of gain (1/256 dB) on the return and the bypass path.
    void MuteReturn(SWORD gain);
    // The insert in or out of the path at a level; a level the insert does not
    // know leaves the send (and, in the path, the return) as it was.
    void SetBypassAndLevel(bool assigned, bool bypass, SLONG level);

    cInsertNetObject* GetInsert() const { return mInsert; }

private:
    void Write(UWORD address, ULONG word);

    cFPGAAudioProc* mProcessor;
    UWORD mSendAddress;
    UWORD mReturnAddress;
    UWORD mBypassAddress;
    cInsertNetObject* mInsert = nullptr;
};
