import QtQuick 2.0

ViewStripChild {
    expanded: true
}
