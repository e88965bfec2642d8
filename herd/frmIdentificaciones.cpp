#include "herd/frmIdentificaciones.h"

#include <QPushButton>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_registros.h"
#include "platform/grid/gridview.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;

namespace {

const QString kObjeto = QStringLiteral("frmIdentificaciones");
const QString kTitulo = QStringLiteral("Administrador de Identificaciones");
constexpr int kCodigoIdentificacion = 51;  // sync code of Identificacion

}  // namespace

class frmIdentificaciones::Eventos : public corv::grid::GridEvents {
public:
    explicit Eventos(frmIdentificaciones* f) : f_(f) {}
    void BeforeColUpdate(int col, const QVariant& old, bool& cancel) override {
        f_->grdIdentificaciones_BeforeColUpdate(col, old, cancel);
    }
    void BeforeUpdate(bool& cancel) override { f_->grdIdentificaciones_BeforeUpdate(cancel); }
    void AfterUpdate() override { f_->grdIdentificaciones_AfterUpdate(); }
    void RowColChange(corv::grid::Bookmark lastRow, int lastCol) override {
        f_->grdIdentificaciones_RowColChange(lastRow, lastCol);
    }
    void HeadClick(int col) override { f_->grdIdentificaciones_HeadClick(col); }

private:
    frmIdentificaciones* f_;
};

const QStringList& frmIdentificaciones::Columnas() {
    // The layout addresses them by position: this order is the table's own.
    static const QStringList columnas = {
        QStringLiteral("IDIdentificacion"), QStringLiteral("IDAnimal"),
        QStringLiteral("Nombre"),           QStringLiteral("Orejera"),
        QStringLiteral("IdentificacionNacional"), QStringLiteral("IdentificacionSanitaria"),
        QStringLiteral("CertificadoADN"),   QStringLiteral("Transponder"),
        QStringLiteral("Otra"),             QStringLiteral("Modificado"),
        QStringLiteral("Creado"),           QStringLiteral("GuidIdentificacion"),
    };
    return columnas;
}

frmIdentificaciones::frmIdentificaciones(QWidget* parent) : QDialog(parent), eventos_(new Eventos(this)) {
    setObjectName(kObjeto);
    setWindowTitle(kTitulo);
    setModal(true);
    vwIdentificaciones = new corv::grid::GridView(&grdIdentificaciones, this);
    vwIdentificaciones->setObjectName(QStringLiteral("grdIdentificaciones"));
    cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    vwIdentificaciones->setGeometry(8, 8, 880, 440);
    cmdCerrar->setGeometry(788, 456, 100, 28);
    setFixedSize(896, 492);
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });

    // Rows are the animal record's: the grid edits them, it does not add or delete them.
    grdIdentificaciones.setAllowAddNew(false);
    grdIdentificaciones.setDeletionLog([](corv::db::Database& db, const corv::db::Row& fila) {
        corv::basFunciones::EscribirRegistroEliminado(db, kCodigoIdentificacion,
                                                      fila.value(QStringLiteral("GuidIdentificacion")).toString());
    });
    grdIdentificaciones.addObserver(eventos_.get());
    Form_Load();
}

// The view goes before the grid it shows (members die before the child widgets).
frmIdentificaciones::~frmIdentificaciones() {
    delete vwIdentificaciones;
    grdIdentificaciones.removeObserver(eventos_.get());
}

void frmIdentificaciones::mnuDaIdentificaciones_Click() {
    if (!corv::fincaAbierta()) return;
    Procedimiento p(QStringLiteral("mnuDaIdentificaciones_Click"), QStringLiteral("frmPrincipal"));
    p.paso = 1;
    p.ejecutar([] {
        frmIdentificaciones ventana(corv::g_frmPrincipal);
        ventana.exec();
    });
}

void frmIdentificaciones::cargar(const QString& orden) {
    QString sql = QStringLiteral("SELECT ") + Columnas().join(QStringLiteral(", ")) +
                  QStringLiteral(" FROM Identificacion");
    if (!orden.isEmpty()) sql += QStringLiteral(" ORDER BY ") + corv::db::Database::quoteIdentifier(orden);
    grdIdentificaciones.bindQuery(corv::g_dbFinca, sql);
}

void frmIdentificaciones::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([this] { corv::basFunciones::ModificarDisenoGrid(grdIdentificaciones); })) return;
    p.paso = 2;
    if (!p.ejecutar([this] {
            if (!corv::fincaAbierta()) throw corv::objetoNoEstablecido();
            cargar({});
        }))
        return;
    p.paso = 3;
    if (!p.ejecutar([this] { AlistarRejilla(); })) return;
    p.paso = 4;
    p.ejecutar([this] { BuscarColumnaPrincipal(); });
}

void frmIdentificaciones::AlistarRejilla() {
    Procedimiento p(QStringLiteral("AlistarRejilla"), kObjeto);
    p.paso = 1;
    p.ejecutar([this] {
        grdIdentificaciones.setAllowDelete(false);
        grdIdentificaciones.column(0).setVisible(false);
        grdIdentificaciones.column(1).setVisible(false);
        static const char* const titulos[] = {"Id. Animal", "Nombre", "Id.Nacional", "No. Registro",
                                              "Certificado ADN", "Transponder", "Otra"};
        for (int i = 0; i < 7; ++i) grdIdentificaciones.column(i + 2).setCaption(QString::fromUtf8(titulos[i]));
    });
}

