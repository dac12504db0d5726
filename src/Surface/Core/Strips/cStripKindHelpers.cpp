/*
 * Gives the strip kinds their common display and key behaviour as free functions that keep no
 * state of their own. Each one reads the selection, levels and rotary modes from the control and
 * manager passed in, then pushes the result to the control's listeners. The functions that show
 * keys build one set of values and hand it to a single listener or, for null, to the whole list.
 * The link functions at the end only queue parameter links and work out the names and methods
 * those links need.
 */
#include "Surface/Core/Strips/cStripKindHelpers.h"

#include "DedodUri/Protocol/NameColourProtocol.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Strips/cChannelListener.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cChannelStripText.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Services/eUserPermissions.h"

namespace StripKindHelpers
{
void UpdateSendCustomRotaries(cChannelStripControl& control, const iChannelStripManager& manager, UBYTE mix,
                              UWORD value, eCustomRotaryId except)
{
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const auto id = static_cast<eCustomRotaryId>(i);
        UBYTE rotaryMix = 0;
        // The mix comparison comes last because rotaryMix holds a real mix only once
        // GetCustomRotaryMixIndex has returned true.
        if (id == except || manager.GetCustomRotaryMode(id) != eCustomRotaryModeSendLevel ||
            !control.GetCustomRotaryMixIndex(id, rotaryMix) || rotaryMix != mix)
            continue;
        // Null leaves no listener out, so a surface that has just moved another control on the
        // same send also sees its rotary follow.
        control.UpdateListenersCustomRotaryValue(nullptr, id, value);
        if (manager.IsCustomRotarySelected(id))
            control.UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value, false));
    }
}

UBYTE LevelSegments(UWORD level, bool coarse)
{
    return cChannelStripText::CCValueToSegmentCount(cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper,
                                                    level, coarse);
}

UBYTE PanSegments(UWORD pan, UWORD upper)
{
    return cChannelStripText::CCValueToSegmentCount(cChannelStripText::cPanLower, upper, pan, false);
}

void ShowPanFunction(cChannelStripControl& control, bool hasPan, UWORD pan, bool balance)
{
    if (hasPan)
    {
        // The scale's top is one above cPanUpper here, so a pan at cPanUpper lies just short of
        // the end of the scale.
        control.UpdateListenersLowerDisplay(LOWER_DISPLAY_PAN, PanSegments(pan, cChannelStripText::cPanUpper + 1));
        control.SetRotaryTypeNameColour(balance ? ROTARY_TYPE_BALANCE : ROTARY_TYPE_PAN, eCustomRotaryNone);
    }
    else
    {
        control.UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
        control.SetRotaryTypeNameColour(ROTARY_TYPE_NONE, eCustomRotaryNone);
    }
    // Colour and name go out last, once either branch has set the rotary's type; sent earlier they
    // would show the former function.
    control.UpdateListenersRotaryColour();
    control.UpdateListenersRotaryFunctionName();
}

bool RefreshSendColour(cChannelStripControl& control, const iChannelStripManager& manager, bool sendSelected)
{
    const int function = manager.GetEncoderRotaryFunction();
    if (function >= eRotaryFunctionCustom0 && function <= eRotaryFunctionCustom3)
    {
        // Relies on the four custom functions being numbered in the order of the rotary ids:
        // eRotaryFunctionCustom2 minus eRotaryFunctionCustom0 gives id 2.
        const auto id = static_cast<eCustomRotaryId>(function - eRotaryFunctionCustom0);
        // A custom rotary in another mode ends here, even with a send selected, because the rotary
        // is not showing that send.
        if (manager.GetCustomRotaryMode(id) != eCustomRotaryModeSendLevel)
            return false;
        control.SetRotarySendTypeNameColour(manager.GetCustomRotaryChannelStripKey(id));
    }
    else if (function == eRotaryFunctionSendLevel && sendSelected)
    {
        control.SetRotarySendTypeNameColour(
            sChannelStripKey(control.GetSelectedMixType(), control.GetSelectedMixNumber()));
    }
    else
    {
        return false;
    }
    control.UpdateListenersRotaryColour();
    return true;
}

// The result says whether the selection belongs to this function, not whether anything was
// toggled. A press refused for lack of permission still returns true, so the caller does not go on
// to treat it as the strip's own on key.
bool ToggleDCAOrMonitor(cChannelStripControl& control, iChannelStripManager& manager)
{
    switch (control.GetSelectedMixType())
    {
    case eChannelStripDCA:
        if (manager.CheckUserPermission(eUserPermissionDCAAssignments))
            control.ToggleDCAOn();
        return true;
    case eChannelStripMonoWedge:
        if (manager.CheckUserPermission(eUserPermissionChannelRouting))
            control.ToggleWedgeOn();
        return true;
    case eChannelStripStereoIEM:
        if (manager.CheckUserPermission(eUserPermissionChannelRouting))
            control.ToggleIEMOn();
        return true;
    default:
        return false;
    }
}
void ShowSendLevelMoved(cChannelStripControl& control, const iChannelStripManager& manager, cChannelListener* listener,
                        UBYTE mix, UWORD value)
{
    // The coarse bar is drawn first. If the selected custom rotary works on the same send,
    // UpdateSendCustomRotaries then draws the bar again with the fine scale, so the order decides
    // which one stays.
    control.UpdateListenersLowerDisplay(LOWER_DISPLAY_LEVEL, LevelSegments(value, true));
    control.DisplayGainValueText(listener, value);
    UpdateSendCustomRotaries(control, manager, mix, value, eCustomRotaryNone);
}

