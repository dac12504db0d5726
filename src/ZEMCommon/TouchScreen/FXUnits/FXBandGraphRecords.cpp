#include "ZEMCommon/TouchScreen/FXUnits/FXBandGraphRecords.h"

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QColor>

namespace FXBandGraphRecords
{
namespace
{
// 30 to 90 Hz, 100 to 900 Hz, 1 to 10 kHz; the multiband grid starts at 20 Hz.
// clang-format off
const UWORD cDynEQMinorFreqs[] = {
    13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007, 28702, 30615, 32098, 33310,
    34335, 35223, 36005, 36707, 41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
const UWORD cMBCMinorFreqs[] = {
    10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007, 28702, 30615, 32098, 33310,
    34335, 35223, 36005, 36707, 41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
// clang-format on
// 100 Hz, 1 kHz, 10 kHz.
const UWORD cMajorFreqs[] = {21398, 36707, 52014};
const int cMinorGains[] = {-12, -6, 6, 12};
const int cMajorGains[] = {0};

const sGraphLegend cDynEQFreqLegends[] = {{16791, "50"}, {21398, "100"}, {26007, "200"}, {32098, "500"},
                                          {36707, "1k"}, {41314, "2k"},  {47406, "5k"},  {52014, "10k"}};
const sGraphLegend cDynEQGainLegends[] = {{-12, "-12"}, {-6, "-6"}, {0, "0"}, {6, "6"}, {12, "12"}};

const sGainFreqGraphLineData& DynEQLines()
{
    static const sGainFreqGraphLineData lines(cDynEQMinorFreqs, cMinorGains, cMajorFreqs, cMajorGains, 26, 4, 3, 1);
    return lines;
}
} // namespace

const sGraphStyleData& DynEQStyle(const iUIStyles& styles)
{
    static const sGraphStyleData style(styles.Fonts()->mScaledFont10, 0, 3, 1, 0, QColor(0, 112, 0, 255),
                                       QColor(0, 160, 80, 255), QColor(0, 0, 0, 255), QColor(230, 230, 230, 255));
    return style;
}

const sGainFreqGraphLineDataWithLegend& DynEQScale()
{
    static const sGainFreqGraphLineDataWithLegend scale(&DynEQLines(), cDynEQFreqLegends, cDynEQGainLegends, 8, 5);
    return scale;
}

sGraphStyleData MBCStyle(const iUIStyles& styles)
{
    return sGraphStyleData(styles.Fonts()->mScaledFont8, 0, 3, 1, 0, QColor(85, 85, 85, 255),
                           QColor(125, 125, 125, 255), QColor(0, 0, 0, 255), QColor(145, 145, 145, 255));
}

const sGraphStyleData& KeptMBCStyle(const iUIStyles& styles)
{
    static const sGraphStyleData style = MBCStyle(styles);
    return style;
}

const sGainFreqGraphLineData& MBCLines()
{
    static const sGainFreqGraphLineData lines(cMBCMinorFreqs, cMinorGains, cMajorFreqs, cMajorGains, 27, 4, 3, 1);
    return lines;
}
} // namespace FXBandGraphRecords
