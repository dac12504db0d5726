/*
 * Tests the manager that discovers, configures, polls and updates Dravex expanders, using a fake
 * link in place of the USB driver. Replies built by the helpers enter through Receive(), Drain()
 * sends what the manager has queued, and Tick() moves its time on. A message that needs an answer
 * stays on the awaiting list until a reply with its id arrives or its retries run out. Firmware
 * tests have to inject an image before the discovery reply, because the reply's version decides
 * whether an update starts. The remaining tests check the text and device type tables and replay a
 * corpus of received bytes.
 */
#include "DedodUri/Cards/cFakeDravexLink.h"
#include "DravexReturnBytesRunner.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/cTraceCapture.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <QByteArray>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <memory>

using namespace DravexLink;

namespace DravexDeviceManagerTest
{
// The six octets 00 12 34 56 78 AB all differ, so a reversed or shifted byte order shows up in the
// comparison.
constexpr unsigned long long cMac = 0x0012345678ABULL;

// A discovery reply: MAC (last octet first in bytes 4..9), type, version,
// reported position, four card types.
std::vector<UBYTE> DiscoveryReply(unsigned long long mac, UBYTE type, const char* version, UBYTE position,
                                  std::vector<UBYTE> cards)
{
    std::vector<UBYTE> reply = {0, 255, 255, eDiscoveryReply};
    // The shift by 8 * i sends AB first and 00 last for cMac.
    for (int i = 0; i < 6; ++i)
        reply.push_back(UBYTE(mac >> (8 * i)));
    reply.push_back(type);
    // The version is two characters, so "19" becomes '1' and '9' in bytes 11 and 12. A shorter
    // string must not be passed. With four cards the reply is 18 bytes long.
    reply.push_back(UBYTE(version[0]));
    reply.push_back(UBYTE(version[1]));
    reply.push_back(position);
    reply.insert(reply.end(), cards.begin(), cards.end());
    return reply;
}

// The id in byte 2 has to be that of the message being confirmed; the device and command bytes
// repeat its destination and command.
std::vector<UBYTE> Confirmation(UBYTE id, UBYTE device, UBYTE command)
{
    return {0, 255, id, eConfirmationMessage, device, command};
}

// Position is byte 4, the flag bits are byte 6 and the card types start at byte 7. The last byte
// is a mask of slots that want their settings again, so 0x01 stands for slot 0.
std::vector<UBYTE> DeviceStatus(UBYTE id, UBYTE position, UBYTE bits, std::vector<UBYTE> cards, UBYTE again = 0)
{
    std::vector<UBYTE> reply = {0, 255, id, eDeviceStatusMessage, position, 0, bits};
    reply.reserve(reply.size() + cards.size() + 1);
    reply.insert(reply.end(), cards.begin(), cards.end());
    reply.push_back(again);
    return reply;
}
} // namespace DravexDeviceManagerTest

using namespace DravexDeviceManagerTest;

// Each test gets a new manager, so message ids start at 1. The link is declared before the manager
// that points to it and is therefore destroyed after it.
class DravexDeviceManager : public ::testing::Test
{
protected:
    void SetUp() override { mManager.reset(new cDravexDeviceManager(&mLink)); }
    // Confirms every sent message that awaits a reply, once.
    void ConfirmAll()
    {
        for (const sDravexMessage& message : mManager->GetAwaitingReply())
            mLink.Receive(*mManager, Confirmation(message.Id(), message.Destination(), message.Command()));
    }
    // A type-1 device at position 0 with a mic card in slot 0 and a digital
    // output card in slot 2, set up and with its set-up messages confirmed.
    void Discover(const char* version = "19", UBYTE position = 0, unsigned long long mac = cMac)
    {
        // The reply only queues the set-up messages; Drain() sends them. They then wait for
        // confirmation, so tests that need an empty awaiting list call ConfirmAll() afterwards.
        mLink.Receive(*mManager, DiscoveryReply(mac, 1, version, position, {eMicIn, 0, eDigitalOut, 0}));
        mLink.Drain(*mManager);
    }

