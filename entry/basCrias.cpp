#include "entry/basCrias.h"

#include <cmath>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/GlobalesFicha.h"
#include "comun/basFunciones_registros.h"
#include "herd/CIdentificacion.h"
#include "herd/basDatos_razas.h"
#include "herd/basIdentificaciones.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

namespace corv::crias {

namespace {

bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

QString datoFinca(db::Database& db, const char* control) {
    const QVariant v = db.scalar(QStringLiteral("SELECT Valor FROM DatosFinca WHERE Control = ?"), {QString::fromLatin1(control)});
    return nulo(v) ? QString() : v.toString();
}

int diasGestacion(db::Database& db) {
    const QVariant v = db.scalar(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = 'DiasGestacion'"));
    const auto n = nulo(v) ? std::nullopt : conv::parseNumber(v.toString());
    return n ? int(conv::roundHalfEven(*n)) : 280;
}

}  // namespace

LugarFinca LugarNacimientoFinca(db::Database& db) {
    LugarFinca l;
    QString pais = datoFinca(db, "cboPais");
    if (pais.isEmpty()) return l;
    if (const int i = pais.indexOf(QLatin1Char('(')); i >= 0) pais = pais.left(i);
    l.pais = db.scalar(QStringLiteral("SELECT IDPais FROM Paises WHERE Nombre = ?"), {pais.trimmed()});
    if (nulo(l.pais)) return l;
    l.departamento = db.scalar(
        QStringLiteral("SELECT IDDepartamento FROM Departamentos WHERE NombreDepartamento = ? AND IDPais = ?"),
        {datoFinca(db, "cboDepto"), l.pais});
    if (nulo(l.departamento)) return l;
    l.municipio = db.scalar(
        QStringLiteral("SELECT IDMunicipio FROM Municipios WHERE NombreMunicipio = ? AND IDDepartamento = ?"),
        {datoFinca(db, "cboMpio"), l.departamento});
    return l;
}

qint32 BuscarPadre(db::Database& db, qint32 madre, const QDate& nacimiento) {
    const int g = diasGestacion(db);
    const QDate esperado = nacimiento.addDays(-g);
    const auto candidato = db.firstRow(
        QStringLiteral("SELECT Fecha, IDToro FROM CaloresServicios WHERE IDAnimal = ? AND EsServicio <> 0 "
                       "AND date(Fecha) < ? ORDER BY Fecha DESC LIMIT 1"),
        {madre, conv::isoDate(nacimiento.addDays(-(g - 15)))});
    if (!candidato) return -1;
    const QDate fecha = conv::dateFromDb(candidato->value(QStringLiteral("Fecha")), false);
    if (!fecha.isValid() || fecha <= nacimiento.addDays(-560)) return -1;
    const qint32 toro = nulo(candidato->value(QStringLiteral("IDToro"))) ? -1 : conv::toInt(candidato->value(QStringLiteral("IDToro")));
    if (fecha < esperado.addDays(-15) &&
        ui::msgBox(QStringLiteral("La fecha del parto se aleja más de 15 días de lo esperado, ¿Acepta el Toro del último "
                                  "servicio como Padre?"),
                   ui::vbYesNo) != ui::vbYes)
        return -1;
    return toro;
}

qint16 TipoServicioDePadre(db::Database& db, qint32 padre) {
    const auto f = db.firstRow(QStringLiteral("SELECT EsPajilla, Presente FROM Animales WHERE IDAnimal = ?"), {padre});
    if (!f) return 4;
    if (!nulo(f->value(QStringLiteral("EsPajilla"))) && f->value(QStringLiteral("EsPajilla")).toLongLong() != 0) return 2;
    if (!nulo(f->value(QStringLiteral("Presente"))) && f->value(QStringLiteral("Presente")).toLongLong() != 0) return 1;
    return 4;
}

qint32 CrearFichaAnimal(db::Database& db, const Cria& c) {
    db::Transaction t(db);
    const LugarFinca lugar = LugarNacimientoFinca(db);
    const QVariant nacimiento = conv::dateToDb(c.nacimiento);
    db.exec(QStringLiteral("INSERT INTO Animales (Nombre, Sexo, Nacimiento, IngresoSistema, FechaIngresoGranja, "
                           "MotivoDeIngreso, Presente, Vivo, Criador, FincaNacimiento, IDPaisNacimiento, "
                           "IDDepartamentoNacimiento, IDMunicipioNacimiento, TecnicoRegistrador) "
                           "VALUES (?, ?, ?, today(), ?, ?, -1, -1, ?, ?, ?, ?, ?, ?)"),
            {c.nombre, c.sexo != 0 ? -1 : 0, nacimiento, nacimiento, c.motivoEntrada, datoFinca(db, "txtNomProp0"),
             datoFinca(db, "txtNomFinca"), lugar.pais, lugar.departamento, lugar.municipio,
             datoFinca(db, "txtNomProp1")});
    const qint32 cria = qint32(db.lastInsertId());

    CIdentificacion ident(g_dbFinca);
    ident.Init(cria);
    ident.IDAnimal = cria;
    ident.Nombre = c.nombre;
    ident.Orejera = c.nombre;
    if (!ident.Guardar()) throw Error(-1, ident.Error.trimmed());
    identificaciones::GrabarTipoIdentificacionDBFinca(db);

    qint32 madre = c.madre;
    qint32 padre = c.padre;
    qint16 tipoServicio = 4;
    const auto transferencia = db.firstRow(
        QStringLiteral("SELECT IDPadre, IDMadreGenetica, EdadEmbrion FROM TransferenciaEmbriones WHERE IDAnimal = ? "
                       "AND IDMadreGenetica IS NOT NULL ORDER BY Fecha DESC"),
        {c.madre});
    if (transferencia) {
        // The genetic parents; the recipient carried the calf.
        padre = nulo(transferencia->value(QStringLiteral("IDPadre"))) ? -1 : conv::toInt(transferencia->value(QStringLiteral("IDPadre")));
        madre = conv::toInt(transferencia->value(QStringLiteral("IDMadreGenetica")));
        db.exec(QStringLiteral("UPDATE Animales SET TransferenciaEmbrion = -1, MadreReceptora = ?, EdadEmbrion = ?, "
                               "IDMadre = ?, IDPadre = ?, Modificado = now() WHERE IDAnimal = ?"),
                {c.madre, transferencia->value(QStringLiteral("EdadEmbrion")), madre, padre > 0 ? QVariant(padre) : QVariant(),
                 cria});
        // Twins of the transfer both take its parents: its rows go after the last calf.
        if (c.ultima)
            basFunciones::EliminarRegistrando(db, 146, "GuidTransferenciaEmbrion", "IDAnimal = ?", {c.madre});
        tipoServicio = 3;
    } else {
        if (madre > 0) {
            if (const auto m = db.firstRow(QStringLiteral("SELECT NumAsoc, Familia FROM Animales WHERE IDAnimal = ?"), {madre}))
                db.exec(QStringLiteral("UPDATE Animales SET IDMadre = ?, NumAsocMadre = ?, Familia = ?, Modificado = now() "
                                       "WHERE IDAnimal = ?"),
                        {madre, m->value(QStringLiteral("NumAsoc")),
                         nulo(m->value(QStringLiteral("Familia"))) ? QVariant(QString()) : m->value(QStringLiteral("Familia")),
                         cria});
        }
        if (c.motivoEntrada == 1) padre = BuscarPadre(db, madre, c.nacimiento);
        if (padre >= 1) {
            tipoServicio = TipoServicioDePadre(db, padre);
            // A bull number without its row names no sire.
            if (const auto toro = db.firstRow(QStringLiteral("SELECT NumAsoc FROM Animales WHERE IDAnimal = ?"), {padre}))
                db.exec(QStringLiteral("UPDATE Animales SET IDPadre = ?, NumAsocPadre = ?, Modificado = now() "
                                       "WHERE IDAnimal = ?"),
                        {padre, toro->value(QStringLiteral("NumAsoc")), cria});
            else
                padre = -1;
        }
    }
    db.exec(QStringLiteral("UPDATE Animales SET IDTipoServicio = ?, IDTipoParto = ?, Modificado = now() WHERE IDAnimal = ?"),
            {tipoServicio, c.tipoParto, cria});
    if (c.sexo == -1) db.exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, IDCria) VALUES (?, 0, 0)"), {cria});
    db.exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, ?, ?)"), {cria, nacimiento});
    db.exec(QStringLiteral("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada, Origen) VALUES (?, ?, 1, ?)"),
            {nacimiento, cria, QStringLiteral("Nacimiento")});
    t.commit();

    // The breed composition from both parents, each one half.
    if (g_iPerfilAsociacion == 2) g_sRazaAnimal = basDatos::CalcularRazaDesdePadresLM(cria, padre, madre);
    else if (g_iPerfilAsociacion == 3) g_sRazaAnimal = basDatos::CalcularRazaDesdePadresBN(cria, padre, madre);
    else g_sRazaAnimal = basDatos::CalcularRazaDesdePadres(cria, padre, madre);
    if (g_sRazaAnimal.isEmpty())
        ui::msgBox(QStringLiteral("No se puede definir la raza de la cría porque no se tiene dato de servicio dentro del "
                                  "rango esperado (Duración de la Gestación), o  no se encontró la raza de la madre."),
                   ui::vbInformation);
    return cria;
}

}  // namespace corv::crias
