import QtQuick 2.12
import DURizad 1.0

// One category's matrix: the row and column header trees in their bands,
// the cells on a tiled grid, the All cell in the corner, all zoomed and
// panned by the pinch-zoom item; a touch guard while locked.
PinchZoom {
    id: matrix

    property int nodeType: 0
    property var rootColumn: null
    property var rootRow: null
    // The category model: the cell instantiator takes its cells from it.
    property QtObject category: null
    property var allCell: null
    property Item onTexture: null
    property Item partialTexture: null
    property Item offTexture: null
    property bool locked: false
    // Whether the matrix is in view: its cells and header items are made only then.
    property bool shown: true

    readonly property int cell: _ioCellSize
    readonly property bool severalColumns: rootColumn !== null && rootColumn.rowCount > 1
    readonly property real rowBandWidth: 4 * cell
    readonly property real columnBandHeight: 4 * cell
    readonly property real topMargin: severalColumns ? columnBandHeight : 2 * cell
    // The matrix area's part of the grid, in unzoomed cell coordinates: the
    // cells and header items are made for it.
    readonly property rect viewArea: Qt.rect(origin.x - (offset.x + origin.x) / zoom,
                                             origin.y - (offset.y + origin.y) / zoom,
                                             matrixArea.width / zoom, matrixArea.height / zoom)

    cellSize: cell
    minZoom: 0.3
    maxZoom: 1.0
    zoom: 0.75
    originOffset: Qt.point(rowBandWidth / zoom, columnBandHeight / zoom)
    contentObject: SceneSafesContentObject {
        rootColumn: matrix.rootColumn
        rootRow: matrix.rootRow
    }

    Item {
        id: rowBand
        objectName: "rowBand"
        x: 0
        y: matrix.topMargin
        width: matrix.rowBandWidth
        height: matrix.height - y
        clip: true
        Item {
            id: rowSurface
            objectName: "rowSurface"
            width: matrix.rowBandWidth
            height: (matrix.rootRow ? matrix.rootRow.rowCount : 0) * matrix.cell * matrix.zoom
            y: matrix.offset.y + matrix.origin.y * (1 - matrix.zoom)
        }
    }

    Item {
        id: columnBand
        objectName: "columnBand"
        x: matrix.rowBandWidth
        y: 0
        width: matrix.width - x
        height: matrix.columnBandHeight
        clip: true
        visible: matrix.severalColumns
        Item {
            id: columnSurface
            objectName: "columnSurface"
            width: (matrix.rootColumn ? matrix.rootColumn.rowCount : 0) * matrix.cell * matrix.zoom
            height: matrix.columnBandHeight
            x: matrix.offset.x + matrix.origin.x * (1 - matrix.zoom)
        }
    }

    Item {
        id: matrixArea
        objectName: "matrixArea"
        x: matrix.rowBandWidth
        y: matrix.topMargin
        width: matrix.width - x
        height: matrix.height - y
        clip: true
        Image {
            id: grid
            objectName: "grid"
            visible: matrix.severalColumns
            source: "qrc:/Textures/Grid.png"
            fillMode: Image.Tile
            sourceSize.width: 2 * matrix.cell
            sourceSize.height: 2 * matrix.cell
            width: columnSurface.width / matrix.zoom
            height: rowSurface.height / matrix.zoom
            Behavior on width { NumberAnimation { duration: 200 } }
            Behavior on height { NumberAnimation { duration: 200 } }
            transform: [
                Scale {
                    origin.x: matrix.origin.x
                    origin.y: matrix.origin.y
                    xScale: matrix.zoom
                    yScale: matrix.zoom
                },
                Translate {
                    x: matrix.offset.x
                    y: matrix.offset.y
                }
            ]
        }
    }

    Image {
        id: corner
        objectName: "allCorner"
        source: "qrc:/Textures/AllLabel.png"
        width: 70 * _screenScalingFactor
        height: 70 * _screenScalingFactor
        x: rowBand.x + rowBand.width - width
        y: rowBand.y - height
        transformOrigin: Item.BottomRight
        scale: matrix.zoom
        Item {
            id: allContainer
            objectName: "allContainer"
            width: matrix.cell
            height: matrix.cell
            x: corner.width - width
            y: corner.height - height
        }
    }

    // Owned by the matrix: a component made in script may be collected,
    // after which no header item could be made again.
    Component {
        id: columnHeader
        SceneColumnHeader {}
    }
    Component {
        id: rowHeader
        SceneRowHeader {}
    }

    TreeInstantiator {
        objectName: "columnTree"
        orientation: SceneSafeNode.Column
        rootNode: matrix.severalColumns ? matrix.rootColumn : null
        component: columnHeader
        parentItem: columnSurface
        zoomController: matrix
        nodeType: matrix.nodeType
        onTextureItem: matrix.onTexture
        partialTextureItem: matrix.partialTexture
        offTextureItem: matrix.offTexture
        active: matrix.shown
        viewArea: matrix.viewArea
    }
    TreeInstantiator {
        objectName: "rowTree"
        orientation: SceneSafeNode.Row
        rootNode: matrix.rootRow
        component: rowHeader
        parentItem: rowSurface
        zoomController: matrix
        nodeType: matrix.nodeType
        onTextureItem: matrix.onTexture
        partialTextureItem: matrix.partialTexture
        offTextureItem: matrix.offTexture
        active: matrix.shown
        viewArea: matrix.viewArea
    }
    CellInstantiator {
        objectName: "cellInstantiator"
        allCellOnly: !matrix.severalColumns
        nodeType: matrix.nodeType
        allCell: matrix.allCell
        category: matrix.category
        parentItem: grid
        allParentItem: allContainer
        rootColumnNode: matrix.rootColumn
        onTextureItem: matrix.onTexture
        partialTextureItem: matrix.partialTexture
        offTextureItem: matrix.offTexture
        active: matrix.shown
        viewArea: matrix.viewArea
    }

    MultiPointTouchArea {
        objectName: "lockGuard"
        enabled: matrix.locked
        z: 100
        x: (4 - matrix.zoom) * matrix.cell
        y: ((matrix.severalColumns ? 4 : 2) - matrix.zoom) * matrix.cell
        width: matrix.width - x
        height: matrix.height - y
    }
}
