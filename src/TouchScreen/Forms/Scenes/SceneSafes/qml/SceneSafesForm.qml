import QtQuick 2.12
import DURizad 1.0
import "qrc:/qml/controls" as Controls

// The scene-safes page: the all buttons, the title, Apply and Cancel, the
// category tabs and one matrix per category, zoomed alike across tabs.
Item {
    id: form
    objectName: "sceneSafesForm"

    readonly property real s: _screenScalingFactor
    readonly property int cell: _ioCellSize
    readonly property var widget: _parent
    readonly property int nodeType: widget ? widget.nodeType : SceneSafeNode.GlobalSafe
    readonly property bool locked: widget ? widget.locked : false
    readonly property bool dirty: widget ? widget.dirty : false
    readonly property bool shown: widget ? widget.visible : false
    readonly property bool exposed: widget ? widget.exposed : false
    readonly property string typeName: nodeType === SceneSafeNode.RecallFilter ? "RecallFilter"
                                     : nodeType === SceneSafeNode.UpdateFilter ? "UpdateFilter" : "GlobalSafe"
    property real commonZoom: 0.4

    Image {
        objectName: "background"
        source: "image://pictures/Backgrounds/Background01.png"
        width: 1024 * s
        height: 768 * s
        anchors.horizontalCenter: parent.horizontalCenter
        y: -37 * s
    }

    // Out of view, drawn as layers: the cells' and indicators' textures.
    Image {
        id: onTextureImage
        objectName: "onTexture"
        x: -form.cell; y: -form.cell; width: form.cell; height: form.cell
        source: "qrc:/Textures/" + form.typeName + "On.png"
        layer.enabled: true
    }
    Image {
        id: partialTextureImage
        objectName: "partialTexture"
        x: -form.cell; y: -form.cell; width: form.cell; height: form.cell
        source: "qrc:/Textures/" + form.typeName + "Partial.png"
        layer.enabled: true
    }
    Image {
        id: offTextureImage
        objectName: "offTexture"
        x: -form.cell; y: -form.cell; width: form.cell; height: form.cell
        source: "qrc:/Textures/Off.png"
        layer.enabled: true
    }

    Controls.Panel {
        id: panel
        objectName: "panel"
        style: "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"
        scaleFactor: form.s
        anchors.fill: parent
        anchors.topMargin: 13 * form.s
        anchors.bottomMargin: 7 * form.s
        anchors.leftMargin: 10 * form.s
        anchors.rightMargin: 10 * form.s

        Row {
            id: allButtons
            x: 3 * form.s
            y: 3 * form.s
            spacing: 3 * form.s
            Controls.FactoryButton {
                id: allOn
                objectName: "allOnButton"
                width: 130 * form.s
                height: 32 * form.s
                scaleFactor: form.s
                style: "MOMENTARY_DEFAULT"
                enabled: !form.locked
                text: form.nodeType === SceneSafeNode.RecallFilter ? qsTr("Block All")
                    : form.nodeType === SceneSafeNode.UpdateFilter ? qsTr("Update All") : qsTr("Safe All")
                onClicked: form.widget.setAll(SceneSafeNode.On)
            }
            Controls.FactoryButton {
                id: allOff
                objectName: "allOffButton"
                width: 130 * form.s
                height: 32 * form.s
                scaleFactor: form.s
                style: "MOMENTARY_DEFAULT"
                enabled: !form.locked
                text: form.nodeType === SceneSafeNode.RecallFilter ? qsTr("Allow All")
                    : form.nodeType === SceneSafeNode.UpdateFilter ? qsTr("Update None") : qsTr("Safe None")
                onClicked: form.widget.setAll(SceneSafeNode.Off)
            }
        }

        Text {
            objectName: "title"
            anchors.left: allButtons.right
            anchors.leftMargin: 8 * form.s
            anchors.right: applyRow.left
            anchors.rightMargin: 8 * form.s
            height: 38 * form.s
            text: form.widget ? form.widget.title : ""
            color: "white"
            font.family: "Arial"
            font.pointSize: 14 * _fontScalingFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        Row {
            id: applyRow
            anchors.right: parent.right
            anchors.rightMargin: 3 * form.s
            y: 3 * form.s
            spacing: 9 * form.s
            Controls.FactoryButton {
                objectName: form.nodeType === SceneSafeNode.RecallFilter ? "Recall Filter Apply"
                          : form.nodeType === SceneSafeNode.UpdateFilter ? "Update Filter Apply" : "Global Safe Apply"
                width: 100 * form.s
                height: 32 * form.s
                scaleFactor: form.s
                style: "MOMENTARY_GREEN"
                enabled: !form.locked && form.dirty
                text: form.nodeType === SceneSafeNode.UpdateFilter ? qsTr("Close") : qsTr("Apply")
                onClicked: form.widget.apply()
            }
            Controls.FactoryButton {
                objectName: "cancelButton"
                width: 100 * form.s
                height: 32 * form.s
                scaleFactor: form.s
                style: "MOMENTARY_RED"
                visible: form.nodeType !== SceneSafeNode.UpdateFilter
                enabled: form.dirty
                text: qsTr("Cancel")
                onClicked: form.widget.cancel()
            }
        }

        SafesTabBar {
            id: tabBar
            objectName: "tabBar"
            x: 8 * form.s
            y: 43 * form.s
            models: form.widget ? form.widget.models : null
            tabStyle: "FREE"
            typeName: form.typeName
            nodeType: form.nodeType
            s: form.s
            onTabAboutToChange: {
                var loader = matrices.itemAt(index)
                if (loader && loader.item)
                    form.commonZoom = loader.item.zoom
            }
            onTabChanged: {
                var loader = matrices.itemAt(index)
                if (loader && loader.item)
                    loader.item.zoom = form.commonZoom
            }
        }

        Item {
            id: content
            objectName: "content"
            anchors.left: tabBar.right
            anchors.leftMargin: 9 * form.s
            anchors.right: parent.right
            anchors.rightMargin: 9 * form.s
            anchors.top: parent.top
            anchors.topMargin: 41 * form.s
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 9 * form.s

            Repeater {
                id: matrices
                model: form.widget ? form.widget.models : null
                Controls.BackgroundLoader {
                    id: loader
                    objectName: "matrixLoader" + index
                    anchors.fill: parent
                    readonly property bool current: tabBar.currentIndex === index
                    active: _parent !== null && qtObject.shouldShow && (current || form.shown)
                    visible: current
                    asynchronous: !(form.shown && current)
                    sourceComponent: ScenesMatrix {
                        objectName: "matrix_" + qtObject.name
                        nodeType: form.nodeType
                        rootColumn: qtObject.columns
                        rootRow: qtObject.rows
                        category: qtObject
                        allCell: qtObject.allNode
                        onTexture: onTextureImage
                        partialTexture: partialTextureImage
                        offTexture: offTextureImage
                        locked: form.locked
                        shown: form.exposed && loader.current
                    }
                }
            }

            Image {
                objectName: "lockIcon"
                x: 8 * form.s
                y: 8 * form.s
                z: 10
                width: 40 * form.s
                height: 40 * form.s
                source: "image://graphicsfactory/ICON_WHITE_LOCK"
                visible: form.locked
            }
        }
    }
}
