import QtQuick 2.0

ChannelStripChild {
    fennix: false
    expanded: true
}
