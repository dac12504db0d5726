#pragma once

// The "Preamp" tab of an input (the "ExtIn" tab of a mix other than an FX
// send): the preamp of the socket that feeds the channel (gain, 48V, pad,
// scene-safe, or the SRC bypass of an AES input), trim and polarity, the
// stereo image of a stereo input, the virtual sound-check switch, the
// "Preamp On Surface" option and the valve preamp model. Controls are linked
// once, by parameter number, to the surface's channel selector lite; the
// preamp option links per input to the engine's "PreAmp Option Manager".
// With the option set (the surface's preamp disabled for the input), 48V,
// pad and gain ask before they change.
//
// GUI thread only.

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

class cCPRHighlightWidget;
class cAudioSendPoint;
class cChannel;
class cFormContextMenu;
class cImageWidget;
class cKVCCExponentSwitcher;
class cLEDWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPageRotaryRelease;
class cPermissionBlockingWidget;
class cPreampModelTypeWatcher;
class cQtSignalSlotSwitchDriver;
class cRotaryWidget;
class cSocket;
class cSocketStatusWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cTouchScreenServices;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
struct sRepresentedData;
class cVirtualSoundCheckRange;
class cWidthValueWidget;

class cPreampForm : public cFormBase
{
    Q_OBJECT

public:
    // The channel's source as the source list and the socket box show it.
    struct sSourceSettings
    {
        UBYTE SourceSelectIndex = 255;
        UWORD SourceNumber = 0;
    };
    // The source-list entries.
    enum eSourceSelectIndex : UBYTE
    {
        SOURCE_UNASSIGNED = 0,
        SOURCE_TARVEX_SOCKETS = 1,
        SOURCE_SURFACE_SOCKETS = 2,
        SOURCE_SURFACE_USB = 6,
        SOURCE_LAST_SOCKETS = 11,
        SOURCE_RACK_FX = 12,
        SOURCE_SIGGEN = 13,
        SOURCE_NOT_SHOWN = 255,
    };
    static constexpr UWORD cSocketNotInList = 0xFFFF;
    static constexpr int cSourceEntryCount = 14;
    // An entry's text, translated.
    static QString SourceEntryText(int index);
    static constexpr char cPreampOptionManagerName[] = "PreAmp Option Manager";
    static constexpr char cChannelMapperName[] = "Channel Mapper";
    static constexpr UWORD cVirtualSoundCheckModeParameter = ChannelMapperProtocol::P_VIRTUAL_SOUND_CHECK_MODE;
    static constexpr UBYTE cVirtualSoundCheckActive = 2;
    static constexpr UBYTE cValveModel = 1;
    // The signal generator's send point number (a monitor DSP send).
    static constexpr UWORD cSignalGeneratorNumber = 9;

    // The services are borrowed, outlive the form and are attached to it.
    cPreampForm(cTouchScreenServices& services, QWidget* parent);
    ~cPreampForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The sockets that may feed the virtual inputs; without a range every
    // socket counts as in range.
    void SetVirtualSoundCheckRange(cVirtualSoundCheckRange* range);

    cChannel* GetChannel() const { return mChannel; }
    cSocket* GetSocket() const;

