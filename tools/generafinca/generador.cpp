// The large-farm generator (see generador.h). Two passes: the herd first (who is born of
// whom and when, who leaves and when), then each animal's history in number order, written
// through multi-row inserts in one transaction.
#include "tools/generafinca/generador.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDevice>
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/db/database.h"

namespace corv::generador {
namespace {

using db::Database;
using db::Params;

// ---- Writing -----------------------------------------------------------------------------

// Rows of one table, sent as multi-row inserts of the same prepared text; every column is
// named, and checked against the farm's own table before the first row. The row's GUID and
// its Creado and Modificado stamps, when the table has them and the caller leaves them out,
// are filled here rather than by the columns' defaults: the same herd then has the same
// GUIDs, and the inserts run faster.
class Lote {
public:
    Lote(Database& db, const char* tabla, std::initializer_list<const char*> columnas, std::mt19937_64& azar,
         const QString& ahora)
        : db_(db), tabla_(tabla), azar_(azar), ahora_(ahora) {
        const QString t = QString::fromLatin1(tabla);
        if (!db.tableExists(t))
            throw Error(nerr::TableNotFound, QStringLiteral("La plantilla no tiene la tabla %1.").arg(t));
        QStringList citadas;
        for (const char* c : columnas) {
            const QString n = QString::fromLatin1(c);
            if (!db.columnExists(t, n))
                throw Error(nerr::ItemNotFound, QStringLiteral("La tabla %1 de la plantilla no tiene la columna %2.").arg(t, n));
            citadas << Database::quoteIdentifier(n);
        }
        dadas_ = int(citadas.size());
        for (const db::ColumnInfo& c : db.columns(t)) {
            const bool nombrada = std::any_of(columnas.begin(), columnas.end(), [&](const char* n) {
                return c.name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
            });
            if (nombrada) continue;
            if (c.name.startsWith(QLatin1String("Guid"), Qt::CaseInsensitive) &&
                c.defaultValue.toString().contains(QLatin1String("randomblob"))) {
                conGuid_ = true;
                citadas << Database::quoteIdentifier(c.name);
            } else if (c.name.compare(QLatin1String("Creado"), Qt::CaseInsensitive) == 0 ||
                       c.name.compare(QLatin1String("Modificado"), Qt::CaseInsensitive) == 0) {
                ++sellos_;
                citadas << Database::quoteIdentifier(c.name);
            }
        }
        columnas_ = int(citadas.size());
        // SQLite of this version binds at most 999 values per statement.
        porSentencia_ = std::max(1, std::min(100, 999 / columnas_));
        cabecera_ = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(Database::quoteIdentifier(t), citadas.join(QLatin1Char(',')));
        completa_ = sentencia(porSentencia_);
    }

    void fila(std::initializer_list<QVariant> v) {
        if (int(v.size()) != dadas_) throw Error(nerr::InvalidCall, QStringLiteral("Fila incompleta para %1.").arg(tabla_));
        for (const QVariant& x : v) valores_.add(x);
        if (conGuid_) valores_.add(guid());
        for (int i = 0; i < sellos_; ++i) valores_.add(ahora_);
        ++pendientes_;
        ++escritas_;
        if (pendientes_ == porSentencia_) vaciar();
    }

    void vaciar() {
        if (pendientes_ == 0) return;
        db_.exec(pendientes_ == porSentencia_ ? completa_ : sentencia(pendientes_), valores_);
        valores_ = Params();
        pendientes_ = 0;
    }

    qint64 escritas() const { return escritas_; }
    const char* tabla() const { return tabla_; }

private:
    // Upper-case text in braces, as the columns' default writes it.
    QString guid() {
        const quint64 a = azar_(), b = azar_();
        char texto[40];
        std::snprintf(texto, sizeof texto, "{%08X-%04X-%04X-%04X-%012llX}", unsigned(a >> 32), unsigned((a >> 16) & 0xFFFF),
                      unsigned(a & 0xFFFF), unsigned(b >> 48), static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFULL));
        return QString::fromLatin1(texto);
    }

    QString sentencia(int filas) const {
        QString una = QStringLiteral("(");
        for (int i = 0; i < columnas_; ++i) una += i ? QStringLiteral(",?") : QStringLiteral("?");
        una += QLatin1Char(')');
        QStringList todas;
        for (int i = 0; i < filas; ++i) todas << una;
        return cabecera_ + todas.join(QLatin1Char(','));
    }

    Database& db_;
    const char* tabla_;
    std::mt19937_64& azar_;
    QString ahora_;
    int dadas_ = 0, columnas_ = 0, sellos_ = 0;
    bool conGuid_ = false;
    int porSentencia_ = 1;
    QString cabecera_, completa_;
    Params valores_;
    int pendientes_ = 0;
    qint64 escritas_ = 0;
};

// The id of a catalogue row by its name; the row is added (highest id plus one) when the
// farm has none of that name.
qint32 idCatalogo(Database& db, const char* tabla, const char* id, const char* nombre, const QString& valor) {
    const QString t = Database::quoteIdentifier(QString::fromLatin1(tabla));
    const QString i = Database::quoteIdentifier(QString::fromLatin1(id));
    const QString n = Database::quoteIdentifier(QString::fromLatin1(nombre));
    const QVariant existe = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? COLLATE NOCASE ORDER BY %1 LIMIT 1").arg(i, t, n), {valor});
    if (existe.isValid()) return existe.toInt();
    const qint32 nuevo = db.scalar(QStringLiteral("SELECT coalesce(max(%1), 0) + 1 FROM %2").arg(i, t)).toInt();
    db.exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(t, i, n), {nuevo, valor});
    return nuevo;
}

