import QtQuick 2.12
import KVQml 1.0

// A copy/paste/reset highlight over a control of a QML view.
Rectangle {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias channel: backEnd.channel
    property alias target: backEnd.target
    property bool visibleOverride: false
    property alias backEndVisible: backEnd.visible
    property bool inhibitMousePress: false
    property alias backEnd: backEnd
    property int maxHeight: 80

    signal pressed()

    color: backEnd.colour
    radius: 5
    border.width: backEnd.borderWidth
    border.color: backEnd.borderColour
    visible: backEnd.visible && !visibleOverride

    TargetHighlightBackEnd {
        id: backEnd
    }

    Item {
        id: content
        anchors.centerIn: parent
        width: root.width / 2
        height: label.height + image.height

        Text {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            text: backEnd.text
        }

        Image {
            id: image
            y: label.height
            width: content.width
            height: Math.min(width, root.maxHeight)
            source: (backEnd.iconStyle === "" || width <= 0 || height <= 0)
                    ? "" : "image://graphicsfactory/" + backEnd.iconStyle
            sourceSize.width: width
            sourceSize.height: height
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: backEnd.visible
        onPressed: {
            root.pressed()
            if (!root.inhibitMousePress)
                backEnd.mousePressed()
        }
    }

    Component.onCompleted: backEnd.connectToUICopyPasteResetManager()
}
