// The de-esser: the linked view's mirrors driving the left knobs and
// readouts while the right channel keeps its values, and the listen
// switches selecting the channel's point of this unit on the surface's
// PAFL bus through the real "Monitor Manager".

#include "FXControlUnitTestSupport.h"

#include "DedodUri/Core/Mixers/cMonitorManager.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cBasicMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "Surface/Protocol/CustomRotaryProtocol.h"
#include "TestSupport/WaitUntil.h"
#include "ZEMCommon/TouchScreen/FXUnits/DeEsserControlUnit.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXListenSwitchWidgetDriver.h"

#include <QtTest/QTest>

#include <memory>

namespace FXDeEsserPanelTest
{
using namespace FXControlUnitTest;
using D = cDeEsserControlUnit;
constexpr int cDeEsserProgram = 21;

// The surface's PAFL bus, as its bank switcher manager tells it. Its records
// (the selection's channels and strip, the custom rotaries' definitions) it
// holds back, as a manager that has none yet, instead of answering with its
// word.
class cBanksProbe : public cRecordServerStandIn
{
public:
    cBanksProbe()
        : cRecordServerStandIn(BankSwitcherManagerProtocol::cName, 40, [](UWORD method) {
            namespace BSM = BankSwitcherManagerProtocol;
            const UWORD rotaries = CustomRotaryProtocol::Method(0);
            return method == BSM::Method(BSM::P_SELECTED_CHANNEL) || method == BSM::Method(BSM::P_SELECTED_MIX) ||
                   method == BSM::Method(BSM::P_LAST_STRIP) || method == BSM::Method(BSM::P_SPILL_CHANNEL) ||
                   (method >= rotaries && method < rotaries + cNumberOfCustomRotaries);
        })
    {
    }
    void PAFLBus(UBYTE bus)
    {
        InformSubscribersBytes(BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_PAFL_BUS), {bus});
    }
};
} // namespace FXDeEsserPanelTest

using namespace FXDeEsserPanelTest;

class FXDeEsserPanel : public cFXControlUnitFixture
{
protected:
    void SetUp() override
    {
        cFXControlUnitFixture::SetUp();
        // The engine's listen sources and the surface's PAFL bus, before the
        // panel links to them.
        mMonitor = std::make_unique<cMonitorManager>(nullptr, nullptr, nullptr, nullptr, nullptr);
        mBanks = std::make_unique<cBanksProbe>();
        Pump();
        mDeEsser = qobject_cast<D*>(BuildPanel(cUnit, eIFXDSPProgType(cDeEsserProgram)));
        ASSERT_NE(nullptr, mDeEsser);
        mForm->show();
        mDeEsser->show();
        Pump();
        Settle();
    }
    void TearDown() override
    {
        DeletePanel();
        mBanks.reset();
        mMonitor.reset();
        cFXControlUnitFixture::TearDown();
    }
    void FromUnit(UWORD cc, UWORD word)
    {
        {
            cSyscallPollLocker lock;
            mDeEsser->GetWrapper(cc)->PostContinuousControllerValue(word);
        }
        Pump();
        Settle();
        Settle();
    }
    UWORD Value(UWORD cc) const { return mDeEsser->GetWrapper(cc)->GetValueInterpreter()->GetValue(); }
    D* mDeEsser = nullptr;
    std::unique_ptr<cMonitorManager> mMonitor;
    std::unique_ptr<cBanksProbe> mBanks;
};