// ---- The herd ----------------------------------------------------------------------------

struct Parto {
    QDate fecha;
    qint32 cria1 = 0, cria2 = 0;
    qint32 toro = 0;
    qint32 donadora = 0;  // an embryo transfer: the genetic mother
};

struct Animal {
    qint32 id = 0;
    bool hembra = false;
    bool comprado = false;
    bool reproductor = false;  // a breeding bull
    QDate nacimiento, entrada, salida;  // salida null: in the farm on the last day
    int motivoSalida = 0;               // index into the exit reasons
    qint32 madre = 0, padre = 0, receptora = 0;
    bool inseminado = false;
    int raza1 = 0, raza2 = -1;  // indices into the breeds; raza2 -1: pure
    std::vector<Parto> partos;
};

struct Pajilla {
    qint32 id;
    int raza;
};

const char* const kNombres[] = {"Luna",    "Estrella", "Canela", "Paloma",  "Mariposa", "Perla",   "Lucero", "Margarita",
                                "Violeta", "Rosita",   "Blanca", "Negrita", "Manchas",  "Princesa", "Dulce", "Azucena",
                                "Bonita",  "Golondrina", "Pinta", "Tormenta", "Reina",  "Aurora",  "Nube",   "Caramelo"};
const char* const kNombresMacho[] = {"Toro", "Bravo", "Lucero", "Relámpago", "Trueno", "Capitán", "Sultán", "Duque"};
const char* const kColores[] = {"NEGRO", "BLANCO Y NEGRO", "ROJO", "BAYO", "PARDO", "BLANCO", "ROJO Y BLANCO"};

struct Raza {
    const char* nombre;
    const char* corto;
};
const Raza kRazas[] = {{"HOLSTEIN", "HO"}, {"JERSEY", "JE"}, {"PARDO SUIZO", "PS"},
                       {"GYR", "GY"},      {"BRAHMAN", "BR"}, {"NORMANDO", "NO"}};
constexpr int kNumRazas = int(std::size(kRazas));

enum Salida { kVenta, kMuerte, kDescarte };
const char* const kMotivosSalida[] = {"VENTA", "MUERTE", "DESCARTE"};

class Generador {
public:
    Generador(Database& db, const Opciones& o)
        : db_(db), o_(o), rng_(o.semilla), guids_(o.semilla ^ 0x9E3779B97F4A7C15ULL), hasta_(o.hasta.isValid() ? o.hasta : QDate::currentDate()),
          inicio_(hasta_.addYears(-15)) {}

    Resumen ejecutar();

private:
    // Random numbers of this herd.
    int entero(int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(rng_); }
    double real(double desde, double hasta) { return std::uniform_real_distribution<double>(desde, hasta)(rng_); }
    bool probable(double p) { return real(0, 1) < p; }
    QDate dia(const QDate& d, int desde, int hasta) { return d.addDays(entero(desde, hasta)); }

    void catalogos();
    void potreros();
    void rebano();
    void escribirAnimal(const Animal& a);
    void escribirPartos(const Animal& a, const QDate& fin);
    void escribirPastoreo(const Animal& a, const QDate& fin);
    void escribirGrupos(const Animal& a, const QDate& fin);
    QDate fechaSalida(Animal& a);
    QString nombre(const Animal& a) const;

    Database& db_;
    Opciones o_;
    std::mt19937_64 rng_;
    std::mt19937_64 guids_;  // apart from the herd's numbers, so the herd does not depend on the tables
    QDate hasta_, inicio_;

    std::vector<Animal> animales_;
    std::vector<Pajilla> pajillas_;
    std::vector<qint32> toros_;  // breeding bulls' indices into animales_

    // Catalogue ids.
    qint32 idRaza_[kNumRazas] = {};
    qint32 idNacimiento_ = 0, idCompra_ = 0;
    qint32 idSalida_[3] = {};
    qint32 idPreventiva_[4] = {};
    qint32 idDiagnostico_[5] = {};
    qint32 idHallazgo_ = 0;
    qint32 idGrupoTerneras_ = 0, idGrupoNovillas_ = 0, idGrupoProduccion_ = 0, idGrupoSecas_ = 0, idGrupoLevante_ = 0,
           idGrupoToros_ = 0;
    std::vector<qint32> jaulas_, potreros_;

    std::unique_ptr<Lote> animalesL_, identificacion_, razas_, entradas_, salidas_, trazabilidad_, destetes_, pesajes_,
        pastoreo_, grupos_, preventiva_, curativa_, partos_, servicios_, palpaciones_, lechero_, secado_, condicion_,
        transferencias_, abortos_;
};

