#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

// ---- scene recall ----

cSceneRecallSoftSetting::cSceneRecallSoftSetting(UWORD scene, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionSceneRecall, colour)
    , mSceneNumber(scene)
{
    CheckScene();
}

cSceneRecallSoftSetting::cSceneRecallSoftSetting(const cSceneRecallSoftSetting& other)
    : cSoftSetting(other)
    , mSceneNumber(other.mSceneNumber)
{
    CheckScene();
}

void cSceneRecallSoftSetting::CheckScene() const
{
    if (mSceneNumber >= cNumberOfScenes)
        KV_ERR("Scene exceeds maximum");
}

UWORD cSceneRecallSoftSetting::GetSizeofData() const
{
    return cSoftSetting::GetSizeofData() + 3;
}

cSoftSetting* cSceneRecallSoftSetting::CreateNewCopy() const
{
    return new cSceneRecallSoftSetting(*this);
}

bool cSceneRecallSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(&other);
    return recall && cSoftSetting::operator==(other) && mSceneNumber == recall->mSceneNumber;
}

bool cSceneRecallSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionSceneRecall;
}

void cSceneRecallSoftSetting::PackData(cKVNetWriter& writer) const
{
    cSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Word(mSceneNumber);
}

bool cSceneRecallSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cSoftSetting::UnpackData(reader) || !UnpackVersion(reader, cVersion, cVersion, version))
        return false;
    mSceneNumber = reader.Word();
    return true;
}

void cSceneRecallSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cSoftSetting::WriteData(writer);
    WriteSlotWord(writer, mSceneNumber);
}

bool cSceneRecallSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cSoftSetting::ReadData(reader))
        return false;
    mSceneNumber = ReadSlotWord(reader);
    return true;
}

// ---- scene go ----

cSceneGoSoftSetting::cSceneGoSoftSetting(bool autoIncrement, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionSceneGo, colour)
    , mAutoIncrement(autoIncrement)
{
}

UWORD cSceneGoSoftSetting::GetSizeofData() const
{
    return cSoftSetting::GetSizeofData() + 2;
}

cSoftSetting* cSceneGoSoftSetting::CreateNewCopy() const
{
    return new cSceneGoSoftSetting(*this);
}

bool cSceneGoSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(&other);
    return go && cSoftSetting::operator==(other) && mAutoIncrement == go->mAutoIncrement;
}

bool cSceneGoSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionSceneGo;
}

void cSceneGoSoftSetting::PackData(cKVNetWriter& writer) const
{
    cSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Byte(BoolToUBYTE(mAutoIncrement));
}

bool cSceneGoSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cSoftSetting::UnpackData(reader) || !UnpackVersion(reader, cVersion, cVersion, version))
        return false;
    mAutoIncrement = UBYTEToBool(reader.Byte());
    return true;
}

void cSceneGoSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cSoftSetting::WriteData(writer);
    writer.Byte(BoolToUBYTE(mAutoIncrement));
}

bool cSceneGoSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cSoftSetting::ReadData(reader))
        return false;
    mAutoIncrement = reader.Byte() != 0;
    return true;
}

// ---- scene control ----

cSceneControlSoftSetting::cSceneControlSoftSetting(eSceneControlMode mode, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionSceneControl, colour)
    , mMode(mode)
{
}

UWORD cSceneControlSoftSetting::GetSizeofData() const
{
    return cSoftSetting::GetSizeofData() + 2;
}

cSoftSetting* cSceneControlSoftSetting::CreateNewCopy() const
{
    return new cSceneControlSoftSetting(*this);
}

bool cSceneControlSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* control = dynamic_cast<const cSceneControlSoftSetting*>(&other);
    return control && cSoftSetting::operator==(other) && mMode == control->mMode;
}

bool cSceneControlSoftSetting::ServesFunction(int function) const
{
    return function == eSoftFunctionSceneControl;
}

void cSceneControlSoftSetting::PackData(cKVNetWriter& writer) const
{
    cSoftSetting::PackData(writer);
    writer.Byte(cVersion);
    writer.Byte(static_cast<UBYTE>(mMode));
}

bool cSceneControlSoftSetting::UnpackData(cKVNetReader& reader)
{
    UBYTE version = 0;
    if (!cSoftSetting::UnpackData(reader) || !UnpackVersion(reader, 1, cVersion, version))
        return false;
    const UBYTE mode = reader.Byte();
    if (version >= 2)
        mMode = static_cast<eSceneControlMode>(mode);
    else if (mode == 0)
        mMode = eSceneControlNext;
    else if (mode == 1)
        mMode = eSceneControlPrevious;
    else
    {
        if (!reader.Failed())
            KV_ERR("Invalid Version 1 Scene control mode: %d.", int(mode));
        mMode = eSceneControlNext;
    }
    return true;
}

void cSceneControlSoftSetting::WriteData(cKVNetWriter& writer) const
{
    cSoftSetting::WriteData(writer);
    writer.Byte(static_cast<UBYTE>(mMode));
}

bool cSceneControlSoftSetting::ReadData(cKVNetReader& reader)
{
    if (!cSoftSetting::ReadData(reader))
        return false;
    mMode = static_cast<eSceneControlMode>(reader.Byte());
    return true;
}
