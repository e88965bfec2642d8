#pragma once
// Record loading, catalogue look-ups and the deletion log of the common module
// basFunciones. They work on the open farm (g_dbFinca) unless given a database, and keep
// no state of their own.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "comun/SqlFijo.h"
#include "platform/db/database.h"

namespace corv::basFunciones {

// ---- Loading a record's fields ------------------------------------------------------

// Field-type codes in the numbering the entity classes were written against.
namespace tipoCampo {
inline constexpr int Desconocido = 0;
inline constexpr int Booleano = 1;
inline constexpr int Byte = 2;
inline constexpr int Entero = 3;
inline constexpr int Largo = 4;
inline constexpr int Moneda = 5;
inline constexpr int Simple = 6;
inline constexpr int Doble = 7;
inline constexpr int FechaHora = 8;
inline constexpr int Binario = 9;
inline constexpr int Texto = 10;
inline constexpr int ObjetoOLE = 11;
inline constexpr int Memo = 12;
inline constexpr int Guid = 15;
inline constexpr int EnteroGrande = 16;
inline constexpr int BytesVariables = 17;
inline constexpr int Caracter = 18;
inline constexpr int Numerico = 19;
inline constexpr int Decimal = 20;
inline constexpr int Flotante = 21;
inline constexpr int Hora = 22;
inline constexpr int MarcaTiempo = 23;
}  // namespace tipoCampo

// One field of a loaded row: its type code and its value (NULL: an invalid QVariant).
struct Campo {
    int tipo = tipoCampo::Desconocido;
    QVariant valor;
};

// The type code of a column declared with this SQL type ("INTEGER" 4, "VARCHAR(50)" 10,
// "DATE" 8, "BOOLEAN" 1, "BLOB" 11 ...); 0 for an empty or unknown declaration.
int TipoCampoDeclarado(const QString& tipoDeclarado);

// The declared types of one table's columns, read once, so that a row's fields carry
// their type codes: a NULL then loads with the default of its column's type.
class CamposTabla {
public:
    CamposTabla(db::Database& db, SqlFijo tabla);
    // A column of the table gets its declared type; any other (computed, joined) gets the
    // type of the value it holds, and Desconocido when that is NULL.
    Campo campo(const db::Row& fila, const QString& columna) const;
    Campo campo(const db::Query& consulta, const QString& columna) const;
    int tipo(const QString& columna) const;  // Desconocido for a column the table lacks

private:
    QHash<QString, int> tipos_;  // by lower-case column name
};

// The field of a value whose column type is not known: by the value's own type.
Campo CampoDeValor(const QVariant& valor);

// Copies a field into the destination. A NULL number gives -1, a NULL text or date the
// empty text; a Boolean is passed on as it is; any other type leaves the destination as it
// was. The value is then converted to the destination's type; a conversion that cannot be
// made (the empty text into a date or number) goes to the error controller, which passes
// it silently, and the destination keeps its value.
void CargarPropiedad(bool& destino, const Campo& campo);
void CargarPropiedad(qint16& destino, const Campo& campo);
void CargarPropiedad(qint32& destino, const Campo& campo);
void CargarPropiedad(qint64& destino, const Campo& campo);
void CargarPropiedad(double& destino, const Campo& campo);
void CargarPropiedad(float& destino, const Campo& campo);
void CargarPropiedad(QString& destino, const Campo& campo);
void CargarPropiedad(QDate& destino, const Campo& campo);
void CargarPropiedad(QDateTime& destino, const Campo& campo);
void CargarPropiedad(QVariant& destino, const Campo& campo);

// The usual call of an entity's load: one column of a row of its table.
template <class T>
void CargarPropiedad(T& destino, const CamposTabla& campos, const db::Row& fila, const QString& columna) {
    CargarPropiedad(destino, campos.campo(fila, columna));
}

// ---- Catalogue look-ups -------------------------------------------------------------

// The id of the first catalogue row whose text field equals the text (compared without
// letter case); -1 when no row has it; 0 when the look-up failed. Names are program text.
double HallarIdTipo(SqlFijo campoId, SqlFijo tabla, SqlFijo campoTexto, const QString& texto);
double HallarIdTipoDBFinca(SqlFijo campoId, SqlFijo tabla, SqlFijo campoTexto, const QString& texto);

// The text field of the first row whose id field equals the id; "" when none.
QString HallarDescripcion(SqlFijo campoTexto, SqlFijo tabla, SqlFijo campoId, double id);
QString HallarDescripcionDBFinca(SqlFijo campoTexto, SqlFijo tabla, SqlFijo campoId, double id);

// ---- The deletion log (RegistroEliminado) -------------------------------------------
//
// Whoever deletes rows of a synchronised table writes their log rows first, so that the
// next synchronisation tells the web copy. The log row and the deletion belong in one
// transaction: when the log cannot be written, nothing may be deleted. Use
// EliminarRegistrando, or write the log with the Escribir... functions (which throw)
// inside the caller's own Transaction before its DELETE.

// One log row (catalogue name of the code, now(), the GUID as given). Throws corv::Error;
// a code outside the catalogue is refused (5).
void EscribirRegistroEliminado(db::Database& db, qint32 codigo, const QString& guid);

// One log row per row of the code's table that meets the condition. The condition is
// program text with "?" where its values go (for example "IDGrupo = ?"); the values are
// bound. Returns the rows logged. Throws corv::Error; an empty condition is refused (5).
int EscribirRegistrosEliminados(db::Database& db, qint32 codigo, SqlFijo columnaGuid, SqlFijo condicion,
                                const db::Params& valores = {});

// Logs and then deletes the rows of the code's table that meet the condition, in one
// transaction: when the log fails, nothing is deleted. Returns the rows deleted. Throws
// corv::Error, which the caller hands to the controller at its own step.
int EliminarRegistrando(db::Database& db, qint32 codigo, SqlFijo columnaGuid, SqlFijo condicion,
                        const db::Params& valores = {});

// The classic writers. They never show or log anything; false tells the caller that no
// log row was written, so that it does not go on with its deletion.
// On the open farm. A code outside the catalogue writes a row whose table name is empty.
bool RegistrarEliminado(qint32 codigo, const QString& guid);
// On the given database; an empty one is replaced by the open farm's (the caller's
// pointer then points at it too).
bool RegistrarEliminadoDao(qint32 codigo, const QString& guid, std::shared_ptr<db::Database>& db);
// On the given database only (another farm file when a class writes into one).
bool RegistrarEliminadosConsulta(qint32 codigo, SqlFijo columnaGuid, SqlFijo condicion,
                                 const db::Params& valores, const std::shared_ptr<db::Database>& db);

// ---- Greatest common divisor of a composition ---------------------------------------

// The greatest value that divides every value of columns 2 and 3 of the rows whose
// column 2 is neither empty nor 0 (rows and columns counted from 0).
double MaximoComunDivisorArreglo(const std::vector<std::vector<QVariant>>& arreglo);

}  // namespace corv::basFunciones
