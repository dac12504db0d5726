import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// The five touch-screen keys in a column, sized from the panel's width like
// the mode keys.
Item {
    id: keyPanel
    property string netObjectNamePostFix: ""
    readonly property real keyWidth: width
    readonly property real keyHeight: keyWidth * 50 / 90
    readonly property var keys: [
        { label: qsTr("Lib"), key: "Libraries" },
        { label: qsTr("Setup"), key: "Setup" },
        { label: qsTr("Listen"), key: "Listen" },
        { label: qsTr("View"), key: "SettingsView" },
        { label: qsTr("Help"), key: "SettingsHelp" }
    ]
    implicitHeight: keys.length * keyHeight + (keys.length - 1) * keyHeight / 3

    Column {
        spacing: keyPanel.keyHeight / 3
        Repeater {
            model: keyPanel.keys
            Controls.FactoryButton2 {
                objectName: "touchScreenKey" + index
                width: keyPanel.keyWidth
                height: keyPanel.keyHeight
                styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
                text: modelData.label
                fontPixelSize: Math.max(1, width * 18 / 90)
                driver: QtSignalSlotSwitchDriver {
                    netObjectName: QmlAssignmentsUtility["qmlControlSurface" + modelData.key + "SwitchName"](
                                       keyPanel.netObjectNamePostFix)
                }
            }
        }
    }

    Component.onCompleted: {
        for (var i = 0; i < keys.length; ++i)
            QmlAssignmentsUtility["createControlSurface" + keys[i].key + "SwitchLink"](netObjectNamePostFix)
    }
}
