import QtQuick 2.12
import KVDrivers 1.0
import "qrc:/qml/controls"

// A meter with its own meter driver, which takes a network object once
// "netObjectName" is set; the strip links its meter point to that name.
// "min" and "max" are the driver's bottom and top in 1/256 dB.
FactoryMeter {
    id: kvNetMeter

    property alias driverAlias: ownDriver
    property alias netObjectName: ownDriver.netObjectName
    property int min: -15360
    property int max: 0

    driver: ownDriver
    onMinChanged: ownDriver.setMeterRange(min, max)
    onMaxChanged: ownDriver.setMeterRange(min, max)
    // An inverted meter rests at its top, showing no reduction, until its
    // first value.
    Component.onCompleted: {
        ownDriver.setMeterRange(min, max)
        if (inverted)
            ownDriver.restAtTop()
    }

    QtSignalSlotMeterDriver {
        id: ownDriver
    }
}
