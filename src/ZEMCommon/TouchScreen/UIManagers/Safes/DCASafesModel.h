/*
 * Declares two sibling scene safe models that have the same shape but separate column and row
 * types. Each model supplies its header trees by overriding CreateColumns and CreateRows, which
 * receive the channel proxies and the surface hardware, and answers CellExists through its own
 * StaticExists. The membership column classes come from one shared template, instantiated once per
 * category with that category's column enum, so a change to the template reaches both models.
 */
#pragma once

// The "DCAs" and "Mute Groups" categories: a row per DCA (per mute group),
// the membership of every channel that can join one under "Members", and a
// DCA's own level, mute and name, or a mute group's own mute.

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"

// The column classes of "Members", by the types of tColumn, which both
// categories number alike.
template<class tNodes, class tColumn>
struct cMembershipColumns
{
    using cInputColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::Input)>;
    using cFXReturnColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::FXReturn)>;
    using cGroupColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::Group)>;
    using cStereoGroupColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::StereoGroup)>;
    using cAuxColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::Aux)>;
    using cStereoAuxColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::StereoAux)>;
    using cFXSendColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::FXSend)>;
    using cStereoFXSendColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::StereoFXSend)>;
    using cMainColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::Main)>;
    using cMatrixColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::Matrix)>;
    using cStereoMatrixColumn = SafesHeaders::cChannelColumn<tNodes, int(tColumn::StereoMatrix)>;
};

// The base list has to spell out the node manager type, because names inherited from
// cSafesModelImpl, such as tNodes, cannot be used until the class body. The column enum must keep
// every enumerator that cMembershipColumns names, from Input to StereoMatrix; removing or renaming
// one stops this class from compiling.
class cDCASafesModel
    : public cSafesModelImpl<SafesTypes::eDCASafeColumnType, SafesTypes::eDCASafeRowType>,
      public cMembershipColumns<cNodeManager<SafesTypes::eDCASafeColumnType, SafesTypes::eDCASafeRowType>,
                                SafesTypes::eDCASafeColumnType>
{
public:
    using tColumn = SafesTypes::eDCASafeColumnType;
    using tRow = SafesTypes::eDCASafeRowType;
    using cDCARow = SafesHeaders::cChannelRow<tNodes, int(tRow::DCA)>;

    cDCASafesModel(cUISceneSafeManager* manager, QObject* parent);

    static QString ModelName() { return QStringLiteral("DCAs"); }
    // Ignores both arguments, so the grid has no gaps: each column crosses each row with a real
    // cell. Being static, it can be asked without a model object.
    static bool StaticExists(tColumn, tRow) { return true; }

    // Needs only the channel proxies, unlike CreateColumns, so a caller can use it without having
    // the surface hardware at hand.
    cSceneSafeColumnHeader* CreateDCAMembership(const cChannelProxyManager& proxies);

protected:
    // Forwards to StaticExists so that the virtual and the static answer cannot drift apart; a new
    // exception belongs in StaticExists.
    bool CellExists(tColumn column, tRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& proxies,
                                          const cSurfaceHardwareDiscoveryBase& hardware) override;
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies,
                                    const cSurfaceHardwareDiscoveryBase& hardware) override;
};

// Mirrors cDCASafesModel with its own enums, but declares no row class built on channel rows.
class cMuteGroupSafesModel
    : public cSafesModelImpl<SafesTypes::eMuteGroupSafeColumnType, SafesTypes::eMuteGroupSafeRowType>,
      public cMembershipColumns<cNodeManager<SafesTypes::eMuteGroupSafeColumnType, SafesTypes::eMuteGroupSafeRowType>,
                                SafesTypes::eMuteGroupSafeColumnType>
{
public:
    using tColumn = SafesTypes::eMuteGroupSafeColumnType;
    using tRow = SafesTypes::eMuteGroupSafeRowType;
    // A compile-time count that does not depend on the mixer configuration.
    static constexpr int cNumberOfMuteGroups = 8;

    cMuteGroupSafesModel(cUISceneSafeManager* manager, QObject* parent);

    static QString ModelName() { return QStringLiteral("Mute Groups"); }
    static bool StaticExists(tColumn, tRow) { return true; }

    cSceneSafeColumnHeader* CreateDCAMembership(const cChannelProxyManager& proxies);

protected:
    bool CellExists(tColumn column, tRow row) const override { return StaticExists(column, row); }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager& proxies,
                                          const cSurfaceHardwareDiscoveryBase& hardware) override;
    cSceneSafeRowHeader* CreateRows(const cChannelProxyManager& proxies,
                                    const cSurfaceHardwareDiscoveryBase& hardware) override;
};
