#include "cProgramProcess.h"

#include "TestSupport/BuildPaths.h"
#include "ZEMEditor/ProgramStart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <mutex>
#include <thread>

namespace ProgramProcess
{
namespace
{
// An X server chooses its display number itself and tells it once it takes
// clients: the numbers it found taken are only noted on its stderr. Under a
// load spike its start (its keyboard map compiled by a program of its own)
// has taken over half a minute: the bound is for the whole start.
constexpr int cXvfbTimeoutMs = 120000;
constexpr int cToolTimeoutMs = 30000;
// The shortest time between two pictures of the screen.
constexpr qint64 cPictureEveryMs = 100;
// gdb reads the sanitised program's symbols before it writes the stacks: on
// a loaded machine that takes a while.
constexpr int cStacksTimeoutMs = 120000;
// Every message of the program on stderr starts with its type and category,
// so that QML's warnings can be told from the rest.
constexpr char cMessagePattern[] = "@@%{type}|%{category}|%{message}";

// The program listens on its standard KVNet port on every address, and the
// VNC platform on every address too: where the system allows it, the program
// runs in a network of its own (only loopback), so that nothing outside
// reaches it and no other program's ports meet its own. The X server is
// still reached through its socket file.
// A small file of the system's (/proc), trimmed; empty when it cannot be read.
QString ReadSystemFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
}

bool CanIsolateNetwork()
{
    static const bool can =
        QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("true")}) == 0;
    return can;
}

// Why a server gave no display: its own lines, without its notes of the
// numbers it passed over because other servers hold them (those it writes on
// every start beside other servers, and they are not why it failed).
QString XvfbProblem(bool ended, qint64 elapsedMs, const QByteArray& errors)
{
    QStringList lines;
    for (const QString& line : QString::fromLocal8Bit(errors).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.contains(QLatin1String("server already running")) &&
            !line.contains(QLatin1String("SocketCreateListener() failed")))
            lines << line;
    const QString what = ended ? QStringLiteral("Xvfb ended before it gave a display number")
                               : QStringLiteral("Xvfb gave no display number within %1 s").arg(elapsedMs / 1000);
    return lines.isEmpty() ? what : what + QStringLiteral(": ") + lines.join(QStringLiteral(" | "));
}

} // namespace

cXvfb::~cXvfb()
{
    Stop();
}

void cXvfb::Stop()
{
    ReleaseSharedPictures();
    if (mConnection)
        xcb_disconnect(mConnection);
    mConnection = nullptr;
    mDamage = 0;
    mShares = -1;
    mDisplay.clear();
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.terminate();
    if (!mProcess.waitForFinished(10000))
    {
        mProcess.kill();
        mProcess.waitForFinished(5000);
    }
}

QString cXvfb::Start(const QString& screenSize)
{
    QElapsedTimer timer;
    timer.start();
    mProcess.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    screenSize, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!mProcess.waitForStarted(cXvfbTimeoutMs))
    {
        mProblem = mProcess.errorString();
        return QString();
    }
    QByteArray number;
    while (!number.endsWith('\n'))
    {
        const bool ended = mProcess.state() == QProcess::NotRunning;
        if (ended || timer.elapsed() > cXvfbTimeoutMs)
        {
            mProblem = XvfbProblem(ended, timer.elapsed(), mProcess.readAllStandardError());
            return QString();
        }
        mProcess.waitForReadyRead(100);
        number += mProcess.readAllStandardOutput();
    }
    mDisplay = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    return mDisplay;
}

bool cXvfb::RunTool(const QString& program, const QStringList& arguments, QByteArray* output)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), mDisplay);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForStarted(cToolTimeoutMs))
    {
        mProblem = program + QStringLiteral(": ") + tool.errorString();
        return false;
    }
    QByteArray out;
    while (tool.state() != QProcess::NotRunning)
    {
        if (!tool.waitForReadyRead(cToolTimeoutMs) && tool.state() != QProcess::NotRunning)
        {
            tool.kill();
            tool.waitForFinished(cToolTimeoutMs);
            mProblem = program + QStringLiteral(" did not end");
            return false;
        }
        out += tool.readAllStandardOutput();
    }
    out += tool.readAllStandardOutput();
    if (output)
        *output = out;
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
    {
        mProblem = program + QStringLiteral(" ") + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                   QString::fromLocal8Bit(tool.readAllStandardError());
        return false;
    }
    return true;
}

