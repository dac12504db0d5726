#pragma once

// Conversions between parameter words and the engineering values the
// processing works with. Conversions to words take the integer part of the
// exact value: they never round and never clamp (a value off the scale wraps
// modulo 65536, as stored files and peers expect).

#include "KVNet/Core/KVTypes.h"

// Gain in 1/256 dB (256 = +1 dB); GAIN_OFF is minus infinity.
using GAIN = SWORD;
constexpr GAIN GAIN_OFF = -32767;
constexpr UWORD GAIN_WORD_OFF = 0;
constexpr UWORD GAIN_WORD_0DB = 0x8000;

// Word 0 is off; any other word is the gain plus 32768.
GAIN UWORDToGain(UWORD word);
UWORD GainToUWORD(GAIN gain);

// 4 Hz x 2^(word / 4608): 4608 steps per octave.
double UWORDToFreq(UWORD word);
UWORD FreqToUWORD(double hz);

// Word 0 is no time; word 1 is 1 us, then 65536 / 11 steps per decade.
double UWORDToTime(UWORD word);
UWORD TimeToUWORD(double seconds);

// 0 false, 1 true; any other byte is traced and read as true. The second
// form names in that trace the object and the parameter the byte came for.
bool UBYTEToBool(UBYTE value);
bool UBYTEToBool(UBYTE value, const char* object, const char* parameter);
UBYTE BoolToUBYTE(bool value);

// Blocks the calling thread.
void Wait(int milliseconds);
void Wait_u(int microseconds);
