#pragma once

// "Surface User Identification", who is logged in on the surface, and the
// touch screen's user profile manager, the local login source it trusts: the
// touch screen checks the password itself and sends the surface the user
// who logged in.

namespace SurfaceUserIdentificationProtocol
{
constexpr char cObjectName[] = "Surface User Identification";
constexpr char cTouchScreenLoginSourceName[] = "UI User Profile Manager";
}