void Generador::catalogos() {
    for (int i = 0; i < kNumRazas; ++i) {
        idRaza_[i] = idCatalogo(db_, "Razas", "IDRaza", "Nombre", QString::fromUtf8(kRazas[i].nombre));
        db_.exec(QStringLiteral("UPDATE Razas SET NombreCorto = ? WHERE IDRaza = ? AND NombreCorto IS NULL"),
                 {QString::fromLatin1(kRazas[i].corto), idRaza_[i]});
    }
    idNacimiento_ = idCatalogo(db_, "ListaMotivosEntrada", "IDMotivoEntrada", "NombreMotivo", QStringLiteral("NACIMIENTO"));
    idCompra_ = idCatalogo(db_, "ListaMotivosEntrada", "IDMotivoEntrada", "NombreMotivo", QStringLiteral("COMPRA"));
    for (int i = 0; i < 3; ++i)
        idSalida_[i] = idCatalogo(db_, "ListaMotivosSalida", "IDMotivoSalida", "NombreMotivo",
                                  QString::fromLatin1(kMotivosSalida[i]));
    const char* const preventivas[] = {"AFTOSA", "BRUCELOSIS", "DESPARASITACIÓN", "CLOSTRIDIOSIS"};
    for (int i = 0; i < 4; ++i)
        idPreventiva_[i] = idCatalogo(db_, "ListaPreventiva", "IDPreventiva", "DescripcionTratamiento",
                                      QString::fromUtf8(preventivas[i]));
    const char* const diagnosticos[] = {"MASTITIS", "COJERA", "NEUMONÍA", "DIARREA", "RETENCIÓN DE PLACENTA"};
    for (int i = 0; i < 5; ++i)
        idDiagnostico_[i] =
            idCatalogo(db_, "ListaDiagnosticos", "IDDiagnostico", "Descripcion", QString::fromUtf8(diagnosticos[i]));
    idHallazgo_ = idCatalogo(db_, "ListaHallazgos", "IDHallazgo", "Descripcion", QStringLiteral("NORMAL"));
    auto grupo = [&](const char* n) {
        return idCatalogo(db_, "ListaGrupo", "IDGrupo", "Descripcion", QString::fromUtf8(n));
    };
    idGrupoTerneras_ = grupo("Terneras");
    idGrupoNovillas_ = grupo("Novillas de levante");
    idGrupoProduccion_ = grupo("Vacas en producción");
    idGrupoSecas_ = grupo("Vacas secas");
    idGrupoLevante_ = grupo("Machos de levante");
    idGrupoToros_ = grupo("Toros");
}

// The paddock tree: the root, four lots of paddocks under it, and a calf barn whose pens
// hold cages, so that a stay sits up to four levels below the root.
void Generador::potreros() {
    db_.exec(QStringLiteral("INSERT INTO Potreros (IDPotrero, Nombre, Activo, IDPotreroPadre, TipoInstalacion) "
                            "SELECT 0, 'Todos los potreros', -1, NULL, 1 "
                            "WHERE NOT EXISTS (SELECT 1 FROM Potreros WHERE IDPotrero = 0)"));
    qint32 siguiente = db_.scalar(QStringLiteral("SELECT coalesce(max(IDPotrero), 0) + 1 FROM Potreros")).toInt();
    auto nuevo = [&](const QString& nombre, qint32 padre, double area) {
        const qint32 id = siguiente++;
        db_.exec(QStringLiteral("INSERT INTO Potreros (IDPotrero, Nombre, Area, Activo, IDPotreroPadre, TipoInstalacion) "
                                "VALUES (?, ?, ?, -1, ?, 1)"),
                 {id, nombre, area > 0 ? QVariant(area) : QVariant(), padre});
        return id;
    };
    const char* const lotes[] = {"Lote Norte", "Lote Sur", "Lote Oriente", "Lote Occidente"};
    const int porLote = std::max(2, o_.animales / 2000);
    for (const char* l : lotes) {
        const qint32 lote = nuevo(QString::fromUtf8(l), 0, 0);
        for (int i = 1; i <= porLote; ++i)
            potreros_.push_back(nuevo(QStringLiteral("%1 P%2").arg(QString::fromUtf8(l)).arg(i, 2, 10, QLatin1Char('0')),
                                      lote, std::round(real(2, 12) * 10) / 10));
    }
    const qint32 galpon = nuevo(QStringLiteral("Galpón de terneras"), 0, 0);
    for (int c = 1; c <= 4; ++c) {
        const qint32 corral = nuevo(QStringLiteral("Corral %1").arg(c), galpon, 0);
        for (int j = 1; j <= 6; ++j) jaulas_.push_back(nuevo(QStringLiteral("Jaula %1-%2").arg(c).arg(j), corral, 0));
    }
}

QString Generador::nombre(const Animal& a) const {
    const int i = int(a.id % 997);
    const QString base = a.hembra ? QString::fromUtf8(kNombres[i % std::size(kNombres)])
                                  : QString::fromUtf8(kNombresMacho[i % std::size(kNombresMacho)]);
    return base + QLatin1Char(' ') + QString::number(a.id);
}

