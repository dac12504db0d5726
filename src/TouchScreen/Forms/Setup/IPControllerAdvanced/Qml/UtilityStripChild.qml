import QtQuick 2.0

// The Fennix's utility strip: the view key above a column of the six layer
// keys.
Rectangle {
    id: child
    property var strip: null
    property int stripIndex: 8
    property bool expanded: false
    readonly property real s: _screenScalingFactor

    color: Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)
    border.color: expanded ? "yellow" : "black"
    border.width: 2 * s
    radius: 3 * s

    Rectangle {
        id: header
        objectName: "header"
        x: child.border.width
        y: child.border.width
        width: child.width - 2 * child.border.width
        height: 30 * child.s
        color: child.expanded ? Qt.rgba(0.65, 0.68, 0.72, 1) : Qt.rgba(0.45, 0.48, 0.52, 1)
        MouseArea {
            anchors.fill: parent
            onPressed: child.expanded ? advancedSetup.minimiseStrips() : advancedSetup.expandStrip(child.stripIndex)
        }
    }
    UtilityKey {
        id: viewKey
        objectName: "viewKey"
        strip: child.strip
        position: 6
        switchIndex: _parent ? _parent.getViewKeyIndex() : 0
        circular: true
        expanded: child.expanded
        width: (child.expanded ? 52 : 32) * child.s
        anchors.top: header.bottom
        anchors.topMargin: child.height * (child.expanded ? 0.08 : 0.18)
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Column {
        anchors.top: viewKey.bottom
        anchors.topMargin: child.height * (child.expanded ? 0.08 : 0.12)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: child.height * (child.expanded ? 0.02 : 0.03)
        Repeater {
            model: 6
            UtilityKey {
                strip: child.strip
                position: index
                switchIndex: index + (_parent ? _parent.getLayerKeyStartIndex() : 0)
                expanded: child.expanded
            }
        }
    }
}
