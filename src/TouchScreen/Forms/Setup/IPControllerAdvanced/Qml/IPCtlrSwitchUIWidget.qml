import QtQuick 2.0

// One key: filled with its LED colour, its two texts when expanded.
Item {
    id: key
    property int switchIndex: 0
    property color fillColour: "transparent"
    property bool circular: false
    property bool expanded: false
    property string text1: ""
    property string text2: ""
    readonly property real s: _screenScalingFactor

    width: (expanded ? 58 : 36) * s
    height: circular ? width : 0.62 * width

    Rectangle {
        id: body
        anchors.fill: parent
        color: Qt.rgba(0.3, 0.3, 0.3, 1)
        border.color: "black"
        border.width: 1 * key.s
        radius: key.circular ? width / 2 : 3 * key.s

        Rectangle {
            id: face
            objectName: "face"
            anchors.fill: parent
            anchors.margins: body.border.width
            radius: key.circular ? width / 2 : 3 * key.s
            color: key.expanded ? Qt.darker(key.fillColour) : key.fillColour
            border.color: key.fillColour
            border.width: 2 * key.s

            Text {
                visible: key.expanded
                text: key.text1
                color: "white"
                font.family: "Arial"
                font.bold: true
                font.pointSize: Math.max(1, 9 * key.s)
                anchors.horizontalCenter: parent.horizontalCenter
                y: key.text2 !== "" ? 3 * key.s : (parent.height - height) / 2
            }
            Text {
                visible: key.expanded
                text: key.text2
                color: "white"
                font.family: "Arial"
                font.pointSize: Math.max(1, 8 * key.s)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3 * key.s
            }
            MouseArea {
                anchors.fill: parent
                onPressed: _parent.switchWidgetPressed(key.switchIndex)
            }
        }
    }
}
