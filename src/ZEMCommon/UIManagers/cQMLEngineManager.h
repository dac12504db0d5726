#pragma once

// Owner of the one QML engine shared by every QML view of the program, with
// its incubation controller, image providers and global context properties
// ("_screenScalingFactor" and "_fontScalingFactor" among them). Created on
// first use, deleted once at the end of the run after every QML view is gone.
// GUI thread only; the mutex only makes creation and deletion safe.

#include "QtGUIComponents/qml/iQmlEngineSource.h"

#include <QtGlobal>

#include <atomic>

QT_BEGIN_NAMESPACE
class QQmlEngine;
class QQmlImageProviderBase;
QT_END_NAMESPACE

class cQMLIncubationController;

class cQMLEngineManager : public iQmlEngineSource
{
public:
    static cQMLEngineManager* Instance();
    static void DeleteInstance();
    // Lets the QML widgets create the manager on first use.
    static void InstallAsQmlEngineInitialiser();

    // Where the scaling factors come from (1.0 each until set).
    using tScalingFactorGetter = double (*)();
    static void SetScalingFactorGetters(tScalingFactorGetter screen, tScalingFactorGetter font);

    // The FX unit images ("fximages") and the preamp model images
    // ("processingimages") come from libraries above this one: each makes its
    // provider through a maker set before the engine is built (the engine
    // owns what it makes). A provider without a maker is left out.
    static constexpr char cFXImagesProviderId[] = "fximages";
    static constexpr char cProcessingImagesProviderId[] = "processingimages";
    using tImageProviderMaker = QQmlImageProviderBase* (*)();
    static void SetImageProviderMakers(tImageProviderMaker fxImages, tImageProviderMaker processingImages);
    // The "processingimages" maker alone, leaving the FX one as it is.
    static void SetProcessingImageProviderMaker(tImageProviderMaker processingImages);
    // The "fximages" maker alone, leaving the processing one as it is.
    static void SetFXImageProviderMaker(tImageProviderMaker fxImages);

    ~cQMLEngineManager() override;
    cQMLEngineManager(const cQMLEngineManager&) = delete;
    cQMLEngineManager& operator=(const cQMLEngineManager&) = delete;

    QQmlEngine* GetEngine() const override { return mEngine; }
    cQMLIncubationController* GetIncubationController() const { return mIncubationController; }
    void ReloadScreenScaling() override;

private:
    cQMLEngineManager() = default;
    void Init();
    void CleanUp();

    static std::atomic<cQMLEngineManager*> mInstance;

    QQmlEngine* mEngine = nullptr;
    cQMLIncubationController* mIncubationController = nullptr;
};
