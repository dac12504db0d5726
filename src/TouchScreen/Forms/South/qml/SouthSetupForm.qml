import QtQuick 2.12
import SouthConfig 1.0
import "qrc:/qml/controls"

// The South area setup: the views on offer and the chosen views side by
// side, and below them the settings of the selected chosen view.
Item {
    id: southSetupRoot
    objectName: "southSetupRoot"

    readonly property real s: _screenScalingFactor
    readonly property real f: _fontScalingFactor

    width: 800 * s
    height: 600 * s
    clip: true

    Image {
        x: -4 * southSetupRoot.s
        y: -40 * southSetupRoot.s
        width: southSetupRoot.width + 8 * southSetupRoot.s
        height: southSetupRoot.height + 44 * southSetupRoot.s
        fillMode: Image.Pad
        horizontalAlignment: Image.AlignHCenter
        sourceSize.width: Math.max(1, Math.round(width))
        sourceSize.height: Math.max(1, Math.round(height))
        source: "image://graphicsfactory/PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
    }

    Row {
        id: lists
        x: 10 * southSetupRoot.s
        y: 40 * southSetupRoot.s
        width: southSetupRoot.width - 20 * southSetupRoot.s
        height: configPanel.y - 10 * southSetupRoot.s - y
        spacing: 4 * southSetupRoot.s

        DropList {
            id: availableViews
            objectName: "availableViews"
            width: (lists.width - lists.spacing) / 2
            height: lists.height
            titleText: qsTr("Available Views")
            model: _parent !== null ? _parent.availableViewModes : null
            copyOnDrag: true
            otherListView: chosenViews
        }

        DropList {
            id: chosenViews
            objectName: "chosenViews"
            width: (lists.width - lists.spacing) / 2
            height: lists.height
            titleText: qsTr("Chosen Views")
            model: _parent !== null ? _parent.viewModes : null
            selectable: true
            otherListView: availableViews
        }
    }

    Panel {
        id: configPanel
        objectName: "configPanel"
        style: "COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        scaleFactor: southSetupRoot.s
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6 * southSetupRoot.s
        height: 180 * southSetupRoot.s
        title: chosenViews.currentItem === null
               ? qsTr("Configure Selected View")
               : qsTr("Configure Selected View") + " - " + chosenViews.currentItem.titleText + " (" + qsTr("View") + " "
                 + (chosenViews.currentItem.draggingIndex + 1) + ")"

        Item {
            id: contentArea
            objectName: "contentArea"
            anchors.fill: parent
            anchors.topMargin: 32 * southSetupRoot.s

            NoSelectionMessage {
                anchors.fill: parent
                visible: chosenViews.currentItem === null
            }

            Repeater {
                model: _parent !== null ? _parent.viewModes : null
                delegate: BackgroundLoader {
                    id: configLoader
                    objectName: "configLoader"
                    readonly property QtObject view: model.qtObject
                    anchors.fill: parent
                    active: true
                    visible: chosenViews.currentItem !== null && chosenViews.currentItem.draggingIndex === index
                    asynchronous: !visible
                    // The view's object goes to the panel once it is made: initial
                    // properties do not reach a panel made in the background.
                    onLoaded: {
                        if (item.hasOwnProperty("config"))
                            item.config = view
                        if (item.hasOwnProperty("popupParent"))
                            item.popupParent = southSetupRoot
                    }
                    Component.onCompleted: {
                        var type = view !== null ? view.Type : -1
                        if (type === BaseConfig.SouthSeparateGraphs) {
                            setFile("qrc:/South/Views/SeparatePEQ/SeparateGraphsConfig.qml")
                        } else if (type === BaseConfig.SouthUnifiedGraph) {
                            setFile("qrc:/South/Views/UnifiedPEQ/UnifiedGraphConfig.qml")
                        } else if (type === BaseConfig.SouthValuesOnly) {
                            setFile("qrc:/South/Views/PEQValues/ValuesOnlyConfig.qml")
                        } else if (type === BaseConfig.SouthMeters) {
                            setFile("qrc:/South/Views/Meters/SouthMetersConfig.qml")
                        } else {
                            setFile("qrc:/South/NoSelectionMessage.qml")
                        }
                    }
                }
            }
        }
    }
}
