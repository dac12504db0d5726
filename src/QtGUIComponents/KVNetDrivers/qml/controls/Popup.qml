import QtQuick 2.12

// The frame of a message popup: the graphics factory's "PANEL_DEFAULT"
// with the title at the top left, the icon ("ICON_" + icon) at the top
// right, the message centred line by line and up to three keys along the
// bottom (a key with an empty text is left out). "leftArea" and
// "bottomArea" take extra content beside the message and above the keys.
// Sized for its content: at least 300 x 200 units.
Item {
    id: frame

    property string title: ""
    property string message: ""
    // "WARNING", "INFORMATION", "QUESTION", "ERROR", "POWER", or empty.
    property string icon: ""
    property string positiveText: ""
    property string negativeText: ""
    property string closeText: ""
    property real scaleFactor: 1.0
    property string fontFamily: "Arial"
    property alias leftArea: leftHolder.data
    property alias bottomArea: bottomHolder.data

    signal positivePressed()
    signal negativePressed()
    signal closePressed()

    readonly property real unit: scaleFactor
    readonly property real iconSide: icon.length > 0 ? 44 * unit : 0
    readonly property real lineHeight: 24 * unit
    readonly property var lines: message.split("\n")
    readonly property int keyCount: (positiveText.length > 0 ? 1 : 0) + (negativeText.length > 0 ? 1 : 0)
                                    + (closeText.length > 0 ? 1 : 0)
    readonly property real keysWidth: 10 * unit + keyCount * 94 * unit

    implicitWidth: Math.max(300 * unit, 16 * unit + titleText.implicitWidth + (icon.length > 0 ? 20 * unit + iconSide : 0),
                            20 * unit + leftHolder.childrenRect.width + messageColumn.implicitWidth, keysWidth)
    implicitHeight: Math.max(200 * unit, lines.length * lineHeight + 100 * unit, leftHolder.height + 100 * unit)
                    + (bottomHolder.children.length > 0 ? bottomHolder.childrenRect.height + 10 * unit : 0)

    // Touches on the frame stay with it.
    MouseArea {
        anchors.fill: parent
    }

    Image {
        anchors.fill: parent
        source: width > 0 && height > 0 ? "image://graphicsfactory/PANEL_DEFAULT" : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }

    Image {
        x: parent.width - 20 * frame.unit - width
        y: 10 * frame.unit
        width: frame.iconSide
        height: frame.iconSide
        visible: frame.icon.length > 0
        source: visible ? "image://graphicsfactory/ICON_" + frame.icon : ""
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
        asynchronous: true
    }

    Text {
        id: titleText
        x: 8 * frame.unit
        y: 8 * frame.unit
        text: frame.title
        color: "white"
        font.family: frame.fontFamily
        font.pixelSize: Math.max(1, 14 * frame.unit)
        font.bold: true
    }

    Item {
        id: leftHolder
        x: 10 * frame.unit
        anchors.verticalCenter: messageColumn.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }

    Column {
        id: messageColumn
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: leftHolder.width / 2
        y: (parent.height - (bottomHolder.children.length > 0 ? bottomHolder.height + 10 * frame.unit : 0)) / 2
           - height / 2
        Repeater {
            model: frame.lines.length
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                height: frame.lineHeight
                text: frame.lines[index]
                color: "white"
                font.family: frame.fontFamily
                font.pixelSize: Math.max(1, 13 * frame.unit)
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Item {
        id: bottomHolder
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: keyRow.top
        anchors.bottomMargin: 10 * frame.unit
        width: childrenRect.width
        height: childrenRect.height
    }

    Row {
        id: keyRow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10 * frame.unit
        spacing: 10 * frame.unit
        Repeater {
            model: 3
            FactoryButton {
                objectName: ["positiveButton", "negativeButton", "closeButton"][index]
                readonly property string keyText: [frame.positiveText, frame.negativeText, frame.closeText][index]
                visible: keyText.length > 0
                width: 84 * frame.unit
                height: 30 * frame.unit
                scaleFactor: frame.scaleFactor
                style: ["MOMENTARY_GREEN", "MOMENTARY_RED", "MOMENTARY_DEFAULT"][index]
                text: keyText
                fontPixelSize: 13 * frame.unit
                onClicked: {
                    if (index === 0)
                        frame.positivePressed()
                    else if (index === 1)
                        frame.negativePressed()
                    else
                        frame.closePressed()
                }
            }
        }
    }
}
