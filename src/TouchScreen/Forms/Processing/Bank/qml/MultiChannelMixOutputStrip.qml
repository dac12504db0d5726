import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/KVNet"
import "qrc:/qml"
import "qrc:/Gains.js" as Gains

// A group, aux, main or matrix strip: its external input's preamp, EQ,
// compressor, pan and output meters.
Item {
    id: mixStrip
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false

    readonly property real s: owner.screenScalingFactor
    // The channel as the copy/paste/reset and listen highlights read it, and
    // the size of their texts.
    readonly property var highlightChannel: owner.highlightChannel(localMyChannel)
    readonly property real highlightTextSize: Math.max(8, 12 * s)
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
    readonly property bool stereo: localMyChannel !== null && localMyChannel.Stereo
    readonly property bool preampShown: backEnd.hasPreamp
    readonly property real preampMargin: preampShown
        ? (width - gain.width - preampMeterLeft.width - (stereo ? preampMeterRight.width : 0)) / (stereo ? 4 : 3)
        : (width - preampMeterLeft.width - (stereo ? 5 * s + preampMeterRight.width : 0)) / 2

    MultiChannelMixOutputStripBackEnd {
        id: backEnd
        stripIndex: mixStrip.stripIndex
        mixOutputChannel: mixStrip.localMyChannel
        multiChannelWidget: owner
    }

    Component.onCompleted: {
        backEnd.stripIndex = stripIndex
        backEnd.preampMeterLeftDriver = preampMeterLeft.driverAlias
        backEnd.preampMeterRightDriver = preampMeterRight.driverAlias
        backEnd.preampDriver = gain.rotaryDriver
        backEnd.padDriver = padDriver
        backEnd.phantomPowerDriver = phantomDriver
        backEnd.polDriver = polDriver
        backEnd.srcBypassDriver = srcDriver
        backEnd.compGRMeterDriver = compGR.driverAlias
        backEnd.panDriver = panDriver
        backEnd.channelMeterLeftDriver = outLeft.driverAlias
        backEnd.channelMeterRightDriver = outRight.driverAlias
    }

    Item {
        id: preampBlock
        width: parent.width
        height: rootRectangle.blockHeight * 1.797
        MultiChannelStripGlowSelect {
            anchors.fill: parent
            selected: mixStrip.selected
            stripIndex: mixStrip.stripIndex
            onClicked: owner.preampMousePressed(localMyChannel)
        }
        ReadableText {
            id: sourceText
            objectName: "SourceText " + (stripIndex + 1)
            readonly property bool atTheFloor: 9 * s < 8 || lettersWidth * minimumPixelSize / font.pixelSize > room
            room: parent.width - 2 * rootRectangle.textInset
            narrows: atTheFloor
            x: (parent.width - width) / 2
            y: 3 * s
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            // A name a fraction of a pixel wider than its room in the strip (its
            // letters kept clear of the strip's frame) is drawn that much smaller
            // rather than cut; the rest keep size 9. Where that size is under the
            // readable 8 pixels (a small screen's scale), or the name needs less
            // than the least size allows ("Tarvex Input 10"), it keeps its size
            // (8 pixels at the least), its letters narrowed to fit.
            fontSizeMode: atTheFloor ? Text.FixedSize : Text.HorizontalFit
            minimumPixelSize: Math.max(8, 8 * s)
            font.family: rootRectangle.fontFamily
            font.pixelSize: Math.max(8, 9 * s)
            color: textColour
            text: owner.sourceStrings[stripIndex] !== undefined ? owner.sourceStrings[stripIndex] : ""
        }
        KVNetLabelledRotary {
            id: gain
            visible: preampShown
            x: preampMargin
            anchors.verticalCenter: preampMeterLeft.verticalCenter
            width: parent.width * rootRectangle.preampPotWidthCoeff
            height: width
            rotaryWidth: width
            rotaryHeight: width
            QtSignalSlotSwitchDriver { id: padDriver }
            Component.onCompleted: rotaryDriver.setRange(Gains.PLUS_5_DB_OFFSET_B, Gains.PLUS_60_DB_OFFSET_B, false)
        }
        KVNetFactoryMeter {
            id: preampMeterLeft
            objectName: "PreampMeterLeft"
            y: sourceText.y + sourceText.height + 5 * s
            x: preampShown ? gain.x + gain.width + preampMargin : preampMargin
            width: preampShown && stereo ? rootRectangle.thinMeterWidth : rootRectangle.meterWidth
            height: gain.height
            border: 1
            borderColour: "gray"
            radius: 3
            style: "DEFAULT_TINY_METER"
            peakThickness: 2
            min: Gains.MINUS_30_DB - rootRectangle.analogueAllignment
            max: Gains.PLUS_18_DB - rootRectangle.analogueAllignment
        }
        KVNetFactoryMeter {
            id: preampMeterRight
            visible: stereo
            y: preampMeterLeft.y
            x: preampMeterLeft.x + preampMeterLeft.width + (preampShown ? preampMargin : 5 * s)
            width: preampShown ? rootRectangle.thinMeterWidth : rootRectangle.meterWidth
            height: gain.height
            border: 1
            borderColour: "gray"
            radius: 3
            style: "DEFAULT_TINY_METER"
            peakThickness: 2
            min: Gains.MINUS_30_DB - rootRectangle.analogueAllignment
            max: Gains.PLUS_18_DB - rootRectangle.analogueAllignment
        }
        MultiChannelIndicator {
            id: phantom
            objectName: "Phantom"
            visible: preampShown
            width: parent.width * rootRectangle.phantomPowerPolWidthCoeff
            x: (parent.width - 2 * width) / 3
            y: preampMeterLeft.y + preampMeterLeft.height + 10 * s
            colour: Qt.rgba(168 / 255, 30 / 255, 45 / 255, 1)
            label: "+48V"
            on: phantomDriver.value
            QtSignalSlotSwitchDriver { id: phantomDriver }
        }
        MultiChannelIndicator {
            id: pad
            objectName: "Pad"
            visible: preampShown
            width: phantom.width
            x: parent.width - width - (parent.width - 2 * width) / 3
            y: phantom.y
            colour: Qt.rgba(76 / 255, 1, 0, 1)
            label: "Pad"
            on: padDriver.value
        }
        MultiChannelIndicator {
            id: src
            visible: backEnd.hasSRCBypass
            width: phantom.width
            anchors.horizontalCenter: parent.horizontalCenter
            y: preampMeterLeft.y + preampMeterLeft.height + 10
            colour: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
            label: "SRC"
            on: srcDriver.value
            struck: true
            QtSignalSlotSwitchDriver { id: srcDriver }
        }
        MultiChannelIndicator {
            id: pol
            objectName: "Polarity"
            width: parent.width * rootRectangle.phantomPowerPolWidthCoeff
            anchors.horizontalCenter: parent.horizontalCenter
            y: phantom.y + phantom.height + 7 * s
            colour: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
            label: "Pol-"
            on: polDriver.value
            QtSignalSlotSwitchDriver { id: polDriver }
        }
        TargetHighlight {
            id: preampHighlight
            objectName: "PreampHighlight"
            channel: highlightChannel
            target: TargetHighlightBackEnd.PREAMP_TARGET
            visibleOverride: !backEnd.hasPreamp
            anchors.horizontalCenter: parent.horizontalCenter
            width: rootRectangle.dynamicsGraphSize
            height: pol.y - 7 * s
            font.family: rootRectangle.fontFamily
            font.pixelSize: highlightTextSize
        }
        TargetHighlight {
            id: trimHighlight
            objectName: "TrimHighlight"
            channel: highlightChannel
            target: TargetHighlightBackEnd.DIGITAL_ATTENUATOR_TARGET
            anchors.horizontalCenter: parent.horizontalCenter
            y: pol.y - 5 * s
            width: rootRectangle.dynamicsGraphSize
            height: pol.height + 21 * s
            maxHeight: height - font.pixelSize
            font.family: rootRectangle.fontFamily
            font.pixelSize: highlightTextSize
        }
        ListenHighlight {
            objectName: "PreampListenHighlight"
            channel: highlightChannel
            sourcePoint: ListenHighlightBackEnd.MONITOR_PREAMP
            visibleOverride: !backEnd.hasPreamp
            anchors.fill: preampHighlight
            font.family: rootRectangle.fontFamily
            font.pixelSize: highlightTextSize
        }
        ListenHighlight {
            objectName: "TrimListenHighlight"
            channel: highlightChannel
            sourcePoint: ListenHighlightBackEnd.MONITOR_TRIM
            anchors.fill: trimHighlight
            font.family: rootRectangle.fontFamily
            font.pixelSize: highlightTextSize
        }
    }

    // EQ, lined up with the input strip's EQ block.
    Item {
        id: eqBlock
        y: 263 * s
        width: parent.width
        height: rootRectangle.blockHeight * 0.733
        MultiChannelStripGlowSelect {
            anchors.fill: parent
            selected: mixStrip.selected
            stripIndex: mixStrip.stripIndex
            onClicked: owner.peqMousePressed(localMyChannel)
        }
        MultiChannelEQGraph {
            id: eq
            y: 5 * s
            anchors.horizontalCenter: parent.horizontalCenter
            Component.onCompleted: backEnd.peqGraphDriverWrapper = driverWrapper
        }
        TargetHighlight {
            id: peqHighlight
            objectName: "PEQHighlight"
            channel: highlightChannel
            target: TargetHighlightBackEnd.CHANNEL_PEQ_TARGET
            anchors.horizontalCenter: parent.horizontalCenter
            y: eq.y
            width: rootRectangle.dynamicsGraphSize
            height: 54 * s
            font.family: rootRectangle.fontFamily
            font.pixelSize: highlightTextSize
        }
        ListenHighlight {
            objectName: "PEQListenHighlight"
            channel: highlightChannel
            sourcePoint: ListenHighlightBackEnd.MONITOR_PEQ
            anchors.fill: peqHighlight
            font.family: rootRectangle.fontFamily
            font.pixelSize: highlightTextSize
        }
    }

    Item {
        id: compBlock
        y: eqBlock.y + eqBlock.height
        width: parent.width
        height: rootRectangle.blockHeight
        MultiChannelStripGlowSelect {
            anchors.fill: parent
            selected: mixStrip.selected
            stripIndex: mixStrip.stripIndex
            onClicked: owner.compMousePressed(localMyChannel)
        }
        MultiChannelCompressor {
            id: comp
            anchors.centerIn: parent
            objectName: "MultiChannel Mo Comp Graph " + stripIndex
            shown: localMyChannel !== null && localMyChannel.HasComp
            backEnd: backEnd
        }
        KVNetFactoryMeter {
            id: compGR
            visible: comp.shown
            x: comp.x + 1
            y: comp.y + 1
            width: rootRectangle.thinMeterWidth - 1
            height: comp.height - 2
            inverted: true
            style: comp.bypassed ? "TINY_GR_METER" : "TINY_GREY_GR_METER"
            min: Gains.MINUS_25_DB
            max: Gains.ZERO_DB
            Component.onCompleted: driverAlias.decayStep = Gains.MINUS_INFINITY
        }
        TargetHighlight {
            objectName: "CompressorHighlight"
            channel: highlightChannel
            target: TargetHighlightBackEnd.COMPRESSOR_TARGET
            anchors.fill: comp
            font.family: rootRectangle.fontFamily
            font.pixelSize: highlightTextSize
        }
        ListenHighlight {
            objectName: "CompressorListenHighlight"
            channel: highlightChannel
            sourcePoint: ListenHighlightBackEnd.MONITOR_COMP
            anchors.fill: comp
            font.family: rootRectangle.fontFamily
            font.pixelSize: highlightTextSize
        }
    }

    Item {
        id: panBlock
        y: compBlock.y + compBlock.height
        width: parent.width
        height: pan.height + 20 * s
        Pan {
            id: pan
            objectName: "Pan"
            visible: backEnd.hasPan
            width: parent.width
            height: width * 0.6
            anchors.horizontalCenter: parent.horizontalCenter
            scaleFactor: s
            driver: panDriver
            panBaseImage: "PAN_INACTIVE"
                + (backEnd.panType === MultiChannelMixOutputStripBackEnd.StereoMatrixPan ? "_MTX"
                   : backEnd.panType !== MultiChannelMixOutputStripBackEnd.MainPan ? "_AUX" : "")
            QtSignalSlotContinuousControllerDriver { id: panDriver; objectName: "panDriver" }
        }
        Text {
            objectName: "PanLabel"
            visible: backEnd.hasPan
            anchors.right: parent.right
            anchors.rightMargin: 15 * s
            anchors.bottom: parent.bottom
            font.family: rootRectangle.fontFamily
            font.pixelSize: Math.max(8, 8 * s)
            color: textColour
            text: ["Main", "Aux", "Mtx", "Ip", "FXRet", "Grp"][backEnd.panType]
        }
    }

    Item {
        y: panBlock.y + panBlock.height
        width: parent.width
        height: rootRectangle.meterHeight + 5 * s
        Row {
            property real meterSeperation: 5 * s
            y: 5 * s
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: meterSeperation
            KVNetFactoryMeter {
                id: outLeft
                width: rootRectangle.meterWidth
                height: rootRectangle.meterHeight
                border: 1
                borderColour: "gray"
                radius: 3
                style: "DEFAULT_TINY_METER"
                peakThickness: 2
                min: Gains.MINUS_30_DB - rootRectangle.analogueAllignment
                max: Gains.PLUS_18_DB - rootRectangle.analogueAllignment
            }
            KVNetFactoryMeter {
                id: outRight
                visible: stereo
                width: rootRectangle.meterWidth
                height: rootRectangle.meterHeight
                border: 1
                borderColour: "gray"
                radius: 3
                style: "DEFAULT_TINY_METER"
                peakThickness: 2
                min: Gains.MINUS_30_DB - rootRectangle.analogueAllignment
                max: Gains.PLUS_18_DB - rootRectangle.analogueAllignment
            }
        }
    }
}
