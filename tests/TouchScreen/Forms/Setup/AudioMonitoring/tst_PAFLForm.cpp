// The PAFL page on the engine's own objects and the surface's own bank
// switcher: the links of PAFL buses 1, 2 and 3 with two buses, never two
// buses at once; the number applied 2000 ms after its last change; a number
// changed on the surface followed; the main modes' columns; delay units and
// temperature; and the external input on the patching model, its preamp's
// captions shown whole.

#include "KVNet/Core/cEventLogger.h"
#include "cAudioMonitoringWorld.h"

#include "../DesignedLayout.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "QtGUIComponents/qml/cTextFitCheck.h"
#include "TouchScreen/Forms/Metering/cStriplessBankSwitcher.h"
#include "Surface/Protocol/BankSwitcherManagerProtocol.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cPAFLForm.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cSocketSourceChooser.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Forms/SocketStatus/cSocketStatusWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"

#include <QFrame>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace
{
using tLink = std::pair<std::string, UWORD>;

class PAFLFormTest : public cAudioMonitoringWorld
{
protected:
    void SetUp() override
    {
        cAudioMonitoringWorld::SetUp();
        mConfiguration.mMixer.mNumberOfPAFLs = 2;
        mConfiguration.mMixer.mMainMixMode = eMainMixLRM;
        // The manager is here for its PAFL bus.
        mBankSwitcher = std::make_unique<cStriplessBankSwitcher>(mDir.filePath("Surface.sram"));
        Pump();
        mBeforeHolderGoes = [this] {
            delete mShownForm.data();
            delete mFormHolder.data();
            mProbe.reset();
            Pump();
            mBankSwitcher.reset();
            Pump();
        };
    }
    cPAFLForm* ShowForm()
    {
        // Made where the services are, as the surface setup page makes it.
        return Show(new cPAFLForm(mServices, &mWindowLayer.mWindow), QSize(780, 510));
    }
    // The links made (remove 0) and removed (remove non-zero) of the page's
    // bus-following drivers, in order.
    // Whether a command links one of the drivers that follow the bus.
    static bool FollowsTheBus(const sParameterLinkingCommand& command)
    {
        static const std::set<std::string> followers{"PAFL Additive Mode Switch",
                                                     "PAFL Input AFL Switch",
                                                     "PAFL Output AFL Switch",
                                                     "PAFL Trim TextField",
                                                     "PAFL Delay TextField",
                                                     "PAFL Ext Ip To PAFL Switch",
                                                     "PAFL Ext Ip Source Trim Textfield",
                                                     "PAFL Ext Ip Source Trim Meter"};
        const std::string destination = command.mDestinationPath;
        return followers.count(destination) || destination.rfind("Mains Ch", 0) == 0;
    }
    static std::vector<tLink> Links(const cLinkCommandRecorder& recorder, bool removed)
    {
        std::vector<tLink> links;
        for (const sParameterLinkingCommand& command : recorder.Commands())
            if ((command.mRemove != 0) == removed && FollowsTheBus(command))
                links.emplace_back(command.mSourcePath, command.mSourceMethod);
        return links;
    }
    // What the page links for bus n with three mains.
    static std::set<tLink> Expected(int n)
    {
        std::set<tLink> links{
            {"DCA Levels and Mutes", 4480 + n}, {"DCA Levels and Mutes", 4510 + n}, {"DCA Levels and Mutes", 4520 + n}};
        for (int i = 0; i < 3; ++i)
        {
            links.insert({"Main PAFL Gains", UWORD(4096 + 10 * i + n)});
            links.insert({"Main PAFL Gains", UWORD(4156 + 10 * i + n)});
        }
        if (n <= 1)
        {
            char delay[64], talk[64];
            std::snprintf(delay, sizeof delay, "PFL %02d Delay Left", n + 1);
            std::snprintf(talk, sizeof talk, "External Talk To PAFL Digital Attenuator %02d", n + 1);
            links.insert({"Monitor Mixer", UWORD(4100 + n)});
            links.insert({delay, 4096});
            links.insert({talk, 4098});
            links.insert({talk, 4096});
            links.insert({"Metering Repeater", UWORD(5835 + 16 * n)});
        }
        return links;
    }
    static std::set<tLink> Set(const std::vector<tLink>& links) { return {links.begin(), links.end()}; }
    // A number entered in the field, as its driver takes it.
    static void Type(cPAFLForm* form, UWORD number)
    {
        form->GetPAFLNumberDriver()->PostContinuousControllerValue(number);
        EXPECT_TRUE(
            PumpUntil([&] { return form->GetPAFLNumberDriver()->GetValueInterpreter()->GetValue() == number; }));
        Settle();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cStriplessBankSwitcher> mBankSwitcher;
};

// What the form does whatever the scale (its links, the bus it follows, its
// delay's units and what its panels show): at the design scale only.
class PAFLFormTestAtDesignScale : public PAFLFormTest
{
};
INSTANTIATE_TEST_SUITE_P(DesignScale, PAFLFormTestAtDesignScale, ::testing::Values(1.0));

// The world around the page, the page shown and all taken down again write
// no error line: a real one would hide among lines the world prints by
// design.
TEST_P(PAFLFormTestAtDesignScale, TheWorldAndThePageComeAndGoWithoutAnErrorLine)
{
    TearDown();
    {
        cTraceCapture trace;
        SetUp();
        ShowForm();
        TearDown();
        EXPECT_EQ(trace.CountPrinted("ERROR"), 0) << trace.Printed();
        EXPECT_TRUE(trace.LoggedAt(EventLogger::eError).empty());
    }
    SetUp();
}

// Built as the program builds it, the page and every entry of its external
// input's list write no error line; each socket entry offers its location's
// own numbers, the USB entry too.
TEST_P(PAFLFormTestAtDesignScale, EveryExternalInputEntryIsOfferedWithoutAnErrorLine)
{
    cTraceCapture trace;
    cSocketSourceChooser* chooser = ShowForm()->GetExtIpChooser();
    cSocketManager* sockets = mHolder->GetSocketModel()->GetSocketManager();
    for (int entry = cSocketSourceChooser::eUnassigned; entry < cSocketSourceChooser::cNumberOfEntries; ++entry)
    {
        SCOPED_TRACE(entry);
        chooser->GetList()->SetCurrentIndex(entry);
        Pump();
        const int location = cSocketSourceChooser::LocationOfEntry(entry);
        if (location < 0)
            continue;
        const QList<cSocket*> offered = sockets->GetInputSockets(cSocket::eSocketLocation(location));
        ASSERT_EQ(offered, chooser->GetOfferedSockets());
        cUserControlDataRepresenter* field = chooser->GetSocketRepresenter();
        ASSERT_GT(offered.size(), 0);
        EXPECT_EQ(int(field->GetMax()), offered.size() - 1); // the whole set is the location's
        EXPECT_EQ(field->GetText(), QString::number(offered.at(0)->GetSocketIndex() + 1));
    }
    EXPECT_EQ(std::vector<std::string>{}, trace.LoggedAt(EventLogger::eError)) << trace.Printed();
}

TEST_P(PAFLFormTestAtDesignScale, TheLinksFollowTheBus_RemovedBeforeTheNextAreMade)
{
    cLinkCommandRecorder recorder;
    cPAFLForm* form = ShowForm();
    EXPECT_EQ(form->GetPAFLNumber(), 0);
    EXPECT_EQ(Set(Links(recorder, false)), Expected(0));
    // The three follow options on the surface's bank switcher, once.
    std::set<UWORD> statics;
    for (const sParameterLinkingCommand& command : recorder.Commands())
        if (std::string(command.mSourcePath) == "Bank Switcher Manager" && command.mRemove == 0)
            statics.insert(command.mSourceMethod);
    EXPECT_EQ(statics, (std::set<UWORD>{4097, 4098, 4099, 4117}));

    for (const auto& [typed, made, visible] : {std::tuple<int, int, bool>{2, 1, true}, {3, 2, false}, {1, 0, true}})
    {
        const UBYTE before = form->GetPAFLNumber();
        recorder.Clear();
        Type(form, UWORD(typed));
        EXPECT_TRUE(form->GetApplyTimer()->isActive());
        EXPECT_EQ(form->GetApplyTimer()->interval(), 2000);
        EXPECT_EQ(form->GetCross()->isVisible(), typed > 2) << "the cross at once for bus " << typed;
        EXPECT_TRUE(Links(recorder, false).empty() && Links(recorder, true).empty()) << "nothing before the timer";
        form->PAFLNumberApplyTimeout();
        EXPECT_EQ(form->GetPAFLNumber(), made);
        const std::vector<tLink> removed = Links(recorder, true);
        EXPECT_EQ(Set(removed), before < 2 ? Expected(before) : std::set<tLink>()) << "bus " << typed;
        EXPECT_EQ(Set(Links(recorder, false)), visible ? Expected(made) : std::set<tLink>()) << "bus " << typed;
        // Every removal of the bus's links comes before the first make.
        std::vector<bool> removals;
        for (const sParameterLinkingCommand& command : recorder.Commands())
            if (FollowsTheBus(command))
                removals.push_back(command.mRemove != 0);
        EXPECT_TRUE(std::is_sorted(removals.begin(), removals.end(), std::greater<bool>())) << "bus " << typed;
        EXPECT_EQ(form->GetAdditiveModeSwitch()->isVisibleTo(form), visible);
        EXPECT_EQ(form->GetAFLPanel()->isVisibleTo(form), visible);
        EXPECT_EQ(form->GetMainsToPAFLPanel()->isVisibleTo(form), visible);
        EXPECT_EQ(form->GetTrimDelayPanel()->isVisibleTo(form), made <= 1 && visible);
        EXPECT_EQ(form->GetExtIpToPAFLPanel()->isVisibleTo(form), made <= 1);
        EXPECT_EQ(form->GetExtIpPreampPanel()->isVisibleTo(form), made <= 1);
    }
}

TEST_P(PAFLFormTestAtDesignScale, ANumberTypedAndTypedBackApplies_Nothing)
{
    cPAFLForm* form = ShowForm();
    cLinkCommandRecorder recorder;
    Type(form, 2);
    Type(form, 1);
    form->PAFLNumberApplyTimeout();
    form->PAFLNumberApplyTimeout();
    EXPECT_EQ(form->GetPAFLNumber(), 0);
    EXPECT_TRUE(Links(recorder, false).empty() && Links(recorder, true).empty());
    EXPECT_FALSE(form->GetCross()->isVisible());
}

TEST_P(PAFLFormTestAtDesignScale, ABusChangedOnTheSurfaceMovesThePage_WithoutApplying)
{
    cPAFLForm* form = ShowForm();
    cLinkCommandRecorder recorder;
    PostByte("Bank Switcher Manager", BankSwitcherManagerProtocol::Method(BankSwitcherManagerProtocol::P_PAFL_BUS), 1);
    EXPECT_TRUE(PumpUntil([&] { return form->GetPAFLNumber() == 1; }));
    EXPECT_EQ(Set(Links(recorder, true)), Expected(0));
    EXPECT_EQ(Set(Links(recorder, false)), Expected(1));
    EXPECT_TRUE(PumpUntil([&] { return form->GetPAFLNumberDriver()->GetValueInterpreter()->GetValue() == 2; }))
        << "the field shows bus 2";
    EXPECT_FALSE(form->GetApplyTimer()->isActive()) << "nothing is left to apply";
}

TEST_P(PAFLFormTest, MainModesGiveTheirColumns_AndEveryChangeRelinks)
{
    cPAFLForm* form = ShowForm();
    const struct
    {
        eMainMixMode mMode;
        int mColumns;
        int mWidth;
    } modes[] = {{eMainMixNone, 0, 0}, {eMainMixLR, 2, 80},  {eMainMixLRMsum, 3, 80},
                 {eMainMixLRM, 3, 80}, {eMainMixLCR, 3, 80}, {eMainMix51Surround, 6, 60}};
    for (const auto& mode : modes)
    {
        mConfiguration.mMixer.mMainMixMode = mode.mMode;
        cLinkCommandRecorder recorder;
        emit mHolder->MixerConfigurationChanged(false);
        Settle();
        const QList<cValueWidget*> boxes = form->GetMainsContainer()->findChildren<cValueWidget*>();
        EXPECT_EQ(boxes.size(), 2 * mode.mColumns) << "mode " << int(mode.mMode);
        for (cValueWidget* box : boxes)
            EXPECT_EQ(box->width(), qRound(mode.mWidth * GetParam()));
        EXPECT_EQ(form->GetMainsLeftLabel()->isVisibleTo(form), mode.mColumns > 0);
        int gains = 0;
        for (const sParameterLinkingCommand& command : recorder.Commands())
            gains += std::string(command.mSourcePath) == "Main PAFL Gains" && command.mRemove == 0;
        EXPECT_EQ(gains, 2 * mode.mColumns);
        EXPECT_FALSE(recorder.Commands().empty()) << "the other links are made again";
        if (mode.mMode == eMainMix51Surround)
        {
            QStringList names;
            for (cTextDisplay* name : form->GetMainsToPAFLPanel()->findChildren<cTextDisplay*>())
                if (name->width() == qRound(60 * GetParam()))
                    names << name->GetText();
            EXPECT_EQ(names, (QStringList{"Left", "Right", "Centre", "LFE", "Left Surround", "Right Surround"}));
            EXPECT_TRUE(SaveToGallery(form, QStringLiteral("PAFL51")));
        }
    }
}

// The 5.1 mains, whose two-word names fill their narrow cells: at every
// scale the screen offers.
class PAFLFormTestAtEveryScale : public PAFLFormTest
{
};
INSTANTIATE_TEST_SUITE_P(Scales, PAFLFormTestAtEveryScale, ::testing::Values(0.66, 0.94, 1.0, 1.5));

// In 5.1 the six columns stand side by side between the side labels and the
// holder's right edge, a gap clear of the labels' ends, and the names above
// them below the panel's title bar, every name whole in its cell and
// readable ("Left Surround" and "Right Surround" in two lines); the side
// labels face their rows of boxes.
TEST_P(PAFLFormTestAtEveryScale, SixColumnsStandClearOfTheSideLabelsAndTheTitleBar)
{
    cPAFLForm* form = ShowForm();
    mConfiguration.mMixer.mMainMixMode = eMainMix51Surround;
    emit mHolder->MixerConfigurationChanged(false);
    Settle();
    const double s = GetParam();
    cStyledPanel* panel = form->GetMainsToPAFLPanel();
    QWidget* holder = form->GetMainsContainer()->parentWidget();
    if (s == 1.0)
    {
        // The side labels at (5, 75) and (5, 122), 75 x 17; the holder at (70, 20), 401 x 141.
        EXPECT_EQ(form->GetMainsLeftLabel()->geometry(), QRect(5, 75, 75, 17));
        EXPECT_EQ(form->GetMainsRightLabel()->geometry(), QRect(5, 122, 75, 17));
        EXPECT_EQ(holder->geometry(), QRect(70, 20, 401, 141));
    }
    const int titleEnd = int(32 * s);
    EXPECT_EQ(panel->GetTitleRect().bottom() + 1, titleEnd);

    const auto inPanel = [panel](QWidget* widget) { return QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size()); };
    const auto byX = [](const QRect& a, const QRect& b) { return a.x() < b.x(); };
    const int labelsEnd = form->GetMainsLeftLabel()->geometry().right() + 1;
    EXPECT_EQ(labelsEnd, form->GetMainsRightLabel()->geometry().right() + 1);
    const int holderEnd = holder->geometry().right() + 1;
    const QRect labels[] = {form->GetMainsLeftLabel()->geometry(), form->GetMainsRightLabel()->geometry()};
    for (int row = 0; row < 2; ++row)
    {
        SCOPED_TRACE(row == 0 ? "PAFL Left" : "PAFL Right");
        QList<QRect> boxes;
        for (cValueWidget* box : form->GetMainsContainer()->findChildren<cValueWidget*>())
        {
            const QRect place = inPanel(box);
            if ((place.center().y() < qRound(100 * s)) == (row == 0))
                boxes << place;
        }
        std::sort(boxes.begin(), boxes.end(), byX);
        ASSERT_EQ(boxes.size(), 6);
        EXPECT_LE(boxes.last().right() + 1, holderEnd);
        EXPECT_LE(boxes.first().bottom() + 1, holder->geometry().bottom() + 1);
        // The label's middle lies in its row's value boxes.
        EXPECT_GE(labels[row].center().y(), boxes.first().top());
        EXPECT_LE(labels[row].center().y(), boxes.first().bottom());
        // The gap after the labels is as wide as those between the columns:
        // a few pixels, clearly apart, the same for all within the pixel a
        // layout rounds.
        const int gap = boxes.first().left() - labelsEnd;
        EXPECT_GE(gap, int(2 * s) + 1);
        for (int i = 0; i < boxes.size(); ++i)
        {
            EXPECT_EQ(boxes.at(i).size(), QSize(qRound(60 * s), qRound(40 * s)));
            if (i > 0)
                EXPECT_NEAR(boxes.at(i).left() - boxes.at(i - 1).right() - 1, gap, 1) << "column " << i;
        }
    }
    QList<cTextDisplay*> names;
    for (cTextDisplay* name : panel->findChildren<cTextDisplay*>())
        if (name->height() == qRound(35 * s))
            names << name;
    ASSERT_EQ(names.size(), 6);
    for (cTextDisplay* name : names)
    {
        SCOPED_TRACE(name->GetText().toStdString());
        EXPECT_EQ(name->size(), QSize(qRound(60 * s), qRound(35 * s)));
        EXPECT_GE(inPanel(name).top(), titleEnd);
        QString shown;
        QRect area;
        QRect needed;
        ASSERT_TRUE(name->ShownText(&shown, &area, &needed));
        EXPECT_EQ(shown.simplified(), name->GetText());
        EXPECT_TRUE(name->rect().contains(needed))
            << needed.x() << ", " << needed.y() << ", " << needed.width() << " x " << needed.height() << " in "
            << name->width() << " x " << name->height();
    }
    for (const sTextMisfit& misfit : cTextFitCheck::Check({panel}, {}, eTextCheck::FitAndLegibility))
        ADD_FAILURE() << misfit.Describe().toStdString();
    EXPECT_TRUE(Gallery::Save(form->grab().toImage(), QStringLiteral("AudioMonitoringGallery"),
                              QStringLiteral("PAFL51_s%1").arg(s)));
}

// Whatever the main mode, every text of the page is whole and readable:
// the mains' names (two lines where they take two) and the side labels
// beside them, the settings' captions and the fields.
TEST_P(PAFLFormTestAtEveryScale, EveryMainModesPageShowsItsTextsWholeAndReadable)
{
    cPAFLForm* form = ShowForm();
    for (eMainMixMode mode : {eMainMixNone, eMainMixLR, eMainMixLRMsum, eMainMixLRM, eMainMixLCR, eMainMix51Surround})
    {
        SCOPED_TRACE(int(mode));
        mConfiguration.mMixer.mMainMixMode = mode;
        emit mHolder->MixerConfigurationChanged(false);
        Settle();
        for (const sTextMisfit& misfit : cTextFitCheck::Check({form}, {}, eTextCheck::FitAndLegibility))
            ADD_FAILURE() << misfit.Describe().toStdString();
    }
}

TEST_P(PAFLFormTestAtDesignScale, TheDelayFollowsItsUnitsAndTheTemperature)
{
    cPAFLForm* form = ShowForm();
    // The options menu's blue, darkened.
    ASSERT_NE(form->GetSetupMenu()->GetSetupColouredWidget(), nullptr);
    EXPECT_EQ(form->GetSetupMenu()->GetSetupColouredWidget()->GetColour().rgba(), QColor(0, 0, 127, 190).rgba());
    form->GetDelayDriver()->PostContinuousControllerValue(960);
    ASSERT_TRUE(PumpUntil([&] { return form->GetDelayDriver()->GetValueInterpreter()->GetValue() == 960; }));
    const QString milliseconds = form->GetDelayField()->GetText();
    form->DelayUnitsChanged(1);
    EXPECT_TRUE(PumpUntil([&] { return form->GetDelayField()->GetText() != milliseconds; }));
    const QString metres = form->GetDelayField()->GetText();
    EXPECT_TRUE(metres.contains(QLatin1Char('m')) && !metres.contains(QStringLiteral("ms"))) << metres.toStdString();
    form->SetTemperature(40);
    EXPECT_TRUE(PumpUntil([&] { return form->GetDelayField()->GetText() != metres; })) << "sound is faster in warm air";
    EXPECT_EQ(form->GetDelayDriver()->GetValueInterpreter()->GetValue(), 960) << "the parameter stays";
}

// The options tab covers the page: it stands there only while the surface's
// setup key is on, and then a touch on it opens the delay units.
TEST_P(PAFLFormTest, TheOptionsTabStandsWhileTheSetupKeyIsOn_AndATouchOpensTheDelayUnits)
{
    cPAFLForm* form = ShowForm();
    cFormContextMenu* menu = form->GetSetupMenu();
    QWidget* tab = menu->GetSetupColouredWidget();
    cUISetupSwitchManager* setup = mHolder->GetUISetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    EXPECT_FALSE(tab->isVisible()) << "setup key off";
    setup->SwitchState(true);
    ASSERT_TRUE(PumpUntil([&] { return tab->isVisible(); })) << "setup key on";
    QTest::mouseClick(tab, Qt::LeftButton, Qt::NoModifier, tab->rect().center());
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->GetMenuPanel()->GetTitleText(), QStringLiteral("Delay Units"));
    menu->ForceClose();
    setup->SwitchState(false);
    EXPECT_TRUE(PumpUntil([&] { return !tab->isVisible(); })) << "setup key off again";
}

