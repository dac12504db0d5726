// The FX rack page: its panels per unit and selection, front and back,
// program changes, the global tap tempo, the bottom panels per patch and
// the links they make.

#include "FXFormFixture.h"

#include "TestSupport/BuiltAhead.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cLinkCommandRecorder.h"

#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Forms/FXForm/FXRackLinks.h"
#include "TouchScreen/Forms/FXForm/cFXRackFormsMaker.h"
#include "TouchScreen/Forms/cFXInsertControlForm.h"
#include "TouchScreen/Forms/cFXLibraryForm.h"
#include "TouchScreen/Forms/cFXPEQObject.h"

#include "DedodUri/Core/FX/cFXGlobalTapTempo.h"
#include "DedodUri/Protocol/FXReturnMixerProtocol.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Scrolling/cFlickableScrollArea.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "KVNet/Protocol/NameFormat.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUniversalBackPanel.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/TouchScreen/UIManagers/CopyPaste/cUICopyPasteResetManager.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/cTitleToolbar.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <memory>

#include <string>

namespace FXFormTest
{
bool Shown(const QWidget* widget)
{
    return widget != nullptr && !widget->isHidden();
}

std::string Link(const sParameterLinkingCommand& c)
{
    return cLinkCommandRecorder::Line(c);
}

// The page's list of a kind for a unit, one line per command.
std::vector<std::string> Lines(const cFXForm* page, int kind, int unit)
{
    std::vector<std::string> lines;
    for (const sParameterLinkingCommand& c : page->Links(kind, unit))
        lines.push_back(Link(c));
    return lines;
}

std::string Line(const std::string& source, int sourceMethod, const std::string& destination, int method,
                 bool bidirectional = true)
{
    sParameterLinkingCommand c = CreateLinkingCommand(source.c_str(), UWORD(sourceMethod), destination.c_str(),
                                                      UWORD(method), bidirectional, 0, bidirectional ? 1 : 0);
    return Link(c);
}

std::string Name(const char* prefix, int unit, const char* suffix)
{
    return KVNetName::Format(prefix, unit + 1) + " " + suffix;
}
} // namespace FXFormTest

using namespace FXFormTest;

class FXForm : public cFXFormFixture
{
protected:
    // The page made as the program makes it (its own FX forms, the touch
    // screen's services) and shown, with the first unit fed from a mix.
    void ShowProgramsPageWithAUnitInUse()
    {
        BuildPage(&mProgramsForms);
        cUIServices::Attach(mPage, &mPageServices);
        mPage->show();
        mPage->AboutToShowForm();
        PatchInputs(Unit(0), Send(eAudioSourceMonoAuxOutput, 1), nullptr);
        Settle();
    }
    cCPRHighlightWidget* PEQHighlight(int unit) const
    {
        return mPage->findChild<cCPRHighlightWidget*>(QStringLiteral("CPRFXUnitPEQHighlightWidget[%1]").arg(unit));
    }

    cFXRackFormsMaker mProgramsForms;
};

// ---------------------------------------------------------------------------
// The page, its panels and the factory.

TEST_F(FXForm, FactoryGivesEachTypeItsPanel_AndEveryPanelButTheEmptyRackAnOverlay)
{
    struct sCase
    {
        eIFXDSPProgType mProgram;
        const char* mClass;
        bool mOverlay;
    };
    const sCase cases[] = {
        {IFX_EMPTY_RACK_PROG, "cNullFXControlUnit", false},
        {IFX_DYN_EQ4_PROG, "cDynamicEQ4ControlUnit", true},
        {IFX_MULTI_B_COMP_FOUR_PROG, "cMultiBCompressorFourControlUnit", true},
        {IFX_MULTI_B_COMP_THREE_PROG, "cMultiBCompressorThreeControlUnit", true},
        {IFX_OVERDRIVE_PROG, "cTestFXControlUnit", true},
    };
    for (const sCase& c : cases)
    {
        Unit(5)->UpdateProgramType(c.mProgram);
        cSyscallPollLocker lock;
        std::unique_ptr<cFXControlUnitBase> panel(
            cFXForm::CreateFXControlUnit("FXForm", mForm.get(), Unit(5), Context()));
        EXPECT_STREQ(c.mClass, panel->metaObject()->className()) << c.mProgram;
        EXPECT_EQ(c.mOverlay,
                  panel->findChild<cPermissionBlockingWidget*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
            << c.mProgram;
    }
}

namespace
{
// The style sheet warnings Qt prints while a test lives.
QStringList gStyleSheetWarnings;
void GatherStyleSheetWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("QCss")))
        gStyleSheetWarnings.append(message);
}
} // namespace

TEST_F(FXForm, ThePageAndItsPanelsFrontAndBackParseTheirStyleSheetsWithoutAWarning)
{
    gStyleSheetWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&GatherStyleSheetWarnings);
    BuildPage();
    mPage->resize(960, 560);
    mPage->show();
    Settle();
    const bool back = QMetaObject::invokeMethod(mPage, "BackPanelButton");
    Settle();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(back && mPage->IsShowingBackPanel());
    EXPECT_TRUE(gStyleSheetWarnings.isEmpty()) << gStyleSheetWarnings.join(QLatin1Char('\n')).toStdString();
}

// The page builds its units' panels and buttons with what its services'
// holder has: the pictures, the external controller and the patch.
TEST_F(FXForm, ItsPanelsAndButtonsAreBuiltWithTheManagersOfItsServicesHolder)
{
    BuildPage();
    cFXControlUnitBase* front = mPage->GetFrontPanel(0);
    ASSERT_TRUE(front);
    EXPECT_EQ(front->Context().mImages, mHolder->GetFXImages());
    EXPECT_EQ(front->Context().mControllers, mHolder->GetExternalControllerManager());
    EXPECT_EQ(front->Context().mLibrary, mHolder->GetLibraryManagerClient());
    EXPECT_FALSE(front->GetBackgroundPixmap().isNull());

    ASSERT_TRUE(QMetaObject::invokeMethod(mPage, "BackPanelButton"));
    Settle();
    ASSERT_TRUE(mPage->GetBackPanel(0));
    EXPECT_FALSE(mPage->GetBackPanel(0)->GetSystemFXBackground().isNull());

    // A button built without pictures paints otherwise than the page's.
    cFXUnitButton* button = mPage->GetButton(0);
    ASSERT_TRUE(button);
    cFXUnitButton bare(mPage, Unit(0), nullptr, sFXUnitContext());
    bare.resize(button->size());
    EXPECT_NE(button->grab().toImage(), bare.grab().toImage());
}

// Built ahead, the page is made in parts over later steps (each unit's
// button and bottom panels in one); whole, it is the page made at once,
// widget for widget and pixel for pixel, whether the steps made the rest or
// the screen's showing asked for it.
TEST_F(FXForm, BuiltAheadInPartsItIsThePageMadeAtOnce)
{
    BuildPage();
    ASSERT_TRUE(BuiltAhead::LaidOut(mPage));
    const std::string tree = BuiltAhead::Tree(mPage);
    const QImage picture = OnScreen();
    for (const bool finishEarly : {false, true})
    {
        SCOPED_TRACE(finishEarly ? "the rest asked for by its showing" : "the rest made by the steps");
        DeletePage();
        QWidget holder;
        const BuiltAhead::sLeft left = BuiltAhead::MakeInSteps(
            &holder,
            [this](QWidget* in) {
                mPage = new cFXForm(PageServices(), in, &mForms);
                cUIServices::Attach(mPage, &mServices);
            },
            finishEarly);
        EXPECT_TRUE(left.mAfterItsStep);
        ASSERT_TRUE(left.mMadeInTime);
        mPage->setParent(nullptr);
        ASSERT_TRUE(BuiltAhead::LaidOut(mPage));
        EXPECT_EQ(BuiltAhead::Tree(mPage), tree);
        EXPECT_EQ(OnScreen(), picture);
    }
}

// Leaving the page hides its preset library with it: the library switch's
// action is disabled until the page shows again.
TEST_F(FXForm, HidingThePageHidesItsLibraryAndDisablesItsSwitch)
{
    ShowProgramsPageWithAUnitInUse();
    auto* library = qobject_cast<cFXLibraryForm*>(mPage->GetLibraryForm());
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(library->IsFormShown());
    QSignalSpy disabled(library, &cFXLibraryForm::LibrarySwitchDisabled);
    mPage->AboutToHideForm();
    EXPECT_FALSE(library->IsFormShown());
    ASSERT_FALSE(disabled.isEmpty());
    EXPECT_TRUE(disabled.last().at(0).toBool());
    mPage->AboutToShowForm();
    EXPECT_TRUE(library->IsFormShown());
}

