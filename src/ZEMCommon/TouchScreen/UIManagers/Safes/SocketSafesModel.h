#pragma once

// The "Preamps" category, never shown as a tab: a row per input socket whose
// preamp a recall can keep or restore (64 local inputs of the engine, 8 of
// the surface, 32 behind each expander port pair), one "Preamp" column. The
// channels' preamp cells are paired with these.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"

class cSocketSafesModel : public cSafesModelImpl<SafesTypes::eSocketSafeColumnType, SafesTypes::eSocketSafeRowType>
{
public:
    using tColumn = SafesTypes::eSocketSafeColumnType;
    using tRow = SafesTypes::eSocketSafeRowType;
    static constexpr int cNumberOfEngineLocalSockets = 64;
    static constexpr int cNumberOfSurfaceLocalSockets = 8;
    static constexpr int cSocketsPerSlot = 8;
    static constexpr int cSlotsPerPort = 4;

    cSocketSafesModel(cUISceneSafeManager* manager, QObject* parent);

    static QString ModelName() { return QStringLiteral("Preamps"); }
    static bool StaticExists(tColumn, tRow) { return true; }
    bool shouldShow() const override { return false; }
    bool ShouldShow() const { return shouldShow(); }

protected:
    bool CellExists(tColumn column, tRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& proxies,
                                          const cSurfaceHardwareDiscoveryBase& hardware) override;
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies,
                                    const cSurfaceHardwareDiscoveryBase& hardware) override;
};
