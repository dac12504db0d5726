import QtQuick 2.12
import "qrc:/qml/controls" as Controls
import "qrc:/RoutingSend" as RoutingSend

// The mute group's assignment matrix: a tab per kind of channel and a grid
// of 16 columns of assignment cells for the chosen tab. Every length is at
// the screen scaling.
Item {
    id: root
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property bool permitted: _parent ? _parent.haveMuteGroupAssignmentPermission : true

    // Continues the form's main panel behind the widget.
    Controls.Panel {
        x: -3 * root.s
        y: -70 * root.s
        width: parent.width + 6 * root.s
        height: parent.height + 73 * root.s
        style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
        scaleFactor: root.s
    }
    Controls.TabBar {
        id: tabs
        objectName: "muteGroupTabs"
        anchors.bottom: pane.top
        anchors.bottomMargin: -1
        anchors.left: pane.left
        anchors.leftMargin: 10 * root.s
        scaleFactor: root.s
        tabStyle: "NORMAL_TAB"
        tabNameList: [qsTr("Input"), qsTr("FX Return"), qsTr("Group"), qsTr("Aux"), qsTr("FX Send"), qsTr("Main"),
                      qsTr("Matrix")]
        tabDataList: [0, 1, 2, 3, 4, 5, 6]
        Component.onCompleted: {
            if (_parent)
                _parent.tabId = Qt.binding(function() { return tabs.currentTabId })
        }
    }
    Controls.Panel {
        id: pane
        anchors.fill: parent
        anchors.topMargin: 40 * root.s
        anchors.leftMargin: 9 * root.s
        anchors.rightMargin: 9 * root.s
        anchors.bottomMargin: 9 * root.s
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"
        scaleFactor: root.s
        Grid {
            id: grid
            objectName: "muteGroupGrid"
            anchors.centerIn: parent
            columns: 16
            spacing: 3 * root.s
            Repeater {
                model: _parent ? _parent.routingDataForMuteGroup : null
                RoutingSend.RoutingSwitch {
                    width: 43 * root.s
                    height: 43 * root.s
                    backend: qtObject
                    grid: grid
                    visible: qtObject ? !qtObject.hidden : false
                    havePermission: root.permitted
                    popupParent: root
                }
            }
        }
    }
}
