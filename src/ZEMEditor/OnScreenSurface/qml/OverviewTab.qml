import QtQuick 2.12
import QtQuick.Window 2.12
import KVQml 1.0
import KVDrivers 1.0

// The "Main" tab: the whole surface as the user sees it. The overview row of
// banks, one bank enlarged, the key panels, and the touch screen as a
// thumbnail or as the dialog placed over the scene with its keys beside it.
Item {
    id: overviewTab
    objectName: "overviewTab"
    property QtObject backEnd: null
    property real maxButtonSizeMM: 15
    property real screenScalingFactor: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real pixelsPerMM: Screen.pixelDensity > 0 ? Screen.pixelDensity : 96 / 25.4
    readonly property real widthFactor: width > 0 ? width / implicitWidth : 1
    readonly property real heightFactor: height > 0 ? height / implicitHeight : 1
    readonly property bool windowedTouchScreen: dialogWrapper.windowedTouchScreen
    readonly property color pageColor: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
    readonly property color accentColor: Qt.rgba(40 / 255, 170 / 255, 225 / 255, 1)
    readonly property alias thumbnailState: thumbnail.state
    readonly property Item popupPlaceholder: popupPlaceholder

    implicitWidth: 2732
    implicitHeight: 1959
    activeFocusOnTab: true
    focus: true

    Keys.onPressed: {
        if (!visible || !backEnd)
            return
        if (event.key === Qt.Key_Backtab || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))) {
            backEnd.backTabPressed()
            event.accepted = true
        } else if (event.key === Qt.Key_Tab) {
            backEnd.tabPressed()
            event.accepted = true
        }
    }

    // A bank pressed in the overview row is enlarged, unless it already is.
    function selectBank(bankIndex) {
        if (!backEnd || !backEnd.bankList)
            return
        var bank = backEnd.bankList.get(bankIndex)
        if (!bank || (backEnd.selectedBankVisible && backEnd.selectedBank === bank))
            return
        backEnd.selectedBank = bank
        backEnd.selectedBankVisible = true
    }

    // The overview row on its dark band, which swallows touches.
    Rectangle {
        objectName: "overviewBand"
        width: parent.width
        height: (21 + 483 + 21) * overviewTab.heightFactor
        color: Qt.rgba(8 / 255, 9 / 255, 10 / 255, 1)
        MouseArea { anchors.fill: parent }
        Rectangle { width: parent.width; height: 1; color: overviewTab.accentColor }
        Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: overviewTab.accentColor }
    }
    SurfaceStrips {
        id: overviewRow
        objectName: "overviewRow"
        x: 45 * overviewTab.widthFactor
        y: 21 * overviewTab.heightFactor
        width: 2686 * overviewTab.widthFactor
        height: 483 * overviewTab.heightFactor
        backEnd: overviewTab.backEnd
        popup: popupPlaceholder
        onBankPressed: overviewTab.selectBank(bankIndex)
    }

    // Stray multi-finger trackpad touches (macOS) move no control.
    MultiPointTouchArea {
        objectName: "overviewTouchCatcher"
        enabled: Qt.platform.os === "osx"
        anchors.fill: overviewRow
        minimumTouchPoints: 2
        maximumTouchPoints: 10
        mouseEnabled: false
    }

    // The enlarged bank in its cut-out frame.
    Item {
        id: bankContainer
        objectName: "bankContainer"
        x: 10 * overviewTab.widthFactor
        width: 2018 * overviewTab.widthFactor
        height: 1406 * overviewTab.heightFactor
        y: overviewTab.height - 10 * overviewTab.heightFactor - height
        readonly property real cutOutWidth: 180 * overviewTab.widthFactor
        LRectangle {
            anchors.fill: parent
            color: "white"
            borderWidth: Math.max(overviewTab.widthFactor, 1)
            radius: 8 * overviewTab.widthFactor
            cutOutWidth: bankContainer.cutOutWidth
            cutOutHeight: 800 * overviewTab.heightFactor
        }
        SurfaceStripBank {
            objectName: "enlargedBank"
            x: 10 * overviewTab.widthFactor
            y: 10 * overviewTab.heightFactor
            width: bankContainer.width - 20 * overviewTab.widthFactor
            height: bankContainer.height - 20 * overviewTab.heightFactor
            smallView: false
            visible: overviewTab.backEnd !== null && overviewTab.backEnd.selectedBankVisible
            bank: overviewTab.backEnd ? overviewTab.backEnd.selectedBank : null
            popup: popupPlaceholder
        }
        MultiPointTouchArea {
            objectName: "bankTouchCatcher"
            enabled: Qt.platform.os === "osx"
            anchors.fill: parent
            minimumTouchPoints: 2
            maximumTouchPoints: 10
            mouseEnabled: false
        }
    }

    // The key panels, right to left.
    SoftkeysPanel {
        id: softkeysPanel
        objectName: "softkeysPanel"
        width: 175 * overviewTab.widthFactor
        x: overviewTab.width - width
        y: bankContainer.y
        height: overviewTab.height - 10 * overviewTab.heightFactor - y
        backEnd: overviewTab.backEnd
        maxButtonSizeMM: overviewTab.maxButtonSizeMM
        pixelsPerMM: overviewTab.pixelsPerMM
        parentWidthScalingFactor: overviewTab.widthFactor
        parentHeightScalingFactor: overviewTab.heightFactor
    }
    PAFLPanel {
        id: paflPanel
        objectName: "paflPanel"
        width: 145 * overviewTab.widthFactor
        height: 900 * overviewTab.heightFactor
        x: softkeysPanel.x - 20 * overviewTab.widthFactor - width
        y: bankContainer.y
        parentWidthScalingFactor: overviewTab.widthFactor
    }
    CopyPasteResetPanel {
        id: copyPasteResetPanel
        objectName: "copyPasteResetPanel"
        width: 145 * overviewTab.widthFactor
        x: paflPanel.x - 20 * overviewTab.widthFactor - width
        y: bankContainer.y + 460 * overviewTab.heightFactor
        height: paflPanel.y + paflPanel.height - y
        parentWidthScalingFactor: overviewTab.widthFactor
        parentHeightScalingFactor: overviewTab.heightFactor
    }
    TalkPanel {
        id: talkPanel
        objectName: "talkPanel"
        width: 145 * overviewTab.widthFactor
        x: copyPasteResetPanel.x - 20 * overviewTab.widthFactor - width
        y: copyPasteResetPanel.y
        height: copyPasteResetPanel.height
        parentWidthScalingFactor: overviewTab.widthFactor
        parentHeightScalingFactor: overviewTab.heightFactor
    }
    ScenePanel {
        id: scenePanel
        objectName: "scenePanel"
        x: talkPanel.x
        width: softkeysPanel.x - 20 * overviewTab.widthFactor - x
        y: paflPanel.y + paflPanel.height + 20 * overviewTab.heightFactor
        height: overviewTab.height - 10 * overviewTab.heightFactor - y
        backEnd: overviewTab.backEnd
        parentWidthScalingFactor: overviewTab.widthFactor
        parentHeightScalingFactor: overviewTab.heightFactor
    }

    // The touch screen's area: a tap enlarges or shrinks the thumbnail, or
    // brings the windowed touch screen forward.
    Rectangle {
        id: touchScreenArea
        objectName: "touchScreenArea"
        x: bankContainer.x + bankContainer.width - bankContainer.cutOutWidth + 20 * overviewTab.widthFactor
        y: bankContainer.y
        width: paflPanel.x - 20 * overviewTab.widthFactor - x
        height: talkPanel.y - 20 * overviewTab.heightFactor - y
        color: overviewTab.pageColor
        border.color: overviewTab.accentColor
        border.width: 1
        radius: 8
        MouseArea {
            objectName: "touchScreenAreaTouch"
            anchors.fill: parent
            onClicked: {
                if (overviewTab.windowedTouchScreen)
                    dialogWrapper.showWindowedTouchScreen()
                else
                    thumbnail.state = thumbnail.state === "large" ? "small" : "large"
            }
        }
        // The corner marker: bottom left while small, top right while large.
        Canvas {
            id: cornerMarker
            objectName: "cornerMarker"
            readonly property bool large: thumbnail.state === "large"
            readonly property real side: Math.min(50 * overviewTab.widthFactor, 50 * overviewTab.heightFactor)
            width: side
            height: side
            x: large ? parent.width - side - 4 : 4
            y: large ? 4 : parent.height - side - 4
            onLargeChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = overviewTab.accentColor
                ctx.beginPath()
                if (large) {
                    ctx.moveTo(0, 0)
                    ctx.lineTo(width, 0)
                    ctx.lineTo(width, height)
                } else {
                    ctx.moveTo(0, 0)
                    ctx.lineTo(0, height)
                    ctx.lineTo(width, height)
                }
                ctx.closePath()
                ctx.fill()
            }
        }
    }

    // While the dialog is shown large, the rest is darkened; a tap shrinks it.
    Rectangle {
        objectName: "largeShade"
        visible: thumbnail.state === "large" && !thumbnail.animating
        width: modeSwitches.x + modeSwitches.width + 10 * overviewTab.widthFactor
        height: overviewTab.height
        color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 0.9)
        MouseArea {
            anchors.fill: parent
            onClicked: thumbnail.state = "small"
        }
    }

    TouchScreenImageCopy {
        id: thumbnail
        objectName: "thumbnail"
        property bool animating: false
        readonly property real smallWidth: Math.max(0, Math.min(touchScreenArea.width - 20,
                                                                (touchScreenArea.height - 40) * 1024 / 768))
        visible: overviewTab.visible && (state === "small" || animating)
        states: [
            State {
                name: "small"
                PropertyChanges {
                    target: thumbnail
                    width: thumbnail.smallWidth
                    height: thumbnail.smallWidth * 768 / 1024
                    // On whole pixels, where its picture is drawn one to one.
                    x: Math.round(touchScreenArea.x + (touchScreenArea.width - thumbnail.smallWidth) / 2)
                    y: Math.round(touchScreenArea.y + (touchScreenArea.height - thumbnail.smallWidth * 768 / 1024) / 2)
                }
            },
            State {
                name: "large"
                PropertyChanges {
                    target: thumbnail
                    x: dialogWrapper.x
                    y: dialogWrapper.y
                    width: dialogWrapper.width
                    height: dialogWrapper.height
                }
            }
        ]
        transitions: Transition {
            from: "small"
            to: "large"
            SequentialAnimation {
                PropertyAction { target: thumbnail; property: "animating"; value: true }
                NumberAnimation { properties: "x,y,width,height"; duration: 100 }
                PropertyAction { target: thumbnail; property: "animating"; value: false }
            }
        }
    }

    // Where the touch-screen dialog is placed while large, in a black frame.
    Rectangle {
        objectName: "dialogFrame"
        visible: dialogWrapper.visible
        x: Math.floor(dialogWrapper.x) - 2
        y: Math.floor(dialogWrapper.y) - 2
        width: Math.floor(dialogWrapper.width) + 4
        height: Math.floor(dialogWrapper.height) + 4
        color: "black"
        border.color: overviewTab.accentColor
        border.width: 1
    }
    UserInterfaceDialogWrapper {
        id: dialogWrapper
        objectName: "dialogWrapper"
        width: 1024 * overviewTab.screenScalingFactor
        height: 768 * overviewTab.screenScalingFactor
        x: modeSwitches.x - 10 * overviewTab.widthFactor - width
        y: Math.max(0, overviewTab.height - height - 22)
        visible: thumbnail.state === "large" && !thumbnail.animating
        // A touch screen that goes to its own window leaves a small thumbnail.
        onWindowedTouchScreenChanged: {
            if (windowedTouchScreen)
                thumbnail.state = "small"
        }
    }
    onHeightChanged: dialogWrapper.windowGeometryChanged()

    // The touch-screen keys beside the placed dialog.
    TouchscreenKeysPanel {
        id: touchScreenKeys
        objectName: "touchscreenKeysPanel"
        visible: thumbnail.state !== "small"
        width: modeSwitches.width
        x: dialogWrapper.x - 10 * overviewTab.widthFactor - width
        y: dialogWrapper.y
    }
    TouchscreenModeSwitches {
        id: modeSwitches
        objectName: "touchscreenModeSwitches"
        readonly property real leftEdge: 20 * overviewTab.widthFactor + dialogWrapper.width + touchScreenKeys.width
        readonly property real rightEdge: bankContainer.x + bankContainer.width
        visible: thumbnail.state !== "small"
        targetWidth: Math.min(150 * overviewTab.widthFactor, 1.75 * overviewTab.maxButtonSizeMM * overviewTab.pixelsPerMM)
        targetHeight: dialogWrapper.height
        x: width + leftEdge > rightEdge ? leftEdge : rightEdge - width
        y: dialogWrapper.y
    }

    // Popups of the strips' rotaries open here, over everything else, and
    // keep their place in design units when the window is resized.
    Item {
        id: popupPlaceholder
        objectName: "popupPlaceholder"
        property Component popupComponent: null
        property real designX: 0
        property real designY: 0
        function setPos(px, py) {
            designX = px / overviewTab.widthFactor
            designY = py / overviewTab.heightFactor
        }
        x: designX * overviewTab.widthFactor
        y: designY * overviewTab.heightFactor
        z: 100
        visible: false
        width: popupLoader.item ? popupLoader.item.width : 0
        height: popupLoader.item ? popupLoader.item.height : 0
        Loader {
            id: popupLoader
            objectName: "popupLoader"
            sourceComponent: popupPlaceholder.popupComponent
        }
    }
}
