// The writer of the animal row and of its entry, exit, stay, weaning and calving rows.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "comun/CDatosFinca.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/RegistroVentanas.h"
#include "comun/basFunciones_combos.h"
#include "comun/basFunciones_registros.h"
#include "entry/frmAnimal.h"
#include "entry/frmAnimal_guardar_p.h"
#include "entry/frmAnimal_p.h"
#include "herd/CAnimal.h"
#include "herd/GlobalesAnimal.h"
#include "herd/basDatos_razas.h"
#include "herd/events/CPesaje.h"
#include "platform/ui/cajafecha.h"
#include "platform/ui/prompter.h"

using namespace corv;
using namespace corv::ficha;
namespace bf = corv::basFunciones;

namespace {

QString textoDe(const db::Row& f, const char* c) {
    const QVariant v = f.value(QString::fromLatin1(c));
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}
QString isoDe(const db::Row& f, const char* c) {
    return conv::isoDate(conv::dateFromDb(f.value(QString::fromLatin1(c)), false));
}
bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }
qint32 idDe(const QComboBox* c) { return c->currentIndex() < 0 ? 0 : c->currentData().toInt(); }

// The columns an update writes, in order; each value bound.
struct Columnas {
    QStringList nombres;
    db::Params valores;
    void poner(const char* c, const QVariant& v) {
        nombres.append(QString::fromLatin1(c) + QStringLiteral(" = ?"));
        valores.add(v);
    }
};

}  // namespace

void frmAnimal::fSalida_Respuesta(long respuesta, bool resultado, const QString& mensaje) {
    m_lRespuestaSalida = respuesta;
    m_bSalidaRealizada = resultado;
    m_sMensajeSalida = mensaje;
}

