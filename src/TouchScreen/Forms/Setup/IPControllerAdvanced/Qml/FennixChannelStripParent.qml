import QtQuick 2.0

StripParent {
    standard: Component {
        FennixChannelStripChild {}
    }
    expanded: Component {
        FennixChannelStripChildExpanded {}
    }
}
