#pragma once

// Opens the program's manual in the desktop's viewer: the file's URL handed
// to the desktop's opener ("xdg-open"). When the manual is not where the
// program looks for it, or the desktop cannot show it (no opener, or no
// program for PDF files), the user is told, with where the manual is. GUI
// thread.

#include <QObject>
#include <QString>

class QProcess;
class QWidget;

class cManualOpener : public QObject
{
    Q_OBJECT
public:
    static constexpr char cOpener[] = "xdg-open";

    explicit cManualOpener(QObject* parent = nullptr);
    ~cManualOpener() override;

    // Opens the manual at that path; a failure is told over the window (none:
    // on its own), at once or when the opener ends.
    void Open(const QString& path, QWidget* window);

    // What the user is told: the manual is missing, or cannot be shown.
    static QString MissingText(const QString& path);
    static QString NotShownText(const QString& path);

signals:
    // After the message was put up, with its text.
    void Failed(const QString& text);

private:
    void Fail(const QString& text, QWidget* window);
};
