/*
 * Builds, copies, compares and serialises the settings of keys that act on one channel strip. The
 * strip's key lives in the base class, and the derived classes add PAFL, scene, level or
 * destination data to it. Writing and reading both handle the base class first, so a record grows
 * from the base part outwards, and each part written here starts with its own version. The reader
 * must take the fields in exactly the order the writer put them out, and a refusal in an inner
 * part stops the parts around it.
 */
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"

#include "ZEMCommon/SoftSettings/cSoftSettingForms.h"

// ---- channel based ----

cChannelBasedSoftSetting::cChannelBasedSoftSetting(eSoftFunction function, sChannelStripKey key, eRGBLEDColours colour)
    : cChannelBasedSoftSetting(function, key, colour,
                               SoftFunctionSet(eSoftFunctionOn, eSoftFunctionMute, eSoftFunctionSel, eSoftFunctionMix,
                                               eSoftFunctionTalkbackAssign, eSoftFunctionMuteGroup,
                                               eSoftFunctionMuteGroupOn))
{
}

// Derived classes come in here with their own set of served functions, while the public
// constructor fills in the set for the plain channel functions. A send level setting, for example,
// hands its two functions through the level class to this point.
cChannelBasedSoftSetting::cChannelBasedSoftSetting(eSoftFunction function, sChannelStripKey key, eRGBLEDColours colour,
                                                   tSoftFunctionSet served)
    : cSoftSetting(function, colour, served)
    , mKey(key)
{
    // Type and number are tested separately: DCA 23 fails only the number test, while a strip of
    // another type with number 24 fails only the type test. The key is already stored by then,
    // whatever the tests find.
    if (function == eSoftFunctionMuteGroup || function == eSoftFunctionMuteGroupOn)
    {
        if (key.mType != eChannelStripDCA)
            KV_ERR("Cannot create mute group soft setting on a non-DCA Channel type");
        if (key.mNumber < cFirstMuteGroupNumber || key.mNumber > cLastMuteGroupNumber)
            KV_ERR("Cannot create mute group soft setting on a non-mute group channel");
    }
}

cSoftSetting* cChannelBasedSoftSetting::CreateNewCopy() const
{
    return new cChannelBasedSoftSetting(*this);
}

bool cChannelBasedSoftSetting::operator==(const cSoftSetting& other) const
{
    // The cast gives null for an unrelated class, which ends the comparison before the key is
    // touched. It also succeeds for classes derived from this one, whose extra fields are not
    // looked at here; they override the operator to compare them.
    const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&other);
    return channel && cSoftSetting::operator==(other) && mKey == channel->mKey;
}

void cChannelBasedSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cSoftSetting::WriteFields(out);
    out.Version(cVersion);
    out.Key(mKey);
}

bool cChannelBasedSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    // The base part must be consumed before this version is reached. Passing the same bound twice
    // accepts the current version only, and a refused one leaves mKey as it was.
    if (!cSoftSetting::ReadFields(in) || !in.Version(cVersion, cVersion, version))
        return false;
    mKey = in.Key();
    return true;
}

// ---- PAFL ----

cPAFLSoftSetting::cPAFLSoftSetting(sChannelStripKey key, eRGBLEDColours colour, UBYTE pafl, bool followSurface)
    : cChannelBasedSoftSetting(eSoftFunctionPAFL, key, colour, SoftFunctionSet(eSoftFunctionPAFL))
    , mPAFLNumber(pafl)
    , mFollowSurface(followSurface)
{
}

cSoftSetting* cPAFLSoftSetting::CreateNewCopy() const
{
    return new cPAFLSoftSetting(*this);
}

bool cPAFLSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* pafl = dynamic_cast<const cPAFLSoftSetting*>(&other);
    // This goes round the base class operators, so the function has to be tested here by hand. Two
    // settings that differ only in colour are equal, but a different PAFL number or follow flag
    // separates them.
    return pafl && other.GetFunction() == eSoftFunctionPAFL && GetChannelStripKey() == pafl->GetChannelStripKey() &&
           mPAFLNumber == pafl->mPAFLNumber && mFollowSurface == pafl->mFollowSurface;
}

void cPAFLSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cChannelBasedSoftSetting::WriteFields(out);
    // This cVersion is the class's own 2, which hides the base class's 1. The base part has
    // already written its 1 ahead of the key, so the two versions can change independently.
    out.Version(cVersion);
    out.Byte(mPAFLNumber);
    out.Bool(mFollowSurface);
}

bool cPAFLSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    // Versions 1 and 2 are both accepted, so the version found has to be handed on to
    // ReadFollowSurface below.
    if (!cChannelBasedSoftSetting::ReadFields(in) || !in.Version(1, cVersion, version))
        return false;
    mPAFLNumber = in.Byte();
    mFollowSurface = ReadFollowSurface(in, version);
    return true;
}

// ---- PAFL combination ----

cPAFLComboSoftSetting::cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType type, eRGBLEDColours colour,
                                             UBYTE pafl, bool followSurface)
    : cChannelBasedSoftSetting(eSoftFunctionSelMixPAFL, key, colour, cServedFunctions)
    , mComboType(type)
    , mSceneNumber(cNoScene)
    , mPAFLNumber(pafl)
    , mFollowSurface(followSurface)
{
}

