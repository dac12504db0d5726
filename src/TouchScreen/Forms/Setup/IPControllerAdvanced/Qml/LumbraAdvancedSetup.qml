import QtQuick 2.0
import KVDrivers 1.0

// The Lumbra: six channel strips and the view strip above the layer strip.
Rectangle {
    id: advancedSetup
    objectName: "advancedSetup"
    readonly property real s: _screenScalingFactor
    readonly property real w: _channelStripWidth
    width: _overallWidth
    height: _overallHeight
    color: Qt.rgba(10 / 255, 11 / 255, 12 / 255, 1)

    function expandStrip(i) {
        stripArea.z = 0
        layerArea.z = 0
        for (var k = 0; k < strips.count; ++k)
            strips.itemAt(k).expand = (k === i)
        viewStrip.expand = (i === 6)
        layerStrip.expand = (i === 7)
        if (i === 7)
            layerArea.z = 1
        else
            stripArea.z = 1
    }
    function minimiseStrips() {
        for (var k = 0; k < strips.count; ++k)
            strips.itemAt(k).expand = false
        viewStrip.expand = false
        layerStrip.expand = false
    }

    Rectangle {
        id: stripArea
        width: parent.width
        height: parent.height * 0.8
        anchors.top: parent.top
        color: parent.color
        readonly property real h: height - 30 * advancedSetup.s

        Row {
            anchors.centerIn: parent
            Repeater {
                id: strips
                model: _parent ? _parent.channelStrips : null
                LumbraChannelStripParent {
                    strip: qtObject
                    stripIndex: index
                    anchors.verticalCenter: parent.verticalCenter
                    standardWidth: advancedSetup.w
                    standardHeight: stripArea.h
                    expandedWidth: 1.7 * advancedSetup.w
                    expandedHeight: stripArea.height
                }
            }
            LumbraViewStripParent {
                id: viewStrip
                strip: _parent ? _parent.utilityStrip : null
                stripIndex: 6
                anchors.verticalCenter: parent.verticalCenter
                standardWidth: advancedSetup.w
                standardHeight: stripArea.h
                expandedWidth: 1.7 * advancedSetup.w
                expandedHeight: stripArea.height
            }
        }
    }
    Item {
        id: layerArea
        width: parent.width
        height: parent.height * 0.2
        anchors.top: stripArea.bottom
        anchors.topMargin: -15 * advancedSetup.s
        anchors.horizontalCenter: parent.horizontalCenter

        LumbraLayerStripParent {
            id: layerStrip
            strip: _parent ? _parent.utilityStrip : null
            stripIndex: 7
            anchors.centerIn: parent
            standardWidth: 6 * advancedSetup.w
            standardHeight: layerArea.height * 0.7
            expandedWidth: layerArea.width
            expandedHeight: layerArea.height
        }
    }
}
