// The event log form fed through its aggregator's signals: the two views,
// the cap of each source, staged batches, the clear limit across a restart
// and centring on the newest error.

#include "../../cFormsWorldFixture.h"
#include "../DesignedLayout.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/sTraceEvent.h"
#include "TestSupport/GalleryImages.h"
#include "TouchScreen/Core/EventLogs/cEventLogClient.h"
#include "TouchScreen/Core/EventLogs/cEventLogAggregator.h"
#include "TouchScreen/Core/EventLogs/cTaggedEventLogClient.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogForm.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogListItem.h"
#include "TouchScreen/Forms/Setup/Utility/cSortedListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace EventLogFormTesting
{
// Feeds made-up trace events to a cEventLogForm by emitting its aggregator's signals, then
// compares the rows of its list box with expected texts. SetUp removes the clear stamp file before
// Build creates the form, so each case starts with no clear limit. Most cases send events through
// Live, which settles before it returns, and read the outcome through Shown or Selected. Build can
// be called again inside a case to stand for a restart, because it replaces the form but leaves
// the stamp file on disk. Layout and font cases run at two scales, the behaviour cases at one.
const QDateTime cStart(QDate(2021, 12, 15), QTime(12, 0, 0), Qt::UTC);

sTraceEvent Event(int level, const QString& text, const QDateTime& time)
{
    // The level is a plain int, so a case can also send a level for which it uses no EventLogger
    // name, such as 3. The time is always given by the caller, which keeps the expected order
    // independent of the clock.
    sTraceEvent event;
    event.mLevel = level;
    event.mTime = time;
    event.SetText(text.toUtf8().constData());
    return event;
}

class EventLogForm : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(780, 527); }
    void SetUp() override
    {
        // The base fixture comes first, since Build uses its mServices and mForm. The stamp has to
        // go before the form is built: one left by an earlier case would be later than the 2021
        // event times and could hide them from the history.
        cFormsWorldFixture::SetUp();
        QFile::remove(cFileLocations::ClearHistoryTimeStamp());
        Build();
    }
    void TearDown() override
    {
        // The form goes before the base fixture takes down what it was built on. If it has already
        // been destroyed, the QPointer yields null and the delete does nothing.
        delete mLogs.data();
        QFile::remove(cFileLocations::ClearHistoryTimeStamp());
        cFormsWorldFixture::TearDown();
    }
    void Build()
    {
        // On the first call the pointer is null and nothing is deleted. On a later call the old
        // form and its rows go, so whatever the new form still knows must come from the stamp
        // file.
        delete mLogs.data();
        Pump();
        mLogs = new cEventLogForm(mServices, nullptr);
        // From here mForm owns the form as its Qt parent. Reparenting a widget hides it, so show()
        // has to come after this.
        mLogs->setParent(mForm);
        mForm->AddChildForm(mLogs);
        mLogs->show();
    }
    void Live(eEventLogSources source, int level, const QString& text, const QDateTime& time)
    {
        // Emitting the aggregator's own signal stands in for an event from the network. Settling
        // here lets callers read the list box straight after Live.
        emit mLogs->GetAggregator()->EventOccurred(Event(level, text, time), source, Prefix(source));
        Settle();
    }
    static QString Prefix(eEventLogSources source)
    {
        // Each source other than EVENT_LOG_SOURCE_TARVEX is given "Surface", the program and the
        // other touch screen included. That is why the centring case expects "Surface - two" for
        // an event of the other touch screen.
        return source == EVENT_LOG_SOURCE_TARVEX ? QStringLiteral("Tarvex") : QStringLiteral("Surface");
    }
    // The list box's rows, top first.
    QStringList Shown() const
    {
        QStringList rows;
        for (cAbstractListItem* item : mLogs->GetListbox()->GetItems())
            rows.append(item->GetDescription());
        return rows;
    }
    QString Selected() const
    {
        // No selection comes back as an empty string. It can't be mistaken for a row, because the
        // rows sent here carry a prefix and a dash in their description.
        cAbstractListItem* item = mLogs->GetListbox()->GetSelectedItem();
        return item ? item->GetDescription() : QString();
    }

    // Becomes null by itself if mForm deletes its child first, so neither Build nor TearDown can
    // delete the form twice.
    QPointer<cEventLogForm> mLogs;
};

