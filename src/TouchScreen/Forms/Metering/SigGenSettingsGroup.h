#pragma once

// Where the metering forms put the signal generator's settings group (the
// signal type, level, frequency, mute and meter controls of the engine's
// "Signal Generator Manager"): the group is made by the maker the program
// gives the services, named under the prefix given, with the owner form as the list
// selection parent of its lists. Without a maker an empty placeholder of the
// group's size stands in its place. The maker is the one the services
// carry (cTouchScreenServices::SetSigGenGroupMaker). GUI thread only.

#include <QString>

class cFormBase;
class cTouchScreenServices;
class QWidget;

namespace SigGenSettingsGroup
{
// The group's size in design units.
constexpr int cWidth = 400;
constexpr int cHeight = 161;

QWidget* Make(const cTouchScreenServices& services, QWidget* parent, const QString& prefix, cFormBase* owner);
} // namespace SigGenSettingsGroup
