import QtQuick 2.12

// A framed background: the graphics factory's panel picture "PANEL_" +
// style, with an optional title centred in a band 32 units high at the top.
Item {
    id: panel

    property string style: "DEFAULT"
    property string title: ""
    property real scaleFactor: 1.0

    Image {
        anchors.fill: parent
        source: panel.style.length > 0 && width > 0 && height > 0
                ? "image://graphicsfactory/PANEL_" + panel.style : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 32 * panel.scaleFactor
        visible: panel.title.length > 0
        text: panel.title
        color: "#d1d3d4"
        font.family: "Arial"
        font.pointSize: 14 * panel.scaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
