/*
 * Lets the base do its work on connection and mix selection, then overwrites the display with
 * neutral values through ShowBlank. Key presses are answered with off, and custom rotary turns are
 * dropped.
 */
#include "Surface/Core/Strips/cStripUnusedChannel.h"

#include "Surface/Core/Strips/cChannelListener.h"

cStripUnusedChannel::cStripUnusedChannel(const char* name, sStripConfig config, iChannelStripManager* manager,
                                         const iSurfaceEngineView* engine)
    : cChannelStripControl(name, cNumberOfBaseParameters, false, config, manager, engine)
{
    // Its fader drives nothing.
    SetFaderControlsOwnLevel(false);
}

void cStripUnusedChannel::ShowBlank(cChannelListener* listener)
{
    // Expects a non-null listener: Connect checks for null first, and SelectMixChannel takes its
    // listeners from the control's own list.
    listener->SetMixChannelIcon(eChannelStripMain);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(SHIFT_MODE_NONE);
    // The fader goes to the level the control holds, not to a fixed 0 as the rotaries do.
    listener->SetFader(GetMainLevel());
    listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    listener->SetGainRotary(0);
    listener->SetPanRotary(0);
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
        listener->SetCustomRotaryValue(static_cast<eCustomRotaryId>(i), 0);
    listener->SetPreIcon(false);
    listener->SetPrePostMode(SHIFT_MODE_NONE);
}

void cStripUnusedChannel::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    // The base goes first, so the blank values replace whatever it has shown.
    cChannelStripControl::Connect(listener);
    ShowBlank(listener);
    listener->SetText("");
}

void cStripUnusedChannel::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    cChannelStripControl::SelectMixChannel(type, number, mixIndex);
    // A selection concerns every connected listener, so all are blanked again after the base has
    // handled it.
    for (cChannelListener* listener : GetListeners())
        ShowBlank(listener);
}

void cStripUnusedChannel::SurfaceMute(bool /*on*/, cChannelListener* listener)
{
    // The request is not stored or sent; the listener is only told that mute is off, so its key
    // does not stay lit.
    if (listener)
        listener->SetMute(false);
}

void cStripUnusedChannel::SurfacePAFL(bool /*on*/, cChannelListener* listener)
{
    if (listener)
        listener->SetPAFL(false);
}

void cStripUnusedChannel::SurfaceSceneSafe(bool /*on*/, cChannelListener* listener)
{
    if (listener)
        listener->SetMix(false);
}

// Unlike the key handlers, this sends no value back to the listener.
void cStripUnusedChannel::SurfaceCustomRotaryValue(eCustomRotaryId /*id*/, UWORD /*value*/,
                                                   cChannelListener* /*listener*/)
{
}