QImage cXvfb::Screenshot()
{
    // Asked of the server itself over one connection kept open: a picture a
    // few milliseconds old, not a program started for each one. A wait looks
    // no more often than a user's eye would: a screen caught in the frame or
    // two between two states is a picture no user looks at, and the looks
    // leave the cores to the program.
    if (mSinceLastPicture.isValid())
    {
        const qint64 early = cPictureEveryMs - mSinceLastPicture.elapsed();
        if (early > 0)
            QThread::msleep(quint64(early));
    }
    mSinceLastPicture.start();
    if (!Connection())
        return QImage();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
    bool thirtyTwoBits = false;
    for (auto format = xcb_setup_pixmap_formats_iterator(xcb_get_setup(mConnection)); format.rem > 0;
         xcb_format_next(&format))
        thirtyTwoBits |= format.data->depth == screen->root_depth && format.data->bits_per_pixel == 32;
    const xcb_setup_t* setup = xcb_get_setup(mConnection);
    if (!thirtyTwoBits || screen->root_depth < 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
    {
        mProblem = QStringLiteral("the screen is no 32-bit true-colour picture");
        return QImage();
    }
    const int width = screen->width_in_pixels;
    const int height = screen->height_in_pixels;
    const QImage shared = SharedScreenshot(width, height);
    if (!shared.isNull())
        return shared;
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        mConnection,
        xcb_get_image(mConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, quint16(width), quint16(height), ~0u),
        &error);
    if (!reply)
    {
        mProblem = QStringLiteral("the X server gave no picture (error %1)").arg(error ? error->error_code : -1);
        free(error);
        return QImage();
    }
    const int length = xcb_get_image_data_length(reply);
    if (length < width * height * 4)
    {
        mProblem =
            QStringLiteral("the X server gave %1 bytes for a %2 x %3 picture").arg(length).arg(width).arg(height);
        free(reply);
        return QImage();
    }
    // Blue, green, red and a pad byte, as RGB32 lays its pixels out here:
    // the picture keeps the reply and frees it with its last copy.
    return QImage(
        xcb_get_image_data(reply), width, height, width * 4, QImage::Format_RGB32, [](void* data) { free(data); },
        reply);
}

namespace
{
// The MIT-SHM extension's requests, as the wire carries them (its protocol,
// version 1.1): the header's first two bytes and its length are filled in
// by xcb.
xcb_extension_t gShmExtension = {"MIT-SHM", 0};
enum eShmRequest : quint8
{
    eShmAttach = 1,
    eShmDetach = 2,
    eShmGetImage = 4,
};
struct sShmAttach
{
    quint8 mMajorOpcode, mMinorOpcode;
    quint16 mLength;
    quint32 mSegment, mShmId;
    quint8 mReadOnly, mPad[3];
};
struct sShmDetach
{
    quint8 mMajorOpcode, mMinorOpcode;
    quint16 mLength;
    quint32 mSegment;
};
struct sShmGetImage
{
    quint8 mMajorOpcode, mMinorOpcode;
    quint16 mLength;
    quint32 mDrawable;
    qint16 mX, mY;
    quint16 mWidth, mHeight;
    quint32 mPlaneMask;
    quint8 mFormat, mPad[3];
    quint32 mSegment, mOffset;
};
struct sShmGetImageReply
{
    quint8 mResponseType, mDepth;
    quint16 mSequence;
    quint32 mLength, mVisual, mSize;
};
static_assert(sizeof(sShmAttach) == 16 && sizeof(sShmDetach) == 8 && sizeof(sShmGetImage) == 32,
              "the requests' wire sizes");

template<typename T>
unsigned int SendShmRequest(xcb_connection_t* connection, T& request, eShmRequest opcode, bool replied)
{
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    xcb_protocol_request_t protocol = {1, &gShmExtension, opcode, replied ? quint8(0) : quint8(1)};
    return xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &protocol);
}

// The pictures a wait keeps at once (the one it looks at, the one before,
// the last stop's): past these the server sends the picture over the
// connection.
constexpr int cMostSharedPictures = 8;
// Guards each piece's state: the last copy of a picture may go on any
// thread.
std::mutex gSharedPicturesGuard;
} // namespace

// A piece of memory shared with the server: taken while a picture in it is
// left, and let go by that picture's last copy once the server is gone.
struct cXvfb::sSharedPicture
{
    void* mAddress = nullptr;
    quint32 mSegment = 0;
    bool mTaken = false;
    bool mOrphaned = false;

    static void Released(void* info)
    {
        auto* picture = static_cast<sSharedPicture*>(info);
        std::lock_guard<std::mutex> guard(gSharedPicturesGuard);
        picture->mTaken = false;
        if (picture->mOrphaned)
        {
            ::shmdt(picture->mAddress);
            delete picture;
        }
    }
};

