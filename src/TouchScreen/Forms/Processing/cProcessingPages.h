#pragma once

// The pages of the processing screen's tabs, made through one factory with a
// maker per kind of page. The areas that build a page set its maker once at
// start-up (before any processing form shows it); until then a kind is made
// as a plain stand-in form that records that it was made.
// GUI thread only.

#include <QString>

#include <functional>
#include <vector>

class cFormBase;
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

// An empty maker brings the stand-in back.
void SetMaker(ePage page, tMaker maker);
cFormBase* Make(const sRequest& request);

// The kind's name ("Bank", "FiltersForm", ...), for object names and traces.
QString Name(ePage page);

// The stand-ins made so far in this process, in order; tests clear it.
const std::vector<ePage>& StandInsMade();
void ClearStandInsMade();
} // namespace ProcessingPages
