// The economy and accounting passwords: defining one, asking for it, the gates and the
// hash that replaces a value still in clear.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/basPasswords.h"
#include "platform/password/password.h"
#include "platform/ui/prompter.h"
#include "support/farm_fixture.h"
#include "support/scripted_prompter.h"

using namespace corv;
namespace vb = corv::ui;

namespace {

class ClavesTest : public corv::test::FarmTest {
protected:
    void SetUp() override {
        g_dbFinca = farm.db();
        CParametrosVarios::NullInstancia();
    }
    void TearDown() override {
        CParametrosVarios::NullInstancia();
        g_dbFinca.reset();
    }
    QString valor(const QString& nombre) {
        return db().scalar("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?", {nombre}).toString();
    }
    void guardarEnClaro(const QString& nombre, const QString& v) {
        db().exec("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)", {nombre, v});
    }
    // Acts on the modal dialog the gate shows, once it is up.
    template <typename Dlg>
    void alMostrar(std::function<void(Dlg*)> accion) {
        QTimer::singleShot(0, [accion] {
            auto* d = dynamic_cast<Dlg*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            accion(d);
            if (d->isVisible()) static_cast<QDialog*>(d)->reject();
        });
    }
    corv::test::ScopedPrompter sp;
};

TEST_F(ClavesTest, DefiningAPasswordRefusesShortEmptyAndUnconfirmedTexts) {
    struct Caso {
        const char* clave;
        const char* confirmacion;
        const char* mensaje;
    };
    const Caso rechazos[] = {
        {"     ", "     ", "Debe ingresar el password."},
        {"abcde", "abcde", "El password debe tener 6 o más caracteres."},
        {"  abcde  ", "  abcde  ", "El password debe tener 6 o más caracteres."},
        {"Abcdef", "abcdef", "La confirmación del password no coincide."},
    };
    frmCrearClave dlg;
    for (const auto& c : rechazos) {
        dlg.txtPassword->setText(c.clave);
        dlg.txtConfirmacionPassword->setText(c.confirmacion);
        sp->expectMsgBox(vb::vbOK, c.mensaje);
        dlg.cmdAceptar_Click();
        EXPECT_FALSE(dlg.bAceptar) << c.clave;
        EXPECT_EQ(sp->prompts().back().flags & vb::vbExclamation, vb::vbExclamation);
    }
    EXPECT_EQ(valor("PasswordEconomia"), "");

    // Six characters and a space: stored (as a hash) with the space.
    dlg.txtPassword->setText("abcdef ");
    dlg.txtConfirmacionPassword->setText("abcdef ");
    dlg.cmdAceptar_Click();
    EXPECT_TRUE(dlg.bAceptar);
    const QString guardado = valor("PasswordEconomia");
    EXPECT_TRUE(password::esHash(guardado));
    EXPECT_TRUE(password::coincide("abcdef ", guardado));
    EXPECT_FALSE(password::coincide("abcdef", guardado));
    EXPECT_EQ(valor("PasswordContabilidad"), "");
}

TEST_F(ClavesTest, EachKindIsStoredUnderItsOwnParameter) {
    frmCrearClave conta;
    conta.iTipoPassword = 1;
    conta.Form_Load();
    EXPECT_EQ(conta.windowTitle(), "Password contabilidad");
    conta.txtPassword->setText("contable1");
    conta.txtConfirmacionPassword->setText("contable1");
    conta.cmdAceptar_Click();
    frmCrearClave eco;
    EXPECT_EQ(eco.windowTitle(), "Password economía");
    eco.txtPassword->setText("economia1");
    eco.txtConfirmacionPassword->setText("economia1");
    eco.cmdAceptar_Click();
    EXPECT_TRUE(password::coincide("contable1", valor("PasswordContabilidad")));
    EXPECT_TRUE(password::coincide("economia1", valor("PasswordEconomia")));
    EXPECT_FALSE(password::coincide("economia1", valor("PasswordContabilidad")));
}

TEST_F(ClavesTest, AskingComparesExactlyAndMigratesAValueInClear) {
    guardarEnClaro("PasswordContabilidad", "Secreto9");  // an older farm file
    frmAutenticar dlg;
    dlg.iTipoAutenticacion = 1;
    dlg.Form_Load();

    dlg.txtPassword->setText("   ");
    sp->expectMsgBox(vb::vbOK, "Debe ingresar el password.");
    dlg.cmdAceptar_Click();
    dlg.txtPassword->setText("secreto9");  // letter case counts
    sp->expectMsgBox(vb::vbOK, "Clave no válida.");
    dlg.cmdAceptar_Click();
    EXPECT_EQ(sp->prompts().back().flags & vb::vbCritical, vb::vbCritical);
    EXPECT_FALSE(dlg.bAceptar);
    EXPECT_EQ(valor("PasswordContabilidad"), "Secreto9");  // a failed try changes nothing

    dlg.txtPassword->setText("Secreto9");
    dlg.cmdAceptar_Click();
    EXPECT_TRUE(dlg.bAceptar);
    const QString guardado = valor("PasswordContabilidad");
    EXPECT_TRUE(password::esHash(guardado));
    EXPECT_TRUE(password::coincide("Secreto9", guardado));

    // From the hash on, the same checks hold.
    frmAutenticar otra;
    otra.iTipoAutenticacion = 1;
    otra.txtPassword->setText("Secreto9");
    otra.cmdAceptar_Click();
    EXPECT_TRUE(otra.bAceptar);
    EXPECT_EQ(valor("PasswordContabilidad"), guardado);
    // The economy kind reads its own parameter, still empty: nothing matches it.
    frmAutenticar eco;
    eco.txtPassword->setText("Secreto9");
    sp->expectMsgBox(vb::vbOK, "Clave no válida.");
    eco.cmdAceptar_Click();
    EXPECT_FALSE(eco.bAceptar);
}

TEST_F(ClavesTest, TheGatesDefineFirstThenAskOncePerFlag) {
    // No economy password yet: the gate defines it and admits at once.
    alMostrar<frmCrearClave>([](frmCrearClave* d) {
        EXPECT_EQ(d->windowTitle(), "Password economía");
        d->txtPassword->setText("clave123");
        d->txtConfirmacionPassword->setText("clave123");
        d->cmdAceptar_Click();
    });
    bool bandera = false;
    EXPECT_TRUE(basPasswords::pedirEconomia(bandera));
    EXPECT_TRUE(bandera);
    EXPECT_TRUE(basPasswords::pedirEconomia(bandera));  // no dialog: the flag holds

    // Defined: the gate asks; Cancel refuses and changes nothing.
    const QString antes = valor("PasswordEconomia");
    alMostrar<frmAutenticar>([](frmAutenticar* d) { d->cmdCancelar_Click(); });
    EXPECT_FALSE(basPasswords::validarIngresoEconomia());
    EXPECT_EQ(valor("PasswordEconomia"), antes);
    alMostrar<frmAutenticar>([](frmAutenticar* d) {
        d->txtPassword->setText("clave123");
        d->cmdAceptar_Click();
    });
    EXPECT_TRUE(basPasswords::validarIngresoEconomia());

    // The accounting gate asks with its own caption and password.
    guardarEnClaro("PasswordContabilidad", "conta99");
    alMostrar<frmAutenticar>([](frmAutenticar* d) {
        EXPECT_EQ(d->windowTitle(), "Autenticación contabilidad");
        EXPECT_EQ(d->iTipoAutenticacion, 1);
        d->txtPassword->setText("conta99");
        d->cmdAceptar_Click();
    });
    bool conta = false;
    EXPECT_TRUE(basPasswords::pedirContabilidad(conta));
    EXPECT_TRUE(conta);

    // Cancelling the definition leaves the password undefined.
    db().exec("UPDATE ParametrosVarios SET Valor = NULL WHERE Nombre = 'PasswordContabilidad'");
    alMostrar<frmCrearClave>([](frmCrearClave* d) { d->cmdCancelar_Click(); });
    EXPECT_FALSE(basPasswords::validarIngresoContabilidad());
    EXPECT_EQ(valor("PasswordContabilidad"), "");
}

}  // namespace

