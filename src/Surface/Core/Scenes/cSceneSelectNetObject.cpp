#include "cSceneSelectNetObject.h"

#include "KVNet/Core/sParameterLinkingCommand.h"

namespace SceneSelectLinks
{
struct sKeyLink
{
    const char* mObject;
    UWORD mObjectMethod;
    cSceneSelectNetObject::eParameter mParameter;
    bool mToObject; // the object subscribes to us (the LED)
    bool mBothWays;
};

// In the order they are queued.
constexpr sKeyLink cKeyLinks[] = {
    {"Control Surface Next Switch", PARAMETER_BASE, cSceneSelectNetObject::eNext, false, false},
    {"Control Surface Previous Switch", PARAMETER_BASE, cSceneSelectNetObject::ePrevious, false, false},
    {"Control Surface Go Switch", PARAMETER_BASE, cSceneSelectNetObject::eGo, false, false},
    {"Surface Switch Manager", PARAMETER_BASE + 4, cSceneSelectNetObject::eResetHeld, false, true},
    {"Control Surface Store Switch", PARAMETER_BASE, cSceneSelectNetObject::eStore, false, false},
    {"Control Surface Update Switch", PARAMETER_BASE, cSceneSelectNetObject::eUpdate, false, false},
    {"Control Surface Insert New Switch", PARAMETER_BASE, cSceneSelectNetObject::eInsertNew, false, false},
    {"Control Surface Auto LED", PARAMETER_BASE, cSceneSelectNetObject::eAutoLED, true, false},
};
} // namespace SceneSelectLinks

cSceneSelectNetObject::cSceneSelectNetObject()
    : cNetObject(cName, eNumberOfParameters, false, false)
{
    CreateAssignments();
}

cSceneSelectNetObject::~cSceneSelectNetObject()
{
    Unregister();
}

void cSceneSelectNetObject::CreateAssignments()
{
    for (const SceneSelectLinks::sKeyLink& link : SceneSelectLinks::cKeyLinks)
    {
        const UWORD own = Method(link.mParameter);
        if (link.mToObject)
            CreateAssignmentsUtility(GetName(), own, link.mObject, link.mObjectMethod, link.mBothWays, 0, 0);
        else
            CreateAssignmentsUtility(link.mObject, link.mObjectMethod, GetName(), own, link.mBothWays, 0, 0);
    }
}

void cSceneSelectNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + eNumberOfParameters)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
