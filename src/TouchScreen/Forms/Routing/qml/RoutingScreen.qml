import QtQuick 2.12
import DURizad 1.0
import KVDrivers 1.0
import KVQml 1.0
import "qrc:/qml/controls" as Controls

// The routing screen: background, title, the source selector of a mix or
// an input, and one view per routing type.
Item {
    id: root
    objectName: "routingRoot"
    property real s: typeof _screenScalingFactor !== "undefined" ? _screenScalingFactor : 1
    property real fs: typeof _fontScalingFactor !== "undefined" ? _fontScalingFactor : 1
    property int routingType: _parent ? _parent.type : RoutingQuickWidget.None
    property bool parentVisible: _parent ? _parent.quickWidgetVisible : false
    // A type's view is loaded while its type is shown or selected, or while
    // every view is wanted; it is made in the background unless it is the
    // one shown.
    property int selectedType: _parent ? _parent.selectedType : RoutingQuickWidget.None
    property bool everyViewWanted: _parent ? _parent.everyViewWanted : false
    function viewWanted(type) {
        return everyViewWanted || routingType === type || selectedType === type
    }
    function viewInBackground(type) {
        return !parentVisible || routingType !== type
    }
    width: 790 * s
    height: 600 * s

    // The widgets' background picture (the "pictures" provider), asked for
    // at its drawn size as the I/O screen asks: at the design scale it is
    // the widgets' own, held once.
    Image {
        source: "image://pictures/Backgrounds/Background01.png"
        width: 1024 * root.s
        height: 768 * root.s
        sourceSize.width: width
        sourceSize.height: height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
    }

    Item {
        id: titleTab
        objectName: "titleTab"
        width: 115 * root.s
        height: 36 * root.s
        visible: root.routingType !== RoutingQuickWidget.None
        Image {
            anchors.fill: parent
            source: "image://graphicsfactory/TAB_TITLE"
            sourceSize.width: Math.max(1, Math.round(width))
            sourceSize.height: Math.max(1, Math.round(height))
        }
        Text {
            anchors.centerIn: parent
            text: qsTr("Routing", "Screen title")
            color: "black"
            font.family: "Arial"
            font.pointSize: 20 * root.fs
            textFormat: Text.PlainText
        }
    }

    Column {
        id: titles
        objectName: "titles"
        x: titleTab.width + 10 * root.s
        width: selector.x - x - 10 * root.s
        visible: root.routingType !== RoutingQuickWidget.None
        Text {
            width: parent.width
            text: _parent ? _parent.title : ""
            color: "white"
            font.family: "Arial"
            font.pointSize: 17 * root.fs
            textFormat: Text.RichText
            elide: Text.ElideMiddle
        }
        Text {
            text: _parent ? _parent.subtitle : ""
            visible: text !== ""
            color: Qt.rgba(209 / 255, 211 / 255, 212 / 255, 1)
            font.family: "Arial"
            // At least 8 pixels, the smallest text that reads (a point of
            // the design draws a pixel at the screen's scale).
            font.pointSize: Math.max(10, 8 / root.s) * root.fs
            textFormat: Text.RichText
        }
    }

    Loader {
        id: selector
        objectName: "selector"
        anchors.right: parent.right
        anchors.rightMargin: 45 * root.s
        height: 36 * root.s
        width: item ? item.implicitWidth : 0
        active: root.routingType === RoutingQuickWidget.Mix || root.routingType === RoutingQuickWidget.Input
        sourceComponent: Row {
            id: selectorRow
            readonly property bool forMix: root.routingType === RoutingQuickWidget.Mix
            // An input's row shows once its selector has a width.
            property bool widthKnown: forMix
            spacing: 8 * root.s
            height: 36 * root.s
            visible: widthKnown
            Text {
                objectName: "sourceCaption"
                anchors.verticalCenter: parent.verticalCenter
                text: selectorRow.forMix ? qsTr("Source:") : qsTr("Global Ip Direct Out Source:")
                color: "#d1d3d4"
                font.family: "Arial"
                font.pointSize: 12 * root.fs
            }
            Controls.ListSelectionWidget {
                objectName: "sourceSelector"
                anchors.verticalCenter: parent.verticalCenter
                width: 200 * root.s
                height: 30 * root.s
                fixedWidth: true
                scaleFactor: root.s
                popupParent: root
                driver: !_parent ? null : selectorRow.forMix ? _parent.auxSendSourceBackend : _parent.ipDirectOutSourceBackend
                havePermission: !_parent ? false : selectorRow.forMix ? _parent.haveChannelAssignmentsPermission
                                                                      : _parent.haveAudioPermission
                onWidthChanged: if (width > 0) selectorRow.widthKnown = true
                Component.onCompleted: if (width > 0) selectorRow.widthKnown = true
            }
        }
    }

    Item {
        id: content
        objectName: "routingContent"
        // Hidden while the rows are being made again.
        visible: !_parent || !_parent.rebuilding
        y: titleTab.height + 4 * root.s
        width: parent.width
        height: parent.height - y

        Image {
            objectName: "noChannelImage"
            visible: root.routingType === RoutingQuickWidget.None
            source: "qrc:/Backgrounds/No Channel.png"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100 * root.s
        }
        Text {
            objectName: "noChannelText"
            visible: root.routingType === RoutingQuickWidget.None
            text: qsTr("No Channel Selected")
            y: 380 * root.s - content.y
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#d1d3d4"
            font.family: "Arial"
            font.pointSize: 20 * root.fs
        }

        // Each view's state (ViewState) outlives the view.
        Controls.BackgroundLoader {
            id: mixView
            objectName: "mixView"
            readonly property ViewState kept: ViewState {}
            anchors.fill: parent
            visible: root.routingType === RoutingQuickWidget.Mix
            active: root.viewWanted(RoutingQuickWidget.Mix)
            asynchronous: root.viewInBackground(RoutingQuickWidget.Mix)
            sourceComponent: RoutesIn {
                kept: mixView.kept
                inputModel: _parent ? _parent.routingDataInInputs : null
                fxReturnModel: _parent ? _parent.routingDataInFXReturns : null
                groupModel: _parent ? _parent.routingDataInGroups : null
                popupParent: root
            }
        }
        Controls.BackgroundLoader {
            id: mainView
            objectName: "mainView"
            readonly property ViewState kept: ViewState {}
            anchors.fill: parent
            visible: root.routingType === RoutingQuickWidget.Main
            active: root.viewWanted(RoutingQuickWidget.Main)
            asynchronous: root.viewInBackground(RoutingQuickWidget.Main)
            sourceComponent: RoutesIn {
                kept: mainView.kept
                inputModel: _parent ? _parent.routingDataInToMainInputs : null
                fxReturnModel: _parent ? _parent.routingDataInToMainFXReturns : null
                groupModel: _parent ? _parent.routingDataInToMainGroups : null
                popupParent: root
                helpLinkedParent: _parent
            }
        }
        Controls.BackgroundLoader {
            id: matrixView
            objectName: "matrixView"
            readonly property ViewState kept: ViewState {}
            anchors.fill: parent
            visible: root.routingType === RoutingQuickWidget.Matrix
            active: root.viewWanted(RoutingQuickWidget.Matrix)
            asynchronous: root.viewInBackground(RoutingQuickWidget.Matrix)
            sourceComponent: RoutesInToMatrix {
                kept: matrixView.kept
                popupParent: root
            }
        }
        Controls.BackgroundLoader {
            id: inputView
            objectName: "inputView"
            readonly property ViewState kept: ViewState {}
            anchors.fill: parent
            visible: root.routingType === RoutingQuickWidget.Input
            active: root.viewWanted(RoutingQuickWidget.Input)
            asynchronous: root.viewInBackground(RoutingQuickWidget.Input)
            sourceComponent: RoutesOut {
                kept: inputView.kept
                popupParent: root
                helpLinkedParent: _parent
            }
        }
        Controls.BackgroundLoader {
            objectName: "groupView"
            anchors.fill: parent
            visible: root.routingType === RoutingQuickWidget.Group
            active: root.viewWanted(RoutingQuickWidget.Group)
            asynchronous: root.viewInBackground(RoutingQuickWidget.Group)
            sourceComponent: GroupMembers {
                popupParent: root
            }
        }
        Controls.BackgroundLoader {
            objectName: "dcaView"
            anchors.fill: parent
            visible: root.routingType === RoutingQuickWidget.DCA
            active: root.viewWanted(RoutingQuickWidget.DCA)
            asynchronous: root.viewInBackground(RoutingQuickWidget.DCA)
            sourceComponent: DCAs {
                dcaOrMon: false
                popupParent: root
            }
        }
        Controls.BackgroundLoader {
            objectName: "monitorView"
            anchors.fill: parent
            visible: root.routingType === RoutingQuickWidget.Monitor
            active: root.viewWanted(RoutingQuickWidget.Monitor)
            asynchronous: root.viewInBackground(RoutingQuickWidget.Monitor)
            sourceComponent: DCAs {
                dcaOrMon: true
                popupParent: root
            }
        }
    }
}
