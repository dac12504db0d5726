import QtQuick 2.12
import KVDrivers 1.0

// One of a send row's switches, "sendOn" or "prePost", bound to the
// parameter the row names for it while the row is linked.
ParamBinding {
    property QtObject row: null
    property string name: ""
    readonly property bool named: row !== null && name !== ""
    object: named ? row[name + "Object"] : ""
    family: named ? row[name + "Family"] : -1
    bus: named ? row[name + "Bus"] : 0
    index: named ? row[name + "Index"] : 0
}
