#pragma once

// "TouchScreen Setup Switch Manager": arbitrates between the surface's setup
// key and the touch screen's own setup screens. A setup screen asks for
// access first; while one holds it, the surface's setup switch is turned off
// and every report of the switch is answered with off. Anything that must
// end all setup states (a show recall starting, the windowed touch screen
// changing size) asks the holder to leave through ExitSetupState, and the
// holder gives access back itself.
//
// Threads: requests, cancels and ExitAnySetupState on the GUI thread; the
// switch's messages on the message pump, where SetupSwitchState is emitted
// (queued to GUI-thread receivers). The mode is one atomic value.

#include "KVNet/Core/cNetObject.h"

#include <QObject>

#include <atomic>
#include <string>

class cUISetupSwitchManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char cObjectName[] = "TouchScreen Setup Switch Manager";
    static constexpr UWORD cNumberOfParameters = 1;
    // The surface's setup switch, one byte.
    static constexpr UWORD cSetupSwitchMethod = PARAMETER_BASE + 0;

    // Who holds setup access.
    enum eSetupMode : int
    {
        NO_SETUP_MODE = 0,
        EAST_SETUP_MODE = 1,
        SOUTH_SETUP_MODE = 3,
        FORM_CONTEXT_MENU_SETUP_MODE = 4,
    };

    // surfacePrefix: the surface discovery object's name prefix (empty in
    // this process); a prefix that is not a unit's links nothing.
    explicit cUISetupSwitchManager(const std::string& surfacePrefix, const char* name = cObjectName);
    ~cUISetupSwitchManager() override;

    // False, changing nothing, while a mode holds access. Otherwise the mode
    // holds it (mode 0 grants and leaves no holder), the surface's switch is
    // sent off and SetupSwitchState(false) emitted.
    bool RequestSetupAccess(eSetupMode mode);
    // Gives access back when mode holds it; any other mode is traced.
    void CancelSetupAccess(eSetupMode mode);
    eSetupMode GetSetupMode() const { return mMode.load(); }
    // The switch as last reported to the setup screens (off while a mode
    // holds access).
    bool IsSwitchActive() const { return mSwitchActive.load(); }

    // The surface's switch reported active or not.
    void SwitchState(bool active);

    void EntrypointMessage(cKVNetMessage& message) override;

public Q_SLOTS:
    // Asks the holder, if any, to leave (ExitSetupState); the mode stays
    // until the holder cancels.
    void ExitAnySetupState();

Q_SIGNALS:
    void SetupSwitchState(bool Active);
    void ExitSetupState();

private:
    // Informs the surface's switch under the message-poll lock, from any
    // thread.
    void SendToSetupSwitch(bool active);

    std::atomic<eSetupMode> mMode{NO_SETUP_MODE};
    std::atomic<bool> mSwitchActive{false};
};
