import QtQuick 2.12

// A soft glow round its parent, drawn as rounded frames of falling opacity
// (the software renderer draws no shader effects): radius 10, the inner
// fifth solid.
Item {
    id: glow

    property color colour: "blue"
    property real radius: 10
    property real spread: 0.2
    property real s: 1.0

    anchors.fill: parent
    z: -1

    Repeater {
        model: 5
        Rectangle {
            readonly property real grow: glow.radius * glow.s * (index + 1) / 5
            x: -grow
            y: -grow
            width: glow.width + 2 * grow
            height: glow.height + 2 * grow
            radius: grow
            color: glow.colour
            opacity: (index + 1) / 5 <= glow.spread ? 0.9 : 0.9 * (1 - (index + 1) / 5) + 0.1
        }
    }
}
