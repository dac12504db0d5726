// The firmware versions form: its rows, which question Update asks, and the
// request file and restart that a Yes leaves, in a sandboxed data folder.

#include "../../cFormsWorldFixture.h"
#include "../DesignedLayout.h"

#include "Common/Qt/cFileLocations.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/GalleryImages.h"
#include "TouchScreen/Forms/Setup/Utility/cFirmwareUpdateForm.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QDir>
#include <QFile>
#include <QPointer>

#include <iterator>

#include <gtest/gtest.h>

namespace FirmwareUpdateFormTesting
{
// Builds the firmware form in its variants, presses Update, answers the question that appears, and
// looks at what is left behind: the request file on disk and the number of restarts asked of a
// recording shell. SetUp hands that shell to the services and clears the request path, so a file
// or restart found later comes from the case itself. Build makes the form, and UpdateAndAnswer
// presses the button and passes on the answer. The version text helpers are static and are tested
// without a form.
class cRecordingShell : public iTouchScreenShell
{
public:
    void ShutDown() override {}
    void RestartApplication() override { ++mRestarts; }
    int mRestarts = 0;
};

class FirmwareUpdateForm : public cFormsWorldFixture
{
protected:
    QSize FormDesignSize() const override { return QSize(770, 500); }
    void SetUp() override
    {
        cFormsWorldFixture::SetUp();
        // The services get the address of a member of this fixture, so TearDown takes it back
        // before the fixture is destroyed.
        mServices.SetShell(&mShell);
        QFile::remove(RequestFile());
    }
    void TearDown() override
    {
        // The form goes first, while the shell and the rest of the fixture are still in place.
        delete mFirmware.data();
        QFile::remove(RequestFile());
        // One case puts a directory at the request path. QFile::remove does not delete
        // directories, so this does; in the other cases it fails without effect.
        QDir().rmdir(RequestFile());
        mServices.SetShell(nullptr);
        cFormsWorldFixture::TearDown();
    }
    void Build(bool fullScreenWarning, bool disconnected)
    {
        // Lets one case build several variants in turn. Null on the first call, when there is
        // nothing to delete.
        delete mFirmware.data();
        mFirmware = new cFirmwareUpdateForm(fullScreenWarning, disconnected, nullptr);
        mFirmware->setParent(mForm);
        mForm->AddChildForm(mFirmware);
        mFirmware->show();
        Settle();
    }
    static QString RequestFile() { return cFileLocations::FirmwareUpdateRequestFilePath(); }
    cPopupMessage* Popup(const char* name) const { return mFirmware->findChild<cPopupMessage*>(QLatin1String(name)); }
    // Presses Update and answers the question it shows.
    cPopupMessage* UpdateAndAnswer(eMessageResult answer)
    {
        // Emits the button's signal directly, so no mouse event or position is involved and the
        // scale does not matter.
        emit mFirmware->findChild<cSwitchWidget*>(QStringLiteral("UpdateButton"))->Released();
        // Which question appears depends on the variant, so both are looked up and the one on
        // display is answered. The form must have a popup of each name in every variant, as
        // IsDisplaying is called on it unchecked.
        for (const char* name : {"ConnectedWarning", "DisconnectedRestart"})
        {
            cPopupMessage* popup = Popup(name);
            if (popup->IsDisplaying())
            {
                // The question is closed before its answer is passed on, because a Yes makes the
                // form put up a further popup, which the cases then look for.
                popup->Close();
                mFirmware->ActionPopupResult(popup, answer);
                return popup;
            }
        }
        // Neither question came up. Callers that go on to use the popup have to check for null
        // first.
        return nullptr;
    }

