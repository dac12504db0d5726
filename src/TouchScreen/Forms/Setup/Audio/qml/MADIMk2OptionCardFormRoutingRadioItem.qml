import QtQuick 2.12

// One link pair's radio grid: 2 columns (one per link) while the pair is not
// redundant, else 1; 2 rows (blocks 0-1 and 2-3) at "48k", else 4. The eight
// keys are made once; a change of shape shows the first columns x rows of
// them, and the form then sends every state.
Item {
    id: radioItem

    property int linkStartIndex: 0
    property int columns: 2
    property int rows: 4
    property real scalingFactor: 1.0
    property real cellWidth: 65 * scalingFactor
    property real cellHeight: 31 * scalingFactor

    signal radioPressed(int linkIndex, int blockIndex)

    width: 2 * cellWidth
    height: 4 * cellHeight

    function linkOfItem(item) { return (item % columns) + linkStartIndex }
    function blockOfItem(item) { return Math.floor(item / columns) * (rows === 4 ? 1 : 2) }
    function itemOf(block, link) {
        return (columns === 2 ? link - linkStartIndex : 0) + (rows === 4 ? block : Math.floor(block / 2)) * columns
    }
    function setRadio(block, link, on) {
        const at = itemOf(block, link)
        const item = at < columns * rows ? repeater.itemAt(at) : null
        if (item)
            item.selected = on
    }

    Grid {
        id: grid
        anchors.fill: parent
        columns: radioItem.columns
        rows: radioItem.rows
        Repeater {
            id: repeater
            model: 8
            Item {
                property bool selected: false
                visible: index < radioItem.columns * radioItem.rows
                objectName: "radio" + index
                width: radioItem.width / radioItem.columns
                height: radioItem.height / radioItem.rows
                Image {
                    anchors.centerIn: parent
                    width: radioItem.height / 6
                    height: width
                    source: width > 0 ? "image://graphicsfactory/RADIO_BUTTON " + (parent.selected ? "*ON*" : "*OFF*") : ""
                    sourceSize.width: Math.max(1, Math.round(width))
                    sourceSize.height: Math.max(1, Math.round(height))
                }
                MouseArea {
                    anchors.fill: parent
                    onPressed: radioItem.radioPressed(radioItem.linkOfItem(index), radioItem.blockOfItem(index))
                }
            }
        }
    }
}
