#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace corv::test {

using corv::ui::FileDialogSpec;

ScriptedPrompter::~ScriptedPrompter() {
    for (const auto& a : queue_)
        ADD_FAILURE() << "Unused scripted answer: " << kindName(a.kind)
                      << (a.containing.isEmpty() ? "" : " containing \"")
                      << a.containing.toStdString() << (a.containing.isEmpty() ? "" : "\"");
}

const char* ScriptedPrompter::kindName(Kind k) {
    switch (k) {
    case Kind::MsgBox: return "msgBox";
    case Kind::Input: return "inputBox";
    case Kind::OpenFile: return "openFile";
    case Kind::OpenFiles: return "openFiles";
    case Kind::SaveFile: return "saveFile";
    case Kind::Folder: return "chooseFolder";
    case Kind::Printer: return "choosePrinter";
    }
    return "?";
}

ScriptedPrompter& ScriptedPrompter::expectMsgBox(int answer, const QString& containing) {
    queue_.push_back({Kind::MsgBox, containing, answer, {}, {}});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::expectInput(std::optional<QString> answer,
                                                const QString& containing) {
    queue_.push_back({Kind::Input, containing, 0, std::move(answer), {}});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::expectOpenFile(const QString& path) {
    queue_.push_back({Kind::OpenFile, {}, 0, path, {}});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::expectOpenFiles(const QStringList& paths) {
    queue_.push_back({Kind::OpenFiles, {}, 0, {}, paths});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::expectSaveFile(const QString& path) {
    queue_.push_back({Kind::SaveFile, {}, 0, path, {}});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::expectFolder(const QString& path) {
    queue_.push_back({Kind::Folder, {}, 0, path, {}});
    return *this;
}
ScriptedPrompter& ScriptedPrompter::expectPrinter(bool accept) {
    queue_.push_back({Kind::Printer, {}, accept ? 1 : 0, {}, {}});
    return *this;
}

void ScriptedPrompter::clear() {
    queue_.clear();
    prompts_.clear();
}

std::optional<ScriptedPrompter::Answer> ScriptedPrompter::take(const Prompt& p) {
    prompts_.push_back(p);
    if (queue_.empty()) {
        ADD_FAILURE() << "Unexpected " << kindName(p.kind) << ": \"" << p.text.toStdString() << "\"";
        return std::nullopt;
    }
    if (queue_.front().kind != p.kind) {
        // The mismatched answer stays queued so the failure report names it too.
        ADD_FAILURE() << "Expected " << kindName(queue_.front().kind) << " but got "
                      << kindName(p.kind) << ": \"" << p.text.toStdString() << "\"";
        return std::nullopt;
    }
    Answer a = std::move(queue_.front());
    queue_.pop_front();
    if (!a.containing.isEmpty() && !p.text.contains(a.containing))
        ADD_FAILURE() << kindName(p.kind) << " text \"" << p.text.toStdString()
                      << "\" does not contain \"" << a.containing.toStdString() << "\"";
    return a;
}

int ScriptedPrompter::msgBox(const QString& text, int flags, const QString& title) {
    const auto a = take({Kind::MsgBox, text, flags, corv::ui::titleOrDefault(title)});
    if (!a) return corv::ui::vbCancel;
    if (!corv::ui::answersFor(flags).contains(a->number))
        ADD_FAILURE() << "Scripted answer " << a->number << " is not a button of the box \""
                      << text.toStdString() << "\" (flags " << flags << ")";
    return a->number;
}

std::optional<QString> ScriptedPrompter::inputBox(const QString& prompt, const QString& title,
                                                  const QString&) {
    const auto a = take({Kind::Input, prompt, 0, corv::ui::titleOrDefault(title)});
    return a ? a->text : std::nullopt;
}

QString ScriptedPrompter::openFile(const FileDialogSpec& spec) {
    const auto a = take({Kind::OpenFile, spec.title, 0, spec.title});
    return a ? a->text.value_or(QString()) : QString();
}

QStringList ScriptedPrompter::openFiles(const FileDialogSpec& spec) {
    const auto a = take({Kind::OpenFiles, spec.title, 0, spec.title});
    return a ? a->paths : QStringList();
}

QString ScriptedPrompter::saveFile(const FileDialogSpec& spec) {
    const auto a = take({Kind::SaveFile, spec.title, 0, spec.title});
    return a ? a->text.value_or(QString()) : QString();
}

QString ScriptedPrompter::chooseFolder(const QString& title, const QString&) {
    const auto a = take({Kind::Folder, title, 0, title});
    return a ? a->text.value_or(QString()) : QString();
}

bool ScriptedPrompter::choosePrinter(QPrinter&) {
    const auto a = take({Kind::Printer, {}, 0, {}});
    return a && a->number != 0;
}

ScopedPrompter::ScopedPrompter() {
    auto p = std::make_unique<ScriptedPrompter>();
    scripted_ = p.get();
    previous_ = corv::ui::setPrompter(std::move(p));
}

ScopedPrompter::~ScopedPrompter() {
    // The scripted prompter comes back here and is destroyed, reporting unused answers.
    corv::ui::setPrompter(std::move(previous_));
}

}  // namespace corv::test
