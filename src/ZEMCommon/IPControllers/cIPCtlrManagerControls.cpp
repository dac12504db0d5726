// The control side of an IP-controller manager: the switch, LED and knob
// controls of the current layer, the links to the controller, the layer
// switch, the settings and the stored status.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrKnobSettings.h"
#include "ZEMCommon/IPControllers/cIPCtlrLCDScreenManager.h"
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMCommon/IPControllers/cIPCtlrSoftContinuousController.h"
#include "ZEMCommon/SoftControls/cSoftControlFactory.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/SoftSettings/cSoftSettingFactory.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace IPCtlrManagerControlsDetail
{
// The same size as the path fields of the linking command, so a path built here is cut to what the
// command can carry.
constexpr int cPathSize = sParameterLinkingCommand::cPathSize;

// "host/object" of one of the controller's own objects, or "host/object nn"
// of a numbered one.
void UnitPath(char* buffer, const char* host, const char* object, int number = -1)
{
    // Number -1, the default, means an unnumbered object. Numbered names take two digits with a
    // leading zero: host "Rack", object "IP Controller Soft LED" and number 3 give "Rack/IP
    // Controller Soft LED 03". The buffer must hold cPathSize characters; snprintf cuts a longer
    // path and still terminates it.
    if (number < 0)
        std::snprintf(buffer, cPathSize, "%s/%s", host, object);
    else
        std::snprintf(buffer, cPathSize, "%s/%s %02d", host, object, number);
}

// The settings of one layer read from a status before any is applied.
struct sLayerSettings
{
    // The lists own what was read, so a status refused halfway frees its settings when SetStatus
    // returns. SetStatus indexes them by switch, LED and knob number, so their order is the order
    // in the message.
    std::vector<std::unique_ptr<cSoftSetting>> mSwitches;
    std::vector<std::unique_ptr<cSoftSetting>> mLEDs;
    std::vector<std::unique_ptr<cIPCtlrContinuousControllerSetting>> mKnobs;
};
} // namespace IPCtlrManagerControlsDetail

using namespace IPCtlrManagerControlsDetail;

// ---- building ----

void cIPCtlrManagerBase::InitSoftControls()
{
    // The per-control update does the building, so a first build and a later rebuild take the same
    // path. The control and flag vectors must already have their full size, because the update
    // writes to them by index.
    for (UWORD i = 0; i < mNumberOfSwitches; ++i)
        UpdateSoftSwitchToSetting(i);
    for (UWORD i = 0; i < mNumberOfLEDs; ++i)
        UpdateSoftLEDToSetting(i);
}

// Builds the knob objects from the settings of the current layer. This is the one place where they
// are created: UpdateContinuousControllerToSetting changes an existing knob but does not make a
// missing one.
void cIPCtlrManagerBase::InitSoftContinuousControllers()
{
    for (UWORD i = 0; i < mNumberOfKnobs; ++i)
    {
        bool usable = false;
        const cIPCtlrContinuousControllerSetting* setting = CurrentKnobSetting(i, &usable);
        // Remembered so that CheckControlsValidity can later see whether the setting has become
        // valid or invalid since the knob was built.
        mKnobUsable[i] = usable ? 1 : 0;
        mKnobDirty[i] = 0;
        mKnobs[i].reset();
        // Without a setting or helpers the slot stays empty, so code that walks mKnobs has to
        // expect null entries.
        if (!setting || !mHelpers)
            continue;
        mKnobs[i] = std::make_unique<cIPCtlrSoftContinuousController>(
            *setting, GetName(), UWORD(PARAMETER_BASE + mKnobValues.mFirst + i), mNamePrefix, this, UBYTE(mType),
            UBYTE(mSlotIndex), UBYTE(i), mHelpers);
        // Comes after the knob is stored, because TellScreenOfKnob passes on whatever mKnobs holds
        // at that moment.
        TellScreenOfKnob(i);
    }
}

// Takes ownership of the three tools and then builds everything that needs them. The setting
// factory must not be null, as it is dereferenced for SetupLayers; null helpers are tolerated and
// leave the knobs unbuilt unless mHelpers is set by other means.
void cIPCtlrManagerBase::BuildWithSoftControlTools(std::unique_ptr<cSoftControlAssignmentHelpers> helpers,
                                                   std::unique_ptr<cSoftControlFactoryBase> controlFactory,
                                                   std::unique_ptr<cSoftSettingFactoryBase> settingFactory)
{
    mOwnHelpers = std::move(helpers);
    mOwnControlFactory = std::move(controlFactory);
    mOwnSettingFactory = std::move(settingFactory);
    if (mOwnHelpers)
        mOwnHelpers->AddShortFXListener(this);
    // The layers come first because the controls and knobs below are built from the settings of
    // the current layer. The control factory must also be in place before InitSoftControls, since
    // without one no switch or LED control is made.
    SetupLayers(mOwnHelpers.get(), *mOwnSettingFactory);
    SetSoftControlFactory(mOwnControlFactory.get());
    InitSoftControls();
    InitSoftContinuousControllers();
}

void cIPCtlrManagerBase::ReleaseSoftControlTools()
{
    // The controls go before the factories and the helpers they were built with.
    DeleteSoftControls();
    // The plain pointer is cleared before the factory it may point to is destroyed. A later update
    // then finds no factory and leaves the control empty instead of calling a deleted object.
    mSoftControlFactory = nullptr;
    mOwnControlFactory.reset();
    // The manager was registered as a listener by BuildWithSoftControlTools and has to be taken
    // off the list while the helpers still exist.
    if (mOwnHelpers)
        mOwnHelpers->RemoveShortFXListener(this);
    mOwnHelpers.reset();
    mHelpers = nullptr;
}

void cIPCtlrManagerBase::DeleteSoftControls()
{
    // Controls darken their LEDs through this manager as they go, so the
    // screens they tell go last.
    for (auto& knob : mKnobs)
        knob.reset();
    // The slots are emptied but the vectors keep their size. Index checks against the number of
    // switches or LEDs therefore still hold afterwards, and the getters return null.
    for (auto& control : mSwitchControls)
        control.reset();
    for (auto& control : mLEDControls)
        control.reset();
    // The screens were handed plain pointers to controls and knobs that have just been destroyed,
    // so they are told null before they go themselves.
    for (auto& screen : mScreens)
    {
        screen->UpperSwitchSoftControlFunctionChanged(nullptr);
        screen->LowerSwitchSoftControlFunctionChanged(nullptr);
        screen->ContinuousControllerFunctionChanged(nullptr, false);
    }
    mScreens.clear();
}

