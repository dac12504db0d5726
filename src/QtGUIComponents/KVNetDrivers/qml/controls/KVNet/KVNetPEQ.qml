// An EQ graph with its own driver: give it a band list and, once it is
// complete, a net-object name (through its driverWrapper) and it follows
// the remote EQ of that name.
import QtQuick 2.3
import KVQml 1.0
import KVDrivers 1.0
import ".."

PEQ {
    id: kvNetPeq

    property alias netObjectName: wrapper.netObjectName
    property alias kvNetDriver: wrapper.driver
    property alias driverWrapper: wrapper

    driver: wrapper.driver

    PEQQmlDriverWrapper {
        id: wrapper
        objectName: "driverWrapper"
        numberOfBands: kvNetPeq.bandList.length
    }
}
