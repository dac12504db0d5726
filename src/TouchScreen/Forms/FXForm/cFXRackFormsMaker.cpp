/*
 * Makes the touch screen's FX widgets for a rack page that handles them through interfaces or as
 * plain cFormBase pointers. The insert form and the PEQ popup sit inside small adapters handed out
 * as unique_ptr, while the widgets themselves are children of the page. Deleting an adapter
 * therefore leaves its widget in place, and the QPointers go null when the page deletes the widget
 * first. The library form has no adapter: callers keep the raw pointer and pass it back to the
 * setters, which check its class before using it.
 */
#include "TouchScreen/Forms/FXForm/cFXRackFormsMaker.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/cFXInsertControlForm.h"
#include "TouchScreen/Forms/cFXLibraryForm.h"
#include "TouchScreen/Forms/cFXPEQObject.h"

#include <QPointer>

namespace FXRackFormsMaker
{
// The inserted-FX form in the rack's view: no channel, no unit panel.
class cInsertForm : public iFXRackInsertForm
{
public:
    cInsertForm(const cTouchScreenServices& services, cFormBase* page, std::function<void()> peqPressed)
        : mForm(new cFXInsertControlForm(services, page, false))
    {
        // Calling an empty std::function throws, so without a callback nothing is connected. The
        // form is also the context object, so the connection ends with it.
        if (peqPressed)
            QObject::connect(mForm.data(), &cFXInsertControlForm::FXUnitPEQPressed, mForm.data(),
                             std::move(peqPressed));
    }

    // Null once the page has deleted the form. The forwarding calls below do not test for that, so
    // they are for use while the page lives.
    cFormBase* Form() override { return mForm; }
    void CreateComponents(const char* name) override { mForm->CreateComponents(name); }
    void SetFXUnit(cFXUnit* unit) override { mForm->SetFXUnit(unit, nullptr); }
    void Reset(cFXUnit* unit) override { mForm->Reset(unit, nullptr); }
    void ResetSendPointMeters(bool stereo) override { mForm->ResetSendPointMeters(stereo); }
    void LinkSendPointMeters(cFXUnit* unit, bool stereo) override { mForm->LinkSendPointMeters(unit, stereo); }
    void ResetReceivePointMeters(bool stereo) override { mForm->ResetReceivePointMeters(stereo); }
    void LinkReceivePointMeters(cFXUnit* unit, bool stereo) override { mForm->LinkReceivePointMeters(unit, stereo); }
    void CreateStaticAssignments(const char* managerName, const char* peqName, UBYTE remove) override
    {
        mForm->CreateStaticAssignments(managerName, peqName, remove);
    }
    sParameterLinkingCommand CreateInsertLinkingCommand(const char* insertIntermediateName) override
    {
        return mForm->CreateInsertLinkingCommand(insertIntermediateName);
    }
    sParameterLinkingCommand CreateInsertSecondLinkingCommand(const char* insertIntermediateName) override
    {
        return mForm->CreateInsertSecondLinkingCommand(insertIntermediateName);
    }
    UBYTE GetPEQSwitchState() override { return mForm->GetPEQSwitchState(); }
    void SetPEQSwitchState(UBYTE state) override { mForm->SetPEQSwitchState(state); }

private:
    // A child of the page, which deletes it.
    QPointer<cFXInsertControlForm> mForm;
};

// Made when first shown: one popup of the 16 is ever open at a time, and
// most units' never are. Made, it links and takes the EQ's values at once.
class cPEQPopup : public iFXRackPEQPopup
{
public:
    cPEQPopup(const cTouchScreenServices& services, cFormBase* page, UBYTE unit)
        : mServices(services)
        , mPage(page)
        , mUnit(unit)
    {
    }

    // Null until the first Show has built the popup.
    QWidget* Widget() override { return mPopup; }
    void Show() override
    {
        // Later calls reuse the popup built here. Once the page is gone mPage is null and nothing
        // is made.
        if (!mPopup && mPage)
            mPopup = new cFXPEQObject(mServices, mPage, mUnit);
        if (mPopup)
            mPopup->Show();
    }
    // Hiding a popup that was never shown does not build one.
    void Hide() override
    {
        if (mPopup)
            mPopup->Hide();
    }

private:
    // Kept by reference and read again at the first Show, so the services must outlive this
    // object.
    const cTouchScreenServices& mServices;
    QPointer<cFormBase> mPage;
    UBYTE mUnit;
    // A child of the page, which deletes it.
    QPointer<cFXPEQObject> mPopup;
};

// A null form gives null silently, a form of another class gives null with an error trace; either
// way the setters do nothing.
cFXLibraryForm* Library(cFormBase* form)
{
    auto* library = qobject_cast<cFXLibraryForm*>(form);
    if (!library && form)
        KV_ERR("Not an FX library form: %s", qPrintable(form->objectName()));
    return library;
}
} // namespace FXRackFormsMaker

cFormBase* cFXRackFormsMaker::CreateLibraryForm(const cTouchScreenServices& services, const char* name, int width,
                                                int height, cFormBase* page, std::function<void()> popupAreaResized)
{
    auto* library = new cFXLibraryForm(services, name, width, height, page);
    // The library is the context object, so the callback cannot run after the library is deleted.
    if (popupAreaResized)
        QObject::connect(library, &cFXLibraryForm::LibraryPopupAreaResized, library, std::move(popupAreaResized));
    return library;
}

void cFXRackFormsMaker::SetLibraryUnit(cFormBase* library, UBYTE unit)
{
    if (cFXLibraryForm* form = FXRackFormsMaker::Library(library))
        form->SetFXUnit(unit);
}

void cFXRackFormsMaker::SetLibraryPopupState(cFormBase* library, bool open)
{
    if (cFXLibraryForm* form = FXRackFormsMaker::Library(library))
        form->SetPopupState(open);
}

std::unique_ptr<iFXRackInsertForm> cFXRackFormsMaker::CreateInsertForm(const cTouchScreenServices& services,
                                                                       cFormBase* page,
                                                                       std::function<void()> peqPressed)
{
    return std::make_unique<FXRackFormsMaker::cInsertForm>(services, page, std::move(peqPressed));
}

std::unique_ptr<iFXRackPEQPopup> cFXRackFormsMaker::CreatePEQPopup(const cTouchScreenServices& services,
                                                                   cFormBase* page, UBYTE unit)
{
    return std::make_unique<FXRackFormsMaker::cPEQPopup>(services, page, unit);
}
