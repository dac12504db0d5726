/*
 * Loads the project's pictures from Qt resources and keeps them for the painters. cImageManager is
 * a singleton made on first use; it decodes its own images and the fader images at once, while
 * cTextureImages decodes each texture when it is first asked for. cRotaryImages is separate: it
 * builds sets of knob images from cGraphicsFactory's pixmaps, one for each colour and size
 * requested. The path tables are read by position, so their order has to match the indices callers
 * use.
 */
#include "ZEMQtGUIComponents/Graphics/cImageManager.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QMutexLocker>
#include <QPixmap>

// cImageStyles refers to these by number; an entry inserted in the middle would give the later
// skins the wrong knob.
const char* const gFaderImagePaths[cFaderImages::cImageCount] = {
    ":/Faders/Fader_GEQ_Overview_9x4.png",         ":/Faders/Fader_GEQ_FCS960_21x33.png",
    ":/Faders/Fader_GEQ_FCS960_7x12.png",          ":/Faders/Fader_GEQ_dbx2231_21x40.png",
    ":/Faders/Fader_GEQ_dbx2231_14x27.png",        ":/Faders/Fader_GEQ_dbx2231_9x16.png",
    ":/Faders/Fader_GEQ_DN360_21x40.png",          ":/Faders/Fader_GEQ_DN360_14x27.png",
    ":/Faders/Fader_GEQ_DN360_9x16.png",           ":/Faders/Fader_GEQ_MinorityReport_21x30.png",
    ":/Faders/Fader_GEQ_MinorityReport_14x20.png", ":/Faders/Fader_GEQ_MinorityReport_9x16.png",
    ":/Faders/Fader_GEQ_BadScience_21x40.png",     ":/Faders/Fader_GEQ_BadScience_14x27.png",
    ":/Faders/Fader_GEQ_BadScience_9x16.png"};

const char* const gTextureImagePaths[cTextureImages::cImageCount] = {
    ":/Textures/Brushed_Aluminium_800x410.png",
    ":/Textures/Dark_Grey_Vinyl_800x600.png",
    ":/Textures/Dark_Grey_Vinyl_Specular_800x600.png",
    ":/Textures/Green_Vinyl_800x400.png",
    ":/Textures/Black_Foam_30x260.png",
    ":/Textures/Red_Construction_Lines_Tilable_364x364.png",
    ":/Textures/Dark_Reflective_Glass_800x250.png",
    ":/Textures/Dark_Reflective_Glass_130x60.png",
    ":/Textures/Blue_Powder_Coat_760x235.png",
    ":/Textures/Blue_Brushed_Aluminium_800x410.png"};

// The array length is fixed by cImageCount: an extra path doesn't compile, but a missing one
// leaves a null pointer and so a null image.
const char* const gImageManagerPaths[cImageManager::cImageCount] = {
    ":/Sockets/XLR Female.png",   ":/Sockets/XLR Male.png",    ":/Sockets/Phono_white.png",
    ":/Sockets/Phono_red.png",    ":/Sockets/Phono_black.png", ":/Sockets/RJ45.png",
    ":/Sockets/USB.png",          ":/Sockets/USB_Play.png",    ":/Sockets/USB_Rec.png",
    ":/Logos/RTALogo_32x235.png", ":/Logos/GEQConstQLogo.png", ":/Logos/GEQNonConstQLogo.png",
    ":/Logos/GEQDigiQLogo.png",   ":/Logos/GEQHybridLogo.png", ":/RTALED_Off_5x5.png",
    ":/RTALED_On_5x5.png",        ":/Logos/GateDuckerLogo.png"};

cFaderImages::cFaderImages()
{
    // The resources must be registered before the first ":/" path is opened, or the images come
    // out null.
    InitProjectResources();
    for (int i = 0; i < cImageCount; ++i)
        mImages[i] = QImage(QString::fromLatin1(gFaderImagePaths[i]));
}