QImage cXvfb::SharedScreenshot(int width, int height)
{
    if (mShares == 0)
        return QImage();
    if (mShares < 0)
    {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(mConnection, &gShmExtension);
        mShares = extension && extension->present ? 1 : 0;
        if (mShares == 0)
            return QImage();
    }
    const std::size_t size = std::size_t(width) * std::size_t(height) * 4;
    sSharedPicture* piece = nullptr;
    {
        std::lock_guard<std::mutex> guard(gSharedPicturesGuard);
        for (sSharedPicture* picture : mSharedPictures)
            if (!picture->mTaken)
            {
                piece = picture;
                break;
            }
        if (piece)
            piece->mTaken = true;
    }
    if (!piece)
    {
        if (mSharedPictures.size() >= cMostSharedPictures)
            return QImage();
        // Marked for removal once attached: it goes with the last process
        // that holds it, also when this one ends without letting it go.
        const int id = ::shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
        void* address = id < 0 ? reinterpret_cast<void*>(-1) : ::shmat(id, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1))
        {
            if (id >= 0)
                ::shmctl(id, IPC_RMID, nullptr);
            mShares = 0;
            return QImage();
        }
        const quint32 segment = xcb_generate_id(mConnection);
        sShmAttach attach = {0, 0, 0, segment, quint32(id), 0, {}};
        xcb_generic_error_t* error =
            xcb_request_check(mConnection, {SendShmRequest(mConnection, attach, eShmAttach, false)});
        ::shmctl(id, IPC_RMID, nullptr);
        if (error)
        {
            std::free(error);
            ::shmdt(address);
            mShares = 0;
            return QImage();
        }
        piece = new sSharedPicture{address, segment, true, false};
        mSharedPictures.append(piece);
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
    sShmGetImage request = {0,
                            0,
                            0,
                            screen->root,
                            0,
                            0,
                            quint16(width),
                            quint16(height),
                            ~0u,
                            XCB_IMAGE_FORMAT_Z_PIXMAP,
                            {},
                            piece->mSegment,
                            0};
    xcb_generic_error_t* error = nullptr;
    auto* reply = static_cast<sShmGetImageReply*>(
        xcb_wait_for_reply(mConnection, SendShmRequest(mConnection, request, eShmGetImage, true), &error));
    if (!reply || reply->mSize < size)
    {
        std::free(reply);
        std::free(error);
        sSharedPicture::Released(piece);
        return QImage();
    }
    std::free(reply);
    return QImage(static_cast<const uchar*>(piece->mAddress), width, height, width * 4, QImage::Format_RGB32,
                  &sSharedPicture::Released, piece);
}

void cXvfb::ReleaseSharedPictures()
{
    std::lock_guard<std::mutex> guard(gSharedPicturesGuard);
    for (sSharedPicture* picture : mSharedPictures)
    {
        if (mConnection)
        {
            sShmDetach detach = {0, 0, 0, picture->mSegment};
            std::free(xcb_request_check(mConnection, {SendShmRequest(mConnection, detach, eShmDetach, false)}));
        }
        if (picture->mTaken)
            picture->mOrphaned = true;
        else
        {
            ::shmdt(picture->mAddress);
            delete picture;
        }
    }
    mSharedPictures.clear();
}

xcb_connection_t* cXvfb::Connection()
{
    if (mConnection)
        return mConnection;
    const QByteArray display = mDisplay.toLocal8Bit();
    mConnection = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(mConnection) != 0)
    {
        xcb_disconnect(mConnection);
        mConnection = nullptr;
        mProblem = QStringLiteral("the X server %1 cannot be reached").arg(mDisplay);
    }
    return mConnection;
}

namespace
{
// The DAMAGE extension's requests and its one event, as the wire carries
// them (its protocol, version 1.1): the header's first two bytes and its
// length are filled in by xcb.
xcb_extension_t gDamageExtension = {"DAMAGE", 0};
enum eDamageRequest : quint8
{
    eDamageQueryVersion = 0,
    eDamageCreate = 1,
    eDamageDestroy = 2,
};
// Every drawing reported as the rectangle it drew, none merged or left out.
constexpr quint8 cDamageReportRawRectangles = 0;
struct sDamageQueryVersion
{
    quint8 mMajorOpcode, mMinorOpcode;
    quint16 mLength;
    quint32 mClientMajor, mClientMinor;
};
struct sDamageCreate
{
    quint8 mMajorOpcode, mMinorOpcode;
    quint16 mLength;
    quint32 mDamage, mDrawable;
    quint8 mLevel, mPad[3];
};
struct sDamageDestroy
{
    quint8 mMajorOpcode, mMinorOpcode;
    quint16 mLength;
    quint32 mDamage;
};
struct sDamageNotify
{
    quint8 mResponseType, mLevel;
    quint16 mSequence;
    quint32 mDrawable, mDamage, mTimestamp;
    qint16 mX, mY;
    quint16 mWidth, mHeight;
};
static_assert(sizeof(sDamageQueryVersion) == 12 && sizeof(sDamageCreate) == 16 && sizeof(sDamageDestroy) == 8,
              "the requests' wire sizes");

// Sends one request of the extension; its sequence number.
template<typename T>
unsigned int SendDamageRequest(xcb_connection_t* connection, T& request, eDamageRequest opcode, bool replied)
{
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    xcb_protocol_request_t protocol = {1, &gDamageExtension, opcode, replied ? quint8(0) : quint8(1)};
    return xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &protocol);
}
} // namespace