// When and why the animal leaves; a null date when it is still in the farm on the last day.
QDate Generador::fechaSalida(Animal& a) {
    QDate s;
    if (probable(0.02)) {
        s = dia(a.entrada, 1, 360);
        a.motivoSalida = kMuerte;
    } else if (!a.hembra && !a.reproductor) {
        if (probable(0.6)) s = dia(a.nacimiento, 300, 900), a.motivoSalida = kVenta;
    } else if (!a.hembra) {
        if (probable(0.7)) s = dia(a.nacimiento, 5 * 365, 8 * 365), a.motivoSalida = kDescarte;
    } else if (probable(0.05)) {
        s = dia(a.nacimiento, 365, 730);
        a.motivoSalida = kVenta;
    } else if (probable(0.6)) {
        s = dia(a.nacimiento, 7 * 365, 13 * 365);
        a.motivoSalida = kDescarte;
    }
    if (s.isValid() && s <= a.entrada) s = a.entrada.addDays(1);
    return s.isValid() && s <= hasta_ ? s : QDate();
}

// Who is born of whom and when. Births grow with the herd (four times as many in the last
// year as in the first); a birth finds its mother among the cows that are in the farm, at
// least two years old and a year past their last calving; when none is free, the animal
// is bought instead.
void Generador::rebano() {
    const int n = std::max(10, o_.animales);
    const int fundadores = std::max(10, n * 12 / 100);
    qint32 siguienteId = 1000;

    for (int i = 0; i < std::max(5, std::min(40, n / 200)); ++i) pajillas_.push_back({siguienteId++, entero(0, 2)});
    siguienteId = (siguienteId / 1000 + 1) * 1000;

    struct Libre {
        QDate desde;
        int indice;
        bool operator>(const Libre& o) const { return desde > o.desde; }
    };
    std::priority_queue<Libre, std::vector<Libre>, std::greater<Libre>> libres;
    std::vector<int> listas;  // cows free to calve now
    std::vector<int> hembras;

    auto alta = [&](Animal a) {
        a.salida = fechaSalida(a);
        animales_.push_back(std::move(a));
        const int i = int(animales_.size()) - 1;
        if (animales_[i].hembra) {
            hembras.push_back(i);
            const QDate primera = std::max(dia(animales_[i].nacimiento, 24 * 30, 30 * 30), dia(animales_[i].entrada, 30, 300));
            libres.push({primera, i});
        } else if (animales_[i].reproductor) {
            toros_.push_back(i);
        }
        return i;
    };

    for (int i = 0; i < fundadores; ++i) {
        Animal a;
        a.id = siguienteId;
        siguienteId += 1000;
        a.hembra = i % 10 != 0;
        a.reproductor = !a.hembra;
        a.comprado = true;
        a.entrada = dia(inicio_, 0, 365);
        a.nacimiento = dia(a.entrada, -6 * 365, -2 * 365);
        a.raza1 = entero(0, 2);
        alta(std::move(a));
    }

    // Calving dates with a density that grows fourfold over the fifteen years. Exactly
    // `nacidos` of them bring an animal into the herd (a calf kept, or one bought when no
    // cow is free); at the others the cow calves a bull calf that is not kept.
    const int nacidos = n - fundadores;
    const int calvings = nacidos + nacidos / 2;
    const double dias = inicio_.daysTo(hasta_) - 30;
    const double g = std::log(4.0) / dias;
    std::vector<QDate> fechas(static_cast<size_t>(calvings));
    for (auto& f : fechas) f = inicio_.addDays(30 + qint64(std::log1p(real(0, 1) * (std::exp(g * dias) - 1)) / g));
    std::sort(fechas.begin(), fechas.end());
    std::vector<char> registrada(fechas.size(), 0);
    std::fill(registrada.begin(), registrada.begin() + nacidos, 1);
    std::shuffle(registrada.begin(), registrada.end(), rng_);

    for (size_t k = 0; k < fechas.size(); ++k) {
        const QDate d = fechas[k];
        while (!libres.empty() && libres.top().desde <= d) {
            listas.push_back(libres.top().indice);
            libres.pop();
        }
        int madre = -1;
        while (!listas.empty() && madre < 0) {
            const int j = entero(0, int(listas.size()) - 1);
            const int c = listas[size_t(j)];
            listas[size_t(j)] = listas.back();
            listas.pop_back();
            const Animal& v = animales_[size_t(c)];
            if ((v.salida.isValid() && v.salida <= d) || v.nacimiento.daysTo(d) > 13 * 365) continue;
            madre = c;
        }
        if (!registrada[k]) {
            if (madre < 0) continue;
            Parto parto;
            parto.fecha = d;
            parto.toro = pajillas_[size_t(entero(0, int(pajillas_.size()) - 1))].id;
            animales_[size_t(madre)].partos.push_back(parto);
            libres.push({dia(d, 365, 460), madre});
            continue;
        }

        Animal a;
        a.raza1 = entero(0, kNumRazas - 1);
        if (madre < 0) {
            a.hembra = probable(0.8);
            a.id = siguienteId = (siguienteId / 1000 + 1) * 1000;
            a.comprado = true;
            a.entrada = d;
            a.nacimiento = dia(d, -900, -120);
            a.reproductor = !a.hembra && probable(0.15);
            alta(std::move(a));
            continue;
        }
        a.hembra = probable(0.75);

        // Born in the farm: sired by a straw or by one of the farm's bulls.
        Parto parto;
        parto.fecha = d;
        a.id = ++siguienteId;
        a.entrada = a.nacimiento = d;
        a.madre = animales_[size_t(madre)].id;
        a.reproductor = !a.hembra && probable(0.04);
        std::vector<int> vivos;
        for (int t : toros_)
            if (!animales_[size_t(t)].salida.isValid() || animales_[size_t(t)].salida > d)
                if (animales_[size_t(t)].nacimiento.daysTo(d) > 400) vivos.push_back(t);
        int razaPadre;
        if (vivos.empty() || probable(0.7)) {
            const Pajilla& p = pajillas_[size_t(entero(0, int(pajillas_.size()) - 1))];
            a.padre = p.id;
            a.inseminado = true;
            razaPadre = p.raza;
        } else {
            const Animal& t = animales_[size_t(vivos[size_t(entero(0, int(vivos.size()) - 1))])];
            a.padre = t.id;
            razaPadre = t.raza1;
        }
        const Animal& m = animales_[size_t(madre)];
        a.raza1 = m.raza1;
        if (razaPadre != m.raza1 || m.raza2 >= 0) a.raza2 = razaPadre == m.raza1 ? (m.raza2 >= 0 ? m.raza2 : -1) : razaPadre;
        // A few calves come from embryos of another cow; their calving is the recipient's.
        if (probable(0.02) && hembras.size() > 1) {
            const Animal& donadora = animales_[size_t(hembras[size_t(entero(0, int(hembras.size()) - 1))])];
            if (donadora.id != m.id && donadora.nacimiento.daysTo(d) > 3 * 365) {
                parto.donadora = donadora.id;
                a.receptora = m.id;
                a.madre = donadora.id;
            }
        }
        parto.toro = a.padre;
        parto.cria1 = a.id;
        const Animal cria = a;
        alta(a);
        if (probable(0.015) && k + 1 < fechas.size() && registrada[k + 1]) {  // twins: the next birth is the sibling
            ++k;
            Animal b = cria;
            b.id = ++siguienteId;
            b.hembra = probable(0.5);
            b.reproductor = false;
            parto.cria2 = b.id;
            alta(b);
        }
        Animal& v = animales_[size_t(madre)];
        v.partos.push_back(parto);
        libres.push({dia(d, 365, 460), madre});
    }
}

