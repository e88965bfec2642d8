// The users list of the recording login, end to end: the ribbon's command behind the
// accounting password, the data-entry grid on the kind "Usuarios", the password dialog
// and the login that accepts the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <functional>

#include "app/cinta.h"
#include "comun/CLoginInterno.h"
#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basPasswords.h"
#include "app/frmConfirmarPassword.h"
#include "app/frmPrincipal.h"
#include "entry/frmDatos.h"
#include "platform/password/password.h"
#include "platform/ribbon/ribbon.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
using corv::test::ScopedPrompter;
namespace vb = corv::ui;

namespace {

constexpr const char* kClaveConta = "Conta#2024";

class UsuariosKardexTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
        principal = std::make_unique<frmPrincipal>();
        // The accounting password, defined as the program does.
        frmCrearClave conta;
        conta.iTipoPassword = 1;
        conta.Form_Load();
        conta.txtPassword->setText(kClaveConta);
        conta.txtConfirmacionPassword->setText(kClaveConta);
        conta.cmdAceptar_Click();
        ASSERT_TRUE(conta.bAceptar);
    }
    void TearDown() override {
        if (frmDatos* d = frmDatos::Cargado()) {
            d->grdDatos.cancelRowEdit();
            delete d;
        }
        principal.reset();
        CParametrosVarios::NullInstancia();
        g_dbFinca.reset();
    }

    // Acts on the next modal dialog once it is up; a dialog left open is rejected.
    template <typename Dlg>
    void alMostrar(std::function<void(Dlg*)> accion) {
        QTimer::singleShot(0, [accion] {
            QWidget* activo = QApplication::activeModalWidget();
            auto* d = dynamic_cast<Dlg*>(activo);
            EXPECT_NE(d, nullptr) << (activo ? activo->metaObject()->className() : "no dialog");
            if (d) accion(d);
            if (auto* q = qobject_cast<QDialog*>(activo); q && q->isVisible()) q->reject();
        });
    }
    // Within its scope, a modal dialog that opens is a failure (and is closed).
    struct SinDialogo {
        QTimer t;
        SinDialogo() {
            t.setSingleShot(true);
            QObject::connect(&t, &QTimer::timeout, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    ADD_FAILURE() << "unexpected dialog " << d->metaObject()->className();
                    d->reject();
                }
            });
            t.start(0);
        }
    };
    // The accounting gate answered with the right password.
    void darClaveConta() {
        alMostrar<frmAutenticar>([](frmAutenticar* d) {
            d->txtPassword->setText(kClaveConta);
            d->cmdAceptar_Click();
        });
    }

    // Types a new row at the foot of the grid and leaves it (the grid writes it).
    static void escribirNueva(grid::DataGrid& g, const QString& usuario, const QString& nombre) {
        ASSERT_TRUE(g.setCurrentCell(g.displayRowCount() - 1, 1));
        if (!usuario.isEmpty()) {
            ASSERT_TRUE(g.editCell(1, usuario));
        }
        if (!nombre.isEmpty()) {
            ASSERT_TRUE(g.editCell(2, nombre));
        }
        if (usuario.isEmpty() && nombre.isEmpty()) {
            // A row started but never changed is dropped: give it a change and undo it.
            ASSERT_TRUE(g.editCell(1, QStringLiteral("x")));
            ASSERT_TRUE(g.editCell(1, QString()));
        }
    }
    // The grid's row of a login name, or -1.
    static int filaDe(const grid::DataGrid& g, const QString& usuario) {
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.cellValue(r, 1).toString() == usuario) return r;
        return -1;
    }
    qint64 usuarios() { return db().scalar("SELECT COUNT(*) FROM USUARIO").toLongLong(); }

    std::unique_ptr<frmPrincipal> principal;
};

