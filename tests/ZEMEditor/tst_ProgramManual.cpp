// The manual the build writes where the program's Help looks for it: the
// help folder of the factory data beside the program, a PDF of several
// pages.

#include "TestSupport/BuildPaths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace ProgramManualTest
{
TEST(ProgramManual, IsAPdfOfSeveralPagesWhereTheProgramLooksForIt)
{
    // The program is src/ZEMEditor/ZEMEditor; its factory data lie in the
    // "Resources" folder beside its folder.
    QFile manual(BuildPath("src/Resources/Help/QirvoVantorHelp.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << manual.fileName().toStdString();
    const QByteArray pdf = manual.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-1."));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    const int pages = pdf.count("/Type /Page\n");
    EXPECT_GE(pages, 4) << "the manual covers the program's every part";
    // The README's pictures are in it.
    EXPECT_GE(pdf.count("/Subtype /Image"), 5);
}
} // namespace ProgramManualTest
