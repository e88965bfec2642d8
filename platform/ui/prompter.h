#pragma once
// Every message box, question, input box and file, folder or printer dialog of the
// program goes through the installed Prompter, so tests can script the answers.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QPrinter;

namespace corv::ui {

// The classic message-box values, kept so callers read like the original forms.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;

inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;

inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

inline constexpr int kButtonsMask = 0x0F;
inline constexpr int kIconMask = 0x70;
inline constexpr int kDefaultMask = 0x300;

// The answers a box with these flags can give, in button order (left to right).
QList<int> answersFor(int flags);
// The answer of the default button (the first one when the flag names no button).
int defaultAnswer(int flags);
// The title a box shows: the given one, or "Corvalenta" when empty.
QString titleOrDefault(const QString& title);

struct FileDialogSpec {
    QString title;
    QString filter;      // "Descripción|*.ext;*.ext2|Descripción 2|*.x"
    QString initialDir;  // empty, missing or the program's own folder: see startFolder
    QString fileName;    // proposed name
};

// Where a file or folder dialog opens: the given folder when it exists and is not the
// program's read-only folder (nor inside it); otherwise the folder the user last chose a
// file in, or else the user's documents folder (the home folder when there is none).
QString startFolder(const QString& requested = {});
// Remembers the folder of a chosen file (or the chosen folder) for the next dialog.
void rememberFolder(const QString& chosenPath, bool isFolder = false);

// "Fincas|*.fin|Todos|*.*" -> "Fincas (*.fin);;Todos (*.*)"
QString toQtFilter(const QString& filter);

class Prompter {
public:
    virtual ~Prompter() = default;
    // Returns one of vbOK..vbNo.
    virtual int msgBox(const QString& text, int flags = 0, const QString& title = {}) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title = {},
                                            const QString& def = {}) = 0;
    // Empty when cancelled.
    virtual QString openFile(const FileDialogSpec& spec) = 0;
    virtual QStringList openFiles(const FileDialogSpec& spec) = 0;
    virtual QString saveFile(const FileDialogSpec& spec) = 0;
    virtual QString chooseFolder(const QString& title, const QString& initial = {}) = 0;
    // Lets the user pick and set up the printer; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;
};

// Real Qt dialogs, parented to the active window.
class QtPrompter : public Prompter {
public:
    int msgBox(const QString& text, int flags, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& def) override;
    QString openFile(const FileDialogSpec& spec) override;
    QStringList openFiles(const FileDialogSpec& spec) override;
    QString saveFile(const FileDialogSpec& spec) override;
    QString chooseFolder(const QString& title, const QString& initial) override;
    bool choosePrinter(QPrinter& printer) override;
};

// The installed prompter (a QtPrompter until another one is installed).
Prompter& prompter();
// Installs p (null: back to the default) and returns the one it replaces.
std::unique_ptr<Prompter> setPrompter(std::unique_ptr<Prompter> p);

inline int msgBox(const QString& text, int flags = 0, const QString& title = {}) {
    return prompter().msgBox(text, flags, title);
}
inline std::optional<QString> inputBox(const QString& prompt, const QString& title = {},
                                       const QString& def = {}) {
    return prompter().inputBox(prompt, title, def);
}

}  // namespace corv::ui
