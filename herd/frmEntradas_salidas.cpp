// The exit mode of frmEntradas: the cell checks, the row check with the rules of each exit
// motive, and the side writes of a passed row (the animal gone, its grazing closed, its
// exit weighing, its names marked), which share the row's transaction with the grid's insert.
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basFunciones_registros.h"
#include "herd/events/CPesaje.h"
#include "herd/events/RegistroEvento.h"
#include "herd/frmEntradas.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
namespace bf = corv::basFunciones;
namespace conv = corv::conv;

namespace {

const QString kObjeto = QStringLiteral("frmEntradas");
const QString kCrlf = QStringLiteral("\r\n");

enum Col { cFecha = 0, cAnimal, cMotivo, cDestino, cGuia, cPeso, cValor, cCausa, cActa, cObservaciones };

QString linea(const char* texto, const QString& motivo) {
    return QString::fromUtf8(texto) + QLatin1Char('"') + motivo + QStringLiteral("\".") + kCrlf;
}

}  // namespace

void frmEntradas::ValidaSalida(int columna) {
    Procedimiento p(QStringLiteral("ValidaSalida"), kObjeto);
    p.paso = 1;
    m_bCancelar = false;
    const auto refusar = [&](const QString& mensaje) {
        corv::ui::msgBox(mensaje, corv::ui::vbInformation);
        m_bCancelar = true;
    };
    switch (columna) {
    case cAnimal:
    case cCausa:
        // Typed into a list of animals or causes: only a choice from the list counts.
        refusar(QStringLiteral("Debe seleccionar un registro de la lista desplegable."));
        return;
    case cMotivo:
    case cDestino:
        // A typed name that the list holds is its row: chosen as it is, nothing asked.
        return;
    case cFecha: {
        const QDate fecha = conv::dateFromDb(celda(cFecha), false);
        if (!fecha.isValid()) {
            refusar(QStringLiteral("No es fecha"));
            return;
        }
        if (fecha > QDate::currentDate()) {
            refusar(QStringLiteral("La fecha no puede ser mayor a hoy."));
            return;
        }
        m_dtFechaUltima = fecha;
        if (celdaVacia(cAnimal)) return;
        p.ejecutar([&] {
            const QVariant ingreso = corv::BaseFinca().scalar(
                QStringLiteral("SELECT FechaIngresoGranja FROM Animales WHERE IDAnimal = ?"), {celda(cAnimal)});
            const QDate fechaIngreso = ingreso.isValid() ? conv::dateFromDb(ingreso, false) : QDate();
            if (!fechaIngreso.isValid() || fecha >= fechaIngreso) return;
            corv::ui::msgBox(QStringLiteral("La fecha de salida es anterior a la de ingreso"), corv::ui::vbExclamation);
            grdRegistro.column(cFecha).setValue(corv::registro::diaDb(fechaIngreso));
            grdRegistro.setCol(cFecha);
        });
        return;
    }
    case cPeso:
    case cValor:
        if (!celdaVacia(columna) && !conv::isNumeric(textoCelda(columna)))
            refusar(QStringLiteral("Debe capturar un dato numérico."));
        return;
    default: return;
    }
}

void frmEntradas::nombreEscrito(int columna, const QString& texto) {
    Procedimiento p(QStringLiteral("ValidaSalida"), kObjeto);
    p.paso = 2;
    const bool motivo = columna == cMotivo;
    // A name that the catalogue already has is that row, whatever its letter case.
    QVariant id;
    if (!p.ejecutar([&] {
            id = motivo ? corv::BaseFinca().scalar(QStringLiteral("SELECT IDMotivoSalida FROM ListaMotivosSalida WHERE "
                                                                  "NombreMotivo = ? ORDER BY IDMotivoSalida LIMIT 1"),
                                                   {texto.trimmed()})
                        : corv::BaseFinca().scalar(QStringLiteral("SELECT IDDestino FROM ListaDestino WHERE Descripcion = ? "
                                                                  "ORDER BY IDDestino LIMIT 1"),
                                                   {texto.trimmed()});
        }))
        return;
    if (!id.isValid()) {
        if (corv::ui::msgBox(QStringLiteral("El registro no existe. Desea crearlo?."), corv::ui::vbYesNo) != corv::ui::vbYes)
            return;
        qint32 nuevo = 0;
        if (!p.ejecutar([&] {
                corv::db::Database& db = corv::BaseFinca();
                if (motivo)
                    db.exec(QStringLiteral("INSERT INTO ListaMotivosSalida (NombreMotivo) VALUES (?)"), {texto});
                else
                    db.exec(QStringLiteral("INSERT INTO ListaDestino (Descripcion) VALUES (?)"), {texto});
                nuevo = static_cast<qint32>(db.lastInsertId());
            }))
            return;
        id = motivo ? AdicionaDatosCombo("ListaMotivosSalida", columna, "IDMotivoSalida", "NombreMotivo", nuevo)
                    : AdicionaDatosCombo("ListaDestino", columna, "IDDestino", "Descripcion", nuevo);
    } else if (grdRegistro.column(columna).valueList().find(id) < 0) {
        // A row the list leaves out (a motive the exits do not offer): shown as it is named.
        grdRegistro.column(columna).addItem(id, texto.trimmed());
    }
    if (conv::toInt(id) != 0) grdRegistro.column(columna).setValue(conv::toInt(id));
}

