// The production kinds of the data-entry grid: first milkings, milk recordings, drying off,
// weighings, body condition and weaning, with the cells each computes for its rows.
#include "comun/Globales.h"
#include "comun/basDatos_animales.h"
#include "entry/frmDatos.h"
#include "entry/frmDatos_columnas.h"
#include "entry/frmDatos_p.h"
#include "platform/core/conv.h"

using namespace corv::datos;
namespace col = corv::columnas;
namespace conv = corv::conv;

namespace {

constexpr qint32 kSyncCondicion = 24, kSyncControlLechero = 25, kSyncDestetes = 29, kSyncPesajes = 108,
                 kSyncSecado = 118;

QDate fechaDe(const corv::grid::GridCursor& fila) { return conv::dateFromDb(fila.value(QStringLiteral("Fecha")), false); }

bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The first row of a statement on the open farm, or nothing.
std::optional<corv::db::Row> primera(const QString& sql, const corv::db::Params& valores) {
    return corv::BaseFinca().firstRow(sql, valores);
}

}  // namespace

// ---- First milking -----------------------------------------------------------------------------

void frmDatos::AlistarRejillaOrdeno() {
    Pasos paso(QStringLiteral("AlistarRejillaOrdeño"));
    namespace c = col::Ordeno;
    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca, QStringLiteral("SELECT Fecha, IDAnimal, Litros, EsPrimero FROM ControlLechero "
                                                               "WHERE IDAnimal IS NULL"));
        }))
        return;
    if (!paso(0, [&] { RegistrarEliminados(kSyncControlLechero); })) return;
    const Columna columnas[] = {
        {c::Fecha, nullptr, 1500, kTituloCentrado | kIzquierda, kFormatoFecha},
        {c::IDAnimal, "ID Hembra Receptora", 1500, kTituloCentrado | kIzquierda},
        {c::Litros, "Litros 1er Ordeño", 1500, kTituloCentrado | kIzquierda},
        {c::EsPrimero, nullptr, -1, kOculta},
    };
    for (const Columna& d : columnas)
        if (!paso(0, [&] { Ajustar(grdDatos, d); })) return;
}

// ---- Milk recording ----------------------------------------------------------------------------

void frmDatos::AlistarRejillaLeche() {
    Pasos paso(QStringLiteral("AlistarRejillaLeche"));
    namespace c = col::Leche;
    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, Litros, DiasLactancia, Grasa, Proteina, Reductasa, "
                                              "CS, UFC, EsPrimero, DuracionOrdeno, CantidadComida FROM ControlLechero "
                                              "WHERE IDAnimal IS NULL"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(0, [&] { RegistrarEliminados(kSyncControlLechero); })) return;
    const Columna antes[] = {
        {c::Fecha, nullptr, 1000, kTituloCentrado, kFormatoFecha},
        {c::IDAnimal, "ID Vaca", 1500, kTituloCentrado | kIzquierda},
        {c::Litros, "Litros", 800, kTituloCentrado | kIzquierda},
        {c::DiasLactancia, "Días Lactancia", 800, kTituloCentrado | kIzquierda},
    };
    for (const Columna& d : antes)
        if (!paso(0, [&] { Ajustar(grdDatos, d); })) return;
    // The previous control of the lactation, computed for each row; the fourth stays empty.
    struct Calculada {
        int posicion;
        const char* titulo;
        int ancho;
        bool visible;
    };
    const Calculada calculadas[] = {{c::DiasUltimoControl, "Días desde Ult. control", 1800, true},
                                    {c::FechaUltimoOrdeno, "Fecha Ult.Ordeño", 1400, true},
                                    {c::LitrosUltimoOrdeno, "Litros Ult. Ordeño", 1400, true},
                                    {c::SinUso, "", -1, false}};
    for (const Calculada& k : calculadas)
        if (!paso(0, [&] {
                corv::grid::GridColumn& nueva = grdDatos.insertColumn(k.posicion, QString::fromUtf8(k.titulo));
                if (k.ancho >= 0) nueva.setWidth(k.ancho);
                nueva.setVisible(k.visible);
            }))
            return;
    for (int i : {c::Grasa, c::Proteina, c::Reductasa, c::CS, c::UFC, c::EsPrimero})
        if (!paso(0, [&] { Ajustar(grdDatos, {i, nullptr, -1, kOculta | kTituloCentrado | kCentrada}); })) return;
    if (!paso(0, [&] { Ajustar(grdDatos, {c::DuracionOrdeno, "Durac. Ord.", 1000, kTituloCentrado | kIzquierda}); }))
        return;
    if (!paso(0, [&] { Ajustar(grdDatos, {c::CantidadComida, "Cant. Comida", 1100, kTituloCentrado | kIzquierda}); }))
        return;
    paso(0, [&] { grdDatos.rebind(); });
}

