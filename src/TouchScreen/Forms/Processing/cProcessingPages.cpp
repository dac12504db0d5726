#include "TouchScreen/Forms/Processing/cProcessingPages.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <array>

namespace ProcessingPages
{
namespace
{
std::array<tMaker, ePageCount>& Makers()
{
    static std::array<tMaker, ePageCount> makers;
    return makers;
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
        StandIns().push_back(page);
    }
};
} // namespace

void SetMaker(ePage page, tMaker maker)
{
    if (page < 0 || page >= ePageCount)
    {
        KV_ERR("No processing page of kind %d", int(page));
        return;
    }
    Makers()[size_t(page)] = std::move(maker);
}

cFormBase* Make(const sRequest& request)
{
    if (request.mPage < 0 || request.mPage >= ePageCount)
    {
        KV_ERR("No processing page of kind %d", int(request.mPage));
        return nullptr;
    }
    const tMaker& maker = Makers()[size_t(request.mPage)];
    if (maker)
    {
        if (cFormBase* page = maker(request))
            return page;
        KV_ERR("The maker of the processing page %s made nothing; a stand-in shows instead",
               Name(request.mPage).toLatin1().constData());
    }
    return new cStandInPage(request.mPage, request.mParent);
}

QString Name(ePage page)
{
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
