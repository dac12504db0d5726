/*
 * Entry i of mDrivers is the switch for entry i of mRelevant, and Reconstruct replaces both lists
 * together. Services come through classBegin when QML makes the object, or from C++ through
 * SetServices; the strip index and monitor channel are properties. Links are made only once all of
 * these are known.
 */
#pragma once

// The back end of the bank view's monitor strip: one switch driver per
// channel that can be routed to a monitor, each linked both ways to the
// engine parameter that routes that channel to the strip's monitor; the QML
// shows the rows whose driver is on. GUI thread only.

#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "TouchScreen/Forms/Processing/Bank/MultiChannelStripLinks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>

class cMultiChannelMonitorStripBackEnd : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQmlListProperty<cChannel> relevantChannels READ relevantChannels NOTIFY relevantChannelsChanged)
    Q_PROPERTY(QQmlListProperty<cQtSignalSlotSwitchDriver> drivers READ drivers NOTIFY driversChanged)
    Q_PROPERTY(cChannel* monitorChannel READ monitorChannel WRITE setMonitorChannel NOTIFY monitorChannelChanged)
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)

public:
    explicit cMultiChannelMonitorStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelMonitorStripBackEnd() override;

    void SetServices(const sMultiChannelStripServices* services);
    void classBegin() override;
    // Nothing waits for completion, since each property acts as soon as it is set.
    void componentComplete() override {}

    QQmlListProperty<cChannel> relevantChannels();
    QQmlListProperty<cQtSignalSlotSwitchDriver> drivers();
    const QList<cChannel*>& RelevantChannels() const { return mRelevant; }
    const QList<cQtSignalSlotSwitchDriver*>& Drivers() const { return mDrivers; }
    cChannel* monitorChannel() const { return mChannel; }
    void setMonitorChannel(cChannel* channel);
    int stripIndex() const { return mStripIndex; }
    void setStripIndex(int index);
    bool IsLinked() const { return mLinks.IsLinked(); }

    // Replaces every driver, so pointers taken from Drivers() earlier do not outlive this call.
    void Reconstruct();
    void SetDriverNetObjectNames();
    // True removes the links, false makes them if everything needed is present and none exist.
    void CreateAssignments(bool remove);

public slots:
    void MixerConfigurationChanged() { Reconstruct(); }
    void InputConfigurationChanged() { Reconstruct(); }

signals:
    void relevantChannelsChanged();
    void driversChanged();
    void monitorChannelChanged();
    void stripIndexChanged();

private:
    static int RelevantChannelsListCount(QQmlListProperty<cChannel>* list);
    static cChannel* RelevantChannelsListAt(QQmlListProperty<cChannel>* list, int index);
    static int DriversListCount(QQmlListProperty<cQtSignalSlotSwitchDriver>* list);
    static cQtSignalSlotSwitchDriver* DriversListAt(QQmlListProperty<cQtSignalSlotSwitchDriver>* list, int index);
    void DeleteDrivers(QList<cQtSignalSlotSwitchDriver*> drivers);

    // Not owned, and set at most once.
    const sMultiChannelStripServices* mServices = nullptr;
    // The channels belong to others and are never deleted here.
    QList<cChannel*> mRelevant;
    // Owned; deleted through DeleteDrivers after being taken out of the list.
    QList<cQtSignalSlotSwitchDriver*> mDrivers;
    // Reads null by itself once the channel is destroyed.
    QPointer<cChannel> mChannel;
    int mStripIndex = -1;
    // True once the current set of drivers has been named; Reconstruct clears it.
    bool mNamesSet = false;
    cStripLinkGroup mLinks;
};