// Each LED row lights one more of its nine LEDs at each of its thresholds,
// about -37.9 dB to -17.9 dB, the last one included.
TEST_F(FXDeEsserPanel, EachLEDRowStepsAtItsNineThresholds)
{
    const GAIN thresholds[9] = {-9702, -8422, -7142, -6630, -6118, -5606, -5094, -4838, -4583};
    for (int side = 0; side < 2; ++side)
    {
        cMeterWidget* row = mDeEsser->GetLEDRow(side);
        ASSERT_NE(row, nullptr);
        const int most = row->GetMaxPixels();
        ASSERT_GT(most, 9);
        const auto lit = [&](int leds) {
            return leds == 9 ? most : static_cast<int>(leds * (static_cast<float>(most) / 9));
        };
        for (int led = 0; led < 9; ++led)
        {
            row->NewMeterValueLog(GAIN(thresholds[led] - 1), GAIN(thresholds[led] - 1));
            EXPECT_EQ(row->GetInnerMeter()->GetLevel(), lit(led)) << "side " << side << " below LED " << led;
            row->NewMeterValueLog(thresholds[led], thresholds[led]);
            EXPECT_EQ(row->GetInnerMeter()->GetLevel(), lit(led + 1)) << "side " << side << " at LED " << led;
        }
    }
}

// Each channel's listen switch, readout and LED row, and the mirrors on the
// right-hand knobs, where the panel's layout puts them.
TEST_F(FXDeEsserPanel, ListenSwitchesReadoutsLEDRowsAndMirrorsStandOnTheirRectangles)
{
    const auto design = [](int x, int y, int w, int h) { return cFXGUIIdentity::GetResizedRect(x, y, w, h); };
    EXPECT_EQ(design(80, 28, 47, 60), mDeEsser->GetListenSwitch(0)->geometry());
    EXPECT_EQ(design(544, 28, 47, 60), mDeEsser->GetListenSwitch(1)->geometry());
    EXPECT_EQ(design(167, 50, 40, 24), mDeEsser->GetReadout(0)->geometry());
    EXPECT_EQ(design(631, 50, 40, 24), mDeEsser->GetReadout(1)->geometry());
    EXPECT_EQ(design(631, 50, 40, 24), mDeEsser->GetLinkedReadout()->geometry());
    EXPECT_EQ(design(47, 125, 117, 13), mDeEsser->GetLEDRow(0)->geometry());
    EXPECT_EQ(design(510, 125, 117, 13), mDeEsser->GetLEDRow(1)->geometry());
    // Reduction, frequency, response: the mirror of each on its right knob.
    const QRect right[3] = {design(511, 150, 112, 112), design(639, 33, 112, 112), design(642, 150, 112, 112)};
    for (int knob = 0; knob < 3; ++knob)
    {
        EXPECT_EQ(right[knob], mDeEsser->GetRightKnob(knob)->geometry()) << knob;
        EXPECT_EQ(right[knob], mDeEsser->GetMirror(knob)->geometry()) << knob;
    }
}

TEST_F(FXDeEsserPanel, LinkedTheMirrorsDriveTheLeftKnobs_AndTheRightChannelKeepsItsValues)
{
    EXPECT_EQ(QStringLiteral("LeftLinkedFrequencyRotary"), mDeEsser->GetMirror(1)->objectName());
    EXPECT_TRUE(mDeEsser->GetMirror(0)->isHidden());
    EXPECT_FALSE(mDeEsser->GetRightKnob(0)->isHidden());
    const UWORD right = Value(3);

    FromUnit(D::cLinkCC, 0x8010);
    for (int knob = 0; knob < D::cKnobsPerSide; ++knob)
    {
        EXPECT_FALSE(mDeEsser->GetMirror(knob)->isHidden()) << knob;
        EXPECT_TRUE(mDeEsser->GetRightKnob(knob)->isHidden()) << knob;
        EXPECT_EQ(mDeEsser->GetRightKnob(knob)->geometry(), mDeEsser->GetMirror(knob)->geometry()) << knob;
    }
    EXPECT_TRUE(mDeEsser->GetReadout(D::RIGHT)->isHidden());
    EXPECT_FALSE(mDeEsser->GetLinkedReadout()->isHidden());

    // Turning the reduction mirror moves the left knob and, on the tick, the
    // left parameter; the right one stays.
    const UWORD left = Value(0);
    mDeEsser->GetMirror(0)->UpdateToPos(0.8f);
    Settle();
    EXPECT_FLOAT_EQ(0.8f, mDeEsser->GetLeftKnob(0)->GetPosition());
    Tick();
    Pump();
    Settle();
    EXPECT_NE(left, Value(0));
    EXPECT_EQ(right, Value(3));
    // The left frequency moves its mirror.
    mDeEsser->GetLeftKnob(1)->UpdateToPos(0.25f);
    Settle();
    EXPECT_FLOAT_EQ(0.25f, mDeEsser->GetMirror(1)->GetPosition());

    FromUnit(D::cLinkCC, 0x8000);
    EXPECT_TRUE(mDeEsser->GetMirror(0)->isHidden());
    EXPECT_FALSE(mDeEsser->GetRightKnob(0)->isHidden());
    EXPECT_FALSE(mDeEsser->GetReadout(D::RIGHT)->isHidden());
    EXPECT_EQ(right, Value(3));
}

