#pragma once

// One parameter of a processing block, described as data: how its value
// travels, under which models it acts, which values it accepts or forces,
// where it is stored and which processor step it triggers. Tables of these
// are run by cBlockParameterTable.

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class cKVNetWriter;

// How a parameter's value travels.
enum class eBlockWire : UBYTE
{
    None,   // no value of its own (a read-only report; a received one is only relayed)
    Byte,   // UBYTE as it stands
    Bool,   // bool byte, read with UBYTEToBool
    Word,   // UWORD: time, frequency, index and quality words
    Gain,   // gain word, stored as GAIN
    Record, // a fixed-size record that the block reads itself
};

constexpr int BlockWireSize(eBlockWire wire)
{
    return wire == eBlockWire::Byte || wire == eBlockWire::Bool   ? 1
           : wire == eBlockWire::Word || wire == eBlockWire::Gain ? 2
                                                                  : 0;
}

// An inclusive range of values as decoded (gains in 1/256 dB, words as words).
struct sBlockRange
{
    SLONG mMinimum;
    SLONG mMaximum;

    constexpr bool Contains(SLONG value) const { return value >= mMinimum && value <= mMaximum; }
    constexpr SLONG Clamp(SLONG value) const
    {
        return value < mMinimum ? mMinimum : value > mMaximum ? mMaximum : value;
    }
};

// What becomes of a received value that the current model forces into its range.
enum class eBlockForce : UBYTE
{
    Quietly,  // store the forced value; relay the message as received
    Announce, // store the forced value and tell it to every subscriber, the sender included
};

// Set of models (bit n = model n) under which a parameter acts.
constexpr UWORD BlockModel(int model)
{
    return static_cast<UWORD>(1u << model);
}
constexpr UWORD cEveryBlockModel = 0xFFFF;

// Where a block keeps a parameter: one of its battery-backed values, reached
// through a member pointer so that one table serves every object of a block.
template<class tBlock>
class cBlockField
{
public:
    constexpr cBlockField()
        : mKind(eKind::None)
        , mByte(nullptr)
    {
    }
    constexpr cBlockField(UBYTE* tBlock::*field)
        : mKind(eKind::Byte)
        , mByte(field)
    {
    }
    constexpr cBlockField(UWORD* tBlock::*field)
        : mKind(eKind::Word)
        , mWord(field)
    {
    }
    constexpr cBlockField(SWORD* tBlock::*field)
        : mKind(eKind::SignedWord)
        , mSignedWord(field)
    {
    }
    constexpr cBlockField(SLONG* tBlock::*field)
        : mKind(eKind::SignedLong)
        , mSignedLong(field)
    {
    }

    constexpr bool IsSet() const { return mKind != eKind::None; }

    SLONG Get(const tBlock& block) const
    {
        switch (mKind)
        {
        case eKind::Byte:
            return *(block.*mByte);
        case eKind::Word:
            return *(block.*mWord);
        case eKind::SignedWord:
            return *(block.*mSignedWord);
        case eKind::SignedLong:
            return *(block.*mSignedLong);
        default:
            return 0;
        }
    }

    void Set(tBlock& block, SLONG value) const
    {
        switch (mKind)
        {
        case eKind::Byte:
            *(block.*mByte) = static_cast<UBYTE>(value);
            break;
        case eKind::Word:
            *(block.*mWord) = static_cast<UWORD>(value);
            break;
        case eKind::SignedWord:
            *(block.*mSignedWord) = static_cast<SWORD>(value);
            break;
        case eKind::SignedLong:
            *(block.*mSignedLong) = value;
            break;
        default:
            break;
        }
    }

private:
    enum class eKind : UBYTE
    {
        None,
        Byte,
        Word,
        SignedWord,
        SignedLong,
    };
    eKind mKind;
    union
    {
        UBYTE* tBlock::*mByte;
        UWORD* tBlock::*mWord;
        SWORD* tBlock::*mSignedWord;
        SLONG* tBlock::*mSignedLong;
    };
};

