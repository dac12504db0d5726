#pragma once

// Where the metering forms put the signal generator's settings group (the
// signal type, level, frequency, mute and meter controls of the engine's
// "Signal Generator Manager"): the group is made by the maker the program
// installs, named under the prefix given, with the owner form as the list
// selection parent of its lists. Without a maker an empty placeholder of the
// group's size stands in its place. GUI thread only.

#include <QString>

#include <functional>

class cFormBase;
class QWidget;

namespace SigGenSettingsGroup
{
// The group's size in design units.
constexpr int cWidth = 400;
constexpr int cHeight = 161;

using tMaker = std::function<QWidget*(QWidget* parent, const QString& prefix, cFormBase* owner)>;

// Installs the maker (an empty one: the placeholder again).
void SetMaker(tMaker maker);
QWidget* Make(QWidget* parent, const QString& prefix, cFormBase* owner);
} // namespace SigGenSettingsGroup
