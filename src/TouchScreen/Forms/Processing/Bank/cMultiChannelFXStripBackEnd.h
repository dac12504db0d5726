/*
 * Takes a channel, a strip index, the bank view and four drivers from QML and gives back the
 * effect type and the pan state. The property setters store a piece and then try the links that
 * depend on it. Signals from the channel, its FX unit, the view and the channel services keep the
 * results current afterwards.
 */
#pragma once

// The back end of the bank view's FX strip (FX sends and FX returns): the
// effect type of the channel's FX unit (the logo), the FX return's PEQ graph,
// the pan of the surface's bank switcher and the output meters. GUI thread
// only.

#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TouchScreen/Forms/Processing/Bank/MultiChannelStripLinks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

class cFXUnit;
class cMultiChannelWidget;

class cMultiChannelFXStripBackEnd : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(cChannel* fxChannel READ fxChannel WRITE setFXChannel NOTIFY fxChannelChanged)
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(int fxUnitType READ fxUnitType NOTIFY fxUnitTypeChanged)
    Q_PROPERTY(cPEQQmlDriverWrapper* peqGraphDriverWrapper READ peqGraphDriverWrapper WRITE setPEQGraphDriverWrapper
                   NOTIFY peqGraphDriverWrapperChanged)
    Q_PROPERTY(
        cQtSignalSlotContinuousControllerDriver* panDriver READ panDriver WRITE setPanDriver NOTIFY panDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterLeftDriver READ channelMeterLeftDriver WRITE
                   setChannelMeterLeftDriver NOTIFY channelMeterLeftDriverChanged)
    Q_PROPERTY(cQtSignalSlotMeterDriver* channelMeterRightDriver READ channelMeterRightDriver WRITE
                   setChannelMeterRightDriver NOTIFY channelMeterRightDriverChanged)
    Q_PROPERTY(QObject* multiChannelWidget READ multiChannelWidget WRITE setMultiChannelWidget NOTIFY
                   multiChannelWidgetChanged)
    Q_PROPERTY(bool hasPan READ hasPan NOTIFY hasPanChanged)
    Q_PROPERTY(ePanType panType READ panType NOTIFY panTypeChanged)

public:
    // The kind of pan that applies for the current mix; MainPan is also the value while hasPan is
    // false.
    enum ePanType
    {
        MainPan = 0,
        AuxPan = 1,
        InputPan = 2,
        FXReturnPan = 3,
        GroupPan = 4
    };
    // Makes the names usable from QML, where panType is compared.
    Q_ENUM(ePanType)

    explicit cMultiChannelFXStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelFXStripBackEnd() override;

    // Later calls are ignored once services are held; the pointer must stay valid while the strip
    // uses it.
    void SetServices(const sMultiChannelStripServices* services);
    void classBegin() override;
    void componentComplete() override {}

    cChannel* fxChannel() const { return mChannel; }
    // A channel that is not FX is stored as null, and the effect type becomes 0.
    void setFXChannel(cChannel* channel);
    int stripIndex() const { return mStripIndex; }
    // The first index names and links the drivers already held. A later change is traced as an
    // error and leaves existing names and links as they are.
    void setStripIndex(int index);
    int fxUnitType() const { return mFXUnitType; }
    cPEQQmlDriverWrapper* peqGraphDriverWrapper() const { return mPEQ; }
    void setPEQGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper);
    cQtSignalSlotContinuousControllerDriver* panDriver() const { return mPan; }
    void setPanDriver(cQtSignalSlotContinuousControllerDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterLeftDriver() const { return mMeterLeft; }
    void setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver);
    cQtSignalSlotMeterDriver* channelMeterRightDriver() const { return mMeterRight; }
    void setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver);
    QObject* multiChannelWidget() const;
    // Also supplies the services if none were found before.
    void setMultiChannelWidget(QObject* widget);
    bool hasPan() const { return mHasPan; }
    ePanType panType() const { return mPanType; }

    // True for an FX channel with a strip type that is the left-hand side.
    bool IsValidChannel() const;
    // The pan over an FX strip's channel and the current mix: (hasPan, panType).
    static std::pair<bool, ePanType> PanFor(const cChannel* strip, const cChannel* mix);

    // With remove, stops following the unit; otherwise looks up the channel's unit, reads its type
    // and follows changes. It sends no signal: that is left to the caller.
    void UpdateFXUnitType(bool remove);
    // For these four, true removes what was queued and false links if every needed piece is there.
    void CreateRemoveEQAssignments(bool remove);
    void CreateRemovePanAssignments(bool remove);
    void CreateRemoveChannelMeterLeftAssignments(bool remove);
    void CreateRemoveChannelMeterRightAssignments(bool remove);
    const cStripLinkGroup& PanLinks() const { return mPanLinks; }

public slots:
    void EFXUnitTypeChanged(cFXUnit* FXUnit);
    void UpdatePanVisibility();
    void MixerConfigurationChanged() {}
    void InputConfigurationChanged() {}
    // Moves the pan link to the switcher of the bank now shown.
    void ViewBankChanged();

signals:
    void fxChannelChanged();
    void stripIndexChanged();
    void fxUnitTypeChanged();
    void peqGraphDriverWrapperChanged();
    void panDriverChanged();
    void channelMeterLeftDriverChanged();
    void channelMeterRightDriverChanged();
    void multiChannelWidgetChanged();
    void hasPanChanged();
    void panTypeChanged();

private:
    // Does nothing before a strip index is set, since the index is part of each name.
    void NameAll();
    void CreateAll();
    void RemoveAll();
    // The held channel was deleted: its links are removed from what was queued.
    void ChannelGone();
    QString Name(const char* part) const;

    const sMultiChannelStripServices* mServices = nullptr;
    // Clears itself when the channel is deleted; ChannelGone then does the rest of the clean-up.
    QPointer<cChannel> mChannel;
    int mStripIndex = -1;
    // 0 when there is no valid channel or no unit for it.
    int mFXUnitType = 0;
    cPEQQmlDriverWrapper* mPEQ = nullptr;
    cQtSignalSlotContinuousControllerDriver* mPan = nullptr;
    cQtSignalSlotMeterDriver* mMeterLeft = nullptr;
    cQtSignalSlotMeterDriver* mMeterRight = nullptr;
    QPointer<cMultiChannelWidget> mWidget;
    // Starts true, so the first evaluation without a channel turns it false and tells QML through
    // hasPanChanged.
    bool mHasPan = true;
    ePanType mPanType = MainPan;
    // The bank the pan was last linked for. It starts at 3, outside the linkable banks 0 to 2, so
    // it matches none of them before the first link.
    int mPanBank = 3;
    // Held so that the old unit's signal can be disconnected; null once the unit is deleted.
    QPointer<cFXUnit> mFXUnit;
    // One group for each kind of link, so that one can be remade without touching the rest: a bank
    // change affects mPanLinks alone. Links still held are removed when the groups are destroyed.
    cStripLinkGroup mEQLinks;
    cStripLinkGroup mPanLinks;
    cStripLinkGroup mMeterLeftLinks;
    cStripLinkGroup mMeterRightLinks;
};