void frmIdentificaciones::BuscarColumnaPrincipal() {
    Procedimiento p(QStringLiteral("BuscarColumnaPrincipal"), kObjeto);
    m_sColumnaPrincipal.clear();
    qint16 tipo = 1;
    p.paso = 1;
    if (!p.ejecutar([&] {
            corv::db::Database& db = corv::BaseFinca();
            const QVariant valor =
                db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'TipoIdentificacion'"));
            if (!valor.isValid()) {
                db.exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('TipoIdentificacion', '1')"));
                tipo = 1;
            } else {
                bool ok = false;
                const int n = valor.toString().trimmed().toInt(&ok);
                if (!ok || n < -32768 || n > 32767)
                    throw corv::Error(corv::nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
                tipo = static_cast<qint16>(n);
            }
        }))
        return;
    p.paso = 2;
    p.ejecutar([&] {
        const QVariant columna = corv::BaseFinca().scalar(
            QStringLiteral("SELECT NombreTipoIdentificacion FROM TipoIdentificacion WHERE IDTipoIdentificacion = ?"),
            {tipo});
        m_sColumnaPrincipal = columna.isValid() ? columna.toString() : QString();
    });
}

void frmIdentificaciones::limpiarPendiente() {
    m_sNombrePendiente.clear();
    m_lAnimalPendiente = 0;
    filaPendiente_ = corv::grid::kNoBookmark;
}

void frmIdentificaciones::grdIdentificaciones_BeforeColUpdate(int ColIndex, const QVariant& OldValue, bool& Cancel) {
    Q_UNUSED(OldValue);
    Procedimiento p(QStringLiteral("grdIdentificaciones_BeforeColUpdate"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        if (m_sColumnaPrincipal.isEmpty()) return;
        corv::grid::GridColumn& columna = grdIdentificaciones.column(ColIndex);
        if (columna.fieldName() != m_sColumnaPrincipal) return;
        const QVariant valor = columna.value();
        const QString texto = valor.isValid() ? valor.toString() : QString();
        const qint32 idAnimal =
            static_cast<qint32>(grdIdentificaciones.column(QStringLiteral("IDAnimal")).value().toLongLong());
        // Animals are found by name: two animals with one name would merge on a later save.
        if (!texto.isEmpty()) {
            const qint64 otros = corv::BaseFinca()
                                     .scalar(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE Nombre = ? "
                                                            "AND IDAnimal <> ?"),
                                             {texto, idAnimal})
                                     .toLongLong();
            if (otros > 0) {
                corv::ui::msgBox(QStringLiteral("La identificación \"%1\" ya la tiene otro animal de la finca.\n"
                                                "Escriba una identificación distinta.")
                                     .arg(texto),
                                 corv::ui::vbExclamation, kTitulo);
                Cancel = true;
                return;
            }
        }
        m_sNombrePendiente = texto;
        m_lAnimalPendiente = idAnimal;
        filaPendiente_ = grdIdentificaciones.bookmark();
    });
}

void frmIdentificaciones::grdIdentificaciones_BeforeUpdate(bool& Cancel) {
    Q_UNUSED(Cancel);
    // A copy left from a row edit that was cancelled does not belong to this write.
    if (m_sNombrePendiente.isEmpty()) return;
    Procedimiento p(QStringLiteral("grdIdentificaciones_BeforeUpdate"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        bool vigente = filaPendiente_ == grdIdentificaciones.bookmark();
        if (vigente) {
            const QVariant valor = grdIdentificaciones.column(m_sColumnaPrincipal).value();
            vigente = valor.isValid() && valor.toString() == m_sNombrePendiente;
        }
        if (!vigente) limpiarPendiente();
    });
}

void frmIdentificaciones::grdIdentificaciones_AfterUpdate() {
    Procedimiento p(QStringLiteral("grdIdentificaciones_AfterUpdate"), kObjeto);
    p.paso = 1;
    if (!m_sNombrePendiente.isEmpty() && filaPendiente_ == grdIdentificaciones.bookmark()) {
        const QString nombre = m_sNombrePendiente;
        const qint32 idAnimal = m_lAnimalPendiente;
        p.ejecutar([&] {
            corv::BaseFinca().exec(QStringLiteral("UPDATE Animales SET Nombre = ?, Modificado = now() WHERE IDAnimal = ?"),
                                   {nombre, idAnimal});
        });
    }
    limpiarPendiente();
}

void frmIdentificaciones::grdIdentificaciones_RowColChange(corv::grid::Bookmark LastRow, int LastCol) {
    Q_UNUSED(LastRow);
    Q_UNUSED(LastCol);
    // Leaving the row without writing it (its edit was cancelled) drops the copy with it.
    if (filaPendiente_ != corv::grid::kNoBookmark && filaPendiente_ != grdIdentificaciones.bookmark())
        limpiarPendiente();
}

void frmIdentificaciones::grdIdentificaciones_HeadClick(int ColIndex) {
    Procedimiento p(QStringLiteral("grdIdentificaciones_HeadClick"), kObjeto);
    QString campo;
    p.paso = 1;
    if (!p.ejecutar([&] { campo = grdIdentificaciones.column(ColIndex).fieldName(); })) return;
    // Only the table's own columns: the order is program text, never what the grid says.
    const int i = static_cast<int>(Columnas().indexOf(campo));
    if (i < 0) return;
    p.paso = 2;
    if (!p.ejecutar([&] {
            limpiarPendiente();
            cargar(Columnas().at(i));
        }))
        return;
    p.paso = 3;
    p.ejecutar([this] { AlistarRejilla(); });
}

void frmIdentificaciones::cmdCerrar_Click() { close(); }