    cTraceCapture mTrace;
    cFakeDravexLink mLink;
    std::unique_ptr<cDravexDeviceManager> mManager;
};

TEST_F(DravexDeviceManager, MessageIds_StartAt1_WrapAfter254To0_Never255)
{
    // The first call gives 1, the loop uses up the next 253 ids to 254, and the two calls after it
    // show the wrap to 0 and on to 1. DiscoveryReply() carries 255 in its id byte, a value no
    // numbered message can have.
    EXPECT_EQ(mManager->NextMessageID(), 1);
    for (int i = 2; i <= 254; ++i)
        ASSERT_NE(mManager->NextMessageID(), 255);
    EXPECT_EQ(mManager->NextMessageID(), 0);
    EXPECT_EQ(mManager->NextMessageID(), 1);
}

TEST_F(DravexDeviceManager, SettingsMessagesCoalesceInTheQueue_KeepingTheFirstId)
{
    // Input 3 lies in block 0, as a block holds eight inputs. The second request for that block
    // finds the first still queued and refreshes its contents instead of adding another.
    mLink.mGains[3] = 40;
    mManager->AddMicPreMessage(0);
    mLink.mGains[3] = 41;
    mManager->AddMicPreMessage(0);
    mManager->AddMicPreMessage(1);
    const std::vector<sDravexMessage> queue = mManager->GetQueue();
    ASSERT_EQ(queue.size(), 2u);
    // Id 1 is kept while byte 10 already holds the newer gain, 41. Block 1 then gets id 2, so the
    // merged request used up no id.
    EXPECT_EQ(queue[0].Id(), 1);
    EXPECT_EQ(queue[0].mBytes[10], 41);
    EXPECT_EQ(queue[1].Id(), 2);
    // Mic pre layout: length 14, all devices, pad/phantom bytes in 7 and 12.
    EXPECT_EQ(queue[0].mBytes[0], 14);
    EXPECT_EQ(queue[0].Destination(), 255);
    EXPECT_EQ(queue[0].mBytes[7], 0xAA);
    // The length byte does not count itself: 14 bytes follow it, which makes 15 to transfer.
    EXPECT_EQ(queue[0].mTransferLength, 15);
    // Blocks beyond the 64 inputs are refused.
    mManager->AddMicPreMessage(8);
    EXPECT_EQ(mManager->GetQueueSize(), 2);
}

TEST_F(DravexDeviceManager, DigitalOutputRateAndSRCBypassPayloads)
{
    mLink.mRates[4] = 0; // 96k
    mLink.mRates[5] = 2; // 48k
    mLink.mSRC[9] = true;
    // Block 1 covers outputs 4 to 7. Rates 0 and 2 become codes 3 and 1, packed two bits each from
    // the lowest output: 3 + (1 << 2) = 0x07. The one-bit-per-code nibbles are 8 and 2, then 1 and
    // 1, giving 0x28 and 0x11, with the higher pair sent first.
    mManager->AddDigitalOutputSampleRateMessage(1);
    mManager->AddSRCBypassMessage(2);
    const std::vector<sDravexMessage> queue = mManager->GetQueue();
    ASSERT_EQ(queue.size(), 2u);
    // codes 3, 1, 0, 0; bits 8, 2, 1, 1; rate 3 on outputs 2 and 3.
    EXPECT_EQ(std::vector<UBYTE>(queue[0].mBytes + 4, queue[0].mBytes + 9),
              (std::vector<UBYTE>{1, 0x07, 0x11, 0x28, 0x0C}));
    // Block 2 starts at output 8, so output 9 is bit 1 of the mask, 0x02.
    EXPECT_EQ(std::vector<UBYTE>(queue[1].mBytes + 4, queue[1].mBytes + 6), (std::vector<UBYTE>{2, 0x02}));
}

