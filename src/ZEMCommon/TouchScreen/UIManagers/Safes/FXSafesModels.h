#pragma once

// The "FX Sends" and "FX Returns" categories. FX sends: a row per FX send
// (mono ones first), or "No FX Sends"; the send's own settings and, under
// "Routing", the sends that feed it from every input, FX return and group.
// FX returns: a row per FX return; its settings and, under "Routing", its
// sends to every group, aux and FX send.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"

class cFXSendSafesModel : public cSafesModelImpl<SafesTypes::eFXSendSafeColumnType, SafesTypes::eFXSendSafeRowType>
{
public:
    using tColumn = SafesTypes::eFXSendSafeColumnType;
    using tRow = SafesTypes::eFXSendSafeRowType;

    template<tColumn tSend, tColumn tOn, tColumn tPan>
    using tSends = SafesHeaders::cSendColumns<tNodes, int(tSend), int(tOn), int(tPan)>;
    using cInputColumn = tSends<tColumn::InputSend, tColumn::InputOn, tColumn::InputPan>;
    using cFXRetColumn = tSends<tColumn::FXReturnSend, tColumn::FXReturnOn, tColumn::FXReturnPan>;
    using cGroupColumn = tSends<tColumn::GroupSend, tColumn::GroupOn, tColumn::GroupPan>;
    using cStereoGroupColumn = tSends<tColumn::StereoGroupSend, tColumn::StereoGroupOn, tColumn::StereoGroupPan>;
    using cDCAColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::DCA)>;
    using cMuteGroupColumn = SafesHeaders::cMuteGroupColumn<tNodes, int(tColumn::MuteGroup)>;
    using cFXSendRow = SafesHeaders::cChannelRow<tNodes, int(tRow::FXSend)>;
    using cStereoFXSendRow = SafesHeaders::cChannelRow<tNodes, int(tRow::StereoFXSend)>;

    cFXSendSafesModel(cUISceneSafeManager* manager, QObject* parent);

    static QString ModelName() { return QStringLiteral("FX Sends"); }
    // None on "No FX Sends"; a mono FX send's row has no send pans.
    static bool StaticExists(tColumn column, tRow row);

protected:
    bool CellExists(tColumn column, tRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& proxies,
                                          const cSurfaceHardwareDiscoveryBase& hardware) override;
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies,
                                    const cSurfaceHardwareDiscoveryBase& hardware) override;
};

class cFXReturnSafesModel
    : public cSafesModelImpl<SafesTypes::eFXReturnSafeColumnType, SafesTypes::eFXReturnSafeRowType>
{
public:
    using tColumn = SafesTypes::eFXReturnSafeColumnType;
    using tRow = SafesTypes::eFXReturnSafeRowType;

    template<tColumn tSend, tColumn tOn, tColumn tPan>
    using tSends = SafesHeaders::cSendColumns<tNodes, int(tSend), int(tOn), int(tPan)>;
    using cGroupColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::Group)>;
    using cStereoGroupColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::StereoGroup)>;
    using cAuxColumn = tSends<tColumn::AuxSend, tColumn::AuxOn, tColumn::AuxPan>;
    using cStereoAuxColumn = tSends<tColumn::StereoAuxSend, tColumn::StereoAuxOn, tColumn::StereoAuxPan>;
    using cFXSendColumn = tSends<tColumn::FXSend, tColumn::FXOn, tColumn::FXPan>;
    using cStereoFXSendColumn = tSends<tColumn::StereoFXSend, tColumn::StereoFXOn, tColumn::StereoFXPan>;
    using cDCAColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::DCA)>;
    using cMuteGroupColumn = SafesHeaders::cMuteGroupColumn<tNodes, int(tColumn::MuteGroup)>;
    using cFXReturnRow = SafesHeaders::cChannelRow<tNodes, int(tRow::FXReturn)>;

    cFXReturnSafesModel(cUISceneSafeManager* manager, QObject* parent);

    static QString ModelName() { return QStringLiteral("FX Returns"); }
    static bool StaticExists(tColumn, tRow) { return true; }

    tNodeList CreateRouting(const cChannelProxyManager& proxies);

protected:
    bool CellExists(tColumn column, tRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& proxies,
                                          const cSurfaceHardwareDiscoveryBase& hardware) override;
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies,
                                    const cSurfaceHardwareDiscoveryBase& hardware) override;
};
