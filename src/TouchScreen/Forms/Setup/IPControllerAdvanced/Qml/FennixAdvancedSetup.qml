import QtQuick 2.0
import KVDrivers 1.0

// The Fennix: eight channel strips and the utility strip.
Item {
    id: advancedSetup
    objectName: "advancedSetup"
    readonly property real s: _screenScalingFactor
    readonly property real w: _channelStripWidth
    width: _overallWidth
    height: _overallHeight

    function expandStrip(i) {
        for (var k = 0; k < strips.count; ++k)
            strips.itemAt(k).expand = (k === i)
        utilityStrip.expand = (i === strips.count)
    }
    function minimiseStrips() {
        for (var k = 0; k < strips.count; ++k)
            strips.itemAt(k).expand = false
        utilityStrip.expand = false
    }

    Rectangle {
        id: stripArea
        anchors.fill: parent
        color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)
        readonly property real h: height - 30 * advancedSetup.s

        Row {
            anchors.centerIn: parent
            Repeater {
                id: strips
                model: _parent ? _parent.channelStrips : null
                FennixChannelStripParent {
                    strip: qtObject
                    stripIndex: index
                    anchors.verticalCenter: parent.verticalCenter
                    standardWidth: advancedSetup.w
                    standardHeight: stripArea.h
                    expandedWidth: 1.7 * advancedSetup.w
                    expandedHeight: advancedSetup.height
                }
            }
            FennixUtilityStripParent {
                id: utilityStrip
                strip: _parent ? _parent.utilityStrip : null
                stripIndex: 8
                anchors.verticalCenter: parent.verticalCenter
                standardWidth: advancedSetup.w
                standardHeight: stripArea.h
                expandedWidth: 1.7 * advancedSetup.w
                expandedHeight: advancedSetup.height
            }
        }
    }
}
