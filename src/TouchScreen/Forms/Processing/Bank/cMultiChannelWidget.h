#pragma once

// The processing screen's "Bank" tab: up to 12 QML strips that show the
// channels of the surface's current bank and layer (or of its spill). The
// widget decides which channel each strip position shows and publishes it,
// with the strips' source texts and preamp flags, to the view's QML as the
// context property "owner". Every change of what the strips show goes
// through one re-sync, which runs at once; requests that follow it wait for
// the next tick of the 200 ms throttle, and only the last survives.
//
// GUI thread only; the bank switcher's listener call may come from any
// thread and is posted to the GUI thread.

#include "KVNet/Core/cKVNetMessage.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/Processing/Bank/MultiChannelStripLinks.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/TouchScreen/UIManagers/Banks/cUIBankSwitcherManager.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class cChannel;
class cQtSignalSlotContinuousControllerDriver;
class cQtSignalSlotSwitchDriver;
class QTimer;

// One strip position: the channel it shows (not owned).
class cMultiChannelWidgetChannelContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(cChannel* channel READ channel NOTIFY channelChanged)
public:
    using QObject::QObject;
    cChannel* channel() const { return mChannel; }
    void SetChannel(cChannel* channel);
signals:
    void channelChanged();

private:
    QPointer<cChannel> mChannel;
};

// What the view reaches: the strips' services (the channels' signals and the
// bank switcher among them) by default, each read replaceable (tests).
struct sMultiChannelViewServices
{
    sMultiChannelStripServices mStrips;
    // The processing screen's tab of a block (its eProcessingState number).
    std::function<void(int)> mShowProcessingTab;
    // The channel of a strip key; the channel manager's when empty.
    std::function<cChannel*(sChannelStripKey)> mChannelOf;
    // Selects a channel on the whole system; the channels' when empty.
    std::function<void(sChannelStripKey)> mSelect;
    // The bank switcher's reads; the strips' bank switcher's when empty.
    std::function<QList<sChannelStripKey>(eBank, UBYTE)> mVisibleKeys;
    std::function<QList<sChannelStripKey>(eBank, UBYTE)> mSpillKeys;
    std::function<bool(eBank)> mBankSpilt;
    std::function<bool(eBank)> mLayerDeselected;
    std::function<int(eBank)> mStripCount;
    // The throttle's period; 0: no timer runs (ReleaseUpdateThrottle is the tick).
    int mThrottleMs = 200;
    // Whether the view's QML is loaded.
    bool mLoadQml = true;
    // The form's services, which the strips' copy/paste/reset and listen
    // highlights find: the channels as they read them, the user's
    // permissions, the copy/paste/reset manager and the listen manager.
    // Null: the strips show no highlight.
    cUIServices* mUI = nullptr;
};

class cMultiChannelWidget : public cQQuickWidgetWithOwnContext, public cBankConfigurationChangeListener
{
    Q_OBJECT
    Q_PROPERTY(int numberOfStrips READ numberOfStrips NOTIFY numberOfStripsChanged)
    Q_PROPERTY(QQmlObjectListModel<cMultiChannelWidgetChannelContainer>* channelContainers READ channelContainers NOTIFY
                   channelContainersChanged)
    Q_PROPERTY(QList<QString> sourceStrings READ sourceStrings NOTIFY sourceStringsChanged)
    Q_PROPERTY(QList<bool> hasPreamp READ hasPreamp NOTIFY hasPreampChanged)
    Q_PROPERTY(cChannel* selectedChannel READ selectedChannel NOTIFY selectedChannelChanged)
    Q_PROPERTY(bool canChangeLayerUp READ canChangeLayerUp NOTIFY canChangeLayerUpChanged)
    Q_PROPERTY(bool canChangeLayerDown READ canChangeLayerDown NOTIFY canChangeLayerDownChanged)
    Q_PROPERTY(int backgroundOffsetX READ backgroundOffsetX NOTIFY backgroundOffsetXChanged)
    Q_PROPERTY(int backgroundOffsetY READ backgroundOffsetY NOTIFY backgroundOffsetYChanged)
    Q_PROPERTY(bool highlightWidgetsVisible READ highlightWidgetsVisible NOTIFY highlightWidgetsVisibleChanged)
    // The engine's channel mapper, whose virtual sound-check mode the view binds.
    Q_PROPERTY(QString channelMapperName READ channelMapperName CONSTANT)
    Q_PROPERTY(double screenScalingFactor READ screenScalingFactor CONSTANT)

public:
    static constexpr int cMaxStrips = 12;
    static constexpr int cNoBank = 3;
    static constexpr UBYTE cNoLayer = 255;
    // The bank switcher's pan rotary of strip 0; strip i is i further.
    static constexpr UWORD cBankSwitcherPanRotary = PARAMETER_BASE + 161;

