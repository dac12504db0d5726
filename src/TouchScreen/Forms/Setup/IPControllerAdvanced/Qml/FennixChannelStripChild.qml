import QtQuick 2.0

ChannelStripChild {
    fennix: true
}
