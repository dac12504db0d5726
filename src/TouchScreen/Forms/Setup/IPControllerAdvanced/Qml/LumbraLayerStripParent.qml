import QtQuick 2.0

StripParent {
    standard: Component {
        LumbraLayerKeyStripChild {}
    }
    expanded: Component {
        LumbraLayerStripChildExpanded {}
    }
}
