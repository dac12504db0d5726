#pragma once

// What the mixer fixtures share: battery-backed storage in a temporary
// folder, and a probe that subscribes to the mixer under test, records its
// reports and sends it messages (or leaves the sending to a second probe).

#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class cNetObject;

// What a mixer told its MIDI feedback, one line a call ("mute 3 1",
// "send 12 3 32768"), for the recorders of the mixer tests.
class cMixerMIDICallLog
{
public:
    void Log(const std::string& what, UBYTE channel, int value)
    {
        mCalls.push_back(what + " " + std::to_string(channel) + " " + std::to_string(value));
    }
    void LogSend(UBYTE channel, UBYTE mix, UWORD word) { Log("send " + std::to_string(mix), channel, word); }
    void LogDCA(UBYTE channel, UBYTE dca, bool on) { Log("dca " + std::to_string(dca), channel, on); }

    std::vector<std::string> mCalls;
};

class cMixerProbeFixture : public cRouterFixture
{
protected:
    // The object the probe watches and sends to.
    virtual cNetObject& ProbedObject() = 0;

    QString StoragePath() const { return mRoot.filePath("AudioCore.sram"); }

    // Makes the probe ("<name> listener") and the sender ("<name> sender"),
    // both with numberOfParameters parameters.
    void MakeListenerAndSender(const std::string& name, UWORD numberOfParameters);
    // Removes both probes, delivers what is left and stops the router: the
    // end of a fixture's TearDown once its own objects are gone.
    void RemoveProbesAndStopRouter();

    // Subscribes the probe (or the given subscriber) to the given parameters
    // of the probed object; what either has received so far is dropped.
    void Watch(const std::vector<UWORD>& methods, cProbeObject* subscriber = nullptr);
    // Reports received by the probe, oldest first, as (method, value).
    std::vector<std::pair<UWORD, UWORD>> TakeReports();
    // The parameter reports the given probe has received, oldest first, as
    // (method, value); the probe forgets everything it received.
    static std::vector<std::pair<UWORD, UWORD>> TakeReportsOf(cProbeObject& probe);
    // Sends a message from the sender (the probe when there is none) to the
    // probed object and delivers it.
    void Send(UWORD method, const std::vector<UBYTE>& payload);
    void SendWord(UWORD method, UWORD word) { Send(method, {UBYTE(word >> 8), UBYTE(word)}); }
    void SendByte(UWORD method, UBYTE value) { Send(method, {value}); }
    // What the probed object sent the probe on method (the last such message's payload).
    std::vector<UBYTE> Answer(UWORD method) const;
    // Asks the probed object for its status from a handle on another
    // connection: the one reply goes out on that connection, to that handle,
    // with the record expected; the probe hears nothing of it.
    void ExpectStatusAnsweredOverAnotherConnection(const std::vector<UBYTE>& expected);
    // A switch sent on method: 1 then 0 leave it off untraced; bad (neither)
    // reads as on, traced naming object and what. stored reads the switch.
    void ExpectSwitchByteChecked(UWORD method, UBYTE bad, const char* object, const char* what,
                                 const std::function<bool()>& stored);

    // Delivers what is queued and moves what the probe received to the
    // pending reports, for a fixture that sorts some of them out first.
    std::vector<std::pair<UWORD, UWORD>>& PendingReports();

    QTemporaryDir mRoot;
    std::unique_ptr<cProbeObject> mProbe;
    // Optional: a second probe that sends, so that the probe only listens.
    std::unique_ptr<cProbeObject> mSender;

private:
    std::vector<std::pair<UWORD, UWORD>> mPendingReports;
};