bool frmAnimal::GrabarAnimal() {
    Procedimiento p(QStringLiteral("GrabarAnimal"), kObjeto);
    Guardado guardado(*this);
    const qint32 id = numeroFicha();
    bool cambio = false;
    bool filasSalidaMovidas = false;
    db::Database& db = base();

    // Stages 1-3: a new animal's row, then the stored row as it stands before this run.
    p.paso = 2;
    if (!guardado.paso(p, [&] {
            if (!db.firstRow(QStringLiteral("SELECT IDAnimal FROM Animales WHERE IDAnimal = ?"), {id}))
                db.exec(QStringLiteral("INSERT INTO Animales (IDAnimal, Nombre, Presente, Nacimiento) VALUES (?, ?, -1, ?)"),
                        {id, txtNombre->text(), conv::dateToDb(dtpNacimiento->date())});
        }))
        return false;
    std::optional<db::Row> fila;
    p.paso = 9;
    if (!guardado.paso(p, [&] { fila = db.firstRow(QStringLiteral("SELECT * FROM Animales WHERE IDAnimal = ?"), {id}); }))
        return false;
    if (!fila) return false;
    const db::Row& guardada = *fila;
    const bool registrado = !nulo(guardada.value(QStringLiteral("RegistradoPorAsociacion"))) &&
                            guardada.value(QStringLiteral("RegistradoPorAsociacion")).toLongLong() != 0;

    // Stage 4: a calf born on the farm takes the farm's breeder and place.
    if (cboMotivoIngreso->currentText() == QLatin1String("Nacimiento") && bAnimalNuevo) {
        const auto finca = [&](const char* control) {
            const QVariant v = db.scalar(QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ?"),
                                         {QString::fromLatin1(control)});
            return nulo(v) ? QString() : v.toString();
        };
        if (!guardado.paso(p, [&] {
                txtCriador->setText(finca("txtNomProp0"));
                txtTecnicoRegistrador->setText(finca("txtNomProp1"));
                txtFincaCriador->setText(finca("txtNomFinca"));
                const auto elegir = [](QComboBox* c, const QString& valor) {
                    QSignalBlocker b(c);
                    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
                    if (valor.isEmpty()) return;
                    for (int i = 0; i < c->count(); ++i)
                        if (c->itemText(i).toUpper() == valor.toUpper()) {
                            c->setCurrentIndex(i);
                            break;
                        }
                };
                if (cboPaisNacimiento->count() == 0) cargarPaises(QStringLiteral("0"));
                elegir(cboPaisNacimiento, finca("cboPais"));
                cboPaisNacimiento_Click();
                cboPaisNacimiento_LostFocus();
                elegir(cboDeptoNacimiento, finca("cboDepto"));
                cboDeptoNacimiento_Click();
                cboDeptoNacimiento_LostFocus();
                elegir(cboCiudadNacimiento, finca("cboMpio"));
            }))
            return false;
    }

    // Stage 5: the entry row.
    p.paso = 10;
    const qint32 motivoIngreso = idDe(cboMotivoIngreso);
    const QVariant fechaIngreso = conv::dateToDb(dtpIngresoGranja->date());
    if (motivoIngreso > 0) {
        if (!guardado.paso(p, [&] {
                const auto insertar = [&] {
                    db.exec(QStringLiteral("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada) VALUES (?, ?, ?)"),
                            {fechaIngreso, id, motivoIngreso});
                };
                if (chkPresente->isChecked() && bAnimalNuevo) {
                    insertar();
                    return;
                }
                const QVariant ultima = db.scalar(QStringLiteral("SELECT IDEntradaAnimales FROM EntradaAnimales "
                                                                 "WHERE IDAnimal = ? ORDER BY IDEntradaAnimales DESC"),
                                                  {id});
                if (nulo(ultima)) {
                    insertar();
                    return;
                }
                // The current entry is the newest; earlier entries keep their data.
                db.exec(QStringLiteral("UPDATE EntradaAnimales SET IDMotivoEntrada = ?, Fecha = ?, Modificado = now() "
                                       "WHERE IDEntradaAnimales = ?"),
                        {motivoIngreso, fechaIngreso, ultima});
                cambio = true;
            }))
            return false;
        const QVariant motivoGuardado = guardada.value(QStringLiteral("MotivoDeIngreso"));
        if (!nulo(motivoGuardado) && conv::toInt(motivoGuardado) != motivoIngreso &&
            (motivoIngreso == 2 || motivoIngreso == 3)) {
            // The value window works inside this save.
            if (QWidget* w = ventanas::obtener(QStringLiteral("frmValorActual"))) {
                ventanas::invocar(w, "Preparar", {id, conv::isoDate(dtpIngresoGranja->date())});
                ventanas::abrirModal(QStringLiteral("frmValorActual"));
            }
        }
    }

    // Stage 6: a changed exit reason on the same date, then a blank exit reason.
    p.paso = 19;
    const QVariant motivoSalidaGuardado = guardada.value(QStringLiteral("MotivoSalida"));
    const qint32 motivoGuardado = nulo(motivoSalidaGuardado) ? 0 : conv::toInt(motivoSalidaGuardado);
    const QString salidaGuardada = isoDe(guardada, "FechaDeSalida");
    if (cboMotivoSalida->currentIndex() >= 0) {
        const qint32 motivo = idDe(cboMotivoSalida);
        if (motivo != motivoGuardado) {
            cambio = true;
            const QString salida = IsoDeTexto(txtFechaSalida->text());
            if (!salida.isEmpty() && salida == salidaGuardada) {
                if (!guardado.paso(p, [&] {
                        db.exec(QStringLiteral("UPDATE Animales SET Fechadesalida = ?, Motivosalida = ?, Presente = 0, "
                                               "Modificado = now() WHERE IDAnimal = ?"),
                                {salida, motivo, id});
                    }))
                    return false;
                if (!m_bMensajeMostrado) Guardado::mensaje(QStringLiteral("Modificación realizada"), ui::vbOKOnly, QStringLiteral("Corval"));
            }
        }
        if (motivo == 0) txtFechaSalida->clear();
    }

    // Stage 7: the comparison with the stored row, with the weaning, exit-date and exit
    // window stages at their places.
    const auto difiereTexto = [&](const QString& a, const QString& b) {
        if (a != b) cambio = true;
    };
    difiereTexto(txtAsociacion->text(), textoDe(guardada, "NumAsoc"));
    difiereTexto(conv::isoDate(dtpNacimiento->date()), isoDe(guardada, "Nacimiento"));
    difiereTexto(conv::isoDate(dtpIngresoGranja->date()), isoDe(guardada, "FechaIngresoGranja"));
    difiereTexto(conv::isoDate(dtpIngresoSistema->date()), isoDe(guardada, "IngresoSistema"));
    const QString destete = IsoDeTexto(txtFechaDestete->text());
    if (destete != isoDe(guardada, "FechaDestete")) {
        cambio = true;
        if (!guardado.paso(p, [&] {
                if (!destete.isEmpty()) {
                    // One weaning row per animal.
                    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Destetes WHERE IDAnimal = ?"), {id}).toLongLong() == 0)
                        db.exec(QStringLiteral("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (?, ?)"), {id, destete});
                    db.exec(QStringLiteral("UPDATE Destetes SET Fecha = ?, Modificado = now() WHERE IDAnimal = ?"),
                            {destete, id});
                } else {
                    bf::EliminarRegistrando(db, 29, "GuidDestete", "IDAnimal = ?", {id});
                    db.exec(QStringLiteral("UPDATE Animales SET FechaDestete = NULL, Modificado = now() WHERE IDAnimal = ?"),
                            {id});
                }
            }))
            return false;
    }
    const auto difiereValor = [&](const QVariant& carta, const QVariant& columna) {
        if (nulo(columna)) return;
        if (carta.typeId() == QMetaType::QString ? carta.toString() != columna.toString()
                                                 : conv::toNumber(carta) != conv::toNumber(columna))
            cambio = true;
    };
    difiereValor(txtNombre->text(), guardada.value(QStringLiteral("Nombre")));
    const QString salida = IsoDeTexto(txtFechaSalida->text());
    if (salida != salidaGuardada) {
        cambio = true;
        if (salida.isEmpty()) {
            if (!guardado.paso(p, [&] {
                    // The exit the card loaded, not an earlier one of an animal that came back.
                    animal().RevivirAnimal(id, g_dbFinca, conv::fromIso(salidaGuardada).value_or(QDate()));
                    txtNombre->setText(animal().ObtenerNombreAnimal(id));
                    txtNombreFamiliar->setText(animal().ObtenerNombreFamiliarAnimal(id));
                }))
                return false;
            m_vFechaSalidaAnterior = QDate();
            guardado.alConfirmar([this, id] {
                LeeIdentificaciones();
                bf::fncSelListaById(cboIdentifica_, id);
            });
        } else if (cboMotivoSalida->currentIndex() >= 0 && motivoGuardado == idDe(cboMotivoSalida) &&
                   !salidaGuardada.isEmpty()) {
            if (!guardado.paso(p, [&] {
                    db.exec(QStringLiteral("UPDATE SalidaAnimales SET Fecha = ?, Modificado = now() WHERE IDAnimal = ? "
                                           "AND date(Fecha) = ?"),
                            {salida, id, salidaGuardada});
                    db.exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ?, Modificado = now() WHERE IDAnimal = ? "
                                           "AND FechaSalida = (SELECT MAX(FechaSalida) FROM Pastoreo WHERE IDAnimal = ?)"),
                            {salida, id, id});
                    db.exec(QStringLiteral("UPDATE Animales SET Fechadesalida = ?, Modificado = now(), Motivosalida = ?, "
                                           "Presente = 0 WHERE IDAnimal = ?"),
                            {salida, idDe(cboMotivoSalida), id});
                }))
                return false;
            filasSalidaMovidas = true;
        }
    }
    difiereValor(txtPuntaje->text().isEmpty() ? QVariant(0) : QVariant(conv::val(txtPuntaje->text())),
                 guardada.value(QStringLiteral("Puntaje")));
    if (cboPadre->currentIndex() >= 0) difiereValor(idDe(cboPadre), guardada.value(QStringLiteral("IDPadre")));
    if (cboMadre->currentIndex() >= 0) difiereValor(idDe(cboMadre), guardada.value(QStringLiteral("IDMadre")));
    difiereValor(txtComentarios->text(), guardada.value(QStringLiteral("Comentarios")));
    difiereValor(txtPosicionTatuaje->text(), guardada.value(QStringLiteral("PosicionTatuaje")));
    difiereValor(chkCuernos->isChecked() ? -1 : 0, guardada.value(QStringLiteral("Cuernos")));
    difiereValor(idDe(cboTipoServicio), guardada.value(QStringLiteral("IDTipoServicio")));
    difiereValor(idDe(cboTipoDestete), guardada.value(QStringLiteral("IDTipoDestete")));

    // The exit window, for a new exit; it writes inside this save, and a cancel undoes all.
    if (cboMotivoSalida->currentIndex() > 0) {
        const qint32 motivo = idDe(cboMotivoSalida);
        if (motivo != motivoGuardado || bAnimalNuevo || (motivo > 0 && nulo(motivoSalidaGuardado))) {
            g_estadoAnimal.bSalidaGrabada = true;
            g_estadoAnimal.iModoEntradas = 1;
            if (!txtFechaSalida->text().trimmed().isEmpty() && !m_vFechaSalidaAnterior.isValid()) {
                p.paso = 20;
                m_lRespuestaSalida = 1;
                m_bSalidaRealizada = false;
                QWidget* ventana = ventanas::obtener(QStringLiteral("frmSalida"));
                if (!ventana) return false;
                connect(ventana, SIGNAL(Respuesta(long, bool, QString)), this,
                        SLOT(fSalida_Respuesta(long, bool, QString)));
                ventanas::invocar(ventana, "PrepararSalidaFicha",
                                  {conv::formatDate(*FechaDeTexto(txtFechaSalida->text()), QStringLiteral("dd/MM/yyyy")),
                                   id, cboMotivoSalida->currentText()});
                ventanas::abrirModal(QStringLiteral("frmSalida"));
                if (m_lRespuestaSalida == 1) return false;
                p.paso = 23;
                if (m_bSalidaRealizada) {
                    if (!guardado.paso(p, [&] {
                            animal().AsignarGuionNombreAnimal(id);
                            txtNombre->setText(animal().ObtenerNombreAnimal(id));
                            txtNombreFamiliar->setText(animal().ObtenerNombreFamiliarAnimal(id));
                        }))
                        return false;
                }
            }
        }
    }
    difiereValor(txtOrejaDerecha->text(), guardada.value(QStringLiteral("TatuajeOreDer")));
    difiereValor(txtOrejaIzquierda->text(), guardada.value(QStringLiteral("TatuajeOreIzq")));
    difiereTexto(txtFamilia->text(), textoDe(guardada, "Familia"));

    // Stage 8: the row, in one update. An animal the association registered keeps its
    // registration, parents, sex, birth and entry as stored.
    p.paso = 24;
    Columnas c;
    c.poner("Nombre", txtNombre->text().trimmed().isEmpty() ? txtNumero->text() : txtNombre->text());
    if (!registrado) {
        c.poner("NumAsoc", txtAsociacion->text());
        c.poner("Sexo", optSex[1]->isChecked() ? 0 : -1);
    }
    c.poner("EsPajilla", chkPajilla->isChecked());
    if (!registrado) c.poner("Nacimiento", conv::dateToDb(dtpNacimiento->date()));
    c.poner("IngresoSistema", conv::dateToDb(dtpIngresoSistema->date()));
    if (!destete.isEmpty()) c.poner("FechaDestete", destete);
    if (!txtPosicionTatuaje->text().trimmed().isEmpty()) c.poner("PosicionTatuaje", txtPosicionTatuaje->text());
    if (!txtOrejaDerecha->text().trimmed().isEmpty()) c.poner("TatuajeOreDer", txtOrejaDerecha->text());
    if (!txtOrejaIzquierda->text().trimmed().isEmpty()) c.poner("TatuajeOreIzq", txtOrejaIzquierda->text());
    c.poner("Color", txtColor->text());
    if (!registrado) {
        if (cboPadre->currentIndex() >= 0) c.poner("IDPadre", idDe(cboPadre));
        // A parent's number copied here is never emptied by a parent without one.
        if (!txtAsociacionPadre->text().isEmpty() || cboPadre->currentIndex() < 0)
            c.poner("NumAsocPadre", txtAsociacionPadre->text());
        if (cboMadre->currentIndex() >= 0) c.poner("IDMadre", idDe(cboMadre));
        if (!txtAsociacionMadre->text().isEmpty() || cboMadre->currentIndex() < 0)
            c.poner("NumAsocMadre", txtAsociacionMadre->text());
    }
    c.poner("Puntaje", txtPuntaje->text().trimmed().isEmpty() ? 0.0 : conv::val(txtPuntaje->text()));
    c.poner("Rep", chkReprod->isChecked());
    c.poner("TransferenciaEmbrion", chkEmbrion->isChecked());
    c.poner("MadreReceptora", chkEmbrion->isChecked() ? idDe(cboMadreReceptora) : 0);
    c.poner("EdadEmbrion", chkEmbrion->isChecked() ? conv::val(txtEdadEmbrion->text()) : 0.0);
    if (!registrado) c.poner("FechaIngresoGranja", fechaIngreso);
    if (!chkPajilla->isChecked()) {
        p.paso = 32;
        if (!guardado.paso(p, [&] { cargarLocalizacion(id, dtpIngresoGranja->date()); })) return false;
    }
    if (!registrado) c.poner("MotivoDeIngreso", motivoIngreso);
    if (!salida.isEmpty()) c.poner("FechaDeSalida", salida);
    if (cboMotivoSalida->currentIndex() >= 0) c.poner("MotivoSalida", idDe(cboMotivoSalida));
    c.poner("Cuernos", chkCuernos->isChecked());
    if (!registrado) c.poner("IDTipoServicio", idDe(cboTipoServicio));
    c.poner("IDTipoDestete", idDe(cboTipoDestete));
    if (chkCastrado->isChecked()) c.poner("FechaCastracion", conv::dateToDb(dtFechaCastrado->date()));
    if (!registrado) {
        const auto lleno = [](QLineEdit* t) { return !t->text().trimmed().isEmpty(); };
        if (lleno(txtCriador)) c.poner("Criador", txtCriador->text());
        if (lleno(txtTecnicoRegistrador)) c.poner("TecnicoRegistrador", txtTecnicoRegistrador->text());
        if (lleno(txtFincaCriador)) c.poner("FincaNacimiento", txtFincaCriador->text());
        if (cboPaisNacimiento->currentIndex() >= 0) c.poner("IDPaisNacimiento", idDe(cboPaisNacimiento));
        if (cboDeptoNacimiento->currentIndex() >= 0) c.poner("IDDepartamentoNacimiento", idDe(cboDeptoNacimiento));
        if (cboCiudadNacimiento->currentIndex() >= 0) c.poner("IDMunicipioNacimiento", idDe(cboCiudadNacimiento));
    }
    // The family of the dam the row named before this save; none named: the one typed.
    if (cambio)
        c.poner("Familia", nulo(guardada.value(QStringLiteral("IDMadre")))
                               ? txtFamilia->text()
                               : animal().ObtenerFamiliaAnimalPorIDAnimal(id, txtFamilia->text()));
    c.poner("Comentarios", txtComentarios->text());
    c.valores.add(id);
    if (!guardado.paso(p, [&] {
            db.exec(QStringLiteral("UPDATE Animales SET %1, Modificado = now() WHERE IDAnimal = ?")
                        .arg(c.nombres.join(QStringLiteral(", "))),
                    c.valores);
        }))
        return false;

    // Stage 9: the placeholder calvings of a female, then her calving tabs.
    if (optSex[2]->isChecked()) {
        p.paso = 38;
        const qint32 numero = NumeroDeTexto(txtNumeroParto->text());
        if (!guardado.paso(p, [&] {
                const auto existe = [&](qint32 n) {
                    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto = ?"), {id, n})
                               .toLongLong() > 0;
                };
                if (!dtFechaParto->isHidden()) {
                    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ?"), {id}).toLongLong() == 0)
                        db.exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)"),
                                {id, numero, conv::dateToDb(dtFechaParto->date())});
                } else {
                    // Each placeholder once: a later save inserts none again.
                    if (numero == 0 && !existe(0)) {
                        db.exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto) VALUES (?, 0)"), {id});
                        cambio = true;
                    }
                    if (!cambio && !existe(numero))
                        db.exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)"),
                                {id, numero, conv::dateToDb(dtFechaParto->date())});
                }
                for (int i = 0; i < tabHistoria->count();)
                    if (ClaveTab(i).startsWith(QLatin1String("Parto"))) QuitarTab(i);
                    else ++i;
                auto q = db.query(QStringLiteral("SELECT IDParto FROM Partos WHERE IDAnimal = ? GROUP BY IDParto"), {id});
                while (q.next()) {
                    const qint32 n = conv::toInt(q.value(QStringLiteral("IDParto")));
                    AgregarTab(QStringLiteral("Parto%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("Parto %1").arg(n));
                }
            }))
            return false;
    }

    // Stage 10: the parents' own registration numbers, only with a number that changed.
    p.paso = 46;
    if (!registrado &&
        !guardado.paso(p, [&] {
            const auto numero = [&](QComboBox* combo, QLineEdit* caja) {
                if (combo->currentIndex() < 0 || caja->text().isEmpty()) return;
                db.exec(QStringLiteral("UPDATE Animales SET NumAsoc = ?, Modificado = now() WHERE IDAnimal = ? "
                                       "AND (NumAsoc IS NULL OR NumAsoc <> ?)"),
                        {caja->text(), idDe(combo), caja->text()});
            };
            numero(cboPadre, txtAsociacionPadre);
            numero(cboMadre, txtAsociacionMadre);
        }))
        return false;

    // Stage 11: the pending breed composition.
    p.paso = 47;
    if (!guardado.paso(p, [&] {
            if (!g_estadoAnimal.razaPendiente.vacia()) GrabarRazaPendiente(db, g_estadoAnimal.razaPendiente, id);
        }))
        return false;
    guardado.alConfirmar([] { g_estadoAnimal.razaPendiente.vaciar(); });
    if (g_iPerfilAsociacion == kPerfilLimousin)
        basDatos::CalcularRazaPurezaLM(id, cboPadre->currentIndex() >= 0 && cboMadre->currentIndex() >= 0 ? idDe(cboPadre) : 0,
                                       cboPadre->currentIndex() >= 0 && cboMadre->currentIndex() >= 0 ? idDe(cboMadre) : 0);

    // Stage 12: the weaning weighing, with a weight above 0 only.
    p.paso = 48;
    if (!destete.isEmpty()) {
        const auto peso = conv::parseNumber(txtPesoDestete->text().trimmed());
        if (peso && *peso > 0 &&
            !guardado.paso(p, [&] {
                CPesaje pesaje;
                pesaje.IDAnimal = id;
                pesaje.Peso = *peso;
                pesaje.Fecha = conv::formatDate(*conv::fromIso(destete), QStringLiteral("dd/MM/yyyy"));
                if (!pesaje.Guardar()) throw Error(-1, pesaje.Error);
            }))
            return false;
    }

    // Stage 13: the confirmation, once the save is committed.
    Guardado::mensaje(QStringLiteral("Creación o modificación realizada."), ui::vbInformation);

    // Stage 14: the exit-date follow-up.
    p.paso = 50;
    if (salida.isEmpty() && m_vFechaSalidaAnterior.isValid()) {
        const QString anterior = conv::isoDate(m_vFechaSalidaAnterior);
        if (!guardado.paso(p, [&] {
                bf::EliminarRegistrando(db, 13, "GuidAnimalSalida", "IDAnimal = ? AND date(Fecha) = ?", {id, anterior});
                db.exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = NULL, Modificado = now() WHERE IDAnimal = ? "
                                       "AND date(FechaSalida) = ?"),
                        {id, anterior});
                db.exec(QStringLiteral("UPDATE Animales SET Fechadesalida = NULL, Motivosalida = NULL, Presente = -1, "
                                       "Modificado = now() WHERE IDAnimal = ?"),
                        {id});
            }))
            return false;
        m_vFechaSalidaAnterior = QDate();
    } else if (!salida.isEmpty() && !filasSalidaMovidas && m_vFechaSalidaAnterior.isValid()) {
        const QString anterior = conv::isoDate(m_vFechaSalidaAnterior);
        if (!guardado.paso(p, [&] {
                db.exec(QStringLiteral("UPDATE SalidaAnimales SET Fecha = ?, Modificado = now() WHERE IDAnimal = ? "
                                       "AND date(Fecha) = ?"),
                        {salida, id, anterior});
                db.exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ?, Modificado = now() WHERE IDAnimal = ? "
                                       "AND date(FechaSalida) = ?"),
                        {salida, id, anterior});
                if (cboMotivoSalida->currentIndex() >= 0)
                    db.exec(QStringLiteral("UPDATE Animales SET Fechadesalida = ?, Motivosalida = ?, Presente = 0, "
                                           "Modificado = now() WHERE IDAnimal = ?"),
                            {salida, idDe(cboMotivoSalida), id});
            }))
            return false;
    }
    p.paso = 53;
    guardado.alConfirmar([this, id] {
        m_bMensajeMostrado = false;
        LeeIdentificaciones();
        bf::fncSelListaById(cboIdentifica_, id);
    });
    return guardado.confirmar();
}

