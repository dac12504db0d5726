// The FX library scroller against the holder's real library client: the
// offered libraries of the panel's unit type, sorted by name, one recall
// into the unit's engine FX manager per new index, the rebuild, the program
// name shown, and the "Libraries" permission.

#include "FXPanelWorld.h"

#include "TestSupport/ClientQueue.h"

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/Surface/cLibraryData.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXLibraryScroller.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include <QSignalSpy>
#include <QtTest/QTest>

namespace FXLibraryScrollerTest
{
// The controller manager as the form sees it: attached to one object.
class cControllerRelease : public iFormControllerRelease
{
public:
    // Counts the release and drops the pointer, so CurrentObject() answers null from then on, as
    // if the controller had let go.
    void DisconnectCurrentWidget() override
    {
        ++mReleased;
        mAttached = nullptr;
    }
    QObject* CurrentObject() const override { return mAttached; }
    // Not owned. A test points it at its scroller by hand, because nothing in this stub follows
    // the widget's own connection state.
    QObject* mAttached = nullptr;
    int mReleased = 0;
};
} // namespace FXLibraryScrollerTest

using namespace FXLibraryScrollerTest;

class FXLibraryScroller : public cFXPanelWorldFixture
{
protected:
    void SetUp() override
    {
        // The flag is a global shared by the whole test program, so its old value is kept here and
        // put back in TearDown, even when a test changes it midway.
        mTouchAttaches = gExternalControlSuspendMouseControl;
        // A touch toggles the attachment to the external controller.
        gExternalControlSuspendMouseControl = true;
        cFXPanelWorldFixture::SetUp();
        mServices.SetControllerRelease(&mRelease);
    }
    void TearDown() override
    {
        // The base goes down first, so whatever it destroys still sees the flag as the test left
        // it.
        cFXPanelWorldFixture::TearDown();
        gExternalControlSuspendMouseControl = mTouchAttaches;
    }
    cLibraryManagerClient* Client() const { return mHolder->GetLibraryManagerClient(); }
    // An FX library whose stored program has that type.
    void AddLibrary(const char* name, eLibraryLocation location, eIFXDSPProgType program)
    {
        auto* library = new cLibraryData(QString::fromLatin1(name), location, eLibraryTypeFX);
        tLibraryBytes entry;
        // The record starts as zeros, so what is not written below stays zero, including the tail
        // of a short name.
        std::vector<UBYTE> record(cFXManagerNetObject::cStatusLength, 0);
        record[0] = cFXManagerNetObject::cLatestStatusVersion;
        // Two-byte fields hold their high byte first. Only the low byte is written, which is
        // enough for values up to 255; the position below is stored the same way.
        record[cFXManagerNetObject::cStatusProgramOffset + 1] = UBYTE(program);
        for (size_t i = 0; name[i] && i < 18; ++i)
            record[cFXManagerNetObject::cStatusNameOffset + i] = UBYTE(name[i]);
        record[cFXManagerNetObject::cStatusPositionOffset + 1] = UBYTE(cFXManagerNetObject::cDefaultWetDryPosition);
        for (UBYTE byte : record)
            entry.append(byte);
        library->AddLibraryData(entry, eLibraryObjectFXUnit);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Client()->AddLibrary(library));
    }
    void LibrariesChanged()
    {
        emit Client()->LibraryChangedSignal(eLibraryLocationUser);
        Settle();
    }
    // The caller owns the scroller. Held in a local, it is destroyed at the end of the test body,
    // before TearDown takes the form's world apart.
    std::unique_ptr<cFXLibraryScroller> Make(eFXUnitType type, int unit = 2)
    {
        auto scroller = std::make_unique<cFXLibraryScroller>(
            mForm.get(), Unit(unit), type, cFontManager::Instance()->mWhite12, mHolder->GetLibraryManagerClient());
        scroller->setGeometry(0, 0, 160, 30);
        return scroller;
    }
    static QStringList Names(const cFXLibraryScroller& scroller)
    {
        QStringList names;
        // The location number goes in front of the name, so entries that differ only in where they
        // are stored stay distinct: "0:Echo A" is the factory one, "1:echo a" the user one.
        for (const sLibraryKey& key : scroller.GetLibraries())
            names << QStringLiteral("%1:%2").arg(int(key.mLocation)).arg(key.mName);
        return names;
    }

    bool mTouchAttaches = false;
    cControllerRelease mRelease;
};

