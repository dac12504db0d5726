/*
 * Holds one global pointer to the preferences client; SetInstance replaces it without deleting the
 * former client, and Instance may return null.
 */
#include "ZEMQtGUIComponents/Forms/iUIPreferencesClient.h"

namespace PreferencesClientDetail
{
iUIPreferencesClient* gPreferencesClient = nullptr;
} // namespace PreferencesClientDetail

iUIPreferencesClient::iUIPreferencesClient(QObject* parent)
    : QObject(parent)
{
}

iUIPreferencesClient::~iUIPreferencesClient()
{
    // Only the registered client clears the pointer: destroying one that was already replaced must
    // leave its successor registered.
    if (PreferencesClientDetail::gPreferencesClient == this)
        PreferencesClientDetail::gPreferencesClient = nullptr;
}

void iUIPreferencesClient::SetInstance(iUIPreferencesClient* client)
{
    PreferencesClientDetail::gPreferencesClient = client;
}

iUIPreferencesClient* iUIPreferencesClient::Instance()
{
    return PreferencesClientDetail::gPreferencesClient;
}
