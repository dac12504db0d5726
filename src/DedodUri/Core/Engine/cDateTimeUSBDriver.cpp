#include "DedodUri/Core/Engine/cDateTimeUSBDriver.h"

#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Hardware/iUSBDevice.h"
#include "KVNet/Core/cTrace.h"

#include <QMutexLocker>

namespace
{
void PutClockWordLE(UBYTE* bytes, ULONG word)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<UBYTE>(word >> (8 * i));
}

ULONG GetClockWordLE(const UBYTE* bytes)
{
    return ULONG(bytes[0]) | ULONG(bytes[1]) << 8 | ULONG(bytes[2]) << 16 | ULONG(bytes[3]) << 24;
}

// The bus mutex guards the request state against the bus manager's polling pass.
class cDateTimeBusLock
{
public:
    explicit cDateTimeBusLock(cUSBManager* bus)
        : mMutex(bus ? &bus->Mutex() : nullptr)
    {
        if (mMutex)
            mMutex->lock();
    }
    ~cDateTimeBusLock()
    {
        if (mMutex)
            mMutex->unlock();
    }
    cDateTimeBusLock(const cDateTimeBusLock&) = delete;
    cDateTimeBusLock& operator=(const cDateTimeBusLock&) = delete;

private:
    QRecursiveMutex* mMutex;
};
}

cDateTimeUSBDriver::cDateTimeUSBDriver(cUSBManager* bus)
    : cUSBDriverBase(bus)
{
    AddDriver(cBusPort, cKickInterval);
}

cDateTimeUSBDriver::~cDateTimeUSBDriver()
{
    RemoveDriver();
}

void cDateTimeUSBDriver::SetDateTime(ULONG secondsSince1970)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSince1970, Qt::LocalTime);
    const QTime time = local.time();
    const QDate date = local.date();
    {
        cDateTimeBusLock lock(mManager);
        mTimeWord = ULONG(time.second() & 0x3F) | ULONG(time.minute() & 0x3F) << 8 | ULONG(time.hour() & 0x1F) << 16;
        mDateWord = ULONG(date.day() & 0x1F) | ULONG(date.month() & 0x0F) << 8 | ULONG(date.year() & 0xFFF) << 16;
        mRequestState = eWriteRequested;
    }
    USBStart();
}

QDateTime cDateTimeUSBDriver::GetDateTime()
{
    {
        cDateTimeBusLock lock(mManager);
        mRequestState = eReadRequested;
    }
    USBStart();
    cDateTimeBusLock lock(mManager);
    const QTime time(int((mTimeWord >> 16) & 0x1F), int((mTimeWord >> 8) & 0x3F), int(mTimeWord & 0x3F));
    const QDate date(int((mDateWord >> 16) & 0xFFF), int((mDateWord >> 8) & 0x0F), int(mDateWord & 0x1F));
    return QDateTime(date, time, Qt::LocalTime);
}

void cDateTimeUSBDriver::BuildFrame(UBYTE (&frame)[cFrameLength]) const
{
    const bool read = mRequestState == eReadRequested;
    frame[0] = 0x00;
    frame[1] = cFrameLength;
    frame[2] = cClockCommand;
    frame[3] = read ? 1 : 0;
    PutClockWordLE(frame + 4, read ? 0 : mTimeWord);
    PutClockWordLE(frame + 8, read ? 0 : mDateWord);
}

bool cDateTimeUSBDriver::USBSetup()
{
    if (mRequestState == eIdle)
        return false;
    UBYTE frame[cFrameLength];
    BuildFrame(frame);
    if (mRequestState == eWriteRequested)
        mRequestState = eIdle;
    if (mDevice && mDevice->Write(frame, cFrameLength) != cFrameLength)
        KV_ERR("Error Tx File - %s", mDevice->ErrorText());
    return true;
}

void cDateTimeUSBDriver::USBReturn()
{
    if (mRequestState != eReadRequested || !mDevice)
        return;
    UBYTE reply[cReplyLength];
    if (mDevice->Read(reply, cReplyLength) == cReplyLength)
    {
        mTimeWord = GetClockWordLE(reply);
        mDateWord = GetClockWordLE(reply + 4);
    }
    else
    {
        // Asking again at once would keep the bus's polling pass from ever ending.
        KV_ERR("Clock read failed - %s", mDevice->ErrorText());
    }
    mRequestState = eIdle;
}
