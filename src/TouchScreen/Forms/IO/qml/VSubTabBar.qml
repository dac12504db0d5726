import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// The tie-line row bar, SubTabBar turned vertical: two group tabs ("Tarvex" and "Surface"), each
// with a slide-out row of sub-tabs. A sub-tab only asks (tabPressed); it
// changes when tabChange arrives for it. Opening a group closes the other
// group's sub-tabs and restores its own (in radio mode its last active one).
Item {
    id: bar

    property var tabNameList: []
    property var tabDataList: []
    property bool inputs: true
    property real tabWidth: 100 * scaleFactor
    property alias tabBar: tarvexRepeater
    property string tabStyle: "FREE"
    property int tabCount1: 6
    property int tabCount2: 5
    property real scaleFactor: 1.0
    readonly property real s: scaleFactor
    property bool tarvexOpen: true
    property var activeIds: []
    property int lastTarvex: tabIdAt(0)
    property int lastSurface: tabIdAt(tabCount1)
    property var remembered: ({})

    signal tabPressed(int tabId, bool active, bool noRelayout)
    signal tabChange(int tabId, bool active)

    function tabIdAt(position) {
        return tabDataList && position < tabDataList.length ? Number(tabDataList[position]) : position
    }
    function isActive(tabId) { return activeIds.indexOf(tabId) !== -1 }
    function groupIds(tarvex) {
        const ids = []
        const first = tarvex ? 0 : tabCount1
        const count = tarvex ? tabCount1 : tabCount2
        for (let i = first; i < first + count && i < tabNameList.length; ++i)
            ids.push(tabIdAt(i))
        return ids
    }
    function openGroup(tarvex) {
        if (tarvex === tarvexOpen)
            return
        tarvexOpen = tarvex
        const closing = groupIds(!tarvex)
        const opening = groupIds(tarvex)
        const radio = _config !== null && _config.RadioMode
        const kept = remembered
        for (let i = 0; i < closing.length; ++i) {
            const id = closing[i]
            if (radio) {
                if (isActive(id)) {
                    if (tarvex) lastSurface = id
                    else lastTarvex = id
                }
            } else {
                kept[id] = isActive(id)
            }
            tabPressed(id, false, true)
        }
        for (let j = 0; j < opening.length; ++j) {
            const id = opening[j]
            if (radio)
                tabPressed(id, id === (tarvex ? lastTarvex : lastSurface), false)
            else
                tabPressed(id, kept[id] === true, true)
        }
        remembered = kept
        if (typeof matrix !== "undefined" && matrix)
            matrix.relayoutSubRegionsVertically()
    }

    onTabChange: {
        const ids = activeIds.filter(function(id) { return id !== tabId })
        if (active)
            ids.push(tabId)
        activeIds = ids
    }
    Component.onCompleted: {
        const kept = {}
        kept[tabIdAt(0)] = true
        kept[tabIdAt(tabCount1)] = true
        remembered = kept
    }

    readonly property real groupWidth: tabWidth + 8 * s
    readonly property real groupHeight: 40 * s
    readonly property real tarvexSlideHeight: tarvexOpen ? tarvexRow.height + groupHeight + 6 * s - 4 * s : groupHeight - 8 * s
    readonly property real surfaceSlideHeight: tarvexOpen ? groupHeight - 8 * s : surfaceRow.height + groupHeight + 6 * s - 4 * s
    width: groupWidth
    height: 16 * s + groupHeight + 12 * s + (tarvexOpen ? tarvexSlideHeight : surfaceSlideHeight)

    // The open group's slide-out lies right of the closed group's tab.
    Controls.Panel {
        id: surfaceSlide
        objectName: "surfaceSlideOut"
        style: "IO_SLIDEOUT"
        scaleFactor: _screenScalingFactor
        clip: true
        width: groupWidth
        y: tarvexOpen ? 8 * s : tarvexTab.height + 20 * s
        height: surfaceSlideHeight
        Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Column {
            id: surfaceRow
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4 * s
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6 * s
            visible: !tarvexOpen
            Repeater {
                id: surfaceRepeater
                model: Math.max(0, Math.min(tabCount2, tabNameList.length - tabCount1))
                Controls.Tab {
                    readonly property int myId: bar.tabIdAt(tabCount1 + index)
                    tabName: bar.tabNameList[tabCount1 + index]
                    tabId: myId
                    style: bar.tabStyle
                    height: 32 * s
                    margin: 4 * s
                    width: bar.tabWidth
                    scaleFactor: _screenScalingFactor
                    fontPixelSize: 11 * _fontScalingFactor * 4 / 3
                    active: bar.isActive(myId)
                    onPressed: bar.tabPressed(myId, !active, false)
                }
            }
        }
    }
    Controls.Panel {
        id: tarvexSlide
        objectName: "tarvexSlideOut"
        style: "IO_SLIDEOUT"
        scaleFactor: _screenScalingFactor
        clip: true
        width: groupWidth
        y: tarvexOpen ? surfaceTab.height + 20 * s : 8 * s
        height: tarvexSlideHeight
        Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Behavior on height { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Column {
            id: tarvexRow
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4 * s
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6 * s
            visible: tarvexOpen
            Repeater {
                id: tarvexRepeater
                model: Math.min(tabCount1, tabNameList.length)
                Controls.Tab {
                    readonly property int myId: bar.tabIdAt(index)
                    tabName: bar.tabNameList[index]
                    tabId: myId
                    style: bar.tabStyle
                    height: 32 * s
                    margin: 4 * s
                    width: bar.tabWidth
                    scaleFactor: _screenScalingFactor
                    fontPixelSize: 11 * _fontScalingFactor * 4 / 3
                    active: bar.isActive(myId)
                    onPressed: bar.tabPressed(myId, !active, false)
                }
            }
        }
    }
    Controls.Tab {
        id: surfaceTab
        objectName: "surfaceGroupTab"
        z: tarvexOpen ? 1 : 2
        y: tarvexOpen ? 0 : tarvexTab.height + 12 * s
        width: groupWidth
        height: groupHeight
        tabName: qsTr("Surface")
        subtitle: bar.inputs ? qsTr("Input Sockets") : qsTr("Output Sockets")
        style: bar.tabStyle
        scaleFactor: _screenScalingFactor
        // The group's name and its subtitle fit the 80-wide tab with the
        // sub-tabs' margin and a smaller name.
        margin: 4
        fontPixelSize: 13 * s
        active: !tarvexOpen
        Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        onPressed: bar.openGroup(false)
    }
    Controls.Tab {
        id: tarvexTab
        objectName: "tarvexGroupTab"
        z: tarvexOpen ? 2 : 1
        y: tarvexOpen ? surfaceTab.height + 12 * s : 0
        width: groupWidth
        height: groupHeight
        tabName: qsTr("Tarvex")
        subtitle: bar.inputs ? qsTr("Input Sockets") : qsTr("Output Sockets")
        style: bar.tabStyle
        scaleFactor: _screenScalingFactor
        // The group's name and its subtitle fit the 80-wide tab with the
        // sub-tabs' margin and a smaller name.
        margin: 4
        fontPixelSize: 13 * s
        active: tarvexOpen
        Behavior on y { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        onPressed: bar.openGroup(true)
    }
}
