import QtQuick 2.12

// A latching button: its text by state, lit while on.
Rectangle {
    id: button
    property bool on: false
    property string onText: "On"
    property string offText: "Off"
    property color onColour: "#30c030"
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    signal clicked()
    width: 60 * s
    height: 28 * s
    radius: 3 * s
    color: on ? onColour : "#505050"
    opacity: enabled ? 1 : 0.5
    Text {
        anchors.centerIn: parent
        text: button.on ? button.onText : button.offText
        color: button.on ? "black" : "#d1d3d4"
        font.family: "Arial"
        font.pointSize: 11 * button.fs
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
