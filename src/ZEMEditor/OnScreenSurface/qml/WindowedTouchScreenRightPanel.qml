import QtQuick 2.12
import "qrc:/qml/surface"

// Right of the windowed touch screen: the ten mode keys, named apart from
// the "Main" tab's by their postfix.
Rectangle {
    id: rightPanel
    objectName: "windowedTouchScreenRightPanel"
    implicitWidth: 100
    implicitHeight: 768
    readonly property real widthFactor: width > 0 ? width / implicitWidth : 1
    readonly property real heightFactor: height > 0 ? height / implicitHeight : 1
    color: Qt.rgba(8 / 255, 9 / 255, 10 / 255, 1)

    TouchscreenModeSwitches {
        objectName: "touchscreenModeSwitches"
        netObjectNamePostFix: " Right"
        targetWidth: 80 * rightPanel.widthFactor
        targetHeight: rightPanel.height - 20 * rightPanel.heightFactor
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10 * rightPanel.heightFactor
    }
}
