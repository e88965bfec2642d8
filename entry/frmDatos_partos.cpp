// Calvings ("Partos"): the reaction to a mother or an observation chosen in a row (the
// interval since her calving, the calving's number and the calves' identifications, the
// twins, the abortion's foetal age), the row's checks, and what an accepted row records:
// the calves with their birth weighings, or the abortion and the treatment an observation
// implies. The calf's record is made here as well.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "entry/GlobalesDatos.h"
#include "entry/basCrias.h"
#include "entry/frmAnimal.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"
#include "herd/GlobalesAnimal.h"
#include "herd/events/CPesaje.h"

using namespace corv::datos;
namespace c = corv::columnas::Partos;

namespace {

const QString kSalto = QStringLiteral("\r\n");
const QString kTituloPartos = QStringLiteral("Partos");

void rehusar() { corv::g_bCancelarGrilla = true; }

// The mother's latest calving (any number; one without a date comes last).
std::optional<corv::db::Row> ultimoParto(const QVariant& madre) {
    return corv::BaseFinca().firstRow(QStringLiteral("SELECT IDParto, Fecha FROM Partos WHERE IDAnimal = ? "
                                                     "ORDER BY (Fecha IS NULL), date(Fecha) DESC LIMIT 1"),
                                      {madre});
}

QDate fechaDe(const std::optional<corv::db::Row>& f) {
    return f ? corv::conv::dateFromDb(f->value(QStringLiteral("Fecha")), false) : QDate();
}

// The treatment a calving observation implies, unless the day has it.
void tratamientoDeLaMadre(const QVariant& madre, qint32 diagnostico, const QDate& fecha) {
    corv::db::Database& db = corv::BaseFinca();
    if (!db.scalar(QStringLiteral("SELECT 1 FROM Curativa WHERE IDAnimal = ? AND IDDiagnostico = ? "
                                  "AND IFNULL(IDTratamiento, 0) = 0 AND date(Fecha) = date(?) LIMIT 1"),
                   {madre, diagnostico, diaDb(fecha)})
             .isNull())
        return;
    db.exec(QStringLiteral("INSERT INTO Curativa (IDAnimal, IDDiagnostico, Fecha, Tratamiento) VALUES (?, ?, ?, '+')"),
            {madre, diagnostico, diaDb(fecha)});
}

// A calf's birth weight: a weighing only above 0, the day's weighing updated when there is
// one. False when the weighing could not be saved (the error controller has been told).
bool pesoAlNacer(qint32 cria, const QDate& fecha, const QVariant& peso) {
    const double kilos = comoNumero(peso).value_or(0);
    if (kilos <= 0) return true;
    corv::CPesaje pesaje;
    pesaje.Init(cria, fecha);
    pesaje.IDAnimal = cria;
    pesaje.Fecha = corv::conv::isoDate(fecha);
    pesaje.Peso = kilos;
    return pesaje.Guardar();
}

}  // namespace

// ---- A mother or an observation chosen --------------------------------------------------------