TEST_F(DravexDeviceManager, FullQueue_RefusesTheNextMessage)
{
    // Device pokes do not merge as settings messages do, so 65 calls fill 65 places. The message
    // after them is dropped and traced, and the queue stays as it was.
    for (int i = 0; i < 65; ++i)
        mManager->AddDevicePokeMessage();
    EXPECT_EQ(mManager->GetQueueSize(), 65);
    mManager->AddDiscoveryMessage();
    EXPECT_EQ(mManager->GetQueueSize(), 65);
    EXPECT_TRUE(mTrace.Contains("mDravexMessageQueue is full with 64 elements."));
}

TEST_F(DravexDeviceManager, Discovery_AssignsIdConfiguresCardsAndReportsTheDevice)
{
    // Version 19 equals the firmware listed for type 1, so the device goes straight to card set-up
    // with no update.
    Discover();
    const sDiscoveredDravexDevice device = mManager->GetDeviceDetails(0);
    EXPECT_TRUE(device.mPresent);
    EXPECT_EQ(device.mTypeCode, 1);
    EXPECT_EQ(device.mMacAddress, cMac);
    EXPECT_EQ(device.mPort, 0);
    EXPECT_EQ(mLink.mChanged, std::vector<UBYTE>{0});
    ASSERT_EQ(mLink.SentWith(eAssignID).size(), 1u);
    EXPECT_EQ(mLink.SentWith(eAssignID)[0].mBytes[10], 0);
    ASSERT_EQ(mLink.SentWith(eMicPreSettings).size(), 1u);
    // Byte 4 is the block number. For the device at position 0 it equals the slot: the mic card in
    // slot 0 gives block 0, the digital output card in slot 2 gives block 2.
    EXPECT_EQ(mLink.SentWith(eMicPreSettings)[0].mBytes[4], 0);
    ASSERT_EQ(mLink.SentWith(eSetDigitalOutputRate).size(), 1u);
    EXPECT_EQ(mLink.SentWith(eSetDigitalOutputRate)[0].mBytes[4], 2);
    EXPECT_TRUE(mLink.SentWith(eEnterUpdateMode).empty());

    // Confirmations take the messages off the awaiting list.
    EXPECT_EQ(mManager->GetAwaitingReplySize(), 3);
    ConfirmAll();
    EXPECT_EQ(mManager->GetAwaitingReplySize(), 0);
    EXPECT_FALSE(mManager->GetDeviceDetails(2).mPresent);
    // A position without a device reports 255 for both type and port, since 0 is a valid value for
    // each.
    EXPECT_EQ(mManager->GetDeviceDetails(2).mTypeCode, 255);
    EXPECT_EQ(mManager->GetDeviceDetails(2).mPort, 255);
}

// Each reply here is wrong in a single way: a known MAC, an unknown type, an impossible position
// or missing bytes. The rest of it is acceptable, so a refusal can be put down to that one fault.
TEST_F(DravexDeviceManager, DiscoveryReplies_RepeatsUnknownTypesAndPositionlessRepliesIgnored)
{
    Discover();
    // Forgets the change reported by the first discovery, so the later check for an empty list
    // sees only what the ignored replies did.
    mLink.mChanged.clear();
    // The same MAC again, within two discovery rounds.
    mLink.Receive(*mManager, DiscoveryReply(cMac, 1, "19", 1, {0, 0, 0, 0}));
    EXPECT_FALSE(mManager->GetDevicePresent(1));
    // A type outside the table.
    mLink.Receive(*mManager, DiscoveryReply(cMac + 1, 3, "19", 1, {0, 0, 0, 0}));
    EXPECT_FALSE(mManager->GetDevicePresent(1));
    // A reply naming no position never takes the place of device 0.
    mLink.Receive(*mManager, DiscoveryReply(cMac + 2, 1, "19", 7, {eMicIn, eMicIn, 0, 0}));
    EXPECT_EQ(mManager->GetDeviceDetails(0).mMacAddress, cMac);
    EXPECT_TRUE(mLink.mChanged.empty());
    // Cut short: its card bytes are not there.
    std::vector<UBYTE> cut = DiscoveryReply(cMac + 3, 1, "19", 1, {1, 1, 1, 1});
    // Fifteen of the 18 bytes leave the position and the first card type but not the other three.
    cut.resize(15);
    mLink.Receive(*mManager, cut);
    EXPECT_FALSE(mManager->GetDevicePresent(1));
}

