#pragma once

// The settings of keys that act on one channel strip: on, mute, select, mix,
// talkback assign and the mute groups; PAFL; the selection, mix and PAFL
// combination; level and send level steps.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

// Which parts a combination key drives besides PAFL.
enum ePAFLComboType : int
{
    ePAFLComboSelMixPAFL = 0,
    ePAFLComboMixPAFL = 1,
    ePAFLComboSelPAFL = 2,
    ePAFLComboPAFLOnly = 3,
};

// Functions 1, 2, 3, 4, 11, 21 and 22. A mute group is addressed as DCA
// (type 13) number 24 to 31.
class cChannelBasedSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE cVersion = 1;
    static constexpr UBYTE cFirstMuteGroupNumber = 24;
    static constexpr UBYTE cLastMuteGroupNumber = 31;

    cChannelBasedSoftSetting(eSoftFunction function, sChannelStripKey key, eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

    sChannelStripKey GetChannelStripKey() const { return mKey; }

protected:
    cChannelBasedSoftSetting(eSoftFunction function, sChannelStripKey key, eRGBLEDColours colour,
                             tSoftFunctionSet served);
    cChannelBasedSoftSetting(const cChannelBasedSoftSetting&) = default;

    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    sChannelStripKey mKey;
};

// Function 5.
class cPAFLSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UBYTE cVersion = 2;

    cPAFLSoftSetting(sChannelStripKey key, eRGBLEDColours colour, UBYTE pafl, bool followSurface);

    cSoftSetting* CreateNewCopy() const override;
    // The colour is left out.
    bool operator==(const cSoftSetting& other) const override;

    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }

protected:
    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

// Functions 6 (no scene number: it holds 0xFFFF) and 18 (with one).
class cPAFLComboSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UBYTE cVersion = 2;
    static constexpr UWORD cNoScene = 0xFFFF;
    static constexpr tSoftFunctionSet cServedFunctions =
        SoftFunctionSet(eSoftFunctionSelMixPAFL, eSoftFunctionSelMixPAFLScene);

    // Function 6.
    cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType type, eRGBLEDColours colour, UBYTE pafl,
                          bool followSurface);
    // Function 18.
    cPAFLComboSoftSetting(sChannelStripKey key, ePAFLComboType type, UWORD scene, eRGBLEDColours colour, UBYTE pafl,
                          bool followSurface);

    // Always function 18, keeping the scene number.
    cSoftSetting* CreateNewCopy() const override;
    // Any function 6 or 18; the colour is left out.
    bool operator==(const cSoftSetting& other) const override;

    ePAFLComboType GetComboType() const { return mComboType; }
    UWORD GetSceneNumber() const { return mSceneNumber; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetFollowSurface() const { return mFollowSurface; }

protected:
    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    bool HasSceneNumber() const { return GetFunction() == eSoftFunctionSelMixPAFLScene; }

    ePAFLComboType mComboType;
    UWORD mSceneNumber;
    UBYTE mPAFLNumber;
    bool mFollowSurface;
};

// Functions 7 and 8: gain words (0x8000 unity, 0 off).
class cLevelSoftSetting : public cChannelBasedSoftSetting
{
public:
    static constexpr UBYTE cVersion = 1;

    cLevelSoftSetting(eSoftFunction function, sChannelStripKey key, UWORD minimum, UWORD maximum,
                      eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

    UWORD GetMinimumLevel() const { return mMinimum; }
    UWORD GetMaximumLevel() const { return mMaximum; }

protected:
    cLevelSoftSetting(eSoftFunction function, sChannelStripKey key, UWORD minimum, UWORD maximum, eRGBLEDColours colour,
                      tSoftFunctionSet served);
    cLevelSoftSetting(const cLevelSoftSetting&) = default;

    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    UWORD mMinimum;
    UWORD mMaximum;
};

// Functions 9 and 10: the send from the channel to the destination bus.
class cSendLevelSoftSetting : public cLevelSoftSetting
{
public:
    static constexpr UBYTE cVersion = 1;

    cSendLevelSoftSetting(eSoftFunction function, sChannelStripKey source, sChannelStripKey destination, UWORD minimum,
                          UWORD maximum, eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

    sChannelStripKey GetDestinationChannelStripKey() const { return mDestination; }

protected:
    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    sChannelStripKey mDestination;
};
