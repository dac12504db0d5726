import QtQuick 2.12
import KVQml 1.0

// A listen highlight over a control of a QML view.
Rectangle {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias channel: backEnd.channel
    property alias sourcePoint: backEnd.sourcePoint
    property bool visibleOverride: false
    property alias backEndVisible: backEnd.visible
    property bool inhibitMousePress: false
    property alias backEnd: backEnd

    signal pressed()

    color: backEnd.colour
    radius: 5
    border.width: backEnd.borderWidth
    border.color: backEnd.borderColour
    visible: backEnd.visible && !visibleOverride

    ListenHighlightBackEnd {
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
            visible: backEnd.textVisible
        }

        Image {
            id: image
            y: label.height
            width: content.width
            height: width
            visible: backEnd.iconVisible
            source: backEnd.iconStyle === "" ? "" : "image://graphicsfactory/" + backEnd.iconStyle
            sourceSize.width: Math.max(1, width)
            sourceSize.height: Math.max(1, height)
        }
    }

    // The place heard takes no touch: it goes through to the control
    // beneath, as long as that place is being listened to.
    MouseArea {
        anchors.fill: parent
        enabled: backEnd.visible && !backEnd.highlighted
        onPressed: {
            root.pressed()
            if (!root.inhibitMousePress)
                backEnd.mousePressed()
        }
    }

    Component.onCompleted: backEnd.connectToUIListenManager()
}
