/*
 * Builds the two header trees of a safes model and creates its cells with the category's types
 * restored. A derived model calls the Construct functions with channel lists. These call a column
 * or row class's static Construct per left-hand channel, which asks the node manager for a header
 * by type and number. The node manager looks headers up in the base class's tables, so asking
 * twice for one key gives one header. Groups are keyed by their children, which means leaves have
 * to be made before the groups over them. The base later hands the headers back untyped to make
 * cells, and static casts recover their types.
 */
#pragma once

// The typed form of a scene-safes category: headers that carry the
// category's own column or row type, cells that hand their headers back
// typed, the node manager that makes headers by type and number, and the
// model a category derives from. A category supplies its model name, which
// cells exist (CellExists, from its static rule) and its two header trees.

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelProxy.h"
#include "ZEMCommon/TouchScreen/UIManagers/Network/SafeTypeCounts.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SceneSafeKeys.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelBase.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"

#include <QVector>

#include <algorithm>
#include <initializer_list>
#include <utility>

// Adds typed construction and access but no data to the plain header. Qt's moc does not support
// class templates with Q_OBJECT, so signals and slots have to stay in the non-template bases.
template<class tColumnType>
class cSceneSafeColumnHeaderImpl : public cSceneSafeColumnHeader
{
public:
    // A leaf: the type is stored as one byte, so the enum's values must fit 0..255 to come back
    // unchanged from GetType.
    cSceneSafeColumnHeaderImpl(const QString& displayName, const QString& nodeName, tColumnType type,
                               unsigned char number, QObject* parent)
        : cSceneSafeColumnHeader(displayName, nodeName, static_cast<unsigned char>(type), number, parent)
    {
    }
    // A group: it gets children and a key computed from them, but no type or number of its own.
    cSceneSafeColumnHeaderImpl(const QString& displayName, const QString& nodeName,
                               const QVector<cSceneSafeNode*>& children, quint32 key, QObject* parent)
        : cSceneSafeColumnHeader(displayName, nodeName, children, Column, key, parent)
    {
    }
    // Meaningful for leaves, since a group is constructed without a type; check IsGroup first
    // where both can occur.
    tColumnType GetType() const { return static_cast<tColumnType>(GetTypeByte()); }
};

// Row counterpart of the column header; the same limits on type values and on groups apply.
template<class tRowType>
class cSceneSafeRowHeaderImpl : public cSceneSafeRowHeader
{
public:
    // A leaf row, identified by its type byte and number.
    cSceneSafeRowHeaderImpl(const QString& displayName, const QString& nodeName, tRowType type, unsigned char number,
                            QObject* parent)
        : cSceneSafeRowHeader(displayName, nodeName, static_cast<unsigned char>(type), number, parent)
    {
    }
    // A group row; the key comes from HashChildHeaders by way of GetRowGroup.
    cSceneSafeRowHeaderImpl(const QString& displayName, const QString& nodeName,
                            const QVector<cSceneSafeNode*>& children, quint32 key, QObject* parent)
        : cSceneSafeRowHeader(displayName, nodeName, children, Row, key, parent)
    {
    }
    // As for columns, the value has meaning for leaf rows.
    tRowType GetType() const { return static_cast<tRowType>(GetTypeByte()); }
};

// Like the headers, it adds no data to its base, just the casts back to the category's header
// types.
template<class tColumnType, class tRowType>
class cSceneSafeCellImpl : public cSceneSafeCell
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;
    using cSceneSafeCell::cSceneSafeCell;

    // The cast is unchecked. It holds because leaves and groups of a category are both made as
    // tColumnHeader, so a summing cell may be asked too.
    tColumnHeader* GetTypedColumnHeader() const { return static_cast<tColumnHeader*>(GetColumnHeader()); }
    tRowHeader* GetTypedRowHeader() const { return static_cast<tRowHeader*>(GetRowHeader()); }
};