// ---- The rules of each exit motive ----------------------------------------------------------

namespace {

struct Dados {
    bool destino, guia, peso, valor, causa, acta;
};

}  // namespace

static Dados dadosDeLaFila(const frmEntradas& f, const corv::grid::DataGrid& g) {
    const auto numero = [&](int c) {
        const QVariant v = g.column(c).value();
        if (!v.isValid() || v.toString().trimmed().isEmpty()) return 0.0;
        return conv::isNumeric(v.toString()) ? conv::toDouble(v.toString()) : 0.0;
    };
    const auto texto = [&](int c) {
        const QVariant v = g.column(c).value();
        return v.isValid() ? v.toString().trimmed() : QString();
    };
    Dados d{};
    d.destino = numero(cDestino) > 0;
    d.guia = !texto(cGuia).isEmpty();
    d.peso = numero(cPeso) > 0;
    d.valor = numero(cValor) > 0;
    const double causa = numero(cCausa);
    d.causa = causa > 0 && !bf::HallarDescripcion("Descripcion", "ListaDiagnosticos", "IDDiagnostico", causa).trimmed().isEmpty();
    d.acta = !texto(cActa).isEmpty();
    Q_UNUSED(f);
    return d;
}

namespace {

// The refusal lines of a rule set, in the order of the columns.
QString refusar(const Dados& d, const QString& motivo, bool destino, bool guia, bool peso, bool valor, bool causa,
                bool acta) {
    QString m;
    if (destino && d.destino) m += linea("No puede seleccionar un Destino, con el motivo de salida ", motivo);
    if (guia && d.guia) m += linea("No puede ingresar una Guía de movilización, con el motivo de salida ", motivo);
    if (peso && d.peso) m += linea("No puede ingresar un Peso, con el motivo de salida ", motivo);
    if (valor && d.valor) m += linea("No puede ingresar un Valor, con el motivo de salida ", motivo);
    if (causa && d.causa) m += linea("No puede ingresar una Causa de muerte, con el motivo de salida ", motivo);
    if (acta && d.acta) m += linea("No puede ingresar una Acta de defunción, con el motivo de salida ", motivo);
    return m;
}

}  // namespace

QString frmEntradas::ValidarSalidaRobo() {
    return refusar(dadosDeLaFila(*this, grdRegistro), QStringLiteral("Robo"), true, true, true, true, true, true);
}

QString frmEntradas::ValidarSalidaVenta() {
    return refusar(dadosDeLaFila(*this, grdRegistro), QStringLiteral("Venta"), false, false, false, false, true, true);
}

QString frmEntradas::ValidarSalidaMuerte() {
    QString m = refusar(dadosDeLaFila(*this, grdRegistro), QStringLiteral("Muerte"), true, true, false, false, false, false);
    if (corv::g_iRol == 17) {
        if (celdaVacia(cCausa)) m += QStringLiteral("Debe ingresar la causa de muerte del animal.") + kCrlf;
        if (celdaVacia(cActa)) m += QStringLiteral("Debe ingresar el acta de defunción del animal.") + kCrlf;
    }
    return m;
}

QString frmEntradas::ValidarSalidaSalida(const QString& motivo) {
    return refusar(dadosDeLaFila(*this, grdRegistro), motivo, false, false, false, true, true, true);
}

QString frmEntradas::ValidarSalidaGenerica(const QString& motivo) {
    const QString m = refusar(dadosDeLaFila(*this, grdRegistro), motivo, true, true, true, true, true, true);
    if (m.isEmpty()) return m;
    return QStringLiteral("Intente ingresar la salida con los motivos Muerte, Venta, Robo, Donación o Transferencia.") +
           kCrlf + kCrlf + m;
}

