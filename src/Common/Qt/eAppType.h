#pragma once

// Which of the system's touch-screen applications is asking; a few stored
// file names depend on it. This desktop program is APP_TYPE_VANTOR.
enum eAppType : int
{
    APP_TYPE_PROCESSING = 0,
    APP_TYPE_SETTINGS = 1,
    APP_TYPE_UNIFIED = 2,
    APP_TYPE_EXTERNAL = 3,
    APP_TYPE_VANTOR = 4,
};
