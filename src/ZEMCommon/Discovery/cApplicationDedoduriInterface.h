#pragma once

// How the engine-rack discovery object reports to its owner. Every call
// arrives on the message-pump thread, under the dispatch lock; an owner that
// must act elsewhere queues the request. An owner must not replace or delete
// the discovery object from inside a call.

class cApplicationDedoduriInterface
{
public:
    // A mixer configuration arrived after the enquiry; flag is the byte that
    // came with it, changed that it was valid and differed from the one held.
    virtual void NewMixerConfiguration(bool flag, bool changed) = 0;
    // An input configuration arrived after the enquiry.
    virtual void NewInputConfiguration() = 0;
    // The rack was not found, did not answer, or the enquiry was cancelled.
    virtual void DedodUriConnectionTimeout() = 0;
    virtual void DedodUriInitialEnquiryComplete() = 0;
    virtual void DedodUriVersionMissmatch() = 0;
    // The unit that answered is no engine rack.
    virtual void DedodUriUnitTypeInvalid() = 0;

protected:
    ~cApplicationDedoduriInterface() = default;
};