    // Source selection: the current source read as a list entry and a
    // number, the dirty comparison alone, the socket that feeds a channel,
    // and a group's sockets and socket-box data set.
    sSourceSettings CalculateCurrentSourceSettings() const;
    bool CalculateDirtyStatus() const;
    static cSocket* GetSocketForChannel(cChannel* channel);
    QList<cSocket*> GetInputSocketsBySourceSelectIndex(UBYTE index) const;
    const sRepresentedData* GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const;
    // Re-reads the channel's source, dropping a pending choice.
    void UpdateToReceivePoint();
    void TestForDirtyStatus();
    // Sets the suspended flag; true when it was clear.
    bool SuspendTestForDirtyStatus();
    // Given true, clears the flag and tests.
    void PerformTestForDirtyStatus(bool run);
    cListSelectionWidget* GetVisibleSourceSelect() const;
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cValueWidget* GetSocketField() const { return mSocketField; }
    cTextDisplay* GetSocketLabel() const { return mSocketLabel; }
    cSocketStatusWidget* GetSocketStatus() const { return mSocketStatus; }
    cUserControlDataRepresenter* GetSocketDriver() const { return mSocketDriver; }
    const QList<cSocket*>& GetSocketList() const { return mSocketList; }
    cSocket* GetSourceSocket() const;
    cSocket* GetPairedSocket() const;
    UWORD GetSelectedSourceNumber() const { return mSelectedSourceNumber; }
    // The scene-safe links made for the socket: (manager, parameter), the
    // partner's one way.
    struct sSceneSafeLinks
    {
        std::string mManager;
        UWORD mParameter = 0;
        UWORD mPartnerParameter = 0;
        bool mHasPartner = false;
    };
    const sSceneSafeLinks& GetSceneSafeLinks() const { return mSceneSafeLinks; }
    cSwitchWidget* GetPhantomSwitch() const { return mPhantomSwitch; }
    cSwitchWidget* GetPadSwitch() const { return mPadSwitch; }
    cValueWidget* GetGainBox() const { return mGainBox; }
    cValueWidget* GetTrimBox() const { return mTrimBox; }
    cSwitchWidget* GetSceneSafeSwitch() const { return mSceneSafeSwitch; }
    cSwitchWidget* GetSRCBypassSwitch() const { return mSRCBypassSwitch; }
    cSwitchWidget* GetPreampOnSurfaceButton() const { return mPreampOnSurfaceButton; }
    cSwitchWidget* GetVirtualSoundCheckButton() const { return mVirtualSoundCheckButton; }
    cStyledPanel* GetPreampPanel() const { return mPreampPanel; }
    cStyledPanel* GetPreampOptionPanel() const { return mPreampOptionPanel; }
    cStyledPanel* GetStereoImagePanel() const { return mStereoImagePanel; }
    cListSelectionWidget* GetStereoImageMode() const { return mStereoImageMode; }
    cWidthValueWidget* GetWidthBox() const { return mWidthBox; }
    cListSelectionWidget* GetSourceSelectMono() const { return mSourceMono; }
    cListSelectionWidget* GetSourceSelectStereo() const { return mSourceStereo; }
    cImageWidget* GetSkinnedModelPanel() const { return mSkinnedPanel; }
    cStyledPanel* GetEmptyModelPanel() const { return mEmptyModelPanel; }
    cLEDWidget* GetModelInLED() const { return mModelInLED; }
    cPermissionBlockingWidget* GetPreampBlock() const { return mPreampBlock; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cPopupMessage* GetBlockedPopup() const { return mBlockedPopup.data(); }
    bool IsPreampOptionSet() const { return mPreampOption != 0; }
    bool IsGainEditAllowed() const { return mGainEditAllowed; }
    cSwitchWidgetDriver* GetPreampOptionDriver() const { return mPreampOptionDriver; }
    cQtSignalSlotSwitchDriver* GetVirtualSoundCheckModeDriver() const { return mVirtualSoundCheckModeDriver; }
    cPreampModelTypeWatcher* GetModelWatcher() const { return mModelWatcher; }

public slots:
    void ChangeChannel(cChannel* channel);
    void ReceivePointUpdated(cChannel* channel);
    void SocketSelectChanged(int index);
    void SocketViewChanged(QString text);
    void ApplyPressed();
    void CancelPressed();
    void PreampOptionChanged(UBYTE option);
    void PermissionChanged(bool granted, eUserPermissions permission);
    void StereoImageModeChanged(int index);
    void UpdatePreampPanel();
    void PreampModelModeChanged();
    void PreampModelInStateChanged(UBYTE state);
    void VirtualSoundCheckModeChanged();

private:
    void CreateUI();
    void CreateModelPanel();
    void CreateSetupMenuPopup();
    void CreateStaticAssignments();
    void CreateDynamicChannelAssignments(UBYTE remove);
    void CreateDynamicSocketAssignments(UBYTE remove);
    void ReleaseSocketField();
    void SetPlainNumbers();
    void UpdateSourceButtons(bool dirty);
    // A choice in the list, or in the box by the user: Apply may patch it.
    void SourceTouched(bool fromBox);
    void UpdateFormContextMenu();
    void UpdatePreampBlock();
    void UpdateTFTConnectedControls();
    void ShowPreamp(bool show);
    void ShowAESIn(bool show);
    void ShowPreampOptions(bool show);
    void ShowStereoImage(bool show);
    void SetPanelTitle(cStyledPanel* panel, const QString& title);
    void InstallOptionFilter(bool install);
    void DisplayBlockedPopup(QWidget* pressed, const QString& title, const QString& text);
    void ReleaseIfInside(QWidget* area);
    void WatchSocket(cSocket* socket);

    cChannel* mChannel = nullptr;
    UBYTE mPreampOption = 0;
    bool mGainEditAllowed = false;
    QWidget* mPressedWidget = nullptr;
    // What a confirmed 48V or pad press sets: the opposite of what the
    // switch showed at the press.
    UBYTE mPendingState = 0;
    QPointer<cPopupMessage> mBlockedPopup;
    cTouchScreenServices& mServices;
    QSize mSetupPanelSize;
    cFormContextMenu* mSetupMenu = nullptr;
    QPointer<cVirtualSoundCheckRange> mRange;
    QPointer<cSocket> mWatchedSocket;

    // Source selection.
    cAudioSendPoint* mSignalGenerator = nullptr;
    cAudioSendPoint* mCurrentInputSource = nullptr;
    QPointer<cSocket> mSocket;
    QPointer<cSocket> mPairedSocket;
    QPointer<cSocket> mVirtualSocket;
    QList<cSocket*> mSocketList;
    UWORD mSelectedSourceNumber = 0;
    bool mDirtyTestSuspended = false;
    // Set while the channel's source cannot be shown: the list and the box
    // still show the previous channel's choice, so Apply waits until the
    // user makes one.
    bool mAwaitingChoice = false;
    // Set while the form itself moves the list and the box.
    bool mReadingSource = false;
    sSceneSafeLinks mSceneSafeLinks;
    cTextDisplay* mSocketLabel = nullptr;
    cListboxControlDriverWrapper* mSourceMonoDriver = nullptr;
    cListboxControlDriverWrapper* mSourceStereoDriver = nullptr;
    cUserControlDataRepresenter* mSocketDriver = nullptr;
    cSwitchControlDriverWrapper* mSceneSafeDriver = nullptr;

    cStyledPanel* mSourcePanel = nullptr;
    cListSelectionWidget* mSourceMono = nullptr;
    cListSelectionWidget* mSourceStereo = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cValueWidget* mSocketField = nullptr;
    cSocketStatusWidget* mSocketStatus = nullptr;
    cSwitchWidget* mVirtualSoundCheckButton = nullptr;
    cStyledPanel* mPreampOptionPanel = nullptr;
    cSwitchWidget* mPreampOnSurfaceButton = nullptr;
    cStyledPanel* mEmptyModelPanel = nullptr;
    cTextDisplay* mLoadModelText = nullptr;
    cImageWidget* mSkinnedPanel = nullptr;
    cStyledPanel* mTrimPanel = nullptr;
    cStereoReadyMeterContainer* mTrimMeter = nullptr;
    cSwitchWidget* mPolaritySwitch = nullptr;
    cValueWidget* mTrimBox = nullptr;
    cStyledPanel* mPreampPanel = nullptr;
    cValueWidget* mGainBox = nullptr;
    cSwitchWidget* mPhantomSwitch = nullptr;
    cSwitchWidget* mPadSwitch = nullptr;
    cSwitchWidget* mSceneSafeSwitch = nullptr;
    cSwitchWidget* mSRCBypassSwitch = nullptr;
    QList<QWidget*> mPreampCaptions;
    QWidget* mSRCBypassCaption = nullptr;
    QWidget* mSceneSafeCaption = nullptr;
    cStyledPanel* mStereoImagePanel = nullptr;
    cListSelectionWidget* mStereoImageMode = nullptr;
    cWidthValueWidget* mWidthBox = nullptr;
    QWidget* mModeCaption = nullptr;
    QWidget* mWidthCaption = nullptr;

    cSwitchWidget* mModelInSwitch = nullptr;
    cLEDWidget* mModelInLED = nullptr;
    cRotaryWidget* mModelKnobs[4] = {};
    cStereoReadyMeterContainer* mModelMeter = nullptr;

    cSwitchWidgetDriver* mPreampOptionDriver = nullptr;
    cSwitchControlDriverWrapper* mPreampOnSurfaceDriver = nullptr;
    cQtSignalSlotSwitchDriver* mVirtualSoundCheckModeDriver = nullptr;
    cPreampModelTypeWatcher* mModelWatcher = nullptr;
    cKVCCExponentSwitcher* mPadExponent = nullptr;
    cUserControlDriverWrapper* mGainDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mTrimMeterDriver = nullptr;
    cStereoReadyMeterDriverWrapper* mModelMeterDriver = nullptr;
    cPermissionBlockingWidget* mPreampBlock = nullptr;
    cPermissionBlockingWidget* mStereoImageBlock = nullptr;
    std::vector<cPageRotaryRelease*> mRotaryReleases;
    cCPRHighlightWidget* mPreampHighlight = nullptr;
    // The selector-lite links, made once by CreateStaticAssignments.
    std::vector<std::function<void(const char* selector)>> mSelectorLinks;
};
