// The embedded recall popup on the engine's real scene manager and embedded
// recall object: the store scene's list and Remove, Add after the loop search
// with its four refusals, the unit chooser with the ranges per kind of unit,
// the target's name, and Add kept off without a scene or on a locked one.

#include "TouchScreen/Forms/Scenes/cEngineScenesFixture.h"
#include "cHolderControllers.h"

#include "DedodUri/Core/Scenes/cEmbeddedPatchRecall.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "KVNet/QT/sUnit.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/UIWorldStandIns.h"
#include "TestSupport/DriverNamed.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallForm.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallInt.h"
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchRecallPatchNameInt.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EmbeddedRecallFormTest
{
// Bounded for a loaded machine; a reached state returns at once.
constexpr int cFormBoundMs = 30000;

// The scenes list that hosts the popup.
class cScenesListStandIn : public cFormBase
{
public:
    // Built without a parent: Open hands the form to a cFormHolder, and the popup is then made
    // with this form as its parent.
    cScenesListStandIn()
        : cFormBase(nullptr)
    {
        setObjectName(QStringLiteral("ScenesListForm"));
    }
};

// Target is the zero-based scene number and delay counts 256ths of a second, so target 4 with
// delay 512 is listed as "Scene 5 - Delay 2.0s". The popup lists records of version 1; the tests
// use version 2 for a record it must pass over or fail on.
std::vector<UBYTE> RecallRecord(UBYTE version, UWORD target, UWORD delay, const std::string& unit)
{
    return cEngineScenesFixture::RecallStatus(version, target, delay, unit);
}

// The find string settles what kind of unit the popup takes this for, and with it the range of
// scene numbers offered. An unknown find string keeps the unit out of the chooser.
sUnit FoundUnit(const char* address, const char* name, const char* findString)
{
    sUnit unit;
    unit.mAddress = QHostAddress(QString::fromLatin1(address));
    unit.mUnitName = QString::fromUtf8(name);
    unit.mFindString = QString::fromLatin1(findString);
    return unit;
}
} // namespace EmbeddedRecallFormTest

using EmbeddedRecallFormTest::FoundUnit;
using EmbeddedRecallFormTest::RecallRecord;

