#include "herd/frmVincuFoto.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>

#include "comun/ControlErrores.h"
#include "comun/Globales.h"
#include "comun/basDatos_fotos.h"
#include "comun/basDatos_entrada.h"
#include "comun/basFunciones_archivos.h"
#include "comun/basFunciones_formularios.h"
#include "platform/core/paths.h"
#include "platform/ui/prompter.h"

using corv::Procedimiento;

namespace {

const QString kObjeto = QStringLiteral("frmVincuFoto");
const QString kTituloVinculada = QStringLiteral("Vinculada Foto al Animal");
const QString kSeleccione = QStringLiteral("     (Seleccione el Animal)");

QLabel* rotulo(QWidget* padre, const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

}  // namespace

frmVincuFoto::frmVincuFoto(QWidget* parent) : QWidget(parent) {
    setObjectName(kObjeto);
    setWindowTitle(QStringLiteral("Vincular Foto a un Animal"));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lbMensaje = rotulo(Frame1, "lbMensaje",
                       QStringLiteral("Sistema de Vinculación de Fotos a la Historia de Cada Animal"));
    QLabel* paso1 = rotulo(Frame1, "Label1", QStringLiteral("1. Animal al que se le va a vincular la foto :"));
    cmbAnimal = new QComboBox(Frame1);
    cmbAnimal->setObjectName(QStringLiteral("cmbAnimal"));
    QLabel* paso2 = rotulo(Frame1, "Label2", QStringLiteral("2. Disco o Memoria en donde esta la foto:"));
    drvUnidad = new QComboBox(Frame1);
    drvUnidad->setObjectName(QStringLiteral("drvUnidad"));
    QLabel* paso3 = rotulo(Frame1, "Label3", QStringLiteral("3. Carpeta o ubicación de la Foto"));
    dirCarpetas = new QListWidget(Frame1);
    dirCarpetas->setObjectName(QStringLiteral("dirCarpetas"));
    QLabel* paso4 = rotulo(Frame1, "Label4", QStringLiteral("4. Nombre del archivo de la foto del animal :"));
    flArchivos = new QListWidget(Frame1);
    flArchivos->setObjectName(QStringLiteral("flArchivos"));
    imgFoto = new QLabel(Frame1);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setFrameShape(QFrame::Box);
    imgFoto->setAlignment(Qt::AlignCenter);
    cmdVincular = new QPushButton(QStringLiteral("Vincular Foto"), Frame1);
    cmdVincular->setObjectName(QStringLiteral("cmdVincular"));

    Frame1->setGeometry(6, 4, 708, 452);
    lbMensaje->setGeometry(10, 12, 500, 22);
    paso1->setGeometry(10, 42, 320, 20);
    cmbAnimal->setGeometry(10, 64, 320, 26);
    paso2->setGeometry(10, 98, 320, 20);
    drvUnidad->setGeometry(10, 120, 320, 26);
    paso3->setGeometry(10, 154, 320, 20);
    dirCarpetas->setGeometry(10, 176, 320, 120);
    paso4->setGeometry(10, 304, 320, 20);
    flArchivos->setGeometry(10, 326, 320, 116);
    imgFoto->setGeometry(346, 42, 350, 356);
    cmdVincular->setGeometry(576, 410, 120, 32);
    setFixedSize(720, 462);

    connect(drvUnidad, qOverload<int>(&QComboBox::activated), this, [this] { drvUnidad_Change(); });
    connect(dirCarpetas, &QListWidget::itemDoubleClicked, this, [this] { dirCarpetas_DblClick(); });
    connect(flArchivos, &QListWidget::itemClicked, this, [this] { flArchivos_Click(); });
    connect(flArchivos, &QListWidget::itemDoubleClicked, this, [this] { flArchivos_DblClick(); });
    connect(cmdVincular, &QPushButton::clicked, this, [this] { cmdVincular_Click(); });

    Form_Load();
}

frmVincuFoto* frmVincuFoto::mnuHeCamara_Click() {
    if (!corv::fincaAbierta()) return nullptr;
    // One window: a second click brings the loaded one forward.
    static QPointer<frmVincuFoto> cargado;
    if (!cargado) cargado = new frmVincuFoto;
    corv::basFunciones::mostrarFormulario(cargado);
    return cargado;
}

// ---- The picture's name --------------------------------------------------------------------

QString frmVincuFoto::CarpetaFotos() { return corv::basDatos::CarpetaFotos(); }

QString frmVincuFoto::ParteFinca(const QString& nombreFinca) { return corv::basDatos::ParteFincaFoto(nombreFinca); }

QString frmVincuFoto::RutaFoto(const QString& nombreFinca, const QString& textoAnimal) {
    return corv::basDatos::RutaFotoAnimal(nombreFinca, textoAnimal);
}

QString frmVincuFoto::NombreFincaAbierta() { return corv::basDatos::NombreFincaAbierta(); }

// ---- Loading ----------------------------------------------------------------------------------

void frmVincuFoto::Form_Load() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 1;
    p.ejecutar([this] {
        drvUnidad->clear();
        QStringList raices;
        for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
            if (v.isValid() && v.isReady() && !raices.contains(v.rootPath())) raices << v.rootPath();
        raices.sort();
        if (!raices.contains(QDir::homePath())) raices.prepend(QDir::homePath());
        drvUnidad->addItems(raices);
        drvUnidad->setCurrentIndex(0);
        CambiarCarpeta(QDir::homePath());
    });
    p.paso = 2;
    CargarAnimales();
}