// The open library lies over the unit's panel: help shows the library's
// bubbles, not the rack's, which would lie on its lists and keys; closed,
// the rack's and the shown panel's again.
TEST_F(FXForm, WhileItsLibraryIsOpenTheHelpPathIsTheLibrarysAlone)
{
    cFXRackFormsMaker touchScreenForms;
    BuildPage(&touchScreenForms);
    // In a holder, whose layers the library's popup opens on.
    auto* holder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mPage, mPage->size());
    const std::unique_ptr<cFormHolder> keptHolder(holder);
    holder->show();
    Settle();
    auto* library = qobject_cast<cFXLibraryForm*>(mPage->GetLibraryForm());
    ASSERT_NE(library, nullptr);
    const QStringList closed = cTouchScreenHelp::BuildHelpPath(mPage);
    ASSERT_GE(closed.size(), 2);
    EXPECT_EQ(closed.mid(0, 2), (QStringList{"FX", "FXFrontPanel"}));
    EXPECT_FALSE(closed.contains(QStringLiteral("FXLibrary")));
    library->SetPopupState(true);
    ASSERT_TRUE(library->IsPopupOpen());
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mPage), QStringList{"FXLibrary"});
    library->SetPopupState(false);
    EXPECT_EQ(cTouchScreenHelp::BuildHelpPath(mPage), closed);
    DeletePage();
}

TEST_F(FXForm, SelectionBuildsPanelsOnceAndKeepsTheFrontBackChoice)
{
    BuildPage();
    EXPECT_EQ(QStringLiteral("FXForm"), mPage->objectName());
    EXPECT_EQ(QStringLiteral("FXFrontPanel"), mPage->mHelpSubKey);
    QPointer<cFXControlUnitBase> first = mPage->GetFrontPanel(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(Shown(first));
    for (int u = 1; u < cFXForm::cUnits; ++u)
        EXPECT_EQ(nullptr, mPage->GetFrontPanel(u)) << u;
    ASSERT_EQ(1u, mForms.mLibraryUnits.size());

    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(3), true);
    EXPECT_EQ(3, mPage->GetSelectedFXUnit());
    EXPECT_FALSE(Shown(first));
    ASSERT_NE(nullptr, mPage->GetFrontPanel(3));
    EXPECT_TRUE(Shown(mPage->GetFrontPanel(3)));
    EXPECT_EQ(3, mForms.mLibraryUnits.back());
    const size_t libraryCalls = mForms.mLibraryUnits.size();
    // The selected unit again: nothing.
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(3), true);
    EXPECT_EQ(libraryCalls, mForms.mLibraryUnits.size());

    // Back: builds this unit's back panel, keeps the front one; the help tag empties.
    ASSERT_TRUE(QMetaObject::invokeMethod(mPage, "BackPanelButton"));
    EXPECT_TRUE(mPage->IsShowingBackPanel());
    EXPECT_TRUE(mPage->mHelpSubKey.isEmpty());
    cFXControlUnitBase* front3 = mPage->GetFrontPanel(3);
    ASSERT_NE(nullptr, mPage->GetBackPanel(3));
    EXPECT_TRUE(Shown(mPage->GetBackPanel(3)));
    EXPECT_FALSE(Shown(front3));
    // A never-shown unit under the back choice gets its back panel, not a front one.
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(9), true);
    EXPECT_NE(nullptr, mPage->GetBackPanel(9));
    EXPECT_EQ(nullptr, mPage->GetFrontPanel(9));
    EXPECT_FALSE(Shown(mPage->GetBackPanel(3)));
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(3), true);
    EXPECT_EQ(front3, mPage->GetFrontPanel(3));

    // "Front Panel" while the front shows still closes the library popup.
    ASSERT_TRUE(QMetaObject::invokeMethod(mPage, "FrontPanelButton"));
    const size_t popupCalls = mForms.mPopupStates.size();
    ASSERT_TRUE(QMetaObject::invokeMethod(mPage, "FrontPanelButton"));
    EXPECT_EQ(popupCalls + 1, mForms.mPopupStates.size());
    EXPECT_FALSE(mForms.mPopupStates.back());
    EXPECT_TRUE(Shown(front3));
}

// The user's press on another unit's key lets the external controller go;
// the selected key again, or a selection the program makes, keeps it. A key
// lying partly past the row's edge comes into the row whole.
TEST_F(FXForm, APressOnAnotherUnitsKeyLetsTheControllerGo_AndShowsTheWholeKey)
{
    struct sRelease : iFormControllerRelease
    {
        void DisconnectCurrentWidget() override { ++mReleases; }
        int mReleases = 0;
    } release;
    mServices.SetControllerRelease(&release);
    const std::unique_ptr<cUIServices, void (*)(cUIServices*)> forget(
        &mServices, [](cUIServices* services) { services->SetControllerRelease(nullptr); });
    BuildPage();
    mPage->show();
    Settle();
    auto* rack = static_cast<cFXUnitParent*>(mPage);
    rack->FXUnitSelected(UBYTE(0), true);
    EXPECT_EQ(0, release.mReleases) << "the selected unit's key";
    rack->FXUnitSelected(UBYTE(2), false);
    EXPECT_EQ(0, release.mReleases) << "a selection the program makes";
    rack->FXUnitSelected(UBYTE(3), true);
    EXPECT_EQ(1, release.mReleases);

    const cFXUnitButton* first = mPage->GetButton(0);
    const auto* area = qobject_cast<const QAbstractScrollArea*>(first->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    const QWidget* strip = first->parentWidget();
    const auto place = [&](int unit) { return mPage->GetButton(unit)->geometry().translated(strip->pos()); };
    const auto inView = [&](int unit) { return area->viewport()->rect().contains(place(unit)); };
    // The row moved by half a key: a key lies across each of its edges.
    area->horizontalScrollBar()->setValue(mPage->GetButton(1)->x() / 2);
    ASSERT_FALSE(inView(0));
    ASSERT_GT(place(0).right(), 0);
    int across = -1;
    for (int unit = 1; unit < cFXForm::cUnits && across < 0; ++unit)
        if (!inView(unit) && place(unit).left() < area->viewport()->width())
            across = unit;
    ASSERT_GT(across, 0) << "no key lies across the row's right edge";
    rack->FXUnitSelected(UBYTE(across), true);
    EXPECT_TRUE(inView(across)) << "unit " << across + 1 << " at " << place(across).left() << ".."
                                << place(across).right() << " in a row " << area->viewport()->width() << " wide";
    rack->FXUnitSelected(UBYTE(0), true);
    EXPECT_TRUE(inView(0)) << "unit 1 at " << place(0).left();
}

TEST_F(FXForm, ProgramChangeDropsHiddenPanels_ResetsTheSameType_RebuildsAnother)
{
    Unit(0)->UpdateProgramType(IFX_DYN_EQ4_PROG);
    Unit(4)->UpdateProgramType(IFX_DYN_EQ4_PROG);
    BuildPage();
    mPage->show();
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(4), false);
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(0), false);
    QPointer<cFXControlUnitBase> hidden = mPage->GetFrontPanel(4);
    QPointer<cFXControlUnitBase> shown = mPage->GetFrontPanel(0);
    ASSERT_TRUE(hidden && shown);

    Unit(4)->UpdateProgramType(IFX_CHORUS_PROG);
    Settle();
    EXPECT_TRUE(hidden.isNull());
    EXPECT_EQ(nullptr, mPage->GetFrontPanel(4));

    // Another type on the shown panel: rebuilt in place.
    Unit(0)->UpdateProgramType(IFX_EMPTY_RACK_PROG);
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        Settle();
        return mPage->GetFrontPanel(0) != nullptr && mPage->GetFrontPanel(0) != shown.data();
    }));
    EXPECT_TRUE(shown.isNull());
    EXPECT_STREQ("cNullFXControlUnit", mPage->GetFrontPanel(0)->metaObject()->className());
    EXPECT_TRUE(Shown(mPage->GetFrontPanel(0)));

    // Selecting the dropped unit builds a panel for its new program.
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(4), true);
    ASSERT_NE(nullptr, mPage->GetFrontPanel(4));
    EXPECT_EQ(cFXGUIIdentity::GetSFXUnitType(IFX_CHORUS_PROG).mUnitType, mPage->GetFrontPanel(4)->GetFXUnitType());
}

