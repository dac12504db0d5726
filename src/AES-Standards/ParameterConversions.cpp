/*
 * Converts between 16-bit parameter words and gains, frequencies, times and booleans, and offers
 * two waits for the calling thread. Each conversion comes with its inverse; the frequency and time
 * formulas are logarithmic, and their way back to a word goes through ConversionTruncateToWord. No
 * state is kept between calls.
 */
#include "AES-Standards/ParameterConversions.h"

#include "KVNet/Core/cTrace.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

namespace
{
constexpr double cConversionLog10Of2 = 0.3010299956639812;
// 11 / 65536: decades per time step.
constexpr double cConversionTimeStep = 0.0001678466796875;

// The integer part of value as a 32-bit integer, then modulo 65536. Values a
// 32-bit integer cannot hold (infinities from 0 Hz or 0 s, NaN from negative
// inputs) give the processor's "integer indefinite" 0x80000000, i.e. word 0,
// without relying on an undefined conversion.
UWORD ConversionTruncateToWord(double value)
{
    // Written as a negated range so that NaN, which fails both comparisons, takes this way out.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return 0;
    const std::int32_t whole = static_cast<std::int32_t>(value);
    // The unsigned cast wraps negatives before the mask: -1 becomes 65535.
    return static_cast<UWORD>(static_cast<std::uint32_t>(whole) & 0xFFFFu);
}
} // namespace

GAIN UWORDToGain(UWORD word)
{
    // Word 1 also gives -32767, which equals GAIN_OFF, so GainToUWORD sends it back as word 0.
    if (word == GAIN_WORD_OFF)
        return GAIN_OFF;
    return static_cast<GAIN>(static_cast<int>(word) - 32768);
}

UWORD GainToUWORD(GAIN gain)
{
    if (gain == GAIN_OFF)
        return GAIN_WORD_OFF;
    return static_cast<UWORD>((static_cast<int>(gain) + 32768) & 0xFFFF);
}

double UWORDToFreq(UWORD word)
{
    return 4.0 * std::pow(2.0, static_cast<double>(word) / 4608.0);
}

UWORD FreqToUWORD(double hz)
{
    // 2 Hz lies one octave below 4 Hz: -4608, which wraps to 60928.
    return ConversionTruncateToWord(std::log10(hz * 0.25) / cConversionLog10Of2 * 4608.0);
}

double UWORDToTime(UWORD word)
{
    if (word == 0)
        return 0.0;
    return std::pow(10.0, static_cast<double>(word - 1) * cConversionTimeStep) * 0.000001;
}

UWORD TimeToUWORD(double seconds)
{
    if (seconds == 0.0)
        return 0;
    // Times under 1 us wrap too: 0.5 us gives about -1792.5, cut to -1792, word 63744.
    return ConversionTruncateToWord(std::log10(seconds / 0.000001) / cConversionTimeStep + 1.0);
}

bool UBYTEToBool(UBYTE value)
{
    return UBYTEToBool(value, nullptr, nullptr);
}

bool UBYTEToBool(UBYTE value, const char* object, const char* parameter)
{
    if (value == 0)
        return false;
    if (value == 1)
        return true;
    if (object && parameter)
        KV_ERR("Bad conversion to boolean for UBYTE with value 0x%X (\"%s\" %s)", static_cast<unsigned>(value), object,
               parameter);
    else
        KV_ERR("Bad conversion to boolean for UBYTE with value 0x%X", static_cast<unsigned>(value));
    return true;
}

UBYTE BoolToUBYTE(bool value)
{
    return value ? 1 : 0;
}

void Wait(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Wait_u(int microseconds)
{
    if (microseconds > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}
