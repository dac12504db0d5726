#pragma once

// Records, while it lives, every object of the named classes that is moved
// to another parent (sent a parent change), by class name: a form made in
// one place and moved to another has every widget under a style sheet
// styled again.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>

class cMoveRecorder : public QObject
{
public:
    explicit cMoveRecorder(QStringList classes)
        : mClasses(std::move(classes))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~cMoveRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ParentChange)
        {
            const QString name = QString::fromLatin1(watched->metaObject()->className());
            if (mClasses.contains(name))
                mMoved << name;
        }
        return false;
    }
    // Those moved, joined for a failure's message.
    std::string Moved() const { return mMoved.join(QStringLiteral(", ")).toStdString(); }
    QStringList mMoved;

private:
    QStringList mClasses;
};
