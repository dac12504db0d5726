#pragma once

// The pages of the processing screen's tabs, made as every form is: each
// kind's maker lies in the touch screen's list of form makers, under the
// kind's name, and a processing form makes its pages through the list its
// services carry. The processing area sets the makers when it registers its
// forms; a kind without one (or a form whose services carry no list) is made
// as a plain stand-in form that records that it was made.
// GUI thread only.

#include <QString>

#include <functional>
#include <vector>

class cFormBase;
class cTouchScreenForms;
class cProcessingForm;
class cTabWidget;
class QWidget;

namespace ProcessingPages
{
enum ePage : int
{
    ePageBank = 0,
    ePageInputOverview,
    ePageMixOverview,
    ePagePreamp, // shared by the input's Preamp and the mix's Ext In tab
    ePageFilters,
    ePageGate,
    ePageInsertA,
    ePagePEQ,
    ePageGEQ,
    ePageComp,
    ePageInsertB,
    ePageInputDelay,
    ePageMixDelay,
    ePageFXUnit,
    ePageFXUnitPEQ,
    ePageMIDIStrip,
    ePageCount
};

// What a maker is given: the kind, the processing form, its tab widget (the
// FX unit page uses it) and the parent the kind is built with (the form for
// the two insert pages, none for the others: the tab widget takes them).
struct sRequest
{
    ePage mPage;
    cProcessingForm& mForm;
    cTabWidget& mTabWidget;
    QWidget* mParent;
};
using tMaker = std::function<cFormBase*(const sRequest& request)>;
// The parent a page is built with when it needs the processing form's
// services while it is built (an options tab hearing the surface's Setup
// key): the request's, or else the form itself, until the tab widget takes
// the page.
QWidget* ParentOnTheForm(const sRequest& request);

// Sets the kind's maker on the list, replacing one set before; an empty
// maker brings the stand-in back.
void SetMaker(cTouchScreenForms& forms, ePage page, tMaker maker);
// Through the list of the request's processing form's services.
cFormBase* Make(const sRequest& request);

// The kind's name ("Bank", "FiltersForm", ...), for object names and traces.
QString Name(ePage page);

// The stand-ins made so far in this process, in order; tests clear it.
const std::vector<ePage>& StandInsMade();
void ClearStandInsMade();
} // namespace ProcessingPages
