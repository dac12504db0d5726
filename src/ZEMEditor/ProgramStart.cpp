#include "ZEMEditor/ProgramStart.h"

#include "ZEMEditor/MainWindowQml.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/StoredFileNames.h"
#include "Common/Version/VantorVersion.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sTraceEvent.h"
#include "KVNet/EventLog/cEventLoggerController.h"
#include "KVNet/EventLog/cUnixSignalManager.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "Surface/Protocol/eSurfaceApplicationState.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Discovery/eUnitType.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"
// Declares the permission meta type that the registration below must match.
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMEditor/HelpBubbles/cHelpBubbleWriter.h"
#include "ZEMEditor/cApplicationScreenScaling.h"
#include "ZEMEditor/OfflineSystem/OfflineSystemQmlTypes.h"
#include "ZEMEditor/OfflineSystem/cInitialSystemSetupDialog.h"
#include "ZEMEditor/RemoteConnectionQmlTypes.h"
#include "ZEMEditor/cApplicationLauncher.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/iFXRackParts.h"
#include "ZEMEditor/iProjectGraphicsParts.h"
#include "ZEMEditor/iOnScreenSurfaceParts.h"
#include "ZEMEditor/iTouchScreenParts.h"
#include "ZEMEditor/iWidgetLibraryParts.h"
#include "ZEMEditor/cSingleInstanceGuard.h"
#include "ZEMEditor/cTextFitReport.h"
#include "ZEMEditor/eTouchScreenApplicationState.h"
#include "ZEMQtGUIComponents/Graphs/ZEMCompQmlBackEnd.h"
#include "ZEMQtGUIComponents/Highlights/HighlightQmlTypes.h"
#include "ZEMQtGUIComponents/Controls/QuickPinchZoom.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QQuickWindow>
#include <QSettings>
#include <QVector>

#include <memory>
#include <optional>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

qint64 gApplicationStartTime = 0;

namespace
{
// glibc gives each thread that allocates an arena of its own, up to eight
// a core, and what a thread frees stays in its arena, where no other thread
// reuses it: the program's threads but the GUI thread allocate little, yet
// left so, at home, twelve arenas beside the GUI thread's held 14 MB, 12 MB
// of it free. Two arenas serve them all. Only a call before any other
// thread allocates counts: once glibc has sized its arena limit, a later
// call changes nothing.
constexpr int cHeapArenas = 2;
// glibc gives a block of 128 KiB or more a mapping of its own, handed back
// when it is freed, but raises that bound to each such block freed, up to
// 32 MiB: once the start's first large pictures are gone, the pictures a
// screen makes and the thumbnail's copy of the touch screen each second
// come out of the heap, and what they free stays there, in free pages the
// next one reuses only in part. A fixed bound keeps them out of the heap.
constexpr int cOwnMappingFromBytes = 256 * 1024;

void LimitHeapArenas()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, cHeapArenas);
    mallopt(M_MMAP_THRESHOLD, cOwnMappingFromBytes);
#endif
}

constexpr char cStartProductName[] = "Qirvo Vantor";
constexpr char cStartOrganisationName[] = "Corvane";
constexpr char cStartSplashImage[] = "://Backgrounds/Splash screen.png";

// Whether the program ends as soon as its exit files are written, in every
// build: what is left would only free memory, and a user who closes the
// window waits for it (in a sanitised build the teardown and the leak check
// of the whole heap after it took over a second). VANTOR_END_AT_ONCE=0 asks
// for the orderly teardown, for a check that follows the whole of it.
bool EndsAtOnce()
{
    bool given = false;
    const int chosen = qEnvironmentVariableIntValue("VANTOR_END_AT_ONCE", &given);
    return !given || chosen != 0;
}
}

QString ApplicationName()
{
    QString version = QLatin1String(VantorVersion::cShortText);
    version.remove(QLatin1Char('V'));
    return QString::asprintf("%s %s", cStartProductName, qPrintable(version));
}

void SetApplicationNames()
{
    QCoreApplication::setOrganizationName(QLatin1String(cStartOrganisationName));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setApplicationName(ApplicationName());
}

