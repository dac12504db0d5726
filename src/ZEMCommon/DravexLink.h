#pragma once

// The expander (Dravex) link protocol: the message record, the device record
// of a discovered expander, the commands, device types and card types, and
// the narrow view of the port's link driver that the device manager works
// through.

#include "KVNet/Core/KVTypes.h"

namespace DravexLink
{
constexpr int cMessageBytes = 26;
constexpr int cMaxTransferLength = 25;
constexpr int cMaxPayload = 22;
constexpr int cPayloadOffset = 4;
constexpr UBYTE cAllDevices = 255;
constexpr UBYTE cNoMessageId = 255;
constexpr UBYTE cNumberOfPositions = 2;
constexpr UBYTE cSlotsPerDevice = 4;
constexpr UBYTE cNoDeviceType = 255;
constexpr UBYTE cNoPort = 255;
constexpr int cNumberOfInputs = 64;
constexpr int cNumberOfPadPhantomBytes = 16;
constexpr int cNumberOfDigitalPorts = 8;
constexpr int cNumberOfDigitalChannels = 32;

enum eCommand : UBYTE
{
    eReservedNoCommand = 0,
    eSoftReset = 1,
    eDiscovery = 2,
    eAssignID = 3,
    eUnused = 4,
    eEnterUpdateMode = 5,
    eUpdateData = 6,
    eSetDeviceConfig = 7,
    eGetDeviceStatus = 8,
    eMicPreSettings = 9,
    eChannelNames = 10,
    eRemoteMIIMCommand = 11,
    eDiscoveryReply = 12,
    eAssignIDReply = 13,
    eConfirmationMessage = 14,
    eMIIMReply = 15,
    eDevicePoke = 16,
    eDeviceStatusMessage = 17,
    eChannelNamesChecksum = 18,
    eSetMACAddress = 19,
    eSetSRCBypass = 20,
    eSetDigitalOutputRate = 21,
    eConfigureLineOut = 22,
    eNumberOfCommands = 23,
    ePollMarker = 255,
};

// Card types of an expander's slots.
enum eCardType : UBYTE
{
    eNotFitted = 0,
    eMicIn = 1,
    eLineOut = 2,
    eDigitalIn = 3,
    eDigitalOut = 4,
    eMicInVyx = 5,
    eLineOutVyx = 6,
    eKolbixIO = 9,
    eNumberOfCardTypes = 10,
};

// Firmware update state of a device.
enum eUpdateState : SLONG
{
    eUpdateNone = 0,
    eUpdating = 1,
    eUpdateComplete = 2,
    eUpdateFailed = 3,
};
} // namespace DravexLink

struct sDravexMessage
{
    // The link message: length (bytes after this one), destination, id,
    // command, payload.
    UBYTE mBytes[DravexLink::cMessageBytes] = {};
    UBYTE mTransferLength = 0;
    bool mAwaitReply = false;
    SLONG mReplyTimer = 0;
    UBYTE mRetryCount = 0;
    SLONG mReplyTimeout = 200;
    UBYTE mRetriesAllowed = 5;

    UBYTE Destination() const { return mBytes[1]; }
    UBYTE Id() const { return mBytes[2]; }
    UBYTE Command() const { return mBytes[3]; }
};

struct sDiscoveredDravexDevice
{
    unsigned long long mMacAddress = 0;
    bool mPresent = false;
    UBYTE mTypeCode = DravexLink::cNoDeviceType;
    UBYTE mId = 0;
    UBYTE mReportedPosition = 0;
    UBYTE mPort = DravexLink::cNoPort;
    SLONG mNoReplyTime = 0;
    SLONG mUpdateState = DravexLink::eUpdateNone;
    bool mLocked = false;
    bool mPSU1Good = false;
    bool mPSU2Good = false;
    bool mLinkA = false;
    bool mLinkB = false;
    bool mFlag2 = false;
    bool mFlag3 = false;
    UBYTE mCardTypes[DravexLink::cSlotsPerDevice] = {};
};

// The port's link driver as the device manager sees it.
class iDravexLink
{
public:
    virtual ~iDravexLink() = default;
    virtual void SendDravexMessage(const sDravexMessage& message) = 0;
    // A header read: is a message waiting on the link?
    virtual void CheckForNewMessage() = 0;
    virtual void ReadDravexMessage(UBYTE length) = 0;
    virtual void TriggerGetLocalStatus() = 0;
    virtual bool GetLocalLinkFlag(int flag) const = 0;
    // The device at a position changed: the net object reports it.
    virtual void DravexDeviceStatusChanged(UBYTE position) = 0;
    // The settings the cards of the expanders receive.
    virtual UBYTE GetMicPreGainCode(UBYTE input) const = 0;
    virtual UBYTE GetPadPhantomByte(UBYTE index) const = 0;
    virtual bool GetSRCBypassFlag(UBYTE input) const = 0;
    virtual UBYTE GetDigitalOutputRate(UBYTE output) const = 0;
};