// Keeps no headers itself: lookups go to the tables it refers to, and it supplies the function
// that makes a typed header when one is needed. Since results are cast without a check, one set of
// tables must serve a single pair of column and row types.
template<class tColumnType, class tRowType>
class cNodeManager
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;

    explicit cNodeManager(cSafesNodeTables& tables)
        : mTables(tables)
    {
    }

    // The header of the key, renamed, or a new one; null for a number
    // outside 0..127.
    tColumnHeader* GetOrCreateColumnHeader(tColumnType type, int number, const QString& displayName,
                                           const QString& nodeName)
    {
        // The type byte used for the lookup is the same one the new header stores, so key and
        // header cannot disagree.
        return static_cast<tColumnHeader*>(mTables.GetOrCreateColumnHeader(
            static_cast<unsigned char>(type), number, displayName, [&](QObject* model) -> cSceneSafeHeader* {
                // The lambda captures the arguments by reference, so it may run only during this
                // call and must not be stored. The new header gets the model as its parent.
                // Narrowing the number loses nothing within 0..127.
                return new tColumnHeader(displayName, nodeName, type, static_cast<unsigned char>(number), model);
            }));
    }
    tRowHeader* GetOrCreateRowHeader(tRowType type, int number, const QString& displayName, const QString& nodeName)
    {
        // Rows go through their own table call, so a row and a column may share a type value and
        // number.
        return static_cast<tRowHeader*>(mTables.GetOrCreateRowHeader(
            static_cast<unsigned char>(type), number, displayName, [&](QObject* model) -> cSceneSafeHeader* {
                return new tRowHeader(displayName, nodeName, type, static_cast<unsigned char>(number), model);
            }));
    }

    // Leaves by type and number; the short forms use one text for the
    // display name and the node name.
    tColumnHeader* GetColumnHeader(const QString& displayName, const QString& nodeName, int type, unsigned char index)
    {
        // Takes the type as int because the column classes carry it as an int template argument.
        // An index of 128 or more gives null, although it fits the parameter.
        return GetOrCreateColumnHeader(static_cast<tColumnType>(type), index, displayName, nodeName);
    }
    tColumnHeader* GetColumnHeader(const QString& name, int type, unsigned char index)
    {
        return GetColumnHeader(name, name, type, index);
    }
    tRowHeader* GetRowHeader(const QString& displayName, const QString& nodeName, int type, unsigned char index)
    {
        return GetOrCreateRowHeader(static_cast<tRowType>(type), index, displayName, nodeName);
    }
    tRowHeader* GetRowHeader(const QString& name, int type, unsigned char index)
    {
        return GetRowHeader(name, name, type, index);
    }

    // Groups, keyed by their children.
    tColumnHeader* GetColumnGroup(const QString& displayName, const QString& nodeName,
                                  const QVector<cSceneSafeNode*>& children)
    {
        // The key leaves out the names: asking again with the same children but another display
        // name addresses the same group. Children must therefore be final before this call.
        return static_cast<tColumnHeader*>(mTables.GetOrCreateColumnGroup(
            HashChildHeaders(cSafeTypes<tColumnType>::GetNumberOfTypes(), children), children, displayName,
            [&](QObject* model, quint32 key) -> cSceneSafeHeader* {
                return new tColumnHeader(displayName, nodeName, children, key, model);
            }));
    }
    tColumnHeader* GetColumnGroup(const QString& name, const QVector<cSceneSafeNode*>& children)
    {
        return GetColumnGroup(name, name, children);
    }
    tRowHeader* GetRowGroup(const QString& displayName, const QString& nodeName,
                            const QVector<cSceneSafeNode*>& children)
    {
        // Same keying as for column groups, but seeded with the number of row types.
        return static_cast<tRowHeader*>(
            mTables.GetOrCreateRowGroup(HashChildHeaders(cSafeTypes<tRowType>::GetNumberOfTypes(), children), children,
                                        displayName, [&](QObject* model, quint32 key) -> cSceneSafeHeader* {
                                            return new tRowHeader(displayName, nodeName, children, key, model);
                                        }));
    }
    tRowHeader* GetRowGroup(const QString& name, const QVector<cSceneSafeNode*>& children)
    {
        return GetRowGroup(name, name, children);
    }

    // Headers of a channel: its name shows and follows renames, its proxy's
    // unique name is the node name. The proxy must have a channel.
    tColumnHeader* GetChannelColumnHeader(cChannelProxy* proxy, int type, unsigned char index)
    {
        // The header is fetched with the current name first and then bound, so it is right at once
        // and after later renames.
        return Bind(proxy, GetColumnHeader(proxy->name(), proxy->GetConsistentUniqueName(), type, index));
    }
    tRowHeader* GetChannelRowHeader(cChannelProxy* proxy, int type, unsigned char index)
    {
        return Bind(proxy, GetRowHeader(proxy->name(), proxy->GetConsistentUniqueName(), type, index));
    }
    tColumnHeader* GetChannelColumnGroup(cChannelProxy* proxy, const QVector<cSceneSafeNode*>& children)
    {
        // The proxy does not enter the key; the children have to tell channels apart, as the
        // numbered leaves of cSendColumns do.
        return Bind(proxy, GetColumnGroup(proxy->name(), proxy->GetConsistentUniqueName(), children));
    }

    // Sums one term per child onto a seed taken from the number of types. The terms use the fixed
    // seed rather than the running key, so children a, b and b, a give the same key. An empty list
    // gives the seed itself, and a child listed twice counts twice. The sum is unsigned and wraps
    // on overflow without harm.
    static quint32 HashChildHeaders(int numberOfTypes, const QVector<cSceneSafeNode*>& children)
    {
        const quint32 seed = SceneSafeKeys::HashChildHeadersSeed(numberOfTypes);
        quint32 key = seed;
        for (const cSceneSafeNode* child : children)
        {
            const auto* header = static_cast<const cSceneSafeHeader*>(child);
            // Null children add nothing, so a list with a null hashes like the same list without
            // it.
            if (!header)
                continue;
            // A group has no type, so 0 stands in for it and its own header key, built from its
            // children, tells it apart.
            key += SceneSafeKeys::HashChildHeader(seed, header->IsGroup() ? 0 : header->GetTypeByte(),
                                                  header->GetHeaderKey());
        }
        return key;
    }

