import QtQuick 2.12
import "qrc:/qml/controls" as Controls
import "qrc:/RoutingSend"

// Types DCA and Monitor: a tab per kind of channel (the routing manager's
// channel types 0 to 6) and a grid of assignment tiles for the chosen tab.
Item {
    id: view
    property bool dcaOrMon: false
    property Item popupParent: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property var rows: !_parent ? null : dcaOrMon ? _parent.routingDataForMonitor : _parent.routingDataForDCA
    readonly property bool permitted: !_parent ? true : dcaOrMon ? _parent.haveAudioPermission
                                                                 : _parent.haveDCAAssignmentsPermission
    Controls.TabBar {
        id: tabs
        objectName: "channelTypeTabs"
        scaleFactor: view.s
        tabStyle: "TOP_EDGE"
        tabNameList: [qsTr("Input"), qsTr("FX Return"), qsTr("Group"), qsTr("Aux"), qsTr("FX Send"), qsTr("Main"),
                      qsTr("Matrix")]
        tabDataList: [0, 1, 2, 3, 4, 5, 6]
        // The tab chosen before, the view made again.
        currentTabId: {
            const kept = !_parent ? -1 : view.dcaOrMon ? _parent.monTabId : _parent.dcaTabId
            return kept >= 0 ? kept : 0
        }
        onCurrentTabIdChanged: view.publish()
        Component.onCompleted: view.publish()
    }
    function publish() {
        if (!_parent)
            return
        if (dcaOrMon)
            _parent.monTabId = tabs.currentTabId
        else
            _parent.dcaTabId = tabs.currentTabId
    }
    Controls.Panel {
        y: tabs.height
        width: parent.width
        height: parent.height - y - 8 * view.s
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"
        scaleFactor: view.s
        Flickable {
            anchors.fill: parent
            anchors.margins: 6 * view.s
            clip: true
            contentHeight: grid.height
            Grid {
                id: grid
                objectName: "assignmentGrid"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 15
                spacing: 4 * view.s
                Repeater {
                    model: view.rows
                    RoutingSwitch {
                        backend: qtObject
                        grid: grid
                        visible: qtObject ? !qtObject.hidden : false
                        havePermission: view.permitted
                        popupParent: view.popupParent
                    }
                }
            }
        }
    }
}
