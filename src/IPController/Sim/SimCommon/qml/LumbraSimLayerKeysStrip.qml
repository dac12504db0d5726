import QtQuick 2.12

// The Lumbra's layer keys in a row, layer 1 at the left.
Rectangle {
    id: strip
    property QtObject strip: null
    property real keyWidth: 40
    property real brightness: 1.0
    color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
    radius: 0.075 * height

    Row {
        anchors.centerIn: parent
        spacing: 0.04 * strip.width
        Repeater {
            model: strip.strip ? strip.strip.layerSwitchDrivers.length : 0
            delegate: IPCtlrButton {
                objectName: "layerKey" + (index + 1)
                width: strip.keyWidth
                height: width / 1.6
                switchDriver: strip.strip.layerSwitchDrivers[index]
                ledDriver: strip.strip.layerLEDDrivers[index]
                brightness: strip.brightness
                scaling: _screenScalingFactor
            }
        }
    }
}
