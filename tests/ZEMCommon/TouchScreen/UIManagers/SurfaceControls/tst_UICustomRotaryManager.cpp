// The touch screen's custom rotaries against the surface's real "Bank
// Switcher Manager": the definitions fill on linking, a set reaches the
// surface on the next tick, the mode decides which fields count, and what
// the surface or another client sends is stored, signalled and relayed.

#include "Surface/Core/BankManagerTestSupport.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Banks/cBankSwitcherManager.h"
#include "Surface/Protocol/CustomRotaryProtocol.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

namespace UICustomRotaryManagerTest
{
using tBytes = std::vector<UBYTE>;

sCustomRotaryDefinition Definition(eCustomRotaryMode mode, eChannelStripType type, UBYTE number, eRGBLEDColours colour)
{
    sCustomRotaryDefinition definition;
    definition.mMode = mode;
    definition.mChannel = sChannelStripKey(type, number);
    definition.mColour = colour;
    return definition;
}

// Compares all three fields whatever the mode, so a test can tell a definition stored whole from
// one that is merely equal by the mode's rule. Two SendLevel definitions for aux 6, one Off and
// one Magenta, differ here although the model counts them equal.
bool Same(const sCustomRotaryDefinition& a, const sCustomRotaryDefinition& b)
{
    return a.mMode == b.mMode && a.mChannel == b.mChannel && a.mColour == b.mColour;
}

// The message layout in byte order: mode, channel type, channel number, colour, one byte each. It
// builds the messages the tests post and also the payloads they expect, so a change of layout has
// to be made here too.
tBytes Wire(const sCustomRotaryDefinition& d)
{
    return {UBYTE(d.mMode), UBYTE(d.mChannel.mType), d.mChannel.mNumber, UBYTE(d.mColour)};
}

// Copies exactly mLength bytes, so comparing the result with Wire() checks the message's length as
// well as its contents.
tBytes Payload(const cKVNetMessage& message)
{
    tBytes bytes;
    for (int i = 0; i < message.mLength; ++i)
        bytes.push_back(message.GetDataBufferUBYTE(i));
    return bytes;
}
}

using namespace UICustomRotaryManagerTest;

class UICustomRotaryManager : public cBankManagerFixture
{
protected:
    void SetUp() override
    {
        cBankManagerFixture::SetUp();
        MakeStripBoards(5);
        cBankSwitcherManager::sBankLayout banks[cBankSwitcherManager::cNumberOfBanks];
        // Set before the loop, which asks this same object for the name, strip count and strip
        // offset of every bank.
        mHardware.SetUnitType(eUnitTypeZEM120Surface);
        for (int bank = 0; bank < cBankSwitcherManager::cNumberOfBanks; ++bank)
        {
            banks[bank].mName = mHardware.GetBankSwitcherName(eBank(bank));
            banks[bank].mStrips = mHardware.GetNumberOfStripsForBank(eBank(bank));
            banks[bank].mOffset = mHardware.GetStripOffsetForBank(eBank(bank));
        }
        MakeManager(banks, 0x4000);
        // Completes the enquiry with a null mapper discovery; the cast gives the null pointer its
        // type. The pump and tick after it let the manager work off what this starts before a test
        // sends it anything.
        mManager->InitialEnquiryComplete(static_cast<cChannelMapperDiscovery*>(nullptr));
        Pump();
        Tick();
        mProbe = std::make_unique<cProbeObject>("Custom Rotary Probe", cNumberOfCustomRotaries);
    }
    void TearDown() override
    {
        // The model goes first, while the surface manager it is linked to still exists, and the
        // probe after both. All three must be gone before the base fixture's TearDown, because as
        // members they would otherwise live on until the fixture itself is destroyed.
        mUI.reset();
        Pump();
        DropManager();
        mProbe.reset();
        Pump();
        cBankManagerFixture::TearDown();
    }
    // The model, linked to the surface; the probe hears its four parameters.
    void BuildModel()
    {
        mUI = std::make_unique<cUICustomRotaryManager>(cUICustomRotaryManager::cObjectName, "");
        // The links are made and the surface's definitions taken in before the probe subscribes.
        // What arrives on linking is therefore not among the probe's messages, and a test can
        // expect an exact list without clearing it first.
        Pump();
        Tick();
        // Source and destination use the same method number, which lets Sent() find a rotary's
        // messages by the model's own Method(id).
        for (int id = 0; id < cNumberOfCustomRotaries; ++id)
            Subscribe(*mUI, *mProbe, cUICustomRotaryManager::Method(id), cUICustomRotaryManager::Method(id));
    }
    // Reads the surface manager through its getters and not through messages, so it shows what the
    // surface holds at that moment, whatever the model believes.
    sCustomRotaryDefinition Surface(eCustomRotaryId id) const
    {
        sCustomRotaryDefinition d;
        d.mMode = mManager->GetCustomRotaryMode(id);
        d.mChannel = mManager->GetCustomRotaryChannelStripKey(id);
        d.mColour = mManager->GetCustomRotaryColour(id);
        return d;
    }
    // The surface's own definition, as a scene or its setup would send it.
    void SendToSurface(eCustomRotaryId id, const sCustomRotaryDefinition& d)
    {
        // Goes to the surface manager's handle under the surface protocol's method number, not the
        // model's. It only pumps and does not tick, so whatever a test sees straight afterwards
        // came by message delivery alone.
        const tBytes bytes = Wire(d);
        Post(mManager->GetHandle(), CustomRotaryProtocol::Method(id), bytes.data(), int(bytes.size()));
        Pump();
    }
    // The list grows over the whole test: it holds everything heard for this rotary since the
    // probe was last cleared.
    std::vector<tBytes> Sent(eCustomRotaryId id) const
    {
        std::vector<tBytes> sent;
        for (const cKVNetMessage& message : mProbe->ReceivedWith(cUICustomRotaryManager::Method(id)))
            sent.push_back(Payload(message));
        return sent;
    }

