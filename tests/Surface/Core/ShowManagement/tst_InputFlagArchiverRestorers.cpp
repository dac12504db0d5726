/*
 * Checks the sections that keep one on/off flag per input in a text file: a version line, then one
 * line of "true" or "false" for each input. The fixture wires a probe object to the pre-amp
 * section, so a flag posted to the section lands in its mirror and a flag the section sends on
 * recall lands in the probe. Messages are queued, so a test has to call Pump before it looks at
 * either end. A recall is all or nothing: a file that is not whole leaves both the mirror and the
 * probe untouched.
 */
#include "Surface/Core/ShowManagement/cInputFlagArchiverRestorers.h"

#include "ShowTestFiles.h"

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include "KVNet/Core/cKVNetMessage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace InputFlagArchiverRestorersTests
{
constexpr UWORD cInputs = cInputFlagArchiverRestorer::cNumberOfInputs;

// Inputs divisible by 3 get the given word and the rest get "false", so inputs 0, 3, 6 up to 126
// are on in a whole file. A smaller line count gives a file that ends too early.
QByteArray FlagFile(const char* version, int lines, const char* word = "true")
{
    QByteArray text = QByteArray(version) + '\n';
    for (int input = 0; input < lines; ++input)
        text += (input % 3 == 0 ? QByteArray(word) : QByteArray("false")) + '\n';
    return text;
}

class InputFlagSections : public ShowTestFiles::cShowFolderFixture<cRouterFixture>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(cShowFolderFixture::SetUp());
        mEngine = std::make_unique<cProbeObject>("Engine Side", 0);
        mPreAmp = std::make_unique<cPreAmpOptionArchiverRestorer>(std::string(), false);
        for (UWORD input = 0; input < cInputs; ++input)
            Subscribe(*mPreAmp, *mEngine, UWORD(PARAMETER_BASE + input), UWORD(PARAMETER_BASE + input));
    }
    void TearDown() override
    {
        // Both network objects are destroyed before the base teardown runs.
        mPreAmp.reset();
        mEngine.reset();
        cRouterFixture::TearDown();
    }
    QString File() const { return mShow.absoluteFilePath("PreAmpOption/PreAmpOption.dat"); }
    void Write(const QByteArray& content) const { ShowTestFiles::WriteFile(File(), content); }
    void SetEngineFlag(UWORD input, UBYTE value)
    {
        // A flag travels as a single byte. Pumping here means the mirror is up to date when the
        // method returns.
        Post(mPreAmp->GetHandle(), UWORD(PARAMETER_BASE + input), &value, 1);
        Pump();
    }
    // The flags the engine heard, by input; -1 for none.
    std::vector<int> Heard() const
    {
        // A later message for the same input overwrites an earlier one, so this shows the last
        // value heard and not how many came.
        std::vector<int> heard(cInputs, -1);
        for (const cKVNetMessage& message : mEngine->Received())
            if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + cInputs)
                heard[message.mMethod - PARAMETER_BASE] = message.GetDataBufferUBYTE(0);
        return heard;
    }

    std::unique_ptr<cProbeObject> mEngine;
    std::unique_ptr<cPreAmpOptionArchiverRestorer> mPreAmp;
};

