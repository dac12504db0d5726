import QtQuick 2.12

// A titled panel frame of the on-screen surface, drawn in design units
// scaled by the factors of the page that places it.
Rectangle {
    id: panel
    property string title: ""
    property real parentWidthScalingFactor: 1
    property real parentHeightScalingFactor: 1
    readonly property real widthScalingFactor: implicitWidth > 0 ? width / implicitWidth : 1
    readonly property real heightScalingFactor: implicitHeight > 0 ? height / implicitHeight : 1
    readonly property real titleHeight: 40 * parentHeightScalingFactor
    readonly property color pageColor: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
    readonly property color accentColor: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)

    color: pageColor
    border.width: 1
    border.color: accentColor
    radius: 8 * parentWidthScalingFactor

    // The title bar, rounded at the top only.
    Rectangle {
        id: titleBar
        x: 1
        y: 1
        width: panel.width - 2
        height: panel.titleHeight
        radius: panel.radius
        color: Qt.rgba(50 / 255, 100 / 255, 115 / 255, 1)
        Rectangle {
            width: parent.width
            height: parent.height / 2
            anchors.bottom: parent.bottom
            color: parent.color
        }
        Text {
            anchors.centerIn: parent
            text: panel.title
            color: "white"
            font.family: "Arial"
            font.pixelSize: Math.max(1, Math.min(32 * panel.widthScalingFactor, 0.9 * panel.titleHeight))
        }
    }
    Rectangle {
        x: 1
        y: titleBar.y + titleBar.height
        width: panel.width - 2
        height: 1
        color: panel.accentColor
    }
}
