#include "comun/basPasswords.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/CParametrosVarios.h"
#include "comun/Globales.h"
#include "comun/ControlErrores.h"
#include "comun/basFunciones_formularios.h"
#include "platform/password/password.h"
#include "platform/ui/prompter.h"

namespace {

using corv::Procedimiento;
namespace ui = corv::ui;

const QString kObjeto = QStringLiteral("frmEconomiaCrearClave");
constexpr qint32 kParametroContabilidad = 11;
constexpr qint32 kParametroEconomia = 12;

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

QLineEdit* cajaClave(QWidget* padre, const char* nombre) {
    auto* t = new QLineEdit(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setEchoMode(QLineEdit::Password);
    return t;
}

QHBoxLayout* filaBotones(QPushButton* aceptar, QPushButton* cancelar) {
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    aceptar->setDefault(true);
    return fila;
}

}  // namespace

frmCrearClave::frmCrearClave(QWidget* parent)
    : QDialog(parent), txtPassword(cajaClave(this, "txtPassword")),
      txtConfirmacionPassword(cajaClave(this, "txtConfirmacionPassword")),
      cmdAceptar(boton(this, "cmdAceptar", QStringLiteral("Aceptar"))),
      cmdCancelar(boton(this, "cmdCancelar", QStringLiteral("Cancelar"))) {
    setObjectName(QStringLiteral("frmCrearClave"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Password"), this), 0, 0);
    grid->addWidget(txtPassword, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Confirmación password"), this), 2, 0);
    grid->addWidget(txtConfirmacionPassword, 3, 0);
    auto* aviso = new QLabel(QStringLiteral("Defina el password para la generación de informes de economía y asegurese de "
                                            "no olvidarlo. Si este se pierde, su recuperación tendrá un costo de 50USD."),
                             this);
    aviso->setWordWrap(true);
    grid->addWidget(aviso, 4, 0);
    grid->addLayout(filaBotones(cmdAceptar, cmdCancelar), 5, 0);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    Form_Load();
}

void frmCrearClave::Form_Load() {
    bAceptar = false;
    setWindowTitle(iTipoPassword == 1 ? QStringLiteral("Password contabilidad") : QStringLiteral("Password economía"));
}

void frmCrearClave::cmdAceptar_Click() {
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    p.paso = 1;
    const QString clave = txtPassword->text();
    const QString recortada = clave.trimmed();
    if (recortada.isEmpty()) {
        ui::msgBox(QStringLiteral("Debe ingresar el password."), ui::vbExclamation);
        txtPassword->setFocus();
        return;
    }
    if (recortada.size() < 6) {
        ui::msgBox(QStringLiteral("El password debe tener 6 o más caracteres."), ui::vbExclamation);
        txtPassword->setFocus();
        return;
    }
    if (txtConfirmacionPassword->text() != clave) {
        ui::msgBox(QStringLiteral("La confirmación del password no coincide."), ui::vbExclamation);
        txtConfirmacionPassword->setFocus();
        return;
    }
    p.paso = 2;
    // A private object reads the table as it is; the save stores the hash of the text as typed.
    bool guardada = false;
    if (!p.ejecutar([&] {
            corv::CParametrosVarios parametros;
            const qint32 numero = iTipoPassword == 1 ? kParametroContabilidad : kParametroEconomia;
            parametros.GuardarParametro(numero, clave);
            guardada = corv::password::esHash(parametros.Valor(corv::CParametrosVarios::ObtenerParametro(numero)));
        }))
        return;
    if (!guardada) return;  // the save failed and was reported: the dialog stays open
    txtPassword->clear();
    txtConfirmacionPassword->clear();
    bAceptar = true;
    hide();
}

void frmCrearClave::cmdCancelar_Click() {
    bAceptar = false;
    hide();
}

void frmCrearClave::reject() {
    bAceptar = false;
    QDialog::reject();
}

frmAutenticar::frmAutenticar(QWidget* parent)
    : QDialog(parent), txtPassword(cajaClave(this, "txtPassword")),
      cmdAceptar(boton(this, "cmdAceptar", QStringLiteral("Aceptar"))),
      cmdCancelar(boton(this, "cmdCancelar", QStringLiteral("Cancelar"))) {
    setObjectName(QStringLiteral("frmAutenticar"));
    setModal(true);
    setWindowTitle(QStringLiteral("Autenticación Economía"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Ingrese la contraseña."), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Password"), this), 1, 0);
    grid->addWidget(txtPassword, 2, 0);
    auto* aviso = new QLabel(QStringLiteral("Si olvidó la contraseña, comuníquese con el soporte técnico de Corvalenta "
                                            "para restablecerla. El restablecimiento tiene un costo."),
                             this);
    aviso->setWordWrap(true);
    grid->addWidget(aviso, 3, 0);
    grid->addLayout(filaBotones(cmdAceptar, cmdCancelar), 4, 0);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmAutenticar::Form_Load() { bAceptar = false; }

void frmAutenticar::cmdAceptar_Click() {
    Procedimiento p(QStringLiteral("cmdAceptar_Click"), kObjeto);
    p.paso = 1;
    const QString clave = txtPassword->text();
    if (clave.trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Debe ingresar el password."), ui::vbExclamation);
        txtPassword->setFocus();
        return;
    }
    p.paso = 2;
    const qint32 numero = iTipoAutenticacion == 1 ? kParametroContabilidad : kParametroEconomia;
    corv::password::Verificacion v;
    if (!p.ejecutar([&] {
            corv::CParametrosVarios parametros;
            v = corv::password::verificar(clave, parametros.Valor(corv::CParametrosVarios::ObtenerParametro(numero)));
            // A password still in clear (older farm file) is replaced by its hash once it matched.
            if (v.correcta && v.migrar) parametros.GuardarParametro(numero, clave);
        }))
        return;
    txtPassword->clear();
    if (!v.correcta) {
        ui::msgBox(QStringLiteral("Clave no válida."), ui::vbCritical);
        txtPassword->setFocus();
        return;
    }
    bAceptar = true;
    hide();
}

void frmAutenticar::cmdCancelar_Click() {
    bAceptar = false;
    hide();
}

void frmAutenticar::reject() {
    bAceptar = false;
    QDialog::reject();
}

namespace corv::basPasswords {
namespace {

bool validarIngreso(bool contabilidad) {
    QString almacenada;
    {
        Procedimiento p(contabilidad ? QStringLiteral("validarIngresoContabilidad")
                                     : QStringLiteral("validarIngresoEconomia"),
                        QStringLiteral("frmPrincipal"));
        p.paso = 1;
        if (!p.ejecutar([&] {
                almacenada = CParametrosVarios().Valor(contabilidad ? QStringLiteral("PasswordContabilidad")
                                                                    : QStringLiteral("PasswordEconomia"));
            }))
            return false;
    }
    if (almacenada.isEmpty()) {
        frmCrearClave dlg(g_frmPrincipal);
        dlg.iTipoPassword = contabilidad ? 1 : 0;
        dlg.Form_Load();
        basFunciones::CentrarFormulario(&dlg);
        dlg.exec();
        return dlg.bAceptar;
    }
    frmAutenticar dlg(g_frmPrincipal);
    dlg.iTipoAutenticacion = contabilidad ? 1 : 0;
    if (contabilidad) dlg.setWindowTitle(QStringLiteral("Autenticación contabilidad"));
    dlg.Form_Load();
    basFunciones::CentrarFormulario(&dlg);
    dlg.exec();
    return dlg.bAceptar;
}

bool pedir(bool& bAutenticado, bool contabilidad) {
    if (!bAutenticado && validarIngreso(contabilidad)) bAutenticado = true;
    return bAutenticado;
}

}  // namespace

bool validarIngresoEconomia() { return validarIngreso(false); }
bool validarIngresoContabilidad() { return validarIngreso(true); }
bool pedirEconomia(bool& bAutenticado) { return pedir(bAutenticado, false); }
bool pedirContabilidad(bool& bAutenticado) { return pedir(bAutenticado, true); }

}  // namespace corv::basPasswords
