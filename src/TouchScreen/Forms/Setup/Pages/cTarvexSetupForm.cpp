/*
 * Supplies the Tarvex page's tab table to the shared page base and handles the one meta tab that
 * does not follow the rule of one form per sub tab. For Mute Groups, ShowOwnTab steps in and
 * ShowMuteGroupsTab puts a single form behind all eight sub tabs, telling it which group to show.
 * The other meta tabs are left to the base, which makes their forms on first showing.
 */
#include "TouchScreen/Forms/Setup/Pages/cTarvexSetupForm.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QCoreApplication>

namespace
{
QVector<cSetupPage::sMetaTab> TarvexTabs()
{
    using F = eSetupForm;
    // Rows must stay in eMetaTab order, because the enum values index them. Talkback and SigGen
    // both have sub tabs labelled Assign and Settings, so these carry explicit object names; the
    // default of label plus "Tab" would give both groups an "AssignTab". The null help tag of Mute
    // Groups leaves the second help tag as it was.
    return {
        {"Config",
         "ConfigSetup",
         {{"Mixer Config", F::MixerConfig},
          {"Input Stereos", F::StereoConfig},
          {"Name & Colour", F::NameAndColour},
          {"Network", F::Network},
          {"User Profiles", F::UserProfiles}}},
        {"Audio", "AudioSetup", {{"I/O Port", F::TarvexOptionCards}, {"Audio Sync", F::TarvexAudioSync}}},
        {"Talkback",
         "TalkbackSetup",
         {{"Assign", F::TalkbackAssign, "TalkbackAssignTab"},
          {"Settings", F::TalkbackSettings, "TalkbackSettingsTab"}}},
        {"Mute Groups",
         nullptr,
         {{"1", F::MuteGroups, nullptr, false},
          {"2", F::MuteGroups, nullptr, false},
          {"3", F::MuteGroups, nullptr, false},
          {"4", F::MuteGroups, nullptr, false},
          {"5", F::MuteGroups, nullptr, false},
          {"6", F::MuteGroups, nullptr, false},
          {"7", F::MuteGroups, nullptr, false},
          {"8", F::MuteGroups, nullptr, false}}},
        {"SigGen",
         "SigGenSetup",
         {{"Assign", F::SigGenAssign, "SigGenAssignTab"}, {"Settings", F::SigGenSettings, "SigGenSettingsTab"}}},
        {"IP Controller",
         "IPControllerSetup",
         {{"Device Manager", F::TarvexIPControllerSelect},
          {"Quick Setup", F::TarvexIPControllerStripAssign},
          {"Advanced", F::TarvexIPControllerCustomise},
          {"Simulator", F::TarvexIPControllerSimulator}}},
    };
}
}

cTarvexSetupForm::cTarvexSetupForm(cTouchScreenServices& services, QWidget* parent, tSetupFormMaker maker)
    : cSetupPage(services, TOUCH_SCREEN_TYPE_UNIFIED, std::move(maker), parent)
{
    Build("TarvexSetup", "TarvexSetupForm", QCoreApplication::translate("cTarvexSetupForm", "Tarvex", "Page title"),
          TarvexTabs(), "No active tab during call to change tab", SHARE_SUB_TAB_WIDTH);
}

void cTarvexSetupForm::SetScreenState(eScreenState state)
{
    // Index 1 is Audio Sync, the second entry of the Audio row; it has to follow if that row is
    // reordered.
    if (state == SCREEN_STATE_TARVEX_AUDIO_SYNC)
        ShowTabs(AUDIO_TAB, 1);
    else
        DebugErrTrace("TouchScreen/Forms/Setup/Pages/TarvexSetupForm", __LINE__, __PRETTY_FUNCTION__,
                      "Unknown screen state %d", int(state));
}

// Returning true tells the base that the tab has been shown here; false leaves it to the usual one
// form per sub tab.
bool cTarvexSetupForm::ShowOwnTab(int meta)
{
    if (meta != MUTE_GROUPS_TAB)
        return false;
    ShowMuteGroupsTab();
    return true;
}

void cTarvexSetupForm::ShowMuteGroupsTab()
{
    // One form for the eight groups, told which group each time it is shown.
    if (!mMuteGroups)
    {
        // MakeForm returns a form that is not yet a child form, so AddChildForm has to follow
        // before it is used as one.
        mMuteGroups = MakeForm(eSetupForm::MuteGroups, nullptr);
        AddChildForm(mMuteGroups);
        // All eight entries point at the same form, so GetTabForm gives the same pointer for each
        // group once the first has been shown.
        for (int group = 0; group < 8; ++group)
            SetTabForm(MUTE_GROUPS_TAB, group, mMuteGroups);
    }
    // The group number is the zero-based sub tab index: the tab labelled "3" gives 2, and
    // SetMuteGroupNumber receives 2.
    const int group = ActiveSubIndex(MUTE_GROUPS_TAB);
    GetSubTabWidget()->LazyLoadTab(GetSubTab(MUTE_GROUPS_TAB, group));
    UpdateActiveChildAndInform(mMuteGroups);
    // A form without the select interface, such as the maker's empty one, is still shown but gets
    // no group number.
    if (auto* select = dynamic_cast<iMuteGroupSelectForm*>(mMuteGroups))
        select->SetMuteGroupNumber(UBYTE(group));
}
