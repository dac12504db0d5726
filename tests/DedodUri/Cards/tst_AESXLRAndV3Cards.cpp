/*
 * Drives the option card drivers with router messages and a recording USB device, then checks what
 * they store, announce and write. The AES tests start from Build(), which reopens the storage file
 * and makes a new driver on it, so a second call acts as a restart. Messages sent from the probe
 * change the settings object, its replies give the stored record, and the listener collects what
 * is announced to subscribers. The Waves card has no settings object, so its test looks only at
 * the pending flag, the bytes written and the trace.
 */
#include "DedodUri/Cards/cOptionCardFixture.h"
#include "ZEMCommon/cAESXLRCard.h"
#include "ZEMCommon/cV3Card.h"

#include <gtest/gtest.h>

namespace AES = AESXLRProtocol;

class AESXLRCard : public cOptionCardFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the router and storage have to exist before a probe
        // object or driver is made.
        cOptionCardFixture::SetUp();
        mListener.reset(new cProbeObject("AES listener", 4));
    }
    void TearDown() override
    {
        // The driver was built on the bus manager's pointer and the storage, both of which the
        // base TearDown destroys, so it has to go first.
        mDriver.reset();
        mListener.reset();
        cOptionCardFixture::TearDown();
    }
    // Gives a fresh driver over the same storage file and returns its settings object. A reference
    // from an earlier call dangles after the next one, so tests fetch the object again through
    // GetSettingsObject().
    cPortBPlusAESXLRNetObject& Build()
    {
        // The old driver goes before the storage its settings live in, and the old storage is
        // closed before the same file is opened again.
        mDriver.reset();
        mStorage.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.FilePath("Cards.sram"), 0x1000, false, true));
        mDriver.reset(new cPortBPlusAesXlr(mBus.get(), 0x52, 0x2A));
        mDriver->CreateNetObjects(*mStorage, 2);
        Pump();
        // Covers the output rate and the three bypass methods that follow it. The listener's own
        // method number equals the published one, so Heard() can be compared directly with
        // protocol numbers.
        for (UWORD method = AES::P_OUTPUT_SAMPLE_RATE; method <= AES::P_OUTPUT_SAMPLE_RATE + 3; ++method)
            Subscribe(*mDriver->GetSettingsObject(), *mListener, method, method);
        return *mDriver->GetSettingsObject();
    }
    // The record is five bytes: version, output rate code and three bypass flags. It comes back
    // empty when there was not exactly one reply.
    std::vector<UBYTE> Record(const cNetObject& object) { return Ask(object, M_ALL_GET_CURRENT_STORE).second; }
    // Keeps the order of arrival and only the first payload byte, which is enough because these
    // settings are one byte wide.
    std::vector<std::pair<UWORD, int>> Heard()
    {
        std::vector<std::pair<UWORD, int>> heard;
        for (const cKVNetMessage& message : mListener->Received())
            heard.emplace_back(message.mMethod, message.GetDataBufferUBYTE(0));
        return heard;
    }

    std::unique_ptr<cProbeObject> mListener;
    std::unique_ptr<cPortBPlusAesXlr> mDriver;
};

TEST_F(AESXLRCard, Settings_DefaultsNameAndRestart)
{
    cPortBPlusAESXLRNetObject& settings = Build();
    EXPECT_STREQ(settings.GetName(), "Port B Plus AES Option Card, 03");
    EXPECT_EQ(mDriver->GetNetObject(), &settings);
    // Version 1, rate code 3 (96 kHz) and no bypass set.
    EXPECT_EQ(Record(settings), (std::vector<UBYTE>{1, 3, 0, 0, 0}));
    // The second bypass is byte 3 of the record, so after the restart {1, 3, 0, 0, 0} has to read
    // {1, 3, 0, 1, 0}.
    Send(settings, AES::P_INPUT_1_SRC_BYPASS + 1, {1});
    Build();
    EXPECT_EQ(Record(*mDriver->GetSettingsObject()), (std::vector<UBYTE>{1, 3, 0, 1, 0}));
    mDriver->SetRecallFilter(true);
    // This record would change the rate and two bypasses, but with the recall filter on the
    // conditional recall is dropped whole.
    Send(*mDriver->GetSettingsObject(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 0, 1, 1, 1});
    EXPECT_EQ(Record(*mDriver->GetSettingsObject()), (std::vector<UBYTE>{1, 3, 0, 1, 0}));
}

