import QtQuick 2.0

UtilityStripChild {
    expanded: true
}
