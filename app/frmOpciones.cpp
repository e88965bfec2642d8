#include "app/frmOpciones.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegTool.h"
#include "comun/basFunciones_combos.h"
#include "app/frmPrincipal_archivo.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;
using corv::basFunciones::BaseFinca;

namespace {

const QString kObjeto = QStringLiteral("frmOpciones");
const QString kParametro = QStringLiteral("FilasPorListado");
const QString kClaveRegistro = QStringLiteral("SOFTWARE\\VELDA\\Corval");

// The rows per page typed: a whole number from 1 to 32767 (halves to the even number).
std::optional<qint16> filasValidas(const QString& texto) {
    try {
        const qint16 n = corv::conv::toShortInt(QVariant(texto.trimmed()));
        if (n >= 1) return n;
    } catch (const corv::Error&) {
    }
    return std::nullopt;
}

}  // namespace

frmOpciones::frmOpciones(QWidget* parent) : QDialog(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Opciones"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    tabOpciones = new QTabWidget(this);
    tabOpciones->setObjectName(QStringLiteral("tabOpciones"));
    picOcpiones = new QWidget;
    picOcpiones->setObjectName(QStringLiteral("picOcpiones"));
    tabOpciones->addTab(picOcpiones, QStringLiteral("General"));

    Label2 = new QLabel(QStringLiteral("Ajuste el número de filas del largo del listado para su impresora "));
    Label2->setObjectName(QStringLiteral("Label2"));
    txtFilasListado = new QLineEdit;
    txtFilasListado->setObjectName(QStringLiteral("txtFilasListado"));
    txtFilasListado->setToolTip(QStringLiteral("Escoja Número  de Filas"));
    Label3[0] = new QLabel(QStringLiteral("En impresión Vertical se recomienda 40 Filas"));
    Label3[0]->setObjectName(QStringLiteral("Label3_0"));
    Label3[1] = new QLabel(QStringLiteral("En impresión Horizontal se recomienda 30 Filas"));
    Label3[1]->setObjectName(QStringLiteral("Label3_1"));
    Line1 = new QFrame;
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Label1 = new QLabel(QStringLiteral("Si desea cambiar la configuración del listado,  de clic derecho sobre el mismo y "
                                       "tome la opción \"Vista Previa De Impresión\" (Internet Explorer 7)"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    auto* pagina = new QVBoxLayout(picOcpiones);
    pagina->addWidget(Label2);
    pagina->addWidget(txtFilasListado);
    pagina->addWidget(Label3[0]);
    pagina->addWidget(Label3[1]);
    pagina->addWidget(Line1);
    pagina->addWidget(Label1);
    pagina->addStretch();

    cmdOK = new QPushButton(QStringLiteral("Aceptar"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancelar"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply = new QPushButton(QStringLiteral("Aplicar"));
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdOK);
    botones->addWidget(cmdCancel);
    botones->addWidget(cmdApply);

    auto* v = new QVBoxLayout(this);
    v->addWidget(tabOpciones);
    v->addLayout(botones);
    resize(430, 300);

    connect(txtFilasListado, &QLineEdit::textChanged, this, [this] { txtFilasListado_Change(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });

    Form_Load();
}

void frmOpciones::mnuHeOpciones_Click() {
    if (!corv::fincaAbierta()) return;
    Procedimiento p(QStringLiteral("mnuHeOpciones_Click"), QStringLiteral("frmPrincipal"));
    p.paso = 1;
    corv::archivo::PunteroOcupado ocupado;
    p.paso = 2;
    p.ejecutar([&] {
        frmOpciones ventana(corv::g_frmPrincipal);
        ocupado.restaurar();
        ventana.exec();
    });
}

void frmOpciones::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    if (!p.ejecutar([this] { CargarFilasPorListado(); })) return;
    bFilasModificadas = false;
}

void frmOpciones::CargarFilasPorListado() {
    if (!corv::fincaAbierta()) return;
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    p.ejecutar([this] {
        const auto fila = BaseFinca().firstRow(QStringLiteral("SELECT Valor FROM ParametrosVarios WHERE Nombre = ?"),
                                               {kParametro});
        if (!fila) return;
        const QVariant valor = fila->value(QStringLiteral("Valor"));
        if (valor.isValid() && !valor.toString().isEmpty()) txtFilasListado->setText(valor.toString());
    });
}

void frmOpciones::txtFilasListado_Change() { bFilasModificadas = true; }

bool frmOpciones::cmdApply_Click() {
    namespace RegTool = corv::RegTool;
    Procedimiento p(QStringLiteral("cmdApply_Click"), kObjeto);

    // A number the listings cannot use is refused before anything is written.
    std::optional<qint16> filas;
    if (bFilasModificadas) {
        filas = filasValidas(txtFilasListado->text());
        if (!filas) {
            corv::ui::msgBox(QStringLiteral("El número de filas del listado debe ser un número entero entre 1 y 32767."),
                             corv::ui::vbExclamation, QStringLiteral("Opciones"));
            return false;
        }
    }

    p.paso = 1;
    if (!p.ejecutar([] { RegTool::CreateNewKey(RegTool::HKEY_CURRENT_USER, kClaveRegistro); })) return false;
    p.paso = 2;
    if (!p.ejecutar([] {
            RegTool::SetKeyValue(RegTool::HKEY_CURRENT_USER, kClaveRegistro, QStringLiteral("TipoIdentifica"),
                                 corv::g_iTipoIdentificacion, RegTool::REG_DWORD);
        }))
        return false;

    if (!filas || !corv::fincaAbierta()) return true;
    p.paso = 3;
    return p.ejecutar([&] {
        auto& db = BaseFinca();
        const QString valor = QString::number(*filas);
        const int n = db.exec(
            QStringLiteral("UPDATE ParametrosVarios SET Valor = ?, Modificado = now() WHERE Nombre = ?"),
            {valor, kParametro});
        if (n == 0)
            db.exec(QStringLiteral("INSERT INTO ParametrosVarios (Nombre, Valor) VALUES (?, ?)"), {kParametro, valor});
    });
}

void frmOpciones::cmdOK_Click() {
    Procedimiento p(QStringLiteral("cmdOK_Click"), kObjeto);
    p.paso = 1;
    if (!cmdApply_Click()) return;
    accept();
}

void frmOpciones::cmdCancel_Click() { reject(); }
