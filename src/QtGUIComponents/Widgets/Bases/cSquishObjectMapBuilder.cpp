/*
 * Turns a widget tree into two text files per form, a map of symbolic to real names and a script
 * of constants and functions, then joins the parts of all forms in the folder. CreateObjectMap()
 * drives it: it clears old output and state, enters the root, recurses through the children and
 * merges last. Each named squishable child goes down a static path, one entry per widget, or a
 * dynamic path, one entry per set of copies. The static helpers work out names from widget
 * properties and parents, while the two name lists filter out repeats during a run.
 */
#include "QtGUIComponents/Widgets/Bases/cSquishObjectMapBuilder.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cWidgetConstants.h"

#include <QDir>
#include <QFile>
#include <QVariant>
#include <QWidget>

namespace SquishObjectMapBuilderDetail
{
// Appends one line in UTF-8; traces a file that cannot be opened.
void AppendLine(const QString& path, const QString& line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
    {
        KV_ERR("Unable to open file: %s", qPrintable(path));
        return;
    }
    file.write((line + QLatin1Char('\n')).toUtf8());
}

// Rebuilds a combined file from every part file with the suffix, by name.
void Merge(const QString& combinedPath, const QString& suffix)
{
    // The file is opened for appending below, so an old copy left here would keep its entries and
    // gain them a second time.
    QFile::remove(combinedPath);
    QDir folder(cFileLocations::SquishDirectory());
    QFile combined(combinedPath);
    if (!combined.open(QIODevice::WriteOnly | QIODevice::Append))
    {
        KV_ERR("Unable to open file: %s", qPrintable(combinedPath));
        return;
    }
    const QStringList names = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
    {
        if (!name.endsWith(suffix, Qt::CaseSensitive))
            continue;
        QFile part(folder.filePath(name));
        if (!part.open(QIODevice::ReadOnly))
        {
            KV_ERR("Unable to open file: %s", qPrintable(part.fileName()));
            // An unreadable part is left out, and the remaining parts are still merged.
            continue;
        }
        combined.write(part.readAll());
    }
}

bool PropertyTrue(QWidget* widget, const char* name)
{
    // A widget without the property yields an invalid QVariant, which converts to false, so plain
    // Qt widgets count as not squishable.
    return widget != nullptr && widget->property(name).toBool();
}
} // namespace SquishObjectMapBuilderDetail

// The directory and name are joined without a separator, so Merge(), which lists
// SquishDirectory(), finds these files only if that path ends in one. The root is not owned and
// must still exist when CreateObjectMap() runs.
cSquishObjectMapBuilder::cSquishObjectMapBuilder(QString name, QWidget* root, QObject* parent)
    : QObject(parent)
    , mMapName(name)
    , mMapFilePath(cFileLocations::SquishDirectory() + name + QStringLiteral(".objects.map"))
    , mListFilePath(cFileLocations::SquishDirectory() + name + QStringLiteral(".objects.js"))
    , mRoot(root)
{
}

bool cSquishObjectMapBuilder::IsSquishable(QWidget* widget)
{
    return SquishObjectMapBuilderDetail::PropertyTrue(widget, "Squishable");
}

bool cSquishObjectMapBuilder::IsNominalParent(QWidget* widget)
{
    return SquishObjectMapBuilderDetail::PropertyTrue(widget, "SquishNominalParent");
}

bool cSquishObjectMapBuilder::IsDynamicWidget(QWidget* widget)
{
    return SquishObjectMapBuilderDetail::PropertyTrue(widget, "DynamicWidget");
}

QString cSquishObjectMapBuilder::GetDynamicBaseName(QWidget* widget)
{
    return widget != nullptr ? widget->property("DynamicBaseName").toString() : QString();
}

bool cSquishObjectMapBuilder::HasRealNameIllegalChars(const QString& name)
{
    for (const QString& illegal : ObjectNameIllegalChars())
        if (name.contains(illegal))
            return true;
    return name.contains(QLatin1Char('"'));
}

