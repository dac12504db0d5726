import QtQuick 2.12
import QtQuick.Window 2.12

// One fader bank: its strips side by side and its layer panel. In the small
// view a strip is selected with a tap (reporting the bank as pressed), its
// mix key toggled with a right click, and a vertical swipe of more than 5 mm
// or the mouse wheel steps the bank's layer.
Item {
    id: stripBank
    property QtObject bank: null
    property bool smallView: true
    property Item popup: null
    property real pixelsPerMM: Screen.pixelDensity > 0 ? Screen.pixelDensity : 96 / 25.4
    signal bankPressed()
    implicitWidth: smallView ? 884 : 2002
    implicitHeight: smallView ? 483 : 1343
    readonly property real factor: Math.min(width / implicitWidth, height / implicitHeight)
    property real stripWidth: Math.round((smallView ? 68 : 147) * factor)
    property real separatorWidth: Math.round((smallView ? 2 : 3) * factor)
    readonly property int stripCount: bank && bank.channelStripList ? bank.channelStripList.count : 0

    Row {
        id: cells
        Repeater {
            model: stripBank.bank ? stripBank.bank.channelStripList : null
            Item {
                id: cell
                objectName: "cell" + index
                width: stripBank.stripWidth + stripBank.separatorWidth
                height: stripBank.height
                readonly property QtObject stripModel: model.qtObject
                SurfaceStrip {
                    id: strip
                    objectName: "strip" + index
                    x: stripBank.separatorWidth
                    width: stripBank.stripWidth
                    height: stripBank.height
                    smallView: stripBank.smallView
                    popup: stripBank.popup
                    channel: cell.stripModel
                }
                Rectangle {
                    visible: (index + 1) % 4 === 0 && index + 1 < stripBank.stripCount
                    x: cell.width - 1
                    width: 1
                    height: cell.height * 572 / 665
                    anchors.bottom: parent.bottom
                    color: Qt.rgba(128 / 255, 128 / 255, 128 / 255, 1)
                }
                BorderRect {
                    objectName: "selectionFrame" + index
                    visible: stripBank.smallView && cell.stripModel !== null && cell.stripModel.selSwitchDriver !== null
                             && cell.stripModel.selSwitchDriver.value
                    x: strip.x
                    width: strip.width
                    height: strip.height
                    borderWidth: Math.round(4 * stripBank.stripWidth / 68)
                    color: "yellow"
                }
                MouseArea {
                    objectName: "stripTouch" + index
                    visible: stripBank.smallView
                    x: strip.x
                    width: strip.width
                    height: strip.faderContainerY
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    property real startY: 0
                    property bool swiped: false
                    onPressed: {
                        startY = mouse.y
                        swiped = false
                    }
                    onPositionChanged: {
                        if (swiped || !(mouse.buttons & Qt.LeftButton))
                            return
                        var moved = mouse.y - startY
                        if (Math.abs(moved) > 5 * stripBank.pixelsPerMM) {
                            swiped = true
                            stripBank.bank.changeCurrentLayerToNext(moved > 0)
                        }
                    }
                    onReleased: {
                        if (swiped || !containsMouse || !cell.stripModel)
                            return
                        if (mouse.button === Qt.RightButton) {
                            var mix = cell.stripModel.mixSwitchDriver
                            if (mix)
                                mix.setValue(!mix.value)
                            return
                        }
                        var sel = cell.stripModel.selSwitchDriver
                        if (sel)
                            sel.setValue(!sel.value)
                        stripBank.bankPressed()
                    }
                }
            }
        }
    }
    // The mouse wheel steps the layer. A trackpad's pixel deltas (macOS)
    // step once per gesture: a move primes, the zero delta that ends it
    // steps, and the next three zero deltas (its momentum) are passed over.
    property bool pixelDeltaPriming: Qt.platform.os === "osx"
    property bool wheelPrimed: false
    property bool wheelDirection: false
    property int wheelBlock: 0
    function wheelStep(pixelDeltaY, angleDeltaY) {
        if (!bank)
            return
        if (!pixelDeltaPriming) {
            bank.changeCurrentLayerToNext(angleDeltaY > 0)
            return
        }
        if (pixelDeltaY === 0) {
            if (wheelPrimed) {
                bank.changeCurrentLayerToNext(wheelDirection)
                wheelPrimed = false
                wheelBlock = 3
            } else if (wheelBlock > 0) {
                wheelBlock -= 1
            }
        } else if (wheelBlock === 0) {
            wheelPrimed = true
            wheelDirection = pixelDeltaY > 0
        }
    }
    MouseArea {
        objectName: "wheelArea"
        anchors.fill: parent
        enabled: stripBank.smallView
        acceptedButtons: Qt.NoButton
        onWheel: {
            stripBank.wheelStep(wheel.pixelDelta.y, wheel.angleDelta.y)
            wheel.accepted = true
        }
    }
    SurfaceLayerPanel {
        objectName: "layerPanel"
        x: cells.width + (stripBank.smallView ? 0 : 10 * stripBank.factor)
        y: stripBank.height - height - 4
        width: stripBank.smallView ? stripBank.stripWidth * 50 / 68 : stripBank.stripWidth * 147 / 152
        height: (stripBank.smallView ? 166 : 533) * stripBank.factor
        smallView: stripBank.smallView
        bank: stripBank.bank
    }
}
