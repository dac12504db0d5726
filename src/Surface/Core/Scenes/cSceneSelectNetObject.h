#pragma once

// "Surface Scene Select": the meeting point of the surface's scene keys. The
// panel's dedicated keys and the scene soft keys link to its parameters, the
// scene controller links its key parameters to them and drives the Auto LED
// through it. It keeps nothing: whatever arrives on a parameter is passed on
// to that parameter's subscribers.

#include "KVNet/Core/cNetObject.h"

class cSceneSelectNetObject : public cNetObject
{
public:
    static constexpr const char* cName = "Surface Scene Select";

    // Parameters (method = 4096 + parameter).
    enum eParameter : UWORD
    {
        eGo = 0,
        eGoAndAdvance = 1,
        eGoAndStay = 2,
        eNext = 3,
        ePrevious = 4,
        eResetHeld = 5,
        eStore = 6,
        eAutoLED = 7,
        eUpdate = 8,
        eInsertNew = 9,
        eNumberOfParameters = 10,
    };

    static constexpr UWORD Method(eParameter parameter) { return UWORD(PARAMETER_BASE + parameter); }

    cSceneSelectNetObject();
    ~cSceneSelectNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    void CreateAssignments();
};
