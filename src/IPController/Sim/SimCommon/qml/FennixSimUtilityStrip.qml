import QtQuick 2.12

// The Fennix's utility strip: the dimmer key, the view key and the column
// of the six layer keys, layer 1 at the top.
Rectangle {
    id: strip
    property QtObject strip: null
    property real brightness: 1.0
    color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
    radius: 0.075 * width

    IPCtlrButton {
        id: dimmer
        objectName: "dimmerKey"
        width: 0.3 * strip.width
        height: width
        radius: width / 2
        y: 0.06 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: 0.5
        switchDriver: strip.strip ? strip.strip.dimmerSwitchDriver : null
        brightness: strip.brightness
        scaling: _screenScalingFactor
    }
    IPCtlrButton {
        id: view
        objectName: "viewKey"
        width: 0.5 * strip.width
        height: width
        radius: width / 2
        y: dimmer.y + dimmer.height + 0.1 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        switchDriver: strip.strip ? strip.strip.viewSwitchDriver : null
        ledDriver: strip.strip ? strip.strip.viewLEDDriver : null
        brightness: strip.brightness
        scaling: _screenScalingFactor
    }
    Column {
        y: view.y + view.height + 0.15 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0.04 * strip.height
        Repeater {
            model: strip.strip ? strip.strip.layerSwitchDrivers.length : 0
            delegate: IPCtlrButton {
                objectName: "layerKey" + (index + 1)
                width: 0.6 * strip.width
                height: width / 1.6
                switchDriver: strip.strip.layerSwitchDrivers[index]
                ledDriver: strip.strip.layerLEDDrivers[index]
                brightness: strip.brightness
                scaling: _screenScalingFactor
            }
        }
    }
}
