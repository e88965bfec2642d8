#pragma once
// The error controller of the whole program and the way a procedure hands it failures.
#include <QString>
#include <initializer_list>
#include <new>
#include <utility>

#include "platform/core/error.h"

namespace corv {

// Answers of the controller: what the failing procedure does next.
enum RespuestaError { kSalir = 3, kReintentar = 4, kContinuar = 5 };

// Passes the failure silently, shows a fixed message, or records it in RegistroErrores
// (ErrCrit.txt when it cannot) and asks Abort/Retry/Ignore. Never throws.
int ManejoErrores(qint32 numero, const QString& descripcion, const QString& procedimiento,
                  const QString& objeto, qint16 paso, qint32 idAnimal = 0);

// The fallback log's path (the user's data folder).
QString rutaErrCrit();

// One procedure's error context: its name, its window/class/module, its step counter.
// Each statement (or group the system treats as one) runs through ejecutar(); the
// controller's answer is acted on at that statement: retry it, go on after it, or leave.
//
//   Procedimiento p("mnuArAbrir_Click", "frmPrincipal");
//   p.paso = 1;
//   if (!p.ejecutar([&] { ... })) return;   // false: the procedure leaves
class Procedimiento {
public:
    Procedimiento(QString nombre, QString objeto, qint32 idAnimal = 0)
        : nombre_(std::move(nombre)), objeto_(std::move(objeto)), idAnimal_(idAnimal) {}

    qint16 paso = 0;

    // Runs f. A failure whose number is in `omitir` goes on silently; any other is handed
    // to the controller: 4 runs f again, 5 goes on, anything else leaves (returns false).
    template <class F>
    bool ejecutar(F&& f, std::initializer_list<int> omitir = {}) {
        for (;;) {
            int numero = 0;
            QString descripcion;
            try {
                f();
                return true;
            } catch (const Error& e) {
                numero = e.numero();
                descripcion = e.descripcion();
            } catch (const std::bad_alloc&) {
                numero = 7;
                descripcion = QStringLiteral("Memoria insuficiente");
            } catch (const std::exception& e) {
                numero = nerr::InvalidCall;
                descripcion = QString::fromUtf8(e.what());
            }
            for (int n : omitir)
                if (n == numero) return true;
            const int r = ManejoErrores(numero, descripcion, nombre_, objeto_, paso, idAnimal_);
            if (r == kReintentar) continue;
            if (r == kContinuar) return true;
            salio_ = true;
            return false;
        }
    }

    // A normal path that ran into the handler without a failure (a missing exit).
    void faltaSalida() { ManejoErrores(0, QString(), nombre_, objeto_, paso, idAnimal_); }
    // A notice in the log that does not trouble the user.
    void aviso(const QString& texto) { ManejoErrores(-1, texto, nombre_, objeto_, paso, idAnimal_); }

    bool salio() const { return salio_; }
    const QString& nombre() const { return nombre_; }
    const QString& objeto() const { return objeto_; }

private:
    QString nombre_, objeto_;
    qint32 idAnimal_ = 0;
    bool salio_ = false;
};

}  // namespace corv
