// The show picker on the real show manager client and USB watcher: the USB
// drive coming and going, the locations, closing, the pick reported after
// closing, and the import tab it chooses for.

#include "cHolderControllers.h"
#include "cScenesScreenWorld.h"

#include "Surface/Protocol/SceneImportProtocol.h"

#include "../Processing/TableChecks.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Scenes/cSceneImportForm.h"
#include "TouchScreen/Forms/Scenes/cShowSelectForm.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Scenes/cSceneImportManagerClient.h"
#include "ZEMCommon/TouchScreen/UIManagers/cShowManagerClient.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"

#include <QFile>
#include <QPointer>

// Fixture for the show picker. A marker file in a temporary directory plays the USB drive, and a
// probe object takes the place of the show file manager, so tests plug the drive and announce
// shows while client and watcher are the real ones.
class ShowSelectForm : public cScenesScreenWorld
{
protected:
    // The probe exists before the client that works with it. One show is announced per location,
    // and the drive starts unplugged because no marker has been written.
    void SetUp() override
    {
        cScenesScreenWorld::SetUp();
        ASSERT_TRUE(mDrive.isValid());
        mFileManager =
            std::make_unique<cProbeObject>(cShowFileManager::cObjectName, cShowFileManager::cNumberOfParameters);
        mShows = std::make_unique<cShowManagerClient>();
        mUSB = std::make_unique<cUSBHotPlugFileManager>();
        mUSB->SetUSBFileLocations(Marker(), mDrive.path());
        for (int tick = 0; tick < 5; ++tick)
            Tick();
        Announce("Alpha", eShowLocationUser);
        Announce("Stick", eShowLocationUSB);
        mOwner = new cFormBase(mParent.get());
        Show(mOwner);
        // The order of the locations sets their index: 0 is USB and 1 is the user shows, which is
        // what the tests pass to ShowLocationSelectChanged.
        mForm = new cShowSelectForm(mServices, mOwner, {eShowLocationUSB, eShowLocationUser}, mShows.get(), mUSB.get());
    }
    // Widgets go first, since the forms hold plain pointers to the clients and the watcher. The
    // clients follow, each before its probe, and the base class comes last.
    void TearDown() override
    {
        mHolder.reset();
        mImports.reset();
        mImportManager.reset();
        mShows.reset();
        mUSB.reset();
        mFileManager.reset();
        cScenesScreenWorld::TearDown();
    }
    QString Marker() const { return mDrive.filePath(QStringLiteral("marker")); }
    // Writes or removes the marker and polls at once instead of waiting for the watcher's own
    // turn. Removing fails when there is no marker, so Plug(false) has to follow Plug(true).
    void Plug(bool in)
    {
        QFile marker(Marker());
        if (in)
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        else
            ASSERT_TRUE(marker.remove());
        marker.close();
        mUSB->PollMarker();
        Settle();
    }
    // Packs a show key and posts it straight to the client's handle as an added show. The size 12
    // is checked again when a show is picked.
    void Announce(const char* name, eShowLocation location)
    {
        cKVNetMessage message;
        sShowKey(QString::fromLatin1(name), location, 12, QStringLiteral("today"))
            .PutShowKeyInMessage(message, cShowFileManager::eShowAdded);
        Post(mShows->GetHandle(), cShowFileManager::eShowAdded, message.Data(), message.mLength);
        Settle();
    }
    // The import tab with this form's shows as its chooser's, shown; its
    // client seeks the surface's import manager.
    cSceneImportForm* ShowImportTab()
    {
        // The probe has to exist before the client that seeks it, and settling lets the two meet
        // before the form is built on that client.
        mImportManager =
            std::make_unique<cProbeObject>(SceneImportProtocol::cName, SceneImportProtocol::cNumberOfParameters);
        mImports = std::make_unique<cSceneImportManagerClient>("");
        Settle();
        cSceneImportForm* form =
            cShowSelectForm::MakeSceneImportForm(mServices, mImports.get(), mParent.get(), mShows.get(), mUSB.get());
        Show(form);
        return form;
    }
    QString Title() const { return mForm->GetPanel()->GetTitleText(); }
    // Counts the rows shown for the current location, not the shows known to the client.
    int Rows() const { return mForm->GetShowsList()->GetItems().size(); }

    QTemporaryDir mDrive;
    std::unique_ptr<cProbeObject> mFileManager;
    std::unique_ptr<cShowManagerClient> mShows;
    std::unique_ptr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cProbeObject> mImportManager;
    std::unique_ptr<cSceneImportManagerClient> mImports;
    cFormBase* mOwner = nullptr;
    cShowSelectForm* mForm = nullptr;
};