const cSoftSetting* cIPCtlrManagerBase::CurrentSwitchSetting(UWORD index, bool led, bool* usable) const
{
    const cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    if (!layer)
        return nullptr;
    const bool valid = led ? layer->IsSoftLEDSettingValid(index) : layer->IsSoftSwitchSettingValid(index);
    if (usable)
        *usable = valid;
    if (!valid)
        return led ? layer->GetInvalidSoftLEDSetting() : layer->GetInvalidSoftSwitchSetting();
    return led ? layer->GetSoftLEDSetting(index) : layer->GetSoftSwitchSetting(index);
}

const cIPCtlrContinuousControllerSetting* cIPCtlrManagerBase::CurrentKnobSetting(UWORD index, bool* usable) const
{
    const cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    if (!layer)
        return nullptr;
    // The range is tested before the index is narrowed to a byte. Otherwise 256 would turn into 0
    // and pass for the first knob. An index out of range gets the same answer as an invalid
    // setting.
    const bool valid = index < mNumberOfKnobs && layer->IsContinuousControllerSettingValid(UBYTE(index));
    if (usable)
        *usable = valid;
    return valid ? layer->GetContinuousControllerSetting(UBYTE(index)) : layer->GetInvalidContinuousControllerSetting();
}

void cIPCtlrManagerBase::UpdateSoftSwitchToSetting(UWORD index)
{
    if (index >= mNumberOfSwitches)
    {
        KV_ERR("%s - switch %d out of range", GetName(), index);
        return;
    }
    // The old control is destroyed before the new one is created, so what it does on its way out
    // cannot land on top of what the new one sets up. Passing the new control straight to reset
    // would reverse that order.
    mSwitchControls[index].reset();
    // The mark is cleared even if no control gets built below. A missing factory therefore does
    // not cause a new attempt on each tick; the switch has to be marked again.
    mSwitchDirty[index] = 0;
    bool usable = false;
    const cSoftSetting* setting = CurrentSwitchSetting(index, false, &usable);
    mSwitchUsable[index] = usable ? 1 : 0;
    if (setting && mSoftControlFactory)
        mSwitchControls[index].reset(
            mSoftControlFactory->FromSoftSetting(setting, index, false, this, mNamePrefix, mHelpers));
    // Also called when no control was built: the screen then gets null and does not keep the
    // pointer to the destroyed one.
    TellScreenOfSwitch(index);
}

void cIPCtlrManagerBase::UpdateSoftLEDToSetting(UWORD index)
{
    if (index >= mNumberOfLEDs)
    {
        KV_ERR("%s - LED %d out of range", GetName(), index);
        return;
    }
    // Destroyed first for a visible reason too: a control darkens its LED as it goes, and if the
    // new control had already lit it, the LED would end up dark.
    mLEDControls[index].reset();
    mLEDDirty[index] = 0;
    bool usable = false;
    const cSoftSetting* setting = CurrentSwitchSetting(index, true, &usable);
    mLEDUsable[index] = usable ? 1 : 0;
    if (setting && mSoftControlFactory)
        mLEDControls[index].reset(
            mSoftControlFactory->FromSoftSetting(setting, index, true, this, mNamePrefix, mHelpers));
}

// Unlike switches and LEDs, a knob keeps its object and is given the new setting in place. The
// screen is told afterwards in every case, as the function it shows may have changed.
void cIPCtlrManagerBase::UpdateContinuousControllerToSetting(UWORD index)
{
    if (index >= mNumberOfKnobs)
    {
        KV_ERR("%s - knob %d out of range", GetName(), index);
        return;
    }
    bool usable = false;
    const cIPCtlrContinuousControllerSetting* setting = CurrentKnobSetting(index, &usable);
    mKnobUsable[index] = usable ? 1 : 0;
    mKnobDirty[index] = 0;
    if (mKnobs[index] && setting)
        mKnobs[index]->NewSetting(*setting);
    TellScreenOfKnob(index);
}

// Switches are numbered in blocks: one upper switch per strip, one lower switch per strip, then
// the layer switches. With 8 strips and 20 switches, switch 3 is the upper one of screen 3, switch
// 11 the lower one of screen 3, and switch 17 is layer key 1. Switch 19, the last, is reported to
// no screen.
void cIPCtlrManagerBase::TellScreenOfSwitch(UWORD index)
{
    const cSoftControl* control = mSwitchControls[index].get();
    if (index < mNumberOfStrips)
        mScreens[index]->UpperSwitchSoftControlFunctionChanged(control);
    else if (index < 2 * mNumberOfStrips)
        mScreens[index - mNumberOfStrips]->LowerSwitchSoftControlFunctionChanged(control);
    else if (index + 1 < mNumberOfSwitches)
    {
        // Layer keys are spread over the screens from the first one on, so the key number serves
        // both as screen index and as the key told to it. Keys beyond the number of screens are
        // dropped.
        const UWORD key = UWORD(index - 2 * mNumberOfStrips);
        if (key < mScreens.size())
            mScreens[key]->LayerSwitchSoftControlFunctionChanged(control, UBYTE(key));
    }
}

void cIPCtlrManagerBase::TellScreenOfKnob(UWORD index)
{
    // Guards the modulo below against zero strips and the access against screens that are not
    // there.
    if (mNumberOfStrips == 0 || mScreens.empty())
        return;
    // Knobs are numbered row by row, so the remainder gives the strip: with 8 strips, knobs 2 and
    // 10 both belong to screen 2, and IsLowerKnob tells them apart.
    mScreens[index % mNumberOfStrips]->ContinuousControllerFunctionChanged(mKnobs[index].get(), IsLowerKnob(index));
}

// Null means either that the index is out of range or that no control is built in that slot. The
// manager keeps ownership, and a rebuild destroys the control, so callers must not hold on to the
// pointer.
cSoftControl* cIPCtlrManagerBase::GetSoftSwitchControl(UWORD index) const
{
    return index < mSwitchControls.size() ? mSwitchControls[index].get() : nullptr;
}

cSoftControl* cIPCtlrManagerBase::GetSoftLEDControl(UWORD index) const
{
    return index < mLEDControls.size() ? mLEDControls[index].get() : nullptr;
}

cIPCtlrSoftContinuousController* cIPCtlrManagerBase::GetSoftKnob(UWORD index) const
{
    return index < mKnobs.size() ? mKnobs[index].get() : nullptr;
}

cIPCtlrLCDScreenManager* cIPCtlrManagerBase::GetLCDScreenManager(UWORD index) const
{
    return index < mScreens.size() ? mScreens[index].get() : nullptr;
}

// ---- links to the controller ----

