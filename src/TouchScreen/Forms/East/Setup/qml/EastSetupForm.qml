import QtQuick 2.12
import EastConfig 1.0
import "qrc:/qml/controls" as Controls

// The east setup page chooser: the offered page kinds on the left, the three
// chosen pages on the right with their "Options" buttons, and "Apply" and
// "Discard" below them.
Item {
    id: eastSetupRoot
    objectName: "eastSetupRoot"

    readonly property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1.0
    readonly property real f: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1.0
    readonly property var chooser: _EastSetupQuickForm
    readonly property color borderColour: Qt.rgba(5 / 255, 151 / 255, 192 / 255, 1)

    width: 790 * s
    height: 572 * s

    function pageType(page) {
        return page === 0 ? chooser.page1Type : page === 1 ? chooser.page2Type : chooser.page3Type
    }
    function optionsDirty(page) {
        return page === 0 ? chooser.page1OptionsDirty : page === 1 ? chooser.page2OptionsDirty
                                                                   : chooser.page3OptionsDirty
    }

    // Lifts a tile into the root so that it travels over everything; puts it
    // back where it was.
    function lift(tile) {
        tile.homeParent = tile.parent
        tile.homeX = tile.x
        tile.homeY = tile.y
        var at = tile.mapToItem(eastSetupRoot, 0, 0)
        tile.parent = eastSetupRoot
        tile.x = at.x
        tile.y = at.y
    }
    function putBack(tile) {
        tile.parent = tile.homeParent
        tile.x = tile.homeX
        tile.y = tile.homeY
        tile.dragIndicatorIconType = "None"
    }

    Image {
        id: background
        x: -4 * eastSetupRoot.s
        y: -40 * eastSetupRoot.s
        width: eastSetupRoot.width + 8 * eastSetupRoot.s
        height: eastSetupRoot.height + 44 * eastSetupRoot.s
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        sourceSize.width: Math.max(1, Math.round(width))
        sourceSize.height: Math.max(1, Math.round(height))
        source: "image://graphicsfactory/PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"

        Row {
            id: mainRow
            y: 20 * eastSetupRoot.s
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 150 * eastSetupRoot.s

            Column {
                spacing: 10 * eastSetupRoot.s
                Text {
                    text: qsTr("Available Views")
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 16 * eastSetupRoot.f
                }
                Grid {
                    rows: 2
                    spacing: 10 * eastSetupRoot.s
                    Repeater {
                        model: eastSetupRoot.chooser.availableTypes
                        Item {
                            width: fixedTile.width
                            height: fixedTile.height
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: -1 * eastSetupRoot.s
                                color: "transparent"
                                border.color: eastSetupRoot.borderColour
                                border.width: Math.max(1, eastSetupRoot.s)
                            }
                            EastListItem {
                                id: fixedTile
                                type: modelData
                            }
                            EastListItem {
                                id: offered
                                objectName: "offeredTile" + modelData
                                type: modelData
                                draggable: true
                                dragKey: "eastSetupDragDropNew"
                                property Item homeParent: null
                                property real homeX: 0
                                property real homeY: 0
                                EastGlow {
                                    colour: "blue"
                                    s: eastSetupRoot.s
                                    visible: offered.mousePressed
                                }
                                onPressed: eastSetupRoot.lift(offered)
                                onPositionChanged: dragIndicatorIconType = Drag.target ? "Tick" : "None"
                                onReleased: {
                                    var target = Drag.target
                                    eastSetupRoot.putBack(offered)
                                    if (target)
                                        eastSetupRoot.chooser.setPageType(target.pageIndex, offered.type)
                                }
                            }
                        }
                    }
                }
            }

            Column {
                spacing: 70 * eastSetupRoot.s
                Text {
                    text: qsTr("Chosen Views")
                    color: "white"
                    font.family: "Arial"
                    font.pointSize: 16 * eastSetupRoot.f
                }
                Row {
                    spacing: 10 * eastSetupRoot.s
                    Repeater {
                        model: 3
                        Column {
                            id: pageColumn
                            readonly property int page: index
                            readonly property int type: eastSetupRoot.pageType(page)
                            width: 80 * eastSetupRoot.s
                            spacing: 10 * eastSetupRoot.s
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTr("Page %1").arg(pageColumn.page + 1)
                                color: "white"
                                font.family: "Arial"
                                font.pixelSize: Math.max(1, 0.3 * 56 * eastSetupRoot.s)
                            }
                            Item {
                                id: slot
                                width: parent.width
                                height: 268 * eastSetupRoot.s
                                EastGlow {
                                    objectName: "currentMark" + pageColumn.page
                                    anchors.fill: undefined
                                    x: (slot.width - 56 * eastSetupRoot.s) / 2
                                    width: 56 * eastSetupRoot.s
                                    height: slot.height
                                    colour: "yellow"
                                    s: eastSetupRoot.s
                                    visible: eastSetupRoot.chooser.currentPageIndex === pageColumn.page
                                }
                                EastListItem {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    type: EastSetupQuickForm.None
                                    Rectangle {
                                        anchors.fill: parent
                                        anchors.margins: -1 * eastSetupRoot.s
                                        color: "transparent"
                                        border.color: eastSetupRoot.borderColour
                                        border.width: Math.max(1, eastSetupRoot.s)
                                    }
                                }
                                DropArea {
                                    id: drop
                                    objectName: "pageDrop" + pageColumn.page
                                    readonly property int pageIndex: pageColumn.page
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 56 * eastSetupRoot.s
                                    height: parent.height
                                    keys: ["eastSetupDragDropNew", "eastSetupDragDropMove"]
                                    Rectangle {
                                        anchors.fill: parent
                                        color: "green"
                                        opacity: 0.5
                                        visible: drop.containsDrag
                                    }
                                }
                                EastListItem {
                                    id: pageTile
                                    objectName: "pageTile" + pageColumn.page
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    type: pageColumn.type
                                    hasAssociatedPage: true
                                    pageIndex: pageColumn.page
                                    draggable: type !== EastSetupQuickForm.None
                                    dragKey: "eastSetupDragDropMove"
                                    property Item homeParent: null
                                    property real homeX: 0
                                    property real homeY: 0
                                    EastGlow {
                                        colour: "blue"
                                        s: eastSetupRoot.s
                                        visible: pageTile.mousePressed && pageTile.draggable
                                    }
                                    onPressed: {
                                        if (!draggable)
                                            return
                                        anchors.horizontalCenter = undefined
                                        eastSetupRoot.lift(pageTile)
                                    }
                                    onPositionChanged: {
                                        if (!dragging)
                                            return
                                        var target = Drag.target
                                        dragIndicatorIconType = !target ? "Delete"
                                                              : target.pageIndex === pageIndex ? "None" : "Swap"
                                    }
                                    onReleased: {
                                        var moved = dragging
                                        var target = Drag.target
                                        if (homeParent) {
                                            eastSetupRoot.putBack(pageTile)
                                            homeParent = null
                                            anchors.horizontalCenter = slot.horizontalCenter
                                        }
                                        if (!moved)
                                            eastSetupRoot.chooser.setCurrentPageIndex(pageIndex)
                                        else if (target)
                                            eastSetupRoot.chooser.switchPages(pageIndex, target.pageIndex)
                                        else
                                            eastSetupRoot.chooser.setPageType(pageIndex, EastSetupQuickForm.None)
                                    }
                                    onTypeChanged: eastSetupRoot.chooser.setPageType(pageIndex, type)
                                }
                            }
                            Controls.FactoryButton {
                                objectName: "optionsButton" + pageColumn.page
                                width: 80 * eastSetupRoot.s
                                height: 30 * eastSetupRoot.s
                                scaleFactor: eastSetupRoot.s
                                style: "MOMENTARY_DEFAULT"
                                enabled: pageColumn.type !== EastSetupQuickForm.None
                                         && pageColumn.type !== EastSetupQuickForm.Scenes
                                text: qsTr("Options") + (enabled && eastSetupRoot.optionsDirty(pageColumn.page) ? "*" : "")
                                onClicked: {
                                    eastSetupRoot.chooser.setCurrentPageIndex(pageColumn.page)
                                    eastSetupRoot.chooser.optionsPressed(pageColumn.page)
                                }
                            }
                        }
                    }
                }
                Row {
                    spacing: 20 * eastSetupRoot.s
                    Controls.FactoryButton {
                        objectName: "applyButton"
                        width: 100 * eastSetupRoot.s
                        height: 30 * eastSetupRoot.s
                        scaleFactor: eastSetupRoot.s
                        style: "MOMENTARY_GREEN_BORDER_OVERLAY_PILL"
                        enabled: eastSetupRoot.chooser.applyEnabled
                        text: qsTr("Apply")
                        onClicked: eastSetupRoot.chooser.applyPressed()
                    }
                    Controls.FactoryButton {
                        objectName: "discardButton"
                        width: 100 * eastSetupRoot.s
                        height: 30 * eastSetupRoot.s
                        scaleFactor: eastSetupRoot.s
                        style: "MOMENTARY_RED_BORDER_OVERLAY_PILL"
                        enabled: eastSetupRoot.chooser.discardEnabled
                        text: qsTr("Discard")
                        onClicked: eastSetupRoot.chooser.discardPressed()
                    }
                }
            }
        }
    }
}
