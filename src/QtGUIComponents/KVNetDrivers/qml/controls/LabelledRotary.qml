import QtQuick 2.12

// A knob with a line of text under it (its value or its name).
Item {
    id: labelled

    property alias rotaryAlias: rotary
    property alias textLabelAlias: label
    property alias driver: rotary.driver
    property alias text: label.text
    property real scaleFactor: 1.0
    property real rotaryWidth: 60 * scaleFactor
    property real rotaryHeight: 60 * scaleFactor
    readonly property bool ready: rotary.ready

    implicitWidth: Math.max(rotaryWidth, label.implicitWidth)
    implicitHeight: rotaryHeight + label.height

    Rotary {
        id: rotary
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: labelled.rotaryWidth
        height: labelled.rotaryHeight
        scaleFactor: labelled.scaleFactor
        enabled: labelled.enabled
    }

    Text {
        id: label
        anchors.top: rotary.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 16 * labelled.scaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.family: "Arial"
        font.pixelSize: Math.max(1, Math.round(11 * labelled.scaleFactor))
        color: labelled.enabled ? "white" : "grey"
    }
}
