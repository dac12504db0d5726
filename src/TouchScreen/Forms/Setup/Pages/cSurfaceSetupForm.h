#pragma once

// The control surface's setup page: its controls, audio (with the USB audio
// recorder and player), network and external screen, and IP controllers; it
// also ties the touch-screen rotary to the display brightness when the shell
// asks.

#include "TouchScreen/Forms/Setup/Pages/cSetupPage.h"

class cSurfaceSetupForm : public cSetupPage, public iTFTBrightnessForm
{
    Q_OBJECT

public:
    enum eMetaTab
    {
        CONTROL_TAB,
        AUDIO_TAB,
        CONFIG_TAB,
        IP_CONTROLLER_TAB
    };
    enum eControlTab
    {
        STRIP_ASSIGN_TAB,
        SOFT_KEYS_TAB,
        SURFACE_PREFS_TAB,
        DIMMER_TAB,
        DCA_SPILLS_TAB
    };
    enum eAudioTab
    {
        PAFL_TAB,
        IO_PORT_TAB,
        AUDIO_SYNC_TAB,
        METERING_BALLISTICS_TAB,
        USB_AUDIO_TAB
    };
    enum eConfigTab
    {
        NETWORK_TAB,
        EXTERNAL_SCREEN_TAB
    };

    cSurfaceSetupForm(cTouchScreenServices& services, eTouchScreenType type, QWidget* parent,
                      tSetupFormMaker maker = {});

    void SetScreenState(eScreenState state) override;
    void ConnectTFTBrightnessControl() override;

protected:
    void FormMade(eSetupForm form, cFormBase* made) override;
    bool NetworkOfSurface() const override { return true; }
};
