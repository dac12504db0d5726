import QtQuick 2.12

// A fader with its meter beside it on the right. "driver" is the fader's
// back end; the meter takes its own driver through "meter".
Item {
    id: faderMeter

    property alias driver: fader.driver
    property alias style: fader.style
    property alias tftConnectable: fader.tftConnectable
    property alias glowOnTouch: fader.glowOnTouch
    property alias scaleFactor: fader.scaleFactor
    property alias meter: meterItem
    property alias glow: fader.glow
    property alias touchArea: fader.touchArea
    property alias faderKnob: fader.faderKnob
    property real meterWidth: 8 * scaleFactor
    readonly property bool ready: fader.ready && meterItem.ready

    implicitWidth: fader.implicitWidth + meterWidth
    implicitHeight: fader.implicitHeight

    Fader {
        id: fader
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: faderMeter.width - faderMeter.meterWidth
        enabled: faderMeter.enabled
    }

    FactoryMeter {
        id: meterItem
        anchors.right: parent.right
        y: fader.knobHeight / 2
        width: faderMeter.meterWidth
        height: Math.max(0, faderMeter.height - fader.knobHeight)
    }
}