// The cases of EventLogForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class EventLogFormBehaviour : public EventLogForm
{
};

TEST_P(EventLogForm, TheHistoryHidesPlainErrorsAndSkipsEvents_TheDetailedViewShowsAll)
{
    // The three events are one second apart and rows run newest first, so the expected lists read
    // backwards. In the history the plain error keeps its row but its text becomes "Internal
    // Error", the level 3 event has no row, and the explicit error shows its own text.
    Live(EVENT_LOG_SOURCE_TARVEX, EventLogger::eError, QStringLiteral("DSP watchdog"), cStart);
    Live(EVENT_LOG_SOURCE_TARVEX, 3, QStringLiteral("Channel renamed"), cStart.addSecs(1));
    Live(EVENT_LOG_SOURCE_TARVEX, EventLogger::eExplicitError, QStringLiteral("Fan failed"), cStart.addSecs(2));
    EXPECT_EQ(Shown(), (QStringList{"Tarvex - Fan failed", "Tarvex - Internal Error"}));
    Settle();
    EXPECT_TRUE(Gallery::Save(mLogs->grab().toImage(), QStringLiteral("UtilityGallery"),
                              QStringLiteral("EventLogHistory%1").arg(Suffix())));

    // Created only after the events were sent, so the count of 1 belongs to the single
    // ChangeFormType call.
    QSignalSpy changed(mLogs.data(), &cEventLogForm::FormTypeChanged);
    mLogs->ChangeFormType(EVENT_FORM_TYPE_DETAILED);
    EXPECT_EQ(changed.count(), 1);
    // Nothing is sent again after the switch: the form must have kept the level 3 event and the
    // error's real text while the history was showing.
    EXPECT_EQ(Shown(), (QStringList{"Tarvex - Fan failed", "Tarvex - Channel renamed", "Tarvex - DSP watchdog"}));
}

// The list and the button row where they were designed, the two buttons'
// looks and labels, and the six popups' titles, texts and buttons.
TEST_P(EventLogForm, TheListButtonsAndPopupsAreAsDesigned)
{
    // Places are written in design units with the scale passed beside them, so one table serves
    // both 1.0 and 1.5.
    ExpectPlacedAsDesigned(
        {
            {mLogs->GetListbox(), {"mListbox", 7, 7, 757, 450, nullptr, nullptr}},
            {mLogs->findChild<QWidget*>(QStringLiteral("layoutWidget")),
             {"layoutWidget", 155, 460, 471, 34, nullptr, nullptr}},
        },
        Scale());
    const struct
    {
        const char* mName;
        const char* mLabel;
    } buttons[] = {{"CopyToUSBButton", "Copy Logs To USB Key"}, {"ClearLogsButton", "Clear Logs"}};
    for (const auto& designed : buttons)
    {
        const auto* button = mLogs->findChild<cSwitchWidget*>(QLatin1String(designed.mName));
        // Has to be an ASSERT, which leaves the case at once, as the lines below dereference the
        // button.
        ASSERT_NE(nullptr, button) << designed.mName;
        EXPECT_EQ(QLatin1String(designed.mLabel), button->GetLabelText());
        EXPECT_TRUE(HasSwitchLook(button, QStringLiteral("MOMENTARY_DEFAULT"))) << designed.mName;
        EXPECT_EQ(QSize(At(180), At(30)), button->size()) << designed.mName;
    }

    const std::initializer_list<sDesignedButton> yesNo = {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}};
    const std::initializer_list<sDesignedButton> ok = {{"OK", "MOMENTARY_GREEN"}};
    // Adjacent literals join into one string, so a popup text breaks only where \n stands and not
    // where the source wraps. CopyingPopup is the one entry without buttons.
    ExpectPopupsAsDesigned(mLogs,
                           {
                               {"ClearLogsPopup", "Clear Logs?", "Permanently clear logs.\nContinue?", yesNo, false},
                               {"DeleteLogsPopup", "Delete Logs?", "Permanently delete logs.\nContinue?", yesNo, false},
                               {"CopyingPopup", "Copying", "This may take a few seconds...", {}, true},
                               {"RetrieveErrorPopup", "Error",
                                "There was a problem retrieving the\nlogs from the Tarvex.\nOnly the Surface and "
                                "TouchScreen\nlogs have been "
                                "copied to USB",
                                ok, false},
                               {"WriteErrorPopup", "Error", "There was a problem writing the logs to USB", ok, false},
                               {"NoSpaceErrorPopup", "Error",
                                "There is not enough space on the USB drive\nto export the event logs", ok, false},
                           });
}

