/*
 * Gives the channel strips their object names and makes and removes the parameter links of a
 * strip. A link group works in two ways: Link queues rows as commands and records them, while
 * LinkThrough keeps a function that can both link and undo. Unlink reverses whichever was used, so
 * a strip that changes its channel unlinks before linking again. The last function finds the
 * services through the QML context of a strip's back end.
 */
#include "TouchScreen/Forms/Processing/Bank/MultiChannelStripLinks.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXRack.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/FX/UIFXRack.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>

#include <cstddef>

// A lookup function, if set, takes precedence over the rack. Otherwise the channel's unit number
// is looked up in the rack; a missing channel, source or rack gives null.
cFXUnit* sMultiChannelStripServices::FXUnitOf(cChannel* channel) const
{
    if (!channel)
        return nullptr;
    if (mFXUnitOf)
        return mFXUnitOf(channel);
    // The source hands out a rack interface, so a rack of another class also ends as null here.
    const auto* rack = mFXRack ? dynamic_cast<const cFXRack*>(mFXRack->GetFXRack()) : nullptr;
    return rack ? rack->GetFXUnit(channel->GetFXUnitNumber()) : nullptr;
}

namespace MultiChannelStripLinks
{
// The surface model's own names of its bank switchers.
struct sBankSwitcherNames : cSurfaceHardwareDiscoveryBase
{
    using cSurfaceHardwareDiscoveryBase::LocalBankSwitcherName;
};
} // namespace MultiChannelStripLinks

std::string sMultiChannelStripServices::Engine(const char* name) const
{
    return UnitObjectName::Join(mEnginePrefix, name);
}

std::string sMultiChannelStripServices::Surface(const char* name) const
{
    return UnitObjectName::Join(mSurfacePrefix, name);
}

// Banks 0 to 2 have names; others give an empty string. Link skips a row with an empty object
// name, so such a name put into a row makes no link.
std::string sMultiChannelStripServices::BankSwitcher(int bank) const
{
    const char* name = bank >= 0 && bank <= 2
                           ? MultiChannelStripLinks::sBankSwitcherNames::LocalBankSwitcherName(eBank(bank))
                           : nullptr;
    if (!name)
    {
        KV_ERR("Unknown bank");
        return std::string();
    }
    return Surface(name);
}

void cStripLinkGroup::Queue(cSystemBuilder* builder, const sParameterLinkingCommand& command, bool bidirectional)
{
    if (!builder)
        return;
    cSyscallPollLocker lock;
    builder->AddLinkCommandToList(command, bidirectional);
}

// Does nothing while the group is linked; Unlink comes first. The builder is kept for Unlink and
// must still exist then.
void cStripLinkGroup::Link(cSystemBuilder* builder, const std::vector<ParameterLink::sRow>& links)
{
    if (IsLinked() || links.empty() || !builder)
        return;
    mBuilder = builder;
    for (const ParameterLink::sRow& link : links)
    {
        // A strip leaves a part it has no object for unnamed.
        if (link.mFrom.mObject.empty() || link.mTo.mObject.empty() || !ParameterLink::Linkable(link))
            continue;
        const sParameterLinkingCommand command = ParameterLink::Command(link, ParameterLink::cLink);
        // The two lists run in parallel: entry i of mBidirectional belongs to command i of
        // mQueued, and Unlink relies on that.
        mQueued.push_back(command);
        mBidirectional.push_back(link.mBothWays);
        Queue(mBuilder, command, link.mBothWays);
    }
}

// The function is called with 0 to link now and with 1 from Unlink, so it must treat its argument
// as the remove flag. It runs under the poll lock.
void cStripLinkGroup::LinkThrough(std::function<void(UBYTE remove)> run)
{
    if (IsLinked() || !run)
        return;
    mUndo = std::move(run);
    cSyscallPollLocker lock;
    mUndo(0);
}

// Sends each recorded command again with the remove flag and its original direction. A second call
// finds empty lists and no function, and does nothing.
void cStripLinkGroup::Unlink()
{
    for (std::size_t i = 0; i < mQueued.size(); ++i)
    {
        sParameterLinkingCommand command = mQueued[i];
        command.mRemove = 1;
        Queue(mBuilder, command, mBidirectional[i]);
    }
    mQueued.clear();
    mBidirectional.clear();
    if (mUndo)
    {
        // Taken out of the member before it is called, so the group no longer holds it while it
        // runs. The member is then set to null explicitly, because a moved-from std::function may
        // still hold something.
        const auto undo = std::move(mUndo);
        mUndo = nullptr;
        cSyscallPollLocker lock;
        undo(1);
    }
}

void cStripLinkGroup::LinkEQGraph(cSystemBuilder* builder, cPEQNetObject* graph, const std::string& remote, int bands)
{
    if (!builder || !graph || bands <= 0 || remote.empty())
        return;
    // A name as long as the path buffer is refused too, which leaves room for the terminating
    // zero: the longest accepted name has cPathSize - 1 characters.
    if (remote.size() >= std::size_t(sParameterLinkingCommand::cPathSize))
    {
        KV_ERR("Link name does not fit: %.60s...", remote.c_str());
        return;
    }
    // The function is kept until Unlink, and the graph may be destroyed before that; the remaining
    // undo then does nothing. The remote name is captured by copy for the same reason.
    QPointer<cPEQNetObject> target(graph);
    LinkThrough([builder, target, remote, bands](UBYTE remove) {
        if (!target)
            return;
        using namespace EqualiserProtocol::PEQGraphDriver;
        const char* name = remote.c_str();
        target->LinkBypass(builder, name, cBypass, remove);
        for (int i = 0; i < bands; ++i)
        {
            // Parameters lie in blocks with one entry per band, so a band's index is the block's
            // base plus the band: with a base of 8, band 2 is at 10. Linking and removing compute
            // the same indexes.
            const auto at = [&](eBlock block) { return UWORD(BlockBase(block, bands) + i); };
            target->LinkBand(builder, i, name, at(eBandBypass), at(eFrequencyRange), at(eFrequency), at(eWidth),
                             at(eGain), at(eType), remove, false, 0, 0, 0, 0, 0, 0);
        }
    });
}

// Null when the object has no QML context or the context's "owner" is not a multi-channel widget.
// The result belongs to that widget and must not be kept beyond it.
const sMultiChannelStripServices* ViewStripServicesOf(const QObject* backEnd)
{
    const QQmlContext* context = qmlContext(backEnd);
    const auto* view =
        context
            ? qobject_cast<cMultiChannelWidget*>(context->contextProperty(QStringLiteral("owner")).value<QObject*>())
            : nullptr;
    return view ? &view->StripServices() : nullptr;
}