TEST_F(DravexDeviceManager, DeviceStatus_MatchedById_StoresCardsAndFlags_UnmatchedIgnored)
{
    Discover();
    // Confirming the set-up first keeps its retries from being sent during the 50 ticks that
    // follow.
    ConfirmAll();
    // One discovery period of 50 ticks brings one status request to the device and one request for
    // the link's local status.
    mLink.Tick(*mManager, 50);
    const std::vector<sDravexMessage> asks = mLink.SentWith(eGetDeviceStatus);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(mLink.mLocalStatusRequests, 1);
    mLink.mChanged.clear();
    const int micBefore = int(mLink.SentWith(eMicPreSettings).size());

    // Unmatched id: ignored though its payload is valid.
    mLink.Receive(*mManager, DeviceStatus(UBYTE(asks[0].Id() + 1), 0, 0x71, {eMicIn, eMicIn, 0, 0}));
    EXPECT_TRUE(mLink.mChanged.empty());
    // Matched: a new card in slot 1 and slot 0 asked again; flags stored.
    mLink.Receive(*mManager, DeviceStatus(asks[0].Id(), 0, 0x71, {eMicIn, eMicIn, 0, 0}, 0x01));
    mLink.Drain(*mManager);
    const sDiscoveredDravexDevice device = mManager->GetDeviceDetails(0);
    EXPECT_EQ(device.mCardTypes[1], eMicIn);
    EXPECT_TRUE(device.mLocked);
    EXPECT_TRUE(device.mPSU1Good);
    EXPECT_TRUE(device.mPSU2Good);
    EXPECT_TRUE(device.mLinkA);
    EXPECT_FALSE(device.mLinkB);
    EXPECT_EQ(mLink.mChanged, std::vector<UBYTE>{0});
    // Two more mic messages: one for the card that is new in slot 1, one for slot 0, whose
    // settings the mask asked for. An unchanged card without its mask bit would get none.
    EXPECT_EQ(int(mLink.SentWith(eMicPreSettings).size()), micBefore + 2);
}

TEST_F(DravexDeviceManager, UnansweredMessage_RetriedFiveTimesThenDropped)
{
    mManager->AddGetDeviceStatusMessage(0);
    mLink.Drain(*mManager);
    // A message waits 12 ticks for its answer. The first send and five retries make six waits, 72
    // ticks, after which it leaves the awaiting list. Retries keep the first id, so a late answer
    // to an earlier send can still be matched.
    mLink.Tick(*mManager, 6 * 12);
    EXPECT_EQ(mLink.SentWith(eGetDeviceStatus).size(), 6u);
    EXPECT_EQ(mManager->GetAwaitingReplySize(), 0);
    for (const sDravexMessage& sent : mLink.SentWith(eGetDeviceStatus))
        EXPECT_EQ(sent.Id(), 1);
}

TEST_F(DravexDeviceManager, SilentDevice_DisconnectedAfterEightDiscoveryPeriods_LinkFlagsAtOnce)
{
    Discover();
    ConfirmAll();
    // Eight silent periods are still tolerated, and the ninth disconnects the device and clears
    // its details to 255.
    mLink.Tick(*mManager, 50 * 8);
    EXPECT_TRUE(mManager->GetDevicePresent(0));
    mLink.Tick(*mManager, 50);
    EXPECT_FALSE(mManager->GetDevicePresent(0));
    EXPECT_EQ(mManager->GetDeviceDetails(0).mTypeCode, 255);

    // Another MAC makes this a new device, so the rule against repeated replies cannot interfere.
    Discover("19", 0, cMac + 5);
    ASSERT_TRUE(mManager->GetDevicePresent(0));
    // With both link flags down a single tick is enough, without waiting for the silent periods.
    mLink.mFlags[0] = mLink.mFlags[1] = false;
    mLink.Tick(*mManager);
    EXPECT_FALSE(mManager->GetDevicePresent(0));
}

