/*
 * Reads each answer by its place in the transfer, counted in mCounter, and keeps the write
 * position of the data slices in mPosition between calls.
 */
#include "TouchScreen/Forms/Scenes/cDedodUriSceneReceiver.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"

cDedodUriSceneReceiver::eResult cDedodUriSceneReceiver::Receive(const cKVNetMessage& message, cDedodUriScene& scene)
{
    constexpr UBYTE cLengthAnswer = cDedodUriSceneSafesOrRecallFilter::cNumberOfAreaMessages + 1;
    const UBYTE counter = mCounter;
    // Stops at 255: wrapping to 0 would make a late slice read as a new header.
    if (mCounter < 0xFF)
        ++mCounter;
    if (counter == 0)
    {
        scene.Reset();
        mPosition = 0;
        if (message.mLength != cSceneHeader::cMessageLength || !scene.mHeader.UnpackKVNetMessage(message))
            return eResult::eMalformed;
        return eResult::eMore;
    }
    if (counter < cLengthAnswer)
        return scene.mRecallFilter.GetAreaFromKVNetMessage(counter - 1, message) ? eResult::eMore : eResult::eMalformed;
    cSceneData& data = scene.mData;
    if (counter == cLengthAnswer)
    {
        ULONG length = 0;
        if (!cSceneData::UnpackLengthKVNetMessage(message, length))
            return eResult::eMalformed;
        data.mLength = length;
        mPosition = 0;
        return length == 0 ? eResult::eComplete : eResult::eMore;
    }
    // A slice past the announced length is refused: a transfer never runs on beyond it.
    if (mPosition + message.mLength > data.mLength || !data.UnpackKVNetMessage(message, mPosition))
        return eResult::eMalformed;
    // Relies on UnpackKVNetMessage having moved mPosition past the slice.
    return mPosition >= data.mLength ? eResult::eComplete : eResult::eMore;
}
