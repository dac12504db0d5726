import QtQuick 2.0

ExpandIcon {
    minimise: true
}
