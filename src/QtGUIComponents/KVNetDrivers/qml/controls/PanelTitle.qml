import QtQuick 2.12

// A Panel's title, centred in a band 32 units high across the top of the
// panel's picture. The Panel makes it when it is given a title.
Text {
    property Item panel: null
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
