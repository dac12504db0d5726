import QtQuick 2.12

// The Lumbra's utility strip: the dimmer key and the view key, and the
// "Shift" and "Main" labels beside the strips' upper and lower knobs.
Item {
    id: strip
    property QtObject strip: null
    property real brightness: 1.0

    IPCtlrButton {
        id: dimmer
        objectName: "dimmerKey"
        width: 0.3 * strip.width
        height: width
        radius: width / 2
        y: 0.06 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: 0.5
        switchDriver: strip.strip ? strip.strip.dimmerSwitchDriver : null
        brightness: strip.brightness
        scaling: _screenScalingFactor
    }
    IPCtlrButton {
        id: view
        objectName: "viewKey"
        width: 0.5 * strip.width
        height: width
        radius: width / 2
        y: dimmer.y + dimmer.height + 0.1 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        switchDriver: strip.strip ? strip.strip.viewSwitchDriver : null
        ledDriver: strip.strip ? strip.strip.viewLEDDriver : null
        brightness: strip.brightness
        scaling: _screenScalingFactor
    }
    Row {
        id: shiftLabel
        y: view.y + view.height + 0.35 * strip.height
        height: 0.03 * strip.height
        spacing: 2 * _screenScalingFactor
        Item {
            width: parent.height
            height: parent.height
            Rectangle { width: 0.75 * parent.width; height: 0.5 * parent.height; y: parent.height - height - 2 * _screenScalingFactor; color: "grey" }
            Rectangle { width: parent.width; height: 2 * _screenScalingFactor; y: parent.height - height; color: "grey" }
        }
        Text { text: "Shift"; color: "grey"; font.family: "Arial Narrow"; font.pointSize: Math.max(1, parent.height) }
    }
    Row {
        y: shiftLabel.y + shiftLabel.height + 0.15 * strip.height
        height: 0.03 * strip.height
        spacing: 2 * _screenScalingFactor
        Item {
            width: parent.height
            height: parent.height
            Rectangle { width: 0.75 * parent.width; height: parent.height - 2 * _screenScalingFactor; color: "grey" }
            Rectangle { width: parent.width; height: 2 * _screenScalingFactor; y: parent.height - height; color: "grey" }
        }
        Text { text: "Main"; color: "grey"; font.family: "Arial Narrow"; font.pointSize: Math.max(1, parent.height) }
    }
}
