#pragma once

// Hardware-bus driver of the unit's real-time clock: carries clock read and
// write requests as 12-byte frames (command 0x12). Without a bus device the
// requests are built and dropped.

#include "DedodUri/Hardware/cUSBDriverBase.h"

#include <QDateTime>

class cDateTimeUSBDriver : public cUSBDriverBase
{
public:
    enum eRequestState : UBYTE
    {
        eIdle = 0,
        eReadRequested = 1,
        eWriteRequested = 2,
    };

    static constexpr UBYTE cBusPort = 37;
    static constexpr UBYTE cKickInterval = 1;
    static constexpr int cFrameLength = 12;
    static constexpr int cReplyLength = 8;
    static constexpr UBYTE cClockCommand = 0x12;

    explicit cDateTimeUSBDriver(cUSBManager* bus);
    ~cDateTimeUSBDriver() override;

    // Sets the clock to the local date and time of the given instant.
    void SetDateTime(ULONG secondsSince1970);
    // Asks the clock and returns the last date and time set or read.
    QDateTime GetDateTime();

    bool USBSetup() override;
    void USBReturn() override;

    // The request frame of the current state (what USBSetup writes).
    void BuildFrame(UBYTE (&frame)[cFrameLength]) const;
    eRequestState GetRequestState() const { return mRequestState; }
    ULONG GetTimeWord() const { return mTimeWord; }
    ULONG GetDateWord() const { return mDateWord; }

private:
    eRequestState mRequestState = eIdle;
    // Second in bits 0-5, minute in 8-13, hour in 16-20.
    ULONG mTimeWord = 0;
    // Day in bits 0-4, month in 8-11, year in 16-27.
    ULONG mDateWord = 0;
};