TEST_P(PAFLFormTest, TheExternalInputsSceneSafeKeyIsMadeWithItsFonts_Untraced)
{
    cTraceCapture trace;
    cPAFLForm* form = ShowForm();
    cSwitchWidget* safe = form->GetExtIpChooser()->GetSceneSafeSwitch();
    ASSERT_NE(safe, nullptr);
    EXPECT_EQ(safe->GetLabelText().toStdString(), "Safe");
    EXPECT_FALSE(trace.Contains("unconstructed label")) << trace.Printed();
}

// The external input's source list opened over the page: the page's bubbles
// leave the help path, so that none lies on the list or points at what it
// hides; the list's own stay. Closed, they are back.
TEST_P(PAFLFormTest, WhileTheExternalInputsSourceListIsOpen_ThePagesBubblesStayOffTheHelpPath)
{
    cPAFLForm* form = ShowForm();
    cListSelectionWidget* list = form->GetExtIpChooser()->GetList();
    ASSERT_NE(list, nullptr);
    const QStringList closed = cTouchScreenHelp::BuildHelpPath(form);
    ASSERT_FALSE(closed.isEmpty());
    EXPECT_EQ(closed.front(), QStringLiteral("PAFL"));
    list->OpenListBox();
    Settle();
    ASSERT_TRUE(list->IsPopupShown());
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(form), QStringList{QStringLiteral("SocketTypeSelect")});
    list->CloseListBox();
    Settle();
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(form), closed);
}

