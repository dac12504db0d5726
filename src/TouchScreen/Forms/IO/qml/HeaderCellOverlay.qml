import QtQuick 2.12

// A tinted frame over a whole header cell, at the screen's scale s.
Rectangle {
    property real s: 1
    anchors.fill: parent
    radius: 6 * s
    border.width: 4 * s
}