void frmDatos::ReaccionPartos(int col) {
    if (col != c::IDAnimal && col != c::IDObservacion) return;
    const QVariant madre = grdDatos.column(c::IDAnimal).value();
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    if (col == c::IDAnimal) {
        // As the other reproduction kinds: a calving needs its date first.
        if (!fecha) {
            informar(QStringLiteral("Debe capturar la fecha."));
            return rehusar();
        }
        const auto parto = ultimoParto(madre);
        const QDate anterior = fechaDe(parto);
        if (anterior.isValid() && *fecha <= anterior) {
            corv::ui::msgBox(*fecha == anterior ? QStringLiteral("Ya existe un parto registrado en esta fecha.")
                                                : QStringLiteral("Existe un parto registrado posterior a la fecha. Es "
                                                                 "recomendable verificar y/o redigitar."),
                             corv::ui::vbOKOnly | corv::ui::vbExclamation, kTituloPartos);
            return rehusar();
        }
        bool corto = false;
        if (anterior.isValid()) {
            const qint64 dias = anterior.daysTo(*fecha);
            if (dias < 300) {
                if (corv::ui::msgBox(QStringLiteral("Intervalo entre partos menor a 300 días"), corv::ui::vbOKCancel,
                                     kTituloPartos) != corv::ui::vbOK)
                    return rehusar();
                corto = true;
            } else if (dias < 365) {
                if (!preguntar(QStringLiteral("Intervalo entre partos menor a 365 días. ¿Desea continuar?"), kTituloPartos))
                    return rehusar();
            }
        }
        // The calving's number, and the calf's identification: the calf an embryo transfer
        // recorded, else "<mother>.<calving>.01".
        corv::g_iNumeroParto = (parto ? corv::conv::toInt(parto->value(QStringLiteral("IDParto")).isNull()
                                                              ? QVariant(0)
                                                              : parto->value(QStringLiteral("IDParto")))
                                      : 0) +
                               1;
        const auto transferencia =
            corv::BaseFinca().firstRow(QStringLiteral("SELECT IDCria FROM TransferenciaEmbriones WHERE IDAnimal = ? "
                                                      "AND (? IS NULL OR date(Fecha) >= date(?)) "
                                                      "ORDER BY date(Fecha) DESC LIMIT 1"),
                                       {madre, diaDb(anterior), diaDb(anterior)});
        if (transferencia) {
            grdDatos.column(c::IdCria).setValue(transferencia->value(QStringLiteral("IDCria")).toString());
        } else {
            sPrefijoCria = madre.toString() + QLatin1Char('.') + QString::number(corv::g_iNumeroParto) + QLatin1Char('.');
            grdDatos.column(c::IdCria).setValue(sPrefijoCria + QStringLiteral("01"));
        }
        if (corto) {
            // Only an abortion or a loss is likely that soon: the observation is the user's.
            grdDatos.column(c::IDObservacion).setLocked(false);
            return;
        }
        grdDatos.column(c::Peso).setLocked(false);
        grdDatos.column(c::IDObservacion).setValue(1);
        return;
    }

    const qint32 observacion = qint32(comoNumero(grdDatos.column(c::IDObservacion).value()).value_or(0));
    if (observacion == 2) {
        // Twins: the second calf's cells open, under the next identification.
        for (int i : {c::IdGemelo, c::SexoCria2, c::PesoCria2}) grdDatos.column(i).setLocked(false);
        grdDatos.column(c::IdGemelo).setValue(sPrefijoCria + QStringLiteral("02"));
        return;
    }
    if (observacion == 4) {
        // An abortion: the foetal age, proposed from her latest palpation.
        iEdadFeto = 0;
        grdDatos.column(c::PesoCria2).setVisible(true);
        grdDatos.column(c::PesoCria2).setLocked(false);
        QString mensaje = QStringLiteral("Introduzca la edad del feto.");
        if (fecha) {
            if (const auto palpacion = corv::BaseFinca().firstRow(
                    QStringLiteral("SELECT Fecha, DiasGestacion FROM Palpaciones WHERE IDAnimal = ? "
                                   "ORDER BY date(Fecha) DESC LIMIT 1"),
                    {madre})) {
                iEdadFeto = qint32(fechaDe(palpacion).daysTo(*fecha)) +
                            qint32(comoNumero(palpacion->value(QStringLiteral("DiasGestacion"))).value_or(0));
                mensaje = QStringLiteral("La edad calculada del feto es ") + QString::number(iEdadFeto) +
                          QStringLiteral(". ") + mensaje;
            }
        }
        QWidget* w = corv::ventanas::obtener(QStringLiteral("frmDatosAborto"));
        auto* dialogo = qobject_cast<QDialog*>(w);
        if (!dialogo) {
            delete w;
            informar(corv::ventanas::kNoDisponible);
            return rehusar();
        }
        if (auto* l = dialogo->findChild<QLabel*>(QStringLiteral("lblMensaje"))) l->setText(mensaje);
        auto* edad = dialogo->findChild<QLineEdit*>(QStringLiteral("txtEdadAborto"));
        auto* observaciones = dialogo->findChild<QLineEdit*>(QStringLiteral("txtObservaciones"));
        if (edad) edad->setText(QString::number(iEdadFeto));
        bNoRecargar = true;
        const int respuesta = dialogo->exec();
        bNoRecargar = false;
        // Closed without "Aceptar": no age was given, and no abortion is recorded with 0.
        if (respuesta == QDialog::Accepted) {
            iEdadFeto = edad ? qint32(corv::conv::roundHalfEven(corv::conv::val(edad->text()))) : 0;
            sObservacionAborto = observaciones ? observaciones->text() : QString();
        }
        delete dialogo;
        if (respuesta != QDialog::Accepted) rehusar();
        return;
    }
    // Any other observation: no calving this soon after the last, and no twin.
    if (!fecha) return rehusar();
    const QDate anterior = fechaDe(ultimoParto(madre));
    if (anterior.isValid()) {
        if (*fecha <= anterior) return rehusar();
        const qint64 dias = anterior.daysTo(*fecha);
        if (dias < 300) {
            avisar(QStringLiteral("El intervalo entre partos no puede ser menor a 300 días. El intervalo actual es de ") +
                   QString::number(dias) + QStringLiteral(" días.") + kSalto +
                   QStringLiteral("Ingrese un aborto o modifique la información ."));
            return rehusar();
        }
    }
    for (int i : {c::IdGemelo, c::SexoCria2, c::PesoCria2}) {
        grdDatos.column(i).setLocked(true);
        grdDatos.column(i).setValue(QVariant());
    }
}

// ---- The row ------------------------------------------------------------------------------

