// A scenes list box repainted on every tick against a plain widget: 15 scene
// rows with seven status icons each and one cross-fade running, in one
// offscreen window, the fade advanced and the list repainted once per 20 ms
// tick. The baseline is one QWidget that draws the same row backgrounds,
// texts, icons and bar by hand. One iteration is one tick's work; the goal is
// under a tenth of the tick (2 ms).

#include "BenchProjectGuiMain.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Lists/cListWidgetPainters.h"
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace SceneListBenchDetail
{
constexpr int cRows = 15;
constexpr int cFadingScene = 3;
constexpr int cFadeTicks = 250;
constexpr int cWidth = 600;

// Every scene has data, a lock, filters, a cross-fade time and embedded
// recalls, is chosen for an update and counts as the last recalled one, so
// that each row draws seven icons; one scene fades.
class cBenchSceneClient : public iUISceneClient
{
public:
    bool GetPreviewModeStatus() const override { return false; }
    UBYTE GetRemoteSceneUpdateStatus() const override { return cNoRemoteSceneUpdate; }
    QString GetSceneName(UWORD scene) const override { return QStringLiteral("Scene number %1").arg(scene + 1); }
    UWORD GetCrossFadeTime(UWORD) const override { return 512; }
    bool GetSceneExistsWithData(eSide, UWORD scene) const override
    {
        mAsked = scene;
        return true;
    }
    bool GetSceneLocked(eSide, UWORD) const override { return true; }
    bool GetSceneHasFilters(eSide, UWORD) const override { return true; }
    bool GetSceneHasEmbeddedRecalls(eSide, UWORD) const override { return true; }
    sCrossFadeProgress GetCrossFadeProgress(UWORD scene) const override
    {
        return scene == cFadingScene ? sCrossFadeProgress{cFadeTicks, mRemaining} : sCrossFadeProgress{};
    }
    UWORD GetLastSceneRecalled() const override { return mAsked; }
    QSet<UWORD> GetScenesChosenForUpdate() const override { return mChosen; }

    void Tick() { mRemaining = mRemaining > 1 ? mRemaining - 1 : cFadeTicks; }

    int mRemaining = cFadeTicks;
    mutable UWORD mAsked = 0;
    QSet<UWORD> mChosen = [] {
        QSet<UWORD> all;
        for (UWORD i = 0; i < cRows; ++i)
            all.insert(i);
        return all;
    }();
};

// The baseline: the same rows drawn by hand from the same cached pixmaps.
class cPlainRows : public QWidget
{
public:
    explicit cPlainRows(const cBenchSceneClient& client, int pitch)
        : mClient(client)
        , mPitch(pitch)
    {
        const QSize row(cWidth - 16, pitch - 4);
        cGraphicsFactory* factory = cGraphicsFactory::Instance();
        mBackground = factory->GetListboxItemBackground(row, QStringLiteral("DEFAULT"));
        mCurrent = factory->GetListboxItemBackground(row, QStringLiteral("SELECTED STORE"));
        mGo = factory->GetListboxItemBackground(row, QStringLiteral("NEXT"));
        const int h = pitch - 4 - 16;
        const QSize slot(h + 1, h);
        for (const char* style : {"TICK_LIST", "LOCK_LIST", "FILTER_LIST", "CROSSFADE", "EMBEDDED_RECALL_LIST",
                                  "LAST_RECALLED", "UPDATING"})
            mIcons.push_back(factory->GetIcon(slot, QLatin1String(style)));
        mFont = cTouchScreenFontManager::Instance()->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL).mFont->mFont;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setFont(mFont);
        painter.setPen(QColor(209, 211, 212));
        const int h = mPitch - 4 - 16;
        const int slot = h + 1;
        for (int i = 0; i < cRows; ++i)
        {
            const int top = 4 + i * mPitch;
            const QRect row(4, top, cWidth - 16, mPitch - 4);
            painter.drawPixmap(row.topLeft(), i == 2 ? mCurrent : i == 5 ? mGo : mBackground);
            if (i == cFadingScene)
            {
                const QRect outer(QPoint(row.left() + 4, row.top() + 4), QPoint(row.right() - 6, row.bottom() - 4));
                painter.fillRect(outer, QColor(85, 85, 85, 175));
                const QRect inner = outer.adjusted(1, 1, -1, -1);
                const double done = double(cFadeTicks - mClient.mRemaining) / cFadeTicks;
                painter.fillRect(QRect(inner.left(), inner.top(), int(inner.width() * done), inner.height()),
                                 QColor(100, 200, 100, 180));
            }
            const QRect text(QPoint(row.left() + 10, row.top() + 8), QPoint(row.right() - 8, row.bottom() - 8));
            painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("%1)  ").arg(i + 1) + mClient.GetSceneName(UWORD(i)));
            const int slotOfIcon[] = {1, 2, 3, 4, 5, 6, 3};
            for (int k = 0; k < 7; ++k)
                painter.drawPixmap(QRect(text.right() - slotOfIcon[k] * slot, text.top(), slot, h), mIcons[k]);
        }
    }

private:
    const cBenchSceneClient& mClient;
    int mPitch;
    QPixmap mBackground;
    QPixmap mCurrent;
    QPixmap mGo;
    std::vector<QPixmap> mIcons;
    QFont mFont;
};
} // namespace SceneListBenchDetail

static void BM_ScenesListboxTick(benchmark::State& state)
{
    using namespace SceneListBenchDetail;
    cBenchSceneClient client;
    cUIServices services;
    services.SetSceneClient(&client);
    {
        cScenesListboxWidget list(nullptr);
        cUIServices::Attach(&list, &services);
        list.setAttribute(Qt::WA_DontShowOnScreen);
        list.resize(cWidth, cRows * list.GetItemHeight() + 12);
        for (int i = 0; i < cRows; ++i)
            list.AddItem(new cSceneListWidgetPainter(UWORD(i), &list, true, true, true, true, true, true, true, true));
        list.show();
        list.SetCurrentAndGoIndex(2, 5);
        SettleGui();
        for (auto _ : state)
        {
            client.Tick();
            list.UpdateList();
            SettleGui();
        }
    }
    state.counters["rows"] = cRows;
}
BENCHMARK(BM_ScenesListboxTick)->Unit(benchmark::kMicrosecond);

static void BM_PlainRowsTick(benchmark::State& state)
{
    using namespace SceneListBenchDetail;
    cBenchSceneClient client;
    const int pitch = cScenesListboxWidget(nullptr).GetItemHeight();
    cPlainRows rows(client, pitch);
    rows.setAttribute(Qt::WA_DontShowOnScreen);
    rows.resize(cWidth, cRows * pitch + 12);
    rows.show();
    SettleGui();
    for (auto _ : state)
    {
        client.Tick();
        rows.update();
        SettleGui();
    }
    state.counters["rows"] = cRows;
}
BENCHMARK(BM_PlainRowsTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
