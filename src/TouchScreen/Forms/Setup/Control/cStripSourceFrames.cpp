/*
 * Keeps drag-source frames in step with channel lists and with the drag-and-drop framework's list
 * of sources. Both the single-page frames and the tabbed ranges are filled through Populate, which
 * stores channel keys at once and leaves a callback in the frame to build the strips later. Strips
 * are therefore registered inside that callback, and whoever discards a frame's strips must first
 * unregister those already made. The object holds only borrowed pointers, so copying it is cheap,
 * and the callback relies on this.
 */
#include "TouchScreen/Forms/Setup/Control/cStripSourceFrames.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"
#include "ZEMQtGUIComponents/Tabs/TabController.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"
#include "ZEMQtGUIComponents/Tabs/cTabLinkedObject.h"
#include "ZEMQtGUIComponents/Tabs/cTabWidgetStyles.h"

#include <QCoreApplication>
#include <QLayout>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace
{
// Looks the text up in the shared cUICommonTr context rather than one of this class. Qt returns
// the text itself when no translation is installed, so placeholders such as %1 survive for the
// caller's arg().
QString TabLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Tab label");
}
} // namespace

cStripSourceFrames::cStripSourceFrames(QWidget* page, cDragAndDropFramework* framework, cChannelManager* channels,
                                       cSwitchWidget* blockSelect, cTabWidget* sourceTabs)
    : mPage(page)
    , mFramework(framework)
    , mChannels(channels)
    , mBlockSelect(blockSelect)
    , mSourceTabs(sourceTabs)
{
}

int cStripSourceFrames::StripWidth()
{
    // The cast truncates, so a scale of 1.33 gives 45.22 and a strip 45 wide.
    return int(34 * cScreenScaling::GetScalingFactor());
}

int cStripSourceFrames::RangeCount(int channels)
{
    // 0.03125 is exactly 1/32 in binary, so full ranges don't round up by accident: 32 channels
    // give 1, 33 give 2 and 0 give 0. It must stay the inverse of cStripsPerRange.
    return int(std::ceil(channels * 0.03125));
}

QList<cChannel*> cStripSourceFrames::FilteredMixes(const cChannelManager* channels)
{
    if (!channels)
        return {};
    QList<cChannel*> mixes = channels->GetVisibleMixOutputChannels();
    // Both filter calls work on the same list, one after the other, so what remains has passed
    // both.
    channels->FilterChannelsByType(mixes, eChannelStripMonoFXSend);
    channels->FilterChannelsByType(mixes, eChannelStripStereoFXSend);
    return mixes;
}

void cStripSourceFrames::Populate(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame) const
{
    // Unregistering comes before Clear, while the strip pointers are still there to hand to the
    // framework. Strips whose callback never ran were never registered and need nothing here.
    for (cChannelStripDragSource* source : frame->GetMadeStrips())
        mFramework->UnRegisterSource(source);
    frame->Clear();
    // The strips are made when the frame first shows: a range or a page
    // never chosen makes none. Only the keys are kept till then.
    QVector<sChannelStripKey> keys;
    keys.reserve(std::min<int>(channels.size(), 256));
    // The cap of 256 keeps n within 0 to 255, so the UBYTE cast in the strips' object names can't
    // wrap and give two strips the same number.
    for (int n = 0; n < channels.size() && n < 256; ++n)
        keys.append(channels[n]->GetChannelStripKey());
    // The callback may run long after this call, so it takes a copy of this object and of the keys
    // instead of holding this or the channel pointers.
    const cStripSourceFrames sources = *this;
    frame->FillWhenShown([sources, keys, frame] {
        for (int n = 0; n < keys.size(); ++n)
        {
            // Made in the frame, so that adding it to the grid moves nothing.
            auto* source = new cChannelStripDragSource(keys[n], sources.mChannels, StripWidth(), frame);
            source->setObjectName(QStringLiteral("Channel Strip Drag Source %1").arg(UBYTE(n)));
            sources.mFramework->RegisterSource(source);
            // Places run along the rows: strip 17 goes to row 1, column 1, both counted from 0.
            frame->AddStrip(n, source, n / cColumns, n % cColumns);
        }
        frame->FillRemainingSpace(2, cColumns);
    });
}

