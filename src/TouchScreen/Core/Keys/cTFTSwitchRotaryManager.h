#pragma once

// Follows the surface's ten screen-select keys beside the touch screen: a
// press becomes the section (TFT state) the touch screen shows, the key of
// the section held is lit, and the window is told of each new section
// through TFTSwitchStateChanged. Pressing the key of the section already
// shown goes back to processing (or, on a settings screen, to none); pressing
// Processing again clears the surface's channel selection. Holding Setup
// Surface for 50 ticks (a second) also opens the surface setup's dimmer
// page.
//
// Threads: key messages, ticks and value requests arrive on the message
// pump; the section changes only on the manager's own (GUI) thread, reached
// through the queued RequestTFTStateChange and SetupTimerOnEventThread, and
// the window hears TFTSwitchStateChanged there, emitted once the change is
// made and out of the dispatch lock. LED and deselect messages sent from the
// GUI thread go under the dispatch lock. The hold flag and
// counter are atomic, so the on-screen keys (TFTSwitchChangedFromUI) may
// press from the GUI thread too.

#include "Common/Qt/eAppType.h"
#include "KVNet/Core/cNetObject.h"
#include "TouchScreen/Core/Dialog/MenuHandlerKinds.h"
#include "TouchScreen/Core/TouchScreenStates.h"

#include <QObject>

#include <atomic>
#include <string>

// What the key manager asks of the touch-screen window itself.
class iTFTSwitchWindow
{
public:
    virtual ~iTFTSwitchWindow() = default;
    // Opens a sub-screen of the section shown.
    virtual void SetScreenState(eScreenState state) = 0;
};

class cTFTSwitchRotaryManager : public QObject, public cNetObject, public iScreenSelectKeys
{
    Q_OBJECT

public:
    static constexpr char cObjectName[] = "TFT Switch Rotary Manager Name";
    static constexpr int cNumberOfKeys = 10;
    // The section held.
    static constexpr UWORD P_STATE = PARAMETER_BASE;
    // Key n's state arrives on P_FIRST_KEY + n; LED n's is informed on P_FIRST_LED + n.
    static constexpr UWORD P_FIRST_KEY = PARAMETER_BASE + 1;
    static constexpr UWORD P_FIRST_LED = P_FIRST_KEY + cNumberOfKeys;
    // Three zero bytes to the surface's bank switcher: no channel selected.
    static constexpr UWORD P_DESELECT_CHANNEL = P_FIRST_LED + cNumberOfKeys;
    static constexpr UWORD cNumberOfParameters = P_DESELECT_CHANNEL - PARAMETER_BASE + 1;
    // Ticks of 20 ms that Setup Surface is held to open the dimmer page.
    static constexpr int cHoldTicks = 50;

    // window: borrowed, may be null (no sub-screen is opened). The prefix is
    // the surface's object-name prefix ("" for this program's own surface);
    // a name it cannot make is traced and not linked. Queues the links of
    // the keys, the LEDs and the deselect message.
    cTFTSwitchRotaryManager(iTFTSwitchWindow* window, eAppType appType, const std::string& surfacePrefix);
    // Darkens the LED of the section held.
    ~cTFTSwitchRotaryManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    eTFTSwitchStates GetTFTState() const override { return mState; }
    bool IsHoldingSetupSurface() const { return mHolding; }

public slots:
    // GUI thread: chooses a section, as a key press does.
    void SetTFTState(eTFTSwitchStates state) override;
    void DeselectChannel() override;

signals:
    void RequestTFTStateChange(eTFTSwitchStates state);
    void TFTSwitchStateChanged(eTFTSwitchStates state);
    void SetupTimerOnEventThread();

private slots:
    // A press or release of an on-screen key, as one of the surface's.
    void TFTSwitchChangedFromUI(eTFTSwitchStates state, bool pressed);
    void SetupTimer();

private:
    void KeyChanged(eTFTSwitchStates state, bool pressed);
    void CreateLinks(const std::string& surfacePrefix);
    void SendLED(eTFTSwitchStates state, bool lit);
    static UWORD LEDMethod(eTFTSwitchStates state);

    // Changed on the GUI thread only; read by the pump's value requests.
    std::atomic<eTFTSwitchStates> mState{TFT_STATE_NONE};
    iTFTSwitchWindow* mWindow;
    eAppType mAppType;
    std::atomic<int> mHoldCounter{0};
    std::atomic<bool> mHolding{false};
};