// Each output rate byte code is kept and reported as sent; codes beyond 96 kHz are refused.
TEST_F(AESXLRCard, OutputRateByteCodes)
{
    cPortBPlusAESXLRNetObject& settings = Build();
    struct sCase
    {
        UBYTE mCode;
        bool mAccepted;
    };
    const sCase cases[] = {
        {AES::eRate44k1, true}, {AES::eRate48k, true}, {AES::eRate88k2, true}, {AES::eRate96k, true}, {4, false},
        {0xFF, false}};
    EXPECT_EQ(AES::eRate44k1, 0);
    EXPECT_EQ(AES::eRate96k, 3);
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(int(c.mCode));
        // Puts a known code 1 in place, so a refused code can be seen to leave it alone. The
        // listener and the pending flag are cleared after this, otherwise this first message would
        // count as the result of the next one.
        Send(settings, AES::P_OUTPUT_SAMPLE_RATE, {1});
        mListener->ClearReceived();
        settings.ClearDriverUpdatePending();
        Send(settings, AES::P_OUTPUT_SAMPLE_RATE, {c.mCode}, 3);
        EXPECT_EQ(settings.GetOutputSampleRate(), c.mAccepted ? c.mCode : 1);
        EXPECT_EQ(settings.IsDriverUpdatePending(), c.mAccepted);
        std::vector<std::pair<UWORD, int>> relayed;
        if (c.mAccepted)
            relayed.emplace_back(AES::P_OUTPUT_SAMPLE_RATE, c.mCode);
        EXPECT_EQ(Heard(), relayed);
        if (!c.mAccepted)
            EXPECT_TRUE(mTrace.Contains("output sample rate " + std::to_string(c.mCode) + " out of range"));
    }
    // A new subscriber reads the stored code.
    mProbe->ClearReceived();
    // The last case, 0xFF, was refused, so the value still stored is the 1 sent before it.
    Subscribe(settings, *mProbe, AES::P_OUTPUT_SAMPLE_RATE, AES::P_OUTPUT_SAMPLE_RATE, true);
    ASSERT_EQ(mProbe->ReceivedWith(AES::P_OUTPUT_SAMPLE_RATE).size(), 1u);
    EXPECT_EQ(mProbe->ReceivedWith(AES::P_OUTPUT_SAMPLE_RATE)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(AESXLRCard, StatusMethods_VersionLengthRecallFilterTracking)
{
    cPortBPlusAESXLRNetObject& settings = Build();
    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        bool mFilter;
        std::vector<UBYTE> mRecord;
        std::vector<UBYTE> mAfter;
        std::vector<std::pair<UWORD, int>> mAnnounced;
    };
    const std::vector<UBYTE> start = {1, 3, 0, 0, 0};
    // In the first case the bypass byte 7 is stored and announced as 1, while the unchanged rate
    // and middle bypass stay silent. A wrong version, a missing byte or a bad rate code refuses
    // the whole record: with rate code 4 the three valid bypass bytes are not taken either.
    const sCase cases[] = {
        {"only changed values announced",
         M_ALL_SET_CURRENT_STORE,
         false,
         {1, 3, 1, 0, 7},
         {1, 3, 1, 0, 1},
         {{AES::P_INPUT_1_SRC_BYPASS, 1}, {AES::P_INPUT_1_SRC_BYPASS + 2, 1}}},
        {"equal record announces nothing", M_ALL_SET_CURRENT_STORE, false, start, start, {}},
        {"version 2", M_ALL_SET_CURRENT_STORE, false, {2, 0, 1, 1, 1}, start, {}},
        {"short record", M_ALL_SET_CURRENT_STORE, false, {1, 0, 1, 1}, start, {}},
        {"rate code 4", M_ALL_SET_CURRENT_STORE, false, {1, 4, 1, 1, 1}, start, {}},
        {"filtered recall", M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, true, {1, 0, 1, 1, 1}, start, {}},
        {"recall",
         M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
         false,
         {1, 0, 0, 0, 0},
         {1, 0, 0, 0, 0},
         {{AES::P_OUTPUT_SAMPLE_RATE, 0}}},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // The start record is restored before tracking is switched on, so restoring it does not
        // count as a change made by the case.
        Send(settings, M_ALL_SET_CURRENT_STORE, start);
        Send(settings, M_CURRENT_STORE_TRACKING_CHANGES, {1});
        mListener->ClearReceived();
        settings.SetRecallFilter(c.mFilter);
        Send(settings, c.mMethod, c.mRecord);
        EXPECT_EQ(Record(settings), c.mAfter);
        EXPECT_EQ(Heard(), c.mAnnounced);
        // An applied record marks the object changed even when it announced nothing.
        const bool applied = c.mAnnounced.size() > 0 || c.mRecord == start;
        // The reply is OK when a record was applied since tracking began and FAIL otherwise, which
        // tells an equal record that was accepted from one that was refused, though neither
        // announces anything.
        EXPECT_EQ(Ask(settings, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, applied ? M_REPLY_OK : M_REPLY_FAIL);
    }
    EXPECT_TRUE(mTrace.Contains("Mismatched version numbers"));
    EXPECT_TRUE(mTrace.Contains("status with output sample rate 4 refused"));
}

// The start of the bus moves the set-up state from 0 to 1. After that USBSetup() has nothing left
// to do and returns false, and at no point does this card write to the device.
TEST_F(AESXLRCard, SetUpState_OneReturnStepThenRests)
{
    cRecordingUSBDevice& device = AttachDevice();
    Build();
    EXPECT_EQ(mDriver->GetSetupState(), 0);
    mBus->USBStart();
    EXPECT_EQ(mDriver->GetSetupState(), 1);
    EXPECT_FALSE(mDriver->USBSetup());
    EXPECT_TRUE(device.mWrites.empty());
}

// Sentinels that hold around a rate code the card has not: defaults return.
TEST_F(AESXLRCard, StoredRateOutOfRange_SettingsReset)
{
    {
        // The blocks are allocated in the order and sizes the settings object expects: start
        // sentinel, four-byte rate, three bypass bytes, end sentinel. The inner scope closes this
        // storage before Build() opens the file again.
        cNonVolatileStorageManager storage(mRoot.FilePath("Cards.sram"), 0x1000, false, true);
        auto* start = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        auto* rate = static_cast<ULONG*>(storage.AllocateBBSRAM(sizeof(ULONG)));
        auto* bypass = static_cast<UBYTE*>(storage.AllocateBBSRAM(3));
        auto* end = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        *start = cPortBPlusAESXLRNetObject::cStartSentinel;
        *end = cPortBPlusAESXLRNetObject::cEndSentinel;
        *rate = 7;
        // A valid bypass beside the bad rate shows that the whole record falls back to defaults,
        // not just the rate.
        bypass[1] = 1;
    }
    cPortBPlusAESXLRNetObject& settings = Build();
    EXPECT_TRUE(mTrace.Contains("stored output sample rate 7 out of range"));
    EXPECT_EQ(Record(settings), (std::vector<UBYTE>{1, 3, 0, 0, 0}));
}

TEST_F(AESXLRCard, WavesV3_ProgramRegisterOnce)
{
    {
        // Offline: no device, nothing written, only the flag moves.
        cPortBPlusWaves3 offline(mBus.get(), 0x53, 0x29);
        EXPECT_TRUE(offline.USBSetup());
        EXPECT_FALSE(offline.IsProgramRegisterPending());
        EXPECT_EQ(offline.GetNetObject(), nullptr);
    }
    // The device has to be attached before the second card is built, since a driver takes up the
    // device at construction.
    cRecordingUSBDevice& device = AttachDevice();
    cPortBPlusWaves3 card(mBus.get(), 0x53, 0x29);
    mBus->USBStart();
    mBus->USBStart();
    // Two bus starts give one write, because the first clears the pending flag.
    ASSERT_EQ(device.mWrites.size(), 1u);
    EXPECT_EQ(device.mWrites[0],
              (std::vector<UBYTE>{0x00, 0x0B, 0x02, 0x00, 0x00, 0x00, 0x01, 0x53, 0x15, 0x00, 0x1F}));
    // SetupProgReg() is called directly, past the pending flag, so a write is tried again and its
    // failure reaches the trace.
    device.mFailWrites = true;
    card.SetupProgReg();
    EXPECT_TRUE(mTrace.Contains("Error Tx File void cPortBPlusWaves3::SetupProgReg()"));
}
