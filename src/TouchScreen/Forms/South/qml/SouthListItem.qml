import QtQuick 2.12
import SouthConfig 1.0

// A view of a list, pictured and titled by its type.
ExpandingListItem {
    id: listItem
    objectName: "southListItem"

    readonly property int viewType: config !== null ? config.Type : BaseConfig.SouthMeters

    imagePath: viewType === BaseConfig.SouthSeparateGraphs ? "qrc:/Images/Individual.png"
             : viewType === BaseConfig.SouthUnifiedGraph ? "qrc:/Images/Unified.png"
             : viewType === BaseConfig.SouthValuesOnly ? "qrc:/Images/ValueOnly.png"
             : "qrc:/Images/Meters.png"
    titleText: config === null ? qsTr("Meters")
             : viewType === BaseConfig.SouthSeparateGraphs ? qsTr("Individual PEQ Bands")
             : viewType === BaseConfig.SouthUnifiedGraph ? qsTr("Multiband PEQ Graph")
             : viewType === BaseConfig.SouthValuesOnly ? qsTr("PEQ Values Only")
             : viewType === BaseConfig.SouthMeters ? (copyOnDrag ? qsTr("Meters") : qsTr("Meters: ") + config.BankName)
             : "NYI"
}
