import QtQuick 2.12

// A key of the simulated controller: lit in its LED colour while the LED
// driver's integerValue is above 0, "darkgrey" otherwise, both lightened by
// the brightness. Pressing sets the switch driver's value, releasing clears
// it: every key is momentary. Missing drivers are replaced by local ones.
Rectangle {
    id: key
    property QtObject switchDriver: localSwitch
    property QtObject ledDriver: localLED
    property real brightness: 1.0
    property real scaling: 1.0

    readonly property int ledValue: ledDriver ? ledDriver.integerValue : 0
    readonly property bool lit: ledValue > 0

    function ledColour(value) {
        switch (value) {
        case 1: return Qt.rgba(255 / 255, 69 / 255, 74 / 255, 1)
        case 2: return Qt.rgba(46 / 255, 204 / 255, 113 / 255, 1)
        case 3: return Qt.rgba(245 / 255, 215 / 255, 110 / 255, 1)
        case 4: return Qt.rgba(68 / 255, 108 / 255, 179 / 255, 1)
        case 5: return Qt.rgba(200 / 255, 80 / 255, 200 / 255, 1)
        case 6: return Qt.rgba(78 / 255, 205 / 255, 196 / 255, 1)
        case 7: return "white"
        }
        return Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    }

    radius: 0.15 * height
    border.width: 1 * scaling
    border.color: "black"
    color: Qt.lighter(lit ? ledColour(ledValue) : "darkgrey", brightness)

    QtObject {
        id: localSwitch
        property bool value: false
    }
    QtObject {
        id: localLED
        property int integerValue: 0
    }

    MouseArea {
        anchors.fill: parent
        onPressed: key.switchDriver.value = true
        onReleased: key.switchDriver.value = false
        onCanceled: key.switchDriver.value = false
    }
}