// The function passed to the base here is what later makes HasSceneNumber true, and with it the
// scene word a part of the record.
cPAFLComboSoftSetting::cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType type, UWORD scene,
                                             eRGBLEDColours colour, UBYTE pafl, bool followSurface)
    : cChannelBasedSoftSetting(eSoftFunctionSelMixPAFLScene, key, colour, cServedFunctions)
    , mComboType(type)
    , mSceneNumber(scene)
    , mPAFLNumber(pafl)
    , mFollowSurface(followSurface)
{
}

cSoftSetting* cPAFLComboSoftSetting::CreateNewCopy() const
{
    // The copy goes through the scene constructor, so a copy of a function 6 setting reports
    // function 18 and carries 0xFFFF as its scene. It still compares equal to its original,
    // because the comparison takes either function.
    return new cPAFLComboSoftSetting(GetChannelStripKey(), mComboType, mSceneNumber, GetLEDColour(), mPAFLNumber,
                                     mFollowSurface);
}

bool cPAFLComboSoftSetting::operator==(const cSoftSetting& other) const
{
    const auto* combo = dynamic_cast<const cPAFLComboSoftSetting*>(&other);
    // Functions 6 and 18 can match each other, but the scene still counts: a function 6 setting
    // holding 0xFFFF does not equal a function 18 setting with scene 5.
    return combo &&
           (other.GetFunction() == eSoftFunctionSelMixPAFL || other.GetFunction() == eSoftFunctionSelMixPAFLScene) &&
           GetChannelStripKey() == combo->GetChannelStripKey() && mComboType == combo->mComboType &&
           mSceneNumber == combo->mSceneNumber && mPAFLNumber == combo->mPAFLNumber &&
           mFollowSurface == combo->mFollowSurface;
}

void cPAFLComboSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cChannelBasedSoftSetting::WriteFields(out);
    out.Version(cVersion);
    out.Byte(static_cast<UBYTE>(mComboType));
    out.Byte(mPAFLNumber);
    out.Bool(mFollowSurface);
    // The scene word comes last, so the records of both functions have the same layout up to here.
    if (HasSceneNumber())
        out.Word(mSceneNumber);
}

bool cPAFLComboSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    if (!cChannelBasedSoftSetting::ReadFields(in) || !in.Version(1, cVersion, version))
        return false;
    mComboType = static_cast<ePAFLComboType>(in.Byte());
    mPAFLNumber = in.Byte();
    mFollowSurface = ReadFollowSurface(in, version);
    // The function decides whether a word is left to read, so it must be right before this test.
    // For function 6 nothing is read and the scene keeps the value it already had.
    if (HasSceneNumber())
        mSceneNumber = in.Word();
    return true;
}

// ---- level ----

cLevelSoftSetting::cLevelSoftSetting(eSoftFunction function, sChannelStripKey key, UWORD minimum, UWORD maximum,
                                     eRGBLEDColours colour)
    : cLevelSoftSetting(function, key, minimum, maximum, colour,
                        SoftFunctionSet(eSoftFunctionLevelUp, eSoftFunctionLevelDown))
{
}

// Lets cSendLevelSoftSetting reuse the two limits while serving functions 9 and 10 instead of 7
// and 8.
cLevelSoftSetting::cLevelSoftSetting(eSoftFunction function, sChannelStripKey key, UWORD minimum, UWORD maximum,
                                     eRGBLEDColours colour, tSoftFunctionSet served)
    : cChannelBasedSoftSetting(function, key, colour, served)
    , mMinimum(minimum)
    , mMaximum(maximum)
{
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

void cLevelSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    cChannelBasedSoftSetting::WriteFields(out);
    out.Version(cVersion);
    out.Word(mMinimum);
    out.Word(mMaximum);
}

bool cLevelSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    // Neither limit changes when the channel part or this version is refused.
    if (!cChannelBasedSoftSetting::ReadFields(in) || !in.Version(cVersion, cVersion, version))
        return false;
    mMinimum = in.Word();
    mMaximum = in.Word();
    return true;
}

// ---- send level ----

cSendLevelSoftSetting::cSendLevelSoftSetting(eSoftFunction function, sChannelStripKey source,
                                             sChannelStripKey destination, UWORD minimum, UWORD maximum,
                                             eRGBLEDColours colour)
    : cLevelSoftSetting(function, source, minimum, maximum, colour,
                        SoftFunctionSet(eSoftFunctionSendLevelUp, eSoftFunctionSendLevelDown))
    , mDestination(destination)
{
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

void cSendLevelSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    // The classes here give the record three nested parts: version and source key, version and two
    // limits, then version and destination key. The source is simply the key held by the channel
    // class.
    cLevelSoftSetting::WriteFields(out);
    out.Version(cVersion);
    out.Key(mDestination);
}

bool cSendLevelSoftSetting::ReadFields(cSoftSettingReader& in)
{
    UBYTE version = 0;
    // The level part reads the source key and both limits first, so these may already be replaced
    // when this version is refused; only the destination is then still the old one.
    if (!cLevelSoftSetting::ReadFields(in) || !in.Version(cVersion, cVersion, version))
        return false;
    mDestination = in.Key();
    return true;
}
