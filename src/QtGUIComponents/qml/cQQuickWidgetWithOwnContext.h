#pragma once

// Base of every QML page hosted in the widget user interface. All pages run
// on the program's one shared QML engine (image providers, registered types
// and scaling properties exist once); each page gets a QML context of its
// own, so that context properties one page sets are not seen by another.
// GUI thread only.

#include <QQuickWidget>
#include <QUrl>

QT_BEGIN_NAMESPACE
class QQmlContext;
class QQmlEngine;
QT_END_NAMESPACE

class iQmlEngineSource;

class cQQuickWidgetWithOwnContext : public QQuickWidget
{
    Q_OBJECT
public:
    // The page context is a new child of the widget's root context, owned by the widget.
    explicit cQQuickWidgetWithOwnContext(QWidget* parent);
    // The page context is the creator's and is shared with it, not owned.
    cQQuickWidgetWithOwnContext(QQmlContext* context, QWidget* parent);

    QQmlContext* GetPageContext() const { return mPageContext; }

    // Whether setSource sizes the page's root item to the view before the
    // page's bindings first run (only while the root follows the view's
    // size and the view has one).
    void SetBuildAtViewSize(bool atViewSize) { mBuildAtViewSize = atViewSize; }

    // The shared engine: the published source's, created on first use
    // through the installed initialiser.
    static QQmlEngine* GetQmlEngine();
    static void ReloadScreenScaling();

    // The UI layer publishes (or, with null, withdraws) its engine source,
    // and installs what creates it on first use.
    using tQmlEngineInitialiser = void (*)();
    static void SetQmlEngineSource(iQmlEngineSource* source);
    static void SetQmlEngineInitialiser(tQmlEngineInitialiser initialiser);

    // A page hidden for the give-back delay (cHiddenGiveBack) gives back
    // what it draws with on OpenGL (its scene graph, render target and
    // context), made anew when it is shown again: a page left for a while
    // costs no graphics memory, and one shown again soon (a tab switched to
    // and fro) shows at once. A moment after a run of give-backs the shared
    // engine collects its script heap's garbage (once for the run, and not
    // within a moment of a page's showing).
    //
    // Hidden on OpenGL, a page that is sent a resize follows it with its
    // root item at once and draws at the new size when it is shown: the
    // first drawing of a graphics effect in a window sends the pending
    // resizes of every widget in it, and on each hidden page the resize
    // would make a context and a render target and draw a frame no one
    // sees.

    // For a hidden page built ahead of its first showing: its scene takes
    // the view's size, and what the page makes for what lies in view is
    // made (MakeInViewAhead), so that the first showing has less to do.
    // Nothing is drawn and no scene graph, texture or render target is made.
    void PolishAhead();

public slots:
    // Builds the page's root object in the page context; a page with errors
    // is reported at critical level and the widget stays empty.
    void setSource(const QUrl& url);

protected:
    // A page whose items make what lies in their view as they are polished
    // (at the first frame) makes it here instead, its scene sized.
    virtual void MakeInViewAhead() {}
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitGiveBack();
    void GiveBack();
    bool DrawsWithOpenGL() const;

    QQmlContext* mPageContext;
    bool mBuildAtViewSize = false;
    // A resize that came while hidden, drawn at the show.
    bool mResizeOwed = false;
};
