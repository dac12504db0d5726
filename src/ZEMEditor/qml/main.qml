import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import KVQml 1.0
import "qrc:/qml/surface"

// The main window's scene. Laid out in design units of 2732 x 2048 and scaled
// to the window; the application learns the two scaling factors from it.
Item {
    id: mainApplicationWindow
    objectName: "mainApplicationWindow"

    // True while the program is linked to a real system: the System page's.
    readonly property bool connectedStateFlag: systemSetupLoader.item ? systemSetupLoader.item.connectedStateFlag
                                                                      : false
    // The System page is made when it first shows, or before, in the
    // background, once the program sets this (when the touch screen's home
    // is up): the first screens do not wait for a page they do not show.
    property bool systemPageWanted: false

    readonly property real widthFactor: width > 0 ? width / implicitWidth : 1
    readonly property real heightFactor: height > 0 ? height / implicitHeight : 1

    implicitWidth: 2732
    implicitHeight: 2048

    // Tells the program the scene's scale.
    ProgramWindow {
        id: programWindow
        widthScalingFactor: mainApplicationWindow.width / 2732
        heightScalingFactor: mainApplicationWindow.height / 2048
    }

    Component.onCompleted: programWindow.traceDesktopSize()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
    }

    // The program's connection to a real system, which the System page drives.
    RemoteConnectionManagerInterface {
        id: remoteConnection
        objectName: "remoteConnection"
    }

    TabBar {
        id: mainTabBar
        objectName: "mainTabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 89 * mainApplicationWindow.heightFactor
        contentHeight: height
        // "System" while a connection attempt runs, else "Main", until a tab
        // is chosen: the first assignment replaces this binding for good.
        currentIndex: remoteConnection.connectionState === RemoteConnectionManagerInterface.Connecting ? 1 : 0
        background: Rectangle {
            color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
            Image {
                objectName: "mainTabBarLogo"
                anchors.centerIn: parent
                height: parent.height * 65 / 90
                width: height * 435 / 65
                sourceSize: Qt.size(width, height)
                source: "qrc:/Images/Logo.svg"
            }
        }

        TabButton {
            id: mainTabButton
            objectName: "mainTabButton"
            text: qsTr("Main")
            width: (159 + 2 * 28) * mainApplicationWindow.widthFactor
            height: mainTabBar.height
            onClicked: mainTabBar.currentIndex = TabBar.index
            contentItem: Text {
                text: mainTabButton.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: "Arial"
                font.bold: true
                font.pixelSize: Math.max(1, (mainTabButton.checked ? 36 : 32) * mainApplicationWindow.widthFactor)
                color: mainTabButton.checked ? Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1) : "white"
            }
            background: Rectangle {
                color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
            }
        }
        TabButton {
            id: systemTabButton
            objectName: "systemTabButton"
            text: qsTr("System")
            width: (159 + 2 * 28 + 56) * mainApplicationWindow.widthFactor
            height: mainTabBar.height
            onClicked: mainTabBar.currentIndex = TabBar.index
            contentItem: Item {
                implicitWidth: systemTabTitle.implicitWidth
                implicitHeight: systemTabTitle.implicitHeight
                Text {
                    id: systemTabTitle
                    anchors.centerIn: parent
                    text: systemTabButton.text
                    font.family: "Arial"
                    font.bold: true
                    font.pixelSize: Math.max(1, (systemTabButton.checked ? 36 : 32) * mainApplicationWindow.widthFactor)
                    color: systemTabButton.checked ? Qt.rgba(1 / 255, 173 / 255, 239 / 255, 1) : "white"
                }
                // Lit while the program is linked to a real system.
                Rectangle {
                    objectName: "connectedDot"
                    visible: mainApplicationWindow.connectedStateFlag
                    anchors.left: systemTabTitle.right
                    anchors.leftMargin: height / 2
                    anchors.verticalCenter: parent.verticalCenter
                    height: systemTabButton.height / 4
                    width: height
                    radius: height / 2
                    color: "green"
                }
            }
            background: Rectangle {
                color: Qt.rgba(19 / 255, 22 / 255, 28 / 255, 1)
            }
        }
    }

    // Placed by bindings, not anchors, and its pages sized to it likewise:
    // anchors and the layout apply only once the scene is complete, so the
    // pages would first be built at their design size and then all rebuilt
    // at the window's.
    StackLayout {
        id: mainTabContent
        x: 0
        // On a whole pixel: what a tab draws one to one (the touch-screen
        // thumbnail) stays on whole pixels of the window.
        y: Math.round(mainTabBar.height)
        width: parent.width
        height: parent.height - y
        currentIndex: mainTabBar.currentIndex
        onCurrentIndexChanged: {
            if (currentIndex === 0)
                overviewTab.forceActiveFocus()
            else
                mainApplicationWindow.systemPageWanted = true
        }

        OverviewTab {
            id: overviewTab
            width: mainTabContent.width
            height: mainTabContent.height
            backEnd: programWindow.surfaceQmlBackEnd
            maxButtonSizeMM: programWindow.maxButtonSizeMM
            Component.onCompleted: forceActiveFocus()
        }
        Loader {
            id: systemSetupLoader
            objectName: "systemSetupLoader"
            width: mainTabContent.width
            height: mainTabContent.height
            active: mainApplicationWindow.systemPageWanted
            // Made at once when it is to show now.
            asynchronous: mainTabBar.currentIndex === 0
            sourceComponent: Component {
                SystemSetupPage {
                    width: systemSetupLoader.width
                    height: systemSetupLoader.height
                    backEnd: remoteConnection
                    mainTabIndex: mainTabBar.currentIndex
                    onShowMainTab: {
                        if (index === systemTab)
                            mainTabBar.currentIndex = systemTabButton.TabBar.index
                        else if (index === surfaceTab)
                            mainTabBar.currentIndex = mainTabButton.TabBar.index
                        else if (index >= 0 && index < mainTabBar.count)
                            mainTabBar.currentIndex = index
                    }
                }
            }
        }
    }

    // The Home key and the selected channel and mix, over the tab bar.
    MainTabIndicators {
        objectName: "mainTabIndicators"
        anchors.fill: parent
        visible: mainTabBar.currentIndex === 0
        backEnd: programWindow.surfaceQmlBackEnd
        widthFactor: mainApplicationWindow.widthFactor
        heightFactor: mainApplicationWindow.heightFactor
    }

    // Blocks the main tab bar while the System page holds the window.
    Rectangle {
        objectName: "mainTabBarBlock"
        anchors.fill: mainTabBar
        visible: systemSetupLoader.item ? systemSetupLoader.item.mainTabBarBlocked : false
        color: Qt.rgba(0, 0, 0, 0.5)
        MouseArea { anchors.fill: parent }
    }
}
