#pragma once

// Two network namespaces joined by a veth pair, made for one test and removed
// after it: "a" holds 10.X.Y.1/24 and "b" 10.X.Y.2/24, with X.Y taken from the
// process id so that parallel test programs do not clash.

#include <QString>

#include <memory>

class cNetnsPair
{
public:
    cNetnsPair();
    ~cNetnsPair();
    cNetnsPair(const cNetnsPair&) = delete;
    cNetnsPair& operator=(const cNetnsPair&) = delete;

    // False (with the reason) when this machine refuses to make namespaces.
    bool IsReady() const { return mReady; }
    QString Reason() const { return mReason; }
    QString NamespaceA() const { return mNamespaceA; }
    QString NamespaceB() const { return mNamespaceB; }
    QString AddressA() const { return mPrefix + QStringLiteral(".1"); }
    QString AddressB() const { return mPrefix + QStringLiteral(".2"); }

    // Throttles what "b" sends by TCP to almost nothing while its UDP goes
    // on, as a unit whose connection stalls while its keep-alives still
    // flow; false lets it go again (what was held back is dropped).
    bool ThrottleTcpFromB(bool throttle);

private:
    bool Run(const QString& command);

    QString mNamespaceA;
    QString mNamespaceB;
    QString mVethB;
    QString mPrefix;
    bool mReady = false;
    QString mReason;
};

// Moves the calling thread into a named network namespace for its lifetime
// and back afterwards. Sockets and threads made meanwhile belong to it, so a
// test enters it before it builds its transport and leaves after tearing it
// down.
class cNetnsScope
{
public:
    explicit cNetnsScope(const QString& name);
    ~cNetnsScope();
    cNetnsScope(const cNetnsScope&) = delete;
    cNetnsScope& operator=(const cNetnsScope&) = delete;

    bool IsEntered() const { return mEntered; }
    QString Reason() const { return mReason; }

private:
    int mOriginal = -1;
    bool mEntered = false;
    QString mReason;
};

// Makes the pair and moves the calling thread into "a", as a test or a
// benchmark that runs the program side starts. Empty when done; otherwise
// why not (namespaces refused, "a" not entered), for the caller to skip with.
QString EnterNamespaceA(std::unique_ptr<cNetnsPair>& pair, std::unique_ptr<cNetnsScope>& scope);
