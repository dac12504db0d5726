/*
 * Builds a small private network by running the ip and tc tools, and moves threads into it with
 * setns. The cNetnsPair constructor makes two namespaces and the link between them, and its
 * destructor removes them; cNetnsScope enters one by name and returns to the earlier one when
 * destroyed. Failures are not thrown: they leave a flag false and a reason to read, which
 * EnterNamespaceA turns into one string for its caller.
 */
#include "cNetnsPair.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>
#include <QProcess>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace
{
// Tells apart several pairs made by one process.
std::atomic<int> gNetnsPairCount{0};
}

cNetnsPair::cNetnsPair()
{
    const qint64 pid = QCoreApplication::applicationPid();
    const int serial = gNetnsPairCount++;
    // For process id 12345 and serial 0 the tag is 12345x0, the namespaces are vtr12345x0a and
    // vtr12345x0b, and the prefix is 10.145.124. The x keeps id 12 with serial 3 apart from id 1
    // with serial 23.
    const QString tag = QStringLiteral("%1x%2").arg(pid).arg(serial);
    mNamespaceA = QStringLiteral("vtr%1a").arg(tag);
    mNamespaceB = QStringLiteral("vtr%1b").arg(tag);
    // The second number lies in 100 to 199 and the third in 1 to 250; the serial shifts the third,
    // so the next pair of the same process gets 10.145.125.
    mPrefix = QStringLiteral("10.%1.%2").arg(100 + (pid % 100)).arg((pid / 100 + serial) % 250 + 1);
    // Linux limits interface names to 15 characters; va12345x0 has 9, so nothing is cut there.
    const QString vethA = QStringLiteral("va%1").arg(tag).left(15);
    const QString vethB = QStringLiteral("vb%1").arg(tag).left(15);
    mVethB = vethB;
    // Stops at the first command that fails, whose text Run leaves in mReason. The namespaces come
    // before the link, whose ends are created inside them. Loopback has to be brought up too, as
    // it starts down in a new namespace.
    mReady =
        Run(QStringLiteral("ip netns add %1").arg(mNamespaceA)) &&
        Run(QStringLiteral("ip netns add %1").arg(mNamespaceB)) &&
        Run(QStringLiteral("ip link add %1 netns %2 type veth peer name %3 netns %4")
                .arg(vethA, mNamespaceA, vethB, mNamespaceB)) &&
        Run(QStringLiteral("ip -n %1 addr add %2.1/24 broadcast %2.255 dev %3").arg(mNamespaceA, mPrefix, vethA)) &&
        Run(QStringLiteral("ip -n %1 addr add %2.2/24 broadcast %2.255 dev %3").arg(mNamespaceB, mPrefix, vethB)) &&
        Run(QStringLiteral("ip -n %1 link set %2 up").arg(mNamespaceA, vethA)) &&
        Run(QStringLiteral("ip -n %1 link set %2 up").arg(mNamespaceB, vethB)) &&
        Run(QStringLiteral("ip -n %1 link set lo up").arg(mNamespaceA)) &&
        Run(QStringLiteral("ip -n %1 link set lo up").arg(mNamespaceB));
}

// Runs after a failed construction as well, so that a half-made pair is removed; the exit codes
// are ignored, because a namespace may not exist.
cNetnsPair::~cNetnsPair()
{
    // Deleting a namespace deletes its end of the veth pair, and with it the other end.
    QProcess::execute(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("del"), mNamespaceA});
    QProcess::execute(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("del"), mNamespaceB});
}

// Splits at single spaces and uses no shell, so an argument can neither contain a space nor be
// quoted.
bool cNetnsPair::Run(const QString& command)
{
    QProcess process;
    QStringList words = command.split(' ');
    const QString program = words.takeFirst();
    process.start(program, words);
    if (!process.waitForFinished(cWaitBoundMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
    {
        mReason = command + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        // Nothing came on the error channel, as when the program could not be started.
        if (mReason.endsWith(QLatin1String(": ")))
            mReason += QStringLiteral("failed to run");
        return false;
    }
    return true;
}

// Shapes what leaves "b", so TCP from "a" still arrives, but the acknowledgements "b" returns are
// slowed too. Calls should alternate, since a second root qdisc cannot be added over the first.
bool cNetnsPair::ThrottleTcpFromB(bool throttle)
{
    const QString tc = QStringLiteral("tc -n %1 ").arg(mNamespaceB);
    // Removing the root takes its classes and the filter with it.
    if (!throttle)
        return Run(tc + QStringLiteral("qdisc del dev %1 root").arg(mVethB));
    // TCP to a class of 8 bit/s, everything else to one of 1 Gbit/s.
    return Run(tc + QStringLiteral("qdisc add dev %1 root handle 1: htb default 20").arg(mVethB)) &&
           Run(tc + QStringLiteral("class add dev %1 parent 1: classid 1:10 htb rate 8bit ceil 8bit").arg(mVethB)) &&
           Run(tc + QStringLiteral("class add dev %1 parent 1: classid 1:20 htb rate 1gbit").arg(mVethB)) &&
           Run(tc + QStringLiteral("filter add dev %1 parent 1: protocol ip prio 1 u32 match ip protocol 6 0xff "
                                   "flowid 1:10")
                        .arg(mVethB));
}

cNetnsScope::cNetnsScope(const QString& name)
{
    // Opened before the move, as this descriptor is the way back. Close-on-exec keeps it out of
    // helper processes started meanwhile.
    mOriginal = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const QByteArray path = QStringLiteral("/var/run/netns/%1").arg(name).toLocal8Bit();
    const int target = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (mOriginal < 0 || target < 0)
        mReason = QStringLiteral("cannot open the namespace: ") + QString::fromLocal8Bit(std::strerror(errno));
    else if (::setns(target, CLONE_NEWNET) != 0)
        mReason = QStringLiteral("setns: ") + QString::fromLocal8Bit(std::strerror(errno));
    else
        mEntered = true;
    // The thread stays in the namespace without this descriptor; mOriginal is kept for the
    // destructor.
    if (target >= 0)
        ::close(target);
}

// setns acts on the calling thread, so the scope has to end on the thread that made it.
cNetnsScope::~cNetnsScope()
{
    if (mEntered)
        ::setns(mOriginal, CLONE_NEWNET);
    if (mOriginal >= 0)
        ::close(mOriginal);
}

QString EnterNamespaceA(std::unique_ptr<cNetnsPair>& pair, std::unique_ptr<cNetnsScope>& scope)
{
    pair = std::make_unique<cNetnsPair>();
    // The scope is left untouched here, while the pair keeps the failed object, whose destructor
    // cleans up what was made.
    if (!pair->IsReady())
        return QStringLiteral("network namespaces unavailable: ") + pair->Reason();
    scope = std::make_unique<cNetnsScope>(pair->NamespaceA());
    if (!scope->IsEntered())
        return QStringLiteral("cannot enter the namespace: ") + scope->Reason();
    return QString();
}
