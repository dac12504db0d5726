#pragma once

// The forms the setup pages show behind their tabs, and the maker a page
// builds them with: the program's maker makes the real forms on the page's
// services; a test gives its own. A page makes every form in the widget that
// keeps its tab pages and keeps it as a child form.

#include "KVNet/Core/KVTypes.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <functional>

class cFormBase;
class cTouchScreenForms;
class cTouchScreenServices;
class QWidget;

enum class eSetupForm
{
    MixerConfig,
    StereoConfig,
    NameAndColour,
    UserProfiles,
    TarvexOptionCards,
    TarvexAudioSync,
    TalkbackAssign,
    TalkbackSettings,
    MuteGroups,
    SigGenAssign,
    SigGenSettings,
    TarvexIPControllerSelect,
    TarvexIPControllerStripAssign,
    TarvexIPControllerCustomise,
    TarvexIPControllerSimulator,
    StripAssign,
    SoftKeys,
    SurfacePreferences,
    Dimmer,
    DCASpills,
    PAFL,
    SurfaceOptionCards,
    SurfaceAudioSync,
    MeteringBallistics,
    USBAudio,
    ExternalScreen,
    SurfaceIPControllerSelect,
    SurfaceIPControllerStripAssign,
    SurfaceIPControllerCustomise,
    SurfaceIPControllerSimulator,
    ShowManager,
    LibraryManager,
    MIDI,
    // Made by the page itself on the unit's network objects.
    Network,
    // The utility page's event-log form, given to it or made with it.
    EventLog
};

// Null when the form is not in this program; the page then shows an empty form.
// The form is made as a child of parent, where the page keeps it.
using tSetupFormMaker = std::function<cFormBase*(eSetupForm form, QWidget* parent)>;

// What the page asks of the form behind the Mute Groups tabs.
class iMuteGroupSelectForm
{
public:
    virtual ~iMuteGroupSelectForm() = default;
    virtual void SetMuteGroupNumber(UBYTE group) = 0;
};

namespace SetupPageForms
{
// The real forms on the services (borrowed; they outlive every form made),
// for a page built for the touch-screen type.
tSetupFormMaker RealForms(cTouchScreenServices& services, eTouchScreenType type);
}

// The three setup pages and the event-log form the window owns, by their
// shell names.
void RegisterSetupPages(cTouchScreenForms& forms);
