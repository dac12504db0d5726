/*
 * Offers QML a live list of a DCA's members and takes from it the channel, the strip index and the
 * switch driver. Setting any of these three may complete the engine link, while the driver
 * holder's signals reach the two public slots that maintain the list. The services are picked up
 * in classBegin, or given through SetServices.
 */
#pragma once

// The back end of the bank view's DCA strip: the DCA's members in the DCA
// driver holder's order of relevant channels, kept live as assignments
// change, and the fader-to-zero indicator linked both ways to the engine's
// "DCA Levels and Mutes". GUI thread only.

#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Forms/Processing/Bank/MultiChannelStripLinks.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

class cMultiChannelDCAStripBackEnd : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQmlObjectListModel<cChannel>* onChannelList READ onChannelList NOTIFY onChannelListChanged)
    Q_PROPERTY(cChannel* dcaChannel READ dcaChannel WRITE setDCAChannel NOTIFY dcaChannelChanged)
    Q_PROPERTY(int stripIndex READ stripIndex WRITE setStripIndex NOTIFY stripIndexChanged)
    Q_PROPERTY(cQtSignalSlotSwitchDriver* dcaFaderToZeroDriver READ dcaFaderToZeroDriver WRITE setDcaFaderToZeroDriver
                   NOTIFY dcaFaderToZeroDriverChanged)

public:
    explicit cMultiChannelDCAStripBackEnd(QObject* parent = nullptr);
    ~cMultiChannelDCAStripBackEnd() override;

    void SetServices(const sMultiChannelStripServices* services);
    void classBegin() override;
    void componentComplete() override {}

    QQmlObjectListModel<cChannel>* onChannelList() const { return mMembers; }
    // Ascending insertion in DriverValueChanged relies on these; they run parallel to
    // onChannelList.
    const QList<int>& MemberIndices() const { return mIndices; }
    cChannel* dcaChannel() const { return mChannel; }
    void setDCAChannel(cChannel* channel);
    int stripIndex() const { return mStripIndex; }
    // -1 is ignored; changing an index already set is traced as an error but still taken.
    void setStripIndex(int index);
    cQtSignalSlotSwitchDriver* dcaFaderToZeroDriver() const { return mDriver; }
    void setDcaFaderToZeroDriver(cQtSignalSlotSwitchDriver* driver);
    bool IsLinked() const { return mLink.IsLinked(); }

    void CreateLevelsAndMutesAssignment(bool remove);
    void CreateAllAssignments(bool remove) { CreateLevelsAndMutesAssignment(remove); }

public slots:
    // Adds or removes one member; changes for another DCA number are ignored.
    void DriverValueChanged(int DCANumber, cChannel* RelevantChannel, int RelevantChannelIndex, bool Value);
    void ResyncOnList();

signals:
    void onChannelListChanged();
    void dcaChannelChanged();
    void stripIndexChanged();
    void dcaFaderToZeroDriverChanged();

private:
    void Adopt(cChannel* channel);

    const sMultiChannelStripServices* mServices = nullptr;
    // Created once as a child of this object and never replaced; its content changes, not the
    // pointer.
    QQmlObjectListModel<cChannel>* mMembers;
    QList<int> mIndices;
    // Becomes null by itself when the channel is deleted, which the null tests then catch.
    QPointer<cChannel> mChannel;
    // -1 until the strip is given its index; no link is made before.
    int mStripIndex = -1;
    cQtSignalSlotSwitchDriver* mDriver = nullptr;
    // Remembers the queued link, so removal needs neither the channel nor the driver.
    cStripLinkGroup mLink;
};
