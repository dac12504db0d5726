import QtQuick 2.12
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// A key lit by an LED driver of its own: it reads its value from the LED and
// writes presses to the switch.
Controls.FactoryButton2 {
    id: ledButton
    property string switchNetObjectName: ""
    property string ledNetObjectName: ""
    readonly property QtObject switchDriver: switchDriver
    readonly property QtObject ledDriver: ledDriver

    QtSignalSlotSwitchDriver {
        id: switchDriver
        netObjectName: ledButton.switchNetObjectName
    }
    QtSignalSlotSwitchDriver {
        id: ledDriver
        netObjectName: ledButton.ledNetObjectName
    }
    driver: QtObject {
        readonly property bool value: ledDriver.value
        function setValue(on) { switchDriver.setValue(on) }
    }
}
