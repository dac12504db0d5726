#pragma once

// The "Other" category: the system-wide settings that belong to no channel,
// one row each under a single column. The strip-assignment rows follow the
// surface's fader banks and the soft-rotary pages its soft-rotary blocks.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"

class cOtherSafesModel : public cSafesModelImpl<SafesTypes::eOtherSafeColumnType, SafesTypes::eOtherSafeRowType>
{
public:
    using tColumn = SafesTypes::eOtherSafeColumnType;
    using tRow = SafesTypes::eOtherSafeRowType;
    static constexpr int cNumberOfSoftRotaryPages = 3;

    cOtherSafesModel(cUISceneSafeManager* manager, QObject* parent);

    static QString ModelName() { return QStringLiteral("Other"); }
    static bool StaticExists(tColumn, tRow) { return true; }

protected:
    bool CellExists(tColumn column, tRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& proxies,
                                          const cSurfaceHardwareDiscoveryBase& hardware) override;
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies,
                                    const cSurfaceHardwareDiscoveryBase& hardware) override;
};
