import QtQuick 2.12

// A button of a strip screen: filled with the on colour while its state is
// on, with the off colour while off. The fill is taken when the button is
// made and whenever its state changes or either colour changes.
Rectangle {
    id: button
    property color offColour: "grey"
    property color onColour: "grey"
    property bool state: false
    property alias text: label.text
    property real scaling: 1.0

    color: state ? onColour : offColour
    border.width: 1
    border.color: "black"

    Text {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "black"
        font.family: "Arial Narrow"
        font.pixelSize: Math.max(1, button.height - 4 * button.scaling)
        clip: true
    }
}
