#pragma once

// The graphic EQ's fader bank: one fader per band, each bound by its own
// driver network object ("<name> Fader 01" ...) to one band gain of -12 to
// +12 dB, optional band labels under the faders, a dB scale painted behind
// them and a skinned background chosen by the fader style. Its own driver
// (named as the bank) takes the GEQ's bypass.

#include "ZEMQtGUIComponents/EQViews/GraphicEQWidgetBase.h"

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class QHBoxLayout;
class cFaderWidget;
class cKVCCFormat;
class cTextDisplay;
class cUserControlDriverWrapper;

class cGraphicEQWidget : public QWidget, public cGraphicEQWidgetBase
{
    Q_OBJECT

public:
    // The band gain words: -12, 0 and +12 dB.
    static constexpr UWORD cLowestGain = 0x7400;
    static constexpr UWORD cZeroGain = 0x8000;
    static constexpr UWORD cHighestGain = 0x8C00;

    // holder: the selected channel shown and the surface's controls the
    // faders are lent to (null: neither).
    cGraphicEQWidget(iUIChannels* channels, cExternalControllerManagerBase* controllers, QWidget* parent);
    ~cGraphicEQWidget() override;

    // Once; 1 to 28 bands.
    void Init(const char* name, UBYTE bands, QString style, bool showLabels);
    void SetStyle(QString style);
    // Null before Init.
    const char* GetBandFaderNetObjectName(UBYTE band) const;

    void SetName(const char* name) override;
    // Message-pump thread; applied once per change.
    void SetBypassed(bool bypassed) override;

    // What the bank holds now.
    bool IsSetUp() const { return mSetUp; }
    UBYTE Bands() const { return mBands; }
    QString Style() const { return mStyle; }
    cFaderWidget* Fader(int band) const;
    cTextDisplay* Label(int band) const;
    int KnobHeight() const { return mKnobHeight; }
    int UsableWidth() const { return mUsableWidth; }
    // How often a bypass state reached the faders.
    int BypassApplications() const { return mBypassApplications; }
    // The cached pictures behind the faders, as the last paint left them.
    const QPixmap& BackgroundPixmap() const { return mBackgroundPixmap; }
    const QPixmap& ScalePixmap() const { return mScalePixmap; }
    // Both pixmaps redrawn (counted by paint events that redrew them).
    int PixmapRedraws() const { return mPixmapRedraws; }

public slots:
    void FaderConnectedToExternalControlChanged(int Band);
    void FontSizeAdjusterChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

public:
    // A fader style's scale and background.
    struct sStyle;

private:
    const sStyle& CurrentStyle() const;
    void UpdateSize();
    void UpdateLabelStyle();
    void FitLabels();
    sFontStyle ShownLabelStyle(int band) const;
    void UpdateScalePixmap();
    void UpdateBackgroundPixmap();
    bool IsOverviewStyle() const;

    bool mSetUp = false;
    UBYTE mBands = 0;
    bool mScaleDirty = true;
    QPixmap mScalePixmap;
    bool mBackgroundDirty = true;
    QPixmap mBackgroundPixmap;
    QHBoxLayout* mBandLayout = nullptr;
    std::vector<cFaderWidget*> mFaders;
    std::vector<cUserControlDriverWrapper*> mDriverWrappers;
    std::vector<cTextDisplay*> mLabels;
    std::unique_ptr<cKVCCFormat> mFormat;
    UWORD mUsableWidth = 0;
    UWORD mKnobHeight = 0;
    std::atomic<UBYTE> mBypassState{0};
    std::atomic<bool> mBypassKnown{false};
    std::atomic<int> mBypassApplications{0};
    bool mShowLabels = false;
    QString mStyle = QStringLiteral("INVALID_FADER");
    sFontStyle mLabelStyle;
    sFontStyle mConnectedLabelStyle;
    // The two styles' fonts made smaller for a row too narrow for them
    // (null: the style's own font fits).
    std::unique_ptr<sFont> mFittedLabelFont;
    std::unique_ptr<sFont> mFittedConnectedFont;
    int mPixmapRedraws = 0;
    // The first fader's place when the scale was drawn: the layout places
    // the faders after the bank's own resize.
    QRect mScaleFaderGeometry;
};