void Generador::escribirAnimal(const Animal& a) {
    const QDate fin = a.salida.isValid() ? a.salida : hasta_;
    const bool presente = !a.salida.isValid();
    QDate destete;
    if (!a.comprado && a.nacimiento.addDays(270) < fin) destete = dia(a.nacimiento, 210, 270);
    const QString nom = nombre(a);
    const QVariant ninguno = 0;
    const bool registrado = a.id % 3 == 0;
    const bool chip = a.id % 5 < 3;

    animalesL_->fila({a.id, nom, a.hembra ? -1 : 0, 0, a.nacimiento,
                      registrado ? QVariant(QStringLiteral("AS-%1").arg(a.id)) : QVariant(), presente ? -1 : 0, a.entrada,
                      a.salida.isValid() ? QVariant(a.salida) : QVariant(),
                      a.salida.isValid() ? QVariant(idSalida_[a.motivoSalida]) : QVariant(),
                      a.comprado ? idCompra_ : idNacimiento_, a.entrada,
                      chip ? QVariant(QStringLiteral("982000%1").arg(a.id, 9, 10, QLatin1Char('0'))) : QVariant(),
                      a.padre ? QVariant(a.padre) : ninguno, a.madre ? QVariant(a.madre) : ninguno, a.receptora,
                      destete.isValid() ? QVariant(destete) : QVariant(), QString::fromLatin1(kColores[a.id % 7]),
                      a.reproductor ? -1 : 0, a.comprado ? 5 : (a.inseminado ? 2 : 1), a.receptora ? -1 : 0,
                      a.salida.isValid() && a.motivoSalida == kMuerte ? 0 : -1,
                      a.comprado ? QVariant(double(entero(400, 1800) * 1000)) : QVariant(),
                      a.comprado ? QVariant(QStringLiteral("Hacienda %1").arg(a.id % 37)) : QVariant()});
    identificacion_->fila({a.id, nom, QStringLiteral("OR-%1").arg(a.id, 6, 10, QLatin1Char('0')),
                           QStringLiteral("CO%1").arg(a.id, 9, 10, QLatin1Char('0')),
                           chip ? QVariant(QStringLiteral("982000%1").arg(a.id, 9, 10, QLatin1Char('0'))) : QVariant()});
    if (a.raza2 < 0)
        razas_->fila({a.id, idRaza_[a.raza1], 1, 1, QVariant(), QVariant(), QVariant()});
    else
        razas_->fila({a.id, idRaza_[a.raza1], 1, 2, idRaza_[a.raza2], 1, 2});
    entradas_->fila({a.entrada, a.id, a.comprado ? idCompra_ : idNacimiento_,
                     a.comprado ? QVariant(QStringLiteral("Hacienda %1").arg(a.id % 37)) : QVariant()});
    if (a.salida.isValid())
        salidas_->fila({a.salida, a.id, idSalida_[a.motivoSalida],
                        a.motivoSalida == kMuerte ? QVariant(idDiagnostico_[a.id % 5]) : QVariant(),
                        a.motivoSalida == kMuerte ? 0.0 : double(entero(180, 650)),
                        a.motivoSalida == kVenta ? QVariant(double(entero(500, 3000) * 1000)) : QVariant()});
    trazabilidad_->fila({a.id, QStringLiteral("Finca de prueba"), a.entrada,
                         a.salida.isValid() ? QVariant(a.salida) : QVariant()});
    if (destete.isValid()) destetes_->fila({a.id, destete});

    // Weighings: monthly in the first year, then every three months.
    const double adulto = a.hembra ? 560 : (a.reproductor ? 850 : 520);
    for (QDate d = a.entrada; d < fin;) {
        const double edad = a.nacimiento.daysTo(d);
        const double peso = std::min(adulto, 36 + 0.78 * edad) + real(-12, 12);
        pesajes_->fila({a.id, d, std::round(peso * 10) / 10});
        d = d.addDays(edad < 365 ? entero(26, 34) : entero(80, 100));
    }

    // Vaccinations and deworming, every four months or so.
    for (QDate d = dia(a.entrada, 30, 90); d < fin; d = dia(d, 100, 130))
        preventiva_->fila({a.id, d, idPreventiva_[d.month() % 4], double(entero(5, 40) * 100)});
    const int curativas = entero(0, 3) == 0 ? entero(1, 3) : 0;
    for (int i = 0; i < curativas && a.entrada.daysTo(fin) > 2; ++i)
        curativa_->fila({a.id, idDiagnostico_[entero(0, 4)], dia(a.entrada, 1, int(a.entrada.daysTo(fin)) - 1),
                         QStringLiteral("Tratamiento según veterinario"), double(entero(10, 90) * 1000)});

    escribirPastoreo(a, fin);
    escribirGrupos(a, fin);
    if (a.hembra) escribirPartos(a, fin);
}

