import QtQuick 2.12

// A key's text over its picture. A FactoryButton makes it once it is given
// a text: an LED key has none, and a page may show hundreds of them.
Text {
    property Item key: null
    anchors.fill: parent
    anchors.margins: 2 * key.scaleFactor
    text: key.text
    // Switched off, the light grey of the other keys' legends: 3 : 1 on
    // the lightest of the darkened faces (an assign lamp key's).
    color: key.enabled ? "white" : Qt.rgba(184 / 255, 184 / 255, 184 / 255, 1)
    font.family: key.fontFamily
    font.pixelSize: Math.max(1, key.fontPixelSize)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
