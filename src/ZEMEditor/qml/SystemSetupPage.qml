import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import KVQml 1.0
import "qrc:/qml/controls" as Controls

// The "System" tab of the main window: the help and about keys, the folder
// that stands for the USB drive, and the inner tabs with the offline system.
// Laid out in design units of 2732 x 1959, scaled to the page's size; the
// scaling, the font and the key size are offered to what the page hosts.
Rectangle {
    id: systemSetupPage
    objectName: "systemSetupPage"

    // The main window's remote connection; the page only drives it.
    property var backEnd: null
    // True while the main window is linked to a real system: the connection
    // tab's.
    readonly property bool connectedStateFlag: connectionTab.connectedStateFlag
    // While the connection tab asks for it, the main tab bar is blocked and
    // the main window shows this page; mainTabIndex is the tab to show,
    // rememberedTab the one to go back to.
    property bool mainTabBarBlocked: false
    property int mainTabIndex: 0
    property int rememberedTab: 0
    property bool restoreRememberedTab: false
    // Asks the main window to show a tab: an index, or this page or the
    // on-screen surface.
    readonly property int systemTab: -1
    readonly property int surfaceTab: -2
    signal showMainTab(int index)

    readonly property real systemSetupPageWidthScalingFactor: width > 0 ? width / implicitWidth : 1
    readonly property real systemSetupPageHeightScalingFactor: height > 0 ? height / implicitHeight : 1
    readonly property string fontFamily: "Arial"
    readonly property real buttonWidth: 250 * systemSetupPageWidthScalingFactor
    readonly property real buttonHeight: 80 * systemSetupPageHeightScalingFactor
    readonly property real buttonFontSize: 32 * systemSetupPageWidthScalingFactor

    readonly property real margin: 25 * systemSetupPageWidthScalingFactor
    readonly property real rowSpacing: 20 * systemSetupPageHeightScalingFactor

    implicitWidth: 2732
    implicitHeight: 1959
    color: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)

    // It also opens the folder chooser: Qt's file dialog, the same on every
    // platform the program shows on.
    USBDriveSelector {
        id: usbDriveSelector
    }

    // The help and about keys open the program's manual and about box.
    ProgramWindow {
        id: programWindow
    }

    // The keys at the top right.
    Row {
        id: topRightKeys
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: systemSetupPage.rowSpacing
        anchors.rightMargin: systemSetupPage.margin
        spacing: systemSetupPage.margin

        Controls.FactoryButton2 {
            id: manualButton
            objectName: "manualButton"
            latching: false
            width: 0.66 * systemSetupPage.buttonWidth
            height: systemSetupPage.buttonHeight
            styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
            text: qsTr("Manual")
            fontFamily: systemSetupPage.fontFamily
            fontPixelSize: systemSetupPage.buttonFontSize
            onOnChanged: {
                if (!on && !cancelled)
                    programWindow.openHelpManual()
            }
        }

        Controls.FactoryButton2 {
            id: aboutButton
            objectName: "aboutButton"
            latching: false
            width: 0.66 * systemSetupPage.buttonWidth
            height: systemSetupPage.buttonHeight
            styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
            text: qsTr("About")
            fontFamily: systemSetupPage.fontFamily
            fontPixelSize: systemSetupPage.buttonFontSize
            onOnChanged: {
                if (!on && !cancelled)
                    programWindow.openAboutDialog()
            }
        }
    }

    // The USB drive: where it is, and the key that chooses it.
    Item {
        id: usbRow
        objectName: "usbRow"
        anchors.left: parent.left
        anchors.right: topRightKeys.left
        anchors.top: parent.top
        anchors.leftMargin: systemSetupPage.margin
        anchors.rightMargin: systemSetupPage.margin
        anchors.topMargin: systemSetupPage.rowSpacing
        height: selectUSBDriveButton.y + selectUSBDriveButton.height

        Text {
            id: usbDriveLabel
            anchors.left: parent.left
            anchors.verticalCenter: usbDrivePath.verticalCenter
            text: qsTr("Current USB Drive Location:")
            color: "white"
            font.family: systemSetupPage.fontFamily
            font.pixelSize: Math.max(1, 32 * systemSetupPage.systemSetupPageWidthScalingFactor)
        }

        Text {
            id: usbDrivePath
            objectName: "usbDrivePath"
            anchors.left: usbDriveLabel.right
            anchors.leftMargin: font.pixelSize / 2
            anchors.top: parent.top
            height: systemSetupPage.buttonHeight
            // Elided to the room left before the Manual key.
            width: Math.max(0, parent.width - x)
            verticalAlignment: Text.AlignVCenter
            text: usbDriveSelector.currentDrivePath
            elide: Text.ElideMiddle
            color: "white"
            font.family: systemSetupPage.fontFamily
            font.pixelSize: usbDriveLabel.font.pixelSize
            font.bold: true
        }

        Controls.FactoryButton2 {
            id: selectUSBDriveButton
            objectName: "selectUSBDriveButton"
            latching: false
            anchors.left: parent.left
            anchors.top: usbDrivePath.bottom
            anchors.topMargin: systemSetupPage.rowSpacing / 2
            width: 400 * systemSetupPage.systemSetupPageWidthScalingFactor
            height: systemSetupPage.buttonHeight
            styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
            text: qsTr("Select USB Drive")
            fontFamily: systemSetupPage.fontFamily
            fontPixelSize: systemSetupPage.buttonFontSize
            onOnChanged: {
                if (!on && !cancelled)
                    usbDriveSelector.chooseUSBLocation()
            }
        }
    }

    // The windowed touch screen: on or off and its size, applied together.
    Rectangle {
        id: touchscreenOptions
        objectName: "touchscreenOptions"
        anchors.left: parent.left
        anchors.top: usbRow.bottom
        anchors.leftMargin: systemSetupPage.margin
        anchors.topMargin: systemSetupPage.rowSpacing
        width: 982 * systemSetupPage.systemSetupPageWidthScalingFactor
        height: 0.17 * systemSetupPage.height
        color: "transparent"
        border.color: "white"
        border.width: 1

        readonly property bool windowed: programWindow.windowedTouchScreen
        readonly property real size: programWindow.windowedTouchScreenSize
        readonly property bool changed: windowedKey.on !== windowed || Math.abs(sizeSlider.value - size) > 1e-6

        Rectangle {
            id: optionsTitle
            width: parent.width
            height: 89 * systemSetupPage.systemSetupPageHeightScalingFactor
            color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: systemSetupPage.margin
                text: qsTr("Touchscreen options")
                color: "white"
                font.family: systemSetupPage.fontFamily
                font.pixelSize: systemSetupPage.buttonFontSize
            }
        }
        // Two rows, so that the box's width holds them: the mode, then the
        // size with the key that applies both.
        Column {
            x: systemSetupPage.margin
            anchors.top: optionsTitle.bottom
            anchors.topMargin: systemSetupPage.rowSpacing
            spacing: systemSetupPage.rowSpacing
            Row {
                spacing: systemSetupPage.margin
                Text {
                    text: qsTr("Windowed mode")
                    color: "white"
                    height: systemSetupPage.buttonHeight
                    verticalAlignment: Text.AlignVCenter
                    font.family: systemSetupPage.fontFamily
                    font.pixelSize: systemSetupPage.buttonFontSize
                }
                Controls.FactoryButton2 {
                    id: windowedKey
                    objectName: "windowedKey"
                    latching: true
                    on: touchscreenOptions.windowed
                    width: systemSetupPage.buttonWidth
                    height: systemSetupPage.buttonHeight
                    styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
                    text: on ? qsTr("Enabled") : qsTr("Disabled")
                    fontFamily: systemSetupPage.fontFamily
                    fontPixelSize: systemSetupPage.buttonFontSize
                }
            }
            Row {
                spacing: systemSetupPage.margin
                Text {
                    text: qsTr("Size")
                    color: "white"
                    height: systemSetupPage.buttonHeight
                    verticalAlignment: Text.AlignVCenter
                    font.family: systemSetupPage.fontFamily
                    font.pixelSize: systemSetupPage.buttonFontSize
                }
                Column {
                    Slider {
                        id: sizeSlider
                        objectName: "sizeSlider"
                        width: 2 * systemSetupPage.buttonWidth
                        height: systemSetupPage.buttonHeight / 2
                        from: 0
                        to: 1
                        value: touchscreenOptions.size
                    }
                    Item {
                        width: sizeSlider.width
                        height: minLabel.height
                        Text { id: minLabel; objectName: "sizeMin"; text: qsTr("Min"); color: "white"; font.family: systemSetupPage.fontFamily }
                        Text { objectName: "sizeMax"; anchors.right: parent.right; text: qsTr("Max"); color: "white"; font.family: systemSetupPage.fontFamily }
                    }
                }
                Controls.FactoryButton2 {
                    objectName: "touchscreenApply"
                    latching: false
                    enabled: touchscreenOptions.changed
                    width: 0.66 * systemSetupPage.buttonWidth
                    height: systemSetupPage.buttonHeight
                    styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
                    text: qsTr("Apply")
                    fontFamily: systemSetupPage.fontFamily
                    fontPixelSize: systemSetupPage.buttonFontSize
                    onOnChanged: {
                        if (!on && !cancelled)
                            programWindow.setTouchscreenSettings(windowedKey.on, sizeSlider.value)
                    }
                }
            }
        }
        // Covers the box while the connection tab asks for it.
        Rectangle {
            id: touchscreenOptionsBlock
            objectName: "touchscreenOptionsBlock"
            anchors.fill: parent
            visible: false
            color: Qt.rgba(0, 0, 0, 0.7)
            MouseArea { anchors.fill: parent }
        }
    }

    // The inner tabs: the real system, and the offline system this program hosts.
    TabBar {
        id: innerTabBar
        objectName: "systemSetupTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: touchscreenOptions.bottom
        anchors.topMargin: systemSetupPage.rowSpacing * 2
        height: 89 * systemSetupPage.systemSetupPageHeightScalingFactor
        contentHeight: height
        background: Rectangle {
            color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
        }

        TabButton {
            id: onlineTabButton
            objectName: "onlineTabButton"
            text: qsTr("Online")
            width: (159 + 2 * 28) * systemSetupPage.systemSetupPageWidthScalingFactor
            height: innerTabBar.height
            contentItem: Text {
                text: onlineTabButton.text
                font.family: systemSetupPage.fontFamily
                font.bold: true
                font.pixelSize: Math.max(1, (onlineTabButton.checked ? 36 : 32)
                                         * systemSetupPage.systemSetupPageWidthScalingFactor)
                color: onlineTabButton.checked ? Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1) : "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
            }
        }
        TabButton {
            id: offlineTabButton
            objectName: "offlineTabButton"
            text: qsTr("Offline")
            width: (159 + 2 * 28) * systemSetupPage.systemSetupPageWidthScalingFactor
            height: innerTabBar.height
            contentItem: Text {
                text: offlineTabButton.text
                font.family: systemSetupPage.fontFamily
                font.bold: true
                font.pixelSize: Math.max(1, (offlineTabButton.checked ? 36 : 32)
                                         * systemSetupPage.systemSetupPageWidthScalingFactor)
                color: offlineTabButton.checked ? Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1) : "white"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
            }
        }
    }

    // Blocks the inner tabs while the connection tab holds the page or the
    // main window is connected.
    Rectangle {
        objectName: "innerTabBarBlock"
        anchors.fill: innerTabBar
        visible: systemSetupPage.mainTabBarBlocked || connectionTab.connectedStateFlag
        color: Qt.rgba(0, 0, 0, 0.5)
        z: 1
        MouseArea { anchors.fill: parent }
    }

    StackLayout {
        id: innerTabContent
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: innerTabBar.bottom
        anchors.bottom: parent.bottom
        currentIndex: innerTabBar.currentIndex

        ConnectionTab {
            id: connectionTab
            backEnd: systemSetupPage.backEnd
            onRequestConnectionTabOnly: {
                systemSetupPage.mainTabBarBlocked = connectionTabOnly
                if (!connectionTabOnly)
                    return
                systemSetupPage.rememberedTab = systemSetupPage.mainTabIndex
                systemSetupPage.restoreRememberedTab = restoreOriginalTab
                systemSetupPage.showMainTab(systemSetupPage.systemTab)
                innerTabBar.currentIndex = 0
            }
            onConnected: systemSetupPage.showMainTab(systemSetupPage.restoreRememberedTab
                                                     ? systemSetupPage.rememberedTab : systemSetupPage.surfaceTab)
            onRequestBlockSystemSetup: touchscreenOptionsBlock.visible = block
        }

        // The offline page keeps its own size; on a small window it scrolls.
        Flickable {
            id: offlineTab
            objectName: "offlineTab"
            clip: true
            contentWidth: Math.max(width, offlineSetupPage.implicitWidth)
            contentHeight: Math.max(height, offlineSetupPage.implicitHeight)
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: offlineTab.contentHeight > offlineTab.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
            ScrollBar.horizontal: ScrollBar {
                policy: offlineTab.contentWidth > offlineTab.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            // Light text on the page's dark colour for the controls it holds.
            Control {
                width: offlineTab.contentWidth
                height: offlineTab.contentHeight
                palette.windowText: "white"
                padding: 0
                contentItem: OfflineSetupPage {
                    id: offlineSetupPage
                    objectName: "offlineSetupPage"
                    connectedToRealSystem: systemSetupPage.connectedStateFlag
                }
            }
        }
    }
}
