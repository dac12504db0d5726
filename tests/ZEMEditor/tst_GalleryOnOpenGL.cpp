// Component tests' QML pictures drawn on an X server of their own with Qt
// Quick's default backend: OpenGL, on Mesa's software rasteriser. A test
// program reruns one of its tests there; that run names its pictures
// <name>_OpenGL.png.
// - The project graphics' picture (ProjectGraphicsGallery/QmlThroughProvider),
//   drawn offscreen with the software backend as well: both runs check the
//   test's own probes, and here the two pictures are held to each other.
// - The EQ graph (WidgetGallery/PEQGraph_OpenGL.png), whose curves the
//   software backend does not draw at all: only the OpenGL run draws it, and
//   its probes hold the curve to where the bands' responses put it.
// - The processing screen's Bank tab (BankViewGallery/BankView_s1_OpenGL.png
//   and _s1.5), whose strips' curves only OpenGL draws; its own probes run.
// - A hidden Qt Quick page, which on OpenGL gives back its scene graph and
//   context and draws the same again when shown, and one laid out, hidden,
//   for a picture of its holder; their own checks run.
// - A copy of a part of a Qt Quick view (the windowed touch screen's right
//   panel), read from the view's OpenGL frame; its own checks run.
// Beside the pictures, the widget tests' pointer put-back at a drag's end,
// which needs a server's pointer and another client moving it.

#include "cProgramProcess.h"

