// The program itself on a real X server (Xvfb) with Qt Quick's own backend:
// OpenGL, drawn by Mesa's software rasteriser. Its main window and System tab
// are seen as the server shows them, and a click and a key through XTest
// change what is seen. The pictures are written beside the test program
// (ProgramGallery/).

#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"
#include "cProgramProcess.h"

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace ProgramOnScreenTest
{
// The screen is fixed, so that the places probed below hold: the main window
// fills it, and the offline page keeps its own size in pixels.
constexpr char cScreen[] = "1920x1080x24";
// From the start until the window shows its page; between a click or key
// and what it shows.
constexpr int cWindowTimeoutMs = 60000;
constexpr int cChangeTimeoutMs = 20000;

// main.qml and SystemSetupPage.qml.
const QColor cTabBarColour(19, 22, 28);
const QColor cPageColour(75, 89, 91);
const QColor cCheckedTitleColour(1, 173, 239);
// The face the graphics factory draws for the page's keys while they are
// off ("EDITOR_BLUE_WHITE_RECT_BUTTON *OFF*"); until that picture arrives
// (it loads asynchronously) a key shows nothing.
const QColor cKeyFaceColour(216, 216, 216);
// Qt Quick Controls' default style draws a closed box's face light grey and
// an open box's list on white.
const QColor cBoxFaceColour(224, 224, 224);
const QColor cListColour(255, 255, 255);

// In the tab bar at the top; on the System page below it, left of its keys.
const QPoint cTabBarProbe(5, 5);
const QPoint cPageProbe(5, 60);
// The faces of the "Select USB Drive" key (left) and the "Manual" key
// (top right), below their texts.
const QPoint cSelectUSBDriveKeyProbe(30, 140);
const QPoint cManualKeyProbe(1681, 92);
// The System tab's key, right of the "Main" tab's (215 of 271 design units
// as wide as the System key), where the window opens.
const QRect cSystemTabKey(151, 0, 190, 44);
// The System page's "Offline" tab.
const QPoint cOfflineTabKey(227, 377);
// The offline page's Tarvex model box, a place on its face, and a place
// beside the box's frame where its list opens over the page.
const QPoint cModelBox(171, 502);
const QPoint cModelBoxFace(160, 502);
const QPoint cUnderModelBox(258, 560);

QColor At(const QImage& screen, QPoint place)
{
    return screen.pixelColor(place);
}

bool Shows(const QImage& screen, QPoint place, const QColor& colour)
{
    return !screen.isNull() && ColourProbe::Near(At(screen, place), colour);
}

bool AnyPixelNear(const QImage& screen, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ColourProbe::Near(screen.pixelColor(x, y), colour))
                return true;
    return false;
}

// Takes pictures of the screen until the place shows the colour, bounded;
// the last picture is left in screen.
bool WaitUntilShown(ProgramProcess::cXvfb& xvfb, QImage& screen, QPoint place, const QColor& colour, int timeoutMs)
{
    return WaitUntil(
        [&]() {
            screen = xvfb.Screenshot();
            return Shows(screen, place, colour);
        },
        timeoutMs);
}
} // namespace ProgramOnScreenTest

using namespace ProgramOnScreenTest;