// Contiguous stays: the exit day of one is the entry day of the next; the last one stays
// open while the animal is in the farm. Calves spend their first weeks in the barn's cages.
void Generador::escribirPastoreo(const Animal& a, const QDate& fin) {
    QDate d = a.entrada;
    bool enJaula = !a.comprado;
    while (d < fin) {
        QDate sale = enJaula ? dia(d, 50, 90) : dia(d, 35, 75);
        const qint32 lugar = enJaula ? jaulas_[size_t(entero(0, int(jaulas_.size()) - 1))]
                                     : potreros_[size_t(entero(0, int(potreros_.size()) - 1))];
        enJaula = false;
        if (sale >= fin) {
            pastoreo_->fila({lugar, a.id, d, a.salida.isValid() ? QVariant(a.salida) : QVariant()});
            break;
        }
        pastoreo_->fila({lugar, a.id, d, sale});
        d = sale;
    }
}

// Group stays by stage: calves, then heifers or young bulls, then (cows) in production and
// dry by turns, or the bulls' group.
void Generador::escribirGrupos(const Animal& a, const QDate& fin) {
    std::vector<std::pair<QDate, qint32>> etapas;
    const QDate joven = a.nacimiento.addDays(240);
    if (a.entrada < joven) etapas.push_back({a.entrada, idGrupoTerneras_});
    const QDate adulto = a.nacimiento.addDays(730);
    const QDate desde = std::max(a.entrada, joven);
    if (desde < adulto) etapas.push_back({desde, a.hembra ? idGrupoNovillas_ : idGrupoLevante_});
    if (!a.hembra && a.reproductor) etapas.push_back({std::max(a.entrada, adulto), idGrupoToros_});
    for (const Parto& p : a.partos) {
        etapas.push_back({p.fecha, idGrupoProduccion_});
        etapas.push_back({p.fecha.addDays(305), idGrupoSecas_});
    }
    std::stable_sort(etapas.begin(), etapas.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 0; i < etapas.size(); ++i) {
        const QDate entra = std::max(etapas[i].first, a.entrada);
        if (entra >= fin) break;
        QDate sale = i + 1 < etapas.size() ? std::min(etapas[i + 1].first, fin) : QDate();
        if (!sale.isValid() && a.salida.isValid()) sale = a.salida;
        if (sale.isValid() && sale <= entra) continue;
        grupos_->fila({etapas[i].second, a.id, entra, sale.isValid() ? QVariant(sale) : QVariant()});
    }
}