void frmVincuFoto::CargarAnimales() {
    Procedimiento p(QStringLiteral("Form_Load"), kObjeto);
    p.paso = 3;
    cmbAnimal->clear();
    cmbAnimal->addItem(kSeleccione, 0);
    cmbAnimal->setCurrentIndex(0);
    std::vector<corv::db::Row> filas;
    if (!p.ejecutar([&] {
            filas = corv::BaseFinca()
                        .query(QStringLiteral("SELECT IDAnimal, Nombre, Presente FROM Animales ORDER BY IDAnimal"))
                        .all();
        }))
        return;
    for (const corv::db::Row& f : filas) {
        const QString nombre = f.value(QStringLiteral("Nombre")).toString();
        const bool presente = f.value(QStringLiteral("Presente")).toLongLong() != 0;
        cmbAnimal->addItem(presente ? nombre : QStringLiteral("[") + nombre + QStringLiteral("  NP]"),
                           f.value(QStringLiteral("IDAnimal")).toLongLong());
    }
    cmbAnimal->setCurrentIndex(0);
}

// ---- Drive, folder and file lists ----------------------------------------------------------

void frmVincuFoto::drvUnidad_Change() {
    if (drvUnidad->currentIndex() < 0) return;
    const QString raiz = drvUnidad->currentText();
    if (!QFileInfo(raiz).isDir()) return;  // a drive that is not ready leaves the folder as it is
    CambiarCarpeta(raiz);
}

void frmVincuFoto::CambiarCarpeta(const QString& carpeta) {
    m_sCarpeta = QDir(carpeta).absolutePath();
    dirCarpetas_Change();
}

void frmVincuFoto::dirCarpetas_Change() {
    dirCarpetas->clear();
    const QDir dir(m_sCarpeta);
    if (!dir.isRoot()) dirCarpetas->addItem(QStringLiteral(".."));
    dirCarpetas->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    flArchivos_PathChange();
}

void frmVincuFoto::dirCarpetas_DblClick() {
    QListWidgetItem* item = dirCarpetas->currentItem();
    if (!item) return;
    CambiarCarpeta(QDir(m_sCarpeta).filePath(item->text()));
}