TEST_F(FXForm, AProgramOfTheSameTypeKeepsTheShownPanel)
{
    Unit(0)->UpdateProgramType(IFX_CLASSIC_REVERB_PROG);
    BuildPage();
    mPage->show();
    QPointer<cFXControlUnitBase> shown = mPage->GetFrontPanel(0);
    const eFXUnitType type = shown->GetFXUnitType();
    ASSERT_EQ(type, cFXGUIIdentity::GetSFXUnitType(IFX_HALL_REVERB_PROG).mUnitType) << "two programs of one type";
    Unit(0)->UpdateProgramType(IFX_HALL_REVERB_PROG);
    Settle();
    Settle();
    EXPECT_EQ(shown.data(), mPage->GetFrontPanel(0));
}

TEST_F(FXForm, AProgramChangeWaitsForABusyBuilderWithoutHoldingTheGUIThread)
{
    BuildPage();
    mPage->show();
    QPointer<cFXControlUnitBase> shown = mPage->GetFrontPanel(0);
    ASSERT_TRUE(shown);
    ASSERT_NE(nullptr, gSystemBuilder);
    gSystemBuilder->EnterBusy();
    // Returns at once; the panel stays until the builder has made the links before.
    Unit(0)->UpdateProgramType(IFX_DYN_EQ4_PROG);
    Settle();
    EXPECT_EQ(shown.data(), mPage->GetFrontPanel(0));
    gSystemBuilder->ExitBusy();
    EXPECT_TRUE(WaitUntil([&] {
        Settle();
        return shown.isNull() && mPage->GetFrontPanel(0) != nullptr;
    }));
    EXPECT_STREQ("cDynamicEQ4ControlUnit", mPage->GetFrontPanel(0)->metaObject()->className());
}

// ---------------------------------------------------------------------------
// The global tap tempo on the engine's own object.

class FXFormWithEngine : public cFXFormFixture
{
protected:
    void SetUp() override
    {
        mWithEngine = true;
        cFXFormFixture::SetUp();
    }
};

TEST_F(FXFormWithEngine, TapsSetTheGlobalTapTempo_WithinItsRange)
{
    BuildPage();
    Pump();
    Tick();
    Pump();
    auto* global = dynamic_cast<cFXGlobalTapTempo*>(
        gRegistryRouter->GetObject(gRegistryRouter->LookupHandle("FX Global Tap Tempo")));
    ASSERT_NE(nullptr, global);
    struct sTap
    {
        long mAfter;
        int mExpected; // the global time once the tap has gone through
    };
    // Each tap measures from the one before, sent or not.
    const sTap taps[] = {{750, 750}, {3241, 750}, {4, 750}, {2701, 2700}, {1000, 1000}, {3240, 2700}, {5, 5}};
    long stamp = 100000;
    mPage->GlobalTapPressed(stamp);
    for (const sTap& tap : taps)
    {
        stamp += tap.mAfter;
        mPage->GlobalTapPressed(stamp);
        Pump();
        Tick();
        EXPECT_TRUE(WaitUntil([&] {
            Pump();
            Settle();
            return global->GetGlobalMs() == tap.mExpected;
        })) << tap.mAfter
            << " ms: " << global->GetGlobalMs();
    }
}

// The insert's state set in the engine while the unit's inserted-FX form is
// not yet made shows on the form when the unit first shows it.
TEST_F(FXFormWithEngine, AnInsertFormFirstShownAfterTheInsertChangedShowsItsState)
{
    cFXRackFormsMaker touchScreenForms;
    BuildPage(&touchScreenForms);
    mPage->show();
    Settle();
    const int u = 3;
    PatchInputs(Unit(u), Send(eAudioSourceInsertSend1, 0), nullptr);
    ASSERT_EQ(nullptr, mPage->GetInsertForm(u));
    const UWORD insert = gRegistryRouter->LookupHandle("Insert 1, Input Channel 01 - Intermediate");
    const UBYTE bypassed = 1;
    Post(insert, 4097, &bypassed, 1);
    Pump();
    Settle();

    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(u), true);
    ASSERT_NE(nullptr, mPage->GetInsertForm(u));
    auto* form = static_cast<cFXInsertControlForm*>(mPage->GetInsertForm(u)->Form());
    EXPECT_TRUE(Shown(form));
    EXPECT_TRUE(WaitUntil([&] {
        Pump();
        Tick();
        Pump();
        Settle();
        return form->GetInSwitch()->GetStateProperty() == 1;
    }));
    EXPECT_EQ(QStringLiteral("Insert Bypassed"), form->GetInsertStatus()->GetText());
    EXPECT_EQ(Unit(u)->GetFirstReceivePointName(), form->GetFirstSourceName()->GetText());
    EXPECT_FALSE(form->GetFirstSourceName()->GetText().isEmpty());
    DeletePage();
}

TEST_F(FXFormWithEngine, AReturnFaderFollowsTheEnginesFXReturnMixer)
{
    const int u = 3;
    BuildPage();
    PatchOutput(Unit(u), Target(eAudioTargetFXReturnSource, 2 * u));
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(u), false);
    auto* fader = static_cast<cWidgetWithValue*>(mPage->BottomView(u).mReturnFader);
    cTextDisplay* value = fader->GetTwinTextWidget()->GetValueTextDisplay();
    const auto pump = [&] {
        Pump();
        Tick();
        Pump();
        Settle();
    };
    pump();
    const QString before = value->GetText();
    // 0 dB on the unit's own return channel, set in the engine.
    const UWORD method = ParameterFamily::Method(FXReturnMixerProtocol::eMainGain, UBYTE(2 * u));
    const UBYTE gain[2] = {0x80, 0x00};
    Post(gRegistryRouter->LookupHandle(FXReturnMixerProtocol::cName), method, gain, 2);
    EXPECT_TRUE(WaitUntil([&] {
        pump();
        return value->GetText() != before;
    })) << before.toStdString();
    EXPECT_NE(QStringLiteral("-Inf"), value->GetText());
}

// ---------------------------------------------------------------------------
// The bottom panels per patch.

TEST_F(FXForm, BottomPanelsFollowTheSourceFeedingTheUnit)
{
    BuildPage();
    cFXUnit* unit = Unit(0);
    const auto view = [&] { return mPage->BottomView(0); };

    // An input channel's direct output: meter moved right, the three texts, "Trim".
    PatchInputs(unit, Send(eAudioSourceDirectOutput, 2), nullptr);
    EXPECT_TRUE(Shown(view().mSendPanel) && Shown(view().mOutputPanel) && Shown(view().mReturnPanel));
    EXPECT_FALSE(Shown(view().mSendPAFL) || Shown(view().mSendMute));
    EXPECT_TRUE(Shown(view().mSendMeter) && Shown(view().mSendFader) && Shown(view().mDirectOutSource));
    EXPECT_EQ(130, view().mSendMeter->x());
    EXPECT_EQ(QStringLiteral("Trim"), view().mSendFaderLabel->GetText());

    // Another FX unit's output: the meter alone.
    PatchInputs(unit, Send(eAudioSourceFXUnitOutput, 6), nullptr);
    EXPECT_TRUE(Shown(view().mSendMeter));
    EXPECT_FALSE(Shown(view().mSendFader) || Shown(view().mSendPAFL) || Shown(view().mDirectOutSource));
    EXPECT_EQ(67, view().mSendMeter->x());

    // The rack's own sockets: the source name alone.
    PatchInputs(unit, Send(eAudioSourceDedodUriInput, 0), nullptr);
    EXPECT_TRUE(Shown(view().mSendPanel));
    EXPECT_FALSE(Shown(view().mSendMeter) || Shown(view().mSendFader) || Shown(view().mSendPAFL));

    // A mix output: every control.
    PatchInputs(unit, Send(eAudioSourceMonoAuxOutput, 1), nullptr);
    EXPECT_TRUE(Shown(view().mSendPAFL) && Shown(view().mSendMute) && Shown(view().mSendMeter) &&
                Shown(view().mSendFader));
    EXPECT_EQ(QStringLiteral(" "), view().mSendFaderLabel->GetText());

    // An insert send on the first input: the form instead of all four panels,
    // made at its first showing.
    EXPECT_EQ(nullptr, InsertForm(0));
    PatchInputs(unit, Send(eAudioSourceInsertSend1, 0), nullptr);
    cInsertFormStandIn* form = InsertForm(0);
    ASSERT_NE(nullptr, form);
    EXPECT_TRUE(Shown(form->Form()));
    EXPECT_GT(form->mShown, 0);
    EXPECT_FALSE(Shown(view().mSendPanel) || Shown(view().mOutputPanel) || Shown(view().mReturnPanel) ||
                 Shown(view().mCurrentMixPanel));

    // An insert on the second input alone: the same, told it shows, output panel hidden too.
    Unpatch(unit);
    EXPECT_FALSE(Shown(form->Form()));
    const int shown = form->mShown;
    PatchInputs(unit, nullptr, Send(eAudioSourceInsertSend2, 4));
    EXPECT_TRUE(Shown(form->Form()));
    EXPECT_GT(form->mShown, shown);
    EXPECT_FALSE(Shown(view().mOutputPanel) || Shown(view().mSendPanel));

    // Nothing on either input: nothing shows.
    Unpatch(unit);
    EXPECT_FALSE(Shown(form->Form()) || Shown(view().mSendPanel) || Shown(view().mOutputPanel) ||
                 Shown(view().mReturnPanel) || Shown(view().mCurrentMixPanel));
}

