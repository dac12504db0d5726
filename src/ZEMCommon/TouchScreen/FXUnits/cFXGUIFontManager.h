#pragma once

// The FX panels' text styles: one named style per use (an effect's input
// name, its back-panel labels, its library scroller, its value boxes...),
// each a font of the widget or project font manager with a colour of its
// own. Defines no font itself, so it is built again whenever those managers
// are: Init after theirs, Cleanup before the widgets that hold its styles
// may be trusted no more. GUI thread only.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

class cProjectFontManager;
class iUIStyles;

// S(member, family, base point size, weight, red, green, blue): weight N
// normal, B bold, LI light italic. "Arial" is the widget font manager's;
// every other family the project font manager's.
// clang-format off
#define FX_GUI_FONT_STYLES(S) \
    S(mDelayNameStyle, "ErasItcTEEMed", 12, B, 206, 207, 206) \
    S(mDelayLabelStyle, "Eras Medium ITC", 10, B, 206, 207, 206) \
    S(mSymphonicNameStyle, "Handwriting", 24, N, 0, 0, 0) \
    S(mSymphonicBackNameStyle, "Handwriting", 20, N, 0, 0, 0) \
    S(mSymphonicLabelStyle, "Arial", 12, N, 255, 255, 255) \
    S(mSymphonicLibraryStyle, "Good Times", 11, N, 0, 250, 0) \
    S(mDoublerNameStyle, "Arial", 13, N, 255, 255, 255) \
    S(mDoublerLabelStyle, "Arial", 12, N, 255, 255, 255) \
    S(mDoublerLibraryStyle, "Arial", 14, N, 255, 255, 255) \
    S(mChorusNameStyle, "Arial", 13, N, 30, 30, 30) \
    S(mChorusLabelStyle, "Arial", 12, N, 0, 0, 0) \
    S(mChorusLibraryStyle, "Arial", 14, N, 30, 30, 30) \
    S(mFlangerNameStyle, "GF Ordner Inverted", 10, N, 255, 255, 255) \
    S(mFlangerBackNameStyle, "GF Ordner Inverted", 9, N, 255, 255, 255) \
    S(mFlangerLabelStyle, "MicrogrammaDEEBolExt", 10, N, 239, 235, 239) \
    S(mFlangerLibraryStyle, "GF Ordner Inverted", 13, N, 255, 255, 255) \
    S(mTQRNameStyle, "ErasItcTEEMed", 14, N, 0, 0, 0) \
    S(mTQRLabelStyle, "Swis721 LtCn BT", 12, N, 230, 230, 230) \
    S(mTQRLibraryStyle, "Swis721 LtCn BT", 14, N, 48, 247, 2) \
    S(mTQRProgramNameStyle, "Swis721 LtCn BT", 14, LI, 230, 230, 230) \
    S(mTQRValueStyle, "Swis721 LtCn BT", 14, N, 230, 230, 230) \
    S(mTQRUnitsStyle, "Swis721 LtCn BT", 12, N, 230, 230, 230) \
    S(mTQRParameterLabelStyle, "Swis721 LtCn BT", 11, N, 230, 230, 230) \
    S(mTQRPageSwitchStyle, "Swis721 LtCn BT", 12, N, 230, 230, 230) \
    S(mTQRPageSwitchDisabledStyle, "Swis721 LtCn BT", 12, N, 140, 140, 140) \
    S(mTQRPageNameStyle, "Swis721 LtCn BT", 12, N, 230, 230, 230) \
    S(mTQRExpertOffStyle, "Swis721 LtCn BT", 12, N, 190, 190, 190) \
    S(mTQRExpertOnStyle, "Swis721 LtCn BT", 12, N, 230, 230, 230) \
    S(mSubHarmonicBackNameStyle, "Arial", 13, N, 255, 255, 255) \
    S(mSubHarmonicNameStyle, "Arial", 12, N, 255, 255, 255) \
    S(mSubHarmonicLibraryStyle, "Arial", 13, N, 255, 255, 255) \
    S(mGatedVerbNameStyle, "Arial", 13, N, 255, 255, 255) \
    S(mGatedVerbLabelStyle, "Arial Black", 10, N, 255, 255, 255) \
    S(mGatedVerbLibraryStyle, "Arial", 14, N, 255, 255, 255) \
    S(mPhaserNameStyle, "Digital-7", 12, N, 255, 0, 0) \
    S(mPhaserLabelStyle, "ErasItcTEEMed", 10, B, 255, 255, 255) \
    S(mPhaserLibraryStyle, "Digital-7", 13, N, 255, 0, 0) \
    S(mVocalShiftNameStyle, "Arial Narrow", 12, B, 50, 50, 50) \
    S(mVocalShiftLabelStyle, "Arial Narrow", 12, B, 235, 235, 235) \
    S(mVocalShiftLibraryStyle, "Arial Narrow", 12, B, 50, 50, 50) \
    S(mVocalShiftRotaryValueStyle, "Arial", 12, N, 100, 100, 100) \
    S(mPitchDoublerNameStyle, "Arial Narrow", 10, B, 50, 50, 50) \
    S(mPitchDoublerLabelStyle, "Arial Narrow", 12, B, 235, 235, 235) \
    S(mPitchDoublerLibraryStyle, "Arial Narrow", 12, B, 50, 50, 50) \
    S(mRotatorNameStyle, "Arial", 10, N, 255, 255, 255) \
    S(mRotatorLabelStyle, "Arial", 12, N, 255, 255, 255) \
    S(mRotatorLibraryStyle, "Arial", 11, N, 255, 255, 255) \
    S(mDeEsserNameStyle, "Bradley Hand ITC TT", 12, B, 29, 29, 29) \
    S(mDeEsserLabelStyle, "Arial", 12, N, 255, 255, 255) \
    S(mDeEsserLibraryStyle, "Bradley Hand ITC TT", 12, B, 29, 29, 29) \
    S(mDynamicEQNameStyle, "Arial", 11, N, 255, 255, 255) \
    S(mDynamicEQLabelStyle, "Arial", 12, N, 255, 255, 255) \
    S(mDynamicEQLibraryStyle, "Arial", 11, N, 255, 255, 255) \
    S(mDynamicEQSwitchStyle, "Arial", 10, N, 0, 0, 0) \
    S(mDynamicEQBandInOffStyle, "Arial", 10, N, 130, 130, 130) \
    S(mDynamicEQValueStyle, "Arial", 10, N, 0, 0, 0) \
    S(mDynamicEQUnitsStyle, "Arial", 9, N, 0, 0, 0) \
    S(mMultiBandCompNameStyle, "Arial", 10, N, 0, 0, 0) \
    S(mMultiBandCompLabelStyle, "Arial", 12, N, 0, 0, 0) \
    S(mMultiBandCompLibraryStyle, "Arial", 11, N, 0, 0, 0) \
    S(mMultiBandCompSwitchStyle, "Arial", 10, N, 0, 0, 0) \
    S(mMultiBandCompParameterLabelStyle, "Arial", 10, N, 80, 80, 80) \
    S(mMultiBandCompLinkLabelStyle, "Arial", 10, N, 80, 80, 80) \
    S(mMultiBandCompValueStyle, "Arial", 11, N, 0, 0, 0) \
    S(mMultiBandCompUnitsStyle, "Arial", 9, N, 0, 0, 0) \
    S(mTransientNameStyle, "Arial", 13, N, 30, 30, 30) \
    S(mTransientLabelStyle, "Arial", 12, N, 255, 255, 255) \
    S(mTransientLibraryStyle, "Arial", 14, N, 30, 30, 30) \
    S(mDistortionNameStyle, "Arial", 13, N, 30, 30, 30) \
    S(mDistortionLabelStyle, "Arial", 12, N, 0, 0, 0) \
    S(mBucketBrigadeNameStyle, "Arial", 12, N, 181, 166, 138) \
    S(mBucketBrigadeLabelStyle, "Arial", 12, N, 181, 166, 138) \
    S(mBucketBrigadeValueStyle, "Digital-7", 20, N, 197, 0, 57) \
    S(mStereoTapDelayNameStyle, "Arial", 12, N, 0, 0, 0) \
    S(mStereoTapDelayLabelStyle, "Arial", 12, N, 255, 255, 255) \
    S(mStereoTapDelayValueStyle, "Arial", 12, N, 255, 255, 255) \
    S(mStereoTapDelayUnitsStyle, "Arial", 12, N, 255, 255, 255) \
    S(mDimensionNameStyle, "Good Times", 10, N, 255, 26, 43)
// clang-format on

class cFXGUIFontManager
{
public:
    // Initialises the project font manager (and the widget font manager
    // beneath it) with the same factor and builds the styles; a second Init
    // keeps the first.
    static void Init(float fontScale);
    // Stops the program when called before Init or after Cleanup.
    static cFXGUIFontManager* Instance();
    // The styles, then the project and widget font managers; nothing at all
    // without Init.
    static void Cleanup();
    // The process's font managers, graphics and discovery, these styles
    // among them, as the forms' styles.
    static const iUIStyles& ProcessStyles();

    cFontManager* mFontManager;
    cProjectFontManager* mProjectFontManager;

#define FX_GUI_FONT_DECLARE(member, ...) sFontStyle member;
    FX_GUI_FONT_STYLES(FX_GUI_FONT_DECLARE)
#undef FX_GUI_FONT_DECLARE

private:
    // The factor is the managers' beneath; the styles only refer to them.
    explicit cFXGUIFontManager(float fontScale);

    static cFXGUIFontManager* instance;
};
