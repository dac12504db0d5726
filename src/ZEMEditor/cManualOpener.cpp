#include "ZEMEditor/cManualOpener.h"

#include "KVNet/Core/cTrace.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <QWidget>

constexpr char cManualOpener::cOpener[];

cManualOpener::cManualOpener(QObject* parent)
    : QObject(parent)
{
}

cManualOpener::~cManualOpener()
{
    // An opener still running shows the manual in a viewer of its own, which
    // stays open: the opener itself is ended without a word.
    for (QProcess* opener : findChildren<QProcess*>())
    {
        opener->disconnect(this);
        if (opener->state() != QProcess::NotRunning)
        {
            opener->kill();
            opener->waitForFinished(1000);
        }
    }
}

QString cManualOpener::MissingText(const QString& path)
{
    return QStringLiteral("Help file does not exist") + path;
}

QString cManualOpener::NotShownText(const QString& path)
{
    return QStringLiteral("The manual could not be opened: this desktop has no program to show PDF files.\n"
                          "Install a PDF viewer, or open the manual from where it is:\n") +
           path;
}

void cManualOpener::Open(const QString& path, QWidget* window)
{
    const QPointer<QWidget> over(window);
    if (!QFileInfo::exists(path))
    {
        Fail(MissingText(path), over);
        return;
    }
    auto* opener = new QProcess(this);
    // Neither the opener nor the viewer it starts writes into the program's
    // log, and the viewer holds no pipe of the program's.
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    connect(opener, &QProcess::errorOccurred, this, [this, opener, shown, over](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        KV_TRACE("The manual could not be opened: \"%s\" did not start", cOpener);
        opener->deleteLater();
        Fail(NotShownText(shown), over);
    });
    connect(opener, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, opener, shown, over](int code, QProcess::ExitStatus status) {
                opener->deleteLater();
                if (status == QProcess::NormalExit && code == 0)
                    return;
                KV_TRACE("The manual could not be opened: \"%s\" ended with %d", cOpener, code);
                Fail(NotShownText(shown), over);
            });
    // The local file's URL: "file://" and the absolute path, which on this
    // platform begins with its own "/".
    opener->start(QString::fromLatin1(cOpener), {QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)});
}

void cManualOpener::Fail(const QString& text, QWidget* window)
{
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("ManualMessage"));
    // The path can be copied from it.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->open();
    emit Failed(text);
}
