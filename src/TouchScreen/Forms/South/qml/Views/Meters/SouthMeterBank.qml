import QtQuick 2.15
import "qrc:/qml/controls" as Controls

// The South meter bank: one strip per channel of the bank, scrolled
// sideways between the two dB scales, over the bottom of the screen's
// background. A strip out of view is loaded in the background and not shown.
Item {
    id: root
    objectName: "SouthMeterBankRoot"

    readonly property real s: _screenScalingFactor
    readonly property real stripWidth: 32 * s
    readonly property bool shown: _parent !== null && _parent.quickWidgetVisible
    readonly property var strips: _parent !== null ? _parent.Channels : null

    width: 1024 * s
    height: 163 * s

    // The bottom of the screen's 1024 x 768 background: only the rows the
    // bank covers are read and drawn. The rows are given in the picture's
    // own size: an image's source size is that of its clipped part, so a
    // clip worked out from it would change with itself.
    Image {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1024 * root.s
        height: 163 * root.s
        sourceClipRect: Qt.rect(0, 768 - 163, 1024, 163)
        source: "qrc:/Backgrounds/Background01.png"
    }

    Flickable {
        id: flick
        objectName: "SouthMeterFlickable"
        anchors.fill: parent
        anchors.leftMargin: leftScale.width
        anchors.rightMargin: rightScale.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        contentWidth: Math.max(row.width, root.width - 2 * rightScale.width)
        contentHeight: root.height

        Item {
            id: row
            objectName: "SouthMeterRow"
            width: (root.strips !== null ? root.strips.count : 0) * root.stripWidth
            height: root.height
            x: (flick.contentWidth - width) / 2

            Repeater {
                model: root.strips
                delegate: Controls.BackgroundLoader {
                    id: slot
                    readonly property real realX: index * root.stripWidth + leftScale.width
                    readonly property bool inView: realX + root.stripWidth >= flick.contentX - row.x
                                                   && realX <= flick.contentX + 1024 * root.s - row.x
                    readonly property var backEnd: model.qtObject
                    readonly property bool isChannel: backEnd !== null && backEnd.unwrap !== null
                                                      && backEnd.unwrap.IsValid
                    x: index * root.stripWidth
                    width: isChannel ? root.stripWidth
                                     : root.stripWidth * (backEnd !== null && backEnd.unwrap !== null
                                                          ? backEnd.unwrap.Width : 1)
                    height: root.height
                    asynchronous: !root.shown || !inView
                    visible: root.shown && inView
                    sourceComponent: isChannel ? stripComponent : spacerComponent

                    Component {
                        id: stripComponent
                        SouthChannelStrip {
                            channel: slot.backEnd.unwrap
                            drivers: slot.backEnd
                            width: root.stripWidth
                            height: root.height
                        }
                    }
                    Component {
                        id: spacerComponent
                        Item {
                            width: slot.width
                            height: root.height
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: leftScale
        objectName: "SouthMeterLeftScale"
        anchors.left: parent.left
        width: 20 * root.s
        height: parent.height
        color: "#A0000000"
        Image {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 2 * root.s
            anchors.rightMargin: 2 * root.s
            anchors.topMargin: 7 * root.s
            height: Math.max(1, flick.contentHeight - 69 * root.s)
            source: "image://graphicsfactory/METER_SCALE LEFT Min:**-7680** Max:**4608**_ACTIVE"
            // A scale has no size of its own: drawn at the strip's.
            sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        }
    }

    Rectangle {
        id: rightScale
        objectName: "SouthMeterRightScale"
        anchors.right: parent.right
        width: 20 * root.s
        height: parent.height
        color: "#A0000000"
        Image {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 2 * root.s
            anchors.rightMargin: 2 * root.s
            anchors.topMargin: 7 * root.s
            height: Math.max(1, flick.contentHeight - 69 * root.s)
            source: "image://graphicsfactory/METER_SCALE RIGHT Min:**-7680** Max:**4608**_ACTIVE"
            // A scale has no size of its own: drawn at the strip's.
            sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        }
    }
}
