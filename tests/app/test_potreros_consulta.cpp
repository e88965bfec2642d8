// The farm window's dated list reads the paddock tree and the stays' index instead of
// scanning the stays' view: the same rows in the same order as the view gave them.
#include <QLabel>

#include "test_potreros_soporte.h"

using namespace corv;
using corv::test::PotrerosTest;

namespace {

// The dated list as it was written over the view, for comparison.
QString consultaVista(bool incluidos) {
    return QStringLiteral("SELECT DISTINCT p.* FROM cns_PastoreoGalpon p %1"
                          "WHERE (p.IDJaula = :n OR p.IDCorral = :n OR p.IDGalpon = :n OR p.IDGranja = :n) "
                          "AND ((p.FechaSalida IS NULL AND p.FechaEntrada <= :d) "
                          "OR (p.FechaEntrada <= :d AND p.FechaSalida > :d)) "
                          "ORDER BY p.Nombre")
        .arg(incluidos ? QStringLiteral("INNER JOIN Incluidos i ON i.IDAnimal = p.IDAnimal ") : QString());
}

class ConsultaPotrerosTest : public PotrerosTest {
protected:
    // Rows as "animal|name|entry", in order.
    QStringList filas(const QString& sql, qint32 nodo, const QDate& dia) {
        QStringList r;
        auto q = db().query(sql, db::Params::named({{QStringLiteral(":n"), nodo}, {QStringLiteral(":d"), dia}}));
        while (q.next())
            r << q.value("IDAnimal").toString() + "|" + q.value("Nombre").toString() + "|" +
                     q.value("FechaEntrada").toString();
        return r;
    }
};

}  // namespace

TEST_F(ConsultaPotrerosTest, TheTreeAndIndexGiveTheRowsAndOrderOfTheStaysView) {
    // A branch five levels deep (the view reaches three levels below a node), an inactive
    // paddock, a stay in an installation the tree does not have, and one with none.
    potrero(0, "Todos los potreros", QVariant());
    potrero(1, "Finca", 0);
    potrero(2, "Galpón", 1);
    potrero(3, "Corral", 2);
    potrero(4, "Jaula", 3);
    potrero(5, "Fondo", 4);
    potrero(6, "Viejo", 0, false);
    potrero(7, "Potrero Siete", 0);
    // Names that only the farm's collation orders: accents and letter case.
    const char* const nombres[] = {"álamo", "Beta", "zeta", "Ñandú", "alfa", "Óscar", "BRAVO", "eco", "Delta"};
    qint32 id = 100;
    for (const char* n : nombres) animal(++id, QString::fromUtf8(n));
    const QDate d1(2024, 3, 1);
    estancia(1, 101, QDate(2024, 1, 1));                     // open, on the node itself
    estancia(2, 102, QDate(2024, 1, 1), QDate(2024, 3, 10));  // left after the date
    estancia(3, 103, QDate(2024, 2, 1), d1);                   // left on the date: not listed then
    estancia(7, 103, d1);                                      // ...but in its next stay
    estancia(4, 104, QDate(2023, 5, 1));                       // three levels below 1
    estancia(5, 105, QDate(2023, 5, 1));                       // four levels below 1
    estancia(6, 106, QDate(2024, 1, 1));                       // inactive paddock
    estancia(7, 107, QDate(2024, 4, 1));                       // enters after the date
    estancia(99, 108, QDate(2024, 1, 1));                      // an installation without a row
    db().exec("INSERT INTO Pastoreo (IDPotrero, IDAnimal, FechaEntrada) VALUES (NULL, 109, '2024-01-01')");
    estancia(7, 109, QDate(2024, 1, 1), QDate(2024, 6, 1));
    estancia(7, 109, QDate(2024, 1, 1), QDate(2024, 6, 1));    // the same stay twice
    estancia(2, 200, QDate(2024, 1, 1));                       // an animal without a row
    db().exec("INSERT INTO Incluidos (IDAnimal, Confirmado) VALUES (101, -1), (103, -1), (103, -1), (105, -1), "
              "(109, -1), (200, -1)");

    int comparados = 0;
    for (const bool incluidos : {false, true})
        for (const qint32 nodo : {0, 1, 2, 3, 4, 5, 6, 7, 99, 12345})
            for (const QDate& dia : {QDate(2023, 1, 1), d1, QDate(2024, 3, 10), QDate(2024, 7, 1)}) {
                const QStringList antes = filas(consultaVista(incluidos), nodo, dia);
                const QStringList ahora = filas(frmPotreros::ConsultaAnimalesNodo(incluidos), nodo, dia);
                EXPECT_EQ(ahora, antes) << "nodo " << nodo << " " << dia.toString(Qt::ISODate).toStdString()
                                        << (incluidos ? " incluidos" : "");
                comparados += int(antes.size());
            }
    EXPECT_GT(comparados, 60);  // the fixture lists something in most cases

    // Spot checks of what the view meant: the root reaches three levels, not four.
    const QString sql = frmPotreros::ConsultaAnimalesNodo(false);
    EXPECT_TRUE(filas(sql, 1, d1).join(",").contains("104|"));
    EXPECT_FALSE(filas(sql, 1, d1).join(",").contains("105|"));
    EXPECT_EQ(filas(sql, 2, d1).first(), "200||2024-01-01");  // no name sorts first
}

TEST_F(ConsultaPotrerosTest, TheListAndItsWorkTableComeFromTheSameRows) {
    granja();
    estancia(2, 10, QDate(2024, 1, 1), QDate(2024, 2, 1));  // a second stay of Lola, closed
    abrir();
    ventana->dtFecha->setDate(QDate(2024, 1, 10));
    ventana->CargarLvwAnimales(false, 0);
    EXPECT_EQ(textos(ventana->lvwAnimales), (QStringList{"Lola", "Lola", "Mora", "Nube"}));
    QStringList visual;
    auto q = db().query("SELECT IDAnimal FROM PastoreoVisual ORDER BY IDAnimal");
    while (q.next()) visual << q.value(0).toString();
    EXPECT_EQ(visual, (QStringList{"10", "10", "11", "12"}));
    EXPECT_EQ(ventana->Label1->text(), "Todos los potreros: 4");
    EXPECT_TRUE(ventana->lblTotalAnimales->text().isEmpty());
}
