#pragma once

// Writes the object map and object list of one form for the outside
// GUI-automation tool: walks the form's widget tree, names every squishable
// widget symbolically (prefixed by its nominal parents) and by its real
// name, and then joins every form's pair in the folder into one combined
// map and list. "objects.js" is read as a script, so nothing from a widget's
// names may end up outside its string or name.

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

class cSquishObjectMapBuilder : public QObject
{
    Q_OBJECT

public:
    cSquishObjectMapBuilder(QString name, QWidget* root, QObject* parent);

    static bool IsSquishable(QWidget* widget);
    static bool IsNominalParent(QWidget* widget);
    static bool IsDynamicWidget(QWidget* widget);
    static QString GetDynamicBaseName(QWidget* widget);
    // The object-name list, and a double quote: either would break a line of
    // the map or a string of the list.
    static bool HasRealNameIllegalChars(const QString& name);
    static QWidget* GetNominalParent(QWidget* widget);
    static QWidget* GetSquishableParent(QWidget* widget);
    static QString GetSymbolicName(QWidget* widget);
    static QString GetRealName(bool forMap, QWidget* widget);
    // Deletes the symbolic-name list and, so that the name stays a plain
    // script name, every character other than letters, digits, "_" and "$";
    // "&" becomes "And".
    static void ClearSymbolicNameIllegalChars(QString& name);

    QString MapFilePath() const { return mMapFilePath; }
    QString ListFilePath() const { return mListFilePath; }
    int SquishableCount() const { return mSquishableCount; }
    int TotalCount() const { return mTotalCount; }
    int DuplicateCount() const { return mDuplicateCount; }
    int UnnamedCount() const { return mUnnamedCount; }

public slots:
    void CreateObjectMap();

private:
    void AddToObjectMap(QString symbolic, QString real);
    void AddToObjectList(QString symbolic, QString real);
    void AddDynamicWidgettoObjectList(QWidget* widget);
    void AddObject(QWidget* widget);
    void AddStaticObject(QWidget* widget);
    void AddDynamicObject(QWidget* widget);
    void RecursivelyParseHierarchy(QWidget* widget);
    void MergeExistingObjectMapFiles();
    void MergeExistingObjectListFiles();

    QString mMapName;
    QString mMapFilePath;
    QString mListFilePath;
    QWidget* mRoot;
    int mSquishableCount = 0;
    int mTotalCount = 0;
    int mDuplicateCount = 0;
    int mUnnamedCount = 0;
    QStringList mSymbolicNames;
    QStringList mDynamicNames;
};
