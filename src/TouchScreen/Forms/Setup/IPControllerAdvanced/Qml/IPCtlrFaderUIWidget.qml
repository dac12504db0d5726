import QtQuick 2.0

// One fader: a groove and a cap in its channel's colour, texts when filled.
Item {
    id: fader
    property int ccIndex: 0
    property color fillColour: "transparent"
    property bool fill: false
    property string text1: ""
    property string text2: ""
    readonly property real s: _screenScalingFactor

    Rectangle {
        anchors.fill: parent
        radius: 3 * fader.s
        color: Qt.rgba(0.8, 0.8, 0.8, 0.1)
    }
    Rectangle {
        width: parent.width * 0.075
        height: parent.height * 0.9
        anchors.centerIn: parent
        color: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    }
    Rectangle {
        id: cap
        width: fader.height * (fader.fill ? 0.2 : 0.15)
        height: fader.width * 1.2
        rotation: -90
        x: (fader.width - width) / 2
        y: fader.height * 0.7 - height / 2
        color: Qt.rgba(0.3, 0.3, 0.3, 1)
        border.color: "black"
        border.width: 1 * fader.s

        Rectangle {
            id: face
            objectName: "face"
            anchors.fill: parent
            anchors.margins: parent.border.width
            color: fader.fill ? Qt.darker(fader.fillColour) : fader.fillColour
            border.color: fader.fillColour
            border.width: 2 * fader.s
            Row {
                visible: fader.fill
                anchors.centerIn: parent
                rotation: 90
                spacing: 5 * fader.s
                Text {
                    text: fader.text1
                    color: "white"
                    font.family: "Arial"
                    font.bold: true
                    font.pointSize: Math.max(1, 9 * fader.s)
                }
                Text {
                    text: fader.text2
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: Math.max(1, 8 * fader.s)
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: _parent.continuousControllerWidgetPressed(fader.ccIndex)
    }
}
