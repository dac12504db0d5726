import QtQuick 2.12
import QtQuick.Controls 2.12

// The editor's group box: 16 inside on every side, a white 2-pixel frame
// (none when flat), and the title in white 16 from the left and 7 above the
// frame, on a patch of the page's colour a little larger than the title.
GroupBox {
    id: box
    property bool flat: false
    property color pageColour: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)

    padding: 16
    topPadding: 16 + (title.length > 0 ? titleText.implicitHeight : 0)

    background: Rectangle {
        y: box.topPadding - box.padding
        width: box.width
        height: box.height - y
        color: "transparent"
        border.color: "white"
        border.width: box.flat ? 0 : 2
    }

    label: Rectangle {
        x: 16
        y: box.topPadding - box.padding - 7 - titleText.implicitHeight / 2
        width: titleText.implicitWidth + 4
        height: titleText.implicitHeight + 4
        color: box.pageColour
        visible: box.title.length > 0
        Text {
            id: titleText
            anchors.centerIn: parent
            text: box.title
            color: "white"
            font: box.font
        }
    }
}
