import QtQuick 2.12

// The east fader bar: black with a grey border and a grey mark at 17.5 %
// from the top; white fills from the bottom to the value.
Rectangle {
    id: fader
    property real value: 0
    property real scaling: 1.0

    color: "black"
    border.width: 0.5 * scaling
    border.color: "grey"

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(0, Math.min(1, fader.value)) * fader.height
        color: "white"
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        y: 0.175 * fader.height
        height: 1 * fader.scaling
        color: "grey"
    }
}
