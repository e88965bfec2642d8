// Companion rows of the full save (entry, exit with the grazing stays it closes, weaning,
// calving placeholder, exit flags) and the partial saves of an animal.
#include "comun/ControlErrores.h"
#include "comun/basFunciones_registros.h"
#include "herd/CAnimal.h"
#include "herd/CAnimal_guardar_pasos.h"
#include "herd/CIdentificacion.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/conv.h"

namespace corv {

namespace guardado {

// Sync codes of the deletion log.
constexpr qint32 kCodigoSalidaAnimales = 13;
constexpr qint32 kCodigoDestetes = 29;

QString textoDe(const QVariant& v) {
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::Double) return conv::numberToText(v.toDouble());
    return v.toString();
}


QString isoDe(const QVariant& v) { return conv::isoDate(conv::dateFromDb(v)); }

double numeroDe(const QVariant& v, double siNulo) {
    if (!v.isValid()) return siNulo;
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return siNulo;
    return conv::toNumber(v);
}

namespace {

// Exit removal: the exit rows of the previous exit date go (logged), the stays that exit
// closed open again, the animal is present with no exit.
bool quitarSalida(Grabacion& g) {
    CAnimal& a = g.animal;
    const QVariant previa = conv::dateToDb(a.FechaSalidaTemp());
    if (g.paso([&] {
            basFunciones::EliminarRegistrando(a.base(), kCodigoSalidaAnimales, "GuidAnimalSalida",
                                              "IDAnimal = ? AND date(Fecha) = ?", {a.IDAnimal(), previa});
        }) == Paso::Salir)
        return false;
    if (g.paso([&] {
            a.base().exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = NULL, Modificado = now() "
                                         "WHERE IDAnimal = ? AND date(FechaSalida) = ?"),
                          {a.IDAnimal(), previa});
        }) == Paso::Salir)
        return false;
    if (g.paso([&] {
            a.base().exec(QStringLiteral("UPDATE Animales SET Fechadesalida = NULL, Motivosalida = NULL, "
                                         "Presente = -1, Modificado = now() WHERE IDAnimal = ?"),
                          {a.IDAnimal()});
        }) == Paso::Salir)
        return false;
    a.setFechaSalidaTemp(QDate());
    return true;
}

// Exit move: the exit rows and the stays that ended on the previous exit date take the
// new date; the animal's row gets the exit. A reason the caller did not set (-1) keeps
// the stored one: -1 is no reason of the catalogue.
bool moverSalida(Grabacion& g) {
    CAnimal& a = g.animal;
    const QVariant previa = conv::dateToDb(a.FechaSalidaTemp());
    const QVariant nueva = conv::dateToDb(a.FechaSalidaGranja());
    if (g.paso([&] {
            a.base().exec(QStringLiteral("UPDATE SalidaAnimales SET Fecha = ?, Modificado = now() "
                                         "WHERE IDAnimal = ? AND date(Fecha) = ?"),
                          {nueva, a.IDAnimal(), previa});
        }) == Paso::Salir)
        return false;
    if (g.paso([&] {
            a.base().exec(QStringLiteral("UPDATE Pastoreo SET FechaSalida = ?, Modificado = now() "
                                         "WHERE IDAnimal = ? AND date(FechaSalida) = ?"),
                          {nueva, a.IDAnimal(), previa});
        }) == Paso::Salir)
        return false;
    return g.paso([&] {
        if (a.IDMotivoSalida() == -1)
            a.base().exec(QStringLiteral("UPDATE Animales SET Fechadesalida = ?, Presente = 0, Modificado = now() "
                                         "WHERE IDAnimal = ?"),
                          {nueva, a.IDAnimal()});
        else
            a.base().exec(QStringLiteral("UPDATE Animales SET Fechadesalida = ?, Motivosalida = ?, Presente = 0, "
                                         "Modificado = now() WHERE IDAnimal = ?"),
                          {nueva, a.IDMotivoSalida(), a.IDAnimal()});
    }) != Paso::Salir;
}

// The entry row of an animal that has none.
void insertarEntrada(CAnimal& a) {
    a.base().exec(QStringLiteral("INSERT INTO EntradaAnimales (Fecha, IDAnimal, IDMotivoEntrada) VALUES (?, ?, ?)"),
                  {conv::dateToDb(a.FechaIngresoGranja()), a.IDAnimal(), a.idMotivoIngreso()});
}

// A calving row; a null date stores no date.
void insertarParto(CAnimal& a, qint32 numero, const QDate& fecha) {
    a.base().exec(QStringLiteral("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)"),
                  {a.IDAnimal(), numero, conv::dateToDb(fecha)});
}

