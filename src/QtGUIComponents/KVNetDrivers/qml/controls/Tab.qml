import QtQuick 2.12

// One tab: the graphics factory's picture "TAB_ACTIVE_" or "TAB_INACTIVE_"
// + style, its name and an optional subtitle below it. "pressed()" comes
// when a touch goes down on it; the bar decides what that does. With
// "resizeToFit" its width follows its text plus "margin" on both sides.
Item {
    id: tab

    property string tabName: ""
    property string subtitle: ""
    property int tabId: 0
    property bool active: false
    property bool resizeToFit: false
    property string style: "TOP_EDGE"
    property real margin: 10
    property real scaleFactor: 1.0
    property string fontFamily: "Arial"
    property real fontPixelSize: 16 * scaleFactor
    property alias textObject: nameText

    signal pressed()

    implicitWidth: resizeToFit ? Math.ceil(Math.max(nameText.implicitWidth, subtitleText.implicitWidth))
                                 + 2 * margin * scaleFactor
                               : 120 * scaleFactor
    implicitHeight: 40 * scaleFactor

    Image {
        anchors.fill: parent
        source: width > 0 && height > 0
                ? "image://graphicsfactory/" + (tab.active ? "TAB_ACTIVE_" : "TAB_INACTIVE_") + tab.style : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * tab.margin * tab.scaleFactor
        Text {
            id: nameText
            width: parent.width
            text: tab.tabName
            // The active tab's face is bright: its name is black there.
            // Switched off, a grey that still reads at 3 : 1 on the face,
            // dark on the bright one and light on the others.
            color: tab.active ? (tab.enabled ? "black" : Qt.rgba(80 / 255, 80 / 255, 80 / 255, 1))
                              : (tab.enabled ? "white" : Qt.rgba(184 / 255, 184 / 255, 184 / 255, 1))
            font.family: tab.fontFamily
            // At least 8 pixels, the smallest text that reads.
            font.pixelSize: Math.max(8, tab.fontPixelSize)
            font.bold: tab.active
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Text {
            id: subtitleText
            width: parent.width
            visible: tab.subtitle.length > 0
            text: tab.subtitle
            color: tab.active ? "#1e1e1e" : "#d1d3d4"
            font.family: tab.fontFamily
            // At least 8 pixels, the smallest text that reads.
            font.pixelSize: Math.max(8, 0.75 * tab.fontPixelSize)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: tab.pressed()
    }
}
