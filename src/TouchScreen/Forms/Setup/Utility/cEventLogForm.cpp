/*
 * Collects log events from several sources into one sorted list, with a short history view and a
 * detailed view, and exports the logs to a USB drive as an archive. The aggregator's queued
 * signals bring live events, which go straight into the lists, and older ones in batches, which
 * are staged until their last batch and then merged. The form owns the rows while the list box
 * only refers to them, so rows leave the list box before they are deleted in bulk. An export runs
 * from the button through the aggregator to LogsFinishedCopyingToUSB, with mCopying telling
 * whether one is under way and a watchdog ending one that stalls.
 */
#include "TouchScreen/Forms/Setup/Utility/cEventLogForm.h"

#include "Common/Archive/cArchiveManager.h"
#include "Common/Archive/cArchiveProgressListener.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cEventLogger.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sTraceEvent.h"
#include "KVNet/EventLog/DiskUtilities.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/Dialog/UnitBootStatus.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/EventLogs/cEventLogAggregator.h"
#include "TouchScreen/Core/EventLogs/cTaggedEventLogClient.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "TouchScreen/Forms/Setup/Utility/cEventLogListItem.h"
#include "TouchScreen/Forms/Setup/Utility/cSortedListboxWidget.h"
#include "TouchScreen/Forms/Setup/Utility/cTouchScreenCalibration.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObjectBase.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObjectBase.h"
#include "ZEMCommon/Services/cUSBHotPlugFileManager.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/cUIFirmwareVersions.h"
#include "ZEMCommon/TouchScreen/UIManagers/RemoteUnits.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace EventLogFormDetail
{
const char* const cInternalError = "Internal Error";

// Null and items of another class count as no error, because qobject_cast gives null for them.
bool IsError(const cAbstractListItem* item)
{
    const auto* row = qobject_cast<const cEventLogListItem*>(item);
    return row && (row->GetLevel() == EventLogger::eError || row->GetLevel() == EventLogger::eExplicitError);
}

// The newest error of a list: searched from its end.
cAbstractListItem* Candidate(const QList<cAbstractListItem*>& list)
{
    for (auto row = list.crbegin(); row != list.crend(); ++row)
        if (IsError(*row))
            return *row;
    return nullptr;
}

// Stricter than SurfaceLinked by the boot status, which must be 0. A surface with accepted
// firmware but another status still counts as linked, yet the form then gets no list driver and
// hides the clear button.
bool SurfaceUsable(const iUIStyles& styles)
{
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface && surface->GetBootStatus() == 0 && surface->IsFirmwareVersionAccepted();
}

// Without an accepted surface the aggregator has no link to it, so the
// surface's own log folder is copied instead.
bool SurfaceLinked(const iUIStyles& styles)
{
    const cSurfaceDiscovery* discovery = styles.SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface && surface->IsFirmwareVersionAccepted();
}

// Modes 0 to 5 index the table; a negative mode or one from 6 up gives the fallback text instead
// of reading past the end.
const char* MainMixModeName(int mode)
{
    static const char* const names[] = {"None", "LR", "LR+Msum", "LR+M", "L C R", "5.1 Surround"};
    return mode >= 0 && mode < int(sizeof(names) / sizeof(names[0])) ? names[mode] : "Unknown or Invalid";
}

// Only builds the path; nothing is created on disk.
QString ExportFolderEntry(const char* name)
{
    return cFileLocations::EventExportParentDirectory() + QDir::separator() + QLatin1String(name);
}

// Copies the plain files and folders below source into destination. Links
// are never followed (a link to a folder above would copy without end) and
// the nesting is bounded, so nothing outside source is read.
bool CopyDirectoryRecursively(const QString& source, const QString& destination, QString& error, int depth = 0)
{
    // The first call has depth 0, so a folder exactly cMaximumCopyDepth levels below the source is
    // still copied and the next level down fails the whole copy.
    if (depth > cEventLogForm::cMaximumCopyDepth)
    {
        error = QStringLiteral("Folder '%1' is nested too deeply").arg(source);
        return false;
    }
    const QDir from(source);
    // Subfolders are copied before this folder's own files. Hidden entries are not listed, as
    // QDir::Hidden is not asked for.
    const QFileInfoList folders = from.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders)
    {
        if (!CopyDirectoryRecursively(source + QDir::separator() + folder.fileName(),
                                      destination + QDir::separator() + folder.fileName(), error, depth + 1))
            return false;
    }
    // A recursive call may have made this folder already, since mkpath also creates missing
    // parents. A source that does not exist lists nothing, so it leaves an empty destination and
    // returns true.
    if (!QFileInfo::exists(destination) && !QDir().mkpath(destination))
    {
        error = QStringLiteral("Failed to create directory '%1'").arg(destination);
        return false;
    }
    const QFileInfoList files = from.entryInfoList(QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo& file : files)
    {
        const QString target = destination + QDir::separator() + file.fileName();
        QFile copied(file.absoluteFilePath());
        // QFile::copy does not overwrite, so a file already at the target ends the copy with
        // false. What was copied up to then stays.
        if (!copied.copy(target))
        {
            error = QStringLiteral("Failed to copy file '%1' to '%2' %3")
                        .arg(file.absoluteFilePath(), target, copied.errorString());
            return false;
        }
    }
    return true;
}

