#include "Surface/Core/Hardware/cSurfaceFPGAProgramming.h"

#include "ZEMCommon/cFPGALoader.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

namespace SurfaceFPGAImages
{
// The bitstreams are not part of this program: each image is empty.
struct sImage
{
    const UBYTE* mData;
    ULONG mSize;
};
constexpr sImage mSurfaceRoutingFPGAImage = {nullptr, 0};
constexpr sImage mSurfaceRoutingFPGAArtix15Image = {nullptr, 0};
constexpr sImage mGigaVOQFPGAImageLX16 = {nullptr, 0};
constexpr sImage mGigaVOQFPGAImageLX9 = {nullptr, 0};
} // namespace SurfaceFPGAImages

cSurfaceFPGAProgramming::cSurfaceFPGAProgramming(cUSBManager* manager)
    : cUSBDriverBase(manager)
{
    using namespace SurfaceFPGAImages;
    AddDriver(cBusPort, 0);
    USBStart();
    RemoveDriver();

    const bool artix15 = mFPGAType == cArtix15FPGAType;
    if (mManager)
        mManager->USBSetPortPin(cHoldPin, false);
    const sImage& routing = artix15 ? mSurfaceRoutingFPGAArtix15Image : mSurfaceRoutingFPGAImage;
    if (!Load(cRoutingLoad, routing.mData, routing.mSize))
    {
        KV_ERR("Surface Routing FPGA Programming failed");
        mStatus = cRoutingFailed;
        return;
    }
    const sImage& gigaVOQ = artix15 ? mGigaVOQFPGAImageLX9 : mGigaVOQFPGAImageLX16;
    if (!Load(cGigaVOQLoad, gigaVOQ.mData, gigaVOQ.mSize))
    {
        KV_ERR("Giga VOQ FPGA Programming failed");
        mStatus = cGigaVOQFailed;
        return;
    }
    if (mManager)
        mManager->USBSetPortPin(cHoldPin, true);
}

cSurfaceFPGAProgramming::~cSurfaceFPGAProgramming() = default;

void cSurfaceFPGAProgramming::USBReturn()
{
    mReturnDone = true;
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    UBYTE type = 0;
    if (mDevice && mDevice->Read(&type, 1) == 1)
        mFPGAType = type;
}

bool cSurfaceFPGAProgramming::Load(const sLoad& load, const UBYTE* image, ULONG size)
{
    // Direct pin mode; the further values are the header byte and word, the
    // address and the pin value.
    const cFPGALoader loader(mManager, load.mSelect, image, size, false, 0, false, 0, 0, 0, 0, load.mProgPin,
                             load.mInitPin, load.mDonePin, 0, 1024, 0, 255);
    return loader.IsSuccessful();
}
