#pragma once

// What the remote connection holds of this program's own show-recall
// activation manager while it goes online: it puts the manager into editor
// mode against the unit (or back out of it) and waits on its handshake. The
// engine's manager provides it; the connection links none of the engine.

class iShowRecallActivation
{
public:
    virtual ~iShowRecallActivation() = default;
    // Editor mode on (unitPrefix: the unit's name and "/") or off. Takes the
    // dispatch lock itself.
    virtual void SetEditorMode(bool editorMode, const char* unitPrefix, bool master) = 0;
    // What the connection waits on while it synchronises with a unit (each
    // read under the dispatch lock): the editor's request still outstanding,
    // an activation active.
    virtual bool IsRequestOutstanding() const = 0;
    virtual bool IsActive() const = 0;
    // Traces the handshake's flags: what a wait that ran out was left with.
    virtual void TraceHandshake() const = 0;
};
