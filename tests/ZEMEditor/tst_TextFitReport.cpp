// The text-fit report's lines: one line a text, whatever the text holds,
// so that a watcher reading the result file line by line finds each text's
// fault first; and a watcher's checks, made when it asks and once what is
// shown has come to rest.

#include "ZEMEditor/cTextFitReport.h"

#include "TestSupport/WaitUntil.h"

#include <QAbstractAnimation>
#include <QFile>
#include <QObject>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace TextFitReportTest
{
// A strip's type over its number is one text of two lines: its line in the
// report is one line, its break written "\n", led by its fault's name (its
// second line, read alone, led with "1\":", which a watcher took for a
// text that does not fit).
TEST(TextFitReport, ATextOfTwoLines_IsOneLineOfTheReportLedByItsFault)
{
    const sTextMisfit misfit{
        QStringLiteral("Inputs Frame 0/Input Channel Strip1/cTextDisplay"), QStringLiteral("Ip\n1"),
        QStringLiteral("contrast 1.23 : 1 (#ffffff on #edf009), under 3 : 1"), eTextFault::Contrast};
    const QString line = cTextFitReport::Line(misfit);
    EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();
    EXPECT_EQ(line, QStringLiteral("contrast Inputs Frame 0/Input Channel Strip1/cTextDisplay \"Ip\\n1\": "
                                   "contrast 1.23 : 1 (#ffffff on #edf009), under 3 : 1"));
}

// The result file's count of checks ("check N" first); 0 while there is none.
int ChecksWritten(const QString& result)
{
    QFile file(result);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray first = file.readLine().trimmed();
    return first.startsWith("check ") ? first.mid(6).toInt() : 0;
}

bool Ask(const QString& ask)
{
    QFile file(ask);
    return file.open(QIODevice::WriteOnly);
}

// A report that checks when asked, its results written to result; owned by
// what is returned.
std::unique_ptr<QObject> StartAskedReport(const QString& result)
{
    qputenv(cTextFitReport::cSwitch, result.toUtf8());
    qputenv(cTextFitReport::cAskedSwitch, "1");
    auto owner = std::make_unique<QObject>();
    new cTextFitReport(owner.get());
    qunsetenv(cTextFitReport::cSwitch);
    qunsetenv(cTextFitReport::cAskedSwitch);
    return owner;
}

// A watcher with a result file that asks for its checks: each ask, also one
// made before the report started, gets one check and is taken away, and
// nothing is checked between asks (on its own the report would have checked
// again within its period).
TEST(TextFitReport, WithAResultFile_ChecksOncePerAskAndNotBetween)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString result = folder.filePath(QStringLiteral("text-fit.txt"));
    const QString ask = result + QLatin1String(cTextFitReport::cAskSuffix);
    ASSERT_TRUE(Ask(ask));
    const std::unique_ptr<QObject> report = StartAskedReport(result);

    ASSERT_TRUE(WaitUntil([&]() { return ChecksWritten(result) == 1; }, 10000)) << "the ask made before the start";
    EXPECT_FALSE(QFile::exists(ask));
    EXPECT_FALSE(WaitUntil([&]() { return ChecksWritten(result) > 1; }, 3 * cTextFitReport::cPeriodMs))
        << "checked unasked";

    for (int asked = 2; asked <= 3; ++asked)
    {
        ASSERT_TRUE(Ask(ask));
        ASSERT_TRUE(WaitUntil([&]() { return ChecksWritten(result) == asked; }, 10000)) << "ask " << asked;
        EXPECT_FALSE(QFile::exists(ask)) << "ask " << asked;
    }
    EXPECT_FALSE(WaitUntil([&]() { return ChecksWritten(result) > 3; }, 3 * cTextFitReport::cPeriodMs))
        << "checked unasked";
}

// A watcher's ask that comes while a shown text fades in (as a patch grid's
// block does when its tab opens) is answered once the fade has ended: the
// text is measured where it rests, legible, not faint on its way there.
TEST(TextFitReport, AnAskWhileATextFadesIn_IsAnsweredOnceTheFadeHasEnded)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile scene(folder.filePath(QStringLiteral("Port.qml")));
    ASSERT_TRUE(scene.open(QIODevice::WriteOnly));
    scene.write(R"(
        import QtQuick 2.0
        Rectangle {
            width: 200; height: 60; color: "black"
            Text { objectName: "port"; x: 10; y: 10; text: "Port 1"; color: "white"; font.pixelSize: 16; opacity: 0.1 }
        })");
    scene.close();
    QQuickWidget view;
    view.setSource(QUrl::fromLocalFile(scene.fileName()));
    QQuickItem* port = view.rootObject() ? view.rootObject()->findChild<QQuickItem*>(QStringLiteral("port")) : nullptr;
    ASSERT_NE(port, nullptr);
    view.show();
    const QString result = folder.filePath(QStringLiteral("text-fit.txt"));
    const std::unique_ptr<QObject> report = StartAskedReport(result);

    // Long enough that the ask comes well before its end on a loaded machine.
    auto* fade = new QPropertyAnimation(port, "opacity", port);
    fade->setEndValue(1.0);
    fade->setDuration(1500);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    ASSERT_TRUE(Ask(result + QLatin1String(cTextFitReport::cAskSuffix)));
    ASSERT_TRUE(WaitUntil([&]() { return ChecksWritten(result) == 1; }, 20000));
    EXPECT_EQ(port->opacity(), 1.0);
    QFile file(result);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(written.contains(QLatin1String("Port 1"))) << written.toStdString();
}
} // namespace TextFitReportTest