void cIPCtlrManagerBase::CreateAssignments(bool remove)
{
    // The same walk makes and removes the links; just this flag differs. Both runs must produce
    // the same pairs of paths and parameters, or links made earlier would be left standing.
    const UBYTE removeFlag = remove ? 1 : 0;
    const char* host = mBBHostName;
    const char* own = GetName();
    char path[cPathSize];
    for (UWORD i = 0; i < mNumberOfSwitches; ++i)
    {
        // The controller's objects are numbered from 1 and the parameters here from 0, so switch 0
        // links to the object ending in 01. For switches the controller's object is the first end
        // of the link and the manager the second; for LEDs it is the other way round.
        UnitPath(path, host, "IP Controller Soft Switch", i + 1);
        CreateAssignmentsUtility(path, PARAMETER_BASE, own, UWORD(PARAMETER_BASE + mSwitchStates.mFirst + i), false,
                                 removeFlag, 1);
    }
    for (UWORD i = 0; i < mNumberOfLEDs; ++i)
    {
        UnitPath(path, host, "IP Controller Soft LED", i + 1);
        CreateAssignmentsUtility(own, UWORD(PARAMETER_BASE + mLEDStates.mFirst + i), path, PARAMETER_BASE, false,
                                 removeFlag, 1);
    }
    for (UWORD i = 0; i < mNumberOfMultiKnobSwitches; ++i)
    {
        UnitPath(path, host, "IP Controller Multi CC Switch", i + 1);
        CreateAssignmentsUtility(path, PARAMETER_BASE, own, UWORD(PARAMETER_BASE + mMultiKnobSwitches.mFirst + i),
                                 false, removeFlag, 1);
    }
    for (UWORD i = 0; i < mNumberOfKnobs; ++i)
    {
        UnitPath(path, host, "IP Controller Continuous Ctlr", i + 1);
        CreateAssignmentsUtility(own, UWORD(PARAMETER_BASE + mKnobValues.mFirst + i), path, PARAMETER_BASE, true,
                                 removeFlag, 1);
    }
    for (UWORD i = 0; i < mNumberOfKnobs; ++i)
    {
        UnitPath(path, host, "IP Controller Continuous Ctlr", i + 1);
        // Value and range of a knob go to the same controller object. They differ in the parameter
        // there: the value links to the base parameter and the range to the one two above it.
        CreateAssignmentsUtility(own, UWORD(PARAMETER_BASE + mKnobRanges.mFirst + i), path, PARAMETER_BASE + 2, false,
                                 removeFlag, 1);
    }
    for (UWORD i = 0; i < mScreens.size(); ++i)
    {
        UnitPath(path, host, "IP Controller LCD Screen", i + 1);
        mScreens[i]->LinkToLCDScreen(path, removeFlag);
    }
    UnitPath(path, host, "IP Controller Brightness Object");
    CreateAssignmentsUtility(own, PARAMETER_BASE + eParamBrightness, path, PARAMETER_BASE, false, removeFlag, 1);
    UnitPath(path, host, "IP Controller Brightness Switch");
    CreateAssignmentsUtility(path, PARAMETER_BASE, own, PARAMETER_BASE + eParamBrightnessSwitch, false, removeFlag, 0);
    // After linking or unlinking, everything is marked and so rebuilt from its settings by the
    // next ControlTick that finds the builder idle.
    SetAllControlsDirty();
}

// ---- ticks: the layer switch and the rebuilds ----

void cIPCtlrManagerBase::ControlTick()
{
    // Links are not pulled from under the builder: wait until it is idle.
    if (gSystemBuilder && gSystemBuilder->IsBusy())
        return;
    // A layer switch can take several ticks. While controls whose settings differ still have
    // links, a tick removes those links and stays on the old layer. The move happens on a tick
    // that finds nothing left to remove. Controls with equal settings on both layers are left
    // alone and keep their links.
    if (mCurrentLayer != mRequestedLayer)
    {
        const cIPCtlrLayerData* current = GetLayer(mCurrentLayer);
        const cIPCtlrLayerData* requested = GetLayer(mRequestedLayer);
        bool removing = false;
        if (current && requested)
        {
            const auto compare = [&](std::vector<std::unique_ptr<cSoftControl>>& controls, std::vector<UBYTE>& dirty,
                                     bool led) {
                for (UWORD i = 0; i < controls.size(); ++i)
                {
                    // A control already marked is going to be rebuilt anyway, so it needs no
                    // comparison.
                    if (dirty[i])
                        continue;
                    const cSoftSetting* from = led ? current->GetSoftLEDSetting(i) : current->GetSoftSwitchSetting(i);
                    const cSoftSetting* to = led ? requested->GetSoftLEDSetting(i) : requested->GetSoftSwitchSetting(i);
                    if (*from == *to)
                        continue;
                    if (controls[i] && controls[i]->AreAssignmentsMade())
                    {
                        controls[i]->CreateAssignments(cRemoveLinks);
                        removing = true;
                    }
                    else
                    {
                        // No links stand in the way here, so the control can be marked at once. If
                        // nothing else needs removing, the layer changes below and the rebuild in
                        // this same tick already uses the new settings.
                        dirty[i] = 1;
                        mControlsDirty = true;
                    }
                }
            };
            compare(mSwitchControls, mSwitchDirty, false);
            compare(mLEDControls, mLEDDirty, true);
            for (UWORD i = 0; i < mNumberOfKnobs; ++i)
            {
                // Knobs do not hold up the switch: they are marked without a check for links,
                // because their object stays and takes the new setting.
                if (!mKnobDirty[i] && *current->GetContinuousControllerSetting(UBYTE(i)) !=
                                          *requested->GetContinuousControllerSetting(UBYTE(i)))
                {
                    mKnobDirty[i] = 1;
                    mControlsDirty = true;
                }
            }
        }
        // Must come before UpdateDirtyControls, which reads its settings through mCurrentLayer. In
        // the other order the marked controls would be rebuilt for the old layer and their marks
        // lost.
        if (!removing)
            mCurrentLayer = mRequestedLayer;
    }
    // Runs on idle ticks without a layer switch as well, and so picks up marks left by new
    // settings, validity checks and configuration changes.
    UpdateDirtyControls();
}

// mControlsDirty sums up the three mark lists and spares an idle tick the walk through them. Code
// that marks a single control must set it too, or the mark waits until something else does.
void cIPCtlrManagerBase::UpdateDirtyControls()
{
    if (!mControlsDirty)
        return;
    for (UWORD i = 0; i < mNumberOfSwitches; ++i)
        if (mSwitchDirty[i])
            UpdateSoftSwitchToSetting(i);
    for (UWORD i = 0; i < mNumberOfLEDs; ++i)
        if (mLEDDirty[i])
            UpdateSoftLEDToSetting(i);
    for (UWORD i = 0; i < mNumberOfKnobs; ++i)
        if (mKnobDirty[i])
            UpdateContinuousControllerToSetting(i);
    mControlsDirty = false;
}

