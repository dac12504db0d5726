#include "ZEMEditor/cApplicationPartFactory.h"

#include <atomic>

namespace
{
std::atomic<cApplicationPartFactory*> gApplicationPartFactory{nullptr};
}

cApplicationPartFactory& cApplicationPartFactory::Get()
{
    static cApplicationPartFactory defaults;
    cApplicationPartFactory* installed = gApplicationPartFactory.load();
    return installed ? *installed : defaults;
}

void cApplicationPartFactory::Install(cApplicationPartFactory* factory)
{
    gApplicationPartFactory.store(factory);
}
