#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

// ---- channel based ----

cChannelBasedSoftSetting::cChannelBasedSoftSetting(eSoftFunction function, sChannelStripKey key, eRGBLEDColours colour)
    : cSoftSetting(function, colour)
    , mKey(key)
{
    if (function == eSoftFunctionMuteGroup || function == eSoftFunctionMuteGroupOn)
    {
        if (key.mType != eChannelStripDCA)
            KV_ERR("Cannot create mute group soft setting on a non-DCA Channel type");
        if (key.mNumber < cFirstMuteGroupNumber || key.mNumber > cLastMuteGroupNumber)
            KV_ERR("Cannot create mute group soft setting on a non-mute group channel");
    }
}

UWORD cChannelBasedSoftSetting::GetSizeofData() const
{
    return cSoftSetting::GetSizeofData() + 3;
}

cSoftSetting* cChannelBasedSoftSetting::CreateNewCopy() const
{
    return new cChannelBasedSoftSetting(*this);
}

bool cChannelBasedSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&other);
    return channel && cSoftSetting::operator==(other) && mKey == channel->mKey;
}

bool cChannelBasedSoftSetting::ServesFunction(int function) const
{
    switch (function)
    {
    case eSoftFunctionOn:
    case eSoftFunctionMute:
    case eSoftFunctionSel:
    case eSoftFunctionMix:
    case eSoftFunctionTalkbackAssign:
    case eSoftFunctionMuteGroup:
    case eSoftFunctionMuteGroupOn:
        return true;
    default:
        return false;
    }
}

void cChannelBasedSoftSetting::PackData(cKVNetWriter& writer) const
{
    cSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Byte(static_cast<UBYTE>(mKey.mType));
    writer.Byte(mKey.mNumber);
}

bool cChannelBasedSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cSoftSetting::UnpackData(reader) || !UnpackVersion(reader, cVersion, cVersion, version))
        return false;
    mKey = UnpackChannelStripKey(reader);
    return true;
}

void cChannelBasedSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cSoftSetting::WriteData(writer);
    writer.Byte(static_cast<UBYTE>(mKey.mType));
    writer.Byte(mKey.mNumber);
}

bool cChannelBasedSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cSoftSetting::ReadData(reader))
        return false;
    mKey.mType = static_cast<eChannelStripType>(reader.Byte());
    mKey.mNumber = reader.Byte();
    return true;
}

sChannelStripKey cChannelBasedSoftSetting::UnpackChannelStripKey(cKVNetReader& reader)
{
    UBYTE type = reader.Byte();
    const UBYTE number = reader.Byte();
    if (type == 9)
        type = eChannelStripMain;
    return sChannelStripKey(static_cast<eChannelStripType>(type), number);
}

// ---- PAFL ----

cPAFLSoftSetting::cPAFLSoftSetting(sChannelStripKey key, eRGBLEDColours colour, UBYTE pafl, bool followSurface)
    : cChannelBasedSoftSetting(eSoftFunctionPAFL, key, colour)
    , mPAFLNumber(pafl)
    , mFollowSurface(followSurface)
{
}

UWORD cPAFLSoftSetting::GetSizeofData() const
{
    return cChannelBasedSoftSetting::GetSizeofData() + 3;
}

cSoftSetting* cPAFLSoftSetting::CreateNewCopy() const
{
    return new cPAFLSoftSetting(*this);
}

bool cPAFLSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(&other);
    return pafl && other.GetFunction() == eSoftFunctionPAFL && GetChannelStripKey() == pafl->GetChannelStripKey() &&
           mPAFLNumber == pafl->mPAFLNumber && mFollowSurface == pafl->mFollowSurface;
}

bool cPAFLSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionPAFL;
}

void cPAFLSoftSetting::PackData(cKVNetWriter& writer) const
{
    cChannelBasedSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Byte(mPAFLNumber);
    writer.Byte(BoolToUBYTE(mFollowSurface));
}

bool cPAFLSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cChannelBasedSoftSetting::UnpackData(reader) || !UnpackVersion(reader, 1, cVersion, version))
        return false;
    mPAFLNumber = reader.Byte();
    mFollowSurface = UnpackFollowSurface(reader, version);
    return true;
}

void cPAFLSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cChannelBasedSoftSetting::WriteData(writer);
    writer.Byte(mPAFLNumber);
    writer.Byte(BoolToUBYTE(mFollowSurface));
}

bool cPAFLSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cChannelBasedSoftSetting::ReadData(reader))
        return false;
    mPAFLNumber = reader.Byte();
    mFollowSurface = reader.Byte() != 0;
    return true;
}

// ---- PAFL combination ----

cPAFLComboSoftSetting::cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType type, eRGBLEDColours colour,
                                             UBYTE pafl, bool followSurface)
    : cChannelBasedSoftSetting(eSoftFunctionSelMixPAFL, key, colour)
    , mComboType(type)
    , mSceneNumber(cNoScene)
    , mPAFLNumber(pafl)
    , mFollowSurface(followSurface)
{
}

cPAFLComboSoftSetting::cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType type, UWORD scene,
                                             eRGBLEDColours colour, UBYTE pafl, bool followSurface)
    : cChannelBasedSoftSetting(eSoftFunctionSelMixPAFLScene, key, colour)
    , mComboType(type)
    , mSceneNumber(scene)
    , mPAFLNumber(pafl)
    , mFollowSurface(followSurface)
{
}

UWORD cPAFLComboSoftSetting::GetSizeofData() const
{
    return cChannelBasedSoftSetting::GetSizeofData() + 4 + (HasSceneNumber() ? 2 : 0);
}

