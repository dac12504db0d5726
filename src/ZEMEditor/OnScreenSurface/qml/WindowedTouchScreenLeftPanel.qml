import QtQuick 2.12
import "qrc:/qml/surface"

// Left of the windowed touch screen: its five keys, named apart from the
// "Main" tab's by their postfix.
Rectangle {
    id: leftPanel
    objectName: "windowedTouchScreenLeftPanel"
    implicitWidth: 100
    implicitHeight: 768
    readonly property real widthFactor: width > 0 ? width / implicitWidth : 1
    readonly property real heightFactor: height > 0 ? height / implicitHeight : 1
    color: Qt.rgba(8 / 255, 9 / 255, 10 / 255, 1)

    TouchscreenKeysPanel {
        objectName: "touchscreenKeysPanel"
        netObjectNamePostFix: " Left"
        width: 80 * leftPanel.widthFactor
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10 * leftPanel.heightFactor
    }
}
