#include "comun/basFunciones_registros.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"
#include "comun/basSincronizador_tablas.h"

namespace corv::basFunciones {
namespace {

const QString kObjeto = QStringLiteral("basFunciones");

QString nombre(SqlFijo s) { return db::Database::quoteIdentifier(s.texto()); }

[[noreturn]] void usoNoValidoDeNull() {
    throw Error(nerr::InvalidUseOfNull, QStringLiteral("Uso no válido de Null"));
}
[[noreturn]] void noCoincidenLosTipos() {
    throw Error(nerr::TypeMismatch, QStringLiteral("No coinciden los tipos"));
}

// ---- CargarPropiedad ----

enum class Grupo { Booleano, Numero, TextoFecha, NoSeCarga };

Grupo grupo(int tipo) {
    using namespace tipoCampo;
    switch (tipo) {
    case Booleano: return Grupo::Booleano;
    case Byte: case Entero: case Largo: case Moneda: case Simple: case Doble:
    case EnteroGrande: case Numerico: case Decimal: case Flotante:
        return Grupo::Numero;
    case FechaHora: case Texto: case Memo: case Guid: case BytesVariables: case Caracter:
    case Hora: case MarcaTiempo:
        return Grupo::TextoFecha;
    default: return Grupo::NoSeCarga;
    }
}

// What the field gives the destination; nullopt leaves the destination as it was.
std::optional<QVariant> valorACargar(const Campo& c) {
    switch (grupo(c.tipo)) {
    case Grupo::Booleano: return c.valor;  // passed on without a Null test
    case Grupo::Numero: return c.valor.isValid() ? c.valor : QVariant(qlonglong(-1));
    case Grupo::TextoFecha: return c.valor.isValid() ? c.valor : QVariant(QString(QLatin1String("")));
    case Grupo::NoSeCarga: break;
    }
    return std::nullopt;
}

bool esTexto(const QVariant& v) { return v.typeId() == QMetaType::QString; }

bool aBooleano(const QVariant& v) {
    if (!v.isValid()) usoNoValidoDeNull();
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (esTexto(v)) {
        const QString t = v.toString().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
            t.compare(QLatin1String("falso"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return conv::toNumber(v) != 0;
}

QString aTexto(const QVariant& v) {
    if (!v.isValid()) usoNoValidoDeNull();
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::Double: return conv::numberToText(v.toDouble());
    case QMetaType::Float: return conv::numberToText(double(v.toFloat()));
    case QMetaType::LongLong: case QMetaType::Int: case QMetaType::Short: return QString::number(v.toLongLong());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case QMetaType::QDate: return conv::isoDate(v.toDate());
    case QMetaType::QDateTime: return conv::isoDateTime(v.toDateTime());
    default: noCoincidenLosTipos();
    }
}

QDateTime aFechaHora(const QVariant& v) {
    if (!v.isValid()) usoNoValidoDeNull();
    switch (v.typeId()) {
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QString: {
        const auto f = conv::parseDateTime(v.toString());
        if (!f) noCoincidenLosTipos();
        return *f;
    }
    default: return conv::fromSerial(conv::toNumber(v));  // a number is a day serial
    }
}

template <class T, class F>
void cargar(T& destino, const Campo& campo, F convertir) {
    const std::optional<QVariant> v = valorACargar(campo);
    if (!v) return;
    Procedimiento p(QStringLiteral("CargarPropiedad"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { destino = convertir(*v); });
}

}  // namespace

int TipoCampoDeclarado(const QString& tipoDeclarado) {
    using namespace tipoCampo;
    static const QHash<QString, int> tipos = {
        {QStringLiteral("BOOLEAN"), Booleano}, {QStringLiteral("BOOL"), Booleano}, {QStringLiteral("BIT"), Booleano},
        {QStringLiteral("YESNO"), Booleano}, {QStringLiteral("LOGICAL"), Booleano},
        {QStringLiteral("BYTE"), Byte}, {QStringLiteral("TINYINT"), Byte},
        {QStringLiteral("SMALLINT"), Entero}, {QStringLiteral("SHORT"), Entero}, {QStringLiteral("INT2"), Entero},
        {QStringLiteral("INTEGER"), Largo}, {QStringLiteral("INT"), Largo}, {QStringLiteral("LONG"), Largo},
        {QStringLiteral("MEDIUMINT"), Largo}, {QStringLiteral("INT4"), Largo}, {QStringLiteral("COUNTER"), Largo},
        {QStringLiteral("CURRENCY"), Moneda}, {QStringLiteral("MONEY"), Moneda},
        {QStringLiteral("SINGLE"), Simple},
        {QStringLiteral("DOUBLE"), Doble}, {QStringLiteral("REAL"), Doble},
        {QStringLiteral("BIGINT"), EnteroGrande}, {QStringLiteral("INT8"), EnteroGrande},
        {QStringLiteral("NUMERIC"), Numerico}, {QStringLiteral("DECIMAL"), Decimal}, {QStringLiteral("FLOAT"), Flotante},
        {QStringLiteral("DATE"), FechaHora}, {QStringLiteral("DATETIME"), FechaHora},
        {QStringLiteral("TIME"), Hora}, {QStringLiteral("TIMESTAMP"), MarcaTiempo},
        {QStringLiteral("BINARY"), Binario}, {QStringLiteral("VARBINARY"), BytesVariables},
        {QStringLiteral("BLOB"), ObjetoOLE}, {QStringLiteral("LONGBINARY"), ObjetoOLE},
        {QStringLiteral("OLEOBJECT"), ObjetoOLE}, {QStringLiteral("IMAGE"), ObjetoOLE},
        {QStringLiteral("TEXT"), Texto}, {QStringLiteral("VARCHAR"), Texto}, {QStringLiteral("NVARCHAR"), Texto},
        {QStringLiteral("STRING"), Texto},
        {QStringLiteral("MEMO"), Memo}, {QStringLiteral("LONGTEXT"), Memo}, {QStringLiteral("CLOB"), Memo},
        {QStringLiteral("CHAR"), Caracter}, {QStringLiteral("NCHAR"), Caracter}, {QStringLiteral("CHARACTER"), Caracter},
        {QStringLiteral("GUID"), Guid}, {QStringLiteral("UNIQUEIDENTIFIER"), Guid},
    };
    static const QRegularExpression primeraPalabra(QStringLiteral("^\\s*([A-Za-z0-9_]+)"));
    const auto m = primeraPalabra.match(tipoDeclarado);
    if (!m.hasMatch()) return Desconocido;
    return tipos.value(m.captured(1).toUpper(), Desconocido);
}

Campo CampoDeValor(const QVariant& valor) {
    using namespace tipoCampo;
    int tipo = Desconocido;
    switch (valor.typeId()) {
    case QMetaType::Bool: tipo = Booleano; break;
    case QMetaType::LongLong: case QMetaType::Int: case QMetaType::Short: tipo = Largo; break;
    case QMetaType::Double: case QMetaType::Float: tipo = Doble; break;
    case QMetaType::QString: tipo = Texto; break;
    case QMetaType::QDate: case QMetaType::QDateTime: tipo = FechaHora; break;
    case QMetaType::QByteArray: tipo = ObjetoOLE; break;
    default: break;
    }
    return Campo{tipo, valor};
}

CamposTabla::CamposTabla(db::Database& db, SqlFijo tabla) {
    for (const db::ColumnInfo& c : db.columns(tabla.texto()))
        tipos_.insert(c.name.toLower(), TipoCampoDeclarado(c.type));
}

int CamposTabla::tipo(const QString& columna) const {
    return tipos_.value(columna.toLower(), tipoCampo::Desconocido);
}

Campo CamposTabla::campo(const db::Row& fila, const QString& columna) const {
    const auto it = tipos_.constFind(columna.toLower());
    const QVariant& v = fila.value(columna);
    if (it == tipos_.constEnd() || *it == tipoCampo::Desconocido) return CampoDeValor(v);
    return Campo{*it, v};
}

Campo CamposTabla::campo(const db::Query& consulta, const QString& columna) const {
    const auto it = tipos_.constFind(columna.toLower());
    const QVariant v = consulta.value(columna);
    if (it == tipos_.constEnd() || *it == tipoCampo::Desconocido) return CampoDeValor(v);
    return Campo{*it, v};
}

void CargarPropiedad(bool& d, const Campo& c) { cargar(d, c, aBooleano); }
void CargarPropiedad(qint16& d, const Campo& c) { cargar(d, c, [](const QVariant& v) { return conv::toShortInt(v); }); }
void CargarPropiedad(qint32& d, const Campo& c) { cargar(d, c, [](const QVariant& v) { return conv::toInt(v); }); }
void CargarPropiedad(qint64& d, const Campo& c) { cargar(d, c, [](const QVariant& v) { return conv::toLong(v); }); }
void CargarPropiedad(double& d, const Campo& c) { cargar(d, c, [](const QVariant& v) { return conv::toNumber(v); }); }
void CargarPropiedad(float& d, const Campo& c) {
    cargar(d, c, [](const QVariant& v) {
        const double x = conv::toNumber(v);
        if (std::isfinite(x) && std::fabs(x) > 3.402823466e38)
            throw Error(nerr::Overflow, QStringLiteral("Desbordamiento"));
        return static_cast<float>(x);
    });
}
void CargarPropiedad(QString& d, const Campo& c) { cargar(d, c, aTexto); }
void CargarPropiedad(QDate& d, const Campo& c) { cargar(d, c, [](const QVariant& v) { return aFechaHora(v).date(); }); }
void CargarPropiedad(QDateTime& d, const Campo& c) { cargar(d, c, aFechaHora); }
void CargarPropiedad(QVariant& d, const Campo& c) { cargar(d, c, [](const QVariant& v) { return v; }); }

// ---- Look-ups ----

namespace {

double hallarId(const QString& procedimiento, SqlFijo campoId, SqlFijo tabla, SqlFijo campoTexto,
                const QString& texto) {
    Procedimiento p(procedimiento, kObjeto);
    p.paso = 1;
    double resultado = 0;
    std::optional<db::Row> fila;
    bool leida = false;
    if (!p.ejecutar([&] {
            fila = BaseFinca().firstRow(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? COLLATE NOCASE_ES")
                    .arg(nombre(campoId), nombre(tabla), nombre(campoTexto)),
                {texto});
            leida = true;
        }))
        return resultado;
    if (!leida) return resultado;  // the controller went on past the failed read: nothing found out
    if (!fila) return -1;
    p.ejecutar([&] { resultado = conv::toNumber(fila->value(0)); });
    return resultado;
}

QString hallarDescripcion(const QString& procedimiento, SqlFijo campoTexto, SqlFijo tabla, SqlFijo campoId,
                          double id) {
    Procedimiento p(procedimiento, kObjeto);
    p.paso = 1;
    QString resultado = QLatin1String("");
    std::optional<db::Row> fila;
    if (!p.ejecutar([&] {
            fila = BaseFinca().firstRow(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(nombre(campoTexto), nombre(tabla), nombre(campoId)),
                {id});
        }))
        return resultado;
    if (!fila) return resultado;
    p.ejecutar([&] { resultado = aTexto(fila->value(0)); });
    return resultado;
}

}  // namespace

double HallarIdTipo(SqlFijo campoId, SqlFijo tabla, SqlFijo campoTexto, const QString& texto) {
    return hallarId(QStringLiteral("HallarIdTipo"), campoId, tabla, campoTexto, texto);
}
double HallarIdTipoDBFinca(SqlFijo campoId, SqlFijo tabla, SqlFijo campoTexto, const QString& texto) {
    return hallarId(QStringLiteral("HallarIdTipoDBFinca"), campoId, tabla, campoTexto, texto);
}
QString HallarDescripcion(SqlFijo campoTexto, SqlFijo tabla, SqlFijo campoId, double id) {
    return hallarDescripcion(QStringLiteral("HallarDescripcion"), campoTexto, tabla, campoId, id);
}
QString HallarDescripcionDBFinca(SqlFijo campoTexto, SqlFijo tabla, SqlFijo campoId, double id) {
    return hallarDescripcion(QStringLiteral("HallarDescripcionDBFinca"), campoTexto, tabla, campoId, id);
}

// ---- The deletion log ----

namespace {

const basSincronizador::TablaSincronizada& tablaDelCodigo(qint32 codigo) {
    const auto* t = basSincronizador::BuscarTabla(codigo);
    if (!t)
        throw Error(nerr::InvalidCall,
                    QStringLiteral("El código %1 no corresponde a ninguna tabla sincronizada").arg(codigo));
    return *t;
}

void exigirCondicion(SqlFijo condicion) {
    if (condicion.texto().trimmed().isEmpty())
        throw Error(nerr::InvalidCall, QStringLiteral("Falta la condición de los registros eliminados"));
}

const QString kInsertarUno = QStringLiteral(
    "INSERT INTO RegistroEliminado (NombreTabla, FechaModificacion, GuidRegistro) VALUES (?, now(), ?)");

}  // namespace

void EscribirRegistroEliminado(db::Database& db, qint32 codigo, const QString& guid) {
    const auto& t = tablaDelCodigo(codigo);
    db.exec(kInsertarUno, {QString::fromLatin1(t.nombre), guid});
}

int EscribirRegistrosEliminados(db::Database& db, qint32 codigo, SqlFijo columnaGuid, SqlFijo condicion,
                                const db::Params& valores) {
    const auto& t = tablaDelCodigo(codigo);
    exigirCondicion(condicion);
    db::Params p;
    p.add(QString::fromLatin1(t.nombre));
    for (const QVariant& v : valores.positional()) p.add(v);
    for (const auto& [n, v] : valores.named()) p.set(n, v);
    return db.exec(QStringLiteral("INSERT INTO RegistroEliminado (NombreTabla, FechaModificacion, GuidRegistro) "
                                  "SELECT ?, now(), %1 FROM %2 WHERE %3")
                       .arg(nombre(columnaGuid), db::Database::quoteIdentifier(QString::fromLatin1(t.tablaLocal)),
                            condicion.texto()),
                   p);
}

int EliminarRegistrando(db::Database& db, qint32 codigo, SqlFijo columnaGuid, SqlFijo condicion,
                        const db::Params& valores) {
    const auto& t = tablaDelCodigo(codigo);
    exigirCondicion(condicion);
    db::Transaction tr = db.transaction();
    EscribirRegistrosEliminados(db, codigo, columnaGuid, condicion, valores);
    const int n = db.exec(QStringLiteral("DELETE FROM %1 WHERE %2")
                              .arg(db::Database::quoteIdentifier(QString::fromLatin1(t.tablaLocal)), condicion.texto()),
                          valores);
    tr.commit();
    return n;
}

bool RegistrarEliminado(qint32 codigo, const QString& guid) {
    try {
        BaseFinca().exec(kInsertarUno, {basSincronizador::ObtenerNombreTabla(codigo), guid});
        return true;
    } catch (...) {
        return false;
    }
}

bool RegistrarEliminadoDao(qint32 codigo, const QString& guid, std::shared_ptr<db::Database>& db) {
    try {
        if (!db) db = g_dbFinca;
        if (!db || !db->isOpen()) return false;
        db->exec(kInsertarUno, {basSincronizador::ObtenerNombreTabla(codigo), guid});
        return true;
    } catch (...) {
        return false;
    }
}

bool RegistrarEliminadosConsulta(qint32 codigo, SqlFijo columnaGuid, SqlFijo condicion, const db::Params& valores,
                                 const std::shared_ptr<db::Database>& db) {
    try {
        if (!db || !db->isOpen()) return false;
        EscribirRegistrosEliminados(*db, codigo, columnaGuid, condicion, valores);
        return true;
    } catch (...) {
        return false;
    }
}

// ---- Greatest common divisor ----

double MaximoComunDivisorArreglo(const std::vector<std::vector<QVariant>>& arreglo) {
    Procedimiento p(QStringLiteral("MaximoComunDivisorArreglo"), kObjeto);
    p.paso = 1;
    const auto celda = [&](std::size_t fila, std::size_t col) -> const QVariant& {
        if (col >= arreglo[fila].size())
            throw Error(9, QStringLiteral("Subíndice fuera del intervalo"));
        return arreglo[fila][col];
    };
    const auto vacio = [](const QVariant& v) {
        return !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
    };
    const auto numero = [&](const QVariant& v) { return vacio(v) ? 0.0 : conv::toNumber(v); };

    std::vector<double> valores;
    for (std::size_t i = 0; i < arreglo.size(); ++i) {
        if (!p.ejecutar([&] {
                const QVariant& c2 = celda(i, 2);
                if (vacio(c2) || numero(c2) == 0) return;
                const double a = numero(c2);
                const double b = numero(celda(i, 3));
                valores.push_back(a);
                valores.push_back(b);
            }))
            return 0;
    }

    double m = valores.empty() ? 0 : valores.front();
    for (std::size_t i = 1; i < valores.size(); ++i)
        if (valores[i] > 0 && valores[i] < m) m = valores[i];
    if (m <= 0) return m;

    // At m of 1 or less every remainder is below 1, so the search always ends.
    for (;;) {
        bool divideTodos = true;
        for (double v : valores) {
            const double q = v / m;
            if (std::floor((q - std::floor(q)) * m) != 0) {
                divideTodos = false;
                break;
            }
        }
        if (divideTodos) return m;
        m -= 1;
    }
}

}  // namespace corv::basFunciones