// "Echo C" has to come after "echo b", which a case-sensitive sort would reverse. The order of the
// two "echo a" entries is left open, and the chorus library must be missing.
TEST_F(FXLibraryScroller, OffersTheLibrariesOfItsUnitTypeSortedByName)
{
    AddLibrary("echo b", eLibraryLocationUser, IFX_ECHO_PROG);
    AddLibrary("Echo A", eLibraryLocationFactory, IFX_ECHO_PROG);
    AddLibrary("echo a", eLibraryLocationUser, IFX_ECHO_PROG);
    AddLibrary("Chorus", eLibraryLocationUser, IFX_CHORUS_PROG);
    AddLibrary("Echo C", eLibraryLocationUSB, IFX_ECHO_PROG);
    auto scroller = Make(FX_UNIT_ECHO);
    const QStringList names = Names(*scroller);
    ASSERT_EQ(4, names.size()) << names.join(QLatin1Char(' ')).toStdString();
    // The factory and user libraries of one name sit side by side.
    EXPECT_TRUE(names.mid(0, 2).contains(QStringLiteral("0:Echo A")));
    EXPECT_TRUE(names.mid(0, 2).contains(QStringLiteral("1:echo a")));
    EXPECT_EQ(QStringLiteral("1:echo b"), names[2]);
    EXPECT_EQ(QStringLiteral("2:Echo C"), names[3]);
    // Units count from 0 and manager names from 1, so unit 2 belongs to "FX Manager 03".
    EXPECT_EQ(QStringLiteral("FX Manager 03"), scroller->GetFXManagerName());
    EXPECT_EQ(-1, scroller->GetLastRecalledIndex());
}

// Recalls and program names come through the engine's FX managers.
class FXLibraryScrollerWithEngine : public FXLibraryScroller
{
protected:
    void SetUp() override
    {
        // Set before the base set-up runs, so that it already finds the flag when it builds the
        // world.
        mWithEngine = true;
        FXLibraryScroller::SetUp();
    }
};

// With ten entries, 0.19 gives 1.9 - 1 = 0.9, so index 0, and 0.95 gives 8.5, so 8. The last entry
// is reached only at 1.0, as 0.999 still gives 8.99. An empty list also yields 0, so the index
// alone does not prove that an entry exists.
TEST(FXLibraryScrollerIndex, PicksTheIndexAtThePosition)
{
    struct sCase
    {
        float mPosition;
        int mCount;
        int mIndex;
    };
    // trunc(P x N - 1), held to 0 ... N - 1.
    const sCase cases[] = {{0.0f, 10, 0},   {0.19f, 10, 0}, {0.2f, 10, 1}, {0.29f, 10, 1}, {0.95f, 10, 8},
                           {0.999f, 10, 8}, {1.0f, 10, 9},  {0.5f, 1, 0},  {1.0f, 1, 0},   {0.5f, 0, 0}};
    for (const sCase& c : cases)
        EXPECT_EQ(c.mIndex, cFXLibraryScroller::IndexAt(c.mPosition, c.mCount)) << c.mPosition << " of " << c.mCount;
}

TEST_F(FXLibraryScrollerWithEngine, RecallsEachNewEntryOnceIntoTheUnit_ARebuildStartsAgain)
{
    AddLibrary("Echo 1", eLibraryLocationUser, IFX_ECHO_PROG);
    AddLibrary("Echo 2", eLibraryLocationUser, IFX_ECHO_PROG);
    AddLibrary("Echo 3", eLibraryLocationUser, IFX_ECHO_PROG);
    auto scroller = Make(FX_UNIT_ECHO);
    ASSERT_EQ(3, scroller->GetLibraries().size());
    // From the message pump, as the widget driver calls it.
    const auto move = [&](float position) {
        // The move runs on a second thread and is joined before the queue is read, so the count
        // already includes its recall. The count is cumulative until the queue is run.
        std::thread pump([&] { scroller->UpdateToPos(position); });
        pump.join();
        return Client()->GetNumberOfQueuedCommands();
    };
    // Three entries: 0.5 x 3 - 1 = 0.5, index 0.
    EXPECT_EQ(1, move(0.5f));
    EXPECT_EQ(0, scroller->GetLastRecalledIndex());
    // Back and forth within entry 0: nothing more.
    EXPECT_EQ(1, move(0.6f));
    EXPECT_EQ(1, move(0.1f));
    // 1.0 x 3 - 1 = 2. The jump passes over entry 1 without recalling it, so the queue grows by
    // one only.
    EXPECT_EQ(2, move(1.0f));
    EXPECT_EQ(2, scroller->GetLastRecalledIndex());
    // Running the queue also empties it, which is why the move after the rebuild counts from 1
    // again.
    ASSERT_TRUE(RunClientQueue(*Client()));
    Settle();
    // The last recall reached the engine: the unit runs an echo now.
    EXPECT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        return Unit(2)->GetIFXDSPProgType() == IFX_ECHO_PROG;
    }));

    // A rebuild: position 0, nothing recalled; the same entry recalls again.
    AddLibrary("Echo 0", eLibraryLocationUser, IFX_ECHO_PROG);
    // "Echo 0" sorts to the front and shifts "Echo 3" from index 2 to 3. It was the last one
    // recalled, yet the move to 1.0 must queue it again.
    LibrariesChanged();
    EXPECT_EQ(4, scroller->GetLibraries().size());
    EXPECT_EQ(-1, scroller->GetLastRecalledIndex());
    EXPECT_EQ(0, scroller->CurrentPos());
    EXPECT_EQ(1, move(1.0f));
    EXPECT_EQ(3, scroller->GetLastRecalledIndex());
}

