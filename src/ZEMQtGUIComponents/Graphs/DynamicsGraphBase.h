#pragma once

// What the compressor and gate graphs share: the style (curve and shade
// pens), the scale's font and on/off switch, the graphics that a style,
// size or enabled change makes stale, the hit test's measure of a handle,
// and the making and unmaking of the graph's driver under the dispatch lock.

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cSingleTouchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QPen>
#include <QString>

#include <atomic>

class cDynamicsGraphBase : public cSingleTouchWidget
{
    Q_OBJECT

public:
    cDynamicsGraphBase(QWidget* parent, sFontStyle labelStyle);

    void SetStyle(QString style);
    void SetDrawScale(bool draw);
    void SetFontStyle(sFontStyle style);
    bool IsInitialised() const { return mInitialised; }

    void EndGesture(QPoint) override {}

protected slots:
    // Redraws the scale when it is drawn and the graph is enabled.
    void UpdateScale();

protected:
    void changeEvent(QEvent* event) override;
    void MarkGraphicsDirty();

    // The distance of a point from a handle's 16-pixel square (0 inside),
    // and how far apart two handles lie.
    static unsigned HandleDistance(QPoint point, QPoint handle);
    static int HandlesApart(QPoint a, QPoint b);
    // The most a touch may lie from a handle's square and still pick it.
    static unsigned PickDistance();
    // The placed handle (not at (0, 0)) of those considered (a bit per
    // handle) nearest the point within the pick distance, the earlier on a
    // tie, or none. With join set, a hit while handles 0 and 1 lie closer
    // than a handle's width answers together.
    static int NearestHandle(QPoint point, const QPoint* handles, int count, unsigned considered, bool join,
                             int together, int none);

    // Makes the driver once, under the dispatch lock; a second call is
    // traced and refused.
    template<typename tDriver, typename tGraph>
    void MakeDriver(tDriver*& driver, const char* name, tGraph* graph, const char* className)
    {
        if (mInitialised)
        {
            KV_ERR("Trying to setup %s on a previously set up %s!", name ? name : "", className);
            return;
        }
        {
            cSyscallPollLocker locker;
            driver = new tDriver(name, graph);
        }
        SetStyle(mStyle);
        mInitialised = true;
    }
    template<typename tDriver>
    static void DeleteDriver(tDriver*& driver)
    {
        cSyscallPollLocker locker;
        delete driver;
        driver = nullptr;
    }

    bool mInitialised = false;
    std::atomic<bool> mGraphicsDirty{true};
    bool mDrawScale = true;
    QPen mCurvePen;
    QPen mShadePen;
    QString mStyle;
    sFontStyle mLabelStyle;
};
