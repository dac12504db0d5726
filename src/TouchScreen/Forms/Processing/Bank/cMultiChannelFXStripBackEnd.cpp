/*
 * Connects an FX strip's drivers to the parameters they show, through four link groups: return EQ,
 * pan, left meter and right meter. Each group has a create/remove method that returns quietly
 * while a piece it needs is missing, so the setters can run in any order and simply try again.
 * Replacing a driver removes its links, names the new driver and links it; replacing the channel
 * does this for all four groups and also follows the new channel's FX unit. Whether a pan is
 * shown, and which kind, is worked out apart from the links, from the channel and the current mix.
 */
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelFXStripBackEnd.h"

#include "DedodUri/Protocol/EqualiserProtocol.h"
#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelWidget.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXUnit.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QQmlContext>

namespace MultiChannelFXStrip
{
// Upper end of the range given to the pan driver; the lower end is 0.
constexpr UWORD cPanRange = 74;
} // namespace MultiChannelFXStrip

cMultiChannelFXStripBackEnd::cMultiChannelFXStripBackEnd(QObject* parent)
    : QObject(parent)
{
}

cMultiChannelFXStripBackEnd::~cMultiChannelFXStripBackEnd() = default;

// The first services win, whether they come from classBegin or from the view, so the signals are
// connected once.
void cMultiChannelFXStripBackEnd::SetServices(const sMultiChannelStripServices* services)
{
    if (mServices || !services)
        return;
    mServices = services;
    if (cUIChannelSignals* channels = services->mChannels ? services->mChannels->ChannelSignals() : nullptr)
    {
        connect(channels, &cUIChannelSignals::MixChannelChanged, this,
                &cMultiChannelFXStripBackEnd::UpdatePanVisibility);
        connect(channels, &cUIChannelSignals::MixerConfigurationChanged, this,
                &cMultiChannelFXStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
        connect(channels, &cUIChannelSignals::InputConfigurationChanged, this,
                &cMultiChannelFXStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    }
    // The current mix may be set already, so its signal is not waited for.
    UpdatePanVisibility();
}

void cMultiChannelFXStripBackEnd::classBegin()
{
    SetServices(ViewStripServicesOf(this));
}

// The right half of a pair is not valid here: it gets no FX unit, pan link or visible pan. The EQ
// and meter links have conditions of their own.
bool cMultiChannelFXStripBackEnd::IsValidChannel() const
{
    return mChannel && mChannel->isFX() && mChannel->GetChannelStripType() != eChannelStripNone &&
           mChannel->IsLeftHandSide();
}

QString cMultiChannelFXStripBackEnd::Name(const char* part) const
{
    // Part "Channel Pan" on strip 3 gives "MultiChannel FX Channel Pan 3"; the index keeps the
    // strips' drivers apart.
    return QStringLiteral("MultiChannel FX %1 %2").arg(QLatin1String(part)).arg(mStripIndex);
}

void cMultiChannelFXStripBackEnd::NameAll()
{
    if (mStripIndex < 0)
        return;
    if (mPEQ)
        mPEQ->setNetObjectName(Name("Return PEQ"));
    if (mPan)
        mPan->setNetObjectName(Name("Channel Pan"));
    if (mMeterLeft)
        mMeterLeft->setNetObjectName(Name("Channel Meter Left"));
    if (mMeterRight)
        mMeterRight->setNetObjectName(Name("Channel Meter Right"));
}

// May be called with groups already linked: the EQ and pan methods test for it, and for the meters
// the group's own Link does nothing.
void cMultiChannelFXStripBackEnd::CreateAll()
{
    CreateRemoveEQAssignments(false);
    CreateRemovePanAssignments(false);
    CreateRemoveChannelMeterLeftAssignments(false);
    CreateRemoveChannelMeterRightAssignments(false);
}

// Works from the records the groups kept, so it needs no channel and can also run after the
// channel is gone.
void cMultiChannelFXStripBackEnd::RemoveAll()
{
    CreateRemoveEQAssignments(true);
    CreateRemovePanAssignments(true);
    CreateRemoveChannelMeterLeftAssignments(true);
    CreateRemoveChannelMeterRightAssignments(true);
}

void cMultiChannelFXStripBackEnd::setStripIndex(int index)
{
    if (index == mStripIndex)
        return;
    const int old = mStripIndex;
    if (old != -1)
        KV_ERR("Strip index should not be changed");
    mStripIndex = index;
    emit stripIndexChanged();
    // Drivers handed over before the index are named and linked now.
    if (old == -1 && index >= 0)
    {
        // Names come before links, since the links address the drivers by name.
        NameAll();
        CreateAll();
    }
}

void cMultiChannelFXStripBackEnd::setFXChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel)
    {
        // Otherwise the old channel's later deletion would run ChannelGone and tear down the links
        // of the new one.
        disconnect(mChannel, &QObject::destroyed, this, nullptr);
        // Lets go of the old unit but leaves mFXUnitType as it is; both branches below set it
        // anew.
        UpdateFXUnitType(true);
        RemoveAll();
    }
    if (channel && channel->isFX())
    {
        mChannel = channel;
        connect(channel, &QObject::destroyed, this, &cMultiChannelFXStripBackEnd::ChannelGone);
        UpdateFXUnitType(false);
        CreateAll();
    }
    else
    {
        mChannel = nullptr;
        mFXUnitType = 0;
    }
    emit fxUnitTypeChanged();
    emit fxChannelChanged();
    UpdatePanVisibility();
}

