#pragma once

// The preferences client as the scene lists read it: whether a touch on a
// scene row recalls it. The UI managers register the client they build;
// until then the preference reads off. GUI thread.

#include <QObject>

class iUIPreferencesClient : public QObject
{
    Q_OBJECT

public:
    explicit iUIPreferencesClient(QObject* parent = nullptr);
    ~iUIPreferencesClient() override;

    // Borrowed; null unregisters. The registered client unregisters itself
    // when it goes.
    static void SetInstance(iUIPreferencesClient* client);
    static iUIPreferencesClient* Instance();

    virtual bool GetSceneGoOnTouch() const = 0;

signals:
    void SceneGoOnTouchChange(bool Value);
};
