#pragma once

// What several strip kinds do alike: the custom rotaries that work on the
// send to one mix, the bars of levels and pans, the pan function's display,
// the send colour of the rotary, and the on key for a selected DCA or
// monitor mix.

#include "KVNet/Protocol/ParameterFamily.h"
#include "Surface/Core/Strips/iChannelStripParts.h"

#include <string>

class cChannelListener;
class cChannelStripControl;

namespace StripKindHelpers
{
// The engine object's method of (family, channel, index), from the object's
// protocol header; the caller keeps channel and index within the family.
template<typename tFamily>
UWORD EngineMethod(tFamily family, int channel, int index = 0)
{
    return ParameterFamily::Method(family, UBYTE(channel), UBYTE(index));
}

// Every custom rotary in send-level mode whose channel is mix (but except)
// takes value on every listener, and the selected one shows its level bar.
void UpdateSendCustomRotaries(cChannelStripControl& control, const iChannelStripManager& manager, UBYTE mix,
                              UWORD value, eCustomRotaryId except);

UBYTE LevelSegments(UWORD level, bool coarse);

// A send level moved by the send-level rotary: the level bar and value text,
// and every other custom rotary on the same send.
void ShowSendLevelMoved(cChannelStripControl& control, const iChannelStripManager& manager, cChannelListener* listener,
                        UBYTE mix, UWORD value);
UBYTE PanSegments(UWORD pan, UWORD upper);

// The pan function on every listener: a pan bar with "Balance" or "Pan",
// or (no pan) the bar off and no function; then the colour and name.
void ShowPanFunction(cChannelStripControl& control, bool hasPan, UWORD pan, bool balance);

// The rotary's send colour taken again when it shows a send (a custom rotary
// in send-level mode, or the send function with a send selected); false when
// it shows none.
bool RefreshSendColour(cChannelStripControl& control, const iChannelStripManager& manager, bool sendSelected);

// The keys, icons and fader a strip shows for the selected mix.
struct sMixKeys
{
    eChannelStripType mIcon = eChannelStripMain;
    bool mOn = false;
    eChannelStripShiftMode mAssignMode = SHIFT_MODE_NONE;
    UWORD mFader = 0;
    bool mPre = false;
    eChannelStripShiftMode mPrePostMode = SHIFT_MODE_NONE;
};
// Shows keys on one listener or (null) every listener of control.
void ShowMixKeys(cChannelStripControl& control, cChannelListener* listener, const sMixKeys& keys);

// Links queued for a strip (the destination): both ways or from the engine
// only, with sync-now unless asked otherwise.
void LinkBothWays(const std::string& source, int sourceMethod, const char* strip, int own);
void LinkFromEngine(const std::string& source, int sourceMethod, const char* strip, int own, bool sync = true);

// Where a strip's name and colour come from: its type's name and colour
// manager and the manager's methods of the strip's number. For the types
// with a manager of their own (not the monitors, which share one).
struct sNameColourSource
{
    std::string mManager;
    UWORD mNameMethod;
    UWORD mColourMethod;
};
sNameColourSource NameColourSource(const std::string& enginePrefix, eChannelStripType type, int number);

// Whether a mix type is a send (an aux or an FX send, mono or stereo).
bool IsSendType(eChannelStripType type);

// Whether the selected mix type has a row; false (traced) for 9 and above 15.
bool IsKnownSelectedType(eChannelStripType type);

// The keys and icons of a strip whose fader drives its own level for the
// selected mix, on one listener or (null) every listener: main mix icon, on
// and pre icons off, both key modes mode, and (clearRotaries) the gain and
// pan rotaries at 0. The caller has set the fader to control the own level.
void ShowOwnLevelKeys(cChannelStripControl& control, cChannelListener* listener,
                      eChannelStripShiftMode mode = SHIFT_MODE_NONE, bool clearRotaries = true);

// The keys and icons for the selected mix, with the fader on the strip's own
// level, on one listener or (null) every listener.
void ShowMainLevelMixKeys(cChannelStripControl& control, cChannelListener* listener, eChannelStripType icon, bool on,
                          eChannelStripShiftMode assign);

// The range and value of every custom rotary in send-level mode on a
// listener, the value taken from sendLevels by the rotary's mix.
void ShowSendCustomRotaryValues(const cChannelStripControl& control, const iChannelStripManager& manager,
                                cChannelListener& listener, const UWORD* sendLevels);

// For a strip that sends to the mains (an input or FX return): the on icon
// of the main mix (mono or stereo assign) or of an input or FX return
// selection; and whether the pan rotary works the main pan for a selected
// type.
void ShowSourceMainOn(cChannelStripControl& control);
bool IsSourceMainPan(eChannelStripType type);

// The on key with a DCA, wedge or IEM selected, after its permission; false
// for any other selection.
bool ToggleDCAOrMonitor(cChannelStripControl& control, iChannelStripManager& manager);
} // namespace StripKindHelpers
