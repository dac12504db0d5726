#pragma once

// The settings of keys that name no channel: unused, tap tempo, custom MIDI,
// PAFL clear, DCA spill, and the IP controllers' layer and LCD-view keys.

#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include <vector>

// The kinds with nothing beyond function and colour: unused (0), LCD view
// (20) and DCA spill active (23).
class cPlainSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE cVersion = 1;

protected:
    using cSoftSetting::cSoftSetting;

    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;
};

// Function 0.
class cUnusedSoftSetting : public cPlainSoftSetting
{
public:
    explicit cUnusedSoftSetting(eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
};

// Function 20.
class cIPCtlrLCDViewSoftSetting : public cPlainSoftSetting
{
public:
    cIPCtlrLCDViewSoftSetting(eSoftFunction function, eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
};

// Function 23.
class cSpillsSoftSetting : public cPlainSoftSetting
{
public:
    explicit cSpillsSoftSetting(eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
};

// Function 19.
class cIPCtlrLayerSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE cVersion = 1;

    cIPCtlrLayerSoftSetting(eSoftFunction function, UBYTE layer, eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

    UBYTE GetLayer() const { return mLayer; }

protected:
    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    UBYTE mLayer;
};

// Function 12: the global tap tempo, or one side of FX unit 0 to 15.
class cTapTempoSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE cVersion = 1;
    static constexpr UBYTE cNumberOfFXUnits = 16;

    cTapTempoSoftSetting(bool global, UBYTE fxUnit, bool leftSide, eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

    bool GetGlobalMode() const { return mGlobal; }
    UBYTE GetFXUnit() const { return mFXUnit; }
    bool GetLeftSide() const { return mLeftSide; }

protected:
    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    // An FX unit from outside is one of the 16 (traced otherwise).
    static bool CheckFXUnit(UBYTE fxUnit);

    bool mGlobal;
    UBYTE mFXUnit;
    bool mLeftSide;
};

// Function 15.
class cPAFLClearSoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE cVersion = 2;

    cPAFLClearSoftSetting(UBYTE pafl, bool followSurface, eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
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

// Function 14: the bytes sent on press and on release, at most 15 each.
class cCustomMIDISoftSetting : public cSoftSetting
{
public:
    static constexpr UBYTE cVersion = 1;
    static constexpr int cMaxStringLength = 15;

    cCustomMIDISoftSetting(const std::vector<UBYTE>& press, const std::vector<UBYTE>& release, eRGBLEDColours colour);

    cSoftSetting* CreateNewCopy() const override;
    bool operator==(const cSoftSetting& other) const override;

    const std::vector<UBYTE>& GetPressString() const { return mPress; }
    const std::vector<UBYTE>& GetReleaseString() const { return mRelease; }

protected:
    void WriteFields(cSoftSettingWriter& out) const override;
    bool ReadFields(cSoftSettingReader& in) override;

private:
    static void WriteString(cSoftSettingWriter& out, const std::vector<UBYTE>& text);
    // Clears text, then reads a length and that many bytes; a length above
    // 15 is traced and refused.
    static bool ReadString(cSoftSettingReader& in, std::vector<UBYTE>& text);

    std::vector<UBYTE> mPress;
    std::vector<UBYTE> mRelease;
};
