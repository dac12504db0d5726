// The whole program as a user meets it: started as scripts/vantor-run starts
// it, on a real X server with Qt Quick's own backend (OpenGL on Mesa's
// software rasteriser), the touch screen in a window of its own ("Windowed
// Touchscreen") beside the main window. Each stop of the tour is reached the
// way a user reaches it, photographed into the gallery (ProgramTour/) and
// told apart from the others by probe pixels. The tour fails on a QML
// warning, an ERROR line, a stop that does not appear in its bounded time or
// the program's end before it is asked to quit.

#include "cProgramProcess.h"

#include "Common/Qt/SettingsKeys.h"
#include "DedodUri/Core/MIDI/sTCPMidiServerSettings.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace ProgramTourTest
{
constexpr char cScreen[] = "1920x1080x24";
constexpr char cGallery[] = "ProgramTour";
constexpr char cProgramWindowClass[] = "ZEMEditor";
// From the start until both windows show their first pages; from a user's
// action until the next stop shows.
constexpr int cWindowTimeoutMs = 90000;
constexpr int cStopTimeoutMs = 30000;

// The main window's scene (main.qml) fills the screen behind the touch
// screen's window, which opens at the main window's top left and is moved
// to the screen's bottom right, as a user moves it to see the on-screen
// surface's strips: the tab bar shows above it.
const QColor cTabBarColour(19, 22, 28);
const QPoint cTabBarProbe(400, 5);
const QSize cScreenSize(1920, 1080);

// The touch screen's window: the touch screen (1024 x 768 times the screen
// scaling factor, a multiple of 0.02 the program chooses for the screen)
// between two side panels of 100 in 1024 of its width.
constexpr int cSidePanelWidth = 100;
constexpr int cTouchScreenWidth = 1024;
constexpr int cTouchScreenHeight = 768;

// The home screen, in the touch screen's design units.
const QColor cCornerTabColour(242, 231, 95);
const QColor cSplashSquareColour(75, 165, 170);
const QColor cHomeBackgroundColour(230, 113, 59);
const QPoint cCornerTabProbe(968, 11);
const QPoint cClockFaceProbe(745, 532);
const QPoint cSplashSquareProbe(511, 191);
const QPoint cSplashSquareRightProbe(560, 208);
const QPoint cHomeBackgroundProbe(532, 691);
// The home background's lowest row.
const QPoint cHomeBottomProbe(532, 767);

// The home screen's clock, the one part of it that changes by itself: left
// out when a stop's picture is checked to have stopped moving.
const QRect cClockArea(680, 440, 212, 145);

// The system status panel's device rows: a press opens the device's status
// beside the list, sliding over the splash, and marks the row; a press on
// the marked row closes it again.
const QColor cSelectedRowColour(0, 173, 238);
const QPoint cRackUnitRow(175, 110);
const QPoint cSurfaceRow(175, 160);
const QPoint cRackUnitRowProbe(266, 110);
const QPoint cSurfaceRowProbe(266, 160);

// The ten screen-select keys right of the windowed touch screen, in the
// right panel's design units (100 x 768, drawn at the touch screen's
// scaling): a column of keys 80 wide, 80 * 50 / 90 high, a third of a key's
// height apart, 10 from the panel's top.
constexpr double cModeKeyX = 50;
// Left of the key's text: its lit or dark face.
constexpr double cModeKeyFaceX = 18;
// How long a finger rests on a key; how long its LED may take to light;
// how often it is pressed before the stop fails.
constexpr int cKeyHoldMs = 300;
constexpr int cKeyLitTimeoutMs = 5000;
constexpr int cKeyPresses = 3;
constexpr double cModeKeyHeight = 80.0 * 50 / 90;
constexpr double cModeKeyTop = 10;
enum eModeKey
{
    eMetersKey,
    eFXKey,
    eIOKey,
    eScenesKey,
    eGangingKey,
    eSetupTarvexKey,
    eSetupSurfaceKey,
    eSetupUtilityKey,
    eRoutingKey,
    eProcessingKey
};

// The touch screen's middle, between the west and east zones, in design
// units: a page a key chose shows there.
const QRect cMiddleArea(120, 60, 780, 500);

// A tab, in the touch screen's design units: the middle of its face, lit
// in this colour while it is the one shown. The setup pages' two rows and
// the processing screen's row along the top.
const QColor cActiveTabColour(0, 173, 238);
constexpr int cTabHalfWidth = 25;
constexpr int cMetaTabY = 19;
constexpr int cSubTabY = 68;
constexpr int cProcessingTabY = 20;
struct sTab
{
    const char* mName;
    int mX;
    int mY;
};
// The tabs of the screens of the screen-select keys (the FX rack has none):
// the first is shown when the screen first opens.
const sTab cMetersTabs[] = {{"Inputs", 283, cMetaTabY},
                            {"FX", 352, cMetaTabY},
                            {"Mix", 411, cMetaTabY},
                            {"User1", 484, cMetaTabY},
                            {"RTA", 822, cMetaTabY}};
const sTab cIOTabs[] = {{"Outputs", 286, cMetaTabY},
                        {"Inputs", 361, cMetaTabY},
                        {"TieLines", 437, cMetaTabY},
                        {"RozodidAvoviRuved", 565, cMetaTabY}};
const sTab cScenesTabs[] = {{"SceneManager", 317, cMetaTabY},
                            {"Update", 437, cMetaTabY},
                            {"CueListEditor", 556, cMetaTabY},
                            {"Import", 673, cMetaTabY},
                            {"GlobalSafes", 786, cMetaTabY}};
// The FX rack's Library key, and the first FX type its library lists,
// marked as chosen.
const QPoint cFXLibraryKey(189, 473);
const sTab cFXLibraryFirstType = {"Reverbs", 319, 176};
// The library's other view, the user's and the USB drive's libraries; the
// rack's keys that show the chosen unit's back panel (closing the library)
// and its front panel again.
const QPoint cFXLibraryUserUSBKey(189, 235);
// Inside the library's list, black while the library is open.
const QPoint cFXLibraryListProbe(362, 372);
const QPoint cFXBackPanelKey(791, 19);
const QPoint cFXFrontPanelKey(677, 19);
// Each setup page's row of groups: the first is shown when the page opens.
const sTab cTarvexTabs[] = {{"Config", 285, cMetaTabY},   {"Audio", 368, cMetaTabY},
                            {"Talkback", 461, cMetaTabY}, {"MuteGroups", 584, cMetaTabY},
                            {"SigGen", 701, cMetaTabY},   {"IPController", 817, cMetaTabY}};
const sTab cSurfaceTabs[] = {{"Control", 287, cMetaTabY},
                             {"Audio", 367, cMetaTabY},
                             {"Config", 456, cMetaTabY},
                             {"IPController", 568, cMetaTabY}};
const sTab cUtilityTabs[] = {{"Memory", 291, cMetaTabY}, {"Utility", 380, cMetaTabY}, {"Control", 465, cMetaTabY}};
// A group's second row past the sub-tab the group opens on (groups of one
// sub-tab have no more). A mute group's sub-tabs show one form for each
// group: the last stands for them.
struct sSubTabs
{
    const sTab* mGroup;
    int mOpensOnX;
    std::vector<sTab> mTabs;
};
const sSubTabs cSetupSubTabs[] = {
    {&cTarvexTabs[0],
     202,
     {{"InputStereos", 344, cSubTabY},
      {"NameColour", 489, cSubTabY},
      {"Network", 612, cSubTabY},
      {"UserProfiles", 733, cSubTabY}}},
    {&cTarvexTabs[1], 199, {{"AudioSync", 331, cSubTabY}}},
    {&cTarvexTabs[2], 199, {{"Settings", 331, cSubTabY}}},
    {&cTarvexTabs[3], 182, {{"8", 846, cSubTabY}}},
    {&cTarvexTabs[4], 199, {{"Settings", 331, cSubTabY}}},
    {&cTarvexTabs[5], 218, {{"QuickSetup", 372, cSubTabY}, {"Advanced", 497, cSubTabY}, {"Simulator", 609, cSubTabY}}},
    {&cSurfaceTabs[0],
     199,
     {{"SoftKeys", 330, cSubTabY},
      {"SurfacePrefs", 469, cSubTabY},
      {"Dimmer", 608, cSubTabY},
      {"DCASpills", 738, cSubTabY}}},
    {&cSurfaceTabs[1],
     189,
     {{"IOPort", 299, cSubTabY}, {"AudioSync", 419, cSubTabY}, {"MeteringBallistics", 575, cSubTabY}}},
    {&cSurfaceTabs[3], 218, {{"QuickSetup", 372, cSubTabY}, {"Advanced", 497, cSubTabY}, {"Simulator", 609, cSubTabY}}},
    {&cUtilityTabs[0], 199, {{"LibraryManager", 331, cSubTabY}}},
};
// The processing screen's tabs of an input channel and of a mix (main or aux).
const sTab cInputTabs[] = {{"Bank", 162, cProcessingTabY},   {"Overview", 241, cProcessingTabY},
                           {"Preamp", 326, cProcessingTabY}, {"Filter", 406, cProcessingTabY},
                           {"Gate", 478, cProcessingTabY},   {"InsA", 548, cProcessingTabY},
                           {"PEQ", 623, cProcessingTabY},    {"Comp", 701, cProcessingTabY},
                           {"InsB", 778, cProcessingTabY},   {"Delay", 840, cProcessingTabY}};
const sTab cMixTabs[] = {{"Bank", 163, cProcessingTabY},  {"Overview", 255, cProcessingTabY},
                         {"ExtIn", 350, cProcessingTabY}, {"InsA", 427, cProcessingTabY},
                         {"PEQ", 499, cProcessingTabY},   {"GEQ", 571, cProcessingTabY},
                         {"Comp", 649, cProcessingTabY},  {"Delay", 730, cProcessingTabY}};

// The zones around the processing screen, in design units: the west's
// column, the east's, and the south's four EQ bands, the first headed in
// its band's purple.
const QRect cWestZone(0, 60, 108, 535);
const QRect cEastZone(912, 60, 112, 535);
const QPoint cSouthFirstBandProbe(106, 617);
const QColor cSouthFirstBandColour(145, 54, 195);
// The selected channel's name in the North West corner, in its type's
// colour.
const QPoint cChannelNameProbe(53, 5);

// The on-screen surface in the main window, on the 1920 x 1080 screen: the
// overview row of every bank along the top (the strips' Sel keys; the
// first input's and the second's faders), and below it the bank of the
// selected strip enlarged, whose first two faders are the same channels'.
const QPoint cInputSel(471, 146);
const QPoint cMainSel(1098, 146);
const QPoint cAuxSel(1386, 146);
constexpr int cOverviewFirstFaderX = 468;
constexpr int cOverviewSecondFaderX = 516;
constexpr int cOverviewFaderTop = 200;
constexpr int cOverviewFaderBottom = 320;
constexpr int cEnlargedFirstFaderX = 49;
constexpr int cEnlargedSecondFaderX = 131;
constexpr int cEnlargedFaderTop = 700;
constexpr int cEnlargedFaderBottom = 1080;
// Where the enlarged fader is taken from its bottom to, near 0 dB.
constexpr int cEnlargedFaderRaisedY = 850;
const QColor cFaderCapColour(96, 100, 112);
// The part of the screen the fader stops photograph: both rows' first strips.
const QRect cFaderArea(0, 200, 600, 880);

// The engine's MIDI over TCP, met as a MIDI device on the network meets it:
// an NRPN sets a strip's fader and the engine sends one when a fader moves
// (controller 99 the strip, 98 the parameter, 6 the value). A fresh system
// has its inputs on MIDI channel 1; the first input is strip 0.
constexpr unsigned char cNRPNStrip = 99;
constexpr unsigned char cNRPNParameter = 98;
constexpr unsigned char cDataEntry = 6;
constexpr unsigned char cFaderParameter = 0x17;
constexpr unsigned char cControlChangeOnInputs = 0xB0;
// The first input's fader raised from the engine, then off again.
constexpr int cEngineRaisedFaderValue = 100;

class cEngineMIDI
{
public:
    ~cEngineMIDI()
    {
        if (mSocket >= 0)
            ::close(mSocket);
    }
    void Take(int socket) { mSocket = socket; }
    bool Connected() const { return mSocket >= 0; }

    // Takes in what has come, without waiting; the first input's last fader
    // value the engine sent, -1 before any.
    int FirstInputFader()
    {
        unsigned char bytes[512];
        while (mSocket >= 0)
        {
            pollfd ready{mSocket, POLLIN, 0};
            if (::poll(&ready, 1, 0) <= 0)
                break;
            const ssize_t got = ::recv(mSocket, bytes, sizeof bytes, 0);
            if (got <= 0)
                break;
            mReceived.append(reinterpret_cast<const char*>(bytes), int(got));
        }
        for (; mParsed + 7 <= mReceived.size(); ++mParsed)
        {
            const auto at = [this](int offset) { return static_cast<unsigned char>(mReceived.at(mParsed + offset)); };
            if (at(0) == cControlChangeOnInputs && at(1) == cNRPNStrip && at(2) == 0 && at(3) == cNRPNParameter &&
                at(4) == cFaderParameter && at(5) == cDataEntry)
                mFirstInputFader = at(6);
        }
        return mFirstInputFader;
    }
    bool SendFirstInputFader(int value)
    {
        const unsigned char message[] = {cControlChangeOnInputs,
                                         cNRPNStrip,
                                         0,
                                         cNRPNParameter,
                                         cFaderParameter,
                                         cDataEntry,
                                         static_cast<unsigned char>(value & 0x7F)};
        return mSocket >= 0 && ::send(mSocket, message, sizeof message, MSG_NOSIGNAL) == ssize_t(sizeof message);
    }

private:
    int mSocket = -1;
    QByteArray mReceived;
    int mParsed = 0;
    int mFirstInputFader = -1;
};

// A loopback port nothing listens on now (the program's own network, where
// it has one, holds no other listener anyway).
quint16 FreeLoopbackPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    quint16 port = 0;
    if (socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (socket >= 0)
        ::close(socket);
    return port;
}

// The share of sampled pixels in which two pictures of one size differ.
double ShareChanged(const QImage& one, const QImage& other)
{
    if (one.size() != other.size() || one.isNull())
        return 1;
    int changed = 0;
    int sampled = 0;
    for (int y = 0; y < one.height(); y += 4)
        for (int x = 0; x < one.width(); x += 4, ++sampled)
            changed += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    return double(changed) / sampled;
}

bool Shows(const QImage& screen, QPoint place, const QColor& colour)
{
    return !screen.isNull() && screen.rect().contains(place) && ColourProbe::Near(screen.pixelColor(place), colour);
}

// A probe at a point in the touch screen's design units.
bool ShowsAt(const QImage& touchScreen, double scaling, QPoint design, const QColor& colour)
{
    return Shows(touchScreen, QPoint(int(design.x() * scaling), int(design.y() * scaling)), colour);
}

int ColoursIn(const QImage& picture, int bound);

// The home screen, the touch screen's first page once the offline system is
// connected: the North East corner's "Main" tab, the clock's dark face, the
// splash's square in the middle panel and the home screen's own background
// below the panels, no device row marked; a page of many colours, not the
// black container.
bool HomeShown(const QImage& touchScreen, double scaling)
{
    return ColoursIn(touchScreen, 16) >= 16 && ShowsAt(touchScreen, scaling, cCornerTabProbe, cCornerTabColour) &&
           ShowsAt(touchScreen, scaling, cClockFaceProbe, Qt::black) &&
           ShowsAt(touchScreen, scaling, cSplashSquareProbe, cSplashSquareColour) &&
           ShowsAt(touchScreen, scaling, cSplashSquareRightProbe, cSplashSquareColour) &&
           ShowsAt(touchScreen, scaling, cHomeBackgroundProbe, cHomeBackgroundColour) &&
           !ShowsAt(touchScreen, scaling, cRackUnitRowProbe, cSelectedRowColour) &&
           !ShowsAt(touchScreen, scaling, cSurfaceRowProbe, cSelectedRowColour);
}

// The number of different colours in a picture, counted up to a bound: a
// screen that shows a page has many; a window still black or one colour
// all over has one.
int ColoursIn(const QImage& picture, int bound)
{
    QList<QRgb> seen;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
        {
            const QRgb pixel = picture.pixel(x, y);
            if (!seen.contains(pixel))
            {
                seen.append(pixel);
                if (seen.size() >= bound)
                    return bound;
            }
        }
    return seen.size();
}

// The touch screen's place among the program's windows: the window whose
// size is the touch screen's and its panels' at one of the scaling factors;
// empty while there is none.
QRect TouchScreenArea(const QList<QRect>& windows)
{
    for (const QRect& window : windows)
        for (int fiftieths = 25; fiftieths <= 150; ++fiftieths)
        {
            const double scaling = fiftieths / 50.0;
            const int width = static_cast<int>(scaling * cTouchScreenWidth);
            const int height = static_cast<int>(scaling * cTouchScreenHeight);
            const int side = width * cSidePanelWidth / cTouchScreenWidth;
            if (window.width() == width + 2 * side && window.height() >= height && window.height() <= height + 1)
                return QRect(window.x() + side, window.y(), width, height);
        }
    return QRect();
}

// The top of a fader's cap in a column of the screen; -1 when there is none.
int FaderCapTop(const QImage& screen, int x, int top, int bottom)
{
    for (int y = top; y < bottom && y < screen.height(); ++y)
        if (x < screen.width() && ColourProbe::Near(screen.pixelColor(x, y), cFaderCapColour))
            return y;
    return -1;
}

// The lines of a list past the first seen, joined; seen is then all.
std::string NewLines(const QStringList& lines, int& seen)
{
    const QStringList added = lines.mid(seen);
    seen = lines.size();
    return added.join(QLatin1Char('\n')).toStdString();
}

std::string Describe(const QList<QRect>& windows)
{
    std::string text;
    for (const QRect& window : windows)
        text += " " + std::to_string(window.width()) + " x " + std::to_string(window.height()) + " at " +
                std::to_string(window.x()) + ", " + std::to_string(window.y());
    return text;
}

// One stop of the tour: how the user gets there from the stop before (none
// for the first), and what tells it from the others once it is shown.
struct sStop
{
    const char* mName;
    std::function<bool(ProgramProcess::cXvfb&)> mGo;
    std::function<bool(const QImage& touchScreen)> mShown;
    // What the stop photographs, in screen coordinates: empty for the
    // touch screen.
    QRect mArea = QRect();
};

class ProgramTour : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mDisplay = mXvfb.Start(QLatin1String(cScreen));
        if (mDisplay.isEmpty())
            GTEST_SKIP() << "Xvfb cannot start (scripts/vantor-deps installs it): " << mXvfb.Problem().toStdString();
        ASSERT_TRUE(mProgram.HasHome());
        mProgram.SetPlatform(QStringLiteral("xcb"), mDisplay);
        mProgram.Environment().remove(QStringLiteral("QT_QUICK_BACKEND"));
        mProgram.Environment().insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        mProgram.SetSetting(QLatin1String(gSettingsKeyWindowedTouchscreen), true);
        mMIDIPort = FreeLoopbackPort();
        ASSERT_NE(mMIDIPort, 0);
        mProgram.Environment().insert(QLatin1String(sTCPMidiServerSettings::cPortVariable), QString::number(mMIDIPort));
    }

    // The touch screen's area of the screen as it is now.
    QImage TouchScreen()
    {
        mScreen = mXvfb.Screenshot();
        return mScreen.isNull() ? QImage() : mScreen.copy(mTouchScreen);
    }

    // What the stop photographs as it is now.
    QImage Picture(const sStop& stop)
    {
        if (stop.mArea.isEmpty())
            return TouchScreen();
        mScreen = mXvfb.Screenshot();
        return mScreen.isNull() ? QImage() : mScreen.copy(stop.mArea);
    }

    // Waits, bounded, until the stop shows, and saves its picture.
    ::testing::AssertionResult Visit(const sStop& stop)
    {
        if (stop.mGo && !stop.mGo(mXvfb))
            return ::testing::AssertionFailure() << stop.mName << ": " << mXvfb.Problem().toStdString();
        QImage shown;
        const bool appeared = WaitUntil(
            [&]() {
                shown = Picture(stop);
                return !shown.isNull() && stop.mShown(shown);
            },
            cStopTimeoutMs);
        // Then until two pictures in a row are the same: what slides or
        // fades in has come to rest.
        const auto resting = [this, &stop](const QImage& picture) {
            return stop.mArea.isEmpty() ? Resting(picture) : picture;
        };
        QImage before = resting(shown);
        const bool settled = appeared && WaitUntil(
                                             [&]() {
                                                 const QImage now = Picture(stop);
                                                 if (now.isNull() || !stop.mShown(now))
                                                     return false;
                                                 const QImage still = resting(now);
                                                 const bool same = still == before;
                                                 before = still;
                                                 shown = now;
                                                 return same;
                                             },
                                             cStopTimeoutMs);
        if (!settled)
        {
            if (!shown.isNull())
                Gallery::Save(shown, QLatin1String(cGallery), QStringLiteral("Failed_") + QLatin1String(stop.mName));
            // And the whole screen, side panels and main window included.
            if (!mScreen.isNull())
                Gallery::Save(mScreen, QLatin1String(cGallery),
                              QStringLiteral("Failed_") + QLatin1String(stop.mName) + QStringLiteral("_Screen"));
            return ::testing::AssertionFailure()
                   << stop.mName << (appeared ? " did not come to rest" : " did not appear") << " within "
                   << cStopTimeoutMs << " ms";
        }
        mLastStop = shown;
        if (!Gallery::Save(shown, QLatin1String(cGallery), QLatin1String(stop.mName)))
            return ::testing::AssertionFailure() << stop.mName << ": its picture has no content";
        return ::testing::AssertionSuccess();
    }

    // The touch screen's picture without what changes by itself.
    QImage Resting(const QImage& touchScreen) const
    {
        QImage resting = touchScreen.copy();
        const double scaling = touchScreen.height() / double(cTouchScreenHeight);
        QPainter painter(&resting);
        painter.fillRect(QRect(int(cClockArea.x() * scaling), int(cClockArea.y() * scaling),
                               int(cClockArea.width() * scaling) + 1, int(cClockArea.height() * scaling) + 1),
                         Qt::black);
        return resting;
    }

    ProgramProcess::cXvfb mXvfb;
    ProgramProcess::cProgram mProgram;
    QString mDisplay;
    // The touch screen's place on the screen.
    QRect mTouchScreen;
    QImage mScreen;
    // The picture of the stop before, at rest.
    QImage mLastStop;
    // A press of a screen-select key at its place on the screen, held as a
    // finger holds it; pressed again, a bounded number of times, while its
    // LED stays dark: a press the program lost is counted and reported, not
    // taken for a screen that did not open.
    bool PressUntilLit(QPoint key, const std::function<bool(const QImage& screen)>& lit)
    {
        for (int press = 0; press < cKeyPresses; ++press)
        {
            if (press > 0)
                ++mLostPresses;
            if (!mXvfb.Hold(key, cKeyHoldMs))
                return false;
            if (WaitUntil([&]() { return lit(mXvfb.Screenshot()); }, cKeyLitTimeoutMs))
                return true;
        }
        return true;
    }

    // Visits the stops in order, each from the one before.
    void VisitAll(const std::vector<sStop>& stops);
    // The program's orderly quit, with no QML warning and no ERROR line
    // past those already seen at the stops.
    void EndTour();

    int mWarningsSeen = 0;
    int mErrorsSeen = 0;

    // Presses of screen-select keys that lit no LED and were pressed again.
    int mLostPresses = 0;
    // The names of the stops made from tables of tabs.
    std::vector<std::string> mStopNames;
    // The engine's MIDI over TCP, on the port the program was given.
    quint16 mMIDIPort = 0;
    cEngineMIDI mMIDI;
};
} // namespace ProgramTourTest

