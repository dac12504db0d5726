// libFuzzer target for the scene-file reader: arbitrary bytes, read as an
// engine scene (first byte even) or a surface scene (odd), must never read
// or write outside the scene's buffers. A refused file must leave the scene
// exactly as it was; an accepted one must write back to a file that reads
// the same scene.

#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace SceneFileFuzz
{
QByteArray Write(const cScene& scene)
{
    QByteArray bytes;
    if (!SceneFile::WriteScene(scene, bytes))
        std::abort();
    return bytes;
}

template<class tScene>
bool Same(const tScene& a, const tScene& b)
{
    return a.mHeader == b.mHeader && a.mData == b.mData && a.mRecallFilter == b.mRecallFilter;
}

template<class tScene>
void Check(const QByteArray& file)
{
    // A scene with content, so that a partial commit would show.
    tScene scene;
    scene.mHeader.SetName("Before");
    scene.mHeader.mCrossFadeTime = 640;
    const UBYTE status[3] = {1, 2, 3};
    scene.mData.AddRecord("Object", status, 3);
    const tScene before = scene;
    if (!SceneFile::ReadScene(file, scene))
    {
        if (!Same(scene, before))
            std::abort();
        return;
    }
    // Walking and editing records of any data must stay in bounds.
    cSceneData records(scene.mData);
    records.AreRecordsWellFormed();
    records.FindRecord("Object");
    if (SceneRecords::CountEmbeddedSceneRecalls(records) > 0)
        SceneRecords::RemoveEmbeddedSceneRecall(0, records);
    SceneRecords::RemoveAllButPreserveEmbeddedSceneRecalls(records);
    tScene again;
    if (!SceneFile::ReadScene(Write(scene), again) || !Same(again, scene))
        std::abort();

    // The header alone reads from the same bytes without trouble.
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    cSceneHeader header;
    cZEMSceneStorageManager::LoadSceneHeader(0, buffer, header);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static std::FILE* sQuiet = std::fopen("/dev/null", "w");
    SetTracePrintStream(sQuiet);
    if (size == 0)
        return 0;
    const QByteArray file(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if (data[0] & 1)
        SceneFileFuzz::Check<cSurfaceScene>(file);
    else
        SceneFileFuzz::Check<cDedodUriScene>(file);
    return 0;
}