private:
    template<class tHeader>
    static tHeader* Bind(cChannelProxy* proxy, tHeader* header)
    {
        // Headers are reused, so the same pair can be bound many times; UniqueConnection keeps
        // that to one connection. Qt supports this flag for member functions but not for lambdas,
        // so the slot must stay a member function. A null header is passed through unbound.
        if (header)
            QObject::connect(proxy, &cChannelProxy::nameChanged, header, &cSceneSafeHeader::setDisplayName,
                             Qt::UniqueConnection);
        return header;
    }

    // Not owned; the tables must outlive this object.
    cSafesNodeTables& mTables;
};

// A category derives from this with its own pair of types. The header building helpers are meant
// for the derived class, while the base calls the overrides to get cells.
template<class tColumnType, class tRowType>
class cSafesModelImpl : public cSafesModelBase
{
public:
    using tColumnHeader = cSceneSafeColumnHeaderImpl<tColumnType>;
    using tRowHeader = cSceneSafeRowHeaderImpl<tRowType>;
    using tCell = cSceneSafeCellImpl<tColumnType, tRowType>;
    using tNodes = cNodeManager<tColumnType, tRowType>;
    using tNodeList = QVector<cSceneSafeNode*>;

protected:
    // The base is constructed before mNodes, so its tables exist when the reference is taken, and
    // they are destroyed after it.
    cSafesModelImpl(const QString& name, cUISceneSafeManager* manager, QObject* parent)
        : cSafesModelBase(name, manager, parent)
        , mNodes(NodeTables())
    {
    }