// Each test stores its scenes with PutScene, calls Open, and then works the popup through its
// getters. Engine work moves only when something pumps it, so state that arrives from the engine
// is waited for with SettleUntil, not read straight after the call that asks for it.
class EmbeddedRecallForm : public cEngineScenesFixture
{
protected:
    void SetUp() override
    {
        cEngineScenesFixture::SetUp();
        // The scale is set through static calls and outlives a test. PicturesAtBothScales ends at
        // 1.5, so each test starts by putting 1.0 back before a widget is made.
        UseScale(1.0);
        UIWorld::UseGraphics();
        cProjectUIUtility::Init();
        // The recall object has to exist before Open, because the popup seeks it when it opens.
        // The last part of the locked scene test drops it on purpose and gets the "Failed To Find"
        // trace.
        mRecall = std::make_unique<cEmbeddedPatchRecall>();
        mIdentification = std::make_unique<cIdentificationStandIn>();
        Pump();
        mServices.SetSceneClient(&mScenes);
    }
    void TearDown() override
    {
        // The order matters: the holder takes the scenes list and the popup with it, and Settle
        // lets work still queued for them run out while the recall and identification objects are
        // alive. The UI utility and the engine fixture go after the widgets that use them.
        mHolder.reset();
        Settle();
        mIdentification.reset();
        mRecall.reset();
        cProjectUIUtility::CleanUp();
        cEngineScenesFixture::TearDown();
    }
    // The factor is set first, since Rescale is given no scale of its own. Call this before Open,
    // so that the form and popup are made at the new scale.
    void UseScale(double scale)
    {
        cScreenScaling::SetScalingFactor(scale);
        ProgramFonts::Rescale();
    }
    // The scenes list with the popup, shown for a store scene.
    void Open(int storeScene, double scale = 1.0)
    {
        // A test may call Open more than once. The earlier holder goes first, together with its
        // list and popup, so pointers a test took from the old popup are dead from here on.
        mHolder.reset();
        mList = new EmbeddedRecallFormTest::cScenesListStandIn;
        // The holder scales with the popup: 790 by 600 at scale 1.0, and 1185 by 900 at 1.5. The
        // tests work out the popup's centred place from these sizes.
        mHolder =
            std::make_unique<cFormHolder>(TOUCH_SCREEN_TYPE_SETTINGS, mList, QSize(int(790 * scale), int(600 * scale)));
        cUIServices::Attach(mHolder.get(), &mServices);
        sEmbeddedRecallUnits units;
        // Also the name of a unit that AddIsStoredOnlyWhenTheLoopSearchFindsNone lets the finder
        // find, which is how the name conflict arises. A stored recall of "FOH" likewise counts as
        // a recall of this engine.
        units.mEngineUnitName = "FOH";
        units.mFinder = &mFinder;
        // A unit found at this address is left out of the chooser; the test of the offered units
        // finds one called "Connected" there.
        units.mRemoteConnectedAddress = QStringLiteral("10.0.0.9");
        // Kept far below cFormBoundMs, so a search that waits its full time for a unit still ends
        // well within the bound of a test's own waits.
        units.mSearchWaitMs = 2000;
        mPopup = new cEmbeddedPatchRecallForm(mServices, mList, units);
        mHolder->show();
        mHolder->AboutToShowForm();
        // The number is zero-based, so Open(4) gives the heading "Scene 5". It is set before
        // Display, so the popup comes up already knowing its scene.
        mPopup->SetStoreSceneNumber(storeScene);
        mPopup->Display();
        Settle();
    }
    void Settle()
    {
        // One round is not enough where a step posts further work: what a tick or an event sets
        // going may need the next pump, and its answer the next round of events.
        for (int i = 0; i < 3; ++i)
        {
            Tick();
            Pump();
            QCoreApplication::processEvents();
        }
    }
    bool SettleUntil(const std::function<bool()>& condition)
    {
        // The condition is tried after each Settle, possibly many times, so it must only read
        // state. The result has to be asserted by the caller; a timeout just returns false.
        return WaitUntil(
            [&] {
                Settle();
                return condition();
            },
            EmbeddedRecallFormTest::cFormBoundMs);
    }
    // Reads the texts as the list holds them, in list order. Row numbers are not record numbers
    // when the scene has records the list passes over.
    QStringList Rows() const
    {
        QStringList rows;
        const cZEMListboxWidget* list = mPopup->GetRecallList();
        for (int i = 0; i < list->GetNumberOfItems(); ++i)
            rows << list->GetItemDescriptionAtIndex(i);
        return rows;
    }
    QStringList Units() const
    {
        QStringList units;
        const cListboxWidget* list = mPopup->GetUnitChooser()->GetUserControl();
        for (int i = 0; i < list->GetNumberOfItems(); ++i)
            units << list->GetItemDescriptionAtIndex(i);
        return units;
    }
    void ChooseUnit(const QString& name)
    {
        // indexOf gives -1 for a unit that is not offered. The assertion then leaves only this
        // helper, not the test, which runs on with the unit chosen before; the name in the message
        // tells which one was missing.
        const int index = Units().indexOf(name);
        ASSERT_GE(index, 0) << name.toStdString();
        mPopup->GetUnitChooser()->SetCurrentIndex(index);
        Settle();
    }
    // The 1-based number the user dials.
    void Dial(int number)
    {
        // The driver takes the number as the user sees it, while the popup keeps it zero-based:
        // Dial(5) waits until GetAddSceneNumber is 4. The value is posted, not set, hence the wait
        // before the next step may rely on it.
        mPopup->GetNumberDriver()->PostContinuousControllerValue(UWORD(number));
        ASSERT_TRUE(SettleUntil([&] { return mPopup->GetAddSceneNumber() == number - 1; })) << number;
    }
    // Add pressed: the search blocks this thread while the pump answers.
    void PressAdd()
    {
        {
            // AddButtonPressed does not return until the search is over, and the search needs
            // answers from the engine, so another thread must pump meanwhile. The inner block ends
            // that thread object's life before Settle pumps from this thread again.
            cPumpThread pump([] { Pump(); });
            mPopup->AddButtonPressed();
        }
        Settle();
    }
    // The recall records the stored scene holds.
    size_t StoredRecalls(UWORD scene) const
    {
        // Looks into the storage itself, so it shows what was really saved and not what the popup
        // lists. A scene that cannot be loaded also gives 0, so a test expecting 0 should have put
        // the scene there first.
        cDedodUriScene stored;
        if (!mStorage->LoadScene(scene, stored))
            return 0;
        std::vector<sEmbeddedRecallRecord> records;
        EmbeddedRecallRecords::Read(stored.mData, records);
        return records.size();
    }
    QString ShownMessage() const
    {
        // Gives the object name of the first visible message in this order, or an empty string
        // when none is up. A second message open at the same time would go unnoticed.
        for (cPopupMessage* popup : {mPopup->GetNotAllUnitsReachedPopup(), mPopup->GetSearchErrorPopup(),
                                     mPopup->GetLoopDetectedPopup(), mPopup->GetUnitNameConflictPopup()})
            if (popup->isVisible())
                return popup->objectName();
        return QString();
    }
    void CloseMessages()
    {
        // Called between cases, as a message left open would be taken by ShownMessage for the
        // answer to the next Add.
        for (cPopupMessage* popup : {mPopup->GetNotAllUnitsReachedPopup(), mPopup->GetSearchErrorPopup(),
                                     mPopup->GetLoopDetectedPopup(), mPopup->GetUnitNameConflictPopup()})
            if (popup->isVisible())
                popup->Close();
        Settle();
    }

