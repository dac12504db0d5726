#pragma once

// Board drivers for a surface without boards: they keep what the strips ask
// them to show (texts cut to each line's width, icons, the bar under the
// text, backlight, peak and gain-reduction LEDs) and log every call, so the
// offline surface and the tests read the strips back.

#include "Surface/Core/Panel/iSurfaceDisplayParts.h"
#include "Surface/Core/Strips/iChannelStripParts.h"

#include <string>
#include <vector>

class cOfflineStripDisplayDriver : public iSurfaceDisplayPart, public iStripDisplayDriver
{
public:
    static constexpr int cNumberOfLines = 4;
    static constexpr int cNumberOfIcons = 5;
    static constexpr int cLineWidths[cNumberOfLines] = {5, 6, 7, 4};

    struct sStrip
    {
        std::string mLines[cNumberOfLines];
        bool mIcons[cNumberOfIcons] = {};
        // LOWER_DISPLAY_OFF after EyebrowOff.
        eLowerDisplayType mEyebrow = LOWER_DISPLAY_OFF;
        UBYTE mSegments = 0;
    };

    void SetText(UBYTE position, eLCDRect line, const char* text, UBYTE xOffset, UBYTE yOffset) override;
    void SetIcon(UBYTE position, eLCDIcon icon, bool on) override;
    void SetDCA(UBYTE position, bool on) override;
    void EyebrowOff(UBYTE position) override;
    void ShowGain(UBYTE position, UBYTE segments) override;
    void ShowTrim(UBYTE position, UBYTE segments) override;
    void ShowPan(UBYTE position, UBYTE segments) override;
    void ShowLev(UBYTE position, UBYTE segments) override;
    void ShowGeneric(UBYTE position, UBYTE segments) override;

    // A position off the board gives an empty strip.
    const sStrip& Strip(UBYTE position) const;
    const std::vector<std::string>& Calls() const { return mCalls; }
    void ClearCalls() { mCalls.clear(); }

private:
    sStrip* Find(UBYTE position, const char* call);
    void Eyebrow(UBYTE position, eLowerDisplayType type, UBYTE segments, const char* call);

    sStrip mStrips[cStripsPerBoard];
    std::vector<std::string> mCalls;
};

class cOfflineStripLEDDriver : public iSurfaceLockablePart, public iStripLEDDriver
{
public:
    static constexpr UBYTE cFullGRLEDs = 6;
    static constexpr UBYTE cReducedGRLEDs = 4;

    cOfflineStripLEDDriver(UBYTE numberOfStrips, bool reduced);

    void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour) override;
    void SetChannelPeakLED(UBYTE strip, bool on) override;
    // Counts above the variant's LEDs light them all.
    void SetGRMeterLEDs(UBYTE strip, UBYTE count) override;
    bool GetIsTenvi() const override { return mReduced; }

    // Strips off the surface read as dark.
    eLCDBacklightColours GetBacklight(UBYTE strip) const;
    bool GetPeakLED(UBYTE strip) const;
    UBYTE GetGRLEDs(UBYTE strip) const;
    const std::vector<std::string>& Calls() const { return mCalls; }
    void ClearCalls() { mCalls.clear(); }

private:
    struct sStrip
    {
        eLCDBacklightColours mBacklight = eLCDBacklightOff;
        bool mPeak = false;
        UBYTE mGRLEDs = 0;
    };
    bool mReduced;
    std::vector<sStrip> mStrips;
    std::vector<std::string> mCalls;
};
