#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "app/RegistroVentanasApp.h"
#include "comun/CLoginInterno.h"
#include "comun/CParametrosVarios.h"
#include "comun/CUsuario.h"
#include "comun/Globales.h"
#include "app/frmConfirmarPassword.h"
#include "app/frmLoguinInterno.h"
#include "platform/password/password.h"
#include "platform/settings/settings.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"


using namespace corv;
using corv::test::ScopedPrompter;

namespace {

class UsuariosTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
        settings::remove(settings::kApp, QStringLiteral("Registro"), QStringLiteral("UsuarioUltimo"));
        auto compartido = basLoginInterno::LoginCompartido();
        compartido->Usuario.clear();
        compartido->Aceptar = false;
    }
    void TearDown() override {
        CParametrosVarios::NullInstancia();
        g_dbFinca.reset();
    }
    qint32 crear(const QString& usuario, const QString& nombre, const QString& clave = {}) {
        CUsuario u;
        u.Usuario = usuario;
        u.Nombre = nombre;
        u.Password = clave;
        EXPECT_TRUE(u.Guardar());
        return u.IDUsuario;
    }
    void exigirLogin(const QString& valor) {
        db().exec("DELETE FROM ParametrosVarios WHERE Nombre = 'UsuarioKardex'");
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES ('UsuarioKardex', ?)", {valor});
        CParametrosVarios::NullInstancia();
    }
    QString ultimo() { return settings::getText(settings::kApp, "Registro", "UsuarioUltimo"); }
};

TEST_F(UsuariosTest, SaveInsertsThenStampsAndHashesThePassword) {
    const qint32 id = crear("o'brien", "Juan O'Brien", "Clave'1");
    ASSERT_GT(id, 0);
    auto fila = db().firstRow("SELECT * FROM USUARIO WHERE IDUsuario = ?", {id});
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value("Usuario").toString(), "o'brien");
    EXPECT_EQ(fila->value("Nombre").toString(), "Juan O'Brien");
    EXPECT_TRUE(fila->value("Modificado").isValid());
    EXPECT_FALSE(fila->value("GuidUsuario").toString().isEmpty());
    const QString almacenado = fila->value("Password").toString();
    EXPECT_TRUE(password::esHash(almacenado));
    EXPECT_FALSE(almacenado.contains("Clave'1"));

    // Loaded and saved again, the stored hash is kept as it is.
    CUsuario u;
    u.Init(id);
    EXPECT_EQ(u.Usuario, "o'brien");
    u.Nombre = "Otro";
    ASSERT_TRUE(u.Guardar());
    EXPECT_EQ(db().scalar("SELECT Password FROM USUARIO WHERE IDUsuario = ?", {id}).toString(), almacenado);

    // A user without a password is stored with none.
    const qint32 sinClave = crear("ana", "Ana");
    EXPECT_FALSE(db().scalar("SELECT Password FROM USUARIO WHERE IDUsuario = ?", {sinClave}).isValid());
}

TEST_F(UsuariosTest, LookupsByLoginNameIgnoreCase) {
    const qint32 id = crear("Pedro", "Pedro Pérez");
    EXPECT_EQ(CUsuario().ObtenerIdUsuario("PEDRO"), id);
    EXPECT_EQ(CUsuario().ObtenerIdUsuario("nadie"), -1);
    CUsuario u;
    u.ObtenerPorUsuario("pedro");
    EXPECT_EQ(u.IDUsuario, id);
    EXPECT_EQ(u.Nombre, "Pedro Pérez");
    CUsuario vacio;
    vacio.ObtenerPorUsuario("nadie");
    EXPECT_EQ(vacio.IDUsuario, 0);
    EXPECT_EQ(vacio.Usuario, "");
}