TEST(ProgramOnScreen, MainWindowAndSystemTabOnAnXServer_AClickOpensTheModelListAndEscapeClosesIt)
{
    ProgramProcess::cXvfb xvfb;
    const QString display = xvfb.Start(QLatin1String(cScreen));
    if (display.isEmpty())
        GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();
    ProgramProcess::cProgram program;
    ASSERT_TRUE(program.HasHome());
    program.SetPlatform(QStringLiteral("xcb"), display);
    // Qt Quick's default backend, OpenGL, on Mesa's software rasteriser
    // whatever the machine's graphics.
    program.Environment().remove(QStringLiteral("QT_QUICK_BACKEND"));
    program.Environment().insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    // The scene graph names the OpenGL renderer it draws with.
    program.Environment().insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));

    ASSERT_TRUE(program.StartAndWaitUntilBuilt()) << program.Trace().join(QLatin1Char('\n')).toStdString() << "\n"
                                                  << program.ErrorOutput().toStdString();
    QRect window;
    ASSERT_TRUE(WaitUntil(
        [&]() {
            window = xvfb.FindWindow(QStringLiteral("ZEMEditor"));
            return !window.isEmpty();
        },
        cWindowTimeoutMs))
        << "no main window: " << xvfb.Problem().toStdString();
    QImage screen;
    // The window opens on "Main": the System tab is chosen.
    ASSERT_TRUE(WaitUntilShown(xvfb, screen, cTabBarProbe, cTabBarColour, cWindowTimeoutMs))
        << ColourProbe::Describe(At(screen, cTabBarProbe)) << " " << xvfb.Problem().toStdString();
    ASSERT_TRUE(xvfb.Click(cSystemTabKey.center())) << xvfb.Problem().toStdString();
    ASSERT_TRUE(WaitUntilShown(xvfb, screen, cSelectUSBDriveKeyProbe, cKeyFaceColour, cWindowTimeoutMs))
        << "the window never showed its System page with its keys drawn "
        << ColourProbe::Describe(At(screen, cSelectUSBDriveKeyProbe)) << " " << xvfb.Problem().toStdString();
    EXPECT_TRUE(WaitUntilShown(xvfb, screen, cManualKeyProbe, cKeyFaceColour, cChangeTimeoutMs))
        << ColourProbe::Describe(At(screen, cManualKeyProbe));
    EXPECT_TRUE(Shows(screen, cPageProbe, cPageColour)) << ColourProbe::Describe(At(screen, cPageProbe));
    EXPECT_TRUE(Shows(screen, cTabBarProbe, cTabBarColour)) << ColourProbe::Describe(At(screen, cTabBarProbe));
    const QRect shown = window.intersected(screen.rect());
    ASSERT_TRUE(shown.contains(cModelBox) && shown.contains(cUnderModelBox))
        << "window " << window.width() << " x " << window.height();

    EXPECT_TRUE(AnyPixelNear(screen, cSystemTabKey, cCheckedTitleColour))
        << "the System tab's title is not drawn in the checked colour";
    EXPECT_TRUE(
        Gallery::Save(screen.copy(shown), QStringLiteral("ProgramGallery"), QStringLiteral("MainWindow_SystemTab")));

    // The System page opens on its "Online" tab; the model box is on "Offline".
    ASSERT_TRUE(xvfb.Click(cOfflineTabKey)) << xvfb.Problem().toStdString();
    EXPECT_TRUE(WaitUntilShown(xvfb, screen, cModelBoxFace, cBoxFaceColour, cChangeTimeoutMs))
        << "the Offline tab did not open: " << ColourProbe::Describe(At(screen, cModelBoxFace));
    EXPECT_TRUE(Gallery::Save(screen.copy(shown), QStringLiteral("ProgramGallery"),
                              QStringLiteral("MainWindow_SystemTab_Offline")));
    EXPECT_TRUE(Shows(screen, cUnderModelBox, cPageColour)) << ColourProbe::Describe(At(screen, cUnderModelBox));

    ASSERT_TRUE(xvfb.Click(cModelBox)) << xvfb.Problem().toStdString();
    EXPECT_TRUE(WaitUntilShown(xvfb, screen, cUnderModelBox, cListColour, cChangeTimeoutMs))
        << "the model list did not open: " << ColourProbe::Describe(At(screen, cUnderModelBox));
    EXPECT_TRUE(Shows(screen, cTabBarProbe, cTabBarColour));
    EXPECT_TRUE(Gallery::Save(screen.copy(shown), QStringLiteral("ProgramGallery"),
                              QStringLiteral("MainWindow_SystemTab_ModelListOpen")));

    ASSERT_TRUE(xvfb.PressKey(QStringLiteral("Escape"))) << xvfb.Problem().toStdString();
    EXPECT_TRUE(WaitUntilShown(xvfb, screen, cUnderModelBox, cPageColour, cChangeTimeoutMs))
        << "the model list did not close: " << ColourProbe::Describe(At(screen, cUnderModelBox));

    EXPECT_TRUE(program.Quit());
    EXPECT_TRUE(program.ErrorOutput().contains(QLatin1String("GL_RENDERER"))) << "Qt Quick drew without OpenGL:\n"
                                                                              << program.ErrorOutput().toStdString();
    EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
    const QStringList warnings = program.QmlWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    const QStringList errors = program.Errors();
    EXPECT_EQ(errors.size(), 0) << errors.join(QLatin1Char('\n')).toStdString();
}

