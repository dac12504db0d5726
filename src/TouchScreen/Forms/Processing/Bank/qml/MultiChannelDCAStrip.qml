import QtQuick 2.12
import KVQml 1.0
import KVDrivers 1.0

// A DCA's strip: its members and the fader-to-zero indicator.
Item {
    id: dcaStrip
    property var localMyChannel: null
    property int stripIndex: -1
    readonly property real s: owner.screenScalingFactor

    MultiChannelDCAStripBackEnd {
        id: backEnd
        dcaChannel: dcaStrip.localMyChannel
    }
    QtSignalSlotSwitchDriver {
        id: faderToZero
        objectName: netObjectName
    }
    Component.onCompleted: {
        backEnd.stripIndex = stripIndex
        backEnd.dcaFaderToZeroDriver = faderToZero
    }

    MultiChannelMemberList {
        width: parent.width
        height: indicatorArea.y
        rows: backEnd.onChannelList
    }
    Item {
        id: indicatorArea
        width: parent.width
        height: width * 0.75
        anchors.bottom: parent.bottom
        Rectangle {
            id: indicator
            objectName: "FaderToZero"
            anchors.centerIn: parent
            width: label.contentWidth + 9 * s
            height: label.contentHeight + 9 * s
            color: "transparent"
            radius: 5 * s
            border.width: 2 * s
            border.color: Qt.rgba(251 / 255, 176 / 255, 64 / 255, 1)
            opacity: faderToZero.value ? 1 : 0.2
        }
        Text {
            id: label
            anchors.centerIn: parent
            horizontalAlignment: Text.AlignHCenter
            font.family: rootRectangle.fontFamily
            font.pixelSize: 12 * s
            color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
            opacity: indicator.opacity
            text: qsTr("Fader to\nZero dB")
        }
    }
}