TEST_F(DravexDeviceManager, HeaderReadAgainAndShortReadsAreHandled)
{
    // The fourth header byte is the length of the waiting message. The value 255 is no length: it
    // makes the manager read the header once more.
    const UBYTE again[4] = {0, 0, 0, 255};
    mManager->ProcessDravexReturnBytes(again, 4);
    // Cleared so that the list holds only the read started by the next call.
    mLink.mReads.clear();
    EXPECT_TRUE(mManager->SetupUSBMessageIfRequired(false));
    EXPECT_EQ(mLink.mReads, std::vector<UBYTE>{1});
    // Too short for a header, a length beyond a message: nothing to read.
    const UBYTE shortHeader[2] = {0, 0};
    mManager->ProcessDravexReturnBytes(shortHeader, 2);
    // A length of 40 is refused and traced before any read is set up, so it cannot run past the
    // message buffer.
    const UBYTE tooLong[4] = {0, 0, 0, 40};
    mManager->ProcessDravexReturnBytes(tooLong, 4);
    mLink.mReads.clear();
    mManager->SetupUSBMessageIfRequired(false);
    EXPECT_TRUE(mLink.mReads.empty());
    EXPECT_TRUE(mTrace.Contains("Dravex message length 40 out of range"));
}

// Adds a full-size test image and its checksum. The image reaches the manager only when a test
// calls Inject(), so a test can also run with the manager's own images.
class DravexFirmwareUpdate : public DravexDeviceManager
{
protected:
    void SetUp() override
    {
        DravexDeviceManager::SetUp();
        mImage.resize(cDravexDeviceManager::cFirmwareSize);
        // The term i >> 8 keeps the pattern from repeating every 256 bytes: byte 0 is 0, while
        // byte 256 is 1792 + 1, or 1 after the cast. Chunks sent twice or in the wrong order
        // therefore change the result.
        for (std::size_t i = 0; i < mImage.size(); ++i)
            mImage[i] = UBYTE(i * 7 + (i >> 8));
        const QByteArray data(reinterpret_cast<const char*>(mImage.data()), int(mImage.size()));
        mSum = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
    }
    void Inject(const std::string& sum)
    {
        // The image structure holds bare pointers, so the sum is kept in a member; a pointer into
        // a temporary string would dangle once the call returned.
        mInjectedSum = sum;
        const sDravexFirmwareImage image{mImage.data(), ULONG(mImage.size()), mInjectedSum.c_str()};
        mManager->SetFirmwareImages(image, image);
    }

    std::vector<UBYTE> mImage;
    std::string mSum;
    std::string mInjectedSum;
};

TEST_F(DravexFirmwareUpdate, OlderDevice_GetsTheWholeImageIn29047ChunksThenTheFinalMessage)
{
    Inject(mSum);
    // Version 18 is below the 19 listed for this type, so the device enters update mode and its
    // card settings are held back.
    Discover("18");
    ASSERT_EQ(mLink.SentWith(eEnterUpdateMode).size(), 1u);
    EXPECT_EQ(mManager->GetDeviceDetails(0).mUpdateState, eUpdating);
    EXPECT_TRUE(mLink.SentWith(eMicPreSettings).empty());
    ConfirmAll();
    EXPECT_EQ(mManager->GetUpdateState(), 2);
    // The manager polls at interval 1 while an update runs and returns to 5 when it ends.
    EXPECT_EQ(mManager->GetPollInterval(), 1);

    std::vector<UBYTE> received;
    int finals = 0;
    // The limit lies well above the 29047 chunks needed, so an update that stalls ends in failed
    // checks and not in an endless loop. Each round has to confirm what it sent, because the next
    // chunk waits for that.
    for (int round = 0; round < 40000 && mManager->GetUpdateState() != 0; ++round)
    {
        mLink.Drain(*mManager);
        ConfirmAll();
    }
    mLink.Drain(*mManager);
    ConfirmAll();
    int chunks = 0;
    for (const sDravexMessage& message : mLink.SentWith(eUpdateData))
    {
        // Byte 4 set to 1 marks the closing message, which carries no image data and must not be
        // counted as a chunk.
        if (message.mBytes[4] == 1)
        {
            ++finals;
            continue;
        }
        // The address is three bytes, highest first. It grows by 16 for each chunk, so chunk 2
        // belongs at the firmware address plus 32.
        const ULONG address = ULONG(message.mBytes[6]) << 16 | ULONG(message.mBytes[7]) << 8 | message.mBytes[8];
        EXPECT_EQ(address, cDravexDeviceManager::cFirmwareAddress + 16 * ULONG(chunks));
        received.insert(received.end(), message.mBytes + 9, message.mBytes + 25);
        ++chunks;
    }
    EXPECT_EQ(chunks, 29047);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(mLink.SentWith(eUpdateData).back().mBytes[4], 1);
    // 29047 chunks of 16 bytes are 464752 bytes, the whole image with nothing left over.
    EXPECT_TRUE(received == mImage);
    EXPECT_EQ(mManager->GetDeviceDetails(0).mUpdateState, eUpdateComplete);
    EXPECT_EQ(mManager->GetPollInterval(), 5);
    // The net object reports completion once, then it is reset.
    mManager->ResetUpdateState(0);
    EXPECT_EQ(mManager->GetDeviceDetails(0).mUpdateState, eUpdateNone);
    mManager->ResetUpdateState(0);
    EXPECT_TRUE(mTrace.Contains("Attempting to reset from invalid update state"));
}