    std::unique_ptr<cEmbeddedPatchRecall> mRecall;
    std::unique_ptr<cIdentificationStandIn> mIdentification;
    // The popup is given a pointer to this finder and the holder one to mServices, so both are
    // declared ahead of mHolder and outlive it.
    cMultiUnitFinder mFinder;
    UIWorld::cStandInSceneClient mScenes;
    cTouchScreenServices mServices;
    std::unique_ptr<cFormHolder> mHolder;
    // This and mPopup are borrowed: the holder's widget tree owns both. They dangle after mHolder
    // is reset, until the next Open sets them.
    EmbeddedRecallFormTest::cScenesListStandIn* mList = nullptr;
    cEmbeddedPatchRecallForm* mPopup = nullptr;
};

TEST_F(EmbeddedRecallForm, ListsTheStoreScenesRecalls_RemoveTakesTheRowsRecord)
{
    // 2.0 s, 90.5 s, 59.9 s; a record of another version between them.
    PutScene(4, {RecallRecord(1, 4, 512, "Stage B"), RecallRecord(2, 1, 0, "Other"),
                 RecallRecord(1, 9, 23168, "Local Unit"), RecallRecord(1, 0, 15334, "Monitors")});
    // The scene is stored before the popup opens, and the rows come in only once the engine has
    // answered, so the count is awaited before the texts are compared.
    Open(4);
    ASSERT_TRUE(SettleUntil([&] { return Rows().size() == 3; }));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Stage B - Scene 5 - Delay 2.0s"),
                                   QStringLiteral("Local Unit - Scene 10 - Delay 1m 30.5s"),
                                   QStringLiteral("Monitors - Scene 1 - Delay 59.9s")}));
    EXPECT_EQ(mPopup->GetListHeading()->GetText(), QStringLiteral("Scene 5 - Current Embedded Recalls"));
    EXPECT_TRUE(mPopup->GetAddButton()->isEnabled());
    EXPECT_EQ(mPopup->size(), QSize(616, 349));
    // The popup sits centred in the 790 by 600 holder: half of 616 is 308, and half of 349 rounds
    // down to 174, which puts its corner at 87, 126.
    EXPECT_EQ(mPopup->GetPopupRect(), QRect(395 - 308, 300 - 174, 616, 349));

    // Nothing selected: Remove sends nothing.
    mPopup->DeleteButtonPressed();
    Settle();
    // Four records were put into the scene, but the one of version 2 is not counted, so 3 means
    // that nothing was removed.
    EXPECT_EQ(StoredRecalls(4), 3u);

    // The second row is the third recall record of the scene.
    mPopup->GetRecallList()->SetSelectedIndex(1);
    // Row 1 must be turned back into record 2 of the scene, since the version 2 record at index 1
    // has no row. Removing by row number would hit the wrong record and leave "Local Unit" in the
    // list.
    mPopup->DeleteButtonPressed();
    ASSERT_TRUE(SettleUntil([&] { return Rows().size() == 2; }));
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("Stage B - Scene 5 - Delay 2.0s"),
                                   QStringLiteral("Monitors - Scene 1 - Delay 59.9s")}));

    // A press inside the popup's rectangle must not close it. QRect's bottomRight is still inside,
    // so one pixel further both ways is the nearest point that does.
    mPopup->ExternalCloseRequest(mPopup->GetPopupRect().center());
    EXPECT_TRUE(mPopup->isVisible());
    mPopup->ExternalCloseRequest(mPopup->GetPopupRect().bottomRight() + QPoint(1, 1));
    EXPECT_FALSE(mPopup->isVisible());
}

