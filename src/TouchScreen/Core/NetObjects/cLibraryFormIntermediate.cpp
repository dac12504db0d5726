/*
 * Stands between the Libraries key and the popups: a key message is either refused by sending the
 * key dark again or passed on as a signal, and the slots send the key's light back over the same
 * parameter. mDisabled decides between the two; SetLibrarySwitchDisabled writes it and each valid
 * key message reads it.
 */
#include "TouchScreen/Core/NetObjects/cLibraryFormIntermediate.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Protocol/TouchScreenCounterpartsProtocol.h"
#include "TouchScreen/Core/NetObjects/TouchScreenNetObjectLinks.h"

cLibraryFormIntermediate::cLibraryFormIntermediate(const std::string& surfacePrefix, QObject* parent)
    : QObject(parent)
    , cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mSurfacePrefix(surfacePrefix)
{
    CreateAssignments();
}

cLibraryFormIntermediate::~cLibraryFormIntermediate()
{
    // Done here and not left to the base, whose destructor runs only after mDisabled is gone.
    Unregister();
}

void cLibraryFormIntermediate::CreateAssignments()
{
    using namespace TouchScreenCounterpartsProtocol;
    TouchScreenNetObjectLinks::Link(mSurfacePrefix, cLibrariesSwitchName, P_STATE, GetName(), P_LIBRARY_SWITCH, true,
                                    false);
}

void cLibraryFormIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != P_LIBRARY_SWITCH)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 1, "Libraries key"))
        return;
    if (mDisabled)
    {
        // Turns the key off again.
        InformSubscribersUBYTE(P_LIBRARY_SWITCH, BoolToUBYTE(false));
        return;
    }
    emit LibrarySwitchStatusChanged(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}

void cLibraryFormIntermediate::SendKey(bool lit)
{
    cSyscallPollLocker lock;
    InformSubscribersUBYTE(P_LIBRARY_SWITCH, BoolToUBYTE(lit));
}

void cLibraryFormIntermediate::SetLibrarySwitchOff(bool Off)
{
    SendKey(!Off);
}

void cLibraryFormIntermediate::SetLibrarySwitchDisabled(bool Disabled, bool Shown)
{
    // Stored before sending, so a press arriving in between already meets the new state.
    mDisabled = Disabled;
    SendKey(!Disabled && Shown);
}
