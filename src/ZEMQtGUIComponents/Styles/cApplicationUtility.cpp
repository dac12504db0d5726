#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace ApplicationFontTables
{
struct sFontFile
{
    const char* mPath;
    // The family the file supplies; null for Arial itself (the substitute)
    // and for files no style names.
    const QString* mFamily;
};

// clang-format off
const sFontFile cFontFiles[] = {
    {":/arial.ttf", nullptr},
    {":/arialbd.ttf", nullptr},
    {":/arialn.ttf", &FONT_FAMILY_ARIAL_NARROW},
    {":/arialnb.ttf", &FONT_FAMILY_ARIAL_NARROW},
    {":/arlrdbd.ttf", &FONT_FAMILY_ARIAL_ROUNDED},
    {":/ariblk.ttf", &FONT_FAMILY_ARIAL_BLACK},
    {":/swiss.ttf", &FONT_FAMILY_SWISS},
    {":/swissb.ttf", &FONT_FAMILY_SWISS},
    {":/swissi.ttf", &FONT_FAMILY_SWISS},
    {":/swissbi.ttf", &FONT_FAMILY_SWISS},
    {":/swissc.ttf", &FONT_FAMILY_SWISS_CONDENSED},
    {":/swisscb.ttf", &FONT_FAMILY_SWISS_CONDENSED},
    {":/swisscbi.ttf", &FONT_FAMILY_SWISS_CONDENSED},
    {":/swissci.ttf", &FONT_FAMILY_SWISS_CONDENSED},
    {":/swissck.ttf", nullptr},
    {":/swisscl.ttf", &FONT_FAMILY_SWISS_LIGHT_CONDENSED},
    {":/EE03014T.ttf", &FONT_FAMILY_ERAS_ITC},
    {":/ERASMD.ttf", &FONT_FAMILY_ERAS_MEDIUM},
    {":/hndwr.ttf", &FONT_FAMILY_HANDWRITING},
    {":/GOODTIME.ttf", &FONT_FAMILY_GOOD_TIMES},
    {":/DymoFontInvers.ttf", &FONT_FAMILY_GF_ORDNER_INVERTED},
    {":/ME25096D.ttf", &FONT_FAMILY_MICROGRAMMA},
    {":/raavi.ttf", &FONT_FAMILY_RAAVI},
    {":/digital-7.ttf", &FONT_FAMILY_DIGITAL_7},
    {":/digital7mono.ttf", &FONT_FAMILY_DIGITAL_7_MONO},
    {":/Bradley_Hand_ITC_TT_Bold.ttf", &FONT_FAMILY_BRADLEY_HAND},
};
// clang-format on

const sFontFile* FileOf(const QString& path)
{
    for (const sFontFile& file : cFontFiles)
        if (path == QLatin1String(file.mPath))
            return &file;
    return nullptr;
}
} // namespace ApplicationFontTables

QStringList cApplicationUtility::FontFiles()
{
    QStringList paths;
    for (const ApplicationFontTables::sFontFile& file : ApplicationFontTables::cFontFiles)
        paths << QLatin1String(file.mPath);
    return paths;
}

QString cApplicationUtility::SubstituteFamily()
{
    return QStringLiteral("Arial");
}

void cApplicationUtility::RegisterFonts()
{
    for (const QString& path : FontFiles())
        LoadFont(path);
}

bool cApplicationUtility::LoadFont(const QString& path)
{
    if (!QFile::exists(path))
    {
        // Not part of this build: the family is drawn in the substitute.
        const ApplicationFontTables::sFontFile* file = ApplicationFontTables::FileOf(path);
        if (file != nullptr && file->mFamily != nullptr)
        {
            QFont::insertSubstitution(*file->mFamily, SubstituteFamily());
            KV_TRACE("Font file not provided: \"%s\"; \"%s\" is drawn in \"%s\"", qPrintable(path),
                     qPrintable(*file->mFamily), qPrintable(SubstituteFamily()));
        }
        else
            KV_TRACE("Font file not provided: \"%s\"", qPrintable(path));
        return false;
    }
    if (QFontDatabase::addApplicationFont(path) == -1)
    {
        KV_ERR("Font could not be loaded. Path: \"%s\"", qPrintable(path));
        return false;
    }
    return true;
}

void cApplicationUtility::UnRegisterFonts()
{
    QFontDatabase::removeAllApplicationFonts();
    for (const ApplicationFontTables::sFontFile& file : ApplicationFontTables::cFontFiles)
        if (file.mFamily != nullptr)
            QFont::removeSubstitutions(*file.mFamily);
}
