#pragma once

// Every warning and error of a QML engine, and every message that QML code
// prints, gathered for a test to fail on; QML's info messages in a list of
// their own, for what Qt Quick says there of an object it abandoned half
// made. One at a time: it takes the message handler while it lives. Include
// only from programs that link Qt Qml.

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

    // The objects Qt Quick abandoned half made: it says so in a warning or,
    // for a loader or a repeater whose context went, in an info message.
    QStringList Abandoned() const { return (mWarnings + mNotes).filter(QStringLiteral("destroyed during incubation")); }

    QStringList mWarnings;
    // The info messages of QML.
    QStringList mNotes;

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        const bool fromQml = (context.category && QByteArray(context.category).startsWith("qml")) ||
                             message.contains(QLatin1String("qrc:")) || message.contains(QLatin1String(".qml"));
        if (sCurrent && fromQml && type == QtInfoMsg)
            sCurrent->mNotes.append(message);
        else if (sCurrent && fromQml && type != QtDebugMsg)
            sCurrent->mWarnings.append(message);
        if (sCurrent && sCurrent->mPrevious)
            sCurrent->mPrevious(type, context, message);
    }

    static inline cQmlWarnings* sCurrent = nullptr;
    QtMessageHandler mPrevious = nullptr;
    QObject mListening; // ends the connection to the engine, which outlives this
};