// Each frequency readout writes its knob's value in kilohertz: the left and
// the linked readout CC 1's, the right one CC 4's.
TEST_F(FXDeEsserPanel, TheFrequencyReadoutsShowTheirKnobsValues)
{
    FromUnit(1, 46000);
    FromUnit(4, 50000);
    const auto text = [](cTwinTextWidget* readout) {
        return readout->GetValueTextDisplay() != nullptr ? readout->GetValueTextDisplay()->GetText() : QString();
    };
    for (const auto& c : {std::pair<cTwinTextWidget*, UWORD>{mDeEsser->GetReadout(D::LEFT), 1},
                          {mDeEsser->GetLinkedReadout(), 1},
                          {mDeEsser->GetReadout(D::RIGHT), 4}})
    {
        ASSERT_NE(nullptr, c.first->GetUnitsTextDisplay()) << c.second;
        EXPECT_TRUE(WaitUntil([&] {
            Settle();
            return !text(c.first).isEmpty();
        })) << c.second;
        EXPECT_EQ(QStringLiteral("k"), c.first->GetUnitsTextDisplay()->GetText().trimmed()) << c.second;
    }
    // Two words, two frequencies; the linked readout says what the left one says.
    EXPECT_NE(text(mDeEsser->GetReadout(D::LEFT)), text(mDeEsser->GetReadout(D::RIGHT)));
    EXPECT_EQ(text(mDeEsser->GetReadout(D::LEFT)), text(mDeEsser->GetLinkedReadout()));
}

TEST_F(FXDeEsserPanel, TheListenSwitchesPutTheirPointOfThisUnitOnTheSurfacesBus)
{
    EXPECT_EQ(QStringLiteral("FXForm De Esser 4 Listen Switch 14"),
              QString::fromLatin1(mDeEsser->GetListenDriver(D::LEFT)->GetName()));
    EXPECT_EQ(QStringLiteral("FXForm De Esser 4 Listen Switch 15"),
              QString::fromLatin1(mDeEsser->GetListenDriver(D::RIGHT)->GetName()));
    mBanks->PAFLBus(0);
    Pump();
    Tick();

    const struct
    {
        int mSide;
        eMonitorSourcePoint mPoint;
    } rows[] = {{D::LEFT, MONITOR_FX_POINT_3}, {D::RIGHT, MONITOR_FX_POINT_4}};
    for (const auto& row : rows)
    {
        QTest::mouseClick(mDeEsser->GetListenSwitch(row.mSide), Qt::LeftButton);
        Tick();
        Pump();
        Settle();
        EXPECT_EQ(row.mPoint, mMonitor->GetSource(0).mPoint) << row.mSide;
        EXPECT_EQ(cUnit, mMonitor->GetSource(0).mFXUnit) << row.mSide;
        EXPECT_TRUE(WaitUntil([&] {
            Pump();
            return mDeEsser->GetListenDriver(row.mSide)->IsLit();
        })) << row.mSide;
    }
    // The right point took the bus: the left switch is dark again.
    EXPECT_FALSE(mDeEsser->GetListenDriver(D::LEFT)->IsLit());
}
