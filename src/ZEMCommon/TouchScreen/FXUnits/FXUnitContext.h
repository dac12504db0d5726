#pragma once

// What the FX units' panels, back panels and buttons use of the user
// interface's managers, handed to each as it is built: the FX picture
// catalogue, the external-controller manager their controls are linked
// through, the patch and name managers the back panels show, the library
// client the library scrollers recall through, the announcer of the
// configuration changes the unit buttons follow, and the fonts and graphics
// they draw with. Whoever builds the units fills it from its services, or
// from the holder (FXUnitContext::Of), at the time it builds them; a panel
// keeps a copy and hands it to its parts.
//
// Every entry is borrowed and may be null (a unit built before the managers
// exist, or in a test without them): a unit then shows no pictures, links no
// controls to the external controller, shows no patch or names and recalls
// nothing; without styles it draws with the process's own. What it points
// to outlives the units built with it: the holder makes its picture
// catalogue anew only once the touch screen, and with it every unit, is
// gone.

class cAudioSendReceivePointManager;
class cExternalControllerManager;
class cFXImages;
class cLibraryManagerClient;
class cMixerConfigurationSignals;
class cUIManagerHolder;
class cUINameColourManager;
class iUIStyles;

struct sFXUnitContext
{
    cFXImages* mImages = nullptr;
    cExternalControllerManager* mControllers = nullptr;
    cAudioSendReceivePointManager* mPoints = nullptr;
    cUINameColourManager* mNameColours = nullptr;
    cLibraryManagerClient* mLibrary = nullptr;
    // The mixer's and the inputs' configuration changes.
    cMixerConfigurationSignals* mConfiguration = nullptr;
    const iUIStyles* mStyles = nullptr;

    // The styles given, else the process's own.
    const iUIStyles& Styles() const;
};

class QObject;

namespace FXUnitContext
{
// The holder's entries as they are now; all null without a holder.
sFXUnitContext Of(cUIManagerHolder* holder);
// The styles of the FX panel an object sits on (the object itself, or its
// nearest parent that is one), else the process's own.
const iUIStyles& StylesOf(const QObject* object);
} // namespace FXUnitContext