TEST_P(PAFLFormTest, TheExternalInputFollowsItsPatch_ApplyAndCancelAsChosen)
{
    cPAFLForm* form = ShowForm();
    cSocketSourceChooser* chooser = form->GetExtIpChooser();
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    cAudioReceivePoint* input = points->GetReceivePoint(eAudioTargetPAFLExternalInput, 0);
    ASSERT_EQ(chooser->GetReceivePoint(), input);
    cSocketManager* sockets = mHolder->GetSocketModel()->GetSocketManager();
    const QList<cSocket*> tarvex = sockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL);
    ASSERT_GE(tarvex.size(), 5);

    // Patched elsewhere: Tarvex socket 5.
    points->PerformTaskSetTargetToHaveSource(input, tarvex.at(4)->GetSendPoint());
    ASSERT_TRUE(PumpUntil([&] {
        return chooser->GetCurrentSocket() == tarvex.at(4) && chooser->GetSocketRepresenter()->GetSelectedData() == 4;
    }));
    EXPECT_EQ(chooser->GetList()->CurrentIndex(), cSocketSourceChooser::eTarvexSockets);
    EXPECT_EQ(chooser->GetSocketRepresenter()->GetSelectedData(), 4)
        << chooser->GetSocketRepresenter()->GetMin() << ".." << chooser->GetSocketRepresenter()->GetMax() << " "
        << chooser->GetSocketRepresenter()->GetText().toStdString() << " of " << chooser->GetOfferedSockets().size();
    EXPECT_FALSE(chooser->GetApplyButton()->isEnabled());
    EXPECT_FALSE(chooser->GetCancelButton()->isEnabled());
    EXPECT_TRUE(form->GetExtIpTrimField()->isVisibleTo(form));

    // Another kind chosen: both buttons; Cancel returns to the patch.
    chooser->GetList()->SetCurrentIndex(cSocketSourceChooser::eSurfaceSockets);
    EXPECT_TRUE(PumpUntil([&] { return chooser->GetApplyButton()->isEnabled(); }));
    EXPECT_TRUE(chooser->GetCancelButton()->isEnabled());
    Click(chooser->GetCancelButton());
    EXPECT_EQ(chooser->GetList()->CurrentIndex(), cSocketSourceChooser::eTarvexSockets);
    EXPECT_TRUE(PumpUntil([&] {
        return chooser->GetSocketRepresenter()->GetSelectedData() == 4 && !chooser->GetApplyButton()->isEnabled() &&
               !chooser->GetCancelButton()->isEnabled();
    }));

    // Unassigned applied: the muted source; frame, trim and meter go.
    chooser->GetList()->SetCurrentIndex(cSocketSourceChooser::eUnassigned);
    ASSERT_TRUE(PumpUntil([&] { return chooser->GetApplyButton()->isEnabled(); }));
    Click(chooser->GetApplyButton());
    ASSERT_TRUE(PumpUntil([&] { return input->GetSendPoint() == points->GetMutedSourcePoint(); }));
    EXPECT_TRUE(PumpUntil([&] { return chooser->GetCurrentSocket() == nullptr; }));
    EXPECT_FALSE(chooser->GetSocketFrame()->isVisibleTo(form));
    EXPECT_FALSE(form->GetExtIpTrimField()->isVisibleTo(form));
    EXPECT_FALSE(form->GetExtIpMeter()->isVisibleTo(form));
    EXPECT_TRUE(PumpUntil([&] { return !chooser->GetApplyButton()->isEnabled(); }));

    // Rack FX applied: the FX output; the trim and meter come back.
    chooser->GetList()->SetCurrentIndex(cSocketSourceChooser::eRackFX);
    ASSERT_TRUE(PumpUntil([&] { return chooser->GetApplyButton()->isEnabled(); }));
    Click(chooser->GetApplyButton());
    ASSERT_TRUE(PumpUntil([&] {
        return input->GetSendPoint() && input->GetSendPoint()->GetSource().mSourceType == eAudioSourceFXUnitOutput;
    }));
    EXPECT_TRUE(PumpUntil([&] { return form->GetExtIpTrimField()->isVisibleTo(form); }));
    EXPECT_EQ(chooser->GetSocketLabel()->GetText(), QStringLiteral("FX Output"));
    for (QWidget* preamp : chooser->PreampControls())
        EXPECT_FALSE(preamp->isVisibleTo(form));
    EXPECT_TRUE(SaveToGallery(form, QStringLiteral("PAFL")));
}

