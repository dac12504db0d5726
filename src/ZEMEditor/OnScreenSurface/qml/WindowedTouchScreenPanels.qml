import QtQuick 2.12

// Both sides of the windowed touch screen in one scene, the left half and
// the right: the window shows the left where it stands and a copy of the
// right beside the touch screen.
Item {
    id: panels
    objectName: "windowedTouchScreenPanels"
    implicitWidth: 200
    implicitHeight: 768

    WindowedTouchScreenLeftPanel {
        width: panels.width / 2
        height: panels.height
    }
    WindowedTouchScreenRightPanel {
        x: panels.width / 2
        width: panels.width / 2
        height: panels.height
    }
}