TEST_F(UsuariosTest, GridRowValidation) {
    const qint32 pedro = crear("Pedro", "Pedro Pérez");
    crear("ana", "Ana");
    struct Caso {
        qint32 id;
        const char* usuario;
        const char* nombre;
        const char* esperado;
    };
    const Caso casos[] = {
        {0, "", "", "Debe ingresar el usuario.\nDebe ingresar el nombre.\n"},
        {pedro, "Pedro", "Pedro P.", ""},                      // keeps its own name
        {pedro, "ANA", "Pedro", "El usuario ANA ya existe.\n"},  // takes another's
        {0, "pedro", "Otro", "El usuario pedro ya existe.\n"},
        {0, "luis", "", "Debe ingresar el nombre.\n"},
        {0, "luis", "Luis", ""},
        {0, " ", " ", ""},  // not trimmed
    };
    for (const Caso& c : casos)
        EXPECT_EQ(basUsuario::ValidarGridUsuario(c.id, c.usuario, c.nombre), QString::fromUtf8(c.esperado))
            << c.usuario;
}

TEST_F(UsuariosTest, LoginChecksNameWithoutCaseAndPasswordWithCase) {
    const qint32 id = crear("Pedro", "Pedro", "Secreta");
    CUsuario u;
    EXPECT_TRUE(u.ValidarUsuario("PEDRO", "Secreta"));
    EXPECT_EQ(u.IDUsuario, id);
    EXPECT_FALSE(CUsuario().ValidarUsuario("Pedro", "secreta"));
    EXPECT_FALSE(CUsuario().ValidarUsuario("Pedro", ""));
    EXPECT_FALSE(CUsuario().ValidarUsuario("Pablo", "Secreta"));
    // A user without a password cannot log in.
    crear("ana", "Ana");
    EXPECT_FALSE(CUsuario().ValidarUsuario("ana", ""));
}

TEST_F(UsuariosTest, PasswordInClearIsReplacedByItsHashOnceMatched) {
    db().exec("INSERT INTO USUARIO (Usuario, Password, Nombre) VALUES ('viejo', 'Antigua', 'Viejo')");
    EXPECT_FALSE(CUsuario().ValidarUsuario("viejo", "antigua"));
    EXPECT_EQ(db().scalar("SELECT Password FROM USUARIO WHERE Usuario = 'viejo'").toString(), "Antigua");
    CUsuario u;
    EXPECT_TRUE(u.ValidarUsuario("viejo", "Antigua"));
    EXPECT_EQ(u.Nombre, "Viejo");
    const QString almacenado = db().scalar("SELECT Password FROM USUARIO WHERE Usuario = 'viejo'").toString();
    EXPECT_TRUE(password::esHash(almacenado));
    EXPECT_TRUE(CUsuario().ValidarUsuario("viejo", "Antigua"));
}

// ---- The password dialog ---------------------------------------------------------

TEST_F(UsuariosTest, PasswordDialogChecksItsBoxes) {
    frmConfirmarPassword f;
    struct Caso {
        const char* clave;
        const char* confirmacion;
        const char* esperado;
    };
    const Caso casos[] = {
        {"", "", "Debe ingresar la contraseña.\nDebe confirmar la contraseña.\n"},
        {"abc", "", "Debe confirmar la contraseña.\n"},
        {"abc", "ABC",
         "La contraseña ingresada no coincide con la confirmación. Por favor ingréselas de nuevo.\n"},
        {"abc", "abc", ""},
    };
    for (const Caso& c : casos) {
        f.txtContrasena->setText(QString::fromUtf8(c.clave));
        f.txtContrasenaConfirmar->setText(QString::fromUtf8(c.confirmacion));
        EXPECT_EQ(f.ValidarFormulario(), QString::fromUtf8(c.esperado));
    }
    // A failed check shows the text and keeps the boxes.
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, "no coincide");
    f.txtContrasena->setText("abc");
    f.txtContrasenaConfirmar->setText("abd");
    f.cmdAceptar_Click();
    EXPECT_EQ(f.txtContrasena->text(), "abc");
    EXPECT_EQ(crear("x", "X") > 0, true);
    EXPECT_FALSE(db().scalar("SELECT Password FROM USUARIO WHERE Usuario = 'x'").isValid());
}

