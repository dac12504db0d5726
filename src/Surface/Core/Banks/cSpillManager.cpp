/*
 * Spreads the members of one DCA over the fader banks. mSource says what is spilled and from which
 * strip, the settings pointers say whether, where and in what order, and mShowing records which
 * banks carry the spill. Setters and notifications change one of these and then call
 * UpdateCurrentSpill, which works out the banks, collects and orders the members, builds a layout
 * per bank and hands it over. The flashing of the source strip is tracked beside this and can be
 * held back by a counter.
 */
#include "Surface/Core/Banks/cSpillManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Banks/cBankSwitcherInterfaces.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cStripDCAChannel.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"

namespace SpillManagerDetail
{
// The source type of no spill, and the bank of a source from no bank.
constexpr eChannelStripType cNoSpill = static_cast<eChannelStripType>(9);
// One past the last bank index, so a source at rest never matches a real bank.
constexpr int cNoBank = 3;

bool SameChannel(const sStripConfig& a, const sStripConfig& b)
{
    // Where a channel sits plays no part: the same type and number on two layers is one channel.
    return a.mStripType == b.mStripType && a.mStripNumber == b.mStripNumber;
}
} // namespace SpillManagerDetail

cSpillManager::sSource cSpillManager::Rest()
{
    sSource source;
    source.mBank = SpillManagerDetail::cNoBank;
    source.mType = SpillManagerDetail::cNoSpill;
    return source;
}

// The four settings pointers are read and written in place and used without a null test, so they
// must be valid for as long as this object lives. The manager, the channels and single banks may
// be null.
cSpillManager::cSpillManager(bool* spillModeActive, eSpillOrder* order, eSpillLayout* layout, bool* spillBanks,
                             cBankSwitcherManagerInterface* manager, std::vector<cBankSwitcherSpillInterface*> banks,
                             cSurfaceChannelsInterface* channels)
    : mSpillModeActive(spillModeActive)
    , mOrder(order)
    , mLayout(layout)
    , mSpillBanks(spillBanks)
    , mManager(manager)
    , mBanks(std::move(banks))
    , mChannels(channels)
    , mSource(Rest())
{
    // Brings the list to exactly three entries, so that loops can index it by bank and need only
    // test for null.
    mBanks.resize(cNumberOfBanks, nullptr);
    mPreviousEligible = Rest();
    // No mix has been recorded yet; this type keeps SetSpillModeActive from starting a spill until
    // one has.
    mPreviousEligible.mType = eChannelStripNone;
}

cSpillManager::~cSpillManager() = default;

UBYTE cSpillManager::StripsOf(int bank) const
{
    // A missing bank counts as one without strips, so it gets an empty layout and no members.
    return mBanks[bank] ? mBanks[bank]->GetNumberOfStrips() : 0;
}

void cSpillManager::SetPreviousSpillEligibleMixSource(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type,
                                                      UBYTE number)
{
    // Only remembered here; SetSpillModeActive uses it to start a spill when the mode is switched
    // on.
    mPreviousEligible = {bank, layer, strip, type, number};
}

void cSpillManager::ToggleSpill(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number)
{
    // Must come before mSource changes, because the strip to stop flashing is looked up through
    // the current source.
    SetMixFlashing(false);
    // Type and number alone decide, so pressing the same DCA on another layer or bank ends the
    // spill instead of moving it.
    if (type == mSource.mType && number == mSource.mNumber)
    {
        mSource = Rest();
        UpdateCurrentSpill(false);
    }
    else
    {
        mSource = {bank, layer, strip, type, number};
        SetMixFlashing(true);
        UpdateCurrentSpill(true);
    }
    if (mManager)
        mManager->SendSpillChannelMessage();
}

// Ends the spill whatever the source is, and sends the message even when nothing was spilled.
void cSpillManager::Unspill()
{
    SetMixFlashing(false);
    mSource = Rest();
    UpdateCurrentSpill(false);
    if (mManager)
        mManager->SendSpillChannelMessage();
}

bool cSpillManager::ReadByte(const cKVNetMessage& message, UBYTE& value) const
{
    if (!RequirePayload(message, 1, "Spill setting"))
        return false;
    value = message.GetDataBufferUBYTE(0);
    return true;
}