    cMultiChannelWidget(sMultiChannelViewServices services, QWidget* parent);
    ~cMultiChannelWidget() override;

    const sMultiChannelStripServices& StripServices() const { return mServices.mStrips; }

    int numberOfStrips() const { return mNumberOfStrips; }
    QQmlObjectListModel<cMultiChannelWidgetChannelContainer>* channelContainers() const { return mContainers; }
    QList<QString> sourceStrings() const { return mSourceStrings; }
    QList<bool> hasPreamp() const { return mHasPreamp; }
    cChannel* selectedChannel() const { return mSelectedChannel; }
    bool canChangeLayerUp() const { return mCanChangeLayerUp; }
    bool canChangeLayerDown() const { return mCanChangeLayerDown; }
    int backgroundOffsetX() const { return mBackgroundOffsetX; }
    int backgroundOffsetY() const { return mBackgroundOffsetY; }
    bool highlightWidgetsVisible() const { return mTargetHighlights || mListenHighlights; }
    QString channelMapperName() const;
    double screenScalingFactor() const;

    int CurrentBank() const { return mCurrentBank; }
    int CurrentLayer() const { return mCurrentLayer; }
    bool IsThrottleEngaged() const { return mThrottleEngaged; }
    bool IsRequestPending() const { return mRequestPending; }
    cChannel* StripChannel(int strip) const;

    Q_INVOKABLE void selectStrip(int StripNumber);
    // The channel as the strip's highlights read it; null without one, or
    // without services that know it.
    Q_INVOKABLE iUIChannel* highlightChannel(cChannel* Channel) const;
    Q_INVOKABLE void preampMousePressed(cChannel* Channel);
    Q_INVOKABLE void gateMousePressed(cChannel* Channel);
    Q_INVOKABLE void filtersMousePressed(cChannel* Channel);
    Q_INVOKABLE void peqMousePressed(cChannel* Channel);
    Q_INVOKABLE void compMousePressed(cChannel* Channel);
    Q_INVOKABLE void fxMousePressed(cChannel* Channel);
    Q_INVOKABLE void dyn6MousePressed(cChannel* Channel);
    Q_INVOKABLE void outputMousePressed(cChannel* Channel);
    Q_INVOKABLE void auxSendGainDriverCreated(int StripIndex, int ChannelNumber,
                                              cQtSignalSlotContinuousControllerDriver* AuxSendGainDriver);
    Q_INVOKABLE void auxSendOnDriverCreated(int StripIndex, int ChannelNumber,
                                            cQtSignalSlotSwitchDriver* AuxSendOnDriver);
    Q_INVOKABLE void auxSendPrePostDriverCreated(int StripIndex, int ChannelNumber,
                                                 cQtSignalSlotSwitchDriver* AuxSendPrePostDriver);
    // An input's sends to the auxes (gain, on, pre/post) linked to, or with
    // Remove unlinked from, the drivers registered for its strip position;
    // nothing for another kind of channel or a position past the last.
    void CreateRemoveAuxSendGainAssignments(cChannel* Channel, UBYTE Remove, int StripIndex);
    void CreateRemoveAuxSendOnAssignments(cChannel* Channel, UBYTE Remove, int StripIndex);
    void CreateRemoveAuxSendPrePostAssignments(cChannel* Channel, UBYTE Remove, int StripIndex);