bool tienePartoNumero(CAnimal& a, qint32 numero) {
    return a.base()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ? AND IDParto = ?"),
                       {a.IDAnimal(), numero})
               .toLongLong() > 0;
}

qint32 numeroParto(const QString& texto) { return static_cast<qint32>(conv::val(texto)); }

}  // namespace

bool pasoEntrada(Grabacion& g) {
    CAnimal& a = g.animal;
    if (a.idMotivoIngreso() <= 0) return true;

    if (a.EsNuevoAnimal() && a.Presente()) {
        // A new animal saved twice keeps one entry row.
        return g.paso([&] {
            const qint64 filas = a.base()
                                     .scalar(QStringLiteral("SELECT COUNT(*) FROM EntradaAnimales WHERE IDAnimal = ?"),
                                             {a.IDAnimal()})
                                     .toLongLong();
            if (filas == 0) insertarEntrada(a);
        }) != Paso::Salir;
    }

    double motivoGuardado = -1;
    QDate nacimientoGuardado;
    Paso r = g.paso([&] {
        motivoGuardado = numeroDe(g.guardado("Motivodeingreso"), -1);
        nacimientoGuardado = conv::dateFromDb(g.guardado("Nacimiento"));
    });
    if (r != Paso::Hecho) return r != Paso::Salir;
    if (!a.Presente()) return true;
    if (nacimientoGuardado == a.FechaNacimiento() && motivoGuardado == a.idMotivoIngreso()) return true;

    // Only the animal's first entry follows the row: later rows are its re-entries.
    QVariant primera;
    r = g.paso([&] {
        primera = a.base().scalar(
            QStringLiteral("SELECT MIN(IDEntradaAnimales) FROM EntradaAnimales WHERE IDAnimal = ?"), {a.IDAnimal()});
    });
    if (r != Paso::Hecho) return r != Paso::Salir;
    if (!primera.isValid()) return g.paso([&] { insertarEntrada(a); }) != Paso::Salir;
    r = g.paso([&] {
        a.base().exec(QStringLiteral("UPDATE EntradaAnimales SET IDMotivoEntrada = ?, Fecha = ?, Modificado = now() "
                                     "WHERE IDEntradaAnimales = ?"),
                      {a.idMotivoIngreso(), conv::dateToDb(a.FechaIngresoGranja()), primera});
    });
    if (r == Paso::Salir) return false;
    g.bCambio = true;
    return true;
}

bool pasoMotivoSalida(Grabacion& g) {
    CAnimal& a = g.animal;
    if (a.IDMotivoSalida() == -1) return true;
    double guardado = 0;
    Paso r = g.paso([&] { guardado = numeroDe(g.guardado("Motivosalida"), 0); });
    if (r != Paso::Hecho) return r != Paso::Salir;
    if (guardado == a.IDMotivoSalida()) return true;
    g.bCambio = true;
    QString salidaGuardada;
    r = g.paso([&] { salidaGuardada = isoDe(g.guardado("Fechadesalida")); });
    if (r != Paso::Hecho) return r != Paso::Salir;
    if (salidaGuardada != conv::isoDate(a.FechaSalidaGranja())) return true;
    // Once a statement failed the save stays failed: this write does not make it succeed.
    return g.paso([&] {
        a.base().exec(QStringLiteral("UPDATE Animales SET Fechadesalida = ?, Motivosalida = ?, Presente = 0, "
                                     "Modificado = now() WHERE IDAnimal = ?"),
                      {conv::dateToDb(a.FechaSalidaGranja()), a.IDMotivoSalida(), a.IDAnimal()});
    }) != Paso::Salir;
}

bool pasoDestete(Grabacion& g) {
    CAnimal& a = g.animal;
    const QVariant fecha = conv::dateToDb(a.FechaDestete());
    if (a.FechaDestete().isValid()) {
        // One weaning row per animal: a changed date moves it.
        if (g.paso([&] {
                const qint64 filas =
                    a.base()
                        .scalar(QStringLiteral("SELECT COUNT(*) FROM Destetes WHERE IDAnimal = ?"), {a.IDAnimal()})
                        .toLongLong();
                if (filas == 0)
                    a.base().exec(QStringLiteral("INSERT INTO Destetes (IDAnimal, Fecha) VALUES (?, ?)"),
                                  {a.IDAnimal(), fecha});
            }) == Paso::Salir)
            return false;
        return g.paso([&] {
            a.base().exec(QStringLiteral("UPDATE Destetes SET Fecha = ?, Modificado = now() WHERE IDAnimal = ?"),
                          {fecha, a.IDAnimal()});
        }) != Paso::Salir;
    }
    // The weaning date was removed.
    if (g.paso([&] {
            basFunciones::EliminarRegistrando(a.base(), kCodigoDestetes, "GuidDestete", "IDAnimal = ?",
                                              {a.IDAnimal()});
        }) == Paso::Salir)
        return false;
    return g.paso([&] {
        a.base().exec(QStringLiteral("UPDATE Animales SET FechaDestete = NULL, Modificado = now() WHERE IDAnimal = ?"),
                      {a.IDAnimal()});
    }) != Paso::Salir;
}

