#pragma once
// The herd category of one animal at a date: the age bands of Categorias per sex (Maxima:
// exclusive upper limit in months, below 240), and above the bands the adult rules:
// 7 "Novilla Vientre" / 9 "Vaca" for females (by calvings), 8 "Macho Ceba" / 10 "Toro"
// for males (by the breeding flag Rep). A weaned animal of band 1 or 2 counts as 3 or 4.
//
// One rule serves the id and the name: CalculaNombreCategoria names exactly the id that
// CalculaCategoriaAnimal gives for the same animal, sex and date, and CalculaCategoria is
// the same rule at today's date with the birth date given. Reads only; caches nothing.
#include <QDate>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

#include "platform/db/database.h"

namespace corv {

class CCategoria {
public:
    // Bound to the open farm (g_dbFinca); an animal of another farm file binds its own.
    CCategoria();

    std::shared_ptr<db::Database> BaseDeDatos() const { return base_; }
    void setBaseDeDatos(std::shared_ptr<db::Database> base) { base_ = std::move(base); }

    // Animales.IDAnimal; 0 on a new object.
    qint32 IDAnimal() const { return m_IDAnimal; }
    void setIDAnimal(qint32 v) { m_IDAnimal = v; }
    // -1 female, 0 male (any value other than 0 is taken as female).
    qint16 Sexo() const { return m_Sexo; }
    void setSexo(qint32 v) { m_Sexo = v != 0 ? qint16(-1) : qint16(0); }

    // Sets IDAnimal and Sexo from the arguments, then the category id at `fecha`; 0 when
    // none applies (no band matches and IDAnimal is 0).
    qint32 CalculaCategoriaAnimal(const QDate& fecha, qint32 idAnimal, bool sexo);
    // The id of the animal in IDAnimal/Sexo today, taking `nacimiento` as its birth date.
    qint16 CalculaCategoria(const QDate& nacimiento);
    // The name of the animal's category at `fecha`; "" when none applies.
    QString CalculaNombreCategoria(const QDate& fecha);
    // The rule of the data-entry window and the animal card: the youngest age band of the
    // sex above the age in whole months (days / 30.416 up to the exit date, or today; 0
    // for a number without row), else 0 for animal 0, 9 or 7 for a female by a calving
    // numbered above 0, 8 for any male; a weaned 1 or 2 counts as 3 or 4. Never 10.
    // `sexo` -1 female, 0 male. Errors go to the controller as "CalculaCategoria" of
    // "frmDatos"; a routine that leaves returns what it reached.
    static qint16 CalculaCategoriaDatos(db::Database& db, const QDate& nacimiento, qint16 sexo, qint32 idAnimal);
    // Categorias.Nombre of the id; "-1" when there is no such row.
    QString BuscarNombreCategoria(qint16 idCategoria);

    // The name CalculaNombreCategoria gives at `fecha` to every animal of `db`, the object
    // set to the animal's number and stored sex ("" when none applies), read in four
    // statements for the whole herd. Animals without a stored sex or birth date, and any
    // whose values the rule cannot read, are left out: the single animal's path reports them.
    static QHash<qint32, QString> NombresCategoria(db::Database& db, const QDate& fecha);

private:
    // The one rule. `nacimiento` overrides the stored birth date when given.
    qint32 categoria(const QString& procedimiento, const QDate& fecha, const std::optional<QDate>& nacimiento,
                     bool* salio);
    db::Database& base() const;

    std::shared_ptr<db::Database> base_;
    qint32 m_IDAnimal = 0;
    qint16 m_Sexo = 0;
};

}  // namespace corv
