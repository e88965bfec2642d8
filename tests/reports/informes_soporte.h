#pragma once
// A farm for the report engine's tests: the run state reset, helpers that record animals
// and their events, and a script that drives the modal dialogs a launcher opens in turn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <functional>
#include <ostream>
#include <memory>
#include <vector>

#include "comun/Globales.h"
#include "comun/ParametrosInforme.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

// Readable failures for Qt's text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace corv::test {

inline QDate D(const char* iso) { return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate); }

class InformesTest : public FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        g_parametrosInforme = ParametrosInforme{};
        db().exec("DROP TABLE IF EXISTS Filtro");
        db().exec("CREATE TABLE Filtro ([Subsistema] TEXT (255), [Item] TEXT (255), [Tipo] BYTE, [Valor] TEXT (255))");
    }
    void TearDown() override {
        g_parametrosInforme = ParametrosInforme{};
        g_dbFinca.reset();
    }

    // An animal on the farm since `ingreso` (and until `salida`, when given).
    void animal(qint32 id, const QString& nombre, bool hembra, const QVariant& nacimiento, const QDate& ingreso,
                const QDate& salida = {}) {
        db().exec("INSERT INTO Animales (IDAnimal, Nombre, Sexo, Nacimiento, FechaIngresoGranja, Fechadesalida) "
                  "VALUES (?, ?, ?, ?, ?, ?)",
                  {id, nombre, hembra, nacimiento, ingreso, conv_fecha(salida)});
    }
    void parto(qint32 id, int numero, const QVariant& fecha) {
        db().exec("INSERT INTO Partos (IDAnimal, IDParto, Fecha) VALUES (?, ?, ?)", {id, numero, fecha});
    }
    void criterio(const char* subsistema, const char* item, int tipo, const QString& valor) {
        db().exec("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES (?, ?, ?, ?)",
                  {QString::fromUtf8(subsistema), QString::fromUtf8(item), tipo, valor});
    }
    std::vector<qint32> ids(const QString& sql, const db::Params& v = {}) {
        std::vector<qint32> r;
        auto q = db().query(sql, v);
        while (q.next()) r.push_back(q.value(0).toInt());
        return r;
    }
    static QVariant conv_fecha(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

    static QString leer(const QString& ruta) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }
};

// Acts on the modal dialogs a call opens, one step per dialog, in order: each step runs
// once its dialog is up. A step left unused, or a dialog no step expects, fails the test
// (the dialog is then closed).
class Guion {
public:
    using Paso = std::function<void(QWidget*)>;
    explicit Guion(std::vector<Paso> pasos) : pasos_(std::move(pasos)) { programar(); }
    ~Guion() {
        EXPECT_EQ(siguiente_, pasos_.size()) << "dialogs not shown";
        if (timer_) timer_->stop();
    }

private:
    void programar() {
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(0);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] {
            QWidget* activo = QApplication::activeModalWidget();
            if (!activo || activo->property("_guion").toBool()) return;
            activo->setProperty("_guion", true);
            if (siguiente_ >= pasos_.size()) {
                ADD_FAILURE() << "unexpected dialog " << activo->metaObject()->className();
                if (auto* d = qobject_cast<QDialog*>(activo)) d->reject();
                return;
            }
            pasos_[siguiente_++](activo);
            if (auto* d = qobject_cast<QDialog*>(activo); d && d->isVisible()) d->reject();
        });
        timer_->start();
    }
    std::vector<Paso> pasos_;
    size_t siguiente_ = 0;
    std::unique_ptr<QTimer> timer_;
};

// A step for a dialog of a known class.
template <class Dlg>
Guion::Paso en(std::function<void(Dlg&)> f) {
    return [f](QWidget* w) {
        auto* d = dynamic_cast<Dlg*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        f(*d);
    };
}

}  // namespace corv::test