// Opened and closed, the popup lies last among its scenes list's children,
// after the popup of its unit chooser, which holds that list and its rotary
// driver: the scenes list then goes, that popup first, with nothing deleted
// twice.
TEST_F(EmbeddedRecallForm, OpenedAndClosed_GoesWithItsScenesListCleanly)
{
    cHolderControllers controllers(mServices);
    Open(0);
    // A QPointer turns null when its object is deleted, so it can be asked after the holder has
    // gone, when mPopup itself would dangle.
    const QPointer<cEmbeddedPatchRecallForm> popup(mPopup);
    ASSERT_TRUE(mPopup->isVisible());
    // Close only hides the popup; it stays a child of the scenes list and is deleted later with
    // the holder.
    mPopup->Close();
    Settle();
    EXPECT_FALSE(mPopup->isVisible());
    mHolder.reset();
    EXPECT_TRUE(popup.isNull());
}

TEST_F(EmbeddedRecallForm, AddIsStoredOnlyWhenTheLoopSearchFindsNone)
{
    // Found before the popup opens: the chooser has to offer units the finder already knows, or
    // ChooseUnit would fail below.
    mFinder.SingleUnitFound(FoundUnit("10.0.0.2", "Amp", UnitFind::cPEX));
    mFinder.SingleUnitFound(FoundUnit("10.0.0.3", "FOH", UnitFind::cDedodUri));
    // Scenes are put by zero-based number and dialled one higher. Scene 4 is the store scene,
    // dialled as 5, and scene 7 is the harmless target, dialled as 8.
    PutScene(4, {});
    PutScene(7, {});
    // Names this engine by its unit name instead of "Local Unit". The search must see that both
    // mean the same engine, or the loop back to scene 4 would be missed.
    PutScene(8, {RecallRecord(1, 4, 0, "FOH")});
    // The list passes over a record of version 2, but the search may not: it cannot tell where
    // such a record leads, so it ends in an error and the add is refused.
    PutScene(9, {RecallRecord(2, 4, 0, "Local Unit")});
    PutScene(10, {RecallRecord(1, 3, 0, "Nobody")});
    Open(4);
    ASSERT_TRUE(SettleUntil([&] { return mPopup->GetAddButton()->isEnabled(); }));
    cTraceCapture trace;
    const struct
    {
        const char* mUnit;
        int mNumber;
        const char* mMessage;
    } cases[] = {
        {"My Qirvo", 5, "EmbeddedRecallLoopDetectedPopup"},        // the store scene itself, no search
        {"My Qirvo", 9, "EmbeddedRecallLoopDetectedPopup"},        // scene 9 recalls the store scene
        {"My Qirvo", 10, "EmbeddedRecallSearchErrorPopup"},        // a record of version 2
        {"My Qirvo", 11, "EmbeddedRecallNotAllUnitsReachedPopup"}, // a unit nobody knows
        {"Amp", 3, "EmbeddedRecallNotAllUnitsReachedPopup"},       // another product family
        {"FOH", 3, "EmbeddedRecallUnitNameConflictPopup"},         // named as this engine
    };
    for (const auto& c : cases)
    {
        // The unit comes first, because changing the unit puts the number back to scene 1 and
        // would undo an earlier Dial.
        ChooseUnit(QString::fromLatin1(c.mUnit));
        Dial(c.mNumber);
        PressAdd();
        EXPECT_EQ(ShownMessage().toStdString(), c.mMessage) << c.mUnit << " " << c.mNumber;
        // Add must be on again after each refusal, so the user can try another target; the next
        // case depends on it too.
        EXPECT_TRUE(mPopup->GetAddButton()->isEnabled()) << c.mUnit << " " << c.mNumber;
        CloseMessages();
    }
    // None of the six refused adds may have left a record in the store scene, and no searcher may
    // still be alive after its search.
    EXPECT_EQ(StoredRecalls(4), 0u);
    EXPECT_EQ(cEmbeddedPatchLoopSearcher::NumberOfPatchLoopSearchers(), 0);

    // Scene 8 of this engine, 2.0 s later: stored, and listed once the scene is read again.
    ChooseUnit(QStringLiteral("My Qirvo"));
    Dial(8);
    // The delay is in 256ths of a second, so 512 makes 2.0 s. Choosing and dialling are done by
    // now, and PressAdd waits until the popup has taken the delay over.
    mPopup->GetDelayDriver()->SetSelectedData(512);
    ASSERT_TRUE(SettleUntil([&] { return mPopup->GetDelayTime() == 2.0; }));
    PressAdd();
    ASSERT_TRUE(SettleUntil([&] { return Rows().size() == 1; }));
    // The engine's own unit is chosen as "My Qirvo" but stored and listed as "Local Unit", so the
    // record does not depend on the name shown in the chooser.
    EXPECT_EQ(Rows(), QStringList{QStringLiteral("Local Unit - Scene 8 - Delay 2.0s")});
    EXPECT_EQ(StoredRecalls(4), 1u);
    EXPECT_EQ(ShownMessage(), QString());
    EXPECT_TRUE(mPopup->GetAddButton()->isEnabled());
}

