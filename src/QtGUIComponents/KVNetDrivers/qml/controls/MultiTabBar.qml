import QtQuick 2.12

// Tabs that are on or off each on their own. A pressed tab only asks:
// "tabPressed(id, state)" with the state it would toggle to; a tab changes
// when "tabChange(id, state)" is emitted (by the bar's user, after deciding).
// The first tab starts on; "reverseOrder" lays the tabs out last first, so
// that the first, on, is laid out last (the I/O pages open their first row
// tab and show it at the bottom). "vertical" stacks them, "tabWidth" wide.
Item {
    id: bar

    property var tabNameList: []
    property var tabDataList: []
    property bool vertical: false
    property bool reverseOrder: false
    property real scaleFactor: 1.0
    property string tabStyle: vertical ? "LEFT_EDGE" : "TOP_EDGE"
    property real tabHeight: 40 * scaleFactor
    property real spacing: 2 * scaleFactor
    // The ids of the tabs that are on.
    property var activeTabIds: []

    signal tabPressed(int tabId, bool state)
    signal tabChange(int tabId, bool state)

    readonly property int count: tabNameList ? tabNameList.length : 0

    function tabIdAt(position) {
        if (bar.tabDataList && position < bar.tabDataList.length) {
            const id = Number(bar.tabDataList[position])
            if (!isNaN(id))
                return id
        }
        return position
    }
    function isActive(tabId) {
        return bar.activeTabIds.indexOf(tabId) !== -1
    }
    function reset() {
        bar.activeTabIds = count > 0 ? [tabIdAt(0)] : []
    }

    onTabChange: {
        const ids = bar.activeTabIds.filter(function(id) { return id !== tabId })
        if (state)
            ids.push(tabId)
        bar.activeTabIds = ids
    }
    onTabNameListChanged: reset()
    onTabDataListChanged: reset()
    onReverseOrderChanged: reset()
    Component.onCompleted: reset()

    // A vertical bar's tabs take the bar's width (the tabs cannot size the
    // bar they fill): the tab width, or more where the widest name, bold as
    // on a tab that is on, needs it to keep the stacked margin on both sides.
    property real tabWidth: 120 * scaleFactor
    readonly property real stackedMargin: 8
    FontMetrics {
        id: onNameMetrics
        font.family: "Arial"
        font.pixelSize: Math.max(1, 16 * bar.scaleFactor)
        font.bold: true
    }
    readonly property real widestName: {
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, onNameMetrics.advanceWidth(String(tabNameList[i])))
        return Math.ceil(widest)
    }
    implicitWidth: vertical ? Math.max(tabWidth, widestName + 2 * stackedMargin * scaleFactor) : grid.implicitWidth
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        columns: bar.vertical ? 1 : Math.max(1, bar.count)
        spacing: bar.spacing
        Repeater {
            model: bar.count
            Tab {
                readonly property int position: bar.reverseOrder ? bar.count - 1 - index : index
                width: bar.vertical ? bar.width : implicitWidth
                height: bar.tabHeight
                tabName: String(bar.tabNameList[position])
                tabId: bar.tabIdAt(position)
                active: bar.isActive(tabId)
                style: bar.tabStyle
                resizeToFit: !bar.vertical
                // A stacked tab is as wide as the bar, which leaves its widest
                // name the stacked margin.
                margin: bar.vertical ? bar.stackedMargin : 10
                scaleFactor: bar.scaleFactor
                onPressed: bar.tabPressed(tabId, !active)
            }
        }
    }
}
