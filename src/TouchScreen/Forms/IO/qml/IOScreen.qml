import QtQuick 2.12
import DURizad 1.0
import "qrc:/qml/controls" as Controls

// The I/O screen: the title, four main tabs (one patch grid page each) and
// the bar at the bottom for the patch mode and for users without permission.
Item {
    id: ioRoot
    objectName: "ioRoot"
    focus: true

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor
    readonly property int cellSize: _ioCellSize
    property bool shiftPressed: false
    readonly property bool assignMode: leftPatch.pressed || rightPatch.pressed || (_editor && shiftPressed)
    readonly property bool assignModeOn: _config !== null && _config.AssignMode
    readonly property bool fullScreenOn: _config !== null && _config.fullScreen
    readonly property var loaders: [outputsLoader, inputsLoader, tieLinesLoader, soundCheckLoader]

    // Called as ioRoot.havePermission(): inside a key, its own havePermission
    // (a bool) would be found first.
    function havePermission() {
        const loader = loaders[mainTabs.currentTabId]
        return loader !== undefined && loader.item !== null && loader.item.havePermission
    }

    Keys.onPressed: {
        if (event.modifiers & Qt.ShiftModifier) {
            shiftPressed = true
            event.accepted = true
        }
        if (visible && _editor && _application && _application.surfaceQmlBackEnd) {
            if (event.key === Qt.Key_Tab)
                _application.surfaceQmlBackEnd.tabPressed()
            else if (event.key === Qt.Key_Backtab)
                _application.surfaceQmlBackEnd.backTabPressed()
        }
    }
    Keys.onReleased: {
        if (!(event.modifiers & Qt.ShiftModifier))
            shiftPressed = false
    }

    Connections {
        target: _config
        ignoreUnknownSignals: true
        function onUsbOutputStateRequested() { mainTabs.currentTabId = 0 }
        function onUsbInputStateRequested() { mainTabs.currentTabId = 1 }
        function onVirtualSoundCheckStateRequested() { mainTabs.currentTabId = 3 }
    }

    Image {
        objectName: "background"
        width: 1024 * s
        height: 768 * s
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        sourceSize.width: width
        sourceSize.height: height
        // Loaded off the GUI thread: the screen is built long before it
        // shows. The usual background is the widgets' picture, held once.
        asynchronous: true
        source: fullScreenOn ? "qrc:/Backgrounds/Background_Full.png" : "image://pictures/Backgrounds/Background01.png"
    }

    Image {
        id: title
        objectName: "title"
        x: 0
        y: 0
        width: 115 * s
        height: 36 * s
        sourceSize.width: width
        sourceSize.height: height
        source: "image://graphicsfactory/TAB_TITLE"
        Text {
            anchors.centerIn: parent
            text: qsTr("I/O")
            color: "black"
            font.family: "Arial"
            font.pointSize: 20 * _fontScalingFactor
        }
    }

    Controls.TabBar {
        id: mainTabs
        objectName: "mainTabs"
        anchors.left: title.right
        anchors.leftMargin: 16 * s
        anchors.top: parent.top
        anchors.topMargin: 1 * s
        scaleFactor: _screenScalingFactor
        tabHeight: 36 * s
        tabNameList: [qsTr("Outputs"), qsTr("Inputs"), qsTr("Tie Lines"), qsTr("Rozodid AvoviRuved")]
        tabDataList: [0, 1, 2, 3]
        onCurrentTabIdChanged: if (_config) _config.inputOutputTabChanged(currentTabId)
    }

    Controls.Panel {
        id: panel
        style: "TRANSPARENT"
        scaleFactor: _screenScalingFactor
        // The panel, the page area and the pages are placed by bindings, not
        // anchors: anchors apply only once the screen is complete, so the
        // shown page would first be built at no size and then laid out again.
        y: title.height
        width: parent.width
        height: parent.height - y

        Item {
            id: pageArea
            x: 9 * s
            y: 9 * s
            width: parent.width - 2 * x
            height: parent.height - bar.height - 2 * y

            // Each tab's grid but the shown one is made in the background;
            // while the screen is built ahead, the shown one's too, and the
            // others only once the screen has shown (_otherTabsWanted).
            Controls.BackgroundLoader {
                id: outputsLoader
                objectName: "outputsLoader"
                width: pageArea.width
                height: pageArea.height
                active: _config !== null && (visible || _otherTabsWanted)
                visible: mainTabs.currentTabId === 0
                asynchronous: !visible || _shownTabInBackground
                sourceComponent: OutputPatchingMatrix {}
                onLoaded: item.popupParent = ioRoot
                onVisibleChanged: if (visible) active = true
            }
            Controls.BackgroundLoader {
                id: inputsLoader
                objectName: "inputsLoader"
                width: pageArea.width
                height: pageArea.height
                active: _config !== null && (visible || _otherTabsWanted)
                visible: mainTabs.currentTabId === 1
                asynchronous: !visible || _shownTabInBackground
                sourceComponent: InputPatchingMatrix {}
                onLoaded: item.popupParent = ioRoot
                onVisibleChanged: if (visible) active = Qt.binding(function() { return _config !== null })
            }
            Controls.BackgroundLoader {
                id: tieLinesLoader
                objectName: "tieLinesLoader"
                width: pageArea.width
                height: pageArea.height
                active: _config !== null && (visible || _otherTabsWanted)
                visible: mainTabs.currentTabId === 2
                asynchronous: !visible || _shownTabInBackground
                sourceComponent: TieLinePatchingMatrix {}
                onLoaded: item.popupParent = ioRoot
                onVisibleChanged: if (visible) active = Qt.binding(function() { return _config !== null })
            }
            Controls.BackgroundLoader {
                id: soundCheckLoader
                objectName: "soundCheckLoader"
                width: pageArea.width
                height: pageArea.height
                active: _config !== null && (visible || _otherTabsWanted)
                visible: mainTabs.currentTabId === 3
                asynchronous: !visible || _shownTabInBackground
                sourceComponent: VirtualSoundcheckPatchingMatrix {}
                onLoaded: item.popupParent = ioRoot
                onVisibleChanged: if (visible) active = Qt.binding(function() { return _config !== null })
            }
        }

        Rectangle {
            id: bar
            objectName: "patchBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: "#A0000000"
            clip: true
            readonly property bool open: assignModeOn || !ioRoot.havePermission()
            height: open ? leftPatch.height + 8 * s : 0
            Behavior on height { SmoothedAnimation { duration: 300 } }

            Controls.FactoryButton {
                id: leftPatch
                objectName: "leftPatchButton"
                width: 70 * s
                height: 40 * s
                anchors.left: parent.left
                anchors.leftMargin: 4 * s
                anchors.verticalCenter: parent.verticalCenter
                scaleFactor: _screenScalingFactor
                extendedMargins: 13 * s
                style: "MOMENTARY_DEFAULT"
                text: qsTr("Patch")
                visible: assignModeOn && ioRoot.havePermission()
            }
            Controls.FactoryButton {
                id: rightPatch
                objectName: "rightPatchButton"
                width: 70 * s
                height: 40 * s
                anchors.right: parent.right
                anchors.rightMargin: 4 * s
                anchors.verticalCenter: parent.verticalCenter
                scaleFactor: _screenScalingFactor
                extendedMargins: 13 * s
                style: "MOMENTARY_DEFAULT"
                text: qsTr("Patch")
                visible: assignModeOn && ioRoot.havePermission()
            }
            Text {
                objectName: "modeText"
                anchors.centerIn: parent
                visible: assignModeOn && ioRoot.havePermission()
                text: assignMode ? qsTr("Patch mode")
                                 : (_editor ? qsTr("Navigate mode: Hold Shift for Patch Mode") : qsTr("Navigate mode"))
                color: "#e1e1e1"
                style: Text.Outline
                styleColor: "black"
                font.family: "Arial"
                font.pointSize: 14 * _fontScalingFactor
            }
            Text {
                objectName: "permissionText"
                anchors.centerIn: parent
                visible: !ioRoot.havePermission()
                text: qsTr("You do not have permission to edit these controls. View only")
                color: "#e1e1e1"
                style: Text.Outline
                styleColor: "black"
                font.family: "Arial"
                font.pointSize: 14 * _fontScalingFactor
            }
        }
    }
}
