/*
 * Keeps a lookup from a category and its column and row headers to the leaf cell at their
 * crossing, and links cells that show one setting in two places. Lookups go through GetCells and
 * FindTable, and the first one on the owning thread may run the stored make callback that fills
 * the tables. SetStaticTwins pairs cells by arithmetic on header types and bus counts from mMixer,
 * so the configuration has to be stored and the cells entered before it runs. SetDynamicTwins
 * pairs preamp cells with socket cells and connects slots that redo single pairings when patching
 * changes. Those slots do nothing while mMakeCells is set.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"

#include <QThread>

#include <algorithm>
#include <utility>

cUISceneSafeManager::cUISceneSafeManager(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("UI Scene Safe Manager"));
}

cUISceneSafeManager::~cUISceneSafeManager() = default;

const sMixerConfigurationSettings& cUISceneSafeManager::GetMixerConfiguration() const
{
    // The result is a reference to mMixer, so a later MixerConfigChanged alters what a caller
    // still holds.
    MakeCellsIfDue();
    return mMixer;
}

void cUISceneSafeManager::MakeCellsOnFirstUse(std::function<void()> make)
{
    // A non-empty mMakeCells is the sole mark that cells are due: AreCellsDue, the three update
    // slots and GiveBackCellsUnlessKept all test it. Setting it again before it has run replaces
    // the earlier callback.
    mMakeCells = std::move(make);
}

void cUISceneSafeManager::MakeCellsIfDue() const
{
    // A call from another thread returns without making anything, so its lookup sees the tables as
    // they are, possibly empty. The callback stays stored for the next use on the owning thread.
    if (!mMakeCells || QThread::currentThread() != thread())
        return;
    // Taken out first: the making itself looks cells up.
    const std::function<void()> make = std::move(mMakeCells);
    // A moved-from std::function is left in an unspecified state, so only this assignment makes
    // the tests of mMakeCells read false. Without it a GetCell inside make could enter here again.
    mMakeCells = nullptr;
    // Running the local copy lets make store a new callback in mMakeCells without destroying the
    // function being executed.
    make();
    // Emitted after make has returned, so that slots find the filled tables. The cast is needed
    // because lookups are const while the signal is not.
    emit const_cast<cUISceneSafeManager*>(this)->CellsMade();
}

void cUISceneSafeManager::GiveCellsBackWith(std::function<void()> giveBack)
{
    mGiveBackCells = std::move(giveBack);
}

void cUISceneSafeManager::KeepCells(const QObject* user, bool keep)
{
    // Keeping is a yes or no per user, not a count: keep set twice makes one entry and one
    // connection, and a single release undoes both. The test also stops a release by a user that
    // never kept anything.
    if (!user || keep == mKeepers.contains(user))
        return;
    if (!keep)
    {
        mKeepers.remove(user);
        // Drops the connection made below. Otherwise each round of keeping and releasing would
        // leave one more behind.
        disconnect(user, &QObject::destroyed, this, nullptr);
        return;
    }
    mKeepers.insert(user);
    // The lambda uses user only as an address to remove, since the object is already being
    // destroyed. An entry left behind would block giving back for good. Removing the last keeper
    // doesn't itself give the cells back; that waits for the next GiveBackCellsUnlessKept.
    connect(user, &QObject::destroyed, this, [this, user] { mKeepers.remove(user); });
}

void cUISceneSafeManager::GiveBackCellsUnlessKept()
{
    // With mMakeCells set there is nothing to let go. The give-back callback is called in place,
    // not moved out, so it serves every later round too.
    if (mGiveBackCells && mKeepers.isEmpty() && !mMakeCells)
        mGiveBackCells();
}

void cUISceneSafeManager::MixerConfigChanged(const sMixerConfigurationSettings& mixer)
{
    // Only stores the settings. Cells and twins stay as they are until the pairing methods run
    // again, and SetStaticTwins takes its bus counts from here.
    mMixer = mixer;
}

namespace
{
using namespace SafesTypes;

// Steps from one header type to a later one by value. The callers rely on the enumerators of a
// block being consecutive: Plus(IC::AuxOn, 1) has to be the second aux column. Reordering or
// inserting enumerators inside such a block would pair the wrong cells without any error.
template<class tEnum>
tEnum Plus(tEnum base, int step)
{
    return tEnum(int(base) + step);
}
} // namespace

void cUISceneSafeManager::PairCells(cSceneSafeCell* a, cSceneSafeCell* b)
{
    // Tolerating null lets the loops of SetStaticTwins run over fixed channel ranges and skip
    // whatever has no cell.
    if (!a || !b)
        return;
    a->setUniqueTwin(b);
    b->setUniqueTwin(a);
}

// Each send has two cells, one in the sender's row under the bus's column and one in the bus's row
// under the sender's column. This walks all senders and buses, looks both up and pairs them, then
// does the same for DCA and mute-group membership.
void cUISceneSafeManager::SetStaticTwins()
{
    using IC = eInputSafeColumnType;
    using MC = eMixSafeColumnType;
    using MR = eMixSafeRowType;
    using SC = eFXSendSafeColumnType;
    using SR = eFXSendSafeRowType;
    using RC = eFXReturnSafeColumnType;
    const auto count = [this](eChannelStripType type) { return int(mMixer.GetNumberOfChannels(type)); };
    // For each bus j of the type: the sender's cells (first column, width
    // columns) with the receiver's (first column, same width).
    const auto sends = [&](auto sender, auto senderColumn, eChannelStripType type, int width, auto receiver) {
        // For input 5 to mono auxes (width 2) and bus j = 3, k = 0 pairs (AuxOn, 3) in row 5 with
        // (InputOn, 5) in Aux row 3. Then k = 1 pairs the column types one step further on both
        // sides. A count of zero pairs nothing.
        for (int j = 0; j < count(type); ++j)
        {
            for (int k = 0; k < width; ++k)
                PairCells(sender(Plus(senderColumn, k), j), receiver(k, j));
        }
    };
    const auto mix = [this](MC column, int columnOffset, MR row, int rowOffset) {
        return GetCell(column, columnOffset, row, rowOffset);
    };
    const auto fxSend = [this](SC column, int columnOffset, SR row, int rowOffset) {
        return GetCell(column, columnOffset, row, rowOffset);
    };

    // The input's row type depends on its number, so it is worked out anew for each n and has to
    // match the grouping under which the cell was entered.
    for (int n = 0; n < 128; ++n)
    {
        const auto row = eInputSafeRowType(SceneSafeKeys::GetInputRowGrouping(UBYTE(n)));
        const auto input = [&](IC column, int j) { return GetCell(column, j, row, n); };
        const auto toMix = [&](MC first, MR mixRow) {
            // first and mixRow are captured by value because they are parameters of toMix, gone by
            // the time sends calls the returned lambda. The rest outlives that call and may be
            // held by reference.
            return [&, first, mixRow](int k, int j) { return mix(Plus(first, k), n, mixRow, j); };
        };
        const auto toFX = [&](SR fxRow) {
            return [&, fxRow](int k, int j) { return fxSend(Plus(SC::InputOn, k), n, fxRow, j); };
        };
        // The width is the number of consecutive column types for one send and must hold on both
        // sides: 1 for groups, 2 for mono and 3 for stereo buses.
        sends(input, IC::Group, eChannelStripMonoGroup, 1, toMix(MC::InputOn, MR::Group));
        sends(input, IC::StereoGroup, eChannelStripStereoGroup, 1, toMix(MC::InputOn, MR::StereoGroup));
        sends(input, IC::AuxOn, eChannelStripMonoAux, 2, toMix(MC::InputOn, MR::Aux));
        sends(input, IC::StereoAuxOn, eChannelStripStereoAux, 3, toMix(MC::InputOn, MR::StereoAux));
        sends(input, IC::FXOn, eChannelStripMonoFXSend, 2, toFX(SR::FXSend));
        sends(input, IC::StereoFXOn, eChannelStripStereoFXSend, 3, toFX(SR::StereoFXSend));
    }

    // The same scheme as for inputs, with a single row type for all 16 returns and FXReturnOn as
    // the first column on the receiving side.
    for (int r = 0; r < 16; ++r)
    {
        const auto fxReturn = [&](RC column, int j) { return GetCell(column, j, eFXReturnSafeRowType::FXReturn, r); };
        const auto toMix = [&](MR mixRow) {
            return [&, mixRow](int k, int j) { return mix(Plus(MC::FXReturnOn, k), r, mixRow, j); };
        };
        const auto toFX = [&](SR fxRow) {
            return [&, fxRow](int k, int j) { return fxSend(Plus(SC::FXReturnOn, k), r, fxRow, j); };
        };
        sends(fxReturn, RC::Group, eChannelStripMonoGroup, 1, toMix(MR::Group));
        sends(fxReturn, RC::StereoGroup, eChannelStripStereoGroup, 1, toMix(MR::StereoGroup));
        sends(fxReturn, RC::AuxOn, eChannelStripMonoAux, 2, toMix(MR::Aux));
        sends(fxReturn, RC::StereoAuxOn, eChannelStripStereoAux, 3, toMix(MR::StereoAux));
        sends(fxReturn, RC::FXOn, eChannelStripMonoFXSend, 2, toFX(SR::FXSend));
        sends(fxReturn, RC::StereoFXOn, eChannelStripStereoFXSend, 3, toFX(SR::StereoFXSend));
    }

    // Groups send to auxes, FX sends and matrices; auxes to matrices.
    struct sSender
    {
        eChannelStripType mType;
        MR mRow;
        MC mMixBase;
        SC mFXBase;
    };
    for (const sSender& sender :
         {sSender{eChannelStripMonoGroup, MR::Group, MC::GroupOn, SC::GroupOn},
          sSender{eChannelStripStereoGroup, MR::StereoGroup, MC::StereoGroupOn, SC::StereoGroupOn},
          sSender{eChannelStripMonoAux, MR::Aux, MC::AuxOn, SC::GroupOn},
          sSender{eChannelStripStereoAux, MR::StereoAux, MC::StereoAuxOn, SC::GroupOn}})
    {
        // Auxes send only to matrices here. The SC::GroupOn in their table entries merely fills
        // the field and isn't read, because this flag skips the FX pairings.
        const bool group = sender.mRow == MR::Group || sender.mRow == MR::StereoGroup;
        for (int i = 0; i < count(sender.mType); ++i)
        {
            // Sender and receiver are both mix cells here: own reads row i of the sender's type,
            // while toMix reads the bus's row with i as the column number.
            const auto own = [&](MC column, int j) { return mix(column, j, sender.mRow, i); };
            const auto toMix = [&](MR mixRow) {
                return [&, mixRow](int k, int j) { return mix(Plus(sender.mMixBase, k), i, mixRow, j); };
            };
            const auto toFX = [&](SR fxRow) {
                return [&, fxRow](int k, int j) { return fxSend(Plus(sender.mFXBase, k), i, fxRow, j); };
            };
            if (group)
            {
                sends(own, MC::AuxOn, eChannelStripMonoAux, 2, toMix(MR::Aux));
                sends(own, MC::StereoAuxOn, eChannelStripStereoAux, 3, toMix(MR::StereoAux));
                sends(own, MC::FXOn, eChannelStripMonoFXSend, 2, toFX(SR::FXSend));
                sends(own, MC::StereoFXOn, eChannelStripStereoFXSend, 3, toFX(SR::StereoFXSend));
            }
            sends(own, MC::MatrixOn, eChannelStripMonoMatrix, 2, toMix(MR::Matrix));
            sends(own, MC::StereoMatrixOn, eChannelStripStereoMatrix, 3, toMix(MR::StereoMatrix));
        }
    }

    // A member's DCA or mute-group cell with the cell in the DCA's or the
    // mute group's own row.
    const auto members = [&](auto ownRow, int d, auto memberColumn, IC inputColumn, RC returnColumn, MC mixColumn,
                             SC sendColumn) {
        using tColumn = decltype(memberColumn);
        // The member's enumerator value is added to memberColumn, which both calls below pass as
        // Input. That gives the member's own column only as long as Input has the value 0.
        const auto own = [&](int member, int j) { return GetCell(Plus(memberColumn, member), j, ownRow, d); };
        // For DCA 2 and input 9 this pairs column (DCA, 2) in input row 9 with column (Input, 9)
        // in DCA row 2.
        for (int n = 0; n < 128; ++n)
            PairCells(GetCell(inputColumn, d, eInputSafeRowType(SceneSafeKeys::GetInputRowGrouping(UBYTE(n))), n),
                      own(int(tColumn::Input), n));
        for (int r = 0; r < 16; ++r)
            PairCells(GetCell(returnColumn, d, eFXReturnSafeRowType::FXReturn, r), own(int(tColumn::FXReturn), r));
        const std::pair<MR, tColumn> mixes[] = {{MR::Group, tColumn::Group},
                                                {MR::StereoGroup, tColumn::StereoGroup},
                                                {MR::Aux, tColumn::Aux},
                                                {MR::StereoAux, tColumn::StereoAux},
                                                {MR::Main, tColumn::Main},
                                                {MR::Matrix, tColumn::Matrix},
                                                {MR::StereoMatrix, tColumn::StereoMatrix}};
        for (auto [row, column] : mixes)
        {
            // Mains are counted by the active main mixes, not by strip type. The last branch takes
            // whatever is left, so a row type added to mixes needs a branch of its own or it would
            // get the stereo matrix count.
            const int buses = row == MR::Main          ? int(mMixer.GetNumberOfActiveMainMixChannels())
                              : row == MR::Group       ? count(eChannelStripMonoGroup)
                              : row == MR::StereoGroup ? count(eChannelStripStereoGroup)
                              : row == MR::Aux         ? count(eChannelStripMonoAux)
                              : row == MR::StereoAux   ? count(eChannelStripStereoAux)
                              : row == MR::Matrix      ? count(eChannelStripMonoMatrix)
                                                       : count(eChannelStripStereoMatrix);
            for (int j = 0; j < buses; ++j)
                PairCells(GetCell(mixColumn, d, row, j), own(int(column), j));
        }
        // FX sends have their own column and row enumerations, and so another table, which keeps
        // them out of the mixes list above.
        for (int j = 0; j < count(eChannelStripMonoFXSend); ++j)
            PairCells(GetCell(sendColumn, d, SR::FXSend, j), own(int(tColumn::FXSend), j));
        for (int j = 0; j < count(eChannelStripStereoFXSend); ++j)
            PairCells(GetCell(sendColumn, d, SR::StereoFXSend, j), own(int(tColumn::StereoFXSend), j));
    };
    for (int d = 0; d < 24; ++d)
        members(eDCASafeRowType::DCA, d, eDCASafeColumnType::Input, IC::DCA, RC::DCA, MC::DCA, SC::DCA);
    for (int g = 0; g < 8; ++g)
        members(eMuteGroupSafeRowType::MuteGroup, g, eMuteGroupSafeColumnType::Input, IC::MuteGroup, RC::MuteGroup,
                MC::MuteGroup, SC::MuteGroup);
}

void cUISceneSafeManager::SetDynamicTwins(const cChannelProxyManager& proxies, const cSocketManager& sockets)
{
    const cChannelProxyList& inputs = proxies.GetProxies(eChannelStripInput);
    for (auto held = inputs.constBegin(); held != inputs.constEnd(); ++held)
    {
        cChannelProxy* proxy = *held;
        UpdateInputChannelPreampTwin(proxy);
        // This method runs after every rebuild, and Qt::UniqueConnection keeps the same slot from
        // being connected again each time. It works only with member functions, not lambdas, which
        // is why the slots find their object through sender().
        connect(proxy, &cChannelProxy::ReceivePointUpdated, this,
                &cUISceneSafeManager::UpdateInputChannelPreampTwinSlot, Qt::UniqueConnection);
        const int n = proxy->GetKey().mNumber;
        // Only the left-hand channel of a stereo pair has an image cell: with channels 4 and 5
        // paired, row 4 shows it and row 5 doesn't. Mono channels have it switched off.
        if (cSceneSafeCell* image = GetCell(eInputSafeColumnType::StereoImage, 0,
                                            eInputSafeRowType(SceneSafeKeys::GetInputRowGrouping(UBYTE(n))), n))
            image->setExists(proxy->IsStereo() && proxy->IsLeftHandSide());
    }
    // FX sends are left out because GetMixTypeAndOffset gives them no mix row.
    for (eChannelStripType type :
         {eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux, eChannelStripStereoAux,
          eChannelStripMain, eChannelStripMonoMatrix, eChannelStripStereoMatrix})
    {
        const cChannelProxyList& list = proxies.GetProxies(type);
        for (auto held = list.constBegin(); held != list.constEnd(); ++held)
        {
            UpdateMixChannelPreampTwin(*held);
            connect(*held, &cChannelProxy::ReceivePointUpdated, this,
                    &cUISceneSafeManager::UpdateMixChannelPreampTwinSlot, Qt::UniqueConnection);
        }
    }
    for (cSocket::eSocketLocation location :
         {cSocket::LOC_TARVEX_DRAVEX_12, cSocket::LOC_TARVEX_DRAVEX_34, cSocket::LOC_SURFACE_DRAVEX})
    {
        for (cSocket* socket : sockets.GetInputSockets(location))
        {
            connect(socket, &cSocket::ExistsChanged, this, &cUISceneSafeManager::UpdateSocketPreampSlot,
                    Qt::UniqueConnection);
            // The signal reports only later changes, so the present state is entered here.
            UpdateSocketPreamp(socket);
        }
    }
}

void cUISceneSafeManager::UpdateMainPans(const cChannelProxyManager& proxies, const sMixerConfigurationSettings& mixer)
{
    const cChannelProxyList& mains = proxies.GetProxies(eChannelStripMain);
    for (auto held = mains.constBegin(); held != mains.constEnd(); ++held)
    {
        UBYTE offset = 0;
        const eMixSafeRowType row = GetMixTypeAndOffset((*held)->GetMixOutputNumber(), offset, mixer);
        // NoRow isn't tested: the lookup never inserts, and gives null where no cell was entered
        // under that row type. Unlike UpdateMixChannelPreampTwin, the row comes from the mixer
        // passed in, not from mMixer.
        if (cSceneSafeCell* pan = GetCell(eMixSafeColumnType::Pan, 0, row, offset))
            pan->setExists((*held)->IsStereo() && (*held)->IsLeftHandSide());
    }
}

// While the cells are given back, a patch change waits for their next
// making, which pairs every twin afresh.
void cUISceneSafeManager::UpdateInputChannelPreampTwinSlot()
{
    // Without this return the GetCell further down would make all the cells just because a patch
    // changed.
    if (mMakeCells)
        return;
    // sender() is null when the slot is called directly and the cast gives null for another class;
    // the update method returns on null.
    UpdateInputChannelPreampTwin(qobject_cast<cChannelProxy*>(sender()));
}

void cUISceneSafeManager::UpdateMixChannelPreampTwinSlot()
{
    if (mMakeCells)
        return;
    UpdateMixChannelPreampTwin(qobject_cast<cChannelProxy*>(sender()));
}

void cUISceneSafeManager::UpdateSocketPreampSlot()
{
    if (mMakeCells)
        return;
    UpdateSocketPreamp(qobject_cast<cSocket*>(sender()));
}

namespace
{
cSceneSafeCell* Unpaired(cSceneSafeCell* cell)
{
    // Null passes through, so callers can hand in the result of a lookup unchecked.
    if (cell)
    {
        cell->setUniqueTwin(nullptr);
        cell->setExists(false);
    }
    return cell;
}

bool HasPreampOrAES(const cSocket& socket)
{
    // An AES input counts like a preamp socket, but only while it exists.
    return socket.HasPreamp() || (socket.Exists() && socket.IsInput() && socket.GetSocketType() == cSocket::SOCKET_AES);
}
} // namespace

void cUISceneSafeManager::UpdateInputChannelPreampTwin(cChannelProxy* proxy)
{
    if (!proxy)
        return;
    const auto inputCell = [this](eInputSafeColumnType column, int n) {
        return GetCell(column, 0, eInputSafeRowType(SceneSafeKeys::GetInputRowGrouping(UBYTE(n))), n);
    };
    // A stereo pair shares the left member's row. With 10 left and 11 right, the update for 11
    // puts its socket in RightPreamp of row 10, not in a cell of row 11.
    if (!proxy->IsLeftHandSide())
    {
        // The right member twins its partner's right preamp; without a
        // partner (no channel, a pair being broken up) there is nothing.
        if (const cChannel* partner = proxy->GetPairedChannel())
            PairPreampWithChannel(proxy->GetPreampSocket(),
                                  inputCell(eInputSafeColumnType::RightPreamp, partner->GetChannelNumber()));
        return;
    }
    const int n = proxy->GetKey().mNumber;
    PairPreampWithChannel(proxy->GetPreampSocket(), inputCell(eInputSafeColumnType::MonoLeftPreamp, n));
    // For a stereo channel the right cell is left alone, because the right member's own update
    // fills it. For a mono one nobody else would clear what a former partner left there.
    if (!proxy->IsStereo())
        Unpaired(inputCell(eInputSafeColumnType::RightPreamp, n));
}

void cUISceneSafeManager::UpdateMixChannelPreampTwin(cChannelProxy* proxy)
{
    if (!proxy)
    {
        KV_ERR("UpdateMixChannelPreampTwin with NULL Channel");
        return;
    }
    UBYTE offset = 0;
    const eMixSafeRowType row = GetMixTypeAndOffset(proxy->GetMixOutputNumber(), offset, mMixer);
    // The right-hand member of a stereo bus ends here. Unlike with inputs, the left-hand member's
    // update sets both preamp cells, taking the right socket from its partner.
    if (row == eMixSafeRowType::NoRow)
        return;
    PairPreampWithChannel(proxy->GetPreampSocket(), GetCell(eMixSafeColumnType::LeftMonoExtInPreamp, 0, row, offset));
    cSceneSafeCell* right = GetCell(eMixSafeColumnType::RightExtInPreamp, 0, row, offset);
    if (!proxy->IsStereo())
        Unpaired(right);
    else if (const cChannel* partner = proxy->GetPairedChannel())
        PairPreampWithChannel(partner->GetPreampSocket(), right);
}

cSceneSafeCell* cUISceneSafeManager::GetSocketCell(const cSocket* socket) const
{
    UBYTE offset = 0;
    // The socket must not be null; both callers check first. A location without preamp rows is
    // traced as an error by this call, so PairPreampWithChannel rules out unsuitable sockets
    // before it gets here.
    const eSocketSafeRowType row = GetRowTypeAndOffset(socket->GetLocation(), socket->GetPointNumber(), offset);
    return row == eSocketSafeRowType::NoRow ? nullptr : GetCell(eSocketSafeColumnType::Preamp, 0, row, offset);
}

void cUISceneSafeManager::UpdateSocketPreamp(cSocket* socket)
{
    if (!socket)
        return;
    if (cSceneSafeCell* cell = GetSocketCell(socket))
        cell->setExists(HasPreampOrAES(*socket));
}

void cUISceneSafeManager::PairPreampWithChannel(cSocket* socket, cSceneSafeCell* cell)
{
    // A Dravex socket qualifies even without a preamp at present. Its twin link is then made all
    // the same, and only the cell's existence is off.
    const bool qualifies =
        socket && (socket->IsDravexSocket() ||
                   (HasPreampOrAES(*socket) && !socket->IsSurfaceLocalDigitalSocket() && !socket->IsIOPortSocket()));
    if (!qualifies)
    {
        Unpaired(cell);
        return;
    }
    cSceneSafeCell* socketCell = GetSocketCell(socket);
    if (!cell)
        return;
    if (socketCell)
    {
        // The link is lopsided on purpose of one socket feeding many: if it feeds channels 3 and
        // 7, both cells have the socket's cell as their one twin, while addTwin gathers both on
        // the socket's side. PairCells would allow only one.
        cell->setUniqueTwin(socketCell);
        socketCell->addTwin(cell);
    }
    if (socketCell && socketCell->exists())
    {
        // States flow from the socket to the channel, so a newly patched channel takes over the
        // socket's settings and its own previous ones are overwritten.
        cell->setExists(true);
        cell->setOnRF(socketCell->onRF());
        cell->setOnGS(socketCell->onGS());
        cell->setOnUF(socketCell->onUF());
    }
    else
        cell->setExists(false);
}

// Creates the category's table if needed. A different cell with the same headers replaces the
// former entry, so a place holds one cell at most. The index doesn't own its cells: QPointer only
// follows them and turns null when they are deleted.
void cUISceneSafeManager::AddLeafCell(std::type_index category, unsigned char columnType, unsigned char columnNumber,
                                      unsigned char rowType, unsigned char rowNumber, cSceneSafeCell* cell)
{
    if (!cell)
        return;
    // A cell's key comes of its two headers' types and numbers, which never
    // change: entered again, it takes the same place.
    const qulonglong key = SceneSafeKeys::HashHeaderPair(SceneSafeKeys::HashHeaderData(columnType, columnNumber),
                                                         SceneSafeKeys::HashHeaderData(rowType, rowNumber));
    (*FindTable(category, true))[key] = cell;
}

void cUISceneSafeManager::RemoveLeafCell(std::type_index category, qulonglong key, const cSceneSafeCell* cell)
{
    tCellTable* table = FindTable(category, false);
    if (!table)
        return;
    auto held = table->find(key);
    // The comparison protects a newer cell entered under the same key: when an old cell is taken
    // out after its replacement came in, the replacement stays.
    if (held != table->end() && held->second == cell)
        table->erase(held);
}

void cUISceneSafeManager::RemoveAllLeafCells()
{
    // The tables stay, empty: a category's table is handed out.
    for (auto& table : mTables)
        table.second.clear();
}

int cUISceneSafeManager::GetNumberOfLeafCells() const
{
    // Entries whose cell was deleted without being taken out are still counted, since only table
    // sizes are added up.
    MakeCellsIfDue();
    std::size_t cells = 0;
    for (const auto& table : mTables)
        cells += table.second.size();
    return int(cells);
}

void cUISceneSafeManager::ReserveLeafCells(std::type_index category, int count)
{
    if (count <= 0)
        return;
    tCellTable& table = *FindTable(category, true);
    // Reserves only when count exceeds what the present buckets can hold. With 1000 buckets and a
    // load factor of 1, 800 does nothing and 1200 grows the table. count is the expected total,
    // not an addition to the cells already there.
    if (std::size_t(count) > std::size_t(double(table.bucket_count()) * double(table.max_load_factor())))
        table.reserve(std::size_t(count));
}

// Headers arrive as bytes, so numbers from 0 to 255 can be told apart; the templates in the header
// cast their int numbers down to this, and 256 would wrap to 0.
cSceneSafeCell* cUISceneSafeManager::GetCell(std::type_index category, unsigned char columnType,
                                             unsigned char columnNumber, unsigned char rowType,
                                             unsigned char rowNumber) const
{
    const tCellTable* table = GetCells(category);
    if (!table)
        return nullptr;
    auto held = table->find(SceneSafeKeys::HashHeaderPair(SceneSafeKeys::HashHeaderData(columnType, columnNumber),
                                                          SceneSafeKeys::HashHeaderData(rowType, rowNumber)));
    // Null has two causes: no entry, or an entry whose cell has been destroyed.
    return held == table->end() ? nullptr : held->second.data();
}

const cUISceneSafeManager::tCellTable* cUISceneSafeManager::GetCells(std::type_index category) const
{
    MakeCellsIfDue();
    // A category whose cells were all removed gives an empty table, not null. The pointer stays
    // good across rebuilds, but iterators into the table don't survive its being cleared or
    // refilled.
    return FindTable(category, false);
}

cUISceneSafeManager::tCellTable* cUISceneSafeManager::FindTable(std::type_index category, bool create) const
{
    // Tries the last few tables before hashing the category. Raw pointers can be remembered
    // because unordered_map doesn't move its elements when it grows and nothing is erased from
    // mTables. Even a const lookup writes to this memory, so lookups from several threads at once
    // would race.
    for (const sRecentTable& recent : mRecentTables)
    {
        if (recent.mTable && recent.mCategory == category)
            return recent.mTable;
    }
    tCellTable* found = nullptr;
    if (create)
        found = &mTables[category];
    else
    {
        auto table = mTables.find(category);
        // A miss isn't remembered, so a table created later is found at once.
        if (table == mTables.end())
            return nullptr;
        found = &table->second;
    }
    // The slots are refilled in turn, whatever was used last: after slot 3 comes slot 0, and a
    // fifth category pushes out the first.
    mRecentTables[mNextRecent] = sRecentTable{category, found};
    mNextRecent = (mNextRecent + 1) % mRecentTables.size();
    return found;
}

SafesTypes::eMixSafeRowType cUISceneSafeManager::GetMixTypeAndOffset(UBYTE mix, UBYTE& offset,
                                                                     const sMixerConfigurationSettings& mixer)
{
    using SafesTypes::eMixSafeRowType;
    // offset is untouched on this path but written for FX sends and unknown types before they give
    // NoRow. Callers therefore start it at 0 and go by the returned row.
    if (mixer.IsMixChannelStereo(mix) && !mixer.IsMixChannelStereoLHS(mix))
        return eMixSafeRowType::NoRow;
    offset = mixer.GetChannelStripTypeNumberFromMixNumber(mix);
    switch (mixer.GetChannelStripTypeFromMixNumber(mix))
    {
    // These are expected inputs and give NoRow silently; only a type not listed at all is traced.
    case eChannelStripNone:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
        return eMixSafeRowType::NoRow;
    case eChannelStripMonoGroup:
        return eMixSafeRowType::Group;
    case eChannelStripStereoGroup:
        return eMixSafeRowType::StereoGroup;
    case eChannelStripMonoAux:
        return eMixSafeRowType::Aux;
    case eChannelStripStereoAux:
        return eMixSafeRowType::StereoAux;
    case eChannelStripMain:
        return eMixSafeRowType::Main;
    case eChannelStripMonoMatrix:
        return eMixSafeRowType::Matrix;
    case eChannelStripStereoMatrix:
        return eMixSafeRowType::StereoMatrix;
    default:
        break;
    }
    KV_ERR("Not a valid mix type");
    return eMixSafeRowType::NoRow;
}

SafesTypes::eSocketSafeRowType cUISceneSafeManager::GetRowTypeAndOffset(int location, int number, UBYTE& offset)
{
    using SafesTypes::eSocketSafeRowType;
    // The first row of the location and how many rows of eight it has.
    int first = -1;
    int rows = 1;
    switch (location)
    {
    case cSocket::LOC_SURFACE_LOCAL:
        // Only numbers 0 to 7 have a row here; from 8 on, first stays -1 and the result is NoRow
        // with a trace.
        first = number < 8 ? int(eSocketSafeRowType::SurfaceAnalogue) : -1;
        break;
    case cSocket::LOC_SURFACE_DRAVEX:
        // Four rows starting at Slot1, reached by adding 0 to 3 to its value, so the slot
        // enumerators have to stay consecutive. The same goes for the other two expander
        // locations.
        first = int(eSocketSafeRowType::SurfaceExo56Slot1);
        rows = 4;
        break;
    case cSocket::LOC_TARVEX_LOCAL:
        first = int(eSocketSafeRowType::TarvexAnalogue);
        break;
    case cSocket::LOC_TARVEX_DRAVEX_12:
        first = int(eSocketSafeRowType::TarvexExo12Slot1);
        rows = 4;
        break;
    case cSocket::LOC_TARVEX_DRAVEX_34:
        first = int(eSocketSafeRowType::TarvexExo34Slot1);
        rows = 4;
        break;
    default:
        break;
    }
    if (first < 0 || number < 0)
    {
        KV_ERR("Socket type doesn't have a preamp");
        return eSocketSafeRowType::NoRow;
    }
    if (rows == 1)
    {
        // A single-row location keeps the socket number as its place: number 5 gives offset 5.
        offset = UBYTE(number);
        return eSocketSafeRowType(first);
    }
    // Number 19 gives row 2 and offset 3. The row is capped at the last one, so number 35 gives
    // row 3 and offset 35 - 24 = 11 instead of running into the next location's row types.
    const int row = std::min(number / 8, rows - 1);
    offset = UBYTE(number - 8 * row);
    return eSocketSafeRowType(first + row);
}
