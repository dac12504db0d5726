import QtQuick 2.12
import QtQml 2.12
import QtQuick.Window 2.12
import "qrc:/qml/controls" as Controls

// The soft keys in a scrolling column, lit in the colour the surface gives
// each key's LED.
BasePanel {
    id: softkeysPanel
    implicitWidth: 196
    implicitHeight: 1090
    title: qsTr("Softkeys")
    property QtObject backEnd: null
    property real pixelsPerMM: Screen.pixelDensity
    property real maxButtonSizeMM: 1000
    readonly property real keyWidth: Math.min(120 * widthScalingFactor, 1.2 * maxButtonSizeMM * pixelsPerMM)
    readonly property real keyHeight: keyWidth * 50 / 90
    // New key sizes put the key that was at the top back there, whole.
    onKeyHeightChanged: Qt.callLater(list.showTopKey)

    Instantiator {
        id: leds
        model: softkeysPanel.backEnd ? softkeysPanel.backEnd.softkeyLedDriverList : null
        delegate: QtObject { readonly property QtObject driver: model.qtObject }
    }

    ListView {
        id: list
        objectName: "softkeyList"
        x: (softkeysPanel.width - softkeysPanel.keyWidth) / 2
        y: 110 * softkeysPanel.heightScalingFactor
        width: softkeysPanel.keyWidth
        height: 920 * softkeysPanel.heightScalingFactor
        spacing: softkeysPanel.keyWidth * 26 / 90
        clip: true
        snapMode: ListView.SnapToItem
        cacheBuffer: 100000
        model: softkeysPanel.backEnd ? softkeysPanel.backEnd.softkeySwitchDriverList : null
        // The key at the top of the view: the first until the user scrolls.
        property int topKey: 0
        // From one key's top to the next's.
        readonly property real pitch: softkeysPanel.keyHeight + spacing
        function keyAt(position) {
            var key = pitch > 0 ? Math.round((position - originY) / pitch) : 0
            return Math.max(0, Math.min(count - 1, key))
        }
        function showTopKey() {
            if (count > 0)
                positionViewAtIndex(topKey, ListView.Beginning)
        }
        // One list height down or up, never past a key cut at the edge: the
        // first key not shown whole below comes to the top, or the key above
        // comes whole to the bottom; past either end the list stops there.
        // Half a pixel is whole.
        function step(up) {
            if (count === 0 || pitch <= 0)
                return
            var top = contentY - originY
            var end = Math.max(0, contentHeight - height)
            var key
            if (up) {
                var above = Math.ceil((top - 0.5) / pitch) - 1
                key = Math.min(above, Math.ceil((above * pitch + softkeysPanel.keyHeight - height - 0.5) / pitch))
                if (key <= 0) {
                    topKey = 0
                    positionViewAtBeginning()
                    return
                }
            } else {
                var below = Math.floor((top + height + 0.5 - softkeysPanel.keyHeight) / pitch) + 1
                key = Math.max(below, keyAt(contentY) + 1)
                if (key * pitch >= end - 0.5) {
                    topKey = keyAt(originY + end)
                    positionViewAtEnd()
                    return
                }
            }
            topKey = key
            showTopKey()
        }
        onMovementEnded: topKey = keyAt(contentY)
        onHeightChanged: Qt.callLater(showTopKey)
        onCountChanged: Qt.callLater(showTopKey)
        delegate: Controls.FactoryButton2 {
            readonly property QtObject ledDriver: leds.count > index && leds.objectAt(index) ? leds.objectAt(index).driver : null
            readonly property int ledValue: ledDriver ? ledDriver.integerValue : 0
            objectName: "softkey" + index
            width: softkeysPanel.keyWidth
            height: softkeysPanel.keyHeight
            styleText: "BUTTON_EDITOR_RGB_RECT_BUTTON **" + ledValue + "**"
            latching: false
            nonLatchingActivateOnRelease: true
            text: String(index + 1)
            fontPixelSize: Math.max(1, width * 20 / 90)
            driver: QtObject {
                readonly property bool value: ledValue > 0
                function setValue(on) { switchDriver.setValue(on) }
                readonly property QtObject switchDriver: model.qtObject
            }
        }
    }
    // Arrows step the list (see step()); lit while there is more to see that
    // way.
    Repeater {
        model: [ { name: "softkeyUp", up: true }, { name: "softkeyDown", up: false } ]
        Image {
            objectName: modelData.name
            readonly property bool enabledArrow: modelData.up ? !list.atYBeginning : !list.atYEnd
            anchors.horizontalCenter: parent.horizontalCenter
            y: modelData.up ? 60 * softkeysPanel.heightScalingFactor
                            : softkeysPanel.height - height - 10 * softkeysPanel.heightScalingFactor
            width: 50 * softkeysPanel.widthScalingFactor
            height: 50 * softkeysPanel.heightScalingFactor
            source: "image://graphicsfactory/" + (modelData.up ? "EDITOR_ARROW_UP " : "EDITOR_ARROW_DOWN ")
                    + (enabledArrow ? "ENABLED" : "")
            sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
            MouseArea {
                anchors.fill: parent
                onPressed: list.step(modelData.up)
            }
        }
    }
}
