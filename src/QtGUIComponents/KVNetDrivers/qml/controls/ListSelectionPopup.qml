import QtQuick 2.12

// The list a ListSelectionWidget opens: it covers its parent, so that a
// touch outside the list asks to close it ("closeRequested()"), and shows
// the descriptions below the widget (above it when there is no room
// below). A touched row is the choice: "chosen(index)" comes once, with an
// index of the list, and nothing more comes from this popup afterwards.
Item {
    id: popup
    objectName: "listSelectionPopup"

    property var descriptions: []
    property int currentIndex: -1
    // Where the widget lies, in the parent's coordinates.
    property rect anchorRect: Qt.rect(0, 0, 0, 0)
    property real listWidth: anchorRect.width
    property real scaleFactor: 1.0
    property string fontFamily: "Arial"
    property real fontPixelSize: 16 * scaleFactor
    property real rowHeight: 35 * scaleFactor
    readonly property alias listView: list
    // Set once the popup has given its answer.
    property bool answered: false

    signal chosen(int index)
    signal closeRequested()

    anchors.fill: parent

    function choose(index) {
        if (answered || index < 0 || index >= popup.descriptions.length)
            return
        answered = true
        popup.chosen(index)
    }
    function requestClose() {
        if (answered)
            return
        answered = true
        popup.closeRequested()
    }

    MouseArea {
        anchors.fill: parent
        onPressed: popup.requestClose()
    }

    Item {
        id: frame
        readonly property real wanted: popup.descriptions.length * popup.rowHeight + 2 * border
        readonly property real below: popup.height - popup.anchorRect.y - popup.anchorRect.height
        readonly property real border: 2 * popup.scaleFactor
        x: Math.max(0, Math.min(popup.anchorRect.x, popup.width - width))
        width: Math.min(popup.width, popup.listWidth)
        height: Math.min(wanted, Math.max(below, popup.anchorRect.y, 0))
        y: wanted <= below || below >= popup.anchorRect.y ? popup.anchorRect.y + popup.anchorRect.height
                                                          : popup.anchorRect.y - height

        // Touches on the list's frame stay with the list.
        MouseArea {
            anchors.fill: parent
        }

        Image {
            anchors.fill: parent
            source: width > 0 && height > 0 ? "image://graphicsfactory/LIST_BOX_BACKGROUND" : ""
            sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
            asynchronous: true
        }

        ListView {
            id: list
            anchors.fill: parent
            anchors.margins: frame.border
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: popup.descriptions.length
            currentIndex: popup.currentIndex
            Component.onCompleted: positionViewAtIndex(Math.max(0, popup.currentIndex), ListView.Contain)
            delegate: Item {
                width: list.width
                height: popup.rowHeight
                Image {
                    anchors.fill: parent
                    source: "image://graphicsfactory/LIST_ITEM" + (index === popup.currentIndex ? " SELECTED" : "")
                    sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
                    asynchronous: true
                }
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 10 * popup.scaleFactor
                    anchors.rightMargin: 10 * popup.scaleFactor
                    text: String(popup.descriptions[index])
                    color: "white"
                    font.family: popup.fontFamily
                    font.pixelSize: Math.max(1, popup.fontPixelSize)
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: popup.choose(index)
                }
            }
        }
    }
}