using namespace ProgramTourTest;

TEST_F(ProgramTour, FromStartThroughEveryScreenItReaches_WithoutAWarningAnErrorOrACrash)
{
    ASSERT_TRUE(mProgram.StartAndWaitUntilBuilt()) << mProgram.Trace().join(QLatin1Char('\n')).toStdString() << "\n"
                                                   << mProgram.ErrorOutput().toStdString();
    QList<QRect> windows;
    ASSERT_TRUE(WaitUntil(
        [&]() {
            windows = mXvfb.FindWindows(QLatin1String(cProgramWindowClass));
            mTouchScreen = TouchScreenArea(windows);
            return !mTouchScreen.isEmpty();
        },
        cWindowTimeoutMs))
        << "no touch-screen window among the program's windows:" << Describe(windows) << " "
        << mXvfb.Problem().toStdString();

    // Moved to the screen's bottom right, out of the on-screen surface's way.
    QRect touchScreenWindow;
    for (const QRect& window : windows)
        if (window.contains(mTouchScreen))
            touchScreenWindow = window;
    const QPoint movedTo(cScreenSize.width() - touchScreenWindow.width(),
                         cScreenSize.height() - touchScreenWindow.height());
    ASSERT_TRUE(mXvfb.MoveWindow(QLatin1String(cProgramWindowClass), touchScreenWindow, movedTo))
        << mXvfb.Problem().toStdString();
    ASSERT_TRUE(WaitUntil(
        [&]() {
            windows = mXvfb.FindWindows(QLatin1String(cProgramWindowClass));
            mTouchScreen = TouchScreenArea(windows);
            return mTouchScreen.top() == movedTo.y();
        },
        cWindowTimeoutMs))
        << "the touch screen's window did not move:" << Describe(windows);

    // The main window shows its scene above the touch screen's window.
    EXPECT_TRUE(WaitUntil(
        [&]() {
            mScreen = mXvfb.Screenshot();
            return Shows(mScreen, cTabBarProbe, cTabBarColour);
        },
        cWindowTimeoutMs))
        << "the main window never showed its tab bar";

    // A MIDI device joins the engine's MIDI over TCP, as a user plugs one in.
    QString midiProblem;
    EXPECT_TRUE(WaitUntil(
        [&]() {
            mMIDI.Take(mProgram.ConnectToItsLoopback(mMIDIPort, &midiProblem));
            return mMIDI.Connected();
        },
        cWindowTimeoutMs))
        << "no MIDI over TCP on port " << mMIDIPort << ": " << midiProblem.toStdString();

    const double scaling = mTouchScreen.height() / double(cTouchScreenHeight);
    const auto showsAt = [scaling](const QImage& touchScreen, QPoint design, const QColor& colour) {
        return ShowsAt(touchScreen, scaling, design, colour);
    };
    const auto press = [this, scaling](QPoint design) {
        return [this, scaling, design](ProgramProcess::cXvfb& xServer) {
            return xServer.Click(mTouchScreen.topLeft() + QPoint(int(design.x() * scaling), int(design.y() * scaling)));
        };
    };
    // A screen-select key right of the touch screen: its place on the
    // screen at a design-unit x within the right panel.
    const auto modeKeyAt = [this, scaling](eModeKey key, double x) {
        const double y = cModeKeyTop + key * cModeKeyHeight * 4 / 3 + cModeKeyHeight / 2;
        return mTouchScreen.topLeft() + QPoint(int((cTouchScreenWidth + x) * scaling), int(y * scaling));
    };
    const auto keyLit = [modeKeyAt](const QImage& screen, eModeKey key) {
        const QPoint face = modeKeyAt(key, cModeKeyFaceX);
        if (!screen.rect().contains(face))
            return false;
        const QColor colour = screen.pixelColor(face);
        return colour.green() > colour.red() + 60 && colour.green() > colour.blue() + 60;
    };
    // A press of the key until its LED lights.
    const auto pressModeKey = [this, modeKeyAt, keyLit](eModeKey key) {
        return [this, modeKeyAt, keyLit, key](ProgramProcess::cXvfb&) {
            return PressUntilLit(modeKeyAt(key, cModeKeyX), [&](const QImage& screen) { return keyLit(screen, key); });
        };
    };
    // The screen a key chose: that key alone lit (green), the touch screen
    // changed from the stop before, and its middle, between the east and
    // west zones, shows a page (not the bare background).
    // The key alone lit, and a page in the middle (not the bare background).
    const auto keyPageShown = [this, keyLit, scaling](eModeKey key, const QImage& touchScreen) {
        for (int other = eMetersKey; other <= eProcessingKey; ++other)
            if (keyLit(mScreen, eModeKey(other)) != (other == key))
                return false;
        const QRect middle(int(cMiddleArea.x() * scaling), int(cMiddleArea.y() * scaling),
                           int(cMiddleArea.width() * scaling), int(cMiddleArea.height() * scaling));
        return ColoursIn(touchScreen.copy(middle), 4) >= 4;
    };
    const auto keyScreenShown = [this, keyPageShown](eModeKey key) {
        return [this, keyPageShown, key](const QImage& touchScreen) {
            return keyPageShown(key, touchScreen) && ShareChanged(touchScreen, mLastStop) > 0.01;
        };
    };
    const auto homeShown = [scaling](const QImage& touchScreen) { return HomeShown(touchScreen, scaling); };
    // A device's status open over the splash, its row alone marked.
    const auto statusShown = [&showsAt](QPoint marked, QPoint other) {
        return [&showsAt, marked, other](const QImage& touchScreen) {
            return showsAt(touchScreen, cCornerTabProbe, cCornerTabColour) &&
                   showsAt(touchScreen, cHomeBackgroundProbe, cHomeBackgroundColour) &&
                   !showsAt(touchScreen, cSplashSquareProbe, cSplashSquareColour) &&
                   !showsAt(touchScreen, cSplashSquareRightProbe, cSplashSquareColour) &&
                   showsAt(touchScreen, marked, cSelectedRowColour) && !showsAt(touchScreen, other, cSelectedRowColour);
        };
    };
    const auto designRect = [scaling](const QRect& design) {
        return QRect(int(design.x() * scaling), int(design.y() * scaling), int(design.width() * scaling),
                     int(design.height() * scaling));
    };
    // A tab lit as the one shown: the middle row of its face holds the lit
    // colour somewhere beside its text.
    const auto tabLit = [scaling](const QImage& touchScreen, const sTab& tab) {
        const int y = int(tab.mY * scaling);
        for (int x = int((tab.mX - cTabHalfWidth) * scaling); x <= int((tab.mX + cTabHalfWidth) * scaling); ++x)
            if (Shows(touchScreen, QPoint(x, y), cActiveTabColour))
                return true;
        return false;
    };
    // The screen a key chose, the tab shown on it (and the group the tab
    // belongs to, where it is a setup page's second row).
    const auto tabShown = [&keyScreenShown, &tabLit](eModeKey key, const sTab& tab, const sTab* group = nullptr) {
        return [&keyScreenShown, &tabLit, key, tab, group](const QImage& touchScreen) {
            return keyScreenShown(key)(touchScreen) && tabLit(touchScreen, tab) &&
                   (!group || tabLit(touchScreen, *group));
        };
    };
    // The processing screen of a channel of one type, on one of its tabs:
    // the channel's name in its type's colour, and the zones around it (the
    // south's EQ bands, the east's dynamics; the west's preamp for an
    // input).
    enum eChannelType
    {
        eInputChannel,
        eMainChannel,
        eAuxChannel
    };
    const auto namedInTypeColour = [scaling](const QImage& touchScreen, eChannelType type) {
        const QPoint probe(int(cChannelNameProbe.x() * scaling), int(cChannelNameProbe.y() * scaling));
        if (!touchScreen.rect().contains(probe))
            return false;
        const QColor colour = touchScreen.pixelColor(probe);
        switch (type)
        {
        case eInputChannel: // green
            return colour.green() > colour.red() + 60 && colour.green() > colour.blue() + 40;
        case eMainChannel: // yellow
            return colour.red() > colour.blue() + 60 && colour.green() > colour.blue() + 60;
        case eAuxChannel: // cyan
            return colour.green() > colour.red() + 60 && colour.blue() > colour.red() + 60;
        }
        return false;
    };
    const auto processingShown = [&](eChannelType type, const sTab& tab) {
        return [&, type, tab](const QImage& touchScreen) {
            return tabShown(eProcessingKey, tab)(touchScreen) && namedInTypeColour(touchScreen, type) &&
                   showsAt(touchScreen, cSouthFirstBandProbe, cSouthFirstBandColour) &&
                   ColoursIn(touchScreen.copy(designRect(cEastZone)), 4) >= 4 &&
                   (type != eInputChannel || ColoursIn(touchScreen.copy(designRect(cWestZone)), 4) >= 4);
        };
    };
    // A key of the on-screen surface, at its place on the screen.
    const auto holdOnScreen = [](QPoint place) {
        return [place](ProgramProcess::cXvfb& xServer) { return xServer.Hold(place, cKeyHoldMs); };
    };
    // The first input's fader in the enlarged bank and in the overview row,
    // each beside the second input's, which stays at the bottom.
    const auto enlargedFaders = [this]() {
        return std::make_pair(FaderCapTop(mScreen, cEnlargedFirstFaderX, cEnlargedFaderTop, cEnlargedFaderBottom),
                              FaderCapTop(mScreen, cEnlargedSecondFaderX, cEnlargedFaderTop, cEnlargedFaderBottom));
    };
    const auto overviewFaders = [this]() {
        return std::make_pair(FaderCapTop(mScreen, cOverviewFirstFaderX, cOverviewFaderTop, cOverviewFaderBottom),
                              FaderCapTop(mScreen, cOverviewSecondFaderX, cOverviewFaderTop, cOverviewFaderBottom));
    };
    // A fader taken by its cap (found on the screen as it is now) to a place.
    const auto dragFader = [](int x, int top, int bottom, int toY) {
        return [x, top, bottom, toY](ProgramProcess::cXvfb& xServer) {
            const int cap = FaderCapTop(xServer.Screenshot(), x, top, bottom);
            return cap >= 0 && xServer.Drag(QPoint(x, cap + 6), QPoint(x, toY));
        };
    };

    std::vector<sStop> stops = {
        {"Home", nullptr, homeShown},
        // The home screen's system status: the rack unit's, the surface's
        // (straight from the other), and closed again by its own row.
        {"HomeRackUnitStatus", press(cRackUnitRow), statusShown(cRackUnitRowProbe, cSurfaceRowProbe)},
        {"HomeSurfaceStatus", press(cSurfaceRow), statusShown(cSurfaceRowProbe, cRackUnitRowProbe)},
        {"HomeStatusClosed", press(cSurfaceRow), homeShown},
    };
    // The screens of the screen-select keys right of the touch screen, each
    // from the one before, each on its first tab and then on its others from
    // its top row; the setup pages' top rows choose their groups.
    const auto screenTabs = [&](const char* page, eModeKey key, const sTab* tabs, int count) {
        for (int tab = 0; tab < count; ++tab)
        {
            if (tab == 0)
                stops.push_back({page, pressModeKey(key), tabShown(key, tabs[0])});
            else
            {
                // The names live as long as the stops: they are kept below.
                mStopNames.push_back(std::string(page) + tabs[tab].mName);
                stops.push_back({nullptr, press(QPoint(tabs[tab].mX, tabs[tab].mY)), tabShown(key, tabs[tab])});
            }
            for (const sSubTabs& group : cSetupSubTabs)
            {
                if (group.mGroup != &tabs[tab])
                    continue;
                // Told by its lit face, its group's, and the sub-tab before
                // it dark: a mute group's form differs from the last in its
                // name only.
                sTab before = {nullptr, group.mOpensOnX, cSubTabY};
                for (const sTab& subTab : group.mTabs)
                {
                    mStopNames.push_back(std::string(page) + tabs[tab].mName + subTab.mName);
                    const sTab* inGroup = &tabs[tab];
                    stops.push_back({nullptr, press(QPoint(subTab.mX, subTab.mY)),
                                     [&keyPageShown, &tabLit, key, subTab, inGroup, before](const QImage& touchScreen) {
                                         return keyPageShown(key, touchScreen) && tabLit(touchScreen, subTab) &&
                                                tabLit(touchScreen, *inGroup) && !tabLit(touchScreen, before);
                                     }});
                    before = subTab;
                }
            }
        }
    };
    screenTabs("Meters", eMetersKey, cMetersTabs, int(std::size(cMetersTabs)));
    stops.push_back({"FX", pressModeKey(eFXKey), keyScreenShown(eFXKey)});
    // Its library of FX types, the first of them marked.
    stops.push_back({"FXLibrary", press(cFXLibraryKey), [&](const QImage& touchScreen) {
                         return keyScreenShown(eFXKey)(touchScreen) && tabLit(touchScreen, cFXLibraryFirstType);
                     }});
    // The libraries' other view: the class list with "Reverbs" makes way for
    // the user's and the USB drive's list (empty on a fresh machine).
    stops.push_back({"FXLibraryUserUSB", press(cFXLibraryUserUSBKey), [&](const QImage& touchScreen) {
                         return keyScreenShown(eFXKey)(touchScreen) && !tabLit(touchScreen, cFXLibraryFirstType) &&
                                showsAt(touchScreen, cFXLibraryListProbe, Qt::black);
                     }});
    // The unit's back panel, the library closed; then its front panel again.
    const auto fxLibraryClosed = [&](const QImage& touchScreen) {
        return keyScreenShown(eFXKey)(touchScreen) && !showsAt(touchScreen, cFXLibraryListProbe, Qt::black);
    };
    stops.push_back({"FXBackPanel", press(cFXBackPanelKey), fxLibraryClosed});
    stops.push_back({"FXFrontPanel", press(cFXFrontPanelKey), fxLibraryClosed});
    screenTabs("IO", eIOKey, cIOTabs, int(std::size(cIOTabs)));
    screenTabs("Scenes", eScenesKey, cScenesTabs, int(std::size(cScenesTabs)));
    stops.push_back({"Ganging", pressModeKey(eGangingKey), keyScreenShown(eGangingKey)});
    stops.push_back({"Routing", pressModeKey(eRoutingKey), keyScreenShown(eRoutingKey)});
    screenTabs("SetupTarvex", eSetupTarvexKey, cTarvexTabs, int(std::size(cTarvexTabs)));
    screenTabs("SetupSurface", eSetupSurfaceKey, cSurfaceTabs, int(std::size(cSurfaceTabs)));
    screenTabs("SetupUtility", eSetupUtilityKey, cUtilityTabs, int(std::size(cUtilityTabs)));

    // With no channel selected, the processing key lights and brings back
    // the home screen; a channel selected on the on-screen surface's strips
    // then shows its processing, on its first tab, and its tabs each.
    stops.push_back({"ProcessingWithoutChannel", pressModeKey(eProcessingKey), [&](const QImage& touchScreen) {
                         return keyScreenShown(eProcessingKey)(touchScreen) && homeShown(touchScreen);
                     }});
    const auto processing = [&](const char* channel, QPoint sel, eChannelType type, const sTab* tabs, int count) {
        stops.push_back({channel, holdOnScreen(sel), processingShown(type, tabs[0])});
        for (int tab = 1; tab < count; ++tab)
        {
            mStopNames.push_back(std::string(channel) + tabs[tab].mName);
            stops.push_back({nullptr, press(QPoint(tabs[tab].mX, tabs[tab].mY)), processingShown(type, tabs[tab])});
        }
    };
    processing("ProcessingInput", cInputSel, eInputChannel, cInputTabs, int(std::size(cInputTabs)));

    // The selected input's fader raised in the enlarged bank: the overview
    // row's fader of the same channel follows; lowered again from there,
    // the enlarged one follows back to the bottom.
    // The engine's "Input Mixer" tells each change of the fader to MIDI: what
    // it sends is the engine's own value. From MIDI the engine moves the
    // fader, and both rows of the on-screen surface follow it.
    const auto raised = [&]() {
        const auto enlarged = enlargedFaders();
        const auto overview = overviewFaders();
        return enlarged.first >= 0 && enlarged.first < enlarged.second - 50 && overview.first >= 0 &&
               overview.first < overview.second - 10;
    };
    const auto lowered = [&]() {
        const auto enlarged = enlargedFaders();
        const auto overview = overviewFaders();
        return enlarged.first >= 0 && std::abs(enlarged.first - enlarged.second) <= 2 && overview.first >= 0 &&
               std::abs(overview.first - overview.second) <= 2;
    };
    const auto sendFader = [this](int value) {
        return [this, value](ProgramProcess::cXvfb&) { return mMIDI.SendFirstInputFader(value); };
    };
    stops.push_back({"FaderFromEnlargedBank",
                     dragFader(cEnlargedFirstFaderX, cEnlargedFaderTop, cEnlargedFaderBottom, cEnlargedFaderRaisedY),
                     [&](const QImage&) { return raised() && mMIDI.FirstInputFader() > cEngineRaisedFaderValue / 2; },
                     cFaderArea});
    stops.push_back({"FaderBackFromOverview",
                     dragFader(cOverviewFirstFaderX, cOverviewFaderTop, cOverviewFaderBottom, cOverviewFaderBottom),
                     [&](const QImage&) { return lowered() && mMIDI.FirstInputFader() == 0; }, cFaderArea});
    stops.push_back(
        {"FaderFromEngine", sendFader(cEngineRaisedFaderValue), [&](const QImage&) { return raised(); }, cFaderArea});
    stops.push_back({"FaderBackFromEngine", sendFader(0), [&](const QImage&) { return lowered(); }, cFaderArea});

    // A main and an aux: the mixes' tabs, shown for the aux.
    processing("ProcessingMain", cMainSel, eMainChannel, cMixTabs, 1);
    processing("ProcessingAux", cAuxSel, eAuxChannel, cMixTabs, int(std::size(cMixTabs)));

    // The stops built from the tables take their names from the list kept.
    {
        std::size_t named = 0;
        for (sStop& stop : stops)
            if (!stop.mName)
                stop.mName = mStopNames[named++].c_str();
    }
    VisitAll(stops);

    EndTour();
}

