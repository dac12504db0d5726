#pragma once

// The translation contexts of the user interface's shared texts: common words
// and suffixes, formats that join several parts (each with a comment naming
// its placeholders) and units.

namespace UITr
{
constexpr const char* cCommon = "cUICommonTr";
constexpr const char* cArgumentOrder = "cUIArgumentOrderTr";
constexpr const char* cUnits = "cValueInterpreterUnitsTr";
} // namespace UITr
