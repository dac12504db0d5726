#pragma once

// A stand-in category model: leaf columns and leaf rows of a category's own
// header types, given by the test, under one root each, built with the
// models' template and entered in the scene-safe manager like a real one.

#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

template<class tColumn, class tRow>
class cFixtureSafesModel : public cSafesModelImpl<tColumn, tRow>
{
    using tBase = cSafesModelImpl<tColumn, tRow>;

public:
    cFixtureSafesModel(cUISceneSafeManager* manager, std::vector<std::pair<tColumn, int>> columns,
                       std::vector<std::pair<tRow, int>> rows)
        : tBase(QStringLiteral("Fixture"), manager, nullptr)
        , mColumns(std::move(columns))
        , mRows(std::move(rows))
    {
        const cChannelProxyManager proxies(nullptr, sMixerConfigurationSettings());
        const cSurfaceHardwareDiscoveryBase hardware;
        this->Rebuild(proxies, hardware);
    }

    std::vector<std::pair<tColumn, int>> mColumns;
    std::vector<std::pair<tRow, int>> mRows;

protected:
    bool CellExists(tColumn, tRow) const override { return true; }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        auto* root = this->Nodes().GetOrCreateColumnHeader(tColumn(0xFF), 0, "All", "Columns");
        for (auto [type, offset] : mColumns)
            root->AddChildHeader(this->Nodes().GetOrCreateColumnHeader(type, offset, "Column", "Column"));
        return root;
    }
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        auto* root = this->Nodes().GetOrCreateRowHeader(tRow(0xFF), 0, "All", "Rows");
        for (auto [type, offset] : mRows)
            root->AddChildHeader(this->Nodes().GetOrCreateRowHeader(type, offset, "Row", "Row"));
        return root;
    }
};

// Runs the posted recalculations, one tree level per pass.
inline void SettleSafes()
{
    for (int pass = 0; pass < 16; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, 0);
}
