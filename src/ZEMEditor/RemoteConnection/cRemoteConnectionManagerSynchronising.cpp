// The synchronising steps of a connection, one per child state of
// "Connecting" after the units have been reached: option cards, setup and
// reconfiguration, users, busy state, scenes, configurations and links.
//
// This is where a reached unit is handed over: "ConnectingToUnit" ends with
// UnitConnectedSignal, and the machine enters "GettingOptionCards". Until the
// steps are built each state waits here for the signal that completes it; the
// user can cancel meanwhile, and a lost or closed unit still ends the attempt.

#include "cRemoteConnectionManager.h"

void cRemoteConnectionManager::Connecting_GettingIOPortCardsStateEntered() {}
void cRemoteConnectionManager::Connecting_CheckingSystemSetupStateEntered() {}
void cRemoteConnectionManager::Connecting_StoringShowStateEntered() {}
void cRemoteConnectionManager::Connecting_ApplicationRestartingStateEntered() {}
void cRemoteConnectionManager::Connecting_ApplicationRestartedStateEntered() {}
void cRemoteConnectionManager::Connecting_RecallingShowStateEntered() {}
void cRemoteConnectionManager::Connecting_DeletingShowStateEntered() {}
void cRemoteConnectionManager::Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered() {}
void cRemoteConnectionManager::Connecting_RecreateDedodUriDiscoveryNetObjectStateEntered() {}
void cRemoteConnectionManager::Connecting_GettingUserProfilesStateEntered() {}
void cRemoteConnectionManager::Connecting_SelectingUserStateEntered() {}
void cRemoteConnectionManager::Connecting_CheckingPasswordStateEntered() {}
void cRemoteConnectionManager::Connecting_SyncingSystemBusyStateEntered() {}
void cRemoteConnectionManager::Connecting_SyncingScenesStateEntered() {}
void cRemoteConnectionManager::Connecting_SyncingMixerConfigStateEntered() {}
void cRemoteConnectionManager::Connecting_SyncingInputConfigStateEntered() {}
void cRemoteConnectionManager::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered() {}
void cRemoteConnectionManager::Connecting_LogInUserStateEntered() {}