// A program with expanded I/O (the speaker matrix: its crossover is the
// unit's FX return EQ) shows the output panel with its PEQ switch, at its
// place beside the send panel's, and nothing else, whatever feeds the unit;
// a standard program gives the panels of the patch back.
TEST_F(FXForm, AnExpandedIOProgramShowsTheOutputPanelAlone)
{
    BuildPage();
    mPage->show();
    cFXUnit* unit = Unit(0);
    const auto view = [&] { return mPage->BottomView(0); };
    const auto settle = [&] {
        for (int i = 0; i < 2; ++i)
        {
            Pump();
            Settle();
        }
    };
    PatchInputs(unit, Send(eAudioSourceMonoAuxOutput, 1), nullptr);
    ASSERT_TRUE(Shown(view().mSendPanel) && Shown(view().mReturnPanel) && Shown(view().mCurrentMixPanel));

    unit->UpdateProgramType(IFX_SPKR_MATRIX_PROG);
    settle();
    ASSERT_NE(0, unit->GetSFXUnitType().mExpandedIO.mExpandedIOType);
    EXPECT_TRUE(Shown(view().mOutputPanel) && Shown(view().mPEQButton));
    EXPECT_EQ(QRect(368, 428, 80, 162), view().mOutputPanel->geometry());
    EXPECT_FALSE(Shown(view().mSendPanel) || Shown(view().mReturnPanel) || Shown(view().mCurrentMixPanel) ||
                 InsertForm(0));

    // Unpatched, or fed by an insert send: still the output panel alone.
    Unpatch(unit);
    EXPECT_TRUE(Shown(view().mOutputPanel));
    PatchInputs(unit, Send(eAudioSourceInsertSend1, 0), nullptr);
    EXPECT_TRUE(Shown(view().mOutputPanel));
    EXPECT_FALSE(InsertForm(0) || Shown(view().mSendPanel));

    // A unit selected while it runs the program shows its own output panel,
    // the unit left its none.
    Unit(3)->UpdateProgramType(IFX_SPKR_MATRIX_PROG);
    unit->UpdateProgramType(IFX_STEREO_DELAY_PROG);
    Unpatch(unit);
    settle();
    EXPECT_FALSE(Shown(view().mOutputPanel));
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(3), true);
    EXPECT_TRUE(Shown(mPage->BottomView(3).mOutputPanel));
    EXPECT_FALSE(Shown(view().mOutputPanel));

    // Back to a standard program: the panels of the patch.
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(0), true);
    PatchInputs(unit, Send(eAudioSourceMonoAuxOutput, 1), nullptr);
    EXPECT_TRUE(Shown(view().mSendPanel) && Shown(view().mOutputPanel) && Shown(view().mReturnPanel));
}

TEST_F(FXForm, AnUnlistedSourceLeavesNoStalePanels)
{
    BuildPage();
    PatchInputs(Unit(0), Send(eAudioSourceMonoAuxOutput, 1), nullptr);
    ASSERT_TRUE(Shown(mPage->BottomView(0).mSendPanel));
    cAudioSendPoint* other = Send(eAudioSourceDravex1Input, 0);
    if (other == nullptr)
        GTEST_SKIP() << "no send point of an unlisted type";
    PatchInputs(Unit(0), other, nullptr);
    if (!cFXUnit::IsSourceAvailable(other))
        GTEST_SKIP() << "the unlisted source is not available here";
    EXPECT_FALSE(Shown(mPage->BottomView(0).mSendPanel) || Shown(mPage->BottomView(0).mReturnPanel));
}

TEST_F(FXForm, ReturnControlsShowForTargetsWithAMixerChannel)
{
    BuildPage();
    PatchOutput(Unit(0), Target(eAudioTargetInputChannelSource, 4));
    Points()->PerformTasks({{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, Target(eAudioTargetInputChannelSource, 9),
                             Unit(0)->GetAudioSendPoint(0)}});
    Pump();
    Settle();
    PatchInputs(Unit(0), Send(eAudioSourceMonoAuxOutput, 1), nullptr);
    EXPECT_TRUE(Shown(mPage->BottomView(0).mReturnPAFL));
    EXPECT_EQ(QStringLiteral(" (Multiple)"), mPage->BottomView(0).mReturnMultiple->GetText());

    // A stereo group's right input alone: the name, no controls.
    Points()->PerformTasks(
        {{sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, Target(eAudioTargetInputChannelSource, 9), nullptr}});
    PatchOutput(Unit(0), Target(eAudioTargetStereoGroupExternalInputR, 0));
    Points()->PerformTasks(
        {{sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, Target(eAudioTargetInputChannelSource, 4), nullptr}});
    Pump();
    Settle();
    if (Unit(0)->GetReceivePointForFirstAudioSendPoint() == Target(eAudioTargetStereoGroupExternalInputR, 0))
    {
        EXPECT_FALSE(Shown(mPage->BottomView(0).mReturnPAFL) || Shown(mPage->BottomView(0).mReturnFader));
        EXPECT_TRUE(mPage->BottomView(0).mReturnMultiple->GetText().isEmpty());
    }
}

// ---------------------------------------------------------------------------
// The links.

TEST_F(FXForm, SendLinksFollowTheSource_AndThePAFLNumber)
{
    BuildPage();
    const int u = 2;
    const std::string fader = Name("FXSend %d Control", u, "Fader");
    const std::string pafl = Name("FXSend %d Control", u, "PAFL");
    const std::string mute = Name("FXSend %d Control", u, "Mute");

    PatchInputs(Unit(u), Send(eAudioSourceMonoAuxOutput, 1), nullptr);
    const int m = mConfiguration.mMixer.GetNumberOfMixChannel(eChannelStripMonoAux, 1);
    EXPECT_EQ((std::vector<std::string>{Line("Mix Mixer", 0x2000 + m, fader, 4096),
                                        Line("Mix Mixer", 0xA280 + 10 * m, pafl, 4096),
                                        Line("Mix Mixer", 0x2040 + m, mute, 4096)}),
              Lines(mPage, cFXForm::SEND_LINKS, u));

    cLinkCommandRecorder recorder;
    mPage->SurfacePAFLChanged(3);
    EXPECT_EQ(3, mPage->GetSurfacePAFLNumber());
    EXPECT_EQ(Line("Mix Mixer", 0xA280 + 10 * m + 3, pafl, 4096), Lines(mPage, cFXForm::SEND_LINKS, u)[1]);
    // The old links went first, marked for removal.
    int removed = 0;
    for (const sParameterLinkingCommand& c : recorder.Commands())
        removed +=
            c.mRemove == 255 && std::string(c.mDestinationPath) == pafl && c.mSourceMethod == UWORD(0xA280 + 10 * m);
    EXPECT_EQ(1, removed);

    // An FX send: the mixer channel of the send that feeds the unit.
    PatchInputs(Unit(u), Send(eAudioSourceFXSend, 5), nullptr);
    EXPECT_EQ((std::vector<std::string>{Line("FX Send Mixer", 0x1000 + 5, fader, 4096),
                                        Line("FX Send Mixer", 0x1020 + 50 + 3, pafl, 4096),
                                        Line("FX Send Mixer", 0x1010 + 5, mute, 4096)}),
              Lines(mPage, cFXForm::SEND_LINKS, u));

    // A mix the configuration lacks: nothing.
    mConfiguration.mMixer.mNumberOfMonoAuxes = 0;
    PatchInputs(Unit(u), Send(eAudioSourceMonoAuxOutput, 1), nullptr);
    EXPECT_TRUE(Lines(mPage, cFXForm::SEND_LINKS, u).empty());
}

