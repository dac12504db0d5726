#pragma once

// What the FX rack page needs of the FX forms it shows but does not make:
// the preset library panel, each unit's inserted-FX form and each unit's FX
// return PEQ popup. The program hands the page one maker of the three; a
// page without one shows none of them. GUI thread.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <functional>
#include <memory>

class QWidget;
class cFXUnit;
class cFormBase;
class cTouchScreenServices;

// One unit's inserted-FX form, in the rack's view (never for a channel).
class iFXRackInsertForm
{
public:
    virtual ~iFXRackInsertForm() = default;
    // The form itself, a child form of the page.
    virtual cFormBase* Form() = 0;
    virtual void CreateComponents(const char* name) = 0;
    virtual void SetFXUnit(cFXUnit* unit) = 0;
    virtual void Reset(cFXUnit* unit) = 0;
    virtual void ResetSendPointMeters(bool stereo) = 0;
    virtual void LinkSendPointMeters(cFXUnit* unit, bool stereo) = 0;
    virtual void ResetReceivePointMeters(bool stereo) = 0;
    virtual void LinkReceivePointMeters(cFXUnit* unit, bool stereo) = 0;
    virtual void CreateStaticAssignments(const char* managerName, const char* peqName, UBYTE remove) = 0;
    // Not queued: the page keeps and queues them.
    virtual sParameterLinkingCommand CreateInsertLinkingCommand(const char* insertIntermediateName) = 0;
    virtual sParameterLinkingCommand CreateInsertSecondLinkingCommand(const char* insertIntermediateName) = 0;
    virtual UBYTE GetPEQSwitchState() = 0;
    virtual void SetPEQSwitchState(UBYTE state) = 0;
};

// One unit's FX return PEQ popup; Show lets go of the external controller itself.
class iFXRackPEQPopup
{
public:
    virtual ~iFXRackPEQPopup() = default;
    // The popup, a child of the page; it may be made at its first Show and be null before.
    virtual QWidget* Widget() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class iFXRackForms
{
public:
    virtual ~iFXRackForms() = default;
    // Each form is made with the page's services (borrowed, outliving it).
    // The library panel (parent the page), told when its popup area changes size.
    virtual cFormBase* CreateLibraryForm(const cTouchScreenServices& services, const char* name, int width, int height,
                                         cFormBase* page, std::function<void()> popupAreaResized) = 0;
    virtual void SetLibraryUnit(cFormBase* library, UBYTE unit) = 0;
    virtual void SetLibraryPopupState(cFormBase* library, bool open) = 0;
    // peqPressed runs when the form's PEQ switch is pressed.
    virtual std::unique_ptr<iFXRackInsertForm> CreateInsertForm(const cTouchScreenServices& services, cFormBase* page,
                                                                std::function<void()> peqPressed) = 0;
    virtual std::unique_ptr<iFXRackPEQPopup> CreatePEQPopup(const cTouchScreenServices& services, cFormBase* page,
                                                            UBYTE unit) = 0;
};