bool frmEntradas::ValidarSalida() {
    Procedimiento p(QStringLiteral("ValidarSalida"), kObjeto);
    p.paso = 1;
    QString mensaje;
    p.ejecutar([&] {
        const QString motivo =
            celdaVacia(cMotivo) ? QString()
                                : bf::HallarDescripcion("NombreMotivo", "ListaMotivosSalida", "IDMotivoSalida",
                                                        conv::toNumber(celda(cMotivo)));
        const QString clase = motivo.toUpper();
        if (clase == QLatin1String("ROBO"))
            mensaje = ValidarSalidaRobo();
        else if (clase == QStringLiteral("DONACIÓN") || clase == QLatin1String("DONACION") ||
                 clase == QLatin1String("TRANSFERENCIA"))
            mensaje = ValidarSalidaSalida(motivo);
        else if (clase == QLatin1String("VENTA"))
            mensaje = ValidarSalidaVenta();
        else if (clase == QLatin1String("MUERTE") || clase == QLatin1String("MUERTO"))
            mensaje = ValidarSalidaMuerte();
        else
            mensaje = ValidarSalidaGenerica(motivo);
    });
    if (mensaje.isEmpty()) return true;
    corv::ui::msgBox(mensaje, corv::ui::vbCritical);
    return false;
}

qint16 frmEntradas::ValidaFila(int ultima) {
    Procedimiento p(QStringLiteral("ValidaFila"), kObjeto);
    p.paso = 1;
    m_bCancelar = false;
    if (modo() == 1) {
        // No destination is destination 0, in the animal's row and in the exit's.
        if (celdaVacia(cDestino)) grdRegistro.column(cDestino).setValue(0);
        m_bCancelar = !ValidarSalida();
    }
    for (int i = 0; i <= ultima; ++i) {
        if (!celdaVacia(i)) continue;
        const int r = corv::ui::msgBox(QStringLiteral("Falta información columna ") + grdRegistro.column(i).caption() +
                                           QStringLiteral(". Quiere perder el registro que está modificando?"),
                                       corv::ui::vbYesNo);
        m_bCancelar = true;
        if (r != corv::ui::vbYes) return 1;
        grdRegistro.cancelRowEdit();
        return 0;
    }
    if (m_bCancelar) return 1;
    // The side writes and the grid's own row go in one transaction, opened here and ended
    // when the grid has written the row (or refused it).
    if (!p.ejecutar([&] { m_transaccion.emplace(corv::BaseFinca()); })) return 1;
    const bool escrito = modo() == 1 ? grabarSalida() : grabarReingreso();
    if (!escrito) {
        terminarTransaccion(false);
        m_bCancelar = true;
        return 1;
    }
    return 0;
}

bool frmEntradas::grabarSalida() {
    Procedimiento p(QStringLiteral("ValidaFila"), kObjeto);
    p.paso = 7;
    const QVariant animal = celda(cAnimal);
    const QVariant dia = corv::registro::diaDb(conv::dateFromDb(celda(cFecha), false));
    const double valor = celdaVacia(cValor) ? 0.0 : conv::toNumber(celda(cValor));
    if (!p.ejecutar([&] {
            corv::db::Database& db = corv::BaseFinca();
            db.exec(QStringLiteral("UPDATE Animales SET Presente = 0, Fechadesalida = ?, Motivosalida = ?, Destino = ?, "
                                   "ValorSalida = ?, Modificado = now() WHERE IDAnimal = ?"),
                    {dia, celda(cMotivo), celdaVacia(cDestino) ? QVariant(0) : celda(cDestino), valor, animal});
            db.exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ?, Modificado = now() WHERE IDAnimal = ? AND "
                                   "FechaSalida IS NULL"),
                    {dia, animal});
        }))
        return false;
    if (!celdaVacia(cPeso)) {
        // One weighing per animal and day: the exit weight replaces one of that day.
        corv::CPesaje pesaje;
        pesaje.Init(conv::toInt(animal), conv::dateFromDb(celda(cFecha), false));
        pesaje.Peso = conv::toNumber(celda(cPeso));
        if (!pesaje.Guardar()) return false;
    }
    if (corv::g_iRol == 17) return true;
    // The animal that left is marked by a dash after its name and its ear tag.
    return p.ejecutar([&] {
        corv::db::Database& db = corv::BaseFinca();
        db.exec(QStringLiteral("UPDATE Animales SET Nombre = Nombre || '-', Modificado = now() WHERE IDAnimal = ?"),
                {animal});
        db.exec(QStringLiteral("UPDATE Identificacion SET Nombre = (SELECT Nombre FROM Animales WHERE IDAnimal = ?), "
                               "Orejera = CASE WHEN IFNULL(Orejera, '') = '' THEN Orejera ELSE Orejera || '-' END, "
                               "Modificado = now() WHERE IDAnimal = ?"),
                {animal, animal});
    });
}
