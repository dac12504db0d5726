#pragma once

// A router fixture for the tests of a unit's identification object (or any
// object that answers questions): a probe asks it and subscribes to it.

#include "TestSupport/NetworkSettingsPayload.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <memory>
#include <string>
#include <vector>

class cAskFixture : public cRouterFixture
{
protected:
    // The object the questions go to, as the test has built it.
    virtual cNetObject& Asked() = 0;

    // Sends a question from the asker (or from) over connection and delivers
    // it and what follows.
    void Ask(UWORD method, const std::vector<UBYTE>& payload = {}, UWORD connection = 0,
             const cProbeObject* from = nullptr);
    void AskText(UWORD method, const std::string& payload, UWORD connection = 0);
    // The payload of the last M_REPLY_OK the asker received, "<none>" without one.
    std::string LastReply() const;

    using cRouterFixture::Subscribe;
    // Subscribes probe to the asked object's parameter method on the same method.
    void Subscribe(cProbeObject& probe, UWORD method, bool sync) { Subscribe(Asked(), probe, method, method, sync); }

    std::unique_ptr<cProbeObject> mAsker;
};