TEST_P(PAFLFormTestAtDesignScale, ASocketWithAPreampBringsItsControlsAndLinks_MovedOnARepatch)
{
    cPAFLForm* form = ShowForm();
    cSocketSourceChooser* chooser = form->GetExtIpChooser();
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    cAudioReceivePoint* input = points->GetReceivePoint(eAudioTargetPAFLExternalInput, 0);
    const QList<cSocket*> tarvex =
        mHolder->GetSocketModel()->GetSocketManager()->GetInputSockets(cSocket::LOC_TARVEX_LOCAL);
    std::vector<cSocket*> withPreamp;
    for (cSocket* socket : tarvex)
        if (socket->CouldHavePreamp())
            withPreamp.push_back(socket);
    if (withPreamp.size() < 2)
        GTEST_SKIP() << "the offline Tarvex offers fewer than two preamp sockets";
    points->PerformTaskSetTargetToHaveSource(input, withPreamp[0]->GetSendPoint());
    ASSERT_TRUE(PumpUntil([&] { return chooser->GetCurrentSocket() == withPreamp[0]; }));
    cLinkCommandRecorder recorder;
    points->PerformTaskSetTargetToHaveSource(input, withPreamp[1]->GetSendPoint());
    ASSERT_TRUE(PumpUntil([&] { return chooser->GetCurrentSocket() == withPreamp[1]; }));
    std::set<tLink> removed, made;
    for (const sParameterLinkingCommand& command : recorder.Commands())
        (command.mRemove ? removed : made).insert({command.mSourcePath, command.mSourceMethod});
    const std::string before = withPreamp[0]->GetPreampName(), after = withPreamp[1]->GetPreampName();
    for (UWORD method : {4097, 4098, 4099})
    {
        EXPECT_TRUE(removed.count({before, method})) << before << " " << method;
        EXPECT_TRUE(made.count({after, method})) << after << " " << method;
    }
    EXPECT_TRUE(removed.count({"Scene safe manager", withPreamp[0]->GetSceneSafeParam()}));
    EXPECT_TRUE(made.count({"Scene safe manager", withPreamp[1]->GetSceneSafeParam()}));
    EXPECT_EQ(chooser->GetStatus()->isVisible(), true);
    // The preamp panel's captions, "Scene Recall" the widest, each whole.
    ASSERT_TRUE(PumpUntil([&] { return chooser->PreampControls().first()->isVisible(); }));
    Settle();
    for (const sTextMisfit& misfit : cTextFitCheck::Check({form->GetExtIpPreampPanel()}, {}))
        ADD_FAILURE() << misfit.Describe().toStdString();
}

