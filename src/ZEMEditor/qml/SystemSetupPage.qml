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

    // True while the main window is linked to a real system.
    property bool connectedStateFlag: false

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

    // The inner tabs; the offline system is the one this program hosts.
    TabBar {
        id: innerTabBar
        objectName: "systemSetupTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: usbRow.bottom
        anchors.topMargin: systemSetupPage.rowSpacing * 2
        height: 89 * systemSetupPage.systemSetupPageHeightScalingFactor
        contentHeight: height
        background: Rectangle {
            color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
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

    StackLayout {
        id: innerTabContent
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: innerTabBar.bottom
        anchors.bottom: parent.bottom
        currentIndex: innerTabBar.currentIndex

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
