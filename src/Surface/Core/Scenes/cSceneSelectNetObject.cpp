/*
 * Links the panel's scene switches and the Auto LED to one net object and relays what arrives on
 * its parameters. The constructor turns a fixed table into assignments, whose direction depends on
 * the row. From then on EntrypointMessage hands parameter messages to the subscribers and leaves
 * other methods to the base class.
 */
#include "cSceneSelectNetObject.h"

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

namespace SPP = SurfacePanelProtocol;

namespace SceneSelectLinks
{
// One row ties a method of a named object to one of our parameters. eGoAndAdvance and eGoAndStay
// have no row, so their links are not made here.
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
    {SPP::cNextSwitch, SPP::P_SWITCH_VALUE, cSceneSelectNetObject::eNext, false, false},
    {SPP::cPreviousSwitch, SPP::P_SWITCH_VALUE, cSceneSelectNetObject::ePrevious, false, false},
    {SPP::cGoSwitch, SPP::P_SWITCH_VALUE, cSceneSelectNetObject::eGo, false, false},
    {"Surface Switch Manager", PARAMETER_BASE + 4, cSceneSelectNetObject::eResetHeld, false, true},
    {SPP::cStoreSwitch, SPP::P_SWITCH_VALUE, cSceneSelectNetObject::eStore, false, false},
    {SPP::cUpdateSwitch, SPP::P_SWITCH_VALUE, cSceneSelectNetObject::eUpdate, false, false},
    {SPP::cInsertNewSwitch, SPP::P_SWITCH_VALUE, cSceneSelectNetObject::eInsertNew, false, false},
    {SPP::cAutoLED, SPP::P_LED_VALUE, cSceneSelectNetObject::eAutoLED, true, false},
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
        // The source is named first and the subscriber second, so the two ends swap for the LED,
        // which listens to us.
        if (link.mToObject)
            CreateAssignmentsUtility(GetName(), own, link.mObject, link.mObjectMethod, link.mBothWays, 0, 0);
        else
            CreateAssignmentsUtility(link.mObject, link.mObjectMethod, GetName(), own, link.mBothWays, 0, 0);
    }
}

void cSceneSelectNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // The upper bound is exclusive: PARAMETER_BASE + eNumberOfParameters already goes to the base
    // class.
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + eNumberOfParameters)
    {
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}
