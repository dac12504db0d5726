import QtQuick 2.12

// A horizontal level bar of the overviews: "_preColour" when pre,
// "_postColour" when post; filled when on, outlined when off; a dot when the
// send has no level.
Item {
    id: bar
    property bool hasLevel: false
    property QtObject sendLevel: null
    property bool sendOn: false
    property bool prePost: false
    property int number: 0
    property bool showNumber: false
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    readonly property color colour: prePost ? (typeof _preColour !== "undefined" ? _preColour : "green")
                                            : (typeof _postColour !== "undefined" ? _postColour : "purple")
    Rectangle {
        objectName: "levelBar"
        visible: bar.hasLevel
        height: parent.height
        width: Math.max(1, (bar.sendLevel ? bar.sendLevel.value : 0) * (parent.width - numberText.width))
        color: bar.sendOn ? bar.colour : "transparent"
        border.color: bar.colour
        border.width: bar.sendOn ? 0 : 1
    }
    Rectangle {
        visible: !bar.hasLevel && bar.sendOn
        width: Math.min(8 * bar.s, parent.height)
        height: width
        radius: width / 2
        color: bar.colour
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        id: numberText
        visible: bar.showNumber
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: bar.number
        color: "white"
        font.family: "Arial"
        // At least 8 pixels, the smallest text that reads (a point of the
        // design draws a pixel at the screen's scale).
        font.pointSize: Math.max(10, 8 / bar.s) * bar.fs
    }
}