    cNodeManager<tColumnType, tRowType>& Nodes() { return mNodes; }
    // The same object as Nodes(), in the pointer form that the Construct functions take.
    cNodeManager<tColumnType, tRowType>* NodeManager() { return &mNodes; }
    // A category's cells are found by its two header types.
    std::type_index GetCategoryKey() const override
    {
        // The key depends on nothing but the type pair, so two categories with the same column and
        // row types would share one key; give a new category its own pair.
        return std::type_index(typeid(SafesCategoryKey<tColumnType, tRowType>));
    }
    // Whether the leaf cell of the two types exists: the category's static rule.
    virtual bool CellExists(tColumnType column, tRowType row) const = 0;

    // CellExists is pure virtual here, so leaf cells can be made only once the derived model is
    // constructed.
    cSceneSafeCell* MakeLeafCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row) override
    {
        // Both headers must be leaves made by this model's node manager: the casts are unchecked
        // and a group has no type to ask the rule about.
        const bool exists =
            CellExists(static_cast<tColumnHeader*>(column)->GetType(), static_cast<tRowHeader*>(row)->GetType());
        // A cell object is made even when the rule says no; the answer travels in the exists flag.
        return new tCell(column, row, exists, this);
    }
    cSceneSafeCell* MakeSummingCell(cSceneSafeColumnHeader* column, cSceneSafeRowHeader* row,
                                    const QList<cSceneSafeNode*>& children,
                                    cSceneSafeNode::eOrientation orientation) override
    {
        // Takes the children to sum over and the direction instead of an exists flag; the static
        // rule is not consulted.
        return new tCell(column, row, children, orientation, this);
    }

    // The headers of one strip type's channels, left-hand sides only, by
    // tClass::Construct: none; the single one, ungrouped, when it is the
    // first proxy; otherwise groups over blocks of twelve channel numbers,
    // labelled "label first-last" by the numbers they span. A block without
    // headers adds nothing, and the next group's range starts where it did.
    template<class tClass>
    tNodeList ConstructColumnGroups(const cChannelProxyList& proxies, const QString& label)
    {
        // The lambda is the one difference between columns and rows: it chooses which kind of
        // group a finished block becomes.
        return ConstructGroups<tClass>(proxies, label,
                                       [this](const QString& name, const tNodeList& block) -> cSceneSafeNode* {
                                           return mNodes.GetColumnGroup(name, block);
                                       });
    }
    template<class tClass>
    tNodeList ConstructRowGroups(const cChannelProxyList& proxies, const QString& label)
    {
        return ConstructGroups<tClass>(proxies, label,
                                       [this](const QString& name, const tNodeList& block) -> cSceneSafeNode* {
                                           return mNodes.GetRowGroup(name, block);
                                       });
    }
    // The columns of mute groups 0 to count - 1 by tClass::Construct: the
    // single one ungrouped, otherwise in groups of twelve.
    template<class tClass>
    tNodeList ConstructMuteGroupColumnGroups(unsigned char count, const QString& label)
    {
        tNodeList result;
        // One group is added without a range label, and the next test then returns it. A count of
        // 0 returns an empty list there too.
        if (count == 1)
            result.append(tClass::Construct(&mNodes, 0));
        if (count < 2)
            return result;
        tNodeList block;
        // Labels count from 1 while the groups passed to Construct count from 0.
        int first = 1;
        for (int group = 0; group < count; ++group)
        {
            block.append(tClass::Construct(&mNodes, static_cast<unsigned char>(group)));
            // With a count of 14, group 11 closes the block as "1-12" and first becomes 13; groups
            // 12 and 13 are left for the step after the loop.
            if ((group + 1) % 12 == 0)
            {
                result.append(mNodes.GetColumnGroup(BlockName(label, first, group + 1), block));
                block.clear();
                first = group + 2;
            }
        }
        // Closes the remainder, "13-14" for a count of 14 and "1-8" for 8. With 12 or 24 the loop
        // has already emptied the block, and without this test an empty group would follow.
        if (count % 12 != 0)
            result.append(mNodes.GetColumnGroup(BlockName(label, first, count), block));
        return result;
    }
    // The send destinations of a channel, by tModel's column classes: groups,
    // stereo groups, auxes, stereo auxes, FX sends, stereo FX sends.
    template<class tModel>
    tNodeList ConstructRouting(const cChannelProxyManager& proxies)
    {
        // The order of these steps is the order of the returned list. Kinds without channels add
        // nothing, and tModel must name a column class for each of the six kinds.
        tNodeList routing;
        routing += ConstructColumnGroups<typename tModel::cGroupColumn>(proxies.GetProxies(eChannelStripMonoGroup),
                                                                        QStringLiteral("Grp"));
        routing += ConstructColumnGroups<typename tModel::cStereoGroupColumn>(
            proxies.GetProxies(eChannelStripStereoGroup), QStringLiteral("St Grp"));
        routing += ConstructColumnGroups<typename tModel::cAuxColumn>(proxies.GetProxies(eChannelStripMonoAux),
                                                                      QStringLiteral("Aux"));
        routing += ConstructColumnGroups<typename tModel::cStereoAuxColumn>(proxies.GetProxies(eChannelStripStereoAux),
                                                                            QStringLiteral("St Aux"));
        routing += ConstructColumnGroups<typename tModel::cFXSendColumn>(proxies.GetProxies(eChannelStripMonoFXSend),
                                                                         QStringLiteral("FX"));
        routing += ConstructColumnGroups<typename tModel::cStereoFXSendColumn>(
            proxies.GetProxies(eChannelStripStereoFXSend), QStringLiteral("St FX"));
        return routing;
    }
    // "Members": a column per channel that can join a DCA or a mute group,
    // by tModel's column classes, under a level per kind of channel that
    // has more than one column.
    template<class tModel>
    tColumnHeader* ConstructMembership(const cChannelProxyManager& proxies)
    {
        // The explicit return type matters: a plain auto return would copy the proxy list on each
        // call.
        const auto of = [&proxies](eChannelStripType type) -> const cChannelProxyList& {
            return proxies.GetProxies(type);
        };
        const tNodeList inputs =
            ConstructColumnGroups<typename tModel::cInputColumn>(of(eChannelStripInput), QStringLiteral("Input"));
        const tNodeList returns = ConstructColumnGroups<typename tModel::cFXReturnColumn>(of(eChannelStripFXReturn),
                                                                                          QStringLiteral("FX Ret"));
        // Mono and stereo are blocked separately, so one block never mixes the two; they meet
        // again under the shared level added below.
        const tNodeList groups =
            ConstructColumnGroups<typename tModel::cGroupColumn>(of(eChannelStripMonoGroup), QStringLiteral("Grp")) +
            ConstructColumnGroups<typename tModel::cStereoGroupColumn>(of(eChannelStripStereoGroup),
                                                                       QStringLiteral("St Grp"));
        const tNodeList auxes =
            ConstructColumnGroups<typename tModel::cAuxColumn>(of(eChannelStripMonoAux), QStringLiteral("Aux")) +
            ConstructColumnGroups<typename tModel::cStereoAuxColumn>(of(eChannelStripStereoAux),
                                                                     QStringLiteral("St Aux"));
        const tNodeList sends =
            ConstructColumnGroups<typename tModel::cFXSendColumn>(of(eChannelStripMonoFXSend), QStringLiteral("FX")) +
            ConstructColumnGroups<typename tModel::cStereoFXSendColumn>(of(eChannelStripStereoFXSend),
                                                                        QStringLiteral("St FX"));
        const tNodeList mains =
            ConstructColumnGroups<typename tModel::cMainColumn>(of(eChannelStripMain), QStringLiteral("Main"));
        const tNodeList matrices =
            ConstructColumnGroups<typename tModel::cMatrixColumn>(of(eChannelStripMonoMatrix), QStringLiteral("Mtx")) +
            ConstructColumnGroups<typename tModel::cStereoMatrixColumn>(of(eChannelStripStereoMatrix),
                                                                        QStringLiteral("St Mtx"));
        tNodeList members;
        // Fourteen inputs numbered from 0 give two blocks, "Input 1-12" and "Input 13-14", which
        // go under an "Input" level. Eight give the single block "Input 1-8", which is added
        // directly.
        AppendGrouped(members, inputs, QStringLiteral("Input"));
        AppendGrouped(members, returns, QStringLiteral("FX Return"));
        AppendGrouped(members, groups, QStringLiteral("Group"));
        AppendGrouped(members, auxes, QStringLiteral("Aux"));
        AppendGrouped(members, sends, QStringLiteral("FX"));
        AppendGrouped(members, mains, QStringLiteral("Main"));
        AppendGrouped(members, matrices, QStringLiteral("Matrix"));
        // Made even when no channel qualifies; the group then has no children and its key is the
        // bare seed.
        return mNodes.GetColumnGroup(QStringLiteral("Members"), members);
    }
    // Right-hand sides count here, whereas the Construct functions make headers for left-hand
    // sides only.
    static bool HasChannels(const cChannelProxyManager& proxies, eChannelStripType type)
    {
        const cChannelProxyList& list = proxies.GetProxies(type);
        return list.constBegin() != list.constEnd();
    }

    // A channel's DCA columns (blocks labelled dcaLabel), then its eight
    // mute-group columns, by tModel's column classes.
    template<class tModel>
    tNodeList ConstructMemberships(const cChannelProxyManager& proxies, const QString& dcaLabel)
    {
        // Without DCA channels the list starts with the mute groups.
        tNodeList memberships =
            ConstructColumnGroups<typename tModel::cDCAColumn>(proxies.GetProxies(eChannelStripDCA), dcaLabel);
        // The count is fixed and not taken from the proxies, so the eight columns are there in any
        // configuration, under one group labelled 1-8.
        memberships += ConstructMuteGroupColumnGroups<typename tModel::cMuteGroupColumn>(cNumberOfMuteGroupColumns,
                                                                                         QStringLiteral("Mute Grp"));
        return memberships;
    }
    static constexpr unsigned char cNumberOfMuteGroupColumns = 8;

    // Nothing for no headers, the header itself for one, a group over more.
    void AppendGrouped(tNodeList& out, const tNodeList& headers, const QString& name)
    {
        if (headers.size() == 1)
            out.append(headers.constFirst());
        else if (headers.size() > 1)
            out.append(mNodes.GetColumnGroup(name, headers));
    }
    // Leaves by name in one go: type and text, index 0.
    void AppendColumnLeaves(tNodeList& out, std::initializer_list<std::pair<tColumnType, const char*>> leaves)
    {
        // All leaves share index 0, so the type alone tells them apart: a type listed twice would
        // yield the same header twice, under the last name given.
        for (const auto& [type, name] : leaves)
            out.append(mNodes.GetColumnHeader(QString::fromUtf8(name), int(type), 0));
    }
    static QString BlockName(const QString& label, int first, int last)
    {
        // The label is filled in first and the result is searched again for the next marker, so a
        // label must not contain markers such as %2.
        return QStringLiteral("%1 %2-%3").arg(label).arg(first).arg(last);
    }