TEST_F(UsuariosTest, PasswordDialogShowsItsCaptionHeadingAndUserLabel) {
    frmConfirmarPassword f;
    f.Usuario = QStringLiteral("ana");
    f.Form_Activate();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Confirmar contraseña"));
    QLabel* titulo = nullptr;
    QLabel* etiqueta = nullptr;
    for (QLabel* l : f.findChildren<QLabel*>()) {
        if (l->text() == QStringLiteral("Contraseñas de usuario")) titulo = l;
        if (l->text() == QStringLiteral("Usuario")) etiqueta = l;
    }
    ASSERT_NE(titulo, nullptr);
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(f.lblUsuario->text(), QStringLiteral("ana"));
    // "Usuario" stands beside the user's name: same row, just before it.
    auto* grid = qobject_cast<QGridLayout*>(f.layout());
    ASSERT_NE(grid, nullptr);
    int fe, ce, fu, cu, rs, cs;
    grid->getItemPosition(grid->indexOf(etiqueta), &fe, &ce, &rs, &cs);
    grid->getItemPosition(grid->indexOf(f.lblUsuario), &fu, &cu, &rs, &cs);
    EXPECT_EQ(fe, fu);
    EXPECT_EQ(ce + 1, cu);
    int ft, ct;
    grid->getItemPosition(grid->indexOf(titulo), &ft, &ct, &rs, &cs);
    EXPECT_LT(ft, fe);  // the heading comes first
}

TEST_F(UsuariosTest, PasswordDialogSetsTheUsersPassword) {
    const qint32 id = crear("Pedro", "Pedro Pérez");
    frmConfirmarPassword f;
    f.Usuario = "Pedro";
    f.txtContrasena->setText("Nueva'1");
    f.txtContrasenaConfirmar->setText("Nueva'1");
    ScopedPrompter sp;
    sp->expectMsgBox(ui::vbOK, "Contraseña asignada satisfactoriamente para el usuario Pedro");
    f.cmdAceptar_Click();
    EXPECT_TRUE(password::esHash(db().scalar("SELECT Password FROM USUARIO WHERE IDUsuario = ?", {id}).toString()));
    EXPECT_TRUE(CUsuario().ValidarUsuario("pedro", "Nueva'1"));
    EXPECT_EQ(db().scalar("SELECT Nombre FROM USUARIO WHERE IDUsuario = ?", {id}).toString(), "Pedro Pérez");
}

TEST_F(UsuariosTest, PasswordDialogOnAnUnsavedRowAddsNoUser) {
    for (const char* nombre : {"", "todaviaNo"}) {
        frmConfirmarPassword f;
        f.Usuario = nombre;
        f.txtContrasena->setText("abc");
        f.txtContrasenaConfirmar->setText("abc");
        ScopedPrompter sp;
        sp->expectMsgBox(ui::vbOK, "Guarde primero el usuario");
        f.cmdAceptar_Click();
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM USUARIO").toInt(), 0);
}

// ---- The recording login -----------------------------------------------------------

TEST_F(UsuariosTest, LoginNotRequiredUnlessParameterIsExactlySI) {
    for (const char* valor : {"NO", "", "si"}) {
        exigirLogin(valor);
        auto login = std::make_shared<CLoginInterno>();
        auto original = login;
        EXPECT_TRUE(basLoginInterno::ValidarLoginInterno(login)) << valor;
        EXPECT_EQ(login, original);
        EXPECT_EQ(login->Usuario, "");
        CLoginInterno directo;
        EXPECT_TRUE(directo.LoguearUsuario());
        EXPECT_TRUE(directo.Aceptar);
    }
    EXPECT_EQ(ultimo(), "");
}

TEST_F(UsuariosTest, DirectLoginWithOwnBoxes) {
    exigirLogin("SI");
    crear("Pedro", "Pedro", "Secreta");
    CLoginInterno l;
    l.Usuario = "pedro";
    l.Password = "mala";
    EXPECT_FALSE(l.LoguearUsuario());
    EXPECT_FALSE(l.Aceptar);
    EXPECT_EQ(ultimo(), "");
    l.Password = "Secreta";
    EXPECT_TRUE(l.LoguearUsuario());
    EXPECT_TRUE(l.Aceptar);
    EXPECT_EQ(ultimo(), "pedro");
    EXPECT_EQ(l.UsuarioUltimo(), "pedro");
}

TEST_F(UsuariosTest, EmptyUserListRefusesEveryAttempt) {
    exigirLogin("SI");
    CLoginInterno l;
    l.Usuario = "";
    l.Password = "";
    EXPECT_FALSE(l.LoguearUsuario());
    l.Usuario = "admin";
    l.Password = "admin";
    EXPECT_FALSE(l.LoguearUsuario());
}

// Answers the dialog shown by ValidarLoginInterno once its event loop runs.
void responderDialogo(const QString& clave, bool cancelar, QString* usuarioOfrecido = nullptr) {
    QTimer::singleShot(0, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<frmLoguinInterno*>(w);
            if (!f || !f->isVisible()) continue;
            if (usuarioOfrecido) *usuarioOfrecido = f->txtUsuario->text();
            if (cancelar) {
                f->cmdCancelar_Click();
            } else {
                f->txtPassword->setText(clave);
                f->cmdAceptar_Click();
            }
            return;
        }
        ADD_FAILURE() << "the login dialog was not shown";
    });
}