// Each calving with what leads to it and follows it: services and the palpation of the
// pregnancy, an embryo transfer, the calving linked to its calves, the body condition, the
// lactation's monthly milk recordings and the drying-off.
void Generador::escribirPartos(const Animal& a, const QDate& fin) {
    partos_->fila({a.id, 0, QVariant(), 0, 0});
    int numero = 0;
    for (size_t i = 0; i < a.partos.size(); ++i) {
        const Parto& p = a.partos[i];
        const QDate concepcion = p.fecha.addDays(-entero(278, 288));
        // A heat seen before the services, then one to three services, the last one fertile.
        const int servicios = entero(1, 3);
        const QDate celo = concepcion.addDays(-21 * servicios);
        if (celo >= a.entrada) servicios_->fila({a.id, celo, 0, QVariant(), 0, 0});
        for (int s = servicios - 1; s >= 0; --s)
            servicios_->fila({a.id, concepcion.addDays(-21 * s), -1, p.toro, p.donadora ? p.donadora : 0,
                              p.donadora ? -1 : 0});
        // Two palpations confirm the pregnancy; one after the calving finds her empty.
        for (const QDate palpacion : {dia(concepcion, 35, 45), dia(concepcion, 80, 100)})
            if (palpacion >= a.entrada)
                palpaciones_->fila({a.id, palpacion, int(concepcion.daysTo(palpacion)), idHallazgo_, concepcion.addDays(283)});
        const QDate revision = dia(p.fecha, 30, 45);
        if (revision < fin) palpaciones_->fila({a.id, revision, 0, idHallazgo_, QVariant()});
        if (p.donadora) transferencias_->fila({a.id, concepcion, p.donadora});
        partos_->fila({a.id, ++numero, p.fecha, p.cria1, p.cria2});
        condicion_->fila({a.id, p.fecha, double(entero(5, 8)) / 2});

        const QDate siguiente = i + 1 < a.partos.size() ? a.partos[i + 1].fecha : QDate();
        QDate finLactancia = p.fecha.addDays(305);
        if (siguiente.isValid()) finLactancia = std::min(finLactancia, siguiente.addDays(-60));
        bool primero = true;
        for (QDate d = dia(p.fecha, 5, 12); d < finLactancia && d < fin; d = dia(d, 20, 24)) {
            const double dias = p.fecha.daysTo(d);
            const double litros = std::max(4.0, 32 * std::exp(-dias / 330.0) * (dias < 50 ? 0.85 + dias / 330 : 1) + real(-3, 3));
            lechero_->fila({a.id, d, std::round(litros * 10) / 10, primero ? -1 : 0, double(entero(6, 14)), real(8, 16)});
            primero = false;
        }
        if (finLactancia < fin) secado_->fila({a.id, finLactancia});
    }
    // A cow in the farm past her last calving is being served again.
    if (!a.partos.empty() && !a.salida.isValid()) {
        const QDate ultimo = a.partos.back().fecha;
        for (QDate d = dia(ultimo, 55, 80); d < hasta_ && ultimo.daysTo(d) < 200; d = dia(d, 19, 23))
            servicios_->fila({a.id, d, -1, pajillas_[size_t(entero(0, int(pajillas_.size()) - 1))].id, 0, 0});
    }
    if (a.partos.size() > 1 && probable(0.02)) abortos_->fila({a.id, dia(a.partos.front().fecha, 200, 300)});
}