bool cXvfb::WatchDrawing()
{
    StopWatchingDrawing();
    xcb_connection_t* connection = Connection();
    if (!connection)
        return false;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &gDamageExtension);
    if (!extension || !extension->present)
    {
        mProblem = QStringLiteral("the X server %1 cannot tell what is drawn (no DAMAGE extension)").arg(mDisplay);
        return false;
    }
    // The server takes the extension's requests once the client has said
    // which version it speaks.
    sDamageQueryVersion version = {0, 0, 0, 1, 1};
    xcb_generic_error_t* error = nullptr;
    free(xcb_wait_for_reply(connection, SendDamageRequest(connection, version, eDamageQueryVersion, true), &error));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const quint32 damage = error ? 0 : xcb_generate_id(connection);
    sDamageCreate create = {0, 0, 0, damage, screen->root, cDamageReportRawRectangles, {}};
    if (!error)
        error = xcb_request_check(connection, {SendDamageRequest(connection, create, eDamageCreate, false)});
    if (error)
    {
        mProblem = QStringLiteral("the X server %1 refused to watch what is drawn (error %2)")
                       .arg(mDisplay)
                       .arg(error->error_code);
        free(error);
        return false;
    }
    mDamage = damage;
    mDamageEvent = extension->first_event;
    return true;
}

QRegion cXvfb::Drawn()
{
    QRegion drawn;
    if (!mConnection || mDamage == 0)
        return drawn;
    while (xcb_generic_event_t* event = xcb_poll_for_event(mConnection))
    {
        if ((event->response_type & 0x7f) == mDamageEvent)
        {
            const auto* notify = reinterpret_cast<const sDamageNotify*>(event);
            if (notify->mDamage == mDamage)
                drawn += QRect(notify->mX, notify->mY, notify->mWidth, notify->mHeight);
        }
        free(event);
    }
    return drawn;
}

void cXvfb::StopWatchingDrawing()
{
    if (!mConnection || mDamage == 0)
        return;
    sDamageDestroy destroy = {0, 0, 0, mDamage};
    free(xcb_request_check(mConnection, {SendDamageRequest(mConnection, destroy, eDamageDestroy, false)}));
    mDamage = 0;
    // What the watch reported and was not asked for goes with it.
    Drawn();
}

namespace
{
// The XTEST extension's one request the tests send, as the wire carries it
// (its protocol, version 2.2): a pointer's motion or a button's press or
// release, as the server takes them from a device.
xcb_extension_t gTestExtension = {"XTEST", 0};
constexpr quint8 cTestFakeInput = 2;
enum eFakeInput : quint8
{
    eButtonPress = 4,
    eButtonRelease = 5,
    eMotion = 6,
};
struct sTestFakeInput
{
    quint8 mMajorOpcode, mMinorOpcode;
    quint16 mLength;
    quint8 mType, mDetail;
    quint16 mPad0;
    quint32 mTime, mRoot, mPad1, mPad2;
    qint16 mRootX, mRootY;
    quint32 mPad3;
    quint16 mPad4;
    quint8 mPad5, mDeviceId;
};
static_assert(sizeof(sTestFakeInput) == 36, "the request's wire size");
constexpr quint8 cLeftButton = 1;
// How long a click holds the button down.
constexpr int cClickMs = 12;
// A drag: its steps, the pause before each, and before the release.
constexpr int cDragSteps = 4;
constexpr int cDragStepMs = 100;
constexpr int cDragRestMs = 300;
} // namespace

