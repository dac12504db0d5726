#include "ZEMCommon/cOptionCardDriverBase.h"

#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

cOptionCardDriverBase::cOptionCardDriverBase(cUSBManager* manager, UBYTE select)
    : cUSBDriverBase(manager)
    , mSelect(select)
{
}

std::vector<UBYTE> cOptionCardDriverBase::SlotBoardFrame(UBYTE target, UBYTE operation, const std::vector<UBYTE>& data)
{
    std::vector<UBYTE> frame = {0x00,
                                UBYTE(OptionCardFrame::cHeaderLength + data.size()),
                                0x02,
                                0x00,
                                0x00,
                                0x00,
                                UBYTE(data.size()),
                                target,
                                operation,
                                0x00};
    frame.reserve(frame.size() + data.size());
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

void cOptionCardDriverBase::WriteFrame(const std::vector<UBYTE>& frame, const char* operation)
{
    QMutexLocker lock(mManager ? &mManager->Mutex() : nullptr);
    if (!mDevice)
        return;
    if (mDevice->Write(frame.data(), int(frame.size())) < int(frame.size()))
        KV_ERR("Error Tx File %s", operation);
}
