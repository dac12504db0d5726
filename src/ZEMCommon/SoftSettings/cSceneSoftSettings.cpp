/*
 * Implements three kinds of key setting on top of cSoftSetting: scene recall, scene go and scene
 * control. Each constructor fixes the one function its kind serves. WriteFields and ReadFields are
 * called from the base class's pack, unpack and store operations; they handle the base part first,
 * then a version byte and one value of their own. The two must keep the same field order, since
 * nothing else describes the layout.
 */
#include "ZEMCommon/SoftSettings/cSceneSoftSettings.h"

#include "ZEMCommon/SoftSettings/cSoftSettingForms.h"

// ---- scene recall ----

cSceneRecallSoftSetting::cSceneRecallSoftSetting(UWORD scene, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionSceneRecall, colour, SoftFunctionSet(eSoftFunctionSceneRecall))
    , mSceneNumber(scene)
{
    CheckScene();
}

// Written out rather than defaulted so that a copy made by CreateNewCopy has its scene number
// checked as well.
cSceneRecallSoftSetting::cSceneRecallSoftSetting(const cSceneRecallSoftSetting& other)
    : cSoftSetting(other)
    , mSceneNumber(other.mSceneNumber)
{
    CheckScene();
}

void cSceneRecallSoftSetting::CheckScene() const
{
    // Scene numbers start at 0, so 499 passes and 500 is traced. The check only reports; the
    // setting keeps the number it was given.
    if (mSceneNumber >= cNumberOfScenes)
        KV_ERR("Scene exceeds maximum");
}

cSoftSetting* cSceneRecallSoftSetting::CreateNewCopy() const
{
    return new cSceneRecallSoftSetting(*this);
}

bool cSceneRecallSoftSetting::operator==(const cSoftSetting& other) const
{
    // The cast gives null for a setting of another kind, so the comparison answers false before
    // any scene number is looked at.
    const auto* recall = dynamic_cast<const cSceneRecallSoftSetting*>(&other);
    return recall && cSoftSetting::operator==(other) && mSceneNumber == recall->mSceneNumber;
}

void cSceneRecallSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cSoftSetting::WriteFields(out);
    out.Version(cVersion);
    // Brings the message form to 6 bytes: function, base version, colour, this version and two for
    // the scene. Scene 300 (0x012C) goes out as 01 2C in a message and as 2C 01 in a slot.
    out.Word(mSceneNumber);
}

bool cSceneRecallSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    if (!cSoftSetting::ReadFields(in) || !in.Version(cVersion, cVersion, version))
        return false;
    mSceneNumber = in.Word();
    return true;
}

// ---- scene go ----

cSceneGoSoftSetting::cSceneGoSoftSetting(bool autoIncrement, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionSceneGo, colour, SoftFunctionSet(eSoftFunctionSceneGo))
    , mAutoIncrement(autoIncrement)
{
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

void cSceneGoSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cSoftSetting::WriteFields(out);
    out.Version(cVersion);
    out.Bool(mAutoIncrement);
}

bool cSceneGoSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    if (!cSoftSetting::ReadFields(in) || !in.Version(cVersion, cVersion, version))
        return false;
    mAutoIncrement = in.Bool();
    return true;
}

// ---- scene control ----

cSceneControlSoftSetting::cSceneControlSoftSetting(eSceneControlMode mode, eRGBLEDColours colour)
    : cSoftSetting(eSoftFunctionSceneControl, colour, SoftFunctionSet(eSoftFunctionSceneControl))
    , mMode(mode)
{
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

void cSceneControlSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cSoftSetting::WriteFields(out);
    out.Version(cVersion);
    out.Byte(static_cast<UBYTE>(mMode));
}

bool cSceneControlSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    if (!cSoftSetting::ReadFields(in) || !in.Version(1, cVersion, version))
        return false;
    const UBYTE mode = in.Byte();
    // Version 1 numbers must be translated, because the same byte means something else now: a
    // version 1 byte of 0 becomes next (3), while in version 2 a 0 is store. Packing the setting
    // again writes version 2 with the new number.
    if (version >= 2)
        mMode = static_cast<eSceneControlMode>(mode);
    else if (mode == 0)
        mMode = eSceneControlNext;
    else if (mode == 1)
        mMode = eSceneControlPrevious;
    else
    {
        // A read that ran out of bytes is left to the caller, which checks the reader; only a byte
        // really received is reported as an invalid mode.
        if (!in.Failed())
            KV_ERR("Invalid Version 1 Scene control mode: %d.", int(mode));
        mMode = eSceneControlNext;
    }
    return true;
}
