import QtQuick 2.12
import "qrc:/qml/controls"

// The graphs views' one setting: show the values when the channel changes.
Item {
    id: graphsConfig
    property QtObject config: null
    readonly property real s: _screenScalingFactor

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 10 * graphsConfig.s
        verticalItemAlignment: Grid.AlignVCenter
        Text {
            font.family: "Arial"
            font.pointSize: 12 * _fontScalingFactor
            color: "#d1d3d4"
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: qsTr("Show values when changing channel")
        }
        FactoryButton {
            objectName: "showValuesButton"
            width: 55 * graphsConfig.s
            height: 30 * graphsConfig.s
            scaleFactor: graphsConfig.s
            on: graphsConfig.config !== null && graphsConfig.config.ShowValuesOnChannelSelect
            text: on ? qsTr("On") : qsTr("Off")
            onClicked: if (graphsConfig.config !== null)
                           graphsConfig.config.setShowValuesOnChannelSelect(!graphsConfig.config.ShowValuesOnChannelSelect)
        }
    }
}
