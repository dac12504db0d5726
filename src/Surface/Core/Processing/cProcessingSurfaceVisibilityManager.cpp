/*
 * Works out, for one selected channel, which preamp, filter and EQ controls are live, and sends
 * each answer to the actuator as an enable or disable call. UpdateSurfaceControls is the way in:
 * it settles the EQ first through UpdateEQ, then has FrontEndOf compute gain, trim and filter
 * flags and passes them to the switch/LED and rotary sides alike. Permissions are looked up afresh
 * on each update and no result is kept, so a change of user or channel shows only after another
 * call.
 */
#include "Surface/Core/Processing/cProcessingSurfaceVisibilityManager.h"

#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Processing/cPreAmpOptionDiscovery.h"
#include "Surface/Core/Root/iSurfaceUserPermissions.h"
#include "ZEMCommon/Services/eUserPermissions.h"

// A null actuator or source is logged but does not stop construction; the methods that use them
// test for null themselves. The permissions pointer falls back to the shared login object, which
// is why Permitted can use it without a test.
cProcessingSurfaceVisibilityManager::cProcessingSurfaceVisibilityManager(
    cProcessingSurfaceVisibilityActuatorInterface* actuator, const iProcessingChannelSources* sources,
    const cPreAmpOptionDiscovery* preAmpOptions, const iSurfaceUserPermissions* permissions)
    : mActuator(actuator)
    , mSources(sources)
    , mPreAmpOptions(preAmpOptions)
    , mPermissions(permissions ? permissions : &cSurfaceLoginPermissions::Shared())
{
    if (!mActuator || !mSources)
        KV_ERR("NULL pointer in ProcessingSurface Visibility Manager");
}

// Takes an int so that FrontEndOf can start from -1, a value meaning no permission has been
// picked. That -1 must not arrive here, since it would be cast to the enum as it is.
bool cProcessingSurfaceVisibilityManager::Permitted(int permission) const
{
    return mPermissions->GetCurrentUserPermission(static_cast<eUserPermissions>(permission));
}

// Without sources the answer is no, so the gain controls stay off rather than being enabled for an
// unknown channel.
bool cProcessingSurfaceVisibilityManager::HasMicPre(eAudioChannelType type, UBYTE number) const
{
    return mSources && mSources->HasChannelGotMicPre(type, number);
}

bool cProcessingSurfaceVisibilityManager::HasTrim(eAudioChannelType type, UBYTE number) const
{
    return mSources && mSources->HasChannelGotTrim(type, number);
}

// A null mapper counts as a channel without a mic preamp.
bool cMapperChannelSources::HasChannelGotMicPre(eAudioChannelType type, UBYTE number) const
{
    return mMapper && mMapper->HasChannelGotMicPre(type, number);
}

bool cMapperChannelSources::HasChannelGotTrim(eAudioChannelType type, UBYTE number) const
{
    return mMapper && mMapper->HasChannelGotTrim(type, number);
}

// Groups follow the input EQ permission, while auxes, main and matrices follow the mix one. A
// strip type not listed is refused whoever is logged in, and UpdateEQ relies on that to switch the
// EQ off for strips without a processing section.
bool cProcessingSurfaceVisibilityManager::CurrentChannelHasEQPermission(eChannelStripType strip) const
{
    switch (strip)
    {
    case eChannelStripInput:
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        return Permitted(eUserPermissionInputEQ);
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        return Permitted(eUserPermissionMixPEQ);
    case eChannelStripFXReturn:
        return Permitted(eUserPermissionFXParameters);
    default:
        return false;
    }
}

