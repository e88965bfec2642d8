// The filter table, the narrowing of the listing table to the selection, and the saved
// selections of the custom reports: one block of rows per (saved filter, date) pair of a
// run in PersonalizadoFiltradoTmp, restored for the later rows of the run and for the
// clicks on the finished page.
#include <QCoreApplication>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/CCampoPersonalizado.h"
#include "listings/CPersonalizado.h"
#include "listings/CPersonalizado_p.h"
#include "listings/basListados.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/core/error.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("CPersonalizado");

QString clave(qint32 id, const QDate& fecha) { return QString::number(id) + QLatin1Char('-') + conv::isoDate(fecha); }

// The columns of the saved rows other than the pair's own two.
QStringList columnasGuardadas(db::Database& db) {
    if (!db.tableExists(QStringLiteral("PersonalizadoFiltradoTmp")))
        throw Error(nerr::TableNotFound, QStringLiteral("No se encuentra la tabla 'PersonalizadoFiltradoTmp'."));
    QStringList l;
    for (const QString& c : personalizado_p::columnas(db, QStringLiteral("PersonalizadoFiltradoTmp")))
        if (c != QLatin1String("IDFiltroPersonalizado") && c != QLatin1String("Fecha")) l << c;
    return l;
}

void restaurar(db::Database& db, const QStringList& cols, const QString& condicion, const db::Params& valores) {
    QStringList citadas, declaracion;
    for (const QString& c : cols) {
        citadas << db::Database::quoteIdentifier(c);
        declaracion << db::Database::quoteIdentifier(c) + QStringLiteral(" TEXT (255)");
    }
    db::Transaction t(db);
    db.exec(QStringLiteral("CREATE TABLE Personalizado (") + declaracion.join(QStringLiteral(", ")) + QLatin1Char(')'));
    db.exec(QStringLiteral("INSERT INTO Personalizado SELECT ") + citadas.join(QStringLiteral(", ")) +
                QStringLiteral(" FROM PersonalizadoFiltradoTmp WHERE ") + condicion + QStringLiteral(" ORDER BY rowid"),
            valores);
    t.commit();
}

}  // namespace

void CPersonalizado::BorrarFiltro() {
    Procedimiento p(QStringLiteral("BorrarFiltro"), kObjeto);
    p.paso = 1;
    p.ejecutar([] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        db.exec(QStringLiteral("DROP TABLE IF EXISTS Filtro"));
        db.exec(QStringLiteral("CREATE TABLE Filtro ([Subsistema] TEXT (255), [Item] TEXT (255), "
                               "[Tipo] BYTE, [Valor] TEXT (255))"));
        t.commit();
    });
}

void CPersonalizado::CargarFiltro(qint32 id) { CFiltroPersonalizadoDetalle::instancia().InsertarFiltrosGuardados(id); }

void CPersonalizado::IniciarFiltro(qint32 id) {
    BorrarFiltro();
    CargarFiltro(id);
}

void CPersonalizado::FiltrarPersonalizado() {
    Procedimiento p(QStringLiteral("FiltrarPersonalizado"), kObjeto);
    p.paso = 0;
    p.ejecutar([] {
        auto& db = BaseFinca();
        if (!db.tableExists(QStringLiteral("Personalizado"))) return;
        db::Transaction t(db);
        db.exec(QStringLiteral("DROP TABLE IF EXISTS Personalizado2"));
        // The unfiltered rows stay in Personalizado2; only the selected ones are copied back.
        db.exec(QStringLiteral("ALTER TABLE Personalizado RENAME TO Personalizado2"));
        if (!db.tableExists(QStringLiteral("Incluidos")))
            db.exec(QStringLiteral("CREATE TABLE Incluidos (IDAnimal INTEGER, Confirmado BOOLEAN)"));
        // A table without Animal (catalogue of members, transfers, paddock labours) keeps
        // every row: it lists no animals to select.
        if (db.columnExists(QStringLiteral("Personalizado2"), QStringLiteral("Animal")))
            personalizado_p::copiarTabla(db, QStringLiteral("Personalizado2"), QStringLiteral("Personalizado"),
                                         QStringLiteral("Animal IS NOT NULL AND CAST(Animal AS INTEGER) IN "
                                                        "(SELECT IDAnimal FROM Incluidos WHERE IDAnimal IS NOT NULL)"));
        else
            personalizado_p::copiarTabla(db, QStringLiteral("Personalizado2"), QStringLiteral("Personalizado"));
        t.commit();
    });
}

