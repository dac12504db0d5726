#pragma once

// Base of every option-card driver: a bus driver that knows the card's select
// byte on the slot board and the card's firmware version. The plain
// first-generation drivers (Ethersound, Dante, Waves) are the base with
// nothing added: they register with no bus manager and have no status object.

#include "DedodUri/Hardware/cUSBDriverBase.h"
#include "KVNet/Core/KVTypes.h"

#include <vector>

class cNetObject;
class cNonVolatileStorageManager;

class cOptionCardDriverBase : public cUSBDriverBase
{
public:
    cOptionCardDriverBase(cUSBManager* manager, UBYTE select);

    bool USBSetup() override { return false; }
    virtual void SetupCard() {}
    virtual void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber) {}
    // Whether a bus transaction to the card may run now: never in this system.
    virtual bool IsTransactionAllowed() const { return false; }
    virtual cNetObject* GetNetObject() const { return nullptr; }
    virtual void SetRecallFilter(bool safe) {}

    UBYTE GetSelect() const { return mSelect; }
    UBYTE GetFirmwareLow() const { return mFirmware[0]; }
    UBYTE GetFirmwareHigh() const { return mFirmware[1]; }

protected:
    // One slot-board frame: the header with target and operation, then data.
    static std::vector<UBYTE> SlotBoardFrame(UBYTE target, UBYTE operation, const std::vector<UBYTE>& data);
    // Writes a frame to the bus device under the manager's lock; a short
    // write is traced as "Error Tx File" with the operation's name. Nothing
    // without a device.
    void WriteFrame(const std::vector<UBYTE>& frame, const char* operation);

    UBYTE mSelect;
    // Low, high; 0 until the card reports them.
    UBYTE mFirmware[2] = {0, 0};
};

// Slot-board operations.
namespace OptionCardFrame
{
constexpr UBYTE cProgramRegister = 0x15;
constexpr UBYTE cReadCard = 0x1C;
constexpr UBYTE cWriteCard = 0x1D;
constexpr int cHeaderLength = 10;
} // namespace OptionCardFrame

class cEthersoundOptionCardDriver : public cOptionCardDriverBase
{
public:
    using cOptionCardDriverBase::cOptionCardDriverBase;
};

class cDanteOptionCardDriver : public cOptionCardDriverBase
{
public:
    using cOptionCardDriverBase::cOptionCardDriverBase;
};

class cWavesOptionCardDriver : public cOptionCardDriverBase
{
public:
    using cOptionCardDriverBase::cOptionCardDriverBase;
};