TEST_F(FXLibraryScrollerWithEngine, ShowsTheUnitsProgramName_AndATapTogglesTheAttachment)
{
    auto scroller = Make(FX_UNIT_ECHO);
    mForm->show();
    scroller->show();
    // The recall goes straight to the engine's unit 2, the one Make() uses by default, so the name
    // must reach the scroller from the unit and not from a recall of its own.
    RecallEngine(2, IFX_ECHO_PROG, "Long Echo");
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return scroller->GetTextDisplay()->GetText() == QStringLiteral("Long Echo");
    }));
    QSignalSpy toggled(scroller.get(), &cUserControl::ToggleConnection);
    QTest::mousePress(scroller.get(), Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseRelease(scroller.get(), Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(0, toggled.count());
    EXPECT_FALSE(scroller->IsDisplayedAsConnected());
    QTest::mousePress(scroller.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseRelease(scroller.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(1, toggled.count());

    // Where a touch does not attach, it only highlights while it lasts.
    gExternalControlSuspendMouseControl = false;
    // A new scroller is built after the flag changes, so the check holds whether the flag is read
    // at construction or at the press.
    auto highlighted = Make(FX_UNIT_ECHO);
    highlighted->show();
    QTest::mousePress(highlighted.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_TRUE(highlighted->IsDisplayedAsConnected());
    QTest::mouseRelease(highlighted.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_FALSE(highlighted->IsDisplayedAsConnected());
}

// No engine is needed here, since the recalls are only counted in the client's queue and never
// run.
TEST_F(FXLibraryScroller, WithoutTheLibrariesRightItIsCovered_RecallsNothing_AndLetsTheControllerGo)
{
    AddLibrary("Echo 1", eLibraryLocationUser, IFX_ECHO_PROG);
    AddLibrary("Echo 2", eLibraryLocationUser, IFX_ECHO_PROG);
    auto scroller = Make(FX_UNIT_ECHO);
    mForm->show();
    scroller->show();
    scroller->ConnectedToExternalControl();
    // The widget and the stub must both be told of the attachment, or the release would have
    // nothing to act on.
    mRelease.mAttached = scroller.get();
    QSignalSpy released(scroller.get(), &cUserControl::DisconnectionRequested);

    mPermissions.Set(eUserPermissionLibraries, false);
    EXPECT_TRUE(scroller->GetPermissionOverlay()->GetBlockingEnabled());
    EXPECT_EQ(1, mRelease.mReleased);
    EXPECT_EQ(1, released.count());
    // A controller value that still arrives recalls nothing.
    scroller->UpdateToPos(1.0f);
    EXPECT_EQ(0, Client()->GetNumberOfQueuedCommands());
    EXPECT_EQ(-1, scroller->GetLastRecalledIndex());

    mPermissions.Set(eUserPermissionLibraries, true);
    EXPECT_FALSE(scroller->GetPermissionOverlay()->GetBlockingEnabled());
    // The same position as the refused move, index 1 of 2. It queues a command only because the
    // refused move left the last recalled index at -1.
    scroller->UpdateToPos(1.0f);
    EXPECT_EQ(1, Client()->GetNumberOfQueuedCommands());
}