void cSpillManager::SetSpillModeActive(const cKVNetMessage& message)
{
    UBYTE value = 0;
    // Any value other than 0 means on. A repeat of the current state does nothing.
    if (!ReadByte(message, value) || (value != 0) == *mSpillModeActive)
        return;
    *mSpillModeActive = value != 0;
    // With the mode coming on while a DCA is the selected mix, the selection goes back to the
    // default mix and the DCA recorded last becomes the spill source.
    if (*mSpillModeActive && mManager && mManager->GetSelectedMixType() == eChannelStripDCA)
    {
        mManager->SelectDefaultMixChannel();
        if (mPreviousEligible.mType == eChannelStripDCA)
        {
            // Starts the spill even when the same DCA was the source before.
            mSource.mType = SpillManagerDetail::cNoSpill;
            ToggleSpill(static_cast<eBank>(mPreviousEligible.mBank), mPreviousEligible.mLayer, mPreviousEligible.mStrip,
                        mPreviousEligible.mType, mPreviousEligible.mNumber);
            mManager->SendSpillChannelMessage();
        }
        else
        {
            KV_ERR("Unexpected channel type");
        }
    }
    // Switching the mode off stops the flashing but keeps mSource, so switching it on again can
    // bring back the same spill.
    SetMixFlashing(mSource.mType != SpillManagerDetail::cNoSpill && *mSpillModeActive);
    UpdateCurrentSpill(false);
}

void cSpillManager::SetSpillOrder(const cKVNetMessage& message)
{
    UBYTE value = 0;
    if (!ReadByte(message, value))
        return;
    // Checked as a plain number before the cast, so an unknown value never reaches the stored
    // setting.
    if (value > eSpillOrderStrip)
    {
        KV_ERR("Unknown spill order");
        return;
    }
    if (*mOrder == static_cast<eSpillOrder>(value))
        return;
    *mOrder = static_cast<eSpillOrder>(value);
    UpdateCurrentSpill(false);
}

void cSpillManager::SetSpillLayout(const cKVNetMessage& message)
{
    UBYTE value = 0;
    if (!ReadByte(message, value))
        return;
    if (value > eSpillLayoutManual)
    {
        KV_ERR("Unknown spill layout");
        return;
    }
    if (*mLayout == static_cast<eSpillLayout>(value))
        return;
    *mLayout = static_cast<eSpillLayout>(value);
    // The new layout may drop banks or add some; UpdateCurrentSpill clears the dropped ones and
    // sends the showing ones to layer 0 if one was added.
    UpdateCurrentSpill(false);
}

void cSpillManager::SetSpillBank(const cKVNetMessage& message)
{
    UBYTE value = 0;
    // The bank is the method's distance from cFirstSpillBankMethod, so the range must be checked
    // before it is used as an index.
    if (message.mMethod < cFirstSpillBankMethod || message.mMethod >= cFirstSpillBankMethod + cNumberOfBanks)
    {
        KV_ERR("Bank out of range");
        return;
    }
    if (!ReadByte(message, value))
        return;
    bool& flag = mSpillBanks[message.mMethod - cFirstSpillBankMethod];
    if (flag == (value != 0))
        return;
    // Stored in either layout, though it affects the showing banks only in the manual one.
    flag = value != 0;
    UpdateCurrentSpill(false);
}

void cSpillManager::InformDCAAssign(UBYTE dca)
{
    // Changes to a DCA that is not being spilled cannot alter the members shown.
    if (mSource.mType == eChannelStripDCA && mSource.mNumber == dca)
        UpdateCurrentSpill(false);
}

void cSpillManager::VisibleChannelStripSettingsUpdated()
{
    // Strip order follows the banks' assignments and has to be rebuilt when they change; numerical
    // order does not read them.
    if (*mOrder == eSpillOrderStrip)
        UpdateCurrentSpill(false);
}

bool cSpillManager::BankIsCurrentSpillBank(UBYTE bank) const
{
    return bank < cNumberOfBanks && mShowing[bank];
}

bool cSpillManager::CurrentlySpilling() const
{
    return mSource.mType != SpillManagerDetail::cNoSpill && *mSpillModeActive;
}

sStripConfig cSpillManager::GetSpillSource() const
{
    // At rest this gives type 9, not eChannelStripNone, so callers must not take an empty type as
    // the sign of no spill.
    sStripConfig source;
    source.mStripType = mSource.mType;
    source.mStripNumber = mSource.mNumber;
    return source;
}

