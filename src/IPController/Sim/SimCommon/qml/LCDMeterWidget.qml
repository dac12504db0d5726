import QtQuick 2.12

// The east meter bar: red, yellow and lime bands from the top, covered from
// the top down to the level by the masking colour.
Item {
    id: meter
    property real value: 0
    property color maskColour: "black"

    Column {
        anchors.fill: parent
        Rectangle { width: meter.width; height: 0.03 * meter.height; color: "red" }
        Rectangle { width: meter.width; height: 0.15 * meter.height; color: "yellow" }
        Rectangle { width: meter.width; height: 0.82 * meter.height; color: "lime" }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: (1 - Math.max(0, Math.min(1, meter.value))) * meter.height
        color: meter.maskColour
    }
}