// The archive's progress in the copying popup's bar.
class cCopyProgress : public cArchiveProgressListener
{
public:
    explicit cCopyProgress(cPopupMessage* popup)
        : mPopup(popup)
    {
    }
    // Turns bytes or entries done into a percentage: 512 of 2048 gives 25. A total of 0 or less is
    // skipped, which avoids a division by zero, and a done above total is held at 100 so that it
    // fits the byte.
    void ProgressUpdate(long long done, long long total) override
    {
        if (total > 0)
            mPopup->UpdateProgress(UBYTE(std::min<long long>(100, done * 100 / total)));
    }
    void Finished() override { mPopup->UpdateProgress(100); }

private:
    cPopupMessage* mPopup;
};
} // namespace EventLogFormDetail

using namespace EventLogFormDetail;

// Signals from the aggregator and its clients are connected as queued, so their slots run only
// once control is back in the event loop. That is why Link may be called here before the watchdog
// and the popups exist.
cEventLogForm::cEventLogForm(cTouchScreenServices& services, QWidget* parent, const char* aggregatorName)
    : cFormBase(parent)
    , mServices(services)
{
    cUIServices::Attach(this, &services);
    setObjectName(QStringLiteral("EventLogForm"));
    mHelpKey = QStringLiteral("EventLogs");
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    const cTouchScreenFontManager* fonts = cTouchScreenServices::StylesFor(this).TouchScreenFonts();
    // No font, in red: the list's inactive rows.
    const sFontStyle inactive;
    mListbox->SetFontStyles(fonts->Style(cTouchScreenFontManager::STYLE_EVENT_LIST_SELECTED),
                            fonts->Style(cTouchScreenFontManager::STYLE_EVENT_LIST_NORMAL),
                            fonts->Style(cTouchScreenFontManager::STYLE_EVENT_LIST_TOUCHED), inactive);
    mListbox->SetInverted(true);

    // The view is chosen before events can arrive, because ShownList picks the rows to display by
    // it.
    mFormType = EVENT_FORM_TYPE_HISTORY;
    InitialiseNodeEventLists();

    // Made without a parent, so the destructor deletes it. A null name selects the default one.
    mAggregator = new cEventLogAggregator(aggregatorName ? aggregatorName : cDefaultAggregatorName);
    connect(mAggregator, &cEventLogAggregator::EventOccurred, this, &cEventLogForm::EventSlot, Qt::QueuedConnection);
    connect(mAggregator, &cEventLogAggregator::RecentEventsOccurred, this, &cEventLogForm::RecentEventsSlot,
            Qt::QueuedConnection);
    connect(mAggregator, &cEventLogAggregator::HistoricEventsOccurred, this, &cEventLogForm::HistoricEventsSlot,
            Qt::QueuedConnection);
    connect(mAggregator, &cEventLogAggregator::EventLogsCleared, this, &cEventLogForm::ClearLogs, Qt::QueuedConnection);
    connect(mAggregator, &cEventLogAggregator::AllEventLogsCopied, this, &cEventLogForm::LogsFinishedCopyingToUSB,
            Qt::QueuedConnection);
    mAggregator->Link(true, true);

    // A copy's watchdog: each client's report is progress.
    mFreeSpace = &DetermineFreeDiskSpace;
    // Single shot: it fires once after a full interval without a report, and each report starts
    // the interval again.
    mCopyWatchdog = new QTimer(this);
    mCopyWatchdog->setSingleShot(true);
    mCopyWatchdog->setInterval(cCopyWatchdogMs);
    connect(mCopyWatchdog, &QTimer::timeout, this, &cEventLogForm::CopyStalled);
    // Sources from EVENT_LOG_SOURCE_PROGRAM up are asked for a client; one without a client is
    // passed over.
    for (int source = EVENT_LOG_SOURCE_PROGRAM; source < cSources; ++source)
        if (cTaggedEventLogClient* client = mAggregator->Client(eEventLogSources(source)))
        {
            connect(client, &cTaggedEventLogClient::EventLogsCopied, this, &cEventLogForm::CopyMadeProgress,
                    Qt::QueuedConnection);
            connect(client, &cTaggedEventLogClient::EventLogsReceived, this, &cEventLogForm::CopyMadeProgress,
                    Qt::QueuedConnection);
        }
    // Losing either unit during a copy ends the copy at once, without waiting for the watchdog.
    if (iRemoteUnits* units = cUIManagerHolder::GetRemoteUnits())
        if (cRemoteUnitSignals* notifier = units->GetConnectionNotifier())
        {
            connect(notifier, &cRemoteUnitSignals::DedodUriDisconnected, this,
                    &cEventLogForm::UnitDisconnectedDuringCopy);
            connect(notifier, &cRemoteUnitSignals::SurfaceDisconnected, this,
                    &cEventLogForm::UnitDisconnectedDuringCopy);
        }

    // Read once while the form is built. A surface that becomes usable later does not add the list
    // driver or bring back the clear button.
    const bool surfaceUsable = SurfaceUsable(mServices.GetStyles());
    if (surfaceUsable)
    {
        mListDriver = new cListboxControlDriverWrapper(mListbox, "Event Log List", mServices.GetControllers(),
                                                       cListboxControlDriverWrapper::DELTA_DRIVER);
        mListDriver->setParent(this);
    }

    const cUSBHotPlugFileManager* usb = mServices.GetUSBHotPlugFileManager();
    // Without a hot-plug manager the copy button stays off, as no signal would ever turn it on.
    mCopyToUSBButton->setEnabled(usb && usb->IsUSBPresent());
    if (usb)
        connect(usb, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cEventLogForm::USBHotplugChanged);

    SetSwitchWidgetStyleAndFonts(mCopyToUSBButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mCopyToUSBButton->SetLabelText(tr("Copy Logs To USB Key"));
    connect(mCopyToUSBButton, &cSwitchWidget::Released, this, &cEventLogForm::CopyLogsToUSBPressed);
    SetSwitchWidgetStyleAndFonts(mClearLogsButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mClearLogsButton->SetLabelText(tr("Clear Logs"));
    connect(mClearLogsButton, &cSwitchWidget::Released, this, &cEventLogForm::ClearLogsButtonPressed);
    if (!surfaceUsable)
        mClearLogsButton->hide();

    CreatePopups();
    // The permission is tied to the two buttons, not to the list of events.
    new cPermissionBlockingWidget(mCopyToUSBButton, this, eUserPermissionUtility);
    new cPermissionBlockingWidget(mClearLogsButton, this, eUserPermissionUtility);
    CreateSetupMenuPopup();
}

cEventLogForm::~cEventLogForm()
{
    // The aggregator goes first, so it sends nothing more while the lists are taken apart. The
    // list box is emptied before the rows are deleted because it holds pointers to them.
    delete mAggregator;
    mAggregator = nullptr;
    mListbox->RemoveAllItems();
    ConfigFormParts::DeletePopups(
        {mClearPopup, mDeletePopup, mCopyingPopup, mRetrieveErrorPopup, mWriteErrorPopup, mNoSpaceErrorPopup});
    // The staged lists are included: rows whose last batch has not come belong to the form too.
    for (tLists* lists :
         {&mHistory, &mRecentHistory, &mHistoricHistory, &mDetailed, &mRecentDetailed, &mHistoricDetailed})
        DeleteEventLogEnteries(lists->values());
}

void cEventLogForm::CreateUI()
{
    resize(780, 527);
    mListbox = new cSortedListboxWidget(this);
    mListbox->setObjectName(QStringLiteral("mListbox"));
    mListbox->setGeometry(7, 7, 757, 450);
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("layoutWidget"));
    holder->setGeometry(155, 460, 471, 34);
    auto* row = new QHBoxLayout(holder);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(2);
    row->setContentsMargins(0, 3, 0, 0);
    auto button = [&](const char* name) {
        auto* made = new cSwitchWidget(holder);
        made->setObjectName(QLatin1String(name));
        made->setFixedSize(180, 30);
        return made;
    };
    mCopyToUSBButton = button("mCopyToUSBButton");
    row->addWidget(mCopyToUSBButton);
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    mClearLogsButton = button("mClearLogsButton");
    row->addWidget(mClearLogsButton);
}

void cEventLogForm::CreatePopups()
{
    auto make = [&](const char* name, const QString& title, const QString& text, const sButtonDetail* buttons,
                    eMessageIcon icon, bool progress, bool formReceives) {
        auto* popup =
            new cPopupMessage(this, title, text, buttons, icon, true, true, formReceives ? this : nullptr, progress);
        popup->setObjectName(QLatin1String(name));
        return popup;
    };
    mClearPopup = make("ClearLogsPopup", tr("Clear Logs?"), tr("Permanently clear logs.\nContinue?"), PM_YES_NO,
                       QUESTION_ICON, false, false);
    mDeletePopup = make("DeleteLogsPopup", tr("Delete Logs?"), tr("Permanently delete logs.\nContinue?"), PM_YES_NO,
                        QUESTION_ICON, false, false);
    // This popup has no buttons, so the user cannot dismiss it; each way a copy can end must close
    // it in code.
    mCopyingPopup = make("CopyingPopup", tr("Copying"), QStringLiteral("This may take a few seconds..."), PM_NO_BUTTONS,
                         INFORMATION_ICON, true, false);
    mRetrieveErrorPopup =
        make("RetrieveErrorPopup", tr("Error"),
             tr("There was a problem retrieving the\nlogs from the Tarvex.\nOnly the Surface and TouchScreen\nlogs "
                "have been copied to USB"),
             PM_OK_ONLY, ERROR_ICON, false, true);
    mWriteErrorPopup = make("WriteErrorPopup", tr("Error"), tr("There was a problem writing the logs to USB"),
                            PM_OK_ONLY, ERROR_ICON, false, true);
    mNoSpaceErrorPopup = make("NoSpaceErrorPopup", tr("Error"),
                              tr("There is not enough space on the USB drive\nto export the event logs"), PM_OK_ONLY,
                              ERROR_ICON, false, true);
}

void cEventLogForm::CreateSetupMenuPopup()
{
    // This runs after the constructor has scaled the form's children, so the sizes are multiplied
    // here by hand: a factor of 1.5 turns 300 by 100 into 450 by 150.
    const double s = cScreenScaling::GetScalingFactor();
    mSetupMenu = new cFormContextMenu(QSize(int(std::lround(300 * s)), int(std::lround(100 * s))), this,
                                      tr("Event Logs"), Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->SetMenuPanelTitle(tr("Event Logs"));
    mSetupMenu->mHelpKey = QStringLiteral("Event Logs");
    mOptions = new cHistoryFormOptions(mSetupMenu->GetMenuPanel());
    AddChildForm(mOptions);
    mOptions->setGeometry(0, 0, int(300 * s), int(100 * s));
    mSetupMenu->mCloseInterface = mOptions;
    connect(mOptions, &cHistoryFormOptions::RequestClose, mSetupMenu,
            qOverload<>(&cFormContextMenu::ExternalCloseRequest));
    connect(mOptions, &cHistoryFormOptions::ChangeFormState, this, &cEventLogForm::ChangeFormType);
}

// operator[] inserts an empty list for a missing key, which is the whole effect of the bare
// expression in the loop.
void cEventLogForm::InitialiseNodeEventLists()
{
    for (int source = 0; source <= EVENT_LOG_SOURCE_SETTINGS_TOUCH_SCREEN; ++source)
        for (tLists* lists :
             {&mHistory, &mRecentHistory, &mHistoricHistory, &mDetailed, &mRecentDetailed, &mHistoricDetailed})
            (*lists)[eEventLogSources(source)];
}

// Any view other than the detailed one gives the history rows. The reference is to the form's own
// list, whose rows may be deleted at the next event, so pointers from it should not be kept.
const QList<cAbstractListItem*>& cEventLogForm::Rows(eEventFormType view, eEventLogSources source)
{
    return view == EVENT_FORM_TYPE_DETAILED ? mDetailed[source] : mHistory[source];
}

bool cEventLogForm::CompareLessThan(cAbstractListItem* a, cAbstractListItem* b)
{
    // The leading :: is needed: without it the name would find this member and call itself without
    // end.
    return ::CompareLessThan(a, b);
}

void cEventLogForm::DeleteEventLogEnteries(QList<QList<cAbstractListItem*>> lists)
{
    for (const QList<cAbstractListItem*>& list : lists)
        qDeleteAll(list);
}

// Makes the history view's row for an event, or null when its level does not belong there; such an
// event appears in the detailed view only. The caller takes ownership of the row.
cAbstractListItem* cEventLogForm::HistoryItem(sTraceEvent event, const QString& prefix, bool historic)
{
    switch (event.mLevel)
    {
    case EventLogger::eHistory:
    case EventLogger::eNotification:
    case EventLogger::eExplicitError:
        break;
    case EventLogger::eError:
        // The event was passed by value, so its text can be replaced here while the detailed row
        // keeps the original. Clearing the whole buffer first leaves no remains of the longer text
        // behind the new one. An eExplicitError keeps its own wording.
        std::memset(event.mText, 0, sizeof(event.mText));
        std::strcpy(event.mText, cInternalError);
        break;
    default:
        return nullptr;
    }
    return new cEventLogListItem(event, prefix, historic);
}

// One event can make two separate rows, one per view, so each view can drop its own without
// touching the other. The new rows are appended without sorting the source's lists; the list box
// is sorted in SyncToMainList.
void cEventLogForm::EventSlot(sTraceEvent Event, eEventLogSources Source, QString Prefix)
{
    mDetailed[Source].append(new cEventLogListItem(Event, Prefix, false));
    if (cAbstractListItem* item = HistoryItem(Event, Prefix, false))
        mHistory[Source].append(item);
    PruneList(Source, false);
    SyncToMainList(Source);
    if (cAbstractListItem* selected = mListbox->GetSelectedItem())
        mListbox->SetSelectedItem(selected);
}

// Batches gather in the staged lists and stay out of sight until one carries the end flag, so
// three batches cost one merge and one sort instead of three. Live events that come in between go
// directly into the main lists and are put in order by that sort.
void cEventLogForm::RecentEventsSlot(QList<sTraceEvent> EventList, bool EndOfRecentHistory, eEventLogSources Source,
                                     QString Prefix)
{
    for (const sTraceEvent& event : EventList)
        mRecentDetailed[Source].append(new cEventLogListItem(event, Prefix, false));
    for (const sTraceEvent& event : EventList)
        if (cAbstractListItem* item = HistoryItem(event, Prefix, false))
            mRecentHistory[Source].append(item);
    if (EndOfRecentHistory)
        SyncRecentHistoryComplete(Source);
}

void cEventLogForm::HistoricEventsSlot(QList<sTraceEvent> EventList, bool EndOfHistory, eEventLogSources Source,
                                       QString Prefix)
{
    // Detailed rows are kept whatever their age; the clear time below applies to the history view
    // alone.
    for (const sTraceEvent& event : EventList)
        mHistoricDetailed[Source].append(new cEventLogListItem(event, Prefix, true));
    // Read from the file once per batch, not once per event.
    const QDateTime limit = ClearLimit();
    for (const sTraceEvent& event : EventList)
    {
        cAbstractListItem* item = HistoryItem(event, Prefix, true);
        if (!item)
            continue;
        // The comparison is strict, so an event at exactly the stamped time is kept. The cast
        // holds because HistoryItem makes no other type of row.
        if (static_cast<cEventLogListItem*>(item)->GetDateTime() < limit)
            delete item;
        else
            mHistoricHistory[Source].append(item);
    }
    if (EndOfHistory)
        SyncHistoryComplete(Source);
}

// Events before this moment count as cleared from the history view. With no readable file the
// result is the start of 1970, so later events all pass.
QDateTime cEventLogForm::ClearLimit() const
{
    QDateTime limit = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    QFile file(cFileLocations::ClearHistoryTimeStamp());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return limit;
    // The read is bounded, and text from the first zero byte on is cut off before parsing, so
    // padding after the stamp does not spoil it.
    QByteArray bytes = file.read(cTimeStampReadLimit);
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(bytes), Qt::TextDate);
    // A stamp that does not parse hides nothing.
    return stamp.isValid() ? stamp : limit;
}

// Moves the rows from the staged lists into the main ones. The staged lists are cleared without
// deleting, since the same pointers now belong to the main lists. Sorting is asked for because
// older events are appended behind newer live ones.
void cEventLogForm::SyncStaged(tLists& history, tLists& detailed, eEventLogSources Source)
{
    mHistory[Source].append(history[Source]);
    history[Source].clear();
    mDetailed[Source].append(detailed[Source]);
    detailed[Source].clear();
    PruneList(Source, true);
    SyncToMainList(Source);
}

void cEventLogForm::SyncRecentHistoryComplete(eEventLogSources Source)
{
    SyncStaged(mRecentHistory, mRecentDetailed, Source);
}

void cEventLogForm::SyncHistoryComplete(eEventLogSources Source)
{
    SyncStaged(mHistoricHistory, mHistoricDetailed, Source);
}

// Null for a form type with no list of its own; callers then leave the list box without rows from
// this source.
QList<cAbstractListItem*>* cEventLogForm::ShownList(eEventLogSources Source)
{
    switch (mFormType)
    {
    case EVENT_FORM_TYPE_HISTORY:
        return &mHistory[Source];
    case EVENT_FORM_TYPE_DETAILED:
        return &mDetailed[Source];
    default:
        return nullptr;
    }
}

void cEventLogForm::PruneView(QList<cAbstractListItem*>& list, bool Sort, bool shown)
{
    // A stable sort keeps rows that compare equal in the order they arrived.
    if (Sort)
        std::stable_sort(list.begin(), list.end(), CompareLessThan);
    // The order runs from oldest to newest, so the front is dropped first: with cMaximumEntries
    // plus 3 rows, the first 3 go. The cap holds for each source and view, not for the list box as
    // a whole.
    while (list.size() > cMaximumEntries)
    {
        cAbstractListItem* oldest = list.takeFirst();
        if (shown)
            mListbox->RemoveItemLater(oldest);
        delete oldest;
    }
}

void cEventLogForm::PruneList(eEventLogSources Source, bool Sort)
{
    QList<cAbstractListItem*>* shown = ShownList(Source);
    if (!shown)
        return;
    // Both views are held to their cap, so the one not shown cannot grow
    // without bound while events keep coming.
    PruneView(mHistory[Source], Sort, shown == &mHistory[Source]);
    PruneView(mDetailed[Source], Sort, shown == &mDetailed[Source]);
    mListbox->UpdateList();
}

// Adds the rows of the shown view that the list box does not hold yet, so calling it again makes
// no duplicates. All sources share the one list box, and its sort is what mixes their rows by
// order.
void cEventLogForm::SyncToMainList(eEventLogSources Source)
{
    if (const QList<cAbstractListItem*>* shown = ShownList(Source))
        for (cAbstractListItem* item : *shown)
            if (!mListbox->ContainsItem(item))
                mListbox->AddItemLater(item);
    mListbox->SortList();
    mListbox->UpdateList();
}

// Rebuilds the display after the caller has emptied the list box. All sources are pruned first, so
// rows beyond the cap are not added just to be removed again.
void cEventLogForm::ResyncAllSources()
{
    for (int source = 0; source < cSources; ++source)
        PruneList(eEventLogSources(source), true);
    for (int source = 0; source < cSources; ++source)
        SyncToMainList(eEventLogSources(source));
}

void cEventLogForm::ChangeFormType(eEventFormType FormType)
{
    // Set before the rows are rebuilt, because ResyncAllSources selects them through ShownList.
    // The label follows the view, as the button hides rows in one and deletes the logs in the
    // other.
    mFormType = FormType;
    if (FormType == EVENT_FORM_TYPE_HISTORY)
        mClearLogsButton->SetLabelText(tr("Clear Logs"));
    else if (FormType == EVENT_FORM_TYPE_DETAILED)
        mClearLogsButton->SetLabelText(tr("Delete Logs"));
    if (mOptions)
        mOptions->SetFormType(FormType);
    emit FormTypeChanged(FormType);
    // The old view's rows stay in their lists and are only taken off the display, so switching
    // back needs no new data.
    mListbox->RemoveAllItems();
    ResyncAllSources();
}

void cEventLogForm::ClearLogsButtonPressed()
{
    if (mFormType == EVENT_FORM_TYPE_DETAILED)
        mDeletePopup->Display();
    else if (mFormType == EVENT_FORM_TYPE_HISTORY)
        mClearPopup->Display();
}

// Results other than the positive one change nothing here.
void cEventLogForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (result != MESSAGE_RESULT_POSITIVE_ACTION)
        return;
    if (popup == mClearPopup)
    {
        // Clearing affects the history rows only; the detailed ones remain. The stamp written
        // below keeps the cleared events out when historic ones are delivered again.
        mListbox->RemoveAllItems();
        for (QList<cAbstractListItem*>& list : mHistory)
        {
            qDeleteAll(list);
            list.clear();
        }
        ClearLogsTimeStamp();
        ResyncAllSources();
    }
    else if (popup == mDeletePopup)
    {
        // Only the request is made here. The rows go when the aggregator reports a source as
        // cleared and ClearLogs runs for it.
        mAggregator->RemoveAllEvents();
    }
    else if (popup == mRetrieveErrorPopup || popup == mWriteErrorPopup || popup == mNoSpaceErrorPopup)
    {
        popup->Close();
    }
}

