/*
 * Keeps one flag byte per input and ties each change to the input's mic-pre links. A flag message
 * and the two all-inputs commands meet in SetFlag, which unlinks, stores and links again.
 * Subscribers are told separately: a flag message is passed on as received, while the other
 * changes go out through InformFlag.
 */
#include "DedodUri/Core/Channels/cPreAmpOptionManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"

#include <cstring>

cPreAmpOptionManager::cPreAmpOptionManager(cNonVolatileStorageManager& storage)
    : cNetObject(PreampOptionProtocol::cName, cNumberOfInputs, false, false)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mFlags = static_cast<UBYTE*>(storage.AllocateBBSRAM(cNumberOfInputs));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        // Flags are cleared before the sentinels are set, so an interrupted start is recognised
        // and repeated next time.
        std::memset(mFlags, 0, cNumberOfInputs);
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
}

cPreAmpOptionManager::~cPreAmpOptionManager()
{
    Unregister();
}

bool cPreAmpOptionManager::GetInputPreAmpTrimOnSurface(UBYTE input) const
{
    return input < cNumberOfInputs && mFlags[input] != 0;
}

void cPreAmpOptionManager::SetFlag(UBYTE input, bool on)
{
    // The links are removed while the old flag still stands and made again once the new one is
    // stored, so a selector that reads the flag sees the right value at both calls. The input is
    // not checked here.
    if (mChannelSelector)
        mChannelSelector->LinkInputMicPre(input, 1);
    mFlags[input] = BoolToUBYTE(on);
    if (mChannelSelector)
        mChannelSelector->LinkInputMicPre(input, 0);
}

void cPreAmpOptionManager::InformFlag(UBYTE input)
{
    // There is no received message to pass on, so one is built with this object as its source.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = UWORD(P_FIRST_INPUT + input);
    mOutMessage.SetLength(1);
    mOutMessage.Data()[0] = mFlags[input];
    InformOtherObjects(mOutMessage);
}

void cPreAmpOptionManager::SetAll(bool on)
{
    for (int input = 0; input < cNumberOfInputs; ++input)
    {
        // Inputs already in the wanted state keep their links undisturbed and cause no message.
        if ((mFlags[input] != 0) == on)
            continue;
        SetFlag(UBYTE(input), on);
        InformFlag(UBYTE(input));
    }
}

void cPreAmpOptionManager::ResetStereoPair(UBYTE firstInput)
{
    // The sum is an int, so input 127 gives 128 and is refused, and 255 does not wrap to 0.
    if (firstInput + 1 >= cNumberOfInputs)
    {
        KV_ERR("%s - no stereo pair starts at input %d", GetName(), firstInput);
        return;
    }
    for (int input = firstInput; input <= firstInput + 1; ++input)
    {
        mFlags[input] = 0;
        InformFlag(UBYTE(input));
    }
}

void cPreAmpOptionManager::EntrypointMessage(cKVNetMessage& message)
{
    const bool allOn = message.mMethod == C_ALL_ON;
    const bool flag = message.mMethod >= P_FIRST_INPUT && message.mMethod < P_FIRST_INPUT + cNumberOfInputs;
    if (!allOn && message.mMethod != C_ALL_OFF && !flag)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const UBYTE value = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    // A single flag is set and re-linked even when its value is unchanged, unlike in SetAll. An
    // all-inputs command carrying 0 does nothing.
    if (flag)
    {
        SetFlag(UBYTE(message.mMethod - P_FIRST_INPUT), UBYTEToBool(value));
        InformOtherObjects(message);
    }
    else if (value != 0)
        SetAll(allOn);
}

void cPreAmpOptionManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod < P_FIRST_INPUT || sourceMethod >= P_FIRST_INPUT + cNumberOfInputs)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendUBYTE(connectionId, handle, destinationMethod, mFlags[sourceMethod - P_FIRST_INPUT]);
}
