#pragma once
// A prompter for tests: answers come from a queue, in order, and every prompt is recorded.
// A prompt with no answer queued, or of another kind than the next answer, fails the test
// and is answered with Cancel / empty. Answers left unused fail the test on destruction.
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "platform/ui/prompter.h"

namespace corv::test {

class ScriptedPrompter : public corv::ui::Prompter {
public:
    enum class Kind { MsgBox, Input, OpenFile, OpenFiles, SaveFile, Folder, Printer };

    struct Prompt {
        Kind kind;
        QString text;   // message, input prompt, or dialog title
        int flags = 0;  // message boxes only
        QString title;  // as shown: "Corvalenta" when the caller gave none
    };

    ~ScriptedPrompter() override;

    // containing: when given, the prompt's text must contain it.
    ScriptedPrompter& expectMsgBox(int answer, const QString& containing = {});
    ScriptedPrompter& expectInput(std::optional<QString> answer, const QString& containing = {});
    ScriptedPrompter& expectOpenFile(const QString& path);
    ScriptedPrompter& expectOpenFiles(const QStringList& paths);
    ScriptedPrompter& expectSaveFile(const QString& path);
    ScriptedPrompter& expectFolder(const QString& path);
    ScriptedPrompter& expectPrinter(bool accept);

    const std::vector<Prompt>& prompts() const { return prompts_; }
    std::size_t pending() const { return queue_.size(); }
    void clear();  // forgets the queue and the record

    int msgBox(const QString& text, int flags, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& def) override;
    QString openFile(const corv::ui::FileDialogSpec& spec) override;
    QStringList openFiles(const corv::ui::FileDialogSpec& spec) override;
    QString saveFile(const corv::ui::FileDialogSpec& spec) override;
    QString chooseFolder(const QString& title, const QString& initial) override;
    bool choosePrinter(QPrinter& printer) override;

    static const char* kindName(Kind k);

private:
    struct Answer {
        Kind kind;
        QString containing;
        int number = 0;
        std::optional<QString> text;
        QStringList paths;
    };
    // The next answer when it is of this kind; nullopt (and a test failure) otherwise.
    std::optional<Answer> take(const Prompt& p);

    std::deque<Answer> queue_;
    std::vector<Prompt> prompts_;
};

// Installs a ScriptedPrompter for the scope and restores the previous prompter after.
class ScopedPrompter {
public:
    ScopedPrompter();
    ~ScopedPrompter();
    ScopedPrompter(const ScopedPrompter&) = delete;
    ScopedPrompter& operator=(const ScopedPrompter&) = delete;

    ScriptedPrompter& get() { return *scripted_; }
    ScriptedPrompter* operator->() { return scripted_; }
    ScriptedPrompter& operator*() { return *scripted_; }

private:
    ScriptedPrompter* scripted_;
    std::unique_ptr<corv::ui::Prompter> previous_;
};

}  // namespace corv::test
