import QtQuick 2.12
import "qrc:/qml/controls" as Controls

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
    // The tab and the detail's place, kept by the screen for the view made
    // again.
    property QtObject kept: null
    // Set once the view is complete: the tab it starts on is not a change.
    property bool complete: false
    Component.onCompleted: complete = true
    readonly property int maxMixes: 128
    readonly property int nRows: 2
    readonly property int mixesPerRow: 64
    readonly property int rowHeight: 100
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    readonly property real panelWidth: 110 * s
    readonly property int currentTab: tabs.currentTabId
    readonly property var currentModel: currentTab === 0 ? inputModel : currentTab === 1 ? fxReturnModel : groupModel
    readonly property int inputCount: inputModel ? inputModel.count : 0
    // The first input panel in the detail view, in panels: one for all the slots.
    readonly property real shownFrom: detailView.contentX / panelWidth

    Item {
        id: overview
        y: 7 * view.s
        width: parent.width
        height: parent.height / 2 + 41
        Controls.TabBar {
            id: tabs
            objectName: "sourceTabs"
            scaleFactor: view.s
            tabStyle: "TOP_EDGE"
            tabNameList: [qsTr("Inputs"), qsTr("FX Returns"), qsTr("Groups")]
            tabDataList: [0, 1, 2]
            currentTabId: view.kept ? view.kept.tab : 0
            onCurrentTabIdChanged: {
                if (view.kept)
                    view.kept.tab = currentTabId
                if (!view.complete)
                    return
                detailView.keptPosition.release()
                if (_parent)
                    _parent.disconnectExternalController()
            }
        }
        Controls.Panel {
            id: overviewPanel
            anchors.fill: parent
            anchors.topMargin: 41 * view.s
            style: "GREY_BLUE_BACKGROUND_SILVER_BORDER"
            scaleFactor: view.s
            SendLevelRow {
                anchors.fill: parent
                anchors.margins: 9 * view.s
                visible: view.currentTab !== 0
                model: view.currentTab !== 0 ? view.currentModel : null
                detail: visible ? detailView : null
            }
            // Inputs: the first and the second 64 rows.
            Column {
                id: halves
                anchors.fill: parent
                anchors.margins: 9 * view.s
                spacing: 4 * view.s
                visible: view.currentTab === 0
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
            // The part of the inputs the detail shows, in the half of its
            // first panel. A press inside grabs it where touched, a press
            // outside centres it there; dragging scrolls the detail, the
            // ends clamp it.
            Rectangle {
                id: inputsFrame
                objectName: "inputsFrame"
                readonly property real slotWidth: halves.width / view.mixesPerRow
                readonly property real halfHeight: (halves.height - halves.spacing) / view.nRows
                readonly property real firstRow: detailView.contentX / view.panelWidth
                readonly property int half: firstRow < view.mixesPerRow ? 0 : 1
                visible: halves.visible && view.inputCount > 0
                x: halves.x + (firstRow - half * view.mixesPerRow) * slotWidth
                y: halves.y + half * (halfHeight + halves.spacing)
                width: Math.min(view.mixesPerRow, detailView.width / view.panelWidth) * slotWidth
                height: halfHeight
                color: "transparent"
                border.color: "#80ffffff"
                border.width: 3 * view.s
                z: 2
            }
            MouseArea {
                objectName: "inputsOverviewTouch"
                anchors.fill: halves
                visible: halves.visible
                z: 3
                property real grab: 0
                // The detail's position for the frame's left edge at x in
                // the half under y: a row of the upper half is 0 to 63, of
                // the lower 64 up, a panel per bar slot.
                function contentXFor(x, y) {
                    var half = y < halves.height / 2 ? 0 : 1
                    var row = half * view.mixesPerRow + x / Math.max(1, inputsFrame.slotWidth)
                    return Math.max(0, Math.min(row * view.panelWidth, Math.max(0, detailView.contentWidth - detailView.width)))
                }
                onPressed: {
                    var frameX = inputsFrame.x - halves.x
                    var frameY = inputsFrame.y - halves.y
                    var inside = mouse.x >= frameX && mouse.x <= frameX + inputsFrame.width
                                 && mouse.y >= frameY && mouse.y <= frameY + inputsFrame.height
                    grab = inside ? mouse.x - frameX : inputsFrame.width / 2
                    detailView.contentX = contentXFor(mouse.x - grab, mouse.y)
                }
                onPositionChanged: detailView.contentX = contentXFor(mouse.x - grab, mouse.y)
            }
        }
    }
    Flickable {
        id: detailView
        objectName: "detail"
        anchors.top: overview.bottom
        anchors.topMargin: 4 * view.s
        width: parent.width
        height: 210 * view.s
        clip: true
        contentWidth: view.currentTab === 0 ? inputPanels.width : view.currentTab === 1 ? fxPanels.width : groupPanels.width
        flickableDirection: Flickable.HorizontalFlick
        // A content-width change (another tab) scrolls back to the start.
        readonly property KeptPosition keptPosition: KeptPosition {
            flickable: detailView
            kept: view.kept
            backToStart: true
        }
        // Inputs: a panel made at once while in view, in the background
        // otherwise; its loader keeps its place in the row meanwhile.
        Row {
            id: inputPanels
            objectName: "inputPanels"
            visible: view.currentTab === 0
            Repeater {
                model: view.inputModel
                // A slot made while the view is still being made may lose its
                // row before it is complete itself, too early to see its own
                // end: its panel is given up here, while its context is there.
                onItemRemoved: if (item)
                                   item.active = false
                Controls.BackgroundLoader {
                    id: panelSlot
                    objectName: "inputPanelSlot"
                    // A row going away leaves its delegate without an object.
                    readonly property QtObject row: qtObject ? qtObject : null
                    readonly property bool inView: index + 1 >= view.shownFrom && index - 7 <= view.shownFrom
                    width: view.panelWidth
                    height: 210 * view.s
                    asynchronous: !inView
                    sourceComponent: VRoutingPanel {
                        sendData: panelSlot.row
                        popupParent: view.popupParent
                        helpLinkedParent: view.helpLinkedParent
                    }
                }
            }
        }
        Row {
            id: fxPanels
            visible: view.currentTab === 1
            Repeater {
                model: view.fxReturnModel
                VRoutingPanel {
                    sendData: qtObject
                    popupParent: view.popupParent
                    helpLinkedParent: view.helpLinkedParent
                }
            }
        }
        Row {
            id: groupPanels
            visible: view.currentTab === 2
            Repeater {
                model: view.groupModel
                VRoutingPanel {
                    sendData: qtObject
                    popupParent: view.popupParent
                    helpLinkedParent: view.helpLinkedParent
                }
            }
        }
    }
}