cChannelStripControl* cSpillManager::GetSpillSourceChannelStripControl() const
{
    if (mSource.mType == SpillManagerDetail::cNoSpill || !mChannels)
        return nullptr;
    // Searches the strips on each call, so no pointer to a strip is kept between calls. Null when
    // nothing is spilled or no strip matches.
    for (cChannelStripControl* strip : mChannels->GetAllChannelStrips())
        if (strip && SpillManagerDetail::SameChannel(strip->GetStripConfig(), GetSpillSource()))
            return strip;
    return nullptr;
}

void cSpillManager::FlashSourceStrip(bool on) const
{
    if (auto* dca = dynamic_cast<cStripDCAChannel*>(GetSpillSourceChannelStripControl()))
        dca->SetMixFlashing(on);
}

void cSpillManager::SetMixFlashing(bool on)
{
    if (mSource.mType != eChannelStripDCA || !dynamic_cast<cStripDCAChannel*>(GetSpillSourceChannelStripControl()))
        return;
    // The wanted state is remembered even while flashing is inhibited, so that InhibitDCAMixFlash
    // can restore it.
    mMixFlashing = on;
    if (mInhibitCount == 0)
        FlashSourceStrip(on);
}

void cSpillManager::InhibitDCAMixFlash(bool inhibit)
{
    const UBYTE before = mInhibitCount;
    if (inhibit)
        ++mInhibitCount;
    else if (mInhibitCount != 0)
        --mInhibitCount;
    // Inhibits nest, and the strip is touched only when the count leaves or reaches 0. After two
    // inhibits the first release does nothing and the second resumes the flashing if it is still
    // wanted. A release at 0 is ignored.
    if ((before == 0) != (mInhibitCount == 0) && mSource.mType == eChannelStripDCA)
        FlashSourceStrip(mMixFlashing && mInhibitCount == 0);
}

void cSpillManager::UpdateCurrentSpillBanks()
{
    int banksWithStrips = 0;
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        banksWithStrips += StripsOf(bank) > 0 ? 1 : 0;
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
    {
        bool showing = false;
        if (mSource.mType == SpillManagerDetail::cNoSpill || !*mSpillModeActive)
            showing = false;
        else if (*mLayout == eSpillLayoutManual)
            showing = mSpillBanks[bank];
        else if (*mLayout == eSpillLayoutAutomatic)
            showing = bank != mSource.mBank || banksWithStrips < 2;
        mShowing[bank] = showing;
    }
}

void cSpillManager::UpdateCurrentSpill(bool newSpill)
{
    if (mSource.mType == SpillManagerDetail::cNoSpill || (mSource.mType == eChannelStripDCA && !*mSpillModeActive))
    {
        // Uses the old mShowing to find the banks to restore, so it must run before
        // UpdateCurrentSpillBanks clears those flags.
        for (int bank = 0; bank < cNumberOfBanks; ++bank)
            if (mShowing[bank] && mBanks[bank])
                mBanks[bank]->RemoveSpillConfig();
        UpdateCurrentSpillBanks();
        return;
    }
    if (mSource.mType != eChannelStripDCA)
    {
        KV_ERR("Currently only DCA spills are supported %d", int(mSource.mType));
        return;
    }
    // Saved before the flags are recomputed, to tell below which banks have just joined.
    bool wasShowing[cNumberOfBanks];
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        wasShowing[bank] = mShowing[bank];
    UpdateCurrentSpillBanks();
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        if (!mShowing[bank] && mBanks[bank])
            mBanks[bank]->RemoveSpillConfig();

    std::list<sStripConfig> members;
    if (*mOrder == eSpillOrderNumerical)
        members = GetSpillStripsNumericalOrder();
    else if (*mOrder == eSpillOrderStrip)
        members = GetSpillStripsStripOrder();
    std::vector<sStripConfig> layouts[cNumberOfBanks];
    // Each layout is filled from the one member list, so the members continue from bank to bank
    // without repeats.
    FillSpillStripConfigs(layouts[0], layouts[1], layouts[2], members);

    bool newlyShowing = false;
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
    {
        if (!mShowing[bank] || !mBanks[bank])
            continue;
        mBanks[bank]->UseSpillConfig(layouts[bank]);
        newlyShowing = newlyShowing || !wasShowing[bank];
    }
    // A new spill or a newly joined bank sends all showing banks to layer 0, where the members
    // begin. Any other refresh, such as a changed DCA assignment, leaves the banks on their
    // current layers.
    if (newSpill || newlyShowing)
        for (int bank = 0; bank < cNumberOfBanks; ++bank)
            if (mShowing[bank] && mBanks[bank])
                mBanks[bank]->SetCurrentLayer(0);
}