// A table row, written with the builders below, e.g.
//   tParameter::Word(P_RATIO, &cBlock::mRatio).Range(0, 40, "ratio index").Apply(&cBlock::SendRatio)
template<class tBlock>
struct sBlockParameter
{
    using tStep = void (tBlock::*)();
    using tReceive = void (tBlock::*)(const cKVNetMessage& message, SLONG value);
    using tReport = void (tBlock::*)(cKVNetWriter& writer) const;

    UWORD mMethod = 0;
    eBlockWire mWire = eBlockWire::None;
    UWORD mSize = 0; // payload bytes it needs
    cBlockField<tBlock> mField;
    UWORD mModels = cEveryBlockModel;
    bool mMarksChanged = true;
    bool mReadable = true;
    // Names the value in traces.
    const char* mName = "";
    // Values outside are refused with a trace.
    bool mRefusesOutside = false;
    sBlockRange mRange = {0, 0};
    // Per model (indexed by it): the range each model forces a value into.
    const sBlockRange* mForced = nullptr;
    eBlockForce mForce = eBlockForce::Quietly;
    // Processor step after the value is stored.
    tStep mApply = nullptr;
    // Instead of storing, applying and relaying: the block's own handler.
    tReceive mReceive = nullptr;
    // Instead of the stored field: what the parameter reports.
    tReport mReport = nullptr;

    static constexpr sBlockParameter Value(UWORD method, eBlockWire wire, cBlockField<tBlock> field = {})
    {
        sBlockParameter p;
        p.mMethod = method;
        p.mWire = wire;
        p.mSize = static_cast<UWORD>(BlockWireSize(wire));
        p.mField = field;
        return p;
    }
    static constexpr sBlockParameter Byte(UWORD method, cBlockField<tBlock> field = {})
    {
        return Value(method, eBlockWire::Byte, field);
    }
    static constexpr sBlockParameter Bool(UWORD method, cBlockField<tBlock> field = {})
    {
        return Value(method, eBlockWire::Bool, field);
    }
    static constexpr sBlockParameter Word(UWORD method, cBlockField<tBlock> field = {})
    {
        return Value(method, eBlockWire::Word, field);
    }
    static constexpr sBlockParameter Gain(UWORD method, cBlockField<tBlock> field = {})
    {
        return Value(method, eBlockWire::Gain, field);
    }
    // A record of size bytes, handled by receive.
    static constexpr sBlockParameter Record(UWORD method, UWORD size, tReceive receive)
    {
        sBlockParameter p = Value(method, eBlockWire::Record);
        p.mSize = size;
        p.mReceive = receive;
        return p;
    }
    // A value the block reports but does not take: a received one is only relayed.
    static constexpr sBlockParameter ReadOnly(UWORD method, tReport report)
    {
        sBlockParameter p = Value(method, eBlockWire::None);
        p.mReport = report;
        return p;
    }

    constexpr sBlockParameter Models(UWORD models) const
    {
        sBlockParameter p = *this;
        p.mModels = models;
        return p;
    }
    constexpr sBlockParameter Range(SLONG minimum, SLONG maximum, const char* name) const
    {
        sBlockParameter p = *this;
        p.mRefusesOutside = true;
        p.mRange = {minimum, maximum};
        p.mName = name;
        return p;
    }
    constexpr sBlockParameter Forced(const sBlockRange* byModel, eBlockForce force) const
    {
        sBlockParameter p = *this;
        p.mForced = byModel;
        p.mForce = force;
        return p;
    }
    constexpr sBlockParameter Apply(tStep step) const
    {
        sBlockParameter p = *this;
        p.mApply = step;
        return p;
    }
    constexpr sBlockParameter Receive(tReceive receive) const
    {
        sBlockParameter p = *this;
        p.mReceive = receive;
        return p;
    }
    constexpr sBlockParameter Reports(tReport report) const
    {
        sBlockParameter p = *this;
        p.mReport = report;
        return p;
    }
    // Leaves the block's changed flag alone (its handler decides, or scenes ignore it).
    constexpr sBlockParameter Unchanged() const
    {
        sBlockParameter p = *this;
        p.mMarksChanged = false;
        return p;
    }
    // Cannot be read back: a sync asking for it gets "<name> - Cannot by read".
    constexpr sBlockParameter Unreadable(const char* name) const
    {
        sBlockParameter p = *this;
        p.mReadable = false;
        p.mName = name;
        return p;
    }
};
