// The show manager tab end to end: the holder's real show client and the
// surface's real show file manager, its folders in the world's temporary
// data root. A show stored through the form lands in the user show folder
// and in the desk list; a confirmed delete through the form removes both.

#include "cMemoryFormsWorld.h"

#include "Common/Qt/cFileLocations.h"
#include "Surface/Core/ShowManagement/ShowTestParts.h"
#include "Surface/Core/ShowManagement/cShowFileManager.h"
#include "TouchScreen/Forms/Setup/Memory/cShowManagerForm.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ShowManagerOnFileManagerTest
{
constexpr int cUpdate = 1, cDelete = 3;

using ShowTestParts::cShowTestEngine;
using ShowTestParts::cShowTestHost;

// The host with the surface's scene controller's cue list, as the program
// has it: none loaded.
class cHostWithCueList : public cShowTestHost
{
public:
    using cShowTestHost::cShowTestHost;
    bool GetLoadedCueList(QString& name, bool& flag) override
    {
        name.clear();
        flag = false;
        return true;
    }
};

class ShowManagerOnFileManager : public cMemoryFormsWorld
{
protected:
    void MakeServers() override
    {
        // The surface's scenes folder, which its scene manager makes in the program.
        QDir().mkpath(cFileLocations::SurfaceScenesDirectory());
        mManager = std::make_unique<cShowFileManager>(&mHost, &mEngine, false);
    }
    // Its own file manager, on a router of its own.
    bool KeepsHolder() const override { return false; }
    void TearDown() override
    {
        delete mShows.data();
        mManager.reset();
        Pump();
        cMemoryFormsWorld::TearDown();
    }
    bool Until(const std::function<bool()>& condition)
    {
        return WaitUntil(
            [&] {
                Pump();
                Tick();
                QCoreApplication::processEvents();
                return condition();
            },
            30000);
    }
    static QString UserShow(const QString& name)
    {
        return QDir(cFileLocations::UserShowDirectory()).absoluteFilePath(name + QStringLiteral(".tar.gz"));
    }
    int DeskRow(const QString& name) const
    {
        cZEMListboxWidget* desk = mShows->GetDeskList();
        for (int row = 0; row < desk->GetItems().size(); ++row)
            if (desk->GetItemDescriptionAtIndex(row) == name)
                return row;
        return -1;
    }

    cShowTestEngine mEngine;
    cHostWithCueList mHost{mEngine};
    std::unique_ptr<cShowFileManager> mManager;
    QPointer<cShowManagerForm> mShows;
};

TEST_P(ShowManagerOnFileManager, AShowStoredAndDeletedThroughTheFormComesAndGoesOnDisk)
{
    mShows = Host(new cShowManagerForm(mServices, nullptr));
    ASSERT_EQ(DeskRow(QStringLiteral("Evening")), -1);

    Click(mShows->GetStoreButton());
    ASSERT_TRUE(Until([&] { return mShows->GetStoreKeyboard() && mShows->GetStoreKeyboard()->IsOpen(); }));
    Type(mShows->GetStoreKeyboard(), "Evening");
    ASSERT_TRUE(Until([&] { return Displayed(mShows) == QStringList{"ArchiveCompleteMessage"}; }))
        << Displayed(mShows).join(' ').toStdString();
    EXPECT_TRUE(QFileInfo::exists(UserShow(QStringLiteral("Evening"))));
    ASSERT_TRUE(Until([&] { return DeskRow(QStringLiteral("Evening")) >= 0; }));
    Press(mShows->Popup(QStringLiteral("ArchiveCompleteMessage")), "OK");

    Select(mShows->GetDeskList(), DeskRow(QStringLiteral("Evening")));
    Click(mShows->GetDeskButton(cDelete));
    Press(mShows->Popup(QStringLiteral("DeleteSBCShowMessage")), "Yes");
    EXPECT_TRUE(Until([&] { return DeskRow(QStringLiteral("Evening")) < 0 && Displayed(mShows).isEmpty(); }))
        << Displayed(mShows).join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(UserShow(QStringLiteral("Evening"))));
}

// Update stores the show again over its old file, which stays until the new
// one is whole: the show is never missing from the disk or the list.
TEST_P(ShowManagerOnFileManager, AnUpdatedShowReplacesItsOldFileWithoutDeletingItFirst)
{
    mShows = Host(new cShowManagerForm(mServices, nullptr));
    Click(mShows->GetStoreButton());
    ASSERT_TRUE(Until([&] { return mShows->GetStoreKeyboard() && mShows->GetStoreKeyboard()->IsOpen(); }));
    Type(mShows->GetStoreKeyboard(), "Evening");
    ASSERT_TRUE(Until([&] { return Displayed(mShows) == QStringList{"ArchiveCompleteMessage"}; }));
    Press(mShows->Popup(QStringLiteral("ArchiveCompleteMessage")), "OK");
    ASSERT_TRUE(Until([&] { return DeskRow(QStringLiteral("Evening")) >= 0; }));

    Select(mShows->GetDeskList(), DeskRow(QStringLiteral("Evening")));
    Click(mShows->GetDeskButton(cUpdate));
    Press(mShows->Popup(QStringLiteral("PerformUpdateShowMessage")), "Yes");
    bool everMissing = false;
    ASSERT_TRUE(Until([&] {
        everMissing = everMissing || !QFileInfo::exists(UserShow(QStringLiteral("Evening")));
        return Displayed(mShows) == QStringList{"ArchiveCompleteMessage"};
    })) << Displayed(mShows).join(' ').toStdString();
    EXPECT_FALSE(everMissing);
    EXPECT_TRUE(QFileInfo::exists(UserShow(QStringLiteral("Evening"))));
    int rows = 0;
    for (int row = 0; row < mShows->GetDeskList()->GetItems().size(); ++row)
        rows += mShows->GetDeskList()->GetItemDescriptionAtIndex(row) == QStringLiteral("Evening") ? 1 : 0;
    EXPECT_EQ(rows, 1);
}

INSTANTIATE_TEST_SUITE_P(Scale1, ShowManagerOnFileManager, ::testing::Values(1.0));
} // namespace ShowManagerOnFileManagerTest