    cRecordingShell mShell;
    QPointer<cFirmwareUpdateForm> mFirmware;
};

TEST(FirmwareVersionTexts, BuildIsTakenOutAndTheFaderBoardsJoined)
{
    // Each "Build." goes together with the space after it, not just the first one, so "V1.52
    // Build. 35214 Build. 2" becomes "V1.52 35214 2" with single spaces.
    EXPECT_EQ(cFirmwareUpdateForm::WithoutBuild(QStringLiteral("V1.52 Build. 35214 Build. 2")),
              QStringLiteral("V1.52 35214 2"));
    // The match is case-sensitive: a lower-case "build." stays as it is.
    EXPECT_EQ(cFirmwareUpdateForm::WithoutBuild(QStringLiteral("V1.52 build. 35214")),
              QStringLiteral("V1.52 build. 35214"));
    // An empty middle or right version is left out together with its separator, so "1.1" and "1.3"
    // give "1.1 / 1.3". An empty left one is different: the separator before the next version
    // stays, giving " / 1.2".
    const struct
    {
        const char* mLeft;
        const char* mMid;
        const char* mRight;
        const char* mShown;
    } boards[] = {{"1.1", "", "", "1.1"},
                  {"1.1", "", "1.3", "1.1 / 1.3"},
                  {"1.1", "1.2", "1.3", "1.1 / 1.2 / 1.3"},
                  {"", "1.2", "", " / 1.2"}};
    for (const auto& board : boards)
        EXPECT_EQ(cFirmwareUpdateForm::MotorFaderText(QLatin1String(board.mLeft), QLatin1String(board.mMid),
                                                      QLatin1String(board.mRight)),
                  QLatin1String(board.mShown));
}

// The cases of FirmwareUpdateForm whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class FirmwareUpdateFormBehaviour : public FirmwareUpdateForm
{
};

TEST_P(FirmwareUpdateForm, RowsAndTheUtilityOverlayWithoutASurface)
{
    Build(true, true);
    EXPECT_EQ(mFirmware->GetLabel(0)->GetText(), QStringLiteral("Surface:"));
    EXPECT_EQ(mFirmware->GetLabel(11)->GetText(), QStringLiteral("Tarvex:"));
    EXPECT_EQ(mFirmware->GetLabel(5)->GetText(), QStringLiteral("Motor Fader Drivers:"));
    EXPECT_FALSE(mFirmware->GetValue(1)->GetText().isEmpty());
    // The row must show the version after WithoutBuild has been applied, not the raw text.
    EXPECT_FALSE(mFirmware->GetValue(1)->GetText().contains(QStringLiteral("Build. ")));
    // The rows are not evenly spaced. From row 10 to row 11 is 34 units, while rows 11 to 13 take
    // 58, or 29 each if those two steps are equal, so the Tarvex group starts after a slightly
    // wider gap.
    EXPECT_EQ(mFirmware->GetLabel(10)->geometry().top(), At(300));
    EXPECT_EQ(mFirmware->GetLabel(11)->geometry().top(), At(334));
    EXPECT_EQ(mFirmware->GetValue(13)->geometry().top(), At(392));
    EXPECT_EQ(mFirmware->GetValue(13)->geometry().left(), At(377));

    // No surface has been found, yet Update is guarded by "Utility".
    const auto* overlay = mFirmware->findChild<cPermissionBlockingWidget*>();
    // An ASSERT, because the permission is read through this pointer on the next line.
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetPermission(), eUserPermissionUtility);
    EXPECT_TRUE(Gallery::Save(mFirmware->grab().toImage(), QStringLiteral("UtilityGallery"),
                              QStringLiteral("FirmwareUpdate%1").arg(Suffix())));
}

// The fourteen rows' labels and the fixed version texts, the panel, the
// Update button, and the two questions.
TEST_P(FirmwareUpdateForm, TheRowsButtonAndQuestionsAreAsDesigned)
{
    Build(false, false);
    const char* const labels[] = {"Surface:",
                                  "Touchscreen Firmware:",
                                  "Surface Firmware:",
                                  "Surface Processing Board Driver:",
                                  "Surface Digital Audio Board Driver:",
                                  "Motor Fader Drivers:",
                                  "Help Set:",
                                  "Factory Shows:",
                                  "Factory Libraries:",
                                  "Bootloader:",
                                  "Operating System:",
                                  "Tarvex:",
                                  "Tarvex Firmware:",
                                  "DSP Board Driver:"};
    // The array's length sets the range, here rows 0 to 13, so a label added to the list is
    // checked without touching the loop. The cast keeps the comparison between signed ints.
    for (int row = 0; row < int(std::size(labels)); ++row)
        EXPECT_EQ(QLatin1String(labels[row]), mFirmware->GetLabel(row)->GetText()) << row;
    EXPECT_EQ(QStringLiteral("V1.52 - Rev. 35214"), mFirmware->GetValue(1)->GetText());
    EXPECT_EQ(QStringLiteral("Bootloader version unavailable"), mFirmware->GetValue(9)->GetText());

    // Looks at the form's direct children only, so a panel nested inside a popup or another child
    // can't be found in its place.
    const cStyledPanel* panel = mFirmware->findChild<cStyledPanel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), panel->GetBaseStyle());
    // The panel leaves 7 units free on the left, right and top but 5 at the bottom: 7 + 7 = 14 off
    // the width and 7 + 5 = 12 off the height.
    EXPECT_EQ(QRect(At(7), At(7), mFirmware->width() - At(14), mFirmware->height() - At(12)), panel->geometry());
    const auto* update = mFirmware->findChild<cSwitchWidget*>(QStringLiteral("UpdateButton"));
    ASSERT_NE(nullptr, update);
    EXPECT_EQ(QStringLiteral("Update"), update->GetLabelText());
    EXPECT_TRUE(HasSwitchLook(update, QStringLiteral("MOMENTARY_DEFAULT")));

    // Both questions offer the same two buttons, so they share one list.
    const std::initializer_list<sDesignedButton> yesNo = {{"Yes", "MOMENTARY_GREEN"}, {"No", "MOMENTARY_RED"}};
    EXPECT_TRUE(ReadsAsDesigned(Popup("ConnectedWarning"), "Firmware Update",
                                "Warning! Updating Qirvo firmware resets its parameters and preferences. If you \n"
                                "want to keep your current settings then please save these as a User Show first.\n\n"
                                "Updating firmware does not delete User Shows or User Profiles.\n\nContinue?",
                                yesNo));
    EXPECT_TRUE(ReadsAsDesigned(Popup("DisconnectedRestart"), "Firmware Update",
                                "This will restart the desk.\nContinue?", yesNo));
}

