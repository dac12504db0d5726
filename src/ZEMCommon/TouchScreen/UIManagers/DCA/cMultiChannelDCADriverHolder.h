#pragma once

// The DCA membership of every channel at once, for the multi-channel DCA
// strips: for each of the 24 DCAs one switch driver per channel that may
// join a DCA, linked to that channel's membership switch in the engine's
// mixer (the routing manager says which object and parameter). A DCA's
// drivers are made the first time it is asked for; all are made 2000 ms
// after construction.
//
// A configuration change empties every DCA once the system builder is idle:
// until then lookups answer empty and no DCA is filled; then the drivers go,
// one DCA's a turn of the event loop, the new channel list is taken once the
// last have gone, and ResyncRequired tells the views to ask again.
//
// Threads: the GUI thread. A driver tells its value on the message-pump
// thread, to the holder itself rather than through a connection of each of
// the thousands of drivers; the value arrives queued, tagged with its DCA,
// its channel index and the generation of the driver lists, so that a value
// of a driver that a rebuild has deleted is dropped, whatever driver lives at
// its address now. Drivers are deleted under the dispatch lock, which the
// network's writes to them hold, so none tells the holder once it is gone.

#include "KVNet/Core/cBuilderIdleWait.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QList>
#include <QObject>

#include <array>
#include <functional>
#include <vector>

class cChannel;
class cChannelManager;
class cQtSignalSlotSwitchDriver;
class cRoutingManager;

class cMultiChannelDCADriverHolder : public QObject
{
    Q_OBJECT

public:
    static constexpr int cNumberOfDCAs = 24;
    static constexpr int cFillDelayMs = 2000;
    // How long a rebuild waits for the system builder before it goes ahead
    // (with an error trace).
    static constexpr qint64 cBuilderWaitLimitMs = 10000;
    // The drivers' read-signal divider.
    static constexpr unsigned char cReadDivider = 50;

    struct sServices
    {
        const cChannelManager* mChannels = nullptr;
        const cRoutingManager* mRouting = nullptr;
        // The engine whose mixers hold the memberships.
        sUnitAddress mEngine;
        // True when the touch screen shows no DCA memberships (the dialog's
        // type 1): nothing is rebuilt.
        std::function<bool()> mWithoutMemberships;
        // The builder's busy flag and the clock of the wait; the process's
        // system builder and a steady clock when empty.
        cBuilderIdleWait::tBusySource mBuilderBusy;
        cBuilderIdleWait::tClock mClock;
        // When every driver is made after construction; negative: only when
        // CreateAllDrivers is called.
        int mFillDelayMs = cFillDelayMs;
    };

    explicit cMultiChannelDCADriverHolder(sServices services, QObject* parent = nullptr);
    ~cMultiChannelDCADriverHolder() override;
    cMultiChannelDCADriverHolder(const cMultiChannelDCADriverHolder&) = delete;
    cMultiChannelDCADriverHolder& operator=(const cMultiChannelDCADriverHolder&) = delete;

    // The channels whose driver of the DCA reads on, in relevant-channel
    // order, their indexes in indexes (cleared first). Fills the DCA when it
    // is empty; its drivers' values arrive later (DriverValueChanged). Empty
    // for a number outside 0..23 (traced) and while a rebuild waits.
    QList<cChannel*> GetOnChannelList(int dca, QList<int>& indexes);
    // Makes and links the DCA's drivers unless it has them (or a rebuild waits).
    void CreateDriversOnDemand(int dca);
    // Links each driver of the DCA to its channel's membership switch.
    void CreateDriverAssignments(int dca);
    // Empties every DCA once the system builder is idle (see above).
    void Reconstruct();

    // A membership set from the user interface: sent to the engine through
    // the driver's link. False when the DCA is not filled or the index is
    // outside the relevant channels.
    bool SetMembership(int dca, int index, bool on);

    const QList<cChannel*>& GetRelevantChannels() const { return mRelevant; }
    // Null when the DCA is not filled or the index is outside it.
    cQtSignalSlotSwitchDriver* GetDriver(int dca, int index) const;
    bool IsFilled(int dca) const;
    bool IsRebuilding() const { return mRebuilding; }

signals:
    void DriverValueChanged(int DCA, cChannel* RelevantChannel, int RelevantChannelIndex, bool Value);
    // The driver lists were emptied: views must ask again.
    void ResyncRequired();

public slots:
    // Rebuilds unless the change is a show recall's.
    void MixerConfigurationChanged(bool ShowRecall);
    void InputConfigurationChanged();
    void CreateAllDrivers();

private:
    class cMemberDriver;

    void FinishReconstruct();
    // The drivers of the first filled DCA go; the next DCA's on the next
    // turn, until none is left and the rebuild ends.
    void DeleteNextDrivers();
    void DeleteDrivers();
    void TakeRelevantChannels();
    void DriverValue(int dca, int index, unsigned generation, bool value);

    sServices mServices;
    QList<cChannel*> mRelevant;
    std::array<std::vector<cQtSignalSlotSwitchDriver*>, cNumberOfDCAs> mDrivers;
    // Counts the rebuilds; a driver's value carries the count of its making.
    unsigned mGeneration = 0;
    bool mRebuilding = false;
    cBuilderIdleWait* mWait;
};