bool IsSendType(eChannelStripType type)
{
    // Holds only while the aux and FX send types stay next to each other in the enumeration; a
    // type inserted between them would count as a send.
    return type >= eChannelStripMonoAux && type <= eChannelStripStereoFXSend;
}

bool IsKnownSelectedType(eChannelStripType type)
{
    // Compared as a number because the type may hold a value with no enumerator: 8 and 10 pass,
    // while 9, -1 and anything past the stereo IEM are traced and refused.
    const int value = static_cast<int>(type);
    if (value < 0 || value > eChannelStripStereoIEM || value == 9)
    {
        KV_ERR("Unknown mCurrentMixChannelType");
        return false;
    }
    return true;
}

void ShowMixKeys(cChannelStripControl& control, cChannelListener* listener, const sMixKeys& keys)
{
    auto show = [&keys](cChannelListener* view) {
        view->SetMixChannelIcon(keys.mIcon);
        view->SetOnIcon(keys.mOn);
        view->SetMixAssignMode(keys.mAssignMode);
        view->SetFader(keys.mFader);
        view->SetPreIcon(keys.mPre);
        view->SetPrePostMode(keys.mPrePostMode);
    };
    if (listener)
    {
        show(listener);
        return;
    }
    for (cChannelListener* view : control.GetListeners())
        show(view);
}

void ShowOwnLevelKeys(cChannelStripControl& control, cChannelListener* listener, eChannelStripShiftMode mode,
                      bool clearRotaries)
{
    sMixKeys keys;
    // The fields not set here keep the defaults of sMixKeys, which are the main icon with on and
    // pre off.
    keys.mAssignMode = keys.mPrePostMode = mode;
    keys.mFader = control.GetMainLevel();
    ShowMixKeys(control, listener, keys);
    if (!clearRotaries)
        return;
    if (listener)
    {
        listener->SetGainRotary(0);
        listener->SetPanRotary(0);
        return;
    }
    // Here null means that no listener is left out, unlike the listener parameter above, which
    // names the only one to update.
    control.UpdateListenersGainRotary(nullptr, 0);
    control.UpdateListenersPanRotary(nullptr, 0);
}

void ShowMainLevelMixKeys(cChannelStripControl& control, cChannelListener* listener, eChannelStripType icon, bool on,
                          eChannelStripShiftMode assign)
{
    sMixKeys keys;
    keys.mIcon = icon;
    keys.mOn = on;
    keys.mAssignMode = assign;
    keys.mFader = control.GetMainLevel();
    ShowMixKeys(control, listener, keys);
}

void ShowSendCustomRotaryValues(const cChannelStripControl& control, const iChannelStripManager& manager,
                                cChannelListener& listener, const UWORD* sendLevels)
{
    for (int i = 0; i < cNumberOfCustomRotaries; ++i)
    {
        const auto id = static_cast<eCustomRotaryId>(i);
        UBYTE mix = 0;
        if (manager.GetCustomRotaryMode(id) != eCustomRotaryModeSendLevel || !control.GetCustomRotaryMixIndex(id, mix))
            continue;
        // The range goes out before the value so that the listener has the right scale when the
        // value arrives.
        listener.SetCustomRotaryRange(id, cChannelStripText::cLevelLower, cChannelStripText::cLevelUpper, true);
        // The mix is not checked against the array, so sendLevels must have an entry for every mix
        // index a custom rotary can be given.
        listener.SetCustomRotaryValue(id, sendLevels[mix]);
    }
}

void ShowSourceMainOn(cChannelStripControl& control)
{
    switch (control.GetSelectedMixType())
    {
    case eChannelStripMain:
        // A main mix has two assigns, and the selected mix number decides whether the mono or the
        // stereo one lights the icon.
        control.UpdateListenersOnIcon(control.UsingMainMonoAssign(control.GetSelectedMixNumber())
                                          ? control.GetMainMonoAssign()
                                          : control.GetMainAssign());
        break;
    case eChannelStripInput:
    case eChannelStripFXReturn:
        control.UpdateListenersOnIcon(control.GetMainAssign());
        break;
    // Other selections leave the on icon as it is; they do not turn it off.
    default:
        break;
    }
}

bool IsSourceMainPan(eChannelStripType type)
{
    switch (type)
    {
    case eChannelStripNone:
    case eChannelStripInput:
    case eChannelStripStereoGroup:
    case eChannelStripMain:
    case eChannelStripFXReturn:
        return true;
    default:
        return false;
    }
}

void LinkBothWays(const std::string& source, int sourceMethod, const char* strip, int own)
{
    CreateAssignmentsUtility(source.c_str(), UWORD(sourceMethod), strip, UWORD(own), true, 0, 1);
}

void LinkFromEngine(const std::string& source, int sourceMethod, const char* strip, int own, bool sync)
{
    CreateAssignmentsUtility(source.c_str(), UWORD(sourceMethod), strip, UWORD(own), false, 0, sync ? 1 : 0);
}

sNameColourSource NameColourSource(const std::string& enginePrefix, eChannelStripType type, int number)
{
    const ChannelTypes::sChannelType* row = ChannelTypes::Find(type);
    // A type without a row yields the bare prefix and methods 0, so the caller must pass a type
    // that has a name and colour manager.
    if (!row)
        return {enginePrefix, 0, 0};
    // The name method follows from the number alone, but the colour method also needs how many
    // strips the type has.
    return {enginePrefix + row->mNameColourManager, NameColourProtocol::NameMethod(number),
            NameColourProtocol::ColourMethod(row->mCount, number)};
}
} // namespace StripKindHelpers
