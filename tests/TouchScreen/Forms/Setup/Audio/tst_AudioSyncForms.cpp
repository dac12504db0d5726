#include "cAudioFormsWorld.h"

#include "../DesignedLayout.h"
#include "cByteObjectStandIn.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Hardware/cClockSourceSelector.h"
#include "DedodUri/Core/Hardware/cClockSourceSelectorDriver.h"
#include "ZEMCommon/cWordClockBNCController.h"
#include "ZEMCommon/cWordClockOutSelector.h"
#include "ZEMCommon/cWordClockOutSelectorDriver.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "DedodUri/Protocol/ClockProtocol.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Core/Hardware/cSurfaceClockSettings.h"
#include "TestSupport/GalleryImages.h"
#include "TouchScreen/Forms/Setup/Audio/cAudioSyncForms.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The engine's own clock objects on a bus without a device, the surface's
// AES rate selector, and stand-ins under the names of the surface's digital
// inputs and BNC socket.
class AudioSyncForms : public cAudioFormsWorld
{
protected:
    // Storage and bus are made first because the clock objects below are constructed on them; the
    // teardown in SetUp runs the other way round.
    void MakeServers() override
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Clock.sram"), 0x1000, false, true);
        mBus = std::make_unique<cUSBManager>("/nonexistent/kv_tarvex", "Version 2.9");
        mClock = std::make_unique<cClockSourceSelectorDriver>(mBus.get(), *mStorage);
        mWordClock = std::make_unique<cWordClockOutSelectorDriver>(mBus.get(), *mStorage);
        mBNC = std::make_unique<cWordClockBNCController>(mBus.get(), ClockProtocol::cWordClockBNCName, 5, *mStorage);
        mAESRate = std::make_unique<cSurfaceAESSampleRateSelector>(*mStorage, nullptr);
        mInputs[0] = std::make_unique<cByteObjectStandIn>("Surface Digital Input, Number 01", 1);
        mInputs[1] = std::make_unique<cByteObjectStandIn>("Surface Digital Input, Number 02", 1);
        mSurfaceBNC = std::make_unique<cByteObjectStandIn>("Surface Word Clock BNC controller", 1);
        mSurfaceBNC->mBytes[0] = 1;
    }
    void SetUp() override
    {
        // Checked ahead of the base class because MakeServers places its storage file in this
        // folder.
        ASSERT_TRUE(mFolder.isValid());
        cAudioFormsWorld::SetUp();
        // The base TearDown calls this once the builder is idle. The pages go first and Settle()
        // runs before any server is reset, so nothing on screen is still linked to an object that
        // is being destroyed. The bus and the storage go last, since the clock objects hold on to
        // them. Deleting through the QPointers also covers a test that built just one page or has
        // already deleted its own: the pointer is then null and delete does nothing.
        mBeforeWorldGoes = [this] {
            delete mTarvex.data();
            delete mSurface.data();
            Settle();
            mSurfaceBNC.reset();
            for (auto& input : mInputs)
                input.reset();
            mAESRate.reset();
            mBNC.reset();
            mWordClock.reset();
            mClock.reset();
            mBus.reset();
            mStorage.reset();
        };
    }
    // Builds and shows the page, then waits for the system builder to finish, so that a test
    // starts with the page's drivers linked. Call it once per test, as mTarvex remembers one page
    // for the teardown.
    cAudioSyncForm* Tarvex(bool compact)
    {
        mTarvex = new cAudioSyncForm(&mServices, compact, mForm);
        mForm->AddChildForm(mTarvex);
        mTarvex->show();
        EXPECT_TRUE(BuilderIdle());
        Settle();
        return mTarvex;
    }
    // The same steps as Tarvex(). A test that wants a second page must delete the first through
    // mSurface before calling again, or the teardown loses sight of it.
    cSurfaceAudioSyncForm* Surface(bool compact)
    {
        mSurface = new cSurfaceAudioSyncForm(&mServices, compact, mForm);
        mForm->AddChildForm(mSurface);
        mSurface->show();
        EXPECT_TRUE(BuilderIdle());
        Settle();
        return mSurface;
    }
    // The position is in the widget's own coordinates. The event goes straight to the given widget
    // with no search for a child on top, so a caller who wants the topmost child must look it up.
    void Click(QWidget* widget, QPoint at)
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }

    QTemporaryDir mFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cUSBManager> mBus;
    std::unique_ptr<cClockSourceSelectorDriver> mClock;
    std::unique_ptr<cWordClockOutSelectorDriver> mWordClock;
    std::unique_ptr<cWordClockBNCController> mBNC;
    std::unique_ptr<cSurfaceAESSampleRateSelector> mAESRate;
    std::array<std::unique_ptr<cByteObjectStandIn>, 2> mInputs;
    std::unique_ptr<cByteObjectStandIn> mSurfaceBNC;
    // QPointers, because the pages are also children of mForm: they turn null when a page is
    // deleted by whichever side.
    QPointer<cAudioSyncForm> mTarvex;
    QPointer<cSurfaceAudioSyncForm> mSurface;
};

