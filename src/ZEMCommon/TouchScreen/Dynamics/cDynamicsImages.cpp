/*
 * Loads the dynamics screens' pictures on demand from Qt resources. The three macro lists of the
 * header are expanded here into getters, and each getter passes its own member slot to a shared
 * helper, which fills the slot if it is empty and returns what it holds. The constructor registers
 * the resources, so the ":/" paths can be opened by the time a getter runs. The destructor walks
 * the same lists to free the sets held by pointer.
 */
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsImages.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <utility>

// The stand-in pictures are compiled into this library; outside any
// namespace, as the resource initialiser asks.
static void InitDynamicsImageResources()
{
    Q_INIT_RESOURCE(DynamicsImages);
}

namespace DynamicsImagesCache
{
using namespace DynamicsImageFiles;
using tState = std::pair<eFile, eFile>;

QImage LoadPicture(QImage& slot, eFile file)
{
    if (slot.isNull())
    {
        QImage loaded(cDynamicsImages::ResourcePath(file));
        slot.swap(loaded);
    }
    return slot;
}

void SetPixmap(cSwitchImages* set, UBYTE state, cSwitchImages::eDisplayState display, eFile file)
{
    // The array must be a named local: constData() points into its bytes, which have to live until
    // the call below returns.
    const QByteArray path = cDynamicsImages::ResourcePath(file).toLatin1();
    set->SetPixmapFromFile(state, display, path.constData());
}

// Each pair in states becomes one switch state, numbered in list order. GetOctiveSlopeSwitch lists
// three pairs, so its set is made for 3 states and Slope18 fills state 1. Reordering a list in the
// header therefore renumbers the states.
cSwitchImages* BuildSwitch(cSwitchImages*& slot, bool disabledFromUpFile, std::initializer_list<tState> states)
{
    if (slot)
        return slot;
    slot = new cSwitchImages(UBYTE(states.size()));
    UBYTE state = 0;
    for (const tState& files : states)
    {
        SetPixmap(slot, state, cSwitchImages::DISPLAY_STATE_UP, files.first);
        SetPixmap(slot, state, cSwitchImages::DISPLAY_STATE_DOWN, files.second);
        if (disabledFromUpFile)
            SetPixmap(slot, state, cSwitchImages::DISPLAY_STATE_DISABLED, files.first);
        ++state;
    }
    // Has to follow the loop, because the disabled pixmaps are derived from up pixmaps that must
    // be loaded by then.
    if (!disabledFromUpFile)
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(slot);
    return slot;
}

// The "connected" file becomes mActive and the "normal" one mInactive. Several lists name one file
// twice, as with MasterTrimOff for both normal and disabled.
sValueWidgetImages* BuildValueBox(sValueWidgetImages*& slot, eFile normal, eFile connected, eFile disabled)
{
    if (slot)
        return slot;
    auto* images = new sValueWidgetImages;
    images->mInactive = QImage(cDynamicsImages::ResourcePath(normal));
    images->mActive = QImage(cDynamicsImages::ResourcePath(connected));
    images->mDisabled = QImage(cDynamicsImages::ResourcePath(disabled));
    slot = images;
    return slot;
}
} // namespace DynamicsImagesCache

cDynamicsImages::cDynamicsImages()
{
    InitDynamicsImageResources();
}

cDynamicsImages::~cDynamicsImages()
{
// Expanding the getter lists again means a set added in the header is freed with no edit here. A
// slot whose getter was never called is still null, and deleting null does nothing. The QImage
// slots clean up after themselves.
#define DYNAMICS_IMAGE_DELETE_SWITCH(getter, disabled, ...) delete m##getter;
#define DYNAMICS_IMAGE_DELETE_VALUE_BOX(getter, normal, connected, disabled) delete m##getter;
    DYNAMICS_IMAGE_SWITCHES(DYNAMICS_IMAGE_DELETE_SWITCH)
    DYNAMICS_IMAGE_VALUE_BOXES(DYNAMICS_IMAGE_DELETE_VALUE_BOX)
#undef DYNAMICS_IMAGE_DELETE_SWITCH
#undef DYNAMICS_IMAGE_DELETE_VALUE_BOX
}

// The enumerator is used directly as the index into cFiles, so the enum and the table must keep
// the same order.
QString cDynamicsImages::ResourcePath(DynamicsImageFiles::eFile file)
{
    return QStringLiteral(":/") + QString::fromLatin1(DynamicsImageFiles::cResourceFolder) +
           QString::fromLatin1(DynamicsImageFiles::cFiles[file].mName);
}

#define DYNAMICS_IMAGE_DEFINE_PICTURE(getter, file)                                                                    \
    QImage cDynamicsImages::getter()                                                                                   \
    {                                                                                                                  \
        return DynamicsImagesCache::LoadPicture(m##getter, DynamicsImageFiles::file);                                  \
    }
// The preprocessor splits a braced pair such as {Slope6, Slope6} at its comma. Taking the states
// as variadic arguments and putting __VA_ARGS__ back between braces restores the list of pairs.
#define DYNAMICS_IMAGE_DEFINE_SWITCH(getter, disabled, ...)                                                            \
    cSwitchImages* cDynamicsImages::getter()                                                                           \
    {                                                                                                                  \
        using namespace DynamicsImageFiles;                                                                            \
        return DynamicsImagesCache::BuildSwitch(m##getter, disabled != 0, {__VA_ARGS__});                              \
    }
#define DYNAMICS_IMAGE_DEFINE_VALUE_BOX(getter, normal, connected, disabled)                                           \
    sValueWidgetImages* cDynamicsImages::getter()                                                                      \
    {                                                                                                                  \
        using namespace DynamicsImageFiles;                                                                            \
        return DynamicsImagesCache::BuildValueBox(m##getter, normal, connected, disabled);                             \
    }
DYNAMICS_IMAGE_PICTURES(DYNAMICS_IMAGE_DEFINE_PICTURE)
DYNAMICS_IMAGE_SWITCHES(DYNAMICS_IMAGE_DEFINE_SWITCH)
DYNAMICS_IMAGE_VALUE_BOXES(DYNAMICS_IMAGE_DEFINE_VALUE_BOX)
#undef DYNAMICS_IMAGE_DEFINE_PICTURE
#undef DYNAMICS_IMAGE_DEFINE_SWITCH
#undef DYNAMICS_IMAGE_DEFINE_VALUE_BOX
