#pragma once

// List rows that paint themselves: scenes (with their cross-fade progress
// and status icons), copied scene headers, shows and libraries. The list box
// draws the row background and sets the row's font and pen; these paint the
// content into the row rectangle. Live scene rows read the scene client of
// their services (cUIServices, found through their parents) at every paint.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "ZEMCommon/Scenes/cScene.h"
#include "ZEMCommon/Surface/sLibraryKey.h"
#include "ZEMCommon/Surface/sShowKey.h"

#include <QPointer>
#include <QRect>

class QFontMetrics;

// A scene's number and name with its cross-fade progress (east and west
// zone scene lists).
class cEastWestSceneListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cEastWestSceneListWidgetPainter(UWORD sceneIndex, QObject* parent);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    // The text cut until it and "..." fit the width, then "..." added; the
    // text as it is when it fits.
    static QString ElideToWidth(const QString& text, const QFontMetrics& metrics, int width);

    UWORD GetSceneIndex() const { return mSceneIndex; }

public slots:
    // Called by the owning list for every changed scene header.
    void SceneHeaderChanged(UWORD SceneNumber);

private:
    UWORD mSceneIndex;
};

// A library's name, optionally its type, and its location icon.
class cLibraryListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cLibraryListWidgetPainter(sLibraryKey key, bool showLibraryType);

    QString GetDescription() override { return mLibraryKey.mName; }
    void CustomPaint(QPainter& painter, QRect& rect) override;

    // By name, ignoring case.
    static bool CaseInsensitiveLibraryCompare(cLibraryListWidgetPainter* first, cLibraryListWidgetPainter* second);

    const sLibraryKey& GetLibraryKey() const { return mLibraryKey; }

private:
    sLibraryKey mLibraryKey;
    bool mShowLibraryType;
};

// A show's name and its location icon.
class cShowListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cShowListWidgetPainter(sShowKey key);

    QString GetDescription() override { return mShowKey.mName; }
    void CustomPaint(QPainter& painter, QRect& rect) override;

    // By name, ignoring case.
    static bool CaseInsensitiveShowCompare(cShowListWidgetPainter* first, cShowListWidgetPainter* second);

    const sShowKey& GetShowKey() const { return mShowKey; }

private:
    sShowKey mShowKey;
};

// The insets of the status-icon rows, taken from the screen scaling at the
// first paint of a painter class and kept for the run.
struct sStatusIconInsets
{
    int mLeft = 0;
    int mTop = 0;
    int mRight = 0;
    int mBottom = 0;
    int mGap = 0;
    bool mMade = false;

    void MakeOnce();
    // The row's text rectangle.
    QRect TextRect(const QRect& row) const;
    // Icon slot 1 (rightmost) to 6 of a text rectangle.
    QRect IconSlot(const QRect& textRect, int slot) const;
};

// A scene number and name from a copied header, with up to five status
// icons (scene import).
class cSceneHeaderListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cSceneHeaderListWidgetPainter(UWORD sceneIndex, cSceneHeader header, QObject* parent);

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    bool mShowHoldsDataTick = true;
    bool mShowLocked = true;
    bool mShowRecallFilters = true;
    bool mShowCrossFade = true;
    bool mShowEmbeddedRecalls = true;

    const QRect& GetLastIconRect() const { return mIconRect; }

private:
    UWORD mSceneIndex;
    cSceneHeader mHeader;
    QRect mIconRect;
};

// A live scene's number and name, its cross-fade progress and up to seven
// status icons.
class cSceneListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    cSceneListWidgetPainter(UWORD sceneIndex, QObject* parent, bool showCrossFadeProgress, bool showHoldsDataTick,
                            bool showLocked, bool showRecallFilters, bool showCrossFadeTime, bool showEmbeddedRecalls,
                            bool showLastRecalled, bool showUpdating);
    ~cSceneListWidgetPainter() override;

    QString GetDescription() override;
    void CustomPaint(QPainter& painter, QRect& rect) override;

    UWORD GetSceneIndex() const { return mSceneIndex; }
    const QRect& GetLastIconRect() const { return mIconRect; }

public slots:
    void SceneNameChanged(UWORD SceneNumber);

protected:
    // The description and text rectangle shared with the delete variant.
    QRect PaintDescription(QPainter& painter, const QRect& rect, sStatusIconInsets& insets);
    // Whether the index names one of the client's scenes.
    bool IsSceneIndexValid() const;

    UWORD mSceneIndex;
    bool mShowCrossFadeProgress;
    bool mShowHoldsDataTick;
    bool mShowLocked;
    bool mShowRecallFilters;
    bool mShowCrossFadeTime;
    bool mShowEmbeddedRecalls;
    bool mShowLastRecalled;
    bool mShowUpdating;
    QRect mIconRect;
    // What tells this item of its scene's header changes: one listener per
    // scene client serves every item (lists hold hundreds of them), once per
    // pass of the event loop. It calls SceneNameChanged() for an item that no
    // list box holds; an item in list boxes has them repaint its row and
    // report a selected row's text directly, without DescriptionChanged().
    QPointer<QObject> mHeaderListeners;
};

// A scene's number and name with a delete control (cue lists).
class cSceneListWidgetPainterWithDelete : public cSceneListWidgetPainter
{
    Q_OBJECT

public:
    cSceneListWidgetPainterWithDelete(UWORD sceneIndex, UWORD listPosition, QObject* parent);

    void CustomPaint(QPainter& painter, QRect& rect) override;
    // A press on the delete control asks for the item's deletion.
    bool MousePressed(int x) override;

    // Rewritten by the owner when entries move.
    UWORD mListPosition;

signals:
    void RequestDeletion(cSceneListWidgetPainterWithDelete* Item);
};

// Paints a scene's cross-fade progress bar into the outer rectangle; nothing
// when the scene has no cross-fade time or no fade to show, or when the
// services of from have no scene client.
void PaintSceneCrossFadeProgress(const QObject* from, QPainter& painter, const QRect& outer, UWORD sceneIndex);
// The share of the fade done: 0 (no bar) to 1.
double SceneCrossFadeFraction(int total, int remaining);
