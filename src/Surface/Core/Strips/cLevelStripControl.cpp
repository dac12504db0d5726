/*
 * Keeps the rotary, bar, keys and text of a level-only strip in step with its own main level.
 * ShowRotary works out the whole rotary display from the manager's current function, for one new
 * listener on Connect or for all of them on RotaryFunctionChange. NewRotaryMode instead handles a
 * mode change of one custom rotary, which need not be the selected one. The rotary's type, name
 * and colour are held by the strip, so they are set before being sent to listeners.
 */
#include "Surface/Core/Strips/cLevelStripControl.h"

#include "KVNet/Core/cTrace.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "Surface/Core/Strips/cStripKindHelpers.h"

cLevelStripControl::cLevelStripControl(const char* name, UWORD numberOfParameters, bool scanned, sStripConfig config,
                                       iChannelStripManager* manager, const iSurfaceEngineView* engine)
    : cChannelStripControl(name, numberOfParameters, scanned, config, manager, engine)
{
}

void cLevelStripControl::ShowRotary(cChannelListener* listener)
{
    const iChannelStripManager& manager = *GetManager();
    const int function = manager.GetEncoderRotaryFunction();
    // This id means something only once the test below has placed the function between Custom0 and
    // Custom3; the && keeps any other function from reaching GetCustomRotaryMode.
    const auto id = static_cast<eCustomRotaryId>(function - eRotaryFunctionCustom0);
    eLowerDisplayType type = LOWER_DISPLAY_OFF;
    UBYTE segments = 0;
    if (function >= eRotaryFunctionCustom0 && function <= eRotaryFunctionCustom3 &&
        manager.GetCustomRotaryMode(id) == eCustomRotaryModeChannelLevel)
    {
        SetRotaryTypeNameColour(ROTARY_TYPE_LEVEL, id);
        type = LOWER_DISPLAY_LEVEL;
        segments = StripKindHelpers::LevelSegments(GetMainLevel(), true);
    }
    else
    {
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
    }
    // Null means a change for everyone; a given listener alone gets the same three items, so
    // connecting one does not redraw the others.
    if (!listener)
    {
        UpdateListenersLowerDisplay(type, segments);
        UpdateListenersRotaryColour();
        UpdateListenersRotaryFunctionName();
        return;
    }
    listener->SetLowerDisplay(type, segments);
    listener->SetRotaryColour(GetRotaryColour());
    listener->SetRotaryFunctionName(GetRotaryName());
}

void cLevelStripControl::NewRotaryMode(eCustomRotaryId id)
{
    // The id is compared as an int so that a negative one is caught as well as one past the last
    // rotary.
    if (static_cast<int>(id) < 0 || static_cast<int>(id) >= cNumberOfCustomRotaries)
    {
        KV_ERR("Custom rotary id not provided");
        return;
    }
    const iChannelStripManager& manager = *GetManager();
    const bool selected = manager.IsCustomRotarySelected(id);
    if (manager.GetCustomRotaryMode(id) == eCustomRotaryModeChannelLevel)
    {
        // Range and value go out even when this rotary is not selected, since they are addressed
        // by id. The shared lower display changes only for the selected one.
        UpdateListenersCustomRotaryRange(id, cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true);
        UpdateListenersCustomRotaryValue(nullptr, id, GetMainLevel());
        if (selected)
        {
            UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, StripKindHelpers::LevelSegments(GetMainLevel(), true));
            SetRotaryTypeNameColour(ROTARY_TYPE_LEVEL, id);
        }
    }
    else if (selected)
    {
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
    }
    if (!selected)
        return;
    // Sent last because both branches above have by now stored the new type, name and colour.
    UpdateListenersRotaryColour();
    UpdateListenersRotaryFunctionName();
}

void cLevelStripControl::Connect(cChannelListener* listener)
{
    if (!listener)
        return;
    cChannelStripControl::Connect(listener);
    ShowRotary(listener);
    // With an unknown mix type the fader and key step is skipped, but the listener still gets its
    // rotary and text.
    if (StripKindHelpers::IsKnownSelectedType(GetSelectedMixType()))
    {
        SetFaderControlsOwnLevel(true);
        StripKindHelpers::ShowOwnLevelKeys(*this, listener);
    }
    listener->SetText(GetCurrentTextDisplay());
}

void cLevelStripControl::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE mixIndex)
{
    // The base handles the selection first; the fader is then put on the strip's own level, so the
    // chosen mix does not take it over.
    cChannelStripControl::SelectMixChannel(type, number, mixIndex);
    if (!StripKindHelpers::IsKnownSelectedType(type))
        return;
    SetFaderControlsOwnLevel(true);
    StripKindHelpers::ShowOwnLevelKeys(*this, nullptr);
}

void cLevelStripControl::RotaryFunctionChange()
{
    ShowRotary(nullptr);
}