cSoftSetting* cPAFLComboSoftSetting::CreateNewCopy() const
{
    return new cPAFLComboSoftSetting(GetChannelStripKey(), mComboType, mSceneNumber, GetLEDColour(), mPAFLNumber,
                                     mFollowSurface);
}

bool cPAFLComboSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(&other);
    return combo &&
           (other.GetFunction() == eSoftFunctionSelMixPAFL || other.GetFunction() == eSoftFunctionSelMixPAFLScene) &&
           GetChannelStripKey() == combo->GetChannelStripKey() && mComboType == combo->mComboType &&
           mSceneNumber == combo->mSceneNumber && mPAFLNumber == combo->mPAFLNumber &&
           mFollowSurface == combo->mFollowSurface;
}

bool cPAFLComboSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionSelMixPAFL || function == eSoftFunctionSelMixPAFLScene;
}

void cPAFLComboSoftSetting::PackData(cKVNetWriter& writer) const
{
    cChannelBasedSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Byte(static_cast<UBYTE>(mComboType));
    writer.Byte(mPAFLNumber);
    writer.Byte(BoolToUBYTE(mFollowSurface));
    if (HasSceneNumber())
        writer.Word(mSceneNumber);
}

bool cPAFLComboSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cChannelBasedSoftSetting::UnpackData(reader) || !UnpackVersion(reader, 1, cVersion, version))
        return false;
    mComboType = static_cast<ePAFLComboType>(reader.Byte());
    mPAFLNumber = reader.Byte();
    mFollowSurface = UnpackFollowSurface(reader, version);
    if (HasSceneNumber())
        mSceneNumber = reader.Word();
    return true;
}

void cPAFLComboSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cChannelBasedSoftSetting::WriteData(writer);
    writer.Byte(static_cast<UBYTE>(mComboType));
    writer.Byte(mPAFLNumber);
    writer.Byte(BoolToUBYTE(mFollowSurface));
    if (HasSceneNumber())
        WriteSlotWord(writer, mSceneNumber);
}

bool cPAFLComboSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cChannelBasedSoftSetting::ReadData(reader))
        return false;
    mComboType = static_cast<ePAFLComboType>(reader.Byte());
    mPAFLNumber = reader.Byte();
    mFollowSurface = reader.Byte() != 0;
    if (HasSceneNumber())
        mSceneNumber = ReadSlotWord(reader);
    return true;
}

// ---- level ----

cLevelSoftSetting::cLevelSoftSetting(eSoftFunction function, sChannelStripKey key, UWORD minimum, UWORD maximum,
                                     eRGBLEDColours colour)
    : cChannelBasedSoftSetting(function, key, colour)
    , mMinimum(minimum)
    , mMaximum(maximum)
{
}

UWORD cLevelSoftSetting::GetSizeofData() const
{
    return cChannelBasedSoftSetting::GetSizeofData() + 5;
}

cSoftSetting* cLevelSoftSetting::CreateNewCopy() const
{
    return new cLevelSoftSetting(*this);
}

bool cLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* level = dynamic_cast<const cLevelSoftSetting*>(&other);
    return level && cChannelBasedSoftSetting::operator==(other) && mMinimum == level->mMinimum &&
           mMaximum == level->mMaximum;
}

bool cLevelSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionLevelUp || function == eSoftFunctionLevelDown;
}

void cLevelSoftSetting::PackData(cKVNetWriter& writer) const
{
    cChannelBasedSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Word(mMinimum);
    writer.Word(mMaximum);
}

bool cLevelSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cChannelBasedSoftSetting::UnpackData(reader) || !UnpackVersion(reader, cVersion, cVersion, version))
        return false;
    mMinimum = reader.Word();
    mMaximum = reader.Word();
    return true;
}

void cLevelSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cChannelBasedSoftSetting::WriteData(writer);
    WriteSlotWord(writer, mMinimum);
    WriteSlotWord(writer, mMaximum);
}

bool cLevelSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cChannelBasedSoftSetting::ReadData(reader))
        return false;
    mMinimum = ReadSlotWord(reader);
    mMaximum = ReadSlotWord(reader);
    return true;
}

// ---- send level ----

cSendLevelSoftSetting::cSendLevelSoftSetting(eSoftFunction function, sChannelStripKey source,
                                             sChannelStripKey destination, UWORD minimum, UWORD maximum,
                                             eRGBLEDColours colour)
    : cLevelSoftSetting(function, source, minimum, maximum, colour)
    , mDestination(destination)
{
}

UWORD cSendLevelSoftSetting::GetSizeofData() const
{
    return cLevelSoftSetting::GetSizeofData() + 3;
}

cSoftSetting* cSendLevelSoftSetting::CreateNewCopy() const
{
    return new cSendLevelSoftSetting(*this);
}

bool cSendLevelSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&other);
    return send && cLevelSoftSetting::operator==(other) && mDestination == send->mDestination;
}

bool cSendLevelSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionSendLevelUp || function == eSoftFunctionSendLevelDown;
}

void cSendLevelSoftSetting::PackData(cKVNetWriter& writer) const
{
    cLevelSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Byte(static_cast<UBYTE>(mDestination.mType));
    writer.Byte(mDestination.mNumber);
}

bool cSendLevelSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cLevelSoftSetting::UnpackData(reader) || !UnpackVersion(reader, cVersion, cVersion, version))
        return false;
    mDestination = UnpackChannelStripKey(reader);
    return true;
}

void cSendLevelSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cLevelSoftSetting::WriteData(writer);
    writer.Byte(static_cast<UBYTE>(mDestination.mType));
    writer.Byte(mDestination.mNumber);
}

bool cSendLevelSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cLevelSoftSetting::ReadData(reader))
        return false;
    mDestination.mType = static_cast<eChannelStripType>(reader.Byte());
    mDestination.mNumber = reader.Byte();
    return true;
}