Resumen Generador::ejecutar() {
    QElapsedTimer reloj;
    reloj.start();
    // A generated file is rebuilt, never repaired: nothing here needs to survive a crash.
    db_.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    db::Transaction t(db_);
    const QString ahora = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    catalogos();
    potreros();
    rebano();

    animalesL_ = std::make_unique<Lote>(
        db_, "Animales",
        std::initializer_list<const char*>{"IDAnimal", "Nombre", "Sexo", "EsPajilla", "Nacimiento", "NumAsoc", "Presente",
                                           "FechaIngresoGranja", "Fechadesalida", "Motivosalida", "Motivodeingreso",
                                           "IngresoSistema", "NumeroMicrochip", "IDPadre", "IDMadre", "MadreReceptora",
                                           "FechaDestete", "Color", "Rep", "idTipoConcepcion", "TransferenciaEmbrion",
                                           "Vivo", "ValorIngreso", "Origen"}, guids_, ahora);
    identificacion_ = std::make_unique<Lote>(
        db_, "Identificacion",
        std::initializer_list<const char*>{"IDAnimal", "Nombre", "Orejera", "IdentificacionNacional", "Transponder"}, guids_, ahora);
    razas_ = std::make_unique<Lote>(
        db_, "RazaAnimales", std::initializer_list<const char*>{"IDAnimal", "IDRaza1", "Num1", "Den1", "IDRaza2", "Num2", "Den2"}, guids_, ahora);
    entradas_ = std::make_unique<Lote>(db_, "EntradaAnimales",
                                       std::initializer_list<const char*>{"Fecha", "IDAnimal", "IDMotivoEntrada", "Origen"}, guids_, ahora);
    salidas_ = std::make_unique<Lote>(
        db_, "SalidaAnimales",
        std::initializer_list<const char*>{"Fecha", "IDAnimal", "IDMotivoSalida", "IDDiagnostico", "Peso", "Valor"}, guids_, ahora);
    trazabilidad_ = std::make_unique<Lote>(
        db_, "Trazabilidad", std::initializer_list<const char*>{"IDAnimal", "NombreFinca", "FechaEntrada", "FechaSalida"}, guids_, ahora);
    destetes_ = std::make_unique<Lote>(db_, "Destetes", std::initializer_list<const char*>{"IDAnimal", "Fecha"}, guids_, ahora);
    pesajes_ = std::make_unique<Lote>(db_, "Pesajes", std::initializer_list<const char*>{"IDAnimal", "Fecha", "Peso"}, guids_, ahora);
    pastoreo_ = std::make_unique<Lote>(
        db_, "Pastoreo", std::initializer_list<const char*>{"IDPotrero", "IDAnimal", "FechaEntrada", "FechaSalida"}, guids_, ahora);
    grupos_ = std::make_unique<Lote>(db_, "Grupos",
                                     std::initializer_list<const char*>{"IDGrupo", "IDAnimal", "FechaEntrada", "FechaSalida"}, guids_, ahora);
    preventiva_ = std::make_unique<Lote>(db_, "PreventivaAplicada",
                                         std::initializer_list<const char*>{"IDAnimal", "Fecha", "IDPreventiva", "Valor"}, guids_, ahora);
    curativa_ = std::make_unique<Lote>(
        db_, "Curativa", std::initializer_list<const char*>{"IDAnimal", "IDDiagnostico", "Fecha", "Tratamiento", "Valor"}, guids_, ahora);
    partos_ = std::make_unique<Lote>(db_, "Partos",
                                     std::initializer_list<const char*>{"IDAnimal", "IDParto", "Fecha", "IDCria", "IDCria2"}, guids_, ahora);
    servicios_ = std::make_unique<Lote>(
        db_, "CaloresServicios",
        std::initializer_list<const char*>{"IDAnimal", "Fecha", "EsServicio", "IDToro", "IDMadreGenetica", "EsTransferencia"}, guids_, ahora);
    palpaciones_ = std::make_unique<Lote>(
        db_, "Palpaciones",
        std::initializer_list<const char*>{"IDAnimal", "Fecha", "DiasGestacion", "IDHallazgoUtero", "FechaPartoEsperado"}, guids_, ahora);
    lechero_ = std::make_unique<Lote>(
        db_, "ControlLechero",
        std::initializer_list<const char*>{"IDAnimal", "Fecha", "Litros", "EsPrimero", "DuracionOrdeno", "CantidadComida"}, guids_, ahora);
    secado_ = std::make_unique<Lote>(db_, "Secado", std::initializer_list<const char*>{"IDAnimal", "Fecha"}, guids_, ahora);
    condicion_ = std::make_unique<Lote>(db_, "CondicionCorporal",
                                        std::initializer_list<const char*>{"IDAnimal", "Fecha", "Condicion"}, guids_, ahora);
    transferencias_ = std::make_unique<Lote>(db_, "TransferenciaEmbriones",
                                             std::initializer_list<const char*>{"IDAnimal", "Fecha", "IDMadreGenetica"}, guids_, ahora);
    abortos_ = std::make_unique<Lote>(db_, "Abortos", std::initializer_list<const char*>{"IDAnimal", "Fecha"}, guids_, ahora);

    // Straws: rows of Animales that are no animal of the farm.
    for (const Pajilla& p : pajillas_)
        animalesL_->fila({p.id, QStringLiteral("Pajilla %1 %2").arg(QString::fromLatin1(kRazas[p.raza].corto)).arg(p.id), 0,
                          -1, QVariant(), QVariant(), 0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                          QVariant(), 0, 0, 0, QVariant(), QVariant(), 0, QVariant(), 0, 0, QVariant(), QVariant()});
    Resumen r;
    for (const Animal& a : animales_) {
        escribirAnimal(a);
        if (!a.salida.isValid()) ++r.presentes;
    }

    for (Lote* l : {animalesL_.get(), identificacion_.get(), razas_.get(), entradas_.get(), salidas_.get(),
                    trazabilidad_.get(), destetes_.get(), pesajes_.get(), pastoreo_.get(), grupos_.get(),
                    preventiva_.get(), curativa_.get(), partos_.get(), servicios_.get(), palpaciones_.get(),
                    lechero_.get(), secado_.get(), condicion_.get(), transferencias_.get(), abortos_.get()}) {
        l->vaciar();
        r.filas[QString::fromLatin1(l->tabla())] = l->escritas();
    }
    t.commit();
    r.segundos = reloj.elapsed() / 1000.0;
    return r;
}

void borrarConCompanias(const QString& ruta) {
    for (const char* s : {"", "-journal", "-wal", "-shm"}) QFile::remove(ruta + QLatin1String(s));
}

}  // namespace

Resumen generarFinca(const QString& ruta, const Opciones& opciones) {
    const QString plantilla =
        opciones.plantilla.isEmpty() ? paths::programFile(QStringLiteral("pFinca.bkp")) : opciones.plantilla;
    if (!QFile::exists(plantilla))
        throw Error(nerr::FileNotFound, QStringLiteral("No se encontró la plantilla %1.").arg(plantilla));
    const QString temporal = ruta + QStringLiteral(".generando");
    borrarConCompanias(temporal);
    if (!QFile::copy(plantilla, temporal))
        throw Error(nerr::DiskError, QStringLiteral("No se pudo copiar la plantilla a %1.").arg(temporal));
    QFile::setPermissions(temporal, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    Resumen r;
    {
        db::OpenOptions abrir;
        abrir.key = opciones.cifrar ? db::KeyMode::Installation : db::KeyMode::None;
        auto db = Database::open(temporal, abrir);
        Generador g(*db, opciones);
        r = g.ejecutar();
        db->close();
    }
    borrarConCompanias(ruta);
    if (!QFile::rename(temporal, ruta))
        throw Error(nerr::DiskError, QStringLiteral("No se pudo dejar la finca en %1.").arg(ruta));
    return r;
}

}  // namespace corv::generador
