// The program's own font files, in the order they are loaded.

#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(ApplicationFontFiles, TheShippedFontsAreLoadedInTheirOrder)
{
    // Qt resource paths. The comparison goes by position, so a font added, dropped or moved in the
    // program's list has to be changed here at the same place.
    const QStringList expected = {
        ":/arial.ttf",          ":/arialbd.ttf",
        ":/arialn.ttf",         ":/arialnb.ttf",
        ":/arlrdbd.ttf",        ":/ariblk.ttf",
        ":/swiss.ttf",          ":/swissb.ttf",
        ":/swissi.ttf",         ":/swissbi.ttf",
        ":/swissc.ttf",         ":/swisscb.ttf",
        ":/swisscbi.ttf",       ":/swissci.ttf",
        ":/swissck.ttf",        ":/swisscl.ttf",
        ":/EE03014T.ttf",       ":/ERASMD.ttf",
        ":/hndwr.ttf",          ":/GOODTIME.ttf",
        ":/DymoFontInvers.ttf", ":/ME25096D.ttf",
        ":/raavi.ttf",          ":/digital-7.ttf",
        ":/digital7mono.ttf",   ":/Bradley_Hand_ITC_TT_Bold.ttf",
    };
    const QStringList files = cApplicationUtility::FontFiles();
    // Stops the test on a different length, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(files.size(), expected.size());
    // Compared as standard strings, which print readably on failure. The number counts from 1:
    // index 0 is "file 1".
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(files.at(i).toStdString(), expected.at(i).toStdString()) << "file " << i + 1;
}
