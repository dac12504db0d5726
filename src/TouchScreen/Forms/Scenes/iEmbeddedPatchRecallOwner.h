#pragma once

// What the embedded recall editor's two network objects ask of the popup that
// owns them. The Get functions are read on the message-pump thread (and the
// GUI thread); GotNewPatch, SetAddPatchName and AddRefused are called on the
// message-pump thread, and the popup hands them on to its own thread.

#include "KVNet/Core/KVTypes.h"

#include <string>

class cDedodUriScene;

class iEmbeddedPatchRecallOwner
{
public:
    virtual ~iEmbeddedPatchRecallOwner() = default;

    // The scene being edited (0-based); 500 and above: none.
    virtual UWORD GetStoreSceneNumber() const = 0;
    // The chosen 0-based target scene or patch number.
    virtual UWORD GetAddSceneNumber() const = 0;
    // Seconds.
    virtual double GetDelayTime() const = 0;
    // The chosen unit's name ("Local Unit" for this engine), in the local 8-bit encoding.
    virtual std::string GetUnitName() const = 0;
    // The store scene as received; the callee copies what it keeps.
    virtual void GotNewPatch(const cDedodUriScene& scene) = 0;
    // The name of the chosen target on the chosen unit.
    virtual void SetAddPatchName(const std::string& name) = 0;
    // The scene manager refused an add, or never answered it: the list stays
    // as it was, so nothing else gives Add back.
    virtual void AddRefused() = 0;
};