TEST_P(FirmwareUpdateFormBehaviour, UpdateAsksTheQuestionOfItsVariant)
{
    // The first and third variants differ only in mDisconnected and ask different questions, so
    // that flag decides. The second and third differ only in mFullScreen and ask the same one.
    const struct
    {
        bool mFullScreen;
        bool mDisconnected;
        const char* mAsked;
    } variants[] = {
        {true, true, "DisconnectedRestart"}, {false, false, "ConnectedWarning"}, {true, false, "ConnectedWarning"}};
    for (const auto& variant : variants)
    {
        Build(variant.mFullScreen, variant.mDisconnected);
        const cPopupMessage* asked = UpdateAndAnswer(MESSAGE_RESULT_NEGATIVE_ACTION);
        // Checked before the name is read, since UpdateAndAnswer returns null when no question
        // came up.
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->objectName(), QLatin1String(variant.mAsked));
    }
    // No Yes: no file and no restart.
    EXPECT_FALSE(QFile::exists(RequestFile()));
    // Covers all three variants at once, as the shell and its count outlive each rebuilt form.
    EXPECT_EQ(mShell.mRestarts, 0);
}

TEST_P(FirmwareUpdateFormBehaviour, YesLeavesAnEmptyRequestFileThenRestarts)
{
    Build(true, true);
    {
        // The inner block ends the QFile's life, which closes it and puts the old text on disk
        // before the form touches the same path.
        QFile old(RequestFile());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("stale");
    }
    UpdateAndAnswer(MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(QFile::exists(RequestFile()));
    // The file held "stale" before, so a size of 0 shows that the old content was dropped and not
    // merely that a file exists.
    EXPECT_EQ(QFileInfo(RequestFile()).size(), 0);
    EXPECT_EQ(mShell.mRestarts, 1);
    EXPECT_TRUE(Popup("UpdateRequested")->IsDisplaying());
    Popup("UpdateRequested")->Close();
}

TEST_P(FirmwareUpdateFormBehaviour, ARequestFileThatCannotBeWrittenIsReportedAndNothingRestarts)
{
    Build(false, false);
    // A directory at the file's own path makes opening it for writing fail, without relying on
    // access rights. TearDown removes it again.
    ASSERT_TRUE(QDir().mkpath(RequestFile()));
    UpdateAndAnswer(MESSAGE_RESULT_POSITIVE_ACTION);
    // The restart depends on the request being written. After a failure the desk must keep running
    // and the user gets the failure popup in place of the success one.
    EXPECT_EQ(mShell.mRestarts, 0);
    EXPECT_TRUE(Popup("UpdateRequestFailed")->IsDisplaying());
    EXPECT_FALSE(Popup("UpdateRequested")->IsDisplaying());
    Popup("UpdateRequestFailed")->Close();
}

// Covers only the cases of FirmwareUpdateForm itself. The behaviour suite needs its own line
// below, and the plain TEST of the version texts takes no scale and runs once.
INSTANTIATE_TEST_SUITE_P(Scales, FirmwareUpdateForm, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, FirmwareUpdateFormBehaviour, ::testing::Values(1.0));
} // namespace FirmwareUpdateFormTesting
