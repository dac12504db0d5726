import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// A vertical level bar of the overviews (nothing without a level).
Item {
    id: bar
    property bool hasLevel: false
    property QtObject sendLevel: null
    property bool sendOn: false
    property bool prePost: false
    property int number: 0
    property bool showNumber: false
    // Shown in place of the number when set (a stereo row's "n/n+1").
    property string numberText: ""
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    readonly property color colour: prePost ? (typeof _preColour !== "undefined" ? _preColour : "green")
                                            : (typeof _postColour !== "undefined" ? _postColour : "purple")
    Rectangle {
        visible: bar.hasLevel
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, (bar.sendLevel ? bar.sendLevel.value : 0) * (parent.height - 14 * bar.s))
        color: bar.sendOn ? bar.colour : "transparent"
        border.color: bar.colour
        border.width: bar.sendOn ? 0 : 1
    }
    // Only every sixteenth bar or so shows its number: the others make no text.
    // A bar made in the background (its view's) may go with its row before
    // its number is made: the number goes with it.
    Controls.BackgroundLoader {
        active: bar.showNumber
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: Text {
            objectName: "barNumber"
            text: bar.numberText !== "" ? bar.numberText : bar.number
            color: "white"
            font.family: "Arial"
            // At least 8 pixels, the smallest text that reads (a point of
            // the design draws a pixel at the screen's scale).
            font.pointSize: Math.max(10, 8 / bar.s) * bar.fs
        }
    }
}