    cSurfaceHardwareDiscoveryBase mHardware;
    // Members are destroyed in reverse order, so the model still goes before the probe subscribed
    // to it if TearDown did not reset them.
    std::unique_ptr<cProbeObject> mProbe;
    std::unique_ptr<cUICustomRotaryManager> mUI;
};

TEST_F(UICustomRotaryManager, TheSurfacesDefinitionsArriveOnLinking_ThenASetReachesItOnTheNextTick)
{
    const sCustomRotaryDefinition before = Definition(eCustomRotaryModeHPFFrequency, eChannelStripNone, 0, eRGBLEDCyan);
    // Sent before the model exists, so the model can only have learned it through linking. Rotary
    // 0 is left alone and is compared with whatever the surface holds for it.
    SendToSurface(eCustomRotary2, before);
    BuildModel();
    EXPECT_TRUE(Same(mUI->GetCustomRotarySetting(eCustomRotary2), before));
    EXPECT_TRUE(Same(mUI->GetCustomRotarySetting(eCustomRotary0), Surface(eCustomRotary0)));

    QSignalSpy changed(mUI.get(), &cUICustomRotaryManager::CustomRotarySettingChanged);
    const sCustomRotaryDefinition send = Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 3, eRGBLEDRed);
    mUI->SetCustomRotarySetting(eCustomRotary2, send);
    // An assertion that stops the test, because the next line indexes the first recorded signal.
    // The signal comes within the set itself, while the message waits for the tick.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<eCustomRotaryId>(), eCustomRotary2);
    EXPECT_FALSE(Same(Surface(eCustomRotary2), send)) << "nothing is sent before the tick";
    Tick();
    EXPECT_TRUE(Same(Surface(eCustomRotary2), send));
    EXPECT_EQ(Sent(eCustomRotary2), std::vector<tBytes>{Wire(send)});
    Tick();
    EXPECT_EQ(Sent(eCustomRotary2).size(), 1u) << "sent once";
}

