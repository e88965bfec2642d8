#pragma once
// The one error idiom of the program: every failure that a caller may hand to the
// error controller travels as corv::Error, carrying the system's error number.
#include <QString>
#include <stdexcept>

namespace corv {

// Numbers the system's error controller acts on (see docs/ARCHITECTURE.md).
namespace nerr {
inline constexpr int InvalidCall = 5;          // invalid procedure call or argument
inline constexpr int Overflow = 6;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int NoCurrentRow = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int CannotFindFile = 3024;
inline constexpr int NotValidPassword = 3031;
inline constexpr int DiskError = 3043;
inline constexpr int ReadOnlyFile = 3051;
inline constexpr int TooFewParameters = 3061;
inline constexpr int SyntaxError = 3075;
inline constexpr int RelatedRowRequired = 3201;
inline constexpr int ItemNotFound = 3265;
inline constexpr int NullNotAllowed = 3314;
inline constexpr int ValidationRule = 3317;
inline constexpr int InUseByAnotherUser = 3356;
inline constexpr int ObjectNotFound = 3371;  // table, index or constraint
inline constexpr int TableNotFound = 3376;
inline constexpr int ObjectInvalid = 3420;   // closed or dropped handle
inline constexpr int ConnectionClosed = 3709;
inline constexpr int ProviderFailure = -2147467259;  // any other database failure
}  // namespace nerr

class Error : public std::runtime_error {
public:
    Error(int numero, const QString& descripcion)
        : std::runtime_error(descripcion.toStdString()), numero_(numero), descripcion_(descripcion) {}
    int numero() const noexcept { return numero_; }
    const QString& descripcion() const noexcept { return descripcion_; }

private:
    int numero_;
    QString descripcion_;
};

// The platform's "object variable not set" (91): a window, control or database that is
// not there.
inline Error objetoNoEstablecido() {
    return Error(nerr::ObjectNotSet, QStringLiteral("Variable de objeto o bloque With no establecido"));
}

}  // namespace corv