TEST_F(DravexFirmwareUpdate, BadSum_NothingSent_DeviceSetUpAsItIs)
{
    std::string wrong = mSum;
    // Changing one hex digit keeps the sum well formed, so only the comparison can reject it.
    wrong[0] = wrong[0] == '0' ? '1' : '0';
    Inject(wrong);
    Discover("18");
    EXPECT_TRUE(mLink.SentWith(eEnterUpdateMode).empty());
    EXPECT_TRUE(mLink.SentWith(eUpdateData).empty());
    // A rejected image does not hold the device back: it gets its normal card set-up with the
    // firmware it has.
    EXPECT_EQ(mLink.SentWith(eMicPreSettings).size(), 1u);
    EXPECT_TRUE(mTrace.Contains("fails its SHA-256 check"));
}

TEST_F(DravexFirmwareUpdate, ProgramsOwnStandInImages_NeverSent)
{
    // No image is injected here. Version 10 is older than 19, yet the manager does not send its
    // built-in images and keeps the device in use.
    Discover("10");
    EXPECT_TRUE(mLink.SentWith(eEnterUpdateMode).empty());
    EXPECT_TRUE(mManager->GetDevicePresent(0));
}

TEST_F(DravexFirmwareUpdate, NewerDevice_KeptAsItIsWithAnEvent)
{
    Inject(mSum);
    // Version 21 is above the listed 19. A device is not taken back to older firmware, even though
    // a valid image is at hand.
    Discover("21");
    EXPECT_TRUE(mLink.SentWith(eEnterUpdateMode).empty());
    EXPECT_EQ(mLink.SentWith(eMicPreSettings).size(), 1u);
    EXPECT_TRUE(mTrace.Logged("Dravex device firmware 21 is newer than 19: kept"));
}

TEST_F(DravexFirmwareUpdate, UnconfirmedUpdate_FailsAfterItsRetries)
{
    Inject(mSum);
    Discover("18");
    // The update message is given 42 ticks for each of its six sends, against 12 for an ordinary
    // one. When the last wait ends, the manager returns to state 0 and the device is marked as
    // failed.
    mLink.Tick(*mManager, 6 * 42);
    EXPECT_EQ(mManager->GetUpdateState(), 0);
    EXPECT_EQ(mManager->GetDeviceDetails(0).mUpdateState, eUpdateFailed);
    EXPECT_TRUE(mTrace.Logged("Dravex Device Update Failed"));
}

