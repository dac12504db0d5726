import QtQuick 2.12

// One send row laid out vertically, 110 x 210.
Rectangle {
    id: panel
    objectName: "vRoutingPanel"
    property QtObject sendData: null
    property Item popupParent: null
    property var helpLinkedParent: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    width: 110 * s
    height: 210 * s
    color: "#1e2a36"
    border.color: "#a0a8b0"
    border.width: 1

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
    RoutingKnob {
        x: 8 * panel.s
        y: 52 * panel.s
        visible: panel.sendData ? panel.sendData.hasPan : false
        backend: panel.sendData ? panel.sendData.panBackend : null
        centreZero: true
    }
    RoutingKnob {
        objectName: "levelKnob"
        x: 60 * panel.s
        y: 52 * panel.s
        visible: panel.sendData ? panel.sendData.hasLevel && !panel.sendData.is5P1 : false
        backend: panel.sendData ? panel.sendData.sendLevelBackend : null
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
    RoutingButton {
        objectName: "prePostButton"
        x: 25 * panel.s
        y: 140 * panel.s
        visible: panel.sendData ? panel.sendData.hasPrePost : false
        on: panel.sendData ? panel.sendData.prePost : false
        onText: qsTr("Pre")
        offText: qsTr("Post")
        onColour: Qt.rgba(30 / 255, 240 / 255, 30 / 255, 1)
        enabled: _parent ? _parent.haveChannelAssignmentsPermission : true
        onClicked: panel.sendData.setPrePost(!on)
    }
    RoutingButton {
        objectName: "onButton"
        x: 25 * panel.s
        y: 174 * panel.s
        on: panel.sendData ? panel.sendData.sendOn : false
        enabled: _parent ? _parent.haveChannelAssignmentsPermission : true
        onClicked: panel.sendData.setSendOn(!on)
    }
}
