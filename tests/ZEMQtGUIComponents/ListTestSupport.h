#pragma once

// Shared by the list painter and scene list box tests: a scene client and a
// preferences client to read from, graphics that give every list background
// and icon style a colour of its own and record what was asked, and the
// touch-screen fonts at scale 1.

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "FormTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Forms/iUIPreferencesClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QMap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ListTest
{
class cStandInSceneClient : public iUISceneClient
{
public:
    struct sScene
    {
        QString mName;
        UWORD mCrossFadeTime = 0;
        bool mData[2] = {false, false};
        bool mLocked[2] = {false, false};
        bool mFilters[2] = {false, false};
        bool mEmbedded[2] = {false, false};
        sCrossFadeProgress mProgress;
    };

    bool GetPreviewModeStatus() const override { return false; }
    UBYTE GetRemoteSceneUpdateStatus() const override { return cNoRemoteSceneUpdate; }
    QString GetSceneName(UWORD scene) const override { return At(scene).mName; }
    UWORD GetCrossFadeTime(UWORD scene) const override { return At(scene).mCrossFadeTime; }
    bool GetSceneExistsWithData(eSide side, UWORD scene) const override { return At(scene).mData[side]; }
    bool GetSceneLocked(eSide side, UWORD scene) const override { return At(scene).mLocked[side]; }
    bool GetSceneHasFilters(eSide side, UWORD scene) const override { return At(scene).mFilters[side]; }
    bool GetSceneHasEmbeddedRecalls(eSide side, UWORD scene) const override { return At(scene).mEmbedded[side]; }
    sCrossFadeProgress GetCrossFadeProgress(UWORD scene) const override { return At(scene).mProgress; }
    UWORD GetLastSceneRecalled() const override { return mLastRecalled; }
    QSet<UWORD> GetScenesChosenForUpdate() const override { return mChosenForUpdate; }

    QMap<UWORD, sScene> mScenes;
    UWORD mLastRecalled = NO_SCENE;
    QSet<UWORD> mChosenForUpdate;
    // Questions about an index of no scene.
    mutable int mOutOfRange = 0;

private:
    sScene At(UWORD scene) const
    {
        if (scene >= MAX_SCENES)
            ++mOutOfRange;
        return mScenes.value(scene);
    }
};

class cStandInPreferencesClient : public iUIPreferencesClient
{
public:
    bool GetSceneGoOnTouch() const override { return mGoOnTouch; }
    void Set(bool on)
    {
        mGoOnTouch = on;
        emit SceneGoOnTouchChange(on);
    }
    bool mGoOnTouch = false;
};

// Opaque flat pixmaps: list backgrounds and icons by style, the rest grey.
class cStyleColourGraphics : public FormTest::cFlatGraphics
{
public:
    QColor ColourOf(const std::string& operation, const QString& style) const override
    {
        return ColourFor(operation, style);
    }

    static QColor ColourFor(const std::string& operation, const QString& style)
    {
        static const QHash<QString, QColor> backgrounds = {
            {"DEFAULT", QColor(40, 40, 40)},
            {"TFTACTIVE", QColor(45, 45, 60)},
            {"SELECTED", QColor(50, 60, 50)},
            {"TOUCHED", QColor(200, 200, 200)},
            {"INACTIVE", QColor(20, 20, 20)},
            {"SELECTED NEXT", QColor(0, 120, 200)},
            {"SELECTED STORE", QColor(220, 220, 40)},
            {"TFTACTIVE NEXT", QColor(0, 200, 200)},
            {"NEXT", QColor(40, 90, 220)},
            {"SELECTED SPECIAL", QColor(220, 120, 0)},
            {"TFTACTIVE SPECIAL", QColor(230, 60, 60)},
            {"SELECTED NEXT SPECIAL", QColor(160, 0, 160)},
            {"NEXT SPECIAL TFTACTIVE", QColor(90, 0, 60)},
        };
        static const QHash<QString, QColor> icons = {
            {"TICK_LIST", QColor(0, 255, 0)},
            {"LOCK_LIST", QColor(255, 0, 0)},
            {"FILTER_LIST", QColor(0, 0, 255)},
            {"CROSSFADE", QColor(255, 255, 0)},
            {"EMBEDDED_RECALL_LIST", QColor(255, 0, 255)},
            {"LAST_RECALLED", QColor(0, 255, 255)},
            {"UPDATING", QColor(255, 128, 0)},
            {"DELETE_BUTTON", QColor(128, 0, 0)},
            {"FACTORY", QColor(10, 100, 10)},
            {"USER", QColor(100, 10, 10)},
            {"USB", QColor(10, 10, 100)},
        };
        if (operation == "GetListboxItemBackground")
            return backgrounds.value(style, QColor(70, 70, 70));
        if (operation == "GetIcon")
            return icons.value(style, QColor(128, 128, 128));
        return QColor(30, 30, 30);
    }
};

// Written only when the picture shows something.
inline ::testing::AssertionResult SaveToGallery(const QImage& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("ListGallery"), name);
}

using ColourProbe::Describe;
using ColourProbe::Near;
using ColourProbe::Over;

#define EXPECT_LIST_COLOUR(image, x, y, colour)                                                                        \
    EXPECT_TRUE(::ListTest::Near((image).pixelColor(x, y), colour))                                                    \
        << "at (" << (x) << ", " << (y) << ") " << ::ListTest::Describe((image).pixelColor(x, y)) << " expected "      \
        << ::ListTest::Describe(colour)

// The touch-screen fonts, the stand-in clients and the flat graphics behind
// a fresh cache, at scale 1.
class cListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cScreenScaling::SetScalingFactor(1.0);
        ProgramFonts::Start();
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mGraphics;
        mUI.SetSceneClient(&mScenes);
        cUIServices::Attach(&mRoot, &mUI);
        iUIPreferencesClient::SetInstance(&mPreferences);
    }
    void TearDown() override
    {
        iUIPreferencesClient::SetInstance(nullptr);
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        // The touch-screen set goes (other tests clean the fonts beneath
        // it up); the project and widget fonts stay, as other tests leave them.
        ProgramFonts::Stop();
        cProjectFontManager::Init(1.0f);
    }

    cStyleColourGraphics mGraphics;
    cStandInSceneClient mScenes;
    // The stand-in scene client in a services object, and the parent that
    // carries it for the rows a test builds (a list carries it by Attach).
    cUIServices mUI;
    QObject mRoot;
    cStandInPreferencesClient mPreferences;
};
} // namespace ListTest
