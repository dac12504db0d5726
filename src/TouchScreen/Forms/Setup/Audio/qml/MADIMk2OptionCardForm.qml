import QtQuick 2.12
import "qrc:/qml/controls"

// A MADI Mk2 card's tab: its routing and the status of links 1-4 ("BNC")
// and 5-8 ("Opto") on three tabs, and the card's sync source link.
Item {
    id: madiMk2OptionCardForm
    objectName: "madiMk2OptionCardForm"

    implicitWidth: 734
    implicitHeight: 402
    readonly property real scalingFactor: width / implicitWidth
    readonly property real fontSize: 12 * _fontScalingFactor

    Panel {
        anchors.fill: parent
        style: "GREY_BLUE_BACKGROUND_NO_BORDER_QML"
    }

    TabBar {
        id: mainTabBar
        objectName: "mainTabBar"
        anchors.left: parent.left
        anchors.leftMargin: 10 * madiMk2OptionCardForm.scalingFactor
        anchors.top: parent.top
        scaleFactor: madiMk2OptionCardForm.scalingFactor
        tabNameList: [qsTr("Routing"), qsTr("BNC Status"), qsTr("Opto Status")]
        tabDataList: [0, 1, 2]
        tabStyle: "TOP_EDGE"
        currentTabId: 0
    }

    Text {
        anchors.right: syncSourceListSelection.left
        anchors.verticalCenter: syncSourceListSelection.verticalCenter
        text: qsTr("Sync source link: ")
        color: "#d1d3d4"
        textFormat: Text.PlainText
        font.family: "Arial"
        font.pointSize: Math.max(1, madiMk2OptionCardForm.fontSize)
    }

    ListSelectionWidget {
        id: syncSourceListSelection
        objectName: "syncSourceListSelection"
        anchors.right: parent.right
        anchors.rightMargin: 10 * madiMk2OptionCardForm.scalingFactor
        anchors.bottom: mainTabBar.bottom
        anchors.bottomMargin: 5 * madiMk2OptionCardForm.scalingFactor
        height: 30 * madiMk2OptionCardForm.scalingFactor
        scaleFactor: madiMk2OptionCardForm.scalingFactor
        driver: _parent.syncSourceListSlection
        havePermission: true
        popupParent: madiMk2OptionCardForm
    }

    Panel {
        id: mainPanel
        objectName: "mainPanel"
        anchors.fill: parent
        anchors.topMargin: mainTabBar.height
        style: "TAB_PANE_TRANSPARENT_BLUE_BORDER"

        MADIMk2OptionCardFormRouting {
            id: routingItem
            objectName: "routingItem"
            anchors.fill: parent
            anchors.margins: 10 * madiMk2OptionCardForm.scalingFactor
            scalingFactor: madiMk2OptionCardForm.scalingFactor
            fontSize: madiMk2OptionCardForm.fontSize
            visible: mainTabBar.currentTabId === 0
        }
        MADIMk2OptionCardFormStatus {
            id: bncStatusItem
            objectName: "bncStatusItem"
            anchors.fill: parent
            anchors.margins: 10 * madiMk2OptionCardForm.scalingFactor
            scalingFactor: madiMk2OptionCardForm.scalingFactor
            fontSize: madiMk2OptionCardForm.fontSize
            firstLinkNumber: 1
            visible: mainTabBar.currentTabId === 1
        }
        MADIMk2OptionCardFormStatus {
            id: optoStatusItem
            objectName: "optoStatusItem"
            anchors.fill: parent
            anchors.margins: 10 * madiMk2OptionCardForm.scalingFactor
            scalingFactor: madiMk2OptionCardForm.scalingFactor
            fontSize: madiMk2OptionCardForm.fontSize
            firstLinkNumber: 5
            visible: mainTabBar.currentTabId === 2
        }
    }
}
