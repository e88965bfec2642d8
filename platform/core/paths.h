#pragma once
// The two folders of the program.
// - programDir(): read-only files installed beside the executable (pFinca.bkp, res/,
//   styles/, js/, the installation settings file). Never written at run time.
// - dataDir(): the user's data folder (XDG data home, ~/.local/share/Corvalenta):
//   everything the program writes (pages, logs, backups, photos).
// Tests point both at temporary folders with the setters.
#include <QString>

namespace corv::paths {

QString programDir();
QString dataDir();  // created on first use
// The user's configuration folder (~/.config/Corvalenta): per-user settings files.
QString configDir();

// A file or folder inside the program folder / the data folder.
QString programFile(const QString& relative);
QString dataFile(const QString& relative);

// Copies the styles/ and js/ folders of the program folder into the data folder
// (when missing or older), so pages written there find what they link to.
void prepareDataDir();

void setProgramDir(const QString& dir);  // empty: back to the default
void setDataDir(const QString& dir);
void setConfigDir(const QString& dir);

}  // namespace corv::paths
