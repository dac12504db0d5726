import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// Over the tab bar while the "Main" tab shows: the Home key and the selected
// channel and mix, each as a box in its colour. Laid out in the main
// window's design units.
Item {
    id: indicators
    property QtObject backEnd: null
    property real widthFactor: 1
    property real heightFactor: 1
    readonly property real minFactor: Math.min(widthFactor, heightFactor)

    QtSignalSlotSwitchDriver {
        id: homeDriver
        netObjectName: QmlAssignmentsUtility.qmlControlSurfaceHomeSwitchName()
    }
    Controls.FactoryButton2 {
        objectName: "homeKey"
        x: 1800 * indicators.widthFactor
        y: 15 * indicators.heightFactor
        height: 60 * indicators.heightFactor
        width: height * 90 / 50
        styleText: "BUTTON_EDITOR_ORANGE_OVAL_BUTTON"
        text: qsTr("Home")
        fontPixelSize: Math.max(1, 28 * indicators.minFactor)
        // The surface's Home key: on while held. Each press goes Home; a
        // latching key would send every other press as a release.
        latching: false
        driver: homeDriver
    }
    SelectionBox {
        objectName: "selectedChannelBox"
        label: qsTr("Sel: ")
        channel: indicators.backEnd ? indicators.backEnd.selectedChannel : null
        fontSize: 28 * indicators.minFactor
        boxWidth: 225 * indicators.widthFactor
        boxHeight: 60 * indicators.heightFactor
        x: 2175 * indicators.widthFactor - box.x
        y: 15 * indicators.heightFactor
    }
    SelectionBox {
        objectName: "selectedMixBox"
        label: qsTr("Mix: ")
        channel: indicators.backEnd ? indicators.backEnd.selectedMixChannel : null
        leaveNameOutForMain: true
        spilling: indicators.backEnd !== null && indicators.backEnd.currentlySpilling
        fontSize: 28 * indicators.minFactor
        boxWidth: 225 * indicators.widthFactor
        boxHeight: 60 * indicators.heightFactor
        x: 2500 * indicators.widthFactor - box.x
        y: 15 * indicators.heightFactor
    }

    Component.onCompleted: QmlAssignmentsUtility.createControlSurfaceHomeSwitchLink()
}
