// The identification kind the farm shows for its animals: the chooser of the farm window
// and the rewrite of every animal's name that a change of kind performs.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>
#include <optional>

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_registros.h"
#include "app/frmPotreros.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;

namespace {

const QString kObjeto = QStringLiteral("frmPotreros");

// The identification columns of Identificacion. A kind's column name comes from a row of
// TipoIdentificacion, which a download can change: only these names reach a statement.
const char* const kColumnasIdentificacion[] = {"Nombre",         "Orejera",     "IdentificacionNacional",
                                               "IdentificacionSanitaria", "CertificadoADN", "Transponder",
                                               "Otra"};

// The known column a kind's name stands for (compared without letter case), quoted;
// empty when it is none of them.
QString columnaConocida(const QVariant& nombre) {
    const QString n = nombre.toString().trimmed();
    for (const char* c : kColumnasIdentificacion) {
        const QString columna = QString::fromLatin1(c);
        if (n.compare(columna, Qt::CaseInsensitive) == 0) return corv::db::Database::quoteIdentifier(columna);
    }
    return {};
}

const QString kTipoIdentificacion = QStringLiteral("TipoIdentificacion");
constexpr qint32 kParametroTipoIdentificacion = 14;

}  // namespace

void frmPotreros::CargarTipoIdentificacion() {
    Procedimiento p(QStringLiteral("CargarTipoIdentificacion"), kObjeto);
    cmbIdentificacion->clear();

    p.paso = 1;
    std::vector<corv::db::Row> tipos;
    if (!p.ejecutar([&] {
            tipos = BaseFinca()
                        .query(QStringLiteral("SELECT t.IDTipoIdentificacion AS IDTipoIdentificacion, "
                                              "d.Descripcion AS NombreTipoIdentificacion "
                                              "FROM TipoIdentificacion t INNER JOIN TipoIdentificacionDescripcion d "
                                              "ON d.IDTipoIdentificacion = t.IDTipoIdentificacion"))
                        .all();
        }))
        return;
    for (const corv::db::Row& fila : tipos)
        cmbIdentificacion->addItem(fila.value("NombreTipoIdentificacion").toString(),
                                   fila.value("IDTipoIdentificacion"));

    // The kind in force is selected; selecting it from here applies nothing.
    p.paso = 2;
    std::optional<corv::db::Row> parametro;
    if (!p.ejecutar([&] {
            parametro = BaseFinca().firstRow(QStringLiteral("SELECT * FROM ParametrosVarios WHERE Nombre = ?"),
                                             {kTipoIdentificacion});
        }))
        return;
    if (parametro) {
        const QString valor = parametro->value("Valor").toString();
        if (corv::conv::isNumeric(valor)) {
            const double buscado = corv::conv::toDouble(valor);
            for (int i = 0; i < cmbIdentificacion->count(); ++i) {
                bool ok = false;
                const double dato = cmbIdentificacion->itemData(i).toDouble(&ok);
                if (ok && dato == buscado) {
                    cmbIdentificacion->setCurrentIndex(i);
                    break;
                }
            }
        }
    }
    m_bComboCargado = true;
}

void frmPotreros::ActualizarTipoIdentificacion() {
    Procedimiento p(QStringLiteral("ActualizarTipoIdentificacion"), kObjeto);
    p.paso = 1;
    QString tipo;
    if (!p.ejecutar([&] { tipo = corv::CParametrosVarios::Instancia()->TipoIdentificacion(); })) return;
    if (tipo.isEmpty() || !corv::conv::isNumeric(tipo)) return;
    lblTipoIdentificacion->setText(
        QStringLiteral("Tipo ID actual: ") +
        corv::basFunciones::HallarDescripcion("Descripcion", "TipoIdentificacionDescripcion", "IDTipoIdentificacion",
                                              corv::conv::toDouble(tipo)));
}

