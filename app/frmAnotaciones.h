#pragma once
// The note editor: one note of Anotacion as rich text. Texto is stored as RTF (platform
// rtf); a save stamps Modificado so the web copy learns of it, and closing with unsaved
// edits asks first. Each double-click on a note opens a new editor; the last save wins.
#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QTextDocument;
class QTextEdit;
class QToolBar;
class QAction;

namespace corv::db {
class Database;
}

class frmAnotaciones : public QWidget {
    Q_OBJECT
public:
    explicit frmAnotaciones(QWidget* parent = nullptr);
    ~frmAnotaciones() override;

    // The note shown; set before CargarAnotacion.
    qint32 m_lIDAnotacion = 0;

    QTextEdit* txtTexto;
    QToolBar* tbrRtf;

    void Form_Load();
    // Clears the toolbar and adds "Salvar", "Imprimir", a separator and "Fuente" (pictures
    // and tool tips, no captions).
    void ArmarToolbar();
    // The toolbar's button of that key, or null.
    QAction* Boton(const QString& Key) const;
    void tbrRtf_ButtonClick(const QString& Key);

    // Reads the note's title (caption) and text. With no such row the window stays as it is.
    void CargarAnotacion();
    // Writes the editor's RTF into Texto and stamps Modificado. False when nothing was
    // written: the note is gone (or the farm it came from is no longer open) or the write
    // failed; the edits then stay pending.
    bool GuardarAnotacion();
    // The font dialog on the selection: bold, italic, font, size and underline.
    void CambiarFuente();
    // Prints the selection, or the whole note when nothing is selected.
    void Imprimir();
    // What Imprimir prints: a copy of the selection, or of the whole note.
    std::unique_ptr<QTextDocument> DocumentoAImprimir() const;

    // Edits not yet saved.
    bool HayCambios() const;
    // Closing: with unsaved edits asks to save (Yes saves, No discards, Cancel stays).
    void Form_QueryUnload(bool& Cancel);

    // The font dialog: given the selection's font, the chosen one, or nullopt when
    // cancelled. Tests replace it.
    using SelectorFuente = std::function<std::optional<QFont>(const QFont& inicial, QWidget* padre)>;
    static SelectorFuente& ElegirFuente();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The farm file the note was read from: a save never goes to another farm's note of
    // the same number.
    std::weak_ptr<corv::db::Database> base_;
};
