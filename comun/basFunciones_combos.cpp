#include "comun/basFunciones_combos.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"
#include "platform/grid/datagrid.h"
#include "platform/ui/prompter.h"

namespace corv::basFunciones {
namespace {

const QString kModulo = QStringLiteral("basFunciones");

// How a filler shows the text column.
enum class ModoTexto { Texto, Mes };

// The items of a combo box or a list box, seen alike.
struct Items {
    QComboBox* combo = nullptr;
    QListWidget* lista = nullptr;

    void limpiar() const {
        if (combo) combo->clear();
        else lista->clear();
    }
    int agregar(const QString& texto) const {
        if (combo) {
            combo->addItem(texto);
            return combo->count() - 1;
        }
        lista->addItem(texto);
        return lista->count() - 1;
    }
    void ponerDato(int i, const QVariant& v) const {
        if (combo) combo->setItemData(i, v, kRolItemData);
        else lista->item(i)->setData(kRolItemData, v);
    }
};

// A value read from the farm file as the text an item shows: NULL is the empty text.
QString textoDe(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return conv::numberToText(v.toDouble());
    default: return v.toString();
    }
}

QString sentenciaCombo(SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden, SqlFijo condicion) {
    return QStringLiteral("SELECT DISTINCT ") + campoId.texto() + QStringLiteral(", ") + campoTexto.texto() +
           QStringLiteral(" FROM ") + tabla.texto() + QStringLiteral(" WHERE ") + condicion.texto() +
           QStringLiteral(" ORDER BY ") + orden.texto();
}

void cargarItems(const QString& procedimiento, const Items& items, const QString& sql, const db::Params& valores,
                 bool blancoPrimero, ModoTexto modo) {
    Procedimiento p(procedimiento, kModulo);
    p.paso = 1;
    if (!p.ejecutar([&] { items.limpiar(); })) return;
    if (blancoPrimero && !p.ejecutar([&] { items.ponerDato(items.agregar(QString()), 0); })) return;

    std::optional<db::Query> q;
    if (!p.ejecutar([&] { q = BaseFinca().query(sql, valores); })) return;
    if (!q) return;  // the statement failed and the controller went on: nothing to list
    for (;;) {
        bool hay = false;
        if (!p.ejecutar([&] { hay = q->next(); })) return;
        if (!hay) break;
        int i = -1;
        if (!p.ejecutar([&] {
                i = items.agregar(modo == ModoTexto::Mes ? DevolverMes(conv::toNumber(q->value(1)))
                                                         : textoDe(q->value(1)));
            }))
            return;
        if (i >= 0 && !p.ejecutar([&] { items.ponerDato(i, conv::toInt(q->value(0))); })) return;
    }
}

// The items of a list view, seen alike whether it is a list or a tree widget.
struct ItemsVista {
    QListWidget* lista = nullptr;
    QTreeWidget* arbol = nullptr;

    void limpiar() const {
        if (lista) lista->clear();
        else arbol->clear();
    }
    void agregar(const QString& texto, const QVariant& clave) const {
        if (lista) {
            auto* it = new QListWidgetItem(texto, lista);
            if (clave.isValid()) it->setData(kRolClave, clave);
            QFont f = it->font();
            f.setBold(true);
            it->setFont(f);
        } else {
            auto* it = new QTreeWidgetItem(arbol, QStringList{texto});
            if (clave.isValid()) it->setData(0, kRolClave, clave);
            QFont f = it->font(0);
            f.setBold(true);
            it->setFont(0, f);
        }
    }
};

void cargarVista(const ItemsVista& vista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                 bool blancoPrimero, SqlFijo condicion, bool vinetas, const db::Params& valores) {
    // Two blanks and four bullets after the name.
    static const QString kVinetas = QStringLiteral("  ") + QString(4, QChar(0x2022));
    // Failures of a property the list view lacks (438) pass silently.
    const std::initializer_list<int> omitir = {438};
    Procedimiento p(QStringLiteral("CargarListViewGral"), kModulo);
    p.paso = 1;
    if (!p.ejecutar([&] { vista.limpiar(); }, omitir)) return;
    const SqlFijo cond = condicion.vacio() ? SqlFijo("1") : condicion;
    if (blancoPrimero && !p.ejecutar([&] { vista.agregar(QString(), QVariant()); }, omitir)) return;

    std::optional<db::Query> q;
    const QString sql = sentenciaCombo(tabla, campoTexto, campoId, orden, cond);
    if (!p.ejecutar([&] { q = BaseFinca().query(sql, valores); }, omitir)) return;
    if (!q) return;
    for (;;) {
        bool hay = false;
        if (!p.ejecutar([&] { hay = q->next(); }, omitir)) return;
        if (!hay) break;
        if (!p.ejecutar(
                [&] {
                    QString texto = textoDe(q->value(1));
                    if (vinetas) texto += kVinetas;
                    vista.agregar(texto, textoDe(q->value(0)));
                },
                omitir))
            return;
    }
}

grid::Presentation presentacion(qint32 estilo) {
    switch (estilo) {
    case 2: return grid::Presentation::ComboBox;
    case 3: return grid::Presentation::SortedComboBox;
    case 4: return grid::Presentation::CheckBox;
    default: return grid::Presentation::Normal;
    }
}

}  // namespace