TEST_P(EventLogFormBehaviour, EachSourceKeepsItsNewestHundredInBothViews)
{
    // The oldest event of all, from another source. With one cap shared by all sources it would be
    // the first to go; here it must stay as the bottom row.
    Live(EVENT_LOG_SOURCE_SURFACE, EventLogger::eHistory, QStringLiteral("surface"), cStart);
    // Sends event 0 to event 100 at 1 to 101 seconds after cStart. That is one more than the cap
    // of 100, so just event 0 drops out and event 100 ends on top.
    for (int event = 0; event < 101; ++event)
        Live(EVENT_LOG_SOURCE_TARVEX, EventLogger::eHistory, QStringLiteral("event %1").arg(event),
             cStart.addSecs(event + 1));
    EXPECT_EQ(mLogs->Rows(EVENT_FORM_TYPE_HISTORY, EVENT_LOG_SOURCE_TARVEX).size(), 100);
    // The view not shown is held to the cap as well.
    EXPECT_EQ(mLogs->Rows(EVENT_FORM_TYPE_DETAILED, EVENT_LOG_SOURCE_TARVEX).size(), 100);
    EXPECT_FALSE(Shown().contains(QStringLiteral("Tarvex - event 0")));
    EXPECT_EQ(Shown().first(), QStringLiteral("Tarvex - event 100"));
    EXPECT_EQ(Shown().last(), QStringLiteral("Surface - surface"));
    // 100 rows of the Tarvex plus the one of the Surface.
    EXPECT_EQ(Shown().size(), 101);
}

TEST_P(EventLogFormBehaviour, ARecentBatchShowsOnlyOnceItIsComplete)
{
    cEventLogAggregator* aggregator = mLogs->GetAggregator();
    // The false marks the batch as unfinished, so its event is held back and the list stays empty
    // even after settling.
    emit aggregator->RecentEventsOccurred({Event(EventLogger::eHistory, QStringLiteral("first"), cStart)}, false,
                                          EVENT_LOG_SOURCE_TARVEX, QStringLiteral("Tarvex"));
    Settle();
    EXPECT_TRUE(Shown().isEmpty());
    // Carries only "second", but true completes the batch and both rows appear. The staged part is
    // therefore added to and not replaced.
    emit aggregator->RecentEventsOccurred(
        {Event(EventLogger::eNotification, QStringLiteral("second"), cStart.addSecs(1))}, true, EVENT_LOG_SOURCE_TARVEX,
        QStringLiteral("Tarvex"));
    Settle();
    EXPECT_EQ(Shown(), (QStringList{"Tarvex - second", "Tarvex - first"}));
}

