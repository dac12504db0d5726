/*
 * Turns table entries from CompSkinFiles into the images, switch sets, knob sets, LED pairs and
 * needle sequences that the getters hand out. The constructor registers the embedded resources,
 * which has to happen before a getter opens a path under ":/". Each getter tests its own member
 * slot, fills it through Load, BuildSwitch or BuildNeedles when it is still empty, and returns
 * what the slot holds. The getter bodies, the deletes and the count are all expanded from the
 * lists in the header, so they stay in step with the declared members.
 */
#include "TouchScreen/Forms/Processing/Compressor/cCompImages.h"

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompMeterLookups.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinFiles.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QString>

#include <vector>

// The stand-in pictures are compiled into this library; outside any namespace,
// as the resource initialiser asks.
static void InitCompSkinResources()
{
    // When resources sit in a static library, the linker may drop the code that registers them.
    // This call forces the registration, and without it the ":/" paths could fail to open.
    Q_INIT_RESOURCE(CompSkins);
}

namespace CompImagesCache
{
// Expects a Latin-1 path without a leading slash, so "a/b.png" becomes ":/a/b.png", the form in
// which Qt looks a file up among the compiled-in resources.
QString ResourcePath(const char* path)
{
    return QStringLiteral(":/") + QString::fromLatin1(path);
}

// The position of a file in the list is its switch state: {off, on} gives state 0 the first
// picture and state 1 the second. The caller takes ownership of the returned set.
cSwitchImages* BuildSwitch(std::initializer_list<int> files)
{
    // The state count is narrowed to UBYTE, so a list must stay within 255 files; those in the
    // header have two or three.
    auto* set = new cSwitchImages(UBYTE(files.size()));
    UBYTE state = 0;
    for (int file : files)
    {
        // The byte array needs a name because constData() points into it, and both calls below use
        // that pointer.
        const QByteArray path = ResourcePath(CompSkinFiles::cFiles[file].mPath).toLatin1();
        set->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_UP, path.constData());
        // Up and down get the same picture, so pressing the switch does not alter its look; only a
        // change of state does.
        set->SetPixmapFromFile(state, cSwitchImages::DISPLAY_STATE_DOWN, path.constData());
        ++state;
    }
    // Has to come after the loop, since the disabled pictures are taken from the up pictures set
    // there.
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(set);
    return set;
}

// File names count from 1 while the loop counts from 0: three frames give prefix_1.png,
// prefix_2.png and prefix_3.png, in that order. The lookup is handed on by address, and the caller
// owns the result.
sVUMeterImages* BuildNeedles(int set, cVUMeterLookup& lookup)
{
    const CompSkinFiles::sNeedles& needles = CompSkinFiles::cNeedleSets[set];
    std::vector<QString> names;
    names.reserve(std::size_t(needles.mFrames));
    for (int frame = 0; frame < needles.mFrames; ++frame)
        names.push_back(ResourcePath(needles.mPrefix) + QStringLiteral("_%1.png").arg(frame + 1));
    // data() is valid only until names goes out of scope at this return, so the array serves the
    // constructor call alone.
    return new sVUMeterImages(needles.mFrames, &lookup, names.data());
}
} // namespace CompImagesCache

cCompImages::cCompImages()
{
    InitCompSkinResources();
}

// Frees the sets, so pointers obtained from the getters must no longer be used afterwards.
// Deleting needs the complete types, which the widget headers included above supply.
cCompImages::~cCompImages()
{
// A set that was never asked for is still null, and deleting null does nothing. The picture list
// is left out because QImage members release themselves.
#define COMP_IMAGE_DELETE(getter, ...) delete m##getter;
    COMP_IMAGE_SWITCHES(COMP_IMAGE_DELETE)
    COMP_IMAGE_KNOBS(COMP_IMAGE_DELETE)
    COMP_IMAGE_LEDS(COMP_IMAGE_DELETE)
    COMP_IMAGE_NEEDLES(COMP_IMAGE_DELETE)
#undef COMP_IMAGE_DELETE
}