bool cXvfb::FakeInput(quint8 type, QPoint position)
{
    if (!Connection())
        return false;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(mConnection, &gTestExtension);
    if (!extension || !extension->present)
    {
        mProblem = QStringLiteral("the X server %1 takes no input from a test (no XTEST extension)").arg(mDisplay);
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
    sTestFakeInput request = {};
    request.mType = type;
    request.mDetail = type == eMotion ? 0 : cLeftButton;
    request.mRoot = type == eMotion ? screen->root : 0;
    request.mRootX = qint16(position.x());
    request.mRootY = qint16(position.y());
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    xcb_protocol_request_t protocol = {1, &gTestExtension, cTestFakeInput, 1};
    // Checked: the server has taken the input before the call returns.
    xcb_generic_error_t* error =
        xcb_request_check(mConnection, {xcb_send_request(mConnection, XCB_REQUEST_CHECKED, parts + 2, &protocol)});
    if (error)
    {
        mProblem = QStringLiteral("the X server refused a test's input (error %1)").arg(error->error_code);
        free(error);
        return false;
    }
    return true;
}

bool cXvfb::Click(QPoint position)
{
    return Hold(position, cClickMs);
}

bool cXvfb::Hold(QPoint position, int milliseconds)
{
    if (!Press(position))
        return false;
    QThread::msleep(quint64(milliseconds));
    return Release(position);
}

bool cXvfb::Press(QPoint position)
{
    return FakeInput(eMotion, position) && FakeInput(eButtonPress, position);
}

bool cXvfb::Release(QPoint position)
{
    return FakeInput(eButtonRelease, position);
}

bool cXvfb::Drag(QPoint from, QPoint to)
{
    return Stroke(from, from, to, 0, cDragStepMs, cDragRestMs);
}

bool cXvfb::PickUpAndDrop(QPoint from, QPoint to)
{
    // Held before it moves, and a first short move that picks it up.
    const QPoint first = from + QPoint(0, to.y() > from.y() ? 15 : -15);
    return Stroke(from, first, to, 300, 200, 500);
}

bool cXvfb::Stroke(QPoint from, QPoint first, QPoint to, int holdMs, int stepMs, int restMs)
{
    if (!FakeInput(eMotion, from) || !FakeInput(eButtonPress, from))
        return false;
    QThread::msleep(quint64(holdMs));
    if (first != from && !FakeInput(eMotion, first))
    {
        FakeInput(eButtonRelease, first);
        return false;
    }
    for (int step = 1; step <= cDragSteps; ++step)
    {
        QThread::msleep(quint64(stepMs));
        if (!FakeInput(eMotion, first + (to - first) * step / cDragSteps))
        {
            FakeInput(eButtonRelease, to);
            return false;
        }
    }
    QThread::msleep(quint64(restMs));
    return FakeInput(eButtonRelease, to);
}

QPoint cXvfb::Pointer()
{
    // Asked of the server over the connection kept open.
    if (!Connection())
        return QPoint(-1, -1);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data;
    xcb_generic_error_t* error = nullptr;
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(mConnection, xcb_query_pointer(mConnection, screen->root), &error);
    if (!reply)
    {
        mProblem = QStringLiteral("the X server gave no pointer (error %1)").arg(error ? error->error_code : -1);
        free(error);
        return QPoint(-1, -1);
    }
    const QPoint pointer(reply->root_x, reply->root_y);
    free(reply);
    return pointer;
}

bool cXvfb::PressKey(const QString& keyName)
{
    return RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keyName});
}

QRect cXvfb::FindWindow(const QString& instanceName)
{
    const QList<QRect> windows = FindWindows(instanceName);
    return windows.isEmpty() ? QRect() : windows.first();
}

QList<QPair<quint32, QRect>> cXvfb::Windows(const QString& instanceName)
{
    QList<QPair<quint32, QRect>> windows;
    if (!Connection())
        return windows;
    // By the instance name of its class (the program's file name), as a
    // pattern found anywhere in it whatever its letters' case; every window
    // of the tree, level by level from the root's children down, shown or
    // not.
    const QRegularExpression pattern(instanceName, QRegularExpression::CaseInsensitiveOption);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data->root;
    QList<xcb_window_t> level{root};
    while (!level.isEmpty())
    {
        QList<xcb_window_t> next;
        for (const xcb_window_t parent : level)
        {
            xcb_query_tree_reply_t* tree =
                xcb_query_tree_reply(mConnection, xcb_query_tree(mConnection, parent), nullptr);
            if (!tree)
                continue;
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int child = 0; child < xcb_query_tree_children_length(tree); ++child)
                next.append(children[child]);
            free(tree);
        }
        for (const xcb_window_t window : next)
        {
            xcb_get_property_reply_t* wmClass = xcb_get_property_reply(
                mConnection, xcb_get_property(mConnection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024),
                nullptr);
            if (!wmClass)
                continue;
            // The instance name, then the class name, each ended by a zero.
            const QByteArray value(static_cast<const char*>(xcb_get_property_value(wmClass)),
                                   xcb_get_property_value_length(wmClass));
            free(wmClass);
            const QString instance = QString::fromLocal8Bit(value.left(value.indexOf('\0')));
            if (value.isEmpty() || !pattern.match(instance).hasMatch())
                continue;
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(mConnection, xcb_get_geometry(mConnection, window), nullptr);
            xcb_translate_coordinates_reply_t* onRoot = xcb_translate_coordinates_reply(
                mConnection, xcb_translate_coordinates(mConnection, window, root, 0, 0), nullptr);
            if (geometry && onRoot)
                windows.append(
                    qMakePair(quint32(window), QRect(onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height)));
            free(geometry);
            free(onRoot);
        }
        level = next;
    }
    return windows;
}

QList<QRect> cXvfb::FindWindows(const QString& instanceName)
{
    QList<QRect> places;
    for (const auto& window : Windows(instanceName))
        places.append(window.second);
    return places;
}

bool cXvfb::MoveWindow(const QString& instanceName, const QRect& window, QPoint topLeft)
{
    for (const auto& found : Windows(instanceName))
        if (found.second == window)
        {
            const quint32 place[] = {quint32(qint32(topLeft.x())), quint32(qint32(topLeft.y()))};
            xcb_generic_error_t* error = xcb_request_check(
                mConnection, xcb_configure_window_checked(mConnection, found.first,
                                                          XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place));
            if (!error)
                return true;
            mProblem =
                QStringLiteral("the window of %1 did not move (error %2)").arg(instanceName).arg(error->error_code);
            free(error);
            return false;
        }
    mProblem = QStringLiteral("no window of %1 at the place asked").arg(instanceName);
    return false;
}

