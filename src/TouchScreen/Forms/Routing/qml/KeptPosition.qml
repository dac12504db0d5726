import QtQuick 2.12

// Keeps a flickable's place in a view's state: written as the flickable
// moves, read back when the view is made again as soon as its content
// reaches that far (the rows are placed over the view's first layouts).
// A move of anyone else's meanwhile (a drag, a press on an overview) ends
// the wait, and so does release(). With backToStart, new content (another
// tab's rows, a rebuild's) starts from its beginning.
QtObject {
    id: keeper
    property Flickable flickable: null
    property QtObject kept: null
    property bool vertical: false
    property bool backToStart: false
    // Waiting to give the kept place back: the flickable's own moves
    // meanwhile are not kept.
    property bool restoring: true
    property bool placing: false
    readonly property real contentSize: !flickable ? 0 : vertical ? flickable.contentHeight : flickable.contentWidth
    readonly property real viewSize: !flickable ? 0 : vertical ? flickable.height : flickable.width
    readonly property real position: !flickable ? 0 : vertical ? flickable.contentY : flickable.contentX

    function place(at) {
        placing = true
        if (vertical)
            flickable.contentY = at
        else
            flickable.contentX = at
        placing = false
    }
    function restore() {
        if (!flickable || !kept || kept.position <= 0) {
            restoring = false
            return
        }
        if (viewSize <= 0)
            return
        const reach = Math.max(0, contentSize - viewSize)
        place(Math.min(kept.position, reach))
        restoring = reach < kept.position
    }
    // The view's own change (a tab chosen): no more waiting.
    function release() {
        restoring = false
        if (backToStart && flickable)
            place(0)
    }
    onContentSizeChanged: {
        if (restoring)
            restore()
        else if (backToStart && flickable)
            place(0)
    }
    onViewSizeChanged: if (restoring) restore()
    onPositionChanged: {
        if (placing && restoring)
            return
        restoring = false
        if (kept)
            kept.position = position
    }
    Component.onCompleted: restore()
}
