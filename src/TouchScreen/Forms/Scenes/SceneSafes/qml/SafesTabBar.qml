import QtQuick 2.12

// The category tabs, one per model, top to bottom.
Column {
    id: bar

    property var models: null
    property string tabStyle: "FREE"
    property string typeName: "GlobalSafe"
    property int nodeType: 0
    property real s: 1.0
    property int currentIndex: 0

    signal tabPressed(int index)
    signal tabAboutToChange(int index)
    signal tabChanged(int index)

    spacing: 4 * s

    onTabPressed: {
        tabAboutToChange(currentIndex)
        currentIndex = index
        tabChanged(index)
    }

    Repeater {
        model: bar.models
        SafesTab {
            objectName: "tab_" + qtObject.name
            width: 140 * bar.s
            height: 37 * bar.s
            visible: qtObject.shouldShow
            text: qtObject.name
            active: bar.currentIndex === index
            tabStyle: bar.tabStyle
            typeName: bar.typeName
            nodeType: bar.nodeType
            node: qtObject.allNode
            s: bar.s
            onPressed: bar.tabPressed(index)
        }
    }
}