bool IsQmlWarning(const QString& message)
{
    static const QRegularExpression header(QStringLiteral("^@@(warning|critical|fatal)\\|([^|]*)\\|(.*)$"));
    const QRegularExpressionMatch match = header.match(message);
    if (!match.hasMatch())
        return false;
    const QString category = match.captured(2);
    const QString text = match.captured(3);
    return category.startsWith(QLatin1String("qml")) || category.startsWith(QLatin1String("js")) ||
           text.contains(QLatin1String(".qml")) || text.contains(QLatin1String("QQml")) ||
           text.contains(QLatin1String("qrc:"));
}

cProgram::cProgram()
{
    QDir root(mHome.path());
    for (const char* folder : {".config/Corvane", "data", "cache", "tmp", "runtime"})
        root.mkpath(QLatin1String(folder));
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile settings(SettingsPath());
    if (settings.open(QIODevice::WriteOnly | QIODevice::Text))
        settings.write("[Setup]\nShowInitialSetup=false\n");

    mEnvironment = QProcessEnvironment::systemEnvironment();
    mEnvironment.insert(QStringLiteral("HOME"), root.path());
    mEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral(".config")));
    mEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    mEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), root.filePath(QStringLiteral("cache")));
    mEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("runtime")));
    mEnvironment.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
    // The software OpenGL driver keeps the shaders it compiled in one folder
    // beside the program for every start of it, as it keeps them in a
    // user's cache from one start to the next: compiling them again at
    // each fresh user's start cost a start a third of its time, and what
    // they draw is the same.
    mEnvironment.insert(QStringLiteral("MESA_SHADER_CACHE_DIR"),
                        QFileInfo(BuildPath(VANTOR_PROGRAM_PATH)).dir().filePath(QStringLiteral("ShaderCache")));
    mEnvironment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QLatin1String(cMessagePattern));
    // The fresh user has no session bus. Without an address the window
    // system's accessibility asks D-Bus for one, which forks the program to
    // launch a bus, and a forked sanitised program can hang on a lock another
    // thread held (the start then never gets past its first window): the
    // program is told where the user's bus would be, where nothing listens,
    // and goes on without one.
    mEnvironment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                        QStringLiteral("unix:path=") + root.filePath(QStringLiteral("runtime/bus")));
    // A sanitised build: the program is ended from outside, and what the
    // platform plugins keep to the end is not these tests' matter.
    const QString sanitizer = mEnvironment.value(QStringLiteral("ASAN_OPTIONS"));
    mEnvironment.insert(QStringLiteral("ASAN_OPTIONS"),
                        sanitizer.isEmpty() ? QStringLiteral("detect_leaks=0") : sanitizer + ":detect_leaks=0");
    // The program ends at once after its exit writes unless asked otherwise:
    // these programs take the whole system down, so that the sanitizers
    // follow the teardown too (a test may ask for the end at once).
    mEnvironment.insert(QStringLiteral("VANTOR_END_AT_ONCE"), QStringLiteral("0"));
    mProcess.setWorkingDirectory(root.path());
}

cProgram::~cProgram()
{
    if (mProcess.state() != QProcess::NotRunning)
        Quit();
}

void cProgram::SetPlatform(const QString& platform, const QString& xDisplay)
{
    mEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (xDisplay.isEmpty())
        mEnvironment.remove(QStringLiteral("DISPLAY"));
    else
        mEnvironment.insert(QStringLiteral("DISPLAY"), xDisplay);
}

QString cProgram::SettingsPath() const
{
    return QDir(mHome.path()).filePath(QStringLiteral(".config/Corvane/%1.ini").arg(ApplicationName()));
}

void cProgram::SetSetting(const QString& key, const QVariant& value)
{
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    settings.setValue(key, value);
}

void cProgram::Read()
{
    mTrace += mProcess.readAllStandardOutput();
    mErrorOutput += QString::fromLocal8Bit(mProcess.readAllStandardError());
}

bool cProgram::StartAndWaitUntilBuilt()
{
    return StartAndWaitFor(cBuiltLine);
}

