#pragma once

// An invisible placeholder whose scene position the touch-screen dialog
// widget follows: the dialog is raised over the QML view while the item is
// visible and lowered under it while hidden, where its repaints are held (it
// shows nothing there). In windowed mode it leaves the dialog alone and
// brings the touch-screen window forward on request.

#include <QMetaObject>
#include <QQuickItem>

#include <vector>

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
    // The program made a new dialog: it takes the placeholder's place and
    // lies over or under the view as the old one did.
    void DialogChanged();

signals:
    void windowedTouchScreenChanged();

private:
    // The dialog follows the item's place in the scene, which also moves
    // when an item it lies in moves (a layout placing its page under a tab
    // bar): each ancestor's move, and a change of ancestors, places it anew.
    void FollowAncestors();

    std::vector<QMetaObject::Connection> mAncestorConnections;
};
