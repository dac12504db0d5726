#pragma once

// The network object of one insert point ("Insert 1, Input Channel %02d",
// "Insert 2, ...", "Insert, %s Channel %02d %s"): bypass and operating level
// in battery-backed storage, and whether the channel mapper has patched
// anything to the insert. A change reaches the processor after a short
// settling sequence on the tick: the return and bypass paths are turned down
// on the first tick and the new send, return and bypass words are written on
// the fourth, so the change is not heard as a click.

#include "DedodUri/Core/Channels/cPlainBlockObject.h"
#include "DedodUri/Protocol/InsertProtocol.h"

class cInsertDriver;
class cNonVolatileStorageManager;

// The insert's operating level, in the order of the "Operating Level" list.
enum eInsertLevelMode : SLONG
{
    eInsertLevelDigital = 0,
    eInsertLevelAnalogue = 1,
    eInsertLevelMinus10dBV = 2,
};

class cInsertNetObject : public cPlainBlockObject
{
public:
    enum eParameter : UWORD
    {
        P_ASSIGNED = ParameterFamily::Base(InsertProtocol::eAssigned), // bool byte, set only by the channel mapper
        P_BYPASS = ParameterFamily::Base(InsertProtocol::eBypass),     // bool byte
        P_LEVEL = ParameterFamily::Base(InsertProtocol::eLevel),       // UBYTE eInsertLevelMode
    };
    static constexpr UWORD cNumberOfParameters = InsertProtocol::cNumberOfParameters;
    static constexpr UWORD cFirstSentinel = 0x4491;
    static constexpr UWORD cSecondSentinel = 0x2325;
    static constexpr UBYTE cStatusVersion = 2;
    static constexpr UWORD cStatusLength = 3;
    // Ticks from a change to the tick that writes it.
    static constexpr UBYTE cSettlingTicks = 3;
    // The level of the return and bypass paths while settling: -64 dB.
    static constexpr SWORD cSettlingGain = -16384;

    cInsertNetObject(const char* name, cInsertDriver* driver, cNonVolatileStorageManager& storage, bool forceDefaults);
    ~cInsertNetObject() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // From the channel mapper: whether the insert is patched, and to an FX unit.
    void SetAssigned(bool assigned, bool fxInsert);
    // No longer safe; not bypassed at the digital level.
    void Reset();
    // Store a new bypass or level without informing.
    void InsertBypass(bool bypass);
    void InsertLevelMode(SLONG level);

    bool GetBypass() const { return *mBypass != 0; }
    SLONG GetLevel() const { return *mLevel; }
    bool GetAssigned() const { return mAssigned; }
    bool GetFXInsert() const { return mFXInsert; }
    bool IsSettling() const { return mApplyState != eIdle; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;

private:
    enum eApplyState : UBYTE
    {
        eIdle = 0,
        eSettling = 1,
        eApply = 2,
    };
    void StartSettling();

    cInsertDriver* mDriver;
    UWORD* mSentinel1 = nullptr;
    UBYTE* mBypass = nullptr;
    SLONG* mLevel = nullptr;
    UWORD* mSentinel2 = nullptr;
    bool mAssigned = false;
    bool mFXInsert = false;
    eApplyState mApplyState = eIdle;
    UBYTE mCountdown = 0;
};
