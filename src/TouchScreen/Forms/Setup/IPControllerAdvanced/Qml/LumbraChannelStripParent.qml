import QtQuick 2.0

StripParent {
    standard: Component {
        LumbraChannelStripChild {}
    }
    expanded: Component {
        LumbraChannelStripChildExpanded {}
    }
}