// The search starts above the widget, so a nominal parent is never its own prefix. Both flags must
// be set on the ancestor; null is returned when none qualifies.
QWidget* cSquishObjectMapBuilder::GetNominalParent(QWidget* widget)
{
    for (QWidget* parent = widget != nullptr ? widget->parentWidget() : nullptr; parent != nullptr;
         parent = parent->parentWidget())
        if (IsSquishable(parent) && IsNominalParent(parent))
            return parent;
    return nullptr;
}

// Unnamed squishable ancestors are skipped, because a container has to be referred to by name.
QWidget* cSquishObjectMapBuilder::GetSquishableParent(QWidget* widget)
{
    for (QWidget* parent = widget != nullptr ? widget->parentWidget() : nullptr; parent != nullptr;
         parent = parent->parentWidget())
        if (IsSquishable(parent) && !parent->objectName().isEmpty())
            return parent;
    return nullptr;
}

void cSquishObjectMapBuilder::ClearSymbolicNameIllegalChars(QString& name)
{
    for (const QString& illegal : SymbolicNameIllegalChars())
        name.remove(illegal);
    // This has to precede the filter below, which would drop the "&" without a trace.
    name.replace(QLatin1Char('&'), QStringLiteral("And"));
    QString plain;
    plain.reserve(name.size());
    // The ranges are plain ASCII, so an accented letter is dropped although Qt would class it as a
    // letter.
    for (const QChar c : qAsConst(name))
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('$'))
            plain.append(c);
    name = plain;
}

// Prefixes are added from the inside out: "Gain" within nominal parent "Eq" within nominal parent
// "Channel" gives "Channel_Eq_Gain". Cleaning follows the joining, and the joining underscores
// survive it. A null widget gives an empty string, which callers use for widgets without a nominal
// parent.
QString cSquishObjectMapBuilder::GetSymbolicName(QWidget* widget)
{
    if (widget == nullptr)
        return QString();
    QString name = widget->objectName();
    for (QWidget* parent = GetNominalParent(widget); parent != nullptr; parent = GetNominalParent(parent))
        name = parent->objectName() + QLatin1Char('_') + name;
    ClearSymbolicNameIllegalChars(name);
    return name;
}

// Describes a widget by name, class and container, or by window title when it has no squishable
// parent. For the map the container is a reference such as ":Channel_Eq"; for the list it is the
// parent's own full description, built by recursion up to the topmost squishable widget. An empty
// result means the name was refused, and both AddToObjectMap() and AddToObjectList() then write
// nothing.
QString cSquishObjectMapBuilder::GetRealName(bool forMap, QWidget* widget)
{
    if (widget == nullptr)
        return QString();
    const QString objectName = widget->objectName();
    if (HasRealNameIllegalChars(objectName))
    {
        KV_ERR("Object name has illegal characters");
        return QString();
    }
    const QString type = QString::fromLatin1(widget->metaObject()->className());
    QWidget* parent = GetSquishableParent(widget);
    // The copies of a dynamic widget share one "[n]" entry in the map, so a dynamic parent has no
    // entry of its own to refer to; the next squishable ancestor stands in for it.
    if (parent != nullptr && IsDynamicWidget(parent))
        parent = GetSquishableParent(parent);
    QString real;
    if (parent != nullptr)
    {
        const QString container = forMap ? QLatin1Char(':') + GetSymbolicName(parent) : GetRealName(false, parent);
        // A refused container refuses the names nested in it.
        if (container.isEmpty())
            return QString();
        // The three values are filled in by one arg() call, so a "%1" inside an object name is not
        // itself replaced.
        real = QStringLiteral("{name='%1' type='%2' container='%3'}").arg(objectName, type, container);
    }
    else
        real = QStringLiteral("{name='%1' type='%2' windowTitle='%3'}").arg(objectName, type, widget->windowTitle());
    // Nor may the window title break the line or the script's string.
    const QString title = parent == nullptr ? widget->windowTitle() : QString();
    if (title.contains(QLatin1Char('"')) || title.contains(QLatin1Char('\n')) || title.contains(QLatin1Char('\\')))
    {
        KV_ERR("Object name has illegal characters");
        return QString();
    }
    return real;
}