// Runs from QObject's destructor, when the cChannel part no longer exists, so nothing here may
// call the channel.
void cMultiChannelFXStripBackEnd::ChannelGone()
{
    mChannel = nullptr;
    UpdateFXUnitType(true);
    RemoveAll();
    mFXUnitType = 0;
    emit fxUnitTypeChanged();
    emit fxChannelChanged();
    UpdatePanVisibility();
}

void cMultiChannelFXStripBackEnd::UpdateFXUnitType(bool remove)
{
    // Disconnecting first keeps a repeated update from connecting the same unit twice.
    if (mFXUnit)
        disconnect(mFXUnit, &cFXUnit::EFXUnitTypeChanged, this, &cMultiChannelFXStripBackEnd::EFXUnitTypeChanged);
    if (remove)
    {
        mFXUnit = nullptr;
        return;
    }
    // Without a valid channel, services or a unit the type falls back to 0.
    mFXUnit = IsValidChannel() && mServices ? mServices->FXUnitOf(mChannel) : nullptr;
    mFXUnitType = mFXUnit ? int(mFXUnit->GetSFXUnitType().mUnitType) : 0;
    if (mFXUnit)
        connect(mFXUnit, &cFXUnit::EFXUnitTypeChanged, this, &cMultiChannelFXStripBackEnd::EFXUnitTypeChanged);
}

void cMultiChannelFXStripBackEnd::EFXUnitTypeChanged(cFXUnit* FXUnit)
{
    if (!FXUnit)
        return;
    mFXUnitType = int(FXUnit->GetSFXUnitType().mUnitType);
    emit fxUnitTypeChanged();
}

void cMultiChannelFXStripBackEnd::CreateRemoveEQAssignments(bool remove)
{
    if (remove)
    {
        mEQLinks.Unlink();
        return;
    }
    // Only an FX return gets EQ links, and the wrapper must already hold the graph driver they are
    // made for.
    if (mStripIndex < 0 || !mChannel || !mChannel->isFXReturn() || !mPEQ || !mPEQ->driver() || mEQLinks.IsLinked())
        return;
    const int bands = mChannel->GetNumberOfParamEQBands();
    const std::string remote = mChannel->GetFXUnitPEQIntermediateName();
    mEQLinks.LinkEQGraph(mServices ? mServices->mBuilder : nullptr, mPEQ->driver(), remote, bands);
}

