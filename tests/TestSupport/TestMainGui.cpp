#include "TestSupport/ContiguousShards.h"
#include "TestSupport/GalleryImages.h"

#include <QApplication>

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTOR_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VANTOR_LEAK_CHECKED 1
#endif
#ifdef VANTOR_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char* argv[])
{
    // Programs that build the whole engine run side by side: MIDI over TCP
    // takes any free port rather than the one every program would share.
    qputenv("VANTOR_TCP_MIDI_PORT", "0");
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    // The OpenGL run keeps Qt Quick's default backend.
    if (qEnvironmentVariableIsEmpty(Gallery::cOpenGLVariable))
        qputenv("QT_QUICK_BACKEND", "software");
#ifdef VANTOR_LEAK_CHECKED
    // The platform plugin's screen lives until the process ends: what the
    // application makes as it starts is no leak of the program's.
    __lsan_disable();
#endif
    QApplication application(argc, argv);
#ifdef VANTOR_LEAK_CHECKED
    __lsan_enable();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    TakeContiguousShard();
    return RUN_ALL_TESTS();
}