    // Every re-sync: a request for (bank, layer), forced or not.
    void SyncBankAndLayer(int bank, UBYTE layer, bool force);
    // The source text under a strip's name, and whether it shows a preamp.
    static QString BuildChannelSourceString(const cChannel* channel);
    static bool DoesChannelHavePreamp(const cChannel* channel);

    void BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes) override;

public slots:
    void ChangeChannel(cChannel* Channel);
    void StripSelected(UBYTE StripNumber, eBank Bank, UBYTE Layer);
    void BankSwitcherLayerPressed(eBank Bank, UBYTE Layer);
    void BankSwitcherLayerChanged(eBank Bank, UBYTE Layer);
    void HomePressed(UBYTE Pressed);
    void VisibleChannelStripsAssignmentsChanged();
    void BankSpillConfigurationChangedSlot(eBank Bank);
    void InputConfigurationChanged();
    void MixerConfigurationChanged();
    void SpillChannelChangedSlot(cChannel* SpillChannel);
    void SetTargetHighlightWidgetsVisible(bool Visible = true);
    void SetListenHighlightsVisible(bool Visible = true);
    void ReleaseUpdateThrottle();
    void ReceivePointUpdated(cChannel* Channel);
    void BankConfigurationChangedSlot(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> Changes);

signals:
    void numberOfStripsChanged();
    void channelContainersChanged();
    void sourceStringsChanged();
    void hasPreampChanged();
    void selectedChannelChanged();
    void canChangeLayerUpChanged();
    void canChangeLayerDownChanged();
    void backgroundOffsetXChanged();
    void backgroundOffsetYChanged();
    void highlightWidgetsVisibleChanged();
    // The bank the strips show has changed (the strips' pans follow it).
    void currentBankChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Setup();
    void SetupQML();
    void ConnectSignals();
    bool UpdateToNewBank(int bank);
    bool UpdateToNewLayer(UBYTE layer);
    void ValidateState();
    void UpdateChannelProperties();
    void CreateRemoveSignals(const QList<cChannel*>& oldChannels, const QList<cChannel*>& newChannels);
    void Navigate(int tab);
    QList<cChannel*> StripChannels() const;
    // The bank switcher the services reach now; null without one.
    cUIBankSwitcherManager* BankSwitcher() const;

    sMultiChannelViewServices mServices;
    // The switcher whose bank configuration changes the view listens to.
    QPointer<cUIBankSwitcherManager> mListenedBanks;
    int mCurrentBank = cNoBank;
    UBYTE mCurrentLayer = cNoLayer;
    int mPendingBank = cNoBank;
    UBYTE mPendingLayer = cNoLayer;
    bool mPendingForce = false;
    bool mRequestPending = false;
    bool mBankSpilt = false;
    QPointer<cChannel> mSelectedChannel;
    int mNumberOfStrips = 255;
    QQmlObjectListModel<cMultiChannelWidgetChannelContainer>* mContainers = nullptr;
    QList<QString> mSourceStrings;
    QList<bool> mHasPreamp;
    int mBackgroundOffsetX = 0;
    int mBackgroundOffsetY = 0;
    bool mCanChangeLayerUp = false;
    bool mCanChangeLayerDown = false;
    bool mThrottleEngaged = false;
    bool mTargetHighlights = false;
    bool mListenHighlights = false;
    QList<QMap<int, cQtSignalSlotContinuousControllerDriver*>> mAuxSendGainDrivers;
    QList<QMap<int, cQtSignalSlotSwitchDriver*>> mAuxSendOnDrivers;
    QList<QMap<int, cQtSignalSlotSwitchDriver*>> mAuxSendPrePostDrivers;
    QTimer* mThrottle = nullptr;
};

// The "Bank" tab's form: it hosts the widget.
class cMultiChannelOverviewForm : public cFormBase
{
    Q_OBJECT
public:
    cMultiChannelOverviewForm(sMultiChannelViewServices services, QWidget* parent);
    ~cMultiChannelOverviewForm() override;
    // The strips fill the main area: the bank's help speaks for the input
    // stage left of it and the soft rotaries right of it, part by part as
    // each shows.
    bool AreasBesideOnHelpPath() const override { return true; }
    cMultiChannelWidget* Widget() const { return mWidget; }

private:
    cMultiChannelWidget* mWidget;
};
