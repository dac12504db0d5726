import QtQuick 2.12

// The text of a connection overlay, centred in its box.
Text {
    property Item host
    width: parent.width - 40 * host.sx
    x: 20 * host.sx
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    color: "white"
    font.family: "Arial"
    font.pixelSize: host.keyFont
}