void cIPCtlrManagerBase::SetAllControlsDirty()
{
    mSwitchDirty.assign(mNumberOfSwitches, 1);
    mLEDDirty.assign(mNumberOfLEDs, 1);
    mKnobDirty.assign(mNumberOfKnobs, 1);
    mControlsDirty = true;
}

void cIPCtlrManagerBase::CheckControlsValidity()
{
    const cIPCtlrLayerData* layer = GetLayer(mCurrentLayer);
    if (!layer)
        return;
    for (UWORD i = 0; i < mNumberOfSwitches; ++i)
    {
        if (!mSwitchDirty[i] && mSwitchUsable[i] != (layer->IsSoftSwitchSettingValid(i) ? 1 : 0))
        {
            mSwitchDirty[i] = 1;
            mControlsDirty = true;
        }
    }
    for (UWORD i = 0; i < mNumberOfLEDs; ++i)
    {
        if (!mLEDDirty[i] && mLEDUsable[i] != (layer->IsSoftLEDSettingValid(i) ? 1 : 0))
        {
            mLEDDirty[i] = 1;
            mControlsDirty = true;
        }
    }
    for (UWORD i = 0; i < mNumberOfKnobs; ++i)
    {
        if (!mKnobDirty[i] && mKnobUsable[i] != (layer->IsContinuousControllerSettingValid(UBYTE(i)) ? 1 : 0))
        {
            mKnobDirty[i] = 1;
            mControlsDirty = true;
        }
    }
}

// Called through the listener registration made in BuildWithSoftControlTools. A change here can
// alter which settings are valid, so the marks are renewed and the rebuild is left to the next
// tick.
void cIPCtlrManagerBase::ShortFXSendChanged()
{
    CheckControlsValidity();
}

void cIPCtlrManagerBase::ShortFXReturnChanged()
{
    CheckControlsValidity();
}

// ---- layers and settings ----

void cIPCtlrManagerBase::SetNumberOfLayers(UBYTE layers)
{
    if (layers > cNumberOfLayers)
    {
        KV_ERR("NumberOfLayers is more than the maximum possible value");
        return;
    }
    if (layers == 0)
    {
        KV_ERR("NumberOfLayers is less than the minimum possible value");
        return;
    }
    // Set even if the number turns out to be the same, so an accepted call counts as a change for
    // UpdateCurrentStore. A refused number returns earlier and does not count.
    mChangedSinceTracking = true;
    if (layers == *mBBNumberOfLayers)
        return;
    *mBBNumberOfLayers = layers;
    // Both layers are tested, as a pending switch may aim at a layer that has just gone. Going
    // from 4 layers to 2 while layer 1 is current and layer 3 requested falls back to layer 0.
    if (mCurrentLayer < layers && mRequestedLayer < layers)
        return;
    mCurrentLayer = 0;
    // Setting both at once skips the comparison in ControlTick, since the two are then equal. That
    // is why all controls have to be marked here.
    mRequestedLayer = 0;
    InformCurrentLayer();
    SetAllControlsDirty();
}

void cIPCtlrManagerBase::SetAndInformNumberOfLayers(UBYTE layers)
{
    SetNumberOfLayers(layers);
    // Sent even if the number was refused, so listeners hear about the parameter after every
    // attempt.
    InformParameter(eParamNumberOfLayers);
}

void cIPCtlrManagerBase::InformCurrentLayer()
{
    InformParameter(eParamCurrentLayer);
}

void cIPCtlrManagerBase::LayerChanged(const cKVNetMessage& message)
{
    const UBYTE layer = message.GetDataBufferUBYTE(0);
    if (layer < *mBBNumberOfLayers)
    {
        // The request is just noted; ControlTick makes the move once the builder is idle and the
        // old links are gone. A newer request that arrives before then replaces this one.
        mRequestedLayer = layer;
        InformOtherObjects(message);
        return;
    }
    // The sender asked for a layer not in use: tell it the one in force.
    KV_ERR("%s - layer %d of %d refused", GetName(), layer, *mBBNumberOfLayers);
    mOutMessage.SetLength(1);
    // The requested layer is sent and not the current one, because during a pending switch that is
    // where the manager is heading.
    mOutMessage.SetDataBufferUBYTE(0, mRequestedLayer);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = PARAMETER_BASE + eParamCurrentLayer;
    InformOtherObjects(mOutMessage);
}

void cIPCtlrManagerBase::SetDefaultMixChannel(UBYTE type, UBYTE number)
{
    *mBBDefaultMixType = type;
    *mBBDefaultMixNumber = number;
    mChangedSinceTracking = true;
}

void cIPCtlrManagerBase::SetAndInformDefaultMixChannel(UBYTE type, UBYTE number)
{
    SetDefaultMixChannel(type, number);
    InformParameter(eParamDefaultMixChannel);
}

// Stores a setting in any layer, but marks the control only if that layer is current. Changes to
// other layers show up later, when ControlTick compares the two layers during a switch.
bool cIPCtlrManagerBase::NewSoftSwitchSetting(const cSoftSetting* setting, UBYTE layer, UWORD index)
{
    cIPCtlrLayerData* data = Layer(layer);
    if (!data || !data->NewSoftSwitchSetting(setting, index))
    {
        KV_ERR("%s - switch setting %d of layer %d refused", GetName(), index, layer);
        return false;
    }
    mChangedSinceTracking = true;
    if (layer == mCurrentLayer)
    {
        // The index is not checked here: the layer has accepted it above, and the mark relies on
        // that.
        mSwitchDirty[index] = 1;
        mControlsDirty = true;
    }
    return true;
}

bool cIPCtlrManagerBase::NewSoftLEDSetting(const cSoftSetting* setting, UBYTE layer, UWORD index)
{
    cIPCtlrLayerData* data = Layer(layer);
    if (!data || !data->NewSoftLEDSetting(setting, index))
    {
        KV_ERR("%s - LED setting %d of layer %d refused", GetName(), index, layer);
        return false;
    }
    mChangedSinceTracking = true;
    if (layer == mCurrentLayer)
    {
        mLEDDirty[index] = 1;
        mControlsDirty = true;
    }
    return true;
}

