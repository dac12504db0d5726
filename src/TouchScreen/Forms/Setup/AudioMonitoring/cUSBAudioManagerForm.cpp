/*
 * Shows and steers playback, recording and formatting on a USB key. The network object calls a
 * hidden adapter, which forwards to the form; ApplyState turns a state number into widget settings
 * through the cStates table. A transport button locks the controls with LockForCommand and sends
 * its command or moves the selection, and the controls come free when a state is applied with
 * unlock true. Selections travel both ways, so mReportSelection and mTrackSkipped mark where a
 * change came from. The channel strips and record meters follow the USB sockets through their own
 * signals, apart from the states.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/cUSBAudioManagerForm.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/UsbAudio/cUSBAudioFormBase.h"
#include "TouchScreen/Core/UsbAudio/cUSBAudioTouchScreenNetObject.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/AudioMonitoringParts.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cUSBAudioFileListWidgetPainter.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Controls/cZEMSlider.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Popups/cProgressBar.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTimer>

#include <algorithm>

using namespace AudioMonitoringParts;

// What the bridge drives, handed on to the form.
class cUSBAudioFormAdapter : public cUSBAudioFormBase
{
public:
    explicit cUSBAudioFormAdapter(cUSBAudioManagerForm* form)
        : cUSBAudioFormBase(form)
        , mForm(form)
    {
        // The adapter is itself a widget belonging to the form; unless hidden, Qt would show it
        // together with the form.
        hide();
    }
    // The overrides pass their arguments on unchanged and keep no state of their own. A new call
    // from the bridge needs its override here and the matching method in the form.
    void NoKeyState() override { mForm->NoKeyState(); }
    void KeyIncompatibleState() override { mForm->KeyIncompatibleState(); }
    void CheckingFileSystemState() override { mForm->CheckingFileSystemState(); }
    void InvalidFileSystemState() override { mForm->InvalidFileSystemState(); }
    void BuildingRecFolderState() override { mForm->BuildingRecFolderState(); }
    void BuildingPlayFolderState() override { mForm->BuildingPlayFolderState(); }
    void ChangingFolderState() override { mForm->ChangingFolderState(); }
    void NoPlaybackFileSetState(bool unlock) override { mForm->NoPlaybackFileSetState(unlock); }
    void InvalidFileState() override { mForm->InvalidFileState(); }
    void StoppedState(bool unlock) override { mForm->StoppedState(unlock); }
    void PausedState(bool unlock) override { mForm->PausedState(unlock); }
    void PlayingState(bool unlock) override { mForm->PlayingState(unlock); }
    void RecordArmingState() override { mForm->RecordArmingState(); }
    void RecordingArmedState(bool unlock) override { mForm->RecordingArmedState(unlock); }
    void RecordingState(bool unlock) override { mForm->RecordingState(unlock); }
    void FormattingState() override { mForm->FormattingState(); }
    void ResettingState() override { mForm->ResettingState(); }
    void SetTimeRemainingLabelVisible(bool visible) override { mForm->SetTimeRemainingLabelVisible(visible); }
    void SetPausedLabelVisible(bool visible) override { mForm->SetPausedLabelVisible(visible); }
    void SetArmedLabelVisible(bool visible) override { mForm->SetArmedLabelVisible(visible); }
    void SetFormatLabelsVisible(bool visible) override { mForm->SetFormatLabelsVisible(visible); }
    void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode) override { mForm->PlaybackModeInitSlot(mode); }
    void AddFileToPlayList(QString name) override { mForm->AddFileToPlayList(name); }
    void AddFileToRecList(QString name) override { mForm->AddFileToRecList(name); }
    void TotalTrackTimeSlot(UWORD seconds) override { mForm->TotalTrackTimeSlot(seconds); }
    void TimeElapsedSlot(UWORD seconds) override { mForm->TimeElapsedSlot(seconds); }
    void TimeRemainingSlot(UWORD seconds) override { mForm->TimeRemainingSlot(seconds); }
    void SampleRateAndBitDepthSlot(ULONG rate, UWORD bits) override { mForm->SampleRateAndBitDepthSlot(rate, bits); }
    void PlaybackSeekPosUpdate(float position) override { mForm->PlaybackSeekPosUpdate(position); }
    void SetTrackTitleText(QString title) override { mForm->SetTrackTitleText(title); }
    void SetFormatPercentElapsed(UBYTE percent) override { mForm->SetFormatPercentElapsed(percent); }
    void DiskFull(bool full) override { mForm->DiskFull(full); }
    void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index) override
    {
        mForm->UpdateCurrentFileListSlot(folder, index);
    }

private:
    // Not owned. The form makes the adapter and hands itself in, so the pointer is used without a
    // check.
    cUSBAudioManagerForm* mForm;
};

namespace
{
constexpr char cUSBTraceSource[] = "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm";
constexpr char cUSBTitled[] = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr char cUSBPlain[] = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
// The touch screen's font style of the blinking labels, which the file
// titles are measured with.
constexpr int cBlinkLabelFont = 14;
// The I/O screen and its USB patching pages.
constexpr int cIOScreenTFTState = 3;
// Which page an assign button opens follows the direction of the sockets: playback enters through
// input sockets, so its button opens the input page, while recording is fed through output sockets
// and opens the output page.
constexpr int cUSBOutputPatchingScreen = 7;
constexpr int cUSBInputPatchingScreen = 8;

// What a screen state shows: K keeps, D disables, E enables.
enum eKeep : signed char
{
    K = -1,
    D = 0,
    E = 1
};
// The lists: K kept, D disabled, E enabled, R disabled and released, X emptied.
enum eLists : signed char
{
    LK = -1,
    LD = 0,
    LE = 1,
    LR = 2,
};
// One extra step a row can ask for. ApplyState runs it after the row's first settings and before
// the unlock part, so the unlock part has the last word where both touch the same control.
enum eExtra : unsigned char
{
    eNone,
    eDisconnect,
    eShowLoaded,
    ePausedBlink,
    eArmingTexts,
    eArmedBlink,
    eRemainingLabel,
    eFormatLabels,
    // Only the skip buttons usable.
    eSkipOnly,
};
// The fields down to mExtra apply each time the state is applied. Those after mUnlock count only
// when the row has mUnlock set and the caller passes unlock true.
struct sStateRow
{
    // Holds the source text only, as a constexpr table cannot hold a translation; ApplyState
    // translates it when the state is applied.
    const char* mStatus;
    bool mLock;
    eKeep mFormat;
    bool mClear;
    bool mSliderOff;
    eLists mLists;
    bool mEmptyLists;
    eExtra mExtra;
    // With unlock true: transport (playPause, record, stop, skip), -1 for
    // the stopped rule, then Format, lists and the buttons (stop, play,
    // record), player and recorder; mUnlock false: nothing more.
    bool mUnlock;
    // Playing has {1, 0, 1, 1}: play/pause, stop and skip are allowed, record is not. Only the
    // first value is tested for -1.
    signed char mTransport[4];
    eKeep mUnlockFormat;
    eLists mUnlockLists;
    // A first value of -1 leaves all three button states as they are.
    signed char mButtons[3];
    // Copied as plain numbers into mPlayerState and mRecorderState, so they have to agree with the
    // PLAYER_ and RECORDER_ constants. A player of -1 leaves both untouched, whatever the recorder
    // column holds.
    signed char mPlayer;
    signed char mRecorder;
};

// clang-format off
constexpr sStateRow cStates[cUSBAudioManagerForm::cNumberOfStates] = {
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "USB - Unplugged"),        true,  D, true,  true,  LK, true,  eDisconnect,     false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Error - Key Incompatible"), true, D, true,  true,  LK, false, eNone,           false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Checking File System..."), true, K, false, false, LK, false, eNone,           false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Error - Invalid File System"), true, E, false, false, LK, false, eNone,       false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Building Record Folder..."), true, D, false, false, LR, false, eNone,         false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Building Play Folder..."), true, D, false, false, LR, false, eNone,           false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Changing Folder State"),  true,  D, true,  true,  LK, false, eNone,           false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "No Playback File Set"),   false, K, true,  true,  LK, false, eNone,           true, {0, 1, 0, 0}, E, LE, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Invalid File"),           false, E, true,  true,  LE, false, eSkipOnly,       false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Stopped"),                false, K, false, false, LK, false, eShowLoaded,     true, {-1, 1, 0, 1}, E, LE, {1, 0, 0}, 0, 0},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Paused"),                 false, K, false, false, LK, false, ePausedBlink,    true, {1, 0, 1, 0}, D, LE, {0, 0, 0}, 2, 0},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Playing"),                false, K, false, false, LK, false, eNone,           true, {1, 0, 1, 1}, D, LE, {0, 1, 0}, 1, 0},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Arming..."),              true,  D, false, true,  LK, false, eArmingTexts,    false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Armed"),                  false, K, false, false, LK, false, eArmedBlink,     true, {1, 0, 1, 0}, D, LR, {1, 0, 1}, 0, 1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Recording"),              false, K, false, false, LK, false, eRemainingLabel, true, {0, 0, 1, 0}, D, LR, {0, 1, 1}, 1, 1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Formatting..."),          true,  D, true,  true,  LK, true,  eFormatLabels,   false, {}, K, LK, {-1, -1, -1}, -1, -1},
    {QT_TRANSLATE_NOOP("cUSBAudioManagerForm", "Resetting..."),           true,  D, true,  true,  LK, false, eNone,           false, {}, K, LK, {-1, -1, -1}, -1, -1},
};
// clang-format on

cTextDisplay* Text(QWidget* parent, const char* name, QRect geometry, const QString& text, Qt::Alignment alignment)
{
    // The geometry is in unscaled layout units, as in the rest of the building code. The
    // constructor scales the finished children once, so a label made later would have to be scaled
    // by its maker.
    auto* label = new cTextDisplay(text, Font(cBlinkLabelFont), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->SetAlignment(alignment);
    return label;
}

// The button acts through its Released signal, connected in ConnectSignals; the state it shows is
// set from code by ApplyState and SetButtonStates.
cSwitchWidget* Transport(QWidget* parent, const char* name, QRect geometry, const char* style)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->SetMomentary(true);
    button->SetStyle(QString::fromLatin1(style), false);
    return button;
}
} // namespace

// The order of the steps matters: the adapter before the network object that takes it, widgets
// before their signals, the whole layout before scaling, and the strips after it.
cUSBAudioManagerForm::cUSBAudioManagerForm(const cTouchScreenServices& services, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
{
    setObjectName(QStringLiteral("USBAudioManagerForm"));
    mHelpKey = QStringLiteral("USBAudio");
    mAdapter = new cUSBAudioFormAdapter(this);
    {
        // Created under the same lock the destructor takes to delete it, so dispatch cannot reach
        // the network object while it is being built.
        cSyscallPollLocker lock;
        // The surface's prefix: its object name of nothing.
        mUSBNetObject = new cUSBAudioTouchScreenNetObject(mAdapter, cUSBAudioTouchScreenNetObject::cDefaultName,
                                                          SurfaceObjectName(this, ""));
        // As a child it would be deleted by Qt as well. The destructor deletes it earlier, which
        // also takes it off the form's list of children, so it is not freed twice.
        mUSBNetObject->setParent(this);
    }
    resize(773, 510);
    setStyleSheet(QStringLiteral("font: 11pt \"Swis721 BlkCn BT\";"));
    cZEMScreenScaling::ScaleWidget(this);
    CreateUI();
    // Connected only after CreateUI. The mode combo is set to its first entry there, and with the
    // signal already connected that default could be sent to the network object as if the user had
    // chosen it.
    ConnectSignals();
    CreatePopupMessages();
    SetupPlaybackDestinationPanel();
    SetupRecordSourcePanel();
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // The folder tabs' bar is as long as its fixed-width tabs need at the
    // screen's scaling already: scaled again with the layout, it would run
    // past its panel with the tabs spread along it.
    mFolderTabWidget->GetTabBar()->UpdateFixedDimension();
    // A strip sizes and places itself at the screen's scaling: made before
    // the layout is scaled, it would be scaled a second time.
    PlaybackLeftSocketAssignmentChanged();
    PlaybackRightSocketAssignmentChanged();
    RecordLeftSocketAssignmentChanged();
    RecordRightSocketAssignmentChanged();
    // Until this line mCurrentList is null, which SetTransportControlsEnabled and
    // UpdateNavigationButtons take to mean that there is no list to skip through.
    mCurrentList = mPlayList;
    // Picks up the disk state the network object already has; later changes arrive through the
    // adapter.
    DiskFull(mUSBNetObject->IsDiskFull());
    // The audio settings' right, as on the other pages of the Audio tab.
    mPermissionOverlay = new cPermissionBlockingWidget(this, eUserPermissionAudioSettings);
}

cUSBAudioManagerForm::~cUSBAudioManagerForm()
{
    // The lists delete their entries only when cleared.
    ClearPlayList();
    // Both lists are cleared while mUSBNetObject still exists, because SelectedFileChanged uses it
    // without a null check.
    ClearRecList();
    // The bridge is a network object: it goes under the dispatch lock,
    // before the page it drives.
    cSyscallPollLocker lock;
    delete mUSBNetObject;
    // SetTransportControlsEnabled tests this pointer, so it must not keep the address of the
    // deleted object.
    mUSBNetObject = nullptr;
    // Still under the lock, so that no meter value is delivered to the widgets while the form
    // comes apart.
    mRecordLeftMeterDriver->Unlink();
    mRecordRightMeterDriver->Unlink();
}

// Builds the widgets in their resting look: format widgets and blinking labels hidden, timers
// given an interval but not started, and the seek slider off. The panels for playback destination
// and record source are added later by their own methods, inside the main panel made here.
void cUSBAudioManagerForm::CreateUI()
{
    mMainPanel = MakePanel(this, "mMainPanel", QRect(7, 7, 430, 488), cUSBTitled, QString());
    mDiskPanel = MakePanel(this, "mDiskPanel", QRect(446, 7, 320, 488), cUSBTitled, tr("USB Drive"));

    mPlayList = new cZEMListboxWidget(this);
    mPlayList->setObjectName(QStringLiteral("mPlayList"));
    mRecList = new cZEMListboxWidget(this);
    mRecList->setObjectName(QStringLiteral("mRecList"));
    mFolderTabWidget = new cTabWidget(mDiskPanel);
    mFolderTabWidget->setObjectName(QStringLiteral("mFolderTabWidget"));
    mFolderTabWidget->setGeometry(10, 45, 300, 330);
    mFolderTabGroup = new cTabGroup();
    mFolderTabGroup->AddTab(tr("Play Folder"), mPlayList);
    mFolderTabGroup->AddTab(tr("Rec Folder"), mRecList);
    mFolderTabWidget->Init(UWORD(32), 0, cTabWidgetStyles::GetTopEdgeShortTabWidgetStyle());
    mFolderTabWidget->AddTabGroup(mFolderTabGroup);
    mFolderTabWidget->ShowTabGroup(mFolderTabGroup);

    mFormattingLabel =
        Text(mDiskPanel, "mFormattingLabel", QRect(60, 170, 200, 30), tr("Formatting..."), Qt::AlignCenter);
    mFormattingProgressBar = new cProgressBar(mDiskPanel, 1);
    mFormattingProgressBar->setObjectName(QStringLiteral("mFormattingProgressBar"));
    mFormattingProgressBar->setGeometry(40, 210, 240, 25);
    mFormattingProgressBar->setMaximum(100);
    mFormatPercentLabel = Text(mDiskPanel, "mFormatPercentLabel", QRect(60, 240, 200, 30), QString(), Qt::AlignCenter);
    // The three appear together through SetFormatLabelsVisible, in the space the lists otherwise
    // fill.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mFormattingLabel, mFormattingProgressBar, mFormatPercentLabel})
        widget->hide();
    mFormatButton = MakeButton(mDiskPanel, "mFormatButton", QRect(107, 440, 105, 31), "MOMENTARY_RED", tr("Format"));
    // Stays unusable until a state's row enables it, for example Stopped applied with unlock true.
    mFormatButton->setEnabled(false);
    // SetFormatLabelsVisible starts and stops this timer, and IsFormatLabelBlinking reports
    // whether it runs.
    mFormatLabelTimer = new QTimer(this);
    mFormatLabelTimer->setInterval(cBlinkMs);

    mFileNameText =
        Text(mMainPanel, "mFileNameText", QRect(15, 45, 400, 30), QString(), Qt::AlignLeft | Qt::AlignVCenter);
    mPausedLabel = Text(mMainPanel, "mPausedLabel", QRect(200, 80, 60, 20), tr("Paused"), Qt::AlignCenter);
    mArmedLabel = Text(mMainPanel, "mArmedLabel", QRect(340, 80, 60, 20), tr("Armed"), Qt::AlignCenter);
    mPausedLabel->hide();
    mArmedLabel->hide();
    mReverseTrackButton =
        Transport(mMainPanel, "mReverseTrackButton", QRect(15, 100, 58, 44), "TRANSPORT_SKIP_BACKWARD_BUTTON");
    mForwardTrackButton =
        Transport(mMainPanel, "mForwardTrackButton", QRect(78, 100, 58, 44), "TRANSPORT_SKIP_FORWARD_BUTTON");
    mStopTrackButton = Transport(mMainPanel, "mStopTrackButton", QRect(141, 100, 58, 44), "TRANSPORT_STOP_BUTTON");
    mPlayPauseButton = Transport(mMainPanel, "mPlayPauseButton", QRect(204, 100, 58, 44), "TRANSPORT_PLAY_BUTTON");
    mRecordButton = Transport(mMainPanel, "mRecordButton", QRect(342, 100, 58, 44), "TRANSPORT_RECORD_BUTTON");
    mPausedLabelTimer = new QTimer(this);
    mPausedLabelTimer->setInterval(cBlinkMs);
    mArmedLabelTimer = new QTimer(this);
    mArmedLabelTimer->setInterval(cBlinkMs);

    mPlaybackSeekSlider = new cZEMSlider(mMainPanel);
    mPlaybackSeekSlider->setObjectName(QStringLiteral("mPlaybackSeekSlider"));
    mPlaybackSeekSlider->setGeometry(15, 155, 400, 20);
    mPlaybackSeekSlider->setOrientation(Qt::Horizontal);
    // The seek methods read maximum() instead of assuming 100, so a finer range needs a change in
    // this line only.
    mPlaybackSeekSlider->setRange(0, 100);
    SliderOff();
    mTimeElapsedText =
        Text(mMainPanel, "mTimeElapsedText", QRect(15, 180, 120, 25), QString(), Qt::AlignLeft | Qt::AlignVCenter);
    mTimeRemainingLabel = Text(mMainPanel, "mTimeRemainingLabel", QRect(220, 180, 100, 25), tr("Remaining:"),
                               Qt::AlignLeft | Qt::AlignVCenter);
    mTimeRemainingLabel->hide();
    mTimeRemainingText =
        Text(mMainPanel, "mTimeRemainingText", QRect(320, 180, 95, 25), QString(), Qt::AlignRight | Qt::AlignVCenter);
    mSampleRateAndBitDepthText = Text(mMainPanel, "mSampleRateAndBitDepthText", QRect(15, 215, 180, 35), QString(),
                                      Qt::AlignLeft | Qt::AlignVCenter);
    mPlaybackModeCombo = new cListSelectionWidget(mMainPanel);
    mPlaybackModeCombo->setObjectName(QStringLiteral("mPlaybackModeCombo"));
    mPlaybackModeCombo->Init(this, this, Font(cValueFont), Font(cTouchScreenFontManager::STYLE_LIST_SELECTED),
                             Font(cTouchScreenFontManager::STYLE_LIST_NORMAL),
                             Font(cTouchScreenFontManager::STYLE_LIST_TOUCHED),
                             Font(cTouchScreenFontManager::STYLE_LIST_INACTIVE));
    mPlaybackModeCombo->setGeometry(200, 215, 215, 35);
    mPlaybackModeCombo->setFixedHeight(35);
    // The order of the entries is the order of eUSBAudioPlaybackMode: the index is cast straight
    // to the mode in PlaybackModeComboChanged and back in PlaybackModeInitSlot. An entry put in
    // between would shift the modes after it, and the limit of 3 in both methods would have to
    // grow.
    for (const char* mode :
         {QT_TR_NOOP("Play Single"), QT_TR_NOOP("Play All"), QT_TR_NOOP("Repeat Single"), QT_TR_NOOP("Repeat All")})
        mPlaybackModeCombo->AddItem(tr(mode), false);
    mPlaybackModeCombo->SetCurrentIndex(0);

    // Held to the end of the method, so the three drivers are created without dispatch running in
    // between.
    cSyscallPollLocker lock;
    mPlayListDriver =
        new cListboxControlDriverWrapper(mPlayList, "USB Audio Manager Play List Box", mServices.GetControllers(),
                                         cListboxControlDriverWrapper::DELTA_DRIVER);
    mRecListDriver =
        new cListboxControlDriverWrapper(mRecList, "USB Audio Manager Rec List Box", mServices.GetControllers(),
                                         cListboxControlDriverWrapper::DELTA_DRIVER);
    mPlaybackModeComboDriver =
        new cListboxControlDriverWrapper(mPlaybackModeCombo->GetUserControl(), "USB Audio Play Mode Combo",
                                         mServices.GetControllers(), cListboxControlDriverWrapper::INDEX_DRIVER);

    mStopTrackButton->SetState(1);
    mPlayPauseButton->SetState(0);
    mRecordButton->SetState(0);
    mPlayerState = PLAYER_STOPPED;
    mRecorderState = RECORDER_IDLE;
    SetTransportControlsEnabled(false, false, false, false);
    SetUSBStatusText("");
}

void cUSBAudioManagerForm::ConnectSignals()
{
    // The buttons act when released, not when touched.
    connect(mReverseTrackButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::BackButtonPressed);
    connect(mStopTrackButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::StopButtonPressed);
    connect(mPlayPauseButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::PlayPauseButtonPressed);
    connect(mForwardTrackButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::ForwardButtonPressed);
    connect(mRecordButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::RecordButtonPressed);
    connect(mFormatButton, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::FormatButtonPressed);
    connect(mPlayList, &cListboxWidget::SelectedItemChanged, this, &cUSBAudioManagerForm::SelectedPlayFileChanged);
    connect(mRecList, &cListboxWidget::SelectedItemChanged, this, &cUSBAudioManagerForm::SelectedRecFileChanged);
    // Dragging only previews the time, and the position is sent once, on release. Qt emits
    // sliderMoved only while the handle is held, and PlaybackSeekPosUpdate leaves a held handle
    // alone, so incoming positions do not set off the preview.
    connect(mPlaybackSeekSlider, &QSlider::sliderReleased, this, &cUSBAudioManagerForm::PlaybackSeekSliderReleased);
    connect(mPlaybackSeekSlider, &QSlider::sliderMoved, this, &cUSBAudioManagerForm::PlaybackSeekSliderMoved);
    connect(mPlaybackModeCombo, &cListSelectionWidget::CurrentIndexChanged, this,
            &cUSBAudioManagerForm::PlaybackModeComboChanged);
    connect(mPausedLabelTimer, &QTimer::timeout, this, &cUSBAudioManagerForm::PausedLabelTimerTimeout);
    connect(mArmedLabelTimer, &QTimer::timeout, this, &cUSBAudioManagerForm::ArmedLabelTimerTimeout);
    connect(mFormatLabelTimer, &QTimer::timeout, this, &cUSBAudioManagerForm::FormatLabelTimerTimeout);
}

void cUSBAudioManagerForm::CreatePopupMessages()
{
    // Made once and displayed again for each question; the answer comes back through
    // ActionPopupResult.
    mFormatPopup = new cPopupMessage(
        this, tr("Format"), tr("This will delete everything on your USB key.") + QLatin1Char('\n') + tr("Continue?"),
        PM_OK_CANCEL, WARNING_ICON, true, true, nullptr, false);
}

// Expects text in the local 8-bit encoding, as it decodes with fromLocal8Bit; callers that hold a
// QString convert it with toLocal8Bit first. The text becomes the main panel's title, so state
// names and the full-disk message replace one another and the last call wins.
void cUSBAudioManagerForm::SetUSBStatusText(const char* text)
{
    mStatusText = QString::fromLocal8Bit(text);
    mMainPanel->SetTitle(mStatusText, UBYTE(Truncated(32)), Qt::Horizontal, Qt::AlignHCenter);
}

// Empties only what is on show. mCurrentFileName and mTotalTimeText keep their values, which is
// how the Stopped state can put the loaded file's name and length back afterwards.
void cUSBAudioManagerForm::ClearTexts()
{
    for (cTextDisplay* text : {mFileNameText, mTimeElapsedText, mTimeRemainingText, mSampleRateAndBitDepthText})
        text->SetText(QString());
}

void cUSBAudioManagerForm::SliderOff()
{
    mPlaybackSeekSlider->setEnabled(false);
    mPlaybackSeekSlider->hide();
}

// Applies a row in two parts. With state Playing and unlock false only the status text changes and
// the controls stay as they were, locked if a command locked them. With unlock true play/pause,
// stop and skip are allowed, Format is disabled, the lists are enabled, the play button shows 1
// and the other two 0, and player and recorder become 1 and 0.
void cUSBAudioManagerForm::ApplyState(int state, bool unlock)
{
    // The number indexes cStates directly, so the rows must stand in the order of the state
    // values. A number outside the table is traced and changes nothing.
    if (state < 0 || state >= cNumberOfStates)
    {
        DebugErrTrace(cUSBTraceSource, __LINE__, __PRETTY_FUNCTION__, "Unknown USB audio state %d", state);
        return;
    }
    const sStateRow& row = cStates[state];
    // The context must be spelled as in the QT_TRANSLATE_NOOP marks; otherwise the lookup fails
    // and Qt returns the untranslated text.
    SetUSBStatusText(QCoreApplication::translate("cUSBAudioManagerForm", row.mStatus).toLocal8Bit().constData());
    // Set for the unplugged and the formatting state, where the entries no longer stand for files
    // that can be played.
    if (row.mEmptyLists)
    {
        ClearPlayList();
        ClearRecList();
    }
    // Done before the extra step and the unlock part, either of which may enable some of these
    // controls again.
    if (row.mLock)
        SetTransportControlsEnabled(false, false, false, false);
    if (row.mFormat != K)
        mFormatButton->setEnabled(row.mFormat == E);
    // Follows each of the two places that change the Format button. Playing, for instance, keeps
    // the button here and disables it only in the unlock part, so without the second call a
    // question opened while Stopped would stay on the screen.
    CloseFormatQuestionWhenDisabled();
    if (row.mClear)
        ClearTexts();
    // A row with mSliderOff hides the slider as well as disabling it. Stopped and Paused leave its
    // visibility alone and only prevent dragging.
    if (row.mSliderOff)
        SliderOff();
    else if (state == eUSBAudioStopped || state == eUSBAudioPaused)
        mPlaybackSeekSlider->setEnabled(false);
    // Release is asked for only together with disabling, so that a controller does not go on
    // holding a list that can no longer be used.
    if (row.mLists == LR)
        SetFileListsEnabled(false, true);
    else if (row.mLists == LE)
        SetFileListsEnabled(true, false);
    switch (row.mExtra)
    {
    case eDisconnect:
        // The controller manager may be missing, in which case there is nothing to disconnect.
        if (cExternalControllerManager* controllers = mServices.GetControllers())
            controllers->DisconnectCurrentWidget();
        break;
    case eShowLoaded:
        // The name was kept by UpdateCurrentFileListSlot and the length by TotalTrackTimeSlot.
        // Both are shown again with the elapsed time back at 00:00:00, since the texts may hold
        // the values of the last playback.
        mFileNameText->SetText(mCurrentFileName);
        mTimeRemainingText->SetText(mTotalTimeText);
        mTimeElapsedText->SetText(CalculateTimeString(0));
        break;
    case ePausedBlink:
        // The rows only switch blinking on. Leaving the state does not end it; that takes a call
        // with false, and the same holds for the armed and format labels.
        SetPausedLabelVisible(true);
        break;
    case eArmingTexts:
        mTimeElapsedText->SetText(QString());
        mTimeRemainingText->SetText(QString());
        break;
    case eArmedBlink:
        // The label is shown without a new value; the number beside it comes with
        // TimeRemainingSlot.
        mTimeRemainingLabel->show();
        mTimeElapsedText->SetText(CalculateTimeString(0));
        SetArmedLabelVisible(true);
        break;
    case eRemainingLabel:
        mTimeRemainingLabel->show();
        break;
    case eFormatLabels:
        SetFormatLabelsVisible(true);
        break;
    case eSkipOnly:
        // With an invalid file the user can still move to a neighbour but not play, record or
        // stop. The row does not lock the transport, so this call alone decides what is usable.
        SetTransportControlsEnabled(false, false, false, true);
        break;
    case eNone:
        break;
    }
    // With unlock false the row has had its say, and whatever LockForCommand disabled stays
    // disabled.
    if (!row.mUnlock || !unlock)
        return;
    // The Stopped rule: play and skip need a file selected in one of the two lists, whereas
    // recording needs none. Stop is off because nothing is running.
    if (row.mTransport[0] < 0)
    {
        const bool selection = mPlayList->GetSelectedIndex() >= 0 || mRecList->GetSelectedIndex() >= 0;
        SetTransportControlsEnabled(selection, true, false, selection);
    }
    else
        SetTransportControlsEnabled(row.mTransport[0] != 0, row.mTransport[1] != 0, row.mTransport[2] != 0,
                                    row.mTransport[3] != 0);
    // Paused, Playing, Armed and Recording disable Format here, while Stopped and No Playback File
    // Set enable it.
    if (row.mUnlockFormat != K)
        mFormatButton->setEnabled(row.mUnlockFormat == E);
    CloseFormatQuestionWhenDisabled();
    if (row.mUnlockLists == LE)
        SetFileListsEnabled(true, false);
    else if (row.mUnlockLists == LR)
        SetFileListsEnabled(false, true);
    // Must come after SetTransportControlsEnabled, which sets the state of all five buttons to 0
    // and would wipe these values.
    if (row.mButtons[0] >= 0)
    {
        mStopTrackButton->SetState(UBYTE(row.mButtons[0]));
        mPlayPauseButton->SetState(UBYTE(row.mButtons[1]));
        mRecordButton->SetState(UBYTE(row.mButtons[2]));
    }
    // Tested on its own, apart from the buttons; the row No Playback File Set unlocks the controls
    // but leaves the player and recorder as they were.
    if (row.mPlayer >= 0)
    {
        mPlayerState = row.mPlayer;
        mRecorderState = row.mRecorder;
    }
}

// Resets the shown state of the buttons as well as enabling them, so callers set the button states
// afterwards. The skip argument is only a permission: the position in the current list can still
// disable one or both skip buttons.
void cUSBAudioManagerForm::SetTransportControlsEnabled(bool playPause, bool record, bool stop, bool skip)
{
    for (cSwitchWidget* button :
         {mReverseTrackButton, mForwardTrackButton, mStopTrackButton, mPlayPauseButton, mRecordButton})
        button->SetState(0);
    mStopTrackButton->setEnabled(stop);
    mPlayPauseButton->setEnabled(playPause);
    // The full disk is asked for here again, so that a state which allows recording cannot
    // re-enable the button while the disk is full. The pointer is tested because it becomes null
    // in the destructor.
    mRecordButton->setEnabled(record && !(mUSBNetObject && mUSBNetObject->IsDiskFull()));
    if (mCurrentList == nullptr)
        return;
    const int rows = mCurrentList->GetItems().size();
    const int selected = mCurrentList->GetSelectedIndex();
    // With three rows, row 0 can only go forward, row 2 only back and row 1 both ways. A list of
    // one row or none has nowhere to skip to.
    if (rows <= 1)
    {
        mReverseTrackButton->setEnabled(false);
        mForwardTrackButton->setEnabled(false);
    }
    else if (selected == rows - 1)
    {
        mForwardTrackButton->setEnabled(false);
        mReverseTrackButton->setEnabled(skip);
    }
    else
    {
        mForwardTrackButton->setEnabled(skip);
        mReverseTrackButton->setEnabled(skip && selected != 0);
    }
}

// Follows the same limits as SetTransportControlsEnabled with skip true, without touching the
// other buttons. It knows nothing of a lock, so a caller that wants the controls locked has to
// lock them after this call.
void cUSBAudioManagerForm::UpdateNavigationButtons()
{
    if (mCurrentList == nullptr)
        return;
    const int rows = mCurrentList->GetItems().size();
    const int selected = mCurrentList->GetSelectedIndex();
    mForwardTrackButton->setEnabled(rows > 1 && selected != rows - 1);
    mReverseTrackButton->setEnabled(rows > 1 && selected != 0);
}

// Keeps buttons and stored states in step: stop shows 1 for a stopped player, play for a playing
// one and record for an armed recorder, and in other cases they show 0.
void cUSBAudioManagerForm::SetButtonStates(int player, int recorder)
{
    mStopTrackButton->SetState(player == PLAYER_STOPPED ? 1 : 0);
    mPlayPauseButton->SetState(player == PLAYER_PLAYING ? 1 : 0);
    mRecordButton->SetState(recorder == RECORDER_ARMED ? 1 : 0);
    mPlayerState = player;
    mRecorderState = recorder;
}

// Acts on both lists, whichever tab is in front. Release additionally asks each list to give up
// its connection, which disabling alone does not do.
void cUSBAudioManagerForm::SetFileListsEnabled(bool enabled, bool release)
{
    for (cZEMListboxWidget* list : {mPlayList, mRecList})
    {
        list->setEnabled(enabled);
        if (release)
            list->PublicRequestDisconnection();
    }
}

// The list owns its entries only in the sense that this call deletes them, so pointers taken from
// GetItems() are dead afterwards. UpdateList then brings the display in line with the empty list.
void cUSBAudioManagerForm::ClearPlayList()
{
    mPlayList->RemoveAndDeleteAllItems();
    mPlayList->UpdateList();
}

void cUSBAudioManagerForm::ClearRecList()
{
    mRecList->RemoveAndDeleteAllItems();
    mRecList->UpdateList();
}

// Gives hours, minutes and seconds with at least two digits each. For 3725 the hours are 3725 /
// 3600 = 1, the minutes 62 % 60 = 2 and the seconds 3725 % 60 = 5, so the text is 01:02:05.
QString cUSBAudioManagerForm::CalculateTimeString(UWORD seconds)
{
    auto part = [](int value) {
        return value > 9 ? QString::number(value) : QStringLiteral("0") + QString::number(value);
    };
    return QStringLiteral("%1:%2:%3").arg(part(seconds / 3600), part((seconds / 60) % 60), part(seconds % 60));
}

// Rates without a case of their own are shown unconverted, so 32000 gives 32000 Hz.
QString cUSBAudioManagerForm::GetSampleRateString(ULONG rate)
{
    switch (rate)
    {
    case 22050:
        return QStringLiteral("22.05 kHz");
    case 44100:
        return QStringLiteral("44.1 kHz");
    case 48000:
        return QStringLiteral("48 kHz");
    case 88200:
        return QStringLiteral("88.2 kHz");
    case 96000:
        return QStringLiteral("96 kHz");
    case 192000:
        return QStringLiteral("192 kHz");
    default:
        return QString::number(rate) + QStringLiteral(" Hz");
    }
}

// Blocks further input between a command and the state that answers it, so a second press cannot
// send a command based on an outdated state. The controls stay locked until ApplyState runs with
// unlock true or another caller enables them.
void cUSBAudioManagerForm::LockForCommand(bool release)
{
    SetTransportControlsEnabled(false, false, false, false);
    SetFileListsEnabled(false, release);
}

// The lock comes before the command. Should the answering state be applied while the command is
// still being sent, a lock made afterwards would undo its unlocking.
void cUSBAudioManagerForm::StopButtonPressed()
{
    LockForCommand(false);
    mUSBNetObject->StopButtonPressed();
}

void cUSBAudioManagerForm::PlayPauseButtonPressed()
{
    LockForCommand(false);
    mUSBNetObject->PlayPauseButtonPressed();
}

// Unlike stop and play, recording also makes the lists give up their connection, in line with the
// Armed and Recording rows, which release them too.
void cUSBAudioManagerForm::RecordButtonPressed()
{
    LockForCommand(true);
    mUSBNetObject->RecordButtonPressed();
}

// Sends no command itself: the changed selection does, through SelectedFileChanged. mTrackSkipped
// must be set before the selection moves, because that handler passes it on and then clears it.
void cUSBAudioManagerForm::BackButtonPressed()
{
    LockForCommand(false);
    mTrackSkipped = true;
    if (mCurrentList)
        mCurrentList->SetSelectedIndex(mCurrentList->GetSelectedIndex() - 1);
}

// Mirrors BackButtonPressed. The index is not checked here; the navigation rules disable this
// button on the last row and the back button on row 0, which keeps the index inside the list.
void cUSBAudioManagerForm::ForwardButtonPressed()
{
    LockForCommand(false);
    mTrackSkipped = true;
    if (mCurrentList)
        mCurrentList->SetSelectedIndex(mCurrentList->GetSelectedIndex() + 1);
}

void cUSBAudioManagerForm::FormatButtonPressed()
{
    // Only while the button is usable: a press that arrives after a state
    // disabled it asks nothing.
    if (mFormatButton->isEnabled())
        mFormatPopup->Display();
}

void cUSBAudioManagerForm::CloseFormatQuestionWhenDisabled()
{
    // A state that forbids formatting takes the question away: an answer
    // given after a key swap would format the new key.
    if (!mFormatButton->isEnabled() && mFormatPopup && mFormatPopup->IsDisplaying())
        mFormatPopup->Close();
}

// Answers from other popups and a cancelled question have no effect.
void cUSBAudioManagerForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The answer counts only while formatting is still allowed: a key swapped
    // while the question was up must not be formatted.
    if (popup == mFormatPopup && result == MESSAGE_RESULT_POSITIVE_ACTION && mFormatButton->isEnabled())
        mUSBNetObject->FormatButtonPressed();
}

// Runs for a touch on the list, for the skip buttons and for a selection made by
// UpdateCurrentFileListSlot. Only the first two are reported to the network object, along with the
// folder and whether the track was skipped to.
void cUSBAudioManagerForm::SelectedFileChanged(cZEMListboxWidget* list, cZEMListboxWidget* other,
                                               eUSBAudioPlaybackFolder folder)
{
    // Comes before the lock below, since it would enable the skip buttons again if it ran
    // afterwards.
    UpdateNavigationButtons();
    if (mUSBNetObject->GetCurrentState() == eUSBAudioStopped)
        LockForCommand(false);
    if (other->GetSelectedIndex() >= 0)
        other->SetSelectedIndex(-1);
    const int selected = list->GetSelectedIndex();
    // False means that the selection came from the network object, which must not be told its own
    // choice as if it were a new one. The flag covers a single change and is set back to true
    // here.
    if (mReportSelection)
    {
        // No selection is no track: nothing is reported.
        if (selected >= 0)
            mUSBNetObject->SelectedItemChanged(UWORD(selected), folder, mTrackSkipped);
    }
    else
        mReportSelection = true;
    // A skip marks one change only; left set, the next direct choice from the list would be
    // reported as a skip.
    mTrackSkipped = false;
}

void cUSBAudioManagerForm::SelectedPlayFileChanged()
{
    SelectedFileChanged(mPlayList, mRecList, eUSBAudioPlayFolder);
}

void cUSBAudioManagerForm::SelectedRecFileChanged()
{
    SelectedFileChanged(mRecList, mPlayList, eUSBAudioRecordFolder);
}

// Makes the network object's choice of folder and file visible: it switches the list the skip
// buttons work on, keeps the file's name for the Stopped state and moves the selection without
// reporting it back.
void cUSBAudioManagerForm::UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index)
{
    cZEMListboxWidget* list = folder == eUSBAudioPlayFolder     ? mPlayList
                              : folder == eUSBAudioRecordFolder ? mRecList
                                                                : nullptr;
    if (list == nullptr)
    {
        DebugErrTrace(cUSBTraceSource, __LINE__, __PRETTY_FUNCTION__, "Invalid Playback Folder");
        return;
    }
    // Set even if the index turns out to be past the end. In that case the selection and the shown
    // name stay, but the skip buttons follow the new list.
    mCurrentList = list;
    if (index < list->GetItems().size())
    {
        // An entry of another type has no file name to give, so the old name is kept; the row is
        // selected all the same.
        if (auto* entry = dynamic_cast<cUSBAudioFileListWidgetPainter*>(list->GetItems().at(index)))
        {
            mCurrentFileName = entry->GetFileName();
            mFileNameText->SetText(mCurrentFileName);
        }
        // Has to be false before the selection moves, because the change signal leads into
        // SelectedFileChanged, which reads it.
        mReportSelection = false;
        list->SetSelectedIndex(index);
        // An unchanged selection reports nothing, and nothing is left to skip.
        mReportSelection = true;
    }
    // Needed here as well, because the current list may have changed even though no selection did,
    // and then the selection handler has not run.
    UpdateNavigationButtons();
}

// Takes only the four modes the combo has entries for; a higher value leaves the entry as it is.
void cUSBAudioManagerForm::PlaybackModeInitSlot(eUSBAudioPlaybackMode mode)
{
    if (int(mode) <= 3)
        mPlaybackModeCombo->SetCurrentIndex(int(mode));
}

void cUSBAudioManagerForm::PlaybackModeComboChanged()
{
    // The combo may have no current entry, which gives a negative index. Such values are traced
    // and replaced by 0, the first entry, Play Single, so the network object gets one of the four
    // modes.
    int mode = mPlaybackModeCombo->CurrentIndex();
    if (mode < 0 || mode > 3)
    {
        DebugErrTrace(cUSBTraceSource, __LINE__, __PRETTY_FUNCTION__,
                      "Unknown PlaybackMode. Using PLAY_SINGLE_MODE...");
        mode = 0;
    }
    mUSBNetObject->SetPlaybackMode(eUSBAudioPlaybackMode(mode));
}

// Puts the whole length where the remaining time otherwise stands and hides the Remaining label,
// so the number is not read as a countdown. The seconds are kept for the preview while seeking,
// the text for the Stopped state.
void cUSBAudioManagerForm::TotalTrackTimeSlot(UWORD seconds)
{
    mTotalTrackSeconds = seconds;
    mTotalTimeText = CalculateTimeString(seconds);
    mTimeRemainingText->SetText(mTotalTimeText);
    mTimeRemainingLabel->hide();
}

void cUSBAudioManagerForm::TimeElapsedSlot(UWORD seconds)
{
    mTimeElapsedText->SetText(CalculateTimeString(seconds));
}

// From the first remaining time on, the field holds a countdown, so the label hidden by
// TotalTrackTimeSlot comes back.
void cUSBAudioManagerForm::TimeRemainingSlot(UWORD seconds)
{
    mTimeRemainingText->SetText(CalculateTimeString(seconds));
    mTimeRemainingLabel->show();
}

// 44100 and 16 give "16bit / 44.1 kHz". A rate of 0 empties the text, whatever the bit depth.
void cUSBAudioManagerForm::SampleRateAndBitDepthSlot(ULONG rate, UWORD bits)
{
    mSampleRateAndBitDepthText->SetText(
        rate == 0 ? QString() : QString::number(bits) + QStringLiteral("bit / ") + GetSampleRateString(rate));
}

// Takes the position as a fraction of the track. Values outside 0 to 1 are clamped, and 0.5 puts
// the handle at 50 of 100.
void cUSBAudioManagerForm::PlaybackSeekPosUpdate(float position)
{
    position = std::clamp(position, 0.0f, 1.0f);
    // While the user holds the handle, playback must not pull it away; the position in the track
    // is taken up again with the first update after release.
    if (!mPlaybackSeekSlider->isSliderDown())
        mPlaybackSeekSlider->setValue(int(position * mPlaybackSeekSlider->maximum()));
}

// Previews the time under the handle without sending anything. In a track of 240 seconds, 25 of
// 100 gives 240 * 25 / 100 = 60 and shows 00:01:00. Multiplying before dividing matters: as whole
// numbers, 25 / 100 would be 0.
void cUSBAudioManagerForm::PlaybackSeekSliderMoved()
{
    const int maximum = qMax(1, mPlaybackSeekSlider->maximum());
    mTimeElapsedText->SetText(CalculateTimeString(UWORD(mTotalTrackSeconds * mPlaybackSeekSlider->value() / maximum)));
}

// Sends the final position as a fraction, the same scale PlaybackSeekPosUpdate receives: 25 of 100
// becomes 0.25. The lower limit of 1 keeps the division valid for an empty range.
void cUSBAudioManagerForm::PlaybackSeekSliderReleased()
{
    const int maximum = qMax(1, mPlaybackSeekSlider->maximum());
    mUSBNetObject->PlaybackSeekSliderMoved(float(mPlaybackSeekSlider->value()) / float(maximum));
}

// Changes the shown title only. mCurrentFileName is left alone, so the next Stopped state shows
// the name taken from the list again.
void cUSBAudioManagerForm::SetTrackTitleText(QString text)
{
    mFileNameText->SetText(text);
}

// Values above 100 are cut to 100, so the bar and the text agree and stay within the bar's
// maximum.
void cUSBAudioManagerForm::SetFormatPercentElapsed(UBYTE percent)
{
    percent = std::min<UBYTE>(percent, 100);
    mFormattingProgressBar->setValue(percent);
    mFormatPercentLabel->SetText(QString::number(percent) + QStringLiteral(" %"));
}

// The message takes the place of the state's title until the next status text. When the disk is no
// longer full the title is not restored here; it changes with the next state.
void cUSBAudioManagerForm::DiskFull(bool full)
{
    if (full)
        SetUSBStatusText(tr("Disk is full! Cannot record.").toLocal8Bit().constData());
    mRecordButton->setEnabled(!full);
}

void cUSBAudioManagerForm::SetTimeRemainingLabelVisible(bool visible)
{
    mTimeRemainingLabel->setVisible(visible);
}

// Starts in the visible phase, and the timer toggles the label from then on. Switching off hides
// the label as well as stopping the timer, so it cannot be left standing in whichever phase it had
// reached.
void cUSBAudioManagerForm::SetPausedLabelVisible(bool visible)
{
    mPausedLabel->setVisible(visible);
    visible ? mPausedLabelTimer->start() : mPausedLabelTimer->stop();
}

void cUSBAudioManagerForm::SetArmedLabelVisible(bool visible)
{
    mArmedLabel->setVisible(visible);
    visible ? mArmedLabelTimer->start() : mArmedLabelTimer->stop();
}

// All three widgets appear, but only mFormattingLabel blinks; the bar and the percentage stay
// steady so that the progress can be read.
void cUSBAudioManagerForm::SetFormatLabelsVisible(bool visible)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mFormattingProgressBar, mFormatPercentLabel, mFormattingLabel})
        widget->setVisible(visible);
    visible ? mFormatLabelTimer->start() : mFormatLabelTimer->stop();
}

// Asks the timer and not the label, as the label is hidden for half of the time while it blinks.
bool cUSBAudioManagerForm::IsPausedLabelBlinking() const
{
    return mPausedLabelTimer->isActive();
}

bool cUSBAudioManagerForm::IsArmedLabelBlinking() const
{
    return mArmedLabelTimer->isActive();
}

bool cUSBAudioManagerForm::IsFormatLabelBlinking() const
{
    return mFormatLabelTimer->isActive();
}

// In Qt isVisible() is also false when a parent is hidden. On a hidden page each tick therefore
// asks for the label to be shown, and the blinking is seen again once the page is back.
void cUSBAudioManagerForm::ToggleVisible(QWidget* widget)
{
    widget->setVisible(!widget->isVisible());
}

void cUSBAudioManagerForm::PausedLabelTimerTimeout()
{
    ToggleVisible(mPausedLabel);
}

void cUSBAudioManagerForm::ArmedLabelTimerTimeout()
{
    ToggleVisible(mArmedLabel);
}

void cUSBAudioManagerForm::FormatLabelTimerTimeout()
{
    ToggleVisible(mFormattingLabel);
}

// Measures each letter once and keeps its width, since long file lists repeat the same few
// letters. The metrics must exist by now; AddFileToList creates them before its first call.
int cUSBAudioManagerForm::LetterWidth(QChar letter)
{
    auto width = mLetterWidths.constFind(letter.unicode());
    if (width == mLetterWidths.constEnd())
        width = mLetterWidths.insert(letter.unicode(), mTitleMetrics->horizontalAdvance(letter));
    return width.value();
}

// Sorts titles into three cases by an estimate, the sum of the letter widths. With an average
// width of 8 and a room of 275, a sum up to 267 is taken as it is, 268 to 307 is measured exactly,
// and anything wider is cut by the estimate.
QString cUSBAudioManagerForm::Shortened(const QString& title, int room)
{
    // The letters, each as wide as alone: a title that leaves room to spare
    // is taken as it is, one far too wide is cut before an ellipsis; only a
    // close one is measured whole (and elided as Qt does).
    int letters = 0;
    for (const QChar letter : title)
        letters += LetterWidth(letter);
    // One average letter is the margin for kerning and the like, by which the true width of a
    // title can differ from the sum of its letters.
    const int spare = mTitleMetrics->averageCharWidth();
    if (letters + spare <= room)
        return title;
    if (letters <= room + 4 * spare)
    {
        // The estimate may be slightly too high, so a title that really fits is still returned
        // whole.
        if (mTitleMetrics->horizontalAdvance(title) <= room)
            return title;
        return mTitleMetrics->elidedText(title, Qt::ElideRight, room);
    }
    const QChar ellipsis(0x2026);
    // The ellipsis takes its share first. With a room of 275 and an ellipsis 10 wide, 265 remains
    // for letters.
    const int available = room - LetterWidth(ellipsis);
    int width = 0;
    int kept = 0;
    // Stops at the first letter that does not fit. If the room is too small even for one, nothing
    // is kept and the result is the ellipsis alone.
    while (kept < title.size() && width + LetterWidth(title.at(kept)) <= available)
        width += LetterWidth(title.at(kept++));
    return title.left(kept) + ellipsis;
}

// Both folders' titles come through here one at a time. A title is shortened once, for the width
// the list has at this moment, and is not fitted again if the width changes later.
void cUSBAudioManagerForm::AddFileToList(cZEMListboxWidget* list, const QString& title)
{
    // Made with the first title and kept. The widths in mLetterWidths belong to this font, so
    // changing the font means renewing both.
    if (!mTitleMetrics)
    {
        const sFontStyle& style = Font(cBlinkLabelFont);
        mTitleMetrics = std::make_unique<QFontMetrics>(style.mFont ? style.mFont->mFont : QFont());
    }
    const QString shortened = Shortened(title, qMax(0, list->width() - 25));
    // The position is the number of entries before this one, so the first gets 0. The list holds
    // the new entry until ClearPlayList or ClearRecList deletes it.
    auto* entry = new cUSBAudioFileListWidgetPainter(QFileInfo(shortened), UWORD(list->GetItems().size()));
    list->AddItemLater(entry);
    // The surface sends its titles in bursts: the list is repainted once per
    // turn of the event loop, after the titles that arrived in it.
    bool& pending = list == mPlayList ? mPlayListUpdatePending : mRecListUpdatePending;
    if (pending)
        return;
    pending = true;
    // pending stands for the form's own flag, so capturing it by reference remains valid after
    // this method returns. With list as the context Qt drops the call if the list is destroyed
    // first. The flag is cleared before the update, so a title added from then on schedules
    // another one.
    QTimer::singleShot(0, list, [list, &pending] {
        pending = false;
        list->UpdateList();
    });
}

void cUSBAudioManagerForm::AddFileToPlayList(QString title)
{
    AddFileToList(mPlayList, title);
}

void cUSBAudioManagerForm::AddFileToRecList(QString title)
{
    AddFileToList(mRecList, title);
}

// Playback reaches the desk through the surface's USB input sockets: the first is taken as left,
// the second as right. The strips that show their channels are not made here but after scaling.
void cUSBAudioManagerForm::SetupPlaybackDestinationPanel()
{
    mPlaybackDestinationPanel =
        MakePanel(mMainPanel, "mPlaybackDestinationPanel", QRect(281, 270, 139, 139), cUSBPlain, tr("Play"));
    Text(mPlaybackDestinationPanel, "mPlaybackLabelLeft", QRect(16, 10, 40, 30), QStringLiteral("L"), Qt::AlignCenter);
    Text(mPlaybackDestinationPanel, "mPlaybackLabelRight", QRect(83, 10, 40, 30), QStringLiteral("R"), Qt::AlignCenter);
    // The socket model can be missing at any of these levels. The list is then empty, the sockets
    // stay unset, and the panel is built without connections.
    iUISockets* model = mServices.GetSockets();
    cSocketManager* sockets = model && model->GetSocketModel() ? model->GetSocketModel()->GetSocketManager() : nullptr;
    const QList<cSocket*> usb = sockets ? sockets->GetInputSockets(cSocket::LOC_SURFACE_USB) : QList<cSocket*>();
    // Fewer than two sockets leave the remaining side unset, and more than two are ignored.
    for (int side = 0; side < 2 && side < usb.size(); ++side)
        mPlaybackSockets[side] = usb.at(side);
    if (mPlaybackSockets[0])
        connect(mPlaybackSockets[0], &cSocket::SocketAudioChanged, this,
                &cUSBAudioManagerForm::PlaybackLeftSocketAssignmentChanged);
    if (mPlaybackSockets[1])
        connect(mPlaybackSockets[1], &cSocket::SocketAudioChanged, this,
                &cUSBAudioManagerForm::PlaybackRightSocketAssignmentChanged);
    cSwitchWidget* assign = MakeButton(mPlaybackDestinationPanel, "mPlaybackSocketAssignButton",
                                       QRect(17, 104, 105, 30), "MOMENTARY_DEFAULT", Common("Assign", "Button label"));
    connect(assign, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::PlaybackAssignPressed);
}

// Works on the USB output sockets, the counterpart of the playback panel, and adds a meter for
// each side. The strips follow the sockets' own signal, whereas the meters follow the receive
// points, which tell when another source is sent to the socket.
void cUSBAudioManagerForm::SetupRecordSourcePanel()
{
    mRecordSourcePanel = MakePanel(mMainPanel, "mRecordSourcePanel", QRect(10, 270, 139, 139), cUSBPlain, tr("Rec"));
    mRecordSourceLeftMeter = new cMeterWidget(mMainPanel);
    mRecordSourceLeftMeter->setObjectName(QStringLiteral("mRecordSourceLeftMeter"));
    mRecordSourceLeftMeter->setGeometry(155, 270, 15, 139);
    mRecordSourceRightMeter = new cMeterWidget(mMainPanel);
    mRecordSourceRightMeter->setObjectName(QStringLiteral("mRecordSourceRightMeter"));
    mRecordSourceRightMeter->setGeometry(175, 270, 15, 139);
    for (cMeterWidget* meter : {mRecordSourceLeftMeter, mRecordSourceRightMeter})
        meter->Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 4608);
    {
        // The drivers must exist before the two send point calls further down, which unlink and
        // link them.
        cSyscallPollLocker lock;
        mRecordLeftMeterDriver = new cMeterWidgetDriverWrapper(mRecordSourceLeftMeter, "USB Audio Record Left Meter");
        mRecordRightMeterDriver =
            new cMeterWidgetDriverWrapper(mRecordSourceRightMeter, "USB Audio Record Right Meter");
    }
    iUISockets* model = mServices.GetSockets();
    cSocketManager* sockets = model && model->GetSocketModel() ? model->GetSocketModel()->GetSocketManager() : nullptr;
    const QList<cSocket*> usb = sockets ? sockets->GetOutputSockets(cSocket::LOC_SURFACE_USB) : QList<cSocket*>();
    for (int side = 0; side < 2 && side < usb.size(); ++side)
        mRecordSockets[side] = usb.at(side);
    // A socket's receive point leads to the send point feeding it, and that in turn to the channel
    // whose level is metered. Without a socket the point is null.
    cAudioReceivePoint* points[2] = {mRecordSockets[0] ? mRecordSockets[0]->GetReceivePoint() : nullptr,
                                     mRecordSockets[1] ? mRecordSockets[1]->GetReceivePoint() : nullptr};
    if (points[0])
        connect(points[0], &cAudioReceivePoint::SendPointHasChanged, this,
                &cUSBAudioManagerForm::LeftSendPointHasChanged);
    if (points[1])
        connect(points[1], &cAudioReceivePoint::SendPointHasChanged, this,
                &cUSBAudioManagerForm::RightSendPointHasChanged);
    // The signals only tell of later changes, so the meters get their first link by calling the
    // handlers directly. A null point is allowed and counts as no source.
    LeftSendPointHasChanged(points[0]);
    RightSendPointHasChanged(points[1]);
    Text(mRecordSourcePanel, "mRecordLabelLeft", QRect(16, 10, 40, 30), QStringLiteral("L"), Qt::AlignCenter);
    Text(mRecordSourcePanel, "mRecordLabelRight", QRect(83, 10, 40, 30), QStringLiteral("R"), Qt::AlignCenter);
    if (mRecordSockets[0])
        connect(mRecordSockets[0], &cSocket::SocketAudioChanged, this,
                &cUSBAudioManagerForm::RecordLeftSocketAssignmentChanged);
    if (mRecordSockets[1])
        connect(mRecordSockets[1], &cSocket::SocketAudioChanged, this,
                &cUSBAudioManagerForm::RecordRightSocketAssignmentChanged);
    cSwitchWidget* assign = MakeButton(mRecordSourcePanel, "mRecordSocketAssignButton", QRect(17, 104, 105, 30),
                                       "MOMENTARY_DEFAULT", Common("Assign", "Button label"));
    connect(assign, &cSwitchWidget::Released, this, &cUSBAudioManagerForm::RecordAssignPressed);
}

// Replaces the strip instead of changing it, since the channel is given to the strip's
// constructor. The pointer is passed by reference, so the caller's member refers to the new strip
// afterwards. A missing socket or channel still gives a strip, built with a null channel.
void cUSBAudioManagerForm::RebuildStrip(cChannelStripWidget*& strip, cSocket* socket, QWidget* panel, bool right)
{
    // deleteLater puts the deletion off until control is back in the event loop, so code of the
    // old strip that is still running is not cut off.
    if (strip)
        strip->deleteLater();
    cChannel* channel = socket ? socket->GetChannel() : nullptr;
    strip = new cChannelStripWidget(channel, false, true, true, false, Qt::Horizontal, Truncated(50), panel, true);
    // Scaled here because a strip is made after the constructor has scaled the layout, and made
    // again whenever the socket's audio changes.
    strip->setGeometry(right ? cZEMScreenScaling::GetScaledGeometry(72, 46, 62, 54)
                             : cZEMScreenScaling::GetScaledGeometry(5, 46, 62, 54));
    // Qt does not show a child added to a parent that is already visible, so a rebuilt strip would
    // stay hidden without this.
    strip->show();
}

// Called once by the constructor and then on each SocketAudioChanged of this socket; the same
// holds for the other three.
void cUSBAudioManagerForm::PlaybackLeftSocketAssignmentChanged()
{
    RebuildStrip(mPlaybackLeftStrip, mPlaybackSockets[0], mPlaybackDestinationPanel, false);
}

void cUSBAudioManagerForm::PlaybackRightSocketAssignmentChanged()
{
    RebuildStrip(mPlaybackRightStrip, mPlaybackSockets[1], mPlaybackDestinationPanel, true);
}

void cUSBAudioManagerForm::RecordLeftSocketAssignmentChanged()
{
    RebuildStrip(mRecordLeftStrip, mRecordSockets[0], mRecordSourcePanel, false);
}

void cUSBAudioManagerForm::RecordRightSocketAssignmentChanged()
{
    RebuildStrip(mRecordRightStrip, mRecordSockets[1], mRecordSourcePanel, true);
}

// Finds the level to show for whatever feeds a record socket. No send point, a send point without
// a channel strip, a direct output, or a strip whose channel is not found gives a default
// sMeterPoint.
sMeterPoint cUSBAudioManagerForm::GetMeterPoint(const cTouchScreenServices& services, const cAudioSendPoint* sendPoint)
{
    if (sendPoint == nullptr || sendPoint->GetChannelStripKey().mType == eChannelStripNone ||
        sendPoint->GetSource().mSourceType == eAudioSourceDirectOutput)
        return sMeterPoint();
    iUIChannels* channels = services.GetChannels();
    cChannel* channel = channels && channels->GetChannelManager()
                            ? channels->GetChannelManager()->GetChannel(sendPoint->GetChannelStripKey())
                            : nullptr;
    if (channel == nullptr)
        return sMeterPoint();
    // The point belongs to the channel's main meter; when the socket is fed by the right-hand side
    // of a stereo source, the matching right-hand point is taken, so the two record meters do not
    // both show the left side.
    const sMeterPoint main = channel->GetMainMeterPoint();
    return sendPoint->IsStereoRightHandSide() ? main.GetRHSMeterPoint() : main;
}

// The old link is dropped before anything else, so a meter without a source does not go on
// receiving the previous channel's level. Unlinking and linking share one lock, so dispatch does
// not run between them.
void cUSBAudioManagerForm::RelinkMeter(cMeterWidget* meter, cMeterWidgetDriverWrapper* driver, const sMeterPoint& point)
{
    cSyscallPollLocker lock;
    driver->Unlink();
    // Hidden rather than left at its lowest level, which would look like a silent source.
    if (point.mType == eMeterNone)
    {
        meter->hide();
        return;
    }
    driver->Link(ParameterLink::AtMethod(MeteringRepeaterProtocol::cName, cMeteringUtility::GetParamPoint(point)), 0);
    meter->show();
}

// Takes the receive point from the signal or, at setup, from SetupRecordSourcePanel, where it may
// be null. The meter point is stored before relinking, so member and link agree.
void cUSBAudioManagerForm::LeftSendPointHasChanged(cAudioReceivePoint* point)
{
    mLeftMeterPoint = GetMeterPoint(mServices, point ? point->GetSendPoint() : nullptr);
    RelinkMeter(mRecordSourceLeftMeter, mRecordLeftMeterDriver, mLeftMeterPoint);
}

void cUSBAudioManagerForm::RightSendPointHasChanged(cAudioReceivePoint* point)
{
    mRightMeterPoint = GetMeterPoint(mServices, point ? point->GetSendPoint() : nullptr);
    RelinkMeter(mRecordSourceRightMeter, mRecordRightMeterDriver, mRightMeterPoint);
}

// Chooses the I/O screen first and then the page within it. Without a touch screen state object
// the press does nothing.
void cUSBAudioManagerForm::PlaybackAssignPressed()
{
    if (iTouchScreenStates* dialog = cTouchScreenStates::Get())
    {
        dialog->SetTFTState(cIOScreenTFTState);
        dialog->SetScreenState(cUSBInputPatchingScreen);
    }
}

// Same steps as PlaybackAssignPressed, but with the output page, because the record sockets are
// outputs.
void cUSBAudioManagerForm::RecordAssignPressed()
{
    if (iTouchScreenStates* dialog = cTouchScreenStates::Get())
    {
        dialog->SetTFTState(cIOScreenTFTState);
        dialog->SetScreenState(cUSBOutputPatchingScreen);
    }
}
