// The Manual key's opener: the manual's URL handed to the desktop's opener,
// and, where the manual is missing or the desktop cannot show it, a message
// over the window that says so and where the manual is.

#include "ZEMEditor/cManualOpener.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace ManualOpenerTest
{
class ManualOpener : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        mPath = qgetenv("PATH");
        mManual = mFolder.filePath(QStringLiteral("Manual.pdf"));
        QFile manual(mManual);
        ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
        manual.write("%PDF-1.4\n");
    }
    void TearDown() override
    {
        qputenv("PATH", mPath);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("ManualMessage"))
                delete widget;
    }
    // The only opener on the path: one that writes down what it was given
    // and ends with the code, or none at all.
    void UseOpener(int exitCode, bool present = true)
    {
        const QString bin = mFolder.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        if (present)
        {
            QFile script(bin + QStringLiteral("/xdg-open"));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexit %2\n")
                             .arg(Given())
                             .arg(exitCode)
                             .toUtf8());
            script.close();
            ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        qputenv("PATH", bin.toUtf8());
    }
    QString Given() const { return mFolder.filePath(QStringLiteral("given.txt")); }
    QString GivenText() const
    {
        QFile file(Given());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
    static QMessageBox* ShownMessage()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("ManualMessage") && widget->isVisible())
                return qobject_cast<QMessageBox*>(widget);
        return nullptr;
    }
    // Until the opener has ended and said what it had to (bounded for a
    // loaded machine).
    static void WaitForOpener(cManualOpener& opener)
    {
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && !opener.findChildren<QProcess*>().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QTemporaryDir mFolder;
    QByteArray mPath;
    QString mManual;
};

TEST_F(ManualOpener, HandsTheManualsUrlToTheDesktopsOpener_AndSaysNothingWhenItOpens)
{
    UseOpener(0);
    cManualOpener opener;
    QSignalSpy failed(&opener, &cManualOpener::Failed);
    opener.Open(mManual, nullptr);
    WaitForOpener(opener);
    EXPECT_EQ(GivenText(), QUrl::fromLocalFile(mManual).toString(QUrl::FullyEncoded));
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(ShownMessage(), nullptr);
}

// No program for PDF files (the opener's own code for a missing tool, or a
// failed action), or no opener at all: a message names the manual's place.
TEST_F(ManualOpener, WhenTheDesktopCannotShowIt_AMessageSaysSoAndWhereTheManualIs)
{
    const struct
    {
        const char* mCase;
        int mExitCode;
        bool mOpenerPresent;
    } cases[] = {{"no PDF program", 3, true}, {"the action failed", 4, true}, {"no opener", 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mCase);
        UseOpener(c.mExitCode, c.mOpenerPresent);
        QWidget window;
        window.show();
        cManualOpener opener;
        QSignalSpy failed(&opener, &cManualOpener::Failed);
        opener.Open(mManual, &window);
        WaitForOpener(opener);
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.first().first().toString(), cManualOpener::NotShownText(mManual));
        QMessageBox* message = ShownMessage();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->parentWidget(), &window);
        EXPECT_EQ(message->windowTitle(), QStringLiteral("Error"));
        EXPECT_TRUE(message->text().endsWith(mManual)) << message->text().toStdString();
        EXPECT_TRUE(message->text().contains(QStringLiteral("could not be opened")));
        delete message;
    }
}

TEST_F(ManualOpener, AManualThatIsNotThere_IsToldWithThePathLookedAt)
{
    UseOpener(0);
    const QString missing = mFolder.filePath(QStringLiteral("Help/None.pdf"));
    cManualOpener opener;
    QSignalSpy failed(&opener, &cManualOpener::Failed);
    opener.Open(missing, nullptr);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().first().toString(), QStringLiteral("Help file does not exist") + missing);
    ASSERT_NE(ShownMessage(), nullptr);
    // The opener was not asked.
    WaitForOpener(opener);
    EXPECT_TRUE(GivenText().isEmpty());
}
} // namespace ManualOpenerTest
