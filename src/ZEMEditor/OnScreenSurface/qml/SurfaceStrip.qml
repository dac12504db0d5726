import QtQuick 2.12
import QtQml 2.12
import KVDrivers 1.0
import "qrc:/qml/controls" as Controls

// One channel strip of the surface, small (overview row) or large
// (enlarged bank), drawing the drivers of its cSurfaceQmlStrip.
Item {
    id: surfaceStrip
    property QtObject channel: null
    property bool smallView: true
    property Item popup: null
    implicitWidth: smallView ? 68 : 147
    implicitHeight: smallView ? 483 : 1337
    readonly property real widthFactor: width / implicitWidth
    readonly property real heightFactor: height / implicitHeight
    readonly property real minFactor: Math.min(widthFactor, heightFactor)
    readonly property real faderContainerY: faderArea.y
    readonly property int rotaryType: channel && channel.currentRotaryTypeDriver ? channel.currentRotaryTypeDriver.integerValue : 0
    // The surface's rotary function, one for every strip.
    readonly property int rotaryFunctionIndex: channel && channel.rotaryFunctionDriver
                                               ? channel.rotaryFunctionDriver.integerValue : 0
    readonly property color highlightColor: channel && channel.mixChannel
                                            ? Qt.darker(channel.mixChannel.Colour, 1.5) : "black"
    readonly property real meterWidth: Math.round(Math.max((smallView ? 6 : 14) * minFactor, 1))

    function sized(small, large) { return (smallView ? small : large) * minFactor }
    // The gap between two keys stacked one under the other: their share,
    // and never less than a pixel, so that no legend touches the next key.
    readonly property real keyGap: Math.max(1, sized(1, 2))
    // A legend's size: its share of its key, but never under the 8 pixels
    // a text needs to be read.
    readonly property real smallestText: 8
    function legend(size) { return Math.max(smallestText, size) }
    function placed(small, large) { return (smallView ? small : large) * heightFactor }
    // A key's width: its share of the strip, or, where a narrow strip
    // makes that narrower than its legend at the readable size, the
    // legend's width and a pixel each side.
    function keyWidth(share, legend) { return Math.max(share, Math.ceil(legend.advanceWidth) + 2) }
    TextMetrics {
        id: muteLegend
        font.family: "Arial"
        font.bold: true
        font.pixelSize: Math.floor(surfaceStrip.legend(surfaceStrip.sized(26, 57) * 0.45) + 1e-6)
        text: qsTr("Mute")
    }
    TextMetrics {
        id: paflLegend
        font.family: "Arial"
        font.bold: true
        font.pixelSize: Math.floor(surfaceStrip.legend(surfaceStrip.sized(46, 85) * 0.3) + 1e-6)
        text: qsTr("PAFL")
    }

    // Pre/post and on: keys that light from the LED and write the switch on release.
    Rectangle {
        objectName: "prePostOnHighlight"
        visible: surfaceStrip.channel !== null && surfaceStrip.channel.highlightPrePostOn && surfaceStrip.rotaryType !== 8
        x: prePostKey.x - surfaceStrip.sized(3, 5)
        y: prePostKey.y - surfaceStrip.sized(6, 10)
        width: onKey.x + onKey.width - prePostKey.x + surfaceStrip.sized(6, 10)
        height: prePostKey.height + 2 * surfaceStrip.sized(6, 10)
        radius: surfaceStrip.sized(4, 8)
        color: surfaceStrip.highlightColor
    }
    SurfaceChannelDisplay {
        id: lcd
        objectName: "lcd"
        x: (surfaceStrip.width - width) / 2
        y: 0
        width: surfaceStrip.sized(66, 140)
        strip: surfaceStrip.channel
    }
    SurfaceStripModeKey {
        id: prePostKey
        objectName: "prePostKey"
        strip: surfaceStrip
        x: surfaceStrip.width / 2 - width - surfaceStrip.sized(1, 2)
        styleText: "BUTTON_EDITOR_GREEN_RECT_BUTTON"
        firstText: qsTr("Pre")
        ledDriver: surfaceStrip.channel ? surfaceStrip.channel.prePostLEDDriver : null
        switchDriver: surfaceStrip.channel ? surfaceStrip.channel.prePostSwitchDriver : null
        modeDriver: surfaceStrip.channel ? surfaceStrip.channel.prePostModeDriver : null
    }
    SurfaceStripModeKey {
        id: onKey
        objectName: "onKey"
        strip: surfaceStrip
        x: surfaceStrip.width / 2 + surfaceStrip.sized(1, 2)
        styleText: "BUTTON_EDITOR_BLUE_RECT_BUTTON"
        firstText: qsTr("On")
        ledDriver: surfaceStrip.channel ? surfaceStrip.channel.onLEDDriver : null
        switchDriver: surfaceStrip.channel ? surfaceStrip.channel.onSwitchDriver : null
        modeDriver: surfaceStrip.channel ? surfaceStrip.channel.onModeDriver : null
    }

    Controls.Rotary {
        id: rotary
        objectName: "rotary"
        visible: !surfaceStrip.smallView
        x: (surfaceStrip.width - width) / 2
        y: surfaceStrip.placed(245, 245)
        width: surfaceStrip.sized(85, 85)
        height: width
        enableMouseControl: true
        driver: surfaceStrip.channel && surfaceStrip.channel.rotaryDriverList && !surfaceStrip.smallView
                ? rotaries.driverAt(surfaceStrip.rotaryFunctionIndex) : null
        baseOffImageSource: "image://graphicsfactory/ROTARY*GLOW*SURFACE*" + (surfaceStrip.channel ? surfaceStrip.channel.rotaryLEDStyle : "BLACK") + "*OFF*"
        baseOnImageSource: "image://graphicsfactory/ROTARY*GLOW*SURFACE*" + (surfaceStrip.channel ? surfaceStrip.channel.rotaryLEDStyle : "BLACK") + "*ON*"
        disabledImageSource: "image://graphicsfactory/ROTARY*GLOW*SURFACE*" + (surfaceStrip.channel ? surfaceStrip.channel.rotaryLEDStyle : "BLACK") + "*DISABLED*"

        // Held with the left button: what the rotary does and its value.
        Connections {
            target: rotary.mouseAreaAlias
            function onPressed(mouse) { rotaryPopups.showInformation() }
            function onReleased(mouse) { rotaryPopups.hideInformation() }
            function onCanceled() { rotaryPopups.hideInformation() }
        }
        // The right button chooses its function.
        MouseArea {
            objectName: "rotaryChooserTouch"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onPressed: rotaryPopups.showChooser()
        }
    }
    RotaryPopups {
        id: rotaryPopups
        channel: surfaceStrip.channel
        popup: surfaceStrip.popup
        anchorItem: rotary
    }
    Instantiator {
        id: rotaries
        model: surfaceStrip.channel ? surfaceStrip.channel.rotaryDriverList : null
        delegate: QtObject { readonly property QtObject driver: model.qtObject }
        function driverAt(i) { return count > i && objectAt(i) ? objectAt(i).driver : null }
    }

    Controls.FactoryButton2 {
        id: muteKey
        objectName: "muteKey"
        x: (surfaceStrip.width - width) / 2
        y: surfaceStrip.placed(114, 348)
        width: surfaceStrip.keyWidth(surfaceStrip.sized(50, 105), muteLegend)
        height: surfaceStrip.sized(26, 57)
        styleText: "BUTTON_EDITOR_RED_RECT_BUTTON"
        text: muteLegend.text
        fontPixelSize: muteLegend.font.pixelSize
        driver: surfaceStrip.channel ? surfaceStrip.channel.muteSwitchDriver : null
    }
    Row {
        id: dcaRow
        anchors.horizontalCenter: muteKey.horizontalCenter
        y: muteKey.y + muteKey.height + surfaceStrip.keyGap
        spacing: surfaceStrip.sized(2, 4)
        SquareLight {
            objectName: "dcaMuteLed"
            width: surfaceStrip.sized(8, 15)
            height: width
            color: surfaceStrip.channel && surfaceStrip.channel.dcaMuteLEDDriver && surfaceStrip.channel.dcaMuteLEDDriver.value
                   ? "red" : Qt.rgba(139 / 255, 139 / 255, 139 / 255, 1)
        }
        Text {
            id: dcaLegend
            objectName: "dcaLegend"
            text: "DCA"
            color: "white"
            font.family: "Arial"
            font.pixelSize: surfaceStrip.legend(surfaceStrip.sized(8, 15))
        }
    }
    Controls.FactoryButton2 {
        id: selKey
        objectName: "selKey"
        x: (surfaceStrip.width - width) / 2
        // A gap below the DCA legend's letters (they end at its baseline),
        // where the legend's readable size on a narrow strip reaches past
        // its share.
        y: Math.max(surfaceStrip.placed(155, 459),
                    dcaRow.y + dcaLegend.y + dcaLegend.baselineOffset + surfaceStrip.keyGap)
        width: surfaceStrip.sized(50, 105)
        height: surfaceStrip.sized(28, 62)
        styleText: "BUTTON_EDITOR_GREEN_OVAL_BUTTON"
        text: qsTr("Sel")
        fontPixelSize: surfaceStrip.legend(height * 0.45)
        driver: surfaceStrip.channel ? surfaceStrip.channel.selSwitchDriver : null
    }
    Controls.FactoryButton2 {
        id: mixKey
        objectName: "mixKey"
        x: (surfaceStrip.width - width) / 2
        y: Math.max(surfaceStrip.placed(191, 551), selKey.y + selKey.height + surfaceStrip.keyGap)
        width: surfaceStrip.sized(50, 105)
        height: surfaceStrip.sized(26, 57)
        styleText: "BUTTON_EDITOR_BLUE_RECT_BUTTON"
        text: qsTr("Mix")
        fontPixelSize: surfaceStrip.legend(height * 0.45)
        driver: QtObject {
            readonly property QtObject ledDriver: surfaceStrip.channel ? surfaceStrip.channel.mixLEDDriver : null
            readonly property QtObject switchDriver: surfaceStrip.channel ? surfaceStrip.channel.mixSwitchDriver : null
            readonly property bool value: ledDriver !== null && ledDriver.value
            function setValue(on) { if (switchDriver) switchDriver.setValue(on) }
        }
    }
    Controls.FactoryButton2 {
        objectName: "paflKey"
        x: (surfaceStrip.width - width) / 2
        y: Math.max(surfaceStrip.placed(228, 632), mixKey.y + mixKey.height + surfaceStrip.keyGap)
        width: surfaceStrip.keyWidth(surfaceStrip.sized(46, 85), paflLegend)
        height: width
        styleText: "BUTTON_EDITOR_ORANGE_ROUND_BUTTON"
        text: paflLegend.text
        fontPixelSize: paflLegend.font.pixelSize
        driver: surfaceStrip.channel ? surfaceStrip.channel.paflSwitchDriver : null
    }

    Item {
        id: faderArea
        objectName: "faderArea"
        x: surfaceStrip.sized(8, 14)
        y: surfaceStrip.placed(286, 748)
        width: surfaceStrip.width - surfaceStrip.sized(8 + 12, 14 + 26)
        height: surfaceStrip.sized(197, 594)

        Rectangle {
            objectName: "levelHighlight"
            visible: surfaceStrip.channel !== null && surfaceStrip.channel.highlightLevel && surfaceStrip.rotaryType !== 8
            x: -surfaceStrip.meterWidth
            y: -surfaceStrip.meterWidth
            width: parent.width + 2 * surfaceStrip.meterWidth
            height: parent.height + surfaceStrip.meterWidth
            color: surfaceStrip.highlightColor
        }
        Controls.FactoryFaderMeter {
            id: faderMeter
            objectName: "faderMeter"
            anchors.fill: parent
            driver: surfaceStrip.channel ? surfaceStrip.channel.faderDriver : null
            glowOnTouch: true
            meterWidth: surfaceStrip.meterWidth
            style: surfaceStrip.smallView ? "FADER_STYLE_EDITOR_FADER"
                                          : "FADER_STYLE_EDITOR_FADER SCALE **" + surfaceStrip.minFactor + "** **"
                                            + Math.round(122 * surfaceStrip.minFactor) + "**"
            meter.driver: surfaceStrip.channel ? surfaceStrip.channel.channelMeterDriver : null
            meter.style: "METER_STYLE_EDITOR_FADER_STRIP"
            meter.backgroundColour: Qt.rgba(0.05, 0.2, 0.05, 1)
        }
        SquareLight {
            objectName: "peakLed"
            x: faderArea.width - surfaceStrip.meterWidth
            y: -surfaceStrip.meterWidth - 1
            width: surfaceStrip.meterWidth
            height: width
            color: surfaceStrip.channel && surfaceStrip.channel.channelPeakLEDDriver
                   && surfaceStrip.channel.channelPeakLEDDriver.integerValue > 0
                   ? Qt.rgba(1, 0, 0, 1) : Qt.rgba(70 / 255, 19 / 255, 16 / 255, 1)
        }
        Controls.FactoryMeter {
            objectName: "grMeter"
            x: surfaceStrip.sized(47, 100) - faderArea.x
            y: surfaceStrip.sized(84, 366)
            width: surfaceStrip.meterWidth
            height: surfaceStrip.sized(76, 162)
            driver: surfaceStrip.channel ? surfaceStrip.channel.channelGRMeterDriver : null
            inverted: true
            style: "EDITOR_FADER_GR_METER Mono"
            backgroundColour: Qt.rgba(0.18, 0.11, 0.05, 1)
        }
        SquareLight {
            objectName: "gateLed"
            x: surfaceStrip.sized(47, 100) - faderArea.x
            y: surfaceStrip.sized(180, 569)
            width: surfaceStrip.meterWidth
            height: width
            color: surfaceStrip.channel && surfaceStrip.channel.channelGateActiveLEDDriver
                   && surfaceStrip.channel.channelGateActiveLEDDriver.integerValue > 0
                   ? Qt.rgba(221 / 255, 123 / 255, 50 / 255, 1) : Qt.rgba(45 / 255, 28 / 255, 12 / 255, 1)
        }
    }
}
