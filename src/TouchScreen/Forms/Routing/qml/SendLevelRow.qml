import QtQuick 2.12

// An overview strip of vertical level bars over a model, one per row; the
// number of the first and last row and of every sixteenth. With a detail,
// its frame marks and moves the panels the detail shows.
Item {
    id: strip
    objectName: "sendLevelRow"
    property var model: null
    property Flickable detail: null
    // The matrix overview shows no numbers.
    property bool numbers: true
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    // Bars made in the background (the view's) may still be being made when
    // the strip goes with its view: the strip gives them up first, while
    // their context is there, so that none is left half made.
    Component.onDestruction: bars.model = null
    Row {
        anchors.fill: parent
        spacing: 1
        Repeater {
            id: bars
            model: strip.model
            VSendLevelBar {
                width: Math.max(2, (strip.width - bars.count) / Math.max(1, bars.count))
                height: strip.height
                // A row going away leaves its delegate without an object.
                hasLevel: qtObject ? qtObject.hasLevel : false
                sendLevel: qtObject ? qtObject.sendLevelBackend : null
                sendOn: qtObject ? qtObject.sendOn : false
                prePost: qtObject ? qtObject.prePost : false
                number: qtObject ? qtObject.number : 0
                showNumber: strip.numbers && (index === 0 || index === bars.count - 1 || number % 16 === 0)
            }
        }
    }
    OverviewFrame {
        anchors.fill: parent
        visible: strip.detail !== null
        detail: strip.detail
        slots: bars.count
        panelWidth: 110 * strip.s
    }
}