// With four buses: every bus links its additive mode, AFL modes and main
// gains, and only buses 1 and 2 their trim, delay, external input and its
// meter, which buses 3 and 4 hide.
TEST_P(PAFLFormTestAtDesignScale, OnlyTheFirstTwoBusesLinkTrimDelayAndTheExternalInput)
{
    mConfiguration.mMixer.mNumberOfPAFLs = 4;
    cLinkCommandRecorder recorder;
    cPAFLForm* form = ShowForm();
    ASSERT_EQ(Set(Links(recorder, false)), Expected(0));
    int before = 0;
    for (int typed : {3, 4, 2, 1, 4})
    {
        SCOPED_TRACE(typed);
        recorder.Clear();
        Type(form, UWORD(typed));
        form->PAFLNumberApplyTimeout();
        const int n = typed - 1;
        ASSERT_EQ(form->GetPAFLNumber(), n);
        EXPECT_EQ(Set(Links(recorder, true)), Expected(before));
        EXPECT_EQ(Set(Links(recorder, false)), Expected(n));
        EXPECT_TRUE(form->GetAFLPanel()->isVisibleTo(form));
        EXPECT_TRUE(form->GetMainsToPAFLPanel()->isVisibleTo(form));
        EXPECT_EQ(form->GetTrimDelayPanel()->isVisibleTo(form), n <= 1);
        EXPECT_EQ(form->GetExtIpToPAFLPanel()->isVisibleTo(form), n <= 1);
        EXPECT_EQ(form->GetExtIpPreampPanel()->isVisibleTo(form), n <= 1);
        before = n;
    }
}