#include "TestSupport/BuildPaths.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace GalleryOnOpenGLTest
{
constexpr char cProviderTest[] = "ProjectGraphicsQml.ImagesThroughTheProviderShowThePaintedColours";
constexpr char cPEQGraphTest[] = "PEQGraphGallery.*";
constexpr char cBankViewTest[] = "Scales/BankViewQml.TwelveStrips*";
constexpr char cHiddenPageTest[] = "QQuickWidgetWithOwnContextTest.HiddenPage*";
constexpr char cMirrorTest[] = "QuickViewMirror.*";
constexpr char cPointerPutBackTest[] = "PointerPutBackOnAnXServer.*";
constexpr int cRunTimeoutMs = ProgramProcess::cStartTimeoutMs;

// The key's face, the black beside it, the meter's low segment and the
// fader knob's face.
const QPoint cProbes[] = {{2, 20}, {40, 20}, {103, 215}, {140, 30}};

struct sRun
{
    bool mEnded = false;
    int mExitCode = -1;
    QString mOutput;
};

// A test program, running only the test given, on the platform given; with
// an X display it keeps Qt Quick's default backend.
sRun RunComponentTest(const QString& program, const char* test, const QString& platform, const QString& xDisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.remove(QLatin1String(Gallery::cOpenGLVariable));
    environment.remove(QStringLiteral("DISPLAY"));
    if (!xDisplay.isEmpty())
    {
        environment.insert(QStringLiteral("DISPLAY"), xDisplay);
        environment.insert(QLatin1String(Gallery::cOpenGLVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        // The scene graph names the OpenGL renderer it draws with.
        environment.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
    }
    // What the graphics stack keeps to the end is not this test's matter.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer.isEmpty() ? QStringLiteral("detect_leaks=0") : sanitizer + ":detect_leaks=0");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {QStringLiteral("--gtest_filter=%1").arg(QLatin1String(test))});
    sRun run;
    run.mEnded = process.waitForFinished(cRunTimeoutMs);
    if (!run.mEnded)
    {
        process.kill();
        process.waitForFinished(ProgramProcess::cQuitTimeoutMs);
    }
    run.mOutput = QString::fromLocal8Bit(process.readAll()) + process.errorString();
    run.mExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

// A picture a test program wrote into a gallery folder beside it.
QImage Picture(const QString& program, const QString& gallery, const QString& name)
{
    const QDir folder(QFileInfo(program).absoluteDir());
    return QImage(folder.filePath(QStringLiteral("%1/%2.png").arg(gallery, name)));
}

const QString cComponentTests = BuildPath(VANTOR_COMPONENT_TESTS_PATH);
const QString cDriversTests = BuildPath(VANTOR_DRIVERS_TESTS_PATH);
const QString cProcessingTests = BuildPath(VANTOR_PROCESSING_TESTS_PATH);
const QString cQmlTests = BuildPath(VANTOR_QML_TESTS_PATH);
const QString cSurfaceTests = BuildPath(VANTOR_SURFACE_TESTS_PATH);
const QString cWidgetsTests = BuildPath(VANTOR_WIDGETS_TESTS_PATH);
} // namespace GalleryOnOpenGLTest

using namespace GalleryOnOpenGLTest;

TEST(GalleryOnOpenGL, QmlPictureDrawnWithOpenGLOnAnXServer_AgreesWithTheOffscreenOne)
{
    ProgramProcess::cXvfb xvfb;
    const QString display = xvfb.Start();
    if (display.isEmpty())
        GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();

    const sRun offscreen = RunComponentTest(cComponentTests, cProviderTest, QStringLiteral("offscreen"), QString());
    ASSERT_TRUE(offscreen.mEnded && offscreen.mExitCode == 0) << offscreen.mOutput.toStdString();
    const sRun openGL = RunComponentTest(cComponentTests, cProviderTest, QStringLiteral("xcb"), display);
    ASSERT_TRUE(openGL.mEnded && openGL.mExitCode == 0) << openGL.mOutput.toStdString();
    EXPECT_TRUE(openGL.mOutput.contains(QLatin1String("GL_RENDERER"))) << "Qt Quick drew without OpenGL:\n"
                                                                       << openGL.mOutput.toStdString();

    const QImage soft =
        Picture(cComponentTests, QStringLiteral("ProjectGraphicsGallery"), QStringLiteral("QmlThroughProvider"));
    const QImage gl =
        Picture(cComponentTests, QStringLiteral("ProjectGraphicsGallery"), QStringLiteral("QmlThroughProvider_OpenGL"));
    EXPECT_TRUE(Gallery::HasContent(gl));
    ASSERT_EQ(gl.size(), soft.size());
    for (const QPoint& probe : cProbes)
        EXPECT_TRUE(ColourProbe::Near(gl.pixelColor(probe), soft.pixelColor(probe), 12))
            << probe.x() << "," << probe.y() << ": " << ColourProbe::Describe(gl.pixelColor(probe)) << " vs "
            << ColourProbe::Describe(soft.pixelColor(probe));
}

TEST(GalleryOnOpenGL, PEQGraphDrawnWithOpenGLOnAnXServer_ShowsItsCurvesWhereTheResponsesPutThem)
{
    ProgramProcess::cXvfb xvfb;
    const QString display = xvfb.Start();
    if (display.isEmpty())
        GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();

    const QString picturePath =
        QFileInfo(cDriversTests).absoluteDir().filePath(QStringLiteral("WidgetGallery/PEQGraph_OpenGL.png"));
    QFile::remove(picturePath);
    // The test's own probes run there: its exit code says they held.
    const sRun openGL = RunComponentTest(cDriversTests, cPEQGraphTest, QStringLiteral("xcb"), display);
    ASSERT_TRUE(openGL.mEnded && openGL.mExitCode == 0) << openGL.mOutput.toStdString();
    EXPECT_TRUE(openGL.mOutput.contains(QLatin1String("GL_RENDERER"))) << "Qt Quick drew without OpenGL:\n"
                                                                       << openGL.mOutput.toStdString();
    EXPECT_FALSE(openGL.mOutput.contains(QLatin1String("[  SKIPPED ]"))) << openGL.mOutput.toStdString();
    EXPECT_TRUE(Gallery::HasContent(QImage(picturePath))) << picturePath.toStdString();
}

TEST(GalleryOnOpenGL, BankViewDrawnWithOpenGLOnAnXServer_KeepsItsProbes)
{
    ProgramProcess::cXvfb xvfb;
    const QString display = xvfb.Start();
    if (display.isEmpty())
        GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();

    const QDir folder(QFileInfo(cProcessingTests).absoluteDir().filePath(QStringLiteral("BankViewGallery")));
    const QStringList pictures = {QStringLiteral("BankView_s1_OpenGL.png"), QStringLiteral("BankView_s1.5_OpenGL.png")};
    for (const QString& picture : pictures)
        QFile::remove(folder.filePath(picture));
    const sRun openGL = RunComponentTest(cProcessingTests, cBankViewTest, QStringLiteral("xcb"), display);
    ASSERT_TRUE(openGL.mEnded && openGL.mExitCode == 0) << openGL.mOutput.toStdString();
    EXPECT_TRUE(openGL.mOutput.contains(QLatin1String("GL_RENDERER"))) << "Qt Quick drew without OpenGL:\n"
                                                                       << openGL.mOutput.toStdString();
    for (const QString& picture : pictures)
        EXPECT_TRUE(Gallery::HasContent(QImage(folder.filePath(picture)))) << picture.toStdString();
}

TEST(GalleryOnOpenGL, AHiddenQuickPageOnAnXServer_GivesBackItsSceneGraphAndDrawsTheSameWhenShownAgain)
{
    ProgramProcess::cXvfb xvfb;
    const QString display = xvfb.Start();
    if (display.isEmpty())
        GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();

    // The test checks there that it drew with OpenGL (its page's messages
    // are its own, the scene graph's among them).
    const sRun openGL = RunComponentTest(cQmlTests, cHiddenPageTest, QStringLiteral("xcb"), display);
    ASSERT_TRUE(openGL.mEnded && openGL.mExitCode == 0) << openGL.mOutput.toStdString();
    EXPECT_TRUE(openGL.mOutput.contains(QLatin1String("[  PASSED  ] 2 tests"))) << openGL.mOutput.toStdString();
}

TEST(GalleryOnOpenGL, APartOfAQuickViewCopiedOnAnXServer_FollowsItsFramesTheRightWayUp)
{
    ProgramProcess::cXvfb xvfb;
    const QString display = xvfb.Start();
    if (display.isEmpty())
        GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();

    // The test checks there that the frame it copies is OpenGL's.
    const sRun openGL = RunComponentTest(cSurfaceTests, cMirrorTest, QStringLiteral("xcb"), display);
    ASSERT_TRUE(openGL.mEnded && openGL.mExitCode == 0) << openGL.mOutput.toStdString();
    EXPECT_TRUE(openGL.mOutput.contains(QLatin1String("[  PASSED  ] 1 test"))) << openGL.mOutput.toStdString();
}

// A knob's late release does not pull the pointer back from where a user's
// hand has moved it since, however close the two come at the server.
TEST(GalleryOnOpenGL, ThePointersPutBackOnAnXServer_NeverUndoesAMoveMadeMeanwhile)
{
    ProgramProcess::cXvfb xvfb;
    const QString display = xvfb.Start();
    if (display.isEmpty())
        GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << xvfb.Problem().toStdString();
    const sRun run = RunComponentTest(cWidgetsTests, cPointerPutBackTest, QStringLiteral("xcb"), display);
    ASSERT_TRUE(run.mEnded && run.mExitCode == 0) << run.mOutput.toStdString();
    EXPECT_TRUE(run.mOutput.contains(QLatin1String("[  PASSED  ] 1 test"))) << run.mOutput.toStdString();
    EXPECT_FALSE(run.mOutput.contains(QLatin1String("SKIPPED"))) << run.mOutput.toStdString();
}
