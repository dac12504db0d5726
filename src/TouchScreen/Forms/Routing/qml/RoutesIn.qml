import QtQuick 2.12

// Types Mix and Main: the sources sending into the selected mix. Tabs
// "Inputs", "FX Returns", "Groups" over an overview and a detail strip of
// vertical panels.
Item {
    id: view
    property var inputModel: null
    property var fxReturnModel: null
    property var groupModel: null
    property Item popupParent: null
    property var helpLinkedParent: null
    readonly property int maxMixes: 128
    readonly property int nRows: 2
    readonly property int mixesPerRow: 64
    readonly property int rowHeight: 100
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property var currentModel: tabs.currentIndex === 0 ? inputModel
                                        : tabs.currentIndex === 1 ? fxReturnModel : groupModel

    Item {
        id: overview
        y: 7 * view.s
        width: parent.width
        height: parent.height / 2 + 41
        RoutingTabs {
            id: tabs
            objectName: "sourceTabs"
            texts: [qsTr("Inputs"), qsTr("FX Returns"), qsTr("Groups")]
            onTabChanged: if (_parent) _parent.disconnectExternalController()
        }
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 41 * view.s
            color: "#1e2a36"
            border.color: "#a0a8b0"
            SendLevelRow {
                anchors.fill: parent
                anchors.margins: 9 * view.s
                visible: tabs.currentIndex !== 0
                model: tabs.currentIndex !== 0 ? view.currentModel : null
            }
            // Inputs: the first and the second 64 rows; a press or a drag
            // brings the row under it to the middle of the detail.
            Column {
                id: halves
                anchors.fill: parent
                anchors.margins: 9 * view.s
                spacing: 4 * view.s
                visible: tabs.currentIndex === 0
                Repeater {
                    model: view.nRows
                    InputsRow {
                        width: halves.width
                        height: (halves.height - halves.spacing) / view.nRows
                        model: view.inputModel
                        first: index * view.mixesPerRow
                        count: view.mixesPerRow
                    }
                }
            }
            MouseArea {
                objectName: "inputsOverviewTouch"
                anchors.fill: halves
                visible: halves.visible
                function showRowAt(x, y) {
                    var half = y < halves.height / 2 ? 0 : 1
                    var row = half * view.mixesPerRow + Math.floor(x / Math.max(1, halves.width / view.mixesPerRow))
                    var panel = 110 * view.s
                    detail.contentX = Math.max(0, Math.min(row * panel - detail.width / 2 + panel / 2,
                                                           Math.max(0, detail.contentWidth - detail.width)))
                }
                onPressed: showRowAt(mouse.x, mouse.y)
                onPositionChanged: showRowAt(mouse.x, mouse.y)
            }
        }
    }
    Flickable {
        id: detail
        objectName: "detail"
        anchors.top: overview.bottom
        anchors.topMargin: 4 * view.s
        width: parent.width
        height: 210 * view.s
        clip: true
        contentWidth: panels.width
        flickableDirection: Flickable.HorizontalFlick
        Row {
            id: panels
            Repeater {
                model: view.currentModel
                VRoutingPanel {
                    sendData: qtObject
                    popupParent: view.popupParent
                    helpLinkedParent: view.helpLinkedParent
                }
            }
        }
        onContentWidthChanged: contentX = 0
    }
}