private:
    // Expects the proxies in ascending number order, since the ranges in the labels come from the
    // numbers as they are met.
    template<class tClass, class tMakeGroup>
    tNodeList ConstructGroups(const cChannelProxyList& proxies, const QString& label, tMakeGroup makeGroup)
    {
        tNodeList result;
        if (proxies.constBegin() == proxies.constEnd())
            return result;
        // Counts headers to be made, not proxies: a stereo pair counts once.
        const int sides = int(std::count_if(proxies.constBegin(), proxies.constEnd(),
                                            [](const cChannelProxy* proxy) { return proxy->IsLeftHandSide(); }));
        cChannelProxy* first = *proxies.constBegin();
        if (sides < 2)
        {
            // A lone stereo pair with its left side first gives one plain header, with no group
            // around it.
            if (sides == 1 && first->IsLeftHandSide())
                result.append(tClass::Construct(&mNodes, first));
            return result;
        }
        // Channel numbers count from 0 and labels from 1. The range starts at the first proxy,
        // whichever side it is.
        unsigned char start = static_cast<unsigned char>(first->GetKey().mNumber + 1);
        tNodeList block;
        int last = 0;
        for (auto held = proxies.constBegin(); held != proxies.constEnd(); ++held)
        {
            cChannelProxy* proxy = *held;
            // Updated for right-hand sides too, so a block's range covers both channels of a pair:
            // numbers 0 to 11 held as six pairs give six headers labelled "1-12".
            last = proxy->GetKey().mNumber + 1;
            if (proxy->IsLeftHandSide())
                block.append(tClass::Construct(&mNodes, proxy));
            // A block closes at a proxy whose label number is a multiple of 12, not after twelve
            // headers. An empty block is skipped without moving start.
            if (last % 12 != 0 || block.isEmpty())
                continue;
            result.append(makeGroup(BlockName(label, start, last), block));
            block.clear();
            // After a block ending at 12, the next label starts at 13, whatever number the next
            // proxy has.
            start = static_cast<unsigned char>(last + 1);
        }
        // Closes the last, partial block. When the final number is a multiple of 12 the loop has
        // already dealt with it.
        if (last % 12 != 0 && !block.isEmpty())
            result.append(makeGroup(BlockName(label, start, last), block));
        return result;
    }

    // Refers to tables owned on the base side; the headers stay there, not in this member.
    cNodeManager<tColumnType, tRowType> mNodes;
};

