#pragma once

// The "Mixes" category: a row per group, aux, main and matrix of the mixer
// configuration (a stereo mix once), or "No Mixes"; columns for each mix's
// processing and settings, the sends between it and every other channel
// under "Routing", and its DCAs and mute groups. Which cells exist follows
// the kind of mix and of send.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"

class cMixSafesModel : public cSafesModelImpl<SafesTypes::eMixSafeColumnType, SafesTypes::eMixSafeRowType>
{
public:
    using tColumn = SafesTypes::eMixSafeColumnType;
    using tRow = SafesTypes::eMixSafeRowType;

    template<tColumn tSend, tColumn tOn, int tPan = -1>
    using tSends = SafesHeaders::cSendColumns<tNodes, int(tSend), int(tOn), tPan>;
    using cInputColumn = tSends<tColumn::InputSend, tColumn::InputOn, int(tColumn::InputPan)>;
    using cFXRetColumn = tSends<tColumn::FXReturnSend, tColumn::FXReturnOn, int(tColumn::FXReturnPan)>;
    using cGroupColumn = tSends<tColumn::GroupSend, tColumn::GroupOn, int(tColumn::GroupPan)>;
    using cStereoGroupColumn = tSends<tColumn::StereoGroupSend, tColumn::StereoGroupOn, int(tColumn::StereoGroupPan)>;
    using cAuxColumn = tSends<tColumn::AuxSend, tColumn::AuxOn, int(tColumn::AuxPan)>;
    using cStereoAuxColumn = tSends<tColumn::StereoAuxSend, tColumn::StereoAuxOn, int(tColumn::StereoAuxPan)>;
    using cFXSendColumn = tSends<tColumn::FXSend, tColumn::FXOn>;
    using cStereoFXSendColumn = tSends<tColumn::StereoFXSend, tColumn::StereoFXOn, int(tColumn::StereoFXPan)>;
    using cMatrixColumn = tSends<tColumn::MatrixSend, tColumn::MatrixOn>;
    using cStereoMatrixColumn =
        tSends<tColumn::StereoMatrixSend, tColumn::StereoMatrixOn, int(tColumn::StereoMatrixPan)>;
    using cDCAColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::DCA)>;
    using cMuteGroupColumn = SafesHeaders::cMuteGroupColumn<tNodes, int(tColumn::MuteGroup)>;

    using cGroupRow = SafesHeaders::cChannelRow<tNodes, int(tRow::Group)>;
    using cStereoGroupRow = SafesHeaders::cChannelRow<tNodes, int(tRow::StereoGroup)>;
    using cAuxRow = SafesHeaders::cChannelRow<tNodes, int(tRow::Aux)>;
    using cStereoAuxRow = SafesHeaders::cChannelRow<tNodes, int(tRow::StereoAux)>;
    using cMatrixRow = SafesHeaders::cChannelRow<tNodes, int(tRow::Matrix)>;
    using cStereoMatrixRow = SafesHeaders::cChannelRow<tNodes, int(tRow::StereoMatrix)>;
    using cMainRow = SafesHeaders::cChannelRow<tNodes, int(tRow::Main)>;

    cMixSafesModel(cUISceneSafeManager* manager, QObject* parent);

    static QString ModelName() { return QStringLiteral("Mixes"); }
    // No cell of "No Mixes" exists; a column type beyond the last one is
    // reported and has no cell.
    static bool StaticExists(tColumn column, tRow row);

protected:
    bool CellExists(tColumn column, tRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& proxies,
                                          const cSurfaceHardwareDiscoveryBase& hardware) override;
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies,
                                    const cSurfaceHardwareDiscoveryBase& hardware) override;
};
