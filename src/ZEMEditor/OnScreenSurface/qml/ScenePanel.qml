import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// The scene keys, the Auto Store LED and the names of the selected and the
// next scene (from the back end, when given).
BasePanel {
    id: scenePanel
    implicitWidth: 683
    implicitHeight: 389
    title: qsTr("Scene")
    property QtObject backEnd: null
    readonly property real keyWidth: Math.min(0.204 * width, height / 6 * 90 / 50)
    readonly property real keyHeight: keyWidth * 50 / 90
    readonly property real fontSize: Math.max(1, keyWidth * 20 / 90)
    readonly property real ledY: 162 * heightScalingFactor
    readonly property real goCentreX: width - 35 * widthScalingFactor - keyWidth / 2

    QtSignalSlotSwitchDriver { id: storeDriver; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceStoreSwitchName() }
    QtSignalSlotSwitchDriver { id: newDriver; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceNewSwitchName() }
    QtSignalSlotSwitchDriver { id: updateDriver; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceUpdateSwitchName() }
    QtSignalSlotSwitchDriver { id: autoLedDriver; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceAutoLedName() }
    QtSignalSlotSwitchDriver { id: previousDriver; netObjectName: QmlAssignmentsUtility.qmlControlSurfacePreviousSwitchName() }
    QtSignalSlotSwitchDriver { id: nextDriver; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceNextSwitchName() }
    QtSignalSlotSwitchDriver { id: goDriver; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceGoSwitchName() }

    Repeater {
        model: [
            { name: "storeKey", label: qsTr("Store"), cx: 35 * scenePanel.widthScalingFactor + scenePanel.keyWidth / 2,
              y: scenePanel.ledY - scenePanel.keyHeight / 2, style: "BUTTON_EDITOR_ORANGE_OVAL_BUTTON", latching: false, driver: storeDriver },
            { name: "newKey", label: qsTr("New"), cx: 0.33 * scenePanel.width, y: 55 * scenePanel.heightScalingFactor,
              style: "BUTTON_EDITOR_GREEN_OVAL_BUTTON", latching: false, driver: newDriver },
            { name: "updateKey", label: qsTr("Update"), cx: 0.33 * scenePanel.width, y: 238 * scenePanel.heightScalingFactor,
              style: "BUTTON_EDITOR_ORANGE_OVAL_BUTTON", latching: true, driver: updateDriver },
            { name: "prevKey", label: qsTr("Prev"), cx: 0.66 * scenePanel.width, y: 55 * scenePanel.heightScalingFactor,
              style: "BUTTON_EDITOR_GREEN_OVAL_BUTTON", latching: false, driver: previousDriver },
            { name: "nextKey", label: qsTr("Next"), cx: 0.66 * scenePanel.width, y: 238 * scenePanel.heightScalingFactor,
              style: "BUTTON_EDITOR_GREEN_OVAL_BUTTON", latching: false, driver: nextDriver },
            { name: "goKey", label: qsTr("Go"), cx: scenePanel.goCentreX,
              y: scenePanel.ledY - scenePanel.keyHeight / 2, style: "BUTTON_EDITOR_GREEN_OVAL_BUTTON", latching: false, driver: goDriver }
        ]
        Controls.FactoryButton2 {
            objectName: modelData.name
            x: modelData.cx - width / 2
            y: modelData.y
            width: scenePanel.keyWidth
            height: scenePanel.keyHeight
            styleText: modelData.style
            latching: modelData.latching
            text: modelData.label
            fontPixelSize: scenePanel.fontSize
            driver: modelData.driver
        }
    }
    // Thin lines from Store through the LED to Go, and from New to it and on
    // to Update. New and Update stand left of the LED, whose captions lie
    // above and below it: their lines meet the Store-Go line just left of
    // the wider caption, so that no line runs through a word.
    readonly property real joinX: autoLed.x + autoLed.width / 2 - Math.max(autoCaption.width, storeCaption.width) / 2
                                  - Math.max(2, 6 * widthScalingFactor)
    readonly property real joinLeftX: 0.33 * width
    Rectangle {
        objectName: "storeGoLine"
        x: 35 * scenePanel.widthScalingFactor + scenePanel.keyWidth
        y: scenePanel.ledY
        width: scenePanel.width - 2 * x
        height: 1
        color: "white"
    }
    Repeater {
        model: [
            { name: "newLine", y: 55 * scenePanel.heightScalingFactor + scenePanel.keyHeight },
            { name: "updateLine", y: 238 * scenePanel.heightScalingFactor }
        ]
        // From the key's edge, at its centre, to the meeting point.
        Rectangle {
            readonly property real dx: scenePanel.joinX - scenePanel.joinLeftX
            readonly property real dy: scenePanel.ledY - modelData.y
            objectName: modelData.name
            x: scenePanel.joinLeftX
            y: modelData.y
            width: Math.sqrt(dx * dx + dy * dy)
            height: 1
            transformOrigin: Item.TopLeft
            rotation: Math.atan2(dy, dx) * 180 / Math.PI
            antialiasing: true
            color: "white"
        }
    }
    Text {
        id: autoCaption
        objectName: "autoCaption"
        anchors.horizontalCenter: autoLed.horizontalCenter
        anchors.bottom: autoLed.top
        text: qsTr("Auto")
        color: "white"
        font.family: "Arial"
        font.pixelSize: scenePanel.fontSize
    }
    Rectangle {
        id: autoLed
        objectName: "autoLed"
        width: scenePanel.keyWidth * 20 / 90
        height: width
        radius: width / 2
        x: (scenePanel.width - width) / 2
        y: scenePanel.ledY - height / 2
        color: autoLedDriver.value ? "yellow" : Qt.rgba(70 / 255, 60 / 255, 10 / 255, 1)
    }
    Text {
        id: storeCaption
        objectName: "storeCaption"
        anchors.horizontalCenter: autoLed.horizontalCenter
        anchors.top: autoLed.bottom
        text: qsTr("Store")
        color: "white"
        font.family: "Arial"
        font.pixelSize: scenePanel.fontSize
    }
    // The captions above and below Go are centred on it, each as wide as
    // its text: "Reset for Undo" is wider than the key.
    Text {
        x: scenePanel.goCentreX - width / 2
        y: scenePanel.ledY - scenePanel.keyHeight / 2 - height
        text: qsTr("Scene")
        color: "white"
        font.family: "Arial"
        font.pixelSize: scenePanel.fontSize
    }
    Text {
        objectName: "resetForUndo"
        x: scenePanel.goCentreX - width / 2
        y: scenePanel.ledY + scenePanel.keyHeight / 2
        text: qsTr("Reset for Undo")
        color: "white"
        font.family: "Arial"
        font.pixelSize: 0.8 * scenePanel.fontSize
    }
    Text {
        x: 15 * scenePanel.widthScalingFactor
        y: 310 * scenePanel.heightScalingFactor
        text: qsTr("Selected:")
        color: "grey"
        font.family: "Arial"
        font.pixelSize: scenePanel.fontSize
    }
    Text {
        objectName: "currentSceneName"
        x: 15 * scenePanel.widthScalingFactor
        y: 340 * scenePanel.heightScalingFactor
        width: 319 * scenePanel.widthScalingFactor
        height: 40 * scenePanel.heightScalingFactor
        text: scenePanel.backEnd ? scenePanel.backEnd.currentSceneName : ""
        color: "yellow"
        font.family: "Arial"
        font.pixelSize: scenePanel.fontSize
        fontSizeMode: Text.Fit
        // A long name shrinks all the way into its box: the default floor of
        // 12 pixels left it running over its neighbour on a small window.
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
    }
    Text {
        x: 349 * scenePanel.widthScalingFactor
        y: 310 * scenePanel.heightScalingFactor
        text: qsTr("Next:")
        color: "grey"
        font.family: "Arial"
        font.pixelSize: scenePanel.fontSize
    }
    Text {
        objectName: "goSceneName"
        x: 349 * scenePanel.widthScalingFactor
        y: 340 * scenePanel.heightScalingFactor
        width: 319 * scenePanel.widthScalingFactor
        height: 40 * scenePanel.heightScalingFactor
        text: scenePanel.backEnd ? scenePanel.backEnd.goSceneName : ""
        color: "green"
        font.family: "Arial"
        font.pixelSize: scenePanel.fontSize
        fontSizeMode: Text.Fit
        // A long name shrinks all the way into its box: the default floor of
        // 12 pixels left it running over its neighbour on a small window.
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceStoreSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceNewSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceUpdateSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceAutoLedLink()
        QmlAssignmentsUtility.createControlSurfacePreviousSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceNextSwitchLink()
        QmlAssignmentsUtility.createControlSurfaceGoSwitchLink()
    }
}
