#include "DedodUri/Core/Services/cRTAControl.h"

#include "DedodUri/Core/Processors/cDSPM5637x.h"

// Constant 0 dB peak band-pass sections: the -3 dB edges of each band lie at
// digital frequencies whose geometric mean is the band's centre and whose
// distance is centre / 2.9 (about 0.495 octave); the top band is centred at
// 18.7 kHz to keep its upper edge below Nyquist. The last row repeats it.
// clang-format off
const cRTAControl::sRow cRTAControl::RTA_ROWS[cNumberOfRows] = {
    {0.000451175, 1.9990908, -0.999097651}, // 20 Hz
    {0.0005639047105, 1.998861487, -0.9988721906}, // 25 Hz
    {0.0007104158217, 1.998562179, -0.9985791684}, // 31.5 Hz
    {0.0009019425202, 1.998168724, -0.998196115}, // 40 Hz
    {0.001127174161, 1.997702863, -0.9977456517}, // 50 Hz
    {0.001419823695, 1.997092442, -0.9971603526}, // 63 Hz
    {0.001802260972, 1.996286014, -0.9963954781}, // 80 Hz
    {0.002251813, 1.995325415, -0.995496374}, // 100 Hz
    {0.002813185239, 1.994106658, -0.9943736295}, // 125 Hz
    {0.003598049029, 1.992366845, -0.9928039019}, // 160 Hz
    {0.004493530247, 1.990330664, -0.9910129395}, // 200 Hz
    {0.005610631261, 1.987713909, -0.9887787375}, // 250 Hz
    {0.007059141537, 1.984193736, -0.9858817169}, // 315 Hz
    {0.00894703818, 1.979389443, -0.9821059236}, // 400 Hz
    {0.01115900671, 1.973447438, -0.9776819866}, // 500 Hz
    {0.01402001739, 1.965257886, -0.9719599652}, // 630 Hz
    {0.017736817, 1.953763316, -0.964526366}, // 800 Hz
    {0.02207446413, 1.939115654, -0.9558510717}, // 1000 Hz
    {0.02744419005, 1.919124519, -0.9451116199}, // 1250 Hz
    {0.03486638225, 1.888067935, -0.9302672355}, // 1600 Hz
    {0.04321648156, 1.848319554, -0.9135670369}, // 2000 Hz
    {0.0534625472, 1.792503111, -0.8930749056}, // 2500 Hz
    {0.06647804585, 1.710299741, -0.8670439083}, // 3150 Hz
    {0.08300769557, 1.587610689, -0.8339846089}, // 4000 Hz
    {0.1017904906, 1.423622739, -0.7964190188}, // 5000 Hz
    {0.1252242452, 1.18382348, -0.7495515096}, // 6300 Hz
    {0.1543620306, 0.8365048745, -0.6912759389}, // 8000 Hz
    {0.1867278615, 0.4007224652, -0.626544277}, // 10000 Hz
    {0.224711072, -0.1444429936, -0.550577856}, // 12500 Hz
    {0.2741326546, -0.8170591978, -0.4517346907}, // 16000 Hz
    {0.309878406, -1.197433104, -0.380243188}, // 18700 Hz
    {0.309878406, -1.197433104, -0.380243188}, // 18700 Hz
};
// clang-format on

const SLONG cRTAControl::RTA_FIXED_WORDS[cNumberOfFixedWords] = {
    -7127644, 3290327, 2107123, 3459410, 2107123, -4163694, 3353379, 5938679,
    2791826,  5938679, -981858, 3627478, 2017775, 21852,    2017775,
};

ULONG cRTAControl::CoefficientWord(double value)
{
    return static_cast<ULONG>(static_cast<SLONG>(value * 0.5 * 8388608.0));
}

void cRTAControl::InitaliseRTA(cDSPM5637x* core)
{
    if (!core)
        return;
    for (int k = 0; k < cNumberOfRows; ++k)
    {
        const sRow& row = RTA_ROWS[k];
        const ULONG address = cFilterAddress + ULONG(cWordsPerRow * k);
        core->WriteULONGYMem(address, CoefficientWord(row.mR2));
        core->WriteULONGYMem(address + 1, CoefficientWord(row.mR1));
        core->WriteULONGYMem(address + 2, CoefficientWord(-row.mR0));
        core->WriteULONGYMem(address + 3, 0);
        core->WriteULONGYMem(address + 4, CoefficientWord(row.mR0));
    }
    for (int i = 0; i < cNumberOfFixedWords; ++i)
        core->WriteULONGYMem(cFixedWordsAddress + ULONG(i), static_cast<ULONG>(RTA_FIXED_WORDS[i]));
}
