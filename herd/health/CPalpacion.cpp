#include "herd/health/CPalpacion.h"

#include <optional>

#include "comun/CParametrosVarios.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "comun/basFunciones_controles.h"
#include "herd/events/CCalorServicio.h"
#include "herd/events/CParto.h"
#include "herd/events/RegistroEvento.h"
#include "platform/core/conv.h"

namespace corv {

namespace {

const QString kClase = QStringLiteral("CPALPACIONES");
constexpr qint32 kLimiteReabsorcion = 100;

QString hallazgo(qint32 id) {
    if (id == 0) return {};
    return basFunciones::HallarValorPorId("ListaHallazgos", "IDHallazgo", "Descripcion", id);
}
qint32 idHallazgo(const QString& texto) {
    return basFunciones::HallarValorPorTexto("ListaHallazgos", "IDHallazgo", "Descripcion", texto);
}

}  // namespace

CPalpacion::CPalpacion() = default;
CPalpacion::~CPalpacion() = default;

QString CPalpacion::HallazgoOvarico() const { return hallazgo(IDHallazgoOvarico); }
void CPalpacion::setHallazgoOvarico(const QString& t) { IDHallazgoOvarico = idHallazgo(t); }
QString CPalpacion::HallazgoUtero() const { return hallazgo(IDHallazgoUtero); }
void CPalpacion::setHallazgoUtero(const QString& t) { IDHallazgoUtero = idHallazgo(t); }
QString CPalpacion::HallazgoCervix() const { return hallazgo(IDHallazgoCervix); }
void CPalpacion::setHallazgoCervix(const QString& t) { IDHallazgoCervix = idHallazgo(t); }
QString CPalpacion::HallazgoSecrecion() const { return hallazgo(IDHallazgoSecrecion); }
void CPalpacion::setHallazgoSecrecion(const QString& t) { IDHallazgoSecrecion = idHallazgo(t); }
QString CPalpacion::VitTecnico() const {
    if (IDVitTecnico == 0) return {};
    return basFunciones::HallarValorPorId("VitTecnico", "IDVitTecnico", "Nombre", IDVitTecnico);
}
void CPalpacion::setVitTecnico(const QString& t) {
    IDVitTecnico = basFunciones::HallarValorPorTexto("VitTecnico", "IDVitTecnico", "Nombre", t);
}

namespace {

// The palpations of an animal by a date condition, newest first; the first is loaded.
void cargar(CPalpacion& p, QString& fechaParto, const char* procedimiento, const QString& condicion,
            const db::Params& valores) {
    Procedimiento proc(QString::fromLatin1(procedimiento), kClase);
    proc.paso = 1;
    std::optional<db::Row> f;
    if (!proc.ejecutar([&] {
            f = BaseFinca().firstRow(QStringLiteral("SELECT * FROM Palpaciones WHERE IDAnimal = ? AND ") + condicion +
                                         QStringLiteral(" ORDER BY date(Fecha) DESC LIMIT 1"),
                                     valores);
        }))
        return;
    if (!f) return;
    Procedimiento c(QStringLiteral("CargarPropiedades"), kClase);
    c.paso = 1;
    c.ejecutar([&] {
        registro::cargar(*f, "IDAnimal", p.IDAnimal);
        registro::cargar(*f, "IDHallazgoOvarico", p.IDHallazgoOvarico);
        registro::cargar(*f, "IDHallazgoUtero", p.IDHallazgoUtero);
        registro::cargar(*f, "IDHallazgoCervix", p.IDHallazgoCervix);
        registro::cargar(*f, "IDHallazgoSecrecion", p.IDHallazgoSecrecion);
        registro::cargarFecha(QStringLiteral("Fecha"), *f, p.Fecha);
        registro::cargar(*f, "DiasGestacion", p.DiasGestacion);
        registro::cargar(*f, "EstimarPorPalpacion", p.EstimarPorPalpacion);
        registro::cargar(*f, "Tratamiento", p.Tratamiento);
        registro::cargarFecha(QStringLiteral("FechaPartoEsperado"), *f, fechaParto);
        registro::cargarFecha(QStringLiteral("Modificado"), *f, p.Modificado);
        registro::cargar(*f, "IDVitTecnico", p.IDVitTecnico);
        registro::cargarFecha(QStringLiteral("Creado"), *f, p.Creado);
        registro::cargar(*f, "GuidPalpacion", p.GuidPalpacion);
    });
}

}  // namespace

void CPalpacion::Init(qint32 idAnimal, const QString& fecha) {
    cargar(*this, fechaPartoEsperado_, "Init", QStringLiteral("date(Fecha) = date(?)"), {idAnimal, registro::diaDb(fecha)});
}

void CPalpacion::ObtenerUltimaPalpacion(qint32 idAnimal, const QString& fecha) {
    cargar(*this, fechaPartoEsperado_, "ObtenerUltimaPalpacion", QStringLiteral("date(Fecha) <= date(?)"),
           {idAnimal, registro::diaDb(fecha)});
}

void CPalpacion::BuscarPalpacionEntreFechas(qint32 idAnimal, const QString& pFechaInicial, const QString& pFechaFinal) {
    const QVariant desde = registro::diaDb(pFechaInicial);
    cargar(*this, fechaPartoEsperado_, "BuscarPalpacionEntreFechas",
           QStringLiteral("(? IS NULL OR date(Fecha) >= date(?)) AND date(Fecha) <= date(?)"),
           {idAnimal, desde, desde, registro::diaDb(pFechaFinal)});
}

QString CPalpacion::ValidarDatos() {
    QString m;
    if (IDAnimal == 0) registro::agregar(m, QStringLiteral("Debe seleccionar un animal válido."));
    const QDate dia = registro::dia(Fecha);
    if (!dia.isValid())
        registro::agregar(m, QStringLiteral("El valor capturado no es una fecha."));
    else if (dia > QDate::currentDate())
        registro::agregar(m, QStringLiteral("La fecha no puede ser mayor a hoy"));
    if (DiasGestacion < 0) registro::agregar(m, QStringLiteral("Los Días de Gestación no pueden ser negativos."));
    return m;
}

QString CPalpacion::ValidarPalpacion(bool bolOmitirRepetido) {
    QString m = ValidarDatos();
    if (!m.isEmpty()) return m;
    Procedimiento p(QStringLiteral("ValidarPalpacion"), kClase);
    p.paso = 1;
    const QDate dia = registro::dia(Fecha);

    // The conception may not fall before the last calving.
    const QDate concepcion = dia.addDays(-DiasGestacion);
    CParto parto;
    parto.BuscarUltimoParto(IDAnimal, dia);
    if (parto.IDAnimal != 0) {
        const QDate fechaParto = registro::dia(parto.Fecha);
        if (fechaParto.isValid() && fechaParto > concepcion)
            registro::agregar(m, QStringLiteral("Hay un error en los días de palpación, la concepcion calculada queda "
                                                "antes de la fecha del ultimo parto"));
    }

    // Found empty: was she pregnant at the previous palpation?
    if (DiasGestacion == 0) {
        anterior_ = std::make_unique<CPalpacion>();
        anterior_->ObtenerUltimaPalpacion(IDAnimal, Fecha);
        if (anterior_->IDAnimal != 0 && anterior_->DiasGestacion >= 1) {
            const qint64 alcanzada = anterior_->DiasGestacion + registro::dias(registro::dia(anterior_->Fecha), dia);
            CParametrosVarios parametros;
            const auto largo = conv::parseNumber(parametros.DiasGestacion().trimmed());
            if (alcanzada <= kLimiteReabsorcion) {
                if (!registro::activo(parametros.RegistrarReabsorcionAutomatico()))
                    registro::agregar(m, QStringLiteral("No se pudo ingresar el dato, pues parece haber una reabsorción "
                                                        "embrionaria."));
            } else if (!largo || alcanzada < *largo) {
                if (!registro::activo(parametros.RegistrarAbortoAutomatico()))
                    registro::agregar(m, QStringLiteral("Es posible que el animal haya abortado. Verificar."));
            }
        }
    }
    if (!m.isEmpty() || bolOmitirRepetido) return m;

    p.ejecutar([&] {
        if (!BaseFinca()
                 .scalar(QStringLiteral("SELECT 1 FROM Palpaciones WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                         {IDAnimal, registro::diaDb(dia)})
                 .isNull())
            registro::agregar(m, QStringLiteral("Ya existe una palpación en la misma fecha."));
    });
    return m;
}

qint32 CPalpacion::ObtenerDiasGestacion() {
    Procedimiento p(QStringLiteral("ObtenerDiasGestacion"), kClase);
    p.paso = 1;
    qint32 dias = 0;
    p.ejecutar([&] {
        CCalorServicio servicio;
        servicio.ObtenerUltimoServicio(IDAnimal, Fecha);
        if (servicio.IDAnimal <= 0) return;
        dias = static_cast<qint32>(registro::dias(registro::dia(servicio.Fecha), registro::dia(Fecha)));
    });
    return dias;
}

qint32 CPalpacion::ObtenerDiasGestacionPorUltimaPalpacionFecha(qint32 idAnimal, const QString& pFechaFinal) {
    Procedimiento p(QStringLiteral("ObtenerDiasGestacionPorUltimaPalpacionFecha"), kClase);
    p.paso = 1;
    qint32 dias = 0;
    p.ejecutar([&] {
        const QDate parto = CParto().ObtenerFechaUltimoParto(idAnimal, pFechaFinal);
        CPalpacion ultima;
        ultima.BuscarPalpacionEntreFechas(idAnimal, registro::texto(parto), pFechaFinal);
        // A latest palpation that found her empty: no gestation, whatever the days since.
        if (ultima.IDAnimal == 0 || ultima.DiasGestacion <= 0) return;
        dias = ultima.DiasGestacion +
               static_cast<qint32>(registro::dias(registro::dia(ultima.Fecha), registro::dia(pFechaFinal)));
    });
    return dias;
}

QString CPalpacion::ObtenerFechaPartoEsperado() {
    Procedimiento p(QStringLiteral("ObtenerFechaPartoEsperado"), kClase);
    p.paso = 1;
    QString texto;
    p.ejecutar([&] {
        const QDate esperado = basDatos::CalculaFechaParto(registro::dia(Fecha), DiasGestacion);
        if (esperado.isValid() && esperado != basDatos::fechaCero())
            texto = conv::formatDate(esperado, QStringLiteral("yyyy-mmm-dd"));
    });
    return texto;
}

bool CPalpacion::Guardar(bool bolOmitirRepetido) {
    Error = ValidarPalpacion(bolOmitirRepetido);
    if (!Error.isEmpty()) return false;
    if (DiasGestacion > 0) fechaPartoEsperado_ = ObtenerFechaPartoEsperado();
    Procedimiento p(QStringLiteral("Guardar"), kClase);
    p.paso = 1;
    const QVariant dia = registro::diaDb(Fecha);
    const QVariant esperado = registro::diaDb(fechaPartoEsperado_);
    return p.ejecutar([&] {
        db::Database& db = BaseFinca();
        db::Transaction t(db);
        if (db.scalar(QStringLiteral("SELECT 1 FROM Palpaciones WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                      {IDAnimal, dia})
                .isNull())
            db.exec(QStringLiteral("INSERT INTO Palpaciones (IDAnimal, IDHallazgoOvarico, IDHallazgoUtero, "
                                   "IDHallazgoCervix, IDHallazgoSecrecion, Fecha, DiasGestacion, EstimarPorPalpacion, "
                                   "Tratamiento, FechaPartoEsperado, Modificado, Creado, IDVitTecnico) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, now(), now(), ?)"),
                    {IDAnimal, IDHallazgoOvarico, IDHallazgoUtero, IDHallazgoCervix, IDHallazgoSecrecion, dia,
                     DiasGestacion, EstimarPorPalpacion, Tratamiento, esperado, IDVitTecnico});
        db.exec(QStringLiteral("UPDATE Palpaciones SET IDHallazgoOvarico = ?, IDHallazgoUtero = ?, IDHallazgoCervix = ?, "
                               "IDHallazgoSecrecion = ?, DiasGestacion = ?, EstimarPorPalpacion = ?, Tratamiento = ?, "
                               "FechaPartoEsperado = ?, Modificado = now(), IDVitTecnico = ? "
                               "WHERE IDAnimal = ? AND date(Fecha) = date(?)"),
                {IDHallazgoOvarico, IDHallazgoUtero, IDHallazgoCervix, IDHallazgoSecrecion, DiasGestacion,
                 EstimarPorPalpacion, Tratamiento, esperado, IDVitTecnico, IDAnimal, dia});
        t.commit();
    });
}

}  // namespace corv
