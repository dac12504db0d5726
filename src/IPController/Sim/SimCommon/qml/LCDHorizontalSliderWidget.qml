import QtQuick 2.12

// The south gain or pan bar: its label at the top, a groove near the
// bottom, and the fill in the fill colour: from the left over value x width
// (gain), or from the centre over |value| x half the width (pan, centred).
Item {
    id: slider
    property string label: ""
    property real value: 0
    property bool centred: false
    property color fillColour: "red"
    property color textColour: "white"
    property real brightness: 1.0
    property real scaling: 1.0

    readonly property real clamped: Math.max(centred ? -1 : 0, Math.min(1, value))
    readonly property real fillLeft: centred ? (clamped < 0 ? width / 2 * (1 + clamped) : width / 2) : 0
    readonly property real fillWidth: centred ? Math.abs(clamped) * width / 2 : clamped * width

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        text: slider.label
        color: slider.textColour
        font.family: "Arial Narrow"
        font.pixelSize: 9 * slider.scaling
    }
    Rectangle {
        id: groove
        x: 0
        width: slider.width
        height: 0.12 * slider.height
        y: slider.height - 5 * slider.scaling - height
        color: Qt.lighter("lightgrey", slider.brightness)
    }
    Rectangle {
        id: fill
        x: slider.fillLeft
        y: groove.y
        width: slider.fillWidth
        height: groove.height
        color: slider.fillColour
    }
    Rectangle {
        visible: slider.centred
        x: slider.width / 2 - width / 2
        y: groove.y
        width: 1 * slider.scaling
        height: groove.height
        color: Qt.rgba(51 / 255, 51 / 255, 51 / 255, 1)
    }
    Rectangle {
        width: 0.15 * slider.width
        height: width
        radius: width / 2
        x: (slider.centred && slider.clamped < 0 ? fill.x : fill.x + fill.width) - width / 2
        y: groove.y + groove.height / 2 - height / 2
        color: Qt.lighter("lightgrey", slider.brightness)
        border.width: 1 * slider.scaling
        border.color: Qt.rgba(51 / 255, 51 / 255, 51 / 255, 1)
    }
}
