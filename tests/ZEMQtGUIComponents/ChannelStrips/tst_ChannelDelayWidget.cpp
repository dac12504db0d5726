// The delay editor: the texts of the four units over temperatures, the
// tile's labels and names, both-way sync through the engine's delay front end,
// the inverted switch, the refusals, and its picture at two scales.

#include "cDelayFixture.h"

#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Protocol/NameFormat.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "DedodUri/Core/Channels/cDelayIntermediate.h"
#include "DedodUri/Protocol/DelayProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/ChannelStrips/cChannelDelayWidget.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using ChannelDelayWidget = cDelayFixture;

namespace ChannelDelayTest
{
// A channel delay's audio object behind the engine's front end: the delay
// a word, the bypass flag a byte.
class cDelayAudioObject : public cProbeObject
{
public:
    // The name is the address by which the engine's front end finds this object, so it must match
    // the second argument given to cDelayIntermediate exactly.
    explicit cDelayAudioObject(const char* name)
        : cProbeObject(name, DelayProtocol::cNumberOfParameters)
    {
    }
    // Plays a change made in the engine: the object reports its bypass flag to the objects linked
    // to it, as one byte under the same family base that BypassesReceived() filters by. Nothing
    // reaches the tile until the test pumps the messages.
    void SetBypass(UBYTE flag)
    {
        mOutMessage.mConnectionId = 0xFFFF;
        mOutMessage.mMethod = DelayProtocol::cFamilies[DelayProtocol::eBypass].mBase;
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, flag);
        InformOtherObjects(mOutMessage);
    }
    // The flags that reached the delay.
    std::vector<int> BypassesReceived() const
    {
        // One entry per message, repeats included, so comparing with a one-element vector also
        // fails when a press is sent twice.
        std::vector<int> flags;
        for (const cKVNetMessage& message : ReceivedWith(DelayProtocol::cFamilies[DelayProtocol::eBypass].mBase))
            flags.push_back(message.GetDataBufferUBYTE(0));
        return flags;
    }
};

// The box's text may hold padding or breaks between value and unit; simplified() reduces them to
// single spaces, so a test can compare with "50.00 ms".
QString Shown(const cChannelDelayWidget& tile)
{
    return tile.GetValueWidget()->GetText().simplified();
}
} // namespace ChannelDelayTest

using namespace ChannelDelayTest;

TEST(DelayUnits, TheTextsOfTheFourUnitsAreTruncatedOverTemperatures)
{
    // One row is a raw delay word, an index into gDelayUnitFormats, a temperature in degrees, and
    // the expected number and unit as separate strings.
    struct sCase
    {
        UWORD mWord;
        int mUnit;
        float mTemperature;
        const char* mValue;
        const char* mUnits;
    };
    // The rows imply 96 samples per millisecond: 4800 / 96 = 50.00 ms. At 20 degrees that is 0.05
    // s * 343.42 m/s = 17.171, shown as 17.17 m. The word 65535 gives 682.656 ms and must read
    // 682.65, which rounding would turn into 682.66. Both ends of the word's range are covered, 0
    // and 65535.
    const sCase cases[] = {
        {4800, 0, 20.0f, "50.00", "ms"},  {4800, 3, 20.0f, "4800", "S"},   {4800, 1, 20.0f, "17.17", "m"},
        {4800, 2, 20.0f, "56.32", "ft"},  {4800, 1, -20.0f, "15.95", "m"}, {32767, 0, 0.0f, "341.32", "ms"},
        {65535, 0, 0.0f, "682.65", "ms"}, {0, 1, 20.0f, "0.00", "m"},
    };
    for (const sCase& c : cases)
    {
        // The formatter takes the speed of sound and not the temperature, so the conversion goes
        // through the widget's own SpeedOfSound(). The milliseconds and samples rows don't depend
        // on it.
        const cValueUnitStrings text = gDelayUnitFormats[c.mUnit].mFormat->InterpretValue(
            c.mWord, cChannelDelayWidget::SpeedOfSound(c.mTemperature));
        EXPECT_EQ(text.mValue, QString::fromLatin1(c.mValue)) << c.mWord << " in unit " << c.mUnit;
        EXPECT_EQ(text.mUnits.trimmed(), QString::fromLatin1(c.mUnits)) << c.mWord << " in unit " << c.mUnit;
    }
    EXPECT_FLOAT_EQ(float(cChannelDelayWidget::SpeedOfSound(20.0f)), 343.42f);
    // The order is the unit index used throughout: 0 ms, 1 m, 2 ft, 3 samples. The loop below runs
    // to cDelayUnitCount, so a new unit needs its name added here at the same index.
    const char* names[] = {"Milliseconds (ms)", "Metres (m)", "Feet (ft)", "Samples (S)"};
    for (int unit = 0; unit < cDelayUnitCount; ++unit)
        EXPECT_EQ(gDelayUnitFormats[unit].mName, QString::fromLatin1(names[unit]));
}