void ProgramTour::VisitAll(const std::vector<sStop>& stops)
{
    // Each stop is reached from the one before: the tour ends at the first
    // that does not appear. A warning or an ERROR line is laid at the door
    // of the stop it came with.
    for (const sStop& stop : stops)
    {
        const ::testing::AssertionResult visited = Visit(stop);
        EXPECT_TRUE(visited);
        mProgram.ReadOutput();
        const std::string warnings = NewLines(mProgram.QmlWarnings(), mWarningsSeen);
        EXPECT_TRUE(warnings.empty()) << stop.mName << ": " << warnings;
        const std::string errors = NewLines(mProgram.Errors(), mErrorsSeen);
        EXPECT_TRUE(errors.empty()) << stop.mName << ": " << errors;
        if (!visited)
            break;
    }
}

void ProgramTour::EndTour()
{
    // What the program holds after the tour, for the record.
    const long residentKiB = mProgram.ResidentKiB();
    EXPECT_GT(residentKiB, 0) << "the program ended before it was asked to";
    RecordProperty("resident_KiB_after_tour", static_cast<int>(residentKiB));
    std::cout << "resident memory after the tour: " << residentKiB << " KiB" << std::endl;
    RecordProperty("screen_select_presses_lost", mLostPresses);
    std::cout << "screen-select presses lost and pressed again: " << mLostPresses << std::endl;

    const bool quit = mProgram.Quit();
    EXPECT_TRUE(quit) << "it had to be killed";
    EXPECT_EQ(mProgram.ExitCode(), 0) << mProgram.ErrorOutput().toStdString();
    // And none at the end.
    const std::string warnings = NewLines(mProgram.QmlWarnings(), mWarningsSeen);
    EXPECT_TRUE(warnings.empty()) << "at the quit: " << warnings;
    const std::string errors = NewLines(mProgram.Errors(), mErrorsSeen);
    EXPECT_TRUE(errors.empty()) << "at the quit: " << errors;
}

