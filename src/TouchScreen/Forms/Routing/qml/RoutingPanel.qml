import QtQuick 2.12

// One send row laid out horizontally, 230 x 100.
Rectangle {
    id: panel
    objectName: "routingPanel"
    property QtObject sendData: null
    property Item popupParent: null
    property var helpLinkedParent: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    width: 230 * s
    height: 100 * s
    color: "#1e2a36"
    border.color: "#a0a8b0"
    border.width: 1

    Text {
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
        x: 8 * panel.s
        y: 28 * panel.s
        text: panel.sendData ? panel.sendData.shortName.replace("\n", " ") : ""
        color: "#d1d3d4"
        font.family: "Arial"
        font.pointSize: 12 * panel.fs
    }
    RoutingKnob {
        x: 8 * panel.s
        y: 50 * panel.s
        visible: panel.sendData ? panel.sendData.hasPan : false
        backend: panel.sendData ? panel.sendData.panBackend : null
        centreZero: true
    }
    RoutingKnob {
        objectName: "levelKnob"
        x: 60 * panel.s
        y: 50 * panel.s
        visible: panel.sendData ? panel.sendData.hasLevel && !panel.sendData.is5P1 : false
        backend: panel.sendData ? panel.sendData.sendLevelBackend : null
    }
    Loader {
        x: 120 * panel.s
        y: 4 * panel.s
        active: panel.sendData ? panel.sendData.is5P1 : false
        sourceComponent: SurroundControlsSmall {
            backend: panel.sendData
            targetIsMain: true
            popupParent: panel.popupParent
            helpLinkedParent: panel.helpLinkedParent
        }
    }
    RoutingButton {
        objectName: "prePostButton"
        x: 160 * panel.s
        y: 30 * panel.s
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
        x: 160 * panel.s
        y: 64 * panel.s
        on: panel.sendData ? panel.sendData.sendOn : false
        enabled: _parent ? _parent.haveChannelAssignmentsPermission : true
        onClicked: panel.sendData.setSendOn(!on)
    }
}
