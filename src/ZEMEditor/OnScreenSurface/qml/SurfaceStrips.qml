import QtQuick 2.12

// The overview row: every bank of the surface, small.
Item {
    id: surfaceStrips
    property QtObject backEnd: null
    property Item popup: null
    signal bankPressed(int bankIndex)
    implicitWidth: 2686
    implicitHeight: 483
    readonly property real factor: width / implicitWidth

    Row {
        objectName: "bankRow"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4 * surfaceStrips.factor
        Repeater {
            model: surfaceStrips.backEnd ? surfaceStrips.backEnd.bankList : null
            SurfaceStripBank {
                objectName: "bank" + index
                readonly property int strips: model.qtObject && model.qtObject.channelStripList
                                              ? model.qtObject.channelStripList.count : 0
                bank: model.qtObject
                smallView: true
                popup: surfaceStrips.popup
                width: (strips === 12 ? 890 : 610) * surfaceStrips.factor
                height: surfaceStrips.height
                stripWidth: Math.floor(67 * surfaceStrips.factor)
                separatorWidth: Math.round(2 * surfaceStrips.factor)
                onBankPressed: surfaceStrips.bankPressed(index)
            }
        }
    }
}
