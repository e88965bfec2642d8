#include "platform/ui/prompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/core/paths.h"
#include "platform/settings/settings.h"

namespace corv::ui {

namespace {

std::unique_ptr<Prompter>& installed() {
    static std::unique_ptr<Prompter> p;
    return p;
}

QWidget* dialogParent() { return QApplication::activeWindow(); }

const QString kUltimaCarpeta = QStringLiteral("UltimaCarpetaDialogos");

// Where a file dialog opens: the proposed name inside the start folder.
QString startPath(const FileDialogSpec& spec) {
    const QString carpeta = startFolder(spec.initialDir);
    if (spec.fileName.isEmpty()) return carpeta;
    if (QFileInfo(spec.fileName).isAbsolute()) return spec.fileName;
    return QDir(carpeta).filePath(spec.fileName);
}

bool dentroDe(const QString& ruta, const QString& carpeta) {
    if (carpeta.isEmpty()) return false;
    const QString r = QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
    const QString c = QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath());
    return r == c || r.startsWith(c + QLatin1Char('/'));
}

struct ButtonInfo {
    int answer;
    QMessageBox::StandardButton button;
    const char* text;
};

const ButtonInfo kButtons[] = {
    {vbOK, QMessageBox::Ok, "Aceptar"},         {vbCancel, QMessageBox::Cancel, "Cancelar"},
    {vbAbort, QMessageBox::Abort, "Anular"},    {vbRetry, QMessageBox::Retry, "Reintentar"},
    {vbIgnore, QMessageBox::Ignore, "Omitir"},  {vbYes, QMessageBox::Yes, "Sí"},
    {vbNo, QMessageBox::No, "No"},
};

const ButtonInfo& buttonFor(int answer) {
    for (const auto& b : kButtons)
        if (b.answer == answer) return b;
    return kButtons[0];
}

}  // namespace

QString startFolder(const QString& requested) {
    if (!requested.isEmpty() && QFileInfo(requested).isDir() && !dentroDe(requested, paths::programDir()))
        return requested;
    const QString ultima = settings::getText(settings::kApp, settings::kSection, kUltimaCarpeta);
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir() && !dentroDe(ultima, paths::programDir())) return ultima;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir()) return documentos;
    return QDir::homePath();
}

void rememberFolder(const QString& chosenPath, bool isFolder) {
    if (chosenPath.isEmpty()) return;
    const QString carpeta = isFolder ? chosenPath : QFileInfo(chosenPath).absolutePath();
    if (!QFileInfo(carpeta).isDir()) return;
    settings::saveText(settings::kApp, settings::kSection, kUltimaCarpeta, QDir::cleanPath(carpeta));
}

QList<int> answersFor(int flags) {
    switch (flags & kButtonsMask) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int defaultAnswer(int flags) {
    const QList<int> answers = answersFor(flags);
    const int index = (flags & kDefaultMask) >> 8;
    return answers.value(index < answers.size() ? index : 0);
}

QString titleOrDefault(const QString& title) {
    return title.isEmpty() ? QStringLiteral("Corvalenta") : title;
}

QString toQtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (auto& p : patterns) p = p.trimmed();
        // Qt takes the patterns from the last parentheses, so a description that already
        // shows them in its text ("Fincas (*.fin)") gets them replaced, not repeated.
        QString description = parts[i].trimmed();
        description.remove(trailingPatterns);
        out << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return out.join(QStringLiteral(";;"));
}

int QtPrompter::msgBox(const QString& text, int flags, const QString& title) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(titleOrDefault(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (flags & kIconMask) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const int defaultAns = defaultAnswer(flags);
    for (int answer : answersFor(flags)) {
        const ButtonInfo& info = buttonFor(answer);
        QPushButton* b = box.addButton(info.button);
        b->setText(QString::fromUtf8(info.text));
        if (answer == defaultAns) box.setDefaultButton(b);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked) return vbCancel;
    const auto standard = box.standardButton(clicked);
    for (const auto& b : kButtons)
        if (b.button == standard) return b.answer;
    return vbCancel;
}

std::optional<QString> QtPrompter::inputBox(const QString& prompt, const QString& title,
                                            const QString& def) {
    QInputDialog dlg(dialogParent());
    dlg.setWindowTitle(titleOrDefault(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(def);
    dlg.setOkButtonText(QStringLiteral("Aceptar"));
    dlg.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.textValue();
}

QString QtPrompter::openFile(const FileDialogSpec& spec) {
    const QString ruta = QFileDialog::getOpenFileName(dialogParent(), spec.title, startPath(spec),
                                                      toQtFilter(spec.filter));
    rememberFolder(ruta);
    return ruta;
}

QStringList QtPrompter::openFiles(const FileDialogSpec& spec) {
    const QStringList rutas = QFileDialog::getOpenFileNames(dialogParent(), spec.title, startPath(spec),
                                                            toQtFilter(spec.filter));
    if (!rutas.isEmpty()) rememberFolder(rutas.first());
    return rutas;
}

static QString defaultSuffix(const QString& qtFilter) {
    static const QRegularExpression patron(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = patron.match(qtFilter);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString QtPrompter::saveFile(const FileDialogSpec& spec) {
    const QString filtro = toQtFilter(spec.filter);
    QFileDialog dlg(dialogParent(), spec.title, startPath(spec), filtro);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without extension gets the chosen type's, as the open dialogs only list
    // files of that type (and the overwrite question is asked of the full name).
    dlg.setDefaultSuffix(defaultSuffix(dlg.selectedNameFilter()));
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg,
                     [&dlg](const QString& f) { dlg.setDefaultSuffix(defaultSuffix(f)); });
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return QString();
    const QString ruta = dlg.selectedFiles().first();
    rememberFolder(ruta);
    return ruta;
}

QString QtPrompter::chooseFolder(const QString& title, const QString& initial) {
    const QString carpeta = QFileDialog::getExistingDirectory(dialogParent(), title, startFolder(initial));
    rememberFolder(carpeta, true);
    return carpeta;
}

bool QtPrompter::choosePrinter(QPrinter& printer) {
    QPrintDialog dlg(&printer, dialogParent());
    return dlg.exec() == QDialog::Accepted;
}

Prompter& prompter() {
    auto& p = installed();
    if (!p) p = std::make_unique<QtPrompter>();
    return *p;
}

std::unique_ptr<Prompter> setPrompter(std::unique_ptr<Prompter> p) {
    std::swap(installed(), p);
    return p;
}

}  // namespace corv::ui
