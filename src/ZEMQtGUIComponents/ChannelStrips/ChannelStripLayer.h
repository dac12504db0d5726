#pragma once

// What the strip receivers and the dragged block need of the layer widget
// that holds one layer of strip receivers (the strip assignment and
// IP-controller setup forms make it): the space test for a dragged block and
// the drop of a block across the receivers. The receivers find it as their
// parent widget.

class cChannelBlockDragSource;
class cChannelStripDropReceiverBase;

class iChannelStripLayer
{
public:
    // Whether a block of strips fits from a receiver on.
    enum eLayersHaveSpace : int
    {
        // In this layer.
        LAYER_HAS_SPACE = 0,
        // Continuing into the next layer or layers.
        LAYERS_HAVE_SPACE_WRAPPED = 1,
        // Continuing into the next layers, and still not all fit.
        LAYERS_NO_SPACE_WRAPPED = 2,
        // Not all fit, and there is no next layer.
        LAYER_NO_SPACE = 3,
    };

    virtual ~iChannelStripLayer() = default;
    // Also highlights the receivers the block would fill.
    virtual eLayersHaveSpace DoLayersHaveSpace(cChannelStripDropReceiverBase* receiver, int stripCount) const = 0;
    // One member of the block, in order, onto each receiver from this one on.
    virtual void AssignFromBlockSource(cChannelStripDropReceiverBase* receiver, cChannelBlockDragSource* block) = 0;
};