// ---- Fillers --------------------------------------------------------------------------

void CargarComboGral(QComboBox* combo, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                     bool blancoPrimero, SqlFijo condicion, const db::Params& valores) {
    if (!combo) return;
    cargarItems(QStringLiteral("CargarComboGral"), Items{combo, nullptr},
                sentenciaCombo(tabla, campoTexto, campoId, orden, condicion), valores, blancoPrimero, ModoTexto::Texto);
}

void CargarComboGral(QListWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                     bool blancoPrimero, SqlFijo condicion, const db::Params& valores) {
    if (!lista) return;
    cargarItems(QStringLiteral("CargarComboGral"), Items{nullptr, lista},
                sentenciaCombo(tabla, campoTexto, campoId, orden, condicion), valores, blancoPrimero, ModoTexto::Texto);
}

void CargarComboGralDBFinca(QComboBox* combo, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                            bool blancoPrimero, SqlFijo condicion, const db::Params& valores) {
    if (!combo) return;
    cargarItems(QStringLiteral("CargarComboGralDBFinca"), Items{combo, nullptr},
                sentenciaCombo(tabla, campoTexto, campoId, orden, condicion), valores, blancoPrimero, ModoTexto::Texto);
}

void CargarComboGralDBFinca(QListWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                            bool blancoPrimero, SqlFijo condicion, const db::Params& valores) {
    if (!lista) return;
    cargarItems(QStringLiteral("CargarComboGralDBFinca"), Items{nullptr, lista},
                sentenciaCombo(tabla, campoTexto, campoId, orden, condicion), valores, blancoPrimero, ModoTexto::Texto);
}

void CargarComboGralMeses(QComboBox* combo, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                          bool blancoPrimero, SqlFijo condicion, const db::Params& valores) {
    if (!combo) return;
    cargarItems(QStringLiteral("CargarComboGralMeses"), Items{combo, nullptr},
                sentenciaCombo(tabla, campoTexto, campoId, orden, condicion), valores, blancoPrimero, ModoTexto::Mes);
}

void CargarComboGralMeses(QListWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                          bool blancoPrimero, SqlFijo condicion, const db::Params& valores) {
    if (!lista) return;
    cargarItems(QStringLiteral("CargarComboGralMeses"), Items{nullptr, lista},
                sentenciaCombo(tabla, campoTexto, campoId, orden, condicion), valores, blancoPrimero, ModoTexto::Mes);
}

void CargarListViewGral(QListWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                        bool blancoPrimero, SqlFijo condicion, bool vinetas, const db::Params& valores) {
    if (!lista) return;
    cargarVista(ItemsVista{lista, nullptr}, tabla, campoTexto, campoId, orden, blancoPrimero, condicion, vinetas,
                valores);
}

void CargarListViewGral(QTreeWidget* lista, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId, SqlFijo orden,
                        bool blancoPrimero, SqlFijo condicion, bool vinetas, const db::Params& valores) {
    if (!lista) return;
    cargarVista(ItemsVista{nullptr, lista}, tabla, campoTexto, campoId, orden, blancoPrimero, condicion, vinetas,
                valores);
}