bool pasoFechaSalida(Grabacion& g) {
    CAnimal& a = g.animal;
    if (!a.FechaSalidaGranja().isValid()) return quitarSalida(g);
    double guardado = 0;
    const Paso r = g.paso([&] { guardado = numeroDe(g.guardado("Motivosalida"), 0); });
    if (r != Paso::Hecho) return r != Paso::Salir;
    // A changed reason is left to the final exit step.
    if (guardado != a.IDMotivoSalida()) return true;
    if (!moverSalida(g)) return false;
    g.bSalidaMovida = true;
    return true;
}

bool pasoBanderasSalida(Grabacion& g) {
    CAnimal& a = g.animal;
    if (a.IDMotivoSalida() <= 0) return true;
    QVariant guardado;
    const Paso r = g.paso([&] { guardado = g.guardado("Motivosalida"); });
    if (r != Paso::Hecho) return r != Paso::Salir;
    bool difiere = !guardado.isValid() || a.EsNuevoAnimal();
    if (!difiere) {
        const Paso r2 = g.paso([&] { difiere = numeroDe(guardado, 0) != a.IDMotivoSalida(); });
        if (r2 != Paso::Hecho) return r2 != Paso::Salir;
    }
    if (difiere) {
        g_estadoAnimal.bSalidaGrabada = true;
        g_estadoAnimal.iModoEntradas = 1;
    }
    return true;
}

bool pasoPartoInicial(Grabacion& g) {
    CAnimal& a = g.animal;
    if (!a.Sexo()) return true;
    const QString numero = a.NumeroParto();
    const bool sinNumero = numero.isEmpty() || numero == QStringLiteral("0");

    if (a.FechaParto().isValid()) {
        bool ninguno = false;
        const Paso r = g.paso([&] {
            ninguno = a.base()
                          .scalar(QStringLiteral("SELECT COUNT(*) FROM Partos WHERE IDAnimal = ?"), {a.IDAnimal()})
                          .toLongLong() == 0;
        });
        if (r != Paso::Hecho) return r != Paso::Salir;
        if (!ninguno) return true;
        if (!sinNumero) return g.paso([&] { insertarParto(a, numeroParto(numero), a.FechaParto()); }) != Paso::Salir;
        a.setNumeroParto(QStringLiteral("0"));
        return g.paso([&] { insertarParto(a, 0, QDate()); }) != Paso::Salir;
    }

    if (sinNumero) {
        a.setNumeroParto(QStringLiteral("0"));
        // One placeholder per female, however often she is saved.
        if (g.paso([&] {
                if (!tienePartoNumero(a, 0)) insertarParto(a, 0, QDate());
            }) == Paso::Salir)
            return false;
        g.bCambio = true;
    }
    if (!g.bCambio && !a.NumeroParto().isEmpty()) {
        const qint32 n = numeroParto(a.NumeroParto());
        return g.paso([&] {
            if (!tienePartoNumero(a, n)) insertarParto(a, n, QDate());
        }) != Paso::Salir;
    }
    return true;
}

bool pasoSalidaFinal(Grabacion& g) {
    CAnimal& a = g.animal;
    if (!a.FechaSalidaGranja().isValid()) {
        if (a.FechaSalidaTemp().isValid()) return quitarSalida(g);
        return true;
    }
    if (!g.bSalidaMovida && a.FechaSalidaTemp().isValid()) return moverSalida(g);
    return true;
}

}  // namespace guardado

namespace {
const QString kObjeto = QStringLiteral("CAnimal");
}

// ---- Partial saves ------------------------------------------------------------------------

void CAnimal::GrabarSoloNombre() {
    Procedimiento p(QStringLiteral("GrabarSoloNombre"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        base().exec(QStringLiteral("UPDATE Animales SET Nombre = ?, Modificado = now() WHERE IDAnimal = ?"),
                    {m_NombreAnimal, m_IDAnimal});
    });
}

// No handler of its own: a failure goes to the caller (the full save reports it as its own).
void CAnimal::GrabarFamilia() {
    base().exec(QStringLiteral("UPDATE Animales SET Familia = ?, Modificado = now() WHERE IDAnimal = ?"),
                {m_Familia, m_IDAnimal});
}

