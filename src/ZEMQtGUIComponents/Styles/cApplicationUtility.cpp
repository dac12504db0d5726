#include "ZEMQtGUIComponents/Styles/cApplicationUtility.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cWidgetConstants.h"
#include "ZEMQtGUIComponents/Styles/ProjectStyleConstants.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>

#include <limits>

namespace ApplicationFontTables
{
// The black condensed face offered by the font test page.
const QString cSwissBlackCondensed = QStringLiteral("Swis721 BlkCn BT");

struct sFontFile
{
    const char* mPath;
    // The family the file serves: its face is drawn wherever a font asks for
    // this family, whatever the face's own family name.
    const QString* mFamily;
};

// clang-format off
const sFontFile cFontFiles[] = {
    {":/arial.ttf", &DefaultFontFamily()},
    {":/arialbd.ttf", &DefaultFontFamily()},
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
    {":/swissck.ttf", &cSwissBlackCondensed},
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

// The dialog family has no file of its own: it is drawn in the Arial face.
const QString* const cDialogFamily = &FONT_FAMILY_MS_SHELL_DLG;

const sFontFile* FileOf(const QString& path)
{
    for (const sFontFile& file : cFontFiles)
        if (path == QLatin1String(file.mPath))
            return &file;
    return nullptr;
}

// Draws the family in the given face: first among the family's substitutes.
void SubstituteFamily(const QString& family, const QString& face)
{
    if (family.compare(face, Qt::CaseInsensitive) == 0)
        return;
    QStringList substitutes = QFont::substitutes(family);
    substitutes.removeAll(face);
    substitutes.prepend(face);
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, substitutes);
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
    Q_INIT_RESOURCE(ProjectFonts);
    for (const QString& path : FontFiles())
        LoadFont(path);
    ApplicationFontTables::SubstituteFamily(*ApplicationFontTables::cDialogFamily, ShippedFace(DefaultFontFamily()));
}

bool cApplicationUtility::DrawnInShippedFace(const QFont& font)
{
    // The face, not what the font resolves to now: a font resolved before
    // the faces were registered keeps its resolution in the font cache.
    return QFontDatabase().families().contains(ShippedFace(font.family()), Qt::CaseInsensitive);
}

QStringList cApplicationUtility::CheckShippedFaces()
{
    QStringList families;
    for (const ApplicationFontTables::sFontFile& file : ApplicationFontTables::cFontFiles)
        if (!families.contains(*file.mFamily))
            families << *file.mFamily;
    families << *ApplicationFontTables::cDialogFamily;
    QStringList wrong;
    for (const QString& family : families)
    {
        const QFont asked(family);
        if (DrawnInShippedFace(asked) &&
            QFontInfo(asked).family().compare(ShippedFace(family), Qt::CaseInsensitive) == 0)
            continue;
        wrong << family;
        KV_ERR("Font \"%s\" is drawn in \"%s\", not in its face \"%s\"", qPrintable(family),
               qPrintable(QFontInfo(asked).family()), qPrintable(ShippedFace(family)));
    }
    return wrong;
}

QString cApplicationUtility::ShippedFace(const QString& family)
{
    const QStringList substitutes = QFont::substitutes(family);
    return substitutes.isEmpty() ? family : substitutes.first();
}

namespace
{
// A font file of the program's own resources is handed to the font database
// where it lies: the database keeps the bytes it is given, and each face
// drawn from a file it was given by name reads the whole file again, so a
// copy of every font would stay on the heap twice over. Any other file (or a
// compressed resource) is read by the database itself.
int AddFont(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0 &&
        resource.size() <= std::numeric_limits<int>::max())
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), static_cast<int>(resource.size())));
    return QFontDatabase::addApplicationFont(path);
}
}

bool cApplicationUtility::LoadFont(const QString& path)
{
    if (!QFile::exists(path))
    {
        // Not part of this build: the family is drawn in the substitute.
        const ApplicationFontTables::sFontFile* file = ApplicationFontTables::FileOf(path);
        if (file != nullptr && *file->mFamily != SubstituteFamily())
        {
            QFont::insertSubstitution(*file->mFamily, SubstituteFamily());
            KV_TRACE("Font file not provided: \"%s\"; \"%s\" is drawn in \"%s\"", qPrintable(path),
                     qPrintable(*file->mFamily), qPrintable(SubstituteFamily()));
        }
        else
            KV_TRACE("Font file not provided: \"%s\"", qPrintable(path));
        return false;
    }
    const int id = AddFont(path);
    if (id == -1)
    {
        KV_ERR("Font could not be loaded. Path: \"%s\"", qPrintable(path));
        return false;
    }
    const ApplicationFontTables::sFontFile* file = ApplicationFontTables::FileOf(path);
    const QStringList faces = QFontDatabase::applicationFontFamilies(id);
    if (file != nullptr && !faces.isEmpty())
        ApplicationFontTables::SubstituteFamily(*file->mFamily, faces.first());
    return true;
}

void cApplicationUtility::UnRegisterFonts()
{
    QFontDatabase::removeAllApplicationFonts();
    for (const ApplicationFontTables::sFontFile& file : ApplicationFontTables::cFontFiles)
        QFont::removeSubstitutions(*file.mFamily);
    QFont::removeSubstitutions(*ApplicationFontTables::cDialogFamily);
}
