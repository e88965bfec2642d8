#pragma once
// A farm file open in a shown main window with its ribbon in the "Normal" state, as the
// commands find it after a farm is opened; and stand-in windows that the window registry
// hands out for subsystems the program does not have yet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/cinta.h"
#include "app/frmPrincipal.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "comun/basDatos_ventanas.h"
#include "comun/basPasswords.h"
#include "entry/frmDatos.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/paths.h"
#include "platform/ribbon/ribbon.h"
#include "platform/settings/settings.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

namespace corv::test {

// A window of a later subsystem. It counts its loads, and while it is loaded holds the
// "port" of its family: a second holder at the same time is a conflict.
class VentanaFalsa : public QWidget {
public:
    explicit VentanaFalsa(const QString& nombre, QString* puerto = nullptr, int* conflictos = nullptr)
        : puerto_(puerto), conflictos_(conflictos) {
        setObjectName(nombre);
        ++cargas()[nombre];
        if (puerto_) {
            if (!puerto_->isEmpty() && conflictos_) ++*conflictos_;
            *puerto_ = nombre;
        }
    }
    ~VentanaFalsa() override { liberar(); }

    static QMap<QString, int>& cargas() {
        static QMap<QString, int> c;
        return c;
    }
    bool rehusarCierre = false;
    bool cerrarAlMostrar = false;  // a modal one closes as soon as it is up
    QVariantMap vistoAlMostrar;    // its public settings when it was shown

protected:
    void showEvent(QShowEvent* e) override {
        for (const QByteArray& n : dynamicPropertyNames())
            if (!n.startsWith("_")) vistoAlMostrar.insert(QString::fromLatin1(n), property(n));
        vistos().insert(objectName(), vistoAlMostrar);
        modales().insert(objectName(), isModal() || windowModality() != Qt::NonModal);
        if (cerrarAlMostrar) QTimer::singleShot(0, this, [this] { close(); });
        QWidget::showEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (rehusarCierre) {
            e->ignore();
            return;
        }
        liberar();
        e->accept();
    }

public:
    static QMap<QString, QVariantMap>& vistos() {
        static QMap<QString, QVariantMap> v;
        return v;
    }
    static QMap<QString, bool>& modales() {
        static QMap<QString, bool> m;
        return m;
    }

private:
    void liberar() {
        if (puerto_ && *puerto_ == objectName()) puerto_->clear();
        puerto_ = nullptr;
    }
    QString* puerto_;
    int* conflictos_;
};

class LanzadoresTest : public FarmTest {
protected:
    void SetUp() override {
        anterior_ = paths::configDir();
        paths::setConfigDir(dir_.path());
        settings::reload();
        g_iRol = 0;
        g_iPerfilAsociacion = 0;
        g_iTipoDispositivo = 1;
        g_estadoAnimal.reiniciar();
        VentanaFalsa::cargas().clear();
        VentanaFalsa::vistos().clear();
        VentanaFalsa::modales().clear();
        principal = std::make_unique<frmPrincipal>();
        principal->MDIForm_Load();
        principal->show();
        g_dbFinca = farm.db();
        EstadoMenus(QStringLiteral("Normal"));
        cinta = cinta::ObtenerCinta();
        ASSERT_NE(cinta, nullptr);
    }
    void TearDown() override {
        if (frmDatos* d = frmDatos::Cargado()) d->grdDatos.cancelRowEdit();
        for (QMdiSubWindow* s : principal->mdi()->subWindowList()) {
            if (auto* f = dynamic_cast<VentanaFalsa*>(s->widget())) f->rehusarCierre = false;
            delete s;
        }
        ventanas::olvidarTodas();
        principal.reset();
        g_dbFinca.reset();
        g_estadoAnimal.reiniciar();
        paths::setConfigDir(anterior_);
        settings::reload();
    }

    // Registers a stand-in under the name.
    void registrarFalsa(const QString& nombre, QString* puerto = nullptr, int* conflictos = nullptr,
                        bool cerrarAlMostrar = false) {
        ventanas::registrar(nombre, [=] {
            auto* v = new VentanaFalsa(nombre, puerto, conflictos);
            v->cerrarAlMostrar = cerrarAlMostrar;
            return v;
        });
    }
    bool abierta(const QString& nombre) { return ventanas::buscar(nombre) != nullptr; }
    // The active window of the main window's area (the one in front).
    QWidget* alFrente() {
        QMdiSubWindow* s = principal->mdi()->activeSubWindow();
        return s ? s->widget() : nullptr;
    }
    // The accounting password, stored as an older file keeps it (the gate hashes it).
    void claveContabilidad(const QString& clave) {
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('PasswordContabilidad', ?)", {clave});
    }
    // Acts on the modal dialog of the password gate once it is up.
    template <typename Dlg>
    static void alMostrar(std::function<void(Dlg*)> accion) {
        QTimer::singleShot(0, [accion] {
            auto* d = dynamic_cast<Dlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            accion(d);
            if (d->isVisible()) static_cast<QDialog*>(d)->reject();
        });
    }

    QTemporaryDir dir_;
    QString anterior_;
    std::unique_ptr<frmPrincipal> principal;
    ribbon::Ribbon* cinta = nullptr;
};

}  // namespace corv::test
