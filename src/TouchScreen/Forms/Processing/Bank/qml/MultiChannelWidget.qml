import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/KVNet"
import "qrc:/Gains.js" as Gains

// The bank view: up to 12 strips side by side, centred when the bank has
// fewer, each showing its channel's name plate, source and processing.
Item {
    id: rootRectangle
    objectName: "MultiChannelWidget"

    readonly property real s: owner.screenScalingFactor
    // The engine's virtual sound-check mode (2: playing back).
    readonly property int virtualSoundCheckMode: virtualSoundCheckBinding.value
    property string fontFamily: "Swis721 BT"
    property real borderWidth: 3 * s
    // How far a text spanning a strip keeps its letters from the strip's
    // sides, in screen pixels: its frame's 1-pixel border and the 2 pixels
    // two texts keep apart, or they read as one.
    readonly property real textInset: 3
    property int maxNumberOfStrips: 12
    property real nameHeight: 24 * s
    property real blockHeight: 74 * s
    property real meterWidth: 8 * s
    property real thinMeterWidth: 6 * s
    property real meterHeight: 55 * s
    property real preampPotWidthCoeff: 0.50
    property real eqGraphHeightCoeff: 0.38
    property real phantomPowerPolWidthCoeff: 0.42
    property color dividerColor: "transparent"
    property int analogueAllignment: Gains.PLUS_18_DB
    property real offscreenProcessingComponentHeight: 52 * s
    readonly property real channelStripWidth: (width - 11 * borderWidth) / 12
    readonly property real dynamicsGraphSize: 0.93 * Math.min(channelStripWidth, blockHeight)
    readonly property real eqGraphWidth: 0.937 * channelStripWidth
    property int selectedStripIndex: 0
    property bool sourceAreaShown: false
    property real dragOffset: 0

    ParamBinding {
        id: virtualSoundCheckBinding
        objectName: "virtualSoundCheckModeBinding"
        object: owner.channelMapperName
        family: ChannelMapper.VirtualSoundCheckMode
    }

    Image {
        x: -owner.backgroundOffsetX
        y: -owner.backgroundOffsetY
        source: "image://pictures/Backgrounds/Background01.png"
        scale: rootRectangle.s
        transformOrigin: Item.TopLeft
    }

    // Under the strips: the first touch point's drag (its y less its y at the
    // press); the strips follow half of it, and a press or release while it
    // is more than 52 downwards shows or hides the source area.
    MultiPointTouchArea {
        id: twoPoint
        anchors.fill: parent
        minimumTouchPoints: 1
        maximumTouchPoints: 2
        touchPoints: [ TouchPoint { id: firstPoint }, TouchPoint { id: secondPoint } ]
        property bool firstPressed: false
        property real startY: 0
        property real drag: 0
        function toggleWhenDragged() {
            if (drag > 52 * rootRectangle.s)
                rootRectangle.sourceAreaShown = !rootRectangle.sourceAreaShown
        }
        onPressed: {
            if (firstPressed || touchPoints.length === 0)
                return
            startY = touchPoints[0].y
            drag = 0
            firstPressed = true
        }
        onUpdated: {
            if (firstPressed && touchPoints.length > 0)
                drag = touchPoints[0].y - startY
        }
        onReleased: {
            if (!firstPressed)
                return
            toggleWhenDragged()
            firstPressed = false
            drag = 0
        }
        onCanceled: {
            firstPressed = false
            drag = 0
        }
    }

    Repeater {
        id: strips
        model: owner.channelContainers
        delegate: Item {
            id: strip
            objectName: "Strip " + index
            readonly property var channel: model.channel
            readonly property bool isSelected: channel !== null && channel === owner.selectedChannel
            readonly property int slot: owner.numberOfStrips < 12 ? index + (12 - owner.numberOfStrips) / 2 : index
            x: slot * (rootRectangle.channelStripWidth + rootRectangle.borderWidth)
            y: (rootRectangle.sourceAreaShown ? 0 : -rootRectangle.offscreenProcessingComponentHeight)
               + (twoPoint.firstPressed ? twoPoint.drag / 2 : 0)
            width: rootRectangle.channelStripWidth
            height: rootRectangle.height + rootRectangle.offscreenProcessingComponentHeight
            z: index === rootRectangle.selectedStripIndex ? 1 : 0

            Rectangle {
                id: frame
                objectName: "Frame " + index
                visible: strip.channel !== null
                anchors.fill: parent
                radius: 5
                border.width: 1
                border.color: strip.isSelected ? Qt.rgba(108 / 255, 189 / 255, 69 / 255, 1) : "black"
                gradient: Gradient {
                    GradientStop { position: 0; color: strip.isSelected ? Qt.rgba(55 / 255, 90 / 255, 65 / 255, 1) : Qt.rgba(42 / 255, 57 / 255, 61 / 255, 1) }
                    GradientStop { position: 0.5; color: strip.isSelected ? Qt.rgba(70 / 255, 110 / 255, 85 / 255, 1) : Qt.rgba(71 / 255, 81 / 255, 84 / 255, 1) }
                    GradientStop { position: 1; color: strip.isSelected ? Qt.rgba(55 / 255, 90 / 255, 65 / 255, 1) : Qt.rgba(42 / 255, 57 / 255, 61 / 255, 1) }
                }
            }

            Text {
                id: sourceArea
                visible: strip.channel !== null && rootRectangle.sourceAreaShown
                width: parent.width
                height: rootRectangle.offscreenProcessingComponentHeight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
                font.family: rootRectangle.fontFamily
                font.pixelSize: 11 * rootRectangle.s
                wrapMode: Text.Wrap
                maximumLineCount: 3
                text: owner.sourceStrings[index] !== undefined ? owner.sourceStrings[index] : ""
            }

            Rectangle {
                id: namePlate
                objectName: "NamePlate " + (index + 1)
                visible: strip.channel !== null
                x: 1
                y: rootRectangle.offscreenProcessingComponentHeight + 1
                width: parent.width - 2
                height: rootRectangle.nameHeight
                radius: 5
                color: strip.channel !== null ? strip.channel.Colour : "transparent"
                border.width: strip.channel !== null && rootRectangle.virtualSoundCheckMode === 2
                              && strip.channel.virtualInputActive === true ? 2 : 0
                border.color: typeof _virtualSoundCheckColour !== "undefined" ? _virtualSoundCheckColour : "orange"
                Text {
                    id: nameText
                    objectName: "NameText " + (index + 1)
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: rootRectangle.fontFamily
                    font.pixelSize: 15 * rootRectangle.s
                    color: strip.channel !== null && strip.channel.getContrastRatio("white", namePlate.color) < 4.5 ? "black" : "white"
                    readonly property string full: strip.channel !== null ? strip.channel.getChannelTypeShortName() + " " + strip.channel.name : ""
                    text: fitted(full, strip.channel !== null ? strip.channel.name : "", width)
                    function fitted(fullText, name, room) {
                        if (room <= 0 || metrics.advanceWidth(fullText) <= room)
                            return fullText
                        var shorter = name
                        if (metrics.advanceWidth(shorter) <= room)
                            return shorter
                        while (shorter.length > 0 && metrics.advanceWidth(shorter + "...") > room)
                            shorter = shorter.substring(0, shorter.length - 1)
                        return shorter + "..."
                    }
                    FontMetrics { id: metrics; font: nameText.font }
                }
            }

            Item {
                id: body
                visible: strip.channel !== null
                y: namePlate.y + namePlate.height + rootRectangle.borderWidth
                width: parent.width
                height: rootRectangle.height - namePlate.height - 2 * rootRectangle.borderWidth

                Loader {
                    id: inputLoader
                    anchors.fill: parent
                    readonly property bool wanted: strip.channel !== null && strip.channel.isInput
                    onWantedChanged: load()
                    Component.onCompleted: load()
                    function load() { if (wanted && status === Loader.Null) setSource(file, {"stripIndex": index}) }
                    visible: wanted && strip.channel.isVisible
                    readonly property string file: "MultiChannelInputStrip.qml"
                    onLoaded: { item.localMyChannel = Qt.binding(function() { return inputLoader.wanted ? strip.channel : null }); item.selected = Qt.binding(function() { return strip.isSelected }); item.virtualSoundCheckMode = Qt.binding(function() { return rootRectangle.virtualSoundCheckMode }) }
                }
                Loader {
                    id: mixLoader
                    anchors.fill: parent
                    readonly property bool wanted: strip.channel !== null && strip.channel.isMixOutput && !strip.channel.isFX
                    onWantedChanged: load()
                    Component.onCompleted: load()
                    function load() { if (wanted && status === Loader.Null) setSource(file, {"stripIndex": index}) }
                    visible: wanted
                    readonly property string file: "MultiChannelMixOutputStrip.qml"
                    onLoaded: { item.localMyChannel = Qt.binding(function() { return mixLoader.wanted ? strip.channel : null }); item.selected = Qt.binding(function() { return strip.isSelected }) }
                }
                Loader {
                    id: dcaLoader
                    anchors.fill: parent
                    readonly property bool wanted: strip.channel !== null && strip.channel.isDCA
                    onWantedChanged: load()
                    Component.onCompleted: load()
                    function load() { if (wanted && status === Loader.Null) setSource(file, {"stripIndex": index}) }
                    visible: wanted
                    readonly property string file: "MultiChannelDCAStrip.qml"
                    onLoaded: { item.localMyChannel = Qt.binding(function() { return dcaLoader.wanted ? strip.channel : null }) }
                }
                Loader {
                    id: monitorLoader
                    anchors.fill: parent
                    readonly property bool wanted: strip.channel !== null && strip.channel.isMonitor
                    onWantedChanged: load()
                    Component.onCompleted: load()
                    function load() { if (wanted && status === Loader.Null) setSource(file, {"stripIndex": index}) }
                    visible: wanted
                    readonly property string file: "MultiChannelMonitorStrip.qml"
                    onLoaded: { item.localMyChannel = Qt.binding(function() { return monitorLoader.wanted ? strip.channel : null }) }
                }
                Loader {
                    id: fxLoader
                    anchors.fill: parent
                    readonly property bool wanted: strip.channel !== null && strip.channel.isFX
                    onWantedChanged: load()
                    Component.onCompleted: load()
                    function load() { if (wanted && status === Loader.Null) setSource(file, {"stripIndex": index}) }
                    visible: wanted
                    readonly property string file: "MultiChannelFXStrip.qml"
                    onLoaded: { item.localMyChannel = Qt.binding(function() { return fxLoader.wanted ? strip.channel : null }); item.selected = Qt.binding(function() { return strip.isSelected }) }
                }
            }

            // Touching an unselected strip selects it: on release, or after a 600 ms hold.
            MouseArea {
                id: selectArea
                objectName: "SelectArea " + index
                anchors.fill: parent
                enabled: strip.channel !== null && !strip.isSelected && !owner.highlightWidgetsVisible
                pressAndHoldInterval: 600
                property bool done: false
                onPressed: done = false
                onPressAndHold: { if (!twoPoint.firstPressed) { done = true; owner.selectStrip(index) } }
                onReleased: { if (!done && !twoPoint.firstPressed) owner.selectStrip(index) }
            }
        }
    }
}