std::list<sStripConfig> cSpillManager::GetSpillStripsNumericalOrder() const
{
    std::list<sStripConfig> members;
    if (!mChannels)
        return members;
    // The order is that in which the surface lists its strips; nothing is sorted here.
    for (cChannelStripControl* strip : mChannels->GetAllChannelStrips())
        if (strip && strip->GetDCAAssign(mSource.mNumber))
            members.push_back(strip->GetStripConfig());
    return members;
}

std::list<sStripConfig> cSpillManager::GetSpillStripsStripOrder() const
{
    std::list<sStripConfig> numerical = GetSpillStripsNumericalOrder();
    std::vector<sStripConfig> configs[cNumberOfBanks];
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        if (mBanks[bank])
            configs[bank] = mBanks[bank]->GetStripConfigs();
    std::list<sStripConfig> ordered;
    // Walks layer 0 of the banks in turn, then layer 1 and so on. With members A, B and C, where C
    // is on layer 0, A on layer 1 and B on no bank, the result is C, A, B.
    for (UBYTE layer = 0; layer < cNumberOfLayers; ++layer)
        for (int bank = 0; bank < cNumberOfBanks; ++bank)
        {
            const UBYTE strips = StripsOf(bank);
            for (UBYTE strip = 0; strip < strips; ++strip)
            {
                const size_t entry = size_t(layer) * strips + strip;
                // A bank may return fewer configurations than its strips and layers call for; the
                // rest of the row would lie beyond the end too.
                if (entry >= configs[bank].size())
                    break;
                for (auto member = numerical.begin(); member != numerical.end(); ++member)
                    if (SpillManagerDetail::SameChannel(*member, configs[bank][entry]))
                    {
                        // Moving the member out of the list means a channel assigned to several
                        // strips appears once, at its first place. The loop must stop here, as the
                        // iterator now belongs to the other list.
                        ordered.splice(ordered.end(), numerical, member);
                        break;
                    }
            }
        }
    // Members found on no bank follow in numerical order, so none is lost.
    ordered.splice(ordered.end(), numerical);
    return ordered;
}

void cSpillManager::FillSpillStripConfigs(std::vector<sStripConfig>& bank0, std::vector<sStripConfig>& bank1,
                                          std::vector<sStripConfig>& bank2, std::list<sStripConfig> members) const
{
    std::vector<sStripConfig>* layouts[cNumberOfBanks] = {&bank0, &bank1, &bank2};
    // Full size with empty configurations, so positions the members do not reach are blank.
    for (int bank = 0; bank < cNumberOfBanks; ++bank)
        layouts[bank]->assign(size_t(cNumberOfLayers) * StripsOf(bank), sStripConfig());
    // Fills a layer across the showing banks before the next one. With two showing banks of 12
    // strips and the source on neither, members 0 to 11 go to the first, 12 to 23 to the second
    // and 24 onwards to layer 1 of the first. Members beyond the last layer are left out.
    for (UBYTE layer = 0; layer < cNumberOfLayers; ++layer)
        for (int bank = 0; bank < cNumberOfBanks; ++bank)
        {
            const UBYTE strips = StripsOf(bank);
            if (!mShowing[bank] || strips == 0)
                continue;
            for (UBYTE strip = 0; strip < strips; ++strip)
            {
                sStripConfig& position = (*layouts[bank])[size_t(layer) * strips + strip];
                // If the source's own bank shows the spill, the source keeps its strip on every
                // layer and the members flow around it, so it can be reached from any layer.
                if (bank == mSource.mBank && strip == mSource.mStrip)
                {
                    position = GetSpillSource();
                }
                else if (!members.empty())
                {
                    position = members.front();
                    members.pop_front();
                }
            }
        }
}
