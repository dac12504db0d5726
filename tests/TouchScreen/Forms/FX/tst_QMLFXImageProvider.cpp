// The "fximages" provider on the holder's FX picture catalogue: ids as a
// table, a QML Image through the shared engine's hook, and requests from
// other threads while the GUI thread rebuilds the catalogue.

#include "ZEMCommon/TouchScreen/FXUnits/FXPanelWorld.h"

#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/cQMLFXImageProvider.h"
#include "ZEMCommon/UIManagers/cQMLEngineManager.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{
class QMLFXImageProvider : public cFXPanelWorldFixture
{
protected:
    cFXImages* Images() const { return mHolder->GetFXImages(); }
    // The program's provider: the cache of the holder there is now.
    static cQMLFXImageProvider::tImagesSource HolderImages()
    {
        return [] {
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            return holder ? holder->GetFXImages() : nullptr;
        };
    }
    static QQmlImageProviderBase* MakeProvider() { return new cQMLFXImageProvider(HolderImages()); }
};
} // namespace

TEST_F(QMLFXImageProvider, TheLogoComesByTypeAtItsOwnSizeAndOtherIdsAreRefused)
{
    ASSERT_NE(Images(), nullptr);
    const QImage empty = Images()->GetFXUnitLogo(FX_UNIT_EMPTY_RACK);
    const QImage echo = Images()->GetFXUnitLogo(FX_UNIT_ECHO);
    ASSERT_FALSE(empty.isNull());
    ASSERT_FALSE(echo.isNull());
    cQMLFXImageProvider provider(HolderImages());
    struct sRow
    {
        const char* mId;
        const QImage* mLogo; // null: refused
    };
    const sRow rows[] = {
        {"FX_BUTTON_LOGO_OFF**0**", &empty},  {"FX_BUTTON_LOGO_OFF", &empty},
        {"FX_BUTTON_LOGO_OFF**ab**", &empty}, {"FX_BUTTON_LOGO_OFF**34**", &echo},
        {"FX_BUTTON_LOGO_OFF**34", &echo},    {"fx_button_logo_off**34**", nullptr},
        {"FX_BUTTON_LOGO_ON**34**", nullptr}, {"", nullptr},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mId);
        cTraceCapture trace;
        QSize size(-5, -5);
        // The requested size is not honoured: the logo comes as it is.
        const QImage image = provider.requestImage(QLatin1String(row.mId), &size, QSize(7, 7));
        if (row.mLogo)
        {
            EXPECT_EQ(image.cacheKey(), row.mLogo->cacheKey());
            EXPECT_EQ(size, row.mLogo->size());
        }
        else
        {
            EXPECT_TRUE(image.isNull());
            EXPECT_EQ(size, QSize(-5, -5));
            EXPECT_TRUE(trace.Contains("Unhandled style in cQMLFXImageProvider"));
        }
    }
}

TEST_F(QMLFXImageProvider, AQMLImageShowsTheLogoThroughTheSharedEnginesProvider)
{
    cQMLEngineManager::DeleteInstance();
    cQMLEngineManager::SetFXImageProviderMaker(&MakeProvider);
    QQmlEngine* engine = cQMLEngineManager::Instance()->GetEngine();
    ASSERT_NE(engine->imageProvider(QStringLiteral("fximages")), nullptr);
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.12\nImage { source: \"image://fximages/FX_BUTTON_LOGO_OFF**34**\" }", QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr) << component.errorString().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return item->property("status").toInt() != 2; }));
    EXPECT_EQ(item->property("status").toInt(), 1);
    EXPECT_EQ(item->property("sourceSize").toSize(), Images()->GetFXUnitLogo(FX_UNIT_ECHO).size());
    item.reset();
    cQMLEngineManager::DeleteInstance();
    cQMLEngineManager::SetFXImageProviderMaker(nullptr);
}

// Without the shared lock a request would read a catalogue the rebuild has
// just deleted.
TEST_F(QMLFXImageProvider, RequestsFromOtherThreadsWhileTheCatalogueIsRebuilt)
{
    cQMLFXImageProvider provider(HolderImages());
    std::atomic<bool> stop{false};
    std::atomic<int> empty{0};
    std::atomic<int> served{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 2; ++t)
        readers.emplace_back([&, t] {
            const QString id = QStringLiteral("FX_BUTTON_LOGO_OFF**%1**").arg(t == 0 ? 34 : 0);
            while (!stop.load())
            {
                QSize size;
                if (provider.requestImage(id, &size, QSize()).isNull())
                    ++empty;
                ++served;
            }
        });
    for (int i = 0; i < 40; ++i)
    {
        mHolder->RecreateImageCaches();
        // The GUI thread's own readers meanwhile.
        EXPECT_FALSE(Images()->GetFXUnitLogo(FX_UNIT_ECHO).isNull());
    }
    EXPECT_TRUE(WaitUntil([&] { return served.load() > 40; }));
    stop = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(empty.load(), 0);
}