// Which fields count in each mode: a set equal by the rule changes, sends
// and signals nothing; one that differs is stored whole and sent.
TEST_F(UICustomRotaryManager, TheModeDecidesWhichFieldsCount)
{
    BuildModel();
    struct sCase
    {
        sCustomRotaryDefinition mStored;
        sCustomRotaryDefinition mSet;
        bool mChanges;
    };
    const sCase cases[] = {
        // Mode 2: the channel counts, the colour not.
        {Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 1, eRGBLEDOff),
         Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 1, eRGBLEDYellow), false},
        {Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 1, eRGBLEDOff),
         Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 2, eRGBLEDOff), true},
        {Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 1, eRGBLEDOff),
         Definition(eCustomRotaryModeSendLevel, eChannelStripMonoGroup, 1, eRGBLEDOff), true},
        // Modes 1, 3, 4: the colour counts, the channel not.
        {Definition(eCustomRotaryModeDirectOut, eChannelStripMonoAux, 1, eRGBLEDGreen),
         Definition(eCustomRotaryModeDirectOut, eChannelStripStereoAux, 5, eRGBLEDGreen), false},
        {Definition(eCustomRotaryModeDirectOut, eChannelStripMonoAux, 1, eRGBLEDGreen),
         Definition(eCustomRotaryModeDirectOut, eChannelStripMonoAux, 1, eRGBLEDBlue), true},
        {Definition(eCustomRotaryModeHPFFrequency, eChannelStripNone, 0, eRGBLEDGreen),
         Definition(eCustomRotaryModeHPFFrequency, eChannelStripNone, 0, eRGBLEDWhite), true},
        {Definition(eCustomRotaryModeCompressorThreshold, eChannelStripNone, 0, eRGBLEDGreen),
         Definition(eCustomRotaryModeCompressorThreshold, eChannelStripMonoAux, 4, eRGBLEDGreen), false},
        // Modes 0 and 5: only the mode counts.
        {Definition(eCustomRotaryModeOff, eChannelStripNone, 0, eRGBLEDOff),
         Definition(eCustomRotaryModeOff, eChannelStripMonoAux, 4, eRGBLEDRed), false},
        {Definition(eCustomRotaryModeChannelLevel, eChannelStripNone, 0, eRGBLEDOff),
         Definition(eCustomRotaryModeChannelLevel, eChannelStripMonoAux, 4, eRGBLEDRed), false},
        // A new mode always counts.
        {Definition(eCustomRotaryModeDirectOut, eChannelStripMonoAux, 1, eRGBLEDGreen),
         Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 1, eRGBLEDGreen), true},
    };
    int row = 0;
    for (const sCase& c : cases)
    {
        // Names the failing row, counted from 0, in any failure message below.
        SCOPED_TRACE(row++);
        // A first definition of another mode, so that the stored one is set.
        mUI->SetCustomRotarySetting(eCustomRotary1, Definition(eCustomRotaryMode(c.mStored.mMode == 5 ? 4 : 5),
                                                               eChannelStripNone, 0, eRGBLEDOff));
        // Two sets are needed because rotary 1 still holds the previous row's definition, and a
        // set equal to it by the rule would be ignored. The interim mode is 5, except in row 8,
        // which stores mode 5 itself and so passes through mode 4.
        mUI->SetCustomRotarySetting(eCustomRotary1, c.mStored);
        // Sends the preparation before the probe is cleared and the spy created. Without this tick
        // the change would still be pending, and a row that expects no message would count one.
        Tick();
        mProbe->ClearReceived();
        QSignalSpy changed(mUI.get(), &cUICustomRotaryManager::CustomRotarySettingChanged);
        mUI->SetCustomRotarySetting(eCustomRotary1, c.mSet);
        Tick();
        EXPECT_EQ(changed.count(), c.mChanges ? 1 : 0);
        EXPECT_EQ(Sent(eCustomRotary1).size(), c.mChanges ? 1u : 0u);
        // An ignored set leaves the old definition untouched in every field. In row 0 the colour
        // stays Off and Yellow is dropped, both here and on the surface.
        EXPECT_TRUE(Same(mUI->GetCustomRotarySetting(eCustomRotary1), c.mChanges ? c.mSet : c.mStored));
        EXPECT_TRUE(Same(Surface(eCustomRotary1), c.mChanges ? c.mSet : c.mStored));
    }
}

TEST_F(UICustomRotaryManager, TwoChangesBetweenTicksSendOneMessageWithTheLast)
{
    BuildModel();
    QSignalSpy changed(mUI.get(), &cUICustomRotaryManager::CustomRotarySettingChanged);
    const sCustomRotaryDefinition last = Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 8, eRGBLEDOff);
    mUI->SetCustomRotarySetting(eCustomRotary3,
                                Definition(eCustomRotaryModeDirectOut, eChannelStripNone, 0, eRGBLEDRed));
    mUI->SetCustomRotarySetting(eCustomRotary3, last);
    // Each set signals at once, but the tick sends one message per changed rotary, with the
    // definition held by then. The DirectOut definition is therefore signalled and never sent.
    EXPECT_EQ(changed.count(), 2);
    Tick();
    EXPECT_EQ(Sent(eCustomRotary3), std::vector<tBytes>{Wire(last)});
    EXPECT_TRUE(Same(Surface(eCustomRotary3), last));
    // A change to rotary 3 sends nothing for another rotary.
    EXPECT_TRUE(Sent(eCustomRotary0).empty());
}