TEST_F(FXForm, DirectOutputLinksReachThePairsPartner)
{
    BuildPage();
    const int u = 1;
    const std::string fader = Name("FXSend %d Control", u, "Fader");
    struct sCase
    {
        int mChannel;
        std::vector<std::string> mLinks;
    };
    // Inputs 7/8 (6 and 7) are the fixture's stereo pair.
    const sCase cases[] = {
        {6,
         {Line("Direct Output, Input Channel 07", 4097, fader, 4096),
          Line(fader, 4096, "Direct Output, Input Channel 08", 4097, false)}},
        {7,
         {Line("Direct Output, Input Channel 08", 4097, fader, 4096),
          Line(fader, 4096, "Direct Output, Input Channel 07", 4097, false)}},
        {2, {Line("Direct Output, Input Channel 03", 4097, fader, 4096)}},
    };
    for (const sCase& c : cases)
    {
        PatchInputs(Unit(u), Send(eAudioSourceDirectOutput, UWORD(c.mChannel)), nullptr);
        EXPECT_EQ(c.mLinks, Lines(mPage, cFXForm::SEND_LINKS, u)) << c.mChannel;
    }
}

TEST_F(FXForm, ReturnLinksUseTheChannelTheUnitFeeds)
{
    BuildPage();
    const int u = 3;
    const std::string fader = Name("FXReturn %d Control", u, "Fader");
    const std::string pafl = Name("FXReturn %d Control", u, "PAFL");
    const std::string mute = Name("FXReturn %d Control", u, "Mute");
    PatchOutput(Unit(u), Target(eAudioTargetFXReturnSource, 2 * u));
    ASSERT_EQ(Target(eAudioTargetFXReturnSource, 2 * u), Unit(u)->GetReceivePointForFirstAudioSendPoint());
    EXPECT_EQ((std::vector<std::string>{Line("FX Return Mixer", 0x1800 + 2 * u, fader, 4096),
                                        Line("FX Return Mixer", 0x1940 + 20 * u, pafl, 4096),
                                        Line("FX Return Mixer", 0x1860 + 2 * u, mute, 4096)}),
              Lines(mPage, cFXForm::RETURN_LINKS, u));

    PatchOutput(Unit(u), Target(eAudioTargetInputChannelSource, 4));
    Points()->PerformTasks(
        {{sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, Target(eAudioTargetFXReturnSource, 2 * u), nullptr}});
    Pump();
    Settle();
    ASSERT_EQ(Target(eAudioTargetInputChannelSource, 4), Unit(u)->GetReceivePointForFirstAudioSendPoint());
    EXPECT_EQ((std::vector<std::string>{Line("Input Mixer", 0x3000 + 4, fader, 4096),
                                        Line("Input Mixer", 0x3500 + 40, pafl, 4096),
                                        Line("Input Mixer", 0x3180 + 4, mute, 4096)}),
              Lines(mPage, cFXForm::RETURN_LINKS, u));

    // The current mix an aux: the send level from input channel 5 into it.
    cChannel* aux = Channel(eChannelStripMonoAux, 2);
    ASSERT_NE(nullptr, aux);
    mPage->MixChannelChanged(aux);
    const int b = mConfiguration.mMixer.GetBusNumberForMix(eChannelStripMonoAux, 2);
    EXPECT_EQ((std::vector<std::string>{Line("Input Mixer", 0x9A00 + 64 * 4 + b,
                                             Name("FXCurrent Mix %d Control", u, "Current Mix Send Level"), 4096)}),
              Lines(mPage, cFXForm::CURRENT_MIX_LINKS, u));
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(u), false);
    EXPECT_TRUE(Shown(mPage->BottomView(u).mCurrentMixSendLevel));

    // A group or the main: no current-mix links, widgets hidden.
    for (cChannel* mix : {Channel(eChannelStripMonoGroup, 0), Channel(eChannelStripMain, 0)})
    {
        ASSERT_NE(nullptr, mix);
        mPage->MixChannelChanged(mix);
        EXPECT_TRUE(Lines(mPage, cFXForm::CURRENT_MIX_LINKS, u).empty());
        EXPECT_FALSE(Shown(mPage->BottomView(u).mCurrentMixSendLevel));
    }
}

TEST_F(FXForm, ConfigurationChangesUnlinkTheOldInsertLinksFirst)
{
    BuildPage();
    const int u = 0;
    PatchInputs(Unit(u), Send(eAudioSourceInsertSend1, 0), nullptr);
    const std::string in = InsertForm(u)->mSwitch;
    ASSERT_EQ((std::vector<std::string>{Line("Insert 1, Input Channel 01 - Intermediate", 4097, in, 4096)}),
              Lines(mPage, cFXForm::INSERT_LINKS, u));
    for (const bool mixer : {true, false})
    {
        cLinkCommandRecorder recorder;
        if (mixer)
            mPage->MixerConfigurationChanged(false);
        else
            mPage->InputConfigurationChanged();
        std::vector<int> removes;
        for (const sParameterLinkingCommand& c : recorder.Commands())
            if (std::string(c.mDestinationPath) == in)
                removes.push_back(c.mRemove);
        EXPECT_EQ((std::vector<int>{255, 0}), removes) << mixer;
        EXPECT_EQ(1u, Lines(mPage, cFXForm::INSERT_LINKS, u).size());
    }
}

// A unit's inserted-FX form is made when the unit first shows it, linked
// then as every unit's form was at the page's start, and kept.
TEST_F(FXForm, AUnitsInsertFormIsMadeAtItsFirstShowing_LinkedAsAtTheStart_AndKept)
{
    BuildPage();
    EXPECT_TRUE(mForms.mInsertForms.empty());
    const int u = 4;
    PatchInputs(Unit(u), Send(eAudioSourceInsertSend1, 0), nullptr);
    EXPECT_EQ(nullptr, InsertForm(u)) << "not shown yet";
    EXPECT_TRUE(Lines(mPage, cFXForm::INSERT_LINKS, u).empty());

    cLinkCommandRecorder recorder;
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(u), true);
    cInsertFormStandIn* form = InsertForm(u);
    ASSERT_NE(nullptr, form);
    EXPECT_TRUE(Shown(form->Form()));
    EXPECT_EQ(mPage, form->Form()->parentWidget());
    EXPECT_EQ(QRect(145, 428, 640, 162), form->Form()->geometry());
    EXPECT_EQ("FXInsert 5 Control", form->mName);
    EXPECT_EQ(Unit(u), form->mUnit);
    EXPECT_EQ("FX Manager 05", form->mManager);
    EXPECT_EQ("Parametric EQ, FX Return 05 - Intermediate", form->mPEQ);
    const std::string link = Line("Insert 1, Input Channel 01 - Intermediate", 4097, form->mSwitch, 4096);
    EXPECT_EQ(std::vector<std::string>{link}, Lines(mPage, cFXForm::INSERT_LINKS, u));
    const std::vector<std::string> queued = recorder.Lines();
    EXPECT_EQ(1, std::count(queued.begin(), queued.end(), link));

    // Shown again, the same form; no other unit has one.
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(0), true);
    EXPECT_FALSE(Shown(form->Form()));
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(u), true);
    EXPECT_EQ(form, InsertForm(u));
    EXPECT_TRUE(Shown(form->Form()));
    EXPECT_EQ(1u, mForms.mInsertForms.size());
}