// The frame is returned and its page handed back through pageWidget. The frame starts without a
// parent, and the layout makes it a child of the page. It holds no strips until Populate is called
// on it.
cStripDragSourcesFrame* cStripSourceFrames::MakeFixedFrame(const char* name, const char* page,
                                                           cTabLinkedWidget*& pageWidget) const
{
    // The page scales the page widget, not the frame in it.
    auto* frame = new cStripDragSourcesFrame(mFramework, cZEMScreenScaling::ScalePlain(15), 0, nullptr);
    frame->setObjectName(QLatin1String(name));
    frame->InstallBlockSelectSwitch(mBlockSelect);
    QObject::connect(mSourceTabs, &cTabControllerAbstractQWidget::TabChanged, frame,
                     &cStripDragSourcesFrame::TabChanged);
    auto* linked = new cTabLinkedWidget(mPage);
    linked->setObjectName(QLatin1String(page));
    auto* layout = new QVBoxLayout(linked);
    layout->setContentsMargins(0, 40, 0, 0);
    layout->addWidget(frame);
    pageWidget = linked;
    return frame;
}

// Clears away the old tabs and frames, then makes one frame and one tab for each range that has
// channels. The passed tabs and frames are replaced in place, so pointers the caller copied
// earlier must not be used afterwards.
void cStripSourceFrames::RebuildRanges(bool inputs, const QList<cChannel*>& list, int count, cTabWidget*& tabs,
                                       QVector<cStripDragSourcesFrame*>& frames, QWidget* rangesPage) const
{
    if (tabs)
    {
        tabs->hide();
        // deleteLater leaves the old widgets alive until control returns to the event loop, so
        // they are hidden now to keep them from showing beside the new ones.
        tabs->deleteLater();
    }
    for (cStripDragSourcesFrame* frame : frames)
    {
        if (!frame)
            continue;
        // Done at once rather than left to the deferred deletion, so the framework stops offering
        // strips of a frame that is on its way out.
        for (cChannelStripDragSource* source : frame->GetMadeStrips())
            mFramework->UnRegisterSource(source);
        frame->hide();
        frame->deleteLater();
    }
    // A range without channels keeps its null entry, which is why the loop above tests for null.
    // With a count of 3 and 40 channels, frames 0 and 1 are made and entry 2 stays null.
    frames = QVector<cStripDragSourcesFrame*>(count, nullptr);

    tabs = new cTabWidget(mPage);
    tabs->Init(UWORD(40), UWORD(5), cTabWidgetStyles::GetFreeFixedWidthTabWidgetStyle());
    tabs->SetObjectName(inputs ? QStringLiteral("Input") : QStringLiteral("Mixes"));
    // On their page while still empty: moved there once filled, every strip
    // in them would be restyled.
    rangesPage->layout()->addWidget(tabs);
    // The frames are made where the tabs keep their pages, for the same reason.
    QWidget* stack = tabs->GetPageStack();
    auto* group = new cTabGroup();
    for (int range = 0; range < frames.size(); ++range)
    {
        const int first = cStripsPerRange * range;
        if (first >= list.size())
            break;
        auto* frame = new cStripDragSourcesFrame(mFramework, 0, 0, stack);
        frame->setObjectName(
            (inputs ? QStringLiteral("Inputs Frame %1") : QStringLiteral("Mixes Frame: %1")).arg(range));
        frame->InstallBlockSelectSwitch(mBlockSelect);
        QObject::connect(mSourceTabs, &cTabControllerAbstractQWidget::TabChanged, frame,
                         &cStripDragSourcesFrame::TabChanged);
        QObject::connect(tabs, &cTabControllerAbstractQWidget::TabChanged, frame, &cStripDragSourcesFrame::TabChanged);
        Populate(list.mid(first, cStripsPerRange), frame);
        frame->adjustSize();
        frames[range] = frame;

        // With 40 mixes the second range has first 32 and last 39, so its tab reads 33-40. For
        // inputs, a last channel numbered 39 gives 40, or 41 when it is stereo.
        const int last = std::min<int>(first + cStripsPerRange, list.size()) - 1;
        int from = first + 1;
        int to = last + 1;
        if (inputs)
        {
            from = list[first]->GetChannelNumber() + 1;
            to = list[last]->GetChannelNumber() + 1 + (list[last]->IsStereo() ? 1 : 0);
        }
        auto* tab = new cTab(TabLabel("%1-%2").arg(from).arg(to), frame);
        tab->setObjectName(
            (inputs ? QStringLiteral("Input Channel Range Tab %1") : QStringLiteral("Mix Channel Range Tab %1"))
                .arg(range));
        group->AddTab(tab);
    }
    tabs->AddTabGroup(group);
    tabs->SetPaneMargins(0, 0, 0, 0);
    // Inputs show their tab group even when the list is empty; only an empty mix list hides the
    // tab widget.
    if (inputs || !list.isEmpty())
    {
        tabs->ShowTabGroup(group);
        tabs->SetMousePressRedirect(false);
    }
    else
        tabs->hide();
    // The tabs are laid out in design units like the page's own and scaled
    // as the page scaled those; the frames in them keep their screen scale.
    cZEMScreenScaling::ScaleWidgetUIChildren(tabs);
    cZEMScreenScaling::ScaleWidget(tabs);
}
