#include "TouchScreen/Forms/Processing/ProcessingForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/PEQ/cParametricForm.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampForm.h"
#include "TouchScreen/Forms/Processing/Bank/BankPage.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
// The Filter and GEQ tabs' pages.
#include "TouchScreen/Forms/Processing/Filters/cFiltersForm.h"
#include "TouchScreen/Forms/Processing/GEQ/cGraphicEQForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompressorForm.h"
#include "TouchScreen/Forms/Processing/Gate/cGateForm.h"
// inserts: the insert, delay, FX unit and MIDI strip pages.
#include "TouchScreen/Forms/Processing/Inserts/InsertsPages.h"
#include "TouchScreen/Forms/Processing/Overview/cChannelOverviewForms.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertsInPopup.h"
#include "TouchScreen/Forms/Processing/West/cWestProcessingForm.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

void RegisterProcessingForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(ShellForms::cProcessingForm), [](const cTouchScreenForms::sRequest& request) {
        const auto type = eTouchScreenType(
            request.mArguments.value(QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_PROCESSING))
                .toInt());
        auto* form = new cProcessingForm(request.mServices, type, request.mParent);
        // Overview: the surface's Insert In key pops up the channel's inserts.
        new cInsertsInPopup(request.mServices, form);
        return form;
    });
    // The West column of the processing and unified screens; its menu
    // handler calls Init once it has the form.
    forms.Add(QString::fromLatin1(ShellForms::cWestProcessingForm), [](const cTouchScreenForms::sRequest& request) {
        return new cWestProcessingForm(request.mServices, request.mParent);
    });
    // The Filter and GEQ tabs' pages, built on the processing form (whose
    // services they find while they are built) until the tab widget takes them.
    ProcessingPages::SetMaker(forms, ProcessingPages::ePageFilters, [](const ProcessingPages::sRequest& request) {
        return new cFiltersForm(request.mForm.Services(), ProcessingPages::ParentOnTheForm(request));
    });
    ProcessingPages::SetMaker(forms, ProcessingPages::ePageGEQ, [](const ProcessingPages::sRequest& request) {
        return new cGraphicEQForm(request.mForm.Services(), ProcessingPages::ParentOnTheForm(request));
    });
    // The gate and compressor tabs, with the services of the processing form.
    ProcessingPages::SetMaker(forms, ProcessingPages::ePageGate,
                              [](const ProcessingPages::sRequest& request) -> cFormBase* {
                                  return new cGateForm(request.mForm.Services(), request.mParent);
                              });
    ProcessingPages::SetMaker(forms, ProcessingPages::ePageComp,
                              [](const ProcessingPages::sRequest& request) -> cFormBase* {
                                  return new cCompressorForm(request.mForm.Services(), request.mParent);
                              });
    // The input's Preamp and the mix's Ext In tab.
    ProcessingPages::SetMaker(forms, ProcessingPages::ePagePreamp, [](const ProcessingPages::sRequest& request) {
        return new cPreampForm(request.mForm.Services(), request.mParent);
    });
    // The PEQ tab: the channel variant and the FX unit's.
    ProcessingPages::SetMaker(forms, ProcessingPages::ePagePEQ, [](const ProcessingPages::sRequest& request) {
        return new cParametricForm(request.mForm.Services(), false, request.mParent);
    });
    ProcessingPages::SetMaker(forms, ProcessingPages::ePageFXUnitPEQ, [](const ProcessingPages::sRequest& request) {
        return new cParametricForm(request.mForm.Services(), true, request.mParent);
    });
    // The "Bank" tab and its strips' QML types.
    BankPage::Register(forms);
    // inserts: the insert, delay, FX unit and MIDI strip pages.
    RegisterInsertsPages(forms);
    // Overview: the inputs' and the mixes' overview tabs, built on the
    // processing form: their panels' highlights find the copy/paste/reset
    // and listen managers there while they are built.
    ProcessingPages::SetMaker(forms, ProcessingPages::ePageInputOverview, [](const ProcessingPages::sRequest& request) {
        return new cInputOverviewForm(request.mForm.Services(), &request.mForm,
                                      ProcessingPages::ParentOnTheForm(request));
    });
    ProcessingPages::SetMaker(forms, ProcessingPages::ePageMixOverview, [](const ProcessingPages::sRequest& request) {
        return new cMixOverviewForm(request.mForm.Services(), &request.mForm,
                                    ProcessingPages::ParentOnTheForm(request));
    });
}
