#include "TestSupport/GalleryImages.h"

#include <QApplication>

#include <gtest/gtest.h>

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
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
