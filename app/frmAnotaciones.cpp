#include "app/frmAnotaciones.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDialog>
#include <QPageRanges>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/rtf/rtf.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
namespace ui = corv::ui;

namespace {

const QString kObjeto = QStringLiteral("frmAnotaciones");
const QString kTitulo = QStringLiteral("Anotaciones");

// The pictures of the toolbar's image list.
QIcon imagen(const QString& clave) {
    QStyle* s = QApplication::style();
    if (clave == QLatin1String("Salvar")) return s->standardIcon(QStyle::SP_DialogSaveButton);
    if (clave == QLatin1String("Imprimir")) {
        const QIcon tema = QIcon::fromTheme(QStringLiteral("document-print"));
        if (!tema.isNull()) return tema;
    }
    // Drawn pictures where the style and the theme have none.
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter pintor(&px);
    if (clave == QLatin1String("Imprimir")) {
        pintor.setPen(QColor(60, 60, 60));
        pintor.setBrush(Qt::white);
        pintor.drawRect(4, 1, 7, 5);    // paper in
        pintor.setBrush(QColor(150, 150, 150));
        pintor.drawRect(1, 6, 13, 6);   // body
        pintor.setBrush(Qt::white);
        pintor.drawRect(4, 10, 7, 5);   // paper out
        return QIcon(px);
    }
    QFont f = pintor.font();
    f.setBold(true);
    f.setPixelSize(13);
    pintor.setFont(f);
    pintor.drawText(px.rect(), Qt::AlignCenter, QStringLiteral("A"));
    return QIcon(px);
}

}  // namespace

frmAnotaciones::SelectorFuente& frmAnotaciones::ElegirFuente() {
    static SelectorFuente selector = [](const QFont& inicial, QWidget* padre) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, inicial, padre, QStringLiteral("Fuente"));
        if (!ok) return std::nullopt;
        return f;
    };
    return selector;
}

frmAnotaciones::frmAnotaciones(QWidget* parent)
    : QWidget(parent), txtTexto(new QTextEdit(this)), tbrRtf(new QToolBar(this)), base_(corv::g_dbFinca) {
    setObjectName(kObjeto);
    setWindowTitle(kTitulo);
    tbrRtf->setObjectName(QStringLiteral("tbrRtf"));
    tbrRtf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    txtTexto->setObjectName(QStringLiteral("txtTexto"));
    txtTexto->setAcceptRichText(true);
    connect(tbrRtf, &QToolBar::actionTriggered, this,
            [this](QAction* a) { tbrRtf_ButtonClick(a->data().toString()); });

    // The text takes the whole window below the toolbar's band.
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(tbrRtf);
    v->addWidget(txtTexto, 1);
    resize(560, 420);
    Form_Load();
}

frmAnotaciones::~frmAnotaciones() = default;

void frmAnotaciones::Form_Load() { ArmarToolbar(); }

void frmAnotaciones::ArmarToolbar() {
    tbrRtf->clear();
    const auto boton = [this](const QString& clave) {
        QAction* a = tbrRtf->addAction(imagen(clave), QString());
        a->setObjectName(clave);
        a->setData(clave);
        a->setToolTip(clave);
    };
    boton(QStringLiteral("Salvar"));
    boton(QStringLiteral("Imprimir"));
    tbrRtf->addSeparator();
    boton(QStringLiteral("Fuente"));
}

QAction* frmAnotaciones::Boton(const QString& Key) const {
    for (QAction* a : tbrRtf->actions())
        if (!a->isSeparator() && a->data().toString() == Key) return a;
    return nullptr;
}

void frmAnotaciones::tbrRtf_ButtonClick(const QString& Key) {
    if (Key == QLatin1String("Salvar"))
        GuardarAnotacion();
    else if (Key == QLatin1String("Imprimir"))
        Imprimir();
    else if (Key == QLatin1String("Fuente"))
        CambiarFuente();
}

void frmAnotaciones::CargarAnotacion() {
    Procedimiento p(QStringLiteral("CargarAnotacion"), kObjeto);
    std::optional<corv::db::Row> fila;
    p.paso = 1;
    if (!p.ejecutar([&] {
            auto& db = corv::BaseFinca();
            base_ = corv::g_dbFinca;
            fila = db.firstRow(QStringLiteral("SELECT Descripcion, Texto FROM Anotacion WHERE IDAnotacion = ?"),
                               {m_lIDAnotacion});
        }))
        return;
    if (!fila) return;
    p.paso = 2;
    if (!fila->isNull(QStringLiteral("Descripcion")))
        setWindowTitle(kTitulo + QStringLiteral(" - ") + fila->value(QStringLiteral("Descripcion")).toString());
    p.paso = 3;
    if (!fila->isNull(QStringLiteral("Texto")))
        p.ejecutar([&] { corv::rtf::leer(fila->value(QStringLiteral("Texto")).toString(), *txtTexto->document()); });
    txtTexto->document()->setModified(false);
}