// The touch screen enlarged over the Main tab: nothing but the clock's
// seconds changes, and those reach the screen by the widgets' own paints,
// which the window shows over the Qt Quick view's last frame.
TEST(ProgramOnScreen, TheTouchScreenInTheMainWindowShowsItsClockGoingOn)
{
    ProgramProcess::cXvfb xvfb;
    const QString display = xvfb.Start(QLatin1String(cScreen));
    if (display.isEmpty())
        GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();
    ProgramProcess::cProgram program;
    ASSERT_TRUE(program.HasHome());
    program.SetPlatform(QStringLiteral("xcb"), display);
    program.Environment().remove(QStringLiteral("QT_QUICK_BACKEND"));
    program.Environment().insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
    program.SetSetting(QStringLiteral("TouchScreenState"), QStringLiteral("large"));
    ASSERT_TRUE(program.StartAndWaitUntilBuilt()) << program.Trace().join(QLatin1Char('\n')).toStdString() << "\n"
                                                  << program.ErrorOutput().toStdString();
    QImage screen;
    ASSERT_TRUE(WaitUntilShown(xvfb, screen, cTabBarProbe, cTabBarColour, cWindowTimeoutMs))
        << ColourProbe::Describe(At(screen, cTabBarProbe)) << " " << xvfb.Problem().toStdString();
    // What the start still draws is let finish: the screen is taken once it
    // has changed in no more than a small place (a second of the clock)
    // between two pictures.
    const auto changedRect = [](const QImage& a, const QImage& b) {
        QRect changed;
        if (a.size() != b.size())
            return QRect(QPoint(0, 0), a.size());
        for (int y = 0; y < a.height(); ++y)
        {
            const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if (rowA[x] != rowB[x])
                    changed |= QRect(x, y, 1, 1);
        }
        return changed;
    };
    QImage before = cPictureWork::Converted(screen, QImage::Format_RGB32);
    QRect seconds;
    EXPECT_TRUE(WaitUntil(
        [&]() {
            const QImage now = cPictureWork::Converted(xvfb.Screenshot(), QImage::Format_RGB32);
            const QRect changed = changedRect(before, now);
            before = now;
            if (changed.isEmpty() || changed.width() > 100 || changed.height() > 100)
                return false;
            // The clock's place is the small one that changes again: a small
            // change the start leaves elsewhere once does not count.
            const bool again = !seconds.isNull() && seconds.intersects(changed);
            seconds = changed;
            return again;
        },
        cWindowTimeoutMs))
        << "the clock's seconds never changed alone on the screen";
    // And they go on: the same place changes again.
    EXPECT_TRUE(WaitUntil(
        [&]() {
            const QImage now = cPictureWork::Converted(xvfb.Screenshot(), QImage::Format_RGB32);
            const QRect changed = changedRect(before, now);
            before = now;
            return !changed.isEmpty() && seconds.intersects(changed);
        },
        cChangeTimeoutMs))
        << "the clock stopped after one change";
    EXPECT_TRUE(Gallery::Save(before, QStringLiteral("ProgramGallery"), QStringLiteral("MainWindow_TouchScreenLarge")));
    EXPECT_TRUE(program.Quit());
    EXPECT_EQ(program.ExitCode(), 0) << program.ErrorOutput().toStdString();
}
