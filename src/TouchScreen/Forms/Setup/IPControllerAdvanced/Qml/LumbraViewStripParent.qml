import QtQuick 2.0

StripParent {
    standard: Component {
        LumbraViewStripChild {}
    }
    expanded: Component {
        LumbraViewStripChildExpanded {}
    }
}
