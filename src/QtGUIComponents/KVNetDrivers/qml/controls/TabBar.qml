import QtQuick 2.12

// A row of tabs, one per name of "tabNameList"; a tab's id is its entry of
// "tabDataList" (its position when there is none). The pressed tab becomes
// the current one, "currentTabId".
Item {
    id: bar

    property var tabNameList: []
    property var tabDataList: []
    property string tabStyle: "TOP_EDGE"
    property real scaleFactor: 1.0
    property int currentTabId: 0
    property real tabHeight: 40 * scaleFactor
    property real spacing: 2 * scaleFactor

    function tabIdAt(position) {
        if (bar.tabDataList && position < bar.tabDataList.length) {
            const id = Number(bar.tabDataList[position])
            if (!isNaN(id))
                return id
        }
        return position
    }

    implicitWidth: row.implicitWidth
    implicitHeight: tabHeight

    Row {
        id: row
        spacing: bar.spacing
        Repeater {
            model: bar.tabNameList ? bar.tabNameList.length : 0
            Tab {
                height: bar.tabHeight
                tabName: String(bar.tabNameList[index])
                tabId: bar.tabIdAt(index)
                active: tabId === bar.currentTabId
                style: bar.tabStyle
                resizeToFit: true
                scaleFactor: bar.scaleFactor
                onPressed: bar.currentTabId = tabId
            }
        }
    }
}
