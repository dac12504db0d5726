import QtQuick 2.12
import "qrc:/qml/controls" as Controls
import "qrc:/RoutingSend"

// Type Group: the inputs and FX returns assigned to the selected group.
Item {
    id: view
    property Item popupParent: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    Row {
        spacing: 2 * view.s
        Controls.Panel {
            objectName: "groupInputsPanel"
            width: view.width - 112 * view.s - 2 * view.s
            height: view.height - 8 * view.s
            style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
            title: qsTr("Inputs")
            scaleFactor: view.s
            Flickable {
                y: 34 * view.s
                width: parent.width
                height: parent.height - y
                clip: true
                contentHeight: inputs.height
                Grid {
                    id: inputs
                    x: 4 * view.s
                    columns: 13
                    spacing: 2 * view.s
                    Repeater {
                        model: _parent ? _parent.routingDataInToGroupInputs : null
                        RoutingSwitch {
                            backend: qtObject
                            grid: inputs
                            havePermission: _parent ? _parent.haveChannelAssignmentsPermission : true
                            popupParent: view.popupParent
                        }
                    }
                }
            }
        }
        Controls.Panel {
            objectName: "groupFXReturnsPanel"
            width: 112 * view.s
            height: view.height - 8 * view.s
            style: "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"
            title: qsTr("FX Returns")
            scaleFactor: view.s
            Grid {
                id: returns
                x: 4 * view.s
                y: 34 * view.s
                columns: 2
                spacing: 2 * view.s
                Repeater {
                    model: _parent ? _parent.routingDataInToGroupFXReturns : null
                    RoutingSwitch {
                        backend: qtObject
                        grid: returns
                        havePermission: _parent ? _parent.haveChannelAssignmentsPermission : true
                        popupParent: view.popupParent
                    }
                }
            }
        }
    }
}
