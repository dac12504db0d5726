/*
 * Packs two lists of soft settings, switches then LEDs, behind a 5-byte header, and reads them
 * back through a factory. Both directions carry one running position from setting to setting, so
 * the order of the lists is part of the format.
 */
#include "ZEMCommon/SoftSettings/cSoftKeyStatus.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

bool cSoftKeyStatus::Pack(cKVNetMessage& message, const cSoftSetting* const* switches, int switchCount,
                          const cSoftSetting* const* leds, int ledCount)
{
    // Summed in a long so that a total above 65535 is seen here instead of wrapping in the UWORD
    // length. Two scene go switches (5 bytes each) and one scene recall LED (6) give 5 + 10 + 6 =
    // 21.
    long length = cHeaderLength;
    for (int index = 0; index < switchCount; ++index)
        length += switches[index]->GetSizeofData();
    for (int index = 0; index < ledCount; ++index)
        length += leds[index]->GetSizeofData();
    if (length > 0xFFFF || switchCount > 0xFFFF || ledCount > 0xFFFF)
    {
        KV_ERR("Soft key status of %ld bytes does not fit a message", length);
        message.SetLength(0);
        return false;
    }
    message.SetLength(static_cast<UWORD>(length));
    message.SetDataBufferUBYTE(0, cVersion);
    message.SetDataBufferUWORD(1, static_cast<UWORD>(switchCount));
    message.SetDataBufferUWORD(3, static_cast<UWORD>(ledCount));
    UWORD position = cHeaderLength;
    bool packed = true;
    // After one failure the && skips the remaining settings, as the position no longer advances.
    for (int index = 0; index < switchCount; ++index)
        packed = packed && switches[index]->PackMessage(message, position);
    for (int index = 0; index < ledCount; ++index)
        packed = packed && leds[index]->PackMessage(message, position);
    return packed;
}

bool cSoftKeyStatus::Read(const cKVNetMessage& message, const cSoftSettingFactoryBase& factory)
{
    mSwitchSettings.clear();
    mLEDSettings.clear();
    if (!RequirePayload(message, cHeaderLength, "Soft key status"))
        return false;
    cKVNetReader in(message);
    mVersion = in.Byte();
    if (mVersion != 1 && mVersion != cVersion)
    {
        KV_ERR("Version number mismatch, Version  = %d", int(mVersion));
        return false;
    }
    const UWORD switchCount = in.Word();
    const UWORD ledCount = in.Word();
    UWORD position = cHeaderLength;
    if (!factory.FromKVNetMessage(message, position, switchCount, mSwitchSettings) ||
        !factory.FromKVNetMessage(message, position, ledCount, mLEDSettings))
    {
        KV_ERR("Soft key status refused whole");
        // The switch list may already be filled when the LED list fails, so both are cleared.
        mSwitchSettings.clear();
        mLEDSettings.clear();
        return false;
    }
    return true;
}
