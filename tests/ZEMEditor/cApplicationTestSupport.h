#pragma once

// What the program's tests share: a temporary data root and settings folder,
// unit finders and a server on loopback only, and part factories that give
// the engine an audio core stand-in so that the offline system completes its
// enquiry.

#include "DedodUri/Core/Engine/cYKBoxPartFactory.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/iEngineRootParts.h"
#include "ZEMEditor/iTouchScreenParts.h"

#include <QTemporaryDir>
#include <QtGlobal>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// How long a test may run the program until what it waits for holds: the
// sanitised build on a loaded 2-core machine, with room to spare. A run with
// the whole engine builds several thousand objects first. The limits are per
// run of the program: a test that restarts it has them once for each run.
constexpr qint64 cProgramRunLimitMs = 120000;
constexpr qint64 cWholeEngineRunLimitMs = 240000;

// The system builder still making or removing links (under the dispatch lock).
bool SystemBuilderBusy();

// Runs a new launcher's program, calling step every 10 ms while its event
// loop runs; the run is ended after limitMs whatever the step does. The
// program's result.
int RunProgramPolled(const std::function<void()>& step, qint64 limitMs);
// The run ended as a user ends it: the main window closed; should the
// window stay, the event loop is left a second later anyway.
void CloseProgram();

// An engine audio core that holds nothing: enough for the engine to report
// that its core is ready.
class cStandInYKBoxParts : public iYKBoxEngineParts
{
public:
    iYKBoxAudioCore* CreateAudioCore(const sYKBoxAudioCoreArguments& arguments) override;
};

// The engine with the stand-in audio core and a touch screen that records
// what the application asks it to show.
class cStandInApplicationParts : public cApplicationPartFactory, public iEngineRootParts, public iTouchScreenParts
{
public:
    cStandInApplicationParts();
    cYKBoxPartFactory* EngineParts() override { return &mEngineFactory; }
    iTouchScreenDialog* CreateTouchScreenDialog(QWidget* parent) override;

    // Every dialog's calls, in order, across the dialogs made.
    std::vector<std::string> mTouchScreenCalls;

protected:
    cStandInYKBoxParts mEngineParts;
    cYKBoxPartFactory mEngineFactory{&mEngineParts};
};

class cProgramFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The data root's path of a stored file or folder.
    QTemporaryDir mRoot;
    cStandInApplicationParts mParts;
};
