import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// One send row laid out vertically, 110 x 210.
Controls.Panel {
    id: panel
    objectName: "vRoutingPanel"
    property QtObject sendData: null
    property Item popupParent: null
    property var helpLinkedParent: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    readonly property bool editor: typeof _editor !== "undefined" && _editor === true
    readonly property bool permitted: _parent ? _parent.haveChannelAssignmentsPermission : true
    style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
    scaleFactor: s
    width: 110 * s
    height: 210 * s

    Text {
        x: 8 * panel.s
        y: 6 * panel.s
        width: 96 * panel.s
        text: panel.sendData ? panel.sendData.name : ""
        color: "white"
        elide: Text.ElideRight
        font.family: "Arial"
        font.pointSize: 14 * panel.fs
    }
    Text {
        x: 8 * panel.s
        y: 28 * panel.s
        text: panel.sendData ? panel.sendData.shortName.replace("\n", " ") : ""
        color: "#d1d3d4"
        font.family: "Arial"
        font.pointSize: 12 * panel.fs
    }
    SendPan {
        x: 31 * panel.s
        y: 50 * panel.s
        sendData: panel.sendData
        s: panel.s
        editor: panel.editor
    }
    Controls.Rotary {
        objectName: "levelKnob"
        x: 30 * panel.s
        y: 80 * panel.s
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
        x: 5 * panel.s
        y: 46 * panel.s
        active: panel.sendData ? panel.sendData.is5P1 : false
        sourceComponent: SurroundControlsSmall {
            backend: panel.sendData
            popupParent: panel.popupParent
            helpLinkedParent: panel.helpLinkedParent
        }
    }
    SendPrePost {
        x: 25 * panel.s
        y: 138 * panel.s
        sendData: panel.sendData
        s: panel.s
        permitted: panel.permitted
        popupParent: panel.popupParent
    }
    Controls.FactoryButton {
        objectName: "onButton"
        x: 25 * panel.s
        y: 172 * panel.s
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