#include <QFile>
#include <QTemporaryDir>

#include "app/frmPrincipal.h"
#include "herd/GlobalesAnimal.h"
#include "platform/core/paths.h"

namespace {

// The report passwords were given for one farm, and an animal was being edited in it:
// opening another, or closing it, asks again and forgets the animal's pending state.
TEST(ClavesPorFinca, OpeningOrClosingAFarmClearsTheFlags) {
    const auto animalEnCurso = [] {
        corv::g_estadoAnimal.bNuevoAnimal = true;
        corv::g_estadoAnimal.bSalidaGrabada = true;
        corv::g_estadoAnimal.razaPendiente = corv::RazaPendiente::crear(7, {{{1, 1, 2}, {2, 1, 2}, {}, {}}});
    };
    const auto sinAnimal = [] {
        EXPECT_FALSE(corv::g_estadoAnimal.bNuevoAnimal);
        EXPECT_FALSE(corv::g_estadoAnimal.bSalidaGrabada);
        EXPECT_TRUE(corv::g_estadoAnimal.razaPendiente.vacia());
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto principal = std::make_unique<frmPrincipal>();
    const QString ruta = dir.filePath(QStringLiteral("Hacienda.fin"));
    ASSERT_TRUE(QFile::copy(paths::programFile(QStringLiteral("pFinca.bkp")), ruta));
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    principal->bAutenticadoEconomia = true;
    principal->bAutenticadoContabilidad = true;
    animalEnCurso();
    principal->m_sTituloArchivo = QStringLiteral("Hacienda.fin");
    ASSERT_TRUE(principal->AbrirBaseDatos(ruta));
    EXPECT_FALSE(principal->bAutenticadoEconomia);
    EXPECT_FALSE(principal->bAutenticadoContabilidad);
    sinAnimal();

    principal->bAutenticadoEconomia = true;
    principal->bAutenticadoContabilidad = true;
    animalEnCurso();
    {
        corv::test::ScopedPrompter sp;
        sp->expectMsgBox(vb::vbOK, QStringLiteral("cerrar la finca actual"));
        principal->mnuArCerrar_Click();
    }
    QApplication::processEvents();
    EXPECT_FALSE(fincaAbierta());
    EXPECT_FALSE(principal->bAutenticadoEconomia);
    EXPECT_FALSE(principal->bAutenticadoContabilidad);
    sinAnimal();
    g_dbFinca.reset();
}

}  // namespace
