/*
 * Carries flags between the scene-safe cells and the two filters, one for the engine and one for
 * the surface, and compares them. One walk, cMapWalk, knows which cell belongs to which flag;
 * Write, Read and Differs each give it a visit that acts on one cell and flag. Data flows from
 * filter to cells in Write and back in Read, always for one aspect of a cell. A visit that answers
 * false ends the walk, which Differs uses to stop at the first difference. Differs also leaves its
 * result in shared dirty flags for two aspects.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFilterWalks.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesCategoryTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include <algorithm>
#include <array>
#include <vector>
#include <type_traits>

// Both start out false and are set in this file by Differs alone, so they tell nothing until a
// comparison has been made for their aspect.
bool GSDirtyCheck::mDirty = false;
bool RFDirtyCheck::mDirty = false;

using namespace SafesTypes;

namespace
{
// One category's cells, looked up by their two types and offsets.
template<class tColumn, class tRow>
class cCategory
{
public:
    // Keeps a plain pointer to the manager's table, which may be null, so a cCategory must not
    // outlive the manager. Each one is made on the spot for a single pass over its category.
    explicit cCategory(const cUISceneSafeManager& manager)
        : mCells(manager.GetCells<tColumn, tRow>())
    {
    }
    // Answers null when the category has no table or the table has no such cell; Flag then leaves
    // the filter's flag alone. The key is built from the column's type and offset and then the
    // row's, in that order. Offsets are cut to one byte, so they have to stay below 256 or they
    // would name another cell.
    cSceneSafeCell* Get(tColumn column, int columnOffset, tRow row, int rowOffset) const
    {
        if (!mCells)
            return nullptr;
        const auto held = mCells->find(SceneSafeKeys::HashHeaderPair(
            SceneSafeKeys::HashHeaderData(static_cast<unsigned char>(column), static_cast<unsigned char>(columnOffset)),
            SceneSafeKeys::HashHeaderData(static_cast<unsigned char>(row), static_cast<unsigned char>(rowOffset))));
        return held == mCells->end() ? nullptr : held->second.data();
    }

private:
    const cUISceneSafeManager::tCellTable* mCells;
};

// Walks the map of a filter (const for write and compare) and hands each
// present cell with its flag to the visit, which answers whether to go on.
// An FX return's cell has two flags: the flag of record 2r + 1 and, as the
// pair, record 2r's.
template<class tFilter, class tVisit>
class cMapWalk
{
public:
    using tFlag = std::conditional_t<std::is_const<tFilter>::value, const bool, bool>;

    // The filter and the visit are held by reference and have to live as long as the walk, as they
    // do in Walk. With a const filter tFlag is const bool, so a visit that writes to its flag does
    // not compile.
    cMapWalk(const cUISceneSafeManager& manager, tFilter& filter, tVisit& visit)
        : mManager(manager)
        , mMixer(manager.GetMixerConfiguration())
        , mFilter(filter)
        , mVisit(visit)
    {
        // The bus numbers once per walk: every record asks for them again.
        for (eChannelStripType type :
             {eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux, eChannelStripStereoAux,
              eChannelStripMonoFXSend, eChannelStripStereoFXSend, eChannelStripMonoMatrix, eChannelStripStereoMatrix})
        {
            const int count = mMixer.GetNumberOfChannels(type);
            // A bus's place in its list is its index within the type, which later serves as the
            // column offset. An entry is therefore kept even when its bus number is out of range;
            // leaving it out would shift the ones after it.
            for (int j = 0; j < count; ++j)
                mBuses[type].push_back(mMixer.GetBusNumberForMix(type, UBYTE(j)));
        }
    }
    // True until a visit answers false; within one walk it never turns true again.
    bool Going() const { return mGoing; }

    // The categories run in this fixed order, and a stop in one keeps the later ones from
    // starting. Soft keys and MIDI strips do not appear, as their flags are in the surface's
    // filter.
    void Engine()
    {
        for (void (cMapWalk::*category)() :
             {&cMapWalk::Inputs, &cMapWalk::Mixes, &cMapWalk::FXUnits, &cMapWalk::FXSends, &cMapWalk::FXReturns,
              &cMapWalk::DCAs, &cMapWalk::EngineOther})
        {
            if (!mGoing)
                return;
            (this->*category)();
        }
    }

    // Uses members such as mSoftkeys and mMIDIStrips, while those such as mInputs are used only
    // under Engine. Member functions of a class template are compiled only when used, so one class
    // can serve both filters.
    void Surface()
    {
        const cCategory<eOtherSafeColumnType, eOtherSafeRowType> other(mManager);
        auto& flags = mFilter.mOther;
        const auto otherFlag = [&](eOtherSafeRowType row, tFlag& flag) {
            Flag(other.Get(eOtherSafeColumnType::Column1, 0, row, 0), flag);
        };
        // The surface's port flags start from 0 again, so IOPort4 is flag 0 and IOPort5 flag 1.
        // These calls need no check of their own, because Flag does nothing once the walk has
        // stopped.
        otherFlag(eOtherSafeRowType::IOPort4, flags.mIOPort[0]);
        otherFlag(eOtherSafeRowType::IOPort5, flags.mIOPort[1]);
        otherFlag(eOtherSafeRowType::StripAssignsLeft, flags.mStripAssigns[0]);
        otherFlag(eOtherSafeRowType::StripAssignsMiddle, flags.mStripAssigns[1]);
        otherFlag(eOtherSafeRowType::StripAssignsRight, flags.mStripAssigns[2]);
        otherFlag(eOtherSafeRowType::SurfaceIllumination, flags.mSurfaceIllumination);
        otherFlag(eOtherSafeRowType::SurfaceOutputPolarity, flags.mOutputPolarity);
        otherFlag(eOtherSafeRowType::SurfaceExoOutputSampleRate, flags.mExoOutputSampleRate);

        const cCategory<eSoftKeySafeColumnType, eSoftKeySafeRowType> keys(mManager);
        // The loop runs over the filter's records and not over the cells, so a record without a
        // cell is simply passed over.
        for (int k = 0; k < cSurfaceSceneSafesOrRecallFilter::cNumberOfSoftkeys && mGoing; ++k)
            Flag(keys.Get(eSoftKeySafeColumnType::SoftKeys, 0, eSoftKeySafeRowType::SoftKey, k),
                 mFilter.mSoftkeys[k].mSafe);

        const cCategory<eMIDISafeColumnType, eMIDISafeRowType> midi(mManager);
        for (int i = 0; i < cSurfaceSceneSafesOrRecallFilter::cNumberOfMIDIStrips && mGoing; ++i)
        {
            Flag(midi.Get(eMIDISafeColumnType::MIDI, 0, eMIDISafeRowType::MIDIStrip, i), mFilter.mMIDIStrips[i].mMIDI);
            Flag(midi.Get(eMIDISafeColumnType::NameColour, 0, eMIDISafeRowType::MIDIStrip, i),
                 mFilter.mMIDIStrips[i].mNameColour);
        }

        const cCategory<eSocketSafeColumnType, eSocketSafeRowType> sockets(mManager);
        for (int s = 0; s < cSurfaceSceneSafesOrRecallFilter::cNumberOfOwnSockets && mGoing; ++s)
            Flag(sockets.Get(eSocketSafeColumnType::Preamp, 0, eSocketSafeRowType::SurfaceAnalogue, s),
                 mFilter.mOwnSockets[s].mSafe);
        // After every eight sockets the next slot's row type is used. Socket 19 gives
        // SurfaceExo56Slot1 + 2, which is SurfaceExo56Slot3, with offset 3.
        for (int s = 0; s < cSurfaceSceneSafesOrRecallFilter::cNumberOfExpanderSockets && mGoing; ++s)
            Flag(sockets.Get(eSocketSafeColumnType::Preamp, 0,
                             eSocketSafeRowType(int(eSocketSafeRowType::SurfaceExo56Slot1) + s / 8), s % 8),
                 mFilter.mExpanderSockets[s].mSafe);

        IPControllers(eIPControllerSafeColumnType::SurfaceLumbra, eIPControllerSafeColumnType::SurfaceFennix,
                      mFilter.mIPControllers);

        // The page q is the row offset and the row type tells the side: left page cells go with
        // mProcessingPage, right page cells with mSettingsPage. Swapping them would exchange the
        // two sides without any error.
        for (int q = 0; q < sSoftRotarySceneSafeRecallFilters::cNumberOfPages && mGoing; ++q)
            Flag(other.Get(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::SoftRotariesLeftPage, q),
                 mFilter.mSoftRotaries.mProcessingPage[q]);
        for (int q = 0; q < sSoftRotarySceneSafeRecallFilters::cNumberOfPages && mGoing; ++q)
            Flag(other.Get(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::SoftRotariesRightPage, q),
                 mFilter.mSoftRotaries.mSettingsPage[q]);
    }

private:
    void Flag(cSceneSafeCell* cell, tFlag& flag, tFlag* pair = nullptr)
    {
        // The single gate of the walk: after a stop, or without a cell, the visit is not called
        // and the flag keeps its value. This is why lambdas and inner loops can call on without
        // checking mGoing. The visit's answer replaces mGoing, so a visit that is meant to cover
        // the whole map has to answer true each time.
        if (mGoing && cell)
            mGoing = mVisit(cell, flag, pair);
    }
    // For each configured bus of the type: its index j and its mix number.
    template<class tStep>
    void Buses(eChannelStripType type, tStep step) const
    {
        // A type without buses has an empty list, and the step is then not called. The step gets
        // both numbers because j finds the cell and the bus number finds the flag in the record's
        // arrays.
        const std::vector<int>& buses = mBuses[type];
        for (int j = 0; j < int(buses.size()); ++j)
            step(j, buses[j]);
    }
    // Guards the indexing of the record's arrays by bus. A negative or too large number is passed
    // over, so its cell is not visited.
    static bool Valid(int bus) { return bus >= 0 && bus < cSceneSafeNumberOfBuses; }

    void Inputs()
    {
        using tColumn = eInputSafeColumnType;
        const cCategory<tColumn, eInputSafeRowType> cells(mManager);
        for (int n = 0; n < cDedodUriSceneSafesOrRecallFilter::cNumberOfInputs && mGoing; ++n)
        {
            // The row type comes from the group of twelve, but the row offset is the whole channel
            // number: input 30 is row type 2 with offset 30, not 6.
            const auto row = eInputSafeRowType(SceneSafeKeys::GetInputRowGrouping(static_cast<unsigned char>(n)));
            auto& record = mFilter.mInputs[n];
            // The default for pair serves the direct calls below; ChannelPart passes all four
            // arguments.
            const auto flag = [&](tColumn column, int offset, tFlag& value, tFlag* pair = nullptr) {
                Flag(cells.Get(column, offset, row, n), value, pair);
            };
            flag(tColumn::Trim, 0, record.mTrim);
            flag(tColumn::StereoImage, 0, record.mStereoImage);
            flag(tColumn::PreampModel, 0, record.mPreampModel);
            flag(tColumn::Filters, 0, record.mHPF);
            flag(tColumn::InsertAttr, 0, record.mInsert);
            flag(tColumn::PEQ, 0, record.mPEQ);
            flag(tColumn::Gate, 0, record.mGate);
            flag(tColumn::Comp, 0, record.mComp);
            flag(tColumn::Delay, 0, record.mDelay);
            flag(tColumn::DirectOut, 0, record.mDirectOut);
            // An input has no partner record, but the compiler could not deduce tRecord from a
            // bare nullptr, hence the cast. The columns are matched to sChannelColumns by
            // position; the two 0xFF entries stand for the pans of mono auxes and mono FX sends,
            // which inputs lack.
            ChannelPart<tColumn>(
                flag, record, static_cast<decltype(&record)>(nullptr),
                {tColumn::Level,       tColumn::Mute,          tColumn::Pan,          tColumn::Group,
                 tColumn::StereoGroup, tColumn::AuxOn,         tColumn::AuxSend,      tColumn(0xFF),
                 tColumn::StereoAuxOn, tColumn::StereoAuxSend, tColumn::StereoAuxPan, tColumn::FXOn,
                 tColumn::FXSend,      tColumn(0xFF),          tColumn::StereoFXOn,   tColumn::StereoFXSend,
                 tColumn::StereoFXPan, tColumn::MainOn,        tColumn::IEMWedge,     tColumn::DCA,
                 tColumn::MuteGroup,   tColumn::NameColour});
        }
    }

    // The columns of the part inputs and FX returns share, in map order; a
    // column of 0xFF is not in the category.
    template<class tColumn>
    struct sChannelColumns
    {
        // All members have the same type, so the compiler accepts entries in a wrong order, and an
        // entry left out at the end becomes 0, which is a real column. A change here has to be
        // made in the lists of both Inputs and FXReturns.
        tColumn mLevel, mMute, mPan, mMonoGroup, mStereoGroup;
        tColumn mMonoAuxOn, mMonoAuxSend, mMonoAuxPan, mStereoAuxOn, mStereoAuxSend, mStereoAuxPan;
        tColumn mMonoFXOn, mMonoFXSend, mMonoFXPan, mStereoFXOn, mStereoFXSend, mStereoFXPan;
        tColumn mMainOn, mIEMWedge, mDCA, mMuteGroup, mNameColour;
    };

    // The caller's flag lambda already holds the row, so this function picks only columns, offsets
    // and flags. With a pair, each flag is handed over together with the address of the same flag
    // in the paired record.
    template<class tColumn, class tStep, class tRecord>
    void ChannelPart(const tStep& flag, tRecord& record, tRecord* pair, const sChannelColumns<tColumn>& columns)
    {
        // Gives the address of the same member in the paired record, or null when there is no
        // pair.
        const auto both = [pair](auto member) { return pair ? &(pair->*member) : nullptr; };
        // The cell's offset is j and the index into the record is the bus number, which need not
        // be equal. If the third stereo aux had bus number 20, its cell would have offset 2 and
        // its flag would be mSendOn[20].
        const auto busFlag = [&](tColumn column, int j, auto array, int bus) {
            if (column != tColumn(0xFF) && Valid(bus))
                flag(column, j, (record.*array)[bus], pair ? &((pair->*array)[bus]) : nullptr);
        };
        using tBase = sInputSceneSafeRecallFilterBase;
        flag(columns.mLevel, 0, record.mGain, both(&tBase::mGain));
        flag(columns.mMute, 0, record.mMute, both(&tBase::mMute));
        flag(columns.mPan, 0, record.mImageControls, both(&tBase::mImageControls));
        // Mono and stereo groups share the array mGroupRouting, so the flags are told apart by bus
        // number and the cells by column type.
        Buses(eChannelStripMonoGroup,
              [&](int j, int bus) { busFlag(columns.mMonoGroup, j, &tBase::mGroupRouting, bus); });
        Buses(eChannelStripStereoGroup,
              [&](int j, int bus) { busFlag(columns.mStereoGroup, j, &tBase::mGroupRouting, bus); });
        // Auxes and FX sends, mono and stereo alike, share these three arrays and are told apart
        // by bus number. A pan column of 0xFF drops just the pan and keeps the other two.
        const auto sends = [&](eChannelStripType type, tColumn on, tColumn send, tColumn pan) {
            Buses(type, [&](int j, int bus) {
                busFlag(on, j, &tBase::mSendOn, bus);
                busFlag(send, j, &tBase::mSendLevel, bus);
                busFlag(pan, j, &tBase::mSendPan, bus);
            });
        };
        sends(eChannelStripMonoAux, columns.mMonoAuxOn, columns.mMonoAuxSend, columns.mMonoAuxPan);
        sends(eChannelStripStereoAux, columns.mStereoAuxOn, columns.mStereoAuxSend, columns.mStereoAuxPan);
        sends(eChannelStripMonoFXSend, columns.mMonoFXOn, columns.mMonoFXSend, columns.mMonoFXPan);
        sends(eChannelStripStereoFXSend, columns.mStereoFXOn, columns.mStereoFXSend, columns.mStereoFXPan);
        flag(columns.mMainOn, 0, record.mMainOn, both(&tBase::mMainOn));
        flag(columns.mIEMWedge, 0, record.mIEMWedge, both(&tBase::mIEMWedge));
        // DCAs and mute groups are not looked up as buses: their number is both the column offset
        // and the index in the record.
        for (int d = 0; d < cSceneSafeNumberOfDCAs; ++d)
            flag(columns.mDCA, d, record.mDCA[d], pair ? &pair->mDCA[d] : nullptr);
        for (int g = 0; g < cSceneSafeNumberOfMuteGroups; ++g)
            flag(columns.mMuteGroup, g, record.mMuteGroup[g], pair ? &pair->mMuteGroup[g] : nullptr);
        flag(columns.mNameColour, 0, record.mNameColour, both(&tBase::mNameColour));
    }

    // A mix's or an FX send's membership of each DCA and mute group.
    template<class tStep, class tColumn, class tRecord>
    static void Memberships(const tStep& flag, tColumn dca, tColumn muteGroup, tRecord& record)
    {
        // Passes no pair, so it suits the three-parameter lambdas of Mixes and FXSends.
        for (int d = 0; d < cSceneSafeNumberOfDCAs; ++d)
            flag(dca, d, record.mDCA[d]);
        for (int g = 0; g < cSceneSafeNumberOfMuteGroups; ++g)
            flag(muteGroup, g, record.mMuteGroup[g]);
    }

    void Mixes()
    {
        using tColumn = eMixSafeColumnType;
        const cCategory<tColumn, eMixSafeRowType> cells(mManager);
        // The smaller of the two counts keeps m inside mMixes even when the mixer has more mixes
        // than the filter has records.
        const int mixes = std::min<int>(mMixer.GetNumberOfMixes(), cDedodUriSceneSafesOrRecallFilter::cNumberOfMixes);
        for (int m = 0; m < mixes && mGoing; ++m)
        {
            UBYTE offset = 0;
            // Turns the overall mix number into a row type and, through the second argument, an
            // offset within that type. The record is still found by m, so skipping a mix does not
            // move the later ones.
            const eMixSafeRowType row = cUISceneSafeManager::GetMixTypeAndOffset(UBYTE(m), offset, mMixer);
            if (row == eMixSafeRowType::NoRow)
                continue;
            auto& record = mFilter.mMixes[m];
            const auto flag = [&](tColumn column, int columnOffset, tFlag& value) {
                Flag(cells.Get(column, columnOffset, row, offset), value);
            };
            // The matrix argument picks between two sets of arrays, both indexed by bus. Each
            // conditional yields a reference to the flag in the record and not a copy, so Read can
            // write through it.
            const auto sends = [&](eChannelStripType type, tColumn on, tColumn send, tColumn pan, bool matrix) {
                Buses(type, [&](int j, int bus) {
                    if (!Valid(bus))
                        return;
                    flag(on, j, matrix ? record.mMatrixSendOn[bus] : record.mSendOn[bus]);
                    flag(send, j, matrix ? record.mMatrixSendLevel[bus] : record.mSendLevel[bus]);
                    if (pan != tColumn(0xFF))
                        flag(pan, j, matrix ? record.mMatrixSendPan[bus] : record.mSendPan[bus]);
                });
            };
            flag(tColumn::ExtInTrim, 0, record.mExternalInputTrim);
            flag(tColumn::InsertAttr, 0, record.mInsert);
            flag(tColumn::PEQ, 0, record.mPEQ);
            flag(tColumn::Comp, 0, record.mComp);
            flag(tColumn::GEQ, 0, record.mGEQ);
            flag(tColumn::Level, 0, record.mGain);
            flag(tColumn::Mute, 0, record.mMute);
            flag(tColumn::Pan, 0, record.mImageControls);
            // For the two matrix rows the sends to auxes and FX sends are left out.
            if (row != eMixSafeRowType::Matrix && row != eMixSafeRowType::StereoMatrix)
            {
                sends(eChannelStripMonoAux, tColumn::AuxOn, tColumn::AuxSend, tColumn::AuxPan, false);
                sends(eChannelStripStereoAux, tColumn::StereoAuxOn, tColumn::StereoAuxSend, tColumn::StereoAuxPan,
                      false);
                sends(eChannelStripMonoFXSend, tColumn::FXOn, tColumn::FXSend, tColumn(0xFF), false);
                sends(eChannelStripStereoFXSend, tColumn::StereoFXOn, tColumn::StereoFXSend, tColumn::StereoFXPan,
                      false);
            }
            // Unlike the sends above, these are visited for matrix rows too.
            sends(eChannelStripMonoMatrix, tColumn::MatrixOn, tColumn::MatrixSend, tColumn(0xFF), true);
            sends(eChannelStripStereoMatrix, tColumn::StereoMatrixOn, tColumn::StereoMatrixSend,
                  tColumn::StereoMatrixPan, true);
            flag(tColumn::MainOn, 0, record.mMainOn);
            flag(tColumn::IEMWedge, 0, record.mIEMWedge);
            Memberships(flag, tColumn::DCA, tColumn::MuteGroup, record);
            flag(tColumn::Delay, 0, record.mDelay);
            flag(tColumn::NameColour, 0, record.mNameColour);
            flag(tColumn::SourcePoint, 0, record.mSendSourceSelect);
        }
    }

    void FXUnits()
    {
        const cCategory<eFXUnitSafeColumnType, eFXUnitSafeRowType> cells(mManager);
        for (int u = 0; u < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXUnits && mGoing; ++u)
        {
            Flag(cells.Get(eFXUnitSafeColumnType::Unit, 0, eFXUnitSafeRowType::FXUnit, u), mFilter.mFX[u].mUnit);
            Flag(cells.Get(eFXUnitSafeColumnType::FXPEQ, 0, eFXUnitSafeRowType::FXUnit, u), mFilter.mFX[u].mFXPEQ);
        }
    }

    void FXSends()
    {
        using tColumn = eFXSendSafeColumnType;
        const cCategory<tColumn, eFXSendSafeRowType> cells(mManager);
        const int mono = mMixer.mNumberOfMonoFXSends;
        const int stereo = mMixer.mNumberOfStereoFXSends;
        // The filter keeps mono sends first and stereo ones after them. With four mono sends,
        // record 3 is FXSend with offset 3 and record 5 is StereoFXSend with offset 1. The second
        // bound keeps f inside mFXSends.
        for (int f = 0; f < mono + stereo && f < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXSends && mGoing; ++f)
        {
            const eFXSendSafeRowType row = f < mono ? eFXSendSafeRowType::FXSend : eFXSendSafeRowType::StereoFXSend;
            const int offset = f < mono ? f : f - mono;
            auto& record = mFilter.mFXSends[f];
            const auto flag = [&](tColumn column, int columnOffset, tFlag& value) {
                Flag(cells.Get(column, columnOffset, row, offset), value);
            };
            flag(tColumn::Level, 0, record.mGain);
            flag(tColumn::Mute, 0, record.mMute);
            flag(tColumn::IEMWedge, 0, record.mIEMWedge);
            Memberships(flag, tColumn::DCA, tColumn::MuteGroup, record);
            flag(tColumn::NameColour, 0, record.mNameColour);
            flag(tColumn::SourcePoint, 0, record.mSendSourceSelect);
        }
    }

    void FXReturns()
    {
        using tColumn = eFXReturnSafeColumnType;
        const cCategory<tColumn, eFXReturnSafeRowType> cells(mManager);
        // Sixteen returns own the 32 records in pairs.
        for (int r = 0; r < cDedodUriSceneSafesOrRecallFilter::cNumberOfFXReturns / 2 && mGoing; ++r)
        {
            const auto flag = [&](tColumn column, int offset, tFlag& value, tFlag* pair) {
                Flag(cells.Get(column, offset, eFXReturnSafeRowType::FXReturn, r), value, pair);
            };
            // For r = 3 the flags are those of record 7 and the pairs those of record 6. Write and
            // Differs ignore the pair, so they work from record 2r + 1 alone, while Read fills
            // both. Here the pans of mono auxes and mono FX sends have real columns.
            ChannelPart<tColumn>(
                flag, mFilter.mFXReturns[2 * r + 1], &mFilter.mFXReturns[2 * r],
                {tColumn::Level,       tColumn::Mute,          tColumn::Pan,          tColumn::Group,
                 tColumn::StereoGroup, tColumn::AuxOn,         tColumn::AuxSend,      tColumn::AuxPan,
                 tColumn::StereoAuxOn, tColumn::StereoAuxSend, tColumn::StereoAuxPan, tColumn::FXOn,
                 tColumn::FXSend,      tColumn::FXPan,         tColumn::StereoFXOn,   tColumn::StereoFXSend,
                 tColumn::StereoFXPan, tColumn::MainOn,        tColumn::IEMWedge,     tColumn::DCA,
                 tColumn::MuteGroup,   tColumn::NameColour});
        }
    }

    void DCAs()
    {
        const cCategory<eDCASafeColumnType, eDCASafeRowType> dcas(mManager);
        // Only a DCA's own settings are visited here. Its members are kept in the records of the
        // channels, as mDCA[d], and visited with those.
        for (int d = 0; d < cSceneSafeNumberOfDCAs && mGoing; ++d)
        {
            auto& record = mFilter.mDCAs[d];
            Flag(dcas.Get(eDCASafeColumnType::Level, 0, eDCASafeRowType::DCA, d), record.mGain);
            Flag(dcas.Get(eDCASafeColumnType::Mute, 0, eDCASafeRowType::DCA, d), record.mMute);
            Flag(dcas.Get(eDCASafeColumnType::NameColour, 0, eDCASafeRowType::DCA, d), record.mNameColour);
        }
        // A mute group's mute is the mute of DCA record 24 + g.
        const cCategory<eMuteGroupSafeColumnType, eMuteGroupSafeRowType> groups(mManager);
        // Mute groups take the records that follow the DCAs' own, so mDCAs has to hold both counts
        // together.
        for (int g = 0; g < cSceneSafeNumberOfMuteGroups && mGoing; ++g)
            Flag(groups.Get(eMuteGroupSafeColumnType::Mute, 0, eMuteGroupSafeRowType::MuteGroup, g),
                 mFilter.mDCAs[cSceneSafeNumberOfDCAs + g].mMute);
    }

    void EngineOther()
    {
        const cCategory<eOtherSafeColumnType, eOtherSafeRowType> other(mManager);
        auto& flags = mFilter.mOther;
        const auto otherFlag = [&](eOtherSafeRowType row, tFlag& flag) {
            Flag(other.Get(eOtherSafeColumnType::Column1, 0, row, 0), flag);
        };
        otherFlag(eOtherSafeRowType::InputPatchbay, flags.mInputPatchbay);
        otherFlag(eOtherSafeRowType::InsertPatchbay, flags.mInsertPatchbay);
        otherFlag(eOtherSafeRowType::OutputPatchbay, flags.mOutputPatchbay);
        otherFlag(eOtherSafeRowType::VirtualSoundCheck, flags.mVirtualSoundcheck);
        otherFlag(eOtherSafeRowType::IOPort1, flags.mIOPort[0]);
        otherFlag(eOtherSafeRowType::IOPort2, flags.mIOPort[1]);
        otherFlag(eOtherSafeRowType::IOPort3, flags.mIOPort[2]);
        otherFlag(eOtherSafeRowType::TarvexOutputPolarity, flags.mOutputPolarity);
        otherFlag(eOtherSafeRowType::TalkbackHPF, flags.mTalkbackHPF);
        otherFlag(eOtherSafeRowType::Ganging, flags.mGanging);
        otherFlag(eOtherSafeRowType::QOStereo, flags.mQOStereo);
        otherFlag(eOtherSafeRowType::GlobalDirectOutputSource, flags.mGlobalDirectOutputSource);
        otherFlag(eOtherSafeRowType::FXGlobalTap, flags.mFXGlobalTap);
        otherFlag(eOtherSafeRowType::TarvexExoOutputSampleRate, flags.mExoOutputSampleRate);

        // Sockets 0..63 local, 64..95 behind expander ports 1/2, 96..127
        // behind ports 3/4.
        const cCategory<eSocketSafeColumnType, eSocketSafeRowType> sockets(mManager);
        for (int s = 0; s < 64 && mGoing; ++s)
            Flag(sockets.Get(eSocketSafeColumnType::Preamp, 0, eSocketSafeRowType::TarvexAnalogue, s),
                 mFilter.mSockets[s].mSafe);
        // Each pair gives a block's first slot type and its first socket. Socket 107 is base 96
        // with s = 11, so its row type is TarvexExo34Slot1 + 1, which is TarvexExo34Slot2, and its
        // offset is 3.
        for (auto [first, base] : {std::make_pair(eSocketSafeRowType::TarvexExo12Slot1, 64),
                                   std::make_pair(eSocketSafeRowType::TarvexExo34Slot1, 96)})
        {
            for (int s = 0; s < 32 && mGoing; ++s)
                Flag(sockets.Get(eSocketSafeColumnType::Preamp, 0, eSocketSafeRowType(int(first) + s / 8), s % 8),
                     mFilter.mSockets[base + s].mSafe);
        }

        // The engine and the surface share this function; the column types passed in decide whose
        // cells are paired with the controller flags.
        IPControllers(eIPControllerSafeColumnType::TarvexLumbra, eIPControllerSafeColumnType::TarvexFennix,
                      mFilter.mIPControllers);

        const cCategory<eDynamicsSafeColumnType, eDynamicsSafeRowType> dynamics(mManager);
        for (int k = 0; k < sDynamicsProcessorsSceneSafeRecallFilter::cNumberOfProcessors && mGoing; ++k)
            Flag(dynamics.Get(eDynamicsSafeColumnType::Dynamics, 0, eDynamicsSafeRowType::DynamicsUnit, k),
                 mFilter.mDynamicsProcessors.mProcessor[k]);
    }

    // Lumbra controllers 0..15, then Fennix controllers as 16..31.
    template<class tControllers>
    void IPControllers(eIPControllerSafeColumnType lumbra, eIPControllerSafeColumnType fennix,
                       tControllers& controllers)
    {
        const cCategory<eIPControllerSafeColumnType, eIPControllerSafeRowType> cells(mManager);
        // Both kinds use the row offset c and differ by column, while in the filter Fennix starts
        // at the second half. With 32 flags, Fennix cell 3 is flag 16 + 3 = 19.
        constexpr int cHalf = sIPControllersSceneSafeRecallFilter::cNumberOfControllers / 2;
        for (int c = 0; c < cHalf && mGoing; ++c)
        {
            Flag(cells.Get(lumbra, 0, eIPControllerSafeRowType::Controller, c), controllers.mController[c]);
            Flag(cells.Get(fennix, 0, eIPControllerSafeRowType::Controller, c), controllers.mController[cHalf + c]);
        }
    }

    const cUISceneSafeManager& mManager;
    const sMixerConfigurationSettings& mMixer;
    tFilter& mFilter;
    tVisit& mVisit;
    bool mGoing = true;
    // Indexed directly by channel strip type, so a type given to Buses must not lie above
    // eChannelStripStereoMatrix. It must also be in the constructor's list, or it has no buses
    // here.
    std::array<std::vector<int>, eChannelStripStereoMatrix + 1> mBuses;
};

// False when the visit stopped the walk.
template<class tFilter, class tVisit>
bool Walk(const cUISceneSafeManager& manager, tFilter& filter, tVisit visit)
{
    cMapWalk<tFilter, tVisit> walk(manager, filter, visit);
    // The const is taken off for the test because Write and Differs pass a const filter. The
    // branch has to be if constexpr, since the half not taken names members that the other filter
    // lacks. A filter type other than the engine's goes to Surface.
    if constexpr (std::is_same<std::remove_const_t<tFilter>, cDedodUriSceneSafesOrRecallFilter>::value)
        walk.Engine();
    else
        walk.Surface();
    return walk.Going();
}

template<class tFilter>
void Write(const cUISceneSafeManager& manager, const tFilter& filter, cSceneSafeNode::eNodeType aspect)
{
    // Cells that do not exist are passed over and keep their state. The visit always answers true,
    // as a false would leave the cells after it unset.
    Walk(manager, filter, [aspect](cSceneSafeCell* cell, const bool& flag, const bool*) {
        if (cell->exists())
            cell->SetOn(aspect, SafesFilterWalks::BoolToOn(flag));
        return true;
    });
}

template<class tFilter>
void Read(const cUISceneSafeManager& manager, tFilter& filter, cSceneSafeNode::eNodeType aspect)
{
    Walk(manager, filter, [aspect](cSceneSafeCell* cell, bool& flag, bool* pair) {
        // An existing cell decides the flag. Where the cell does not exist, the UpdateFilter
        // aspect clears the flag; for other aspects the value that the caller's filter already
        // held stays.
        if (cell->exists())
            flag = SafesFilterWalks::OnToBool(cell->GetOn(aspect));
        else if (aspect == cSceneSafeNode::UpdateFilter)
            flag = false;
        // Runs also when the cell does not exist, so both records of an FX return end up equal,
        // whatever record 2r held before.
        if (pair)
            *pair = flag;
        return true;
    });
}

template<class tFilter>
bool Differs(const cUISceneSafeManager& manager, const tFilter& filter, cSceneSafeNode::eNodeType aspect)
{
    // Going on means equal: the visit answers false at the first existing cell that differs from
    // its flag, and no later cell is looked at. Cells that do not exist count as equal.
    const bool same = Walk(manager, filter, [aspect](cSceneSafeCell* cell, const bool& flag, const bool*) {
        return !cell->exists() || SafesFilterWalks::OnToBool(cell->GetOn(aspect)) == flag;
    });
    // The dirty flag is overwritten with true or false on each call, so it holds the result of the
    // latest comparison for its aspect. Other aspects change neither flag.
    if (aspect == cSceneSafeNode::GlobalSafe)
        GSDirtyCheck::mDirty = !same;
    else if (aspect == cSceneSafeNode::RecallFilter)
        RFDirtyCheck::mDirty = !same;
    return !same;
}
} // namespace

// Turns a cell's state into a flag for Read and Differs. A bool cannot express Partial, so that
// state is traced and counts as on.
bool SafesFilterWalks::OnToBool(cSceneSafeNode::eSceneSafeOn on)
{
    switch (on)
    {
    case cSceneSafeNode::On:
        return true;
    case cSceneSafeNode::Off:
        return false;
    case cSceneSafeNode::Partial:
        DebugErrTrace("TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager", __LINE__,
                      "bool OnToBool(cSceneSafeNode::eSceneSafeOn)",
                      "Bad conversion from eSceneSafeOn::Partial to Bool");
        return true;
    }
    // Reached only by a value that none of the cases names, since each case returns. It too is
    // traced and counts as on.
    DebugErrTrace("TouchScreen/Forms/Scenes/SceneSafes/UISceneSafeManager", __LINE__,
                  "bool OnToBool(cSceneSafeNode::eSceneSafeOn)", "Bad conversion from eSceneSafeOn to Bool");
    return true;
}

// Never yields Partial, so Write sets a cell to either On or Off.
cSceneSafeNode::eSceneSafeOn SafesFilterWalks::BoolToOn(bool on)
{
    return on ? cSceneSafeNode::On : cSceneSafeNode::Off;
}

// The public functions only fix the filter type; which half of the map is walked follows from that
// type in Walk.
void SafesFilterWalks::WriteEngine(const cUISceneSafeManager& manager, const cDedodUriSceneSafesOrRecallFilter& filter,
                                   cSceneSafeNode::eNodeType aspect)
{
    Write(manager, filter, aspect);
}

void SafesFilterWalks::WriteSurface(const cUISceneSafeManager& manager, const cSurfaceSceneSafesOrRecallFilter& filter,
                                    cSceneSafeNode::eNodeType aspect)
{
    Write(manager, filter, aspect);
}

// Changes the given filter in place. A flag whose cell is not in the table keeps its value, even
// for UpdateFilter, since the visit is not called for it.
void SafesFilterWalks::ReadEngine(const cUISceneSafeManager& manager, cDedodUriSceneSafesOrRecallFilter& filter,
                                  cSceneSafeNode::eNodeType aspect)
{
    Read(manager, filter, aspect);
}

void SafesFilterWalks::ReadSurface(const cUISceneSafeManager& manager, cSurfaceSceneSafesOrRecallFilter& filter,
                                   cSceneSafeNode::eNodeType aspect)
{
    Read(manager, filter, aspect);
}

// True means that at least one existing cell disagrees with its flag. For the GlobalSafe and
// RecallFilter aspects the call also sets a dirty flag, so it is more than a query.
bool SafesFilterWalks::EngineDiffers(const cUISceneSafeManager& manager,
                                     const cDedodUriSceneSafesOrRecallFilter& filter, cSceneSafeNode::eNodeType aspect)
{
    return Differs(manager, filter, aspect);
}

// Covers only the cells that Surface visits; inputs, mixes and the other engine categories need
// EngineDiffers.
bool SafesFilterWalks::SurfaceDiffers(const cUISceneSafeManager& manager,
                                      const cSurfaceSceneSafesOrRecallFilter& filter, cSceneSafeNode::eNodeType aspect)
{
    return Differs(manager, filter, aspect);
}
