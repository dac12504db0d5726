#pragma once

// Stands in for the UI manager holder's configuration signal.

#include <QObject>

class cConfigurationNotifier : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void MixerConfigurationChanged(bool Restore);
};
