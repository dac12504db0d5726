// The text-fit report's lines: one line a text, whatever the text holds,
// so that a watcher reading the result file line by line finds each text's
// fault first.

#include "ZEMEditor/cTextFitReport.h"

#include <gtest/gtest.h>

namespace TextFitReportTest
{
// A strip's type over its number is one text of two lines: its line in the
// report is one line, its break written "\n", led by its fault's name (its
// second line, read alone, led with "1\":", which a watcher took for a
// text that does not fit).
TEST(TextFitReport, ATextOfTwoLines_IsOneLineOfTheReportLedByItsFault)
{
    const sTextMisfit misfit{
        QStringLiteral("Inputs Frame 0/Input Channel Strip1/cTextDisplay"), QStringLiteral("Ip\n1"),
        QStringLiteral("contrast 1.23 : 1 (#ffffff on #edf009), under 3 : 1"), eTextFault::Contrast};
    const QString line = cTextFitReport::Line(misfit);
    EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();
    EXPECT_EQ(line, QStringLiteral("contrast Inputs Frame 0/Input Channel Strip1/cTextDisplay \"Ip\\n1\": "
                                   "contrast 1.23 : 1 (#ffffff on #edf009), under 3 : 1"));
}
} // namespace TextFitReportTest