TEST_F(UsuariosKardexTest, TheRibbonOpensTheUsersGridOnlyWithTheAccountingPassword) {
    g_iRol = 0;
    cinta::CrearCintaOpciones();
    EstadoMenus(QStringLiteral("Normal"));
    ribbon::Ribbon* r = cinta::ObtenerCinta();
    ASSERT_NE(r, nullptr);
    // Tabs in order, the item under its split button in "Procesos Contables".
    QStringList tabs;
    for (ribbon::Tab* t : r->tabs()) tabs << t->caption();
    EXPECT_EQ(tabs.indexOf("Administración") + 1, tabs.indexOf("Herramientas"));
    EXPECT_EQ(tabs.indexOf("Población"), 5);
    EXPECT_EQ(tabs.indexOf("Administración"), 10);
    ribbon::Tab* admin = r->tab(111);
    ASSERT_NE(admin, nullptr);
    ASSERT_NE(admin->group(179), nullptr);
    EXPECT_EQ(admin->group(179)->caption(), "Procesos Contables");
    ribbon::Control* split = admin->group(179)->control(1325);
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->caption(), "Activos biológicos");
    ASSERT_EQ(split->items().size(), 5);
    EXPECT_EQ(split->items()[3]->id(), 1347);
    EXPECT_EQ(split->items()[3]->caption(), "Usuarios Kárdex");
    EXPECT_FALSE(cinta::accionDe(1325));  // the split button's own part runs nothing

    // A wrong password, then Cancel: no window, nothing remembered.
    alMostrar<frmAutenticar>([](frmAutenticar* d) {
        ScopedPrompter sp;
        sp->expectMsgBox(vb::vbOK, "Clave no válida.");
        d->txtPassword->setText("conta#2024");  // letter case counts
        d->cmdAceptar_Click();
        d->cmdCancelar_Click();
    });
    ASSERT_TRUE(r->execute(1347));
    EXPECT_EQ(frmDatos::Cargado(), nullptr);
    EXPECT_FALSE(principal->bAutenticadoContabilidad);

    darClaveConta();
    ASSERT_TRUE(r->execute(1347));
    frmDatos* d = frmDatos::Cargado();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(principal->bAutenticadoContabilidad);
    ASSERT_EQ(d->tabDatos->count(), 1);
    EXPECT_EQ(d->tabDatos->tabText(0), "Usuarios Kárdex");
    EXPECT_EQ(d->ClaveActual(), "Usuarios");
    EXPECT_EQ(d->windowTitle(), "Entrada de datos");

    // The layout: fields and the button column by position.
    const grid::DataGrid& g = d->grdDatos;
    ASSERT_EQ(g.columnCount(), 6);
    const char* campos[] = {"IDUsuario", "Usuario", "Nombre", "", "Modificado", "GuidUsuario"};
    const bool visibles[] = {false, true, true, true, false, false};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.column(i).fieldName(), campos[i]) << i;
        EXPECT_EQ(g.column(i).isVisible(), visibles[i]) << i;
    }
    EXPECT_EQ(g.column(3).caption(), "Contraseña");
    EXPECT_TRUE(g.column(3).hasButton());
    EXPECT_TRUE(g.column(3).isLocked());
    EXPECT_FALSE(g.column(1).isLocked());
    EXPECT_FALSE(g.column(2).isLocked());

    // Given once: the command opens the grid again without asking (no dialog is set up).
    d->tabDatos->setTabText(0, "otra");
    {
        SinDialogo guarda;
        principal->mnuDaContabilidadUsuariosKardex_Click();
    }
    EXPECT_EQ(frmDatos::Cargado(), d);
    EXPECT_EQ(d->tabDatos->tabText(0), "Usuarios Kárdex");
}

