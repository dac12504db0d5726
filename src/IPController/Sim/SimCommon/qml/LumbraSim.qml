import QtQuick 2.12
import KVDrivers 1.0
import "qrc:/qml/controls"

// The simulated Lumbra: six channel strips and the utility strip, and the
// layer keys below them.
Rectangle {
    id: root
    readonly property real brightness: _parent.brightnessDriver.brightnessValue
    width: _overallWidth
    height: _overallHeight
    color: Qt.rgba(9 / 255, 10 / 255, 11 / 255, 1)

    Item {
        id: container
        objectName: "stripContainer"
        width: 0.95 * root.width
        height: 0.7 * root.height
        y: 0.05 * root.height
        anchors.horizontalCenter: parent.horizontalCenter
        readonly property int strips: _parent.channelStrips.count + 1
        Row {
            height: parent.height
            spacing: (container.width - container.strips * _stripWidth) / (container.strips - 1)
            Repeater {
                model: _parent.channelStrips
                delegate: LumbraSimChannelStrip {
                    strip: model.qtObject
                    width: _stripWidth
                    height: container.height
                    brightness: root.brightness
                }
            }
            LumbraSimUtilityStrip {
                strip: _parent.utilityStrip
                width: _stripWidth
                height: container.height
                brightness: root.brightness
            }
        }
    }

    LumbraSimLayerKeysStrip {
        strip: _parent.utilityStrip
        x: 0.1 * root.width
        y: container.y + container.height + 0.05 * root.height
        width: 0.67 * root.width
        height: 0.15 * root.height
        keyWidth: _stripWidth * 0.6
        brightness: root.brightness
    }
}
