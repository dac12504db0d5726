import QtQuick 2.12
import KVQml 1.0

// A monitor's strip: the channels routed to it, one row per channel that can
// be routed, shown while its driver is on.
Item {
    id: monitorStrip
    property var localMyChannel: null
    property int stripIndex: -1

    MultiChannelMonitorStripBackEnd {
        id: backEnd
        monitorChannel: monitorStrip.localMyChannel
    }
    Component.onCompleted: backEnd.stripIndex = stripIndex

    MultiChannelMemberList {
        anchors.fill: parent
        rows: backEnd.relevantChannels.length
        memberOf: function(index, listObject) { return backEnd.relevantChannels[index] }
        rowShown: function(index) { return backEnd.drivers[index] !== undefined && backEnd.drivers[index].value }
    }
}