TEST_F(UsuariosTest, DialogLoginIsSharedAndAskedOncePerWindow) {
    // The login dialog is the program's, opened through the window registry.
    corv::app::registrarVentanas();
    exigirLogin("SI");
    crear("Pedro", "Pedro", "Secreta");
    settings::saveText(settings::kApp, "Registro", "UsuarioUltimo", "PEDRO");

    auto ventanaA = std::make_shared<CLoginInterno>();
    QString ofrecido;
    responderDialogo("Secreta", false, &ofrecido);
    EXPECT_TRUE(basLoginInterno::ValidarLoginInterno(ventanaA));
    EXPECT_EQ(ofrecido, "PEDRO");
    EXPECT_EQ(ventanaA, basLoginInterno::LoginCompartido());
    EXPECT_EQ(ventanaA->Usuario, "PEDRO");
    EXPECT_TRUE(ventanaA->Password.isEmpty());
    // The same window records again without the dialog.
    EXPECT_TRUE(basLoginInterno::ValidarLoginInterno(ventanaA));

    // Another window still asks once; its cancel makes the first ask again too.
    auto ventanaB = std::make_shared<CLoginInterno>();
    responderDialogo({}, true);
    EXPECT_FALSE(basLoginInterno::ValidarLoginInterno(ventanaB));
    EXPECT_FALSE(ventanaA->Aceptar);

    // A wrong password closes the dialog, refuses, and leaves the last user alone.
    responderDialogo("secreta", false);
    EXPECT_FALSE(basLoginInterno::ValidarLoginInterno(ventanaA));
    EXPECT_EQ(ultimo(), "PEDRO");
}

TEST_F(UsuariosTest, LoginDialogHandlers) {
    exigirLogin("SI");
    crear("Pedro", "Pedro", "Secreta");
    frmLoguinInterno f;
    f.Form_Load();
    EXPECT_EQ(f.txtUsuario->text(), "");
    EXPECT_EQ(f.txtPassword->echoMode(), QLineEdit::Password);
    f.txtUsuario->setText("pedro");
    f.txtPassword->setText("Secreta");
    f.cmdAceptar_Click();
    EXPECT_TRUE(f.LoginInterno()->Aceptar);
    EXPECT_EQ(f.LoginInterno()->Usuario, "pedro");
    EXPECT_EQ(ultimo(), "pedro");
    f.Form_Load();
    EXPECT_EQ(f.txtUsuario->text(), "pedro");
    EXPECT_EQ(f.txtPassword->text(), "");
    f.show();
    f.close();  // any close but "Aceptar" refuses
    EXPECT_FALSE(f.LoginInterno()->Aceptar);
}

}  // namespace
