#pragma once
// The calving panel of the animal card, worked out without a screen: for one calving of a
// female, the calving and its calf, the reproduction that followed it, the lactation it
// started, and her weighings and body condition scores. The card's CargarDatosParto only
// copies what this gives onto its controls.
//
// Dates are whole days; a null QDate means "none". The calving window is the calving's
// date, the previous calving's (number n - 1) and the next calving's: the nearest later
// calving that has a date, so an undated calving in between hides nothing.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace corv::db {
class Database;
}

namespace corv::partos {

// One line of a panel list with its item number (0 for an information line).
struct Linea {
    QString texto;
    qint32 item = 0;
    bool operator==(const Linea&) const = default;
};

struct VentanaParto {
    QDate anterior;   // calving n - 1, when dated
    QDate fecha;      // calving n
    QDate siguiente;  // the nearest later calving with a date
};

// The dates around calving n of the female (n of 0 or less: only the next one, the first
// dated calving).
VentanaParto BuscarVentana(db::Database& db, qint32 madre, int numeroParto);

// The lines of a weighing list, newest first, each with the daily gain from the next older
// weighing (0 on the oldest, and 0 between two weighings of one day). Without weighings
// the information line.
std::vector<Linea> ListaPesajes(db::Database& db, qint32 idAnimal, const QString& sinFilas);

// "14 m 15 d": whole months from the birth to the date, then the days left.
QString EdadAlParto(const QDate& nacimiento, const QDate& parto);

// The breed text of a service line (at least 32 characters): "50% HO 50% JE".
// A fraction whose denominator is 0 takes no part.
QString TextoRazaServicio(const QString& toro, const double num[4], const double den[4], const QString corto[4]);

// The findings of a palpation line (44 characters when all four are empty), or "Preñada".
QString TextoHallazgos(int diasGestacion, const QString hallazgos[4]);

// May this calving be deleted? Not when any calf of any row of the calving is registered
// with the association.
bool ValidarBorrarParto(db::Database& db, qint32 madre, int numeroParto);

struct DatosParto {
    bool marcosParto = false;  // fraDatosParto and fraLeche shown
    VentanaParto ventana;

    // Calving frame (n > 0; left alone for n of 0 or less).
    QString fechaParto, tipoParto;
    QString etiquetaAnterior;  // "Edad al primer parto" or "Fecha parto anterior"
    QString fechaPartoAnterior, interparto;

    // Calf frame.
    QString criaParto, sexoParto, pesoNacimiento;
    qint32 idCria = 0;  // the tag of txtCriaParto
    bool gemelos = false;  // twins in one row: cboCriaParto shown
    QString nombreCria, nombreCria2;
    qint32 idCria1 = 0, idCria2 = 0;
    std::vector<Linea> criaPeso;

    // Reproduction.
    std::vector<Linea> servicios;
    QString transferencia, madreGenetica;
    std::vector<Linea> palpaciones;
    QString fechaEsperada, palpServ;
    std::vector<Linea> abortos;
    std::optional<QString> diasAbiertos;  // nullopt: the box is left alone

    // The female's weighings and scores.
    std::vector<Linea> peso, condicion;

    // Lactation.
    std::vector<Linea> leche;
    QString ordeno, secado, duracion, litros, promedio, produccion305, promedio305;
    bool produccion305Habilitada = false;  // the day-305 cut was applied
    bool secadoHabilitado = false;

    bool borrarHabilitado = false;
};

// The whole panel for calving n of the female born on `nacimiento`; `hoy` stands for the
// current date of an open female.
DatosParto CargarDatosParto(db::Database& db, qint32 madre, int numeroParto, const QDate& nacimiento,
                            const QDate& hoy = QDate::currentDate());

}  // namespace corv::partos