TEST_F(FXForm, StaticLinksAndTexts)
{
    cLinkCommandRecorder recorder;
    BuildPage();
    const auto queued = [&](const std::string& line) {
        for (const std::string& l : recorder.Lines())
            if (l == line)
                return true;
        return false;
    };
    EXPECT_TRUE(
        queued(Line("Parametric EQ, FX Return 05 - Intermediate", 4099, Name("FXSend %d Control", 4, "PEQ In"), 4096)));
    EXPECT_TRUE(queued(Line("Global Direct Outputs", 4096, "FX Direct Out Source", 4096)));
    EXPECT_TRUE(queued(Line("Bank Switcher Manager", 4117, "FX Surface PAFL Driver", 4096)));
    EXPECT_TRUE(queued(Line("FX Global Tap Tempo", 4096, "Touchscreen FX Global Tap Tempo", 4096)));

    mPage->DirectOutSource(4);
    EXPECT_EQ(QStringLiteral("Source: Post PEQ"), mPage->BottomView(7).mDirectOutSource->GetText());
    mPage->DirectOutSource(9);
    EXPECT_EQ(QStringLiteral("Source: "), mPage->BottomView(7).mDirectOutSource->GetText());
    mPage->DirectOutFollowFader(1);
    EXPECT_EQ(QStringLiteral("Follow Fader: ON"), mPage->BottomView(0).mDirectOutFollowFader->GetText());
    mPage->DirectOutFollowMute(0);
    EXPECT_EQ(QStringLiteral("Follow Mute: OFF"), mPage->BottomView(0).mDirectOutFollowMute->GetText());
}

// Every direct-output source shows whole on its one line, at the program's
// fonts, in the box the send panel gives it.
TEST_F(FXForm, EveryDirectOutputSourceFitsItsBox)
{
    BuildPage();
    const char* const names[] = {"Post Preamp", "Post LPF",  "Post Gate",      "Post Ins A Ret",
                                 "Post PEQ",    "Post Comp", "Post Ins B Ret", "Post Delay"};
    QStringList lines;
    for (UBYTE value = 0; value < 8; ++value)
    {
        mPage->DirectOutSource(value);
        cTextDisplay* text = mPage->BottomView(0).mDirectOutSource;
        EXPECT_EQ(QStringLiteral("Source: ") + QString::fromLatin1(names[value]), text->GetText());
        EXPECT_EQ(QSize(118, 16), text->size());
        QString shown;
        QRect area;
        QRect needed;
        text->ShownText(&shown, &area, &needed);
        EXPECT_TRUE(QRect(QPoint(0, 0), text->size()).contains(needed))
            << shown.toStdString() << " needs " << needed.width() << " x " << needed.height() << " at " << needed.x()
            << ", " << needed.y();
        // Told apart from every other source, even when cut short.
        EXPECT_FALSE(lines.contains(shown)) << shown.toStdString();
        lines << shown;
    }
}

// The bottom panels' and the tap tempo's texts in the styles the page names:
// a regular font of the widget font manager and a colour.
TEST_F(FXForm, BottomPanelTextsTakeTheirNamedStyles)
{
    BuildPage();
    cFontManager* fonts = cFontManager::Instance();
    const auto find = [&](QWidget* parent, const QString& text) -> cTextDisplay* {
        for (cTextDisplay* display : parent->findChildren<cTextDisplay*>())
            if (display->GetText() == text)
                return display;
        return nullptr;
    };
    const cFXForm::sBottomView view = mPage->BottomView(0);
    struct sCase
    {
        const char* mWhat;
        cTextDisplay* mText;
        const sFont* mFont;
        QColor mColour;
    };
    const sCase cases[] = {
        {"label", find(view.mOutputPanel, QStringLiteral("FX Unit")), &fonts->mScaledFont12, QColor(209, 211, 212)},
        {"small label", find(view.mOutputPanel, QStringLiteral("Output")), &fonts->mScaledFont10,
         QColor(209, 211, 212)},
        {"small label", view.mCurrentMixType, &fonts->mScaledFont10, QColor(209, 211, 212)},
        {"info", view.mDirectOutSource, &fonts->mScaledFont10, QColor(180, 180, 180)},
        {"value", view.mSendFaderLabel, &fonts->mScaledFont12, QColor(255, 255, 255)},
        {"warning", view.mReturnMultiple, &fonts->mScaledFont12, QColor(255, 0, 0)},
        {"caption", find(mPage, QStringLiteral("Global Tap Tempo")), &fonts->mScaledFont9, QColor(255, 255, 255)},
    };
    for (const sCase& c : cases)
    {
        ASSERT_NE(c.mText, nullptr) << c.mWhat;
        const sFontStyle style = c.mText->FontStyle();
        ASSERT_TRUE(style.mFont != nullptr && style.mColour != nullptr) << c.mWhat;
        EXPECT_EQ(c.mFont->mFont, style.mFont->mFont) << c.mWhat << ": " << style.mFont->mFont.toString().toStdString();
        EXPECT_EQ(c.mColour, *style.mColour) << c.mWhat << ": " << style.mColour->name().toStdString();
    }
}

TEST_F(FXForm, PEQPopupOpensForTheSelectedUnitOnly_AndClosesOnSelection)
{
    BuildPage();
    mPage->show();
    ASSERT_EQ(size_t(cFXForm::cUnits), mForms.mPopups.size());
    // Unit 6 used as an insert and shown once, so that its form is made.
    PatchInputs(Unit(5), Send(eAudioSourceInsertSend1, 5), nullptr);
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(5), true);
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(0), true);
    ASSERT_NE(nullptr, InsertForm(5));
    InsertForm(5)->PressPEQ(1);
    EXPECT_FALSE(Shown(mForms.mPopups[5]->mWidget));
    mPage->BottomView(0).mPEQButton->SetState(1);
    mPage->PEQButtonPressedRequested(0);
    EXPECT_TRUE(Shown(mForms.mPopups[0]->mWidget));
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(1), true);
    EXPECT_FALSE(Shown(mForms.mPopups[0]->mWidget));
    EXPECT_EQ(0u, mPage->BottomView(0).mPEQButton->GetStateProperty());
}

TEST_F(FXForm, WithTheTouchScreensOwnFormsThePageShowsTheLibraryTheInsertFormsAndThePEQPopups)
{
    cFXRackFormsMaker touchScreenForms;
    BuildPage(&touchScreenForms);
    mPage->show();
    Settle();
    EXPECT_EQ(1, mPage->findChildren<cFXLibraryForm*>().size());
    const QList<cFXInsertControlForm*> inserts = mPage->findChildren<cFXInsertControlForm*>();
    const QImage picture = OnScreen();
    EXPECT_TRUE(Gallery::HasContent(picture));
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("FXForm"), QStringLiteral("FXForm_TouchScreenForms")));
    // Each unit's FX return PEQ popup is made when it is first opened (a
    // popup is some 80 widgets, most never opened), then kept and shown again
    // by the page's layers.
    EXPECT_TRUE(mPage->findChildren<cFXPEQObject*>().isEmpty());
    mPage->PEQButtonPressedRequested(0);
    EXPECT_TRUE(mPage->findChildren<cFXPEQObject*>().isEmpty()) << "the button is off";
    for (int round = 0; round < 2; ++round)
    {
        mPage->BottomView(0).mPEQButton->SetState(1);
        mPage->PEQButtonPressedRequested(0);
        const QList<cFXPEQObject*> popups = mPage->findChildren<cFXPEQObject*>();
        ASSERT_EQ(1, popups.size());
        EXPECT_EQ(popups[0]->parentWidget(), mPage);
        EXPECT_EQ(0, popups[0]->GetFXUnit());
        EXPECT_TRUE(Shown(popups[0]->GetInOutSwitch()));
        if (round == 0)
            EXPECT_TRUE(Gallery::Save(popups[0]->grab(), QStringLiteral("FXForm"), QStringLiteral("FXForm_PEQPopup")));
        mPage->BottomView(0).mPEQButton->SetState(0);
        mPage->PEQButtonPressedRequested(0);
        EXPECT_FALSE(Shown(popups[0]->GetInOutSwitch()));
    }
    // Closing a unit's popup that was never opened makes none.
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(3), true);
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(4), true);
    EXPECT_EQ(1, mPage->findChildren<cFXPEQObject*>().size());

    // A unit's inserted-FX form (some 65 widgets, shown only while the unit
    // sits in an insert) is made when the unit first shows it, then kept.
    EXPECT_TRUE(inserts.isEmpty());
    PatchInputs(Unit(2), Send(eAudioSourceInsertSend1, 2), nullptr);
    EXPECT_TRUE(mPage->findChildren<cFXInsertControlForm*>().isEmpty()) << "unit 3 is not shown";
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(2), true);
    Settle();
    EXPECT_TRUE(Gallery::Save(OnScreen(), QStringLiteral("FXForm"), QStringLiteral("FXForm_InsertForm")));
    const QList<cFXInsertControlForm*> made = mPage->findChildren<cFXInsertControlForm*>();
    ASSERT_EQ(1, made.size());
    EXPECT_EQ(mPage->GetInsertForm(2)->Form(), made[0]);
    EXPECT_EQ(Unit(2), made[0]->GetFXUnit());
    EXPECT_TRUE(Shown(made[0]));
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(0), true);
    static_cast<cFXUnitParent*>(mPage)->FXUnitSelected(UBYTE(2), true);
    EXPECT_EQ(made, mPage->findChildren<cFXInsertControlForm*>());
    EXPECT_TRUE(Shown(made[0]));
    DeletePage();
}

