import QtQuick 2.12
import "qrc:/qml/controls" as Controls

// The socket-location bar: two group tabs ("Tarvex" and "Surface"), each
// with a slide-out row of sub-tabs. A sub-tab only asks (tabPressed); it
// changes when tabChange arrives for it. Opening a group closes the other
// group's sub-tabs and restores its own (in radio mode its last active one).
Item {
    id: bar

    property var tabNameList: []
    property var tabDataList: []
    property bool inputs: false
    property alias tabBar: tarvexRepeater
    property string tabStyle: "FREE"
    property int tabCount1: 7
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
            matrix.relayoutSubRegionsHorizontally()
    }
    function switchToTab(tabId) {
        const position = tabDataList ? tabDataList.indexOf(tabId) : tabId
        const index = position >= 0 ? position : tabId
        if (index < tabCount1 && !tarvexOpen)
            openGroup(true)
        else if (index >= tabCount1 && tarvexOpen)
            openGroup(false)
        tabPressed(tabId, true, false)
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

    // 80 wide, or wider where the readable floor of a small screen's scale
    // makes the groups' subtitle wider than that.
    readonly property real groupWidth: Math.max(80 * s, Math.ceil(subtitleMetrics.width) + 2 * 4 + 2)
    TextMetrics {
        id: subtitleMetrics
        font.family: "Arial"
        font.pixelSize: 8
        text: bar.inputs ? qsTr("Input Sockets") : qsTr("Output Sockets")
    }
    readonly property real groupHeight: 40 * s
    readonly property real tarvexSlideWidth: tarvexOpen ? tarvexRow.width + groupWidth + 6 * s - 4 * s : groupWidth - 8 * s
    readonly property real surfaceSlideWidth: tarvexOpen ? groupWidth - 8 * s : surfaceRow.width + groupWidth + 6 * s - 4 * s
    width: 16 * s + tarvexSlideWidth + surfaceSlideWidth + 12 * s
    height: groupHeight

    // The open group's slide-out lies right of the closed group's tab.
    Controls.Panel {
        id: surfaceSlide
        objectName: "surfaceSlideOut"
        style: "IO_SLIDEOUT"
        scaleFactor: _screenScalingFactor
        clip: true
        height: groupHeight
        x: tarvexOpen ? 8 * s : tarvexTab.width + 20 * s
        width: surfaceSlideWidth
        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Row {
            id: surfaceRow
            anchors.right: parent.right
            anchors.rightMargin: 4 * s
            anchors.verticalCenter: parent.verticalCenter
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
                    resizeToFit: true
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
        height: groupHeight
        x: tarvexOpen ? surfaceTab.width + 20 * s : 8 * s
        width: tarvexSlideWidth
        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        Row {
            id: tarvexRow
            anchors.right: parent.right
            anchors.rightMargin: 4 * s
            anchors.verticalCenter: parent.verticalCenter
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
                    resizeToFit: true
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
        x: tarvexOpen ? 0 : tarvexTab.width + 12 * s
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
        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        onPressed: bar.openGroup(false)
    }
    Controls.Tab {
        id: tarvexTab
        objectName: "tarvexGroupTab"
        z: tarvexOpen ? 2 : 1
        x: tarvexOpen ? surfaceTab.width + 12 * s : 0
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
        Behavior on x { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
        onPressed: bar.openGroup(true)
    }
}
