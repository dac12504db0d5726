import QtQuick 2.0

// A channel strip of either model, standard or expanded: header, upper key,
// LCD screen, lower key, then two rotaries (Lumbra) or a fader (Fennix).
Rectangle {
    id: child
    property var strip: null
    property int stripIndex: 0
    property bool expanded: false
    property bool fennix: false
    readonly property real s: _screenScalingFactor
    readonly property real gap: (expanded ? 0.02 : 0.05) * height

    function object(position) {
        return strip && strip.colourAndTextObjects.length > position ? strip.colourAndTextObjects[position] : null
    }

    color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
    border.color: expanded ? "yellow" : "black"
    border.width: (expanded ? 2 : 1) * s
    radius: 3 * s

    Rectangle {
        id: header
        objectName: "header"
        x: child.border.width
        y: child.border.width
        width: child.width - 2 * child.border.width
        height: 30 * child.s
        color: child.expanded && child.fennix ? Qt.rgba(0.65, 0.68, 0.72, 1) : Qt.rgba(0.45, 0.48, 0.52, 1)
        Text {
            anchors.centerIn: parent
            text: child.stripIndex + 1
            font.family: "Arial"
            font.pointSize: Math.max(1, (child.expanded ? 10 : 9) * child.s)
            color: "white"
            opacity: child.expanded ? 1 : 0.8
        }
        MouseArea {
            anchors.fill: parent
            onPressed: child.expanded ? advancedSetup.minimiseStrips() : advancedSetup.expandStrip(child.stripIndex)
        }
    }
    IPCtlrSwitchUIWidget {
        id: upper
        objectName: "upperKey"
        anchors.top: header.bottom
        anchors.topMargin: child.gap
        anchors.horizontalCenter: parent.horizontalCenter
        switchIndex: child.stripIndex
        expanded: child.expanded
        fillColour: child.object(0) ? child.object(0).colour : "transparent"
        text1: child.object(0) ? child.object(0).text1 : ""
        text2: child.object(0) ? child.object(0).text2 : ""
    }
    Rectangle {
        id: lcd
        anchors.top: upper.bottom
        anchors.topMargin: child.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: child.width * (child.expanded ? 0.7 : 0.85)
        height: width
        color: Qt.rgba(30 / 255, 30 / 255, 30 / 255, 1)
    }
    IPCtlrSwitchUIWidget {
        id: lower
        objectName: "lowerKey"
        anchors.top: lcd.bottom
        anchors.topMargin: child.gap
        anchors.horizontalCenter: parent.horizontalCenter
        switchIndex: child.stripIndex + (child.fennix ? 8 : 6)
        expanded: child.expanded
        fillColour: child.object(1) ? child.object(1).colour : "transparent"
        text1: child.object(1) ? child.object(1).text1 : ""
        text2: child.object(1) ? child.object(1).text2 : ""
    }
    IPCtlrRotaryUIWidget {
        id: shiftRotary
        objectName: "shiftRotary"
        visible: !child.fennix
        anchors.top: lower.bottom
        anchors.topMargin: child.height * (child.expanded ? 0.03 : 0.1)
        anchors.horizontalCenter: parent.horizontalCenter
        width: child.width * (child.expanded ? 0.5 : 0.6)
        ccIndex: child.stripIndex + 6
        fill: child.expanded
        fillColour: child.object(3) ? child.object(3).colour : "transparent"
        text1: child.object(3) ? child.object(3).text1 : ""
        text2: child.object(3) ? child.object(3).text2 : ""
    }
    IPCtlrRotaryUIWidget {
        id: mainRotary
        objectName: "mainRotary"
        visible: !child.fennix
        anchors.top: shiftRotary.bottom
        anchors.topMargin: child.height * (child.expanded ? 0.03 : 0.05)
        anchors.horizontalCenter: parent.horizontalCenter
        width: child.width * (child.expanded ? 0.5 : 0.6)
        ccIndex: child.stripIndex
        fill: child.expanded
        fillColour: child.object(2) ? child.object(2).colour : "transparent"
        text1: child.object(2) ? child.object(2).text1 : ""
        text2: child.object(2) ? child.object(2).text2 : ""
    }
    IPCtlrFaderUIWidget {
        id: faderControl
        objectName: "fader"
        visible: child.fennix
        anchors.bottom: parent.bottom
        anchors.bottomMargin: child.height * (child.expanded ? 0.03 : 0.05)
        anchors.horizontalCenter: parent.horizontalCenter
        width: child.width * (child.expanded ? 0.6 : 0.5)
        height: child.height * 0.4
        ccIndex: child.stripIndex
        fill: child.expanded
        fillColour: child.object(2) ? child.object(2).colour : "transparent"
        text1: child.object(2) ? child.object(2).text1 : ""
        text2: child.object(2) ? child.object(2).text2 : ""
    }
}