bool frmAnotaciones::GuardarAnotacion() {
    Procedimiento p(QStringLiteral("GuardarAnotacion"), kObjeto);
    const std::shared_ptr<corv::db::Database> db = base_.lock();
    // A farm closed or replaced since the note was read: its note is not this farm's.
    const bool mismaFinca = db && db == corv::g_dbFinca && db->isOpen();
    QString rtf;
    bool guardada = false;
    p.paso = 1;
    if (!p.ejecutar([&] {
            rtf = corv::rtf::escribir(*txtTexto->document());
            if (!mismaFinca) return;
            corv::db::Transaction tr = db->transaction();
            if (!db->firstRow(QStringLiteral("SELECT IDAnotacion FROM Anotacion WHERE IDAnotacion = ?"),
                              {m_lIDAnotacion}))
                return;
            db->exec(QStringLiteral("UPDATE Anotacion SET Texto = ?, Modificado = now() WHERE IDAnotacion = ?"),
                     {rtf, m_lIDAnotacion});
            tr.commit();
            guardada = true;
        }))
        return false;
    if (!guardada) {
        // Saying nothing here would let the user close and lose the text.
        ui::msgBox(QStringLiteral("La anotación ya no existe en la finca abierta. Los cambios no se guardaron."),
                   ui::vbExclamation, kTitulo);
        return false;
    }
    txtTexto->document()->setModified(false);
    return true;
}

void frmAnotaciones::CambiarFuente() {
    Procedimiento p(QStringLiteral("CambiarFuente"), kObjeto);
    p.paso = 1;
    const QTextCharFormat actual = txtTexto->currentCharFormat();
    QFont inicial = actual.font();
    inicial.setBold(actual.fontWeight() > QFont::Medium);
    inicial.setItalic(actual.fontItalic());
    inicial.setUnderline(actual.fontUnderline());

    p.paso = 2;
    std::optional<QFont> elegida;
    if (!p.ejecutar([&] { elegida = ElegirFuente()(inicial, this); })) return;
    if (!elegida) return;  // cancelled: no message

    p.paso = 3;
    QTextCharFormat f;
    f.setFontWeight(elegida->bold() ? QFont::Bold : QFont::Normal);
    f.setFontItalic(elegida->italic());
    f.setFontFamilies(QStringList{elegida->family()});
    if (elegida->pointSizeF() > 0) f.setFontPointSize(elegida->pointSizeF());
    f.setFontUnderline(elegida->underline());
    p.ejecutar([&] { txtTexto->mergeCurrentCharFormat(f); });
}

std::unique_ptr<QTextDocument> frmAnotaciones::DocumentoAImprimir() const {
    const QTextCursor cursor = txtTexto->textCursor();
    if (!cursor.hasSelection()) return std::unique_ptr<QTextDocument>(txtTexto->document()->clone());
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(txtTexto->document()->defaultFont());
    QTextCursor(doc.get()).insertFragment(cursor.selection());
    return doc;
}

void frmAnotaciones::Imprimir() {
    Procedimiento p(QStringLiteral("Imprimir"), kObjeto);
    p.paso = 1;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (txtTexto->textCursor().hasSelection()) printer.setPrintRange(QPrinter::Selection);
    bool elegida = false;
    if (!p.ejecutar([&] { elegida = ui::prompter().choosePrinter(printer); })) return;
    if (!elegida) return;  // cancelled: no message

    p.paso = 2;
    // The selection (or the whole note) decides what is printed, not a page range.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    p.ejecutar([&] { DocumentoAImprimir()->print(&printer); });
}

bool frmAnotaciones::HayCambios() const { return txtTexto->document()->isModified(); }

void frmAnotaciones::Form_QueryUnload(bool& Cancel) {
    if (!HayCambios()) return;
    const int r = ui::msgBox(QStringLiteral("La anotación tiene cambios sin guardar. ¿Desea guardarlos?"),
                             ui::vbYesNoCancel + ui::vbQuestion, kTitulo);
    if (r == ui::vbNo) return;
    if (r == ui::vbYes && GuardarAnotacion()) return;
    Cancel = true;
}

void frmAnotaciones::closeEvent(QCloseEvent* event) {
    bool cancelar = false;
    Form_QueryUnload(cancelar);
    if (cancelar)
        event->ignore();
    else
        event->accept();
}
