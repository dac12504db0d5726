#pragma once

// Every picture file of the dynamics screens, in one list: the dynamics image
// cache loads them by these paths, and the build writes a stand-in for each
// (a flat colour of its own with a black one-pixel frame), so a probe tells
// every picture apart.

#include <QColor>

namespace DynamicsImageFiles
{
// F(id, file below ":/DynamicsImages/", width, height)
// clang-format off
#define DYNAMICS_IMAGE_FILES(F) \
    F(SkarnLogo, "Skarn_logo.png", 200, 60) \
    F(SkarnLogoSmall, "Skarn_logo_small.png", 120, 36) \
    F(SkarnLogoTiny, "Skarn_logo_tiny.png", 60, 18) \
    F(Background, "Background.png", 790, 560) \
    F(OverviewSidePanel, "Screen1_side_panel.png", 116, 308) \
    F(MBC4LowerPanel, "Screen3_btm_panel.png", 790, 212) \
    F(MBC3LowerPanel, "Screen3_bottom_panel_MB3.png", 790, 212) \
    F(DynEQLowerPanel, "Screen2_bottom_panel.png", 790, 212) \
    F(SideChain, "External_key_source_button.png", 90, 50) \
    F(SideChainActive, "External_key_source_button_active.png", 90, 50) \
    F(MasterTrim, "Master_trim.png", 116, 149) \
    F(FreqActive, "Freq_btn.png", 90, 63) \
    F(FreqInactive, "Freq_btn_off.png", 90, 63) \
    F(GainActive, "Gain_btn.png", 90, 63) \
    F(GainInactive, "Gain_btn_off.png", 90, 63) \
    F(HollowCentre16, "HollowCentre16.png", 16, 16) \
    F(BypassOff, "Bypass_off.png", 84, 30) \
    F(BypassOn, "Bypass_on.png", 84, 30) \
    F(SelfOn, "Self_btn_on.png", 60, 30) \
    F(SelfOff, "Self_btn_off.png", 60, 30) \
    F(ExtOn, "Ext_btn_on.png", 60, 30) \
    F(ExtOff, "Ext_btn_off.png", 60, 30) \
    F(WideOn, "Wide_btn_on.png", 60, 30) \
    F(WideOff, "Wide_btn_off.png", 60, 30) \
    F(SplitOn, "Split_btn_on.png", 60, 30) \
    F(SplitOff, "Split_btn_off.png", 60, 30) \
    F(SkarnOff, "SKARN_off.png", 116, 172) \
    F(SkarnOn, "SKARN_on.png", 116, 172) \
    F(DynEQOff, "DYNEQ_off.png", 86, 55) \
    F(DynEQOn, "DYNEQ_on.png", 86, 55) \
    F(MBC4Off, "Multi_BD4_off.png", 86, 55) \
    F(MBC4On, "MultiBD4_on.png", 86, 55) \
    F(MBC3Off, "Multi_BD3_off.png", 86, 55) \
    F(MBC3On, "MultiBD3_on.png", 86, 55) \
    F(LFOff, "LF_off.png", 98, 34) \
    F(LFOn, "LF_on.png", 98, 34) \
    F(LMOff, "LM_off.png", 98, 34) \
    F(LMOn, "LM_on.png", 98, 34) \
    F(MFOff, "MF_off.png", 98, 34) \
    F(MFOn, "MF_on.png", 98, 34) \
    F(HMOff, "HM_off.png", 98, 34) \
    F(HMOn, "HM_on.png", 98, 34) \
    F(HFOff, "HF_off.png", 98, 34) \
    F(HFOn, "HF_on.png", 98, 34) \
    F(LinkInactive, "Link_inactive_btn.png", 60, 30) \
    F(LinkActive, "Link_active_btn.png", 60, 30) \
    F(Rel, "Rel_btn.png", 60, 30) \
    F(RelActive, "Rel_active_btn.png", 60, 30) \
    F(Slope6, "Slope6_btn.png", 80, 26) \
    F(Slope18, "Slope18_btn.png", 80, 26) \
    F(Slope24, "Slope24_btn.png", 80, 26) \
    F(HardKneeUp, "Hard_Knee_actve_btn_active.png", 70, 30) \
    F(HardKneeDown, "Hard_Knee_actve_btn.png", 70, 30) \
    F(SoftKneeUp, "Soft_Knee_btn_acive.png", 70, 30) \
    F(SoftKneeDown, "Soft_Knee_btn.png", 70, 30) \
    F(BallisticsPeak, "Ballistics_btn_Peak.png", 80, 30) \
    F(BallisticsRMS, "Ballistics_btn_RMS.png", 80, 30) \
    F(BallisticsAutoPunch, "Ballistics_btn_AutoPunch.png", 80, 30) \
    F(BallisticsAutoOpto, "Ballistics_btn_AutoOpto.png", 80, 30) \
    F(BallisticsSlowAutoF, "Ballistics_btn_SlowAutoF.png", 80, 30) \
    F(BallisticsFastAutoF, "Ballistics_btn_FastAutoF.png", 80, 30) \
    F(Above, "Above_btn.png", 60, 30) \
    F(Below, "Below_btn.png", 60, 30) \
    F(St9Up, "St9_button_active.png", 60, 30) \
    F(St9Down, "St9_btn.png", 60, 30) \
    F(Fast9Up, "Fast_9_button_active.png", 60, 30) \
    F(Fast9Down, "Fast_9_button.png", 60, 30) \
    F(MasterTrimOff, "Master_trim_amount_off.png", 80, 40) \
    F(MasterTrimOn, "Master_trim_amount_on.png", 80, 40) \
    F(ThresholdInactive, "Thresh_level_inactive.png", 80, 40) \
    F(ThresholdActive, "Thresh_level_active.png", 80, 40) \
    F(GainLevelInactive, "Gain_level_inactive.png", 80, 40) \
    F(GainLevelActive, "Gain_level_active.png", 80, 40) \
    F(RatioInactive, "Ratio_level_inactive_btn.png", 80, 40) \
    F(RatioActive, "Ratio_level_active_btn.png", 80, 40) \
    F(AttackInactive, "Attack_btn_inactive.png", 80, 40) \
    F(AttackActive, "Attack_btn_active.png", 80, 40) \
    F(AttackDisabled, "Attack_btn_dissabled.png", 80, 40) \
    F(ReleaseInactive, "Release_btn_inactive.png", 80, 40) \
    F(ReleaseActive, "Release_button_active.png", 80, 40) \
    F(ReleaseDisabled, "Release_btn_dissabled.png", 80, 40) \
    F(WidthControl, "Width_control_button.png", 80, 40) \
    F(WidthControlActive, "Width_control_button_active.png", 80, 40)
// clang-format on

enum eFile : int
{
#define DYNAMICS_IMAGE_FILE_ID(id, file, width, height) id,
    DYNAMICS_IMAGE_FILES(DYNAMICS_IMAGE_FILE_ID)
#undef DYNAMICS_IMAGE_FILE_ID
    cFileCount
};

struct sFile
{
    const char* mName;
    int mWidth;
    int mHeight;
};

constexpr char cResourceFolder[] = "DynamicsImages/";

inline constexpr sFile cFiles[] = {
#define DYNAMICS_IMAGE_FILE_ROW(id, file, width, height) {file, width, height},
    DYNAMICS_IMAGE_FILES(DYNAMICS_IMAGE_FILE_ROW)
#undef DYNAMICS_IMAGE_FILE_ROW
};
static_assert(sizeof(cFiles) / sizeof(cFiles[0]) == cFileCount, "one row per file");

// The flat colour of file n; no two alike, none grey, black or white.
inline QColor FileColour(int file)
{
    return QColor::fromHsv((file * 37) % 360, 150 + (file % 4) * 30, 140 + (file % 3) * 50);
}
} // namespace DynamicsImageFiles
