#pragma once

// "Output Socket Polarity": a polarity-invert switch for each of the 32
// output sockets of the engine itself and of each of the two expander links,
// 96 in all, kept in battery-backed storage. Each socket has its own scene
// safe and its own changed flag, so a scene update keeps the stored value of
// every socket nobody touched. The channel mapper re-patches a socket whenever
// its polarity changes and reads the switches when it configures a socket.

#include "DedodUri/Core/Channels/cPlainBlockObject.h"
#include "DedodUri/Core/Channels/iOutputPolarityPatching.h"

class cNonVolatileStorageManager;

class cOutputPolarity : public cPlainBlockObject
{
public:
    enum eBank : int
    {
        eLocal = 0,
        eDravex1 = 1,
        eDravex2 = 2,
        cNumberOfBanks = 3,
    };
    static constexpr int cSocketsPerBank = 32;
    static constexpr int cNumberOfSockets = cNumberOfBanks * cSocketsPerBank;
    // Socket s of bank b is parameter P_FIRST_SOCKET + 32 b + s.
    static constexpr UWORD P_FIRST_SOCKET = PARAMETER_BASE;
    static constexpr UWORD cFirstSentinel = 0x3725;
    static constexpr UWORD cSecondSentinel = 0x6FBC;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 1 + cNumberOfSockets;

    // mapper may be null until the channel mapper exists.
    cOutputPolarity(cNonVolatileStorageManager& storage, iOutputPolarityPatching* mapper);
    ~cOutputPolarity() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void SetChannelMapper(iOutputPolarityPatching* mapper) { mMapper = mapper; }

    // Every inverted socket back to normal, re-patched and informed.
    void Reset();
    // Every socket's safe flag.
    void SetRecallFilter(bool safe) override;
    bool GetDirty() const { return HasChanged(); }

    // Store a socket's switch and re-patch it, without informing.
    void NewLocalOutputPolarity(UBYTE socket, bool invert) { SetSocket(eLocal, socket, invert); }
    void NewDravex1Polarity(UBYTE socket, bool invert) { SetSocket(eDravex1, socket, invert); }
    void NewDravex2Polarity(UBYTE socket, bool invert) { SetSocket(eDravex2, socket, invert); }

    bool GetLocalOutputPolarity(UBYTE socket) const { return GetSocket(eLocal, socket); }
    bool GetDravex1Polarity(UBYTE socket) const { return GetSocket(eDravex1, socket); }
    bool GetDravex2Polarity(UBYTE socket) const { return GetSocket(eDravex2, socket); }
    bool GetSocketSafe(int index) const { return index >= 0 && index < cNumberOfSockets && mSocketSafe[index]; }
    bool GetSocketChanged(int index) const { return index >= 0 && index < cNumberOfSockets && mSocketChanged[index]; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override { ApplyStatus(message, false); }
    void SetStatusIfNotSafed(const cKVNetMessage& message) override { ApplyStatus(message, true); }
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadSceneDefaults() override { Reset(); }
    void ReplyUpdate(const cKVNetMessage& request) override;
    bool HasChanged() const override;
    void ClearChanged() override;

private:
    bool GetSocket(eBank bank, UBYTE socket) const;
    void SetSocket(eBank bank, UBYTE socket, bool invert);
    // Stores socket index (0..95), marks it changed and has the mapper patch it.
    void Store(int index, bool invert);
    void ApplyStatus(const cKVNetMessage& message, bool keepSafes);
    // The 96 switches of a status record; false (traced) for a record that is short or of another version.
    bool ReadRecord(const cKVNetMessage& message, UBYTE (&sockets)[cNumberOfSockets]) const;

    iOutputPolarityPatching* mMapper;
    UWORD* mSentinel1 = nullptr;
    UBYTE* mSockets = nullptr; // 96 switches: local, Dravex 1, Dravex 2
    UWORD* mSentinel2 = nullptr;
    bool mSocketSafe[cNumberOfSockets] = {};
    bool mSocketChanged[cNumberOfSockets] = {};
};
