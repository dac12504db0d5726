// The language setup form on language files in the test's own data folder:
// none, "en_GB" followed by a NUL, another locale, a file that cannot be
// written; the confirmation's answers and the restart.

#include "cHomeWorld.h"

#include "Common/Qt/cFileLocations.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TestSupport/PopupTexts.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Home/cLanguageSetupForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// Checks what the language setup form does to the language file when it is made, and what each
// answer to its restart question does to the file and the shell. A case prepares the file first,
// makes the form, calls the form's handlers directly and then reads the bytes back from disk. The
// recording shell is reached through the services, so a restart becomes a count to compare instead
// of an event.
class cRecordingShell : public iTouchScreenShell
{
public:
    void ShutDown() override {}
    void RestartApplication() override { ++mRestarts; }
    int mRestarts = 0;
};

class LanguageSetupForm : public cHomeWorld
{
protected:
    void SetUp() override
    {
        cHomeWorld::SetUp();
        mServices.SetShell(&mShell);
        QFile::remove(Path());
    }
    void TearDown() override
    {
        // The form goes before the world that holds its parent form; if a case has already deleted
        // it, the QPointer is null and the delete does nothing.
        delete mLanguage.data();
        mServices.SetShell(nullptr);
        cHomeWorld::TearDown();
    }
    static QString Path() { return cFileLocations::FirmwareLanguageFilePath(); }
    static void Store(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(Path()).absolutePath());
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Stored()
    {
        QFile file(Path());
        // The marker tells a file that cannot be opened from an empty one, which would read as an
        // empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    cLanguageSetupForm* Make()
    {
        mLanguage = new cLanguageSetupForm(mForm);
        return mLanguage;
    }

    cRecordingShell mShell;
    QPointer<cLanguageSetupForm> mLanguage;
};

TEST_P(LanguageSetupForm, TheFileIsReadToItsFirstNulAndAnythingElseBecomesEnglish)
{
    struct sCase
    {
        const char* mName;
        QByteArray mBefore;
        QByteArray mAfter;
    };
    // The explicit length keeps the bytes behind the NUL: 5 letters, the NUL and 8 more make 14,
    // where a conversion without it would stop after 5.
    const sCase cases[] = {
        {"missing", QByteArray(), QByteArray("en_GB")},
        {"English with NUL", QByteArray("en_GB\0trailing", 14), QByteArray("en_GB\0trailing", 14)},
        {"other locale", QByteArray("de_DE_and_longer"), QByteArray("en_GB")},
    };
    for (const sCase& c : cases)
    {
        QFile::remove(Path());
        if (!c.mBefore.isEmpty())
            Store(c.mBefore);
        Make();
        EXPECT_EQ(Stored(), c.mAfter) << c.mName;
        EXPECT_EQ(mLanguage->GetCurrentIndex(), 0) << c.mName;
        EXPECT_EQ(mLanguage->GetSelector()->CurrentIndex(), 0) << c.mName;
        EXPECT_FALSE(Shown(mLanguage->GetConfirmationPopup())) << c.mName;
        delete mLanguage.data();
    }
    EXPECT_FALSE(cLanguageSetupForm::AlternateUILanguagesAreAvailable());
}

TEST_P(LanguageSetupForm, AChoiceIsConfirmedStoredAndRestarts)
{
    Store(QByteArray("en_GB\0x", 7));
    Make();
    mLanguage->LanguageSelectIndexChanged(0);
    ASSERT_TRUE(Shown(mLanguage->GetConfirmationPopup()));
    EXPECT_EQ(PopupTexts::Title(mLanguage->GetConfirmationPopup()), QStringLiteral("Language Change"));
    EXPECT_EQ(PopupTexts::Lines(mLanguage->GetConfirmationPopup()),
              (QStringList{"This will restart the desk.", "Continue?"}));
    EXPECT_EQ(PopupTexts::ButtonLabels(mLanguage->GetConfirmationPopup()), (QStringList{"Yes", "No"}));
    // The answer is handed over by hand below, so the popup is closed here first; if it is shown
    // afterwards, the form has asked again.
    mLanguage->GetConfirmationPopup()->Close();

    // "No" puts the selector back without a second question.
    mLanguage->ActionPopupResult(mLanguage->GetConfirmationPopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_FALSE(Shown(mLanguage->GetConfirmationPopup()));
    EXPECT_EQ(mLanguage->GetPendingIndex(), -1);
    EXPECT_EQ(Stored(), QByteArray("en_GB\0x", 7));
    EXPECT_EQ(mShell.mRestarts, 0);

    mLanguage->LanguageSelectIndexChanged(0);
    mLanguage->ActionPopupResult(mLanguage->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    // The store replaces the whole file: the 7 bytes from before become 5, with neither the NUL
    // nor the tail left.
    EXPECT_EQ(Stored(), QByteArray("en_GB"));
    EXPECT_EQ(mShell.mRestarts, 1);
}

// A failed store restarted the desk all the same, with no language kept.
TEST_P(LanguageSetupForm, AStoreThatFailsIsReportedAndDoesNotRestart)
{
    Make();
    // Making the form has just written "en_GB" here, and a directory cannot be made where a file
    // stands. The directory then makes every opening for writing fail.
    QFile::remove(Path());
    ASSERT_TRUE(QDir().mkpath(Path()));
    mLanguage->LanguageSelectIndexChanged(0);
    mLanguage->ActionPopupResult(mLanguage->GetConfirmationPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(Shown(mLanguage->GetWriteFailedPopup()));
    EXPECT_EQ(mShell.mRestarts, 0);
    // SetUp removes only a file, so a directory left here would still block the path in a later
    // case.
    QDir(Path()).removeRecursively();
}

INSTANTIATE_TEST_SUITE_P(Scales, LanguageSetupForm, ::testing::Values(1.0));
}
