#pragma once

// The program's screen scaling: the factor the touch screen and every skinned
// element are drawn at, taken from the stored touch-screen size (a fraction
// of the range the default screen allows) and applied to the graphics, the
// fonts and the QML views. GUI thread only.

class cApplicationScreenScaling
{
public:
    static constexpr int cTouchScreenWidth = 1024;
    static constexpr int cTouchScreenHeight = 768;

    // Reads the stored size, cuts the factor to a multiple of 1/50 and
    // applies it everywhere.
    static void Apply();
    // The factor the stored size asks for, not yet cut; or the one set to be
    // used whatever is stored.
    static float StoredFactor();
    // A factor used instead of the stored size's (the help writer lays the
    // bubbles out at the scales users see, whatever screen it runs on); 0:
    // none, the stored size's.
    static void SetFixedFactor(float factor) { sFixed = factor; }
    // The factor applied last.
    static float Applied() { return sApplied; }

    static float ScalingToSizeFraction(float scaling, int screenHeight);
    static float SizeFractionToScaling(float fraction, int screenHeight);
    static float Cut(float scaling);
    // The full height of the primary screen, not only its available part.
    static int PrimaryScreenHeight();
    static float RequiredTouchScreenHeight();

private:
    static float sApplied;
    static float sFixed;
};