bool cIPCtlrManagerBase::NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UBYTE layer,
                                                        UWORD index)
{
    cIPCtlrLayerData* data = Layer(layer);
    if (!data || !data->NewSoftContinuousControllerSetting(setting, index))
    {
        KV_ERR("%s - knob setting %d of layer %d refused", GetName(), index, layer);
        return false;
    }
    mChangedSinceTracking = true;
    if (layer == mCurrentLayer)
    {
        mKnobDirty[index] = 1;
        mControlsDirty = true;
    }
    return true;
}

void cIPCtlrManagerBase::InformOtherObjectsOfNewSwitchSetting(UBYTE layer, UWORD index)
{
    // Settings are numbered layer by layer. With 20 switches, switch 3 of layer 2 is parameter 2 *
    // 20 + 3 = 43 above the first one. SwitchSettingFromMessage undoes the same sum, so the two
    // must change together.
    if (layer < cNumberOfLayers && index < mNumberOfSwitches)
        InformParameter(UWORD(mSwitchSettings.mFirst + layer * mNumberOfSwitches + index));
}

void cIPCtlrManagerBase::InformOtherObjectsOfNewLEDSetting(UBYTE layer, UWORD index)
{
    if (layer < cNumberOfLayers && index < mNumberOfLEDs)
        InformParameter(UWORD(mLEDSettings.mFirst + layer * mNumberOfLEDs + index));
}

void cIPCtlrManagerBase::InformOtherObjectsOfNewCCSetting(UBYTE layer, UWORD index)
{
    if (layer < cNumberOfLayers && index < mNumberOfKnobs)
        InformParameter(UWORD(mKnobSettings.mFirst + layer * mNumberOfKnobs + index));
}

bool cIPCtlrManagerBase::SwitchSettingFromMessage(UWORD offset, const cKVNetMessage& message)
{
    // The check for zero switches protects the division below.
    if (!mSoftSettingFactory || mNumberOfSwitches == 0)
        return false;
    std::unique_ptr<cSoftSetting> setting(mSoftSettingFactory->FromKVNetMessage(message));
    if (!setting)
        return false;
    // Reverses the numbering used for informing: with 20 switches, offset 43 gives layer 43 / 20 =
    // 2 and switch 43 - 40 = 3.
    const UBYTE layer = UBYTE(offset / mNumberOfSwitches);
    return NewSoftSwitchSetting(setting.get(), layer, UWORD(offset - layer * mNumberOfSwitches));
}

bool cIPCtlrManagerBase::LEDSettingFromMessage(UWORD offset, const cKVNetMessage& message)
{
    if (!mSoftSettingFactory || mNumberOfLEDs == 0)
        return false;
    std::unique_ptr<cSoftSetting> setting(mSoftSettingFactory->FromKVNetMessage(message));
    if (!setting)
        return false;
    const UBYTE layer = UBYTE(offset / mNumberOfLEDs);
    return NewSoftLEDSetting(setting.get(), layer, UWORD(offset - layer * mNumberOfLEDs));
}

bool cIPCtlrManagerBase::ContinuousControllerSettingFromMessage(const cKVNetMessage& message)
{
    // This one receives the whole message and works out the offset itself, so it also checks that
    // the method lies in the knob settings. The subtraction below would otherwise give a
    // meaningless offset.
    if (mNumberOfKnobs == 0 || !mKnobSettings.Contains(UWORD(message.mMethod - PARAMETER_BASE)))
        return false;
    // Exactly one setting: 10 bytes of version 1 or 11 of version 2.
    std::unique_ptr<cIPCtlrContinuousControllerSetting> setting(cIPCtlrCCSettingUtility::FromWholeMessage(message));
    if (!setting)
        return false;
    const UWORD offset = UWORD(message.mMethod - PARAMETER_BASE - mKnobSettings.mFirst);
    const UBYTE layer = UBYTE(offset / mNumberOfKnobs);
    return NewContinuousControllerSetting(setting.get(), layer, UWORD(offset - layer * mNumberOfKnobs));
}

void cIPCtlrManagerBase::SetContinuousControllerRange(UWORD knob, UWORD minimum, UWORD maximum, bool flag)
{
    if (knob >= mNumberOfKnobs)
    {
        KV_ERR("%s - range of knob %d out of range", GetName(), knob);
        return;
    }
    // Two words and a flag byte: minimum at 0, maximum at 2, flag at 4. The range is sent out but
    // not stored here. The manager is the source of ranges, so DynamicRangeMessage refuses one
    // that comes in.
    mOutMessage.SetLength(5);
    mOutMessage.SetDataBufferUWORD(0, minimum);
    mOutMessage.SetDataBufferUWORD(2, maximum);
    mOutMessage.SetDataBufferUBYTE(4, flag ? 1 : 0);
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = UWORD(PARAMETER_BASE + mKnobRanges.mFirst + knob);
    InformOtherObjects(mOutMessage);
}

void cIPCtlrManagerBase::SetLEDState(UWORD index, eRGBLEDColours colour)
{
    if (index >= mNumberOfLEDs)
    {
        KV_ERR("LEDIndex %d out of bounds", index);
        return;
    }
    if (colour < eRGBLEDOff || colour >= cNumberOfRGBLEDColours)
    {
        KV_ERR("%s - LED %d colour %d refused", GetName(), index, colour);
        return;
    }
    // Stored before informing, because InformParameter is given a parameter number and no value.
    mLEDColours[index] = static_cast<UBYTE>(colour);
    InformParameter(static_cast<UWORD>(mLEDStates.mFirst + index));
    // LEDs follow the switch numbering: with 8 strips, LED 2 is the upper one of screen 2 and LED
    // 10 the lower one of screen 2. LEDs from 16 on have no place on a screen.
    if (index < mNumberOfStrips && index < mScreens.size())
        mScreens[index]->UpperLEDStateChanged(colour);
    else if (index < 2 * mNumberOfStrips && std::size_t(index - mNumberOfStrips) < mScreens.size())
        mScreens[index - mNumberOfStrips]->LowerLEDStateChanged(colour);
}

