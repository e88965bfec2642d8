#include "comun/basInformes_mediana.h"

#include <algorithm>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/core/conv.h"

namespace corv::basInformes {
namespace {

const QString kModulo = QStringLiteral("basInformes");

void ejecutar(const QString& procedimiento, const QString& sql, const db::Params& valores = {}) {
    Procedimiento p(procedimiento, kModulo);
    p.paso = 1;
    p.ejecutar([&] { BaseFinca().exec(sql, valores); });
}

void cargar(const QString& procedimiento, const QString& sql) {
    Procedimiento p(procedimiento, kModulo);
    p.paso = 1;
    std::vector<double> valores;
    if (!p.ejecutar([&] {
            auto q = BaseFinca().query(sql);
            while (q.next()) {
                const QVariant v = q.value(0);
                if (v.isValid()) valores.push_back(v.toDouble());
            }
        }))
        return;
    g_rsMediana = std::move(valores);
}

}  // namespace

double Mediana(const std::vector<double>& ordenados) {
    const size_t n = ordenados.size();
    if (n == 0) return 0;
    if (n % 2 == 1) return ordenados[(n - 1) / 2];
    return (ordenados[n / 2 - 1] + ordenados[n / 2]) / 2;
}

double MedianaDe(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    return Mediana(valores);
}

void CrearTablasMediana() {
    Procedimiento p(QStringLiteral("CrearTablasMediana"), kModulo);
    p.paso = 1;
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        db.exec(QStringLiteral("DROP TABLE IF EXISTS tempMediana"));
        db.exec(QStringLiteral("DROP TABLE IF EXISTS tempMediana1"));
        db.exec(QStringLiteral("CREATE TABLE tempMediana (valor DOUBLE)"));
        db.exec(QStringLiteral("CREATE TABLE tempMediana1 (valor DOUBLE)"));
        t.commit();
    });
}

void BorrarTemporal() { ejecutar(QStringLiteral("BorrarTemporal"), QStringLiteral("DELETE FROM tempMediana")); }
void BorrarTemporal1() { ejecutar(QStringLiteral("BorrarTemporal1"), QStringLiteral("DELETE FROM tempMediana1")); }

void IngresarDatoMediana(double valor) {
    ejecutar(QStringLiteral("IngresarDatoMediana"), QStringLiteral("INSERT INTO tempMediana (valor) VALUES (?)"), {valor});
}

void IngresarDatoMediana1(double valor) {
    ejecutar(QStringLiteral("IngresarDatoMediana"), QStringLiteral("INSERT INTO tempMediana1 (valor) VALUES (?)"), {valor});
}

void CargarDatosMediana() {
    cargar(QStringLiteral("CargarDatosMediana"), QStringLiteral("SELECT valor FROM tempMediana ORDER BY valor"));
}

void CargarDatosMediana1() {
    cargar(QStringLiteral("CargarDatosMediana1"), QStringLiteral("SELECT valor FROM tempMediana1 ORDER BY valor"));
}

void DatoMultifinca(const QString& nombreCampo, const QVariant& valor) {
    Procedimiento p(QStringLiteral("DatoMultifinca"), kModulo);
    p.paso = 1;
    const QString texto = !valor.isValid()             ? QString()
                          : valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float
                              ? conv::numberToText(valor.toDouble())
                              : valor.toString();
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS MultifincaAciento (NomCampo TEXT(50), Valor TEXT(50))"));
        if (nombreCampo == QLatin1String("0") && texto == QLatin1String("0"))
            db.exec(QStringLiteral("DELETE FROM MultifincaAciento"));
        else
            db.exec(QStringLiteral("INSERT INTO MultifincaAciento (NomCampo, Valor) VALUES (?, ?)"), {nombreCampo, texto});
    });
}

}  // namespace corv::basInformes