TEST_F(ShowSelectForm, FollowsTheUSBDriveAndItsLocations)
{
    mForm->Display();
    EXPECT_TRUE(mForm->isVisible());
    EXPECT_EQ(Title(), QStringLiteral("USB - Unplugged"));
    // "Stick" has been announced already, but without the drive its location shows no rows.
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(mForm->GetSelectButton()->isEnabled());
    Plug(true);
    EXPECT_EQ(Title(), QStringLiteral("USB Shows"));
    ASSERT_EQ(Rows(), 1);
    mForm->GetShowsList()->SetSelectedIndex(0);
    EXPECT_TRUE(mForm->GetSelectButton()->isEnabled());
    // Another location's change refreshes too, and clears the selection.
    Announce("Beta", eShowLocationUser);
    EXPECT_FALSE(mForm->GetSelectButton()->isEnabled());
    // Selected again, so that unplugging has a selection to clear.
    mForm->GetShowsList()->SetSelectedIndex(0);
    Plug(false);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(mForm->GetSelectButton()->isEnabled());

    // Sets the index and then calls the handler itself, so the test does not depend on the list
    // reporting the change.
    mForm->GetLocationSelect()->SetCurrentIndex(1);
    mForm->ShowLocationSelectChanged(1);
    EXPECT_EQ(mForm->GetCurrentLocation(), eShowLocationUser);
    EXPECT_EQ(Title(), QStringLiteral("User Shows"));
    // "Alpha" from SetUp and "Beta" from above; the USB show stays out.
    EXPECT_EQ(Rows(), 2);

    cTraceCapture traces;
    // A location outside the handled ones must only be traced, here with its value 3.
    mForm->ShowsChanged(eShowLocationInvalid);
    EXPECT_TRUE(traces.Contains("Unhandled Show Location: 3"));
    const QImage picture = mHolder->grab().toImage();
    EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("ShowSelectForm_s1")));
}

TEST_F(ShowSelectForm, ClosesOnAPressOutsideAndReportsAPickAfterClosing)
{
    mForm->ShowLocationSelectChanged(1);
    mForm->Display();
    // Centred on 395, 300 with whole-number division: 395 - 292 / 2 = 249 and 300 - 475 / 2 = 63.
    EXPECT_EQ(mForm->GetPopupRect(), QRect(249, 63, 292, 475));
    // The last pixel inside, at 540, 537, does not close the popup; the press further down at 541,
    // 537 does.
    mForm->ExternalCloseRequest(mForm->GetPopupRect().bottomRight());
    EXPECT_TRUE(mForm->isVisible());
    int picked = 0;
    // The checks run inside the signal, as only there can the order be seen: the popup has to be
    // hidden before the pick is reported.
    QObject::connect(mForm, &cShowSelectForm::ShowSelected, mForm, [&](sShowKey key) {
        EXPECT_FALSE(mForm->isVisible());
        EXPECT_EQ(key.mName, QStringLiteral("Alpha"));
        EXPECT_EQ(key.mLocation, eShowLocationUser);
        EXPECT_EQ(key.mSize, 12U);
        ++picked;
    });
    mForm->ExternalCloseRequest(mForm->GetPopupRect().bottomRight() + QPoint(1, 0));
    EXPECT_FALSE(mForm->isVisible());
    // Closing by a press outside counts as no choice, so no show may have been reported.
    EXPECT_EQ(picked, 0);
    mForm->Display();
    mForm->GetShowsList()->SetSelectedIndex(0);
    Click(mForm->GetSelectButton());
    Settle();
    EXPECT_EQ(picked, 1);
}

TEST_F(ShowSelectForm, ChoosesTheShowOfTheImportTab)
{
    cSceneImportForm* form = ShowImportTab();
    // The tab comes with its own picker, separate from the fixture's mForm, so it is looked up
    // among the tab's children.
    auto* select = form->findChild<cShowSelectForm*>();
    ASSERT_NE(select, nullptr);
    form->LoadShowButtonPressed();
    EXPECT_TRUE(select->isVisible());
    // The tab's picker also has the user shows at index 1, where "Alpha" is the first row.
    select->ShowLocationSelectChanged(1);
    select->GetShowsList()->SetSelectedIndex(0);
    select->SelectShowButtonPressed();
    Settle();
    EXPECT_FALSE(select->isVisible());
    EXPECT_EQ(form->GetShowScenesLabel()->GetText(), QStringLiteral("Selected Show: Alpha"));
    // One request on the probe proves that the choice went on to the import manager and did not
    // stop at the label.
    EXPECT_EQ(mImportManager->ReceivedWith(SceneImportProtocol::sNumbers::eLoadShow).size(), 1u)
        << "the show is asked for";
    mHolder.reset();
}

