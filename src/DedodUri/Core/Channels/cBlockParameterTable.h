#pragma once

// The engine that runs a processing block's parameter table: for a parameter
// message it checks the payload, the accepted range and the current model,
// marks the block changed, stores the value (forced into the model's range),
// calls the block's processor step and informs the subscribers; for sync
// answers and informs of the block's own it writes the current values as
// they travel. The block keeps only what is its own: processor steps and the
// handlers of parameters that do more than store a value.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Core/Channels/cBlockParameter.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"

// Type-independent steps of the engine; the ones on every message inline.
namespace BlockParameters
{
// Reads a value as it travels; a Record or None only checks its size.
inline SLONG Decode(eBlockWire wire, int size, cKVNetReader& reader)
{
    switch (wire)
    {
    case eBlockWire::Byte:
        return reader.Byte();
    case eBlockWire::Bool:
    {
        const UBYTE byte = reader.Byte();
        return !reader.Failed() && UBYTEToBool(byte) ? 1 : 0;
    }
    case eBlockWire::Word:
        return reader.Word();
    case eBlockWire::Gain:
    {
        const UWORD word = reader.Word();
        return reader.Failed() ? 0 : UWORDToGain(word);
    }
    default:
        reader.Require(size);
        return 0;
    }
}

inline void Encode(eBlockWire wire, SLONG value, cKVNetWriter& writer)
{
    switch (wire)
    {
    case eBlockWire::Byte:
        writer.Byte(static_cast<UBYTE>(value));
        break;
    case eBlockWire::Bool:
        writer.Byte(BoolToUBYTE(value != 0));
        break;
    case eBlockWire::Word:
        writer.Word(static_cast<UWORD>(value));
        break;
    case eBlockWire::Gain:
        writer.Word(GainToUWORD(static_cast<GAIN>(value)));
        break;
    default:
        break;
    }
}

void TraceRefused(const char* block, const char* name, SLONG value);
void TraceModelOutOfRange(const char* modelName, SLONG model);
void TraceNotReadable(const char* name, UWORD method);
void TraceReportTooLong(const char* block, UWORD method);
// Largest report an inform of the block's own may carry.
constexpr int cLargestReport = 256;
}

template<class tBlock>
class cBlockParameterTable
{
public:
    using tParameter = sBlockParameter<tBlock>;
    using tInformOwn = void (tBlock::*)(UWORD method, const UBYTE* payload, UWORD length);

    // How the engine reaches the block's own state.
    struct sBinding
    {
        // Set by every parameter that marks the block changed.
        bool tBlock::*mChanged;
        // Informs every subscriber, the sender included, of one of the block's values.
        tInformOwn mInformOwn;
        // The block's stored model; null for a block without models, whose rows
        // all act and whose forced ranges are those of model 0.
        SLONG* tBlock::*mModel;
        int mNumberOfModels;
        // Names the model in "%s out of range = %d".
        const char* mModelName;
    };

    template<int tCount>
    constexpr cBlockParameterTable(const tParameter (&parameters)[tCount], const sBinding& binding)
        : mParameters(parameters)
        , mCount(tCount)
        , mBinding(binding)
    {
    }

    const tParameter* Find(UWORD method) const
    {
        // Tables are normally in method order: try the row the method points at first.
        const unsigned row = static_cast<unsigned>(method - mParameters[0].mMethod);
        if (row < static_cast<unsigned>(mCount) && mParameters[row].mMethod == method)
            return &mParameters[row];
        for (int i = 0; i < mCount; ++i)
            if (mParameters[i].mMethod == method)
                return &mParameters[i];
        return nullptr;
    }

    SLONG Model(const tBlock& block) const { return mBinding.mModel ? *(block.*mBinding.mModel) : 0; }
    bool ModelKnown(SLONG model) const { return model >= 0 && model < mBinding.mNumberOfModels; }