bool cProgram::StartAndWaitFor(const char* line)
{
    mProcess.setProcessEnvironment(mEnvironment);
    const QString path = BuildPath(VANTOR_PROGRAM_PATH);
    mEnding.clear();
    // The shell lets the program leave a core, as large as the hard limit
    // allows, for Ending(); it and unshare hand their process over (exec):
    // the program gets the signals sent to the process started.
    const QString allowCore = QStringLiteral("ulimit -c \"$(ulimit -H -c)\" 2>/dev/null; ");
    if (!CanIsolateNetwork())
        mProcess.start(QStringLiteral("sh"), {QStringLiteral("-c"), allowCore + QStringLiteral("exec \"$0\""), path});
    else if (mNetworkOf > 0)
        mProcess.start(QStringLiteral("nsenter"),
                       {QStringLiteral("--net=/proc/%1/ns/net").arg(mNetworkOf), QStringLiteral("--"),
                        QStringLiteral("sh"), QStringLiteral("-c"), allowCore + QStringLiteral("exec \"$0\""), path});
    else
        mProcess.start(QStringLiteral("unshare"),
                       {QStringLiteral("--net"), QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                        allowCore + QStringLiteral("ip link set lo up && exec \"$0\""), path});
    if (!mProcess.waitForStarted(cQuitTimeoutMs))
    {
        mErrorOutput = mProcess.errorString();
        return false;
    }
    // A start after a quit looks for its own line, past what the run before
    // wrote.
    const int from = mTrace.size();
    QElapsedTimer timer;
    timer.start();
    while (mProcess.state() != QProcess::NotRunning && timer.elapsed() < cStartTimeoutMs)
    {
        mProcess.waitForReadyRead(50);
        Read();
        if (mTrace.indexOf(line, from) >= 0)
            return true;
    }
    if (mProcess.state() != QProcess::NotRunning)
        mErrorOutput += QStringLiteral("\nnot started after %1 ms: %2\n").arg(timer.elapsed()).arg(Standing());
    return false;
}

