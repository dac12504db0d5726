/*
 * Carries requests between the main window's scene and the program window, which is looked up anew
 * for each one. Without a window, reads give defaults and requests are dropped. The scaling
 * factors are kept here and go out through Send(), which holds them back until the scene has
 * completed this object.
 */
#include "ZEMEditor/cProgramWindowBackEnd.h"

#include "ZEMEditor/cProgramServices.h"
#include "KVNet/Core/cTrace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>

QObject* cProgramWindowBackEnd::surfaceQmlBackEnd() const
{
    const iProgramWindow* window = cProgramServices::ProgramWindowFor(this);
    return window ? window->SurfaceQmlBackEnd() : nullptr;
}

qreal cProgramWindowBackEnd::maxButtonSizeMM() const
{
    const iProgramWindow* window = cProgramServices::ProgramWindowFor(this);
    return window ? window->MaxButtonSizeMM() : iProgramWindow::cDefaultMaxButtonSizeMM;
}

void cProgramWindowBackEnd::setWidthScalingFactor(qreal factor)
{
    // Noted before the comparison: a scene that sets 1.0, the initial value, returns early below,
    // yet componentComplete() must still send that 1.0.
    mWidthGiven = true;
    if (factor == mWidthScalingFactor)
        return;
    mWidthScalingFactor = factor;
    Send();
    emit widthScalingFactorChanged();
}

void cProgramWindowBackEnd::setHeightScalingFactor(qreal factor)
{
    mHeightGiven = true;
    if (factor == mHeightScalingFactor)
        return;
    mHeightScalingFactor = factor;
    Send();
    emit heightScalingFactorChanged();
}

void cProgramWindowBackEnd::openHelpManual()
{
    if (iProgramWindow* window = cProgramServices::ProgramWindowFor(this))
        window->OpenHelpManual();
}

void cProgramWindowBackEnd::openAboutDialog()
{
    if (iProgramWindow* window = cProgramServices::ProgramWindowFor(this))
        window->OpenAboutDialog();
}

bool cProgramWindowBackEnd::windowedTouchScreen() const
{
    const iProgramWindow* window = cProgramServices::ProgramWindowFor(this);
    return window && window->WindowedTouchScreen();
}

qreal cProgramWindowBackEnd::windowedTouchScreenSize() const
{
    const iProgramWindow* window = cProgramServices::ProgramWindowFor(this);
    return window ? window->WindowedTouchScreenSize() : 0.0;
}

void cProgramWindowBackEnd::setTouchscreenSettings(bool windowed, qreal size)
{
    if (iProgramWindow* window = cProgramServices::ProgramWindowFor(this))
        window->SetTouchscreenSettings(windowed, float(size));
    // Emitted even without a window: the settings are not kept here, so bindings read them again
    // from the program.
    emit touchscreenSettingsChanged();
}

void cProgramWindowBackEnd::traceDesktopSize() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Spans the whole virtual desktop: two 1920-wide screens side by side, with no panels, give
    // 3840.
    const QSize size = screen->availableVirtualSize();
    KV_TRACE("Desktop %dx%d", size.width(), size.height());
}

void cProgramWindowBackEnd::componentComplete()
{
    // Set first, or Send() would return without sending the factors gathered during loading.
    mComplete = true;
    Send();
}

void cProgramWindowBackEnd::Send() const
{
    if (!mComplete)
        return;
    iProgramWindow* window = cProgramServices::ProgramWindowFor(this);
    // Each call sends both given factors, so a new width repeats the last height.
    if (window && mWidthGiven)
        window->SetWidthScalingFactor(static_cast<float>(mWidthScalingFactor));
    if (window && mHeightGiven)
        window->SetHeightScalingFactor(static_cast<float>(mHeightScalingFactor));
}
