#pragma once

// The images skinned widgets draw again and again, loaded or painted once:
// the image manager (fixed images of the program's resources, with the fader
// knob and texture caches) and the rotary knob sets in eight colours and
// five standard sizes.

#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"

#include <QImage>
#include <QMutex>
#include <QSize>

#include <atomic>

struct sAffinePotImages;

class cFaderImages
{
public:
    static constexpr int cImageCount = 15;
    cFaderImages();
    virtual ~cFaderImages() = default;

    // In the order of the graphic-EQ fader styles.
    QImage mImages[cImageCount];
};

// The large textures, each decoded when first drawn and kept: a screen
// never shown costs none of them.
class cTextureImages
{
public:
    static constexpr int cImageCount = 10;
    cTextureImages();
    virtual ~cTextureImages() = default;

    // Any thread. A null image for an index outside the table.
    const QImage& Image(int index);
    bool IsDecoded(int index);

private:
    QMutex mMutex;
    bool mDecoded[cImageCount] = {};
    QImage mImages[cImageCount];
};

class cImageManager
{
public:
    static constexpr int cImageCount = 17;

    // Any thread: created on first use and published whole.
    static cImageManager* Instance();
    static void DeleteInstance();

    virtual ~cImageManager();

    cFaderImages* mFaderImages;
    cTextureImages* mTextureImages;
    QImage mImages[cImageCount];

private:
    cImageManager();

    static std::atomic<cImageManager*> sInstance;
    static QMutex sMutex;
};

// The resource paths, in load order.
extern const char* const gFaderImagePaths[cFaderImages::cImageCount];
extern const char* const gTextureImagePaths[cTextureImages::cImageCount];
extern const char* const gImageManagerPaths[cImageManager::cImageCount];

// GUI thread only. Owns every set it built; widgets given a set keep the
// pointer, so the cache outlives them.
class cRotaryImages
{
public:
    static constexpr int cColourCount = 8;
    static constexpr int cSizeCount = 5;

    cRotaryImages();
    ~cRotaryImages();
    cRotaryImages(const cRotaryImages&) = delete;
    cRotaryImages& operator=(const cRotaryImages&) = delete;

    // Null, with a trace, for a size outside the five standard sizes.
    sAffinePotImages* GetYellowRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetRedRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetBlueRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetGreenRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetMagentaRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetCyanRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetGreyRotary(cRotaryWidget::eStandardRotarySizes size);
    sAffinePotImages* GetWhiteRotary(cRotaryWidget::eStandardRotarySizes size);

    static QSize GetStandardSize(cRotaryWidget::eStandardRotarySizes size);
    static QPoint GetStandardOffset(cRotaryWidget::eStandardRotarySizes size);

private:
    sAffinePotImages* GetRotary(int colour, cRotaryWidget::eStandardRotarySizes size);

    sAffinePotImages* mSets[cColourCount * cSizeCount];
};
