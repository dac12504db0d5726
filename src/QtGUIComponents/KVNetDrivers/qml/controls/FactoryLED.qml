import QtQuick 2.12

// A lamp: the graphics factory's picture "LED " + style, lit ("*ON*") or
// not ("*OFF*").
Item {
    id: led

    property string style: "RED"
    property bool on: false

    implicitWidth: 20
    implicitHeight: 20

    Image {
        anchors.fill: parent
        source: width > 0 && height > 0 ? "image://graphicsfactory/LED " + led.style + (led.on ? "*ON*" : "*OFF*") : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }
}
