import QtQuick 2.12
import KVDrivers 1.0
import "qrc:/qml/controls"

// A labelled knob with its own continuous-controller driver, which takes a
// network object once "netObjectName" is set. The label shows the value
// through "formatValue" (the network word unless replaced).
LabelledRotary {
    id: kvNetRotary

    property alias rotaryDriver: ownDriver
    property alias netObjectName: ownDriver.netObjectName
    property var formatValue: function(word) { return String(word) }

    driver: ownDriver
    text: formatValue(ownDriver.network_value)

    QtSignalSlotContinuousControllerDriver {
        id: ownDriver
    }
}