namespace
{
// The fields of a stat line past the program's name, which may hold spaces:
// the state, then from the twelfth on the user and system ticks.
QStringList StatFields(const QString& stat)
{
    return stat.mid(stat.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
}
} // namespace

double cProgram::CPUSeconds() const
{
    const QStringList own = StatFields(ReadSystemFile(QStringLiteral("/proc/%1/stat").arg(mProcess.processId())));
    const double ticks = double(::sysconf(_SC_CLK_TCK));
    return own.size() > 12 ? (own[11].toDouble() + own[12].toDouble()) / ticks : -1;
}

QString cProgram::Standing() const
{
    const QString process = QStringLiteral("/proc/%1").arg(mProcess.processId());
    const double cpuSeconds = CPUSeconds();
    QMap<QString, int> threads;
    for (const QString& thread : QDir(process + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        const QString task = process + QStringLiteral("/task/") + thread;
        const QStringList stat = StatFields(ReadSystemFile(task + QStringLiteral("/stat")));
        const QString wchan = ReadSystemFile(task + QStringLiteral("/wchan"));
        ++threads[stat.value(0) + QLatin1Char(' ') +
                  (wchan.isEmpty() || wchan == QLatin1String("0") ? QStringLiteral("-") : wchan)];
    }
    QStringList states;
    for (auto thread = threads.cbegin(); thread != threads.cend(); ++thread)
        states << QStringLiteral("%1 x %2").arg(thread.value()).arg(thread.key());
    return QStringLiteral("%1 CPU-seconds so far; its threads (state, waiting in): %2")
        .arg(cpuSeconds, 0, 'f', 1)
        .arg(states.join(QStringLiteral(", ")));
}

void cProgram::ShareNetworkOf(const cProgram& other)
{
    mNetworkOf = other.mProcess.processId();
}

int cProgram::ConnectToItsLoopback(quint16 port, QString* problem) const
{
    const qint64 pid = mProcess.processId();
    if (mProcess.state() != QProcess::Running || pid <= 0)
    {
        *problem = QStringLiteral("the program does not run");
        return -1;
    }
    int descriptor = -1;
    QString reason;
    // A network namespace is a thread's own: the connection is made on a
    // thread that joins the program's network and ends; the socket stays in
    // that network.
    std::thread connector([&]() {
        if (CanIsolateNetwork())
        {
            const QByteArray path = QStringLiteral("/proc/%1/ns/net").arg(pid).toLocal8Bit();
            const int network = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
            const bool joined = network >= 0 && ::setns(network, CLONE_NEWNET) == 0;
            const int error = errno;
            if (network >= 0)
                ::close(network);
            if (!joined)
            {
                reason = QStringLiteral("cannot join the program's network: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(error)));
                return;
            }
        }
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (socket < 0 || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        {
            reason = QStringLiteral("cannot connect to port %1: %2")
                         .arg(port)
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
            if (socket >= 0)
                ::close(socket);
            return;
        }
        descriptor = socket;
    });
    connector.join();
    if (descriptor < 0)
        *problem = reason;
    return descriptor;
}

bool cProgram::Quit()
{
    // One that ended by itself is not asked, nor said to be killed: its
    // ending stands in its exit code (and in Ending()).
    const bool running = Running();
    if (running)
        mProcess.terminate();
    const bool ended = !running || mProcess.waitForFinished(cQuitTimeoutMs);
    if (!ended)
    {
        std::cout << "The program did not end within " << cQuitTimeoutMs << " ms of its quit; its threads:\n"
                  << ThreadStacks().toStdString() << std::endl;
        mProcess.kill();
        mProcess.waitForFinished(cQuitTimeoutMs);
    }
    mExitCode = mProcess.exitStatus() == QProcess::NormalExit ? mProcess.exitCode() : -1;
    Read();
    return ended;
}

namespace
{
// gdb in batch mode with the arguments; its output, true, when it ended, or
// what went wrong with it, false.
bool RunGdb(const QStringList& arguments, QString* output)
{
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), QStringList{QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-ex"),
                                                 QStringLiteral("set pagination off")} +
                                         arguments);
    if (!gdb.waitForStarted(cToolTimeoutMs))
    {
        *output = QStringLiteral("gdb: ") + gdb.errorString();
        return false;
    }
    if (!gdb.waitForFinished(cStacksTimeoutMs))
    {
        gdb.kill();
        gdb.waitForFinished(cToolTimeoutMs);
        *output = QStringLiteral("gdb did not end within %1 ms:\n").arg(cStacksTimeoutMs) +
                  QString::fromLocal8Bit(gdb.readAll());
        return false;
    }
    *output = QString::fromLocal8Bit(gdb.readAll());
    return true;
}
} // namespace

QString cProgram::ThreadStacks() const
{
    if (mProcess.state() != QProcess::Running)
        return QStringLiteral("the program does not run");
    QString stacks;
    RunGdb({QStringLiteral("-p"), QString::number(mProcess.processId()), QStringLiteral("-ex"),
            QStringLiteral("thread apply all bt")},
           &stacks);
    return stacks;
}

bool cProgram::Running()
{
    return mProcess.state() != QProcess::NotRunning && !mProcess.waitForFinished(0);
}

QString cProgram::Ending(int traceLines)
{
    if (Running())
        return QString();
    if (!mEnding.isEmpty())
        return mEnding;
    Read();
    if (mProcess.exitStatus() == QProcess::NormalExit)
        mEnding = QStringLiteral("it ended with exit code %1").arg(mProcess.exitCode());
    else
    {
        // A crashed process's exit code is the signal that ended it.
        const int signal = mProcess.exitCode();
        mEnding = QStringLiteral("it was ended by signal %1 (%2)")
                      .arg(signal)
                      .arg(QString::fromLocal8Bit(::strsignal(signal)));
        mEnding += QLatin1Char('\n') + CoreStacks();
    }
    const auto last = [traceLines](const QStringList& lines) {
        return lines.mid(std::max(0, int(lines.size()) - traceLines)).join(QLatin1Char('\n'));
    };
    mEnding += QStringLiteral("\nthe last lines of its trace:\n") + last(Trace()) +
               QStringLiteral("\nthe last lines of its error output:\n") + last(mErrorOutput.split(QLatin1Char('\n')));
    return mEnding;
}

QString cProgram::CoreStacks()
{
    // The core the system's pattern ("core", "core.<pid>") left in the
    // program's working folder, its home; the newest, should it have left
    // more.
    const QFileInfoList cores =
        QDir(mHome.path()).entryInfoList({QStringLiteral("core"), QStringLiteral("core.*")}, QDir::Files, QDir::Time);
    if (cores.isEmpty())
        return QStringLiteral("it left no core in %1 (the system's core pattern: %2)")
            .arg(mHome.path(), ReadSystemFile(QStringLiteral("/proc/sys/kernel/core_pattern")));
    const QString core = cores.first().filePath();
    QString stacks;
    if (RunGdb({QStringLiteral("-ex"), QStringLiteral("bt 60"), QStringLiteral("-ex"),
                QStringLiteral("thread apply all bt 12"), BuildPath(VANTOR_PROGRAM_PATH), core},
               &stacks))
    {
        // Without gdb's notes on each thread and mapping read.
        QStringList lines;
        for (const QString& line : stacks.split(QLatin1Char('\n')))
        {
            if (!line.isEmpty() && !line.startsWith(QLatin1String("warning: ")) &&
                !line.startsWith(QLatin1String("[New LWP")))
                lines.append(line);
        }
        stacks = QStringLiteral("its core (%1), the thread that took the signal first:\n").arg(core) +
                 lines.join(QLatin1Char('\n'));
    }
    // A core is as large as the program was: it goes once read.
    QFile::remove(core);
    return stacks;
}

long cProgram::ResidentKiB() const
{
    if (mProcess.state() != QProcess::Running)
        return -1;
    QFile status(QStringLiteral("/proc/%1/status").arg(mProcess.processId()));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

QStringList cProgram::Trace() const
{
    return QString::fromLocal8Bit(mTrace).split(QLatin1Char('\n'));
}

QStringList cProgram::QmlWarnings() const
{
    QStringList warnings;
    for (const QString& message : mErrorOutput.split(QLatin1Char('\n')))
        if (IsQmlWarning(message))
            warnings.append(message);
    return warnings;
}

QStringList cProgram::Errors() const
{
    return Trace().filter(QRegularExpression(QStringLiteral("^ERROR: ")));
}
} // namespace ProgramProcess
