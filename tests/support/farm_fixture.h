#pragma once
// A fresh farm file made from the built template, as the program makes one: pFinca.bkp
// keyed with the installation's password. The keying is done once per test run (or once
// per process run by hand), and each farm file is a copy of that (support/preparado.h).
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/database.h"

namespace corv::test {

class FarmFile {
public:
    FarmFile();  // throws corv::Error when the template is missing or cannot be opened
    ~FarmFile();
    FarmFile(const FarmFile&) = delete;
    FarmFile& operator=(const FarmFile&) = delete;

    const QString& path() const { return path_; }
    QString dir() const { return dir_.path(); }
    const std::shared_ptr<corv::db::Database>& db() const { return db_; }
    // Closes the file and opens it again, as a later session of the program would.
    const std::shared_ptr<corv::db::Database>& reopen();

private:
    QTemporaryDir dir_;
    QString path_;
    std::shared_ptr<corv::db::Database> db_;
};

// Base for suites that work on one farm file per test.
class FarmTest : public ::testing::Test {
protected:
    corv::db::Database& db() { return *farm.db(); }

    FarmFile farm;
};

}  // namespace corv::test
