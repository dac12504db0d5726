// The library file manager's cost of a change: adding one library to a user
// set of 200 input-channel libraries (the message read, the list appended,
// the whole "Library.dat" rewritten through a temporary file and a rename),
// beside a plain overwrite of the same bytes through the same kind of
// temporary file. Before each timed step both rewrite the file untimed (the
// add's set is put back to its 200 libraries that way). The goal: the add
// within 1.5 times the plain overwrite.
//
// Run it through scripts/vantor-bench or from an optimised build of its own
// (-DVANTOR_BUILD_BENCH=ON).

#include "BenchSupport.h"
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/UserFiles/cLibraryFileManager.h"
#include "ZEMCommon/Surface/cLibraryData.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace LibraryFileBenchDetail
{
constexpr int cLibraries = 200;

cLibraryData* MakeLibrary(const QString& name, UBYTE seed)
{
    auto* library = new cLibraryData(name, eLibraryLocationUser, eLibraryTypeInput);
    QList<tLibraryBytes> data;
    for (int object = 0; object < library->GetNumberOfDataLists(); ++object)
    {
        tLibraryBytes bytes;
        for (int i = 0; i < 48; ++i)
            bytes.append(UBYTE(seed + object + i));
        data.append(bytes);
    }
    library->AddAllLibraryData(data);
    return library;
}

// The manager on a temporary data root, holding the 200 libraries.
struct sRig
{
    sRig()
    {
        cFileLocations::SetRootFolders(mFolder.path() + "/home", mFolder.path() + "/data");
        cFileLocations::SetFactoryDataFolder(mFolder.path() + "/factory");
        mManager.reset(new cLibraryFileManager([](QString&) { return false; }));
        Refill();
        std::unique_ptr<cLibraryData> extra(MakeLibrary(QStringLiteral("Extra Library"), 7));
        extra->PutLibraryInMessage(mAdd, cLibraryFileManager::cUserAddMethod);
        mAdd.mSource = 0xFFFF;
    }
    void Refill()
    {
        mManager->RemoveLibrariesByLocation(eLibraryLocationUser);
        for (int i = 0; i < cLibraries; ++i)
            mManager->AddLibrary(MakeLibrary(QStringLiteral("Library %1").arg(i), UBYTE(i)));
        // As after start-up: the file written, each library's text held.
        mManager->UpdateLibraryFile(eLibraryLocationUser);
    }

    QTemporaryDir mFolder;
    std::unique_ptr<cLibraryFileManager> mManager;
    cKVNetMessage mAdd;
};
sRig* gRig = nullptr;
} // namespace LibraryFileBenchDetail

using namespace LibraryFileBenchDetail;

static void BM_AddLibraryTo200(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        gRig->Refill();
        cKVNetMessage add = gRig->mAdd;
        state.ResumeTiming();
        gRig->mManager->EntrypointMessage(add);
    }
    state.counters["file_bytes"] = double(QFile(gRig->mManager->GetFilePath(eLibraryLocationUser)).size());
}
BENCHMARK(BM_AddLibraryTo200)->Unit(benchmark::kMillisecond);

// The same bytes, written the same way, with nothing to build.
static void BM_PlainOverwriteOfTheSameBytes(benchmark::State& state)
{
    const QString path = gRig->mManager->GetFilePath(eLibraryLocationUser);
    QFile current(path);
    current.open(QIODevice::ReadOnly);
    const QByteArray bytes = current.readAll();
    current.close();
    auto write = [&path, &bytes] {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(bytes) == bytes.size() && file.commit();
    };
    for (auto _ : state)
    {
        // The same untimed rewrite as the refill before each add, so that the
        // file system sees the same pattern of files in both cases.
        state.PauseTiming();
        const bool before = write();
        state.ResumeTiming();
        if (!before || !write())
        {
            state.SkipWithError("could not write the file");
            break;
        }
    }
    state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK(BM_PlainOverwriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::FILE* devNull = std::fopen("/dev/null", "w");
    SetTracePrintStream(devNull);
    benchmark::Initialize(&argc, argv);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, true);
    {
        sRig rig;
        gRig = &rig;
        benchmark::RunSpecifiedBenchmarks();
        gRig = nullptr;
    }
    UninitialiseSyscall();
    benchmark::Shutdown();
    SetTracePrintStream(nullptr);
    if (devNull)
        std::fclose(devNull);
    return 0;
}
