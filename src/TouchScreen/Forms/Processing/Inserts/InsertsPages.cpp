#include "TouchScreen/Forms/Processing/Inserts/InsertsPages.h"

#include "TouchScreen/Forms/Processing/Delays/cInputDelayForm.h"
#include "TouchScreen/Forms/Processing/Delays/cMixDelayForm.h"
#include "TouchScreen/Forms/Processing/FXUnit/cFXUnitForm.h"
#include "TouchScreen/Forms/Processing/Inserts/cInsertForm.h"
#include "TouchScreen/Forms/Processing/MIDIStrip/cMIDIStripForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"

void RegisterInsertsPages()
{
    using namespace ProcessingPages;
    SetMaker(ePageInputDelay,
             [](const sRequest& request) -> cFormBase* { return new cInputDelayForm(request.mParent); });
    SetMaker(ePageInsertA, [](const sRequest& request) -> cFormBase* {
        return new cInsertForm(request.mParent, cChannel::INSERT_POINT_A);
    });
    SetMaker(ePageInsertB, [](const sRequest& request) -> cFormBase* {
        return new cInsertForm(request.mParent, cChannel::INSERT_POINT_B);
    });
    SetMaker(ePageFXUnit, [](const sRequest& request) -> cFormBase* {
        return new cFXUnitForm(&request.mTabWidget, cFXUnitForm::DefaultPages());
    });
    SetMaker(ePageMIDIStrip, [](const sRequest& request) -> cFormBase* { return new cMIDIStripForm(request.mParent); });
    SetMaker(ePageMixDelay, [](const sRequest& request) -> cFormBase* { return new cMixDelayForm(request.mParent); });
}
