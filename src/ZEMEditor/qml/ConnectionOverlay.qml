import QtQuick 2.12

// A question or notice over the whole connection tab: it dims the tab,
// swallows touches and holds its content in a box scaled as the tab is.
Rectangle {
    property Item host
    property alias box: box
    default property alias content: box.data
    property real boxWidth: 600
    property real boxHeight: 400
    anchors.fill: parent
    color: Qt.rgba(0, 0, 0, 0.7)
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: box
        width: boxWidth * host.sx
        height: boxHeight * host.sy
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.3 * parent.height
        color: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)
    }
}
