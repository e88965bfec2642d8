// Saving the card: the buttons, the record check and the writer of the animal row.
//
// A save is one transaction: a refusal, a cancelled exit window or a failed step rolls back
// everything it wrote and the save answers False; its confirmation is shown only once the
// transaction is committed.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/CParametrosVarios.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_formularios.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_guardar_p.h"
#include "entry/frmAnimal_p.h"
#include "herd/CAnimal.h"
#include "herd/CAnno.h"
#include "platform/grid/gridview.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/numeros.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;
namespace bf = corv::basFunciones;

// ---- The buttons -------------------------------------------------------------------------------

void frmAnimal::cmdAceptar_Click() {
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    if (SalvarFichaAnimal()) bf::descargarFormulario(this);
}

void frmAnimal::cmdApply_Click() { SalvarFichaAnimal(); }

bool frmAnimal::SalvarFichaAnimal() {
    Procedimiento p(QStringLiteral("SalvarFichaAnimal"), kObjeto);
    p.paso = 0;
    // The editing grid's panel closes, nothing more.
    if (cmdApply->text() == QLatin1String("C&errar")) {
        try {
            grdEditar.commitRow();
        } catch (const Error&) {
        }
        cmdApply->setText(QStringLiteral("&Aplicar"));
        tabHistoria_Click();
        return false;
    }
    if (!fincaAbierta()) return false;
    // A role that may not change the record writes nothing from here.
    const QString clave = ClaveSeleccionada();
    if (RolTecnicoLMBN(g_iRol) && (clave == QLatin1String("Resena") || clave == QLatin1String("DatosCriador")))
        return false;

    Guardado guardado(*this);
    try {
        grdDatos.commitRow();
    } catch (const Error& e) {
        if (e.numero() != 6160) return false;
    }

    if (clave == QLatin1String("Resena")) {
        if (g_bFechaPartoModificada) {
            if (!guardado.paso(p, [&] { escribirFechaParto(); })) return false;
            g_bFechaPartoModificada = false;
        }
        if (!txtNombreLimousin->isHidden() && txtNombreLimousin->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Debe asignar el nombre al animal"), ui::vbInformation);
            txtNombreLimousin->setFocus();
            return false;
        }
        if (g_bFichaModificada || g_bNumeroModificado) {
            const int perfil = g_iPerfilAsociacion;
            if (m_bFechaNacimientoModificada && (perfil == kPerfilHereford || perfil == kPerfilBrangus ||
                                                 perfil == kPerfilAngus || g_iRol == 9 || g_iRol == 10))
                if (!recomponerNombre()) return false;
            if (!ValidaResena()) return false;
        }
        // The exit date on the card against the stored one: a second pass writes it.
        QString guardada;
        if (!guardado.paso(p, [&] {
                guardada = conv::isoDate(conv::dateFromDb(
                    base().scalar(QStringLiteral("SELECT FechaDeSalida FROM Animales WHERE IDAnimal = ?"), {numeroFicha()}),
                    false));
            }))
            return false;
        if (guardada != IsoDeTexto(txtFechaSalida->text()))
            if (!ValidaResena()) return false;
        if (m_bFechaNacimientoModificada) {
            if (!guardado.paso(p, [&] { moverFechasNacimiento(); })) return false;
        }
    } else if (clave == QLatin1String("DatosCriador")) {
        if (!grabarCriador()) return false;
    }
    if (!guardado.confirmar()) return false;
    if (clave == QLatin1String("Resena")) m_bFechaNacimientoModificada = false;
    g_lContadorFilas = 0;
    txtNumeroParto->setReadOnly(true);
    dtFechaParto->setEnabled(false);
    return true;
}

void frmAnimal::escribirFechaParto() {
    base().exec(QStringLiteral("UPDATE Partos SET Fecha = ?, Modificado = now() WHERE IDAnimal = ? AND IDParto = ?"),
                {conv::dateToDb(dtFechaParto->date()), numeroFicha(), NumeroDeTexto(txtNumeroParto->text())});
}

void frmAnimal::moverFechasNacimiento() {
    const QVariant nacimiento = conv::dateToDb(dtpNacimiento->date());
    base().exec(QStringLiteral("UPDATE Partos SET Fecha = ?, Modificado = now() WHERE IDCria = ?"),
                {nacimiento, numeroFicha()});
    if (m_dFechaNacimientoAnterior.isValid())
        base().exec(QStringLiteral("UPDATE Pesajes SET Fecha = ?, Modificado = now() WHERE IDAnimal = ? AND date(Fecha) = ?"),
                    {nacimiento, numeroFicha(), conv::isoDate(m_dFechaNacimientoAnterior)});
}

