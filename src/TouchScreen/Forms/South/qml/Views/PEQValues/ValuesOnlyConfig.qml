import QtQuick 2.12

Item {
    Text {
        anchors.centerIn: parent
        font.family: "Arial"
        font.pointSize: 12 * _fontScalingFactor
        color: "#d1d3d4"
        textFormat: Text.PlainText
        text: qsTr("This view does not have any configurable settings")
    }
}
