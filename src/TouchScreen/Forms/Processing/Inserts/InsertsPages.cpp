#include "TouchScreen/Forms/Processing/Inserts/InsertsPages.h"

#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Delays/cInputDelayForm.h"
#include "TouchScreen/Forms/Processing/Delays/cMixDelayForm.h"
#include "TouchScreen/Forms/Processing/FXUnit/cFXUnitForm.h"
#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"
#include "TouchScreen/Forms/Processing/MIDIStrip/cMIDIStripForm.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"

void RegisterInsertsPages(cTouchScreenForms& forms)
{
    using namespace ProcessingPages;
    // The delay tabs' pages, built on the processing form (whose services
    // they find while they are built: their options tab the surface's Setup
    // key) until the tab widget takes them.
    SetMaker(forms, ePageInputDelay, [](const sRequest& request) -> cFormBase* {
        return new cInputDelayForm(request.mForm.Services(), ParentOnTheForm(request));
    });
    SetMaker(forms, ePageInsertA, [](const sRequest& request) -> cFormBase* {
        return new cInsertForm(request.mForm.Services(), request.mParent, cChannel::INSERT_POINT_A,
                               request.mForm.Services().GetInsertUnitForms());
    });
    SetMaker(forms, ePageInsertB, [](const sRequest& request) -> cFormBase* {
        return new cInsertForm(request.mForm.Services(), request.mParent, cChannel::INSERT_POINT_B,
                               request.mForm.Services().GetInsertUnitForms());
    });
    SetMaker(forms, ePageFXUnit, [](const sRequest& request) -> cFormBase* {
        return new cFXUnitForm(request.mForm.Services(), &request.mTabWidget,
                               request.mForm.Services().GetFXUnitPages());
    });
    // Built on the processing form too: its "MIDI" permission block finds
    // the user's permissions there while it is built.
    SetMaker(forms, ePageMIDIStrip, [](const sRequest& request) -> cFormBase* {
        return new cMIDIStripForm(request.mForm.Services(), ParentOnTheForm(request));
    });
    SetMaker(forms, ePageMixDelay, [](const sRequest& request) -> cFormBase* {
        return new cMixDelayForm(request.mForm.Services(), ParentOnTheForm(request));
    });
}