// Each list entry expands to one ++count, so the LED list adds 4 and the needle list 5. A new kind
// of list has to be added here too, or its getters go uncounted.
int cCompImages::GetterCount()
{
    int count = 0;
#define COMP_IMAGE_COUNT(getter, ...) ++count;
    COMP_IMAGE_PICTURES(COMP_IMAGE_COUNT)
    COMP_IMAGE_SWITCHES(COMP_IMAGE_COUNT)
    COMP_IMAGE_KNOBS(COMP_IMAGE_COUNT)
    COMP_IMAGE_LEDS(COMP_IMAGE_COUNT)
    COMP_IMAGE_NEEDLES(COMP_IMAGE_COUNT)
#undef COMP_IMAGE_COUNT
    return count;
}

// The number must be a valid index into cFiles. A file that cannot be read gives a null QImage,
// not an error.
QImage cCompImages::Load(int file)
{
    return QImage(CompImagesCache::ResourcePath(CompSkinFiles::cFiles[file].mPath));
}

QImage cCompImages::LoadPicture(QImage& slot, int file)
{
    // A missing file leaves the slot null, so the next call tries again.
    if (slot.isNull())
        slot = Load(file);
    // The copy shares its pixels with the slot until someone writes to it; painting on it then
    // detaches it and leaves the cached picture as it was.
    return slot;
}

// P(GetDuckerLogo, DuckerLogo) becomes GetDuckerLogo(), which calls LoadPicture(mGetDuckerLogo,
// CompSkinFiles::DuckerLogo).
#define COMP_IMAGE_DEFINE_PICTURE(getter, file)                                                                        \
    QImage cCompImages::getter()                                                                                       \
    {                                                                                                                  \
        return LoadPicture(m##getter, CompSkinFiles::file);                                                            \
    }
// The files arrive as one variable-length argument, which the macro cannot prefix name by name,
// hence the using directive inside the block. The number of states follows from the length of that
// list.
#define COMP_IMAGE_DEFINE_SWITCH(getter, count, ...)                                                                   \
    cSwitchImages* cCompImages::getter()                                                                               \
    {                                                                                                                  \
        if (!m##getter)                                                                                                \
        {                                                                                                              \
            using namespace CompSkinFiles;                                                                             \
            m##getter = CompImagesCache::BuildSwitch({__VA_ARGS__});                                                   \
        }                                                                                                              \
        return m##getter;                                                                                              \
    }
// The off picture is loaded once and fills both the first and the third image argument. Each
// getter builds its own set, even where two knobs name the same files.
#define COMP_IMAGE_DEFINE_KNOB(getter, off, on, pointer, steps, start, degrees)                                        \
    sAffinePotImages* cCompImages::getter()                                                                            \
    {                                                                                                                  \
        if (!m##getter)                                                                                                \
        {                                                                                                              \
            const QImage offImage = Load(CompSkinFiles::off);                                                          \
            m##getter = new sAffinePotImages(offImage, Load(CompSkinFiles::on), offImage,                              \
                                             Load(CompSkinFiles::pointer), steps, start, 0, 0, degrees);               \
        }                                                                                                              \
        return m##getter;                                                                                              \
    }
// The braces fill the struct in member order, so off has to stay ahead of on.
#define COMP_IMAGE_DEFINE_LED(getter, off, on)                                                                         \
    sLEDImages* cCompImages::getter()                                                                                  \
    {                                                                                                                  \
        if (!m##getter)                                                                                                \
            m##getter = new sLEDImages{Load(CompSkinFiles::off), Load(CompSkinFiles::on)};                             \
        return m##getter;                                                                                              \
    }
// The set name is qualified with CompSkinFiles, but the lookup is pasted as written and so must be
// visible here without a qualifier.
#define COMP_IMAGE_DEFINE_NEEDLES(getter, set, lookup)                                                                 \
    sVUMeterImages* cCompImages::getter()                                                                              \
    {                                                                                                                  \
        if (!m##getter)                                                                                                \
            m##getter = CompImagesCache::BuildNeedles(CompSkinFiles::set, lookup);                                     \
        return m##getter;                                                                                              \
    }

// The same lists that declare the getters define them here, so an entry cannot end up declared
// without a body.
COMP_IMAGE_PICTURES(COMP_IMAGE_DEFINE_PICTURE)
COMP_IMAGE_SWITCHES(COMP_IMAGE_DEFINE_SWITCH)
COMP_IMAGE_KNOBS(COMP_IMAGE_DEFINE_KNOB)
COMP_IMAGE_LEDS(COMP_IMAGE_DEFINE_LED)
COMP_IMAGE_NEEDLES(COMP_IMAGE_DEFINE_NEEDLES)