TEST_F(ChannelDelayWidget, ATileFollowsItsFrontEndBothWays)
{
    // The engine's front end of input 1 over a stand-in delay.
    cDelayAudioObject frontEnd("Test Delay, Input Channel 01");
    // Set before any link exists, so that the first text checked after BuildLinks() proves the
    // tile picked up the engine's present value and not a later change.
    frontEnd.SetOwnValue(0, 4800);
    // Sits between tile and delay. Its first name is the one the tile builds for channel index 0,
    // with the number counted from 1 and padded to two digits; its second is the name of the
    // object above.
    cDelayIntermediate intermediate("Delay, Input Channel 01 - Intermediate", "Test Delay, Input Channel 01", nullptr);
    cChannelDelayWidget tile(0, 20.0f, QSize(85, 135), Channel(eChannelStripInput, 0), Controllers(), nullptr);
    // Everything this test builds is a local that is destroyed when the body ends, before the
    // fixture's teardown, so the hook has nothing to release.
    mBeforeHolderGoes = [] {};
    // The tile's own objects carry the channel number without padding, "1", while the front end's
    // name has "01". Checking the handles first separates a naming error from a linking error.
    ASSERT_NE(gRegistryRouter->LookupHandle("Input Channel 1 Delay TextField"), KVNet::cNoHandle);
    ASSERT_NE(gRegistryRouter->LookupHandle("Input Channel 1 Delay Bypass Switch"), KVNet::cNoHandle);
    BuildLinks();

    EXPECT_EQ(Shown(tile), QStringLiteral("50.00 ms"));
    EXPECT_EQ(tile.GetBypassSwitch()->GetLabelText(), QStringLiteral("In")); // flag 0: in, lit
    tile.DelayUnitsChanged(1);
    Settle();
    EXPECT_EQ(Shown(tile), QStringLiteral("17.17 m"));
    tile.SetTemperature(-20.0f);
    Settle();
    EXPECT_EQ(Shown(tile), QStringLiteral("15.95 m"));
    // The delay is still 4800, so 52.34 ft can only come from the speed at -20 degrees; a return
    // to the 20 degrees of the constructor would show 56.32 ft.
    tile.DelayUnitsChanged(2); // the unit keeps the last temperature
    Settle();
    EXPECT_EQ(Shown(tile), QStringLiteral("52.34 ft"));
    {
        cTraceCapture trace;
        // Valid units are 0 to 3, so 4 is the first index past the table and must be refused with
        // a trace.
        tile.DelayUnitsChanged(4);
        EXPECT_TRUE(trace.Contains("Delay unit 4 out of range"));
    }

    // From the engine: the box and the switch move.
    frontEnd.SetOwnValue(0, 32767);
    frontEnd.SetBypass(1);
    Pump();
    Settle();
    // Back to milliseconds, so the new word is read without the temperature: 32767 / 96 = 341.32.
    tile.DelayUnitsChanged(0);
    Settle();
    EXPECT_EQ(Shown(tile), QStringLiteral("341.32 ms"));
    EXPECT_EQ(tile.GetBypassSwitch()->GetLabelText(), QStringLiteral("Out"));

    // To the engine: a press of the switch sends the other flag.
    frontEnd.ClearReceived();
    // The flag stands at 1 from the engine, so the press must send 0. The ticks afterwards give
    // the driver time to send.
    QTest::mouseClick(tile.GetBypassSwitch(), Qt::LeftButton, Qt::NoModifier, tile.GetBypassSwitch()->rect().center());
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_EQ(frontEnd.BypassesReceived(), std::vector<int>{0});
    EXPECT_EQ(tile.GetBypassSwitch()->GetLabelText(), QStringLiteral("In"));

    // A drag down the value box lowers the delay in the engine; the box stops at 0.
    cValueWidget* box = tile.GetValueWidget();
    // The drag goes down 30 pixels a step, 600 in all, from a start value of 32767. The events go
    // straight to the box with the left button marked as held, and a tick after each step lets the
    // intermediate values go out.
    const QPoint start = box->rect().center();
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 20; ++step)
    {
        const QPoint at = start + QPoint(0, 30 * step);
        QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
        Tick();
    }
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 600));
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    // The delay is the first parameter, so PARAMETER_BASE selects its messages and leaves out the
    // bypass flags.
    const std::vector<cKVNetMessage> delays = frontEnd.ReceivedWith(PARAMETER_BASE);
    ASSERT_FALSE(delays.empty());
    EXPECT_LT(delays.back().GetDataBufferUWORD(0), 32767);
    // The last word the delay received and the word cached between must agree, or a later reader
    // of the cache would see a stale delay.
    EXPECT_EQ(intermediate.GetCachedValue(PARAMETER_BASE), delays.back().GetDataBufferUWORD(0));
}

