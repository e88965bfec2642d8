#include "farm_fixture.h"

#include <QFile>

#include "platform/core/error.h"
#include "support/preparado.h"

namespace corv::test {

FarmFile::FarmFile() {
    if (!dir_.isValid())
        throw corv::Error(corv::nerr::DiskError, QStringLiteral("no temporary folder: ") + dir_.errorString());
    const QString preparada = preparado::finca();
    path_ = dir_.filePath(QStringLiteral("Prueba.fin"));
    if (!QFile::copy(preparada, path_))
        throw corv::Error(corv::nerr::FileNotFound, QStringLiteral("cannot copy the prepared farm file ") + preparada);
    // An installed template may be read-only; the copy must not be.
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    db_ = corv::db::Database::open(path_);
}

FarmFile::~FarmFile() {
    // Close before the folder goes, even if a test still holds the handle.
    if (db_ && db_->isOpen()) db_->close();
}

const std::shared_ptr<corv::db::Database>& FarmFile::reopen() {
    if (db_ && db_->isOpen()) db_->close();
    db_ = corv::db::Database::open(path_);
    return db_;
}

}  // namespace corv::test
