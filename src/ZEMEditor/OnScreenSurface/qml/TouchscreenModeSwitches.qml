import QtQuick 2.12
import KVQml 1.0

// The ten touch-screen mode keys in one column, as wide as the target allows
// while the column still fits its height. The postfix keeps the names of a
// second column apart.
Item {
    id: modeSwitches
    property string netObjectNamePostFix: ""
    property real targetWidth: 150
    property real targetHeight: 1000
    readonly property int keyCount: 10
    readonly property real keyWidth: {
        var h = targetWidth * 50 / 90
        var column = keyCount * h + (keyCount - 1) * h / 3
        if (column > targetHeight)
            return (3 * targetHeight / (3 * keyCount + keyCount - 1)) * 90 / 50
        return targetWidth
    }
    readonly property real keyHeight: keyWidth * 50 / 90
    readonly property var keys: [
        { label: qsTr("Meters"), key: "Meters" },
        { label: qsTr("FX"), key: "FX" },
        { label: qsTr("I/O"), key: "IO" },
        { label: qsTr("Scenes"), key: "Scenes" },
        { label: qsTr("Ganging"), key: "Ganging" },
        { label: qsTr("Tarvex"), key: "SetupTarvex" },
        { label: qsTr("Surface"), key: "SetupSurface" },
        { label: qsTr("Utility"), key: "SetupUtility" },
        { label: qsTr("Routing"), key: "Routing" },
        { label: qsTr("Processing"), key: "Processing" }
    ]

    implicitWidth: keyWidth
    implicitHeight: keyCount * keyHeight + (keyCount - 1) * keyHeight / 3

    // Behind the column, swallowing touches between the keys.
    Rectangle {
        x: column.x - 0.1 * modeSwitches.keyWidth
        y: column.y - 0.1 * modeSwitches.keyHeight
        width: column.width + 0.2 * modeSwitches.keyWidth
        height: column.height + 0.2 * modeSwitches.keyHeight
        radius: 4
        color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
        MouseArea { anchors.fill: parent }
    }
    Column {
        id: column
        spacing: modeSwitches.keyHeight / 3
        Repeater {
            id: repeater
            model: modeSwitches.keys
            LEDButton {
                objectName: "modeKey" + index
                width: modeSwitches.keyWidth
                height: modeSwitches.keyHeight
                styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
                latching: false
                text: modelData.label
                fontPixelSize: Math.max(1, width * 18 / 90)
                // At this size the longest label, "Processing", fits the key
                // only in the regular weight.
                fontBold: false
                switchNetObjectName: QmlAssignmentsUtility["qmlControlSurface" + modelData.key + "SwitchName"](
                                         modeSwitches.netObjectNamePostFix)
                ledNetObjectName: QmlAssignmentsUtility["qmlControlSurface" + modelData.key + "LEDName"](
                                      modeSwitches.netObjectNamePostFix)
            }
        }
    }

    Component.onCompleted: {
        for (var i = 0; i < keys.length; ++i) {
            QmlAssignmentsUtility["createControlSurface" + keys[i].key + "SwitchLink"](netObjectNamePostFix)
            QmlAssignmentsUtility["createControlSurface" + keys[i].key + "LEDLink"](netObjectNamePostFix)
        }
    }
}
