import QtQuick 2.0

StripParent {
    standard: Component {
        FennixUtilityStripChild {}
    }
    expanded: Component {
        FennixUtilityStripChildExpanded {}
    }
}