void frmAnimal::cargarLocalizacion(qint32 idAnimal, const QDate& fechaIngreso) {
    db::Database& db = base();
    const QVariant presente = db.scalar(QStringLiteral("SELECT Presente FROM Animales WHERE IDAnimal = ?"), {idAnimal});
    if (!nulo(presente) && presente.toLongLong() == 0) return;
    const auto primera = db.firstRow(
        QStringLiteral("SELECT FechaEntrada, FechaSalida FROM Pastoreo WHERE IDAnimal = ? ORDER BY FechaEntrada"), {idAnimal});
    if (!primera) {
        db.exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, ?, ?)"),
                {idAnimal, conv::dateToDb(fechaIngreso)});
        // The farm window shows the new stay once the save is committed.
        Guardado::despues([] {
            if (QWidget* potreros = ventanas::buscar(QStringLiteral("frmPotreros")))
                ventanas::invocar(potreros, "RefrescarNodoActual");
        });
        return;
    }
    const QDate entrada = conv::dateFromDb(primera->value(QStringLiteral("FechaEntrada")), false);
    const QDate salida = nulo(primera->value(QStringLiteral("FechaSalida")))
                             ? QDate::currentDate()
                             : conv::dateFromDb(primera->value(QStringLiteral("FechaSalida")), false);
    if (fechaIngreso > salida) {
        // The first stay would end before it starts: it is left as it is.
        Guardado::mensaje(QStringLiteral("La fecha de salida ingresada es superior a la fecha del primer movimiento en "
                                         "potreros.\r\nPor favor verifique las fechas en la pestaña Localización del animal."),
                          ui::vbExclamation, QStringLiteral("Error en Datos"));
        return;
    }
    if (entrada == fechaIngreso) return;
    db.exec(QStringLiteral("UPDATE Pastoreo SET FechaEntrada = ?, Modificado = now() WHERE IDAnimal = ? "
                           "AND date(FechaEntrada) = ?"),
            {conv::dateToDb(fechaIngreso), idAnimal, conv::isoDate(entrada)});
}
