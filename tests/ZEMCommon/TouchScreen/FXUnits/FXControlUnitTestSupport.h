#pragma once

// What the front-panel tests share: the panel of a unit's program made by
// the factory as the FX screen makes it, under the dispatch lock, a stand-in
// of the metering repeater, and the network name of a control's driver.

#include "FXPanelWorld.h"

#include "TestSupport/cProbeObject.h"

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ColourProbes.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <QImage>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace FXControlUnitTest
{
// The fourth unit: numbers in names are one more.
constexpr int cUnit = 3;

// Sends levels with their peaks, as the repeater does.
class cRepeaterProbe : public cProbeObject
{
public:
    cRepeaterProbe()
        : cProbeObject(MeteringRepeaterProtocol::cName, 2000)
    {
    }
    void Level(UWORD method, SWORD level)
    {
        const UBYTE hi = UBYTE(UWORD(level) >> 8);
        const UBYTE lo = UBYTE(UWORD(level));
        InformSubscribersBytes(method, {hi, lo, hi, lo});
    }
};

inline QString NetName(const cUserControlDriverWrapper* wrapper)
{
    return wrapper != nullptr && wrapper->GetAudioObject() != nullptr
               ? QString::fromLatin1(wrapper->GetAudioObject()->GetName())
               : QString();
}

// The panel as it shows, drawn on black.
inline QImage Rendered(QWidget* panel)
{
    QImage picture(panel->size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    panel->render(&picture);
    return picture;
}

// Each text a shown value box under within writes, with how it reads in the
// panel's picture (ColourProbe::ReadsAt).
inline std::vector<std::pair<QString, double>> ValueTextsReading(const QImage& picture, const QWidget* panel,
                                                                 const QWidget* within)
{
    std::vector<std::pair<QString, double>> texts;
    for (const cTextDisplay* text : within->findChildren<cTextDisplay*>())
    {
        const auto* box = qobject_cast<const cValueWidget*>(text->parentWidget());
        if (box == nullptr || !box->isVisibleTo(panel) || !box->isEnabled() || !text->isVisibleTo(panel) ||
            text->GetText().trimmed().isEmpty())
            continue;
        const QRect place(text->mapTo(panel, QPoint(0, 0)), text->size());
        texts.emplace_back(text->GetText(), ColourProbe::ReadsAt(picture, place));
    }
    return texts;
}
} // namespace FXControlUnitTest

class cFXControlUnitFixture : public cFXPanelWorldFixture
{
protected:
    void TearDown() override
    {
        DeletePanel();
        mRepeater.reset();
        cFXPanelWorldFixture::TearDown();
    }
    // The unit's panel, as the FX screen builds it.
    cFXControlUnitBase* BuildPanel(int unit)
    {
        DeletePanel();
        cSyscallPollLocker lock;
        mPanel = cFXControlUnitFactory::CreateFXControlUnit("FXForm", mForm.get(), Unit(unit), Context());
        return mPanel;
    }
    cFXControlUnitBase* BuildPanel(int unit, eIFXDSPProgType program)
    {
        Unit(unit)->UpdateProgramType(program);
        return BuildPanel(unit);
    }
    void DeletePanel()
    {
        cSyscallPollLocker lock;
        delete mPanel;
        mPanel = nullptr;
    }
    void StartRepeater() { mRepeater = std::make_unique<FXControlUnitTest::cRepeaterProbe>(); }

    cFXControlUnitBase* mPanel = nullptr;
    std::unique_ptr<FXControlUnitTest::cRepeaterProbe> mRepeater;
};
