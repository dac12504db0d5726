#pragma once

// The FX identity's represented lists (ratios, widths), which the program
// makes at start-up.
namespace FXIdentityLists
{
void Make();
void Drop();
} // namespace FXIdentityLists
