#include "reports/filter/frmReportes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <tuple>
#include <vector>

#include "comun/RegistroVentanas.h"
#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "listings/CPersonalizado.h"
#include "listings/basListados.h"
#include "listings/basListados_pasos.h"
#include "platform/core/conv.h"
#include "platform/ui/prompter.h"
#include "comun/ParametrosInforme.h"
#include "platform/core/paths.h"
#include "reports/engine/basInformes_listas.h"
#include "reports/engine/basInformes_reporte.h"
#include "reports/filter/basReportes.h"
#include "reports/ventanas/frmInforme.h"
#include "reports/ventanas/frmPartos.h"
#include "reports/ventanas/frmPeriodoInforme.h"

namespace corv {
namespace {

const QString kObjeto = QStringLiteral("frmReportes");

struct Pestana {
    const char* clave;
    const char* titulo;
};

struct Subsistema {
    const char* clave;
    const char* titulo;
    std::vector<Pestana> cualitativos;
};

const std::vector<Subsistema>& subsistemas() {
    static const std::vector<Subsistema> s = {
        {"Poblacion", "Población",
         {{"Categoría", "Categoría"}, {"Grupo", "Grupo"}, {"Identificación", "Identificación"}, {"Sexo", "Sexo"},
          {"Toro Padre", "Toro Padre"}, {"Vaca Madre", "Vaca Madre"}, {"Microchip", "Microchip"},
          {"Color", "Color"}, {"Familia", "Familia"}}},
        {"Reproduccion", "Reproducción",
         {{"Toro Servicio", "Toro Servicio"}, {"Vacia/Preñada", "Vacia/Preñada"},
          {"ServidaEmbrion", "Servida por Embrión"}, {"NacidaEmbrion", "Nacida de Embrión"},
          {"TipoServicio", "Tipo Servicio"}, {"ObservacionParto", "Obs. Parto"}, {"TipoParto", "Dificultad Parto"}}},
        {"Produccion", "Producción", {{"Lactante/Seca", "Lactante/Seca"}}},
        {"Praderas", "Praderas", {{"Identificación Pradera", "Identificación Pradera"}}},
        {"OrigenDestino", "OrigenDestino",
         {{"Origenes", "Origenes"}, {"Destinos", "Destinos"}, {"Motivo_Entrada", "Motivo_Entrada"},
          {"Motivo_Salida", "Motivo_Salida"}}},
        {"ProdInVitro", "Prod.In Vitro",
         {{"Sesion OPU", "Sesión OPU"}, {"Donadora", "Donadora"}, {"Tipo Embrion", "Tipo Embrión"},
          {"Protocolo", "Protocolo"}, {"Tecnico", "Técnico"}}},
        {"Kardex", "Kárdex", {{"Elemento", "Elemento"}, {"CuentaKardex", "Cuenta Kardex"}}},
    };
    return s;
}

// What report mode offers: the criteria the reports evaluate (the population's and the
// paddock's), nothing the reports would pass over.
const std::vector<Subsistema>& subsistemasInforme() {
    static const std::vector<Subsistema> s = {
        {"Poblacion", "Población",
         {{"Grupo", "Grupo"}, {"Identificación", "Identificación"}, {"Sexo", "Sexo"}, {"Toro Padre", "Toro Padre"},
          {"Vaca Madre", "Vaca Madre"}, {"Familia", "Familia"}}},
        {"Praderas", "Praderas", {{"Pradera", "Pradera"}}},
    };
    return s;
}

struct Numerico {
    const char* subsistema;
    const char* item;
    const char* etiqueta;
};

// The numeric items in the order their rows are written.
const std::vector<Numerico>& numericos() {
    static const std::vector<Numerico> n = {
        {"Poblacion", "EdadMeses", "Edad meses"},
        {"Poblacion", "NumeroParto", "Número parto"},
        {"Reproduccion", "DiasAbiertos", "Días abiertos"},
        {"Reproduccion", "DiasGestacion", "Días gestación"},
        {"Reproduccion", "NumeroServicios", "Número servicios"},
        {"Reproduccion", "DiasUltServ", "Días del Último Servicio"},
        {"Produccion", "UltProdLeche", "Ultima Producción de Leche"},
        {"Produccion", "ProdPromLeche", "Días en Lactancia"},
        {"Produccion", "ProdAcumulada", "Producción Acumulada"},
        {"Produccion", "Prod305dias", "Producción en 305 días"},
        {"Produccion", "CondicionCorporal", "Condición Corporal"},
        {"Produccion", "Peso", "Peso"},
    };
    return n;
}

// The value list of a qualitative item: fixed texts, or a fixed statement and the column
// holding the text.
struct Lista {
    QString todos = QStringLiteral("(Todos)");
    QStringList fijos;
    QString sql;
    int columna = 0;
};

Lista listaDe(const QString& item) {
    Lista l;
    auto fijos = [&](std::initializer_list<const char*> v) {
        for (const char* t : v) l.fijos << QString::fromUtf8(t);
    };
    const QString machos = QStringLiteral("SELECT Animales.Nombre FROM Animales WHERE Animales.Sexo = 0");
    const QString hembras = QStringLiteral("SELECT Animales.Nombre FROM Animales WHERE Animales.Sexo <> 0");
    if (item == QStringLiteral("Categoría")) l.sql = QStringLiteral("SELECT Categorias.Nombre FROM Categorias");
    else if (item == QStringLiteral("Grupo")) l.sql = QStringLiteral("SELECT ListaGrupo.Descripcion FROM ListaGrupo");
    else if (item == QStringLiteral("Identificación"))
        // The animals present, in the saved query's order, by name (empty without a row).
        l.sql = QStringLiteral("SELECT coalesce(a.Nombre, '') FROM sb_Presentes p "
                               "LEFT JOIN Animales a ON a.IDAnimal = p.IDAnimal");
    else if (item == QStringLiteral("Sexo")) {
        l.todos = QStringLiteral("(Ambos)");
        fijos({"Machos", "Hembras"});
    } else if (item == QStringLiteral("Toro Padre") || item == QStringLiteral("Toro Servicio")) l.sql = machos;
    else if (item == QStringLiteral("Vaca Madre")) {
        l.todos = QStringLiteral("(Todas)");
        l.sql = hembras;
    } else if (item == QStringLiteral("Microchip")) fijos({"No tiene", "Tiene"});
    else if (item == QStringLiteral("Color"))
        l.sql = basInformes::ObtenerConsultaColor().texto();
    else if (item == QStringLiteral("Familia"))
        l.sql = basInformes::ObtenerConsultaFamilia().texto();
    else if (item == QStringLiteral("Vacia/Preñada")) fijos({"Vacia", "Preñada"});
    else if (item == QStringLiteral("ServidaEmbrion") || item == QStringLiteral("NacidaEmbrion")) fijos({"Si", "No"});
    else if (item == QStringLiteral("TipoServicio")) l.sql = QStringLiteral("SELECT Descripcion FROM TipoServicio");
    else if (item == QStringLiteral("ObservacionParto"))
        l.sql = QStringLiteral("SELECT descripcion FROM ListaObsParto ORDER BY descripcion");
    else if (item == QStringLiteral("TipoParto")) l.sql = QStringLiteral("SELECT descripcion FROM TipoParto ORDER BY descripcion");
    else if (item == QStringLiteral("Lactante/Seca")) fijos({"Lactante", "Seca"});
    else if (item == QStringLiteral("Identificación Pradera") || item == QStringLiteral("Pradera"))
        l.sql = QStringLiteral("SELECT Potreros.Nombre FROM Potreros");
    else if (item == QStringLiteral("Origenes"))
        l.sql = QStringLiteral("SELECT Origen FROM EntradaAnimales WHERE Origen IS NOT NULL GROUP BY Origen ORDER BY Origen DESC");
    else if (item == QStringLiteral("Destinos")) l.sql = QStringLiteral("SELECT ListaDestino.Descripcion FROM ListaDestino");
    else if (item == QStringLiteral("Motivo_Entrada"))
        l.sql = QStringLiteral("SELECT ListaMotivosEntrada.NombreMotivo FROM ListaMotivosEntrada");
    else if (item == QStringLiteral("Motivo_Salida"))
        l.sql = QStringLiteral("SELECT ListaMotivosSalida.NombreMotivo FROM ListaMotivosSalida");
    else if (item == QStringLiteral("Sesion OPU")) {
        l.sql = QStringLiteral("SELECT so.IDvitsesionopu, so.idsesionopu FROM vitsesionopu AS so");
        l.columna = 1;
    } else if (item == QStringLiteral("Donadora")) {
        l.sql = QStringLiteral("SELECT Animales.IDAnimal, Animales.Nombre FROM Animales WHERE Animales.Sexo <> 0");
        l.columna = 1;
    } else if (item == QStringLiteral("Tipo Embrion")) {
        l.sql = QStringLiteral("SELECT ce.IDVitCalidadEmbrion, ce.CalidadEmbrion FROM vitcalidadembrion AS ce");
        l.columna = 1;
    } else if (item == QStringLiteral("Protocolo")) l.sql = QStringLiteral("SELECT VitProtocolo.Nombre FROM VitProtocolo");
    else if (item == QStringLiteral("Tecnico")) l.sql = QStringLiteral("SELECT VitTecnico.Nombre FROM VitTecnico");
    else if (item == QStringLiteral("Elemento"))
        l.sql = QStringLiteral("SELECT descripcion FROM ListaElementos ORDER BY descripcion");
    else if (item == QStringLiteral("CuentaKardex"))
        l.sql = QStringLiteral("SELECT descripcion FROM ListaCuentasKardex ORDER BY descripcion");
    return l;
}

QListWidgetItem* entrada(QListWidget* lista, const QString& texto) {
    auto* it = new QListWidgetItem(texto, lista);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    return it;
}

bool marcada(QListWidget* l, int i) { return l->item(i)->checkState() == Qt::Checked; }
void marcar(QListWidget* l, int i, bool si) { l->item(i)->setCheckState(si ? Qt::Checked : Qt::Unchecked); }

}  // namespace

frmReportes::frmReportes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmReportes"));
    setWindowTitle(QStringLiteral("Informes"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    picPaso = new QStackedWidget(this);
    raiz->addWidget(picPaso);

    // Step 1: report type.
    auto* paso1 = new QWidget;
    auto* l1 = new QVBoxLayout(paso1);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo"));
    auto* lt = new QVBoxLayout(tipo);
    for (size_t k = 0; k < optTipo.size(); ++k) {
        static const char* const kTipos[] = {"Tiempo", "Productividad", "Número de parto"};
        optTipo[k] = new QRadioButton(QString::fromUtf8(kTipos[k]));
        optTipo[k]->setObjectName(QStringLiteral("optTipo%1").arg(k + 1));
        lt->addWidget(optTipo[k]);
    }
    l1->addWidget(new QLabel(QStringLiteral("Seleccione el tipo de reporte que desea generar")));
    l1->addWidget(tipo);

    // Step 2: the criteria.
    auto* paso2 = new QWidget;
    auto* l2 = new QVBoxLayout(paso2);
    tabSubSistema = new QTabBar;
    tabSubSistema->setObjectName(QStringLiteral("tabSubSistema"));
    for (const auto& s : subsistemas()) {
        const int i = tabSubSistema->addTab(QString::fromUtf8(s.titulo));
        tabSubSistema->setTabData(i, QString::fromUtf8(s.clave));
        if (QString::fromUtf8(s.clave) == QStringLiteral("Reproduccion"))
            tabSubSistema->setTabToolTip(i, QStringLiteral("Permite indicar aspectos reproductivos"));
    }
    l2->addWidget(tabSubSistema);
    auto* fila = new QHBoxLayout;
    auto* cual = new QGroupBox(QStringLiteral("Criterios cualitativos"));
    cual->setObjectName(QStringLiteral("frmCualitativos"));
    auto* lc = new QVBoxLayout(cual);
    tabCualitativos = new QTabBar;
    tabCualitativos->setObjectName(QStringLiteral("tabCualitativos"));
    lstIncluir = new QListWidget;
    lstIncluir->setObjectName(QStringLiteral("lstIncluir"));
    lc->addWidget(tabCualitativos);
    lc->addWidget(lstIncluir);
    fila->addWidget(cual);

    frmCuantitativos = new QGroupBox(QStringLiteral("Criterios cuantitativos"));
    auto* lq = new QVBoxLayout(frmCuantitativos);
    lq->addWidget(new QLabel(QStringLiteral("Los criterios cuantitativos determinan un rango de valores para el parámetro.")));
    QMap<QString, QGridLayout*> rejillas;
    for (auto [nombre, pic] : {std::pair{"PicPoblacion", &PicPoblacion}, std::pair{"PicReproduccion", &PicReproduccion},
                               std::pair{"PicProduccion", &PicProduccion}}) {
        *pic = new QWidget;
        (*pic)->setObjectName(QString::fromUtf8(nombre));
        auto* g = new QGridLayout(*pic);
        g->addWidget(new QLabel(QStringLiteral("Mayor que")), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Menor que")), 0, 2);
        g->addWidget(new QLabel(QStringLiteral("Igual a")), 0, 3);
        lq->addWidget(*pic);
        rejillas.insert(QString::fromUtf8(nombre).mid(3), g);
    }
    for (const auto& n : numericos()) {
        QGridLayout* g = rejillas.value(QString::fromUtf8(n.subsistema));
        const int r = g->rowCount();
        auto* etiqueta = new QLabel(QString::fromUtf8(n.etiqueta));
        etiquetas_.insert(QString::fromUtf8(n.item), etiqueta);
        g->addWidget(etiqueta, r, 0);
        std::array<QLineEdit*, 3> cajas{};
        for (int i = 0; i < 3; ++i) {
            cajas[i] = new QLineEdit;
            g->addWidget(cajas[i], r, i + 1);
            connect(cajas[i], &QLineEdit::editingFinished, this,
                    [this, item = QString::fromUtf8(n.item), i] { txtCuantitativo_LostFocus(item, i); });
        }
        cuantitativos.insert(QString::fromUtf8(n.item), cajas);
    }
    fila->addWidget(frmCuantitativos);
    l2->addLayout(fila);

    frameFiltroKardex = new QGroupBox(QStringLiteral("Criterios cualitativos kardex"));
    frameFiltroKardex->setObjectName(QStringLiteral("frameFiltroKardex"));
    auto* lk = new QHBoxLayout(frameFiltroKardex);
    lk->addWidget(new QLabel(QStringLiteral("Buscar en")));
    optPreventivaCurativa[0] = new QRadioButton(QStringLiteral("Preventiva"));
    optPreventivaCurativa[1] = new QRadioButton(QStringLiteral("Curativa"));
    lk->addWidget(optPreventivaCurativa[0]);
    lk->addWidget(optPreventivaCurativa[1]);
    frameFiltroKardex->hide();
    l2->addWidget(frameFiltroKardex);

    // Step 3: chapters.
    auto* paso3 = new QWidget;
    auto* l3 = new QVBoxLayout(paso3);
    auto* cap = new QGroupBox(QStringLiteral("Capítulos"));
    auto* lcap = new QVBoxLayout(cap);
    for (size_t k = 0; k < chkCapitulo.size(); ++k) {
        static const char* const kCapitulos[] = {"Población", "Reproducción", "Producción"};
        chkCapitulo[k] = new QCheckBox(QString::fromUtf8(kCapitulos[k]));
        chkCapitulo[k]->setObjectName(QStringLiteral("chkCapitulo%1").arg(k + 1));
        chkCapitulo[k]->setChecked(true);
        lcap->addWidget(chkCapitulo[k]);
    }
    l3->addWidget(new QLabel(QStringLiteral("Seleccione los capítulos que desea incluir en el reporte")));
    l3->addWidget(cap);

    // Step 4 is never reached; step 5: the listing's name.
    auto* paso4 = new QWidget;
    auto* paso5 = new QWidget;
    auto* l5 = new QVBoxLayout(paso5);
    chkGuardar = new QCheckBox(QStringLiteral("Deseo colocarle nombre al listado"));
    chkGuardar->setObjectName(QStringLiteral("chkGuardar"));
    txtNombre = new QLineEdit;
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setEnabled(false);
    auto* ln = new QHBoxLayout;
    ln->addWidget(new QLabel(QStringLiteral("Nombre :")));
    ln->addWidget(txtNombre);
    l5->addWidget(chkGuardar);
    l5->addLayout(ln);
    l5->addStretch();
    for (QWidget* w : {paso1, paso2, paso3, paso4, paso5}) picPaso->addWidget(w);

    auto* botones = new QHBoxLayout;
    chkInvertirSeleccion = new QCheckBox(QStringLiteral("Invertir Selección"));
    chkInvertirSeleccion->setObjectName(QStringLiteral("chkInvertirSeleccion"));
    cmdCancel = new QPushButton(QStringLiteral("Cancelar"));
    cmdPrev = new QPushButton(QStringLiteral("< Anterior"));
    cmdNext = new QPushButton(QStringLiteral("Siguiente >"));
    cmdTerminar = new QPushButton(QStringLiteral("Terminar"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdTerminar->setObjectName(QStringLiteral("cmdTerminar"));
    cmdPrev->setEnabled(false);
    botones->addWidget(chkInvertirSeleccion);
    botones->addStretch();
    for (QPushButton* b : {cmdCancel, cmdPrev, cmdNext, cmdTerminar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    raiz->addLayout(botones);

    connect(tabSubSistema, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0) return;
        tabSubSistema->setCurrentIndex(i);
        tabSubSistema_Click();
    });
    connect(tabCualitativos, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0) return;
        tabCualitativos->setCurrentIndex(i);
        tabCualitativos_Click();
    });
    connect(lstIncluir, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (bListaCargada) lstIncluir_Click(lstIncluir->row(it));
    });
    connect(lstIncluir, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { lstIncluir_DblClick(lstIncluir->row(it)); });
    connect(chkGuardar, &QCheckBox::clicked, this, [this] { chkGuardar_Click(); });
    connect(chkInvertirSeleccion, &QCheckBox::clicked, this, [this] { chkInvertirSeleccion_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdTerminar, &QPushButton::clicked, this, [this] { cmdTerminar_Click(); });
}

frmReportes::~frmReportes() = default;

bool frmReportes::ModoListado() { return bModoListado || g_bGenerandoListado; }

void frmReportes::mostrarPaso(int paso) {
    vPaso = paso;
    picPaso->setCurrentIndex(paso - 1);
}

void frmReportes::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    bInvertirSeleccion = false;
    chkInvertirSeleccion->setChecked(false);
    cerrado_ = false;
    p.ejecutar([&] { basReportes::IniciarReportes(bCargarFiltro, bGuardarFiltro, lIDFiltroPersonalizado); },
               {3376, 3371, 3420, 91, 3265});
    prepararModo();
    // Every subject's bounds come back now, not only when its tab is shown: "Terminar"
    // rewrites every bound from the boxes, and the Kardex choice from its options.
    CargarCriteriosCuantitativos();
    if (modoListado_) {
        mostrarPaso(2);
        SeleccionarSubsistema(QStringLiteral("Poblacion"));
    } else {
        mostrarPaso(1);
    }
    cmdPrev->setEnabled(false);
    cmdNext->setEnabled(true);
}

void frmReportes::prepararModo() {
    modoListado_ = ModoListado();
    const auto& lista = modoListado_ ? subsistemas() : subsistemasInforme();
    while (tabSubSistema->count() > 0) tabSubSistema->removeTab(0);
    for (const auto& s : lista) {
        const int i = tabSubSistema->addTab(QString::fromUtf8(s.titulo));
        tabSubSistema->setTabData(i, QString::fromUtf8(s.clave));
        if (QString::fromUtf8(s.clave) == QStringLiteral("Reproduccion"))
            tabSubSistema->setTabToolTip(i, QStringLiteral("Permite indicar aspectos reproductivos"));
    }
    // The reports select by all the criteria together: no inverted selection.
    chkInvertirSeleccion->setVisible(modoListado_);
    // Of the numeric bounds the reports read only the parity.
    for (auto it = cuantitativos.cbegin(); it != cuantitativos.cend(); ++it) {
        const bool visible = modoListado_ || it.key() == QStringLiteral("NumeroParto");
        for (QLineEdit* caja : it.value()) caja->setVisible(visible);
        if (QWidget* etiqueta = etiquetas_.value(it.key())) etiqueta->setVisible(visible);
    }
}

void frmReportes::Form_Unload() {
    basReportes::LimpiarFiltro();
    basReportes::CerrarFiltro();
    bCargarFiltro = false;
    bGuardarFiltro = false;
    lIDFiltroPersonalizado = -1;
    cerrado_ = true;
}

QString frmReportes::SubsistemaActual() const {
    const int i = tabSubSistema->currentIndex();
    return i < 0 ? QString() : tabSubSistema->tabData(i).toString();
}

QString frmReportes::CualitativoActual() const {
    const int i = tabCualitativos->currentIndex();
    return i < 0 ? QString() : tabCualitativos->tabData(i).toString();
}

void frmReportes::SeleccionarSubsistema(const QString& clave) {
    for (int i = 0; i < tabSubSistema->count(); ++i)
        if (tabSubSistema->tabData(i).toString() == clave) {
            tabSubSistema->setCurrentIndex(i);
            tabSubSistema_Click();
            return;
        }
}

void frmReportes::SeleccionarCualitativo(const QString& clave) {
    for (int i = 0; i < tabCualitativos->count(); ++i)
        if (tabCualitativos->tabData(i).toString() == clave) {
            tabCualitativos->setCurrentIndex(i);
            tabCualitativos_Click();
            return;
        }
}

void frmReportes::tabSubSistema_Click() {
    const bool cargada = bListaCargada;
    bListaCargada = false;
    lstIncluir->clear();
    bListaCargada = cargada;
    frameFiltroKardex->hide();
    const QString s = SubsistemaActual();
    QWidget* panel = nullptr;
    if (s == QStringLiteral("Poblacion")) panel = PicPoblacion;
    else if (s == QStringLiteral("Reproduccion")) panel = PicReproduccion;
    else if (s == QStringLiteral("Produccion") || s == QStringLiteral("ProdInVitro")) panel = PicProduccion;
    for (QWidget* w : {PicPoblacion, PicReproduccion, PicProduccion}) w->setVisible(w == panel);
    frmCuantitativos->setVisible(panel != nullptr);
    if (s == QStringLiteral("Kardex")) frameFiltroKardex->show();
    AgregaTabs(s);
    if (tabCualitativos->count() > 0) {
        tabCualitativos->setCurrentIndex(0);
        tabCualitativos_Click();
    }
}

void frmReportes::AgregaTabs(const QString& subsistema) {
    while (tabCualitativos->count() > 0) tabCualitativos->removeTab(0);
    for (const auto& s : modoListado_ ? subsistemas() : subsistemasInforme()) {
        if (QString::fromUtf8(s.clave) != subsistema) continue;
        for (const auto& t : s.cualitativos) {
            const int i = tabCualitativos->addTab(QString::fromUtf8(t.titulo));
            tabCualitativos->setTabData(i, QString::fromUtf8(t.clave));
        }
    }
}

void frmReportes::tabCualitativos_Click() {
    Procedimiento p(QStringLiteral("tabCualitativos_Click"), kObjeto);
    const bool cargada = bListaCargada;
    bListaCargada = false;
    lstIncluir->clear();
    const Lista l = listaDe(CualitativoActual());
    entrada(lstIncluir, l.todos)->setCheckState(Qt::Checked);
    for (const QString& t : l.fijos) entrada(lstIncluir, t);
    bool completa = true;
    if (!l.sql.isEmpty())
        completa = p.ejecutar([&] {
            auto q = BaseFinca().query(l.sql);
            while (q.next()) entrada(lstIncluir, q.value(l.columna).toString());
        });
    bListaCargada = cargada;
    if (!completa) return;
    SeleccionadosLista();
    SeleccionadosCuantitativos();
}

void frmReportes::SeleccionadosLista() {
    Procedimiento p(QStringLiteral("SeleccionadosLista"), kObjeto);
    bListaCargada = false;
    bool alguna = false;
    p.ejecutar([&] {
        auto q = BaseFinca().query(
            QStringLiteral("SELECT Valor FROM Filtro WHERE Subsistema = ? AND Item = ? AND Tipo = 1"),
            {SubsistemaActual(), CualitativoActual()});
        while (q.next()) {
            const QString v = q.value(0).toString();
            for (int i = 1; i < lstIncluir->count(); ++i)
                if (lstIncluir->item(i)->text() == v) {
                    marcar(lstIncluir, i, true);
                    alguna = true;
                }
        }
    });
    if (alguna && lstIncluir->count() > 0) marcar(lstIncluir, 0, false);
    bListaCargada = true;
}

int frmReportes::ObtenerIdItemCuantitativo(const QString& valor) {
    if (valor.startsWith(QLatin1Char('>'))) return 0;
    if (valor.startsWith(QLatin1Char('<'))) return 1;
    if (valor.startsWith(QLatin1Char('='))) return 2;
    return -1;
}

void frmReportes::AsignarCampoCuantitativo(const QString& subsistema, const QString& item, const QString& valor) {
    // Only an item of the row's own subject has boxes to fill.
    bool propio = false;
    for (const auto& n : numericos())
        if (QString::fromUtf8(n.subsistema) == subsistema && QString::fromUtf8(n.item) == item) propio = true;
    const int i = ObtenerIdItemCuantitativo(valor);
    if (!propio || i < 0) return;
    cuantitativos.value(item)[size_t(i)]->setText(valor.mid(1));
}

void frmReportes::SeleccionadosCuantitativos() {
    Procedimiento p(QStringLiteral("SeleccionadosCuantitativos"), kObjeto);
    p.paso = 1;
    const QString s = SubsistemaActual();
    p.ejecutar([&] {
        auto q = BaseFinca().query(QStringLiteral("SELECT Subsistema, Item, Valor FROM Filtro WHERE Subsistema = ? AND Tipo = 2"),
                                   {s});
        while (q.next())
            AsignarCampoCuantitativo(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    });
}

void frmReportes::CargarCriteriosCuantitativos() {
    Procedimiento p(QStringLiteral("CargarCriteriosCuantitativos"), kObjeto);
    p.paso = 1;
    p.ejecutar([&] {
        auto q = BaseFinca().query(QStringLiteral("SELECT Subsistema, Item, Valor FROM Filtro WHERE Tipo = 2 ORDER BY rowid"));
        while (q.next()) {
            const QString s = q.value(0).toString(), item = q.value(1).toString(), valor = q.value(2).toString();
            if (s == QStringLiteral("Kardex") && item == QStringLiteral("TablaSalud")) {
                if (valor == QStringLiteral("Preventiva")) optPreventivaCurativa[0]->setChecked(true);
                else if (valor == QStringLiteral("Curativa")) optPreventivaCurativa[1]->setChecked(true);
                continue;
            }
            AsignarCampoCuantitativo(s, item, valor);
        }
    });
}

void frmReportes::BorrarCriteriosCuantitativos() {
    Procedimiento p(QStringLiteral("BorrarCriteriosCuantitativos"), kObjeto);
    p.paso = 1;
    p.ejecutar([] { BaseFinca().exec(QStringLiteral("DELETE FROM Filtro WHERE Tipo = 2")); });
}

void frmReportes::GuardarCriteriosCuantitativos() {
    BorrarCriteriosCuantitativos();
    for (const auto& n : numericos()) {
        const auto& c = cuantitativos.value(QString::fromUtf8(n.item));
        const QString s = QString::fromUtf8(n.subsistema), item = QString::fromUtf8(n.item);
        auto fila = [&](const char* signo, QLineEdit* caja) {
            basReportes::AgregarCriterio(s, item, QString::fromUtf8(signo) + caja->text(), 2);
        };
        auto lleno = [](QLineEdit* caja) { return !caja->text().trimmed().isEmpty(); };
        if (lleno(c[2])) {
            fila("=", c[2]);
            continue;
        }
        if (lleno(c[0])) fila(">", c[0]);
        if (lleno(c[1])) fila("<", c[1]);
    }
    if (optPreventivaCurativa[0]->isChecked())
        basReportes::AgregarCriterio(QStringLiteral("Kardex"), QStringLiteral("TablaSalud"), QStringLiteral("Preventiva"), 2);
    if (optPreventivaCurativa[1]->isChecked())
        basReportes::AgregarCriterio(QStringLiteral("Kardex"), QStringLiteral("TablaSalud"), QStringLiteral("Curativa"), 2);
}

bool frmReportes::txtCuantitativo_Validate(const QString& item, int indice) const {
    if (!cuantitativos.contains(item) || indice < 0 || indice > 2) return true;
    const QString t = cuantitativos.value(item)[indice]->text().trimmed();
    if (t.isEmpty()) return true;
    bool ok = false;
    const double v = conv::toDouble(t, &ok);
    if (!ok) return false;
    return item != QStringLiteral("CondicionCorporal") || (v >= 0 && v <= 6);
}

void frmReportes::txtCuantitativo_LostFocus(const QString& item, int indice) {
    if (!cuantitativos.contains(item) || indice < 0 || indice > 2) return;
    const auto& cajas = cuantitativos.value(item);
    if (cajas[indice]->text().trimmed().isEmpty()) return;
    if (!txtCuantitativo_Validate(item, indice)) {
        cajas[indice]->setFocus();
        return;
    }
    if (indice == 2) {
        cajas[0]->clear();
        cajas[1]->clear();
    } else {
        cajas[2]->clear();
    }
}

void frmReportes::lstIncluir_Click(int k) {
    if (!bListaCargada || k < 0 || k >= lstIncluir->count()) return;
    const QString s = SubsistemaActual(), item = CualitativoActual();
    const QString v = lstIncluir->item(k)->text();
    // The marks changed below record nothing of their own.
    bListaCargada = false;
    if (marcada(lstIncluir, k)) {
        if (!v.startsWith(QLatin1Char('('))) {
            basReportes::AgregarCriterio(s, item, v, 1);
            if (marcada(lstIncluir, 0)) marcar(lstIncluir, 0, false);
        } else {
            for (int i = 1; i < lstIncluir->count(); ++i)
                if (marcada(lstIncluir, i)) {
                    basReportes::QuitarCriterio(s, item, lstIncluir->item(i)->text(), 1);
                    marcar(lstIncluir, i, false);
                }
        }
    } else {
        if (!v.startsWith(QLatin1Char('('))) basReportes::QuitarCriterio(s, item, v, 1);
        bool alguna = false;
        for (int i = 1; i < lstIncluir->count(); ++i) alguna = alguna || marcada(lstIncluir, i);
        if (!alguna) marcar(lstIncluir, 0, true);
    }
    bListaCargada = true;
}

void frmReportes::lstIncluir_DblClick(int) {
    if (lstIncluir->count() == 0) return;
    // The marks follow Filtro again, whatever the double click did to them.
    bListaCargada = false;
    for (int i = 0; i < lstIncluir->count(); ++i) marcar(lstIncluir, i, i == 0);
    SeleccionadosLista();
}

void frmReportes::chkGuardar_Click() { txtNombre->setEnabled(chkGuardar->isChecked()); }

void frmReportes::chkInvertirSeleccion_Click() { bInvertirSeleccion = !bInvertirSeleccion; }

void frmReportes::cmdNext_Click() {
    if (ModoListado()) {
        if (vPaso == 2) mostrarPaso(5);
        cmdNext->setEnabled(vPaso != 5);
    } else {
        if (vPaso < 3) mostrarPaso(vPaso + 1);
        cmdNext->setEnabled(vPaso != 3);
        // The criteria step shows the selected subject's criteria, not an empty strip.
        if (vPaso == 2 && tabCualitativos->count() == 0) tabSubSistema_Click();
    }
    cmdPrev->setEnabled(true);
}

void frmReportes::cmdPrev_Click() {
    if (ModoListado()) {
        if (vPaso == 5) mostrarPaso(2);
        cmdPrev->setEnabled(vPaso != 2);
    } else {
        if (vPaso > 1) mostrarPaso(vPaso - 1);
        cmdPrev->setEnabled(vPaso != 1);
    }
    cmdNext->setEnabled(true);
}

void frmReportes::cmdCancel_Click() {
    bListadoCancelado = true;
    Form_Unload();
    QDialog::reject();
}

void frmReportes::reject() {
    if (!cerrado_) cmdCancel_Click();
}

bool frmReportes::PedirPeriodo(qint16 tipo) {
    g_parametrosInforme.g_iModoInforme = tipo;
    if (tipo != 3) {
        frmPeriodoInforme periodo(this);
        periodo.chkFiltro->hide();  // the wizard is the report's filter
        periodo.exec();
        return periodo.bResponse;
    }
    // The parity dialog starts from an empty Filtro and writes its own first parity row:
    // the wizard's criteria stand aside meanwhile and come back whatever the answer.
    std::vector<std::tuple<QVariant, QVariant, QVariant, QVariant>> filas;
    Procedimiento p(QStringLiteral("cmdTerminar_Click"), kObjeto);
    p.paso = 3;
    if (!p.ejecutar([&] {
            auto q = BaseFinca().query(QStringLiteral("SELECT Subsistema, Item, Tipo, Valor FROM Filtro ORDER BY rowid"));
            while (q.next()) filas.emplace_back(q.value(0), q.value(1), q.value(2), q.value(3));
        }))
        return false;
    bool aceptado = false;
    {
        frmPartos partos(this);
        partos.setWindowTitle(QStringLiteral("Datos Partos"));
        partos.chkFiltro->hide();
        partos.exec();
        aceptado = partos.bResponse;
    }
    p.ejecutar([&] {
        auto& db = BaseFinca();
        db::Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM Filtro"));
        for (const auto& [s, i, t2, v] : filas)
            db.exec(QStringLiteral("INSERT INTO Filtro (Subsistema, Item, Tipo, Valor) VALUES (?, ?, ?, ?)"), {s, i, t2, v});
        t.commit();
    });
    return aceptado;
}

void frmReportes::cmdTerminar_Click() {
    Procedimiento p(QStringLiteral("cmdTerminar_Click"), kObjeto);
    p.paso = 1;
    if (chkGuardar->isChecked()) {
        if (txtNombre->text().trimmed().isEmpty()) {
            ui::msgBox(QStringLiteral("Debe asociarle un nombre al listado"), ui::vbOKOnly, QString());
            return;
        }
        sTituloFiltro = txtNombre->text();
    } else {
        sTituloFiltro.clear();
    }

    // A report needs its type, a chapter and its period before anything is written; without
    // them the wizard stays as it is.
    qint16 tipo = 0;
    std::vector<qint16> capitulos;
    if (!modoListado_) {
        for (size_t k = 0; k < optTipo.size(); ++k)
            if (tipo == 0 && optTipo[k]->isChecked()) tipo = qint16(k + 1);
        for (size_t k = 0; k < chkCapitulo.size(); ++k)
            if (chkCapitulo[k]->checkState() == Qt::Checked) capitulos.push_back(qint16(k + 1));
        if (tipo == 0) {
            ui::msgBox(QStringLiteral("Debe seleccionar el tipo de reporte que desea generar."), ui::vbExclamation,
                       QStringLiteral("Informes"));
            return;
        }
        if (capitulos.empty()) {
            ui::msgBox(QStringLiteral("Debe seleccionar los capítulos que desea incluir en el reporte."),
                       ui::vbExclamation, QStringLiteral("Informes"));
            return;
        }
        for (qint16 c : capitulos)
            if (!basInformes::FamiliaRegistrada(tipo, c)) {
                corv::ventanas::NoDisponible();
                return;
            }
        if (!PedirPeriodo(tipo)) return;
    }

    p.paso = 2;
    hide();
    if (modoListado_) {
        GuardarCriteriosCuantitativos();
        // A run the user ended on an error leaves an incomplete selection: no listing.
        if (!personalizado().GenerarSeleccionados()) {
            bListadoCancelado = true;
            Form_Unload();
            reject();
            return;
        }
        personalizado().FiltrarPersonalizado();
    } else {
        // The parity bounds are the only numeric criteria the reports read.
        GuardarCriteriosCuantitativos();
        // One page: the first chapter writes it, every later one adds its body.
        p.paso = 3;
        bool anterior = false;
        for (qint16 c : capitulos) {
            p.ejecutar([&] { basInformes::GenerarReporte(tipo, c, anterior); }, {nerr::ObjectInvalid});
            anterior = true;
        }
        p.paso = 4;
        p.ejecutar([&] { frmInforme::MostrarPrincipal(basInformes::RutaReporte(), QStringLiteral("Reportes"), std::move(turno)); });
    }
    p.paso = 5;
    p.ejecutar([] { basReportes::GuardarFiltro(); }, {nerr::ObjectInvalid});
    Form_Unload();
    accept();
}

void frmReportes::Mostrar(QWidget* parent, basListados::TurnoEjecucion turno) {
    frmReportes dlg(parent ? parent : g_frmPrincipal);
    dlg.turno = std::move(turno);
    dlg.Form_Load();
    dlg.exec();
}

}  // namespace corv