// Made as the program makes it (its own FX forms, the touch screen's
// services), a unit fed from a mix: a touch on the output panel's PEQ switch
// reaches the switch and opens the FX return PEQ popup, a second closes it;
// the copy, paste and reset highlight over the panel, hidden till a task
// waits for its target, is in the hands of the holder's manager.
TEST_F(FXForm, AsTheProgramMakesIt_ATouchOnThePEQSwitchOpensThePopup_AndItsHighlightFollowsTheManager)
{
    cUICopyPasteResetManager* manager = mHolder->GetCopyPasteResetManager();
    ASSERT_NE(nullptr, manager);
    ShowProgramsPageWithAUnitInUse();
    cSwitchWidget* peq = mPage->BottomView(0).mPEQButton;
    ASSERT_TRUE(peq->isVisible());
    cCPRHighlightWidget* highlight = PEQHighlight(0);
    ASSERT_NE(nullptr, highlight);
    EXPECT_FALSE(highlight->isVisible());

    const auto touchPEQ = [&] {
        QTest::mouseClick(mPage->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          peq->mapTo(mPage, peq->rect().center()));
        Settle();
    };
    touchPEQ();
    EXPECT_EQ(1u, peq->GetStateProperty());
    const QList<cFXPEQObject*> popups = mPage->findChildren<cFXPEQObject*>();
    ASSERT_EQ(1, popups.size());
    EXPECT_TRUE(Shown(popups[0]->GetInOutSwitch()));
    touchPEQ();
    EXPECT_FALSE(Shown(popups[0]->GetInOutSwitch()));

    // The highlight follows the manager: it takes the pending task's text.
    Q_EMIT manager->UpdateWidgetText(QStringLiteral("Paste"));
    EXPECT_EQ(QStringLiteral("Paste"), highlight->GetTextDisplay()->GetText()) << "not connected to the manager";
}

// The surface's copy key leaves a copy pending: the PEQ highlight over the
// panel of a unit in use (fed from a mix) lights up; a touch on it asks the
// holder's manager to copy that return's PEQ and marks it as the target
// taken; when the task ends the highlight goes.
TEST_F(FXForm, AsTheProgramMakesIt_ACopyLightsThePEQHighlight_ATouchTakesIt_TheEndHidesIt)
{
    cUICopyPasteResetManager* manager = mHolder->GetCopyPasteResetManager();
    ASSERT_NE(nullptr, manager);
    ShowProgramsPageWithAUnitInUse();
    cCPRHighlightWidget* highlight = PEQHighlight(0);
    ASSERT_NE(nullptr, highlight);
    EXPECT_FALSE(highlight->isVisible());
    const auto pending = [&](eCopyPasteResetTask task) {
        const UBYTE value = UBYTE(task);
        Post(manager->GetHandle(), cUICopyPasteResetManager::cPendingTaskMethod, &value, 1);
        Pump();
        Settle();
    };

    pending(COPY_TASK);
    ASSERT_TRUE(highlight->isVisible()) << "no highlight while a copy waits for its target";
    EXPECT_EQ(QStringLiteral("Copy"), highlight->GetTextDisplay()->GetText());
    EXPECT_FALSE(highlight->IsHighlighted());

    QSignalSpy pressed(highlight, &cCPRHighlightWidget::MousePressed);
    QTest::mouseClick(mPage->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      highlight->mapTo(mPage, highlight->rect().center()));
    Settle();
    ASSERT_EQ(1, pressed.count());
    EXPECT_EQ(FX_UNIT_PEQ_TARGET, pressed.at(0).at(0).value<eCopyPasteResetTarget>());
    const auto key = pressed.at(0).at(1).value<sChannelStripKey>();
    EXPECT_EQ(eChannelStripFXReturn, key.mType);
    EXPECT_EQ(0, int(key.mNumber));
    manager->ActionTick();
    Settle();
    EXPECT_TRUE(highlight->IsHighlighted()) << "the target taken is not marked";

    pending(NO_TASK);
    EXPECT_FALSE(highlight->isVisible());
}

// The send and return faders and the send-level knob are made before their
// panels take them; made at a parentless widget's first size (640 x 480)
// they would draw pictures there that no control on the page is shown at,
// and the shared caches would keep them.
TEST_F(FXForm, ItsFadersAndKnobsDrawNoPictureAtAParentlessWidgetsFirstSize)
{
    BuildPage();
    mPage->show();
    Settle();
    cGraphicsFactory* graphics = cGraphicsFactory::Instance();
    for (const char* state : {" ACTIVE", " INACTIVE"})
        EXPECT_TRUE(graphics->GetPixmapByKey(QSize(640, 480), QStringLiteral("FADER_STYLE_DEFAULT") + state).isNull())
            << state;
    // A plain knob is 0.8 of the shorter side across.
    EXPECT_EQ(0, cRotaryWidget::SharedColourKnobs(384));
    const QSize fader = mPage->BottomView(0).mSendFader->findChild<cFaderWidget*>()->size();
    EXPECT_FALSE(graphics->GetPixmapByKey(fader, QStringLiteral("FADER_STYLE_DEFAULT INACTIVE")).isNull() &&
                 graphics->GetPixmapByKey(fader, QStringLiteral("FADER_STYLE_DEFAULT ACTIVE")).isNull())
        << "the faders' slot is drawn at their size";
}

// The 16 unit buttons draw their plates from one pixmap per picture, not a
// copy each.
TEST_F(FXForm, UnitButtonsOfOneEffectShareTheirPlatePictures)
{
    BuildPage();
    const cFXUnitButton* first = mPage->GetButton(0);
    ASSERT_FALSE(first->GetLogoPicture(false).isNull());
    for (bool on : {false, true})
        for (int unit = 1; unit < cFXForm::cUnits; ++unit)
        {
            const cFXUnitButton* button = mPage->GetButton(unit);
            ASSERT_EQ(first->GetFXUnitType(), button->GetFXUnitType());
            EXPECT_EQ(first->GetLogoPicture(on).cacheKey(), button->GetLogoPicture(on).cacheKey()) << unit;
            EXPECT_EQ(first->GetNumberPicture(on).cacheKey(), button->GetNumberPicture(on).cacheKey()) << unit;
        }
}

// ---------------------------------------------------------------------------
// Pictures.

class FXFormPictures : public cFXFormFixture, public ::testing::WithParamInterface<double>
{
protected:
    double Scale() const override { return GetParam(); }
};

