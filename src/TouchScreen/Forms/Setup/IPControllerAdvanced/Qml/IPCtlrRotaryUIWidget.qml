import QtQuick 2.0

// One rotary: its face in its channel's colour, its texts when filled.
Item {
    id: rotary
    property int ccIndex: 0
    property color fillColour: "transparent"
    property bool fill: false
    property string text1: ""
    property string text2: ""
    readonly property real s: _screenScalingFactor

    height: width

    Rectangle {
        id: halo
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(0.8, 0.8, 0.8, 0.1)

        Rectangle {
            id: body
            anchors.fill: parent
            anchors.margins: parent.width * 0.08
            radius: width / 2
            color: Qt.rgba(0.3, 0.3, 0.3, 1)
            border.color: "black"
            border.width: 1 * rotary.s

            Rectangle {
                id: face
                objectName: "face"
                anchors.fill: parent
                anchors.margins: parent.width * 0.08
                radius: width / 2
                color: rotary.fill ? Qt.darker(rotary.fillColour) : rotary.fillColour
                border.color: rotary.fillColour
                border.width: 2 * rotary.s

                Rectangle {
                    width: 1 * rotary.s
                    height: parent.height * 0.4
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    color: rotary.fill ? "transparent" : Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
                }
                Text {
                    visible: rotary.fill
                    text: rotary.text1
                    color: "white"
                    font.family: "Arial"
                    font.bold: true
                    font.pointSize: Math.max(1, 9 * rotary.s)
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: rotary.text2 !== "" ? 10 * rotary.s : (parent.height - height) / 2
                }
                Text {
                    visible: rotary.fill
                    text: rotary.text2
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 8 * rotary.s)
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10 * rotary.s
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: _parent.continuousControllerWidgetPressed(rotary.ccIndex)
    }
}
