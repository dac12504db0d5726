#pragma once

// What a digital input's and a digital output's status object share: one
// byte-sized setting in battery-backed storage, handed to the driver, relayed
// on parameter 4096 and carried by scene store and recall.

#include "ZEMCommon/cByteStatusObject.h"

class cNonVolatileStorageManager;

class cFerrunDigitalStatus : public cByteStatusObject
{
public:
    static constexpr UWORD cValueMethod = 4096;
    static constexpr UWORD cStartSentinel = 0xABF0;
    static constexpr UWORD cEndSentinel = 0xBA12;

    ~cFerrunDigitalStatus() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetRecallFilter(bool safe) { mRecallFilter = safe; }
    UBYTE GetNumber() const { return mNumber; }
    bool IsChanged() const { return mChanged; }
    bool IsTrackingChanges() const { return mTrackingChanges; }

protected:
    struct sKind
    {
        const char* mWhat;
        // The stored form: 1 byte (a flag) or 4 bytes (an enumeration).
        int mValueSize;
        UBYTE mDefault;
        // Whether a recall of the stored value marks the object changed.
        bool mSameRecallChanges;
    };

    cFerrunDigitalStatus(const char* name, const sKind& kind, cNonVolatileStorageManager& storage, UBYTE number);

    // The stored form of a received byte; false, traced, for a byte that is
    // no value.
    virtual bool Accept(UBYTE received, UBYTE& value) const = 0;
    virtual void HandToDriver(UBYTE value) = 0;

    // Called once by the derived constructor: a stored value that is no value
    // is replaced by the default, and the driver learns the value.
    void Start();
    UBYTE Value() const;

private:
    void Store(UBYTE value);
    void Recall(const cKVNetMessage& message);

    sKind mKind;
    UBYTE mNumber;
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
    // Battery-backed, allocated in this order.
    UWORD* mStartGuard;
    void* mValue;
    UWORD* mEndGuard;
};
