/*
 * Turns key messages and ticks from the message pump into queued requests, and applies them on the
 * manager's own thread. Key messages and the on-screen keys meet in KeyChanged, which emits
 * RequestTFTStateChange; SetTFTState then settles the next section, moves the light from one LED
 * to the other and tells the window. ActionTick counts a hold of Setup Surface and asks for the
 * dimmer page through a second queued signal. The section held is the one state both threads read,
 * and UpdateNewObject answers value requests from it.
 */
#include "TouchScreen/Core/Keys/cTFTSwitchRotaryManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/ScreenSelectKeysProtocol.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QThread>

#include <vector>

// Key names, LED names, method offsets and section states all share one index, so the two counts
// have to agree.
static_assert(cTFTSwitchRotaryManager::cNumberOfKeys == ScreenSelectKeysProtocol::cNumberOfKeys, "one key per section");

cTFTSwitchRotaryManager::cTFTSwitchRotaryManager(iTFTSwitchWindow* window, eAppType appType,
                                                 const std::string& surfacePrefix)
    : QObject(nullptr)
    , cNetObject(cObjectName, cNumberOfParameters, true, false)
    , mWindow(window)
    , mAppType(appType)
{
    // A queued connection copies its arguments by their registered type, so this comes before any
    // request is emitted.
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    // Queued explicitly, so that even a press made on the GUI thread is applied in a later pass of
    // the event loop and not inside the caller.
    connect(this, &cTFTSwitchRotaryManager::RequestTFTStateChange, this, &cTFTSwitchRotaryManager::SetTFTState,
            Qt::QueuedConnection);
    CreateLinks(surfacePrefix);
    connect(this, &cTFTSwitchRotaryManager::SetupTimerOnEventThread, this, &cTFTSwitchRotaryManager::SetupTimer,
            Qt::QueuedConnection);
}

cTFTSwitchRotaryManager::~cTFTSwitchRotaryManager()
{
    // Held across both steps, so that no message is dispatched between darkening the LED and
    // leaving the network.
    cSyscallPollLocker lock;
    SendLED(mState, false);
    Unregister();
}

void cTFTSwitchRotaryManager::CreateLinks(const std::string& surfacePrefix)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    using namespace ScreenSelectKeysProtocol;
    constexpr UBYTE cSync = 1;
    // A settings screen has no processing section to choose.
    const bool processing = mAppType == APP_TYPE_UNIFIED || mAppType == APP_TYPE_VANTOR;
    // Index 0 is the processing key; without processing the loop starts at 1 and that key is never
    // linked, while all ten LEDs still are.
    for (int key = processing ? 0 : 1; key < cNumberOfKeys; ++key)
    {
        const std::string name = UnitObjectName::Join(surfacePrefix, cSwitchNames[key]);
        if (!name.empty())
            links.push_back({AtMethod(name, P_STATE), AtMethod(GetName(), UWORD(P_FIRST_KEY + key)), false,
                             ParameterLink::cNoSync});
    }
    // The LEDs take the section held at once.
    for (int led = 0; led < cNumberOfKeys; ++led)
    {
        const std::string name = UnitObjectName::Join(surfacePrefix, cLEDNames[led]);
        if (!name.empty())
            links.push_back({AtMethod(GetName(), UWORD(P_FIRST_LED + led)), AtMethod(name, P_STATE), false, cSync});
    }
    const std::string bankSwitcher = UnitObjectName::Join(surfacePrefix, BankSwitcherManagerProtocol::cName);
    if (!bankSwitcher.empty())
        links.push_back({AtMethod(GetName(), P_DESELECT_CHANNEL),
                         AtMethod(bankSwitcher,
                                  BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_SELECTED_CHANNEL)),
                         false, ParameterLink::cNoSync});
    ParameterLink::Make(links, ParameterLink::cLink);
}

