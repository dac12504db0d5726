#pragma once

// Receives an engine scene as a scene manager sends it in answer to a scene
// download (method 261): the 328-byte header, the recall filter's eight area
// messages, the data length and then slices of data until the length is
// reached. Every message is read within its bounds; a malformed one ends the
// transfer.

#include "KVNet/Core/KVTypes.h"

class cDedodUriScene;
class cKVNetMessage;

class cDedodUriSceneReceiver
{
public:
    enum class eResult
    {
        eMore,
        eComplete,
        eMalformed,
    };

    // The next message is the header.
    void Start()
    {
        mCounter = 0;
        mPosition = 0;
    }
    // Reads one answer into scene (reset by the header).
    eResult Receive(const cKVNetMessage& message, cDedodUriScene& scene);
    // The answer the next Receive takes, from 0.
    UBYTE Counter() const { return mCounter; }

private:
    UBYTE mCounter = 0;
    ULONG mPosition = 0;
};