// The page's panels and the settings and AFL rows where the layout puts
// them (design units, scaled), and the ranges of the number and delay fields.
TEST_P(PAFLFormTest, PanelsRowsAndFieldRangesAsLaidOut)
{
    cPAFLForm* form = ShowForm();
    // Titled panels, labels and switches take their texts as their names:
    // panels are reached through the page, labels by their texts, and a
    // switch is looked for at its place in its panel.
    const auto label = [&](const char* text) -> QWidget* {
        for (cTextDisplay* display : form->findChildren<cTextDisplay*>())
            if (display->GetText() == QString::fromLatin1(text))
                return display;
        return nullptr;
    };
    const auto switchIn = [&](QWidget* panel, QRect design) -> QWidget* {
        for (cSwitchWidget* candidate : panel->findChildren<cSwitchWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (candidate->geometry() == cZEMScreenScaling::GetScaledGeometry(design))
                return candidate;
        return nullptr;
    };
    struct sPlace
    {
        const char* mName;
        QWidget* mWidget;
        QRect mDesign;
    };
    const sPlace places[] = {
        {"settings panel", form->GetSettingsPanel(), {7, 7, 270, 355}},
        {"AFL panel", form->GetAFLPanel(), {10, 250, 250, 85}},
        {"trim and delay panel", form->GetTrimDelayPanel(), {7, 368, 270, 127}},
        {"external input panel", form->GetExtIpToPAFLPanel(), {283, 7, 235, 320}},
        {"external input preamp panel", form->GetExtIpPreampPanel(), {524, 7, 239, 320}},
        {"mains panel", form->GetMainsToPAFLPanel(), {283, 333, 480, 162}},
        {"PAFL Number", label("PAFL Number:"), {20, 40, 115, 30}},
        {"mPaflNumberLabelCross", form->GetCross(), {165, 40, 40, 30}},
        {"PAFL number field", form->GetPAFLNumberField(), {210, 40, 40, 30}},
        {"Mix Follows Mix PAFL", label("Mix Follows Mix PAFL"), {20, 75, 180, 30}},
        {"mMixFollowsMixPAFLSwitch", switchIn(form->GetSettingsPanel(), {210, 75, 40, 30}), {210, 75, 40, 30}},
        {"Mix Follows Input PAFL", label("Mix Follows Input PAFL"), {20, 110, 180, 30}},
        {"mMixFollowsInputPAFLSwitch", switchIn(form->GetSettingsPanel(), {210, 110, 40, 30}), {210, 110, 40, 30}},
        {"Sel Follows PAFL", label("Sel Follows PAFL"), {20, 145, 180, 30}},
        {"mSelFollowsPAFLSwitch", switchIn(form->GetSettingsPanel(), {210, 145, 40, 30}), {210, 145, 40, 30}},
        {"Additive Mode", label("Additive Mode"), {20, 180, 180, 30}},
        {"mAdditiveModeSwitch", form->GetAdditiveModeSwitch(), {210, 180, 40, 30}},
        {"Output AFL", label("Output AFL"), {10, 10, 180, 30}},
        {"mOutputAFLSwitch", switchIn(form->GetAFLPanel(), {200, 10, 40, 30}), {200, 10, 40, 30}},
        {"Input AFL", label("Input AFL"), {10, 45, 180, 30}},
        {"mInputAFLSwitch", switchIn(form->GetAFLPanel(), {200, 45, 40, 30}), {200, 45, 40, 30}},
    };
    for (const sPlace& place : places)
    {
        EXPECT_NE(place.mWidget, nullptr) << place.mName;
        if (place.mWidget)
            EXPECT_EQ(place.mWidget->geometry(), cZEMScreenScaling::GetScaledGeometry(place.mDesign)) << place.mName;
    }
    EXPECT_EQ(form->GetPAFLNumberDriver()->GetControllerRangeLower(), 1);
    EXPECT_EQ(form->GetPAFLNumberDriver()->GetControllerRangeUpper(), 10);
    EXPECT_EQ(form->GetDelayDriver()->GetControllerRangeLower(), 0);
    EXPECT_EQ(form->GetDelayDriver()->GetControllerRangeUpper(), 16376);
    // The external input's source types, in list order.
    EXPECT_EQ(ItemTexts(form->GetExtIpChooser()->GetList()),
              (QStringList{"Unassigned", "Tarvex Sockets", "Surface Sockets", "Surface Exo 5/6", "Surface I/O Port 4",
                           "Surface I/O Port 5", "USB", "Tarvex Exo 1/2", "Tarvex Exo 3/4", "Tarvex I/O Port 1",
                           "Tarvex I/O Port 2", "Tarvex I/O Port 3", "Rack FX"}));
}

INSTANTIATE_TEST_SUITE_P(Scales, PAFLFormTest, ::testing::Values(1.0, 1.5));
} // namespace
