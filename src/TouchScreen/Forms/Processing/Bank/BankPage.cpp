/*
 * Registers the QML types used by the channel strips and puts a maker for the bank page on the
 * forms list. Register makes sure the types exist first, then stores the maker, which runs later
 * for each page request. The maker gathers the services from the requesting form, adds a callback
 * for switching that form's tab, and hands them all to a new overview form.
 */
#include "TouchScreen/Forms/Processing/Bank/BankPage.h"

#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelDCAStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelFXStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelMonitorStripBackEnd.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelProcessingStripBackEnds.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelWidget.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"
#include "ZEMQtGUIComponents/Graphs/ZEMCompQmlBackEnd.h"

#include <QPointer>
#include <QtQml/qqml.h>

// Kept outside the namespace because Q_INIT_RESOURCE declares a function of its own and Qt does
// not allow the macro inside a namespace.
static void InitBankResources()
{
    Q_INIT_RESOURCE(Bank);
}

namespace BankPage
{
void RegisterQmlTypes()
{
    // The initialiser of a local static runs once, even with several threads calling, so later
    // calls of RegisterQmlTypes register nothing again.
    static const bool registered = [] {
        InitBankResources();
        // The drivers, graphs and compressor curve the strips are made of.
        RegisterKVNetDriversQmlTypes();
        // The format of the value under an input's gain rotary.
        cKVCCFormat::RegisterQmlTypes();
        cZEMCompQmlBackEnd::RegisterQmlTypes();
        // The list models are registered under their written type names, so that Qt can find these
        // pointer types by name when QML reads a property of them.
        qRegisterMetaType<QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*>(
            "QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*");
        qRegisterMetaType<QQmlObjectListModel<cChannel>*>("QQmlObjectListModel<cChannel>*");
        // Anonymous types can be used from QML through properties but not created there. The strip
        // back ends below have names because QML creates them itself.
        qmlRegisterAnonymousType<cChannel>("KVQml", 1);
        qmlRegisterAnonymousType<cMultiChannelProcessingStripBackEnd>("KVQml", 1);
        qmlRegisterType<cMultiChannelDCAStripBackEnd>("KVQml", 1, 0, "MultiChannelDCAStripBackEnd");
        qmlRegisterType<cMultiChannelInputStripBackEnd>("KVQml", 1, 0, "MultiChannelInputStripBackEnd");
        qmlRegisterType<cMultiChannelMixOutputStripBackEnd>("KVQml", 1, 0, "MultiChannelMixOutputStripBackEnd");
        qmlRegisterType<cMultiChannelMonitorStripBackEnd>("KVQml", 1, 0, "MultiChannelMonitorStripBackEnd");
        qmlRegisterType<cMultiChannelFXStripBackEnd>("KVQml", 1, 0, "MultiChannelFXStripBackEnd");
        return true;
    }();
    (void)registered;
}

void Register(cTouchScreenForms& forms)
{
    RegisterQmlTypes();
    ProcessingPages::SetMaker(forms, ProcessingPages::ePageBank,
                              [](const ProcessingPages::sRequest& request) -> cFormBase* {
                                  sMultiChannelViewServices services;
                                  services.mUI = cUIServices::Of(&request.mForm);
                                  // The cast gives null when the form's services are of another
                                  // kind or absent; the strip services then keep their initial
                                  // values, and the page is made all the same.
                                  if (const auto* shell = qobject_cast<const cTouchScreenServices*>(services.mUI))
                                  {
                                      services.mStrips.mChannels = shell->GetChannels();
                                      services.mStrips.mBanks = shell->GetBankSwitcher();
                                      services.mStrips.mMixModel = shell->GetMixModel();
                                      services.mStrips.mFXRack = shell->GetFXRackSource();
                                      services.mStrips.mCopyPaste = shell->GetCopyPasteResetManager();
                                      services.mStrips.mListen = shell->GetListenManager();
                                      // The prefixes are stored as std::string, so they do not
                                      // depend on the shell's QString results.
                                      services.mStrips.mEnginePrefix = shell->GetEnginePrefix().toStdString();
                                      services.mStrips.mSurfacePrefix = shell->GetSurfacePrefix().toStdString();
                                      services.mStrips.mBuilder = shell->GetSystemBuilder();
                                  }
                                  // The callback is kept by the page and may be called after the
                                  // processing form is gone. The QPointer turns null by then, and
                                  // the tab request does nothing.
                                  QPointer<cProcessingForm> form(&request.mForm);
                                  services.mShowProcessingTab = [form](int tab) {
                                      if (form)
                                          form->ChangeProccessingTab(tab);
                                  };
                                  // The services are moved, callback included, as they are not
                                  // used here afterwards.
                                  return new cMultiChannelOverviewForm(std::move(services), request.mParent);
                              });
}
} // namespace BankPage
