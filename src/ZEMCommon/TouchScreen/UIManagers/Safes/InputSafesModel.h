#pragma once

// The "Inputs" category: a row per input (a stereo pair on its left input),
// in blocks of twelve, and a column per part of an input a recall can keep
// or restore, with the sends to every group, aux and FX send under
// "Routing".

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"

class cInputSafesModel : public cSafesModelImpl<SafesTypes::eInputSafeColumnType, SafesTypes::eInputSafeRowType>
{
public:
    using tColumn = SafesTypes::eInputSafeColumnType;
    using tRow = SafesTypes::eInputSafeRowType;

    using cGroupColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::Group)>;
    using cStereoGroupColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::StereoGroup)>;
    using cAuxColumn = SafesHeaders::cSendColumns<tNodes, int(tColumn::AuxSend), int(tColumn::AuxOn)>;
    using cStereoAuxColumn = SafesHeaders::cSendColumns<tNodes, int(tColumn::StereoAuxSend), int(tColumn::StereoAuxOn),
                                                        int(tColumn::StereoAuxPan)>;
    using cFXSendColumn = SafesHeaders::cSendColumns<tNodes, int(tColumn::FXSend), int(tColumn::FXOn)>;
    using cStereoFXSendColumn = SafesHeaders::cSendColumns<tNodes, int(tColumn::StereoFXSend), int(tColumn::StereoFXOn),
                                                           int(tColumn::StereoFXPan)>;
    using cDCAColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::DCA)>;
    using cMuteGroupColumn = SafesHeaders::cMuteGroupColumn<tNodes, int(tColumn::MuteGroup)>;
    // Input n is in the block n / 12.
    struct cInputRow
    {
        static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy);
    };

    cInputSafesModel(cUISceneSafeManager* manager, QObject* parent);

    static QString ModelName() { return QStringLiteral("Inputs"); }
    static bool StaticExists(tColumn, tRow) { return true; }

    tNodeList CreateRouting(const cChannelProxyManager& proxies);

protected:
    bool CellExists(tColumn column, tRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& proxies,
                                          const cSurfaceHardwareDiscoveryBase& hardware) override;
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies,
                                    const cSurfaceHardwareDiscoveryBase& hardware) override;
};