void cMultiChannelFXStripBackEnd::CreateRemovePanAssignments(bool remove)
{
    if (remove)
    {
        mPanLinks.Unlink();
        return;
    }
    if (mStripIndex < 0 || !IsValidChannel() || !mPan || !mWidget || !mServices || mPanLinks.IsLinked())
        return;
    const int bank = mWidget->CurrentBank();
    const std::string switcher = mServices->BankSwitcher(bank);
    // No switcher name exists for a bank other than 0, 1 and 2, so there is no pan link there.
    if (switcher.empty())
        return;
    // Noted for ViewBankChanged, which relinks when the view's bank differs from this one.
    mPanBank = bank;
    // Each strip has its own rotary method: strip 2 uses cBankSwitcherPanRotary + 2. The link runs
    // one way, from the surface to the driver.
    mPanLinks.Link(
        mServices->mBuilder,
        {ToDriver(ParameterLink::AtMethod(switcher, UWORD(cMultiChannelWidget::cBankSwitcherPanRotary + mStripIndex)),
                  mPan->netObjectName().toStdString(), M_CONTINUOUS_CONTROLLER_VALUE)});
}

void cMultiChannelFXStripBackEnd::ViewBankChanged()
{
    if (!mWidget || mWidget->CurrentBank() == mPanBank)
        return;
    // The switcher's name depends on the bank. Going from bank 0 to bank 1, the link to bank 0's
    // switcher is removed before one to bank 1's is made; in the other order the group would
    // ignore the new link.
    CreateRemovePanAssignments(true);
    CreateRemovePanAssignments(false);
}

void cMultiChannelFXStripBackEnd::CreateRemoveChannelMeterLeftAssignments(bool remove)
{
    if (remove)
    {
        mMeterLeftLinks.Unlink();
        return;
    }
    if (mStripIndex < 0 || !mChannel || !mChannel->isFX() || !mMeterLeft || !mServices)
        return;
    const UWORD method = cMeteringUtility::GetParamPoint(mChannel->GetMainMeterPoint());
    // Method 0 is taken as no meter point and is not linked. Unlike the pan, the meter asks for no
    // value at the moment of linking.
    if (method != 0)
        mMeterLeftLinks.Link(
            mServices->mBuilder,
            {ToDriver(ParameterLink::AtMethod(mServices->Surface(MeteringRepeaterProtocol::cName), method),
                      mMeterLeft->netObjectName().toStdString(), M_METER_VALUE_NO_BALLISTICS, ParameterLink::cNoSync)});
}

void cMultiChannelFXStripBackEnd::CreateRemoveChannelMeterRightAssignments(bool remove)
{
    if (remove)
    {
        mMeterRightLinks.Unlink();
        return;
    }
    // The right meter shows the paired channel's meter point, not this channel's; a mono channel
    // has no pair and so no right link.
    const cChannel* paired = mChannel && mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr;
    if (mStripIndex < 0 || !mChannel || !mChannel->isFX() || !paired || !mMeterRight || !mServices)
        return;
    const UWORD method = cMeteringUtility::GetParamPoint(paired->GetMainMeterPoint());
    if (method != 0)
        mMeterRightLinks.Link(
            mServices->mBuilder,
            {ToDriver(ParameterLink::AtMethod(mServices->Surface(MeteringRepeaterProtocol::cName), method),
                      mMeterRight->netObjectName().toStdString(), M_METER_VALUE_NO_BALLISTICS,
                      ParameterLink::cNoSync)});
}

void cMultiChannelFXStripBackEnd::setPEQGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper)
{
    if (wrapper == mPEQ)
        return;
    // Removal comes first: while the old links are held, the create call below would return
    // without doing anything.
    CreateRemoveEQAssignments(true);
    mPEQ = wrapper;
    if (mPEQ && mStripIndex >= 0)
        mPEQ->setNetObjectName(Name("Return PEQ"));
    CreateRemoveEQAssignments(false);
    emit peqGraphDriverWrapperChanged();
}

void cMultiChannelFXStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == mPan)
        return;
    CreateRemovePanAssignments(true);
    mPan = driver;
    if (mPan)
    {
        if (mStripIndex >= 0)
            mPan->setNetObjectName(Name("Channel Pan"));
        // Set even before the strip index is known, since the range does not depend on the name.
        mPan->setRange(0, MultiChannelFXStrip::cPanRange, false);
    }
    CreateRemovePanAssignments(false);
    emit panDriverChanged();
}

void cMultiChannelFXStripBackEnd::setChannelMeterLeftDriver(cQtSignalSlotMeterDriver* driver)
{
    if (driver == mMeterLeft)
        return;
    CreateRemoveChannelMeterLeftAssignments(true);
    mMeterLeft = driver;
    if (mMeterLeft && mStripIndex >= 0)
        mMeterLeft->setNetObjectName(Name("Channel Meter Left"));
    CreateRemoveChannelMeterLeftAssignments(false);
    emit channelMeterLeftDriverChanged();
}

void cMultiChannelFXStripBackEnd::setChannelMeterRightDriver(cQtSignalSlotMeterDriver* driver)
{
    if (driver == mMeterRight)
        return;
    CreateRemoveChannelMeterRightAssignments(true);
    mMeterRight = driver;
    if (mMeterRight && mStripIndex >= 0)
        mMeterRight->setNetObjectName(Name("Channel Meter Right"));
    CreateRemoveChannelMeterRightAssignments(false);
    emit channelMeterRightDriverChanged();
}

QObject* cMultiChannelFXStripBackEnd::multiChannelWidget() const
{
    return mWidget.data();
}

void cMultiChannelFXStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    // An object that is not a bank view casts to null and is treated as no view.
    auto* view = qobject_cast<cMultiChannelWidget*>(widget);
    if (view == mWidget)
        return;
    if (mWidget)
        disconnect(mWidget, nullptr, this, nullptr);
    mWidget = view;
    if (view)
    {
        // Has no effect if classBegin already found the services.
        SetServices(&view->StripServices());
        connect(view, &cMultiChannelWidget::currentBankChanged, this, &cMultiChannelFXStripBackEnd::ViewBankChanged);
    }
    emit multiChannelWidgetChanged();
    // The pan link needs the view for its bank, so the view may be the last piece it was waiting
    // for.
    CreateRemovePanAssignments(false);
}

// Depends on its two arguments alone. An FX return with mix type 5 gives {true, AuxPan}, with type
// 2 {false, MainPan}; a stereo FX send with type 2 gives {true, GroupPan}.
std::pair<bool, cMultiChannelFXStripBackEnd::ePanType> cMultiChannelFXStripBackEnd::PanFor(const cChannel* strip,
                                                                                           const cChannel* mix)
{
    const std::pair<bool, ePanType> none{false, MainPan};
    if (!mix || !strip || !strip->isFX() || strip->GetChannelStripType() == eChannelStripNone ||
        !strip->IsLeftHandSide())
        return none;
    const int m = mix->GetChannelStripType();
    switch (strip->GetChannelStripType())
    {
    case eChannelStripStereoFXSend:
        if (m == 2 || m == 3)
            return {true, GroupPan};
        if (m == 12)
            return {true, FXReturnPan};
        if (m == 1)
            return {true, InputPan};
        return none;
    case eChannelStripFXReturn:
        if (m == 0 || m == 1 || m == 3 || m == 8 || m == 12)
            return {true, MainPan};
        if (m == 5 || m == 7)
            return {true, AuxPan};
        return none;
    default:
        return none;
    }
}

void cMultiChannelFXStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = mServices && mServices->mChannels ? mServices->mChannels->GetCurrentMixChannel() : nullptr;
    const auto pan = PanFor(IsValidChannel() ? mChannel.data() : nullptr, mix);
    // Each signal is sent only on a change. Going from {true, MainPan} to no pan sends
    // hasPanChanged alone; from {true, AuxPan} it sends both, as no pan carries MainPan.
    if (pan.first != mHasPan)
    {
        mHasPan = pan.first;
        emit hasPanChanged();
    }
    if (pan.second != mPanType)
    {
        mPanType = pan.second;
        emit panTypeChanged();
    }
}
