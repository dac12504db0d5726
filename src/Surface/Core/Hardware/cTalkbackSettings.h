#pragma once

// "Talkback Settings": whether the panel's talkback key latches. The flag is
// kept in battery-backed memory and handed to the switch/LED driver, which
// makes the key latch or act only while held.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Root/iSurfacePart.h"
#include "Surface/Protocol/TalkbackSettingsProtocol.h"

class cNonVolatileStorageManager;

// What the settings ask of the switch/LED driver.
class iTalkbackSwitchDriver
{
public:
    virtual ~iTalkbackSwitchDriver() = default;
    virtual void SetTalkbackSwitchDriverLatching(bool latching) = 0;
};

class cTalkbackSettings : public cNetObject, public iSurfacePart
{
public:
    static constexpr const char* cName = TalkbackSettingsProtocol::cName;
    static constexpr UWORD cFirstSentinel = 0x5442;
    static constexpr UWORD cSecondSentinel = 0x5445;
    // Parameter 0 (method 4096): the latching flag, one byte.
    static constexpr UWORD cLatchingMethod = TalkbackSettingsProtocol::P_LATCHING;

    // Takes its regions from storage; driver: not owned, may be null.
    cTalkbackSettings(cNonVolatileStorageManager& storage, iTalkbackSwitchDriver* driver);
    ~cTalkbackSettings() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Gives the driver the stored flag again.
    void SetTalkBackSwitchLatchingState();
    bool IsLatching() const { return *mLatching != 0; }

private:
    UBYTE* mLatching;
    iTalkbackSwitchDriver* mDriver;
};
