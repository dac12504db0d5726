import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// A send's pre/post key, made only while the send has pre/post: a main's
// sends have none, and a routing view holds a panel for every row.
Loader {
    id: slot
    property QtObject sendData: null
    property real s: 1
    property bool permitted: true
    property Item popupParent: null
    width: 60 * s
    height: 30 * s
    active: sendData ? sendData.hasPrePost : false
    sourceComponent: Controls.FactoryButton {
        objectName: "prePostButton"
        scaleFactor: slot.s
        style: "LATCHING_PRE_POST"
        on: slot.sendData ? slot.sendData.prePost : false
        text: on ? qsTr("Pre") : qsTr("Post")
        havePermission: slot.permitted
        popupParent: slot.popupParent
        onClicked: if (slot.sendData) slot.sendData.setPrePost(!on)
    }
}