void cIPCtlrManagerBase::ContinuousControllerValueChanged(const cKVNetMessage& message)
{
    // The knob's index as an 8-bit number, then checked against the knobs there are.
    const UBYTE knob = UBYTE(message.mMethod - PARAMETER_BASE - mKnobValues.mFirst);
    if (knob >= mNumberOfKnobs || !RequirePayload(message, 2, "Knob value"))
    {
        KV_ERR("%s - knob value %d refused", GetName(), knob);
        return;
    }
    const UWORD value = message.GetDataBufferUWORD(0);
    // True just for a knob turned on the controller itself, which needs a known unit connection.
    // Values from elsewhere are shown and stored but not copied to other knobs, so a copied value
    // does not set off another round.
    const bool fromUnit = mUnitConnectionId != KVNet::cNoConnection && message.mConnectionId == mUnitConnectionId;
    const bool lower = IsLowerKnob(knob);
    mKnobLastValues[knob] = value;
    if (!mScreens.empty())
        mScreens[knob % mNumberOfStrips]->ContinuousControllerValueChanged(value, fromUnit, lower);

    // Knobs set to the same function and channels follow a knob turned on the unit.
    const cIPCtlrContinuousControllerSetting* setting = CurrentKnobSetting(knob);
    if (!setting || !fromUnit || setting->GetFunction() == eIPCtlrCCUnused)
        return;
    for (UWORD other = 0; other < mNumberOfKnobs; ++other)
    {
        const cIPCtlrContinuousControllerSetting* otherSetting = CurrentKnobSetting(other);
        if (other == knob || !otherSetting || *otherSetting != *setting)
            continue;
        if (other < mNumberOfStrips && other < mScreens.size())
            mScreens[other]->ContinuousControllerValueChanged(value, false, lower);
        mKnobLastValues[other] = value;
        // The copy is stored first and then announced under the other knob's own parameter, which
        // is also the one CreateAssignments links to the controller.
        InformParameter(UWORD(mKnobValues.mFirst + other));
    }
}

void cIPCtlrManagerBase::LCDViewSwitchPressed(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "LCD view"))
        return;
    mCurrentLCDView = message.GetDataBufferUBYTE(0) != 0;
    for (auto& screen : mScreens)
        screen->CurrentViewChanged(mCurrentLCDView ? eLCDViewChannel : eLCDViewKeys);
}

void cIPCtlrManagerBase::BrightnessSwitchPressed(bool pressed)
{
    // The release is ignored, so one press makes one step.
    if (pressed)
        StepBrightness();
}

// Counts up and wraps to zero after the maximum: if the maximum were 4, level 3 would go to 4 and
// level 4 to 0.
void cIPCtlrManagerBase::StepBrightness()
{
    *mBBBrightnessLevel = static_cast<UWORD>((GetBrightnessLevel() + 1) % (cMaxBrightnessLevel + 1));
    mChangedSinceTracking = true;
    InformOtherObjectsOfBrightnessValue();
}

void cIPCtlrManagerBase::InformOtherObjectsOfBrightnessValue()
{
    InformParameter(eParamBrightness);
}

void cIPCtlrManagerBase::MultiCCSwitchStateChanged(UWORD index, bool pressed)
{
    if (index < mNumberOfMultiKnobSwitches && index < mScreens.size())
        mScreens[index]->RotarySwitchStateChanged(pressed);
}

// Handles the parameters whose numbers depend on how many switches, LEDs and knobs there are. True
// means that the parameter belongs to one of these ranges, even if the message was refused; false
// leaves it to the caller.
bool cIPCtlrManagerBase::DynamicRangeMessage(cKVNetMessage& message)
{
    const UWORD parameter = UWORD(message.mMethod - PARAMETER_BASE);
    if (mSwitchStates.Contains(parameter))
    {
        if (!RequirePayload(message, 1, "Soft switch state"))
            return true;
        if (cSoftControl* control = mSwitchControls[parameter - mSwitchStates.mFirst].get())
            control->SwitchStateChanged(message.GetDataBufferUBYTE(0) != 0);
        // A switch state is passed on even if no control is built for the switch. Settings, in
        // contrast, are passed on just when they were accepted, so others do not take up one that
        // was refused here.
        InformOtherObjects(message);
        return true;
    }
    if (mSwitchSettings.Contains(parameter))
    {
        if (SwitchSettingFromMessage(UWORD(parameter - mSwitchSettings.mFirst), message))
            InformOtherObjects(message);
        return true;
    }
    if (mLEDSettings.Contains(parameter))
    {
        if (LEDSettingFromMessage(UWORD(parameter - mLEDSettings.mFirst), message))
            InformOtherObjects(message);
        return true;
    }
    if (mMultiKnobSwitches.Contains(parameter))
    {
        if (RequirePayload(message, 1, "Multi knob switch"))
            MultiCCSwitchStateChanged(UWORD(parameter - mMultiKnobSwitches.mFirst), message.GetDataBufferUBYTE(0) != 0);
        return true;
    }
    if (mKnobValues.Contains(parameter))
    {
        if (!RequirePayload(message, 2, "Knob value"))
            return true;
        ContinuousControllerValueChanged(message);
        InformOtherObjects(message);
        return true;
    }
    if (mKnobRanges.Contains(parameter))
    {
        KV_ERR("Mgr is master of ranges - should not get this message");
        return true;
    }
    if (mKnobSettings.Contains(parameter))
    {
        if (ContinuousControllerSettingFromMessage(message))
            InformOtherObjects(message);
        return true;
    }
    return false;
}

// ---- stored status ----

void cIPCtlrManagerBase::GetStatus(const cKVNetMessage& request)
{
    // Built in two passes, first the length and then the contents. Both must visit the same
    // settings in the same number, or the packed data would not fit the length set. Layers beyond
    // the number in use are not stored.
    const UBYTE layers = GetNumberOfLayers();
    UWORD length = cStatusHeaderLength;
    for (UBYTE l = 0; l < layers; ++l)
    {
        const cIPCtlrLayerData* layer = GetLayer(l);
        if (!layer)
        {
            ReplyFail(request);
            return;
        }
        for (UWORD i = 0; i < mNumberOfSwitches; ++i)
            length = UWORD(length + layer->GetSoftSwitchSetting(i)->GetSizeofData());
        for (UWORD i = 0; i < mNumberOfLEDs; ++i)
            length = UWORD(length + layer->GetSoftLEDSetting(i)->GetSizeofData());
        length = UWORD(length + mNumberOfKnobs * cIPCtlrContinuousControllerSetting::cMessageSize);
    }
    mOutMessage.SetLength(length);
    // The header is version, number of layers, mix channel type, mix channel number and then
    // brightness as a word at 4. SetStatus reads the fields in this order, so a change to one side
    // needs the same change on the other.
    mOutMessage.SetDataBufferUBYTE(0, cStatusVersion);
    mOutMessage.SetDataBufferUBYTE(1, layers);
    mOutMessage.SetDataBufferUBYTE(2, *mBBDefaultMixType);
    mOutMessage.SetDataBufferUBYTE(3, *mBBDefaultMixNumber);
    mOutMessage.SetDataBufferUWORD(4, *mBBBrightnessLevel);
    UWORD position = cStatusHeaderLength;
    for (UBYTE l = 0; l < layers; ++l)
    {
        const cIPCtlrLayerData* layer = GetLayer(l);
        // Within a layer the order is switches, LEDs, knobs, as SetStatus expects. PackMessage
        // moves the position on, so each setting starts where the last one ended.
        for (UWORD i = 0; i < mNumberOfSwitches; ++i)
            layer->GetSoftSwitchSetting(i)->PackMessage(mOutMessage, position);
        for (UWORD i = 0; i < mNumberOfLEDs; ++i)
            layer->GetSoftLEDSetting(i)->PackMessage(mOutMessage, position);
        for (UWORD i = 0; i < mNumberOfKnobs; ++i)
            layer->GetContinuousControllerSetting(UBYTE(i))->PackMessage(mOutMessage, position);
    }
    mOutMessage.mConnectionId = request.mConnectionId;
    mOutMessage.mDestination = request.mSource;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mOutMessage);
}

