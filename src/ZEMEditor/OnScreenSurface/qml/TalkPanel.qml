import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// The talkback keys. The Talk key latches or not as the surface's talkback
// setting says; each change of that setting moves the key's engine link.
BasePanel {
    id: talkPanel
    implicitWidth: 78
    implicitHeight: 196
    title: qsTr("Talk")
    readonly property real keyWidth: Math.min(2 / 3 * width, height / 6 * 90 / 50)
    readonly property real keyHeight: keyWidth * 50 / 90
    readonly property QtObject latchingDriver: latchingDriver

    QtSignalSlotSwitchDriver {
        id: assignDriver
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkAssignLevelSwitchName()
    }
    QtSignalSlotSwitchDriver {
        id: activeLedDriver
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkActiveLedName()
    }
    QtSignalSlotSwitchDriver {
        id: talkDriver
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceTalkSwitchName()
    }
    QtSignalSlotSwitchDriver {
        id: latchingDriver
        netObjectName: QmlAssignmentsUtility.qmlTalkbackSettingsLatchingName()
    }
    readonly property bool talkLatching: latchingDriver.value
    onTalkLatchingChanged: QmlAssignmentsUtility.relinkSurfaceTalkbackSwitch(talkLatching)

    Controls.FactoryButton2 {
        objectName: "talkAssignKey"
        x: (talkPanel.width - width) / 2
        y: 35 * talkPanel.heightScalingFactor
        width: talkPanel.keyWidth
        height: talkPanel.keyHeight
        styleText: "BUTTON_EDITOR_BLUE_OVAL_BUTTON"
        text: qsTr("Assign")
        fontPixelSize: Math.max(1, width * 18 / 90)
        driver: assignDriver
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: activeLed.top
        text: qsTr("Talk")
        color: "white"
        font.family: "Arial"
        font.pixelSize: Math.max(1, talkPanel.keyWidth * 16 / 90)
    }
    Rectangle {
        id: activeLed
        objectName: "talkActiveLed"
        width: talkPanel.keyWidth * 20 / 90
        height: width
        radius: width / 2
        x: (talkPanel.width - width) / 2
        y: 103 * talkPanel.heightScalingFactor - height / 2
        color: activeLedDriver.value ? "yellow" : Qt.rgba(70 / 255, 60 / 255, 10 / 255, 1)
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: activeLed.bottom
        text: qsTr("Active")
        color: "white"
        font.family: "Arial"
        font.pixelSize: Math.max(1, talkPanel.keyWidth * 16 / 90)
    }
    Controls.FactoryButton2 {
        objectName: "talkKey"
        x: (talkPanel.width - width) / 2
        y: 140 * talkPanel.heightScalingFactor
        width: talkPanel.keyWidth
        height: talkPanel.keyHeight
        styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
        text: qsTr("Talk")
        fontPixelSize: Math.max(1, width * 18 / 90)
        latching: talkPanel.talkLatching
        driver: talkDriver
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceTalkAssignLevelSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceTalkActiveLedLink()
        QmlAssignmentsUtility.createControlSurfaceTalkSwitchLink()
        QmlAssignmentsUtility.createTalkbackSettingsLatchingLink()
    }
}
