import QtQuick 2.12
import KVQml 1.0
import "qrc:/qml"

// A strip's compressor curve on its dark square; it hands its drivers to the
// strip's back end once complete.
Item {
    id: compressor
    property QtObject backEnd: null
    property bool shown: true
    readonly property bool bypassed: graph.bypassDriverAlias.value
    width: rootRectangle.dynamicsGraphSize
    height: width

    Rectangle {
        visible: compressor.shown
        anchors.fill: parent
        color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
    }
    KVNetZEMCompGraph {
        id: graph
        objectName: compressor.objectName
        visible: compressor.shown
        anchors.fill: parent
        radius: 4
        border.color: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
        bypassedFill: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
        bypassedLine: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
        activeFill: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 0.4)
        activeLine: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)
        Component.onCompleted: {
            if (compressor.backEnd === null)
                return
            compressor.backEnd.compGraphThresholdDriver = thresholdDriverAlias
            compressor.backEnd.compGraphGainDriver = gainDriverAlias
            compressor.backEnd.compGraphRatioDriver = ratioDriverAlias
            compressor.backEnd.compGraphKneeDriver = kneeDriverAlias
            compressor.backEnd.compGraphBypassDriver = bypassDriverAlias
            compressor.backEnd.compGraphTypeDriver = typeDriverAlias
            compressor.backEnd.compGraphDepthDriver = depthDriverAlias
            compressor.backEnd.compGraphA76InputDriver = amplifier76InputDriverAlias
            compressor.backEnd.compGraphA76OutputDriver = amplifier76OutputDriverAlias
            compressor.backEnd.compGraphA76RatioDriver = amplifier76RatioDriverAlias
            compressor.backEnd.compGraphA76ABDriver = amplifier76ABDriverAlias
        }
    }
}