// Uses mActuator without a null test, so it may only run after the check in UpdateSurfaceControls.
void cProcessingSurfaceVisibilityManager::UpdateEQ(eChannelStripType strip, eParametricEqType lowestBand,
                                                   eParametricEqType highestBand)
{
    if (!CurrentChannelHasEQPermission(strip))
    {
        mActuator->EnableSwitchLEDPEQControls(false);
        mActuator->EnableRotaryPEQControls(false);
        return;
    }
    // The section-wide calls go first so that the band calls below have the last word on the outer
    // bands. With a low shelf at the bottom and a bell at the top, LF ends with width off and gain
    // on, and HF with both on.
    mActuator->EnableSwitchLEDPEQControls(true);
    mActuator->EnableRotaryPEQControls(true);
    switch (lowestBand)
    {
    case ePEQTypeBell:
        mActuator->EnablePEQLFWidthControl(true);
        mActuator->EnablePEQLFGainControl(true);
        break;
    case ePEQTypeLowShelf:
        mActuator->EnablePEQLFWidthControl(false);
        mActuator->EnablePEQLFGainControl(true);
        break;
    // A pass filter uses neither width nor gain here, so both go off; a shelf loses only its
    // width.
    case ePEQTypeHighPass:
        mActuator->EnablePEQLFWidthControl(false);
        mActuator->EnablePEQLFGainControl(false);
        break;
    default:
        KV_ERR("Unsupported EQ type");
        break;
    }
    switch (highestBand)
    {
    case ePEQTypeBell:
        mActuator->EnablePEQHFWidthControl(true);
        mActuator->EnablePEQHFGainControl(true);
        break;
    case ePEQTypeHighShelf:
        mActuator->EnablePEQHFWidthControl(false);
        mActuator->EnablePEQHFGainControl(true);
        break;
    case ePEQTypeLowPass:
        mActuator->EnablePEQHFWidthControl(false);
        mActuator->EnablePEQHFGainControl(false);
        break;
    default:
        KV_ERR("Unsupported EQ type");
        break;
    }
}

// Fills the flags from all-false defaults, so whatever is not explicitly granted stays off. An FX
// return takes the default branch and gets no gain, trim or filters, although UpdateEQ may still
// enable its EQ.
cProcessingSurfaceVisibilityManager::sFrontEnd cProcessingSurfaceVisibilityManager::FrontEndOf(eAudioChannelType type,
                                                                                               eChannelStripType strip,
                                                                                               UBYTE number) const
{
    sFrontEnd result;
    int preampPermission = -1;
    switch (strip)
    {
    case eChannelStripInput:
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        preampPermission = eUserPermissionPreamp;
        break;
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
        preampPermission = eUserPermissionMixExtIp;
        break;
    default:
        return result;
    }
    if (Permitted(preampPermission))
    {
        // An input whose trim the rack puts on the surface keeps its gain
        // controls off.
        const bool trimOnSurface =
            strip == eChannelStripInput && mPreAmpOptions && mPreAmpOptions->GetInputPreAmpTrimOnSurface(number);
        // For a permitted input with both a mic preamp and a trim, trimOnSurface true gives gain
        // off and trim on; false gives both on.
        result.mGain = HasMicPre(type, number) && !trimOnSurface;
        result.mTrim = HasTrim(type, number);
    }
    // Independent of the preamp permission: a user with input EQ rights but no preamp rights still
    // gets the filters. Groups get none, even though they share the input EQ permission.
    result.mFilters = strip == eChannelStripInput && Permitted(eUserPermissionInputEQ);
    return result;
}

void cProcessingSurfaceVisibilityManager::UpdateSurfaceControls(eAudioChannelType type, eChannelStripType strip,
                                                                UBYTE number, eParametricEqType lowestBand,
                                                                eParametricEqType highestBand)
{
    if (!mActuator)
        return;
    UpdateEQ(strip, lowestBand, highestBand);
    const sFrontEnd frontEnd = FrontEndOf(type, strip, number);
    switch (strip)
    {
    case eChannelStripInput:
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
    // Must stay in this list although its front-end flags are all false: the default branch would
    // also turn off the rotary EQ that UpdateEQ may just have enabled.
    case eChannelStripFXReturn:
        mActuator->EnableSwitchLEDPreAmpControls(frontEnd.mGain);
        mActuator->EnableRotaryPreAmpGainControl(frontEnd.mGain);
        mActuator->EnableSwitchLEDPreAmpTrimControls(frontEnd.mTrim);
        mActuator->EnableRotaryPreAmpTrimControl(frontEnd.mTrim);
        mActuator->EnableSwitchLEDHPFControls(frontEnd.mFilters);
        mActuator->EnableRotaryHPFControls(frontEnd.mFilters);
        mActuator->EnableSwitchLEDLPFControls(frontEnd.mFilters);
        mActuator->EnableRotaryLPFControls(frontEnd.mFilters);
        break;
    default:
        // A channel without a processing section (a DCA, a MIDI strip, none).
        mActuator->EnableSwitchLEDPreAmpControls(false);
        mActuator->EnableSwitchLEDPreAmpTrimControls(false);
        mActuator->EnableSwitchLEDHPFControls(false);
        mActuator->EnableSwitchLEDLPFControls(false);
        mActuator->EnableRotaryPreAmpGainControl(false);
        mActuator->EnableRotaryPreAmpTrimControl(false);
        mActuator->EnableRotaryHPFControls(false);
        mActuator->EnableRotaryLPFControls(false);
        mActuator->EnableRotaryPEQControls(false);
        break;
    }
}
