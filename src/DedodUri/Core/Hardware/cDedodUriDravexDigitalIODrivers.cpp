#include "DedodUri/Core/Hardware/cDedodUriDravexDigitalInputDriver.h"
#include "DedodUri/Core/Hardware/cDedodUriDravexDigitalOutputDriver.h"
#include "ZEMCommon/cFerrunDigitalInput.h"
#include "ZEMCommon/cFerrunDigitalOutput.h"
#include "ZEMCommon/iDravexIODriver.h"
#include "KVNet/Core/cTrace.h"

#include <cstdio>

namespace DedodUriDravexDigitalIO
{
// Builds count objects named namePrefix and their number from 01.
template<typename tObject, typename tDriver>
void Create(std::vector<std::unique_ptr<tObject>>& objects, int count, cNonVolatileStorageManager& storage,
            tDriver* driver, const char* namePrefix)
{
    objects.reserve(std::size_t(count));
    for (int n = 0; n < count; ++n)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%s%02d", namePrefix, n + 1);
        objects.emplace_back(new tObject(storage, driver, UBYTE(n), name));
    }
}

template<typename tObject>
tObject* Find(const std::vector<std::unique_ptr<tObject>>& objects, UBYTE n)
{
    if (n < objects.size())
        return objects[n].get();
    KV_ERR("Invalid Port Number %d", n);
    return nullptr;
}
}

cDedodUriDravexDigitalInputDriver::cDedodUriDravexDigitalInputDriver(iDravexIODriver* link,
                                                                     cNonVolatileStorageManager& storage)
    : mLink(link)
{
    DedodUriDravexDigitalIO::Create(mInputs, cNumberOfInputs, storage, this, "DedodUri Dravex Digital Input, Number ");
}

cDedodUriDravexDigitalInputDriver::~cDedodUriDravexDigitalInputDriver()
{
    mInputs.clear();
}

void cDedodUriDravexDigitalInputDriver::SetSRCBypass(UBYTE input, bool on)
{
    if (mLink)
        mLink->SetSRCBypass(input, on);
}

cFerrunDigitalInput* cDedodUriDravexDigitalInputDriver::GetFerrunDigitalInput(UBYTE input) const
{
    return DedodUriDravexDigitalIO::Find(mInputs, input);
}

cDedodUriDravexDigitalOutputDriver::cDedodUriDravexDigitalOutputDriver(iDravexIODriver* link,
                                                                       cNonVolatileStorageManager& storage)
    : mLink(link)
{
    DedodUriDravexDigitalIO::Create(mOutputs, cNumberOfOutputs, storage, this,
                                    "DedodUri Dravex Digital Output, Number ");
}

cDedodUriDravexDigitalOutputDriver::~cDedodUriDravexDigitalOutputDriver()
{
    mOutputs.clear();
}

void cDedodUriDravexDigitalOutputDriver::SetSampleRate(UBYTE output, eDigitalOutputSampleRate rate)
{
    if (mLink)
        mLink->SetSampleRate(output, rate);
}

cFerrunDigitalOutput* cDedodUriDravexDigitalOutputDriver::GetFerrunDigitalOutput(UBYTE output) const
{
    return DedodUriDravexDigitalIO::Find(mOutputs, output);
}