void corv::datos::CalcularLeche(const grid::GridCursor& fila, int col, QVariant& valor) {
    namespace c = col::Leche;
    if (col != c::DiasUltimoControl && col != c::FechaUltimoOrdeno && col != c::LitrosUltimoOrdeno) return;
    const QDate fecha = fechaDe(fila);
    const QVariant primero = fila.value(QStringLiteral("EsPrimero"));
    if (!nulo(primero) && primero.toInt() != 0) {
        // The first milking of the lactation has no control before it.
        if (col == c::FechaUltimoOrdeno) valor = conv::formatValue(conv::dateToDb(fecha), QString::fromUtf8(kFormatoFecha));
        else valor = 0;
        return;
    }
    const QVariant animal = fila.value(QStringLiteral("IDAnimal"));
    if (nulo(animal) || !fecha.isValid()) return;
    // The latest control of the lactation strictly before the row's day.
    const QDate parto = corv::basDatos::FechaUltimoParto(animal.toInt(), fecha);
    const auto previo = primera(QStringLiteral("SELECT Fecha, Litros FROM ControlLechero WHERE IDAnimal = ? "
                                               "AND date(Fecha) >= date(?) AND date(Fecha) < date(?) "
                                               "ORDER BY date(Fecha) DESC LIMIT 1"),
                                {animal, conv::dateToDb(parto), conv::dateToDb(fecha)});
    // Without one the cells stay empty (no day 0 of the calendar).
    if (!previo) return;
    const QDate antes = conv::dateFromDb(previo->value(QStringLiteral("Fecha")), false);
    if (col == c::DiasUltimoControl) valor = antes.daysTo(fecha);
    else if (col == c::FechaUltimoOrdeno) valor = conv::formatValue(conv::dateToDb(antes), QString::fromUtf8(kFormatoFecha));
    else valor = previo->value(QStringLiteral("Litros"));
}

// ---- Drying off --------------------------------------------------------------------------------