// Why the text of a settings file is damaged, or null when it is sound. The
// settings format writes whole lines of printable text (anything else is
// escaped), each a section, a key with its value, or empty: one holding
// other bytes or lines was garbled, and a last line that stops inside a
// value of the format's own (a byte array, a rectangle ...) was cut. Reading
// such a file would quietly drop what does not parse. A last line that is
// whole but has no line end (a file finished by hand in an editor that
// adds none) is read: refusing it would set every setting aside.
const char* SettingsTextDamage(const QByteArray& text)
{
    if (!text.isEmpty() && !text.endsWith('\n'))
    {
        const QByteArray last = text.mid(text.lastIndexOf('\n') + 1).trimmed();
        const int equals = last.indexOf('=');
        const QByteArray value = equals < 0 ? QByteArray() : last.mid(equals + 1).trimmed();
        if (value.startsWith('@') && !value.endsWith(')'))
            return "it is cut short";
    }
    for (const char byte : text)
    {
        const auto code = static_cast<unsigned char>(byte);
        if ((code < 0x20 && byte != '\n' && byte != '\r' && byte != '\t') || code == 0x7F)
            return "it holds bytes that are not text";
    }
    for (const QByteArray& line : text.split('\n'))
    {
        const QByteArray entry = line.trimmed();
        if (!entry.isEmpty() && !(entry.startsWith('[') && entry.endsWith(']')) && !entry.startsWith(';') &&
            !entry.startsWith('#') && !entry.contains('='))
            return "it holds a line that is not a setting";
    }
    return nullptr;
}

const char* SettingsFileDamage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? SettingsTextDamage(file.readAll()) : nullptr;
}

// A settings file that cannot be read (no access, a folder in its place,
// empty, not in the settings format, cut short or garbled) is kept whole
// beside the one the program writes from now on, and said so; the start goes
// on from the defaults.
void KeepUnreadableSettings()
{
    QString path;
    QSettings::Status status = QSettings::NoError;
    {
        const QSettings settings;
        path = settings.fileName();
        status = settings.status();
    }
    const QFileInfo file(path);
    if (!file.exists())
        return;
    const char* why = file.isDir()                       ? "a folder stands in its place"
                      : status == QSettings::AccessError ? "it cannot be opened"
                      : status == QSettings::FormatError ? "it is not in the settings format"
                      : file.size() == 0                 ? "it is empty"
                                                         : SettingsFileDamage(path);
    if (!why)
        return;
    KV_ERR("Settings file %s refused: %s; the program starts from the default settings", qPrintable(path), why);
    StoredFileNames::KeepRefusedFile(path, "Settings file");
}

void RegisterMetaTypes()
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<ULONG>("ULONG");
    qRegisterMetaType<SWORD>("GAIN");
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<eSurfaceApplicationState>("eSurfaceApplicationState");
    qRegisterMetaType<eSurfaceConnectionFailedSubTypes>("eSurfaceConnectionFailedSubTypes");
    qRegisterMetaType<eTouchScreenApplicationState>("eTouchScreenApplicationState");
    qRegisterMetaType<eTouchScreenConnectionFailedSubTypes>("eTouchScreenConnectionFailedSubTypes");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<eChannelStripType>("eChannelStripType");
    qRegisterMetaType<QList<QList<sChannelStripKey>>>("QList<QList<sChannelStripKey> >");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    qRegisterMetaType<QList<float>>("QList<float>");
    qRegisterMetaType<eUnitType>("eUnitType");
    qRegisterMetaType<cKVNetMessage>("cKVNetMessage");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");

    // The QML types of the parts this build has; every later subsystem adds
    // its own through its provider.
    RegisterOfflineSystemQmlTypes();
    RegisterRemoteConnectionQmlTypes();
    RegisterMainWindowQml();
    cQuickPinchZoom::RegisterQmlTypes();
    RegisterHighlightQmlTypes();
    cZEMCompQmlBackEnd::RegisterQmlTypes();
    cApplicationPartFactory& parts = cApplicationPartFactory::Get();
    parts.RegisterQmlTypes();
    // The widget library is always there: its defaults register its types
    // when nobody provides the role.
    if (!parts.IsProvided<iWidgetLibraryParts>())
        parts.Provider<iWidgetLibraryParts>().RegisterQmlTypes();
    if (!parts.IsProvided<iOnScreenSurfaceParts>())
        parts.Provider<iOnScreenSurfaceParts>().RegisterQmlTypes();
}

void InitGraphicsGlobals()
{
    cApplicationPartFactory::Get().Provider<iProjectGraphicsParts>().InitGraphicsGlobals();
}

void UnInitGraphicsGlobals()
{
    cApplicationPartFactory::Get().Provider<iProjectGraphicsParts>().UnInitGraphicsGlobals();
}

// QML still loading when the program is asked to stop (a page's loaders,
// say) finishes as the engine goes, into contexts that go with it: Qt warns
// of each object it then does not make. Nothing should be made then, so
// those warnings are no news while the engine goes; any other message
// passes as ever.
namespace ProgramEngineTeardown
{
QtMessageHandler gMessagesBeforeEngineGoes = nullptr;

void MessageWhileEngineGoes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("invalid context")))
        return;
    gMessagesBeforeEngineGoes(type, context, message);
}

void DeleteQmlEngine()
{
    gMessagesBeforeEngineGoes = qInstallMessageHandler(&MessageWhileEngineGoes);
    cQMLEngineManager::DeleteInstance();
    qInstallMessageHandler(gMessagesBeforeEngineGoes);
}
} // namespace ProgramEngineTeardown

