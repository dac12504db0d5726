#pragma once

// Records every link command queued with the system builder while it lives,
// so a test compares the link table an object asks for (which methods, which
// objects, sync, remove and direction) without running the builder's finds.
// The commands still go on to the builder as usual.

#include "KVNet/Core/cSystemBuilder.h"

#include <string>
#include <vector>

class cLinkCommandRecorder : public iLinkCommandObserver
{
public:
    // Observes gSystemBuilder (nothing is recorded without one).
    cLinkCommandRecorder();
    ~cLinkCommandRecorder() override;
    cLinkCommandRecorder(const cLinkCommandRecorder&) = delete;
    cLinkCommandRecorder& operator=(const cLinkCommandRecorder&) = delete;

    void LinkCommandQueued(const sParameterLinkingCommand& command) override;

    const std::vector<sParameterLinkingCommand>& Commands() const { return mCommands; }
    // One line per command, in queue order:
    // "Zero dB Mic-Pre 0x1000 -> DedodUri Analogue Input, Number 01 0x1001 sync 255 remove 0 bidirectional 1".
    std::vector<std::string> Lines() const;
    static std::string Line(const sParameterLinkingCommand& command);
    // The links that have remote at one end, as the remote's table reads:
    // "4160 <-> Comp Attack Edit Box 4096" for a bidirectional link, "->" for
    // one from the remote, "<-" for one to it; " nosync" ends a link made
    // without sync and " remove" one that removes. Sorted, so that a test
    // compares them with a table written in any order.
    std::vector<std::string> LinksOf(const std::string& remote) const;
    void Clear() { mCommands.clear(); }

private:
    cSystemBuilder* mBuilder;
    iLinkCommandObserver* mPrevious;
    std::vector<sParameterLinkingCommand> mCommands;
};