TEST_P(EventLogFormBehaviour, AClearHidesOlderHistoryAfterARestartButNotTheDetails)
{
    Live(EVENT_LOG_SOURCE_TARVEX, EventLogger::eHistory, QStringLiteral("before"), cStart);
    // The button only opens the question. Nothing is cleared until the positive answer arrives
    // through ActionPopupResult, which the case calls itself instead of pressing Yes.
    mLogs->ClearLogsButtonPressed();
    cPopupMessage* clear = mLogs->findChild<cPopupMessage*>(QStringLiteral("ClearLogsPopup"));
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(clear->IsDisplaying());
    clear->Close();
    mLogs->ActionPopupResult(clear, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(Shown().isEmpty());
    // The rest of the case depends on this file, as it is what carries the limit over to the next
    // form.
    ASSERT_TRUE(QFile::exists(cFileLocations::ClearHistoryTimeStamp()));

    // Stands for the restart: the new form has no rows, and the stamp written by the clear is
    // still there.
    Build();
    // The two events lie an hour either side of this moment. The stamp was written just before it,
    // so "old" is clearly earlier and "new" clearly later, however slowly the case runs.
    const QDateTime now = QDateTime::currentDateTime();
    emit mLogs->GetAggregator()->HistoricEventsOccurred(
        {Event(EventLogger::eHistory, QStringLiteral("old"), now.addSecs(-3600)),
         Event(EventLogger::eHistory, QStringLiteral("new"), now.addSecs(3600))},
        true, EVENT_LOG_SOURCE_TARVEX, QStringLiteral("Tarvex"));
    Settle();
    EXPECT_EQ(Shown(), (QStringList{"Tarvex - new"}));
    // The clear limit filters the history only; the detailed view still has the event from before
    // the clear.
    mLogs->ChangeFormType(EVENT_FORM_TYPE_DETAILED);
    EXPECT_EQ(Shown(), (QStringList{"Tarvex - new", "Tarvex - old"}));

    // A stamp that does not parse hides nothing.
    QFile stamp(cFileLocations::ClearHistoryTimeStamp());
    // Overwrites the valid stamp. The file is closed before Build so that the new form finds the
    // whole text on disk.
    ASSERT_TRUE(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stamp.write("not a time");
    stamp.close();
    Build();
    // The same "old" event that the valid stamp kept out of the history now gets its row.
    emit mLogs->GetAggregator()->HistoricEventsOccurred(
        {Event(EventLogger::eHistory, QStringLiteral("old"), now.addSecs(-3600))}, true, EVENT_LOG_SOURCE_TARVEX,
        QStringLiteral("Tarvex"));
    Settle();
    EXPECT_EQ(Shown(), (QStringList{"Tarvex - old"}));
}

TEST_P(EventLogFormBehaviour, ClearingOneSourceKeepsTheOthersShown)
{
    Live(EVENT_LOG_SOURCE_TARVEX, EventLogger::eHistory, QStringLiteral("tarvex"), cStart);
    Live(EVENT_LOG_SOURCE_SURFACE, EventLogger::eHistory, QStringLiteral("surface"), cStart.addSecs(1));
    // Comes straight from the aggregator, without the popup, and names one source. Only that
    // source's rows may go.
    emit mLogs->GetAggregator()->EventLogsCleared(EVENT_LOG_SOURCE_TARVEX);
    Settle();
    EXPECT_EQ(Shown(), (QStringList{"Surface - surface"}));
}

TEST_P(EventLogFormBehaviour, CentringPicksTheNewestErrorOfTheSourcesAsked)
{
    // Each event has its own source and a later time than the one before. "three" is newer than
    // "two" but is plain history, so it must not be picked as an error.
    Live(EVENT_LOG_SOURCE_SURFACE_LOCAL, EventLogger::eError, QStringLiteral("one"), cStart.addSecs(1));
    Live(EVENT_LOG_SOURCE_OTHER_TOUCH_SCREEN, EventLogger::eExplicitError, QStringLiteral("two"), cStart.addSecs(3));
    Live(EVENT_LOG_SOURCE_PROGRAM, EventLogger::eHistory, QStringLiteral("three"), cStart.addSecs(5));
    Live(EVENT_LOG_SOURCE_TARVEX, EventLogger::eExplicitError, QStringLiteral("tarvex"), cStart.addSecs(7));
    mLogs->CentreOnMostRecentError(EVENT_LOG_SOURCE_OTHER_TOUCH_SCREEN);
    EXPECT_EQ(Selected(), QStringLiteral("Surface - two"));
    mLogs->CentreOnMostRecentError(EVENT_LOG_SOURCE_TARVEX);
    EXPECT_EQ(Selected(), QStringLiteral("Tarvex - tarvex"));
    // No event was sent for this source. The selection left by the call before must be dropped,
    // not kept on the Tarvex row.
    mLogs->CentreOnMostRecentError(EVENT_LOG_SOURCE_SURFACE);
    EXPECT_TRUE(Selected().isEmpty());
    // Selects a row again, since the call above left none. Without this the check after
    // AboutToHideForm would pass even if hiding did nothing.
    mLogs->CentreOnMostRecentError(EVENT_LOG_SOURCE_TARVEX);
    mLogs->AboutToHideForm();
    EXPECT_TRUE(Selected().isEmpty());
}

TEST_P(EventLogFormBehaviour, TwoFormsRegisterTwoSetsOfClients)
{
    // Lives beside mLogs with a form name of its own, and is destroyed at the end of the case,
    // before TearDown deletes mLogs.
    cEventLogForm diagnostics(mServices, nullptr, "Diagnostics Event Log Form");
    const cTaggedEventLogClient* first = mLogs->GetAggregator()->Client(EVENT_LOG_SOURCE_PROGRAM);
    const cTaggedEventLogClient* second = diagnostics.GetAggregator()->Client(EVENT_LOG_SOURCE_PROGRAM);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each client is a network object of its own name: both are registered.
    EXPECT_STRNE(first->Client()->GetName(), second->Client()->GetName());
    EXPECT_TRUE(first->Client()->IsRegistered());
    EXPECT_TRUE(second->Client()->IsRegistered());
}

// The home screen's panel, as far as the form reaches it.
class cRecordingHome : public QWidget, public iHomeScreenForm, public iSystemInfoPanel
{
public:
    // One object plays both the home screen and its panel, so the call that the form makes through
    // the panel lands in mCleared here.
    iSystemInfoPanel* GetSystemInfoPanel() override { return this; }
    void ErrorReported(eEventLogSources) override {}
    void NotificationReported(eEventLogSources, const QString&, eScreenState) override {}
    void ClearErrorNotifications() override { ++mCleared; }
    int mCleared = 0;
};

TEST_P(EventLogFormBehaviour, ShowingTheLogClearsTheHomeScreensErrorNotices)
{
    cRecordingHome home;
    // The holder is given the address of a local object, so it has to be reset to null before the
    // case ends. The reset below also sets up the second half, where there is no home screen.
    mHolder->SetHomeScreen(&home);
    mLogs->AboutToShowForm();
    EXPECT_EQ(home.mCleared, 1);
    mHolder->SetHomeScreen(nullptr);
    mLogs->AboutToShowForm();
    EXPECT_EQ(home.mCleared, 1) << "without a home screen nothing is asked";
}

// A row's font is the list box's pick by the row's state; in each of them
// the longest weekday fits the weekday column, 70 design pixels wide.
TEST_P(EventLogForm, EveryWeekdayFitsItsColumnInEveryRowFont)
{
    // The cast drops any fraction: 70 at scale 1.0 and 105 at 1.5.
    const int column = int(70 * GetParam());
    const cSortedListboxWidget* list = mLogs->GetListbox();
    const struct
    {
        const char* mState;
        const sFontStyle& mStyle;
    } rows[] = {{"selected", list->GetSelectedFontStyle()},
                {"normal", list->GetNormalFontStyle()},
                {"touched", list->GetTouchedFontStyle()}};
    for (const auto& row : rows)
    {
        ASSERT_NE(row.mStyle.mFont, nullptr) << row.mState;
        const QFontMetrics metrics(row.mStyle.mFont->mFont);
        // Qt numbers the days from 1 for Monday to 7 for Sunday. The names come from the system's
        // locale, so the widths measured depend on the language of the machine.
        for (int day = 1; day <= 7; ++day)
            EXPECT_LE(metrics.horizontalAdvance(QLocale::system().dayName(day, QLocale::LongFormat)), column)
                << row.mState << ": " << QLocale::system().dayName(day, QLocale::LongFormat).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, EventLogForm, ::testing::Values(1.0, 1.5));
// The derived fixture is a suite of its own to GoogleTest and isn't covered by the line above;
// without this its cases would not run.
INSTANTIATE_TEST_SUITE_P(DesignScale, EventLogFormBehaviour, ::testing::Values(1.0));
} // namespace EventLogFormTesting