void cTFTSwitchRotaryManager::EntrypointMessage(cKVNetMessage& message)
{
    // The offset from P_FIRST_KEY is the section itself: a message on P_FIRST_KEY + 3 becomes
    // state 3. Other methods go to the base class.
    if (message.mMethod >= P_FIRST_KEY && message.mMethod < P_FIRST_KEY + cNumberOfKeys)
    {
        // The payload's length is checked before byte 0 is read; a message without it is dropped.
        if (!RequirePayload(message, 1, "Screen-select key"))
            return;
        KeyChanged(static_cast<eTFTSwitchStates>(message.mMethod - P_FIRST_KEY), message.GetDataBufferUBYTE(0) != 0);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// Only a press asks for a section; a release matters just to end a hold of Setup Surface. It may
// run on either thread, as it touches only the atomics and emits a queued signal.
void cTFTSwitchRotaryManager::KeyChanged(eTFTSwitchStates state, bool pressed)
{
    if (pressed)
    {
        // Any other key ends a hold of Setup Surface.
        mHolding = state == TFT_STATE_SETUP_SURFACE;
        emit RequestTFTStateChange(state);
    }
    else if (state == TFT_STATE_SETUP_SURFACE && mHolding)
    {
        mHolding = false;
        mHoldCounter = 0;
    }
}

void cTFTSwitchRotaryManager::TFTSwitchChangedFromUI(eTFTSwitchStates state, bool pressed)
{
    KeyChanged(state, pressed);
}

void cTFTSwitchRotaryManager::ActionTick()
{
    if (!mHolding)
        return;
    // Ticks 1 to 49 of a hold return here and the 50th goes on. Clearing mHolding then makes the
    // page open once per hold, however long the key stays down.
    if (++mHoldCounter < cHoldTicks)
        return;
    mHolding = false;
    mHoldCounter = 0;
    // Read on the pump: a press queued just before may still be on its way,
    // which is why the page is opened on the GUI thread after it.
    if (mState != TFT_STATE_SETUP_SURFACE)
        emit RequestTFTStateChange(TFT_STATE_SETUP_SURFACE);
    // Emitted after the section request: both are queued to the same object and delivered in
    // order, so the section is changed before its sub-screen opens.
    emit SetupTimerOnEventThread();
}

void cTFTSwitchRotaryManager::SetupTimer()
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (mWindow)
        mWindow->SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
}

// Chooses the next section from the one held. With Setup Surface held, pressing it again gives
// processing on a unified or Vantor screen and none on a settings screen; pressing another key
// simply moves there. Processing pressed twice stays, but clears the channel selection. The signal
// is emitted even when the section stays the same.
void cTFTSwitchRotaryManager::SetTFTState(eTFTSwitchStates state)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // A settings screen has no processing section.
    if (state == TFT_STATE_PROCESSING && mAppType == APP_TYPE_SETTINGS)
        return;
    eTFTSwitchStates next = state;
    {
        // The LED messages and the new state change under one lock, so the pump does not dispatch
        // a request halfway through.
        cSyscallPollLocker lock;
        const eTFTSwitchStates held = mState;
        if (held != TFT_STATE_NONE)
            SendLED(held, false);
        if (state == held)
        {
            if (state == TFT_STATE_PROCESSING)
                DeselectChannel();
            else if (mAppType == APP_TYPE_SETTINGS)
                next = TFT_STATE_NONE;
            else if (mAppType == APP_TYPE_UNIFIED || mAppType == APP_TYPE_VANTOR)
                next = TFT_STATE_PROCESSING;
        }
        mState = next;
        if (next != TFT_STATE_NONE)
            SendLED(next, true);
    }
    // Out of the dispatch lock: the window shows the section at once, in
    // this pass of the event loop.
    emit TFTSwitchStateChanged(next);
}

void cTFTSwitchRotaryManager::DeselectChannel()
{
    // SetTFTState calls this with the lock already held, so the same thread takes it twice; called
    // as a slot, this is the only locking.
    cSyscallPollLocker lock;
    InformSubscribersBytes(P_DESELECT_CHANNEL, std::vector<UBYTE>(3, 0));
}

UWORD cTFTSwitchRotaryManager::LEDMethod(eTFTSwitchStates state)
{
    // Any state without a key names the first LED, as the processing key's.
    if (state >= TFT_STATE_PROCESSING && state < cNumberOfKeys)
        return UWORD(P_FIRST_LED + state);
    return P_FIRST_LED;
}

void cTFTSwitchRotaryManager::SendLED(eTFTSwitchStates state, bool lit)
{
    InformSubscribersUBYTE(LEDMethod(state), lit ? 1 : 0);
}

// Answers a newly linked object with the present value, to that connection and handle only. With
// section 4 held, LED method P_FIRST_LED + 4 gets 1 and the other LED methods get 0.
void cTFTSwitchRotaryManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod == P_STATE)
    {
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(mState.load()));
        return;
    }
    if (sourceMethod >= P_FIRST_LED && sourceMethod < P_FIRST_LED + cNumberOfKeys)
    {
        // Read once, so that both tests below judge the same section even if the GUI thread
        // changes it meanwhile.
        const eTFTSwitchStates held = mState;
        const bool lit = held < cNumberOfKeys && UWORD(P_FIRST_LED + held) == sourceMethod;
        SendUBYTE(connectionId, handle, destinationMethod, lit ? 1 : 0);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