void CargarComboGrilla(grid::DataGrid& grilla, int columna, SqlFijo tabla, SqlFijo campoValor, SqlFijo campoTexto,
                       qint16 ancho, SqlFijo condicion, SqlFijo orden, const QString& textoPrimero,
                       qint16 valorPrimero, qint32 estilo, const db::Params& valores) {
    Procedimiento p(QStringLiteral("CargarComboGrilla"), kModulo);
    p.paso = 0;
    grid::GridColumn* col = nullptr;
    if (!p.ejecutar([&] {
            col = &grilla.column(columna);
            col->clearItems();
        }))
        return;
    if (!col) return;
    if (!p.ejecutar([&] { col->setWidth(ancho); })) return;

    // The item's two fields under fixed names, read by name whatever the caller's fields.
    QString sql = QStringLiteral("SELECT ") + campoValor.texto() + QStringLiteral(" AS Valor, ") + campoTexto.texto() +
                  QStringLiteral(" AS Texto FROM ") + tabla.texto() + QStringLiteral(" WHERE ") + condicion.texto();
    if (!orden.vacio()) sql += QStringLiteral(" ORDER BY ") + orden.texto();
    std::optional<db::Query> q;
    if (!p.ejecutar([&] { q = BaseFinca().query(sql, valores); })) return;

    if (!p.ejecutar([&] {
            col->setTranslate(true);
            col->setPresentation(presentacion(estilo));
            col->clearItems();
        }))
        return;
    if (!textoPrimero.isEmpty() && !p.ejecutar([&] { col->addItem(int(valorPrimero), textoPrimero); })) return;
    if (!q) return;
    for (;;) {
        bool hay = false;
        if (!p.ejecutar([&] { hay = q->next(); })) return;
        if (!hay) break;
        if (!p.ejecutar([&] { col->addItem(q->value(QStringLiteral("Valor")), textoDe(q->value(QStringLiteral("Texto")))); }))
            return;
    }
}

void CargarComboGrillaMeses(grid::DataGrid& grilla, int columna, const QString& textoPrimero, qint16 valorPrimero,
                            qint32 estilo) {
    // Its failures are reported under the loader's name, as the system did.
    Procedimiento p(QStringLiteral("CargarComboGrilla"), kModulo);
    p.paso = 0;
    grid::GridColumn* col = nullptr;
    if (!p.ejecutar([&] {
            col = &grilla.column(columna);
            col->setTranslate(true);
            col->setPresentation(presentacion(estilo));
            col->clearItems();
        }))
        return;
    if (!col) return;
    if (!textoPrimero.isEmpty() && !p.ejecutar([&] { col->addItem(int(valorPrimero), textoPrimero); })) return;
    for (int mes = 1; mes <= 12; ++mes)
        if (!p.ejecutar([&] { col->addItem(mes, DevolverMes(mes)); })) return;
}

void BuscarRegCombo(QComboBox* combo, const QString& texto, SqlFijo tabla, SqlFijo campoTexto, SqlFijo campoId) {
    if (!combo) return;
    Procedimiento p(QStringLiteral("BuscarRegCombo"), kModulo);
    p.paso = 1;
    // The farm file compares text without regard to case, whatever the column's own rule.
    bool existe = false;
    if (!p.ejecutar([&] {
            existe = BaseFinca()
                         .firstRow(QStringLiteral("SELECT ") + campoTexto.texto() + QStringLiteral(" FROM ") +
                                       tabla.texto() + QStringLiteral(" WHERE ") + campoTexto.texto() +
                                       QStringLiteral(" = ? COLLATE NOCASE_ES"),
                                   {texto})
                         .has_value();
        }))
        return;
    if (existe) {
        fncSelLista(combo, texto);
        return;
    }
    const int r = ui::msgBox(QStringLiteral("El registro no existe.\n¿Desea agregarlo?"), ui::vbYesNo + ui::vbInformation,
                             QStringLiteral("Agregar Datos"));
    if (r != ui::vbYes) return;
    if (!p.ejecutar([&] {
            BaseFinca().exec(QStringLiteral("INSERT INTO ") + tabla.texto() + QStringLiteral(" (") + campoTexto.texto() +
                                 QStringLiteral(") VALUES (?)"),
                             {texto});
        }))
        return;
    CargarComboGral(combo, tabla, campoTexto, campoId, campoTexto, false, SqlFijo("1"));
    fncSelLista(combo, texto);
}

