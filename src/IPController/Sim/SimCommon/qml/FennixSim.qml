import QtQuick 2.12
import KVDrivers 1.0
import "qrc:/qml/controls"

// The simulated Fennix: eight channel strips and the utility strip with
// the layer keys.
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
        height: 0.95 * root.height
        anchors.centerIn: parent
        readonly property int strips: _parent.channelStrips.count + 1
        Row {
            height: parent.height
            spacing: (container.width - container.strips * _stripWidth) / (container.strips - 1)
            Repeater {
                model: _parent.channelStrips
                delegate: FennixSimChannelStrip {
                    strip: model.qtObject
                    width: _stripWidth
                    height: container.height
                    brightness: root.brightness
                }
            }
            FennixSimUtilityStrip {
                strip: _parent.utilityStrip
                width: _stripWidth
                height: container.height
                brightness: root.brightness
            }
        }
    }
}