void cSquishObjectMapBuilder::AddToObjectMap(QString symbolic, QString real)
{
    if (real.isEmpty())
        return;
    // A line reads ":Eq_Gain", a tab, then the real name.
    SquishObjectMapBuilderDetail::AppendLine(mMapFilePath, QLatin1Char(':') + symbolic + QLatin1Char('\t') + real);
}

void cSquishObjectMapBuilder::AddToObjectList(QString symbolic, QString real)
{
    if (real.isEmpty())
        return;
    // The real name stands between double quotes in the script, which is why GetRealName() refuses
    // names and titles that contain one.
    SquishObjectMapBuilderDetail::AppendLine(mListFilePath, QStringLiteral("const ") + symbolic +
                                                                QStringLiteral(" = \"") + real + QLatin1Char('"'));
}

// Writes a script function that builds the real name of one copy from its index. For base "Band"
// under nominal parent "Eq" the function is Eq_Band(Index), and Eq_Band(2) returns a name of
// 'Band2'. The function name is cleaned, but the base inside the string is the raw property, so
// the caller must have checked it for illegal characters first.
void cSquishObjectMapBuilder::AddDynamicWidgettoObjectList(QWidget* widget)
{
    const QString base = GetDynamicBaseName(widget);
    QString function = QStringLiteral("%1_%2").arg(GetSymbolicName(GetNominalParent(widget)), base);
    ClearSymbolicNameIllegalChars(function);
    const QString container = QLatin1Char(':') + GetSymbolicName(GetSquishableParent(widget));
    SquishObjectMapBuilderDetail::AppendLine(
        mListFilePath, QStringLiteral("function ") + function + QStringLiteral("(Index) { return \"{name='") + base +
                           QStringLiteral("\" + Index.toString() + \"' type='") +
                           QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral("' container='") +
                           container + QStringLiteral("'}\"}"));
}

void cSquishObjectMapBuilder::AddObject(QWidget* widget)
{
    const QString name = widget->objectName();
    // The prefix is only traced; the widget is entered under its name all the same.
    if (name.startsWith(QLatin1Char('c')) || name.startsWith(QLatin1Char('m')))
        KV_TRACE("%s has prefix", qPrintable(name));
    if (IsDynamicWidget(widget))
        AddDynamicObject(widget);
    else
        AddStaticObject(widget);
}

void cSquishObjectMapBuilder::AddStaticObject(QWidget* widget)
{
    const QString symbolic = GetSymbolicName(widget);
    // The first widget with a symbolic name wins. Later ones are counted but not written, since a
    // second "const" of the same name would be an error in the script.
    if (mSymbolicNames.contains(symbolic))
    {
        ++mDuplicateCount;
        KV_TRACE("%s is a duplicate", qPrintable(symbolic));
        return;
    }
    // The name is taken even if GetRealName() then refuses the widget, so a later widget of the
    // same name still counts as a duplicate.
    mSymbolicNames.append(symbolic);
    AddToObjectMap(symbolic, GetRealName(true, widget));
    AddToObjectList(symbolic, GetRealName(false, widget));
}

