import QtQuick 2.12
import KVDrivers 1.0

// A lamp with its own switch driver, whose network object is named
// "netObjectName": lit while the driver's integer value is above 0. Its
// colour is the key colour of that value (1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white) unless "ledColor" is set; an unlit lamp shows
// the colour darkened. With a "style" it shows the graphics factory's LED
// picture of that style instead.
Item {
    id: led

    property string netObjectName: ""
    property string style: ""
    property color ledColor: keyColour(switchDriver.integerValue)
    readonly property bool on: switchDriver.integerValue > 0
    readonly property alias driver: switchDriver

    function keyColour(value) {
        switch (value) {
        case 1: return Qt.rgba(255 / 255, 69 / 255, 74 / 255, 1)
        case 2: return Qt.rgba(46 / 255, 204 / 255, 113 / 255, 1)
        case 3: return Qt.rgba(245 / 255, 215 / 255, 110 / 255, 1)
        case 4: return Qt.rgba(68 / 255, 108 / 255, 179 / 255, 1)
        case 5: return Qt.rgba(200 / 255, 80 / 255, 200 / 255, 1)
        case 6: return Qt.rgba(78 / 255, 205 / 255, 196 / 255, 1)
        case 7: return Qt.rgba(225 / 255, 225 / 255, 225 / 255, 1)
        default: return Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
        }
    }

    implicitWidth: 20
    implicitHeight: 20

    QtSignalSlotSwitchDriver {
        id: switchDriver
        netObjectName: led.netObjectName
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width / 2
        visible: led.style.length === 0
        color: led.on ? led.ledColor : Qt.darker(led.ledColor, 4)
    }

    Loader {
        anchors.fill: parent
        active: led.style.length > 0
        sourceComponent: FactoryLED {
            style: led.style
            on: led.on
        }
    }
}
