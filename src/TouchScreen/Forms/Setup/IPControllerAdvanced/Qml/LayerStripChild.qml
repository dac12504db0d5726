import QtQuick 2.0

// The Lumbra's layer strip: the six layer keys in a row and the bar that
// expands or shrinks it.
Rectangle {
    id: child
    property var strip: null
    property int stripIndex: 7
    property bool expanded: false
    readonly property real s: _screenScalingFactor

    color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
    border.color: expanded ? "yellow" : "black"
    border.width: 2 * s
    radius: 3 * s

    Row {
        x: child.width * 0.05
        anchors.verticalCenter: parent.verticalCenter
        spacing: child.width * 0.03
        Repeater {
            model: 6
            UtilityKey {
                objectName: "layerKey" + (index + 1)
                strip: child.strip
                position: index
                switchIndex: index + (_parent ? _parent.getLayerKeyStartIndex() : 0)
                expanded: child.expanded
            }
        }
    }
    Rectangle {
        id: bar
        objectName: "header"
        anchors.right: parent.right
        anchors.rightMargin: child.border.width
        y: child.border.width
        width: 30 * child.s
        height: child.height - 2 * child.border.width
        color: Qt.rgba(0.45, 0.48, 0.52, 1)
        MouseArea {
            anchors.fill: parent
            onPressed: child.expanded ? advancedSetup.minimiseStrips() : advancedSetup.expandStrip(child.stripIndex)
        }
    }
}