// Drops one source's rows from both views. The list box is emptied completely first, because it
// holds pointers to rows that are about to be deleted.
void cEventLogForm::ClearLogs(eEventLogSources Source)
{
    mListbox->RemoveAllItems();
    for (tLists* lists : {&mDetailed, &mHistory})
    {
        QList<cAbstractListItem*>& list = (*lists)[Source];
        qDeleteAll(list);
        list.clear();
    }
    // The other sources' rows come back at once, not at their next event.
    ResyncAllSources();
}

void cEventLogForm::ClearLogsTimeStamp()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QString path = cFileLocations::ClearHistoryTimeStamp();
    // The folder may not exist yet, and opening the file would not create it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
    {
        KV_ERR("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    // Written in the same Qt::TextDate form that ClearLimit parses; the two must change together.
    stream << now.toString(Qt::TextDate);
}

void cEventLogForm::CentreOnMostRecentError(eEventLogSources Source)
{
    const bool detailed = mFormType == EVENT_FORM_TYPE_DETAILED;
    // A source out of range, or a view without a list, clears the selection instead of leaving an
    // old one.
    if (Source < 0 || Source >= cSources || !ShownList(Source))
    {
        mListbox->SetSelectedItem(nullptr);
        return;
    }
    tLists& lists = detailed ? mDetailed : mHistory;
    cAbstractListItem* choice = nullptr;
    // The sources from SURFACE_LOCAL to PROGRAM are treated as one group: asking for any of them
    // selects the newest error of them all. If their latest errors are from 10:01 and 10:05, the
    // 10:05 row is chosen; on a tie the earlier source keeps it.
    if (Source >= EVENT_LOG_SOURCE_SURFACE_LOCAL && Source <= EVENT_LOG_SOURCE_PROGRAM)
    {
        for (int source = EVENT_LOG_SOURCE_SURFACE_LOCAL; source <= EVENT_LOG_SOURCE_PROGRAM; ++source)
        {
            cAbstractListItem* candidate = Candidate(lists[eEventLogSources(source)]);
            if (candidate && (!choice || CompareLessThan(choice, candidate)))
                choice = candidate;
        }
    }
    else
    {
        choice = Candidate(lists[Source]);
    }
    mListbox->SetSelectedItem(choice);
}

void cEventLogForm::AboutToShowForm()
{
    // The errors the home screen announced are being read: its notices go.
    const iUIShellForms* forms = mServices.GetShellForms();
    if (auto* home = dynamic_cast<iHomeScreenForm*>(forms ? forms->GetHomeScreen() : nullptr))
        if (iSystemInfoPanel* panel = home->GetSystemInfoPanel())
            panel->ClearErrorNotifications();
    cFormBase::AboutToShowForm();
}

void cEventLogForm::AboutToHideForm()
{
    mListbox->DeSelect();
    cFormBase::AboutToHideForm();
}

void cEventLogForm::USBHotplugChanged(bool USBPresent)
{
    // Only the button changes here. A copy already running looks for the drive itself when the
    // logs have been gathered.
    mCopyToUSBButton->setEnabled(USBPresent);
}

void cEventLogForm::SetCopyWatchdogMs(int milliseconds)
{
    // If the watchdog is running, QTimer starts it again with the new interval.
    mCopyWatchdog->setInterval(milliseconds);
}

void cEventLogForm::CopyLogsToUSBPressed()
{
    // A second press during a copy is ignored, so there is one export at a time.
    if (mCopying)
        return;
    mCopyingPopup->UpdateProgress(0);
    mCopyingPopup->Display();
    mCopying = true;
    // When nothing started, the aggregator has no copy to give up, hence the false passed on.
    if (!mAggregator->SafeCopyLogFiles())
    {
        AbandonCopy("no copy of the event logs started", false);
        return;
    }
    mCopyWatchdog->start();
}

void cEventLogForm::CopyMadeProgress()
{
    // start() on a running timer begins the interval anew, so a long copy survives as long as no
    // single gap reaches the limit. The test keeps a late report from waking the watchdog after
    // the copy has ended.
    if (mCopying)
        mCopyWatchdog->start();
}

void cEventLogForm::CopyStalled()
{
    if (mCopying)
        AbandonCopy("no progress copying the event logs", true);
}

void cEventLogForm::UnitDisconnectedDuringCopy()
{
    if (mCopying)
        AbandonCopy("a unit disconnected while copying the event logs", true);
}

// Ends a copy that cannot finish and tells the user. The parameter started says whether the
// aggregator must be told to give up its part.
void cEventLogForm::AbandonCopy(const char* why, bool started)
{
    KV_ERR("Event logs not copied to USB: %s", why);
    // Once this is false, a completion signal still waiting in the queue is ignored by
    // LogsFinishedCopyingToUSB.
    mCopying = false;
    mCopyWatchdog->stop();
    if (started)
        mAggregator->AbandonCopy();
    if (mCopyingPopup->IsDisplaying())
        mCopyingPopup->Close();
    mWriteErrorPopup->Display();
}

bool cEventLogForm::WriteArchive(const QString& archivePath)
{
    // Only below the drive's own folder: a drive gone while the flag still
    // says present has no folder, and nothing is made in its place.
    const cUSBHotPlugFileManager* usb = mServices.GetUSBHotPlugFileManager();
    const QString drive = usb ? usb->GetUSBFolder() : QString();
    if (drive.isEmpty() || !QFileInfo(drive).isDir())
    {
        KV_ERR("The USB drive's folder %s is not there", qPrintable(drive));
        return false;
    }
    // The listener lives on the stack, so it is valid for the duration of this call only.
    cCopyProgress progress(mCopyingPopup);
    return cArchiveManager::ArchiveDirectory(cFileLocations::EventExportParentDirectory(), archivePath,
                                             cArchiveManager::eCompressionGzip, &progress);
}

// Second half of the export, run when the aggregator has gathered the logs: adds the system
// information, packs the export folder onto the drive, tidies up and reports. A call after the
// copy was abandoned does nothing.
void cEventLogForm::LogsFinishedCopyingToUSB(bool ReceivedRemoteLogs)
{
    if (!mCopying)
        return;
    mCopying = false;
    mCopyWatchdog->stop();
    const cUSBHotPlugFileManager* usb = mServices.GetUSBHotPlugFileManager();
    if (!usb || !usb->IsUSBPresent())
    {
        // The drive went while the logs were gathered: nothing to write to.
        KV_ERR("Event logs not copied to USB: the USB drive is gone");
        mCopyingPopup->Close();
        mWriteErrorPopup->Display();
        return;
    }
    // The extra files go into the export folder before the archive is made, since the archive
    // packs that folder as it stands.
    DumpSystemInfo();
    if (!SurfaceLinked(mServices.GetStyles()))
    {
        // A failure here is only logged, and the export goes on with the logs it has.
        QString error;
        if (!CopyDirectoryRecursively(QDir::cleanPath(cFileLocations::SurfaceEventLogDirectory()),
                                      ExportFolderEntry("Surface"), error))
            KV_ERR("%s", qPrintable(error));
    }
    // The time is written with hyphens because colons are not allowed in file names on FAT drives:
    // five past nine becomes 09-05-00.
    const QString archivePath =
        usb->GetUSBFolder() + cFileLocations::USBEventLogArchive().arg(
                                  QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
    const bool written = WriteArchive(archivePath);
    bool full = false;
    if (!written)
    {
        // The free space is measured before the partial archive is removed; removing it first
        // would make room and hide that the drive was full.
        full = mFreeSpace(usb->GetUSBFolder()) == 0;
        if (QFileInfo::exists(archivePath) && !QFile::remove(archivePath))
            KV_ERR("Error removing bad archive file");
    }
    SyncFS();
    // Leftovers would be packed into the next archive, and the next folder copy would fail on
    // files that already exist.
    QDir(cFileLocations::EventExportParentDirectory()).removeRecursively();
    mCopyingPopup->Close();
    // A complete export shows no further popup. An archive without the remote logs brings the
    // retrieval message, and a failed one brings either the space or the write message.
    if (written && !ReceivedRemoteLogs)
        mRetrieveErrorPopup->Display();
    else if (!written)
        (full ? mNoSpaceErrorPopup : mWriteErrorPopup)->Display();
}

void cEventLogForm::DumpSystemInfo()
{
    QFile file(ExportFolderEntry(cSystemInfoFileName));
    // Without this file the export still goes on, just lacking the system information.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    iRemoteUnits* units = cUIManagerHolder::GetRemoteUnits();
    const auto* tarvex =
        dynamic_cast<const cDedodUriDiscoveryObjectBase*>(units ? units->GetRemoteDedodUriDiscoveryObject() : nullptr);
    const auto* surface =
        dynamic_cast<const cSurfaceDiscoveryObjectBase*>(units ? units->GetRemoteSurfaceDiscoveryObject() : nullptr);
    sSystemInfo info;
    info.mTarvexConnected = tarvex != nullptr;
    info.mSurfaceConnected = surface != nullptr;
    info.mVersions = cUIFirmwareVersions(mServices.GetStyles()).GetAllVersionInfo();
    if (surface)
        info.mSurfaceState = QString::fromLatin1(surface->GetReportedSurfaceApplicationStateDescription());
    if (tarvex)
        info.mTarvexHardwareState = UnitBootStatusText(tarvex->GetBootStatus());
    // With no remote Tarvex the configuration comes from this computer's own discovery, if that
    // was made. The connection flags are set from the remote units alone, so the report can say
    // "Not connected" and still list a mixer configuration.
    const cDedodUriDiscoveryObjectBase* configured = tarvex;
    if (!configured)
        if (const cDiscovery* own = cTouchScreenServices::StylesFor(this).EngineDiscoveryIfMade())
            configured = own->GetDedodUriDiscoveryObject();
    if (configured)
    {
        info.mMixer = &configured->GetMixerConfiguration();
        info.mInputs = &configured->GetInputConfiguration();
    }
    QTextStream out(&file);
    WriteSystemInfo(out, info);
}

// Writes from info alone and asks no other object, so the caller must keep the mixer and input
// settings it points to alive during the call.
void cEventLogForm::WriteSystemInfo(QTextStream& out, const sSystemInfo& info)
{
    // The line ends are spelled out because the file is opened without QIODevice::Text and gets no
    // translation.
    const char* const end = "\r\n";
    out << "System Info" << end << "===========" << end;
    const char* connection = info.mTarvexConnected ? (info.mSurfaceConnected ? "Tarvex and Surface" : "Tarvex only")
                                                   : (info.mSurfaceConnected ? "Surface only!" : "Not connected");
    out << "Vantor connection: " << connection << end;
    out << info.mVersions << end;
    if (info.mSurfaceConnected)
        out << "Surface State: " << info.mSurfaceState << end << end;
    // Both settings are needed for the rest. If one is missing the report stops here, without the
    // hardware state as well.
    if (!info.mMixer || !info.mInputs)
    {
        out << "Could not get Input or Mixer configuration" << end;
        return;
    }
    if (info.mTarvexConnected)
        out << "Tarvex Hardware State:" << end << info.mTarvexHardwareState << end;
    out << end << "Mixer Configuration" << end << "===================" << end;
    const sMixerConfigurationSettings& mixer = *info.mMixer;
    // The int casts in this block make the stream print a number even where a field is a byte,
    // which would otherwise come out as a character.
    out << "Number of PAFLs: " << int(mixer.mNumberOfPAFLs) << end;
    out << "Number of Mono Groups: " << int(mixer.mNumberOfMonoGroups) << end;
    out << "Number of Stereo Groups: " << int(mixer.mNumberOfStereoGroups) << end;
    out << "Number of Mono FX Sends: " << int(mixer.mNumberOfMonoFXSends) << end;
    out << "Number of Stereo FX Sends: " << int(mixer.mNumberOfStereoFXSends) << end;
    out << "Number of Mono Auxes: " << int(mixer.mNumberOfMonoAuxes) << end;
    out << "Number of Stereo Auxes: " << int(mixer.mNumberOfStereoAuxes) << end;
    out << "Main Mix Mode: " << MainMixModeName(int(mixer.mMainMixMode)) << end;
    out << "Main LR channels are " << (mixer.mMainLRStereo ? "Stereo" : "Mono") << end;
    out << "Number of Mono Matrix: " << int(mixer.mNumberOfMonoMatrices) << end;
    out << "Number of Stereo Matrix: " << int(mixer.mNumberOfStereoMatrices) << end;
    out << end << "Input Stereo Configuration" << end << "==========================" << end;
    // Inputs are numbered from 1 in the report: pair 0 is written as 1/2 and pair 3 as 7/8.
    for (int pair = 0; pair < cNumberOfInputPairs; ++pair)
        out << "Inputs " << 2 * pair + 1 << "/" << 2 * pair + 2
            << (info.mInputs->mPairIsStereo[pair] ? " are stereo" : " are mono") << end;
}

void cEventLogForm::RunTouchScreenTest()
{
    auto* calibration = new cTouchScreenCalibration(this);
    // Connected before the test is started, so a finish reported during the call is not missed.
    connect(calibration, &cTouchScreenCalibration::TouchscreenCalibrationFinished, this,
            &cEventLogForm::TouchscreenCalibrationFinished);
    calibration->RunTouchScreenCalibration(cTouchScreenCalibration::eTestTouchScreen);
}

// The exit code is not looked at: the results are copied whatever it was. They go into the export
// folder, so the next archive made from that folder contains them.
void cEventLogForm::TouchscreenCalibrationFinished(int)
{
    QString error;
    if (!CopyDirectoryRecursively(
            cTouchScreenCalibration::GetWorkingDirectory(cTouchScreenCalibration::eTestTouchScreen),
            ExportFolderEntry("TouchScreen"), error))
        KV_ERR("%s", qPrintable(error));
}
