import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// The copy, paste and reset keys.
BasePanel {
    id: cprPanel
    implicitWidth: 78
    implicitHeight: 196
    title: qsTr("CPR")
    readonly property real keyWidth: Math.min(2 / 3 * width, height / 6 * 90 / 50)

    QtSignalSlotSwitchDriver {
        id: copyDriver
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceCopySwitchName()
    }
    QtSignalSlotSwitchDriver {
        id: pasteDriver
        netObjectName: QmlAssignmentsUtility.qmlControlSurfacePasteSwitchName()
    }
    QtSignalSlotSwitchDriver {
        id: resetDriver
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceResetSwitchName()
    }

    Repeater {
        model: [
            { label: qsTr("Copy"), y: 35, style: "BUTTON_EDITOR_WHITE_OVAL_BUTTON", driver: copyDriver },
            { label: qsTr("Paste"), y: 87.5, style: "BUTTON_EDITOR_RED_OVAL_BUTTON", driver: pasteDriver },
            { label: qsTr("Reset"), y: 140, style: "BUTTON_EDITOR_RED_OVAL_BUTTON", driver: resetDriver }
        ]
        Controls.FactoryButton2 {
            objectName: "cprKey" + index
            x: (cprPanel.width - width) / 2
            y: modelData.y * cprPanel.heightScalingFactor
            width: cprPanel.keyWidth
            height: width * 50 / 90
            styleText: modelData.style
            text: modelData.label
            fontPixelSize: Math.max(1, width * 18 / 90)
            driver: modelData.driver
        }
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceCopySwitchLink()
        QmlAssignmentsUtility.createControlSurfacePasteSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceResetSwitchLink()
    }
}
