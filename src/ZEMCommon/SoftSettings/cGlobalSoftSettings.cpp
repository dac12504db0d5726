#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

// ---- plain: unused, LCD view, spills ----

UWORD cPlainSoftSetting::GetSizeofData() const
{
    return cSoftSetting::GetSizeofData() + 1;
}

void cPlainSoftSetting::PackData(cKVNetWriter& writer) const
{
    cSoftSetting::PackData(writer);
    writer.Byte(cVersion);
}

bool cPlainSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    return cSoftSetting::UnpackData(reader) && UnpackVersion(reader, cVersion, cVersion, version);
}

cUnusedSoftSetting::cUnusedSoftSetting(eRGBLEDColours colour)
    : cPlainSoftSetting(eSoftFunctionUnused, colour)
{
}

cSoftSetting* cUnusedSoftSetting::CreateNewCopy() const
{
    return new cUnusedSoftSetting(*this);
}

bool cUnusedSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionUnused;
}

cIPCtlrLCDViewSoftSetting::cIPCtlrLCDViewSoftSetting(eSoftFunction function, eRGBLEDColours colour)
    : cPlainSoftSetting(function, colour)
{
    if (function != eSoftFunctionIPCtlrLCDView)
        KV_ERR("mFunction = %d", int(function));
}

cSoftSetting* cIPCtlrLCDViewSoftSetting::CreateNewCopy() const
{
    return new cIPCtlrLCDViewSoftSetting(*this);
}

bool cIPCtlrLCDViewSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionIPCtlrLCDView;
}

cSpillsSoftSetting::cSpillsSoftSetting(eRGBLEDColours colour)
    : cPlainSoftSetting(eSoftFunctionDCASpillActive, colour)
{
}

cSoftSetting* cSpillsSoftSetting::CreateNewCopy() const
{
    return new cSpillsSoftSetting(*this);
}

bool cSpillsSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionDCASpillActive;
}

// ---- layer ----

cIPCtlrLayerSoftSetting::cIPCtlrLayerSoftSetting(eSoftFunction function, UBYTE layer, eRGBLEDColours colour)
    : cSoftSetting(function, colour)
    , mLayer(layer)
{
    if (function != eSoftFunctionIPCtlrLayer)
        KV_ERR("mFunction = %d", int(function));
}

UWORD cIPCtlrLayerSoftSetting::GetSizeofData() const
{
    return cSoftSetting::GetSizeofData() + 2;
}

cSoftSetting* cIPCtlrLayerSoftSetting::CreateNewCopy() const
{
    return new cIPCtlrLayerSoftSetting(*this);
}

bool cIPCtlrLayerSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&other);
    return layer && cSoftSetting::operator==(other) && mLayer == layer->mLayer;
}

bool cIPCtlrLayerSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionIPCtlrLayer;
}

void cIPCtlrLayerSoftSetting::PackData(cKVNetWriter& writer) const
{
    cSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Byte(mLayer);
}

bool cIPCtlrLayerSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cSoftSetting::UnpackData(reader) || !UnpackVersion(reader, cVersion, cVersion, version))
        return false;
    mLayer = reader.Byte();
    return true;
}

void cIPCtlrLayerSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cSoftSetting::WriteData(writer);
    writer.Byte(mLayer);
}

bool cIPCtlrLayerSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cSoftSetting::ReadData(reader))
        return false;
    mLayer = reader.Byte();
    return true;
}

// ---- tap tempo ----

cTapTempoSoftSetting::cTapTempoSoftSetting(bool global, UBYTE fxUnit, bool leftSide, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionTapTempo, colour)
    , mGlobal(global)
    , mFXUnit(fxUnit)
    , mLeftSide(leftSide)
{
}

UWORD cTapTempoSoftSetting::GetSizeofData() const
{
    return cSoftSetting::GetSizeofData() + 4;
}

cSoftSetting* cTapTempoSoftSetting::CreateNewCopy() const
{
    return new cTapTempoSoftSetting(*this);
}

bool cTapTempoSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&other);
    return tap && cSoftSetting::operator==(other) && mGlobal == tap->mGlobal && mFXUnit == tap->mFXUnit &&
           mLeftSide == tap->mLeftSide;
}

bool cTapTempoSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionTapTempo;
}

bool cTapTempoSoftSetting::CheckFXUnit(UBYTE fxUnit)
{
    if (fxUnit < cNumberOfFXUnits)
        return true;
    KV_ERR("Invalid tap tempo FX unit: %d", int(fxUnit));
    return false;
}

void cTapTempoSoftSetting::PackData(cKVNetWriter& writer) const
{
    cSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Byte(BoolToUBYTE(mGlobal));
    writer.Byte(mFXUnit);
    writer.Byte(BoolToUBYTE(mLeftSide));
}

bool cTapTempoSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cSoftSetting::UnpackData(reader) || !UnpackVersion(reader, cVersion, cVersion, version))
        return false;
    mGlobal = UBYTEToBool(reader.Byte());
    mFXUnit = reader.Byte();
    mLeftSide = UBYTEToBool(reader.Byte());
    return reader.Failed() || CheckFXUnit(mFXUnit);
}

void cTapTempoSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cSoftSetting::WriteData(writer);
    writer.Byte(BoolToUBYTE(mGlobal));
    writer.Byte(mFXUnit);
    writer.Byte(BoolToUBYTE(mLeftSide));
}

bool cTapTempoSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cSoftSetting::ReadData(reader))
        return false;
    mGlobal = reader.Byte() != 0;
    mFXUnit = reader.Byte();
    mLeftSide = reader.Byte() != 0;
    return reader.Failed() || CheckFXUnit(mFXUnit);
}

// ---- PAFL clear ----

cPAFLClearSoftSetting::cPAFLClearSoftSetting(UBYTE pafl, bool followSurface, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionPAFLClear, colour)
    , mPAFLNumber(pafl)
    , mFollowSurface(followSurface)
{
}

UWORD cPAFLClearSoftSetting::GetSizeofData() const
{
    return cSoftSetting::GetSizeofData() + 3;
}

cSoftSetting* cPAFLClearSoftSetting::CreateNewCopy() const
{
    return new cPAFLClearSoftSetting(*this);
}

bool cPAFLClearSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(&other);
    return clear && cSoftSetting::operator==(other) && mPAFLNumber == clear->mPAFLNumber &&
           mFollowSurface == clear->mFollowSurface;
}

bool cPAFLClearSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionPAFLClear;
}

void cPAFLClearSoftSetting::PackData(cKVNetWriter& writer) const
{
    cSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Byte(mPAFLNumber);
    writer.Byte(BoolToUBYTE(mFollowSurface));
}

bool cPAFLClearSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cSoftSetting::UnpackData(reader) || !UnpackVersion(reader, 1, cVersion, version))
        return false;
    mPAFLNumber = reader.Byte();
    mFollowSurface = UnpackFollowSurface(reader, version);
    return true;
}

void cPAFLClearSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cSoftSetting::WriteData(writer);
    writer.Byte(mPAFLNumber);
    writer.Byte(BoolToUBYTE(mFollowSurface));
}

bool cPAFLClearSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cSoftSetting::ReadData(reader))
        return false;
    mPAFLNumber = reader.Byte();
    mFollowSurface = reader.Byte() != 0;
    return true;
}

// ---- custom MIDI ----

cCustomMIDISoftSetting::cCustomMIDISoftSetting(const std::vector<UBYTE>& press, const std::vector<UBYTE>& release,
                                               eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionCustomMIDI, colour)
{
    if (press.size() > static_cast<size_t>(cMaxStringLength))
    {
        KV_ERR("Press length %d greater max allowed MIDI string length", int(press.size()));
        return;
    }
    mPress = press;
    if (release.size() > static_cast<size_t>(cMaxStringLength))
    {
        KV_ERR("Release length %d greater max allowed MIDI string length", int(release.size()));
        return;
    }
    mRelease = release;
}

UWORD cCustomMIDISoftSetting::GetSizeofData() const
{
    return static_cast<UWORD>(cSoftSetting::GetSizeofData() + 3 + mPress.size() + mRelease.size());
}

cSoftSetting* cCustomMIDISoftSetting::CreateNewCopy() const
{
    return new cCustomMIDISoftSetting(*this);
}

bool cCustomMIDISoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(&other);
    return midi && cSoftSetting::operator==(other) && mPress == midi->mPress && mRelease == midi->mRelease;
}

bool cCustomMIDISoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionCustomMIDI;
}

void cCustomMIDISoftSetting::PackString(cKVNetWriter& writer, const std::vector<UBYTE>& text)
{
    writer.Byte(static_cast<UBYTE>(text.size()));
    writer.Bytes(text.data(), static_cast<int>(text.size()));
}

bool cCustomMIDISoftSetting::UnpackString(cKVNetReader& reader, std::vector<UBYTE>& text)
{
    text.clear();
    const UBYTE length = reader.Byte();
    if (length > cMaxStringLength)
    {
        KV_ERR("Length %d greater max allowed MIDI string length", int(length));
        return false;
    }
    text.resize(length);
    if (length > 0)
        reader.Bytes(text.data(), length);
    return true;
}

void cCustomMIDISoftSetting::PackData(cKVNetWriter& writer) const
{
    cSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    PackString(writer, mPress);
    PackString(writer, mRelease);
}

bool cCustomMIDISoftSetting::UnpackData(cKVNetReader& reader)
{
    if (!cSoftSetting::UnpackData(reader))
        return false;
    const UBYTE version = reader.Byte();
    if (!reader.Failed() && version != cVersion)
    {
        KV_ERR("Invalid Version: %d", int(version));
        return false;
    }
    return UnpackString(reader, mPress) && UnpackString(reader, mRelease);
}

void cCustomMIDISoftSetting::WriteData(cKVNetWriter& writer) const
{
    cSoftSetting::WriteData(writer);
    writer.Byte(static_cast<UBYTE>(eSoftFunctionCustomMIDI));
    PackString(writer, mPress);
    PackString(writer, mRelease);
}

bool cCustomMIDISoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cSoftSetting::ReadData(reader))
        return false;
    reader.Skip(1);
    return UnpackString(reader, mPress) && UnpackString(reader, mRelease);
}
