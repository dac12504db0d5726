import QtQuick 2.12

// Type Group: the inputs and FX returns assigned to the selected group.
Item {
    id: view
    property Item popupParent: null
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    Row {
        spacing: 2 * view.s
        Rectangle {
            width: view.width - 112 * view.s - 2 * view.s
            height: view.height - 8 * view.s
            color: "#1e2a36"
            border.color: "#a0a8b0"
            Text {
                x: 8 * view.s
                text: qsTr("Inputs")
                color: "white"
                font.family: "Arial"
                font.pointSize: 14 * view.fs
            }
            Flickable {
                y: 24 * view.s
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
                        }
                    }
                }
            }
        }
        Rectangle {
            width: 112 * view.s
            height: view.height - 8 * view.s
            color: "#1e2a36"
            border.color: "#a0a8b0"
            Text {
                x: 8 * view.s
                text: qsTr("FX Returns")
                color: "white"
                font.family: "Arial"
                font.pointSize: 12 * view.fs
            }
            Grid {
                id: returns
                x: 4 * view.s
                y: 24 * view.s
                columns: 2
                spacing: 2 * view.s
                Repeater {
                    model: _parent ? _parent.routingDataInToGroupFXReturns : null
                    RoutingSwitch {
                        backend: qtObject
                        grid: returns
                        havePermission: _parent ? _parent.haveChannelAssignmentsPermission : true
                    }
                }
            }
        }
    }
}
