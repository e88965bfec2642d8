#include "comun/basDatos_catalogos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/CListaGenerica.h"
#include "platform/core/conv.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"

namespace corv::basDatos {
namespace {

const QString kModulo = QStringLiteral("basDatos");

QString textoDe(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return conv::numberToText(v.toDouble());
    return v.toString();
}

qint16 adiciona(const QString& procedimiento, SqlFijo tabla, int columna, SqlFijo campoValor, SqlFijo campoTexto,
                grid::DataGrid& grilla, SqlFijo orden) {
    Procedimiento p(procedimiento, kModulo);
    p.paso = 1;
    grid::GridColumn* col = nullptr;
    if (!p.ejecutar([&] { col = &grilla.column(columna); }) || !col) return 0;
    // Without an order, the table's natural order: the order rows were added in.
    const QString sql = QStringLiteral("SELECT ") + campoValor.texto() + QStringLiteral(", ") + campoTexto.texto() +
                        QStringLiteral(" FROM ") + tabla.texto() + QStringLiteral(" ORDER BY ") +
                        (orden.vacio() ? QStringLiteral("rowid") : orden.texto());
    std::optional<db::Row> ultima;
    if (!p.ejecutar([&] {
            auto q = basFunciones::BaseFinca().query(sql);
            while (q.next()) ultima = q.row();
            if (!ultima) throw Error(nerr::NoCurrentRow, QStringLiteral("No hay ningún registro activo."));
        }))
        return 0;
    if (!ultima) return 0;
    if (!p.ejecutar([&] { col->addItem(ultima->value(0), textoDe(ultima->value(1))); })) return 0;
    qint16 id = 0;
    p.ejecutar([&] { id = conv::toShortInt(ultima->value(0)); });
    return id;
}

// An entry that the catalogue already held: added to the column's list when the list
// lacks it; its id as a 16-bit value.
qint16 entradaExistente(grid::DataGrid& grilla, int columna, qint32 id, const QString& texto) {
    grid::GridColumn& col = grilla.column(columna);
    if (col.valueList().find(id) < 0) col.addItem(id, texto);
    return conv::toShortInt(id);
}

int preguntarTipoTratamiento() {
    return ui::msgBox(kPreguntaTipoTratamiento, ui::vbYesNoCancel, kTituloTipoTratamiento);
}

}  // namespace

void CargarComboGeneral(SqlFijo tabla, SqlFijo campoId, SqlFijo campoTexto, SqlFijo orden, SqlFijo condicion,
                        QComboBox* combo, const db::Params& valores) {
    if (!combo) return;
    Procedimiento p(QStringLiteral("CargarComboGeneral"), kModulo);
    p.paso = 1;
    const QString sql = QStringLiteral("SELECT ") + campoId.texto() + QStringLiteral(", ") + campoTexto.texto() +
                        QStringLiteral(" FROM ") + tabla.texto() + QStringLiteral(" WHERE 1=1 ") + condicion.texto() +
                        QStringLiteral(" ORDER BY ") + orden.texto();
    std::optional<db::Query> q;
    if (!p.ejecutar([&] { q = basFunciones::BaseFinca().query(sql, valores); }) || !q) return;
    for (;;) {
        bool hay = false;
        if (!p.ejecutar([&] { hay = q->next(); }) || !hay) return;
        int i = -1;
        if (!p.ejecutar([&] {
                combo->addItem(textoDe(q->value(1)));
                i = combo->count() - 1;
            }))
            return;
        if (!p.ejecutar([&] { combo->setItemData(i, conv::toInt(q->value(0)), basFunciones::kRolItemData); })) return;
    }
}

qint16 AdicionaDatosCombo(SqlFijo tabla, int columna, SqlFijo campoValor, SqlFijo campoTexto, grid::DataGrid& grilla,
                          SqlFijo orden) {
    return adiciona(QStringLiteral("AdicionaDatosCombo"), tabla, columna, campoValor, campoTexto, grilla, orden);
}

qint16 AdicionaDatosComboCnFinca(SqlFijo tabla, int columna, SqlFijo campoValor, SqlFijo campoTexto,
                                 grid::DataGrid& grilla, SqlFijo orden) {
    return adiciona(QStringLiteral("AdicionaDatosComboCnFinca"), tabla, columna, campoValor, campoTexto, grilla, orden);
}

void CrearListaNueva(qint32 lista, const QString& texto1, const QString& texto2, grid::DataGrid& grilla, int columna,
                     SqlFijo tabla, SqlFijo campoId) {
    if (ui::msgBox(QStringLiteral("¿Está seguro que desea crear ") + texto1 + QStringLiteral(" ") + texto2 +
                       QStringLiteral("?"),
                   ui::vbYesNo) != ui::vbYes)
        return;
    Procedimiento p(QStringLiteral("CrearListaNueva"), kModulo);
    p.paso = 1;
    QString texto;
    if (!p.ejecutar([&] { texto = grilla.column(columna).text(); })) return;

    CListaGenerica item;
    item.ListaActual(lista);
    item.InitCnFinca(texto);
    const bool existia = item.IDLista > 0;
    if (!item.GuardarCnFinca()) return;
    const CListaGenerica::Catalogo* cat = CListaGenerica::catalogo(lista);
    if (!cat) return;

    qint16 id = 0;
    if (existia) {
        // An entry the list did not offer: the cell gets that entry, not the newest one.
        if (!p.ejecutar([&] { id = entradaExistente(grilla, columna, item.IDLista, item.Descripcion); })) return;
    } else {
        id = AdicionaDatosComboCnFinca(tabla, columna, campoId, cat->campoDescripcion, grilla, campoId);
    }
    p.ejecutar([&] { grilla.column(columna).setValue(id); });
}

void InsertarPreventiva(const QString& descripcion) {
    Procedimiento p(QStringLiteral("InsertarPreventiva"), kModulo);
    p.paso = 1;
    if (!p.ejecutar([&] {
            basFunciones::BaseFinca().exec(
                QStringLiteral("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES (?)"), {descripcion});
        }))
        return;
    // The screen is repainted; no other event runs inside the caller's grid event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void InsertarPreventivaCnFinca(const QString& descripcion) {
    Procedimiento p(QStringLiteral("InsertarPreventivaCnFinca"), kModulo);
    p.paso = 1;
    if (!p.ejecutar([&] {
            basFunciones::BaseFinca().exec(
                QStringLiteral("INSERT INTO ListaPreventiva (DescripcionTratamiento) VALUES (?)"), {descripcion});
        }))
        return;
    // The screen is repainted; no other event runs inside the caller's grid event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void CrearEventoInsumoGrilla(grid::DataGrid& grilla, int columna) {
    Procedimiento p(QStringLiteral("CrearEventoInsumoGrilla"), kModulo);
    p.paso = 1;
    QString texto;
    if (!p.ejecutar([&] { texto = grilla.column(columna).text(); })) return;

    const int r = preguntarTipoTratamiento();
    if (r == ui::vbCancel) {
        g_bCancelarGrilla = true;
        return;
    }
    if (r != ui::vbYes && r != ui::vbNo) return;
    InsertarPreventiva(texto);
    if (r == ui::vbNo) {
        CListaGenerica elemento;
        elemento.ListaActual(1);
        elemento.Init(texto);
        elemento.Guardar();
    }
    const qint16 id = AdicionaDatosCombo("ListaPreventiva", columna, "IDPreventiva", "DescripcionTratamiento", grilla,
                                         "IDPreventiva");
    p.ejecutar([&] { grilla.column(columna).setValue(id); });
}

void CrearEventoInsumoGrillaCnFinca(grid::DataGrid& grilla, const QString& descripcion, int columna,
                                    bool columnaTratamientos) {
    Procedimiento p(QStringLiteral("CrearEventoInsumoGrillaCnFinca"), kModulo);
    p.paso = 1;
    const int r = preguntarTipoTratamiento();
    if (r == ui::vbCancel) {
        g_bCancelarGrilla = true;
        return;
    }
    if (r != ui::vbYes && r != ui::vbNo) return;
    InsertarPreventivaCnFinca(descripcion);

    // A column of supply items must end holding the typed item, so the item is made
    // whichever kind was answered.
    std::optional<CListaGenerica> elemento;
    bool existia = false;
    if (r == ui::vbNo || !columnaTratamientos) {
        elemento.emplace();
        elemento->ListaActual(1);
        elemento->InitCnFinca(descripcion);
        existia = elemento->IDLista > 0;
        if (!elemento->GuardarCnFinca()) return;
    }

    qint16 id = 0;
    if (columnaTratamientos) {
        id = AdicionaDatosComboCnFinca("ListaPreventiva", columna, "IDPreventiva", "DescripcionTratamiento", grilla,
                                       "IDPreventiva");
    } else if (existia) {
        if (!p.ejecutar([&] { id = entradaExistente(grilla, columna, elemento->IDLista, elemento->Descripcion); }))
            return;
    } else {
        id = AdicionaDatosComboCnFinca("ListaElementos", columna, "IDElemento", "Descripcion", grilla, "IDElemento");
    }
    p.ejecutar([&] { grilla.column(columna).setValue(id); });
}

int CrearPreventiva(const QString& descripcion, QComboBox* combo, SqlFijo tabla, SqlFijo campoId,
                    SqlFijo campoTexto) {
    if (descripcion.isEmpty()) return 0;
    const int r = preguntarTipoTratamiento();
    if (r == ui::vbCancel) g_bCancelarGrilla = true;
    if (r == ui::vbYes || r == ui::vbNo) {
        InsertarPreventiva(descripcion);
        if (r == ui::vbNo) {
            CListaGenerica elemento;
            elemento.ListaActual(1);
            elemento.Init(descripcion);
            elemento.Guardar();
        }
        basFunciones::CargarComboGralDBFinca(combo, tabla, campoTexto, campoId, campoTexto, false, SqlFijo("1"));
        basFunciones::fncSelLista(combo, descripcion);
    }
    return r;
}

}  // namespace corv::basDatos
