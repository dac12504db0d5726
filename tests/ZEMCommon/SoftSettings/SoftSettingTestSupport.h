/*
 * Converts between settings, byte lists and messages so that a test can compare exact bytes.
 * MessageOf and PayloadOf go between a byte list and a message, while Packed and Stored run a
 * setting through its two writers and hand back what was written. SettingPtr takes ownership of
 * the raw pointers that the factories return.
 */
#pragma once

// What the soft-setting tests share: a factory that knows the layer and
// LCD-view kinds as the IP controllers' factories do, and byte helpers.

#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace SoftSettingTestSupport
{
using Bytes = std::vector<UBYTE>;
using SettingPtr = std::unique_ptr<cSoftSetting>;

// Every function the tests use, 19 and 20 included.
class cAllKindsSoftSettingFactory : public cSurfaceSoftSettingFactory
{
public:
    cSoftSetting* CreateBlankSoftSetting(eSoftFunction function) const override
    {
        // 19 and 20 must be caught before the call to the surface factory, which answers both with
        // an unused setting.
        if (function == eSoftFunctionIPCtlrLayer)
            return new cIPCtlrLayerSoftSetting(function, 0, eRGBLEDGreen);
        if (function == eSoftFunctionIPCtlrLCDView)
            return new cIPCtlrLCDViewSoftSetting(function, eRGBLEDGreen);
        return cSurfaceSoftSettingFactory::CreateBlankSoftSetting(function);
    }
};

inline cKVNetMessage MessageOf(const Bytes& bytes)
{
    cKVNetMessage message(static_cast<UWORD>(bytes.size()));
    for (size_t index = 0; index < bytes.size(); ++index)
        message.SetDataBufferUBYTE(static_cast<int>(index), bytes[index]);
    return message;
}

inline Bytes PayloadOf(const cKVNetMessage& message)
{
    return Bytes(message.Data(), message.Data() + message.mLength);
}

inline Bytes Packed(const cSoftSetting& setting)
{
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    return PayloadOf(message);
}

// The whole 35-byte slot the setting writes.
inline Bytes Stored(const cSoftSetting& setting)
{
    // The 0xEE fill shows up any byte the write leaves alone, since short settings are expected to
    // be followed by zeros.
    Bytes slot(cSoftSetting::cBBSRAMSlotSize, 0xEE);
    UWORD position = 0;
    setting.WriteToBBSRAM(slot.data(), position, cSoftSetting::cBBSRAMSlotSize);
    return slot;
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
}
