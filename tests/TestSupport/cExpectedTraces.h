#pragma once

// Trace lines a case's world prints by design, taken out of the log: a world
// without a part the program always has (an engine's discovery, say) makes
// the objects that look for it say so. While the object lives, what is
// traced is held; when it goes, every held line that contains none of the
// expected texts goes on to the log, so an ERROR the log still shows is a
// fault. The event logger is the capture's recording one meanwhile.

#include <memory>
#include <string>
#include <vector>

class cTraceCapture;

class cExpectedTraces
{
public:
    explicit cExpectedTraces(std::vector<std::string> texts);
    ~cExpectedTraces();
    cExpectedTraces(const cExpectedTraces&) = delete;
    cExpectedTraces& operator=(const cExpectedTraces&) = delete;

private:
    std::vector<std::string> mTexts;
    std::unique_ptr<cTraceCapture> mCapture;
};