// What is drawn or placed, at both scales; the behaviour at one.
class AudioSyncFormsDrawn : public AudioSyncForms
{
};

TEST_P(AudioSyncForms, TheTarvexPageOffersEightSourcesAndFollowsTheEngine)
{
    cAudioSyncForm* page = Tarvex(false);
    cListSelectionWidget* sources = page->GetClockSourceSelect();
    // The order of this list matters as much as the texts: the source sent to the engine is chosen
    // by row.
    const QStringList expected{"Internal (96kHz)",   "Tarvex Ext BNC (96kHz only)", "Tarvex I/O Port 1",
                               "Tarvex I/O Port 2",  "Tarvex I/O Port 3",           "Surface Ext BNC (96kHz only)",
                               "Surface I/O Port 4", "Surface I/O Port 5"};
    ASSERT_EQ(sources->Count(), expected.size());
    for (int row = 0; row < expected.size(); ++row)
    {
        sources->SetCurrentIndex(row);
        EXPECT_EQ(sources->GetSelectedItemText(), expected[row]) << row;
    }
    // Row 2 is "Tarvex I/O Port 1", whose engine value is 1, so row and value differ here and a
    // page that sent the bare row would fail.
    sources->SetCurrentIndex(2);
    ASSERT_TRUE(PumpUntil([&] { return mClock->GetSelector()->GetSource() == 1; }));
    // An expander source the page does not offer shows nothing.
    page->GetClockSourceDriver()->WriteSwitch(4);
    ASSERT_TRUE(PumpUntil([&] { return sources->CurrentIndex() == -1; }));
    // Not a compact model: no socket switch, and the socket is not linked.
    EXPECT_FALSE(page->GetBNCSwitch()->isVisibleTo(page));
    EXPECT_FALSE(page->GetBNCText()->isVisibleTo(page));
    // An empty inform list shows that nobody subscribed to the controller; a switch that was
    // merely hidden would still be counted.
    EXPECT_EQ(mBNC->GetNumberOfInformListItems(PARAMETER_BASE), 0);
    EXPECT_EQ(page->findChildren<cPermissionBlockingWidget*>().value(0)->GetPermission(), eUserPermissionAudioSettings);
}