cTextureImages::cTextureImages()
{
    // Only registers the resources; Image does the decoding.
    InitProjectResources();
}

const QImage& cTextureImages::Image(int index)
{
    // The function returns a reference, so a bad index needs a null image that outlives the call.
    static const QImage none;
    if (index < 0 || index >= cImageCount)
    {
        KV_ERR("No texture %d", index);
        return none;
    }
    // An image once decoded is never assigned again: the reference stays good.
    QMutexLocker lock(&mMutex);
    // A separate flag is used instead of testing for a null image, so a texture that fails to load
    // is tried only once.
    if (!mDecoded[index])
    {
        mImages[index] = QImage(QString::fromLatin1(gTextureImagePaths[index]));
        mDecoded[index] = true;
    }
    return mImages[index];
}

bool cTextureImages::IsDecoded(int index)
{
    // Image may be setting the flag on another thread, so even this read takes the lock.
    QMutexLocker lock(&mMutex);
    // The range is tested first, so a bad index gives false without touching the array.
    return index >= 0 && index < cImageCount && mDecoded[index];
}

std::atomic<cImageManager*> cImageManager::sInstance{nullptr};
QMutex cImageManager::sMutex;

cImageManager::cImageManager()
    : mFaderImages(new cFaderImages)
    , mTextureImages(new cTextureImages)
{
    InitProjectResources();
    for (int i = 0; i < cImageCount; ++i)
        mImages[i] = QImage(QString::fromLatin1(gImageManagerPaths[i]));
}

cImageManager::~cImageManager()
{
    delete mFaderImages;
    delete mTextureImages;
}

cImageManager* cImageManager::Instance()
{
    // Fast path without the lock. The acquire pairs with the release store below, so a thread that
    // sees the pointer also sees the finished object.
    cImageManager* instance = sInstance.load(std::memory_order_acquire);
    if (instance != nullptr)
        return instance;
    QMutexLocker lock(&sMutex);
    // Checked again under the lock, because another thread may have made the instance while this
    // one waited.
    instance = sInstance.load(std::memory_order_acquire);
    if (instance == nullptr)
    {
        // Construction runs with sMutex held, and the mutex is not recursive, so nothing in the
        // constructor may call Instance.
        instance = new cImageManager;
        sInstance.store(instance, std::memory_order_release);
    }
    return instance;
}

