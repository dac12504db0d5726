import QtQuick 2.0

Rectangle {
    property bool minimise: false
    color: "transparent"
    opacity: 0.45
    Text {
        anchors.centerIn: parent
        text: parent.minimise ? "\u2192\u2190" : "\u2190\u2192"
        color: parent.minimise ? "red" : "white"
        font.bold: parent.minimise
        font.family: "Courier"
        font.pixelSize: Math.max(1, parent.height * 0.7)
        rotation: -45
    }
}
