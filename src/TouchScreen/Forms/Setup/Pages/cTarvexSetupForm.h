#pragma once

// The Tarvex's setup page: configuration, audio, talkback, the eight mute
// groups on one shared form, the signal generator and the IP controllers.

#include "TouchScreen/Forms/Setup/Pages/cSetupPage.h"

class cTarvexSetupForm : public cSetupPage
{
    Q_OBJECT

public:
    enum eMetaTab
    {
        CONFIG_TAB,
        AUDIO_TAB,
        TALKBACK_TAB,
        MUTE_GROUPS_TAB,
        SIG_GEN_TAB,
        IP_CONTROLLER_TAB
    };

    cTarvexSetupForm(cTouchScreenServices& services, QWidget* parent, tSetupFormMaker maker = {});

    void SetScreenState(eScreenState state) override;

protected:
    bool ShowOwnTab(int meta) override;

private:
    void ShowMuteGroupsTab();

    cFormBase* mMuteGroups = nullptr;
};