TEST_F(EmbeddedRecallForm, AddIsOffWithoutAScene_OnALockedScene_AndComesBackWhenRefused)
{
    // 0xFFFE is 65534, and the heading adds one. No scene is stored under that number, so there is
    // nothing to add a recall to.
    Open(0xFFFE);
    Settle();
    EXPECT_EQ(mPopup->GetListHeading()->GetText(), QStringLiteral("Scene 65535 - Current Embedded Recalls"));
    // The slot's flag is just one condition for Add; with no scene read, the button must stay off
    // even when the flag is turned on.
    mPopup->EnableAddButtonSlot(true);
    EXPECT_FALSE(mPopup->GetAddButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetRemoveButton()->isEnabled());
    // Calls the handler directly, past the disabled button. It must turn back by itself, without
    // starting a search or showing a message.
    PressAdd();
    EXPECT_EQ(ShownMessage(), QString());

    PutScene(3, {});
    PutScene(6, {});
    // Locked before the popup is pointed at the scene, so the lock is already there when the popup
    // first looks.
    mScenes.mLocked = {3};
    mPopup->SetStoreSceneNumber(3);
    // Waits on the flag and not on the button: once the flag is on, the scene has been read, and
    // the lock alone can be what keeps both buttons off.
    ASSERT_TRUE(SettleUntil([&] { return mPopup->IsAddEnabledFlag(); }));
    EXPECT_FALSE(mPopup->GetAddButton()->isEnabled());
    EXPECT_FALSE(mPopup->GetRemoveButton()->isEnabled());
    mScenes.mLocked.clear();
    emit mScenes.SceneHeaderChanged(3);
    Settle();
    EXPECT_TRUE(mPopup->GetAddButton()->isEnabled());
    EXPECT_TRUE(mPopup->GetRemoveButton()->isEnabled());

    // The scene manager refuses the add: Add comes back.
    mPopup->AddRefused();
    mPopup->EnableAddButtonSlot(false);
    Settle();
    EXPECT_TRUE(mPopup->GetAddButton()->isEnabled());

    // No recall object to set: nothing is sent and Add comes back at once;
    // the popup's seek of it says it found none.
    const cExpectedTraces noRecall({"Failed To Find Embedded Scene Recall"});
    // Must happen before Open, as the popup seeks the recall object on opening. TearDown resets
    // the pointer again, which does nothing on an empty one.
    mRecall.reset();
    Open(3);
    ASSERT_TRUE(SettleUntil([&] { return mPopup->GetAddButton()->isEnabled(); }));
    Dial(7);
    PressAdd();
    Settle();
    EXPECT_EQ(StoredRecalls(3), 0u);
    EXPECT_TRUE(mPopup->GetAddButton()->isEnabled());
}

