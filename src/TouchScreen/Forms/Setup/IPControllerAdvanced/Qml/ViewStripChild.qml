import QtQuick 2.0

// The Lumbra's view strip: the view key and the markers of the rotary rows.
Rectangle {
    id: child
    property var strip: null
    property int stripIndex: 6
    property bool expanded: false
    readonly property real s: _screenScalingFactor

    color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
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
        anchors.topMargin: child.height * (child.expanded ? 0.2 : 0.22)
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Repeater {
        model: child.expanded ? [] : ["Shift", "Main"]
        Item {
            x: 0
            y: viewKey.y + viewKey.height + child.height * (0.275 + index * (0.14 + 0.03))
            width: child.width
            height: child.height * 0.03
            Rectangle {
                x: 7 * child.s
                width: parent.height
                height: parent.height
                color: "grey"
            }
            Text {
                x: 7 * child.s + parent.height + 5 * child.s
                text: modelData
                color: "grey"
                font.family: "Arial Narrow"
                font.pointSize: Math.max(1, parent.height)
            }
        }
    }
}