TEST(DravexTexts, CommandAndCardStrings)
{
    // The functions take no buffer size, so the caller must leave enough room. The longest text
    // here, "Set Digital Output rate", needs 24 bytes with its terminator.
    char text[32];
    const char* const commands[] = {
        "Reserved, No Command",
        "Soft Reset",
        "Discovery",
        "Assign ID",
        "Unused",
        "Enter Update Mode",
        "Update Data",
        "Set Device Config",
        "Get Device Status",
        "Mic Pre Settings",
        "Channel Names",
        "Remote MIIM Command",
        "Discovery Reply",
        "Assign ID Reply",
        "Confirmation Message",
        "MIIM Reply",
        "Device Poke",
        "Device Status Message",
        "Channel Names Checksum",
        "Set MAC Address",
        "Set SRC Bypass",
        "Set Digital Output rate",
        "Configure Line Out",
    };
    // The array index is the command byte itself, so a command added in the middle would shift the
    // texts after it. Command 23 is the first invalid one, checked below.
    for (UBYTE command = 0; command < 23; ++command)
    {
        cDravexDeviceManager::GetCommandString(command, text);
        EXPECT_STREQ(text, commands[command]) << int(command);
    }
    const char* const cards[] = {"Not Fitted", "Mic In",       "Line Out", "Digital In", "Digital Out",
                                 "Mic In Vyx", "Line Out Vyx", "Reserved", "Reserved",   "Kolbix IO"};
    for (UBYTE card = 0; card < 10; ++card)
    {
        cDravexDeviceManager::GetCardDescriptionString(card, text);
        EXPECT_STREQ(text, cards[card]) << int(card);
    }
    cDravexDeviceManager::GetCommandString(23, text);
    EXPECT_STREQ(text, "Invalid Command");
    cDravexDeviceManager::GetCardDescriptionString(9, text);
    EXPECT_STREQ(text, "Kolbix IO");
    cDravexDeviceManager::GetCardDescriptionString(10, text);
    EXPECT_STREQ(text, "Invalid Card ID");
    EXPECT_EQ(cDravexDeviceManager::GetNumberOfAudioInputBlocks(2), 2);
}

// Replays the expander-reply fuzzing corpus: every input runs to its end
// under the sanitizers without reading outside what it received.
// The three device types, each row whole; other codes are unknown.
TEST(DravexTexts, EveryDeviceTypeRow)
{
    struct sRow
    {
        UBYTE mCode;
        const char* mName;
        int mInputs;
        int mOutputs;
        const char* mFirmware;
    };
    // The codes have a gap between 1 and 4, so a row has to be found by its code and not by its
    // index.
    const sRow rows[] = {
        {0, "Ferrun Proto", 32, 32, "19"},
        {1, "Ferrun", 32, 32, "19"},
        {4, "Kolbix", 16, 8, "14"},
    };
    for (const sRow& row : rows)
    {
        const cDravexDeviceManager::sDeviceType* type = cDravexDeviceManager::FindDeviceType(row.mCode);
        ASSERT_NE(type, nullptr) << int(row.mCode);
        EXPECT_STREQ(type->mName, row.mName);
        EXPECT_EQ(type->mInputs, row.mInputs) << row.mName;
        EXPECT_EQ(type->mOutputs, row.mOutputs) << row.mName;
        EXPECT_STREQ(type->mFirmware, row.mFirmware) << row.mName;
    }
    // Tries the gap, the code just past the last row, and 255, which stands for an empty position.
    for (UBYTE code : {2, 3, 5, 255})
        EXPECT_EQ(cDravexDeviceManager::FindDeviceType(code), nullptr) << int(code);
}

TEST(DravexReturnBytesCorpus, EveryInputRunsCleanly)
{
    cTraceCapture trace;
    const QDir corpus(SourcePath(VANTOR_DRAVEX_CORPUS_DIR));
    const QStringList files = corpus.entryList(QDir::Files);
    // An empty or missing directory would let the loop pass without running anything, so a minimum
    // number of files is required.
    ASSERT_GE(files.size(), 10) << "no corpus in " << corpus.path().toStdString();
    for (const QString& name : files)
    {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray input = file.readAll();
        // No result is compared: an input passes when the run returns.
        DravexReturnBytesFuzz::Run(reinterpret_cast<const uint8_t*>(input.constData()), std::size_t(input.size()));
    }
}