TEST_F(EmbeddedRecallForm, UnitsOfferedWithTheirRanges_TheTargetNamed)
{
    // The blanks around the name are there to be trimmed: the popup shows "Verse". Scene 6 is the
    // one reached by Dial(7).
    PutScene(6, {}, "  Verse  ");
    Open(2);
    EXPECT_EQ(Units(), QStringList{QStringLiteral("My Qirvo")});
    Dial(7);
    ASSERT_TRUE(SettleUntil([&] { return mPopup->GetPatchNameDisplay()->GetText() == QStringLiteral("Verse"); }));

    cTraceCapture trace;
    // The first four are offered. Each of the others has one thing that keeps it out: an unknown
    // find string, a slash in the name, an empty name, a name of 17 characters, or the address of
    // the connected unit.
    for (const sUnit& unit :
         {FoundUnit("10.0.0.2", "Rack P", UnitFind::cPallox), FoundUnit("10.0.0.3", "Box G", UnitFind::cGorritDedodUri),
          FoundUnit("10.0.0.4", "Amp", UnitFind::cPEX), FoundUnit("10.0.0.5", "Stage B", UnitFind::cDedodUri),
          FoundUnit("10.0.0.6", "Odd", "Other Find"), FoundUnit("10.0.0.7", "Way/Out", UnitFind::cDedodUri),
          FoundUnit("10.0.0.8", "", UnitFind::cDedodUri), FoundUnit("10.0.0.10", "Seventeen chars!!", UnitFind::cPEX),
          FoundUnit("10.0.0.9", "Connected", UnitFind::cDedodUri)})
        mFinder.SingleUnitFound(unit);
    Settle();
    // The engine's own unit leads, and the found ones follow in the order they were found.
    EXPECT_EQ(Units(), (QStringList{QStringLiteral("My Qirvo"), QStringLiteral("Rack P"), QStringLiteral("Box G"),
                                    QStringLiteral("Amp"), QStringLiteral("Stage B")}));

    const struct
    {
        const char* mUnit;
        int mUpper;
        eBoxType mType;
    } cases[] = {
        {"Rack P", 250, eBoxTypePallox},    {"Box G", 250, eBoxTypeGorritDedodUri}, {"Amp", 500, eBoxTypePEX},
        {"Stage B", 500, eBoxTypeDedodUri}, {"My Qirvo", 500, eBoxTypeLocalUnit},
    };
    for (const auto& c : cases)
    {
        // Moves the number off its start, so the 0 expected below proves that choosing the unit
        // reset it. 40 fits the upper limits of both 250 and 500, so it can be dialled whichever
        // unit came before.
        Dial(40);
        ChooseUnit(QString::fromLatin1(c.mUnit));
        EXPECT_EQ(mPopup->GetNumberDriver()->GetControllerRangeUpper(), c.mUpper) << c.mUnit;
        EXPECT_EQ(mPopup->GetNumberDriver()->GetControllerRangeLower(), 1) << c.mUnit;
        EXPECT_EQ(mPopup->GetAddSceneNumber(), 0) << c.mUnit;
        // The object that fetches the target's name may not be there yet after a change of unit,
        // so it is checked for null before its box type is compared.
        ASSERT_TRUE(SettleUntil([&] {
            return mPopup->GetNameIntermediate() && mPopup->GetNameIntermediate()->GetBoxType() == c.mType;
        })) << c.mUnit;
    }
    // The last case chose "My Qirvo", whose unit name for a recall is "Local Unit".
    EXPECT_EQ(mPopup->GetUnitName(), "Local Unit");

    // A unit found later joins the list; the chosen one stays chosen.
    ChooseUnit(QStringLiteral("Amp"));
    mFinder.SingleUnitFound(FoundUnit("10.0.0.11", "Late", UnitFind::cPallox));
    Settle();
    EXPECT_EQ(Units().last(), QStringLiteral("Late"));
    EXPECT_EQ(mPopup->GetUnitChooser()->GetSelectedItemText(), QStringLiteral("Amp"));
    EXPECT_EQ(mPopup->GetUnitName(), "Amp");
}

