#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder of one test's own (a program copy's home, a guard's key folder),
// under one parent that this account's tests share, held while its test
// lives. A new one first clears what a test killed before it could clear up
// left there: the running-copy segments its copies left (taken over through
// the program's guard, which touches only a segment its own key file names),
// then the folder. When it goes it takes over what a copy killed in it left.
class cTestHome
{
public:
    // Locked by the folder's test while it lives.
    static constexpr const char* cHeldFile = ".heldByItsTest";

    // parent: where the test folders lie, Parent() unless a test of this
    // class keeps its own.
    explicit cTestHome(const QString& parent = Parent());
    ~cTestHome();
    cTestHome(const cTestHome&) = delete;
    cTestHome& operator=(const cTestHome&) = delete;

    bool isValid() const { return mFolder.isValid() && mHeld != -1; }
    QString path() const { return mFolder.path(); }
    // Where every test's folder lies.
    static QString Parent();
    // Takes over the running-copy keys that copies left in folder.
    static void ClearRunningKeys(const QString& folder);

private:
    static QString Template(const QString& parent);
    void Hold();
    void ClearLeftFolders(const QString& parent) const;

    QTemporaryDir mFolder;
    int mHeld = -1;
};