// ---- Selectors and readers --------------------------------------------------------------

void fncSelLista(QComboBox* combo, const QString& texto) {
    if (!combo) return;
    combo->setCurrentIndex(-1);
    const QString buscado = texto.toUpper();
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).toUpper() == buscado) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

namespace {
bool mismoId(const QVariant& dato, double id) {
    bool ok = false;
    const double v = dato.toDouble(&ok);
    return ok && v == id;
}
}  // namespace

void fncSelListaById(QComboBox* combo, double id) {
    if (!combo) return;
    combo->setCurrentIndex(-1);
    for (int i = 0; i < combo->count(); ++i) {
        if (mismoId(combo->itemData(i, kRolItemData), id)) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

void fncSelListBoxById(QListWidget* lista, double id) {
    if (!lista) return;
    for (int i = 0; i < lista->count(); ++i) {
        if (mismoId(lista->item(i)->data(kRolItemData), id)) {
            lista->item(i)->setSelected(true);
            return;
        }
    }
}

void fnSeleccionaUnSoloItemEnList(QListWidget* lista, qint16 indice) {
    if (!lista) return;
    for (int i = 0; i < lista->count(); ++i)
        if (i != indice) lista->item(i)->setSelected(false);
}

void fncRemoveLista(QComboBox* combo, const QString& texto) {
    if (!combo) return;
    const QString buscado = texto.trimmed().toUpper();
    int i = 0;
    while (i < combo->count()) {
        if (combo->itemText(i).trimmed().toUpper() == buscado) combo->removeItem(i);  // test the same index again
        else ++i;
    }
}

int ListIndex(const QComboBox* combo) {
    if (!combo) return -1;
    const int i = combo->currentIndex();
    if (i < 0) return -1;
    if (combo->isEditable() && combo->currentText() != combo->itemText(i)) return -1;
    return i;
}

double fncGetItemData(QComboBox* combo) {
    const int i = ListIndex(combo);
    if (i < 0) return 0;
    return combo->itemData(i, kRolItemData).toDouble();
}

double fncGetItemDataList(QListWidget* lista) {
    if (!lista || lista->currentRow() < 0) return 0;
    return lista->item(lista->currentRow())->data(kRolItemData).toDouble();
}

double fncGetNumberGTZ(const QString& texto) {
    if (texto.isEmpty()) return -1;
    double resultado = 0;
    Procedimiento p(QStringLiteral("fncGetNumberGTZ"), kModulo);
    p.paso = 1;
    // A text that is not a number is a type mismatch, passed over: the result stays 0.
    p.ejecutar(
        [&] {
            const double n = conv::toNumber(texto);
            resultado = n > 0 ? n : -1;
        },
        {nerr::TypeMismatch});
    return resultado;
}

QString DevolverMes(double mes) {
    if (mes < 1 || mes > 12 || std::floor(mes) != mes) return {};
    QString nombre = conv::monthName(int(mes));
    if (!nombre.isEmpty()) nombre[0] = nombre[0].toUpper();
    return nombre;
}

// ---- Presentation -----------------------------------------------------------------------

bool AjustarAnchoListaCombo(QWidget* control) {
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo || combo->count() == 0) return false;
    const QFontMetrics fm(combo->font());
    int necesidad = 0;
    for (int i = 0; i < combo->count(); ++i)
        necesidad = std::max(necesidad, fm.horizontalAdvance(combo->itemText(i)) + 20);

    QAbstractItemView* vista = combo->view();
    if (!vista) return false;
    const int actual = std::max(combo->width(), vista->minimumWidth());
    if (actual > necesidad) return true;

    const QScreen* pantalla = combo->screen();
    if (pantalla) necesidad = std::min(necesidad, pantalla->geometry().width() - 20);
    if (necesidad <= 0) return false;
    vista->setMinimumWidth(necesidad);
    return true;
}

void ModificarDisenoGrid(grid::DataGrid& grilla) {
    if (g_iTipoDispositivo == 2) grilla.setTabletMode(true);
}

}  // namespace corv::basFunciones
