#pragma once

// The source side of a strip assignment page: frames of draggable channel
// strips, 16 a row, registered with the page's drag-and-drop framework. The
// inputs and the mixes (without the FX sends) come in tabbed ranges of 32;
// the FX, monitor and DCA frames each stand on a page of their own. Every
// frame follows the page's block-select switch and its source tabs.
//
// GUI thread only. Borrows everything it is given from the page.

#include <QList>
#include <QVector>

class cChannel;
class cChannelManager;
class cDragAndDropFramework;
class cStripDragSourcesFrame;
class cSwitchWidget;
class cTabLinkedWidget;
class cTabWidget;
class QWidget;

class cStripSourceFrames
{
public:
    static constexpr int cStripsPerRange = 32;
    static constexpr int cColumns = 16;

    // page: the strips' first parent and the range tabs' parent.
    // channels: where the sources' channels are looked up (null: none).
    cStripSourceFrames(QWidget* page, cDragAndDropFramework* framework, cChannelManager* channels,
                       cSwitchWidget* blockSelect, cTabWidget* sourceTabs);

    cChannelManager* GetChannels() const { return mChannels; }

    // A strip's width, 34 (scaled).
    static int StripWidth();
    // Ranges of 32 for that many channels, the last one partial.
    static int RangeCount(int channels);
    // The visible mix outputs without the FX sends; empty without channels.
    static QList<cChannel*> FilteredMixes(const cChannelManager* channels);

    // The frame's strips replaced by the channels' (at most 256), the grid
    // filled to at least two rows.
    void Populate(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame) const;
    // An empty frame alone on a new page (40 above it), named name and page.
    cStripDragSourcesFrame* MakeFixedFrame(const char* name, const char* page, cTabLinkedWidget*& pageWidget) const;
    // The ranges' frames and tabs built anew on the page's layout, for count
    // ranges of the list; the old ones go later. The tabs are scaled here:
    // a page calls this after scaling its own children. Inputs' tabs read channel
    // numbers (a range ending on a pair ends on its right-hand number),
    // mixes' tabs their places in the list. A mix list without channels
    // shows no tabs.
    void RebuildRanges(bool inputs, const QList<cChannel*>& list, int count, cTabWidget*& tabs,
                       QVector<cStripDragSourcesFrame*>& frames, QWidget* rangesPage) const;

private:
    QWidget* mPage;
    cDragAndDropFramework* mFramework;
    cChannelManager* mChannels;
    cSwitchWidget* mBlockSelect;
    cTabWidget* mSourceTabs;
};