void frmDatos::ValidarFilaPartos(bool escribir) {
    const qint32 observacion = qint32(comoNumero(grdDatos.column(c::IDObservacion).value()).value_or(0));
    if (!escribir) {
        if (vacio(grdDatos.column(c::Peso).value())) grdDatos.column(c::Peso).setValue(0);
        if (vacio(grdDatos.column(c::IDObservacion).value())) {
            informar(QStringLiteral("Debe seleccionar las observaciones."));
            return rehusar();
        }
        if (vacio(grdDatos.column(c::Sexo).value())) {
            informar(QStringLiteral("Debe seleccionar el sexo de la cría."));
            return rehusar();
        }
        // The calves made by the row need names that no animal bears.
        const auto nombreValido = [&](int columna, int numero) {
            const QString nombre = grdDatos.column(columna).value().toString().trimmed();
            if (nombre.isEmpty()) {
                informar(QStringLiteral("Debe ingresar el nombre de la cría ") + QString::number(numero) + QStringLiteral("."));
                return false;
            }
            if (!corv::BaseFinca()
                     .scalar(QStringLiteral("SELECT 1 FROM Animales WHERE Nombre = ? LIMIT 1"), {nombre})
                     .isNull()) {
                corv::ui::msgBox(QStringLiteral("Nombre de cría repetido"), corv::ui::vbExclamation);
                return false;
            }
            return true;
        };
        if ((observacion == 1 || observacion == 2) && !nombreValido(c::IdCria, 1)) return rehusar();
        if (observacion == 2 && !nombreValido(c::IdGemelo, 2)) return rehusar();
        // The calving's number, in either mode: the one the mother's choice found.
        grdDatos.column(c::IDParto).setValue(corv::g_iNumeroParto);
        return;
    }

    const QVariant madre = grdDatos.column(c::IDAnimal).value();
    const auto fecha = comoFecha(grdDatos.column(c::Fecha).value());
    if (!fecha || vacio(madre)) return;
    const qint32 idMadre = corv::conv::toInt(madre);
    const qint16 tipoParto = qint16(comoNumero(grdDatos.column(c::IDTipoParto).value()).value_or(0));
    if (observacion == 1 || observacion == 2) {
        // The calves, each with its birth weighing; the row names them.
        // A calf that could not be made (the error controller was told) refuses the row:
        // its transaction takes back whatever was written.
        const auto cria = [&](int nombre, int sexo, int peso, int destino, bool ultima) {
            const qint32 id = CrearFichaAnimal(grdDatos.column(nombre).value().toString().trimmed(),
                                               qint16(comoNumero(grdDatos.column(sexo).value()).value_or(0)), *fecha,
                                               idMadre, 0, 1, tipoParto, ultima);
            if (id == 0 || !pesoAlNacer(id, *fecha, grdDatos.column(peso).value())) return false;
            grdDatos.column(destino).setValue(id);
            return true;
        };
        if (!cria(c::IdCria, c::Sexo, c::Peso, c::IDCria, observacion != 2) ||
            (observacion == 2 && !cria(c::IdGemelo, c::SexoCria2, c::PesoCria2, c::IDCria2, true)))
            return rehusar();
    } else if (observacion >= 4 && observacion <= 7) {
        if (observacion == 4) {
            corv::db::Database& db = corv::BaseFinca();
            const qint32 numero =
                corv::conv::toInt(db.scalar(QStringLiteral("SELECT IFNULL((SELECT Aborto FROM Abortos WHERE IDAnimal = ? "
                                                           "ORDER BY date(Fecha) DESC LIMIT 1), 0)"),
                                            {madre})) +
                1;
            if (vacio(grdDatos.column(c::Sexo).value())) grdDatos.column(c::Sexo).setValue(0);
            db.exec(QStringLiteral("INSERT INTO Abortos (IDAnimal, Aborto, Fecha, EdadFeto, Sexo, Observaciones) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {madre, numero, diaDb(*fecha), iEdadFeto, grdDatos.column(c::Sexo).value(), sObservacionAborto});
        }
        Diagnostico = 15 + observacion;  // 4 abortion 19, 5 mummy 20, 6 stillbirth 21, 7 no calf 22
        tratamientoDeLaMadre(madre, Diagnostico, *fecha);
    }
    if (!corv::g_estadoAnimal.bSalidaGrabada) return;
    // For the animal card: its selector lists the new calves and shows the mother.
    if (auto* ficha = qobject_cast<frmAnimal*>(corv::ventanas::buscar(QStringLiteral("frmAnimal")))) {
        ficha->LeeIdentificaciones();
        ficha->MostrarAnimal(idMadre);
    }
    unsetCursor();
}

// ---- The calf's record ------------------------------------------------------------------------

qint32 frmDatos::CrearFichaAnimal(const QString& identificacion, qint16 sexo, const QDate& nacimiento, qint32 madre,
                                  qint32 padre, qint16 motivoEntrada, qint16 tipoParto, bool ultima) {
    if (identificacion.isEmpty() || !nacimiento.isValid()) return 0;
    corv::crias::Cria c;
    c.nombre = identificacion;
    c.sexo = sexo != 0 ? -1 : 0;
    c.nacimiento = nacimiento;
    c.madre = madre;
    c.padre = padre;
    c.motivoEntrada = motivoEntrada;
    c.tipoParto = tipoParto;
    c.ultima = ultima;
    qint32 cria = 0;
    corv::Procedimiento p(QStringLiteral("CrearFichaAnimal"), kObjeto);
    p.paso = 1;
    // Its rows are written whole or not at all (a savepoint in the row's transaction).
    p.ejecutar([&] { cria = corv::crias::CrearFichaAnimal(corv::BaseFinca(), c); });
    return cria;
}
