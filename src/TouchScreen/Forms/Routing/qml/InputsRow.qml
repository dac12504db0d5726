import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// One half of the inputs overview: the vertical level bars of the model's
// rows first to first + count - 1, each in a slot of a count-wide strip, so
// that both halves line up; the number of every sixteenth row of the half
// and of its last row (a stereo row shows its number and the next one).
Item {
    id: strip
    objectName: "inputsRow"
    property var model: null
    property int first: 0
    property int count: 64
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property int shown: model ? Math.max(0, Math.min(count, model.count - first)) : 0
    // As the overview strip does: the slots still being made go before the
    // half does, while their context is there.
    Component.onDestruction: slots.model = null
    Row {
        anchors.fill: parent
        spacing: 1
        Repeater {
            id: slots
            model: strip.model
            // Each row is in one half: the other half's slot makes no bar.
            // A bar made in the background (its view's) may go with its
            // row, or with the view, before it is whole: it goes whole.
            Controls.BackgroundLoader {
                readonly property bool inHalf: index >= strip.first && index < strip.first + strip.count
                active: inHalf
                visible: inHalf
                width: Math.max(2, (strip.width - strip.count) / strip.count)
                height: strip.height
                sourceComponent: VSendLevelBar {
                    objectName: "inputsBar"
                    // A row going away leaves its delegate without an object.
                    hasLevel: qtObject ? qtObject.hasLevel : false
                    sendLevel: qtObject ? qtObject.sendLevelBackend : null
                    sendOn: qtObject ? qtObject.sendOn : false
                    prePost: qtObject ? qtObject.prePost : false
                    number: qtObject ? qtObject.number : 0
                    numberText: qtObject && qtObject.stereo ? number + "/" + (number + 1) : ""
                    showNumber: (index - strip.first + 1) % 16 === 0 || index === strip.first + strip.shown - 1
                }
            }
        }
    }
}