void frmPotreros::cmbIdentificacion_Click() {
    if (!m_bComboCargado) return;
    const int i = cmbIdentificacion->currentIndex();
    if (i < 0) return;
    Procedimiento p(QStringLiteral("cmbIdentificacion_Click"), kObjeto);
    qint16 id = 0;
    p.paso = 1;
    if (!p.ejecutar([&] { id = corv::conv::toShortInt(cmbIdentificacion->itemData(i)); })) return;
    GrabarTipoIdentificacion(id, cmbIdentificacion->itemText(i));
    ActualizarTipoIdentificacion();
    QApplication::processEvents();
    tvwGalpones_NodeClick(tvwGalpones->currentItem());
}

void frmPotreros::GrabarTipoIdentificacion(qint16 idTipoIdentificacion, const QString& TipoIdentificacion) {
    namespace ui = corv::ui;
    Procedimiento p(QStringLiteral("GrabarTipoIdentificacion"), kObjeto);
    corv::db::Database* bd = nullptr;
    p.paso = 0;
    if (!p.ejecutar([&] { bd = &BaseFinca(); })) return;

    // The new kind's column, by its description (passed as a value). A kind whose column
    // is none of the known identifications is refused before anything is written.
    std::optional<QVariant> columnaNueva;
    if (!p.ejecutar([&] {
            const QVariant v = bd->scalar(
                QStringLiteral("SELECT DISTINCT t.NombreTipoIdentificacion FROM TipoIdentificacion t "
                               "INNER JOIN TipoIdentificacionDescripcion d "
                               "ON d.IDTipoIdentificacion = t.IDTipoIdentificacion WHERE d.Descripcion = ?"),
                {TipoIdentificacion});
            if (v.isValid()) columnaNueva = v;
        }))
        return;
    const QString nueva = columnaNueva ? columnaConocida(*columnaNueva) : QString();
    if (columnaNueva && nueva.isEmpty()) {
        ui::msgBox(QStringLiteral("La identificación \"") + TipoIdentificacion +
                       QStringLiteral("\" no se puede aplicar: no corresponde a ninguna de las columnas de "
                                      "identificación conocidas."),
                   ui::vbExclamation, QStringLiteral("Identificación"));
        return;
    }

    // 1. The sanitary identification follows the association number.
    if (!p.ejecutar([&] {
            bd->exec(QStringLiteral(
                "UPDATE Identificacion SET IdentificacionSanitaria = "
                "(SELECT a.NumAsoc FROM Animales a WHERE a.IDAnimal = Identificacion.IDAnimal), "
                "Modificado = now() "
                "WHERE EXISTS (SELECT 1 FROM Animales a WHERE a.IDAnimal = Identificacion.IDAnimal AND "
                "((Identificacion.IdentificacionSanitaria IS NULL AND a.NumAsoc IS NOT NULL) "
                "OR a.NumAsoc <> Identificacion.IdentificacionSanitaria))"));
        }))
        return;

    // 2. Every animal gets an identification row.
    if (!p.ejecutar([&] {
            bd->exec(QStringLiteral("INSERT INTO Identificacion (IDAnimal) SELECT a.IDAnimal FROM Animales a "
                                    "LEFT JOIN Identificacion i ON i.IDAnimal = a.IDAnimal WHERE i.IDAnimal IS NULL"));
        }))
        return;

    // 3. What the animals showed so far is kept in the column of the kind still in force.
    QString anterior;
    if (!p.ejecutar([&] {
            const QString valor =
                bd->scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"), {kTipoIdentificacion})
                    .toString();
            if (!corv::conv::isNumeric(valor)) return;
            anterior = columnaConocida(
                bd->scalar(QStringLiteral("SELECT DISTINCT NombreTipoIdentificacion FROM TipoIdentificacion "
                                          "WHERE IDTipoIdentificacion = ?"),
                           {corv::conv::toDouble(valor)}));
        }))
        return;
    if (!anterior.isEmpty() && !p.ejecutar([&] {
            bd->exec(QStringLiteral("UPDATE Identificacion SET %1 = "
                                    "(SELECT a.Nombre FROM Animales a WHERE a.IDAnimal = Identificacion.IDAnimal), "
                                    "Modificado = now() "
                                    "WHERE EXISTS (SELECT 1 FROM Animales a WHERE a.IDAnimal = Identificacion.IDAnimal "
                                    "AND a.Nombre IS NOT Identificacion.%1 COLLATE BINARY)")
                         .arg(anterior));
        }))
        return;

    // 4. The new kind is stored (the row is added when missing); the shared parameters
    // object gives it from now on.
    if (!p.ejecutar([&] {
            corv::CParametrosVarios::Instancia()->GuardarParametro(kParametroTipoIdentificacion,
                                                                   QString::number(idTipoIdentificacion));
        }))
        return;

    // 5. Without a column for the new kind there is nothing to rename.
    if (nueva.isEmpty()) return;

    // 6. An animal without a value of the new kind shows "$$_" and its identification name.
    p.paso = 2;
    if (!p.ejecutar([&] {
            bd->exec(QStringLiteral("UPDATE Identificacion SET %1 = '$$_' || IFNULL(Nombre, ''), Modificado = now() "
                                    "WHERE %1 IS NULL OR %1 = ''")
                         .arg(nueva));
        }))
        return;
    p.paso = 3;

    // 7. Every animal takes its value of the new kind as its name. A name another animal
    // bears is refused by the file; the value then gets one more "*" until it is taken.
    std::vector<corv::db::Row> animales;
    std::vector<corv::db::Row> identificaciones;
    p.paso = 4;
    if (!p.ejecutar([&] {
            animales = bd->query(QStringLiteral("SELECT IDAnimal FROM Animales ORDER BY IDAnimal")).all();
        }))
        return;
    p.paso = 5;
    if (!p.ejecutar([&] {
            identificaciones =
                bd->query(QStringLiteral("SELECT IDAnimal, %1 AS NombreTI FROM Identificacion ORDER BY IDAnimal")
                              .arg(nueva))
                    .all();
        }))
        return;

    // One transaction keeps the walk fast; what was renamed stays when the user leaves.
    std::optional<corv::db::Transaction> t;
    p.ejecutar([&] { t.emplace(*bd); });
    auto terminar = [&] {
        if (t) p.ejecutar([&] { t->commit(); });
    };

    std::size_t a = 0;
    std::size_t i = 0;
    while (a < animales.size() && i < identificaciones.size()) {
        const qint64 idAnimal = animales[a].value("IDAnimal").toLongLong();
        const qint64 idIdent = identificaciones[i].value("IDAnimal").toLongLong();
        if (idAnimal == idIdent) {
            QString v = identificaciones[i].value("NombreTI").toString();
            for (;;) {
                if (!p.ejecutar(
                        [&] {
                            bd->exec(QStringLiteral("UPDATE Animales SET Nombre = ?, Modificado = now() "
                                                    "WHERE IDAnimal = ? AND Nombre IS NOT ? COLLATE BINARY"),
                                     {v, idAnimal, v});
                        },
                        {corv::nerr::DuplicateKey})) {
                    terminar();
                    return;
                }
                std::optional<corv::db::Row> leido;
                if (!p.ejecutar([&] {
                        leido = bd->firstRow(QStringLiteral("SELECT Nombre FROM Animales WHERE IDAnimal = ?"),
                                             {idAnimal});
                    })) {
                    terminar();
                    return;
                }
                if (!leido) break;  // the animal is gone
                const QVariant nombre = leido->value("Nombre");
                if (nombre.isValid() && nombre.toString() == v) break;
                v += QLatin1Char('*');
            }
            ++a;
            ++i;
        } else if (idAnimal < idIdent) {
            ++a;
        } else {
            ++i;
        }
        // Repaint between two animals; no command runs meanwhile.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    terminar();
}
