#include "sync/frmSincronizacionWeb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "comun/CDatosFinca.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "platform/ui/prompter.h"

namespace {
constexpr int kRolTecnico = 10;
}

frmSincronizacionWeb::frmSincronizacionWeb(QWidget* parent)
    : QDialog(parent),
      txtUsuario(new QLineEdit(this)),
      txtPassword(new QLineEdit(this)),
      txtPasswordTecnico(new QLineEdit(this)),
      cmdEjecutar(new QPushButton(QStringLiteral("Ejecutar"), this)),
      lvwSincronizacion(new QTreeWidget(this)),
      ProgressBar1(new QProgressBar(this)),
      txtLogErrores(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmSincronizacionWeb"));
    setWindowTitle(QStringLiteral("Sincronizacion Web"));
    setModal(true);

    auto* Label4 = new QLabel(QStringLiteral("Sincronización Ecosistema Informático"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont negrita = Label4->font();
    negrita.setBold(true);
    Label4->setFont(negrita);
    auto* Label2 = new QLabel(QStringLiteral("Si desea ud sincronizar la base de datos local, con la base de datos en "
                                             "línea presione el botón ejecutar. Este proceso tomará algunos minutos."),
                              this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    auto* Label1 = new QLabel(QStringLiteral("Usuario"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Label3 = new QLabel(QStringLiteral("Password"), this);
    Label3->setObjectName(QStringLiteral("Label3"));

    txtUsuario->setObjectName(QStringLiteral("txtUsuario"));
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPasswordTecnico->setObjectName(QStringLiteral("txtPasswordTecnico"));
    txtPasswordTecnico->setEchoMode(QLineEdit::Password);
    cmdEjecutar->setObjectName(QStringLiteral("cmdEjecutar"));
    lvwSincronizacion->setObjectName(QStringLiteral("lvwSincronizacion"));
    lvwSincronizacion->setHeaderLabels({QStringLiteral("Tabla"), QStringLiteral("Nuevos Enviados"),
                                        QStringLiteral("Actualizados Enviados"), QStringLiteral("Descargados"),
                                        QStringLiteral("Eliminados Enviados")});
    lvwSincronizacion->setRootIsDecorated(false);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    txtLogErrores->setObjectName(QStringLiteral("txtLogErrores"));
    txtLogErrores->setReadOnly(true);

    auto* credenciales = new QGridLayout;
    credenciales->addWidget(Label1, 0, 0);
    credenciales->addWidget(txtUsuario, 0, 1);
    credenciales->addWidget(Label3, 1, 0);
    auto* claves = new QHBoxLayout;
    claves->addWidget(txtPassword);
    claves->addWidget(txtPasswordTecnico);
    credenciales->addLayout(claves, 1, 1);
    credenciales->addWidget(cmdEjecutar, 0, 2, 2, 1);

    auto* v = new QVBoxLayout(this);
    v->addWidget(Label4);
    v->addWidget(Label2);
    v->addLayout(credenciales);
    v->addWidget(lvwSincronizacion, 1);
    v->addWidget(ProgressBar1);
    v->addWidget(txtLogErrores);
    resize(760, 560);

    connect(cmdEjecutar, &QPushButton::clicked, this, &frmSincronizacionWeb::cmdEjecutar_Click);
    Form_Load();
}

void frmSincronizacionWeb::Form_Load() {
    const bool tecnico = corv::g_iRol == kRolTecnico;
    txtPassword->setVisible(!tecnico);
    txtPasswordTecnico->setVisible(tecnico);
}

void frmSincronizacionWeb::CargarUsuario() {
    const bool tecnico = corv::g_iRol == kRolTecnico;
    txtPassword->setVisible(!tecnico);
    txtPasswordTecnico->setVisible(tecnico);
    if (m_DescargaTotal) {
        // A new farm file: the user types the credentials of the central copy.
        txtUsuario->setEnabled(true);
        txtPassword->setEnabled(true);
        txtUsuario->clear();
        txtPassword->clear();
        return;
    }
    try {
        const corv::CDatosFinca datos;
        txtUsuario->setEnabled(false);
        txtPassword->setEnabled(false);
        txtUsuario->setText(datos.Valor(QStringLiteral("txtAliasFinca")));
        txtPassword->setText(datos.Valor(QStringLiteral("txtPassword")));
        txtPasswordTecnico->setText(datos.Valor(QStringLiteral("txtPwdTecnico")));
        const QString clave = tecnico ? txtPasswordTecnico->text() : txtPassword->text();
        if (txtUsuario->text().isEmpty() || clave.isEmpty()) {
            cmdEjecutar->setEnabled(false);
            corv::ui::msgBox(tecnico ? QStringLiteral("Debe diligenciar el usuario y el password del técnico en los "
                                                      "parámetros de la finca. Solicite el password al productor.")
                                     : QStringLiteral("Debe diligenciar el usuario y el password en los parámetros de "
                                                      "la finca."),
                             corv::ui::vbOKOnly);
        }
    } catch (const std::exception&) {
        // A failure here ends the loading quietly; the run checks the boxes again.
    }
}

void frmSincronizacionWeb::cmdEjecutar_Click() {
    // No run yet: say so plainly, touch nothing, and keep the window for another try
    // once the engine exists.
    corv::ui::msgBox(QStringLiteral("La sincronización con el sistema central no está disponible en esta versión. "
                                    "No se envió ni se descargó ningún dato."),
                     corv::ui::vbInformation + corv::ui::vbOKOnly, QStringLiteral("Sincronizacion Web"));
}
