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
    // The width the bar may take before what lies right of it (the
    // zoom keys); none when 0. Where the open row's tabs would pass it
    // (a small screen's scale, whose fonts are larger for their boxes),
    // the gaps between its tabs narrow first, then the margins inside
    // them, each to a pixel, so that no tab runs under what lies there.
    property real room: 0
    readonly property real tabSpacing: 6 * s
    readonly property real tabMargin: 4 * s
    // Bumped as tabs are made: the rows' text widths read them again.
    property int tabsMade: 0
    function textsWidth(repeater) {
        let width = 0
        for (let i = 0; i < repeater.count && tabsMade >= 0; ++i) {
            const tab = repeater.itemAt(i)
            if (tab)
                width += Math.ceil(tab.textObject.implicitWidth)
        }
        return width
    }
    // The bar's width with a row open at its full gaps and margins.
    function fullWidth(repeater) {
        const count = repeater.count
        return textsWidth(repeater) + count * 2 * tabMargin * _screenScalingFactor
               + Math.max(0, count - 1) * tabSpacing + 2 * groupWidth + 22 * s
    }
    // How far that passes the room.
    function overflow(repeater) {
        return room <= 0 || repeater.count === 0 ? 0 : Math.max(0, fullWidth(repeater) - room)
    }
    function spacingOf(repeater) {
        const count = repeater.count
        return count < 2 ? tabSpacing : Math.max(1, tabSpacing - overflow(repeater) / (count - 1))
    }
    function marginOf(repeater) {
        const count = repeater.count
        if (count === 0)
            return tabMargin
        const left = overflow(repeater) - (count - 1) * (tabSpacing - spacingOf(repeater))
        return Math.max(1 / _screenScalingFactor, tabMargin - left / (2 * count * _screenScalingFactor))
    }
    readonly property real tarvexSpacing: spacingOf(tarvexRepeater)
    readonly property real tarvexMargin: marginOf(tarvexRepeater)
    readonly property real surfaceSpacing: spacingOf(surfaceRepeater)
    readonly property real surfaceMargin: marginOf(surfaceRepeater)
    readonly property real tarvexSlideWidth: tarvexOpen ? tarvexRow.width + groupWidth + 6 * s - 4 * s : groupWidth - 8 * s
    readonly property real surfaceSlideWidth: tarvexOpen ? groupWidth - 8 * s : surfaceRow.width + groupWidth + 6 * s - 4 * s
    // The bar's own box keeps its full width (what help points at), its
    // open row narrowed inside it.
    width: fullWidth(tarvexOpen ? tarvexRepeater : surfaceRepeater)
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
            spacing: bar.surfaceSpacing
            visible: !tarvexOpen
            Repeater {
                id: surfaceRepeater
                onItemAdded: ++bar.tabsMade
                model: Math.max(0, Math.min(tabCount2, tabNameList.length - tabCount1))
                Controls.Tab {
                    readonly property int myId: bar.tabIdAt(tabCount1 + index)
                    tabName: bar.tabNameList[tabCount1 + index]
                    tabId: myId
                    style: bar.tabStyle
                    height: 32 * s
                    margin: bar.surfaceMargin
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
            spacing: bar.tarvexSpacing
            visible: tarvexOpen
            Repeater {
                id: tarvexRepeater
                onItemAdded: ++bar.tabsMade
                model: Math.min(tabCount1, tabNameList.length)
                Controls.Tab {
                    readonly property int myId: bar.tabIdAt(index)
                    tabName: bar.tabNameList[index]
                    tabId: myId
                    style: bar.tabStyle
                    height: 32 * s
                    margin: bar.tarvexMargin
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
