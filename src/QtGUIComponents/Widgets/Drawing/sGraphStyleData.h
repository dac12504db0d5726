#pragma once

// What a gain-over-frequency graph draws, as the panel that creates it
// chooses: grid lines, axis labels, and the font, spacings and colours. The
// panels build these once (usually as function-level statics) and pass
// pointers; the graph copies the style and keeps the table pointers.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QColor>
#include <QString>

// Frequencies are frequency parameter words, gains whole dB. The tables are
// not owned; a count of 0 leaves its table unread.
struct sGainFreqGraphLineData
{
    sGainFreqGraphLineData(const unsigned short* freqLines, const int* gainLines, const unsigned short* majorFreqLines,
                           const int* majorGainLines, int numFreqLines, int numGainLines, int numMajorFreqLines,
                           int numMajorGainLines);
    sGainFreqGraphLineData(const sGainFreqGraphLineData& other) = default;
    virtual ~sGainFreqGraphLineData() {}

    const unsigned short* mFreqLines;
    const int* mGainLines;
    const unsigned short* mMajorFreqLines;
    const int* mMajorGainLines;
    int mNumFreqLines;
    int mNumGainLines;
    int mNumMajorFreqLines;
    int mNumMajorGainLines;
};

// A label on one axis: a frequency parameter word or a gain in dB.
struct sGraphLegend
{
    sGraphLegend(int value, QString text);
    sGraphLegend(const sGraphLegend& other) = default;

    int mValue;
    QString mText;
};

struct sGainFreqGraphLineDataWithLegend
{
    sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineData* lines, const sGraphLegend* freqLegends,
                                     const sGraphLegend* gainLegends, int numFreqLegends, int numGainLegends);
    sGainFreqGraphLineDataWithLegend(const sGainFreqGraphLineDataWithLegend& other) = default;
    virtual ~sGainFreqGraphLineDataWithLegend() {}

    const sGainFreqGraphLineData* mLineData;
    const sGraphLegend* mFreqLegends;
    const sGraphLegend* mGainLegends;
    int mNumFreqLegends;
    int mNumGainLegends;
};

struct sGraphStyleData
{
    // The font is copied with its metrics cache.
    sGraphStyleData(sFont font, int leftMargin, int legendGap, int bottomGap, int bottomMargin, QColor minorLines,
                    QColor majorLines, QColor background, QColor legend);
    sGraphStyleData(const sGraphStyleData& other) = default;
    virtual ~sGraphStyleData() {}

    sFont mFont;
    int mLeftMargin;
    int mLegendGap;
    int mBottomGap;
    int mBottomMargin;
    QColor mMinorLineColour;
    QColor mMajorLineColour;
    QColor mBackgroundColour;
    QColor mLegendColour;
};
