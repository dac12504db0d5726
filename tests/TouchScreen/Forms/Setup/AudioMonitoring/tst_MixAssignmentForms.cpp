// The talkback and signal generator assignment grids on the engine's own
// "Channel Mapper" (local and global talkback forms, the mains question and
// its answers, the global form taken off its layer mid-question, names and
// overlays), and two signal generator groups following each other on the
// engine's own "Signal Generator Manager".

#include "cAudioMonitoringWorld.h"

#include "../DesignedLayout.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "DedodUri/Protocol/SignalGeneratorProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cSigGenAssignmentForm.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cTalkbackAssignmentForm.h"
#include "TouchScreen/Forms/SigGen/cSigGenSettingsForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripAssignContainerWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QPointer>

#include <string>

namespace
{
namespace CMP = ChannelMapperProtocol;
// The channel mapper's switches of mix n: talkback 4258 + n, the signal
// generator 4327 + n.
constexpr UWORD cTalkbackBase = 4258;
constexpr UWORD cGeneratorBase = 4327;

class MixAssignmentForms : public cAudioMonitoringWorld
{
protected:
    cChannelStripAssignWidget* Tile(cMixAssignmentFormBase* form, eChannelStripType type, UBYTE number) const
    {
        for (cChannelStripAssignWidget* tile : form->GetAssignContainer()->GetTiles())
            if (tile->GetChannel()->GetChannelStripType() == type &&
                tile->GetChannel()->GetChannelStripTypeNumber() == number)
                return tile;
        return nullptr;
    }
    static void Press(cChannelStripAssignWidget* tile)
    {
        QTest::mouseClick(tile->GetFace(), Qt::LeftButton, Qt::NoModifier, tile->GetFace()->rect().center());
        Settle();
    }
    static std::string DriverName(cChannelStripAssignWidget* tile)
    {
        return tile->GetSwitchDriverWrapper()->GetAudioObject()->GetName();
    }
    // The mix number of a tile in the mixer configuration.
    int Mix(cChannelStripAssignWidget* tile) const
    {
        return mConfiguration.mMixer.GetNumberOfMixChannel(tile->GetChannel()->GetChannelStripType(),
                                                           tile->GetChannel()->GetChannelStripTypeNumber());
    }
    cChannelStripAssignWidget* MixTile(cMixAssignmentFormBase* form, int mix) const
    {
        for (cChannelStripAssignWidget* tile : form->GetAssignContainer()->GetTiles())
            if (Mix(tile) == mix)
                return tile;
        return nullptr;
    }
    // The engine's switch of a mix behind a base.
    sProbe EngineSwitch(UWORD base, cChannelStripAssignWidget* tile)
    {
        return Probe(CMP::cName, UWORD(base + Mix(tile)));
    }
    static void Answer(cPopupMessage* popup, bool yes)
    {
        QMetaObject::invokeMethod(popup, yes ? "ReportPositiveAction" : "ReportNegativeAction");
        Settle();
    }
    // The global form as the window builds it: a hidden child on the
    // window, with the window's services.
    cTalkbackAssignmentForm* MakeGlobal()
    {
        auto* form = new cTalkbackAssignmentForm(mHolder, false, &mWindowLayer.mWindow);
        mGlobal = form;
        EXPECT_TRUE(BuilderIdle());
        Settle();
        return form;
    }
    void TearDown() override
    {
        delete mGlobal.data();
        cAudioMonitoringWorld::TearDown();
    }
    QPointer<cTalkbackAssignmentForm> mGlobal;
};

// The cases of MixAssignmentForms whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class MixAssignmentFormsBehaviour : public MixAssignmentForms
{
};

TEST_P(MixAssignmentForms, TalkbackTilesSwitchTheirMixOnTheEnginesChannelMapper)
{
    cLinkCommandRecorder links;
    auto* form = Show(new cTalkbackAssignmentForm(mHolder, true, nullptr));
    EXPECT_EQ(form->objectName(), QStringLiteral("TalkbackAssignmentForm"));
    cChannelStripAssignWidget* first = MixTile(form, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DriverName(first).rfind("Local Talkback Assign Switch", 0), 0u) << DriverName(first);
    // Every tile is linked two-way to its mix's talkback parameter.
    for (cChannelStripAssignWidget* tile : form->GetAssignContainer()->GetTiles())
    {
        bool linked = false;
        for (const sParameterLinkingCommand& command : links.Commands())
            linked |= DriverName(tile) == command.mDestinationPath && std::string(CMP::cName) == command.mSourcePath &&
                      command.mSourceMethod == cTalkbackBase + Mix(tile) && command.mBidirectional &&
                      command.mRemove == 0;
        EXPECT_TRUE(linked) << DriverName(tile);
    }
    sProbe engine = EngineSwitch(cTalkbackBase, first);
    ASSERT_TRUE(BuilderIdle());
    EXPECT_FALSE(engine.Value());
    Press(first);
    EXPECT_TRUE(PumpUntil([&] { return engine.Value(); })) << "talkback reaches mix 0 on method 4258";
    EXPECT_TRUE(SaveToGallery(form, QStringLiteral("TalkbackAssign")));
}

// The world's set-up writes no error line: a real one in a case's set-up
// would hide among lines the world prints by design.
TEST_P(MixAssignmentFormsBehaviour, TheWorldsSetUpWritesNoErrorLine)
{
    TearDown();
    cTraceCapture trace;
    SetUp();
    EXPECT_EQ(trace.CountPrinted("ERROR"), 0) << trace.Printed();
    EXPECT_TRUE(trace.LoggedAt(EventLogger::eError).empty());
}

// The grid holds the listed mix types, grouped in the list's order.
TEST_P(MixAssignmentFormsBehaviour, TalkbackTilesComeByTypeInTheListsOrder)
{
    auto* form = Show(new cTalkbackAssignmentForm(mHolder, true, nullptr));
    const QList<eChannelStripType> order{eChannelStripType(4),  eChannelStripType(5), eChannelStripType(10),
                                         eChannelStripType(11), eChannelStripType(2), eChannelStripType(3),
                                         eChannelStripType(8)};
    QList<eChannelStripType> shown;
    for (cChannelStripAssignWidget* tile : form->GetAssignContainer()->GetTiles())
    {
        const eChannelStripType type = tile->GetChannel()->GetChannelStripType();
        ASSERT_TRUE(order.contains(type)) << int(type);
        if (shown.isEmpty() || shown.back() != type)
            shown << type;
    }
    QList<eChannelStripType> expected;
    for (eChannelStripType type : order)
        if (shown.contains(type))
            expected << type;
    EXPECT_EQ(shown, expected);
    EXPECT_GE(shown.size(), 3);
}

TEST_P(MixAssignmentForms, TheGridAndItsTilesAtTheScale)
{
    auto* form = Show(new cTalkbackAssignmentForm(mHolder, true, nullptr));
    const double s = GetParam();
    // 7 in from the top left; 14 narrower and 12 lower than the form as
    // built (770 x 500 at the scale; the holder sizes it later).
    const QRect expected(int(7 * s), int(7 * s), int(At(770) - 14 * s), int(At(500) - 12 * s));
    EXPECT_EQ(form->GetAssignContainer()->geometry(), expected);
    if (s == 1.0)
        EXPECT_EQ(expected, QRect(7, 7, 756, 488));
    cChannelStripAssignWidget* tile = MixTile(form, 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->size(), QSize(int(89 * s), int(56 * s)));
}

TEST_P(MixAssignmentFormsBehaviour, AnOffMainAsks_NoLeavesItOff_YesSwitchesItOn_OnSwitchesOffAtOnce)
{
    auto* form = Show(new cTalkbackAssignmentForm(mHolder, true, nullptr));
    cChannelStripAssignWidget* main = Tile(form, eChannelStripMain, 0);
    ASSERT_NE(main, nullptr);
    sProbe engine = EngineSwitch(cTalkbackBase, main);
    ASSERT_TRUE(BuilderIdle());
    Press(main);
    ASSERT_TRUE(form->GetMainsWarningPopup()->IsDisplaying());
    Answer(form->GetMainsWarningPopup(), false);
    EXPECT_FALSE(main->IsMainsConfirmPending());
    EXPECT_FALSE(main->IsLit());
    Press(main);
    Answer(form->GetMainsWarningPopup(), true);
    EXPECT_TRUE(main->IsLit());
    EXPECT_TRUE(PumpUntil([&] { return engine.Value(); }));
    Press(main);
    EXPECT_FALSE(form->GetMainsWarningPopup()->IsDisplaying()) << "switching off asks nothing";
    EXPECT_TRUE(PumpUntil([&] { return !engine.Value(); }));
}

TEST_P(MixAssignmentFormsBehaviour, TheGlobalFormTakenOffMidQuestion_ClearsTheWaitingMain)
{
    cTalkbackAssignmentForm* global = MakeGlobal();
    EXPECT_EQ(global->objectName(), QStringLiteral("TalkbackAssignmentFormPopup"));
    cChannelStripAssignWidget* main = Tile(global, eChannelStripMain, 0);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(DriverName(main).rfind("Global Talkback Assign Switch", 0), 0u);
    mWindowLayer.PublicAddToGlobalLayer({global, global->geometry(), eUILayer(13), true});
    Settle();
    Press(main);
    cPopupMessage* popup = global->GetMainsWarningPopup();
    ASSERT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(popup->window(), &mWindowLayer.mWindow) << "the question is on the window's global layer";

    // The talk assign key goes up: the form and its question leave.
    global->AboutToBeRemovedFromGlobalLayer();
    mWindowLayer.PublicRemoveFromGlobalLayer(global);
    Settle();
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_FALSE(main->IsMainsConfirmPending()) << "the unanswered question counts as no";

    // Asked again about another main, a "Yes" switches that main only.
    cChannelStripAssignWidget* other = Tile(global, eChannelStripMain, 1);
    if (other != nullptr)
    {
        Press(other);
        Answer(popup, true);
        EXPECT_TRUE(other->IsLit());
        EXPECT_FALSE(main->IsLit());
    }
}

TEST_P(MixAssignmentFormsBehaviour, Overlays_LocalShowTheirOwnPopups_GlobalShowsItsOnTheGlobalLayer)
{
    // Made where the services are, as the setup page makes its tabs.
    auto* local = Show(new cTalkbackAssignmentForm(mHolder, true, &mWindowLayer.mWindow));
    EXPECT_EQ(local->GetPermissionBlockedPopup(), nullptr);
    EXPECT_EQ(local->GetScenePreviewBlockedPopup(), nullptr);
    cTalkbackAssignmentForm* global = MakeGlobal();
    ASSERT_NE(global->GetPermissionBlockedPopup(), nullptr);
    mPermissions.Withhold(eUserPermissionAudioSettings);
    Settle();
    EXPECT_TRUE(local->GetPermissionOverlay()->ShouldShow());
    EXPECT_TRUE(global->GetPermissionOverlay()->GetBlockingEnabled());
    emit global->GetPermissionOverlay()->PermissionBlocked();
    Settle();
    EXPECT_TRUE(global->GetPermissionBlockedPopup()->IsDisplaying());
    EXPECT_EQ(global->GetPermissionBlockedPopup()->window(), &mWindowLayer.mWindow);
    global->AboutToBeRemovedFromGlobalLayer();
    EXPECT_FALSE(global->GetPermissionBlockedPopup()->IsDisplaying());
}

TEST_P(MixAssignmentForms, GeneratorTilesDriveTheGeneratorsParameters)
{
    cLinkCommandRecorder links;
    auto* form = Show(new cSigGenAssignmentForm(mHolder, nullptr));
    EXPECT_EQ(form->objectName(), QStringLiteral("SigGenAssignmentForm"));
    cChannelStripAssignWidget* first = MixTile(form, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DriverName(first).rfind("SigGen Assign Switch", 0), 0u);
    sProbe engine = EngineSwitch(cGeneratorBase, first);
    ASSERT_TRUE(BuilderIdle());
    Press(first);
    EXPECT_TRUE(PumpUntil([&] { return engine.Value(); })) << "the generator reaches mix 0 on method 4327";
    cChannelStripAssignWidget* main = Tile(form, eChannelStripMain, 0);
    ASSERT_NE(main, nullptr);
    Press(main);
    EXPECT_TRUE(form->GetMainsWarningPopup()->IsDisplaying());
    Answer(form->GetMainsWarningPopup(), false);
    EXPECT_FALSE(main->IsLit());
    SaveToGallery(form, QStringLiteral("SigGenAssign"));
}

INSTANTIATE_TEST_SUITE_P(Scales, MixAssignmentForms, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, MixAssignmentFormsBehaviour, ::testing::Values(1.0));

class SigGenGroups : public cAudioMonitoringWorld
{
protected:
    cSigGenSettingsForm* Group(const char* prefix)
    {
        auto* host = new cFormBase(nullptr);
        host->resize(At(800), At(520));
        mHosts.push_back(host);
        auto* group = new cSigGenSettingsForm(mServices, host);
        group->Init(QString::fromLatin1(prefix), host);
        cZEMScreenScaling::ScaleWidgetUIChildren(host);
        host->show();
        EXPECT_TRUE(BuilderIdle());
        Settle();
        return group;
    }
    void TearDown() override
    {
        for (QPointer<cFormBase>& host : mHosts)
            delete host.data();
        Pump();
        cAudioMonitoringWorld::TearDown();
    }
    std::vector<QPointer<cFormBase>> mHosts;
};

// The cases of SigGenGroups whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class SigGenGroupsBehaviour : public SigGenGroups
{
};

TEST_P(SigGenGroups, TwoGroupsFollowEachOtherThroughTheEnginesGenerator)
{
    using namespace SignalGeneratorProtocol;
    cSigGenSettingsForm* tarvex = Group("TarvexSigGen");
    cSigGenSettingsForm* rta = Group("MeteringScreen");
    EXPECT_EQ(rta->objectName(), QStringLiteral("MeteringScreenSigGenSettingsForm"));
    EXPECT_NE(gRegistryRouter->LookupHandle("MeteringScreen SigGen Level TextField"), 0);
    EXPECT_NE(gRegistryRouter->LookupHandle("TarvexSigGen SigGen Frequency TextField"), 0);

    // The level moved in one group reaches the engine and the other group.
    tarvex->GetLevelDriver()->PostContinuousControllerValue(0x9200);
    sWordProbe level = WordProbe(cName, UWORD(4098));
    EXPECT_TRUE(PumpUntil([&] { return level.Value() == 0x9200 && rta->GetLevelBox()->GetText().contains("18.0"); }))
        << rta->GetLevelBox()->GetText().toStdString();

    // Frequency words as the box shows them.
    const struct
    {
        UWORD mWord;
        const char* mText;
    } frequencies[] = {{10699, "20.0 Hz"}, {41314, "2.00 kHz"}, {56622, "20.00 kHz"}};
    for (const auto& frequency : frequencies)
    {
        PostWord(cName, UWORD(4097), frequency.mWord);
        EXPECT_TRUE(PumpUntil([&] {
            return tarvex->GetFrequencyBox()->GetText().remove(QLatin1Char(' ')) ==
                   QString::fromLatin1(frequency.mText).remove(QLatin1Char(' '));
        })) << frequency.mText
            << " shows " << tarvex->GetFrequencyBox()->GetText().toStdString();
    }

    EXPECT_EQ(ItemTexts(tarvex->GetSignalTypeList()),
              (QStringList{"Sine", "White Noise", "Pink Noise", "Band Pass Noise"}));
    // Noise types hide the frequency in every group; band-pass noise shows it.
    for (const auto& [type, shown] : {std::pair<int, bool>{1, false}, {2, false}, {3, true}, {0, true}})
    {
        PostByte(cName, UWORD(4096), UBYTE(type));
        EXPECT_TRUE(PumpUntil([&, type = type] {
            return rta->GetSignalTypeList()->CurrentIndex() == type &&
                   tarvex->GetSignalTypeList()->CurrentIndex() == type;
        }));
        EXPECT_EQ(!rta->GetFrequencyField()->isHidden(), shown) << "type " << type;
        EXPECT_EQ(!tarvex->GetFrequencyField()->isHidden(), shown) << "type " << type;
    }
    // The Designer's placeholder colour of the labelled frames never shows.
    const QImage picture = tarvex->parentWidget()->grab().toImage();
    EXPECT_TRUE(SaveToGallery(tarvex->parentWidget(), QStringLiteral("SigGenGroup")));
    int placeholder = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            placeholder += QColor(picture.pixel(x, y)) == QColor(158, 165, 255);
    EXPECT_EQ(placeholder, 0);
}

TEST_P(SigGenGroupsBehaviour, APrefixPastTheNameLimitIsTraced_AndMakesNoObject)
{
    cTraceCapture trace;
    const QString prefix(37, QLatin1Char('P'));
    cSigGenSettingsForm* group = Group(prefix.toLatin1().constData());
    EXPECT_TRUE(trace.Contains("longer than 63 bytes")) << trace.Printed();
    EXPECT_EQ(group->GetFrequencyDriver(), nullptr) << "\" SigGen Frequency TextField\" does not fit";
    EXPECT_NE(group->GetLevelDriver(), nullptr) << "\" SigGen Level TextField\" does";
}

// The level box runs from 0x3800 (-72.0 dB) to 0x9200 (+18.0 dB), the
// frequency box from 10699 (20 Hz) to 56622 (20 kHz); a type index outside
// the four types leaves the frequency box as the last type left it.
TEST_P(SigGenGroupsBehaviour, TheBoxesRunOverTheirRanges_AndATypePastTheLastLeavesTheFrequencyAsItWas)
{
    cSigGenSettingsForm* group = Group("TarvexSigGen");
    const struct
    {
        const cUserControlDriverWrapper* mDriver;
        const char* mBox;
        int mLower;
        int mUpper;
    } ranges[] = {{group->GetLevelDriver(), "level", 0x3800, 0x9200},
                  {group->GetFrequencyDriver(), "frequency", 10699, 56622}};
    for (const auto& range : ranges)
    {
        ASSERT_NE(range.mDriver, nullptr) << range.mBox;
        EXPECT_EQ(range.mDriver->GetControllerRangeLower(), range.mLower) << range.mBox;
        EXPECT_EQ(range.mDriver->GetControllerRangeUpper(), range.mUpper) << range.mBox;
    }
    const auto choose = [group](int index) {
        QMetaObject::invokeMethod(group, "SignalTypeComboChanged", Qt::DirectConnection, Q_ARG(int, index));
    };
    for (const auto& [last, shown] : {std::pair<int, bool>{1, false}, {3, true}, {2, false}, {0, true}})
    {
        choose(last);
        for (int outside : {4, 255, -1})
        {
            choose(outside);
            EXPECT_EQ(!group->GetFrequencyField()->isHidden(), shown) << "type " << outside << " after " << last;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SigGenGroups, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, SigGenGroupsBehaviour, ::testing::Values(1.0));
} // namespace