TEST_P(FXFormPictures, FrontBackAndBottomPanels)
{
    BuildPage();
    PatchInputs(Unit(0), Send(eAudioSourceMonoAuxOutput, 1), nullptr);
    mPage->show();
    Settle();
    const QString scale = GetParam() > 1 ? QStringLiteral("1_5") : QStringLiteral("1");
    const QImage front = OnScreen();
    EXPECT_EQ(cFXForm::cUnits, mPage->findChildren<cFXUnitButton*>().size());
    EXPECT_TRUE(Gallery::HasContent(front));
    EXPECT_TRUE(Gallery::Save(front, QStringLiteral("FXForm"), QStringLiteral("FXForm_Front_") + scale));
    // The send panel's frame at its place.
    const QRect send = mPage->BottomView(0).mSendPanel->geometry();
    EXPECT_EQ(int(std::lround(145 * GetParam())), send.x());
    EXPECT_EQ(int(std::lround(428 * GetParam())), send.y());
    ASSERT_TRUE(QMetaObject::invokeMethod(mPage, "BackPanelButton"));
    Settle();
    const QImage back = OnScreen();
    EXPECT_TRUE(Gallery::HasContent(back));
    EXPECT_NE(front, back);
    EXPECT_TRUE(Gallery::Save(back, QStringLiteral("FXForm"), QStringLiteral("FXForm_Back_") + scale));
    PatchInputs(Unit(0), Send(eAudioSourceDirectOutput, 2), nullptr);
    EXPECT_TRUE(Gallery::Save(OnScreen(), QStringLiteral("FXForm"), QStringLiteral("FXForm_DirectOut_") + scale));
}

// The page's top, its unit keys, the unit's panel and the library where the
// page is designed, at the screen's scale.
TEST_P(FXFormPictures, ThePageAndItsTopStandWhereDesigned)
{
    BuildPage();
    mPage->show();
    Settle();
    const double s = GetParam();
    const auto scaled = [s](int x, int y, int w, int h) {
        return QRect(qRound(x * s), qRound(y * s), qRound(w * s), qRound(h * s));
    };
    EXPECT_EQ(mPage->size(), QSize(qRound(790 * s), int(272 * s + 326 * s)));
    const auto* title = mPage->findChild<cTitleToolbar*>();
    ASSERT_NE(title, nullptr);
    const auto* front = mPage->findChild<cSwitchWidget*>(QStringLiteral("FrontPanelButton"));
    const auto* back = mPage->findChild<cSwitchWidget*>(QStringLiteral("BackPanelButton"));
    ASSERT_TRUE(front && back);
    const cFXUnitButton* first = mPage->findChild<cFXUnitButton*>(QStringLiteral("cFXForm::mFXButton:0"));
    ASSERT_NE(first, nullptr);
    QWidget* strip = first->parentWidget();
    const auto* area = qobject_cast<const cFlickableScrollArea*>(strip->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    const QWidget* keyPanel = area->parentWidget();
    const struct
    {
        const char* mName;
        QRect mPlace;
        QRect mDesigned;
    } rows[] = {
        {"title", title->geometry(), scaled(0, 0, 115, 36)},
        {"Front Panel", front->geometry(), scaled(508, 4, 110, 30)},
        {"Back Panel", back->geometry(), scaled(622, 4, 110, 30)},
        {"key panel", keyPanel->geometry(), QRect(0, qRound(46 * s), mPage->width(), qRound(102 * s))},
        // The area's height may grow to hold its scroll bar under the keys.
        {"key area", QRect(area->pos(), QSize(area->width(), 0)),
         QRect(scaled(9, 5, 772, 0).topLeft(), QSize(qRound(772 * s), 0))},
        {"key strip", strip->geometry(), scaled(0, 0, 1547, 78)},
        {"library", mPage->GetLibraryForm()->geometry(), scaled(10, 428, 130, 162)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.mPlace, row.mDesigned) << row.mName;
    for (int i = 0; i < cFXForm::cUnits; ++i)
    {
        const auto* key = mPage->findChild<cFXUnitButton*>(QStringLiteral("cFXForm::mFXButton:%1").arg(i));
        ASSERT_NE(key, nullptr) << i;
        EXPECT_EQ(key->pos(), QPoint(int(97 * i * s), 0)) << i;
    }
    const auto* tap = qobject_cast<const cLabeledComponent*>(mPage->GetTapBox()->parentWidget());
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->pos(), QPoint(int(255 * s), int(2 * s)));
    const auto* panel = mPage->findChild<cFXControlUnitBase*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pos(), QPoint(0, int(150 * s)));
}

// The tap tempo's caption, white, reads in the page's picture on the ground
// the touch screen gives the page.
TEST_P(FXFormPictures, TheTapTempoCaptionReadsOnTheScreensGround)
{
    BuildPage();
    mPage->show();
    Settle();
    cTextDisplay* caption = nullptr;
    for (cTextDisplay* display : mPage->findChildren<cTextDisplay*>())
        if (display->GetText() == QStringLiteral("Global Tap Tempo"))
            caption = display;
    ASSERT_NE(caption, nullptr);
    const QImage picture = OnScreen();
    const QRect box = QRect(caption->mapTo(mPage, QPoint(0, 0)), caption->size()) & picture.rect();
    ASSERT_FALSE(box.isEmpty());
    QColor ground = picture.pixelColor(box.topLeft());
    QColor brightest = ground;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
        {
            const QColor pixel = picture.pixelColor(x, y);
            EXPECT_EQ(pixel.alpha(), 255) << "at " << x << ", " << y;
            if (pixel.alpha() != 255)
                return;
            if (pixel.lightness() > brightest.lightness())
                brightest = pixel;
        }
    EXPECT_TRUE(ColourProbe::Near(brightest, QColor(255, 255, 255), 40)) << ColourProbe::Describe(brightest);
    EXPECT_GE(ColourProbe::Contrast(brightest, ground), 7.0)
        << ColourProbe::Describe(brightest) << " on " << ColourProbe::Describe(ground);
}

INSTANTIATE_TEST_SUITE_P(Scales, FXFormPictures, ::testing::Values(1.0, 1.5));

// The slot keys' strip on the screens of each scale, down to a screen 768
// pixels high: the strip's scroll area shows the keys whole above its
// scroll bar (which keeps its own height at any scale).
class FXFormKeyStrip : public FXFormPictures
{
};
INSTANTIATE_TEST_SUITE_P(Scales, FXFormKeyStrip, ::testing::Values(0.66, 1.0, 1.5));

TEST_P(FXFormKeyStrip, TheScrollAreaShowsTheKeysWholeAboveItsScrollBar)
{
    BuildPage();
    mPage->show();
    Settle();
    const cFXUnitButton* key = mPage->findChildren<cFXUnitButton*>().value(0);
    ASSERT_NE(key, nullptr);
    const QWidget* strip = key->parentWidget();
    const auto* area = qobject_cast<const QAbstractScrollArea*>(strip->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_GE(area->viewport()->height(), key->y() + key->height());
    EXPECT_GE(area->height(), strip->height() + area->horizontalScrollBar()->sizeHint().height());
}

// ---------------------------------------------------------------------------
// The link tables on their own, where the patching model cannot make the patch.

TEST(FXRackLinksTable, InsertIntermediates)
{
    FXRackLinks::sSettings settings;
    settings.mInput.mPairIsStereo[3] = 1;
    const sChannelStripKey main(eChannelStripMain, 0);
    struct sCase
    {
        eAudioSourceType mType;
        int mChannel;
        bool mSecond;
        const char* mExpected;
    };
    const sCase cases[] = {
        {eAudioSourceInsertSend1, 6, false, "Insert 1, Input Channel 07 - Intermediate"},
        // The right-hand channel of a stereo pair has no insert of its own, but a dual-mono second input does.
        {eAudioSourceInsertSend1, 7, false, ""},
        {eAudioSourceInsertSend2, 7, true, "Insert 2, Input Channel 08 - Intermediate"},
        {eAudioSourceInsertSend2, 5, false, "Insert 2, Input Channel 06 - Intermediate"},
        {eAudioSourceDirectOutput, 5, false, ""},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mExpected,
                  FXRackLinks::InsertIntermediate(
                      settings, {sAudioSource(c.mType, UWORD(c.mChannel)), {eChannelStripInput, UBYTE(c.mChannel)}},
                      c.mSecond))
            << c.mType << " " << c.mChannel;
    const std::string mainInsert =
        FXRackLinks::InsertIntermediate(settings, {sAudioSource(eAudioSourceMainInsertSend, 0), main}, false);
    EXPECT_EQ(
        KVNetName::Format("Insert, Mix Channel %02d - Intermediate", settings.mMixer.GetNumberOfMixChannel(main) + 1),
        mainInsert);
    // A prefix that is no host name gives no name at all.
    settings.mEnginePrefix = "bad prefix";
    EXPECT_EQ("", FXRackLinks::InsertIntermediate(
                      settings, {sAudioSource(eAudioSourceInsertSend1, 0), {eChannelStripInput, 0}}, false));
}
