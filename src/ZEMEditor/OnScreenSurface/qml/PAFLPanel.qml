import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// The main meters, the PAFL LED and the PAFL Clear key.
Rectangle {
    id: paflPanel
    implicitWidth: 100
    implicitHeight: 513
    property real parentWidthScalingFactor: 1
    readonly property real widthScalingFactor: width / implicitWidth
    readonly property real heightScalingFactor: height / implicitHeight
    readonly property real keyWidth: Math.min(2 / 3 * width, 3 / 38 * height * 90 / 50)
    readonly property color unlitColor: Qt.rgba(70 / 255, 19 / 255, 16 / 255, 1)
    readonly property color litColor: Qt.rgba(255 / 255, 87 / 255, 38 / 255, 1)
    color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
    border.width: 1
    border.color: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)
    radius: 8 * parentWidthScalingFactor

    QtSignalSlotMeterDriver { id: leftMeter; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceMainLeftMeterName() }
    QtSignalSlotMeterDriver { id: rightMeter; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceMainRightMeterName() }
    QtSignalSlotMeterDriver { id: monoMeter; netObjectName: QmlAssignmentsUtility.qmlControlSurfaceMainMonoMeterName() }
    QtSignalSlotSwitchDriver { id: paflLedDriver; netObjectName: QmlAssignmentsUtility.qmlControlSurfacePAFLLedName() }
    QtSignalSlotSwitchNonPollingDriver { id: clearDriver; netObjectName: QmlAssignmentsUtility.qmlControlSurfacePAFLClearSwitchName() }

    Repeater {
        model: [ { label: "L", x: 11, driver: leftMeter }, { label: "R", x: 43, driver: rightMeter },
                 { label: "M", x: 75, driver: monoMeter } ]
        Item {
            x: modelData.x * paflPanel.widthScalingFactor
            y: 38 * paflPanel.heightScalingFactor
            width: 16 * paflPanel.widthScalingFactor
            height: 371 * paflPanel.heightScalingFactor
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.top
                text: modelData.label
                color: "white"
                font.family: "Arial"
                font.pixelSize: Math.max(1, 14 * paflPanel.heightScalingFactor)
            }
            Controls.FactoryMeter {
                objectName: "mainMeter" + index
                anchors.fill: parent
                driver: modelData.driver
                backgroundColour: Qt.rgba(0.05, 0.2, 0.05, 1)
            }
            Repeater {
                model: [ ["12", 14], ["6", 50], ["3", 85], ["0", 122], ["3", 155], ["6", 190], ["9", 224],
                         ["12", 260], ["16", 295], ["20", 329], ["40", 359] ]
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: modelData[1] * paflPanel.heightScalingFactor - height / 2
                    text: modelData[0]
                    color: "white"
                    font.family: "Arial"
                    // At least 8 pixels, the smallest text that reads.
                    font.pixelSize: Math.max(8, 9 * paflPanel.heightScalingFactor)
                }
            }
        }
    }
    Rectangle {
        x: 5 * paflPanel.widthScalingFactor
        y: 423 * paflPanel.heightScalingFactor
        width: paflPanel.width - 2 * x
        height: 1
        color: Qt.rgba(179 / 255, 189 / 255, 189 / 255, 1)
    }
    Text {
        x: 11 * paflPanel.widthScalingFactor
        y: 434 * paflPanel.heightScalingFactor
        text: qsTr("PAFL")
        color: "white"
        font.family: "Arial"
        font.pixelSize: Math.max(1, 16 * paflPanel.heightScalingFactor)
    }
    SquareLight {
        objectName: "paflLed"
        x: 75 * paflPanel.widthScalingFactor
        y: 439 * paflPanel.heightScalingFactor
        width: 10 * Math.min(paflPanel.widthScalingFactor, paflPanel.heightScalingFactor)
        height: width
        color: paflLedDriver.value ? paflPanel.litColor : paflPanel.unlitColor
    }
    Controls.FactoryButton2 {
        objectName: "paflClearKey"
        x: (paflPanel.width - width) / 2
        y: 459 * paflPanel.heightScalingFactor
        width: paflPanel.keyWidth
        height: width * 50 / 90
        styleText: "BUTTON_EDITOR_WHITE_OVAL_BUTTON"
        latching: false
        nonLatchingActivateOnRelease: true
        text: qsTr("Clear")
        fontPixelSize: Math.max(1, width * 18 / 90)
        driver: clearDriver
    }

    Component.onCompleted: {
        QmlAssignmentsUtility.createControlSurfaceMainLeftMeterLink()
        QmlAssignmentsUtility.createControlSurfaceMainRightMeterLink()
        QmlAssignmentsUtility.createControlSurfaceMainMonoMeterLink()
        QmlAssignmentsUtility.createControlSurfacePAFLClearSwitchLink()
        QmlAssignmentsUtility.createControlSurfacePAFLLedLink()
    }
}
