/*
 * Stands between a graphic EQ unit, its listeners and, for a stereo mix, the partner unit, and
 * keeps a cache of the faders, band words, bypass and type. EntrypointMessage sorts what comes in:
 * single values are cached and passed on, while band records pass through uncached. GraphicSet
 * splits a whole settings record into messages for just the values that differ from the cache. New
 * words are followed by a graph-invalidate message. UpdateNewObject answers new links to the
 * cached values without asking the unit.
 */
#include "DedodUri/Core/EQ/cGraphicEqIntermediate.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/EQ/cGraphicEQCalculation.h"
#include "DedodUri/Core/EQ/cGraphicEQUnit.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

#include <cstring>

cGraphicEqIntermediate::cGraphicEqIntermediate(const char* name, const char* unit, const char* partner)
    : cNetObject(name, cNumberOfParameters, false, false)
{
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        // The cache starts at flat 0 dB, so the first settings record tells only the bands that
        // differ from that.
        mFaders[b] = GAIN_WORD_0DB;
        cGraphicEQCalculation::FlatWords(b, mWords[b]);
    }
    using Unit = cGraphicEQUnit;
    const int bands = GraphicEQ::cNumberOfBands;
    for (int b = 0; b < bands; ++b)
        CreateAssignmentsUtility(unit, UWORD(Unit::P_FIRST_FADER + b), name, UWORD(P_FIRST_FADER + b), true, 0, 0);
    CreateAssignmentsUtility(unit, Unit::P_BYPASS, name, P_BYPASS, true, 0, 0);
    CreateAssignmentsUtility(unit, Unit::P_TYPE, name, P_TYPE, true, 0, 0);
    CreateAssignmentsUtility(unit, Unit::P_BAND_COEFFICIENTS, name, P_BAND_COEFFICIENTS, false, 0, 0);
    if (partner)
    {
        // The left unit computes; the right one copies its band records.
        for (int b = 0; b < bands; ++b)
            CreateAssignmentsUtility(unit, UWORD(Unit::P_FIRST_BAND_RECORD + b), name, UWORD(P_FIRST_BAND_RECORD + b),
                                     false, 0, 0);
        for (int b = 0; b < bands; ++b)
            CreateAssignmentsUtility(name, UWORD(P_FIRST_BAND_RECORD + b), partner,
                                     UWORD(Unit::P_FIRST_BAND_RECORD + b), false, 0, 0);
        // One number serves both ends, so these three methods must have the same values here as in
        // the unit.
        for (UWORD method : {P_BYPASS, P_TYPE, P_SETTINGS})
            CreateAssignmentsUtility(name, method, partner, method, false, 0, 0);
    }
    // Last, so that its sync finds every other link made: the unit's whole
    // state fills the cache and, for a stereo mix, reaches the partner.
    CreateAssignmentsUtility(unit, Unit::P_SETTINGS, name, P_SETTINGS, true, 0, 1);
}

cGraphicEqIntermediate::~cGraphicEqIntermediate()
{
    Unregister();
}

// True means the payload is too short; the caller must then return before reading or storing
// anything.
bool cGraphicEqIntermediate::Refuse(const cKVNetMessage& message, int length) const
{
    if (message.Covers(0, length))
        return false;
    KV_ERR("%s - parameter %d needs %d bytes, got %d: refused", GetName(), message.mMethod - PARAMETER_BASE, length,
           message.mLength);
    return true;
}

// Copies a payload built here into the shared mOutMessage and sends it on behalf of cause. With
// length 0 nothing is copied, so payload is not read.
void cGraphicEqIntermediate::InformFrom(const cKVNetMessage& cause, UWORD method, const UBYTE* payload, int length)
{
    // Addressed as the cause, so its sender is left out.
    mOutMessage.mConnectionId = cause.mConnectionId;
    mOutMessage.mSource = cause.mSource;
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(static_cast<UWORD>(length));
    if (length)
        std::memcpy(mOutMessage.Data(), payload, static_cast<size_t>(length));
    InformOtherObjects(mOutMessage);
    // mOutMessage is used again for other sends, so its source goes back to this object.
    mOutMessage.mSource = GetHandle();
}

void cGraphicEqIntermediate::WriteBandCoefficients(int band, UBYTE* record) const
{
    cKVNetWriter writer(record, cGraphicEQUnit::cBandCoefficientsLength);
    writer.Byte(static_cast<UBYTE>(band));
    for (ULONG word : mWords[band])
        writer.Long(word);
}

void cGraphicEqIntermediate::InformBandCoefficients(const cKVNetMessage& cause, int band)
{
    UBYTE record[cGraphicEQUnit::cBandCoefficientsLength];
    WriteBandCoefficients(band, record);
    InformFrom(cause, P_BAND_COEFFICIENTS, record, sizeof record);
}

// The payload is a constant 0; the arrival of the message is the signal.
void cGraphicEqIntermediate::InformGraphInvalidate(const cKVNetMessage& cause)
{
    const UBYTE invalidate = 0;
    InformFrom(cause, P_GRAPH_INVALIDATE, &invalidate, 1);
}

void cGraphicEqIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == P_BYPASS || method == P_TYPE)
    {
        if (Refuse(message, 1))
            return;
        (method == P_BYPASS ? mBypass : mType) = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
    }
    else if (method == P_SETTINGS)
    {
        GraphicSet(message);
    }
    else if (method == P_BAND_COEFFICIENTS)
    {
        BandCoefficients(message);
    }
    else if (method >= P_FIRST_BAND_RECORD && method < P_FIRST_FADER)
    {
        // Passed on without caching: the unit also sends the same words as a band-coefficients
        // record, which updates the cache.
        InformOtherObjects(message);
    }
    else if (method >= P_FIRST_FADER && method < P_FIRST_FADER + GraphicEQ::cNumberOfBands)
    {
        if (Refuse(message, 2))
            return;
        mFaders[method - P_FIRST_FADER] = message.GetDataBufferUWORD(0);
        InformOtherObjects(message);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

// Compares a whole settings record with the cache and tells the parts that differ. If only band
// 5's fader and words changed, that gives one fader message, one coefficients message and one
// invalidate, then the record itself.
void cGraphicEqIntermediate::GraphicSet(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    // Checked before the loop, as the cache is changed while the record is being read.
    reader.Require(cGraphicEQUnit::cSettingsLength);
    if (!reader.Complete(GetName()))
        return;
    const UBYTE bypass = reader.Byte();
    const UBYTE type = reader.Byte();
    bool changed = false;
    for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
    {
        const UWORD fader = reader.Word();
        if (fader != mFaders[b])
        {
            mFaders[b] = fader;
            const UBYTE payload[2] = {UBYTE(fader >> 8), UBYTE(fader)};
            InformFrom(message, UWORD(P_FIRST_FADER + b), payload, 2);
            changed = true;
        }
        ULONG words[GraphicEQ::cWordsPerBand];
        for (ULONG& word : words)
            word = reader.Long();
        if (std::memcmp(words, mWords[b], sizeof words) != 0)
        {
            std::memcpy(mWords[b], words, sizeof words);
            InformBandCoefficients(message, b);
            changed = true;
        }
    }
    if (bypass != mBypass)
    {
        mBypass = bypass;
        InformFrom(message, P_BYPASS, &bypass, 1);
        changed = true;
    }
    if (type != mType)
    {
        mType = type;
        InformFrom(message, P_TYPE, &type, 1);
        changed = true;
    }
    // Sent once and after all the bands, so that a redraw finds the cache complete.
    if (changed)
        InformGraphInvalidate(message);
    // Forwarded even when nothing changed: at start-up the record may match the cache's defaults
    // while the partner still holds something else.
    InformOtherObjects(message);
}

void cGraphicEqIntermediate::BandCoefficients(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE band = reader.Byte();
    ULONG words[GraphicEQ::cWordsPerBand];
    for (ULONG& word : words)
        word = reader.Long();
    if (!reader.Complete(GetName()))
        return;
    // The band number comes from the message and indexes mWords, so it is checked before its first
    // use.
    if (band >= GraphicEQ::cNumberOfBands)
    {
        KV_ERR("%s - band %d out of range: refused", GetName(), band);
        return;
    }
    // Words already cached, for instance from a settings record just before, cause no second
    // notice and no redraw.
    if (std::memcmp(words, mWords[band], sizeof words) == 0)
        return;
    std::memcpy(mWords[band], words, sizeof words);
    InformOtherObjects(message);
    InformGraphInvalidate(message);
}

void cGraphicEqIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    if (sourceMethod == P_BYPASS || sourceMethod == P_TYPE || sourceMethod == P_GRAPH_INVALIDATE)
    {
        // The invalidate method has no stored value, so a new link to it gets 0.
        const UBYTE value = sourceMethod == P_BYPASS ? mBypass : sourceMethod == P_TYPE ? mType : 0;
        SendUBYTE(connectionId, handle, destinationMethod, value);
    }
    else if (sourceMethod == P_BAND_COEFFICIENTS)
    {
        // The bands share one method number, so a new link gets 28 messages, told apart by the
        // leading band byte.
        for (int b = 0; b < GraphicEQ::cNumberOfBands; ++b)
        {
            mOutMessage.mConnectionId = connectionId;
            mOutMessage.mDestination = handle;
            mOutMessage.mMethod = destinationMethod;
            mOutMessage.SetLength(cGraphicEQUnit::cBandCoefficientsLength);
            WriteBandCoefficients(b, mOutMessage.Data());
            SyscallSendMessage(mOutMessage);
        }
    }
    else if (sourceMethod >= P_FIRST_FADER && sourceMethod < P_FIRST_FADER + GraphicEQ::cNumberOfBands)
    {
        SendUWORD(connectionId, handle, destinationMethod, mFaders[sourceMethod - P_FIRST_FADER]);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }
}
