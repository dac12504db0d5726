#pragma once

// The thirteen categories of scene safes, in the order of the scenes
// screen's tabs. So far each has its name and an empty matrix (a root column
// and a root row, and their all cell); a category's own headers and rule of
// existing cells replace its entry here as it gains them.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"

#include <array>

namespace SafesCategories
{
constexpr int cNumberOfCategories = 13;
constexpr std::array<const char*, cNumberOfCategories> cNames = {
    "Inputs",   "Mixes", "FX Units",      "FX Sends", "FX Returns", "DCAs", "Mute Groups",
    "SoftKeys", "MIDI",  "Lumbra&Fennix", "Skarn",    "Preamps",    "Other"};

// The one header type of a category without headers of its own.
enum class eRootHeader : unsigned char
{
    ROOT = 0
};
} // namespace SafesCategories

template<int tPosition>
class cRootOnlySafesModel : public cSafesModelImpl<SafesCategories::eRootHeader, SafesCategories::eRootHeader>
{
public:
    static_assert(tPosition >= 0 && tPosition < SafesCategories::cNumberOfCategories, "a category of the table");
    using tHeaderType = SafesCategories::eRootHeader;

    cRootOnlySafesModel(cUISceneSafeManager* manager, QObject* parent)
        : cSafesModelImpl(ModelName(), manager, parent)
    {
    }
    static QString ModelName() { return QString::fromUtf8(SafesCategories::cNames[tPosition]); }
    static bool StaticExists(tHeaderType, tHeaderType) { return true; }

protected:
    // The root-only categories share their header types: each is its own.
    std::type_index GetCategoryKey() const override { return std::type_index(typeid(*this)); }
    bool CellExists(tHeaderType column, tHeaderType row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        return Nodes().GetOrCreateColumnHeader(tHeaderType::ROOT, 0, ModelName(), QStringLiteral("Columns"));
    }
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        return Nodes().GetOrCreateRowHeader(tHeaderType::ROOT, 0, ModelName(), QStringLiteral("Rows"));
    }
};

using cInputSafesModel = cRootOnlySafesModel<0>;
using cMixSafesModel = cRootOnlySafesModel<1>;
using cFXUnitSafesModel = cRootOnlySafesModel<2>;
using cFXSendSafesModel = cRootOnlySafesModel<3>;
using cFXReturnSafesModel = cRootOnlySafesModel<4>;
using cDCASafesModel = cRootOnlySafesModel<5>;
using cMuteGroupSafesModel = cRootOnlySafesModel<6>;
using cSoftKeySafesModel = cRootOnlySafesModel<7>;
using cMIDISafesModel = cRootOnlySafesModel<8>;
using cIPControllerSafesModel = cRootOnlySafesModel<9>;
using cDynamicsSafesModel = cRootOnlySafesModel<10>;
using cSocketSafesModel = cRootOnlySafesModel<11>;
using cOtherSafesModel = cRootOnlySafesModel<12>;
