/*
 * Keeps a list of expected texts and a trace capture for as long as the object lives. The
 * destructor does the sorting, printing the held lines that match no text.
 */
#include "cExpectedTraces.h"

#include "cTraceCapture.h"

#include "KVNet/Core/cRepeatedLineLimiter.h"
#include "KVNet/Core/cTrace.h"

#include <cstdio>
#include <sstream>
#include <utility>

cExpectedTraces::cExpectedTraces(std::vector<std::string> texts)
    : mTexts(std::move(texts))
    , mCapture(new cTraceCapture)
{
}

cExpectedTraces::~cExpectedTraces()
{
    // A run of repeats still held is told now, into the capture.
    FlushRepeatedTraces();
    std::istringstream lines(mCapture->Printed());
    mCapture.reset();
    // Setting a stream returns the one it replaces, so this pair of calls reads the current stream
    // and puts it back. It must follow the reset, or it would find the capture's stream.
    std::FILE* log = SetTracePrintStream(stdout);
    SetTracePrintStream(log);
    if (!log)
        log = stdout;
    std::string line;
    while (std::getline(lines, line))
    {
        bool expected = false;
        for (const std::string& text : mTexts)
            expected = expected || line.find(text) != std::string::npos;
        if (!expected)
            std::fprintf(log, "%s\n", line.c_str());
    }
    std::fflush(log);
}