TEST_F(ChannelDelayWidget, LabelsNamesAndTheTilesThatLinkNothing)
{
    {
        cTraceCapture trace;
        // Channel indices count from 0 while labels and object names count from 1: index 2 gives "
        // 3" and DelayValueChannel3.
        cChannelDelayWidget mono(0, 0.0f, QSize(85, 135), Channel(eChannelStripInput, 2), Controllers(), nullptr);
        EXPECT_TRUE(mono.GetTypeLabel()->GetText().endsWith(QStringLiteral(" 3")));
        EXPECT_EQ(mono.GetValueWidget()->objectName(), QStringLiteral("DelayValueChannel3"));
        // Index 4 is the left half of the pair shown as 5/6. The pair is labelled with both
        // numbers, but object names and the front end use the left one alone.
        cChannel* left = Channel(eChannelStripInput, 4);
        ASSERT_TRUE(left && left->IsStereo());
        cChannelDelayWidget stereo(0, 0.0f, QSize(85, 135), left, Controllers(), nullptr);
        EXPECT_EQ(stereo.GetTypeLabel()->GetText(),
                  cProjectUIUtility::GetChannelTypeShortName(eChannelStripInput, true) + QStringLiteral(" 5/6"));
        EXPECT_EQ(stereo.GetValueWidget()->objectName(), QStringLiteral("StereoDelayValueChannel5"));
        EXPECT_EQ(stereo.GetBypassSwitch()->objectName(), QStringLiteral("StereoBypassChannel5"));
        EXPECT_EQ(stereo.FrontEndName(), "Delay, Input Channel 05 - Intermediate");
        EXPECT_FALSE(trace.Contains("ERROR"));
    }

    // The right half of a pair links nothing.
    cChannel* right = Channel(eChannelStripInput, 4)->GetPairedChannel();
    ASSERT_NE(right, nullptr);
    {
        cTraceCapture trace;
        cChannelDelayWidget tile(0, 0.0f, QSize(85, 135), right, Controllers(), nullptr);
        EXPECT_TRUE(trace.Contains("Input delay widget trying to link RHS of stereo channel."));
    }

    // A mix channel: its own names, its mix number in the front end, 65535 at most.
    cChannel* aux = mHolder->GetChannelManager()->GetVisibleMixOutputChannels().value(0);
    ASSERT_NE(aux, nullptr);
    cChannelDelayWidget mix(0, 0.0f, QSize(85, 135), aux, Controllers(), nullptr);
    // Two numberings meet here: the field's name uses the type as an integer and the number within
    // that type, while the front end uses the number among all mix outputs. Both are raised by 1.
    const std::string field = KVNetName::Format("%d Channel %02d Delay TextField", int(aux->GetChannelStripType()),
                                                aux->GetChannelStripTypeNumber() + 1);
    EXPECT_NE(gRegistryRouter->LookupHandle(field.c_str()), KVNet::cNoHandle) << field;
    EXPECT_EQ(mix.FrontEndName(),
              KVNetName::Format("Delay, Mix Channel %02d - Intermediate", aux->GetMixOutputNumber() + 1));
    EXPECT_EQ(mix.GetValueDriverWrapper()->GetControllerRangeUpper(), 65535);

    // A main channel's label is its description.
    cChannel* main = mHolder->GetChannelManager()->GetChannels(eChannelStripMain).value(0);
    ASSERT_NE(main, nullptr);
    cChannelDelayWidget mainTile(0, 0.0f, QSize(85, 135), main, Controllers(), nullptr);
    EXPECT_EQ(mainTile.GetTypeLabel()->GetText(), cProjectUIUtility::GetMainChannelTypeDescription(0));

    // Neither an input nor a mix: traced, no drivers, no links.
    cChannel* fxReturn = mHolder->GetChannelManager()->GetChannels(eChannelStripFXReturn).value(0);
    ASSERT_NE(fxReturn, nullptr);
    cTraceCapture trace;
    cChannelDelayWidget other(0, 0.0f, QSize(85, 135), fxReturn, Controllers(), nullptr);
    // The count is exact: one construction prints the message three times, so adding or removing a
    // place that checks the channel type changes it.
    EXPECT_EQ(trace.CountPrinted("Channel is not of type Input or Mix Output!"), 3);
    EXPECT_TRUE(trace.Contains("Cannot Create Assignment."));
    // For such a channel the wrapper stays null, so code that asks a tile for it has to check.
    EXPECT_EQ(other.GetValueDriverWrapper(), nullptr);
}

