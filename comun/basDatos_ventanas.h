#pragma once
// Windows and controls measured in twips, and the saved position of a window.
//
// A form is a widget whose objectName is its design name ("frmAnimal"): a top-level
// window, or the widget inside a child window (QMdiSubWindow) of the main window, which
// then is its frame. Top, Left, Height and Width are the outer measures (the frame's, for
// a window; relative to the parent widget, for a control); ScaleHeight and ScaleWidth the
// inner ones. A value set from code reads back exactly while the widget keeps the pixel
// size it was given, so arithmetic on twips does not drift by rounding to pixels.
#include <QString>

class QWidget;

namespace corv::ventana {

// Window states.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// Twips per pixel on the widget's screen (1440 / logical dots per inch: 15 at 96 dpi).
double twipsPorPixelX(const QWidget* w);
double twipsPorPixelY(const QWidget* w);

// The frame that a form lives in: its QMdiSubWindow, or the widget itself.
QWidget* exterior(QWidget* w);
// True for a top-level window or a child window of the main window.
bool esVentana(QWidget* w);
// The design name of a form: the child window's name, else its widget's.
QString Nombre(QWidget* w);

double Top(QWidget* w);
double Left(QWidget* w);
double Height(QWidget* w);
double Width(QWidget* w);
// Fail with 384 on a minimised or maximised window, and with 380 for a negative size.
void setTop(QWidget* w, double twips);
void setLeft(QWidget* w, double twips);
void setHeight(QWidget* w, double twips);
void setWidth(QWidget* w, double twips);

// Inner size: a window's client area, a container's contents. A frame (QGroupBox) has
// none (tieneAreaInterior false).
bool tieneAreaInterior(QWidget* w);
double ScaleHeight(QWidget* w);
double ScaleWidth(QWidget* w);

int WindowState(QWidget* w);
void setWindowState(QWidget* w, int estado);

}  // namespace corv::ventana

namespace corv::basDatos {

// Where window positions are kept (under HKEY_CURRENT_USER).
QString claveWinpos();

// Restores the window's saved position, size or maximised state; keeps the designed
// ones when nothing was saved. A top-level window saved by this program comes back through
// Qt's own geometry record (name + "Geometria"), exactly as it was.
void LoadFormPosition(QWidget* form);
// Saves the position in twips ("top,left,height,width"), or "Maximized"; a minimised
// window keeps what was saved before. A top-level window also saves Qt's geometry record.
void SaveFormPosition(QWidget* form);

}  // namespace corv::basDatos
