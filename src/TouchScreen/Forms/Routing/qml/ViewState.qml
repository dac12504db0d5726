import QtQuick 2.12

// What a user set in one of the screen's views that outlives the view: the
// screen lets the views it does not show go a while after it is left, and a
// view made again starts from here.
QtObject {
    // The chosen tab, of a view with tabs.
    property int tab: 0
    // Where the view's detail is scrolled to (its content x or y).
    property real position: 0
}
