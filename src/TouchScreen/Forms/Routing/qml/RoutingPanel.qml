import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// One send row laid out horizontally, 230 x 100.
Controls.Panel {
    id: panel
    objectName: "routingPanel"
    property QtObject sendData: null
    property Item popupParent: null
    property var helpLinkedParent: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    readonly property bool editor: typeof _editor !== "undefined" && _editor === true
    readonly property bool permitted: _parent ? _parent.haveChannelAssignmentsPermission : true
    style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
    scaleFactor: s
    width: 230 * s
    height: 100 * s

    Text {
        objectName: "sendName"
        x: 8 * panel.s
        y: 6 * panel.s
        width: 110 * panel.s
        visible: panel.sendData ? !panel.sendData.isMain : false
        text: panel.sendData ? panel.sendData.name : ""
        color: "white"
        elide: Text.ElideRight
        font.family: "Arial"
        font.pointSize: 14 * panel.fs
    }
    Text {
        objectName: "sendKind"
        x: 8 * panel.s
        y: 28 * panel.s
        text: panel.sendData ? panel.sendData.shortName.replace("\n", " ") : ""
        color: "#d1d3d4"
        font.family: "Arial"
        font.pointSize: 12 * panel.fs
    }
    SendPan {
        x: 6 * panel.s
        y: 60 * panel.s
        sendData: panel.sendData
        s: panel.s
        editor: panel.editor
    }
    Controls.Rotary {
        objectName: "levelKnob"
        x: 58 * panel.s
        y: 46 * panel.s
        width: 50 * panel.s
        height: 50 * panel.s
        scaleFactor: panel.s
        indicatorStyle: 1
        drawTicks: true
        visible: panel.sendData ? panel.sendData.hasLevel && !panel.sendData.is5P1 : false
        driver: panel.sendData ? panel.sendData.sendLevelBackend : null
        tftConnectable: !panel.editor
        enableMouseControl: panel.editor
    }
    Loader {
        x: 56 * panel.s
        y: 6 * panel.s
        active: panel.sendData ? panel.sendData.is5P1 : false
        sourceComponent: SurroundControlsSmall {
            backend: panel.sendData
            targetIsMain: true
            popupParent: panel.popupParent
            helpLinkedParent: panel.helpLinkedParent
        }
    }
    SendPrePost {
        x: 162 * panel.s
        y: 28 * panel.s
        sendData: panel.sendData
        s: panel.s
        permitted: panel.permitted
        popupParent: panel.popupParent
    }
    Controls.FactoryButton {
        objectName: "onButton"
        x: 162 * panel.s
        y: 64 * panel.s
        width: 60 * panel.s
        height: 30 * panel.s
        scaleFactor: panel.s
        style: "LATCHING_GREY_GREEN"
        on: panel.sendData ? panel.sendData.sendOn : false
        text: on ? qsTr("On") : qsTr("Off")
        havePermission: panel.permitted
        popupParent: panel.popupParent
        onClicked: if (panel.sendData) panel.sendData.setSendOn(!on)
    }
}