void cIPCtlrManagerBase::SetStatus(const cKVNetMessage& message)
{
    if (!RequirePayload(message, cStatusHeaderLength, "IP controller status"))
        return;
    cKVNetReader in(message);
    const UBYTE version = in.Byte();
    if (version != cStatusVersion)
    {
        KV_ERR("Version number mismatch, Version  = %d", version);
        return;
    }
    if (!mSoftSettingFactory || !GetLayer(0))
        return;
    // Read the whole status before anything of it is applied: one setting
    // that does not read leaves everything as it was.
    const UBYTE statusLayers = in.Byte();
    // A layer count outside the allowed range is replaced by the number in use for reading the
    // settings. A status that claims 0 layers while 2 are in use is read as 2 layers, and
    // SetNumberOfLayers later refuses the 0 and leaves the 2 in force.
    const UBYTE layers = statusLayers >= 1 && statusLayers <= cNumberOfLayers ? statusLayers : GetNumberOfLayers();
    UBYTE mixType = in.Byte();
    UBYTE mixNumber = in.Byte();
    const UWORD brightness = in.Word();
    std::vector<sLayerSettings> read(layers);
    UWORD position = cStatusHeaderLength;
    for (sLayerSettings& layer : read)
    {
        if (!mSoftSettingFactory->FromKVNetMessage(message, position, mNumberOfSwitches, layer.mSwitches) ||
            !mSoftSettingFactory->FromKVNetMessage(message, position, mNumberOfLEDs, layer.mLEDs))
        {
            KV_ERR("%s - status refused: a switch or LED setting does not read", GetName());
            return;
        }
        for (UWORD i = 0; i < mNumberOfKnobs; ++i)
        {
            std::unique_ptr<cIPCtlrContinuousControllerSetting> knob(
                cIPCtlrCCSettingUtility::FromKVNetMessage(message, position));
            if (!knob)
            {
                KV_ERR("%s - status refused: knob setting %d does not read", GetName(), i);
                return;
            }
            layer.mKnobs.push_back(std::move(knob));
        }
    }
    // Extra bytes are reported but do not stop the status, since by now all the settings have been
    // read.
    if (position != message.mLength)
        KV_ERR("%s - status has %d bytes after its settings", GetName(), message.mLength - position);

    // First of the changes, because it may send the manager back to layer 0. The settings applied
    // below are marked for rebuilding by comparison with the current layer, which must be settled
    // by then.
    SetNumberOfLayers(statusLayers);
    InformParameter(eParamNumberOfLayers);
    // The stored mix channel may not exist in the present mixer configuration. It is then replaced
    // by none and not kept as a dangling choice.
    if (!DefaultMixChannelExists(mixType, mixNumber))
    {
        mixType = eChannelStripNone;
        mixNumber = 0;
    }
    SetAndInformDefaultMixChannel(mixType, mixNumber);
    if (brightness > cMaxBrightnessLevel)
        KV_ERR("%s - brightness level %d refused", GetName(), brightness);
    else
        *mBBBrightnessLevel = brightness;
    // Sent after a refused level as well; the old level is then still in force.
    InformOtherObjectsOfBrightnessValue();

    for (UBYTE l = 0; l < layers; ++l)
    {
        const cIPCtlrLayerData* layer = GetLayer(l);
        for (UWORD i = 0; i < mNumberOfSwitches; ++i)
        {
            // Settings equal to the present ones are skipped, which spares their controls a
            // rebuild and the listeners a message. The others go through the same entry point as
            // single settings and are announced once accepted.
            if (*read[l].mSwitches[i] != *layer->GetSoftSwitchSetting(i) &&
                NewSoftSwitchSetting(read[l].mSwitches[i].get(), l, i))
                InformOtherObjectsOfNewSwitchSetting(l, i);
        }
        for (UWORD i = 0; i < mNumberOfLEDs; ++i)
        {
            if (*read[l].mLEDs[i] != *layer->GetSoftLEDSetting(i) && NewSoftLEDSetting(read[l].mLEDs[i].get(), l, i))
                InformOtherObjectsOfNewLEDSetting(l, i);
        }
        for (UWORD i = 0; i < mNumberOfKnobs; ++i)
        {
            if (*read[l].mKnobs[i] != *layer->GetContinuousControllerSetting(UBYTE(i)) &&
                NewContinuousControllerSetting(read[l].mKnobs[i].get(), l, i))
                InformOtherObjectsOfNewCCSetting(l, i);
        }
    }
    mChangedSinceTracking = true;
}

void cIPCtlrManagerBase::UpdateCurrentStore(const cKVNetMessage& request)
{
    // While changes are tracked, a failure reply tells the asker that nothing has changed since
    // tracking was last set. Without tracking the full status is sent each time. Sending it does
    // not clear the change flag; SetTrackingChanges does.
    if (mTrackingChanges && !mChangedSinceTracking)
        ReplyFail(request);
    else
        GetStatus(request);
}

void cIPCtlrManagerBase::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!RequirePayload(message, 1, "Tracking changes"))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    // Turning tracking on or off starts a new period, so changes made before it no longer count.
    mChangedSinceTracking = false;
}

void cIPCtlrManagerBase::Reset()
{
    mChangedSinceTracking = true;
    SetTargetHostName("");
    ResetSoftSettings();
    // Both layers are set before the count drops to 1, so SetNumberOfLayers finds them in range
    // and does not announce the layer a second time. The controls are already marked by
    // ResetSoftSettings.
    mCurrentLayer = 0;
    mRequestedLayer = 0;
    InformCurrentLayer();
    SetAndInformNumberOfLayers(1);
}

