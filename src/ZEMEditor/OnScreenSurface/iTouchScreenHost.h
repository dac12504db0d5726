#pragma once

// What the touch-screen thumbnail and the dialog placeholder need from the
// program: whether the touch screen runs in its own window, and the widgets
// involved. The program installs one host; without it (or while a widget does
// not exist) the QML items do nothing.

class QObject;
class QWidget;

class iTouchScreenHost
{
public:
    virtual ~iTouchScreenHost() = default;
    virtual bool IsTouchScreenWindowed() const = 0;
    // The touch-screen dialog widget; null while there is none.
    virtual QWidget* TouchScreenDialogWidget() const = 0;
    // The separate window of the windowed touch screen; null while there is none.
    virtual QWidget* TouchScreenWindow() const = 0;
    virtual QWidget* MainWindow() const = 0;
    // An object with the signal UserInterfaceDialogChanged() (and, if it has
    // it, windowedTouchScreenChanged()); null when none.
    virtual QObject* DialogNotifier() const = 0;

    // Borrowed; null removes it. GUI thread.
    static void Install(iTouchScreenHost* host);
    static iTouchScreenHost* Installed();
};
