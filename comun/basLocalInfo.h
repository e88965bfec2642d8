#pragma once
// The user's own number separators. The program never changes the operating system's or
// the user's locale: every conversion inside it already uses "." and "," (platform/core/
// conv.h). Start-up only records the user's separators, as the per-user settings
// "SeparadorDecimalOriginal" and "SeparadorMilesOriginal"; there is nothing to give back
// at exit, so an unclean exit can lose nothing.
#include <QLocale>

namespace corv::basLocalInfo {

// Records the separators of the user's locale (QLocale::system()); "." and "," when the
// locale gives none.
void CargaConfiguracionRegional();
void CargaConfiguracionRegional(const QLocale& localUsuario);

// Kept for the shut-down sequence: the user's settings were never changed.
void DescargaConfiguracionRegional();

}  // namespace corv::basLocalInfo