// Each clock source's engine value by list position, and the word clock's
// rates both ways: position to value, engine value to position.
TEST_P(AudioSyncForms, EverySourceAndRateReachesTheEngineAsItsValue)
{
    cAudioSyncForm* page = Tarvex(true);
    cListSelectionWidget* sources = page->GetClockSourceSelect();
    // Indexed by list position: position 1, the Tarvex's BNC, is engine value 8, and position 5,
    // the surface's BNC, is 11. The value 4 has no position, which is why the test above uses it
    // as the source not offered.
    const int sourceValues[] = {0, 8, 1, 2, 3, 11, 9, 10};
    // The order is mixed so that neighbouring steps ask for different values. Position 0 comes
    // fifth, after position 5 has set 11, so its wait cannot be met by a 0 that was there from the
    // start.
    for (int position : {1, 7, 3, 5, 0, 6, 4, 2})
    {
        sources->SetCurrentIndex(position);
        EXPECT_TRUE(PumpUntil([&] { return mClock->GetSelector()->GetSource() == sourceValues[position]; }))
            << position;
    }
    cListSelectionWidget* rates = page->GetWordClock()->GetList();
    EXPECT_EQ(ItemTexts(rates), (QStringList{"44.1kHz", "48kHz", "96kHz"}));
    for (int position : {1, 0, 2})
    {
        rates->SetCurrentIndex(position);
        // Rates count from 1 in the engine: position 0, 44.1kHz, is rate 1 and position 2, 96kHz,
        // is rate 3.
        EXPECT_TRUE(PumpUntil([&] { return mWordClock->GetSelector()->GetRate() == position + 1; })) << position;
    }
    cQtSignalSlotListBoxDriver* driver = page->GetWordClock()->GetDriver();
    // Indexed by engine value. 1, 2 and 3 show positions 0, 1 and 2, and 0 shares position 2 with
    // 3.
    const int shownFor[] = {2, 0, 1, 2};
    for (int value : {1, 2, 0, 3})
    {
        driver->WriteSwitch(UBYTE(value));
        EXPECT_TRUE(PumpUntil([&] { return rates->CurrentIndex() == shownFor[value]; })) << value;
    }
}

TEST_P(AudioSyncForms, WordClockZeroShowsNinetySixAndIsAnsweredWithThree)
{
    cAudioSyncForm* page = Tarvex(true);
    cListSelectionWidget* list = page->GetWordClock()->GetList();
    ASSERT_TRUE(PumpUntil([&] { return list->GetSelectedItemText() == QLatin1String("96kHz"); }));
    // Moves list and engine off 96kHz first. Without this the list would already stand at position
    // 2, and the engine would not have to go from 1 to 3 for the checks below to pass.
    list->SetCurrentIndex(0);
    ASSERT_TRUE(PumpUntil([&] { return mWordClock->GetSelector()->GetRate() == 1; }));
    cQtSignalSlotListBoxDriver* driver = page->GetWordClock()->GetDriver();
    driver->WriteSwitch(0);
    ASSERT_TRUE(PumpUntil([&] { return list->CurrentIndex() == 2; }));
    // The driver holds 3, not the 0 just written, and the next wait shows that the 3 travels on to
    // the engine.
    EXPECT_EQ(driver->GetValue(), 3);
    ASSERT_TRUE(PumpUntil([&] { return mWordClock->GetSelector()->GetRate() == 3; }));
    // The compact model's socket switch on the engine's controller.
    cSwitchWidget* bnc = page->GetBNCSwitch();
    ASSERT_TRUE(bnc->isVisibleTo(page));
    // The click toggles the switch, so it has to wait until the engine's value of 1 has arrived;
    // the click then takes it to 0 and the direction to false.
    ASSERT_TRUE(PumpUntil([&] { return bnc->GetStateProperty() == 1; }));
    Click(bnc, bnc->rect().center());
    EXPECT_TRUE(PumpUntil([&] { return !mBNC->GetDirection(); }));
}

TEST_P(AudioSyncFormsDrawn, TheLockLampShowsTheCrossUntilTheClockReportsLocked)
{
    cAudioSyncForm* page = Tarvex(false);
    ASSERT_TRUE(PumpUntil([&] { return page->GetLockLED()->GetState(); }));
    // A second driver on the lock parameter, there to write it from outside the page. The lamp
    // starts with its state true and has to follow the written false.
    cQtSignalSlotSwitchDriver lock("Audio Sync Test Lock Probe", 1, true);
    {
        // Linking is done under the poll locker. The inner scope releases it before BuilderIdle()
        // starts to pump.
        cSyscallPollLocker locked;
        lock.Link(ParameterLink::AtMethod(ClockProtocol::cPLLLockedName, PARAMETER_BASE), 0, 1);
    }
    ASSERT_TRUE(BuilderIdle());
    lock.setValue(false);
    EXPECT_TRUE(PumpUntil([&] { return !page->GetLockLED()->GetState(); }));
    EXPECT_TRUE(Gallery::Save(page->grab().toImage(), QStringLiteral("SetupAudioGallery"),
                              QStringLiteral("AudioSync%1").arg(Suffix())));
    // Taken after the last pump and held to the end of the test, so the probe is unlinked under
    // the locker as it was linked. Being declared later than the probe, the locker is released
    // before the probe's destructor runs.
    cSyscallPollLocker locked;
    lock.DestroyDriver();
}

