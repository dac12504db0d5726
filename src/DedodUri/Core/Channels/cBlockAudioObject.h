#pragma once

// Base of the audio objects of the channel processing blocks whose informing
// can be switched off (gate, filters, equalisers, attenuators, delays): the
// scene methods (every one of them, see cBlockSceneMethods) and the informs
// that go quiet with the object. A block supplies its status record, its
// parameters and its defaults.

#include "DedodUri/Core/AudioCore/cAudioObject.h"
#include "DedodUri/Core/Channels/cBlockSceneMethods.h"

template<class tBlock>
class cBlockParameterTable;

class cBlockAudioObject : public cAudioObject, public cBlockSceneMethods
{
public:
    // ticked: the block runs a sequence of its own on the engine's tick (the delay).
    cBlockAudioObject(const char* name, UWORD numberOfParameters, bool ticked = false);
    ~cBlockAudioObject() override = default;

    void EntrypointMessage(cKVNetMessage& message) override;

protected:
    // HandleParameter, SetStatus, StatusLength and WriteStatus: see cBlockSceneMethods.
    // Method 12: the defaults (of the current type where the block has types).
    virtual void LoadDefaultsOfCurrentType() = 0;

    // Informs every subscriber of one of the block's own values (nobody sent
    // it), unless the object's informs are switched off.
    void InformOwn(UWORD method, const UBYTE* payload, UWORD length);
    // Answers a sync-up with a value already in its travelling form.
    void AnswerNewObject(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* payload, UWORD length);
    // A sync-up of one of table's parameters gets its value (two bytes at
    // most); any other method goes to the framework. Defined with the table.
    template<class tBlock>
    void AnswerNewObjectFromTable(const cBlockParameterTable<tBlock>& table, UWORD connectionId, UWORD handle,
                                  UWORD destinationMethod, UWORD sourceMethod);
    void ReplyStatus(const cKVNetMessage& request);

    // Ends a block's start from battery-backed memory: useStored (its
    // sentinels intact and nothing forcing the defaults) keeps the stored
    // state (keep() hands it to the hardware); otherwise defaults() loads the
    // defaults and the sentinels are written afresh. The block then starts
    // unsafed, untracked and unchanged.
    template<typename tKeep, typename tDefaults>
    void StartFromStorage(bool useStored, UWORD* first, UWORD firstValue, UWORD* second, UWORD secondValue,
                          tKeep&& keep, tDefaults&& defaults)
    {
        if (useStored)
            keep();
        else
        {
            defaults();
            *first = firstValue;
            *second = secondValue;
        }
        mChanged = false;
        mSafe = false;
        mTrackingChanges = false;
    }

private:
    void LoadSceneDefaults() final;
    void ReplySceneStatus(const cKVNetMessage& request) final { ReplyStatus(request); }
    void ReplySceneFail(const cKVNetMessage& request) final { ReplyFail(request); }
};