// The popup's widgets where the design puts them (inside their panels,
// corner to corner), with their looks and texts, the number driver's
// range, and its four messages.
TEST_F(EmbeddedRecallForm, MadeAsDesigned_ItsMessagesTitledAndWorded)
{
    Open(5);
    const auto corners = [](const char* name, int left, int top, int right, int bottom, const char* style,
                            const char* text) {
        // Both corners belong to the widget, so one is added to each difference: left 10 and right
        // 260 make a width of 251.
        return sDesignedWidget{name, left, top, right - left + 1, bottom - top + 1, style, text};
    };
    for (const sDesignedWidget& designed : {
             corners("mAddPatcRecalTextDisplay", 10, 10, 260, 42, nullptr, "Add New Embedded Recall"),
             corners("mAddPatchRecallUnitNameLabelledComponent", 10, 49, 260, 108, nullptr, "Unit Name"),
             corners("mAddPatchRecallPresetNumberLabeledComponent", 10, 128, 129, 208, nullptr, "Scene Number"),
             corners("mAddPatchRecallDelayLabeledComponent", 160, 128, 260, 190, nullptr, "Delay"),
             corners("mAddPatcRecallPatchNameTextDisplay", 10, 196, 129, 232, nullptr, nullptr),
             corners("mAddPatchRecallAddButton", 80, 240, 200, 269, "MOMENTARY_GREEN", "Add"),
             corners("mCurrentPatchRecallTextDisplay", 10, 10, 310, 40, nullptr, nullptr),
             corners("mCurrentPatchRecallPatchList", 10, 51, 310, 213, nullptr, nullptr),
             corners("mCurrentPatchRecallRemoveButton", 100, 240, 220, 269, "MOMENTARY_RED", "Remove"),
         })
        EXPECT_TRUE(MatchesDesign(mPopup, designed, 1.0));
    const auto* close = mPopup->findChild<cSwitchWidget*>(QStringLiteral("CloseButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(HasSwitchLook(close, QStringLiteral("MOMENTARY_RED")));
    EXPECT_EQ(close->GetLabelText(), QStringLiteral("Close"));
    EXPECT_GE(close->width(), 100);
    EXPECT_GE(close->height(), 30);
    const cStyledPanel* panel = OwnPanel(mPopup);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetBaseStyle(), QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    EXPECT_EQ(panel->GetTitleText(), QStringLiteral("Embedded Recall"));
    for (const char* inset : {"mAddPatchRecallPanel", "mCurrentPatchRecallPanel"})
    {
        // inset + 1 skips the leading m, as the object is named "AddPatchRecallPanel". The letter
        // after the m also picks the least width below: 270 for the Add panel and 320 for the
        // Current one.
        const auto* area = mPopup->findChild<cStyledPanel*>(QLatin1String(inset + 1));
        ASSERT_NE(area, nullptr) << inset;
        EXPECT_EQ(area->GetBaseStyle(), QStringLiteral("INSET")) << inset;
        EXPECT_GE(area->width(), inset[1] == 'A' ? 270 : 320) << inset;
    }
    // The chooser starts on the engine's own unit, so the driver begins with the range 1 to 500.
    ExpectDriverRange(mPopup, "Embedded Scene Recall Scene Number", 1, 500);

    struct sMessage
    {
        cPopupMessage* mPopup;
        const char* mTitle;
        const char* mText;
    };
    for (const sMessage& message : {
             sMessage{mPopup->GetNotAllUnitsReachedPopup(), "Embedded Recall Loop Warning",
                      "Not All Units Could Be Reached"},
             sMessage{mPopup->GetSearchErrorPopup(), "Error", "Error Searching for Recall Loops"},
             sMessage{mPopup->GetLoopDetectedPopup(), "Loop Detected", "Embedded Recall Loop Detected"},
             sMessage{mPopup->GetUnitNameConflictPopup(), "Unit name conflict",
                      "Please alter Unit Name in Setup / Config / Network"},
         })
    {
        ASSERT_NE(message.mPopup, nullptr) << message.mTitle;
        EXPECT_EQ(PopupTexts::Title(message.mPopup), QString::fromLatin1(message.mTitle));
        // Lines are joined with a line break, so a text that was split over two lines would not
        // match.
        EXPECT_EQ(PopupTexts::Lines(message.mPopup).join(QLatin1Char('\n')), QString::fromLatin1(message.mText))
            << message.mTitle;
    }
}

TEST_F(EmbeddedRecallForm, PicturesAtBothScales)
{
    PutScene(4, {RecallRecord(1, 4, 512, "Stage B"), RecallRecord(1, 9, 23168, "Local Unit")});
    for (double scale : {1.0, 1.5})
    {
        // Set before Open, so the holder, the popup and the fonts agree on the scale.
        UseScale(scale);
        Open(4, scale);
        ASSERT_TRUE(SettleUntil([&] { return Rows().size() == 2; })) << scale;
        // Fractions are cut off: at 1.5 the popup is 924 by 523, as 349 times 1.5 is 523.5.
        const QSize size(int(616 * scale), int(349 * scale));
        EXPECT_EQ(mPopup->size(), size) << scale;
        // Centred with the already rounded size: at 1.5, 592.5 less 462 gives 130 and 450 less 261
        // gives 189. At 1.0 it is 87, 126 as in the first test.
        const QRect rect(int(790 * scale / 2 - size.width() / 2), int(600 * scale / 2 - size.height() / 2),
                         size.width(), size.height());
        EXPECT_EQ(mPopup->GetPopupRect(), rect) << scale;
        // The whole holder is grabbed, so the picture also shows where the popup lies on its form;
        // the part under rect is then cut out for the check.
        const QImage picture = mHolder->grab().toImage();
        // The popup is drawn where it sits, and the form around it is not.
        const QImage popup = picture.copy(rect);
        EXPECT_TRUE(Gallery::HasContent(popup)) << scale;
        EXPECT_TRUE(Gallery::Save(picture, QStringLiteral("Scenes"),
                                  QStringLiteral("EmbeddedRecall_%1").arg(scale == 1.0 ? "1" : "1_5")));
    }
}
