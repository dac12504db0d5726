import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0
import "qrc:/qml/controls"
import "qrc:/qml/controls/KVNet"
import "qrc:/qml"
import "qrc:/Gains.js" as Gains

// An FX send's or return's strip: the effect's logo, the return's EQ, the
// pan and the output meters.
Item {
    id: fxStrip
    property var localMyChannel: null
    property int stripIndex: -1
    property bool selected: false
    readonly property real s: owner.screenScalingFactor
    // The channel as the copy/paste/reset highlight reads it.
    readonly property var highlightChannel: owner.highlightChannel(localMyChannel)
    readonly property color textColour: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
    readonly property bool stereo: localMyChannel !== null && localMyChannel.Stereo

    MultiChannelFXStripBackEnd {
        id: backEnd
        stripIndex: fxStrip.stripIndex
        fxChannel: fxStrip.localMyChannel
        multiChannelWidget: owner
    }
    Component.onCompleted: {
        backEnd.stripIndex = stripIndex
        backEnd.panDriver = panDriver
        backEnd.channelMeterLeftDriver = outLeft.driverAlias
        backEnd.channelMeterRightDriver = outRight.driverAlias
    }

    Item {
        id: logoArea
        y: 37 * s
        width: parent.width
        height: Math.max(logo.height, noFX.contentHeight) + 10 * s
        MultiChannelStripGlowSelect {
            width: parent.width - 5 * s
            height: parent.height
            y: -5 * s
            anchors.horizontalCenter: parent.horizontalCenter
            selected: fxStrip.selected
            stripIndex: fxStrip.stripIndex
            onClicked: owner.fxMousePressed(localMyChannel)
        }
        Image {
            id: logo
            objectName: "FXLogo"
            visible: backEnd.fxUnitType !== 0
            anchors.centerIn: parent
            source: backEnd.fxUnitType !== 0 ? "image://fximages/FX_BUTTON_LOGO_OFF UnitType: **" + backEnd.fxUnitType + "**" : ""
            width: sourceSize.width * s
            height: sourceSize.height * s
        }
        Text {
            id: noFX
            objectName: "NoFXText"
            visible: backEnd.fxUnitType === 0
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            font.family: rootRectangle.fontFamily
            font.pixelSize: 12 * s
            color: textColour
            text: qsTr("No FX\nAssigned")
        }
    }

    Item {
        id: peqArea
        y: 268 * s
        width: parent.width
        height: eq.height + 10 * s
        visible: localMyChannel !== null && localMyChannel.isFXReturn
        MultiChannelStripGlowSelect {
            y: -5 * s
            width: parent.width
            height: parent.height
            selected: fxStrip.selected
            stripIndex: fxStrip.stripIndex
            onClicked: owner.peqMousePressed(localMyChannel)
        }
        MultiChannelEQGraph {
            id: eq
            anchors.horizontalCenter: parent.horizontalCenter
            Component.onCompleted: backEnd.peqGraphDriverWrapper = driverWrapper
        }
        // The FX unit's EQ as a copy/paste/reset target.
        TargetHighlight {
            objectName: "FXPEQHighlight"
            channel: highlightChannel
            target: TargetHighlightBackEnd.FX_UNIT_PEQ_TARGET
            anchors.horizontalCenter: parent.horizontalCenter
            y: eq.y
            width: rootRectangle.dynamicsGraphSize
            height: 54 * s
            font.family: rootRectangle.fontFamily
            font.pixelSize: Math.max(8, 12 * s)
        }
    }

    Item {
        id: panArea
        y: peqArea.y + 79 * s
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
            panBaseImage: "PAN_INACTIVE" + (backEnd.panType !== MultiChannelFXStripBackEnd.MainPan ? "_AUX" : "")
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
            text: ["Main", "Aux", "Ip", "FXRet", "Grp"][backEnd.panType]
        }
    }

    Item {
        y: 446 * s
        width: parent.width
        height: parent.height - y
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5 * s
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