// Copies of one widget share a single map line and a single script function. With "Band0", "Band1"
// and "Band2" under "Eq", the first one met writes ":Eq_Band[n]" and the function, and the other
// two find the set already listed.
void cSquishObjectMapBuilder::AddDynamicObject(QWidget* widget)
{
    QString base = GetDynamicBaseName(widget);
    if (base.isEmpty())
    {
        KV_ERR("Dynamic widget \"%s\" has no dynamic base name", qPrintable(GetSymbolicName(widget)));
        return;
    }
    // The base name stands inside a string of the list's script.
    if (HasRealNameIllegalChars(base))
    {
        KV_ERR("Object name has illegal characters");
        return;
    }
    // Cleaning must follow the check above: it would strip a double quote from this local copy,
    // while AddDynamicWidgettoObjectList() reads the raw property again.
    ClearSymbolicNameIllegalChars(base);
    const QString set = GetSymbolicName(GetNominalParent(widget)) + QLatin1Char('_') + base;
    if (!mDynamicNames.contains(set))
    {
        mDynamicNames.append(set);
        AddToObjectMap(QStringLiteral("%1%2").arg(set, QStringLiteral("[n]")), GetRealName(true, widget));
        AddDynamicWidgettoObjectList(widget);
    }
    // Each copy's own name is recorded too, so that two copies with the same index, or a static
    // widget of that name, show up as duplicates.
    const QString symbolic = GetSymbolicName(widget);
    if (mSymbolicNames.contains(symbolic))
    {
        ++mDuplicateCount;
        KV_TRACE("%s is a duplicate", qPrintable(symbolic));
    }
    else
        mSymbolicNames.append(symbolic);
}

// Walks depth first through direct children, skipping objects that are not widgets.
void cSquishObjectMapBuilder::RecursivelyParseHierarchy(QWidget* widget)
{
    for (QObject* object : widget->children())
    {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr)
            continue;
        ++mTotalCount;
        if (IsSquishable(child))
        {
            ++mSquishableCount;
            if (!child->objectName().isEmpty())
                AddObject(child);
            else
            {
                ++mUnnamedCount;
                QWidget* parent = GetSquishableParent(child);
                KV_TRACE("Unnamed Squishable object type: %s in %s", child->metaObject()->className(),
                         qPrintable(parent != nullptr ? parent->objectName() : QString()));
            }
        }
        // The descent also passes through widgets that are unnamed or not squishable, since
        // squishable ones may lie inside them.
        RecursivelyParseHierarchy(child);
    }
}

void cSquishObjectMapBuilder::CreateObjectMap()
{
    QDir().mkpath(cFileLocations::SquishDirectory());
    // AppendLine() only ever adds to a file, so the previous run's output has to go before the
    // first entry is written.
    QFile::remove(mMapFilePath);
    QFile::remove(mListFilePath);
    KV_ERR("Object map won't be fully populated without the full UI initialised");
    mSquishableCount = 0;
    mTotalCount = 0;
    mDuplicateCount = 0;
    mUnnamedCount = 0;
    // Names left from an earlier run would make every widget look like a duplicate and leave the
    // new files empty.
    mSymbolicNames.clear();
    mDynamicNames.clear();
    if (mRoot != nullptr)
    {
        if (IsSquishable(mRoot))
        {
            ++mSquishableCount;
            // The root is entered as a static object without a look at its dynamic flag.
            AddStaticObject(mRoot);
        }
        RecursivelyParseHierarchy(mRoot);
    }
    KV_DIAG("%s created - Total: %d Squishable: %d Duplicates: %d Unnamed: %d", qPrintable(mMapFilePath), mTotalCount,
            mSquishableCount, mDuplicateCount, mUnnamedCount);
    // Merging comes last because it reads this form's finished files back from the folder,
    // together with those that other forms left there.
    MergeExistingObjectMapFiles();
    MergeExistingObjectListFiles();
}

void cSquishObjectMapBuilder::MergeExistingObjectMapFiles()
{
    SquishObjectMapBuilderDetail::Merge(cFileLocations::SquishObjectMapFilePath(), QStringLiteral(".objects.map"));
}

void cSquishObjectMapBuilder::MergeExistingObjectListFiles()
{
    SquishObjectMapBuilderDetail::Merge(cFileLocations::SquishObjectListFilePath(), QStringLiteral(".objects.js"));
}