// The column and row classes the categories build their channels with.
namespace SafesHeaders
{
// One leaf of a channel, numbered by the channel.
template<class tNodes, int tType>
struct cChannelColumn
{
    // Proxy numbers must stay within 0..127, or the node manager returns null instead of a header.
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->GetChannelColumnHeader(proxy, tType, proxy->GetKey().mNumber);
    }
};
template<class tNodes, int tType>
struct cChannelRow
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->GetChannelRowHeader(proxy, tType, proxy->GetKey().mNumber);
    }
};
// A send between two channels: "Sends", "On" and, unless tPan is negative,
// "Pan", under a group that shows the channel.
template<class tNodes, int tSend, int tOn, int tPan = -1>
struct cSendColumns
{
    // The leaves have fixed texts, so a rename reaches the group alone. They carry the channel
    // number, which keeps the groups of two channels under different keys.
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        const unsigned char number = proxy->GetKey().mNumber;
        QVector<cSceneSafeNode*> leaves{nodes->GetColumnHeader(QStringLiteral("Sends"), tSend, number),
                                        nodes->GetColumnHeader(QStringLiteral("On"), tOn, number)};
        // A negative value marks "no pan" because 0 can be a real type.
        if (tPan >= 0)
            leaves.append(nodes->GetColumnHeader(QStringLiteral("Pan"), tPan, number));
        return nodes->GetChannelColumnGroup(proxy, leaves);
    }
};
// Mute group n, numbered from 1 on screen.
template<class tNodes, int tType>
struct cMuteGroupColumn
{
    // Takes a number instead of a proxy: nothing is bound, so the text stays fixed. Group 0 reads
    // "Mute Grp 1" and keeps 0 as its index.
    static cSceneSafeNode* Construct(tNodes* nodes, unsigned char group)
    {
        return nodes->GetColumnHeader(QStringLiteral("Mute Grp %1").arg(int(group) + 1), tType, group);
    }
};
} // namespace SafesHeaders
