import QtQuick 2.12

// A key drawn from a graphics-factory style name ("styleText"). A latching
// key changes "on" at each release; any other key is "on" while it is held,
// and its user acts when "on" goes false again. The style's image lies over a
// plain frame with the text, so the key can be seen and read even while the
// factory draws nothing for the style. "cancelled" is true when a held key
// went off without being released on it (slid off, or the touch was taken):
// its user then does not act.
Item {
    id: button

    property string styleText: ""
    property bool latching: false
    property bool on: false
    property bool cancelled: false
    property string text: ""
    property string fontFamily: "Arial"
    property real fontPixelSize: 32
    // What is drawn over the key; the default shows "text".
    property Component textComponent: defaultTextComponent

    implicitWidth: 250
    implicitHeight: 80
    opacity: enabled ? 1.0 : 0.4

    Rectangle {
        id: fallbackFrame
        anchors.fill: parent
        radius: Math.min(width, height) * 0.08
        color: button.on || touchArea.pressed ? Qt.rgba(3 / 255, 172 / 255, 238 / 255, 1)
                                                : Qt.rgba(40 / 255, 46 / 255, 47 / 255, 1)
        border.color: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)
        border.width: Math.max(1, Math.round(Math.min(width, height) * 0.03))
    }

    Image {
        anchors.fill: parent
        source: button.styleText.length > 0 ? "image://graphicsfactory/" + button.styleText : ""
        sourceSize.width: Math.max(1, Math.round(width))
        sourceSize.height: Math.max(1, Math.round(height))
        asynchronous: true
    }

    Loader {
        anchors.fill: parent
        sourceComponent: button.textComponent
    }

    Component {
        id: defaultTextComponent
        Text {
            text: button.text
            color: "white"
            font.family: button.fontFamily
            font.pixelSize: Math.max(1, button.fontPixelSize)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: touchArea
        anchors.fill: parent
        onPressed: {
            button.cancelled = false
            if (!button.latching)
                button.on = true
        }
        onReleased: {
            button.cancelled = !containsMouse
            if (button.cancelled)
                button.on = button.latching ? button.on : false
            else
                button.on = button.latching ? !button.on : false
        }
        onCanceled: {
            button.cancelled = true
            if (!button.latching)
                button.on = false
        }
    }
}
