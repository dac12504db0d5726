#pragma once

// "Surface Scene Select": the meeting point of the surface's scene keys. The
// panel's dedicated keys and the scene soft keys link to its parameters, the
// scene controller links its key parameters to them and drives the Auto LED
// through it. It keeps nothing: whatever arrives on a parameter is passed on
// to that parameter's subscribers.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"

class cSceneSelectNetObject : public cNetObject
{
public:
    static constexpr const char* cName = SurfaceScenesProtocol::cSceneSelectName;

    // Parameters (method = 4096 + parameter).
    enum eParameter : UWORD
    {
        eGo = SurfaceScenesProtocol::SceneSelect::P_GO,
        eGoAndAdvance = SurfaceScenesProtocol::SceneSelect::P_GO_AND_ADVANCE,
        eGoAndStay = SurfaceScenesProtocol::SceneSelect::P_GO_AND_STAY,
        eNext = SurfaceScenesProtocol::SceneSelect::P_NEXT,
        ePrevious = SurfaceScenesProtocol::SceneSelect::P_PREVIOUS,
        eResetHeld = SurfaceScenesProtocol::SceneSelect::P_RESET_HELD,
        eStore = SurfaceScenesProtocol::SceneSelect::P_STORE,
        eAutoLED = SurfaceScenesProtocol::SceneSelect::P_AUTO_LED,
        eUpdate = SurfaceScenesProtocol::SceneSelect::P_UPDATE,
        eInsertNew = SurfaceScenesProtocol::SceneSelect::P_INSERT_NEW,
        eNumberOfParameters = SurfaceScenesProtocol::SceneSelect::cNumberOfParameters,
    };

    static constexpr UWORD Method(eParameter parameter) { return UWORD(PARAMETER_BASE + parameter); }

    cSceneSelectNetObject();
    ~cSceneSelectNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    void CreateAssignments();
};