// Opened on the import tab and cancelled, the form lies last among the page's
// children, after the popup of its location list, which holds that list and
// its rotary driver: the page then goes, the popup first, with nothing
// deleted twice.
TEST_F(ShowSelectForm, OpenedAndCancelledOnTheImportTab_GoesWithThePageCleanly)
{
    // Made before the tab, so that the lists inside it are built with their rotary drivers;
    // without those the deletion below would test less.
    cHolderControllers controllers(mServices);
    cSceneImportForm* form = ShowImportTab();
    // QPointer turns null when its object is deleted, so the picker's end can be checked without
    // touching freed memory.
    const QPointer<cShowSelectForm> select(form->findChild<cShowSelectForm*>());
    ASSERT_FALSE(select.isNull());
    form->LoadShowButtonPressed();
    EXPECT_TRUE(select->isVisible());
    select->CancelButtonPressed();
    Settle();
    EXPECT_FALSE(select->isVisible());
    // Deletes the page by hand, so that a double deletion would strike inside this test and not in
    // TearDown.
    delete form;
    EXPECT_TRUE(select.isNull());
}

// An empty location list falls back to the user shows, which then form a list of one.
TEST_F(ShowSelectForm, WithoutALocationTheUserShowsStandIn)
{
    cTraceCapture traces;
    auto* form = new cShowSelectForm(mServices, mOwner, {}, mShows.get(), mUSB.get());
    EXPECT_TRUE(traces.Contains("without a location"));
    EXPECT_EQ(form->GetCurrentLocation(), eShowLocationUser);
    // An index beyond the list is traced and the current location stays as it was.
    form->ShowLocationSelectChanged(4);
    EXPECT_TRUE(traces.Contains("Show location 4 is not in the list of 1"));
    EXPECT_EQ(form->GetCurrentLocation(), eShowLocationUser);
}

// The popup's controls where the design puts them, with their looks and
// labels, and one location entry per location in order.
TEST_F(ShowSelectForm, ItsControlsArePlacedAndLabelledAsDesigned)
{
    mForm->Display();
    EXPECT_EQ(mForm->size(), QSize(292, 475));
    EXPECT_EQ(mForm->GetPanel()->geometry(), QRect(0, 0, 292, 475));
    EXPECT_EQ(mForm->GetPanel()->GetBaseStyle(),
              QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    ExpectPlacedAsDesigned(
        {
            {mForm->GetShowsList(), {"ShowsList", 10, 45, 272, 311, nullptr, nullptr}},
            {mForm->GetLocationSelect(), {"ShowLocationSelect", 46, 373, 200, 35, nullptr, nullptr}},
            {mForm->GetSelectButton(), {"SelectShow", 17, 426, 120, 30, "MOMENTARY_GREEN", "Ok"}},
            {mForm->GetCancelButton(), {"Cancel", 154, 426, 120, 30, "MOMENTARY_RED", "Cancel"}},
        },
        1.0);
    // Placed from the list's bottom edge (355) and the free height below it
    // (55): exactly, not only within a pixel.
    EXPECT_EQ(mForm->GetLocationSelect()->geometry(), QRect(46, 373, 200, 35));
    // The free height 55 is split in three, 18 each in whole numbers: the location list starts at
    // 355 + 18 = 373 and the buttons at 373 + 35 + 18 = 426.
    EXPECT_EQ(mForm->GetSelectButton()->geometry(), QRect(17, 426, 120, 30));
    EXPECT_EQ(mForm->GetCancelButton()->geometry(), QRect(154, 426, 120, 30));
    ExpectListEntries(mForm->GetLocationSelect(), {"USB Shows", "User Shows"});
}

// With the holder's external-controller manager, both lists turn with the
// touch-screen rotary by index, each driver under its own name.
TEST_F(ShowSelectForm, BothListsTurnWithTheRotaryByIndexUnderTheirNames)
{
    cHolderControllers controllers(mServices);
    // Built after the controllers and held locally, so it is destroyed before them, as locals go
    // in reverse order.
    std::unique_ptr<cShowSelectForm> form = std::make_unique<cShowSelectForm>(
        mServices, mOwner, QList<eShowLocation>{eShowLocationUSB, eShowLocationUser}, mShows.get(), mUSB.get());
    const struct
    {
        const cListboxWidget* mList;
        const char* mDriver;
    } lists[] = {{form->GetShowsList(), "Show Select Form Show List"},
                 {form->GetLocationSelect()->GetUserControl(), "Show Select Form Show Location List"}};
    for (const auto& list : lists)
    {
        SCOPED_TRACE(list.mDriver);
        // Only direct children count, so a driver belonging to a nested widget cannot stand in for
        // the list's own.
        const QList<cListboxControlDriverWrapper*> drivers =
            list.mList->findChildren<cListboxControlDriverWrapper*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(drivers.size(), 1);
        // Turning by index means that the index driver exists and the delta driver does not.
        EXPECT_EQ(drivers[0]->GetDeltaDriver(), nullptr);
        ASSERT_NE(drivers[0]->GetIndexDriver(), nullptr);
        ASSERT_NE(drivers[0]->GetIndexDriver()->GetAudioObject(), nullptr);
        EXPECT_STREQ(drivers[0]->GetIndexDriver()->GetAudioObject()->GetName(), list.mDriver);
    }
}