void frmDatos::AlistarRejillaSecado() {
    Pasos paso(QStringLiteral("AlistarRejillaSecado"));
    namespace c = col::Secado;
    if (!paso(1, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, DiasLactancia FROM Secado WHERE IDAnimal IS NULL"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(2, [&] { RegistrarEliminados(kSyncSecado); })) return;
    if (!paso(2, [&] { Ajustar(grdDatos, {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha}); })) return;
    if (!paso(2, [&] { Ajustar(grdDatos, {c::IDAnimal, "ID Vaca", 1500, kTituloCentrado | kIzquierda}); })) return;
    if (!paso(2, [&] { Ajustar(grdDatos, {c::DiasLactancia, "Días Lactancia", 1500, kTituloCentrado | kIzquierda}); }))
        return;
    // Typed by the user and stored by the row's check: the day's production and condition.
    if (!paso(3, [&] { grdDatos.insertColumn(c::UltimaProduccion, QStringLiteral("Ultima Producción")).setVisible(true); }))
        return;
    if (!paso(4, [&] {
            grdDatos.insertColumn(c::CondicionCorporal, QStringLiteral("Condición Corporal")).setVisible(true);
        }))
        return;
    paso(4, [&] { grdDatos.rebind(); });
}

void corv::datos::CalcularSecado(const grid::GridCursor& fila, int col, QVariant& valor) {
    const QVariant animal = fila.value(QStringLiteral("IDAnimal"));
    const QVariant dia = conv::dateToDb(fechaDe(fila));
    if (col == col::Secado::UltimaProduccion) {
        const auto f = primera(QStringLiteral("SELECT Litros FROM ControlLechero WHERE IDAnimal = ? AND date(Fecha) = date(?) "
                                              "ORDER BY rowid LIMIT 1"),
                               {animal, dia});
        valor = f ? f->value(QStringLiteral("Litros")) : QVariant(0);
    } else if (col == col::Secado::CondicionCorporal) {
        const auto f = primera(QStringLiteral("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = ? "
                                              "AND date(Fecha) = date(?) ORDER BY rowid LIMIT 1"),
                               {animal, dia});
        if (f) valor = f->value(QStringLiteral("Condicion"));
    }
}

// ---- Weighing ----------------------------------------------------------------------------------

void frmDatos::AlistarRejillaPeso() {
    Pasos paso(QStringLiteral("AlistarRejillaPeso"));
    namespace c = col::Peso;
    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca,
                               QStringLiteral("SELECT Fecha, IDAnimal, Peso FROM Pesajes WHERE IDAnimal IS NULL"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(0, [&] { RegistrarEliminados(kSyncPesajes); })) return;
    const Columna columnas[] = {
        {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha},
        {c::IDAnimal, "ID Animal", 1500, kTituloCentrado | kIzquierda},
        {c::Peso, "Peso", 1500, kTituloCentrado | kIzquierda},
    };
    for (const Columna& d : columnas)
        if (!paso(0, [&] { Ajustar(grdDatos, d); })) return;
    for (const auto& [posicion, titulo] :
         {std::pair{c::DiasUltimoPesaje, "Días últ. pesaje"}, std::pair{c::GananciaDiaria, "GDP (Kgs)"}})
        if (!paso(0, [&] {
                corv::grid::GridColumn& nueva = grdDatos.insertColumn(posicion, QString::fromUtf8(titulo));
                nueva.setVisible(true);
                nueva.setLocked(true);
            }))
            return;
    paso(0, [&] { grdDatos.rebind(); });
}

void corv::datos::CalcularPeso(const grid::GridCursor& fila, int col, QVariant& valor) {
    if (col != col::Peso::DiasUltimoPesaje && col != col::Peso::GananciaDiaria) return;
    const QVariant peso = fila.value(QStringLiteral("Peso"));
    const QDate fecha = fechaDe(fila);
    if (nulo(peso) || peso.toString().trimmed().isEmpty() || !fecha.isValid()) return;
    // The latest weighing with a weight on an earlier day.
    const auto previo = primera(QStringLiteral("SELECT Fecha, Peso FROM Pesajes WHERE IDAnimal = ? AND Peso > 0 "
                                               "AND date(Fecha) < date(?) ORDER BY date(Fecha) DESC LIMIT 1"),
                                {fila.value(QStringLiteral("IDAnimal")), conv::dateToDb(fecha)});
    if (!previo) return;
    const qint64 dias = conv::dateFromDb(previo->value(QStringLiteral("Fecha")), false).daysTo(fecha);
    if (dias <= 0) return;
    if (col == col::Peso::DiasUltimoPesaje) {
        valor = dias;
        return;
    }
    const double ganancia = (conv::toNumber(peso) - conv::toNumber(previo->value(QStringLiteral("Peso")))) / double(dias);
    valor = conv::format(ganancia, QStringLiteral("#.###"));
}

// ---- Body condition ----------------------------------------------------------------------------

void frmDatos::AlistarRejillaCondicionCorporal() {
    Pasos paso(QStringLiteral("AlistarRejillaCondicionCorporal"));
    namespace c = col::CondicionCorporal;
    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca, QStringLiteral("SELECT Fecha, IDAnimal, Condicion FROM CondicionCorporal "
                                                               "WHERE IDAnimal IS NULL"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(0, [&] { RegistrarEliminados(kSyncCondicion); })) return;
    const Columna columnas[] = {
        {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha},
        {c::IDAnimal, "ID Animal", 1500, kTituloCentrado | kIzquierda},
        {c::Condicion, "Cond. Corporal", 1500, kTituloCentrado | kIzquierda},
    };
    for (const Columna& d : columnas)
        if (!paso(0, [&] { Ajustar(grdDatos, d); })) return;
}

// ---- Weaning -----------------------------------------------------------------------------------

void frmDatos::AlistarRejillaDestetes() {
    Pasos paso(QStringLiteral("AlistarRejillaDestetes"));
    namespace c = col::Destetes;
    if (!paso(0, [&] {
            grdDatos.bindQuery(corv::g_dbFinca, QStringLiteral("SELECT Fecha, IDAnimal FROM Destetes WHERE IDAnimal IS NULL"));
            rsTablasClone = grdDatos.clone();
        }))
        return;
    if (!paso(0, [&] { RegistrarEliminados(kSyncDestetes); })) return;
    if (!paso(0, [&] { Ajustar(grdDatos, {c::Fecha, nullptr, 1500, kTituloCentrado, kFormatoFecha}); })) return;
    if (!paso(0, [&] { Ajustar(grdDatos, {c::IDAnimal, "ID Animal", 1500, kTituloCentrado | kIzquierda}); })) return;
    struct Calculada {
        int posicion;
        const char* titulo;
        int ancho;
        bool visible;
        bool bloqueada;
    };
    const Calculada calculadas[] = {{c::PesoCria, "Peso cria", 1000, true, false},
                                    {c::SecarMadre, "Secar Madre", 1200, true, false},
                                    {c::CondicionMadre, "Cond. Corporal Madre", 1800, true, true},
                                    {c::ProduccionMadre, "Ultima producción Madre", 2000, true, true},
                                    {c::CriaMadre, "Cria/Madre", -1, false, false},
                                    {c::IDMadre, "IDMadre", -1, false, false}};
    for (const Calculada& k : calculadas) {
        if (!paso(0, [&] {
                corv::grid::GridColumn& nueva = grdDatos.insertColumn(k.posicion, QString::fromUtf8(k.titulo));
                if (k.ancho >= 0) nueva.setWidth(k.ancho);
                nueva.setVisible(k.visible);
                nueva.setLocked(k.bloqueada);
            }))
            return;
        if (k.posicion != c::SecarMadre) continue;
        // Whether the dam is dried off the same day: a two-item list in item order.
        if (!paso(14, [&] {
                corv::grid::GridColumn& secar = grdDatos.column(c::SecarMadre);
                secar.clearItems();
                secar.setTranslate(true);
                secar.setPresentation(corv::grid::Presentation::ComboBox);
                secar.addItem(0, QStringLiteral("No"));
                secar.addItem(1, QStringLiteral("Sí"));
            }))
            return;
    }
    paso(14, [&] { grdDatos.rebind(); });
}

void corv::datos::CalcularDestetes(const grid::GridCursor& fila, int col, QVariant& valor) {
    namespace c = col::Destetes;
    const QVariant cria = fila.value(QStringLiteral("IDAnimal"));
    const QVariant dia = conv::dateToDb(fechaDe(fila));
    if (col == c::PesoCria) {
        const auto f = primera(QStringLiteral("SELECT Peso FROM Pesajes WHERE IDAnimal = ? AND date(Fecha) = date(?) "
                                              "ORDER BY rowid LIMIT 1"),
                               {cria, dia});
        if (f) valor = f->value(QStringLiteral("Peso"));
        return;
    }
    if (col != c::SecarMadre && col != c::CondicionMadre && col != c::ProduccionMadre) return;
    const auto animal = primera(QStringLiteral("SELECT IDMadre FROM Animales WHERE IDAnimal = ?"), {cria});
    if (!animal) {
        if (col == c::SecarMadre) valor = 0;
        return;
    }
    const QVariant madre = animal->value(QStringLiteral("IDMadre"));
    // A dam recorded as none (empty, 0 or -1) gives nothing.
    if (nulo(madre) || madre.toLongLong() <= 0) return;
    if (col == c::SecarMadre) {
        valor = primera(QStringLiteral("SELECT 1 AS Hay FROM Secado WHERE IDAnimal = ? AND date(Fecha) = date(?) LIMIT 1"),
                        {madre, dia})
                    ? 1
                    : 0;
    } else if (col == c::CondicionMadre) {
        const auto f = primera(QStringLiteral("SELECT Condicion FROM CondicionCorporal WHERE IDAnimal = ? "
                                              "AND date(Fecha) = date(?) ORDER BY rowid LIMIT 1"),
                               {madre, dia});
        if (f) valor = f->value(QStringLiteral("Condicion"));
    } else {
        const auto f = primera(QStringLiteral("SELECT Litros FROM ControlLechero WHERE IDAnimal = ? AND date(Fecha) = date(?) "
                                              "ORDER BY rowid LIMIT 1"),
                               {madre, dia});
        if (f) valor = f->value(QStringLiteral("Litros"));
    }
}

// ---- The computed cells by kind ----------------------------------------------------------------

void corv::datos::Calcular(const QString& clave, const grid::GridCursor& fila, int col, QVariant& valor) {
    if (clave == QLatin1String("Partos")) CalcularPartos(fila, col, valor);
    else if (clave == QLatin1String("Leche")) CalcularLeche(fila, col, valor);
    else if (clave == QLatin1String("Secado")) CalcularSecado(fila, col, valor);
    else if (clave == QLatin1String("Peso")) CalcularPeso(fila, col, valor);
    else if (clave == QLatin1String("Destetes")) CalcularDestetes(fila, col, valor);
    else if (clave == QLatin1String("Mastitis")) CalcularMastitis(fila, col, valor);
}
