/*
 * Builds small scene-safe models from literal lists of type and index pairs, so tests can address
 * cells without a channel model. Each model rebuilds itself in its constructor, where its
 * overrides turn the lists into header trees. The tree struct gives one shared manager a mixer,
 * makes thirteen models against it and then runs the posted events, so its cells are settled
 * before a test looks them up through the manager. The two mixer functions supply bus layouts for
 * this and for other tests.
 */
#pragma once

// A stand-in category model: leaf columns and leaf rows of a category's own
// header types, given by the test, under one root each, built with the
// models' template and entered in the scene-safe manager like a real one.

#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesModelImpl.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// Works for any category, as the column and row types are template parameters. The base depends on
// them too, which is why inherited members are reached through this->.
template<class tColumn, class tRow>
class cFixtureSafesModel : public cSafesModelImpl<tColumn, tRow>
{
    using tBase = cSafesModelImpl<tColumn, tRow>;

public:
    // The rebuild has to run in this body and not in the base constructor: only here are the two
    // lists filled and do virtual calls reach the overrides below.
    cFixtureSafesModel(cUISceneSafeManager* manager, std::vector<std::pair<tColumn, int>> columns,
                       std::vector<std::pair<tRow, int>> rows)
        : tBase(QStringLiteral("Fixture"), manager, nullptr)
        , mColumns(std::move(columns))
        , mRows(std::move(rows))
    {
        // The overrides below ignore both objects, so a proxy manager with no channel model and
        // plain hardware are enough to make the call. Both are gone once the constructor returns.
        const cChannelProxyManager proxies(nullptr, sMixerConfigurationSettings());
        const cSurfaceHardwareDiscoveryBase hardware;
        this->Rebuild(proxies, hardware);
    }

    std::vector<std::pair<tColumn, int>> mColumns;
    std::vector<std::pair<tRow, int>> mRows;

protected:
    // Every column meets every row, so the input lists below, with five columns and two rows, give
    // ten leaf cells that exist.
    bool CellExists(tColumn, tRow) const override { return true; }
    cSceneSafeColumnHeader* CreateColumns(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&) override
    {
        // The root takes type 0xFF with index 0 as its key, so a test's list must not use that
        // pair for a leaf.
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
    // The fixed count limits the depth that settles: with one level per pass, sixteen levels.
    // Outside an event loop this call leaves deferred deletes pending, so a test that needs them
    // carried out must ask for that event type by name.
    for (int pass = 0; pass < 16; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, 0);
}

namespace SafesFixture
{
using namespace SafesTypes;

// The tree below relies on these counts: FX send 1 is the last of two mono sends, stereo FX send 0
// the only one, and stereo auxes 0 and 1 are both there. Lowering a count would leave rows for
// buses the mixer lacks.
inline sMixerConfigurationSettings FixtureMixer()
{
    sMixerConfigurationSettings mixer = sMixerConfigurationSettings::Default();
    mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfStereoFXSends = 1;
    mixer.mNumberOfStereoAuxes = 2;
    return mixer;
}

// Two buses of every kind, and two mains of their own rows (left and right
// not joined).
inline sMixerConfigurationSettings EveryBusMixer()
{
    sMixerConfigurationSettings mixer;
    mixer.mNumberOfMonoGroups = 2;
    mixer.mNumberOfStereoGroups = 2;
    mixer.mNumberOfMonoAuxes = 2;
    mixer.mNumberOfStereoAuxes = 2;
    mixer.mNumberOfMonoFXSends = 2;
    mixer.mNumberOfStereoFXSends = 2;
    mixer.mNumberOfMonoMatrices = 2;
    mixer.mNumberOfStereoMatrices = 2;
    mixer.mMainMixMode = eMainMixLR;
    // With left and right apart the main block has two leaves, which the DCA and mute group test
    // expects as type 8 directly under "Members".
    mixer.mMainLRStereo = false;
    mixer.mNumberOfPAFLs = 1;
    return mixer;
}

// The tree owns each model through this pointer, while the manager is only handed to the model as
// a raw pointer.
template<class tColumn, class tRow>
using tModel = std::unique_ptr<cFixtureSafesModel<tColumn, tRow>>;

// A few headers of every category the walks visit, on the fixture mixer.
struct sSafesTree
{
    sSafesTree()
    {
        // The manager learns the mixer before any model enters it, the same order
        // cSafesModelsFixture keeps.
        mManager.MixerConfigChanged(FixtureMixer());
        Make(mInputs,
             {{eInputSafeColumnType::Trim, 0},
              {eInputSafeColumnType::MainOn, 0},
              {eInputSafeColumnType::AuxOn, 0},
              {eInputSafeColumnType::AuxSend, 1},
              {eInputSafeColumnType::DCA, 3}},
             {{eInputSafeRowType(0), 5}, {eInputSafeRowType(1), 12}});
        Make(mMixes, {{eMixSafeColumnType::Level, 0}, {eMixSafeColumnType::MainOn, 0}},
             {{eMixSafeRowType::Aux, 0}, {eMixSafeRowType::StereoAux, 0}, {eMixSafeRowType::StereoAux, 1}});
        // Indices count from 0, so 15 is the last of 16 FX units, just as DCA 23 is the last of 24
        // and soft key 25 the last of 26.
        Make(mFXUnits, {{eFXUnitSafeColumnType::Unit, 0}, {eFXUnitSafeColumnType::FXPEQ, 0}},
             {{eFXUnitSafeRowType::FXUnit, 15}});
        Make(mFXSends, {{eFXSendSafeColumnType::Level, 0}, {eFXSendSafeColumnType::Mute, 0}},
             {{eFXSendSafeRowType::FXSend, 1}, {eFXSendSafeRowType::StereoFXSend, 0}});
        Make(mFXReturns, {{eFXReturnSafeColumnType::Level, 0}, {eFXReturnSafeColumnType::DCA, 1}},
             {{eFXReturnSafeRowType::FXReturn, 2}});
        Make(mDCAs, {{eDCASafeColumnType::Level, 0}, {eDCASafeColumnType::NameColour, 0}},
             {{eDCASafeRowType::DCA, 23}});
        Make(mMuteGroups, {{eMuteGroupSafeColumnType::Mute, 0}}, {{eMuteGroupSafeRowType::MuteGroup, 3}});
        // The soft-rotary index is the page counted from 0: 1 on the right is Page 2 and 2 on the
        // left is Page 3.
        Make(mOther, {{eOtherSafeColumnType::Column1, 0}},
             {{eOtherSafeRowType::IOPort2, 0},
              {eOtherSafeRowType::StripAssignsMiddle, 0},
              {eOtherSafeRowType::SoftRotariesRightPage, 1},
              {eOtherSafeRowType::SoftRotariesLeftPage, 2}});
        // The four slots of a port pair are consecutive types, so adding 1 to the first gives slot
        // 2 and adding 2 gives slot 3. In the real preamp model index 1 there reads Socket 10 and
        // Socket 18.
        Make(mSockets, {{eSocketSafeColumnType::Preamp, 0}},
             {{eSocketSafeRowType(int(eSocketSafeRowType::TarvexExo34Slot1) + 1), 1},
              {eSocketSafeRowType(int(eSocketSafeRowType::SurfaceExo56Slot1) + 2), 1}});
        Make(mIPControllers,
             {{eIPControllerSafeColumnType::TarvexFennix, 0}, {eIPControllerSafeColumnType::SurfaceLumbra, 0}},
             {{eIPControllerSafeRowType::Controller, 2}, {eIPControllerSafeRowType::Controller, 4}});
        Make(mDynamics, {{eDynamicsSafeColumnType::Dynamics, 0}}, {{eDynamicsSafeRowType::DynamicsUnit, 7}});
        Make(mSoftKeys, {{eSoftKeySafeColumnType::SoftKeys, 0}}, {{eSoftKeySafeRowType::SoftKey, 25}});
        Make(mMIDI, {{eMIDISafeColumnType::NameColour, 0}}, {{eMIDISafeRowType::MIDIStrip, 3}});
        // One settling after the last model serves them all, as the recalculations are posted and
        // not run at once.
        SettleSafes();
    }

