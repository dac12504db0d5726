import QtQuick 2.12

// Types DCA and Monitor: a tab per kind of channel (the routing manager's
// channel types 0 to 6) and a grid of assignment tiles for the chosen tab.
Item {
    id: view
    property bool dcaOrMon: false
    property Item popupParent: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property var rows: !_parent ? null : dcaOrMon ? _parent.routingDataForMonitor : _parent.routingDataForDCA
    RoutingTabs {
        id: tabs
        objectName: "channelTypeTabs"
        texts: [qsTr("Input"), qsTr("FX Return"), qsTr("Group"), qsTr("Aux"), qsTr("FX Send"), qsTr("Main"),
                qsTr("Matrix")]
        onCurrentIndexChanged: view.publish()
        Component.onCompleted: view.publish()
    }
    function publish() {
        if (!_parent)
            return
        if (dcaOrMon)
            _parent.monTabId = tabs.currentIndex
        else
            _parent.dcaTabId = tabs.currentIndex
    }
    Rectangle {
        y: tabs.height
        width: parent.width
        height: parent.height - y - 8 * view.s
        color: "transparent"
        border.color: "#5a7ca0"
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
                        havePermission: !_parent ? true : view.dcaOrMon ? _parent.haveAudioPermission
                                                                         : _parent.haveDCAAssignmentsPermission
                    }
                }
            }
        }
    }
}
