#pragma once

// What the bank view's strip back ends share: the services they reach (the
// narrow entries of the user interface's managers, the engine's and the
// surface's name prefixes, the FX unit of a channel) and a link group, which remembers the link records it
// queued so that a removal queues exactly those again, marked for removal,
// whatever has changed since (a mix renamed by its type, an input become a
// right half, a meter point or a bank gone).
//
// GUI thread only. Links are queued with the system builder the services
// name, under the dispatch lock; nothing waits for them: the builder's queue
// keeps their order.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class cSystemBuilder;
class cChannel;
class cFXUnit;
class cPEQNetObject;
class QObject;
class iUIBankSwitcher;
class iUIChannels;
class iUICopyPasteResetManager;
class iUIFXRackSource;
class iUIListenManager;
class iUIMixModel;

struct sMultiChannelStripServices
{
    // The managers the view and its strips reach, each through its narrow
    // entry; null without it (a test, or a part not built yet): the channels
    // and the selected strip, the bank switcher, the mix's routing and DCA
    // memberships, the FX rack, and the copy/paste/reset and listen managers
    // whose highlights the view follows.
    iUIChannels* mChannels = nullptr;
    iUIBankSwitcher* mBanks = nullptr;
    iUIMixModel* mMixModel = nullptr;
    iUIFXRackSource* mFXRack = nullptr;
    iUICopyPasteResetManager* mCopyPaste = nullptr;
    iUIListenManager* mListen = nullptr;
    // The units' discovery-object name prefixes ("" for the program's own system).
    std::string mEnginePrefix;
    std::string mSurfacePrefix;
    // The FX unit a channel belongs to; null when none. Empty: the FX rack's
    // unit of the channel's FX unit number.
    std::function<cFXUnit*(cChannel*)> mFXUnitOf;
    // The system builder the strips' links are queued on; null: none is
    // queued.
    cSystemBuilder* mBuilder = nullptr;

    cFXUnit* FXUnitOf(cChannel* channel) const;
    // A fixed name behind the engine's or the surface's prefix; empty, after an
    // error trace, for a refused prefix or a name that does not fit.
    std::string Engine(const char* name) const;
    std::string Surface(const char* name) const;
    // The surface's bank switcher of a bank behind the surface prefix; empty,
    // with the error "Unknown bank", for a bank other than 0, 1 and 2.
    std::string BankSwitcher(int bank) const;
};

// A strip's link from a parameter to a driver's own value, one way, the
// parameter's value sent at once unless sync says otherwise.
inline ParameterLink::sRow ToDriver(ParameterLink::sAddress from, const std::string& driver, UWORD driverMethod,
                                    UBYTE sync = ParameterLink::cSync)
{
    return {std::move(from), ParameterLink::AtMethod(driver, driverMethod), false, sync};
}

class cStripLinkGroup
{
public:
    cStripLinkGroup() = default;
    // What the group still holds is removed as it goes: a strip taken down
    // before the builder has made its links would otherwise leave them
    // queued or waiting for their objects, naming drivers that are gone.
    ~cStripLinkGroup() { Unlink(); }
    cStripLinkGroup(const cStripLinkGroup&) = delete;
    cStripLinkGroup& operator=(const cStripLinkGroup&) = delete;

    bool IsLinked() const { return !mQueued.empty() || static_cast<bool>(mUndo); }
    // Queues the links and remembers them; nothing while the group is linked
    // (a second create would subscribe twice) or for no links. A link with an
    // empty name is left out, and so, with an error trace, is one that cannot
    // be linked (ParameterLink::Linkable: a name that does not fit a link
    // record would be cut to another object's name). They are queued on the
    // builder given, and so later are their removals; nothing for no builder.
    void Link(cSystemBuilder* builder, const std::vector<ParameterLink::sRow>& links);
    // For links another object queues (an EQ graph's bands): run(false) now,
    // run(true) at the removal, with the values it captured (the builder
    // among them, so that the removals go where the links went).
    void LinkThrough(std::function<void(UBYTE remove)> run);
    // Queues the remembered links marked for removal, on the builder they
    // were queued on, and forgets them.
    void Unlink();
    const std::vector<sParameterLinkingCommand>& Queued() const { return mQueued; }

    // Queues one record with the builder under the dispatch lock; nothing
    // for no builder.
    static void Queue(cSystemBuilder* builder, const sParameterLinkingCommand& command, bool bidirectional);
    // A parametric EQ graph's links from an EQ intermediate of that many
    // bands, queued on the builder given: the whole-EQ in/out, then every
    // band; nothing for no builder, no graph or no band.
    void LinkEQGraph(cSystemBuilder* builder, cPEQNetObject* graph, const std::string& remote, int bands);

private:
    std::vector<sParameterLinkingCommand> mQueued;
    std::vector<bool> mBidirectional;
    cSystemBuilder* mBuilder = nullptr;
    std::function<void(UBYTE remove)> mUndo;
};

// The services of the bank view a strip's QML belongs to (its context's
// "owner"); null outside one.
const sMultiChannelStripServices* ViewStripServicesOf(const QObject* backEnd);
