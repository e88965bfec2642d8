#pragma once
// The three-generation ancestors of the herd (table ANTEPASADOS). Creating an object rebuilds
// the whole table from Animales and Identificacion, so a listing run sees the parents and
// identifications recorded when it starts; Init loads one animal's row.
//
// A position is named by a path of P (sire) and M (dam) read from right to left: "MP" is the
// sire's dam, "PMM" the dam's dam's sire; "" is the animal itself, "Padre" and "Madre" its
// parents. Lives with the herd because the listing calculator, below the genetics, reads it.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/db/database.h"

namespace corv {

class CAntepasado {
public:
    CAntepasado();  // on the open farm (g_dbFinca); rebuilds the table
    explicit CAntepasado(std::shared_ptr<db::Database> base);

    // The rebuild: every row goes, then one row per animal with its parents, grandparents
    // (from the parents' rows) and great-grandparents (from the grandparents'), in one
    // statement. A failure goes to the controller ("CANTEPASADOS").
    static void Reconstruir(db::Database& base);

    // Keeps the number and copies that animal's row; without a row the values stay as they
    // were. False after a failure the controller was told to leave on.
    bool Init(qint32 idAnimal);

    qint32 id = 0;
    qint32 IDAnimal = 0;

    // The value of a position: a NULL number reads -1, a NULL text "".
    qint32 ID(const QString& ruta) const;
    QString Nombre(const QString& ruta) const;
    QString NumAsoc(const QString& ruta) const;
    QString NombreFamiliar(const QString& ruta) const;
    QString Siniiga(const QString& ruta) const;

    // The 76 columns of the table, in order.
    static const QStringList& Columnas();
    // The positions beyond the parents, grandparents first.
    static const QStringList& Rutas();
    // The id column of a path: "PMM" -> "IDPadreMadreMadre"; "" -> "IDAnimal".
    static QString ColumnaID(const QString& ruta);

private:
    QString textoDe(const QString& columna) const;
    std::shared_ptr<db::Database> base_;
    QVector<QVariant> valores_;
};

}  // namespace corv
