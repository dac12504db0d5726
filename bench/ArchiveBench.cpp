// Packing and unpacking a 1,000-file folder tree with gzip through the
// archive manager, beside GNU tar (with its gzip) on the same tree.
// Goal: the archive manager is no slower than GNU tar.

#include "Common/Archive/cArchiveManager.h"
#include "KVNet/Core/cTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>

namespace
{
// Times packing and unpacking of one generated folder tree, by the archive manager inside this
// process and by tar as a child process. Each benchmark takes the tree from a shared singleton and
// writes to its own fixed name next to it in the same temporary folder. The two extract benchmarks
// read one common archive, which whichever runs first creates, so neither depends on a pack
// benchmark having run.
constexpr int cArchiveBenchFolders = 20;
constexpr int cArchiveBenchFilesPerFolder = 50;

// One tree for the whole run: 20 section folders of 50 files each, of 256
// bytes to 16 KiB of log-like text (compressible, like scenes and logs).
class cArchiveBenchTree
{
public:
    static cArchiveBenchTree& Instance()
    {
        // Built on first use, before the caller's timing loop starts, so writing the files is not
        // part of any result.
        static cArchiveBenchTree tree;
        return tree;
    }

    QString Root() const { return mDir.path(); }
    // The tree sits in a subfolder so that archives and extracted output, placed beside it by
    // Scratch, are never packed along with it.
    QString Source() const { return mDir.filePath("Show"); }
    QString Scratch(const char* name) const { return mDir.filePath(name); }

private:
    cArchiveBenchTree()
    {
        // A fixed seed repeats the same sizes and words on each run with the same standard
        // library, which keeps results comparable.
        std::mt19937 random(12345);
        std::uniform_int_distribution<int> size(256, 16384);
        // Indexes cWords with both ends included, so the upper bound must stay one below the
        // number of words.
        std::uniform_int_distribution<int> word(0, 9);
        static const char* const cWords[] = {"fader ", "mute ", "scene ", "input ",  "-12.5dB ",
                                             "gain ",  "pan ",  "0x7F ",  "Mix 07 ", "\n"};
        for (int folder = 0; folder < cArchiveBenchFolders; ++folder)
        {
            const QString path = Source() + QStringLiteral("/Section%1").arg(folder, 2, 10, QLatin1Char('0'));
            QDir().mkpath(path);
            for (int file = 0; file < cArchiveBenchFilesPerFolder; ++file)
            {
                QByteArray data;
                const int bytes = size(random);
                // Whole words are added until the size is reached or passed, and the write cuts
                // the excess. For a size of 256, data at 254 bytes plus "fader " becomes 260, and
                // left(256) drops the last four.
                while (data.size() < bytes)
                    data += cWords[word(random)];
                QFile out(path + QStringLiteral("/File%1.dat").arg(file, 3, 10, QLatin1Char('0')));
                if (out.open(QIODevice::WriteOnly))
                    out.write(data.left(bytes));
            }
        }
    }

    // Removes the folder with the tree, archives and extracted files when the singleton is
    // destroyed at exit.
    QTemporaryDir mDir;
};

bool RunGnuTar(const QStringList& arguments)
{
    QProcess tar;
    tar.start(QStringLiteral("tar"), arguments);
    // Waits without a time limit. A tar that cannot be started fails the first test; the exit
    // status is tested before the code because a code means nothing after a crash.
    return tar.waitForFinished(-1) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
}

void BM_ArchiveManager_PackGzip(benchmark::State& state)
{
    const cArchiveBenchTree& tree = cArchiveBenchTree::Instance();
    const QString archive = tree.Scratch("manager.tar.gz");
    for (auto _ : state)
        if (!cArchiveManager::ArchiveDirectory(tree.Source(), archive, cArchiveManager::eCompressionGzip, nullptr))
            state.SkipWithError("packing failed");
    // The size of the archive from the last pass, to be read beside the time: a faster pack may
    // simply compress less.
    state.counters["bytes"] = static_cast<double>(QFile(archive).size());
}

// The same without compression: the cost of walking, reading and headers.
void BM_ArchiveManager_PackNone(benchmark::State& state)
{
    const cArchiveBenchTree& tree = cArchiveBenchTree::Instance();
    const QString archive = tree.Scratch("manager.tar");
    for (auto _ : state)
        if (!cArchiveManager::ArchiveDirectory(tree.Source(), archive, cArchiveManager::eCompressionNone, nullptr))
            state.SkipWithError("packing failed");
}

void BM_GnuTar_PackGzip(benchmark::State& state)
{
    const cArchiveBenchTree& tree = cArchiveBenchTree::Instance();
    const QString archive = tree.Scratch("gnutar.tar.gz");
    // With -C the entries are stored relative to the root, as Show/..., not under the temporary
    // path. The time includes starting the process.
    for (auto _ : state)
        if (!RunGnuTar({QStringLiteral("-czf"), archive, QStringLiteral("-C"), tree.Root(), QStringLiteral("Show")}))
            state.SkipWithError("tar failed");
    state.counters["bytes"] = static_cast<double>(QFile(archive).size());
}

void BM_ArchiveManager_ExtractGzip(benchmark::State& state)
{
    const cArchiveBenchTree& tree = cArchiveBenchTree::Instance();
    const QString archive = tree.Scratch("source.tar.gz");
    // Prepared outside the timed loop, and reused if the other extract benchmark has already made
    // it.
    if (!QFile::exists(archive))
        cArchiveManager::ArchiveDirectory(tree.Source(), archive, cArchiveManager::eCompressionGzip, nullptr);
    const QString target = tree.Scratch("manager-out");
    for (auto _ : state)
    {
        // Clearing the previous output is not timed, so each pass extracts into a missing folder
        // rather than over existing files.
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        if (!cArchiveManager::Extract(archive, target))
            state.SkipWithError("extraction failed");
    }
}

void BM_GnuTar_ExtractGzip(benchmark::State& state)
{
    const cArchiveBenchTree& tree = cArchiveBenchTree::Instance();
    const QString archive = tree.Scratch("source.tar.gz");
    if (!QFile::exists(archive))
        cArchiveManager::ArchiveDirectory(tree.Source(), archive, cArchiveManager::eCompressionGzip, nullptr);
    const QString target = tree.Scratch("gnutar-out");
    for (auto _ : state)
    {
        state.PauseTiming();
        QDir(target).removeRecursively();
        // tar does not create the folder named by -C, so it has to exist again after the removal.
        QDir().mkpath(target);
        state.ResumeTiming();
        if (!RunGnuTar({QStringLiteral("-xzf"), archive, QStringLiteral("-C"), target}))
            state.SkipWithError("tar failed");
    }
}
}

// Wall time is used throughout because tar works in a child process, whose CPU time would not show
// in this one's.
BENCHMARK(BM_ArchiveManager_PackGzip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArchiveManager_PackNone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GnuTar_PackGzip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArchiveManager_ExtractGzip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GnuTar_ExtractGzip)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Trace lines from failed runs stay out of the results.
    SetTracePrintStream(stderr);
    // Initialize takes the flags it knows out of argv, so whatever is left for the next check is a
    // mistyped or foreign argument.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
