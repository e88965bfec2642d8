#include "listings/frmListado.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/RegistroVentanas.h"
#include "herd/frmGruposLista.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados_pasos.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"
#include "platform/web/pageview.h"

namespace {
const QString kObjeto = QStringLiteral("frmListado");
int g_copias = 0;
}  // namespace

frmListado::frmListado(QWidget* parent) : QWidget(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Listado"));
    cmdPrint = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdEnviarAGrupo = new QPushButton(QStringLiteral("Enviar a grupo"), this);
    cmdEnviarAGrupo->setObjectName(QStringLiteral("cmdEnviarAGrupo"));
    cmdEnviarAGrupo->setVisible(false);
    webListado = new corv::web::PageView(this);
    webListado->setObjectName(QStringLiteral("webListado"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdPrint);
    botones->addWidget(cmdEnviarAGrupo);
    botones->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->addLayout(botones);
    todo->addWidget(webListado, 1);
    resize(900, 600);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdEnviarAGrupo, &QPushButton::clicked, this, [this] { cmdEnviarAGrupo_Click(); });
    connect(webListado, &corv::web::PageView::loadFinished, this, [this](bool ok) { alCargar(ok); });
}

frmListado::~frmListado() {
    if (!pagina_.isEmpty()) QFile::remove(pagina_);
}

void frmListado::CargarPagina() {
    corv::Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        // The page as the writer left it, in a file of this viewer beside Informe.htm (the
        // page's styles and script are linked relative to that folder).
        const QString copia = corv::paths::dataFile(QStringLiteral("Informe.%1.%2.htm")
                                                        .arg(QCoreApplication::applicationPid())
                                                        .arg(++g_copias));
        QFile::remove(copia);
        if (!QFile::copy(corv::basListados::ArchivoInforme(), copia))
            throw corv::Error(corv::nerr::FileNotFound, QStringLiteral("No se encuentra el listado."));
        if (!pagina_.isEmpty()) QFile::remove(pagina_);
        pagina_ = copia;
        cargada_ = false;
        setCursor(Qt::WaitCursor);
        webListado->navigate(pagina_);
    });
}

void frmListado::alCargar(bool) {
    cargada_ = true;
    unsetCursor();
    Form_Activate();
}

void frmListado::MostrarEnviarAGrupo() { cmdEnviarAGrupo->setVisible(true); }

void frmListado::Form_Activate() {
    if (!cargada_ || !corv::g_frmPrincipal) return;
    corv::ventanas::invocar(corv::g_frmPrincipal, "EnlazarDocumento", {QVariant::fromValue<QObject*>(webListado)});
}

bool frmListado::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    if (e->type() == QEvent::Show) {
        auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (marco && marco != marco_) {
            marco_ = marco;
            connect(marco, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
                if (ahora.testFlag(Qt::WindowActive) && !antes.testFlag(Qt::WindowActive)) Form_Activate();
            });
        }
    }
    return QWidget::event(e);
}

void frmListado::cmdPrint_Click() {
    corv::Procedimiento p(QStringLiteral("cmdPrint_Click"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] { webListado->print(); });  // false when the dialog was closed: nothing to say
}

void frmListado::cmdEnviarAGrupo_Click() {
    corv::Procedimiento p(QStringLiteral("cmdEnviarAGrupo_Click"), kObjeto);
    p.paso = 1;
    frmGruposLista lista(this);
    lista.exec();
    if (lista.DialogResult != 1) return;
    p.paso = 2;
    if (!p.ejecutar([&] { corv::personalizado().EnviarAnimalesAGrupo(lista.ListaGrupos()); })) return;
    corv::ui::msgBox(QStringLiteral("Animales enviados a grupo(s) satisfactoriamente."), corv::ui::vbOKOnly);
}
