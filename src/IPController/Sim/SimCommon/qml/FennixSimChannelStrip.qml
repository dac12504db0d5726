import QtQuick 2.12
import "qrc:/qml/controls"

// One Fennix channel strip: upper key, screen, lower key and the fader.
Rectangle {
    id: strip
    property QtObject strip: null
    property real brightness: 1.0
    color: Qt.rgba(21 / 255, 24 / 255, 22 / 255, 1)
    radius: 0.075 * width

    IPCtlrButton {
        id: upperKey
        objectName: "upperKey"
        width: 0.6 * strip.width
        height: width / 1.6
        y: 0.05 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        switchDriver: strip.strip ? strip.strip.upperSwitchDriver : null
        ledDriver: strip.strip ? strip.strip.upperLEDDriver : null
        brightness: strip.brightness
        scaling: _screenScalingFactor
    }
    LCDScreen {
        id: screen
        objectName: "lcdScreen"
        width: strip.width
        height: width
        y: upperKey.y + upperKey.height + 0.05 * strip.height
        color: "black"
        driver: strip.strip ? strip.strip.lcdScreenDriver : null
        brightness: strip.brightness
        scaling: _screenScalingFactor
    }
    IPCtlrButton {
        id: lowerKey
        objectName: "lowerKey"
        width: 0.6 * strip.width
        height: width / 1.6
        y: screen.y + screen.height + 0.05 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        switchDriver: strip.strip ? strip.strip.lowerSwitchDriver : null
        ledDriver: strip.strip ? strip.strip.lowerLEDDriver : null
        brightness: strip.brightness
        scaling: _screenScalingFactor
    }

    Item {
        id: faderArea
        width: 0.4 * strip.width
        height: 0.5 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.05 * strip.height

        Rectangle {
            width: strip.width
            height: 2 * _screenScalingFactor
            x: (faderArea.width - width) / 2
            y: 0.125 * faderArea.height
            color: "grey"
        }
        Rectangle {
            width: strip.width
            height: 2 * _screenScalingFactor
            x: (faderArea.width - width) / 2
            y: 0.875 * faderArea.height - height
            color: "grey"
        }
        Text {
            x: (faderArea.width + strip.width) / 2 - width
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25C4"
            color: "grey"
        }
        Rectangle {
            id: groove
            objectName: "groove"
            width: 0.15 * faderArea.width
            height: 0.83 * faderArea.height
            radius: 0.3 * width
            anchors.centerIn: parent
            color: _tftConnectable && fader.connected ? _tftActiveColour : Qt.rgba(20 / 255, 20 / 255, 20 / 255, 1)
        }
        Fader {
            id: fader
            objectName: "fader"
            anchors.fill: parent
            driver: strip.strip ? strip.strip.mainContinuousControllerBackend : null
            knobHeight: 0.25 * height
            faderBackground.visible: false
            faderKnob.source: "qrc:/Fader_knob.svg"
            tftConnectable: _tftConnectable
            enableMouseControl: !_tftConnectable
            glowOnTouch: !_tftConnectable
        }
    }
}