TEST_P(AudioSyncForms, TheSurfacePageShowsWhatItsModelHas)
{
    cSurfaceAudioSyncForm* full = Surface(false);
    EXPECT_EQ(full->GetAESRateLabel(), QStringLiteral("AES 9/10, 11/12, 13/14 Out Sample Rate"));
    EXPECT_TRUE(full->GetSRCSwitch(1)->isVisibleTo(full));
    EXPECT_FALSE(full->GetBNCSwitch()->isVisibleTo(full));
    EXPECT_EQ(mSurfaceBNC->GetNumberOfInformListItems(PARAMETER_BASE), 0);
    EXPECT_EQ(ItemTexts(full->GetAESRateSelect()),
              (QStringList{"44.1kHz (SRC Enabled)", "48kHz (SRC Enabled)", "96kHz (SRC Bypass)"}));
    for (int position : {1, 0, 2})
    {
        full->GetAESRateSelect()->SetCurrentIndex(position);
        // This setting is the bare position, 0 to 2, unlike the word clock's rate, which is one
        // higher. The loop ends on 2, which the compact page further down relies on.
        EXPECT_TRUE(PumpUntil([&] { return mAESRate->GetSetting() == position; })) << position;
    }
    const char* const titles[] = {"Disabling AES In 9/10 SRC", "Disabling AES In 11/12 SRC"};
    for (int pair = 0; pair < 2; ++pair)
    {
        EXPECT_TRUE(ReadsAsDesigned(Showing(full->GetSRCPopup(pair)), titles[pair],
                                    "Ensure AES sources are\nsync'd with internal clock.",
                                    {{"OK", "MOMENTARY_GREEN"}, {"Cancel", "MOMENTARY_RED"}}));
        // Closed again so that the second pair's warning is not read with the first still open.
        full->GetSRCPopup(pair)->Close();
    }
    // The full page goes before the compact one is built, so one page at a time is linked to the
    // servers and the inform list counted below is the compact page's doing.
    delete mSurface.data();
    BuilderIdle();

    cSurfaceAudioSyncForm* compact = Surface(true);
    EXPECT_EQ(compact->GetAESRateLabel(), QStringLiteral("AES 9/10 Out Sample Rate"));
    EXPECT_FALSE(compact->GetSRCSwitch(1)->isVisibleTo(compact));
    EXPECT_FALSE(compact->GetSRCLabel(1)->isVisibleTo(compact));
    // The hidden row is linked all the same.
    EXPECT_GT(mInputs[1]->GetNumberOfInformListItems(PARAMETER_BASE), 0);
    ASSERT_TRUE(compact->GetBNCSwitch()->isVisibleTo(compact));
    EXPECT_TRUE(PumpUntil([&] { return compact->GetBNCSwitch()->GetStateProperty() == 1; }));
    // The selector outlives the first page and still holds the 2 set there, so the new page has to
    // pick it up on linking.
    EXPECT_EQ(compact->GetAESRateSelect()->CurrentIndex(), 2);
    EXPECT_EQ(compact->findChildren<cPermissionBlockingWidget*>().value(0)->GetPermission(),
              eUserPermissionAudioSettings);
}