TEST_F(ChannelDelayWidget, ALongNameIsElidedAndTheTileDrawsAtBothScales)
{
    cChannel* channel = Channel(eChannelStripInput, 0);
    for (double scale : {1.0, 1.5})
    {
        SetScale(scale);
        // At scale 1.5 the tile is 127 x 202, both truncated from a half.
        const QSize size(int(85 * scale), int(135 * scale));
        cChannelDelayWidget tile(0, 20.0f, size, channel, Controllers(), nullptr);
        // At scale 1.5 this is int(114.3) = 114, which puts the labels at x = 63 - 57 = 6. The
        // switch is rounded instead: 82.5 becomes 83 wide, at x = 63 - 41 = 22 and y = int(141.4)
        // = 141. Mixing up truncation and rounding moves an edge by a pixel.
        const int J = int(size.width() * 0.9);
        EXPECT_EQ(tile.GetLabeledComponent()->geometry(),
                  QRect(size.width() / 2 - J / 2, int(size.height() * 0.05), J, int(size.height() * 0.8)));
        EXPECT_EQ(tile.GetBypassSwitch()->geometry(),
                  QRect(size.width() / 2 - int(std::lround(55 * scale)) / 2, int(size.height() * 0.7),
                        int(std::lround(55 * scale)), int(std::lround(30 * scale))));
        tile.ChannelNameChanged(QStringLiteral("A very long channel name indeed"));
        // U+2026 is the single ellipsis character, so three typed dots would not pass.
        EXPECT_TRUE(tile.GetNameDisplay()->GetText().endsWith(QChar(0x2026)))
            << tile.GetNameDisplay()->GetText().toStdString();
        tile.show();
        Settle();
        const QImage picture = Render(&tile);
        EXPECT_TRUE(Gallery::Save(picture.scaled(picture.size() * 2), QStringLiteral("ChannelStripsGallery"),
                                  QStringLiteral("DelayTile_%1").arg(scale)));
    }
}
