#pragma once

// The surface's clock and sample-rate settings: four small network objects
// that carry a setting to a driver of the digital-audio board.
//
// "Surface AES Sample Rate" owns the rate of the surface's AES outputs (kept
// in the battery-backed store, stored and restored with shows). The other
// three follow a parameter and hand its value to their driver:
// "Surface SRC Bypass" follows the AES rate and bypasses the output
// sample-rate converter at 96 kHz; "Surface Clock Source Sync" and "Surface
// Word Clock Out Sync" follow the engine's "Audio Clock Source" and "Word
// Clock Out". Each is made by the driver it controls; a null driver is
// allowed, and the object then only keeps and passes on its setting.
//
// Threads: message pump, under the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/SurfaceOutputsProtocol.h"

#include <string>

class cNonVolatileStorageManager;

// What the objects need of their drivers.
class iSurfaceAESSampleRateDriver
{
public:
    virtual ~iSurfaceAESSampleRateDriver() = default;
    virtual void SetAESSampleRateConfigByte(eAESSampleRate rate) = 0;
};

// The mic-preamp driver's AES output converter.
class iSurfaceAESOutSRCDriver
{
public:
    virtual ~iSurfaceAESOutSRCDriver() = default;
    virtual void EnableAESOutSRC(bool enable) = 0;
};

class iSurfaceClockSourceDriver
{
public:
    virtual ~iSurfaceClockSourceDriver() = default;
    // source: the system's clock source (0 internal .. 13).
    virtual void SetClkConfigByte(UBYTE source) = 0;
};

class iSurfaceWordClockOutDriver
{
public:
    virtual ~iSurfaceWordClockOutDriver() = default;
    // rate: 0 off, 1 44.1 kHz, 2 48 kHz, 3 96 kHz.
    virtual void SetWordClkOutConfigByte(UBYTE rate) = 0;
};

// "Surface AES Sample Rate".
class cSurfaceAESSampleRateSelector : public cNetObject
{
public:
    static constexpr const char* cObjectName = SurfaceOutputsProtocol::cAESSampleRateName;
    static constexpr UWORD cRateMethod = ParameterFamily::Method(SurfaceOutputsProtocol::AESSampleRate::eRate, 0);
    static constexpr UWORD cFirstSentinel = 46965;
    static constexpr UWORD cSecondSentinel = 19525;
    static constexpr UBYTE cStatusVersion = 2;
    static constexpr UBYTE cOldStatusVersion = 1;
    static constexpr int cStatusLength = 2;

    cSurfaceAESSampleRateSelector(cNonVolatileStorageManager& storage, iSurfaceAESSampleRateDriver* driver);
    ~cSurfaceAESSampleRateSelector() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Methods 11 and 10.
    void GetStatus(cKVNetMessage& request);
    void SetStatus(cKVNetMessage& message);

    eAESSampleRate GetSetting() const { return static_cast<eAESSampleRate>(*mSetting); }
    static bool IsValidSetting(ULONG setting) { return setting <= eAESSampleRate96k; }

private:
    void Store(eAESSampleRate setting);

    iSurfaceAESSampleRateDriver* mDriver;
    // Battery-backed, allocated in this order.
    UWORD* mSentinel1;
    ULONG* mSetting;
    UWORD* mSentinel2;
};

// Base of the three objects that follow one parameter of another object:
// they are linked to it at construction (one way, with sync, so the value
// arrives at once) and hand each value to their driver.
class cSurfaceSettingFollower : public cNetObject
{
public:
    static constexpr UWORD cValueMethod = 4096;

    ~cSurfaceSettingFollower() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    // Queues the link from the followed parameter again.
    void CreateAssignments();

    const std::string& GetSourcePath() const { return mSourcePath; }

protected:
    // sourcePath: the object followed, its parameter 4096.
    cSurfaceSettingFollower(const char* name, std::string sourcePath);

    virtual void Follow(UBYTE value) = 0;

private:
    std::string mSourcePath;
};

// "Surface SRC Bypass": the AES output converter is bypassed exactly when
// the AES rate is 96 kHz.
class cSurfaceDigitalSampleRateController : public cSurfaceSettingFollower
{
public:
    static constexpr const char* cObjectName = "Surface SRC Bypass";

    explicit cSurfaceDigitalSampleRateController(iSurfaceAESOutSRCDriver* driver);
    ~cSurfaceDigitalSampleRateController() override;

private:
    void Follow(UBYTE value) override;

    iSurfaceAESOutSRCDriver* mDriver;
};

// "Surface Clock Source Sync": follows the engine's "Audio Clock Source".
class cSurfaceClockSourceSync : public cSurfaceSettingFollower
{
public:
    static constexpr const char* cObjectName = "Surface Clock Source Sync";
    static constexpr const char* cEngineObjectName = "Audio Clock Source";

    // enginePrefix: the engine's object-name prefix ("" for the engine in this program).
    cSurfaceClockSourceSync(iSurfaceClockSourceDriver* driver, const char* enginePrefix);
    ~cSurfaceClockSourceSync() override;

private:
    void Follow(UBYTE value) override;

    iSurfaceClockSourceDriver* mDriver;
};

// "Surface Word Clock Out Sync": follows the engine's "Word Clock Out".
class cSurfaceWordClockOutSync : public cSurfaceSettingFollower
{
public:
    static constexpr const char* cObjectName = "Surface Word Clock Out Sync";
    static constexpr const char* cEngineObjectName = "Word Clock Out";

    cSurfaceWordClockOutSync(iSurfaceWordClockOutDriver* driver, const char* enginePrefix);
    ~cSurfaceWordClockOutSync() override;

private:
    void Follow(UBYTE value) override;

    iSurfaceWordClockOutDriver* mDriver;
};
