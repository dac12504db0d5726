import QtQuick 2.12

// An overview strip of vertical level bars over a model, one per row; the
// number of the first and last row and of every sixteenth.
Item {
    id: strip
    property var model: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    Row {
        anchors.fill: parent
        spacing: 1
        Repeater {
            id: bars
            model: strip.model
            VSendLevelBar {
                width: Math.max(2, (strip.width - bars.count) / Math.max(1, bars.count))
                height: strip.height
                hasLevel: qtObject.hasLevel
                sendLevel: qtObject.sendLevelBackend
                sendOn: qtObject.sendOn
                prePost: qtObject.prePost
                number: qtObject.number
                showNumber: index === 0 || index === bars.count - 1 || qtObject.number % 16 === 0
            }
        }
    }
}
