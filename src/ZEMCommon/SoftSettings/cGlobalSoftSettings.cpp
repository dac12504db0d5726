/*
 * Builds, copies, compares and serialises the settings of keys that hold no channel strip key.
 * Kinds without data of their own share one record that adds just a version, while the others put
 * a layer, a tap tempo target, a PAFL choice or MIDI bytes after the base part. Writer and reader
 * pair up field by field, base part first, and reading stops once the base part or the version is
 * refused. Custom MIDI differs: the meaning of its leading byte depends on whether the record is a
 * stored one, and its two texts carry their own lengths.
 */
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"

#include "ZEMCommon/SoftSettings/cSoftSettingForms.h"

// ---- plain: unused, LCD view, spills ----

void cPlainSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    // The version is this class's whole part of the record. The reader still has to consume it to
    // stay in step with whatever follows.
    cSoftSetting::WriteFields(out);
    out.Version(cVersion);
}

bool cPlainSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    // The version is read only after the base part succeeded. Its value is not used further, since
    // just one version is accepted.
    return cSoftSetting::ReadFields(in) && in.Version(cVersion, cVersion, version);
}

cUnusedSoftSetting::cUnusedSoftSetting(eRGBLEDColours colour)
    : cPlainSoftSetting(eSoftFunctionUnused, colour, SoftFunctionSet(eSoftFunctionUnused))
{
}

cSoftSetting* cUnusedSoftSetting::CreateNewCopy() const
{
    return new cUnusedSoftSetting(*this);
}

cIPCtlrLCDViewSoftSetting::cIPCtlrLCDViewSoftSetting(eSoftFunction function, eRGBLEDColours colour)
    : cPlainSoftSetting(function, colour, SoftFunctionSet(eSoftFunctionIPCtlrLCDView))
{
    // The function comes from the caller although the class serves a single one. Another value is
    // reported here, but it has already gone to the base constructor.
    if (function != eSoftFunctionIPCtlrLCDView)
        KV_ERR("mFunction = %d", int(function));
}

cSoftSetting* cIPCtlrLCDViewSoftSetting::CreateNewCopy() const
{
    return new cIPCtlrLCDViewSoftSetting(*this);
}

cSpillsSoftSetting::cSpillsSoftSetting(eRGBLEDColours colour)
    : cPlainSoftSetting(eSoftFunctionDCASpillActive, colour, SoftFunctionSet(eSoftFunctionDCASpillActive))
{
}

cSoftSetting* cSpillsSoftSetting::CreateNewCopy() const
{
    return new cSpillsSoftSetting(*this);
}

// ---- layer ----

cIPCtlrLayerSoftSetting::cIPCtlrLayerSoftSetting(eSoftFunction function, UBYTE layer, eRGBLEDColours colour)
    : cSoftSetting(function, colour, SoftFunctionSet(eSoftFunctionIPCtlrLayer))
    , mLayer(layer)
{
    // A wrong function is reported only; the layer is kept as given either way.
    if (function != eSoftFunctionIPCtlrLayer)
        KV_ERR("mFunction = %d", int(function));
}

cSoftSetting* cIPCtlrLayerSoftSetting::CreateNewCopy() const
{
    return new cIPCtlrLayerSoftSetting(*this);
}

bool cIPCtlrLayerSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* layer = dynamic_cast<const cIPCtlrLayerSoftSetting*>(&other);
    // The layer is part of the identity: keys for layers 1 and 2 are different settings even if
    // all else agrees.
    return layer && cSoftSetting::operator==(other) && mLayer == layer->mLayer;
}

void cIPCtlrLayerSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cSoftSetting::WriteFields(out);
    out.Version(cVersion);
    out.Byte(mLayer);
}

bool cIPCtlrLayerSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    // A refused base part or version leaves mLayer unchanged.
    if (!cSoftSetting::ReadFields(in) || !in.Version(cVersion, cVersion, version))
        return false;
    mLayer = in.Byte();
    return true;
}

// ---- tap tempo ----

cTapTempoSoftSetting::cTapTempoSoftSetting(bool global, UBYTE fxUnit, bool leftSide, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionTapTempo, colour, SoftFunctionSet(eSoftFunctionTapTempo))
    , mGlobal(global)
    , mFXUnit(fxUnit)
    , mLeftSide(leftSide)
{
}

cSoftSetting* cTapTempoSoftSetting::CreateNewCopy() const
{
    return new cTapTempoSoftSetting(*this);
}

bool cTapTempoSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* tap = dynamic_cast<const cTapTempoSoftSetting*>(&other);
    // Unit and side count even when mGlobal is set, so two global settings that hold units 0 and 1
    // are unequal.
    return tap && cSoftSetting::operator==(other) && mGlobal == tap->mGlobal && mFXUnit == tap->mFXUnit &&
           mLeftSide == tap->mLeftSide;
}

bool cTapTempoSoftSetting::CheckFXUnit(UBYTE fxUnit)
{
    // Units count from 0, so cNumberOfFXUnits itself is the first value refused. The byte is
    // unsigned and needs no lower bound.
    if (fxUnit < cNumberOfFXUnits)
        return true;
    KV_ERR("Invalid tap tempo FX unit: %d", int(fxUnit));
    return false;
}

void cTapTempoSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cSoftSetting::WriteFields(out);
    out.Version(cVersion);
    // Unit and side are written for a global setting too, which keeps the layout the same for both
    // kinds and spares the reader a case.
    out.Bool(mGlobal);
    out.Byte(mFXUnit);
    out.Bool(mLeftSide);
}

bool cTapTempoSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    if (!cSoftSetting::ReadFields(in) || !in.Version(cVersion, cVersion, version))
        return false;
    mGlobal = in.Bool();
    mFXUnit = in.Byte();
    mLeftSide = in.Bool();
    // The unit is checked only if the reader has not failed; after a failure this returns true
    // without logging a unit error, so true alone does not prove that the fields are good. When
    // the unit is refused, all three members have already been overwritten.
    return in.Failed() || CheckFXUnit(mFXUnit);
}

// ---- PAFL clear ----

cPAFLClearSoftSetting::cPAFLClearSoftSetting(UBYTE pafl, bool followSurface, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionPAFLClear, colour, SoftFunctionSet(eSoftFunctionPAFLClear))
    , mPAFLNumber(pafl)
    , mFollowSurface(followSurface)
{
}

cSoftSetting* cPAFLClearSoftSetting::CreateNewCopy() const
{
    return new cPAFLClearSoftSetting(*this);
}

bool cPAFLClearSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* clear = dynamic_cast<const cPAFLClearSoftSetting*>(&other);
    // Unlike the comparison of cPAFLSoftSetting, this one goes through the base class operator.
    return clear && cSoftSetting::operator==(other) && mPAFLNumber == clear->mPAFLNumber &&
           mFollowSurface == clear->mFollowSurface;
}

void cPAFLClearSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cSoftSetting::WriteFields(out);
    out.Version(cVersion);
    out.Byte(mPAFLNumber);
    out.Bool(mFollowSurface);
}

bool cPAFLClearSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    // Versions 1 and 2 are both accepted, and the one found is passed to ReadFollowSurface.
    if (!cSoftSetting::ReadFields(in) || !in.Version(1, cVersion, version))
        return false;
    mPAFLNumber = in.Byte();
    mFollowSurface = ReadFollowSurface(in, version);
    return true;
}

// ---- custom MIDI ----

cCustomMIDISoftSetting::cCustomMIDISoftSetting(const std::vector<UBYTE>& press, const std::vector<UBYTE>& release,
                                               eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionCustomMIDI, colour, SoftFunctionSet(eSoftFunctionCustomMIDI))
{
    // Each text is stored only after its length has passed, and a failure ends the constructor. A
    // press that is too long therefore leaves both texts empty, while a release that is too long
    // keeps the press. Exactly cMaxStringLength bytes are still accepted.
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

cSoftSetting* cCustomMIDISoftSetting::CreateNewCopy() const
{
    return new cCustomMIDISoftSetting(*this);
}

bool cCustomMIDISoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* midi = dynamic_cast<const cCustomMIDISoftSetting*>(&other);
    return midi && cSoftSetting::operator==(other) && mPress == midi->mPress && mRelease == midi->mRelease;
}

void cCustomMIDISoftSetting::WriteString(cSoftSettingWriter& out, const std::vector<UBYTE>& text)
{
    // The length takes one byte, so cMaxStringLength must not go above 255: a text of 256 bytes
    // would be announced as 0.
    out.Byte(static_cast<UBYTE>(text.size()));
    out.Bytes(text.data(), static_cast<int>(text.size()));
}

bool cCustomMIDISoftSetting::ReadString(cSoftSettingReader& in, std::vector<UBYTE>& text)
{
    // Clearing first means that a refused length leaves the text empty and not with its old bytes.
    text.clear();
    const UBYTE length = in.Byte();
    // The refusal comes before the text is consumed, so the reader then stands right after the
    // length and the rest of the record can no longer be read in step.
    if (length > cMaxStringLength)
    {
        KV_ERR("Length %d greater max allowed MIDI string length", int(length));
        return false;
    }
    // Bytes fills storage that must already exist, so the vector gets its full size first. An
    // empty text skips the call, as data() may be null then.
    text.resize(length);
    if (length > 0)
        in.Bytes(text.data(), length);
    return true;
}

// The stored form keeps the function where the message form has its version.
void cCustomMIDISoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cSoftSetting::WriteFields(out);
    out.Byte(out.IsStored() ? static_cast<UBYTE>(eSoftFunctionCustomMIDI) : cVersion);
    WriteString(out, mPress);
    WriteString(out, mRelease);
}

bool cCustomMIDISoftSetting::ReadFields(cSoftSettingReader& in)
{
    if (!cSoftSetting::ReadFields(in))
        return false;
    const UBYTE version = in.Byte();
    // Only the message form has a version to check; in the stored form the byte is consumed and
    // its value ignored. After a reader failure the byte means nothing, so no version error is
    // logged for it.
    if (!in.IsStored() && !in.Failed() && version != cVersion)
    {
        KV_ERR("Invalid Version: %d", int(version));
        return false;
    }
    // The order must match the writer's. If the press is refused, the release is not read and
    // keeps its old bytes.
    return ReadString(in, mPress) && ReadString(in, mRelease);
}
