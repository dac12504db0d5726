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

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QPointer>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

class cCPRHighlightWidget;
class cChannel;
class cFormContextMenu;
class cImageWidget;
class cKVCCExponentSwitcher;
class cLEDWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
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
class cUIServices;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
class cVirtualSoundCheckRange;
class cWidthValueWidget;

class cPreampForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr char cPreampOptionManagerName[] = "PreAmp Option Manager";
    static constexpr char cChannelMapperName[] = "Channel Mapper";
    static constexpr UWORD cVirtualSoundCheckModeParameter = 4230;
    static constexpr UBYTE cVirtualSoundCheckActive = 2;
    static constexpr UBYTE cValveModel = 1;

    explicit cPreampForm(QWidget* parent, cUIServices* services = nullptr);
    ~cPreampForm() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void AboutToHideForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The sockets that may feed the virtual inputs; without a range every
    // socket counts as in range.
    void SetVirtualSoundCheckRange(cVirtualSoundCheckRange* range);

    cChannel* GetChannel() const { return mChannel; }
    cSocket* GetSocket() const;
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
    QSize mSetupPanelSize;
    cFormContextMenu* mSetupMenu = nullptr;
    QPointer<cVirtualSoundCheckRange> mRange;
    QPointer<cSocket> mWatchedSocket;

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
    cCPRHighlightWidget* mPreampHighlight = nullptr;
    // The selector-lite links, made once by CreateStaticAssignments.
    std::vector<std::function<void(const char* selector)>> mSelectorLinks;
};
