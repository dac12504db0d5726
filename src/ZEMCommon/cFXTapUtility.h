#pragma once

// Tap-tempo arithmetic shared by the engine's FX units and global tap tempo,
// the surface's tap key and the user interface: conversions between
// milliseconds, samples at 48 kHz, tempo and note values, the global tap
// limits, and which slots of the tap-delay programs hold their times, link,
// lock and BPM mode. Pure functions; any thread.

#include "ZEMCommon/cFXProgramDefine.h"

class cFXTapUtility
{
public:
    // Note values, ordered by length.
    enum eFXTapNote : int
    {
        NOTE_SIXTEENTH_TRIPLET = 0,
        NOTE_SIXTEENTH = 1,
        NOTE_EIGHTH_TRIPLET = 2,
        NOTE_DOTTED_SIXTEENTH = 3,
        NOTE_EIGHTH = 4,
        NOTE_QUARTER_TRIPLET = 5,
        NOTE_DOTTED_EIGHTH = 6,
        NOTE_QUARTER = 7,
        NOTE_HALF_TRIPLET = 8,
        NOTE_DOTTED_QUARTER = 9,
        NOTE_HALF = 10,
        NOTE_WHOLE_TRIPLET = 11,
        NOTE_DOTTED_HALF = 12,
        NOTE_WHOLE = 13,
        NOTE_DOTTED_WHOLE = 14,
        NUM_NOTES = 15,
    };

    static constexpr ULONG cSamplesPerMs = 48;

    // Parameters of a unit (0..15; any other unit is traced and answers 0).
    static UWORD GetFXProgramTypeParameter(UBYTE unit);
    static UWORD GetTapDelayParameter(eIFXDSPProgType prog, UBYTE unit, bool left);
    static UWORD GetTapDelayLinkedParameter(eIFXDSPProgType prog, UBYTE unit);
    static UWORD GetTapDelayLockedToGlobalParameter(eIFXDSPProgType prog, UBYTE unit);
    static UWORD GetTapDelayBPMModeParameter(eIFXDSPProgType prog, UBYTE unit);

    // Questions about a program type.
    static bool HasTapDelayParameter(eIFXDSPProgType prog);
    static bool HasTapDelayMeterParameter(eIFXDSPProgType prog);
    static bool HasGlobalLockParameter(eIFXDSPProgType prog);
    static bool HasGlobalMsLeftParameter(eIFXDSPProgType prog);
    static bool HasGlobalMsRightParameter(eIFXDSPProgType prog);
    static UBYTE GetGlobalMsLeftParameterIndex(eIFXDSPProgType prog);
    static UBYTE GetGlobalMsRightParameterIndex(eIFXDSPProgType prog);
    static UWORD GetTapDelayParameterMin(eIFXDSPProgType prog, bool left);
    static UWORD GetTapDelayParameterMax(eIFXDSPProgType prog, bool left);
    static eIFXDSPParamFormat GetTapDelayParameterFormat(eIFXDSPProgType prog, bool left);
    static UWORD GetTapDelayLinkedParameterMin(eIFXDSPProgType prog);
    static UWORD GetTapDelayLinkedParameterMax(eIFXDSPProgType prog);
    static UWORD GetGlobalMsParameterMin(eIFXDSPProgType prog);
    static UWORD GetGlobalMsParameterMax(eIFXDSPProgType prog);
    static SWORD GetTapDelayMeterOnThreshold(eIFXDSPProgType prog);

    // Questions about a word of a program's slot.
    static bool IsTapDelayLinked(eIFXDSPProgType prog, UWORD value);
    static bool IsTapDelayLockedToGlobal(eIFXDSPProgType prog, UWORD value);
    static bool IsTapDelayInBPMMode(eIFXDSPProgType prog, UWORD value);

    // Global limits.
    static UWORD GetGlobalMsMin() { return 5; }
    static UWORD GetGlobalMsMax() { return 2700; }
    static UWORD GetGlobalBPMMin() { return 23; }
    static UWORD GetGlobalBPMMax() { return 12000; }
    static SWORD GetGlobalTapMeterOnThreshold() { return -1536; }

    // Conversions. Tempos must be at least 1 and times above 0.
    // trunc(ms x 48); the product before truncation goes to unrounded when
    // given. Times at or below 0 give 0.
    static ULONG MsToSamples(double ms, double* unrounded = nullptr);
    static double SamplesToMs(ULONG samples);
    // A note above 14 is traced and taken as a quarter note.
    static double BPMToMs(UWORD bpm, eFXTapNote note);
    static ULONG BPMToSamples(UWORD bpm, eFXTapNote note);
    static UWORD MsToBPMQuaterNote(double ms);
    static UWORD SamplesToBPMQuaterNote(ULONG samples);
    // The longest note not above the global 2700 ms at that tempo.
    static eFXTapNote GetMaximumNoteForBPM(UWORD bpm);
};
