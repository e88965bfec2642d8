// The animal's identifications from the card, the coded-name dialog, and semen straws
// recorded as animals.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basFunciones_combos.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_guardar_p.h"
#include "entry/frmAnimal_p.h"
#include "herd/CAnimal.h"
#include "herd/CIdentificacion.h"
#include "herd/GlobalesAnimal.h"
#include "herd/basIdentificaciones.h"
#include "platform/ui/cajafecha.h"

using namespace corv;
using namespace corv::ficha;
namespace bf = corv::basFunciones;

namespace {

bool marcador(const QString& v) { return v.startsWith(QLatin1String("$$_")); }

// A box's text when it holds any; else a placeholder stored; else nothing.
QString identificacion(const QString& caja, const QString& guardado) {
    if (!caja.isEmpty()) return caja;
    return marcador(guardado) ? guardado : QString();
}

}  // namespace

bool frmAnimal::GrabarIdentificacionDBFinca() {
    Procedimiento p(QStringLiteral("GrabarIdentificacion"), kObjeto);
    Guardado guardado(*this);
    const qint32 id = numeroFicha();
    if (id == 0) return guardado.confirmar();
    p.paso = 1;
    CIdentificacion ident(g_dbFinca);
    if (!guardado.paso(p, [&] {
            ident.Init(id);
            ident.IDAnimal = id;
            ident.IdentificacionNacional = identificacion(txtSiniiga->text(), ident.IdentificacionNacional);
            ident.IdentificacionSanitaria = identificacion(txtAsociacion->text(), ident.IdentificacionSanitaria);
            ident.Nombre = identificacion(txtNombre->text(), ident.Nombre);
            if (!txtNombreFamiliar->text().isEmpty()) ident.Orejera = txtNombreFamiliar->text();
            else if (!txtNombre->text().isEmpty()) ident.Orejera = txtNombre->text();
            else if (marcador(ident.Nombre)) ident.Orejera = ident.Nombre;
            else ident.Orejera.clear();
            if (!ident.Guardar()) throw Error(-1, ident.Error.trimmed());
        }))
        return false;
    p.paso = 2;
    if (!guardado.paso(p, [&] {
            db::Database& db = base();
            const auto principal = identificaciones::ColumnaDeParametro(db, QStringLiteral("TipoIdentificacion"));
            const auto alterna = identificaciones::ColumnaDeParametro(db, QStringLiteral("IdentificacionAlterna"));
            if (!principal || principal->isEmpty() || (alterna && alterna->isEmpty())) return;
            if (!db.firstRow(QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDAnimal = ?"), {id})) return;
            const QString col = db::Database::quoteIdentifier(*principal);
            const auto fila = db.firstRow(
                QStringLiteral("SELECT %1 AS Principal%2 FROM Identificacion WHERE IDAnimal = ?")
                    .arg(col, alterna ? QStringLiteral(", %1 AS Alterna").arg(db::Database::quoteIdentifier(*alterna))
                                      : QString()),
                {id});
            if (!fila) return;
            if (alterna)
                db.exec(QStringLiteral("UPDATE Animales SET Nombre = ?, NombreAlterno = ? WHERE IDAnimal = ?"),
                        {fila->value(QStringLiteral("Principal")), fila->value(QStringLiteral("Alterna")), id});
            else
                db.exec(QStringLiteral("UPDATE Animales SET Nombre = ? WHERE IDAnimal = ?"),
                        {fila->value(QStringLiteral("Principal")), id});
        }))
        return false;
    return guardado.confirmar();
}

void frmAnimal::cmdAsignarIdentificacion_Click() {
    if (g_iPerfilAsociacion == kPerfilLimousin && g_iRol == 10 && numeroFicha() == 0) return;
    // The dialog is the herd's; it writes the composed name into this card's txtNombre.
    ventanas::abrirCon(QStringLiteral("frmAnimalIdentificacion"), {IDAnimalSeleccionado(), dtpNacimiento->date().year()});
}

bool frmAnimal::GrabarPajilla() {
    Procedimiento p(QStringLiteral("GrabarPajilla"), kObjeto);
    Guardado guardado(*this);
    const qint32 id = numeroFicha();
    db::Database& db = base();
    p.paso = 1;
    if (!guardado.paso(p, [&] {
            if (db.firstRow(QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDAnimal = ?"), {id})) return;
            const QVariant sistema = conv::dateToDb(dtpIngresoSistema->date());
            db.exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Presente, Vivo, Nacimiento, IngresoSistema, "
                                   "FechaIngresoGranja, Sexo, EsPajilla, Rep) VALUES (?, ?, 0, 0, ?, ?, ?, 0, -1, -1)"),
                    {id, txtNombre->text(), sistema, sistema, sistema});
        }))
        return false;
    p.paso = 2;
    QStringList columnas;
    db::Params valores;
    const auto poner = [&](const char* c, const QVariant& v) {
        columnas.append(QString::fromLatin1(c) + QStringLiteral(" = ?"));
        valores.add(v);
    };
    poner("Presente", 0);
    poner("Nombre", txtNombre->text().trimmed().isEmpty() ? txtNumero->text() : txtNombre->text());
    poner("NumAsoc", txtAsociacion->text());
    poner("Sexo", optSex[1]->isChecked() ? 0 : -1);
    poner("EsPajilla", chkPajilla->isChecked());
    poner("Nacimiento", conv::dateToDb(dtpNacimiento->date()));
    poner("IngresoSistema", conv::dateToDb(dtpIngresoSistema->date()));
    if (!txtFechaDestete->text().trimmed().isEmpty()) poner("FechaDestete", IsoDeTexto(txtFechaDestete->text()));
    poner("Color", txtColor->text());
    if (cboPadre->currentIndex() >= 0) poner("IDPadre", cboPadre->currentData().toInt());
    poner("NumAsocPadre", txtAsociacionPadre->text());
    if (cboMadre->currentIndex() >= 0) poner("IDMadre", cboMadre->currentData().toInt());
    poner("NumAsocMadre", txtAsociacionMadre->text());
    poner("Puntaje", txtPuntaje->text().trimmed().isEmpty() ? 0.0 : conv::val(txtPuntaje->text()));
    poner("Rep", chkReprod->isChecked());
    poner("FechaIngresoGranja", conv::dateToDb(dtpIngresoGranja->date()));
    poner("MotivoDeIngreso", cboMotivoIngreso->currentIndex() < 0 ? 0 : cboMotivoIngreso->currentData().toInt());
    if (!txtFechaSalida->text().trimmed().isEmpty()) poner("FechaDeSalida", IsoDeTexto(txtFechaSalida->text()));
    if (cboMotivoSalida->currentIndex() >= 0) poner("MotivoSalida", cboMotivoSalida->currentData().toInt());
    if (chkCastrado->isChecked()) poner("FechaCastracion", conv::dateToDb(dtFechaCastrado->date()));
    poner("Comentarios", txtComentarios->text());
    const QVariant madre = db.scalar(QStringLiteral("SELECT IDMadre FROM Animales WHERE IDAnimal = ?"), {id});
    poner("Familia", madre.isNull() || !madre.isValid() ? txtFamilia->text()
                                                         : animal().ObtenerFamiliaAnimalPorIDAnimal(id, txtFamilia->text()));
    valores.add(id);
    if (!guardado.paso(p, [&] {
            db.exec(QStringLiteral("UPDATE Animales SET %1, Modificado = now() WHERE IDAnimal = ?")
                        .arg(columnas.join(QStringLiteral(", "))),
                    valores);
        }))
        return false;
    p.paso = 3;
    if (!guardado.paso(p, [&] {
            const auto numero = [&](QComboBox* combo, QLineEdit* caja) {
                if (combo->currentIndex() < 0 || caja->text().isEmpty()) return;
                db.exec(QStringLiteral("UPDATE Animales SET NumAsoc = ?, Modificado = now() WHERE IDAnimal = ? "
                                       "AND (NumAsoc IS NULL OR NumAsoc <> ?)"),
                        {caja->text(), combo->currentData().toInt(), caja->text()});
            };
            numero(cboPadre, txtAsociacionPadre);
            numero(cboMadre, txtAsociacionMadre);
            if (!g_estadoAnimal.razaPendiente.vacia()) GrabarRazaPendiente(db, g_estadoAnimal.razaPendiente, id);
        }))
        return false;
    guardado.alConfirmar([this, id] {
        g_estadoAnimal.razaPendiente.vaciar();
        LeeIdentificaciones();
        bf::fncSelListaById(cboIdentifica_, id);
    });
    if (!GrabarIdentificacionDBFinca()) return false;
    Guardado::mensaje(QStringLiteral("Creación o modificación realizada."), ui::vbInformation);
    return guardado.confirmar();
}
