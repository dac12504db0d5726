#pragma once

// An invisible placeholder whose scene position the touch-screen dialog
// widget follows: the dialog is raised over the QML view while the item is
// visible and lowered under it while hidden. In windowed mode it leaves the
// dialog alone and brings the touch-screen window forward on request.

#include <QQuickItem>

class cUserInterfaceDialogWrapper : public QQuickItem
{
    Q_OBJECT
    // Whether the touch screen runs in its own window.
    Q_PROPERTY(bool windowedTouchScreen READ windowedTouchScreen NOTIFY windowedTouchScreenChanged)

public:
    explicit cUserInterfaceDialogWrapper(QQuickItem* parent = nullptr);

    Q_INVOKABLE void showWindowedTouchScreen();
    bool windowedTouchScreen() const;
    // The dialog widget, or null without a host or while windowed.
    static QWidget* GetUserInterfaceDialogIfNotWindowed();

    static void RegisterQmlType();

public slots:
    void windowGeometryChanged();
    void VisibilityChanged();

signals:
    void windowedTouchScreenChanged();
};
