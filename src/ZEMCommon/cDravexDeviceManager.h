#pragma once

// The expander link protocol of one link port: finds the expanders, gives
// each its id, keeps their firmware up to date, polls their status, sends
// them the settings of their cards and turns their replies into device
// records. A plain object: the port's link driver calls
// SetupUSBMessageIfRequired on every exchange and hands every read to
// ProcessDravexReturnBytes. Every index and length in a reply is checked
// before it is used.

#include "ZEMCommon/DravexLink.h"
#include "ZEMCommon/iDravexIODriver.h"

#include <QElapsedTimer>
#include <QRecursiveMutex>

#include <deque>
#include <vector>

// A firmware image with the SHA-256 recorded beside it (64 hex digits); an
// image goes out only when its data has that sum.
struct sDravexFirmwareImage
{
    const UBYTE* mData = nullptr;
    ULONG mSize = 0;
    const char* mSHA256 = nullptr;
};

class cDravexDeviceManager : public iDravexMessageQueue
{
public:
    static constexpr int cQueueLimit = 64;
    static constexpr int cMaxInFlightUpdates = 11;
    static constexpr int cTransfersBeforeIdle = 80;
    static constexpr int cTicksPerDiscovery = 50;
    static constexpr int cTicksPerStatus = 50;
    static constexpr int cPollInterval = 5;
    static constexpr SLONG cTickMs = 20;
    static constexpr SLONG cNoReplyStepMs = 1000;
    static constexpr SLONG cNoReplyLimitMs = 8000;
    static constexpr qint64 cUpdateLimitMs = 80000;
    static constexpr ULONG cFirmwareSize = 464752;
    static constexpr ULONG cFirmwareAddress = 0x80000;
    static constexpr int cUpdateChunk = 16;

    struct sDeviceType
    {
        UBYTE mCode;
        const char* mName;
        int mInputs;
        int mOutputs;
        char mFirmware[3];
    };

    explicit cDravexDeviceManager(iDravexLink* link);
    ~cDravexDeviceManager() override;
    // The engine's manager sends the personal mixers their channel names.
    virtual void SendQONames() {}

    // iDravexMessageQueue: 1, 2, ... 254, then 0; 255 is never issued.
    UBYTE NextMessageID() override;
    // A prepared message of up to 26 bytes that awaits no reply.
    void AddMessageToQueue(const UBYTE* message, int length) override;
    void AddMessageToQueue(sDravexMessage& message, bool awaitReply);

    void AddDiscoveryMessage();
    void AddDevicePokeMessage();
    void AddAssignIDMessage(unsigned long long macAddress, UBYTE id);
    void AddEnterUpdateMessage(UBYTE position);
    void AddUpdateDataMessage();
    void AddGetDeviceStatusMessage(UBYTE position);
    void AddDeviceResetMessage(UBYTE position);
    void AddSetMACMessage(unsigned long long macAddress);
    void AddConfigMessage(UBYTE destination, UBYTE first, UBYTE value);
    void AddLineOutMessage(UBYTE slot);
    void AddMicPreMessage(UBYTE block);
    void AddSRCBypassMessage(UBYTE port);
    void AddDigitalOutputSampleRateMessage(UBYTE port);
    void AddPollForReceivedMessage();

    bool SetupUSBMessageIfRequired(bool tick);
    void ProcessDravexReturnBytes(const UBYTE* bytes, UBYTE count);

    sDiscoveredDravexDevice GetDeviceDetails(UBYTE position) const;
    bool GetDevicePresent(UBYTE position) const;
    bool AreAnyDevicesPresent() const;
    void DisconnectDevice(int position);
    void CancelUpdate();
    void ResetUpdateState(UBYTE position);
    void LoadOfflineDravexDevice(UBYTE position);

    static void GetCommandString(UBYTE command, char* text);
    static void GetCardDescriptionString(UBYTE card, char* text);
    static const sDeviceType* FindDeviceType(UBYTE code);
    static int GetNumberOfAudioInputBlocks(int index);
    static UBYTE GetDigitalOutputRateUBYTEFromEnum(UBYTE rate);

    // The images sent to the device types (Ferrun for codes 0 and 1, Kolbix
    // for 4); the program's own are stand-ins whose check fails.
    void SetFirmwareImages(const sDravexFirmwareImage& ferrun, const sDravexFirmwareImage& kolbix);
    static bool IsFirmwareImageIntact(const sDravexFirmwareImage& image);

    // Read-back for tests and diagnostics.
    int GetQueueSize() const;
    int GetAwaitingReplySize() const;
    std::vector<sDravexMessage> GetQueue() const;
    std::vector<sDravexMessage> GetAwaitingReply() const;
    int GetUpdateState() const { return mUpdateState; }
    int GetPollInterval() const { return mPollInterval; }

private:
    sDravexMessage MakeMessage(UBYTE destination, UBYTE command, UBYTE transferLength, SLONG timeout, bool withId);
    // Rewrites a queued message of the same command and byte 4 in place, or
    // stops the retries of awaiting ones and queues the new message.
    void AddSettingsMessage(sDravexMessage& message);
    void StopAwaitingRetries(UBYTE command, UBYTE byte4, bool matchDestination, UBYTE destination);
    void ProcessDiscoveryReply(const sDravexMessage& reply);
    void ProcessDeviceStatus(const sDravexMessage& reply);
    void ProcessConfirmation(const sDravexMessage& sent);
    void SetupDeviceAtPosition(UBYTE position);
    void ConfigureNewCard(UBYTE slot, UBYTE cardType);
    // The verified image of a device type; false, traced, when there is none.
    bool FirmwareFor(UBYTE typeCode, sDravexFirmwareImage& image) const;
    bool UpdateRunning() const { return mUpdateState != 0; }

    iDravexLink* mLink;
    sDiscoveredDravexDevice mDevices[DravexLink::cNumberOfPositions];
    bool mUpdateComplete[DravexLink::cNumberOfPositions] = {};
    UBYTE mMessageId = 0;
    mutable QRecursiveMutex mQueueMutex;
    mutable QRecursiveMutex mAwaitingMutex;
    std::deque<sDravexMessage> mDravexMessageQueue;
    std::vector<sDravexMessage> mDravexMessagesAwaitingReply;
    UBYTE mPendingLength = 0;
    bool mBodyFlag = false;
    bool mReadAgain = false;
    int mSendCounter = 0;
    int mDiscoveryCounter = 1;
    int mPollCounter = 2;
    int mStatusCounter = 0;
    int mPollInterval = cPollInterval;
    unsigned long long mNewestMac = 0;
    unsigned long long mPreviousMac = 0;
    int mUpdateState = 0;
    UBYTE mUpdatePosition = 0;
    sDravexFirmwareImage mUpdateImage;
    ULONG mUpdateRemaining = 0;
    QElapsedTimer mUpdateTime;
    sDravexFirmwareImage mFerrunFirmware;
    sDravexFirmwareImage mKolbixFirmware;
};