void CPersonalizado::RecargarPersonalizado() {
    EliminarTablaPersonalizado();
    Procedimiento p(QStringLiteral("RecargarPersonalizado"), kObjeto);
    p.paso = 1;
    p.ejecutar([] {
        personalizado_p::copiarTabla(BaseFinca(), QStringLiteral("PersonalizadoTmp"), QStringLiteral("Personalizado"));
    });
}

void CPersonalizado::EliminarTablaPersonalizadoFiltradoTmp() {
    m_SeleccionadosGuardados.clear();
    Procedimiento p(QStringLiteral("EliminarTablaPersonalizadoFiltradoTmp"), kObjeto);
    p.paso = 1;
    p.ejecutar([] { BaseFinca().exec(QStringLiteral("DROP TABLE IF EXISTS PersonalizadoFiltradoTmp")); });
}

void CPersonalizado::ObtenerSeleccionados(qint32 id, const QDate& fecha) {
    const QString k = clave(id, fecha);
    if (!m_SeleccionadosGuardados.contains(k)) {
        IniciarFiltro(id);
        GenerarSeleccionados();
        FiltrarPersonalizado();
        GuardarSeleccionadosFiltradosInforme(id, fecha);
        m_SeleccionadosGuardados.insert(k, true);
    } else {
        ObtenerSeleccionadosFiltrados(id, fecha);
    }
}

void CPersonalizado::GuardarSeleccionadosFiltradosInforme(qint32 id, const QDate& fecha) {
    Procedimiento p(QStringLiteral("GuardarSeleccionadosFiltradosInforme"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        if (!db.tableExists(QStringLiteral("PersonalizadoFiltradoTmp"))) {
            QStringList declaracion{QStringLiteral("IDFiltroPersonalizado INTEGER"), QStringLiteral("Fecha DATE")};
            for (const auto& c : db.columns(QStringLiteral("Personalizado")))
                declaracion << db::Database::quoteIdentifier(c.name) + QStringLiteral(" TEXT (255)");
            db.exec(QStringLiteral("CREATE TABLE PersonalizadoFiltradoTmp (") + declaracion.join(QStringLiteral(", ")) +
                    QLatin1Char(')'));
        }
        db.exec(QStringLiteral("INSERT INTO PersonalizadoFiltradoTmp SELECT ?, ?, * FROM Personalizado ORDER BY rowid"),
                {id, conv::dateToDb(fecha)});
        t.commit();
    });
}

void CPersonalizado::ObtenerSeleccionadosFiltrados(qint32 id, const QDate& fecha) {
    Procedimiento p(QStringLiteral("ObtenerSeleccionadosFiltrados"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([] { BaseFinca().exec(QStringLiteral("DROP TABLE IF EXISTS Personalizado")); })) return;
    p.paso = 2;
    QStringList cols;
    if (!p.ejecutar([&] { cols = columnasGuardadas(BaseFinca()); })) return;
    p.paso = 3;
    p.ejecutar([&] {
        restaurar(BaseFinca(), cols, QStringLiteral("IDFiltroPersonalizado = ? AND Fecha = ?"), {id, conv::dateToDb(fecha)});
    });
}

void CPersonalizado::ObtenerSeleccionadosFiltradosCategoria(qint32 id, const QString& categoria) {
    Procedimiento p(QStringLiteral("ObtenerSeleccionadosFiltradosCategoria"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([] { BaseFinca().exec(QStringLiteral("DROP TABLE IF EXISTS Personalizado")); })) return;
    p.paso = 2;
    QStringList cols;
    QString columnaCategoria;
    if (!p.ejecutar([&] {
            cols = columnasGuardadas(BaseFinca());
            for (const QString& c : cols)
                if (c != QLatin1String("Animal") && c != QLatin1String("Animal ID")) {
                    columnaCategoria = c;
                    break;
                }
        }))
        return;
    p.paso = 3;
    p.ejecutar([&] {
        if (columnaCategoria.isEmpty()) throw Error(nerr::ItemNotFound, QStringLiteral("Elemento no encontrado en esta colección."));
        // The category travels bound, so any text matches itself.
        restaurar(BaseFinca(), cols,
                  QStringLiteral("IDFiltroPersonalizado = ? AND ") + db::Database::quoteIdentifier(columnaCategoria) +
                      QStringLiteral(" = ?"),
                  {id, categoria});
    });
}

void CPersonalizado::GenerarListadoReporte(qint32 id, const QDate& fecha) {
    ObtenerSeleccionadosFiltrados(id, fecha);
    bVerFiltro = false;
    basListados::GenerarListado(35);
}

void CPersonalizado::GenerarListadoReporteCategorico(qint32 id, const QString& categoria) {
    ObtenerSeleccionadosFiltradosCategoria(id, categoria);
    bVerFiltro = false;
    basListados::GenerarListado(35);
}

}  // namespace corv