TEST_F(InputFlagSections, StoreWritesTheLinkedFlags_RecallSendsThemBack)
{
    EXPECT_STREQ(mPreAmp->GetName(), "PreAmp Option Archiver Restorer");
    SetEngineFlag(0, 1);
    // A flag byte other than 1 still counts as on: 5 is stored as "true". Input 3 is switched on
    // and off again to show that the last value wins.
    SetEngineFlag(127, 5);
    SetEngineFlag(3, 1);
    SetEngineFlag(3, 0);
    mPreAmp->Archive(mShow);
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // One version line, 128 flags and the empty piece after the final newline make 130, and input
    // n stands at index n + 1.
    ASSERT_EQ(lines.size(), 1 + cInputs + 1);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "true");
    EXPECT_EQ(lines[4], "false");
    EXPECT_EQ(lines[128], "true");

    // The stored file is replaced by a known pattern, so the recall is checked against values that
    // differ from the mirror's.
    Write(FlagFile("1", cInputs));
    mEngine->ClearReceived();
    mPreAmp->Restore(mShow, 8);
    Pump();
    const std::vector<int> heard = Heard();
    for (UWORD input = 0; input < cInputs; ++input)
    {
        EXPECT_EQ(heard[input], input % 3 == 0 ? 1 : 0) << input;
        EXPECT_EQ(mPreAmp->GetFlag(input), input % 3 == 0) << input;
    }
    EXPECT_EQ(mPreAmp->GetRestoreFailure(), eSectionFailure::eNone);
}

TEST_F(InputFlagSections, FilesThatAreNotWhole_ChangeNothing)
{
    // Input 6 is on beforehand, so a refused file that cleared the mirror would show here.
    SetEngineFlag(6, 1);
    // TooLong holds a complete set of 128 flags and is still refused because of the 2000 bytes
    // after them.
    const struct
    {
        const char* mName;
        QByteArray mContent;
        const char* mTrace;
    } cases[] = {
        {"VersionTwo", FlagFile("2", cInputs), "Invalid PreampOption Version"},
        {"VersionNotANumber", FlagFile("one", cInputs), "Invalid PreampOption Version"},
        {"FewerLines", FlagFile("1", cInputs - 1), "of the 128 input flags"},
        {"Empty", QByteArray(), "Invalid PreampOption Version"},
        {"TooLong", FlagFile("1", cInputs) + QByteArray(2000, 'x'), "not read"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Write(c.mContent);
        mEngine->ClearReceived();
        cTraceCapture trace;
        mPreAmp->Restore(mShow, 8);
        Pump();
        EXPECT_TRUE(mEngine->Received().empty());
        EXPECT_TRUE(mPreAmp->GetFlag(6));
        EXPECT_EQ(mPreAmp->GetRestoreFailure(), eSectionFailure::eNotRead);
        EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
    }
}

TEST_F(InputFlagSections, OnlyTheExactWordIsTrue_AndAShowWithoutTheFolderIsLeftAlone)
{
    Write(FlagFile("1", cInputs, "TRUE"));
    mPreAmp->Restore(mShow, 8);
    Pump();
    for (UWORD input = 0; input < cInputs; ++input)
        EXPECT_FALSE(mPreAmp->GetFlag(input));

    // A missing folder is no failure and prints nothing, whereas an empty file is refused as a bad
    // version.
    ASSERT_TRUE(QDir(mShow.absoluteFilePath("PreAmpOption")).removeRecursively());
    mEngine->ClearReceived();
    cTraceCapture trace;
    mPreAmp->Restore(mShow, 8);
    Pump();
    EXPECT_TRUE(mEngine->Received().empty());
    EXPECT_TRUE(trace.Printed().empty());
    EXPECT_EQ(mPreAmp->GetRestoreFailure(), eSectionFailure::eNone);
}

TEST_F(InputFlagSections, ProcessingOrdering_NamesAndFile)
{
    const QDir show(mShow);
    cProcessingOrderingArchiverRestorer section(std::string(), false);
    EXPECT_STREQ(section.GetName(), "Processing Ordering Archiver Restorer");
    section.Archive(show);
    EXPECT_TRUE(QFileInfo::exists(show.absoluteFilePath("ProcessingOrdering/InputProcessingOrdering.dat")));
    QFile file(show.absoluteFilePath("ProcessingOrdering/InputProcessingOrdering.dat"));
    // Only a version line is left, so the refusal comes from the version and names this section in
    // its own trace text.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("2\n");
    file.close();
    cTraceCapture trace;
    section.Restore(show, 8);
    EXPECT_TRUE(trace.Contains("Invalid Processing Ordering Version"));
}
} // namespace InputFlagArchiverRestorersTests
