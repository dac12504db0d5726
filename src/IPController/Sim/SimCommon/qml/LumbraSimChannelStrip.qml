import QtQuick 2.12
import "qrc:/qml/controls"

// One Lumbra channel strip: upper key, screen, lower key, then the shift
// (upper) and main (lower) knobs.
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
    Rotary {
        id: shiftKnob
        objectName: "shiftKnob"
        width: 0.4 * strip.width
        height: width
        y: lowerKey.y + lowerKey.height + 0.1 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        driver: strip.strip ? strip.strip.shiftContinuousControllerBackend : null
        baseOffImageSource: "qrc:/images/LumbraPotOff.png"
        baseOnImageSource: "qrc:/images/LumbraPotOn.png"
        disabledImageSource: "qrc:/images/LumbraPotOff.png"
        dialImageSource: "qrc:/images/LumbraPotDial.png"
        drawTicks: false
        tftConnectable: _tftConnectable
        enableMouseControl: !_tftConnectable
    }
    Rotary {
        id: mainKnob
        objectName: "mainKnob"
        width: 0.4 * strip.width
        height: width
        y: shiftKnob.y + shiftKnob.height + 0.1 * strip.height
        anchors.horizontalCenter: parent.horizontalCenter
        driver: strip.strip ? strip.strip.mainContinuousControllerBackend : null
        baseOffImageSource: "qrc:/images/LumbraPotOff.png"
        baseOnImageSource: "qrc:/images/LumbraPotOn.png"
        disabledImageSource: "qrc:/images/LumbraPotOff.png"
        dialImageSource: "qrc:/images/LumbraPotDial.png"
        drawTicks: false
        tftConnectable: _tftConnectable
        enableMouseControl: !_tftConnectable
    }
}
