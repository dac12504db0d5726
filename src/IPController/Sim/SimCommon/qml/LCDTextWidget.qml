import QtQuick 2.12

// One centred line of a strip screen.
Item {
    id: widget
    property alias text: label.text
    property color textColour: "white"
    property real scaling: 1.0

    Text {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: widget.textColour
        font.family: "Arial Narrow"
        font.pixelSize: Math.max(1, widget.height - 4 * widget.scaling)
        elide: Text.ElideNone
        clip: true
    }
}