    // The types are deduced from the model pointer alone, because braced lists take no part in
    // deduction; that lets the constructor pass bare lists.
    template<class tColumn, class tRow>
    void Make(tModel<tColumn, tRow>& model, std::vector<std::pair<tColumn, int>> columns,
              std::vector<std::pair<tRow, int>> rows)
    {
        model = std::make_unique<cFixtureSafesModel<tColumn, tRow>>(&mManager, std::move(columns), std::move(rows));
    }
    // The column and row must be among those listed in the constructor, for example AuxSend 1 with
    // input row type 0, index 5.
    template<class tColumn, class tRow>
    cSceneSafeCell& Cell(tColumn column, int columnOffset, tRow row, int rowOffset)
    {
        cSceneSafeCell* cell = mManager.GetCell(column, columnOffset, row, rowOffset);
        EXPECT_NE(cell, nullptr);
        return *cell;
    }

    // Declared before the models so that it is destroyed after them, as each was given a pointer
    // to it.
    cUISceneSafeManager mManager;
    tModel<eInputSafeColumnType, eInputSafeRowType> mInputs;
    tModel<eMixSafeColumnType, eMixSafeRowType> mMixes;
    tModel<eFXUnitSafeColumnType, eFXUnitSafeRowType> mFXUnits;
    tModel<eFXSendSafeColumnType, eFXSendSafeRowType> mFXSends;
    tModel<eFXReturnSafeColumnType, eFXReturnSafeRowType> mFXReturns;
    tModel<eDCASafeColumnType, eDCASafeRowType> mDCAs;
    tModel<eMuteGroupSafeColumnType, eMuteGroupSafeRowType> mMuteGroups;
    tModel<eOtherSafeColumnType, eOtherSafeRowType> mOther;
    tModel<eSocketSafeColumnType, eSocketSafeRowType> mSockets;
    tModel<eIPControllerSafeColumnType, eIPControllerSafeRowType> mIPControllers;
    tModel<eDynamicsSafeColumnType, eDynamicsSafeRowType> mDynamics;
    tModel<eSoftKeySafeColumnType, eSoftKeySafeRowType> mSoftKeys;
    tModel<eMIDISafeColumnType, eMIDISafeRowType> mMIDI;
};
} // namespace SafesFixture
