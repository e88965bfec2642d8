#pragma once
// Registry access over the per-user settings store (platform/settings): single values,
// text or 32-bit number, under a root key and a sub-key path, with keys that exist only
// once created. Nothing here needs administrator rights: the machine's hive (HKLM) is
// kept in the same per-user store under its own application name.
//
// Key paths and value names are compared without regard to letter case, as the registry
// does. A value written here is read back with its type; read registry values only
// through these routines.
#include <QString>
#include <QVariant>

namespace corv::RegTool {

// Root keys, as the operating system's predefined handles.
inline constexpr qint32 HKEY_CURRENT_USER = static_cast<qint32>(0x80000001u);
inline constexpr qint32 HKEY_LOCAL_MACHINE = static_cast<qint32>(0x80000002u);

// Value types: the only two written or read.
inline constexpr qint32 REG_SZ = 1;
inline constexpr qint32 REG_DWORD = 4;

// Result codes of the handle-level routines.
inline constexpr qint32 ERROR_SUCCESS = 0;
inline constexpr qint32 ERROR_FILE_NOT_FOUND = 2;
inline constexpr qint32 ERROR_INVALID_HANDLE = 6;
inline constexpr qint32 ERROR_INVALID_PARAMETER = 87;
inline constexpr qint32 ERROR_MORE_DATA = 234;

// An open key; -1 is the invalid handle.
using HandleClave = qint64;
inline constexpr HandleClave kHandleInvalido = -1;

// Opens the key, writes the value (REG_SZ or REG_DWORD), closes the key. A key that does
// not exist (not created with CreateNewKey) is not opened, and the write has no effect.
void SetKeyValue(qint32 raiz, const QString& ruta, const QString& nombre, const QVariant& valor,
                 qint32 tipo);
// The value: a QString, a qint32, or an invalid QVariant when the key or the value is
// missing (read it with toString()/toInt(): "" and 0). Text is cut at its first zero
// character.
QVariant QueryKeyValue(qint32 raiz, const QString& ruta, const QString& nombre);
// Creates the key and the missing keys on its path.
void CreateNewKey(qint32 raiz, const QString& ruta);

// Handle-level routines.
qint32 SetValueEx(HandleClave h, const QString& nombre, qint32 tipo, const QVariant& valor);
// -1 for a stored type other than text and number; the value stays empty on any failure.
qint32 QueryValueData(HandleClave h, const QString& nombre, QVariant& valor);
HandleClave OpenKeyForRead(qint32 raiz, const QString& ruta);  // -1 when it cannot be opened
QString QueryStringValue(HandleClave h, const QString& nombre);  // "" when it cannot be read
void CloseKeyHandle(HandleClave& h);  // closes a valid handle; h becomes -1
bool IsValidKeyHandle(HandleClave h);

// The user's desktop folder; the home folder when the desktop has none.
QString ObtenerCarpetaEscritorio();

}  // namespace corv::RegTool