// A converter in use asks before it is turned off: every press on the
// switch, up to its corners, lands on the warning; a bypassed one turns on
// at once.
TEST_P(AudioSyncFormsDrawn, TurningAConverterOffAsksFirstFromEveryCornerOfItsSwitch)
{
    cSurfaceAudioSyncForm* page = Surface(false);
    cSwitchWidget* converter = page->GetSRCSwitch(0);
    cColouredWidget* guard = page->GetSRCGuard(0);
    cPopupMessage* popup = page->GetSRCPopup(0);
    // State 0 is the converter in use and 1 the converter bypassed. The guard, a child laid over
    // the switch, is visible in state 0 and takes the press in its place.
    ASSERT_EQ(converter->GetStateProperty(), 0u);
    const QRect area = converter->rect();
    // QRect's corner points are the outermost pixels inside the rectangle, so a guard one pixel
    // too small would let a press through here.
    for (QPoint corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight(), area.center()})
    {
        SCOPED_TRACE(std::to_string(corner.x()) + "," + std::to_string(corner.y()));
        ASSERT_TRUE(guard->isVisible());
        ASSERT_TRUE(guard->geometry().contains(corner));
        // Finds the child a real press would hit and converts the point to that child's
        // coordinates, since Click() does no such search itself.
        Click(converter->childAt(corner) ? converter->childAt(corner) : converter,
              converter->childAt(corner) ? converter->childAt(corner)->mapFrom(converter, corner) : corner);
        EXPECT_TRUE(popup->IsDisplaying());
        EXPECT_EQ(converter->GetStateProperty(), 0u);
        // Answers the warning without consent, which leaves the converter at 0. Closing the popup
        // makes the next round's IsDisplaying() speak for its own press.
        page->ActionPopupResult(popup, MESSAGE_RESULT_NO_ACTION);
        popup->Close();
        Settle();
    }
    // -1 means that no byte has arrived at all: five refused warnings sent nothing to the surface.
    EXPECT_EQ(mInputs[0]->LastByte(PARAMETER_BASE), -1);

    // The guard follows the switch when it is sized anew.
    converter->setFixedSize(converter->size() + QSize(7, 5));
    Settle();
    // The guard's geometry is in its parent's coordinates, so it covers the switch exactly when it
    // equals the switch's rect().
    EXPECT_EQ(guard->geometry(), converter->rect());

    // Gives the consent directly, in place of a press on OK. It sets the switch to 1, hides the
    // guard and sends the byte 1.
    page->ActionPopupResult(popup, MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_EQ(converter->GetStateProperty(), 1u);
    EXPECT_FALSE(guard->isVisible());
    ASSERT_TRUE(PumpUntil([&] { return mInputs[0]->LastByte(PARAMETER_BASE) == 1; }));
    // Makes sure the popup is down before the next click, so that the check after it shows that
    // turning the converter back on asks nothing.
    popup->Close();
    Settle();
    Click(converter, converter->rect().center());
    EXPECT_FALSE(popup->IsDisplaying());
    EXPECT_EQ(converter->GetStateProperty(), 0u);
    EXPECT_TRUE(guard->isVisible());
    EXPECT_TRUE(PumpUntil([&] { return mInputs[0]->LastByte(PARAMETER_BASE) == 0; }));

    // A value the surface reports moves the switch and its guard.
    mInputs[0]->Publish(PARAMETER_BASE, {1});
    EXPECT_TRUE(PumpUntil([&] { return converter->GetStateProperty() == 1 && !guard->isVisible(); }));
    EXPECT_TRUE(Gallery::Save(page->grab().toImage(), QStringLiteral("SetupAudioGallery"),
                              QStringLiteral("SurfaceAudioSync%1").arg(Suffix())));
}

INSTANTIATE_TEST_SUITE_P(Scale, AudioSyncForms, ::testing::Values(1.0));
// To gtest the derived fixture is a suite of its own: it does not run the tests written on
// AudioSyncForms and needs this line for its own two, which makes four runs.
INSTANTIATE_TEST_SUITE_P(Scales, AudioSyncFormsDrawn, ::testing::Values(1.0, 1.5));
