#pragma once

// What the UI manager holder drives of the layers below and beside it,
// through hooks the program sets before the holder is initialised: the texts
// and lists that follow the engine's configuration, and the processing
// panels' image caches. Kept apart from the holder so that the libraries
// that fill them in (the project graphics) need not link the holder.

class cCompImages;
class cFXImages;
class cDynamicsImages;
class cPreampModelImages;
class cRotaryImages;

// The user interface's texts and lists that follow the engine's
// configuration; the holder drives their life cycle. Provided by the layer
// that builds them (cProjectUIUtilityLifeCycle).
class iUIUtilityLifeCycle
{
public:
    virtual ~iUIUtilityLifeCycle() = default;
    virtual void Init() = 0;
    virtual void CleanUp() = 0;
    virtual void InputConfigurationChanged() = 0;
    virtual void MixerConfigurationChanged() = 0;
};

// The image caches of the processing panels, which the holder owns and
// rebuilds. Provided by the layer that builds them.
class iUIImageCaches
{
public:
    virtual ~iUIImageCaches() = default;
    // Makes sure the shared image manager exists.
    virtual void InitImageManager() = 0;
    virtual cRotaryImages* CreateRotaryImages() = 0;
    virtual void DeleteRotaryImages(cRotaryImages* images) = 0;
    // The compressor tab's skin pictures; none where the layer has no
    // compressor tab.
    virtual cCompImages* CreateCompImages() { return nullptr; }
    virtual void DeleteCompImages(cCompImages* /*images*/) {}
    // The valve preamp model's pictures; none unless the layer that builds
    // them provides them.
    virtual cPreampModelImages* CreatePreampModelImages() { return nullptr; }
    virtual void DeletePreampModelImages(cPreampModelImages* /*images*/) {}
    // The FX panels' picture catalogue; none unless the layer that builds
    // it provides it.
    virtual cFXImages* CreateFXImages() { return nullptr; }
    virtual void DeleteFXImages(cFXImages* /*images*/) {}
    // The dynamics screens' pictures; none unless the layer that builds
    // them provides them.
    virtual cDynamicsImages* CreateDynamicsImages() { return nullptr; }
    virtual void DeleteDynamicsImages(cDynamicsImages* /*images*/) {}
};
