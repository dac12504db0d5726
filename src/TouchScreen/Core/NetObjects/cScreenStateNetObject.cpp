/*
 * Carries a pair of state bytes between the network and a window. SetScreenState sends the pair;
 * an arriving one is checked for length, copied and queued to the thread of mGuiSide, where
 * ApplyOnGuiThread hands it to the window. The object must therefore be made on the GUI thread,
 * and its window, if it has one, must outlive it.
 */
#include "TouchScreen/Core/NetObjects/cScreenStateNetObject.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Protocol/TouchScreenCounterpartsProtocol.h"
#include "TouchScreen/Core/NetObjects/TouchScreenNetObjectLinks.h"

#include <QMetaObject>
#include <QObject>

#include <vector>

namespace TSC = TouchScreenCounterpartsProtocol;

cScreenStateNetObject::cScreenStateNetObject(iScreenStateWindow* window, const std::string& surfacePrefix)
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mWindow(window)
    , mSurfacePrefix(surfacePrefix)
    , mGuiSide(std::make_unique<QObject>())
{
    CreateAssignments();
}

cScreenStateNetObject::~cScreenStateNetObject()
{
    Unregister();
}

void cScreenStateNetObject::CreateAssignments()
{
    TouchScreenNetObjectLinks::Link(mSurfacePrefix, TSC::cScreenStateEchoName, TSC::P_STATE, GetName(), P_SCREEN_STATE,
                                    true, false);
}

void cScreenStateNetObject::SetScreenState(eTFTSwitchStates tftState, eScreenState screenState)
{
    cSyscallPollLocker lock;
    InformSubscribersBytes(P_SCREEN_STATE, {UBYTE(tftState), UBYTE(screenState)});
}

void cScreenStateNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_SCREEN_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, TSC::cTwoByteStateLength, "Screen state"))
        return;
    // Read out now because the queued call runs after this method has returned, when message may
    // no longer exist.
    const UBYTE tftState = message.GetDataBufferUBYTE(0);
    const UBYTE screenState = message.GetDataBufferUBYTE(1);
    // With mGuiSide as the context, destroying it discards the calls still waiting.
    QMetaObject::invokeMethod(
        mGuiSide.get(), [this, tftState, screenState]() { ApplyOnGuiThread(tftState, screenState); },
        Qt::QueuedConnection);
}

void cScreenStateNetObject::ApplyOnGuiThread(UBYTE tftState, UBYTE screenState)
{
    if (!mWindow)
        return;
    // The TFT state goes first and only on a change; the screen state is set each time.
    if (mWindow->GetTFTState() != eTFTSwitchStates(tftState))
        mWindow->SetTFTState(eTFTSwitchStates(tftState));
    mWindow->SetScreenState(eScreenState(screenState));
}
