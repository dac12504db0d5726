#pragma once

// Every warning and error of a QML engine, and every message that QML code
// prints, gathered for a test to fail on. One at a time: it takes the
// message handler while it lives. Include only from programs that link
// Qt Qml.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QQmlError>
#include <QStringList>
#include <QtGlobal>

class cQmlWarnings
{
public:
    explicit cQmlWarnings(QQmlEngine& engine)
    {
        sCurrent = this;
        mPrevious = qInstallMessageHandler(&cQmlWarnings::Handler);
        QObject::connect(&engine, &QQmlEngine::warnings, &mListening, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                mWarnings.append(warning.toString());
        });
    }
    ~cQmlWarnings()
    {
        qInstallMessageHandler(mPrevious);
        sCurrent = nullptr;
    }
    cQmlWarnings(const cQmlWarnings&) = delete;
    cQmlWarnings& operator=(const cQmlWarnings&) = delete;

    QStringList mWarnings;

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const bool fromQml = (context.category && QByteArray(context.category).startsWith("qml")) ||
                             message.contains(QLatin1String("qrc:")) || message.contains(QLatin1String(".qml"));
        if (sCurrent && fromQml && type != QtDebugMsg && type != QtInfoMsg)
            sCurrent->mWarnings.append(message);
        if (sCurrent && sCurrent->mPrevious)
            sCurrent->mPrevious(type, context, message);
    }

    static inline cQmlWarnings* sCurrent = nullptr;
    QtMessageHandler mPrevious = nullptr;
    QObject mListening; // ends the connection to the engine, which outlives this
};
