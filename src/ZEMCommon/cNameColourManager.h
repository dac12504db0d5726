#pragma once

// The names and backlight colours of every channel of one channel type: kept
// in battery-backed storage, reached by parameter (channel i's name is
// parameter i, its colour parameter N + i), stored and recalled by scenes
// and merged into scenes by scene updates.

#include "DedodUri/Protocol/NameColourProtocol.h"
#include "KVNet/Core/cNetObject.h"

#include <memory>

class cNonVolatileStorageManager;

// What a manager asks of a scene filter record (the scene safes combined with
// a scene's recall filter, or the scope of a scene update): whether the name
// and colour of one of its channels, numbered within the manager's type, are
// marked.
class iNameColourFilter
{
public:
    virtual ~iNameColourFilter() = default;
    virtual bool IsNameColourMarked(UBYTE channel) const = 0;
};

class cNameColourManager : public cNetObject
{
public:
    // Names hold at most this many characters; a stored name has a NUL after them.
    static constexpr int cNameLength = NameColourProtocol::cNameLength;
    static constexpr int cNameSlot = cNameLength + 1;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UBYTE cHighestColour = NameColourProtocol::cHighestColour;
    static constexpr UWORD cFirstSentinel = 49622;
    static constexpr UWORD cSecondSentinel = 53960;

    cNameColourManager(const char* name, UBYTE numberOfChannels, UBYTE defaultColour, const char* namePrefix,
                       cNonVolatileStorageManager& storage, UBYTE firstNumber);
    ~cNameColourManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetNumberOfChannels() const { return mNumberOfChannels; }
    // The status record: version, N 9-byte names, N colours.
    int GetStatusLength() const { return 1 + cNameSlot * mNumberOfChannels + mNumberOfChannels; }

    // Null / 0 for a channel the manager does not have.
    const char* GetChannelName(UBYTE channel) const;
    UBYTE GetChannelColour(UBYTE channel) const;

    // Store and inform when the value differs (names on their first 8 characters).
    void SetChannelName(UBYTE channel, const char* name);
    void SetChannelColour(UBYTE channel, UBYTE colour);
    // Store without informing anybody.
    void StoreChannelName(UBYTE channel, const char* name);
    void StoreChannelColour(UBYTE channel, UBYTE colour);
    void InformOtherObjectsOfNewName(UBYTE channel);
    void InformOtherObjectsOfNewColour(UBYTE channel);

    void SetChannelRecallFilter(UBYTE channel, bool filter);
    void SetSceneUpdateFilter(UBYTE channel, bool filter);
    void ResetUpdateFilters();
    // Every channel's flag from a filter record.
    void SetRecallFilters(const iNameColourFilter& filter);
    void SetUpdateFilters(const iNameColourFilter& filter);

    // True when a name or colour was written since tracking last started.
    bool GetDirty() const;
    // kind 0: the recall filter; otherwise what a scene update keeps live.
    bool GetChannelNameFilter(int kind, UBYTE channel) const;
    bool GetChannelColourFilter(int kind, UBYTE channel) const;
    void SetTrackingChanges(const cKVNetMessage& message);

private:
    // A working set of names and colours: the stored ones, or a scene
    // update's copy of them.
    struct sContents
    {
        char* mNames;
        UBYTE* mColours;
    };
    enum eRecallMode
    {
        eRecallAll,
        eRecallFiltered,
        eRecallIntoCopy,
    };

    bool IsChannel(UBYTE channel) const { return channel < mNumberOfChannels; }
    char* NameSlot(const sContents& contents, UBYTE channel) const { return contents.mNames + cNameSlot * channel; }
    void LoadDefaults(UBYTE defaultColour, const char* namePrefix, UBYTE firstNumber);
    // changed: the name-changed or colour-changed flags.
    bool ChannelFilter(int kind, UBYTE channel, const bool* changed) const;

    // Applies a status record; false (after a trace) when it cannot be read.
    bool Recall(const cKVNetMessage& message, eRecallMode mode, const sContents& target);
    bool SkipsName(eRecallMode mode, UBYTE channel) const;
    bool SkipsColour(eRecallMode mode, UBYTE channel) const;
    void UpdateCurrentStore(const cKVNetMessage& message);
    void ReplyStatus(const cKVNetMessage& request, const sContents& contents);

    void HandleName(const cKVNetMessage& message, UBYTE channel);
    void HandleColour(const cKVNetMessage& message, UBYTE channel);
    void Inform(UWORD method, const UBYTE* payload, UWORD length, UWORD connectionId, UWORD source);
    bool ColourIsValid(UBYTE colour, UBYTE channel) const;

    UBYTE mNumberOfChannels;
    UWORD mFirstColourMethod;

    UWORD* mSentinel1 = nullptr;
    sContents mStored{};
    UWORD* mSentinel2 = nullptr;

    std::unique_ptr<bool[]> mRecallFilter;
    std::unique_ptr<bool[]> mSceneUpdateFilter;
    std::unique_ptr<bool[]> mNameChanged;
    std::unique_ptr<bool[]> mColourChanged;
    bool mTrackChanges = false;
};