void Clearup()
{
    // The font managers, the image caches, then the program's fonts.
    const cApplicationPartFactory& parts = cApplicationPartFactory::Get();
    parts.Provider<iTouchScreenParts>().CleanupFonts();
    parts.Provider<iFXRackParts>().CleanupFonts();
    parts.Provider<iProjectGraphicsParts>().DeleteImageManager();
    parts.Provider<iTouchScreenParts>().UnRegisterFonts();
    ProgramEngineTeardown::DeleteQmlEngine();
}

void ApplicationStopping()
{
    SyscallSetStartTicks(false);
}

int DisplayErrorSplash(const QString& message, QApplication& application)
{
    const QPixmap image{QString::fromLatin1(cStartSplashImage)};
    auto* splash = new QLabel(nullptr);
    splash->setPixmap(image);
    splash->setFixedSize(image.width(), image.height());
    auto* text = new QLabel(splash);
    text->setFixedSize(image.width(), static_cast<int>(image.height() * 1.5));
    text->setText(message);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(20);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("QLabel { color : white; }"));
    text->setAlignment(Qt::AlignCenter);
    splash->show();
    const int result = application.exec();
    delete splash;
    return result != 0 ? 1 : 0;
}

void InitialiseCrashPad() {}

void UnInitialiseCrashPad() {}

int RunProgram(QApplication& application)
{
    // Where the program runs inside another's Qt application, before the
    // launcher starts the program's own threads.
    LimitHeapArenas();
    if (gApplicationStartTime == 0)
        gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    RegisterMetaTypes();
    // The texts painted into the first pictures are noted too.
    cTextFitReport::NoteWhenAsked();
    cEventLoggerController* loggerController = cEventLoggerController::InitEventLogger();
    SetApplicationNames();
    KeepUnreadableSettings();
    InitGraphicsGlobals();

    // Asked to write the help file, the program starts offline at once.
    const QString helpFolder = cHelpBubbleWriter::RequestedFolder(application.arguments());
    const bool showInitialSetup =
        helpFolder.isEmpty() && QSettings().value(QLatin1String(gSettingsKeyShowInitialSetup), true).toBool();
    if (showInitialSetup)
    {
        // A termination signal while the dialog waits ends the program in
        // order, as it does later.
        cUnixSignalManager signalsDuringSetup;
        auto* dialog = new QDialog(nullptr);
        auto* setup = new cInitialSystemSetupDialog(dialog);
        dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
        dialog->setFixedSize(setup->sizeHint());
        KV_TRACE("Start-up dialog shown");
        dialog->exec();
        delete setup;
        delete dialog;
        if (cUnixSignalManager::QuitRequested())
        {
            KV_DIAG("Quit during the start-up dialog");
            UnInitGraphicsGlobals();
            Clearup();
            delete loggerController;
            return 0;
        }
    }

    std::unique_ptr<cHelpBubbleWriter> helpWriter;
    if (!helpFolder.isEmpty())
    {
        helpWriter = std::make_unique<cHelpBubbleWriter>(helpFolder);
        // Laid out at the scale asked for, whatever the screen it runs on.
        if (const double scale = cHelpBubbleWriter::RequestedScale(application.arguments()))
            cApplicationScreenScaling::SetFixedFactor(static_cast<float>(scale));
    }
    auto* launcher = new cApplicationLauncher(nullptr);
    launcher->SetEventLoggerController(loggerController);
    const int result = launcher->exec(application);
    delete launcher;
    helpWriter.reset();

    UnInitGraphicsGlobals();
    Clearup();
    return result;
}

int VantorMain(int argc, char* argv[])
{
    // Before the Qt application, which starts threads of its own.
    LimitHeapArenas();
    // Held so that a program ending at once can still let it go whole (its
    // lock, its segment and its key file).
    std::optional<cSingleInstanceGuard> guard;
    guard.emplace();
    if (guard->IsAnotherInstanceRunning())
    {
        qDebug() << "An instance of Qirvo Vantor is already running.";
        QApplication application(argc, argv);
        QMessageBox box;
        box.setText(QObject::tr("Qirvo Vantor is already running. Only one instance of Qirvo Vantor can run at once."));
        box.exec();
        guard->Release();
        return 0;
    }
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    QApplication application(argc, argv);
    // Without a display the QML views draw in software.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // Termination signals end the event loop, so the system goes down in order.
    cUnixSignalManager::SetUpUnixHandler();
    if (EndsAtOnce())
        cApplicationLauncher::EndAtOnceAfterExitWrites([&guard] { guard.reset(); });
    const int result = RunProgram(application);
    guard->Release();
    return result;
}
