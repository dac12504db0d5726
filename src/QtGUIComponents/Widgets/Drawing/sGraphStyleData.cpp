/*
 * Constructors that store their arguments member for member and check nothing, so each count must
 * match the table it describes. The grid and legend structs keep bare pointers, which leaves the
 * caller to keep those arrays alive while a struct or a copy of it is in use. The style struct
 * holds values and has no such tie.
 */
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"

sGainFreqGraphLineData::sGainFreqGraphLineData(const unsigned short* freqLines, const int* gainLines,
                                               const unsigned short* majorFreqLines, const int* majorGainLines,
                                               int numFreqLines, int numGainLines, int numMajorFreqLines,
                                               int numMajorGainLines)
    : mFreqLines(freqLines)
    , mGainLines(gainLines)
    , mMajorFreqLines(majorFreqLines)
    , mMajorGainLines(majorGainLines)
    , mNumFreqLines(numFreqLines)
    , mNumGainLines(numGainLines)
    , mNumMajorFreqLines(numMajorFreqLines)
    , mNumMajorGainLines(numMajorGainLines)
{
}

sGraphLegend::sGraphLegend(int value, QString text)
    : mValue(value)
    , mText(text)
{
}

// Copies are shallow: they share the line data and both legend arrays with the struct they came
// from.
sGainFreqGraphLineDataWithLegend::sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineData* lines,
                                                                   const sGraphLegend* freqLegends,
                                                                   const sGraphLegend* gainLegends, int numFreqLegends,
                                                                   int numGainLegends)
    : mLineData(lines)
    , mFreqLegends(freqLegends)
    , mGainLegends(gainLegends)
    , mNumFreqLegends(numFreqLegends)
    , mNumGainLegends(numGainLegends)
{
}

// Four ints and then four colours stand side by side, so swapped arguments still compile; the
// colour order is minor lines, major lines, background, legend.
sGraphStyleData::sGraphStyleData(sFont font, int leftMargin, int legendGap, int bottomGap, int bottomMargin,
                                 QColor minorLines, QColor majorLines, QColor background, QColor legend)
    : mFont(font)
    , mLeftMargin(leftMargin)
    , mLegendGap(legendGap)
    , mBottomGap(bottomGap)
    , mBottomMargin(bottomMargin)
    , mMinorLineColour(minorLines)
    , mMajorLineColour(majorLines)
    , mBackgroundColour(background)
    , mLegendColour(legend)
{
}