void cImageManager::DeleteInstance()
{
    cImageManager* instance = nullptr;
    {
        QMutexLocker lock(&sMutex);
        // The pointer is taken out under the lock and deleted after it is released. Pointers
        // obtained earlier are invalid from then on, and a later Instance call builds a new
        // manager.
        instance = sInstance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete instance;
}

namespace RotaryImageTables
{
// Side length and offset of a square knob in unscaled pixels.
struct sStandardSize
{
    int mPixels;
    int mOffset;
};

sStandardSize Standard(cRotaryWidget::eStandardRotarySizes size)
{
    switch (size)
    {
    case cRotaryWidget::ROTARY_SIZE_80:
        return {80, 0};
    case cRotaryWidget::ROTARY_SIZE_40:
        return {40, 0};
    case cRotaryWidget::ROTARY_SIZE_35:
        return {35, 0};
    case cRotaryWidget::ROTARY_SIZE_20:
        // The pixel size is 24 here, although the enumerator says 20.
        return {24, 0};
    case cRotaryWidget::ROTARY_SIZE_FIFTH:
        // As large as ROTARY_SIZE_35, but the only size with an offset.
        return {35, 3};
    }
    // Reached only by a value outside the enumerators, which is treated like ROTARY_SIZE_40.
    return {40, 0};
}

// The order gives the colour index that GetRotary takes.
const char* const cColourNames[cRotaryImages::cColourCount] = {"YELLOW",  "RED",  "BLUE", "GREEN",
                                                               "MAGENTA", "CYAN", "GREY", "WHITE"};
} // namespace RotaryImageTables

cRotaryImages::cRotaryImages()
    : mSets{}
{
}

cRotaryImages::~cRotaryImages()
{
    // Slots never requested are still null, and deleting null does nothing.
    for (sAffinePotImages* set : mSets)
        delete set;
}

QSize cRotaryImages::GetStandardSize(cRotaryWidget::eStandardRotarySizes size)
{
    // Rounded to whole pixels: ROTARY_SIZE_35 at a factor of 1.5 is 52.5 and becomes 53.
    const int p = qRound(RotaryImageTables::Standard(size).mPixels * cScreenScaling::GetScalingFactor());
    return QSize(p, p);
}

QPoint cRotaryImages::GetStandardOffset(cRotaryWidget::eStandardRotarySizes size)
{
    const int o = qRound(RotaryImageTables::Standard(size).mOffset * cScreenScaling::GetScalingFactor());
    return QPoint(o, o);
}

// Builds a set on its first request and returns the same pointer afterwards. The sets belong to
// this object, so callers must not delete them. A set keeps the scaling factor it was built with.
// The colour must be a valid index into cColourNames; a size out of range gives null.
sAffinePotImages* cRotaryImages::GetRotary(int colour, cRotaryWidget::eStandardRotarySizes size)
{
    const int z = static_cast<int>(size);
    if (z < 0 || z >= cSizeCount)
    {
        KV_ERR("cRotaryImages: no standard rotary size %d", z);
        return nullptr;
    }
    // A reference into the table, so the assignment below fills the cache. Sizes of one colour lie
    // together: with five sizes, colour 1 and z = 2 would use slot 7.
    sAffinePotImages*& slot = mSets[colour * cSizeCount + z];
    if (slot != nullptr)
        return slot;
    const QSize pixels = GetStandardSize(size);
    const QPoint offset = GetStandardOffset(size);
    const QString name = QString::fromLatin1(RotaryImageTables::cColourNames[colour]);
    cGraphicsFactory* cache = cGraphicsFactory::Instance();
    // The state is added to the colour name: colour 0 asks for "YELLOW*OFF*", "YELLOW*ON*" and
    // "YELLOW*DISABLED*". The dial is the same for all colours.
    const QImage off = cache->GetRotary(pixels, name + QStringLiteral("*OFF*")).toImage();
    const QImage on = cache->GetRotary(pixels, name + QStringLiteral("*ON*")).toImage();
    const QImage disabled = cache->GetRotary(pixels, name + QStringLiteral("*DISABLED*")).toImage();
    const QImage dial = cache->GetRotaryDial(pixels, QStringLiteral("DEFAULT")).toImage();
    slot = new sAffinePotImages(off, on, disabled, dial, 135, 225, static_cast<quint16>(offset.x()),
                                static_cast<quint16>(offset.y()), 2);
    return slot;
}

// Defines one getter that ties a colour to its index and leaves the size to the caller.
#define VANTOR_ROTARY_COLOUR(name, index)                                                                              \
    sAffinePotImages* cRotaryImages::name(cRotaryWidget::eStandardRotarySizes size)                                    \
    {                                                                                                                  \
        return GetRotary(index, size);                                                                                 \
    }

// Each number must be the position of that colour in cColourNames, or the getter returns another
// colour's knob.
VANTOR_ROTARY_COLOUR(GetYellowRotary, 0)
VANTOR_ROTARY_COLOUR(GetRedRotary, 1)
VANTOR_ROTARY_COLOUR(GetBlueRotary, 2)
VANTOR_ROTARY_COLOUR(GetGreenRotary, 3)
VANTOR_ROTARY_COLOUR(GetMagentaRotary, 4)
VANTOR_ROTARY_COLOUR(GetCyanRotary, 5)
VANTOR_ROTARY_COLOUR(GetGreyRotary, 6)
VANTOR_ROTARY_COLOUR(GetWhiteRotary, 7)

#undef VANTOR_ROTARY_COLOUR
