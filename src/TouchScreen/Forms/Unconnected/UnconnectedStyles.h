#pragma once

// The entries of the touch-screen font set that the forms shown while the
// touch screen is not connected use.

namespace UnconnectedStyles
{
constexpr int cTitleStyle = 2;
constexpr int cLabelStyle = 1;
constexpr int cValueStyle = 32;
constexpr int cTextEditStyle = 1;
} // namespace UnconnectedStyles