TEST_F(UsuariosKardexTest, ARowTypedInTheGridGetsAPasswordAndLogsIn) {
    darClaveConta();
    principal->mnuDaContabilidadUsuariosKardex_Click();
    frmDatos* d = frmDatos::Cargado();
    ASSERT_NE(d, nullptr);
    grid::DataGrid& g = d->grdDatos;
    ASSERT_EQ(g.rowCount(), 0);

    {
        ScopedPrompter sp;
        // Empty login and name: both messages, nothing stored, the row stays pending.
        sp->expectMsgBox(vb::vbOK, "Debe ingresar el usuario.\nDebe ingresar el nombre.\n");
        escribirNueva(g, {}, {});
        EXPECT_THROW(g.commitRow(), corv::Error);
        EXPECT_EQ(sp->prompts().back().flags, vb::vbOKOnly);
        EXPECT_EQ(usuarios(), 0);
        g.cancelRowEdit();

        // A name without login, then the missing login: stored.
        sp->expectMsgBox(vb::vbOK, "Debe ingresar el usuario.");
        escribirNueva(g, {}, "Ana María O'Neil");
        EXPECT_THROW(g.commitRow(), corv::Error);
        ASSERT_TRUE(g.editCell(1, "ana"));
        g.commitRow();
        EXPECT_EQ(usuarios(), 1);

        escribirNueva(g, "pedro", "Pedro Pérez");
        ASSERT_TRUE(g.setCurrentCell(0, 1));  // leaving the row writes it
        EXPECT_EQ(usuarios(), 2);

        // A login another row has, in any letter case: refused with the name as typed.
        sp->expectMsgBox(vb::vbOK, "El usuario PEDRO ya existe.");
        escribirNueva(g, "PEDRO", "Otro");
        EXPECT_THROW(g.commitRow(), corv::Error);
        g.cancelRowEdit();
        // Renaming a stored user to another's login is refused too; its own name is not.
        const int fAna = filaDe(g, "ana");
        ASSERT_GE(fAna, 0);
        ASSERT_TRUE(g.setCurrentCell(fAna, 1));
        sp->expectMsgBox(vb::vbOK, "El usuario Pedro ya existe.");
        ASSERT_TRUE(g.editCell(1, "Pedro"));
        EXPECT_THROW(g.commitRow(), corv::Error);
        g.cancelRowEdit();
        ASSERT_TRUE(g.editCell(2, "Ana M. O'Neil"));
        g.commitRow();
        EXPECT_EQ(sp->prompts().size(), 4u);
    }
    EXPECT_EQ(usuarios(), 2);
    auto ana = db().firstRow("SELECT * FROM USUARIO WHERE Usuario = 'ana'");
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->value("Nombre").toString(), "Ana M. O'Neil");
    EXPECT_FALSE(ana->value("Password").isValid());  // no password typed into the grid
    EXPECT_FALSE(ana->value("GuidUsuario").toString().isEmpty());

    // The button opens the password dialog for the row's user; Aceptar stores its hash.
    const int fPedro = filaDe(g, "pedro");
    ASSERT_GE(fPedro, 0);
    ASSERT_TRUE(g.setCurrentCell(fPedro, 3));
    QString etiqueta;
    alMostrar<frmConfirmarPassword>([&etiqueta](frmConfirmarPassword* dlg) {
        etiqueta = dlg->lblUsuario->text();
        ScopedPrompter sp;
        sp->expectMsgBox(vb::vbOK, "La contraseña ingresada no coincide con la confirmación.");
        dlg->txtContrasena->setText("Clave'9");
        dlg->txtContrasenaConfirmar->setText("clave'9");
        dlg->cmdAceptar_Click();
        sp->expectMsgBox(vb::vbOK, "Contraseña asignada satisfactoriamente para el usuario pedro");
        dlg->txtContrasenaConfirmar->setText("Clave'9");
        dlg->cmdAceptar_Click();
    });
    g.clickButton();
    EXPECT_EQ(etiqueta, "pedro");
    const QString guardada =
        db().scalar("SELECT Password FROM USUARIO WHERE Usuario = 'pedro'").toString();
    EXPECT_TRUE(password::esHash(guardada));

    // The recording login accepts that user and password, and nothing else.
    db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('UsuarioKardex', 'SI')");
    CParametrosVarios::NullInstancia();
    struct Caso {
        const char* usuario;
        const char* clave;
        bool acepta;
    };
    const Caso casos[] = {
        {"pedro", "Clave'9", true},
        {"PEDRO", "Clave'9", true},   // login names without letter case
        {"pedro", "clave'9", false},  // passwords with it
        {"pedro", "", false},
        {"ana", "", false},           // a user without password cannot log in
        {"nadie", "Clave'9", false},
    };
    for (const Caso& c : casos) {
        CLoginInterno login;
        login.Usuario = c.usuario;
        login.Password = c.clave;
        EXPECT_EQ(login.LoguearUsuario(), c.acepta) << c.usuario << "/" << c.clave;
    }
}

