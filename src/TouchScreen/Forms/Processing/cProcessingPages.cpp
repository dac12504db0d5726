#include "TouchScreen/Forms/Processing/cProcessingPages.h"

#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QVariant>

namespace ProcessingPages
{
namespace
{
// What a page's maker reads from the list's request besides its parent.
constexpr char cFormArgument[] = "processingForm";
constexpr char cTabWidgetArgument[] = "processingTabWidget";

bool IsPage(ePage page)
{
    if (page >= 0 && page < ePageCount)
        return true;
    KV_ERR("No processing page of kind %d", int(page));
    return false;
}

// The kind's name in the list of form makers.
QString MakerName(ePage page)
{
    return QStringLiteral("ProcessingPage:") + Name(page);
}

std::vector<ePage>& StandIns()
{
    static std::vector<ePage> made;
    return made;
}

// A page whose form comes later: a blank form named after its kind.
class cStandInPage : public cFormBase
{
public:
    cStandInPage(ePage page, QWidget* parent)
        : cFormBase(parent)
    {
        setObjectName(Name(page) + QStringLiteral("StandIn"));
        // Recorded on construction and not taken out on destruction, so a kind made twice is
        // listed twice.
        StandIns().push_back(page);
    }
};
} // namespace

void SetMaker(cTouchScreenForms& forms, ePage page, tMaker maker)
{
    if (!IsPage(page))
        return;
    forms.Remove(MakerName(page));
    if (!maker)
        return;
    forms.Add(MakerName(page),
              [page, maker = std::move(maker)](const cTouchScreenForms::sRequest& request) -> cFormBase* {
                  // A missing argument gives a null pointer, and qobject_cast gives null for an
                  // object of another class, so the single test below covers both.
                  auto* form = qobject_cast<cProcessingForm*>(
                      request.mArguments.value(QLatin1String(cFormArgument)).value<QObject*>());
                  auto* tabs = qobject_cast<cTabWidget*>(
                      request.mArguments.value(QLatin1String(cTabWidgetArgument)).value<QObject*>());
                  if (!form || !tabs)
                  {
                      KV_ERR("The processing page %s is made only for a processing form and its tab widget",
                             Name(page).toLatin1().constData());
                      return nullptr;
                  }
                  return maker(sRequest{page, *form, *tabs, request.mParent});
              });
}

QWidget* ParentOnTheForm(const sRequest& request)
{
    return request.mParent != nullptr ? request.mParent : &request.mForm;
}

cFormBase* Make(const sRequest& request)
{
    if (!IsPage(request.mPage))
        return nullptr;
    const cTouchScreenForms* forms = request.mForm.Services().GetForms();
    const QString name = MakerName(request.mPage);
    if (forms && forms->Has(name))
    {
        // Stored as QObject* because the wrapper reads them back with value<QObject*>(); the
        // stored type and the two keys must match on both sides.
        const QVariantHash arguments{
            {QLatin1String(cFormArgument), QVariant::fromValue<QObject*>(&request.mForm)},
            {QLatin1String(cTabWidgetArgument), QVariant::fromValue<QObject*>(&request.mTabWidget)}};
        if (cFormBase* page = forms->Make(name, request.mParent, arguments))
            return page;
        KV_ERR("The maker of the processing page %s made nothing; a stand-in shows instead",
               Name(request.mPage).toLatin1().constData());
    }
    return new cStandInPage(request.mPage, request.mParent);
}

QString Name(ePage page)
{
    // Indexed by ePage, so the order must follow the enum: ePagePreamp is 3 and gives
    // "PreampForm", hence the maker name "ProcessingPage:PreampForm". A kind added to the enum
    // without a name here leaves a null last entry.
    static const char* const names[ePageCount] = {"MultiChannelOverviewForm",
                                                  "InputOverviewForm",
                                                  "MixOverviewForm",
                                                  "PreampForm",
                                                  "FiltersForm",
                                                  "GateForm",
                                                  "InsertAForm",
                                                  "ParametricForm",
                                                  "GraphicEQForm",
                                                  "CompressorForm",
                                                  "InsertBForm",
                                                  "InputDelayForm",
                                                  "MixDelayForm",
                                                  "FXUnitForm",
                                                  "FXUnitParametricForm",
                                                  "MIDIStripForm"};
    return page >= 0 && page < ePageCount ? QString::fromLatin1(names[page]) : QString();
}

const std::vector<ePage>& StandInsMade()
{
    return StandIns();
}

void ClearStandInsMade()
{
    StandIns().clear();
}
} // namespace ProcessingPages