void cIPCtlrManagerBase::ResetSoftSettings()
{
    if (mType != eIPControllerLumbra && mType != eIPControllerFennix)
    {
        KV_ERR("Invalid Manager type");
        return;
    }
    const cUnusedSoftSetting unused(eRGBLEDOff);
    const cIPCtlrLCDViewSoftSetting lcdView(eSoftFunctionIPCtlrLCDView, eRGBLEDWhite);
    const cIPCtlrContinuousControllerSetting blank;
    // Covers every possible layer and not just those in use, so a layer added later starts out
    // blank and not with old settings.
    for (UBYTE l = 0; l < cNumberOfLayers; ++l)
    {
        cIPCtlrLayerData* layer = Layer(l);
        if (!layer)
            continue;
        for (UWORD i = 0; i < mNumberOfSwitches; ++i)
        {
            // The switch with the LCD view index keeps a working function, and the LED of the same
            // index gets the matching setting below; the rest become unused. The cast gives both
            // branches the common base type that the conditional needs.
            layer->NewSoftSwitchSetting(i == mLCDViewSwitchIndex ? static_cast<const cSoftSetting*>(&lcdView) : &unused,
                                        i);
            InformOtherObjectsOfNewSwitchSetting(l, i);
        }
        for (UWORD i = 0; i < mNumberOfLEDs; ++i)
        {
            layer->NewSoftLEDSetting(i == mLCDViewSwitchIndex ? static_cast<const cSoftSetting*>(&lcdView) : &unused,
                                     i);
            InformOtherObjectsOfNewLEDSetting(l, i);
        }
        for (UWORD i = 0; i < mNumberOfKnobs; ++i)
        {
            layer->NewSoftContinuousControllerSetting(&blank, i);
            InformOtherObjectsOfNewCCSetting(l, i);
        }
    }
    // The settings went straight to the layer data, past the methods that mark single controls, so
    // everything is marked at the end.
    SetAllControlsDirty();
}

// ---- configuration changes ----

bool cIPCtlrManagerBase::DefaultMixChannelExists(UBYTE type, UBYTE number) const
{
    // Without helpers there is no configuration to ask. Answering true keeps the stored choice
    // instead of discarding it unchecked.
    if (!mHelpers)
        return true;
    return mHelpers->GetMixerConfiguration().DoesMixChannelExist(static_cast<eChannelStripType>(type), number);
}

void cIPCtlrManagerBase::CheckDefaultMixChannel()
{
    if (DefaultMixChannelExists(*mBBDefaultMixType, *mBBDefaultMixNumber))
        return;
    SetAndInformDefaultMixChannel(eChannelStripNone, 0);
}

// An input change may carry a postponed mixer change with it. While that is pending, a control
// that depends on the mixer alone counts as affected too.
bool cIPCtlrManagerBase::DependsOnConfiguration(const cSoftControl& control, bool input) const
{
    if (!input)
        return control.MixerConfigurationDependent();
    return control.InputConfigurationDependent() || (mMixerChangePending && control.MixerConfigurationDependent());
}

bool cIPCtlrManagerBase::DependsOnConfiguration(const cIPCtlrSoftContinuousController& knob, bool input) const
{
    if (!input)
        return knob.MixerConfigurationDependent();
    return knob.InputConfigurationDependent() || (mMixerChangePending && knob.MixerConfigurationDependent());
}

void cIPCtlrManagerBase::RemoveConfigurationDependentKnobLinks(bool input)
{
    // Removed while the helpers still name the old configuration's objects.
    for (auto& knob : mKnobs)
        if (knob && DependsOnConfiguration(*knob, input))
            knob->ConfigureFromSetting(1);
}

// Expects the helpers to hold the new configuration already. Switch and LED controls that depend
// on it are marked for the next tick and the others are just notified, while dependent knobs are
// linked again at once.
void cIPCtlrManagerBase::UpdateToConfiguration(bool input)
{
    const auto update = [&](std::vector<std::unique_ptr<cSoftControl>>& controls, std::vector<UBYTE>& dirty) {
        for (UWORD i = 0; i < controls.size(); ++i)
        {
            if (!controls[i])
                continue;
            if (DependsOnConfiguration(*controls[i], input))
            {
                dirty[i] = 1;
                mControlsDirty = true;
                // A marked control will be replaced, so it is not notified as well.
                continue;
            }
            if (!input || mMixerChangePending)
                controls[i]->MixerConfigurationChanged();
            if (input)
                controls[i]->InputConfigurationChanged();
        }
    };
    update(mSwitchControls, mSwitchDirty);
    update(mLEDControls, mLEDDirty);
    for (UWORD i = 0; i < mNumberOfKnobs; ++i)
    {
        if (!mKnobs[i] || !DependsOnConfiguration(*mKnobs[i], input))
            continue;
        mKnobs[i]->ConfigureFromSetting(0);
        TellScreenOfKnob(i);
    }
    // Done when the mixer configuration is part of this change, since the default mix channel may
    // have disappeared with it.
    if (!input || mMixerChangePending)
        CheckDefaultMixChannel();
}

void cIPCtlrManagerBase::UpdateToMixerConfig(const sMixerConfigurationSettings& configuration,
                                             bool furtherChangesPending)
{
    // If more is to come, the configuration given here is not used at all. The input change brings
    // its own copy and sees from this flag that it has to apply it.
    mMixerChangePending = furtherChangesPending;
    // Taken up with the input configuration change that follows.
    if (mMixerChangePending)
        return;
    // The order is fixed: remove links under the old names, update the helpers, then link and mark
    // under the new ones. Validity is checked last, so it is judged against the new configuration.
    RemoveConfigurationDependentKnobLinks(false);
    if (mHelpers)
        mHelpers->MixerConfigurationChanged(configuration);
    UpdateToConfiguration(false);
    CheckControlsValidity();
}

void cIPCtlrManagerBase::UpdateToInputConfigAndOptionalyMixerConfig(const sInputConfigurationSettings& input,
                                                                    const sMixerConfigurationSettings& mixer)
{
    RemoveConfigurationDependentKnobLinks(true);
    if (mHelpers)
    {
        mHelpers->InputConfigurationChanged(input);
        // The mixer configuration is applied just when UpdateToMixerConfig postponed it; otherwise
        // the helpers already have the current one.
        if (mMixerChangePending)
            mHelpers->MixerConfigurationChanged(mixer);
    }
    UpdateToConfiguration(true);
    // Cleared only after UpdateToConfiguration, which still reads it to pick the dependent
    // controls and to decide on the mix channel check. Clearing it earlier would leave knobs that
    // depend on the mixer alone without the links removed above.
    mMixerChangePending = false;
    CheckControlsValidity();
}