bool frmAnimal::recomponerNombre() {
    const QString nombre = txtNombre->text();
    const int p1 = nombre.indexOf(QLatin1Char(' '));
    const int p2 = p1 < 0 ? -1 : nombre.indexOf(QLatin1Char(' '), p1 + 1);
    const QString resto = p2 < 0 ? nombre : nombre.mid(p2 + 1);
    const int anno = dtpNacimiento->date().year();
    CAnno letra;
    letra.Init(anno);
    CParametrosVarios parametros;
    const QString prefijo = parametros.PrefijoFinca();
    QString faltan;
    if (prefijo.isEmpty()) faltan += QStringLiteral("- El prefijo de la finca no ha sido parametrizado.\r\n");
    if (letra.Letra.isEmpty())
        faltan += QStringLiteral("- La letra del año ") + QString::number(anno) + QStringLiteral(" no ha sido parametrizada.\r\n");
    if (!faltan.isEmpty()) {
        ui::msgBox(QStringLiteral("La fecha de nacimiento fue modificada\r\n\r\n") + faltan +
                       QStringLiteral("\r\nLos datos no se guardaron correctamente."),
                   ui::vbOKOnly);
        return false;
    }
    txtNombre->setText(prefijo + QStringLiteral(" ") + letra.Letra + QStringLiteral(" ") + resto);
    MarcarModificado();
    return true;
}

bool frmAnimal::grabarCriador() {
    Procedimiento p(QStringLiteral("SalvarFichaAnimal"), kObjeto);
    Guardado guardado(*this);
    const qint32 id = numeroFicha();
    bool registrado = false;
    if (!guardado.paso(p, [&] {
            const QVariant r =
                base().scalar(QStringLiteral("SELECT RegistradoPorAsociacion FROM Animales WHERE IDAnimal = ?"), {id});
            registrado = r.isValid() && !r.isNull() && r.toLongLong() != 0;
        }))
        return false;
    // The breeder and birth place of an animal the association registered stay as stored.
    const auto lugar = [](const QComboBox* c) { return c->currentIndex() < 0 ? 0 : c->currentData().toInt(); };
    if (!registrado &&
        !guardado.paso(p, [&] {
            base().exec(QStringLiteral("UPDATE Animales SET Criador = ?, FincaNacimiento = ?, IDPaisNacimiento = ?, "
                                       "IDDepartamentoNacimiento = ?, IDMunicipioNacimiento = ?, TecnicoRegistrador = ?, "
                                       "Modificado = now() WHERE IDAnimal = ?"),
                        {txtCriador->text(), txtFincaCriador->text(), lugar(cboPaisNacimiento),
                         lugar(cboDeptoNacimiento), lugar(cboCiudadNacimiento), txtTecnicoRegistrador->text(), id});
        }))
        return false;
    const bool certificado = !registrado && !RolSocio(g_iRol);
    if (!guardado.paso(p, [&] {
            const qint64 filas =
                base().scalar(QStringLiteral("SELECT COUNT(*) FROM Identificacion WHERE IDAnimal = ?"), {id}).toLongLong();
            if (filas == 0)
                base().exec(QStringLiteral("INSERT INTO Identificacion (CertificadoADN, IdentificacionNacional, IDAnimal) "
                                           "VALUES (?, ?, ?)"),
                            {certificado ? QVariant(txtCertificadoADN->text()) : QVariant(), txtNumeroSINIGA->text(), id});
            else if (certificado)
                base().exec(QStringLiteral("UPDATE Identificacion SET CertificadoADN = ?, IdentificacionNacional = ?, "
                                           "Modificado = now() WHERE IDAnimal = ?"),
                            {txtCertificadoADN->text(), txtNumeroSINIGA->text(), id});
            else
                base().exec(QStringLiteral("UPDATE Identificacion SET IdentificacionNacional = ?, Modificado = now() "
                                           "WHERE IDAnimal = ?"),
                            {txtNumeroSINIGA->text(), id});
        }))
        return false;
    return guardado.confirmar();
}

// ---- The record check --------------------------------------------------------------------------

