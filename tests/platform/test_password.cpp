#include <gtest/gtest.h>

#include <QStringList>

#include "platform/password/password.h"

namespace pw = corv::password;

namespace {
constexpr int kRapido = 1000;  // the minimum count keeps the tests fast
}

TEST(Password, HashCarriesAlgorithmCountSaltAndVerifies) {
    const QString h = pw::hash(QStringLiteral("Ñandú-2024"), kRapido);
    EXPECT_TRUE(h.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_EQ(h.split(QLatin1Char('$')).size(), 4);
    EXPECT_FALSE(h.contains(QStringLiteral("Ñandú")));
    EXPECT_TRUE(pw::esHash(h));
    const auto v = pw::verificar(QStringLiteral("Ñandú-2024"), h);
    EXPECT_TRUE(v.correcta);
    EXPECT_FALSE(v.migrar);
    EXPECT_FALSE(pw::coincide(QStringLiteral("ñandú-2024"), h));
    EXPECT_FALSE(pw::coincide(QString(), h));
    // A fresh salt each time: the same password never gives the same stored value.
    EXPECT_NE(h, pw::hash(QStringLiteral("Ñandú-2024"), kRapido));
}

TEST(Password, DefaultCountIsStrongAndRoundTrips) {
    const QString h = pw::hash(QStringLiteral("clave"));
    EXPECT_TRUE(h.startsWith(QStringLiteral("pbkdf2-sha256$") + QString::number(pw::kIteraciones) + QLatin1Char('$')));
    EXPECT_TRUE(pw::coincide(QStringLiteral("clave"), h));
}

TEST(Password, ClearValueMatchesOnceAndAsksToBeReplaced) {
    const auto v = pw::verificar(QStringLiteral("secreto"), QStringLiteral("secreto"));
    EXPECT_TRUE(v.correcta);
    EXPECT_TRUE(v.migrar);
    EXPECT_FALSE(pw::esHash(QStringLiteral("secreto")));
    const auto mal = pw::verificar(QStringLiteral("otro"), QStringLiteral("secreto"));
    EXPECT_FALSE(mal.correcta);
    EXPECT_FALSE(mal.migrar);
}

TEST(Password, EmptyAndDamagedValuesNeverMatch) {
    EXPECT_TRUE(pw::hash(QString()).isEmpty());
    EXPECT_FALSE(pw::coincide(QString(), QString()));
    EXPECT_FALSE(pw::coincide(QStringLiteral("x"), QString()));
    const QString h = pw::hash(QStringLiteral("x"), kRapido);
    const QStringList p = h.split(QLatin1Char('$'));
    const QStringList danados = {
        p[0] + "$" + p[1] + "$" + p[2],                         // a part missing
        p[0] + "$abc$" + p[2] + "$" + p[3],                     // count not a number
        p[0] + "$5$" + p[2] + "$" + p[3],                       // count too low
        p[0] + "$" + p[1] + "$" + p[2] + "$" + p[3].left(10),   // short hash
        p[0] + "$" + p[1] + "$%%%$" + p[3],                     // salt not base 64
        "md5$" + p[1] + "$" + p[2] + "$" + p[3],                // unknown algorithm
    };
    for (const QString& d : danados) {
        SCOPED_TRACE(d.toStdString());
        EXPECT_FALSE(pw::esHash(d));
        EXPECT_FALSE(pw::coincide(QStringLiteral("x"), d));
    }
    // The damaged form of ours is not accepted as a clear password equal to itself.
    EXPECT_FALSE(pw::coincide(danados[1], danados[1]));
}
