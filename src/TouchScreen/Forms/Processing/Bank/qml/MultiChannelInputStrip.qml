import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/KVNet"
import "qrc:/qml"
import "qrc:/Gains.js" as Gains

// An input's strip: source and preamp, gate, filters, EQ, compressor, pan,
// mute and output meters, each fed one way from the channel's objects.
Item {
    id: inputStrip
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    // The bank view's virtual sound-check mode.
    property int virtualSoundCheckMode: 0

    readonly property real s: owner.screenScalingFactor
    // The channel as the copy/paste/reset and listen highlights read it, and
    // the size of their texts.
    readonly property var highlightChannel: owner.highlightChannel(localMyChannel)
    readonly property real highlightTextSize: Math.max(8, 12 * s)
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
    readonly property bool stereo: localMyChannel !== null && localMyChannel.Stereo
    readonly property bool preampShown: backEnd.hasPreamp
        && !(inputStrip.virtualSoundCheckMode === 2 && localMyChannel !== null && localMyChannel.virtualInputActive === true)
    readonly property real preampMargin: preampShown
        ? (width - gain.width - preampMeterLeft.width - (stereo ? preampMeterRight.width : 0)) / (stereo ? 4 : 3)
        : (width - preampMeterLeft.width - (stereo ? 5 * s + preampMeterRight.width : 0)) / 2

    MultiChannelInputStripBackEnd {
        id: backEnd
        stripIndex: inputStrip.stripIndex
        inputChannel: inputStrip.localMyChannel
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
        backEnd.prempModelTypeDriver = modelDriver
        backEnd.gateGRMeterDriver = gateGR.driverAlias
        backEnd.gateGraphThresholdDriver = gateGraph.thresholdDriverAlias
        backEnd.gateGraphDepthDriver = gateGraph.depthDriverAlias
        backEnd.gateGraphByPassDriver = gateGraph.bypassDriverAlias
        backEnd.gateGraphTypeDriver = gateGraph.typeDriverAlias
        backEnd.compGRMeterDriver = compGR.driverAlias
        backEnd.panDriver = panDriver
        backEnd.channelMeterLeftDriver = outLeft.driverAlias
        backEnd.channelMeterRightDriver = outRight.driverAlias
        backEnd.muteDriver = muteDriver
        backEnd.dcaMuteDriver = dcaMuteDriver
    }

    // The channel's mute, and a DCA that mutes it.
    QtSignalSlotSwitchDriver { id: muteDriver }
    QtSignalSlotSwitchDriver { id: dcaMuteDriver }

    Column {
        anchors.fill: parent

        // Preamp.
        Item {
            id: preampBlock
            width: parent.width
            height: rootRectangle.blockHeight * 1.797
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: inputStrip.selected
                stripIndex: inputStrip.stripIndex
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
                objectName: "GainRotary"
                visible: preampShown
                x: preampMargin
                anchors.verticalCenter: preampMeterLeft.verticalCenter
                width: parent.width * rootRectangle.preampPotWidthCoeff
                height: width
                // The knob and the value under it within the square, clear
                // of the +48V indicator below.
                rotaryWidth: height - textLabelAlias.height
                rotaryHeight: height - textLabelAlias.height
                scaleFactor: s
                // The gain in whole dB, 20 dB lower with the pad in.
                readonly property KVCCFormat gainFormat: KVCCFormat {
                    kvCCType: KVCCFormat.PADDED_GAIN_OFFSET_DB
                    decimalPlaces: KVCCFormat.NO_DECIMAL_PLACES
                    compressUnits: false
                }
                readonly property int exponent: padDriver.value ? Gains.MINUS_20_DB : Gains.ZERO_DB
                // The word 0 (-128 dB, far below the rotary's lowest +5 dB) is
                // what the driver holds until the channel's gain arrives: no
                // value to show yet, rather than "-127 dB" overrunning the label.
                formatValue: function(word) {
                    if (word === 0)
                        return ""
                    return gainFormat.interpretValue(word, exponent) + gainFormat.interpretUnits(word, exponent)
                }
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
                objectName: "PreampMeterRight"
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
                objectName: "SRC"
                visible: backEnd.hasSRCBypass
                width: phantom.width
                anchors.horizontalCenter: parent.horizontalCenter
                y: preampMeterLeft.y + preampMeterLeft.height + 10 * s
                colour: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
                label: "SRC"
                on: srcDriver.value
                struck: true
                QtSignalSlotSwitchDriver { id: srcDriver }
            }
            Item {
                id: polRow
                width: parent.width
                y: phantom.y + phantom.height + 7 * s
                height: pol.height
                MultiChannelIndicator {
                    id: pol
                    objectName: "Polarity"
                    width: preampBlock.width * rootRectangle.phantomPowerPolWidthCoeff
                    x: (preampBlock.width - 2 * width) / 3
                    colour: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
                    label: "Pol-"
                    on: polDriver.value
                    QtSignalSlotSwitchDriver { id: polDriver }
                }
                Image {
                    visible: backEnd.hasPrempModelDSVType
                    anchors.right: parent.right
                    anchors.rightMargin: (preampBlock.width - 2 * pol.width) / 3
                    y: 2 * s
                    source: visible ? "image://processingimages/PREAMP_MODEL_DSV_LOGO" : ""
                    scale: s
                }
                QtSignalSlotSwitchDriver { id: modelDriver }
            }
            TargetHighlight {
                id: preampHighlight
                objectName: "PreampHighlight"
                channel: highlightChannel
                target: TargetHighlightBackEnd.PREAMP_TARGET
                visibleOverride: !preampShown
                anchors.horizontalCenter: parent.horizontalCenter
                width: rootRectangle.dynamicsGraphSize
                height: polRow.y - 7 * s
                font.family: rootRectangle.fontFamily
                font.pixelSize: highlightTextSize
            }
            TargetHighlight {
                id: trimHighlight
                objectName: "TrimHighlight"
                channel: highlightChannel
                target: TargetHighlightBackEnd.DIGITAL_ATTENUATOR_TARGET
                anchors.horizontalCenter: parent.horizontalCenter
                y: polRow.y - 5 * s
                width: rootRectangle.dynamicsGraphSize
                height: polRow.height + 21 * s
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

        // Gate.
        Item {
            id: gateBlock
            width: parent.width
            height: rootRectangle.blockHeight * 1.027
            MultiChannelStripGlowSelect {
                width: parent.width - 5 * s
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter
                selected: inputStrip.selected
                stripIndex: inputStrip.stripIndex
                onClicked: owner.gateMousePressed(localMyChannel)
            }
            Rectangle {
                visible: localMyChannel !== null && localMyChannel.HasGate
                anchors.centerIn: gateGraph
                width: rootRectangle.dynamicsGraphSize
                height: width
                radius: 4
                border.width: 1
                border.color: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
                color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
            }
            GateGraph {
                id: gateGraph
                objectName: "Multichannel IP Gate Graph " + stripIndex
                visible: localMyChannel !== null && localMyChannel.HasGate
                anchors.centerIn: parent
                width: rootRectangle.dynamicsGraphSize
                height: width
                scaleFactor: s
                drawScale: false
            }
            KVNetFactoryMeter {
                id: gateGR
                visible: gateGraph.visible
                x: gateGraph.x + 1
                y: gateGraph.y + 1
                width: rootRectangle.thinMeterWidth - 1
                height: gateGraph.height - 2
                inverted: true
                style: gateGraph.bypassDriverAlias.value ? "TINY_GR_METER" : "TINY_GREY_GR_METER"
                min: Gains.MINUS_25_DB
                max: Gains.ZERO_DB
                Component.onCompleted: driverAlias.decayStep = Gains.MINUS_INFINITY
            }
            TargetHighlight {
                objectName: "GateHighlight"
                channel: highlightChannel
                target: TargetHighlightBackEnd.GATE_TARGET
                anchors.fill: gateGraph
                font.family: rootRectangle.fontFamily
                font.pixelSize: highlightTextSize
            }
            ListenHighlight {
                objectName: "GateListenHighlight"
                channel: highlightChannel
                sourcePoint: ListenHighlightBackEnd.MONITOR_GATE
                anchors.fill: gateGraph
                font.family: rootRectangle.fontFamily
                font.pixelSize: highlightTextSize
            }
        }

        // Filters.
        Item {
            id: filterBlock
            width: parent.width
            height: rootRectangle.blockHeight * 0.732
            // Over the blocks below while the filters are offered apart.
            z: filtersBlocker.visible ? 1 : 0
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: inputStrip.selected
                stripIndex: inputStrip.stripIndex
                onClicked: owner.filtersMousePressed(localMyChannel)
            }
            KVNetPEQ {
                id: filters
                visible: localMyChannel !== null && localMyChannel.HasHPF && localMyChannel.HasLPF
                y: rootRectangle.blockHeight * 1.56 * 0.075
                x: 2 * s
                width: parent.width - 4 * s
                height: rootRectangle.blockHeight * 1.56 * 0.25
                overviewMode: false
                drawScale: false
                showDragHandles: false
                fillFromMin: false
                drawCombinedCurve: false
                grayFill: Qt.rgba(110 / 255, 142 / 255, 150 / 255, 0.2)
                grayLine: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
                gainRangeMin: -25
                gainRangeMax: 6
                radius: 4
                border.width: 1
                border.color: Qt.rgba(128 / 255, 130 / 255, 133 / 255, 1)
                color: Qt.rgba(25 / 255, 28 / 255, 33 / 255, 1)
                bandList: [
                    HPFQmlBand { frequencyRangeMin: 20; frequencyRangeMax: 2000; addToCombined: false; bandLineWidth: 3; bandLineColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1); bandFillColor: Qt.rgba(65 / 255, 108 / 255, 50 / 255, 0.7) },
                    PEQQmlBand { type: PEQQmlBand.LPASS; frequencyRangeMin: 20; frequencyRangeMax: 20000; addToCombined: false; bandLineWidth: 2.5; bandLineColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 1); bandFillColor: Qt.rgba(215 / 255, 223 / 255, 38 / 255, 0.4) }
                ]
                Component.onCompleted: backEnd.filtersGraphDriverWrapper = driverWrapper
            }
            // Both filters as one target; a copy or a reset offers each
            // filter apart, the high-pass above and the low-pass below.
            TargetHighlight {
                id: filtersHighlight
                objectName: "FiltersHighlight"
                channel: highlightChannel
                target: TargetHighlightBackEnd.HPF_LPF_TARGET
                inhibitMousePress: true
                anchors.horizontalCenter: parent.horizontalCenter
                y: -1 * s
                width: rootRectangle.dynamicsGraphSize
                height: 55 * s
                font.family: rootRectangle.fontFamily
                font.pixelSize: highlightTextSize
                // (The strip's own back end has the id backEnd here.)
                onPressed: {
                    const task = filtersHighlight.backEnd.pendingTask
                    if (task === TargetHighlightBackEnd.COPY_TASK) {
                        filterBlock.splitHighlights(true)
                        filtersHighlight.backEnd.mousePressed()
                    } else if (task === TargetHighlightBackEnd.PASTE_TASK) {
                        filtersHighlight.backEnd.mousePressed()
                    } else if (task === TargetHighlightBackEnd.RESET_TASK) {
                        filterBlock.splitHighlights(true)
                    }
                }
                onBackEndVisibleChanged: {
                    if (!backEndVisible)
                        filterBlock.splitHighlights(false)
                }
            }
            MultiChannelFilterHighlight {
                id: hpfHighlight
                objectName: "HPFHighlight"
                channel: highlightChannel
                target: TargetHighlightBackEnd.HPF_TARGET
                filterName: "HPF"
                combined: filtersHighlight
                offset: -height / 2
                z: 60
                font.family: rootRectangle.fontFamily
                font.pixelSize: highlightTextSize
            }
            MultiChannelFilterHighlight {
                id: lpfHighlight
                objectName: "LPFHighlight"
                channel: highlightChannel
                target: TargetHighlightBackEnd.LPF_TARGET
                filterName: "LPF"
                combined: filtersHighlight
                offset: height / 2
                z: 100
                font.family: rootRectangle.fontFamily
                font.pixelSize: highlightTextSize
            }
            // Both filters as one place to listen; a touch offers each
            // filter apart. While one filter is heard, that one shows in
            // both filters' place instead.
            ListenHighlight {
                id: filtersListenHighlight
                objectName: "FiltersListenHighlight"
                channel: highlightChannel
                // Both filters share one permission: the high-pass's stands
                // for both.
                sourcePoint: ListenHighlightBackEnd.MONITOR_HPF
                inhibitMousePress: true
                visible: backEndVisible && !visibleOverride && !hpfListenHighlight.backEnd.highlighted
                         && !lpfListenHighlight.backEnd.highlighted
                x: filtersHighlight.x
                y: filtersHighlight.y
                width: filtersHighlight.width
                height: filtersHighlight.height
                font.family: rootRectangle.fontFamily
                font.pixelSize: highlightTextSize
                onPressed: filterBlock.splitListenHighlights(true)
                onBackEndVisibleChanged: {
                    if (!backEndVisible)
                        filterBlock.splitListenHighlights(false)
                }
            }
            MultiChannelFilterListenHighlight {
                id: hpfListenHighlight
                objectName: "HPFListenHighlight"
                channel: highlightChannel
                sourcePoint: ListenHighlightBackEnd.MONITOR_HPF
                filterName: "HPF"
                combined: filtersListenHighlight
                sibling: lpfListenHighlight
                offset: -height / 2
                z: 60
                font.family: rootRectangle.fontFamily
                font.pixelSize: highlightTextSize
            }
            MultiChannelFilterListenHighlight {
                id: lpfListenHighlight
                objectName: "LPFListenHighlight"
                channel: highlightChannel
                sourcePoint: ListenHighlightBackEnd.MONITOR_LPF
                filterName: "LPF"
                combined: filtersListenHighlight
                sibling: hpfListenHighlight
                offset: height / 2
                z: 100
                font.family: rootRectangle.fontFamily
                font.pixelSize: highlightTextSize
            }
            // While the filters are offered apart the rest of the strip is
            // dimmed and a touch on it joins them again.
            Rectangle {
                id: filtersBlocker
                objectName: "FiltersBlocker"
                visible: (hpfHighlight.visible && hpfHighlight.state === "moved")
                         || (hpfListenHighlight.visible && hpfListenHighlight.state === "moved")
                x: -filterBlock.x
                y: -filterBlock.y
                width: inputStrip.width
                height: inputStrip.height
                z: 50
                color: Qt.rgba(0, 0, 0, 0.6)
                MouseArea {
                    anchors.fill: parent
                    onPressed: {
                        filterBlock.splitHighlights(false)
                        filterBlock.splitListenHighlights(false)
                    }
                }
            }
            function splitHighlights(split) {
                filtersHighlight.visibleOverride = split
                hpfHighlight.visibleOverride = !split
                lpfHighlight.visibleOverride = !split
            }
            function splitListenHighlights(split) {
                filtersListenHighlight.visibleOverride = split
                hpfListenHighlight.visibleOverride = !split
                lpfListenHighlight.visibleOverride = !split
            }
        }

        // EQ.
        Item {
            id: eqBlock
            width: parent.width
            height: rootRectangle.blockHeight * 0.733
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: inputStrip.selected
                stripIndex: inputStrip.stripIndex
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

        // Compressor.
        Item {
            id: compBlock
            width: parent.width
            height: rootRectangle.blockHeight
            MultiChannelStripGlowSelect {
                anchors.fill: parent
                selected: inputStrip.selected
                stripIndex: inputStrip.stripIndex
                onClicked: owner.compMousePressed(localMyChannel)
            }
            MultiChannelCompressor {
                id: comp
                anchors.centerIn: parent
                objectName: "Multichannel Ip Comp Graph " + stripIndex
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

        // Pan.
        Item {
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
                panBaseImage: "PAN_INACTIVE" + (backEnd.panIsAux ? "_AUX" : "")
                QtSignalSlotContinuousControllerDriver { id: panDriver; objectName: "panDriver" }
            }
            // Lit like the surface's mute key, filled in its red, while the
            // channel is muted by its own mute or by a DCA.
            MultiChannelIndicator {
                id: muteIndicator
                objectName: "Mute"
                anchors.left: parent.left
                anchors.leftMargin: 3 * s
                anchors.bottom: parent.bottom
                width: 24 * s
                colour: Qt.rgba(1, 54 / 255, 73 / 255, 1)
                label: "Mute"
                filled: true
                on: muteDriver.value || dcaMuteDriver.value
            }
            Text {
                visible: backEnd.hasPan
                // Right of the mute lamp where the readable size of a
                // small screen's scale would reach it.
                x: Math.max(muteIndicator.x + muteIndicator.width + 2 * s, parent.width - 15 * s - width)
                anchors.bottom: parent.bottom
                font.family: rootRectangle.fontFamily
                font.pixelSize: Math.max(8, 8 * s)
                color: textColour
                text: backEnd.panIsAux ? "Aux" : "Main"
            }
        }

        // Output.
        Item {
            width: parent.width
            height: rootRectangle.meterHeight + 5 * s
            Row {
                y: 5 * s
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5 * s
                KVNetFactoryMeter {
                    id: outLeft
                    objectName: "OutputMeterLeft"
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
                    objectName: "OutputMeterRight"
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
}
