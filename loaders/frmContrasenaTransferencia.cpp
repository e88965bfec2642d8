#include "loaders/frmContrasenaTransferencia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/Globales.h"
#include "platform/password/password.h"
#include "platform/ui/prompter.h"

namespace {
const QString kParametro = QStringLiteral("ContrasenaTransferencia");

bool mostrarDialogo() {
    frmContrasenaTransferencia dlg(corv::g_frmPrincipal);
    dlg.exec();
    return dlg.bolAprobado;
}
}  // namespace

std::function<bool()> frmContrasenaTransferencia::Preguntar = mostrarDialogo;

frmContrasenaTransferencia::frmContrasenaTransferencia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmContrasenaTransferencia"));
    setWindowTitle(QStringLiteral("Contraseña transferencias"));
    txtContrasena = new QLineEdit(this);
    txtContrasena->setObjectName(QStringLiteral("txtContrasena"));
    txtContrasena->setEchoMode(QLineEdit::Password);
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(new QLabel(QStringLiteral("Contraseña:"), this));
    capa->addWidget(txtContrasena);
    capa->addLayout(botones);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmContrasenaTransferencia::cmdAceptar_Click() {
    if (txtContrasena->text().isEmpty()) {
        corv::ui::msgBox(QStringLiteral("Ingrese la contraseña"), corv::ui::vbCritical);
        return;
    }
    bolAprobado = ContrasenaValida(txtContrasena->text());
    txtContrasena->clear();
    accept();
}

void frmContrasenaTransferencia::cmdCancelar_Click() {
    bolAprobado = false;
    txtContrasena->clear();
    reject();
}

bool frmContrasenaTransferencia::ContrasenaValida(const QString& entrada) {
    if (!corv::fincaAbierta() || entrada.isEmpty()) return false;
    auto& db = *corv::g_dbFinca;
    // Of several rows of the name, the last one read is the one that counts.
    const QVariant almacenado = db.scalar(
        QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ? ORDER BY rowid DESC LIMIT 1"), {kParametro});
    const auto v = corv::password::verificar(entrada, almacenado.toString());
    if (v.migrar) GuardarContrasena(entrada);
    return v.correcta;
}

void frmContrasenaTransferencia::GuardarContrasena(const QString& clave) {
    auto& db = *corv::g_dbFinca;
    const QString valor = corv::password::hash(clave);
    corv::db::Transaction t(db);
    const qint64 filas =
        db.scalar(QStringLiteral("SELECT count(*) FROM ParametrosVarios WHERE Nombre = ?"), {kParametro}).toLongLong();
    if (filas > 0)
        db.exec(QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = now() WHERE Nombre = ?"),
                {valor, kParametro});
    else
        db.exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor, Modificado) VALUES (?, ?, now())"),
                {kParametro, valor});
    t.commit();
}