// The surface's change is signalled and relayed; another client's message
// equal by the mode's rule is stored whole and relayed, without a signal.
TEST_F(UICustomRotaryManager, ReceivedDefinitionsAreStoredAndRelayed_AnEqualOneSilently)
{
    BuildModel();
    QSignalSpy changed(mUI.get(), &cUICustomRotaryManager::CustomRotarySettingChanged);
    const sCustomRotaryDefinition send = Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 6, eRGBLEDOff);
    // No tick follows: the link carries the definition to the model, which signals and relays it
    // during the pump.
    SendToSurface(eCustomRotary0, send);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(Same(changed[0][1].value<sCustomRotaryDefinition>(), send));
    EXPECT_EQ(Sent(eCustomRotary0), std::vector<tBytes>{Wire(send)}) << "relayed to the model's other subscribers";

    cProbeObject client("Other Custom Rotary Client", cNumberOfCustomRotaries);
    mProbe->ClearReceived();
    const sCustomRotaryDefinition equal =
        Definition(eCustomRotaryModeSendLevel, eChannelStripMonoAux, 6, eRGBLEDMagenta);
    const tBytes bytes = Wire(equal);
    // Posted straight to the model with the client as sender, under the method of rotary 0. The
    // colour differs from the stored one, Magenta against Off, but in SendLevel mode it does not
    // count.
    Post(mUI->GetHandle(), cUICustomRotaryManager::Method(0), bytes.data(), int(bytes.size()), client.GetHandle());
    Pump();
    EXPECT_EQ(changed.count(), 1) << "equal by the rule: no signal";
    // Here a message differs from a set: an equal set keeps the old definition, while an equal
    // message replaces it, so the stored colour is now Magenta.
    EXPECT_TRUE(Same(mUI->GetCustomRotarySetting(eCustomRotary0), equal)) << "stored whole";
    EXPECT_EQ(Sent(eCustomRotary0), std::vector<tBytes>{bytes}) << "still relayed";
    Tick();
    // The count is still the one relayed message after a tick, so storing a received definition
    // does not mark the rotary as changed.
    EXPECT_TRUE(Sent(eCustomRotary0).size() == 1u) << "a received definition is not sent back";

    // A definition shorter than its four bytes is refused, the stored one kept.
    cTraceCapture capture;
    // The same buffer, but with a stated length of 3, so the colour byte is missing.
    Post(mUI->GetHandle(), cUICustomRotaryManager::Method(0), bytes.data(), 3, client.GetHandle());
    Pump();
    EXPECT_TRUE(capture.Contains("definition needs 4 bytes, has 3"));
    EXPECT_TRUE(Same(mUI->GetCustomRotarySetting(eCustomRotary0), equal));
}

TEST_F(UICustomRotaryManager, AnUnknownRotaryIsTracedInEveryOperation)
{
    BuildModel();
    cTraceCapture capture;
    QSignalSpy changed(mUI.get(), &cUICustomRotaryManager::CustomRotarySettingChanged);
    EXPECT_TRUE(Same(mUI->GetCustomRotarySetting(eCustomRotaryNone), sCustomRotaryDefinition()));
    mUI->SetCustomRotarySetting(eCustomRotaryNone,
                                Definition(eCustomRotaryModeDirectOut, eChannelStripNone, 0, eRGBLEDRed));
    // The send steps are called directly with numbers outside 0 to 3, one above and one below,
    // since each has to check the number for itself.
    mUI->SignalChangesToNetwork(eCustomRotaryId(7));
    mUI->SendCustomRotarySettingMessage(eCustomRotaryId(-1));
    Tick();
    // eCustomRotaryNone has the value 4, one past the last rotary. The two traces are one from the
    // getter, which returns a default definition, and one from the setter.
    EXPECT_EQ(capture.CountPrinted("Unknown Custom Rotary ID 4"), 2);
    EXPECT_TRUE(capture.Contains("Unknown Custom Rotary ID 7"));
    EXPECT_TRUE(capture.Contains("Unknown Custom Rotary ID -1"));
    EXPECT_EQ(changed.count(), 0);
    // The tick above would have sent anything the refused calls had marked, so empty lists for all
    // the rotaries show that no valid one was touched.
    for (int id = 0; id < cNumberOfCustomRotaries; ++id)
        EXPECT_TRUE(Sent(eCustomRotaryId(id)).empty());
}