// The touch screen inside the main window (not windowed): a thumbnail on the
// on-screen surface's "Main" tab that a tap enlarges over the tab with the
// tab's own screen-select keys beside it; a key chooses a screen; the corner
// shrinks it back to a thumbnail that shows that screen.
TEST_F(ProgramTour, InTheMainWindow_TheThumbnailEnlargesAndTheTabsKeysChooseItsScreens)
{
    mProgram.SetSetting(QLatin1String(gSettingsKeyWindowedTouchscreen), false);
    ASSERT_TRUE(mProgram.StartAndWaitUntilBuilt()) << mProgram.ErrorOutput().toStdString();
    EXPECT_TRUE(WaitUntil(
        [&]() {
            mScreen = mXvfb.Screenshot();
            return Shows(mScreen, cTabBarProbe, cTabBarColour);
        },
        cWindowTimeoutMs))
        << "the main window never showed its tab bar";

    // On the 1920 x 1080 screen: the thumbnail (a quarter of the touch
    // screen's size) and the corner that shrinks the enlarged touch screen
    // back; the enlarged touch screen (at the window's scaling) below the
    // surface's overview row, whole, its bottom 22 above the window's; the
    // "Main" tab's Meters key right of it.
    const QRect thumbnail(1363, 353, 256, 193);
    const QPoint shrinkCorner(1648, 349);
    mTouchScreen = QRect(356, 337, 962, 721);
    const double scaling = mTouchScreen.width() / double(cTouchScreenWidth);
    const QPoint metersKey(1375, 365);
    const QPoint metersKeyFace(1338, 365);
    const auto metersKeyLit = [metersKeyFace](const QImage& screen) {
        if (!screen.rect().contains(metersKeyFace))
            return false;
        const QColor colour = screen.pixelColor(metersKeyFace);
        return colour.green() > colour.red() + 60 && colour.green() > colour.blue() + 60;
    };
    // The dialog's frame, black 2 wide with an accent line outside, around
    // it: the touch screen lies whole within it, its lowest row on the
    // screen.
    const QColor frameAccent(40, 170, 225);
    const auto dialogFramed = [&](const QImage& screen) {
        const int x = mTouchScreen.center().x();
        return mTouchScreen.bottom() + 2 < cScreenSize.height() - 20 &&
               Shows(screen, QPoint(x, mTouchScreen.top() - 1), Qt::black) &&
               Shows(screen, QPoint(x, mTouchScreen.top() - 2), frameAccent) &&
               Shows(screen, QPoint(x, mTouchScreen.bottom() + 1), Qt::black) &&
               Shows(screen, QPoint(x, mTouchScreen.bottom() + 2), frameAccent);
    };
    QImage homeThumbnail;
    const std::vector<sStop> stops = {
        {"MainWindowThumbnail", nullptr,
         [&](const QImage& picture) {
             homeThumbnail = picture;
             return ColoursIn(picture, 12) >= 12 && ShowsAt(picture, 0.25, cHomeBackgroundProbe, cHomeBackgroundColour);
         },
         thumbnail},
        {"MainWindowTouchScreen", [&](ProgramProcess::cXvfb& xServer) { return xServer.Click(thumbnail.center()); },
         [&](const QImage& touchScreen) {
             return HomeShown(touchScreen, scaling) && dialogFramed(mScreen) &&
                    ShowsAt(touchScreen, scaling, cHomeBottomProbe, cHomeBackgroundColour);
         }},
        {"MainWindowMeters", [&](ProgramProcess::cXvfb&) { return PressUntilLit(metersKey, metersKeyLit); },
         [&](const QImage& touchScreen) {
             return metersKeyLit(mScreen) && !HomeShown(touchScreen, scaling) && ColoursIn(touchScreen, 16) >= 16;
         }},
        {"MainWindowThumbnailMeters", [&](ProgramProcess::cXvfb& xServer) { return xServer.Click(shrinkCorner); },
         [&](const QImage& picture) {
             return ColoursIn(picture, 12) >= 12 && ShareChanged(picture, homeThumbnail) > 0.05;
         },
         thumbnail},
    };
    VisitAll(stops);
    EndTour();
}
