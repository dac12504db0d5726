#pragma once

// "Surface Output Socket Polarity": the polarity (phase invert) of the
// surface's 14 output sockets and of the 32 outputs of its expander link,
// kept in the battery-backed store. The surface channel map makes it and
// copies each flag into the map when it changes. It is a scene object:
// scenes store and recall it (the recall through its recall filter, which
// the surface root sets from the output polarity safe), and scene updates
// merge the changes made since tracking began into a stored status.
//
// Parameters: 4096 + i output socket i (0..13), 4110 + i expander output i
// (0..31); each one byte, 0 or 1. Status: version 2, then the 14 and the 32
// flags (47 bytes). Version 1 stands for "every polarity clear".
//
// Threads: message pump, under the dispatch lock.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Protocol/SurfaceInputsProtocol.h"

#include <array>

class cNonVolatileStorageManager;

// What the polarity object tells the surface channel map: a flag changed;
// the map reads it back.
class iSurfaceOutputPolarityMap
{
public:
    virtual ~iSurfaceOutputPolarityMap() = default;
    virtual void NewSurfaceOutputPolarity(UBYTE socket) = 0;
    virtual void NewSurfaceDravexPolarity(UBYTE output) = 0;
};

class cSurfaceOutputPolarity : public cNetObject
{
public:
    static constexpr const char* cObjectName = SurfaceInputsProtocol::OutputPolarity::cName;
    static constexpr int cNumberOfOutputs = SurfaceInputsProtocol::OutputPolarity::cNumberOfOutputs;
    static constexpr int cNumberOfDravexOutputs = SurfaceInputsProtocol::OutputPolarity::cNumberOfDravexOutputs;
    static constexpr int cNumberOfItems = cNumberOfOutputs + cNumberOfDravexOutputs;
    static constexpr UWORD cFirstOutputMethod = SurfaceInputsProtocol::OutputPolarity::OutputMethod(0);
    static constexpr UWORD cFirstDravexMethod = SurfaceInputsProtocol::OutputPolarity::DravexOutputMethod(0);
    static constexpr UBYTE cStatusVersion = 2;
    static constexpr UBYTE cClearedStatusVersion = 1;
    static constexpr int cStatusLength = 1 + cNumberOfItems;
    static constexpr UWORD cFirstSentinel = 26405;
    static constexpr UWORD cSecondSentinel = 61372;

    // One flag per item: the outputs, then the expander outputs.
    using tFlags = std::array<bool, cNumberOfItems>;

    // map: told of every change (null: none).
    cSurfaceOutputPolarity(const char* name, cNonVolatileStorageManager& storage, iSurfaceOutputPolarityMap* map);
    ~cSurfaceOutputPolarity() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Every item's recall-filter flag: set, a recall through the filter
    // leaves the polarities as they are.
    void SetRecallFilter(bool safe);
    // Store a flag, mark it changed and tell the channel map.
    void NewSurfaceOutputPolarity(UBYTE socket, bool flag);
    void NewSurfaceDravexPolarity(UBYTE output, bool flag);
    // Method 12: every set flag is cleared, the map told and its subscribers informed.
    void Reset();

    bool GetOutputPolarity(UBYTE socket) const;
    bool GetDravexPolarity(UBYTE output) const;
    tFlags GetFlags() const;
    // True when an item changed since tracking began.
    bool GetDirty() const;
    bool IsTrackingChanges() const { return mTracking; }

    // Merges a received status into the current flags: an item changed since
    // tracking began keeps its current value, every other takes the received one.
    static tFlags MergeUpdate(const tFlags& current, const tFlags& received, const tFlags& dirty);

private:
    // The flags of a status; false, traced, when it is short or of an unknown version.
    static bool ReadStatus(const cKVNetMessage& message, tFlags& flags);
    static UWORD MethodOf(int item);

    UBYTE& Item(int item);
    const UBYTE& Item(int item) const { return const_cast<cSurfaceOutputPolarity*>(this)->Item(item); }
    // Stores a flag, marks it dirty and tells the map.
    void ChangeItem(int item, bool flag);
    // Applies flags through the normal path: unchanged items and, when
    // filtered, safe items are skipped; each other one is changed and its
    // subscribers are informed.
    void ApplyFlags(const tFlags& flags, bool filtered);
    void SetStatus(const cKVNetMessage& message, bool filtered);
    void GetStatus(const cKVNetMessage& request);
    void SetTrackingChanges(const cKVNetMessage& message);
    void UpdateCurrentStore(const cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request, const tFlags& flags);

    iSurfaceOutputPolarityMap* mMap;
    // Battery-backed, allocated in this order.
    UWORD* mSentinel1;
    UBYTE* mOutputs;
    UBYTE* mDravexOutputs;
    UWORD* mSentinel2;

    tFlags mRecallFilter = {};
    tFlags mDirty = {};
    bool mTracking = false;
};