void frmVincuFoto::flArchivos_PathChange() {
    flArchivos->clear();
    const QDir dir(m_sCarpeta);
    flArchivos->addItems(dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    // The file list has no chosen file after a change of folder: the preview empties.
    mostrarFoto(QString());
}

void frmVincuFoto::flArchivos_Click() {
    QListWidgetItem* item = flArchivos->currentItem();
    mostrarFoto(item ? QDir(m_sCarpeta).filePath(item->text()) : QString());
}

void frmVincuFoto::flArchivos_DblClick() {
    flArchivos_Click();
    cmdVincular_Click();
}

void frmVincuFoto::mostrarFoto(const QString& ruta) {
    // A file that cannot be read as a picture shows nothing.
    QPixmap foto;
    if (!ruta.isEmpty() && QFileInfo(ruta).isFile()) {
        QImageReader lector(ruta);
        lector.setAutoTransform(true);
        foto = QPixmap::fromImage(lector.read());
    }
    if (foto.isNull()) {
        imgFoto->clear();
        return;
    }
    imgFoto->setPixmap(foto.scaled(imgFoto->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- The link -------------------------------------------------------------------------------

void frmVincuFoto::cmdVincular_Click() {
    Procedimiento p(QStringLiteral("cmdVincular_Click"), kObjeto);
    p.paso = 1;
    QListWidgetItem* archivo = flArchivos->currentItem();
    const QString origen = QDir(m_sCarpeta).filePath(archivo ? archivo->text() : QString());

    if (cmbAnimal->currentIndex() == 0) {
        corv::ui::msgBox(QStringLiteral("Se debe Seleccionar un Animal"), corv::ui::vbInformation, kTituloVinculada);
        return;
    }
    p.paso = 2;
    const QString destino = RutaFoto(NombreFincaAbierta(), cmbAnimal->currentText());
    if (destino.isEmpty()) {
        corv::ui::msgBox(QStringLiteral("No se puede formar el nombre de la foto con el nombre de la finca y el del "
                                        "animal.\nRevise que el animal tenga un nombre válido."),
                         corv::ui::vbExclamation, kTituloVinculada);
        return;
    }

    p.paso = 3;
    const QString carpeta = CarpetaFotos();
    if (!QFileInfo(carpeta).isDir()) {
        corv::basFunciones::CrearCarpeta(carpeta);
        if (!QFileInfo(carpeta).isDir()) {
            corv::ui::msgBox(QStringLiteral("Error creando subdirectorio: \n") + QDir::toNativeSeparators(carpeta) +
                                 QStringLiteral(".\nPor favor creelo manualmente."),
                             corv::ui::vbExclamation, QStringLiteral("Imposible Crear Directorio de Fotos"));
            return;
        }
    }

    p.paso = 4;
    if (QFileInfo::exists(destino) &&
        corv::ui::msgBox(QStringLiteral("Desea sobre-escribir el archivo?"), corv::ui::vbOKCancel + corv::ui::vbQuestion,
                         QStringLiteral("Existe una Foto para el Animal")) != corv::ui::vbOK)
        return;

    p.paso = 5;
    bool copiada = false;
    if (!p.ejecutar([&] {
            if (!QFileInfo(origen).isFile())
                throw corv::Error(corv::nerr::FileNotFound, QStringLiteral("No se encontró el archivo"));
            // Copied beside the target first: a copy that fails leaves the earlier picture.
            const QString temporal = destino + QStringLiteral(".tmp");
            QFile::remove(temporal);
            if (!QFile::copy(origen, temporal))
                throw corv::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
            QFile::remove(destino);
            if (!QFile::rename(temporal, destino)) {
                QFile::remove(temporal);
                throw corv::Error(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
            }
            copiada = true;
        }))
        return;
    // A copy the user chose to pass over is not reported as linked.
    if (!copiada) return;
    p.paso = 6;
    corv::ui::msgBox(QStringLiteral("La fotografía se vinculó con exito"), corv::ui::vbInformation, kTituloVinculada);
}
