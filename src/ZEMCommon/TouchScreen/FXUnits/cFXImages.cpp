/*
 * Fills the catalogue of effect-panel pictures from Qt resources on demand. The header's lists are
 * expanded here into getters: single pictures go through LoadPicture, which fills a slot under a
 * lock, while image sets are built once without a lock and kept until the destructor. Sets that
 * need their own build steps, and the empty unit's back panels, are written out by hand. Lookups
 * by unit type call the picture getters through a table of member pointers, and the logo lookup
 * raises a per-thread flag so that they may run off the GUI thread. SharedPixmap turns a finished
 * picture into one pixmap for its callers.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMultiLEDWidget.h"
#include "QtGUIComponents/Widgets/Meters/cVUMeterWidget.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXPanelConstants.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXTapNoteWidget.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <initializer_list>
#include <iterator>
#include <vector>

// The stand-in pictures are compiled into this library; outside any
// namespace, as the resource initialiser asks.
static void InitFXImageResources()
{
    // The argument is the name of the resource collection, not a path prefix. When a library is
    // linked statically, the linker can leave out resource data that nothing refers to; this call
    // is that reference.
    Q_INIT_RESOURCE(FXImages);
}

namespace FXImagesCatalogue
{
// The catalogue is the GUI thread's, except for GetFXUnitLogo, which the QML
// image thread may call too: that thread is inside it while this is set.
thread_local bool tInLogoLookup = false;

// Passes in three cases: this thread is inside a logo lookup, there is no application object, or
// this is the thread the application object lives in. Q_ASSERT checks nothing when QT_NO_DEBUG is
// defined, so callers have to keep the rule themselves in such builds.
void AssertGuiThread()
{
    Q_ASSERT(tInLogoLookup || !QCoreApplication::instance() ||
             QThread::currentThread() == QCoreApplication::instance()->thread());
}

// Guards every picture slot: a logo may be filled in from the image thread
// while the GUI thread reads another getter of the same picture.
QMutex& PictureLock()
{
    // Constructed at first use, and one for the whole process, so it outlives each catalogue. It
    // is not recursive: code that holds it must not call a picture getter, which would lock it a
    // second time and hang.
    static QMutex mutex;
    return mutex;
}

// Raises tInLogoLookup for as long as the object lives, so an early return lowers it too. The
// destructor sets false instead of restoring the former value, so lookups must not be nested: the
// end of an inner one would also end the outer one's permission.
struct sLogoLookup
{
    sLogoLookup() { tInLogoLookup = true; }
    ~sLogoLookup() { tInLogoLookup = false; }
    // A copy's destructor would lower the flag while the first object still needs it.
    sLogoLookup(const sLogoLookup&) = delete;
    sLogoLookup& operator=(const sLogoLookup&) = delete;
};

// Up and down pixmap of each state from the files, in state order; the
// disabled ones from their file or from the up ones.
cSwitchImages* BuildSwitch(int states, const char* disabled, std::initializer_list<const char*> files)
{
    auto* set = new cSwitchImages(UBYTE(states));
    // Counts files, two per state. With files a, b, c, d and two states, n = 2 puts c into state 1
    // as its up picture and n = 3 puts d there as its down picture, so the list has to hold twice
    // as many files as there are states.
    int n = 0;
    for (const char* file : files)
    {
        set->SetPixmapFromFile(UBYTE(n / 2),
                               n % 2 == 0 ? cSwitchImages::DISPLAY_STATE_UP : cSwitchImages::DISPLAY_STATE_DOWN, file);
        ++n;
    }
    // One disabled file serves all states. The other branch has to come after the loop above,
    // because it works from the up pixmaps set there.
    if (disabled)
        for (int s = 0; s < states; ++s)
            set->SetPixmapFromFile(UBYTE(s), cSwitchImages::DISPLAY_STATE_DISABLED, disabled);
    else
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(set);
    return set;
}

// The notes of a tap-note set: the state's file, and its limit file where
// it has one of its own.
struct sTapNote
{
    const char* mNormal;
    const char* mLimit; // null: the normal picture
};
// The row number is the index under which BuildTapNotes passes a note on, so the order matters.
// Rows 0 to 6 and row 14 use one picture for both cases; rows 7 to 13 (H to N) have a limit
// picture.
constexpr sTapNote cTapNotes[] = {
    {"A-1-16t.png", nullptr},          {"B-1-16.png", nullptr},     {"C-1-8t.png", nullptr},
    {"D-1-16dot.png", nullptr},        {"E-1-8.png", nullptr},      {"F-1-4t.png", nullptr},
    {"G-1-8dot.png", nullptr},         {"H-1-4.png", "HM-1-4.png"}, {"I-1-2t.png", "IM-1-2t.png"},
    {"J-1-4dot.png", "JM-1-4dot.png"}, {"K-1-2.png", "KM-1-2.png"}, {"L-1t.png", "LM-1t.png"},
    {"M-1-2dot.png", "MM-1-2dot.png"}, {"N-1.png", "NM-1.png"},     {"O-1dot.png", nullptr},
};
// Taken from the table, so a new row also enlarges the arrays and the count given to the widget's
// images.
constexpr int cTapNoteStates = int(sizeof(cTapNotes) / sizeof(cTapNotes[0]));

cFXTapNoteWidgetImages* BuildTapNotes(const char* folder)
{
    const QString base = QString::fromLatin1(folder);
    QString normal[cTapNoteStates];
    QString limit[cTapNoteStates];
    for (int i = 0; i < cTapNoteStates; ++i)
    {
        normal[i] = base + QLatin1String(cTapNotes[i].mNormal);
        // Each limit entry ends up with a path: row 0 has no limit file and repeats A-1-16t.png,
        // while row 7 gets HM-1-4.png.
        limit[i] = cTapNotes[i].mLimit ? base + QLatin1String(cTapNotes[i].mLimit) : normal[i];
    }
    // Just the overlay is opened here; the notes are handed over as paths, not as pictures.
    return new cFXTapNoteWidgetImages(cTapNoteStates, QPixmap(base + QStringLiteral("overlay.png")), normal, limit,
                                      true);
}

// The gated verb selector's LEDs, top to bottom.
constexpr QPoint cGatedVerbLEDs[] = {{25, 5}, {25, 22}, {25, 39}};
// Both the number of switch states and the number of LEDs, since each state lights the LED of the
// same number. It has to match the length of cGatedVerbLEDs, which is indexed with it.
constexpr int cGatedVerbStates = 3;

// The transient designer's LED bands: each from its threshold up.
struct sBand
{
    const char* mFile;
    short mThreshold;
};
// Thresholds rise from row to row, and the row number becomes the index given to AddTransition. A
// level of -5000 lies between -7680 and -3840, so it belongs to the second band, Led_Green_On.png.
constexpr sBand cTransientBands[] = {{FX_FOLDER_TRANS "Led_Green_Off.png", -25600},
                                     {FX_FOLDER_TRANS "Led_Green_On.png", -7680},
                                     {FX_FOLDER_TRANS "Led_Yellow_On.png", -3840},
                                     {FX_FOLDER_TRANS "Led_Orange_On.png", -2560}};

// Pulsing LEDs fade over this many frames.
constexpr UWORD cPulsingFrames = 40;

// The getters by unit type; a type of none is traced.
using tImageGetter = QImage (cFXImages::*)();
// One row of the type table. The pointers are to non-const members, because a getter may fill its
// slot, and each lookup tests its pointer for null before calling through it.
struct sTypeImages
{
    tImageGetter mLogo;
    tImageGetter mOff;
    tImageGetter mOn;
};
constexpr sTypeImages cNone{nullptr, nullptr, nullptr};
// The tremolo, the gated resonator, the speaker matrix and the overdrive,
// which the factory library offers but which have no artwork of their own:
// the empty rack's labels, as an unknown type gets, but no fault to trace.
constexpr sTypeImages cNoArtwork{&cFXImages::GetNullUnitLabelOn, &cFXImages::GetNullUnitLabelOff,
                                 &cFXImages::GetNullUnitLabelOn};
// Indexed directly by eFXUnitType, so rows must stay in the order of that enum. Position 14 has no
// logo of its own and uses its "on" label instead; positions 2, 7 and 22 share one set of
// pictures; position 30 is the one that gets traced. Too many rows do not compile, but too few
// leave null pointers at the end, which act like cNone.
constexpr sTypeImages cTypeImages[FX_NUM_UNIT_TYPES] = {
    {&cFXImages::GetNullUnitLogo, &cFXImages::GetNullUnitLabelOff, &cFXImages::GetNullUnitLabelOn},
    {&cFXImages::GetTQR1Logo, &cFXImages::GetTQR1ButtonOFF, &cFXImages::GetTQR1ButtonON},
    {&cFXImages::GetDDSubTsLogo, &cFXImages::GetDDSubTsButtonOFF, &cFXImages::GetDDSubTsButtonON},
    {&cFXImages::GetModulatorFlangerLogo, &cFXImages::GetModulatorFlangerButtonOFF,
     &cFXImages::GetModulatorFlangerButtonON},
    {&cFXImages::GetModulatorChorusLogo, &cFXImages::GetModulatorChorusButtonOFF,
     &cFXImages::GetModulatorChorusButtonON},
    {&cFXImages::GetModulatorDoublerLogo, &cFXImages::GetModulatorDoublerButtonOFF,
     &cFXImages::GetModulatorDoublerButtonON},
    cNoArtwork,
    {&cFXImages::GetDDSubTsLogo, &cFXImages::GetDDSubTsButtonOFF, &cFXImages::GetDDSubTsButtonON},
    {&cFXImages::GetModulatorSymphLogo, &cFXImages::GetModulatorSymphButtonOFF, &cFXImages::GetModulatorSymphButtonON},
    {&cFXImages::GetSubHarmonicLogo, &cFXImages::GetSubHarmonicButtonOFF, &cFXImages::GetSubHarmonicButtonON},
    {&cFXImages::GetGatedVerbLogo, &cFXImages::GetGatedVerbButtonOFF, &cFXImages::GetGatedVerbButtonON},
    cNoArtwork,
    {&cFXImages::GetModulatorPhaserLogo, &cFXImages::GetModulatorPhaserButtonOFF,
     &cFXImages::GetModulatorPhaserButtonON},
    cNoArtwork,
    {&cFXImages::GetFXVersion3FXUnitLabelTextOn, &cFXImages::GetFXVersion3FXUnitLabelTextOff,
     &cFXImages::GetFXVersion3FXUnitLabelTextOn},
    {&cFXImages::GetSDRAMTestLogo, &cFXImages::GetSDRAMTestButtonOFF, &cFXImages::GetSDRAMTestButtonON},
    {&cFXImages::GetSDRAMTestV2Logo, &cFXImages::GetSDRAMTestV2ButtonOFF, &cFXImages::GetSDRAMTestV2ButtonON},
    {&cFXImages::GetSDRAMTestV3Logo, &cFXImages::GetSDRAMTestV3ButtonOFF, &cFXImages::GetSDRAMTestV3ButtonON},
    {&cFXImages::GetSDRAMTestV4Logo, &cFXImages::GetSDRAMTestV4ButtonOFF, &cFXImages::GetSDRAMTestV4ButtonON},
    {&cFXImages::GetVocalShiftLogo, &cFXImages::GetVocalShiftButtonOFF, &cFXImages::GetVocalShiftButtonON},
    {&cFXImages::GetPitchDoublerLogo, &cFXImages::GetPitchDoublerButtonOFF, &cFXImages::GetPitchDoublerButtonON},
    {&cFXImages::GetDeEsserLogo, &cFXImages::GetDeEsserButtonOFF, &cFXImages::GetDeEsserButtonON},
    {&cFXImages::GetDDSubTsLogo, &cFXImages::GetDDSubTsButtonOFF, &cFXImages::GetDDSubTsButtonON},
    {&cFXImages::GetRotarySpeakerLogo, &cFXImages::GetRotarySpeakerButtonOFF, &cFXImages::GetRotarySpeakerButtonON},
    {&cFXImages::GetTransientLogo, &cFXImages::GetTransientButtonOFF, &cFXImages::GetTransientButtonON},
    {&cFXImages::GetDynamicEQLogo, &cFXImages::GetDynamicEQButtonOFF, &cFXImages::GetDynamicEQButtonON},
    {&cFXImages::GetMultiBCompFourLogo, &cFXImages::GetMultiBCompFourButtonOFF, &cFXImages::GetMultiBCompFourButtonON},
    {&cFXImages::GetMultiBCompThreeLogo, &cFXImages::GetMultiBCompThreeButtonOFF,
     &cFXImages::GetMultiBCompThreeButtonON},
    cNoArtwork,
    {&cFXImages::GetDistortionLogo, &cFXImages::GetDistortionButtonOFF, &cFXImages::GetDistortionButtonON},
    cNone,
    {&cFXImages::GetTapeDelayLogo, &cFXImages::GetTapeDelayButtonOFF, &cFXImages::GetTapeDelayButtonON},
    {&cFXImages::GetBucketBrigadeLogo, &cFXImages::GetBucketBrigadeButtonOFF, &cFXImages::GetBucketBrigadeButtonON},
    {&cFXImages::GetBeatDelayLogo, &cFXImages::GetBeatDelayButtonOFF, &cFXImages::GetBeatDelayButtonON},
    {&cFXImages::GetEchoLogo, &cFXImages::GetEchoButtonOFF, &cFXImages::GetEchoButtonON},
    {&cFXImages::GetDimensionLogo, &cFXImages::GetDimensionButtonOFF, &cFXImages::GetDimensionButtonON},
};

// Values outside the table, negative ones included, yield cNone, so callers need no range check of
// their own. The reference is to static data and stays valid.
const sTypeImages& TypeImages(eFXUnitType type)
{
    return int(type) >= 0 && int(type) < FX_NUM_UNIT_TYPES ? cTypeImages[type] : cNone;
}
// Whether every pixel of a picture with an alpha channel is fully opaque.
bool EveryPixelOpaque(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
    {
        // Going row by row allows for the bytes per line that the image uses, and constScanLine
        // does not detach shared pixels. The cast needs 32-bit pixels, which Load makes sure of by
        // testing for Format_ARGB32 first.
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}
} // namespace FXImagesCatalogue

cFXImages::cFXImages()
{
    InitFXImageResources();
}

// Lives here and not in the header because delete needs the complete types, which the widget
// headers included above provide. Sets that were never asked for are still null, and deleting null
// does nothing. Pictures and shared pixmaps release themselves.
cFXImages::~cFXImages()
{
#define FX_IMAGE_DELETE(getter, ...) delete m##getter;
    FX_IMAGE_KNOBS(FX_IMAGE_DELETE)
    FX_IMAGE_SWITCHES(FX_IMAGE_DELETE)
    FX_IMAGE_VALUE_BOXES(FX_IMAGE_DELETE)
    FX_IMAGE_METERS(FX_IMAGE_DELETE)
    FX_IMAGE_LEDS(FX_IMAGE_DELETE)
    FX_IMAGE_PULSING_LEDS(FX_IMAGE_DELETE)
    FX_IMAGE_TAP_NOTES(FX_IMAGE_DELETE)
#undef FX_IMAGE_DELETE
    delete mGetGatedVerbSwitch;
    delete mGetTransientMultiLED;
    delete mGetEchoVUImages;
}

// Reads a file with no caching and no lock. A file that can't be read gives a null picture, whose
// format is not ARGB32, so the pixel test is skipped for it.
QImage cFXImages::Load(const char* path)
{
    QImage picture(QString::fromLatin1(path));
    // An opaque picture is kept in the form a pixmap of it takes, the same
    // pixels without an alpha channel: a panel's pixmap made from it then
    // shares the catalogue's pixels instead of holding a copy of its own.
    if (picture.format() == QImage::Format_ARGB32 && FXImagesCatalogue::EveryPixelOpaque(picture))
        picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

QImage cFXImages::LoadPicture(QImage& slot, const char* path)
{
    FXImagesCatalogue::AssertGuiThread();
    // Held over both the test and the load, so two threads asking for the same logo can't write
    // the slot at once.
    QMutexLocker lock(&FXImagesCatalogue::PictureLock());
    // A missing file leaves the slot null, so the next call tries again.
    if (slot.isNull())
        slot = Load(path);
    // The returned copy is made before the lock is released, so no other thread can be assigning
    // the slot meanwhile.
    return slot;
}

#define FX_IMAGE_DEFINE_PICTURE(getter, file)                                                                          \
    QImage cFXImages::getter()                                                                                         \
    {                                                                                                                  \
        return LoadPicture(m##getter, file);                                                                           \
    }
// Builds the set at the first call and returns the same pointer afterwards. The expression comes
// in as variadic arguments because braces do not protect commas from the preprocessor:
// sLEDImages{Load(off), Load(on)} arrives as two arguments and is joined again. There is no lock,
// so these getters belong to the GUI thread.
#define FX_IMAGE_DEFINE_RECORD(type, getter, ...)                                                                      \
    type* cFXImages::getter()                                                                                          \
    {                                                                                                                  \
        FXImagesCatalogue::AssertGuiThread();                                                                          \
        if (!m##getter)                                                                                                \
            m##getter = __VA_ARGS__;                                                                                   \
        return m##getter;                                                                                              \
    }
// Each knob reads its four files for itself, so a file named twice in a row is loaded twice.
#define FX_IMAGE_DEFINE_KNOB(getter, off, on, disabled, pointer, steps, angle, marginX, marginY, degrees)              \
    FX_IMAGE_DEFINE_RECORD(sAffinePotImages, getter,                                                                   \
                           new sAffinePotImages(Load(off), Load(on), Load(disabled), Load(pointer), steps, angle,      \
                                                marginX, marginY, degrees))
#define FX_IMAGE_DEFINE_SWITCH(getter, states, disabled, ...)                                                          \
    FX_IMAGE_DEFINE_RECORD(cSwitchImages, getter, FXImagesCatalogue::BuildSwitch(states, disabled, {__VA_ARGS__}))
#define FX_IMAGE_DEFINE_VALUE_BOX(getter, normal, active, disabled)                                                    \
    FX_IMAGE_DEFINE_RECORD(sValueWidgetImages, getter,                                                                 \
                           new sValueWidgetImages{Load(normal), Load(active), Load(disabled)})
#define FX_IMAGE_DEFINE_METER(getter, off, on)                                                                         \
    FX_IMAGE_DEFINE_RECORD(sMeterWidgetImages, getter, new sMeterWidgetImages{Load(off), Load(on)})
#define FX_IMAGE_DEFINE_LED(getter, off, on)                                                                           \
    FX_IMAGE_DEFINE_RECORD(sLEDImages, getter, new sLEDImages{Load(off), Load(on)})
#define FX_IMAGE_DEFINE_PULSING_LED(getter, off, on)                                                                   \
    FX_IMAGE_DEFINE_RECORD(sPulsingLEDImages, getter,                                                                  \
                           new sPulsingLEDImages(Load(off), Load(on), FXImagesCatalogue::cPulsingFrames))
#define FX_IMAGE_DEFINE_TAP_NOTES(getter, folder)                                                                      \
    FX_IMAGE_DEFINE_RECORD(cFXTapNoteWidgetImages, getter, FXImagesCatalogue::BuildTapNotes(folder))

// A row such as P(GetTQR1Logo, file) becomes the body of cFXImages::GetTQR1Logo, which fills
// mGetTQR1Logo.
FX_IMAGE_PICTURES(FX_IMAGE_DEFINE_PICTURE)
FX_IMAGE_KNOBS(FX_IMAGE_DEFINE_KNOB)
FX_IMAGE_SWITCHES(FX_IMAGE_DEFINE_SWITCH)
FX_IMAGE_VALUE_BOXES(FX_IMAGE_DEFINE_VALUE_BOX)
FX_IMAGE_METERS(FX_IMAGE_DEFINE_METER)
FX_IMAGE_LEDS(FX_IMAGE_DEFINE_LED)
FX_IMAGE_PULSING_LEDS(FX_IMAGE_DEFINE_PULSING_LED)
FX_IMAGE_TAP_NOTES(FX_IMAGE_DEFINE_TAP_NOTES)

QImage cFXImages::GetNullBackpanelSystemFXBackground()
{
    // The copy shares the faceplate's pixels and its cache key, so SharedPixmap gives one pixmap
    // for both. PictureLock must not be taken here, because GetNullFXUnitBackground takes it.
    if (mGetNullBackpanelSystemFXBackground.isNull())
        mGetNullBackpanelSystemFXBackground = GetNullFXUnitBackground();
    return mGetNullBackpanelSystemFXBackground;
}

QImage cFXImages::GetNullBackpanelInsertFXBackground()
{
    if (mGetNullBackpanelInsertFXBackground.isNull())
        mGetNullBackpanelInsertFXBackground = GetNullFXUnitBackground();
    return mGetNullBackpanelInsertFXBackground;
}

QImage cFXImages::GetNullBackpanelExpandedIOBackground()
{
    if (mGetNullBackpanelExpandedIOBackground.isNull())
        mGetNullBackpanelExpandedIOBackground = GetNullFXUnitBackground();
    return mGetNullBackpanelExpandedIOBackground;
}

cSwitchImages* cFXImages::GetGatedVerbSwitch()
{
    using namespace FXImagesCatalogue;
    AssertGuiThread();
    if (mGetGatedVerbSwitch)
        return mGetGatedVerbSwitch;
    // The set is stored before it is filled, which works because only the GUI thread gets here.
    mGetGatedVerbSwitch = new cSwitchImages(UBYTE(cGatedVerbStates));
    const QImage bodies[2] = {Load(FX_FOLDER_GV "GV_Switch_UP.png"), Load(FX_FOLDER_GV "GV_Switch_Down.png")};
    const QImage lit = Load(FX_FOLDER_GV "GV_LED_ON.png");
    const QImage unlit = Load(FX_FOLDER_GV "GV_LED_OFF.png");
    for (int state = 0; state < cGatedVerbStates; ++state)
        for (int display = 0; display < 2; ++display)
        {
            // Shares the body's pixels until the painter starts and detaches them, so bodies stays
            // unpainted for the next state. State 1 gets an unlit LED at (25, 5), a lit one at
            // (25, 22) and an unlit one at (25, 39).
            QImage picture = bodies[display];
            // A painter can't be opened on a null picture. The block also ends the painter before
            // the picture is turned into a pixmap below.
            if (!picture.isNull())
            {
                QPainter painter(&picture);
                cDrawingUtility::SetHighQuality(painter);
                for (int led = 0; led < cGatedVerbStates; ++led)
                    painter.drawImage(cGatedVerbLEDs[led], led == state ? lit : unlit);
            }
            // The loop number is cast to the display state, so the order of the two files in
            // bodies has to follow that enum.
            mGetGatedVerbSwitch->SetPixmap(UBYTE(state), cSwitchImages::eDisplayState(display),
                                           QPixmap::fromImage(picture));
        }
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(mGetGatedVerbSwitch);
    return mGetGatedVerbSwitch;
}

sMultiLEDImages* cFXImages::GetTransientMultiLED()
{
    using namespace FXImagesCatalogue;
    AssertGuiThread();
    if (mGetTransientMultiLED)
        return mGetTransientMultiLED;
    mGetTransientMultiLED = new sMultiLEDImages(UBYTE(std::size(cTransientBands)));
    UBYTE index = 0;
    for (const sBand& band : cTransientBands)
        mGetTransientMultiLED->AddTransition(Load(band.mFile), band.mThreshold, index++);
    return mGetTransientMultiLED;
}

sVUMeterImages* cFXImages::GetEchoVUImages()
{
    FXImagesCatalogue::AssertGuiThread();
    if (mGetEchoVUImages)
        return mGetEchoVUImages;
    std::vector<QString> names;
    names.reserve(FXPanelConstants::cEchoVUMeterSteps);
    // File numbers start at 1 and are not padded, so names[0] is VUMeter_1.png.
    for (int i = 1; i <= FXPanelConstants::cEchoVUMeterSteps; ++i)
        names.push_back(QStringLiteral(FX_FOLDER_ECHO "VUMeter/VUMeter_%1.png").arg(i));
    mGetEchoVUImages = new sVUMeterImages(FXPanelConstants::cEchoVUMeterSteps, &ECHO_VU_METER_LOOKUP, names.data());
    return mGetEchoVUImages;
}

QImage cFXImages::GetFXUnitLogo(eFXUnitType type)
{
    // Has to live to the end of the function, since the fallback getter below checks the flag as
    // well.
    const FXImagesCatalogue::sLogoLookup lookup;
    const FXImagesCatalogue::sTypeImages& images = FXImagesCatalogue::TypeImages(type);
    if (images.mLogo)
        return (this->*images.mLogo)();
    KV_ERR("Unandled EFXUnitType: %d", int(type));
    return GetNullUnitLabelOn();
}

// Keyed by QImage::cacheKey, which copies of one picture share and which changes once a copy is
// modified. Entries stay until the catalogue goes, so pass pictures that it keeps, not ones made
// anew for each call.
QPixmap cFXImages::SharedPixmap(const QImage& picture)
{
    FXImagesCatalogue::AssertGuiThread();
    if (picture.isNull())
        return QPixmap();
    // Inserts a null pixmap for an unknown key, which the next lines fill in. Null pictures have
    // returned already and leave no entry.
    QPixmap& shared = mSharedPixmaps[picture.cacheKey()];
    if (shared.isNull())
        shared = QPixmap::fromImage(picture);
    return shared;
}

// Raises no lookup flag, unlike GetFXUnitLogo, so the getter it calls asserts the GUI thread. The
// same holds for GetFXUnitButtonLogoOn.
QImage cFXImages::GetFXUnitButtonLogoOff(eFXUnitType type)
{
    const FXImagesCatalogue::sTypeImages& images = FXImagesCatalogue::TypeImages(type);
    if (images.mOff)
        return (this->*images.mOff)();
    KV_ERR("Unandled EFXUnitType: %d", int(type));
    return GetNullUnitLabelOff();
}

QImage cFXImages::GetFXUnitButtonLogoOn(eFXUnitType type)
{
    const FXImagesCatalogue::sTypeImages& images = FXImagesCatalogue::TypeImages(type);
    if (images.mOn)
        return (this->*images.mOn)();
    KV_ERR("Unandled EFXUnitType: %d", int(type));
    return GetNullUnitLabelOn();
}