namespace {
// Loads the animal's identification row from the object's farm file, sets one value and
// writes the row back (inserting it when missing).
void grabarIdentificacion(CAnimal& a, const QString& procedimiento, QString CIdentificacion::*campo,
                          const QString& valor) {
    Procedimiento p(procedimiento, kObjeto);
    p.paso = a.m_iPaso;
    std::unique_ptr<CIdentificacion> ident;
    if (!p.ejecutar([&] { ident = std::make_unique<CIdentificacion>(a.BaseDeDatos()); })) return;
    if (!ident) return;
    // A row that could not be read is not written over with empty texts.
    bool leido = false;
    if (!p.ejecutar([&] { leido = ident->Init(a.IDAnimal()); })) return;
    if (!leido) return;
    (*ident).*campo = valor;
    p.ejecutar([&] { ident->Guardar(); });
}
}  // namespace

void CAnimal::GrabarIdentificacion() {
    grabarIdentificacion(*this, QStringLiteral("GrabarIdentificacion"), &CIdentificacion::Orejera, m_NombreFamiliar);
}

void CAnimal::GrabarNombreIdentificacion() {
    grabarIdentificacion(*this, QStringLiteral("GrabarNombreIdentificacion"), &CIdentificacion::Nombre,
                         m_NombreAnimal);
}

// ---- The first grazing stay -----------------------------------------------------------------

bool CAnimal::cargarLocalizacion() {
    Procedimiento p(QStringLiteral("cargarLocalizacion"), kObjeto);
    p.paso = 0;
    bool resultado = false;

    bool presente = false;
    bool leido = false;
    if (!p.ejecutar([&] {
            const auto fila =
                base().firstRow(QStringLiteral("SELECT Presente FROM Animales WHERE IDAnimal = ?"), {m_IDAnimal});
            if (!fila) throw Error(nerr::NoCurrentRow, QStringLiteral("No hay ningún registro activo."));
            presente = guardado::numeroDe(fila->value(QStringLiteral("Presente")), 0) != 0;
            leido = true;
        }))
        return resultado;
    if (!leido || !presente) return resultado;

    std::optional<db::Row> primera;
    leido = false;
    if (!p.ejecutar([&] {
            primera = base().firstRow(QStringLiteral("SELECT FechaEntrada, FechaSalida FROM Pastoreo WHERE IDAnimal = ? "
                                                     "AND FechaEntrada IS NOT NULL ORDER BY FechaEntrada"),
                                      {m_IDAnimal});
            leido = true;
        }))
        return resultado;
    if (!leido) return resultado;

    if (!primera) {
        // The animal's first stay, in paddock 1, from its grazing entry date.
        p.ejecutar([&] {
            base().exec(QStringLiteral("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (1, ?, ?)"),
                        {m_IDAnimal, conv::dateToDb(m_FechaEntrada)});
            resultado = true;
        });
        return resultado;
    }

    // The earliest stays begin on the farm entry date; no stay is made to begin after it
    // ended (or, while open, after today).
    QDate inicio;
    QDate fin;
    leido = false;
    if (!p.ejecutar([&] {
            inicio = conv::dateFromDb(primera->value(QStringLiteral("FechaEntrada")));
            if (!inicio.isValid()) return;
            const auto limites = base().firstRow(
                QStringLiteral("SELECT MIN(FechaSalida) AS Fin, SUM(FechaSalida IS NULL) AS Abiertas FROM Pastoreo "
                               "WHERE IDAnimal = ? AND date(FechaEntrada) = ?"),
                {m_IDAnimal, conv::isoDate(inicio)});
            fin = limites ? conv::dateFromDb(limites->value(QStringLiteral("Fin"))) : QDate();
            if (limites && guardado::numeroDe(limites->value(QStringLiteral("Abiertas")), 0) > 0 &&
                (!fin.isValid() || fin > QDate::currentDate()))
                fin = QDate::currentDate();
            leido = true;
        }))
        return resultado;
    const QDate nueva = m_FechaIngresoGranja;
    if (!leido || !nueva.isValid()) return resultado;
    if (fin.isValid() && nueva > fin) return resultado;
    p.ejecutar([&] {
        base().exec(QStringLiteral("UPDATE Pastoreo SET FechaEntrada = ?, Modificado = now() "
                                   "WHERE IDAnimal = ? AND date(FechaEntrada) = ?"),
                    {conv::dateToDb(nueva), m_IDAnimal, conv::isoDate(inicio)});
        resultado = true;
    });
    return resultado;
}

}  // namespace corv
