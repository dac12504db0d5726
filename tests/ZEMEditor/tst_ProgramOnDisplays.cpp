// The program itself, started as a user starts it (scripts/vantor-run) with
// the default offline system, on the displays it meets: Qt's offscreen
// platform, an X server (Xvfb) and Qt's VNC platform, which shows every
// window in one frame buffer and so makes QML fall back to its own dialogs.
// Once its user interface is built it is asked to quit; its main window's
// QML must load without a warning and a normal start logs no error.

#include "cProgramProcess.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ProgramOnDisplaysTest
{
struct sDisplay
{
    const char* mName;
    // QT_QPA_PLATFORM; the VNC server listens on a port the system chooses.
    const char* mPlatform;
    bool mNeedsX;
};

void PrintTo(const sDisplay& display, std::ostream* out)
{
    *out << display.mPlatform;
}

const sDisplay cDisplays[] = {
    {"Offscreen", "offscreen", false},
    {"X11", "xcb", true},
    {"VNC", "vnc:size=1280x800:port=0", false},
};
} // namespace ProgramOnDisplaysTest

using namespace ProgramOnDisplaysTest;

class ProgramOnDisplay : public ::testing::TestWithParam<sDisplay>
{
};

TEST_P(ProgramOnDisplay, MainWindowQmlLoadsWithoutAWarning_AndANormalStartLogsNoError)
{
    const sDisplay& display = GetParam();
    ProgramProcess::cXvfb xvfb;
    QString xDisplay;
    if (display.mNeedsX)
    {
        xDisplay = xvfb.Start();
        if (xDisplay.isEmpty())
            GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();
    }
    ProgramProcess::cProgram program;
    ASSERT_TRUE(program.HasHome());
    program.SetPlatform(QLatin1String(display.mPlatform), xDisplay);

    const bool built = program.StartAndWaitUntilBuilt();
    const bool ended = program.Quit();

    ASSERT_TRUE(built) << "no \"" << ProgramProcess::cBuiltLine << "\" on " << display.mPlatform << "\n"
                       << program.Trace().join(QLatin1Char('\n')).toStdString() << "\n"
                       << program.ErrorOutput().toStdString();
    const QStringList warnings = program.QmlWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    const QStringList errors = program.Errors();
    EXPECT_EQ(errors.size(), 0) << errors.join(QLatin1Char('\n')).toStdString();
    // The program made its services and every area's form makers at start.
    const QStringList forms = program.Trace().filter(QStringLiteral("Touch-screen forms: "));
    EXPECT_EQ(forms.size(), 1) << program.Trace().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(!forms.isEmpty() && forms.first().contains(QLatin1String("LostCommsForm")))
        << forms.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ended);
    EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Displays, ProgramOnDisplay, ::testing::ValuesIn(cDisplays),
                         [](const ::testing::TestParamInfo<sDisplay>& info) { return std::string(info.param.mName); });