TEST_F(UsuariosKardexTest, TheButtonNeverGivesThePasswordToAnotherUser) {
    darClaveConta();
    principal->mnuDaContabilidadUsuariosKardex_Click();
    frmDatos* d = frmDatos::Cargado();
    ASSERT_NE(d, nullptr);
    grid::DataGrid& g = d->grdDatos;
    escribirNueva(g, "luis", "Luis");
    escribirNueva(g, "marta", "Marta");
    g.commitRow();
    ASSERT_EQ(usuarios(), 2);

    // "marta" renamed to "luis" but not stored: the button writes the row first, the check
    // refuses it, and no dialog opens (luis keeps no password).
    ASSERT_TRUE(g.setCurrentCell(filaDe(g, "marta"), 1));
    ASSERT_TRUE(g.editCell(1, "luis"));
    {
        ScopedPrompter sp;
        sp->expectMsgBox(vb::vbOK, "El usuario luis ya existe.");
        ASSERT_TRUE(g.setCol(3));
        SinDialogo guarda;
        g.clickButton();
    }
    EXPECT_FALSE(db().scalar("SELECT Password FROM USUARIO WHERE Usuario = 'luis'").isValid());
    g.cancelRowEdit();

    // On the add row, with nothing stored: the dialog refuses and creates no user.
    ASSERT_TRUE(g.setCurrentCell(g.displayRowCount() - 1, 3));
    alMostrar<frmConfirmarPassword>([](frmConfirmarPassword* dlg) {
        ScopedPrompter sp;
        sp->expectMsgBox(vb::vbOK, "Guarde primero el usuario");
        dlg->txtContrasena->setText("abc");
        dlg->txtContrasenaConfirmar->setText("abc");
        dlg->cmdAceptar_Click();
    });
    g.clickButton();
    EXPECT_EQ(usuarios(), 2);
}

TEST_F(UsuariosKardexTest, EditsStampModifiedAndDeletionsAreLogged) {
    darClaveConta();
    principal->mnuDaContabilidadUsuariosKardex_Click();
    frmDatos* d = frmDatos::Cargado();
    ASSERT_NE(d, nullptr);
    grid::DataGrid& g = d->grdDatos;
    escribirNueva(g, "rosa", "Rosa");
    escribirNueva(g, "beto", "Beto");
    g.commitRow();
    db().exec("UPDATE USUARIO SET Modificado = '2001-01-01 00:00:00'");
    d->tabDatos_Click();  // the kind switch reads the rows again, sorted by login
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cellValue(0, 1).toString(), "beto");

    ASSERT_TRUE(g.setCurrentCell(1, 2));
    ASSERT_TRUE(g.editCell(2, "Rosa Ríos"));
    g.commitRow();
    EXPECT_GT(db().scalar("SELECT Modificado FROM USUARIO WHERE Usuario = 'rosa'").toString(),
              QStringLiteral("2001-01-01 00:00:00"));
    EXPECT_EQ(db().scalar("SELECT Modificado FROM USUARIO WHERE Usuario = 'beto'").toString(),
              QStringLiteral("2001-01-01 00:00:00"));

    const QString guid = db().scalar("SELECT GuidUsuario FROM USUARIO WHERE Usuario = 'beto'").toString();
    ASSERT_TRUE(g.setCurrentCell(0, 1));
    ASSERT_TRUE(g.deleteRow());
    EXPECT_EQ(usuarios(), 1);
    auto log = db().firstRow("SELECT * FROM RegistroEliminado WHERE GuidRegistro = ?", {guid});
    ASSERT_TRUE(log);
    EXPECT_EQ(log->value("NombreTabla").toString(), "Usuario");
    EXPECT_TRUE(log->value("FechaModificacion").isValid());

    // A key with no layout leaves the grid without columns, and logs nothing on its own.
    d->LimpiarPestanas();
    d->AgregarPestana("usuarios", "x");  // keys compare exactly
    d->SeleccionarPestana(0);
    EXPECT_EQ(g.columnCount(), 0);
    EXPECT_FALSE(frmDatos::TieneDisposicion("usuarios"));
    EXPECT_TRUE(frmDatos::TieneDisposicion("Usuarios"));
}

TEST_F(UsuariosKardexTest, WithoutAFarmTheCommandDoesNothing) {
    g_dbFinca.reset();
    SinDialogo guarda;
    principal->mnuDaContabilidadUsuariosKardex_Click();  // no dialog, no window
    EXPECT_EQ(frmDatos::Cargado(), nullptr);
}

}  // namespace