bool frmAnimal::ValidaResena() {
    Procedimiento p(QStringLiteral("ValidaResena"), kObjeto);
    Guardado guardado(*this);
    p.paso = 2;
    if (txtNumero->text().trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Debe asignar un número al animal"), ui::vbInformation);
        txtNumero->setFocus();
        return false;
    }
    if (!txtNombreLimousin->isHidden() && txtNombreLimousin->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Debe asignar el nombre al animal"), ui::vbInformation);
        txtNombreLimousin->setFocus();
        return false;
    }
    const qint32 id = numeroFicha();
    const QString nombre = txtNombre->text().trimmed();
    bool otro = false;
    if (!guardado.paso(p, [&] {
            otro = base().scalar(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE Nombre = ? COLLATE NOCASE_ES "
                                                "AND IDAnimal <> ?"),
                                 {nombre, id})
                       .toLongLong() > 0;
        }))
        return false;
    if (otro) {
        ui::msgBox(QStringLiteral("Ya existe un animal con este nombre en la finca."), ui::vbInformation);
        txtNombre->setFocus();
        return false;
    }
    p.paso = 3;
    if (bAnimalNuevo) {
        QString mensaje;
        QWidget* foco = nullptr;
        if (!guardado.paso(p, [&] {
                if (base().scalar(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE Nombre = ? COLLATE NOCASE_ES"), {nombre})
                        .toLongLong() > 0) {
                    mensaje = QStringLiteral("Ya Existe un animal con este nombre en la finca.");
                    foco = txtNombre;
                } else if (base().scalar(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE IDAnimal = ?"), {id})
                               .toLongLong() > 0) {
                    mensaje = QStringLiteral("Ya Existe un animal con este número en la finca.");
                    foco = txtNumero;
                } else if (!txtAsociacion->text().isEmpty() &&
                           base().scalar(QStringLiteral("SELECT COUNT(*) FROM Animales WHERE NumAsoc = ?"),
                                         {txtAsociacion->text()})
                                   .toLongLong() > 0) {
                    mensaje = QStringLiteral("Ya Existe un animal con este número número de asociación.");
                    foco = txtAsociacion;
                }
            }))
            return false;
        if (!mensaje.isEmpty()) {
            ui::msgBox(mensaje, ui::vbInformation);
            foco->setFocus();
            return false;
        }
    }
    // The numeric boxes are checked before anything is written.
    for (QLineEdit* caja : {txtPuntaje, txtEdadEmbrion}) {
        if (caja == txtEdadEmbrion && !chkEmbrion->isChecked()) continue;
        if (!ui::exigirNumero(caja)) return false;
    }
    p.paso = 7;
    if (chkPajilla->isChecked()) {
        if (txtRaza->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Debe especificar la raza del animal."), ui::vbInformation);
            txtRaza->setFocus();
            return false;
        }
        if (!GrabarPajilla()) return false;
    } else {
        p.paso = 11;
        if (!txtFechaDestete->text().isEmpty() && !FechaDeTexto(txtFechaDestete->text())) {
            ui::msgBox(QStringLiteral("No es fecha"), ui::vbInformation);
            txtFechaDestete->setFocus();
            return false;
        }
        if (!optSex[1]->isChecked() && !optSex[2]->isChecked()) {
            ui::msgBox(QStringLiteral("Debe especificar el sexo del animal."), ui::vbInformation);
            optSex[1]->setFocus();
            return false;
        }
        if (txtRaza->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Debe especificar la raza del animal para poder crearlo o modificarlo."),
                       ui::vbInformation);
            cmdRaza_Click();
            return false;
        }
        p.paso = 17;
        if (!GrabarAnimal()) return false;
        if (!GrabarIdentificacionDBFinca()) return false;
        p.paso = 49;
        guardado.alConfirmar([this, id] {
            LeeIdentificaciones();
            bf::fncSelListaById(cboIdentifica_, id);
        });
    }
    bAnimalNuevo = false;
    g_bFichaModificada = false;
    g_lIDAnimalActual = id;
    if (!guardado.paso(p, [&] {
            if (cboTipoDestete->currentIndex() >= 0)
                base().exec(QStringLiteral("UPDATE Animales SET NumeroMicrochip = ?, IDTipoDestete = ?, NombreLimousin = ?, "
                                           "Modificado = now() WHERE IDAnimal = ?"),
                            {txtMicrochip->text(), cboTipoDestete->currentData().toInt(), txtNombreLimousin->text(), id});
            else
                base().exec(QStringLiteral("UPDATE Animales SET NumeroMicrochip = ?, NombreLimousin = ?, Modificado = now() "
                                           "WHERE IDAnimal = ?"),
                            {txtMicrochip->text(), txtNombreLimousin->text(), id});
        }))
        return false;
    return guardado.confirmar();
}
