import QtQuick 2.12

// One category tab: its picture, its name and a circle with the state of
// the category's All cell.
Item {
    id: tab

    property string text: ""
    property bool active: false
    property string tabStyle: "FREE"
    property string typeName: "GlobalSafe"
    property int nodeType: 0
    property var node: null
    property real s: 1.0

    signal pressed()

    readonly property int state_: !node ? 2
                                  : nodeType === 1 ? node.onRF : nodeType === 2 ? node.onUF : node.onGS

    Image {
        anchors.fill: parent
        source: "image://graphicsfactory/" + (tab.active ? "TAB_ACTIVE_" : "TAB_INACTIVE_") + tab.tabStyle
        sourceSize.width: Math.max(1, Math.round(width))
        sourceSize.height: Math.max(1, Math.round(height))
    }

    Text {
        objectName: "tabText"
        anchors.fill: parent
        anchors.rightMargin: tab.height
        text: tab.text
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: 12 * _fontScalingFactor
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: tab.active ? "black" : "#d1d3d4"
    }

    Rectangle {
        objectName: "stateCircle"
        anchors.right: parent.right
        anchors.rightMargin: 5 * tab.s
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * tab.s
        height: width
        radius: width / 2
        color: "transparent"
        clip: true
        Image {
            objectName: "stateImage"
            anchors.centerIn: parent
            width: 28 * tab.s
            height: width
            source: !tab.node || !tab.node.exists ? "qrc:/Textures/Empty.png"
                  : tab.state_ === 0 ? "qrc:/Textures/" + tab.typeName + "On.png"
                  : tab.state_ === 1 ? "qrc:/Textures/" + tab.typeName + "Partial.png"
                  : "qrc:/Textures/Off.png"
        }
    }

    MultiPointTouchArea {
        id: touch
        anchors.fill: parent
        anchors.margins: -3 * tab.s
        touchPoints: [ TouchPoint { id: point } ]
        onReleased: {
            if (touchPoints.length === 1 && touchPoints[0] === point)
                tab.pressed()
        }
    }
}