    // The range the model forces the parameter's values into; every value when none.
    sBlockRange ForcedRange(UWORD method, SLONG model) const
    {
        const tParameter* p = Find(method);
        if (p && p->mForced && ModelKnown(model))
            return p->mForced[model];
        return {-0x7FFFFFFF - 1, 0x7FFFFFFF};
    }
    SLONG Force(UWORD method, SLONG model, SLONG value) const { return ForcedRange(method, model).Clamp(value); }

    // Handles a parameter message; false when the method is not in the table.
    bool Handle(tBlock& block, const cKVNetMessage& message) const
    {
        const tParameter* p = Find(message.mMethod);
        if (!p)
            return false;
        cKVNetReader reader(message.Data(), message.mLength, &message);
        const SLONG value = BlockParameters::Decode(p->mWire, p->mSize, reader);
        if (!reader.Complete(block.GetName()))
            return true;
        if (p->mRefusesOutside && !p->mRange.Contains(value))
        {
            BlockParameters::TraceRefused(block.GetName(), p->mName, value);
            return true;
        }
        if (p->mMarksChanged)
            block.*mBinding.mChanged = true;
        const SLONG model = Model(block);
        if (!ActsUnder(*p, model))
            return true;
        if (p->mReceive)
        {
            (block.*p->mReceive)(message, value);
            return true;
        }
        SLONG stored = value;
        if (p->mForced && ModelKnown(model))
            stored = p->mForced[model].Clamp(value);
        if (p->mField.IsSet())
            p->mField.Set(block, stored);
        if (p->mApply)
            (block.*p->mApply)();
        if (p->mForce == eBlockForce::Announce && stored != value)
            Inform(block, p->mMethod);
        else
            block.InformOtherObjects(message);
        return true;
    }

    // Writes the parameter's current value as it travels. False when it has
    // none to give: not in the table, or one that cannot be read (traced).
    bool Report(const tBlock& block, UWORD method, cKVNetWriter& writer) const
    {
        const tParameter* p = Find(method);
        if (!p)
            return false;
        if (!p->mReadable)
        {
            BlockParameters::TraceNotReadable(p->mName, method);
            return false;
        }
        const int start = writer.Offset();
        if (p->mReport)
            (block.*p->mReport)(writer);
        else if (p->mField.IsSet())
            BlockParameters::Encode(p->mWire, p->mField.Get(block), writer);
        if (writer.Failed())
        {
            BlockParameters::TraceReportTooLong(block.GetName(), method);
            return false;
        }
        return writer.Offset() > start;
    }

    // Informs every subscriber, the sender included, of the parameter's current value.
    void Inform(tBlock& block, UWORD method) const
    {
        UBYTE payload[BlockParameters::cLargestReport];
        cKVNetWriter writer(payload, sizeof payload);
        if (Report(block, method, writer))
            (block.*mBinding.mInformOwn)(method, payload, static_cast<UWORD>(writer.Offset()));
    }
    template<int tCount>
    void Inform(tBlock& block, const UWORD (&methods)[tCount]) const
    {
        for (UWORD method : methods)
            Inform(block, method);
    }

private:
    bool ActsUnder(const tParameter& p, SLONG model) const
    {
        if (p.mModels == cEveryBlockModel || !mBinding.mModel)
            return true;
        if (!ModelKnown(model))
        {
            BlockParameters::TraceModelOutOfRange(mBinding.mModelName, model);
            return false;
        }
        return (p.mModels & BlockModel(model)) != 0;
    }

    const tParameter* mParameters;
    int mCount;
    sBinding mBinding;
};

template<class tBlock>
void cBlockAudioObject::AnswerNewObjectFromTable(const cBlockParameterTable<tBlock>& table, UWORD connectionId,
                                                 UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!table.Find(sourceMethod))
    {
        cBlockAudioObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    UBYTE payload[2];
    cKVNetWriter writer(payload, sizeof payload);
    if (table.Report(static_cast<const tBlock&>(*this), sourceMethod, writer))
        AnswerNewObject(connectionId, handle, destinationMethod, payload, static_cast<UWORD>(writer.Offset()));
}
