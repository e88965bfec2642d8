#pragma once
// The plain browser windows: frmNavegador shows one web page in a child window of the
// main window (each opening makes a new one); frmTutorial is the same kind of window,
// titled "Tutorial". The page fills the window.
#include <QUrl>
#include <QWidget>

namespace corv::web {
class PageView;
}

class frmNavegador : public QWidget {
    Q_OBJECT
public:
    explicit frmNavegador(QWidget* parent = nullptr);

    // A new window with this caption, shown in the main window and sent to the address;
    // maximised when asked. Returns the window.
    static frmNavegador* Abrir(const QString& titulo, const QUrl& direccion, bool maximizar = false);

    corv::web::PageView* webInforme;

    // The page takes the window's whole inner area.
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* evento) override;
};

class frmTutorial : public QWidget {
    Q_OBJECT
public:
    explicit frmTutorial(QWidget* parent = nullptr);

    corv::web::PageView* webTutorial;

    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* evento) override;
};

namespace corv::navegador {

// The installation setting that holds the satellite map service's base address.
inline const QString kServicioMapa = QStringLiteral("Web/ServicioMapa");

// The farm's coordinates from the farm record (txtLatitud, txtLongitud); 4.6 and -74.16
// when a row or its value is missing or empty, 0 when the stored text is not a number.
double LatitudFinca();
double LongitudFinca();
// The map page centred on the point, 1000 m high, under the service's base address.
QUrl DireccionMapa(const QString& servicio, double latitud, double longitud);
// The main window's "Mapa": a new browser window "Localización de la finca" on the farm's
// location. Tells the user when the installation has no map service address.
frmNavegador* MostrarMapa();

}  // namespace corv::navegador
