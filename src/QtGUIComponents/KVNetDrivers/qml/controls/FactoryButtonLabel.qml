import QtQuick 2.12

// A key's text over its picture. A FactoryButton makes it once it is given
// a text: an LED key has none, and a page may show hundreds of them.
Text {
    property Item key: null
    anchors.fill: parent
    anchors.margins: 2 * key.scaleFactor
    text: key.text
    color: key.enabled ? "white" : "grey"
    font.family: key.fontFamily
    font.pixelSize: Math.max(1, key.fontPixelSize)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
